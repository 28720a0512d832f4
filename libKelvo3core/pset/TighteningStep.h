// TighteningStep: the step that tightens to a stop condition (kind 0): a tightening motor control and a
// tightening strategy owning the stop condition, the motor control linked to the strategy.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "pset/SpindleActionWithMotorCtrl.h"
#include "pset/TighteningMotorCtrl.h"
#include "pset/TighteningStrategy.h"

class MonitoringCondition;

class TighteningStep : public SerializableTable<TighteningStep, SpindleActionWithMotorCtrl> {
public:
    TighteningStep() { resetToDefault(); }
    // The stop condition of that kind (0 torque, 1 angle, 2 torque or angle, 3 torque and angle, 4 torque
    // rate, 5 yield point, 9 zero-torque angle, 10 seating; a torque control for any other kind).
    explicit TighteningStep(const int32_t& stopConditionKind);
    SERIALIZABLE_TABLE_COPY(TighteningStep)
    ~TighteningStep() override = default;

    static void declareTable(SerializableClassTable<TighteningStep>& table);

    // Defaults, the motor control linked to the step's own strategy.
    void resetToDefault() override;

    SpindleAction* clone() const override { return new TighteningStep(*this); }
    bool getSynchronisation() const override { return itsTighteningStrategy.getSynchronisation(); }
    Strategy* getStrategy() override { return &itsTighteningStrategy; }
    int32_t getStepParameterId() const override { return 110; }
    int32_t getStepKind() const override { return 0; }
    bool setDefault(const ToolParameters& tool, bool keepPulseValues) override;
    // The motor control (its target torque first taken from the stop condition), then the stop condition.
    void checkAdditionalParameters(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& codes,
                                   CheckReport& report, bool reportOk) override;
    MotorCtrl* getMotorCtrl() override { return &itsTighteningMotorCtrl; }
    virtual int32_t getTEnumSpeedControl() const { return itsTighteningMotorCtrl.getTEnumSpeedControl(); }

    TighteningMotorCtrl* getItsTighteningMotorCtrl() { return &itsTighteningMotorCtrl; }
    TighteningStrategy* getItsTighteningStrategy() { return &itsTighteningStrategy; }
    // The stop condition's target torque (parameter 414), else the middle of its torque window (542, 543);
    // 0 without a stop condition.
    double getTargetTorque() const;
    // Handed to the strategy's stop condition; nothing for null.
    void addItsAdditionalMonitoringCondition(MonitoringCondition* m);

protected:
    // Ids up to 225 to the tightening motor control, higher ones to the strategy (428: the stop-condition kind).
    bool findInParts(const int32_t& id, double& value) const override;
    bool findAndSetInParts(const int32_t& id, const double& value) override;

private:
    TighteningMotorCtrl itsTighteningMotorCtrl;
    TighteningStrategy itsTighteningStrategy{0};
};

SERIALIZABLE_TABLE_EXTERN(TighteningStep)
