// BTFrameToolMaxTorque: the codec interface of the battery tool's tool maximum torques; one concrete codec per record
// layout, named after the interface version that introduced the layout. No data. A build returns true when it appended
// its record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-safe: used on the
// thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class BTFrameToolMaxTorque {
public:
    BTFrameToolMaxTorque() = default;
    BTFrameToolMaxTorque(const BTFrameToolMaxTorque&) = delete;
    BTFrameToolMaxTorque& operator=(const BTFrameToolMaxTorque&) = delete;
    virtual ~BTFrameToolMaxTorque() = default;

    virtual bool build(RhpBinary& aBuffer, bool secondPair, double torque1, double torque2, double torque3,
                       double torque4)
        = 0;
    virtual int32_t extract(const RhpBinary& aBuffer, bool secondPair, double& torque1, double& torque2,
                            double& torque3, double& torque4)
        = 0;
};
