// OptnDbDeleteTableFull: a deletion node for a whole table, with the next table of the chain as its child. The
// table is deleted in slices of rows, each committed by the run's context (CtxtOptnDbDeleteTable::commitSlice), with
// sg_deleteDone telling the rows each slice deleted; the results' slices take their tool rows and curves with them.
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
    static constexpr int kSliceRows = 5000;
    bool deleteSlices(CtxtOptnDbDeleteTable& context);
};
