// BTStepRecordV41: the 82-byte step record of the tightenings of API 41 on (offsets from the record):
//   +1 u32 step id, +5 u32 step type, +9 s8 stop source, +10 u8 step report, +15..+20 six bool8 flags,
//   +21..+66 the measured values (angles, torques, currents, times, torque rates; raw tool units), +61 s8 the
//   step's result type, +68 s16 pulse count, +70..+80 eleven s8 trends, +0, +11..+14 and +81 not read.
// The values go to the step's SpindleActionResult, converted through the tool parameters with the calibration
// argument c (0: the tool's own); the mean and minimum torques are read unsigned when c is not 0 and signed
// when it is 0. Every read is checked against the fields given; nothing throws. A record of a later version
// that keeps these fields up to +69 can reuse extractValues and add its own trends.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFieldCodec.h"

#include <cstdint>

class BTRawUnits;
class SpindleActionResult;
class SpindleActionTrend;
class ToolParameters;

class BTStepRecordV41 {
public:
    static constexpr uint32_t SIZE = 82;
    static constexpr uint32_t STEP_ID_OFFSET = 1;
    static constexpr uint32_t STEP_REPORT_OFFSET = 10;
    static constexpr uint32_t PULSE_COUNT_OFFSET = 68;
    static constexpr uint32_t TRENDS_OFFSET = 70;
    static constexpr uint32_t TREND_COUNT = 11;

    // Flags, values, pulse count, the step's result type (other than -1 to 4: "resultType unknown=<signed>",
    // stored -1), the step type ("stepType unknown=<unsigned>" and 7 for 13 and above 16) and the stop source
    // of the record at the frame offset; messages at ERROR with the file field given and the method field
    // "extractTighteningBTStepResult". 8 when the record does not lie inside the fields.
    static int32_t extractValues(SpindleActionResult& stepResult, const BTFieldCodec& frame, uint32_t record,
                                 const ToolParameters& toolParameters, double calibration, const Loggable& logger,
                                 const char* fileField);
    // The same with the file field "[TU:<spindle>]<unit>", composed only when a message is written.
    static int32_t extractValues(SpindleActionResult& stepResult, const BTFieldCodec& frame, uint32_t record,
                                 const ToolParameters& toolParameters, double calibration, const Loggable& logger,
                                 int32_t spindleNumber, const char* unit);
    // The same with the units of the record (its calibration argument c and the tool parameters' factors worked
    // out once for all its steps).
    static int32_t extractValues(SpindleActionResult& stepResult, const BTFieldCodec& frame, uint32_t record,
                                 const BTRawUnits& units, const Loggable& logger, int32_t spindleNumber,
                                 const char* unit);
    // The eleven trend bytes at the frame offset, each copied unchanged (tEnum2ndPartAngle1Trend first,
    // tEnumPulseCount last); 8 when they do not lie inside the fields.
    static int32_t extractTrends(SpindleActionTrend& trend, const BTFieldCodec& frame, uint32_t offset);
};
