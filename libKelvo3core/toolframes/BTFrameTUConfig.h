// BTFrameTUConfig: the codec interface of the battery tool's tightening-unit configuration record; one concrete codec
// per record layout, named after the interface version that introduced the layout. No data. A build returns true when
// it appended its record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-safe:
// used on the thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class TUConfig;

class BTFrameTUConfig {
public:
    BTFrameTUConfig() = default;
    BTFrameTUConfig(const BTFrameTUConfig&) = delete;
    BTFrameTUConfig& operator=(const BTFrameTUConfig&) = delete;
    virtual ~BTFrameTUConfig() = default;

    virtual bool build(RhpBinary& aBuffer, const TUConfig& config) = 0;
    virtual int32_t extract(const RhpBinary& aBuffer, TUConfig& config) = 0;
};
