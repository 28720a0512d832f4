// DeferredShrink: keeps the commits of a connection from shrinking its database file while SQLite holds the
// file's exclusive lock, and shrinks the file afterwards in steps, each in a transaction that only keeps other
// writers out, so that no reader waits for it.
// In rollback-journal mode SQLite shrinks the file (a purge with full auto-vacuum: by nearly all of it) once the
// commit is whole, the journal deleted, and before it lets readers in again; freeing the blocks of a large file
// takes its time there (about a second and a half for 20 GB). The bytes past the size the database's header tells
// are never read: SQLite leaves such a tail itself after a crash at that point and drops it at a later commit
// that shrinks the file. A shrink is held only when the header on the file tells exactly the new size.
// Not thread-safe: made, used and destroyed on the thread of the connection, between its statements.
#pragma once

#include "database/HeldFileWait.h"

#include <QtGlobal>

#include <functional>

class QSqlDatabase;
struct sqlite3_file;

class DeferredShrink {
public:
    // A step of a shrink: about a tenth of a second of the file system freeing blocks, while other writers wait.
    static constexpr qint64 kStepBytes = 1LL << 30;
    // The bytes of a connection's database pages, as SQLite counts them.
    static constexpr const char* kPagesBytesStatement
        = "SELECT (SELECT page_count FROM pragma_page_count()) * (SELECT page_size FROM pragma_page_size())";

    // Holds the shrinks of the connection's main file from now on (nothing when it is no open SQLite connection).
    explicit DeferredShrink(QSqlDatabase& database);
    // Holds no more; a tail held stays for a later commit.
    ~DeferredShrink();
    DeferredShrink(const DeferredShrink&) = delete;
    DeferredShrink& operator=(const DeferredShrink&) = delete;

    // Whether a commit's shrink was held.
    bool held() const;
    // The longest that a step of shrink() held the file's write lock, in milliseconds.
    qint64 longestStepMs() const { return m_iLongestStepMs; }
    // Holds no more, then cuts the tail held in steps of at most stepBytes, each under BEGIN IMMEDIATE; afterStep
    // is called inside each step's transaction, after its cut. False when a step could not run (another writer
    // kept the file past the busy time-out, a failed cut): what is left of the tail stays, as after a crash. With
    // heldFile given, a step that another program's write keeps out waits for it instead (HeldFileWait), until the
    // file is free or heldFile's stop. With letGoMs, the file is left to other writers that long after each step
    // but the last (a writer waiting for the file retries only now and then: steps back to back would keep it out
    // for all of them), and the pages a step cuts are dropped from the system's cache before it takes the lock (the
    // system frees a cached page far slower than one on disk only).
    bool shrink(qint64 stepBytes, const std::function<void(qint64 fileBytes)>& afterStep = {},
                const HeldFileWait::Watch* heldFile = nullptr, int letGoMs = 0);

    // Whether the first 100 bytes of a database file tell a valid size of exactly bytes (the page count, valid for
    // the file's change counter, times the page size).
    static bool headerTellsSize(const unsigned char* header, qint64 bytes);
    // The size those bytes tell, -1 when they tell none.
    static qint64 sizeInHeader(const unsigned char* header);
    // Cuts what the main file of the open connection holds past the size its header tells, in the steps of
    // shrink() (a tail that a shrink stopped by a kill left); nothing when there is none. A step that must wait
    // for another writer is not waited for beyond waitMs: the rest stays for a later opening. False when a step
    // could not run.
    static bool cutTail(QSqlDatabase& database, qint64 stepBytes, int waitMs,
                        const std::function<void(qint64 fileBytes)>& afterStep = {});

    // From now on, each write transaction of the open connection cuts a step of at most stepBytes of a tail
    // past the pages of its main file (a cut stopped or given up), once it ends and the connection lets the file
    // go, under the file's reserved lock, when no other writer holds the file and no journal lies beside it;
    // nothing while a held shrink of this class cuts the file itself. Until the connection closes.
    static void cutTailsAfterCommits(QSqlDatabase& database, qint64 stepBytes);

private:
    void release();
    // Drops from the system's cache the pages of the file's tail that the next step of stepBytes cuts.
    static void dropStepFromCache(QSqlDatabase& database, sqlite3_file* file, qint64 stepBytes);
    static bool cutSteps(QSqlDatabase& database, sqlite3_file* file, qint64 stepBytes,
                         const std::function<void(qint64 fileBytes)>& afterStep, const HeldFileWait::Watch* heldFile,
                         int letGoMs = 0, qint64* longestStepMs = nullptr);

    QSqlDatabase& m_database;
    sqlite3_file* m_pFile = nullptr;
    bool m_bHeld = false;
    qint64 m_iLongestStepMs = 0;
};
