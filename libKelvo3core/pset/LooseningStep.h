// LooseningStep: the step that unscrews (kind 2): a motor control, a loosening strategy owning the stop
// condition, and the release angle after clutching.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "pset/LooseningStrategy.h"
#include "pset/MotorCtrl.h"
#include "pset/SpindleActionWithMotorCtrl.h"

class MonitoringCondition;

class LooseningStep : public SerializableTable<LooseningStep, SpindleActionWithMotorCtrl> {
public:
    LooseningStep() { resetToDefault(); }
    // Counter-clockwise, with an angle control for kind 1 and a torque control for any other kind.
    explicit LooseningStep(const int32_t& stopConditionKind);
    SERIALIZABLE_TABLE_COPY(LooseningStep)
    ~LooseningStep() override = default;

    static void declareTable(SerializableClassTable<LooseningStep>& table);

    SpindleAction* clone() const override { return new LooseningStep(*this); }
    bool getSynchronisation() const override { return false; }
    Strategy* getStrategy() override { return &itsLooseningStrategy; }
    int32_t getStepParameterId() const override { return 106; }
    int32_t getStepKind() const override { return 2; }
    bool setDefault(const ToolParameters& tool, bool keepPulseValues) override;
    // Refused on a tool with a tube nut; otherwise the motor control, then the stop condition.
    void checkAdditionalParameters(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& codes,
                                   CheckReport& report, bool reportOk) override;
    MotorCtrl* getMotorCtrl() override { return &itsMotorCtrl; }

    LooseningStrategy* getItsLooseningStrategy() { return &itsLooseningStrategy; }
    void addItsAdditionalMonitoringCondition(MonitoringCondition* m);

    MODEL_ATTRIBUTE(double, rReleaseAngleAfterClutching, RReleaseAngleAfterClutching)

protected:
    // 160 the release angle; ids up to 225 to the motor control, higher ones to the torque or angle control.
    bool findInParts(const int32_t& id, double& value) const override;
    bool findAndSetInParts(const int32_t& id, const double& value) override;

private:
    LooseningStrategy itsLooseningStrategy;
    MotorCtrl itsMotorCtrl;
};

SERIALIZABLE_TABLE_EXTERN(LooseningStep)
