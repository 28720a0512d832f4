// FileCacheDrop: drops from the system's cache the pages of a file that this process has open, so that a later
// shrink of the file (a purged database cut down to its few pages after the commit) does not spend its time on
// them. It goes through a descriptor the process already holds: opening and closing one of its own on
// a database file would release every lock the process holds on that file. Pages written and not yet on disk
// stay; the file's content is never changed.
// Thread-safe (it only reads the process's descriptors and advises the system).
#pragma once

#include <QString>

class FileCacheDrop {
public:
    // The pages of length bytes from offset (0: to the end). True when a descriptor of the file was found and the
    // system was told; false otherwise (nothing done).
    static bool drop(const QString& path, qint64 offset = 0, qint64 length = 0);
};
