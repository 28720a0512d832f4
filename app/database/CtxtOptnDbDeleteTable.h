// CtxtOptnDbDeleteTable: the transaction of one deletion run. begin() opens it; every time a node reaches the
// controllers table the work so far is committed and a new transaction starts, so a long deletion is committed
// one controller at a time; end() commits the rest, or rolls it back after a failure or a stop.
// Thread-safe: the abort flag may be set from any thread; everything else runs on the deletion's thread.
#pragma once

#include <QString>

#include <atomic>

class QSqlDatabase;

class CtxtOptnDbDeleteTable {
public:
    explicit CtxtOptnDbDeleteTable(QSqlDatabase* database);
    virtual ~CtxtOptnDbDeleteTable();

    void begin();
    void processTable(const QString& table, bool commit);
    void end(bool commit);

    bool aborted() const { return m_bAbort; }
    void setAbort() { m_bAbort = true; }
    bool transactionOpen() const { return m_bTransactionOpen; }
    // Off: the controllers table is no transaction boundary; the work stays in the caller's transaction.
    void setControllerBoundaries(bool on) { m_bBoundaries = on; }

    std::atomic<bool> m_bAbort{false};
    QString m_sName;

private:
    QSqlDatabase* m_pDatabase;
    bool m_bTransactionOpen = false;
    bool m_bBoundaries = true;
};
