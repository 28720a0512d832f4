// BTResultCommon: the rules that every result codec of the battery tools shares beyond its layout tables: the
// envelope and dump around the decoding, the head, the four tight-code texts, the file field of the messages
// about a spindle, the maximum-torque warning and the display decimals, the LED word, the curve GUID of a
// spindle, the step-type map, the choice between the frame's calibration and the tool's own, and the batch and
// general status bytes. Stateless; the messages go through the logger the caller gives.
#pragma once

#include "base/Loggable.h"
#include "base/RhpBinary.h"
#include "framework/OMString.h"
#include "toolframes/BTFieldCodec.h"

#include <cstdint>
#include <functional>

class BTPartialFrameDateTimeV32;
class BTPartialFrameGUIDV32;
class Result;
class ToolParameters;
class UniqueIdentifier;

class BTResultCommon {
public:
    // 2^-16: the fixed-point scale of the raw calibration and of the accessory coefficients.
    static constexpr double FIXED_POINT_16 = 0.0000152587890625;

    // The envelope reader with a work area of the size given (messages with the unit as file field), then the
    // decoder on the work area, then the corrupted-result dump when the decoder set the flag (set to 0 first).
    static int32_t extractFrame(const RhpBinary& buffer, const Loggable& logger, uint32_t workAreaSize,
                                const char* unit, int32_t tuNumber, int32_t& corrupted,
                                const std::function<int32_t(const BTFieldCodec& frame)>& decode);
    // The head every result frame starts with: the Result reset, the unit number, the result GUID at 2 and the end
    // time at 18 (also the begin time). 8 when the fields do not hold the head.
    static int32_t extractHead(Result& result, const BTFieldCodec& frame, int32_t tuNumber,
                               const BTPartialFrameGUIDV32& guids, const BTPartialFrameDateTimeV32& times);
    // Tight codes 1 to count from the texts of 30 bytes at the frame offset; an empty text leaves no tight code.
    static void extractTightCodeTexts(Result& result, const BTFieldCodec& frame, uint32_t offset, uint32_t count);
    // "[TU:<spindle>]<unit>": the file field of the messages about one spindle's data.
    static OMString prefixedFileField(int32_t spindleNumber, const char* unit);
    // The number of decimals of the tool's maximum torque; WARNING "rMaxTorque negative or null" (with the file
    // and method fields given) when it is not above 0.
    static uint32_t displayDecimalsOfTool(const Loggable& logger, const ToolParameters& toolParameters,
                                          const char* fileField, const char* method);
    // The same with the file field "[TU:<spindle>]<unit>", composed only when the warning is written.
    static uint32_t displayDecimalsOfTool(const Loggable& logger, const ToolParameters& toolParameters,
                                          int32_t spindleNumber, const char* unit, const char* method);
    // True, with ERROR "<entryName> is NULL" (file field "[TU:<spindle>]<unit>", composed only then; the method
    // given), when the model entry is absent.
    static bool isMissing(const Loggable& logger, const void* entry, const char* entryName, int32_t spindleNumber,
                          const char* unit, const char* method);
    // A new LedState of the result for the spindle, from bits 0 to 3 of the word (green, yellow, red, fourth).
    static void addLedStates(Result& result, int32_t spindleNumber, uint16_t word);
    // The result's curve GUID whose key is the spindle number, appended with that key when absent.
    static UniqueIdentifier* curveUidOfSpindle(Result& result, int32_t spindleNumber);
    // The calibration that a frame's torques use: raw x coefficient x 2^-16 when it differs from the tool's
    // calibration of transducer 0 (an exact comparison), else 0 (the conversions then take the tool's own).
    static double frameCalibration(uint32_t raw, double coefficient, const ToolParameters& toolParameters);
    // The calibration given, or 0 when it equals the tool's calibration of transducer 0 (an exact comparison).
    static double calibrationOrToolsOwn(double calibration, const ToolParameters& toolParameters);
    // Model values of a step record's step type (control, strategy; -1 is unknown); false for 13 and above 16.
    static bool mapStepType(uint32_t stepType, int32_t& control, int32_t& strategy);
    // Raw batch status 0 to highestKept kept, any other -1, logged "Incorrect batch status=<raw>".
    static int32_t batchStatus(const Loggable& logger, const char* fileField, int8_t raw, int8_t highestKept);
    // Raw general status 0xFF gives -1, 0 and 1 kept, any other -2, logged "Incorrect general status=<raw>".
    static int32_t generalStatus(const Loggable& logger, const char* fileField, int8_t raw);
};
