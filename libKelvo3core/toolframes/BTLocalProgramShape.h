// BTLocalProgramShape: finds in a program the parts a local program is made of: the tightening step that macro
// step 0 gives the spindle, the stop condition of its strategy (torque or angle control), and the spindle's
// parameter block. Each missing or unexpected part logs its message (level ERROR, through the caller's logger,
// with the caller's source name and method) and gives false.
// Plain value over the program, which must outlive it; not thread-safe.
#pragma once

#include "base/Loggable.h"

#include <cstdint>

class Cycle;
class CycleParameterPerSpindle;
class StopCondition;
class TighteningStep;

class BTLocalProgramShape {
public:
    // Stop-condition kinds a local program holds.
    static constexpr int32_t kTorqueControl = 0;
    static constexpr int32_t kAngleControl = 1;

    BTLocalProgramShape(const Loggable& logger, const char* file, const char* method);
    BTLocalProgramShape(const BTLocalProgramShape&) = delete;
    BTLocalProgramShape& operator=(const BTLocalProgramShape&) = delete;
    virtual ~BTLocalProgramShape() = default;

    // The tightening step of the spindle and its stop condition of kind 0 or 1.
    bool findStep(const Cycle& program, int32_t spindleNumber);
    // The parameter block of the spindle.
    bool findSpindle(const Cycle& program, int32_t spindleNumber);

    TighteningStep* getStep() const { return itsStep; }
    StopCondition* getStopCondition() const { return itsStopCondition; }
    CycleParameterPerSpindle* getSpindle() const { return itsSpindle; }
    bool isTorqueControl() const { return itsKind == kTorqueControl; }

    // Logs the message at ERROR; returns false.
    bool refuse(const OMString& message) const;

private:
    const Loggable& itsLogger;
    const char* itsFile;
    const char* itsMethod;
    TighteningStep* itsStep = nullptr;
    StopCondition* itsStopCondition = nullptr;
    CycleParameterPerSpindle* itsSpindle = nullptr;
    int32_t itsKind = -1;
};
