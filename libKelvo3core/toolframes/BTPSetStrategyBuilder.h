// BTPSetStrategyBuilder: the one implementation of the strategy sub-frame of the program records: chooses the
// control builder from the kind of the strategy's stop condition and answers its result. Owns the control builder
// of its layout. The named builders of the versions (BTFramePSetStrategyV32, ...) are this class with their
// tables. Stateless besides the tables; not thread-safe (logs through Loggable).
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTPSetControlBuilder.h"

class BTProgramPass;
class BTRecordFields;
class StopCondition;
class Strategy;

class BTPSetStrategyBuilder : public virtual Loggable {
public:
    // file: the source name of the named strategy class, the file field of its log records.
    BTPSetStrategyBuilder(const char* file, const BTControlLayout& control, const BTMonitoringLayout& monitoring)
        : itsFile(file), itsControl(control, monitoring)
    {
    }
    ~BTPSetStrategyBuilder() override = default;

    const BTPSetControlBuilder& getControl() const { return itsControl; }

    // Stop-condition kinds 0 torque and 1 angle.
    virtual bool buildLooseningStrategy(BTProgramPass& pass, BTRecordFields& step, const Strategy& strategy) const;
    // Any stop condition: the prevailing control.
    virtual bool buildPrevailingBackwardStrategy(BTProgramPass& pass, BTRecordFields& step,
                                                 const Strategy& strategy) const;
    virtual bool buildPrevailingForwardStrategy(BTProgramPass& pass, BTRecordFields& step,
                                                const Strategy& strategy) const;
    // Kinds 0 torque, 1 angle, 2 torque or angle, 3 torque and angle.
    virtual bool buildTighteningStrategy(BTProgramPass& pass, BTRecordFields& step, const Strategy& strategy) const;

private:
    // The strategy's stop condition; nullptr with ERROR "pStopCondition is NULL" (method field given) when it has
    // none.
    const StopCondition* stopConditionOf(const Strategy& strategy, const char* method) const;
    // Kinds 0 torque and 1 angle; any other is refused with ERROR "Unexpected tStopCondition=<kind>".
    bool buildTorqueOrAngleControl(BTProgramPass& pass, BTRecordFields& step, const StopCondition& condition,
                                   const char* method) const;
    // The prevailing control of the strategy's stop condition.
    bool buildPrevailingControl(BTProgramPass& pass, BTRecordFields& step, const Strategy& strategy,
                                const char* method) const;

    const char* itsFile;
    BTPSetControlBuilder itsControl;
};
