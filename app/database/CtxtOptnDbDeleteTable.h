// CtxtOptnDbDeleteTable: the transaction of one deletion run. begin() opens it; every time a node reaches the
// controllers table the work so far is committed and a new transaction starts, so a long deletion is committed
// one controller at a time; end() commits the rest, or rolls it back after a failure or a stop. A transaction
// that does not begin or commit fails the run: nothing is deleted outside a transaction of the run's own.
// Thread-safe: the abort flag may be set from any thread; everything else runs on the deletion's thread.
#pragma once

#include <QString>

#include <atomic>
#include <memory>

class QSqlDatabase;
class TransactionGuard;

class CtxtOptnDbDeleteTable {
public:
    explicit CtxtOptnDbDeleteTable(QSqlDatabase* database);
    virtual ~CtxtOptnDbDeleteTable();

    // False (logged) when the transaction does not begin.
    bool begin();
    // False (logged) when a controllers-table boundary's commit or next begin failed.
    bool processTable(const QString& table, bool commit);
    // True when the run's last transaction was committed.
    bool end(bool commit);

    bool aborted() const { return m_bAbort; }
    void setAbort() { m_bAbort = true; }
    bool transactionOpen() const { return m_transaction != nullptr; }
    // Off: the controllers table is no transaction boundary; the work stays in the caller's transaction.
    void setControllerBoundaries(bool on) { m_bBoundaries = on; }
    // Whether the last table a purge clears drops the file's pages from the system's cache before its end is told:
    // the commit that shrinks the file would spend seconds on them under its exclusive lock.
    bool dropsCache() const { return m_bDropsCache; }
    void setDropsCache(bool on) { m_bDropsCache = on; }

    std::atomic<bool> m_bAbort{false};
    QString m_sName;

private:
    bool open();

    QSqlDatabase* m_pDatabase;
    std::unique_ptr<TransactionGuard> m_transaction;
    bool m_bBoundaries = true;
    bool m_bDropsCache = false;
};
