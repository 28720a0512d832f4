// TighteningStrategy: the strategy of a tightening step or an external-tool step.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "pset/Strategy.h"

class TighteningStrategy : public SerializableTable<TighteningStrategy, Strategy> {
public:
    TighteningStrategy() { resetToDefault(); }
    // The step kind is kept when it is 0 (tightening step) or 8 (external-tool step), else -1.
    explicit TighteningStrategy(int32_t stepKind) : TighteningStrategy()
    {
        m_stepKind = stepKind == 0 || stepKind == 8 ? stepKind : -1;
    }
    STRATEGY_COPY(TighteningStrategy)
    ~TighteningStrategy() override = default;

    static void declareTable(SerializableClassTable<TighteningStrategy>& table) { table.name("TighteningStrategy"); }

    int32_t getStepKind() const override { return m_stepKind; }
    int32_t getStrategyType() const override { return 0; }
    bool getSynchronisation() const override { return stopConditionSynchronisation(); }
    std::vector<const char*> getAcceptedStopConditions() const override
    {
        return {"ControlAngle", "ControlTorqueANDAngle", "ControlTorqueORAngle", "ControlTorqueRate", "ControlTorque", "ControlYieldPoint", "ControlSeating", "ControlZeroTorqueAngle"};
    }

private:
    // Given by the constructor only: neither stored nor copied.
    int32_t m_stepKind = -1;
};
