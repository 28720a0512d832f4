// BTFrameToolMaxTorqueV40: the battery tool's "ToolMaxTorque" record from interface version 40: four host-order
// 16-bit words in tenths. A pulse tool sends its continuous torques, then its maximum torques; another tool its
// maximum torques, then two zero words.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameToolMaxTorqueV32.h"

#include <cstdint>

class BTFrameToolMaxTorqueV40 : public BTFrameToolMaxTorqueV32 {
public:
    BTFrameToolMaxTorqueV40() = default;
    ~BTFrameToolMaxTorqueV40() override = default;

    // Replaces the buffer's content by the record and returns true; false (logged), the buffer empty, when any of
    // the four torques is negative, not a number or above 6553.5 in tenths.
    bool build(RhpBinary& aBuffer, bool pulseSupported, double maxTorque, double maxTorqueLowVoltage,
               double continuousTorque, double continuousTorqueLowVoltage) override;
    // 0 with the torques of an 8-byte record in the order of the pulse flag; 8 (logged) for another length,
    // every torque 0.
    int32_t extract(const RhpBinary& aBuffer, bool pulseSupported, double& maxTorque, double& maxTorqueLowVoltage,
                    double& continuousTorque, double& continuousTorqueLowVoltage) override;
};
