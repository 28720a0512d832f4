// BTFrameMotorParameters: the codec interface of the battery tool's motor parameters; one concrete codec per record
// layout, named after the interface version that introduced the layout. No data. A build returns true when it appended
// its record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-safe: used on the
// thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class MotorParameters;
class ToolParameters;

class BTFrameMotorParameters {
public:
    BTFrameMotorParameters() = default;
    BTFrameMotorParameters(const BTFrameMotorParameters&) = delete;
    BTFrameMotorParameters& operator=(const BTFrameMotorParameters&) = delete;
    virtual ~BTFrameMotorParameters() = default;

    virtual bool build(RhpBinary& aBuffer, const MotorParameters& motor, const ToolParameters& tool) = 0;
    virtual int32_t extract(const RhpBinary& aBuffer, MotorParameters& motor, const ToolParameters& tool) = 0;
};
