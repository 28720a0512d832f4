// ToolCharacteristics: the characteristics of a tool model; here the family, the gear ratio and the maximum
// torque that the result model and the unit conversions read. Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"

#include <cstdint>

class ToolCharacteristics {
public:
    ToolCharacteristics() : tToolFamily(0), rGearRatio(1.0), rToolMaximumTorque(0.0) {}
    virtual ~ToolCharacteristics() = default;

    MODEL_ATTRIBUTE(int32_t, tToolFamily, TToolFamily)
    MODEL_ATTRIBUTE(double, rGearRatio, RGearRatio)
    MODEL_ATTRIBUTE(double, rToolMaximumTorque, RToolMaximumTorque)
};
