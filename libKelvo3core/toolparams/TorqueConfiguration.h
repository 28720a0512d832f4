// TorqueConfiguration: the torque configuration of a tool; here its torque/current factor.
// Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"

class TorqueConfiguration {
public:
    TorqueConfiguration() : rTorqueCurrentFactor(0.0) {}
    virtual ~TorqueConfiguration() = default;

    MODEL_ATTRIBUTE(double, rTorqueCurrentFactor, RTorqueCurrentFactor)
};
