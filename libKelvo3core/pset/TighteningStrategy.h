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

    // A value of the stop condition by parameter id: 428 reads the stop condition's kind (it is not written);
    // the other ids go to the stop condition's own lookup. False (value untouched) without a stop condition.
    bool find(const int32_t& id, double& value) const override;
    bool find(const int32_t& id, int32_t& value) const override;
    bool findAndSet(const int32_t& id, const double& value) override;
    int32_t getStrategyType() const override { return 0; }
    bool getSynchronisation() const override { return stopConditionSynchronisation(); }
    std::vector<const char*> getAcceptedStopConditions() const override
    {
        return {"ControlAngle",  "ControlTorqueANDAngle", "ControlTorqueORAngle", "ControlTorqueRate",
                "ControlTorque", "ControlYieldPoint",     "ControlSeating",       "ControlZeroTorqueAngle"};
    }

protected:
    // Every stop condition the tightening strategy takes: torque, angle, torque-or-angle, torque-and-angle,
    // torque-rate, yield-point, zero-torque angle and seating controls.
    bool routesStopConditionKind(int32_t kind) const override;

private:
    // Given by the constructor only: neither stored nor copied.
    int32_t m_stepKind = -1;
};

SERIALIZABLE_TABLE_EXTERN(TighteningStrategy)
