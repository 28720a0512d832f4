// SocketReleaseStep: the small reverse turn that frees the socket after a tightening (kind 6), driven by a jog
// motor control.
// Not thread-safe: used with the program that holds it, by one thread at a time.
#pragma once

#include "pset/JogMotorCtrl.h"
#include "pset/SpindleActionWithMotorCtrl.h"

class SocketReleaseStep : public SerializableTable<SocketReleaseStep, SpindleActionWithMotorCtrl> {
public:
    SocketReleaseStep() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(SocketReleaseStep)
    ~SocketReleaseStep() override = default;

    static void declareTable(SerializableClassTable<SocketReleaseStep>& table);

    // Defaults, the motor control of step kind 6.
    void resetToDefault() override;

    SpindleAction* clone() const override { return new SocketReleaseStep(*this); }
    bool getSynchronisation() const override { return false; }
    Strategy* getStrategy() override { return nullptr; }
    int32_t getStepParameterId() const override { return 109; }
    int32_t getStepKind() const override { return 6; }
    bool setDefault(const ToolParameters& tool, bool keepPulseValues) override;
    // Refused on a tool with a tube nut, else the motor control's jog check.
    void checkAdditionalParameters(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, int32_t& codes,
                                   CheckReport& report, bool reportOk) override;
    MotorCtrl* getMotorCtrl() override { return &itsJogMotorCtrl; }

    JogMotorCtrl* getItsJogMotorCtrl() { return &itsJogMotorCtrl; }

protected:
    // Every id to the jog motor control.
    bool findInParts(const int32_t& id, double& value) const override;
    bool findAndSetInParts(const int32_t& id, const double& value) override;

private:
    JogMotorCtrl itsJogMotorCtrl;
};

SERIALIZABLE_TABLE_EXTERN(SocketReleaseStep)
