// BTLocalProgramCoherency: the check that a program can be written to a battery tool as a local program. It finds
// the one-step shape of a local program (BTLocalProgramShape), then runs a table of rows, each one value of the
// program tested against fixed bounds, the tool's limits or another value of the program, as a raw group of
// ConditionCheck (the values compared exactly as the model holds them, before any scaling). A row that fires logs
// its message (ERROR) and adds one entry to the report; a refusing row then ends the check with false, the others
// let it go on. Structural faults end it with false and no entry.
// No state; a call runs on the caller's thread and writes only to the report.
#pragma once

#include "base/Loggable.h"

#include <cstdint>

class CheckReport;
class Cycle;
class ToolParameters;

class BTLocalProgramCoherency {
public:
    // The values the rows read and compare: the program's, the tool's limits and the fixed bounds.
    struct Values {
        double targetTorque = 0.0;
        double abortAngle = 0.0;
        double targetAngle = 0.0;
        double abortTorque = 0.0;
        double minTorque = 0.0;
        double maxTorque = 0.0;
        double minAngle = 0.0;
        double maxAngle = 0.0;
        double angleThreshold = 0.0;
        double cycleStartTorque = 0.0;
        double removeFastenerLimit = 0.0;
        double rundownSpeed = 0.0;
        double downshiftSpeed = 0.0;
        double downshiftTorque = 0.0;
        double ergoStopTime = 0.0;
        double maximumTime = 0.0;
        double transitionTime = 0.0;
        double toolMaxTorque = 0.0;
        double toolMaxSpeed = 0.0;
        // Fixed bounds.
        double zero = 0.0;
        double quarter = 0.25;
        double one = 1.0;
        double six = 6.0;
        double ten = 10.0;
        double ninetyNine = 99.0;
        double byteLimit = 255.0;
        double wordLimit = 65535.0;
    };
    using Value = double Values::*;

    // One row: the value fires when it lies below `below` or above `above` (each optional); its entry carries
    // the bounds entryMin..entryMax.
    struct Row {
        enum Scope : uint8_t { Both, TorqueControl, AngleControl };
        const char* message;
        Value value;
        Value below;
        Value above;
        Value entryMin;
        Value entryMax;
        int32_t info;
        int32_t parameterId;
        int32_t code;
        int32_t stepType;
        bool refuses;
        Scope scope = Both;
        // The row is skipped while the value is exactly 0.
        bool skipsZero = false;
    };

    BTLocalProgramCoherency() = delete;

    static bool check(const Loggable& logger, const char* file, const Cycle& program, const ToolParameters& tool,
                      int32_t spindleNumber, CheckReport& report);

private:
    // False when a refusing row fired.
    static bool runRows(const Loggable& logger, const char* file, const Row* rows, uint32_t count, const Values& values,
                        bool torqueControl, int32_t spindleNumber, CheckReport& report);
};
