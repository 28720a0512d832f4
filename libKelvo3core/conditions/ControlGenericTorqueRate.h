// ControlGenericTorqueRate: the common part of the stop conditions that end a step on the torque rate: an
// additional angle and torque, a torsion value and an embedded torque-rate monitoring linked back to it, and
// the part of the check the torque-rate controls share.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "conditions/MonitoringTorqueRate.h"
#include "conditions/StopCondition.h"

class ControlGenericTorqueRate : public SerializableTable<ControlGenericTorqueRate, StopCondition> {
public:
    ~ControlGenericTorqueRate() override;

    static void declareTable(SerializableClassTable<ControlGenericTorqueRate>& table);

    // The additional angle and torque, the winch tool refusal, the abort torque and angle, then the torque-rate
    // monitoring with its context. A seating control skips the additional angle and torque.
    void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
               CheckReport& report, bool reportOk) override;

    MonitoringTorqueRate* getItsMonitoringTorqueRate() { return &itsMonitoringTorqueRate; }
    const MonitoringTorqueRate* getItsMonitoringTorqueRate() const { return &itsMonitoringTorqueRate; }

    MODEL_ATTRIBUTE(double, rAdditionalAngle, RAdditionalAngle)
    MODEL_ATTRIBUTE(double, rAdditionalTorque, RAdditionalTorque)
    MODEL_ATTRIBUTE(double, rTorsionValue, RTorsionValue)

protected:
    ControlGenericTorqueRate();

    // The class's own ids, tried first whatever their range; then 444, 445, the ids of the torque-rate
    // monitoring and the base lookup.
    virtual ConditionParameter familyParameterById(int32_t id) const = 0;
    ConditionParameter parameterLookup(int32_t id, bool reading) const override;
    double& rTorsionValueRef() { return rTorsionValue; }

private:
    MonitoringTorqueRate itsMonitoringTorqueRate;
};

SERIALIZABLE_TABLE_EXTERN(ControlGenericTorqueRate)
