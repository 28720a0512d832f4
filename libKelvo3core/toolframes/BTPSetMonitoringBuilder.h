// BTPSetMonitoringBuilder: the one implementation of the monitoring sub-frame of the program records, over the
// monitoring table of a step-record layout (BTMonitoringLayout). Each operation copies one monitoring condition
// into the step record (presence byte first, then its fields in table order, in raw tool units through the
// pass) and answers true when it was written; a field outside the step record is never written and fails the
// record (BTRecordFields). The named builders of the versions (BTFramePSetMonitoringV32, ...) are this class with
// their table. Stateless besides the table; not thread-safe (logs through Loggable).
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTMonitoringLayout.h"

class BTProgramPass;
class BTRecordFields;
class MonitoringCondition;
class Monitoring2ndPartAngle;
class Monitoring2ndSensor;
class MonitoringAngle;
class MonitoringCurrent;
class MonitoringPulses;
class MonitoringRehit;
class MonitoringRundownAngle;
class MonitoringSlipOff;
class MonitoringStickSlip;
class MonitoringTime;
class MonitoringTorque;
class MonitoringTorqueRate;
class MonitoringTorqueRatio;
class MonitoringYieldPoint;

class BTPSetMonitoringBuilder : public virtual Loggable {
public:
    explicit BTPSetMonitoringBuilder(const BTMonitoringLayout& layout) : itsLayout(layout) {}
    ~BTPSetMonitoringBuilder() override = default;

    const BTMonitoringLayout& getLayout() const { return itsLayout; }

    virtual bool buildMonitoring2ndPartAngle(BTProgramPass& pass, BTRecordFields& step,
                                             const Monitoring2ndPartAngle& monitoring) const;
    virtual bool buildMonitoring2ndSensor(BTProgramPass& pass, BTRecordFields& step,
                                          const Monitoring2ndSensor& monitoring) const;
    virtual bool buildMonitoringAngle(BTProgramPass& pass, BTRecordFields& step,
                                      const MonitoringAngle& monitoring) const;
    // Mode 0 minimum and maximum current, mode 1 factor, tolerance and threshold; any other mode refused.
    virtual bool buildMonitoringCurrent(BTProgramPass& pass, BTRecordFields& step,
                                        const MonitoringCurrent& monitoring) const;
    // Only in the layouts that have its fields (hasPulses()).
    virtual bool buildMonitoringPulses(BTProgramPass& pass, BTRecordFields& step,
                                       const MonitoringPulses& monitoring) const;
    virtual bool buildMonitoringRehit(BTProgramPass& pass, BTRecordFields& step,
                                      const MonitoringRehit& monitoring) const;
    virtual bool buildMonitoringRundownAngle(BTProgramPass& pass, BTRecordFields& step,
                                             const MonitoringRundownAngle& monitoring) const;
    virtual bool buildMonitoringSlipOff(BTProgramPass& pass, BTRecordFields& step,
                                        const MonitoringSlipOff& monitoring) const;
    virtual bool buildMonitoringStickSlip(BTProgramPass& pass, BTRecordFields& step,
                                          const MonitoringStickSlip& monitoring) const;
    virtual bool buildMonitoringTime(BTProgramPass& pass, BTRecordFields& step, const MonitoringTime& monitoring) const;
    virtual bool buildMonitoringTorque(BTProgramPass& pass, BTRecordFields& step,
                                       const MonitoringTorque& monitoring) const;
    // Not supported by the tools: writes nothing and refuses.
    virtual bool buildMonitoringTorqueRate(BTProgramPass& pass, BTRecordFields& step,
                                           const MonitoringTorqueRate& monitoring) const;
    virtual bool buildMonitoringTorqueRatio(BTProgramPass& pass, BTRecordFields& step,
                                            const MonitoringTorqueRatio& monitoring) const;
    virtual bool buildMonitoringYieldPoint(BTProgramPass& pass, BTRecordFields& step,
                                           const MonitoringYieldPoint& monitoring) const;

    bool hasPulses() const { return BTRecordFields::isPresent(itsLayout.pulses.presence); }

private:
    const BTMonitoringLayout& itsLayout;
};
