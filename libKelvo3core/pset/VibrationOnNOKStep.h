// VibrationOnNOKStep: the vibration that signals a NOK tightening (kind 7), driven by a jog motor control; its
// check is the tube-nut refusal or the motor control's, without the common rules.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "pset/JogMotorCtrl.h"
#include "pset/SpindleActionWithMotorCtrl.h"

class VibrationOnNOKStep : public SerializableTable<VibrationOnNOKStep, SpindleActionWithMotorCtrl> {
public:
    VibrationOnNOKStep() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(VibrationOnNOKStep)
    ~VibrationOnNOKStep() override = default;

    static void declareTable(SerializableClassTable<VibrationOnNOKStep>& table);

    // Defaults, the motor control of step kind 7.
    void resetToDefault() override;

    // Refused on a tool with a tube nut, else the motor control's check alone.
    void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& codes, CheckReport& report,
               bool reportOk) override;
    SpindleAction* clone() const override { return new VibrationOnNOKStep(*this); }
    bool getSynchronisation() const override { return false; }
    Strategy* getStrategy() override { return nullptr; }
    int32_t getStepParameterId() const override { return 111; }
    int32_t getStepKind() const override { return 7; }
    bool setDefault(const ToolParameters& tool, bool keepPulseValues) override;
    // Nothing: the whole check is check's own.
    void checkAdditionalParameters(const ToolParameters&, const CycleParameterPerSpindle&, int32_t&, CheckReport&,
                                   bool) override
    {
    }
    MotorCtrl* getMotorCtrl() override { return &itsVibrationOnNOKMotorCtrl; }

    JogMotorCtrl* getItsVibrationOnNOKMotorCtrl() { return &itsVibrationOnNOKMotorCtrl; }

protected:
    // Ids up to 225 to the jog motor control; nothing above.
    bool findInParts(const int32_t& id, double& value) const override;
    bool findAndSetInParts(const int32_t& id, const double& value) override;

private:
    JogMotorCtrl itsVibrationOnNOKMotorCtrl;
};

SERIALIZABLE_TABLE_EXTERN(VibrationOnNOKStep)
