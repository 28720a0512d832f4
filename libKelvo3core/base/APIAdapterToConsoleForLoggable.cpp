#include "base/APIAdapterToConsoleForLoggable.h"

#include <iostream>

const char* APIAdapterToConsoleForLoggable::logLevelName(const int32_t& level)
{
    static const char* const names[] = {"SHUTDOWN", "CRITICAL", "ERROR", "WARNING",
                                        "NOTICE",   "INFO",     "DEBUG1", "DEBUG2"};
    if (level < 0 || level > 7)
        return "";
    return names[level];
}

bool APIAdapterToConsoleForLoggable::write(const OMString& record, const int32_t& level)
{
    std::string line(logLevelName(level));
    line += " | ";
    line.append(record.data(), record.length());
    line += '\n';
    std::cout << line << std::flush;
    return true;
}
