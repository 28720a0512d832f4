// ResidualTorqueAngleStrategy: the strategy of a residual torque/angle step.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "pset/Strategy.h"

class ResidualTorqueAngleStrategy : public SerializableTable<ResidualTorqueAngleStrategy, Strategy> {
public:
    ResidualTorqueAngleStrategy() { resetToDefault(); }
    STRATEGY_COPY(ResidualTorqueAngleStrategy)
    ~ResidualTorqueAngleStrategy() override = default;

    static void declareTable(SerializableClassTable<ResidualTorqueAngleStrategy>& table)
    {
        table.name("ResidualTorqueAngleStrategy");
    }

    int32_t getStepKind() const override { return 10; }
    int32_t getStrategyType() const override { return 11; }
    bool getSynchronisation() const override { return stopConditionSynchronisation(); }
    std::vector<const char*> getAcceptedStopConditions() const override { return {"ControlResidualTorqueAngle"}; }

protected:
    // The residual torque/angle control.
    bool routesStopConditionKind(int32_t kind) const override { return kind == 14; }
};

SERIALIZABLE_TABLE_EXTERN(ResidualTorqueAngleStrategy)
