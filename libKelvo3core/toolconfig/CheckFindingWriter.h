// CheckFindingWriter: adds the findings of a record's check against its tool to a check report (spindle 0,
// check information 18, no step), ORs their codes into a 16-bit mask and logs each finding's message (errors
// at ERROR, warnings at WARNING) under the record's source file and function.
// Not thread-safe: used by the thread that runs the check.
#pragma once

#include "framework/OMString.h"

#include <cstdint>
#include <string>

class CheckReport;

class CheckFindingWriter {
public:
    CheckFindingWriter(CheckReport& report, const char* unit, const char* function)
        : m_report(report), m_unit(unit), m_function(function)
    {
    }

    // A finding with code (0: the value was within its bounds) and the bounds that applied.
    void add(int32_t code, int32_t parameterId, double minimum, double maximum);
    // The same, and message logged at ERROR, or at WARNING when warning is true.
    void add(int32_t code, int32_t parameterId, double minimum, double maximum, const std::string& message,
             bool warning = false);
    uint16_t getMask() const { return m_mask; }

    // A number as the messages show it ("%.10g").
    static std::string number(double value);

    static constexpr int32_t kCheckInformation = 18;

private:
    CheckReport& m_report;
    const char* m_unit;
    const char* m_function;
    uint16_t m_mask = 0;
};
