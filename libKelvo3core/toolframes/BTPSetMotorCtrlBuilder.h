// BTPSetMotorCtrlBuilder: the one implementation of the motor-control sub-frame of the program records, over the
// motor-control table of a step-record layout: speed-control code, speed stages, jog block, external stop and
// hold-downshift flag, and the link to the previous step record (its end-of-step transition code and this step's
// continuation word), read from and kept in the pass (BTProgramPass). A speed that does not fit its stage field
// refuses the step ("Stage speed does not fit its field: stage=<i> speed=<raw>") instead of wrapping. The named
// builders of the versions (BTFramePSetMotorCtrlV32, ...) are this class with their table.
// Stateless besides the table; not thread-safe (logs through Loggable).
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTMotorCtrlLayout.h"

#include <cstdint>

class BTProgramPass;
class BTRecordFields;
class JogMotorCtrl;
class MotorCtrl;
class TighteningMotorCtrl;

class BTPSetMotorCtrlBuilder : public virtual Loggable {
public:
    explicit BTPSetMotorCtrlBuilder(const BTMotorCtrlLayout& layout) : itsLayout(layout) {}
    ~BTPSetMotorCtrlBuilder() override = default;

    const BTMotorCtrlLayout& getLayout() const { return itsLayout; }

    // Jog, socket-release (reversing the previous step's direction when it follows one) and vibration-on-NOK steps.
    virtual bool buildJogMotorCtrl(BTProgramPass& pass, BTRecordFields& step, const JogMotorCtrl& motor) const;
    // Loosening, loosening-on-NOK and prevailing steps: one stage.
    virtual bool buildMotorCtrl(BTProgramPass& pass, BTRecordFields& step, const MotorCtrl& motor) const;
    // Tightening steps: the stages of the speed-control mode, from the motor control's target torque.
    virtual bool buildTighteningMotorCtrl(BTProgramPass& pass, BTRecordFields& step,
                                          const TighteningMotorCtrl& motor) const;

private:
    // Entry i of the stage table; false (and logged) when the speed does not fit.
    bool writeStage(BTRecordFields& step, uint16_t index, int64_t direction, int64_t continuation, int64_t ramp,
                    int64_t speed, int64_t torque) const;
    // The continuation word of entry 0 by the linking rule; sets the previous record's transition code.
    int64_t link(BTProgramPass& pass, int64_t direction) const;

    const BTMotorCtrlLayout& itsLayout;
};
