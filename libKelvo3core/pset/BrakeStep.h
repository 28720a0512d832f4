// BrakeStep: the braking of a spindle (kind 9): a brake strategy owning a braking or brake-rundown control,
// and a tightening motor control linked to that strategy.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "pset/BrakeStrategy.h"
#include "pset/SpindleActionWithMotorCtrl.h"
#include "pset/TighteningMotorCtrl.h"

class MonitoringCondition;

class BrakeStep : public SerializableTable<BrakeStep, SpindleActionWithMotorCtrl> {
public:
    BrakeStep() { resetToDefault(); }
    // A braking control for kind 13, a brake-rundown control for any other; the motor control of step kind 9.
    explicit BrakeStep(const int32_t& stopConditionKind);
    SERIALIZABLE_TABLE_COPY(BrakeStep)
    ~BrakeStep() override = default;

    static void declareTable(SerializableClassTable<BrakeStep>& table);

    // Defaults, the motor control linked to the step's own strategy.
    void resetToDefault() override;

    SpindleAction* clone() const override { return new BrakeStep(*this); }
    bool getSynchronisation() const override { return false; }
    Strategy* getStrategy() override { return &itsBrakeStrategy; }
    int32_t getStepParameterId() const override { return 119; }
    int32_t getStepKind() const override { return 9; }
    bool setDefault(const ToolParameters& tool, bool keepPulseValues) override;
    // Refused on a tool with a tube nut (without a log line), else the motor control, then the stop condition.
    void checkAdditionalParameters(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& codes,
                                   CheckReport& report, bool reportOk) override;
    MotorCtrl* getMotorCtrl() override { return &itsTighteningMotorCtrl; }
    virtual int32_t getTEnumSpeedControl() const { return itsTighteningMotorCtrl.getTEnumSpeedControl(); }

    TighteningMotorCtrl* getItsTighteningMotorCtrl() { return &itsTighteningMotorCtrl; }
    BrakeStrategy* getItsBrakeStrategy() { return &itsBrakeStrategy; }
    int32_t getStopConditionType() const { return itsBrakeStrategy.getStopConditionType(); }
    // Handed to the strategy's stop condition; nothing for null.
    void addItsAdditionalMonitoringCondition(MonitoringCondition* m);

protected:
    // Ids up to 225 to the tightening motor control, higher ones to the brake controls of the strategy.
    bool findInParts(const int32_t& id, double& value) const override;
    bool findAndSetInParts(const int32_t& id, const double& value) override;

private:
    BrakeStrategy itsBrakeStrategy;
    TighteningMotorCtrl itsTighteningMotorCtrl;
};

SERIALIZABLE_TABLE_EXTERN(BrakeStep)
