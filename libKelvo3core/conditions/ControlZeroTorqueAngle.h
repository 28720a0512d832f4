// ControlZeroTorqueAngle: an angle control (kind 9) that also carries the angle over which the torque rate is
// calculated and its own torque-rate monitoring, linked back to it.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "conditions/ControlAngle.h"
#include "conditions/MonitoringTorqueRate.h"

class ControlZeroTorqueAngle : public SerializableTable<ControlZeroTorqueAngle, ControlAngle> {
public:
    ControlZeroTorqueAngle();
    SERIALIZABLE_TABLE_COPY(ControlZeroTorqueAngle)
    ~ControlZeroTorqueAngle() override;

    static void declareTable(SerializableClassTable<ControlZeroTorqueAngle>& table);

    int32_t getType() const override { return 9; }
    StopCondition* clone() const override { return new ControlZeroTorqueAngle(*this); }
    // Accepts a derived class; compares the rows of this class and those below it.
    bool isIdentical(const StopCondition* other) const override { return identicalAs(*this, other); }
    void setDefault(const ToolParameters& tool, bool flag) override;
    // The winch tool refusal or the calculation angle with the torque-rate monitoring, then the angle control's
    // check.
    void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
               CheckReport& report, bool reportOk) override;

    MonitoringTorqueRate* getItsMonitoringTorqueRate() { return &itsMonitoringTorqueRate; }
    const MonitoringTorqueRate* getItsMonitoringTorqueRate() const { return &itsMonitoringTorqueRate; }

protected:
    // 446 and the ids of the torque-rate monitoring whatever their range, then the angle control's lookup.
    ConditionParameter parameterLookup(int32_t id, bool reading) const override;

public:
    MODEL_ATTRIBUTE(double, rTorqueRateCalcAngle, RTorqueRateCalcAngle)

private:
    MonitoringTorqueRate itsMonitoringTorqueRate;
};

SERIALIZABLE_TABLE_EXTERN(ControlZeroTorqueAngle)
