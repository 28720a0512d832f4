// LockedRename: a database file renamed (or removed) with the write lock held, across the rename, of the file whose
// name goes (FileRename). A rollback journal goes by the name of its file: renamed, or replaced, under another
// program's write transaction, the file would leave that journal beside whatever takes its name, to be played onto a
// file it was never written for, while the transaction's own file lost it. The lock is taken as SQLite takes it (a
// hot journal of the file is played back first); a file that SQLite cannot read as a database has no journal of
// SQLite's and is renamed as it is. A file in WAL mode has its log played into it and emptied first (EmptyLogLock),
// which would stay under the name as such a journal does; a log that cannot be emptied keeps the file where it is, as
// a held lock does. Another connection's lock is waited for waitMs, then nothing is renamed, told (a file in WAL
// mode whose log keeps filling: each of EmptyLogLock's tries of the lock and of the log waits up to waitMs, about
// seven times waitMs in all).
// An object takes the lock when made and lets it go when destroyed, so that a caller may take it before anything
// else of its work; the static calls take it for one rename.
// Not thread-safe: an object belongs to the thread that made it (the static calls are thread-safe).
#pragma once

#include "database/OpenDatabaseFiles.h"

#include <QString>

#include <functional>

struct sqlite3;

class LockedRename {
public:
    enum Outcome {
        RENAMED = 0,
        // Another connection held the file's write lock all along the wait: nothing done.
        HELD,
        // The rename failed (the name taken, the folder not writable): nothing done.
        NOT_RENAMED
    };

    // Takes the write lock of file, waiting waitMs at most for another connection's (for each try of the lock and
    // of a WAL log, EmptyLogLock::kTries of each at most).
    LockedRename(const QString& file, int waitMs);
    ~LockedRename();
    LockedRename(const LockedRename&) = delete;
    LockedRename& operator=(const LockedRename&) = delete;

    // Whether another connection held the lock all along the wait (then nothing is renamed), and its refusal.
    bool held() const { return m_bHeld; }
    const QString& refusal() const { return m_sRefusal; }
    // Renames the file to to when no file has that name (the WAL log and shared memory under the old name removed);
    // why, when given, tells what kept it from being renamed.
    Outcome toFreeName(const QString& to, QString* why = nullptr);
    // Renames the file to to as toFreeName() does, but its WAL log and shared memory go with it (to-wal, to-shm),
    // for a caller that may put the file back (putBack()), before or after another file had the name. The
    // connections of this process that had the file open before go on using that log and shared memory: SQLite
    // shares a file's shared memory among the process's connections to it, so one opened on the file put back
    // without them would take the removed shared memory with a new log, while any other program made a new shared
    // memory of its own: two indexes of one log, whose commits write over each other's. Where either cannot follow,
    // nothing is renamed.
    Outcome setAside(const QString& to, QString* why = nullptr);
    // Renames the file set aside back under its name, its log and shared memory first, when no file has the name
    // (what SQLite left there without a file removed, as clearFreeName() does); false, with why, otherwise (all of
    // them left aside).
    bool putBack(QString* why = nullptr);
    // Puts from in the place of the file (FileRename::replacing).
    Outcome replacedBy(const QString& from, QString* why = nullptr);
    // Removes the file and a journal left beside it (RENAMED when both are gone), and the WAL log and shared memory.
    Outcome removed(QString* why = nullptr);
    // Lets the lock go before the object ends (nothing may be renamed after).
    void letGo();

    // Renames from to to when no file has that name, from's write lock held.
    static Outcome toFreeName(const QString& from, const QString& to, int waitMs, QString* why = nullptr);
    // Puts from in the place of to (FileRename::replacing), to's write lock held when there is a file to.
    static Outcome replacing(const QString& from, const QString& to, int waitMs, QString* why = nullptr);
    // Removes the journal, log and shared memory left under name where no file has it: they are no file's (SQLite
    // removes them beside a file of no pages, as one it makes there), and a file that a rename gives the name would
    // be read through them (the pages of a journal played onto it, a log's read in place of its own). Each removal
    // is logged; true when nothing is left of them (also where a file has the name: nothing is done), false with why
    // otherwise, nothing removed then where any is a folder or a connection still holds the shared memory (a program
    // has the file that had the name open in WAL mode: the log holds its commits).
    static bool clearFreeName(const QString& name, QString* why = nullptr);

private:
    Outcome renamed(QString* why, const std::function<bool(QString& error)>& rename);
    // Removes what SQLite keeps beside a file in WAL mode from the name the file left.
    void leaveName();
    // Renames the log and shared memory of the file named from to those of the file named to, where there are
    // any; on a failure those renamed go back, and false with why.
    static bool companionsMoved(const QString& from, const QString& to, QString& why);

    QString m_sFile;
    QString m_sAside; // where setAside() renamed the file
    OpenDatabaseFiles::Hold m_held; // from before the open to after the close
    sqlite3* m_pHandle = nullptr;
    bool m_bLocked = false;
    bool m_bHeld = false;
    bool m_bLetGo = false;
    QString m_sRefusal;
};
