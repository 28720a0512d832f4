/*
 * Walks a deletion tree by recursion: a call on one node reaches the whole subtree through
 * childNodes(). Connections cover only the nodes present at the call, so the tree has to be built
 * first. Counting and deleting are left to the subclasses.
 */
#include "database/OptnDbDeleteTable.h"

OptnDbDeleteTable::OptnDbDeleteTable(QSqlDatabase* database, QObject* parent) : QObject(parent), m_pDatabase(database)
{
}

OptnDbDeleteTable::~OptnDbDeleteTable() = default;

QList<OptnDbDeleteTable*> OptnDbDeleteTable::childNodes() const
{
    QList<OptnDbDeleteTable*> nodes;
    // Qt keeps children in the order they were added, so siblings are visited in creation order;
    // children of another type are skipped.
    for (QObject* child : children())
        if (auto* node = qobject_cast<OptnDbDeleteTable*>(child))
            nodes << node;
    return nodes;
}

void OptnDbDeleteTable::connectDeleteDone(QObject* receiver, const char* slot)
{
    connect(this, SIGNAL(sg_deleteDone(int)), receiver, slot, Qt::UniqueConnection);
    for (OptnDbDeleteTable* child : childNodes())
        child->connectDeleteDone(receiver, slot);
}

void OptnDbDeleteTable::connectDeleteUnderway(QObject* receiver, const char* slot)
{
    connect(this, SIGNAL(sg_deleteUnderway(int)), receiver, slot,
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
    for (OptnDbDeleteTable* child : childNodes())
        child->connectDeleteUnderway(receiver, slot);
}

void OptnDbDeleteTable::deletionOrder(QStringList& tables) const
{
    for (OptnDbDeleteTable* child : childNodes())
        child->deletionOrder(tables);
    if (!m_sTableName.isEmpty())
        tables << m_sTableName;
}

void OptnDbDeleteTable::traceTree(int depth)
{
    for (OptnDbDeleteTable* child : childNodes())
        child->traceTree(depth + 1);
    // Children come first but deeper: traceTree(0) gives the root indent 1 and its children 2.
    myTrace(depth + 1);
}

#include "moc_OptnDbDeleteTable.cpp"
