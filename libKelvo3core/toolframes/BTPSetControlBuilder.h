// BTPSetControlBuilder: the one implementation of the control (stop-condition) sub-frame of the program records,
// over the control and monitoring tables of a step-record layout. A control builder writes the code byte and the
// control's fields, then the angle and torque monitorings every stop condition holds, then its additional
// monitoring conditions, through the monitoring builder it owns; it answers true when all were written. The named
// builders of the versions (BTFramePSetControlV32, ...) are this class with their tables.
// Stateless besides the tables; not thread-safe (logs through Loggable).
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTControlLayout.h"
#include "toolframes/BTPSetMonitoringBuilder.h"

class BTProgramPass;
class BTRecordFields;
class StopCondition;

class BTPSetControlBuilder : public virtual Loggable {
public:
    BTPSetControlBuilder(const BTControlLayout& layout, const BTMonitoringLayout& monitoring)
        : itsLayout(layout), itsMonitoring(monitoring)
    {
    }
    ~BTPSetControlBuilder() override = default;

    const BTControlLayout& getLayout() const { return itsLayout; }
    const BTPSetMonitoringBuilder& getMonitoring() const { return itsMonitoring; }

    // The ResetNbPulses byte where the layout has one, then every additional monitoring condition in list order; a
    // kind without a builder is skipped with a warning.
    virtual bool buildAdditionalMonitoringConditions(BTProgramPass& pass, BTRecordFields& step,
                                                     const StopCondition& condition) const;
    // Tightening (code 6) or loosening (12) by the owning strategy's kind.
    virtual bool buildControlAngle(BTProgramPass& pass, BTRecordFields& step, const StopCondition& condition) const;
    // Prevailing forward (code 2, with its measuring window) or any other prevailing strategy (code 1).
    virtual bool buildControlPrevailing(BTProgramPass& pass, BTRecordFields& step,
                                        const StopCondition& condition) const;
    // Tightening (code 5) or loosening (11).
    virtual bool buildControlTorque(BTProgramPass& pass, BTRecordFields& step, const StopCondition& condition) const;
    // Tightening only (codes 8 and 7).
    virtual bool buildControlTorqueANDAngle(BTProgramPass& pass, BTRecordFields& step,
                                            const StopCondition& condition) const;
    virtual bool buildControlTorqueORAngle(BTProgramPass& pass, BTRecordFields& step,
                                           const StopCondition& condition) const;

private:
    bool buildMonitorings(BTProgramPass& pass, BTRecordFields& step, const StopCondition& condition,
                          bool withAngle) const;

    const BTControlLayout& itsLayout;
    BTPSetMonitoringBuilder itsMonitoring;
};
