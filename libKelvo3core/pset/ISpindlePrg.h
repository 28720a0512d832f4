// ISpindlePrg: what the users of a spindle program see of it: the steps of one spindle for one PSet, added
// within the controller's maximum, checked against a tool and counted before use.
// Not thread-safe: a program is built, checked and read by one thread at a time.
#pragma once

#include <cstdint>

class CheckReport;
class CycleParameterPerSpindle;
class ErgoStopParameters;
class SocketRelaxationParameters;
class SpindleAction;
class ToolParameters;

class ISpindlePrg {
public:
    virtual ~ISpindlePrg() = default;

    // The ergo-stop time of the spindle onto the last step when that is a tightening step and ergo stop is on.
    virtual void setErgoStopOnLastStep(const ErgoStopParameters& ergoStop) = 0;
    // Appends a step within the maximum; the program owns it when the answer is true, the caller keeps it
    // otherwise.
    virtual bool addItsSpindleAction(SpindleAction* step) = 0;
    // Appends the socket release step that the spindle's relaxation block describes; false when the block is
    // off or the step is refused.
    virtual bool addSocketReleaseStep(const SocketRelaxationParameters& relaxation, int32_t rotationDirection,
                                      const ToolParameters& tool)
        = 0;
    // Appends a default vibration-on-NOK step; false when it is refused.
    virtual bool addVibrationOnNOKStep() = 0;
    // The steps, then the spindle's parameters, against the tool: the OR of the codes (64 without a counted
    // step, 0x80 with too many).
    virtual int32_t check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, CheckReport& report,
                          bool reportOk)
        = 0;
    // Called by convert when the counts are right.
    virtual void afterConvert() = 0;
    // The counts before use: 0, 64 (no counted step), 128 (too many steps) or both.
    virtual int32_t convert() = 0;
    virtual void deleteAllItsSpindleAction() = 0;
    // The first step with that step number, or null.
    virtual SpindleAction* getSpindleActionByStepNumber(uint32_t number) const = 0;
    virtual uint32_t getNbMaxStep() const = 0;
    // The sum of the maximum times and post-step delays of every step, in seconds.
    virtual double getTotalTime() const = 0;
    // The steps that count toward the maximum: all but jog, socket release and vibration on NOK.
    virtual uint32_t getNbStep() const = 0;
    virtual void resetToDefault() = 0;

protected:
    ISpindlePrg() = default;
    ISpindlePrg(const ISpindlePrg&) = default;
    ISpindlePrg& operator=(const ISpindlePrg&) = default;
};
