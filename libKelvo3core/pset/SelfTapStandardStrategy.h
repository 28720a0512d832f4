// SelfTapStandardStrategy: the standard strategy of a self-tap step.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "pset/SelfTapStrategy.h"

class SelfTapStandardStrategy : public SerializableTable<SelfTapStandardStrategy, SelfTapStrategy> {
public:
    SelfTapStandardStrategy() { resetToDefault(); }
    STRATEGY_COPY(SelfTapStandardStrategy)
    ~SelfTapStandardStrategy() override = default;

    static void declareTable(SerializableClassTable<SelfTapStandardStrategy>& table)
    {
        table.name("SelfTapStandardStrategy");
    }

    int32_t getStrategyType() const override { return 3; }
    bool getSynchronisation() const override { return false; }
};

SERIALIZABLE_TABLE_EXTERN(SelfTapStandardStrategy)
