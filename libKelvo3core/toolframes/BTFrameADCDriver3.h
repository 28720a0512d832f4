// BTFrameADCDriver3: the codec interface of the battery tool's ADC driver readings; one concrete codec per record
// layout, named after the interface version that introduced the layout. No data. A build returns true when it appended
// its record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-safe: used on the
// thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class ADCDriver3BT;

class BTFrameADCDriver3 {
public:
    BTFrameADCDriver3() = default;
    BTFrameADCDriver3(const BTFrameADCDriver3&) = delete;
    BTFrameADCDriver3& operator=(const BTFrameADCDriver3&) = delete;
    virtual ~BTFrameADCDriver3() = default;

    virtual int32_t extract(ADCDriver3BT& readings, const RhpBinary& aBuffer) = 0;
};
