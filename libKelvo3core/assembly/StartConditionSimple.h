// StartConditionSimple: the abstract base of the simple start conditions (the leaves of the tree, no data of
// its own). Not thread-safe: as StartCondition.
#pragma once

#include "assembly/StartCondition.h"

class StartConditionSimple : public SerializableTable<StartConditionSimple, StartCondition> {
public:
    static void declareTable(SerializableClassTable<StartConditionSimple>& table)
    {
        table.name("StartConditionSimple");
    }

    int32_t getNbChildren() const override { return 0; }
    StartCondition* cloneSimplified(StartConditionCplx*) const override { return clone(); }
};

SERIALIZABLE_TABLE_EXTERN(StartConditionSimple)
