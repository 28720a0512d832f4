// SelfTapAdvancedStrategy: the advanced strategy of a self-tap step.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "pset/SelfTapStrategy.h"

class SelfTapAdvancedStrategy : public SerializableTable<SelfTapAdvancedStrategy, SelfTapStrategy> {
public:
    SelfTapAdvancedStrategy() { resetToDefault(); }
    STRATEGY_COPY(SelfTapAdvancedStrategy)
    ~SelfTapAdvancedStrategy() override = default;

    static void declareTable(SerializableClassTable<SelfTapAdvancedStrategy>& table)
    {
        table.name("SelfTapAdvancedStrategy");
    }

    int32_t getStrategyType() const override { return 4; }
    bool getSynchronisation() const override { return false; }
};

SERIALIZABLE_TABLE_EXTERN(SelfTapAdvancedStrategy)
