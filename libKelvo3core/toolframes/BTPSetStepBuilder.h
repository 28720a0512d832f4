// BTPSetStepBuilder: the one implementation of the step sub-frame of the program records, over the tables of a
// step-record layout: the step header, then the motor control (BTPSetMotorCtrlBuilder) and, for the steps that
// have one, the strategy (BTPSetStrategyBuilder, which reaches the control and monitoring builders). Owns the
// motor-control and strategy builders of its layout. Each operation answers true when the step record was
// written. The named builders of the versions (BTFramePSetStepV32, ...) are this class with their tables.
// Stateless besides the tables; not thread-safe (logs through Loggable).
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTPSetMotorCtrlBuilder.h"
#include "toolframes/BTPSetStrategyBuilder.h"
#include "toolframes/BTStepLayout.h"

#include <cstdint>

class BTProgramPass;
class BTRecordFields;
class ExternalToolStep;
class JogStep;
class LooseningOnNOKStep;
class LooseningStep;
class PrevailingStep;
class SelfTapStep;
class SocketReleaseStep;
class SpindleAction;
class ToolParameters;
class TighteningStep;
class VibrationOnNOKStep;

class BTPSetStepBuilder : public virtual Loggable {
public:
    BTPSetStepBuilder(const BTStepLayout& step, const BTMotorCtrlLayout& motorCtrl, const BTControlLayout& control,
                      const BTMonitoringLayout& monitoring)
        : itsLayout(step), itsMotorCtrl(motorCtrl), itsStrategy(step.strategyFile, control, monitoring)
    {
    }
    ~BTPSetStepBuilder() override = default;

    const BTStepLayout& getLayout() const { return itsLayout; }
    const BTPSetMotorCtrlBuilder& getMotorCtrl() const { return itsMotorCtrl; }
    const BTPSetStrategyBuilder& getStrategy() const { return itsStrategy; }

    // The pulse target of an amplitude in percent: amplitude x the tool's pulse full speed at low voltage / 100,
    // unsigned 32-bit arithmetic.
    static uint32_t computePulseTarget(uint32_t amplitude, const ToolParameters& tool);
    // The same computation under the name the 295- and 299-byte layouts of versions 42, 43 and 56 give it.
    static uint32_t convertPulseAmplitude(uint32_t amplitude, const ToolParameters& tool)
    {
        return computePulseTarget(amplitude, tool);
    }
    // The pulse target of the pulse block: type 1 as computePulseTarget, type 2 amplitude x (c x c / 100), c the
    // tool's pulse full speed at low voltage, unsigned 32-bit arithmetic.
    static uint32_t getPulseTarget(uint32_t amplitude, uint32_t type, const ToolParameters& tool);

    // Code 103 only (the layouts that build external-tool steps).
    virtual bool buildExternalToolStep(BTProgramPass& pass, BTRecordFields& step, ExternalToolStep& action) const;
    virtual bool buildJogStep(BTProgramPass& pass, BTRecordFields& step, JogStep& action) const;
    virtual bool buildLooseningOnNOKStep(BTProgramPass& pass, BTRecordFields& step, LooseningOnNOKStep& action) const;
    virtual bool buildLooseningStep(BTProgramPass& pass, BTRecordFields& step, LooseningStep& action) const;
    virtual bool buildPrevailingStep(BTProgramPass& pass, BTRecordFields& step, PrevailingStep& action) const;
    // Not supported by the tools: refused.
    virtual bool buildSelfTapStep(BTProgramPass& pass, BTRecordFields& step, SelfTapStep& action) const;
    virtual bool buildSocketReleaseStep(BTProgramPass& pass, BTRecordFields& step, SocketReleaseStep& action) const;
    // Copies the stop condition's target torque into the step's motor control (the model object changes).
    virtual bool buildTighteningStep(BTProgramPass& pass, BTRecordFields& step, TighteningStep& action) const;
    virtual bool buildVibrationOnNOKStep(BTProgramPass& pass, BTRecordFields& step, VibrationOnNOKStep& action) const;

private:
    // Maximum time, flags and post-step delay of every kind.
    void writeHeader(BTProgramPass& pass, BTRecordFields& step, const SpindleAction& action, bool jogKind) const;
    // The pulse target word, or the pulse block where the layout has one (second target only for tightening).
    void writePulseTarget(BTProgramPass& pass, BTRecordFields& step, const SpindleAction& action,
                          bool tightening) const;

    const BTStepLayout& itsLayout;
    BTPSetMotorCtrlBuilder itsMotorCtrl;
    BTPSetStrategyBuilder itsStrategy;
};
