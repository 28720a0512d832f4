// OptnDbDeleteTableCtrlList: the controllers of a factory, assembly line or working area, one controller chain
// per controller; counted like a selection, deletes only through its children.
#pragma once

#include "database/OptnDbDeleteTableSelection.h"

class OptnDbDeleteTableCtrlList : public OptnDbDeleteTableSelection {
    Q_OBJECT

public:
    OptnDbDeleteTableCtrlList(QSqlDatabase* database, QObject* parent);

    // True when a controller was found, given, or the list has no clause; false when none matched or it failed.
    bool init(QVariantList& values);
    bool doDelete(CtxtOptnDbDeleteTable& context) override;
    void myTrace(int indent) override;
};
