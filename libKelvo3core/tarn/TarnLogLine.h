// TarnLogLine: writes one formatted line into a device-stack event log, for the classes whose own log
// operations take printf-style arguments. A line is cut at 1023 characters; without a log nothing is written.
// Thread rule: as the event log given.
#pragma once

#include <cstdarg>
#include <cstdint>

class IEventLog;

class TarnLogLine {
public:
    TarnLogLine() = delete;

    // The line alone, with the severity.
    static void write(IEventLog* eventLog, uint32_t severity, const char* format, va_list args)
        __attribute__((format(printf, 3, 0)));
    // "<source>: <line>", with the category and the severity.
    static void write(IEventLog* eventLog, uint32_t category, uint32_t severity, const char* source, const char* format,
                      va_list args) __attribute__((format(printf, 5, 0)));
};
