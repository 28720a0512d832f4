// PrevailingBackwardStrategy: the backward strategy of a prevailing-torque step.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "pset/PrevailingStrategy.h"

class PrevailingBackwardStrategy : public SerializableTable<PrevailingBackwardStrategy, PrevailingStrategy> {
public:
    PrevailingBackwardStrategy() { resetToDefault(); }
    STRATEGY_COPY(PrevailingBackwardStrategy)
    ~PrevailingBackwardStrategy() override = default;

    static void declareTable(SerializableClassTable<PrevailingBackwardStrategy>& table)
    {
        table.name("PrevailingBackwardStrategy");
    }

    int32_t getStrategyType() const override { return 7; }
    bool getSynchronisation() const override { return false; }
};

SERIALIZABLE_TABLE_EXTERN(PrevailingBackwardStrategy)
