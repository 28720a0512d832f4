// PrevailingControlTorqueStrategy: the torque-controlled strategy of a prevailing-torque step.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "pset/PrevailingStrategy.h"

class PrevailingControlTorqueStrategy : public SerializableTable<PrevailingControlTorqueStrategy, PrevailingStrategy> {
public:
    PrevailingControlTorqueStrategy() { resetToDefault(); }
    STRATEGY_COPY(PrevailingControlTorqueStrategy)
    ~PrevailingControlTorqueStrategy() override = default;

    static void declareTable(SerializableClassTable<PrevailingControlTorqueStrategy>& table)
    {
        table.name("PrevailingControlTorqueStrategy");
    }

    int32_t getStrategyType() const override { return 9; }
    bool getSynchronisation() const override { return false; }
};

SERIALIZABLE_TABLE_EXTERN(PrevailingControlTorqueStrategy)
