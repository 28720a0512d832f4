// ControlSeating: the torque-rate stop condition of a seating step (kind 10), with an angle delay and an offset
// mode; its check sets the torque-rate window of its monitoring from the tool's torque-rate limit.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "conditions/ControlTorqueRate.h"
#include "conditions/Enum_TORQUE_RATE_OFFSET.h"

class ControlSeating : public SerializableTable<ControlSeating, ControlTorqueRate> {
public:
    ControlSeating() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(ControlSeating)
    ~ControlSeating() override = default;

    static void declareTable(SerializableClassTable<ControlSeating>& table);

    int32_t getType() const override { return 10; }
    StopCondition* clone() const override { return new ControlSeating(*this); }
    // Accepts a derived class; compares the rows of this class and those below it.
    bool isIdentical(const StopCondition* other) const override { return identicalAs(*this, other); }
    void setDefault(const ToolParameters& tool, bool flag) override;
    void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
               CheckReport& report, bool reportOk) override;

protected:
    // 426, 442 and 443 (an offset mode written out of -1..2 stores 0).
    ConditionParameter familyParameterById(int32_t id) const override;

public:
    MODEL_ATTRIBUTE(double, rDelay, RDelay)
    // An Enum_TORQUE_RATE_OFFSET value.
    MODEL_ATTRIBUTE(int32_t, tOffsetMode, TOffsetMode)
};

SERIALIZABLE_TABLE_EXTERN(ControlSeating)
