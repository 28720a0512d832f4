// BrakeStrategy: the strategy of a brake step.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "pset/Strategy.h"

class BrakeStrategy : public SerializableTable<BrakeStrategy, Strategy> {
public:
    BrakeStrategy() { resetToDefault(); }
    STRATEGY_COPY(BrakeStrategy)
    ~BrakeStrategy() override = default;

    static void declareTable(SerializableClassTable<BrakeStrategy>& table) { table.name("BrakeStrategy"); }

    int32_t getStepKind() const override { return 9; }
    int32_t getStrategyType() const override { return 10; }
    bool getSynchronisation() const override { return false; }
    std::vector<const char*> getAcceptedStopConditions() const override
    {
        return {"ControlBraking", "ControlBrakeRundown"};
    }

protected:
    // The brake rundown and the braking control.
    bool routesStopConditionKind(int32_t kind) const override { return kind == 12 || kind == 13; }
};

SERIALIZABLE_TABLE_EXTERN(BrakeStrategy)
