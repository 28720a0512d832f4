// BTFrameToolMinTorqueV40: the battery tool's "ToolMinTorque" record from interface version 40: two host-order
// 16-bit words, the minimum torque and the minimum torque at low voltage in tenths.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameToolMinTorque.h"

#include <cstdint>

class BTFrameToolMinTorqueV40 : public BTFrameToolMinTorque, public virtual Loggable {
public:
    BTFrameToolMinTorqueV40() = default;
    ~BTFrameToolMinTorqueV40() override = default;

    // Replaces the buffer's content by the record and returns true; false (logged), the buffer empty, when a torque
    // is negative, not a number or above 6553.5 in tenths.
    bool build(RhpBinary& aBuffer, double minTorque, double minTorqueLowVoltage) override;
    // 0 with the torques of a 4-byte record; 8 (logged) for another length, both 0.
    int32_t extract(const RhpBinary& aBuffer, double& minTorque, double& minTorqueLowVoltage) override;
};
