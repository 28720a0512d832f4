// EmptyLogLock: the write lock of a database file (BEGIN IMMEDIATE) taken with nothing of the file's left in a
// write-ahead log beside it, for a caller that renames, replaces or removes the file under that lock. The log goes by
// the file's name, as a rollback journal does, and the last connection's close, which would play it into the file,
// is not ours while another program or another connection of the program has the file open: the file renamed with
// frames in its log would leave its last commits behind, and whatever takes its name would read that log as its own
// (SQLite opens any file in WAL mode that finds a log that is not empty beside it, and reads the log's pages in
// place of its own). So the log is first played into the file and cut to nothing (SQLite's TRUNCATE checkpoint,
// which waits for the other connections' locks as the connection's busy handler does), then the lock is taken; a log
// that is not empty under it (another connection committed between the two) is played again, kTries times at most,
// then the lock is let go and the file told as held. A file in rollback-journal mode takes the lock at once.
// A file that goes under the lock (alone) is also one that no other program has open in WAL mode: such a program
// goes on writing its log under the name, whatever file has it by then, and whatever opens that file reads the other
// file's pages from the log, and gives them to it at its last close, the other program's later commits lost. Such a
// file is told as held.
// Not thread-safe: the connection belongs to the calling thread.
#pragma once

#include <QString>

struct sqlite3;

class EmptyLogLock {
public:
    // The tries of the checkpoint and the lock before a log that other connections keep filling is given up.
    static constexpr int kTries = 3;

    // Begins the write transaction on connection with the file's log empty: SQLITE_OK, or the code that refused
    // the lock (SQLITE_BUSY too for a log that could not be emptied, for whatever reason), why then telling what.
    // With alone, a file in WAL mode also with no other program on it.
    static int take(sqlite3* connection, QString* why = nullptr, bool alone = false);
    // Whether another program has the connection's main file open in WAL mode (it holds a lock of the file as long
    // as it has it open), read from the system's table of locks; false for a file in rollback-journal mode and where
    // it cannot be told.
    static bool openElsewhere(sqlite3* connection);
    // Whether any process, this one too, holds a lock of the file under path (its link followed), read from the
    // system's table of locks as openElsewhere() reads it: a shared-memory file is locked by every connection that
    // has it open; false where it cannot be told.
    static bool lockedByAnyProcess(const QString& path);
    // What a file refused for that is told as.
    static QString openElsewhereRefusal();
    // Whether a log that SQLite would read stands beside the connection's main file (one that is not empty).
    static bool logBeside(sqlite3* connection);
};
