// LockCloseVfs: the system's SQLite file layer, with the locks of every database file and the closes of its
// descriptors taken one at a time in the process. The close of any descriptor of a file drops every POSIX lock the
// process holds on it; SQLite closes one only when no connection of the process holds a lock of that file, but it
// looks before it closes, without keeping other threads' connections from taking a lock in between: a connection
// that took the file's shared or write lock in that moment goes on reading or writing without it, and another
// program may then write the file under it, or take its live journal for a hot one and play it back. Installed as
// the default before the first connection opens, it closes that moment: a lock, an unlock and a close each run
// alone.
// Thread-safe.
#pragma once

class LockCloseVfs {
public:
    // Registers the layer as SQLite's default, over the default it finds (once; later calls only tell whether it
    // is installed). False when SQLite's default cannot be wrapped.
    static bool install();
};
