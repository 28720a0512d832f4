// BTFrameTorqueFilterFrequency: the codec interface of the battery tool's torque filter frequencies; one concrete
// codec per record layout, named after the interface version that introduced the layout. No data. A build returns true
// when it appended its record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-
// safe: used on the thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class BTFrameTorqueFilterFrequency {
public:
    BTFrameTorqueFilterFrequency() = default;
    BTFrameTorqueFilterFrequency(const BTFrameTorqueFilterFrequency&) = delete;
    BTFrameTorqueFilterFrequency& operator=(const BTFrameTorqueFilterFrequency&) = delete;
    virtual ~BTFrameTorqueFilterFrequency() = default;

    virtual bool build(RhpBinary& aBuffer, uint32_t frequency1, uint32_t frequency2) = 0;
    virtual int32_t extract(const RhpBinary& aBuffer, uint32_t& frequency1, uint32_t& frequency2) = 0;
};
