// LooseningStrategy: the strategy of a loosening step.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "pset/Strategy.h"

class LooseningStrategy : public SerializableTable<LooseningStrategy, Strategy> {
public:
    LooseningStrategy() { resetToDefault(); }
    STRATEGY_COPY(LooseningStrategy)
    ~LooseningStrategy() override = default;

    static void declareTable(SerializableClassTable<LooseningStrategy>& table) { table.name("LooseningStrategy"); }

    int32_t getStepKind() const override { return 2; }
    int32_t getStrategyType() const override { return 1; }
    bool getSynchronisation() const override { return false; }
    std::vector<const char*> getAcceptedStopConditions() const override { return {"ControlAngle", "ControlTorque"}; }

protected:
    // The torque and the angle control.
    bool routesStopConditionKind(int32_t kind) const override { return kind == 0 || kind == 1; }
};

SERIALIZABLE_TABLE_EXTERN(LooseningStrategy)
