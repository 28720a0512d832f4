// OptnDbDeleteTableFull: a deletion node for a whole table, with the next table of the chain as its child; its
// sg_deleteDone tells the rows it deleted, as counted before.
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
};
