// OptnDbDeleteTableFull: a deletion node for a whole table, with the next table of the chain as its child; its
// sg_deleteDone tells the rows it deleted. In a purge, while SQLite clears the table, sg_deleteUnderway tells from
// time to time the rows cleared so far: the table's rows as counted beside the clearing, in proportion to the bytes
// its thread read of what the run has left to clear. The table that ends the big tables' clearing (or else the last
// one) then drops the file's pages from the system's cache, telling its rows on below its end meanwhile.
#pragma once

#include "database/Enum_DeleteType.h"
#include "database/OptnDbDeleteTable.h"

#include <QVariantList>

class QSqlQuery;

class OptnDbDeleteTableFull : public OptnDbDeleteTable {
    Q_OBJECT

public:
    OptnDbDeleteTableFull(QSqlDatabase* database, QObject* parent);

    bool init(Enum_DeleteType type, QVariantList& values);
    // Counts the rows of the tree's tables.
    bool count(const std::atomic<bool>& abort, int& total) override;
    bool doDelete(CtxtOptnDbDeleteTable& context) override;
    void myTrace(int indent) override;

    // The rows of a table of rowCount rows told cleared once bytesRead of the bytesLeft that the run has still to
    // read were read: the table's share of them is not known, so its rows are told in proportion to all of them,
    // never ahead of the clearing; at most nine tenths of rowCount (the rest comes with the end, which tells the
    // rows deleted). 0 when bytesLeft or rowCount is not known.
    static int underwayRows(qint64 rowCount, qint64 bytesRead, qint64 bytesLeft);

private:
    // Drops the file's pages from the system's cache (the shrink of the file after the commit would spend seconds
    // on them, with no step told), telling this table's rows on from told, below the deleted ones.
    void dropCache(int told, int deleted);
    // Clears the table, telling its rows meanwhile when the run counts them; told is the last figure told.
    bool clear(CtxtOptnDbDeleteTable& context, QSqlQuery& query, int& told);
};
