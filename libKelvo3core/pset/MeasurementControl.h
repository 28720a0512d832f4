// MeasurementControl: the measurement-control block of a spindle's parameters in a tightening program: the
// torque limit of fastener removal and the torque at which a cycle starts.
// Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"

class MeasurementControl {
public:
    MeasurementControl() : rRemoveFastenerTorqueLimit(0.0), rCycleStartTorque(0.0) {}

    MODEL_ATTRIBUTE(double, rRemoveFastenerTorqueLimit, RRemoveFastenerTorqueLimit)
    MODEL_ATTRIBUTE(double, rCycleStartTorque, RCycleStartTorque)

};
