// BTResultCommon: the rules that every result codec of the battery tools shares beyond its layout tables: the
// file field of the messages about a spindle, the maximum-torque warning and the display decimals, the LED word,
// the curve GUID of a spindle, the step-type map, the choice between the frame's calibration and the tool's own, and the batch and
// general status bytes. Stateless; the messages go through the logger the caller gives.
#pragma once

#include "base/Loggable.h"
#include "framework/OMString.h"

#include <cstdint>

class Result;
class ToolParameters;
class UniqueIdentifier;

class BTResultCommon {
public:
    // 2^-16: the fixed-point scale of the raw calibration and of the accessory coefficients.
    static constexpr double FIXED_POINT_16 = 0.0000152587890625;

    // "[TU:<spindle>]<unit>": the file field of the messages about one spindle's data.
    static OMString prefixedFileField(int32_t spindleNumber, const char* unit);
    // The number of decimals of the tool's maximum torque; WARNING "rMaxTorque negative or null" (with the file
    // and method fields given) when it is not above 0.
    static uint32_t displayDecimalsOfTool(const Loggable& logger, const ToolParameters& toolParameters,
                                          const char* fileField, const char* method);
    // A new LedState of the result for the spindle, from bits 0 to 3 of the word (green, yellow, red, fourth).
    static void addLedStates(Result& result, int32_t spindleNumber, uint16_t word);
    // The result's curve GUID whose key is the spindle number, appended with that key when absent.
    static UniqueIdentifier* curveUidOfSpindle(Result& result, int32_t spindleNumber);
    // The calibration that a frame's torques use: raw x coefficient x 2^-16 when it differs from the tool's
    // calibration of transducer 0 (an exact comparison), else 0 (the conversions then take the tool's own).
    static double frameCalibration(uint32_t raw, double coefficient, const ToolParameters& toolParameters);
    // Model values of a step record's step type (control, strategy; -1 is unknown); false for 13 and above 16.
    static bool mapStepType(uint32_t stepType, int32_t& control, int32_t& strategy);
    // Raw batch status 0 to highestKept kept, any other -1, logged "Incorrect batch status=<raw>".
    static int32_t batchStatus(const Loggable& logger, const char* fileField, int8_t raw, int8_t highestKept);
    // Raw general status 0xFF gives -1, 0 and 1 kept, any other -2, logged "Incorrect general status=<raw>".
    static int32_t generalStatus(const Loggable& logger, const char* fileField, int8_t raw);
};
