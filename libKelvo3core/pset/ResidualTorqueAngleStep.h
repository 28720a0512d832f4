// ResidualTorqueAngleStep: the measurement of the residual torque and angle of a tightened joint (kind 10):
// a residual torque/angle strategy owning its control.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "pset/ResidualTorqueAngleStrategy.h"
#include "pset/SpindleAction.h"

class MonitoringCondition;

class ResidualTorqueAngleStep : public SerializableTable<ResidualTorqueAngleStep, SpindleAction> {
public:
    ResidualTorqueAngleStep() { resetToDefault(); }
    // Always a residual torque/angle control; another kind than 14 is logged as a warning.
    explicit ResidualTorqueAngleStep(const int32_t& stopConditionKind);
    SERIALIZABLE_TABLE_COPY(ResidualTorqueAngleStep)
    ~ResidualTorqueAngleStep() override = default;

    static void declareTable(SerializableClassTable<ResidualTorqueAngleStep>& table);

    SpindleAction* clone() const override { return new ResidualTorqueAngleStep(*this); }
    bool getSynchronisation() const override { return itsResidualTorqueAngleStrategy.getSynchronisation(); }
    Strategy* getStrategy() override { return &itsResidualTorqueAngleStrategy; }
    int32_t getStepParameterId() const override { return 120; }
    int32_t getStepKind() const override { return 10; }
    bool setDefault(const ToolParameters& tool, bool keepPulseValues) override;
    // The stop condition's check.
    void checkAdditionalParameters(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& codes,
                                   CheckReport& report, bool reportOk) override;

    ResidualTorqueAngleStrategy* getItsResidualTorqueAngleStrategy() { return &itsResidualTorqueAngleStrategy; }
    int32_t getStopConditionType() const { return itsResidualTorqueAngleStrategy.getStopConditionType(); }
    // Handed to the strategy's stop condition; null is logged and ignored.
    void addItsAdditionalMonitoringCondition(MonitoringCondition* m);

protected:
    // Every id to the residual torque/angle control of the strategy.
    bool findInParts(const int32_t& id, double& value) const override;
    bool findAndSetInParts(const int32_t& id, const double& value) override;

private:
    ResidualTorqueAngleStrategy itsResidualTorqueAngleStrategy;
};

SERIALIZABLE_TABLE_EXTERN(ResidualTorqueAngleStep)
