// PrevailingForwardStrategy: the forward strategy of a prevailing-torque step.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "pset/PrevailingStrategy.h"

class PrevailingForwardStrategy : public SerializableTable<PrevailingForwardStrategy, PrevailingStrategy> {
public:
    PrevailingForwardStrategy() { resetToDefault(); }
    STRATEGY_COPY(PrevailingForwardStrategy)
    ~PrevailingForwardStrategy() override = default;

    static void declareTable(SerializableClassTable<PrevailingForwardStrategy>& table)
    {
        table.name("PrevailingForwardStrategy");
    }

    int32_t getStrategyType() const override { return 6; }
    bool getSynchronisation() const override { return false; }
};

SERIALIZABLE_TABLE_EXTERN(PrevailingForwardStrategy)
