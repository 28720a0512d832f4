// BTFrameToolMaxTorqueV32: the battery tool's "ToolMaxTorque" record, interface versions 32 to 36: two host-order
// 16-bit words (the form the session hands this reference over in), the maximum torque and the maximum torque at
// low voltage in tenths. The continuous torques are not carried.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameToolMaxTorque.h"

#include <cstdint>

class BTFrameToolMaxTorqueV32 : public BTFrameToolMaxTorque, public virtual Loggable {
public:
    BTFrameToolMaxTorqueV32() = default;
    ~BTFrameToolMaxTorqueV32() override = default;

    // Replaces the buffer's content by the record and returns true; false (logged), the buffer empty, when a carried
    // torque is negative, not a number or above 6553.5 in tenths.
    bool build(RhpBinary& aBuffer, bool pulseSupported, double maxTorque, double maxTorqueLowVoltage,
               double continuousTorque, double continuousTorqueLowVoltage) override;
    // 0 with the torques of a 4-byte record (continuous torques 0); 8 (logged) for another length, every
    // torque 0.
    int32_t extract(const RhpBinary& aBuffer, bool pulseSupported, double& maxTorque, double& maxTorqueLowVoltage,
                    double& continuousTorque, double& continuousTorqueLowVoltage) override;
};
