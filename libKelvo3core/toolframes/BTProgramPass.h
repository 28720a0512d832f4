// BTProgramPass: the state of one program-record build, made on the stack of the record codec's build and given
// to every sub-frame builder it calls: the tool's parameters, the torque coefficient of the layout, the previous
// step record (empty before the first step) and the raw rotation direction of the last motor control written
// (-1 before the first). The codecs themselves keep nothing between calls. The raw conversions of the builders
// go through here so that the layouts that scale torques do it in one place.
// Not thread-safe: one pass per build.
#pragma once

#include "toolframes/BTFieldCodec.h"

#include <cstdint>

class ToolParameters;

class BTProgramPass {
public:
    // scalesTorque: every torque is multiplied by the tool's torque coefficient before its conversion.
    BTProgramPass(const ToolParameters& tool, bool scalesTorque);
    // The program-level torques (programTorque) and the builders' torques (torque) scaled each on its own.
    BTProgramPass(const ToolParameters& tool, bool scalesProgramTorque, bool scalesStepTorque);
    BTProgramPass(const BTProgramPass&) = delete;
    BTProgramPass& operator=(const BTProgramPass&) = delete;
    virtual ~BTProgramPass() = default;

    const ToolParameters& getTool() const { return itsTool; }

    bool hasPreviousStep() const { return itsPreviousStep.getSize() != 0; }
    // The previous step record, writable (its transition code is set when the next step links to it).
    const BTFieldCodec& getPreviousStep() const { return itsPreviousStep; }
    void setPreviousStep(const BTFieldCodec& step) { itsPreviousStep = step; }
    int32_t getPreviousRotationDirection() const { return itsPreviousRotationDirection; }
    void setPreviousRotationDirection(int32_t direction) { itsPreviousRotationDirection = direction; }
    // Before the first step: no previous record, direction -1.
    void reset();

    // Raw tool units (the conversions of ToolParameters; torque scaled as the layout says; torque rates never).
    // torque: the sub-frame builders' torques; programTorque: the record builder's head, tail and overall fields.
    int64_t torque(double value) const;
    int64_t programTorque(double value) const;
    int64_t angle(double degrees) const;
    int64_t time(double seconds) const;
    int64_t speed(double rpm) const;
    int64_t current(double amperes) const;
    int64_t torqueRate(double value) const;

private:
    const ToolParameters& itsTool;
    double itsTorqueFactor;
    double itsProgramTorqueFactor;
    BTFieldCodec itsPreviousStep;
    int32_t itsPreviousRotationDirection = -1;
};
