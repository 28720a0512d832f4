// OptnDbDeleteTable: one node of a deletion tree, standing for the rows of one table that a deletion removes.
// Its children stand for the rows of the tables that depend on it: a tree is counted, then deleted child-first.
// Children are QObject children; deleting the root deletes the tree. Used on one thread only; the abort flag it
// reads may be set from another.
#pragma once

#include <QObject>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include <atomic>

class CtxtOptnDbDeleteTable;
class QSqlDatabase;

class OptnDbDeleteTable : public QObject {
    Q_OBJECT

public:
    OptnDbDeleteTable(QSqlDatabase* database, QObject* parent);
    ~OptnDbDeleteTable() override;

    // Connects sg_deleteDone of this node and of every node below to the receiver's slot, once each.
    void connectDeleteDone(QObject* receiver, const char* slot);
    // Connects sg_deleteUnderway of this node and of every node below to the receiver's slot, directly: it is
    // emitted on another thread while the deletion's own waits in its statement.
    void connectDeleteUnderway(QObject* receiver, const char* slot);
    void traceTree(int depth);
    // Appends the tables of this node's tree in the order its deletion takes them (the children first).
    void deletionOrder(QStringList& tables) const;
    const QString& tableName() const { return m_sTableName; }
    int rowCount() const { return m_iRowCount; }
    // Why the last count failed (a lock of another program refuses it as any statement).
    const QSqlError& countError() const { return m_countError; }

signals:
    void sg_deleteDone(int);
    // While this node's own deletion runs: the rows of it done so far, as far as they are known.
    void sg_deleteUnderway(int);

public slots:
    // Adds the rows of this node and its subtree to total; false on an SQL failure.
    virtual bool count(const std::atomic<bool>& abort, int& total) = 0;
    // Deletes the subtree, then this node's own rows.
    virtual bool doDelete(CtxtOptnDbDeleteTable& context) = 0;
    virtual void myTrace(int indent) = 0;

protected:
    QList<OptnDbDeleteTable*> childNodes() const;

    QString m_sTableName;
    int m_iRowCount = 0;
    QSqlError m_countError;
    QSqlDatabase* m_pDatabase;
};
