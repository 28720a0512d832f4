// TighteningMotorCtrl: the motor control of the tightening and brake steps: the common motor control plus the
// speed profile of a tightening (rundown, downshift, final and start-up speeds, downshift torque, turns) and
// the speed-control mode that says which phases are used; linked to the strategy of its step.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "pset/MotorCtrl.h"

class BrakeStrategy;
class TighteningStrategy;

class TighteningMotorCtrl : public SerializableTable<TighteningMotorCtrl, MotorCtrl> {
public:
    TighteningMotorCtrl() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(TighteningMotorCtrl)
    ~TighteningMotorCtrl() override = default;

    static void declareTable(SerializableClassTable<TighteningMotorCtrl>& table);

    int32_t getTypeMotorCtrl() const override { return 0; }

    // The rules of the winch tool model for it, none for a digital wrench, the generic rules for any other
    // tool; both rule sets end with the common check without its speed rule.
    void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
               CheckReport& report, bool reportOk) const;
    virtual void checkMotorControlCompatibility(const ToolParameters& tool, const CycleParameterPerSpindle& spindle,
                                                int32_t& result, CheckReport& report, bool reportOk) const;
    void checkMotorControlCompatibilityForZARKO(const ToolParameters& tool, const CycleParameterPerSpindle& spindle,
                                                int32_t& result, CheckReport& report, bool reportOk) const;
    // The speed profile from the tool, then the common defaults; the target torque and the links are kept.
    void setDefault(const ToolParameters& tool, bool flag) override;

    // Another tightening motor control with the same stored values, the common ones included; neither the step
    // kind nor the links are compared.
    bool isIdentical(const MotorCtrl* other) const override;
    bool operator==(const TighteningMotorCtrl& other) const { return isIdentical(&other); }
    bool operator!=(const TighteningMotorCtrl& other) const { return !isIdentical(&other); }

    TighteningStrategy* getItsTighteningStrategy() const { return itsTighteningStrategy; }
    void setItsTighteningStrategy(TighteningStrategy* s) { itsTighteningStrategy = s; }
    BrakeStrategy* getItsBrakeStrategy() const { return itsBrakeStrategy; }
    void setItsBrakeStrategy(BrakeStrategy* s) { itsBrakeStrategy = s; }

protected:
    // 212 hold downshift torque, 213 downshift speed, 214 downshift torque, 215 final speed, 216 rundown
    // speed, 217 speed control up to 3, 221 turns, 222 start-up speed, 223 rundown turns, 224 start-up turns,
    // 225 acceleration ramp-up, then the common ids (the target torque has no id).
    ConditionParameter parameterById(int32_t id) const override;

public:
    MODEL_ATTRIBUTE(bool, bAccelerationRampUpEnabled, BAccelerationRampUpEnabled)
    MODEL_ATTRIBUTE(bool, bHoldDownshiftTorque, BHoldDownshiftTorque)
    MODEL_ATTRIBUTE(double, rDownshiftSpeed, RDownshiftSpeed)
    MODEL_ATTRIBUTE(double, rDownshiftTorque, RDownshiftTorque)
    MODEL_ATTRIBUTE(double, rFinalSpeed, RFinalSpeed)
    MODEL_ATTRIBUTE(double, rRundownSpeed, RRundownSpeed)
    MODEL_ATTRIBUTE(double, rStartUpSpeed, RStartUpSpeed)
    // The tightening step sets it from its stop condition before it checks the motor control.
    MODEL_ATTRIBUTE(double, rTargetTorque, RTargetTorque)
    MODEL_ATTRIBUTE(int32_t, tEnumSpeedControl, TEnumSpeedControl)
    MODEL_ATTRIBUTE(uint32_t, uiNbTurns, UiNbTurns)
    MODEL_ATTRIBUTE(uint32_t, uiRundownNbTurns, UiRundownNbTurns)
    MODEL_ATTRIBUTE(uint32_t, uiStartUpNbTurns, UiStartUpNbTurns)

private:
    // Links to the strategy of the owning step (not owned).
    TighteningStrategy* itsTighteningStrategy = nullptr;
    BrakeStrategy* itsBrakeStrategy = nullptr;
};

SERIALIZABLE_TABLE_EXTERN(TighteningMotorCtrl)
