// JogMotorCtrl: the motor control of the jog-like steps (jog, socket release, loosening and vibration on NOK):
// the common motor control plus the jog angle, its repetitions and delays, and the stop and release torques.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "pset/MotorCtrl.h"

class JogMotorCtrl : public SerializableTable<JogMotorCtrl, MotorCtrl> {
public:
    JogMotorCtrl() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(JogMotorCtrl)
    ~JogMotorCtrl() override = default;

    static void declareTable(SerializableClassTable<JogMotorCtrl>& table);

    int32_t getTypeMotorCtrl() const override { return 2; }

    // The jog rules of the owning step's kind (socket release 6, jog 3, none for the others), then the common
    // check with the speed and without the transition time.
    void check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& result,
               CheckReport& report, bool reportOk) const;
    using MotorCtrl::setDefault;
    // The jog defaults (jog angle 30 when jogAngle, else 5), then the common ones.
    void setDefault(const ToolParameters& tool, bool flag, bool jogAngle);

    // Another jog motor control with the same stored values, the common ones included; the step kind is not
    // compared (a read step holds the kind its constructor gives).
    bool isIdentical(const MotorCtrl* other) const override;
    bool operator==(const JogMotorCtrl& other) const { return isIdentical(&other); }
    bool operator!=(const JogMotorCtrl& other) const { return !isIdentical(&other); }

protected:
    // 200 repetition delay, 201 rotation angle, 202 post-jog delay, 203 repetitions, 218 stop torque, 220
    // release threshold, then the common ids.
    ConditionParameter parameterById(int32_t id) const override;

public:
    MODEL_ATTRIBUTE(double, rPostJogDelay, RPostJogDelay)
    MODEL_ATTRIBUTE(double, rReleaseThreshold, RReleaseThreshold)
    MODEL_ATTRIBUTE(double, rRepetitionDelay, RRepetitionDelay)
    MODEL_ATTRIBUTE(double, rRotationAngle, RRotationAngle)
    MODEL_ATTRIBUTE(double, rStopTorque, RStopTorque)
    MODEL_ATTRIBUTE(uint32_t, uiRepetitions, UiRepetitions)
};

SERIALIZABLE_TABLE_EXTERN(JogMotorCtrl)
