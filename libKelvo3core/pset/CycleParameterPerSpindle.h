// CycleParameterPerSpindle: the parameters of one spindle in a tightening program; here its measurement-control
// block, which the coherence checks of the stop and monitoring conditions read.
// Not thread-safe: a plain value.
#pragma once

#include "pset/MeasurementControl.h"

class CycleParameterPerSpindle {
public:
    CycleParameterPerSpindle() = default;

    MeasurementControl& getItsMeasurementControl() { return itsMeasurementControl; }
    const MeasurementControl& getItsMeasurementControl() const { return itsMeasurementControl; }

private:
    MeasurementControl itsMeasurementControl;
};
