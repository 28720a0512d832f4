// BTFrameToolMinTorque: the codec interface of the battery tool's tool minimum torques; one concrete codec per record
// layout, named after the interface version that introduced the layout. No data. A build returns true when it appended
// its record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-safe: used on the
// thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class BTFrameToolMinTorque {
public:
    BTFrameToolMinTorque() = default;
    BTFrameToolMinTorque(const BTFrameToolMinTorque&) = delete;
    BTFrameToolMinTorque& operator=(const BTFrameToolMinTorque&) = delete;
    virtual ~BTFrameToolMinTorque() = default;

    virtual bool build(RhpBinary& aBuffer, double torque1, double torque2) = 0;
    virtual int32_t extract(const RhpBinary& aBuffer, double& torque1, double& torque2) = 0;
};
