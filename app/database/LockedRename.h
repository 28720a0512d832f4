// LockedRename: a database file renamed with the write lock held, across the rename, of the file whose name goes
// (FileRename). A rollback journal goes by the name of its file: renamed, or replaced, under another program's write
// transaction, the file would leave that journal beside whatever takes its name, to be played onto a file it was
// never written for, while the transaction's own file lost it. The lock is taken as SQLite takes it (a hot journal
// of the file is played back first); a file that SQLite cannot read as a database has no journal of SQLite's and is
// renamed as it is. Another program's lock is waited for waitMs, then nothing is renamed, told.
// Thread-safe: each call opens a connection of its own on the calling thread.
#pragma once

#include <QString>

#include <functional>

class LockedRename {
public:
    enum Outcome {
        RENAMED = 0,
        // Another connection held the file's write lock all along the wait: nothing done.
        HELD,
        // The rename failed (the name taken, the folder not writable): nothing done.
        NOT_RENAMED
    };

    // Renames from to to when no file has that name, from's write lock held; why, when given, tells what kept it
    // from being renamed.
    static Outcome toFreeName(const QString& from, const QString& to, int waitMs, QString* why = nullptr);
    // Puts from in the place of to (FileRename::replacing), to's write lock held when there is a file to.
    static Outcome replacing(const QString& from, const QString& to, int waitMs, QString* why = nullptr);

private:
    static Outcome underLockOf(const QString& file, int waitMs, QString* why,
                               const std::function<bool(QString& error)>& rename);
};
