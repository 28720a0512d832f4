// Holds an archive's move at two of its statements, so that a test puts another program's read of the archive
// between them: the deletion, on its own connection, in the first deletion of the move's second batch, at its last
// statement before its transaction (what it reads of the archive is read) or at its first statement in it (the
// results file's write lock taken); and the copy at its write of the third batch's results into the archive, which
// waits there until the deletion is held (the second batch is committed and handed to the deletion before the
// third is copied). Each waits until the test lets it go (or two minutes); the test may then wait for the held
// deletion's rollback. SQLite traces the statements of every connection opened after the first arm(); a hold
// armed by nobody lets every statement pass.
// Thread-safe: the holds are taken on the move's threads, armed, awaited and let go from the test's.
#pragma once

#include <QSemaphore>

#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>

namespace apptest {

class MoveStatementHolds {
public:
    static constexpr int kHoldMs = 120000;

    enum class Deletion { BeforeItsTransaction, InItsTransaction };

    // The holds of the next move (the connections it opens from now on).
    static MoveStatementHolds& arm(Deletion where)
    {
        static const bool installed = sqlite3_auto_extension(
                                          reinterpret_cast<void (*)()>(&MoveStatementHolds::traceConnection))
                                      == SQLITE_OK;
        (void)installed;
        MoveStatementHolds& holds = instance();
        std::lock_guard<std::mutex> lock(holds.m_mutex);
        holds.m_bArmed = true;
        holds.m_where = where;
        holds.m_pDeletion = nullptr;
        holds.m_bPutLeft = false;
        holds.m_iBatches = 0;
        holds.m_iBatchWrites = 0;
        holds.m_bDeletionTaken = false;
        for (QSemaphore* semaphore :
             {&holds.m_deletionHeld, &holds.m_deletionGoes, &holds.m_copyHeld, &holds.m_copyGoes, &holds.m_rolledBack})
            semaphore->tryAcquire(semaphore->available());
        return holds;
    }
    // Nothing more is held, and what is held goes on.
    void disarm()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bArmed = false;
        }
        m_changed.notify_all();
        m_deletionGoes.release();
        m_copyGoes.release();
    }

    bool deletionHeld(int timeoutMs) { return m_deletionHeld.tryAcquire(1, timeoutMs); }
    bool copyHeld(int timeoutMs) { return m_copyHeld.tryAcquire(1, timeoutMs); }
    void letDeletionGo() { m_deletionGoes.release(); }
    void letCopyGo() { m_copyGoes.release(); }
    // Whether the held deletion's connection rolled back since.
    bool deletionRolledBack(int timeoutMs) { return m_rolledBack.tryAcquire(1, timeoutMs); }

private:
    static MoveStatementHolds& instance()
    {
        static MoveStatementHolds holds;
        return holds;
    }

    static int traceConnection(sqlite3* connection, const char**, const sqlite3_api_routines*)
    {
        sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, &MoveStatementHolds::onStatement, nullptr);
        return SQLITE_OK;
    }

    static int onStatement(unsigned, void*, void* statement, void*)
    {
        const char* text = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
        if (text == nullptr)
            return 0;
        sqlite3* connection = sqlite3_db_handle(static_cast<sqlite3_stmt*>(statement));
        MoveStatementHolds& holds = instance();
        QSemaphore* held = nullptr;
        QSemaphore* goes = nullptr;
        {
            std::unique_lock<std::mutex> lock(holds.m_mutex);
            if (!holds.m_bArmed)
                return 0;
            if (std::strstr(text, "OR REPLACE INTO temp.archive_slice (seq") != nullptr) {
                // The deletion notes a batch handed to it.
                holds.m_bPutLeft = true;
            } else if (std::strstr(text, "FROM temp.archive_removing ORDER BY seq") != nullptr) {
                // A deletion's last statement before its transaction: the first of its batch after a batch noted.
                if (holds.m_bPutLeft)
                    ++holds.m_iBatches;
                holds.m_bPutLeft = false;
                if (holds.m_iBatches == 2 && holds.m_where == Deletion::BeforeItsTransaction)
                    held = holds.takeDeletion(connection, goes);
            } else if (std::strstr(text, "DELETE FROM main.Tools_table") != nullptr && holds.m_iBatches == 2
                       && holds.m_where == Deletion::InItsTransaction) {
                held = holds.takeDeletion(connection, goes);
            } else if (connection == holds.m_pDeletion && std::strcmp(text, "ROLLBACK") == 0) {
                holds.m_rolledBack.release();
            } else if (std::strstr(text, "INTO archive.Result_table (") != nullptr && ++holds.m_iBatchWrites == 3) {
                holds.m_changed.wait_for(lock, std::chrono::milliseconds(kHoldMs),
                                         [&holds] { return holds.m_bDeletionTaken || !holds.m_bArmed; });
                held = &holds.m_copyHeld;
                goes = &holds.m_copyGoes;
            }
        }
        if (held != nullptr) {
            held->release();
            goes->tryAcquire(1, kHoldMs);
        }
        return 0;
    }

    // The deletion's hold, once (nullptr after the first time); goes is the semaphore it waits on.
    QSemaphore* takeDeletion(sqlite3* connection, QSemaphore*& goes)
    {
        if (m_bDeletionTaken)
            return nullptr;
        m_bDeletionTaken = true;
        m_pDeletion = connection;
        m_changed.notify_all();
        goes = &m_deletionGoes;
        return &m_deletionHeld;
    }

    std::mutex m_mutex;
    bool m_bArmed = false;
    Deletion m_where = Deletion::BeforeItsTransaction;
    sqlite3* m_pDeletion = nullptr;
    bool m_bPutLeft = false;
    int m_iBatches = 0;
    int m_iBatchWrites = 0;
    bool m_bDeletionTaken = false;
    std::condition_variable m_changed;
    QSemaphore m_deletionHeld;
    QSemaphore m_deletionGoes;
    QSemaphore m_copyHeld;
    QSemaphore m_copyGoes;
    QSemaphore m_rolledBack;
};

} // namespace apptest
