// OptnDbDeleteTableFull: a deletion node for a whole table, with the next table of the chain as its child; its
// sg_deleteDone tells the rows it deleted. In a purge, the last table cleared then drops the file's pages from the
// system's cache, telling its rows on below its end meanwhile (sg_deleteUnderway).
#pragma once

#include "database/Enum_DeleteType.h"
#include "database/OptnDbDeleteTable.h"

#include <QVariantList>

class OptnDbDeleteTableFull : public OptnDbDeleteTable {
    Q_OBJECT

public:
    OptnDbDeleteTableFull(QSqlDatabase* database, QObject* parent);

    bool init(Enum_DeleteType type, QVariantList& values);
    // Counts the rows of the tree's tables.
    bool count(const std::atomic<bool>& abort, int& total) override;
    bool doDelete(CtxtOptnDbDeleteTable& context) override;
    void myTrace(int indent) override;

private:
    // Drops the file's pages from the system's cache (the commit that shrinks the file would spend seconds on them
    // under its exclusive lock), telling this table's rows on below the deleted ones.
    void dropCache(int deleted);
};
