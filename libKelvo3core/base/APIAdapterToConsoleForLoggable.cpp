#include "base/APIAdapterToConsoleForLoggable.h"

#include <iostream>
#include <new>

const char* APIAdapterToConsoleForLoggable::logLevelName(const int32_t& level)
{
    static const char* const names[] = {"SHUTDOWN", "CRITICAL", "ERROR",  "WARNING",
                                        "NOTICE",   "INFO",     "DEBUG1", "DEBUG2"};
    if (level < 0 || level > 7)
        return "";
    return names[level];
}

std::ostream& APIAdapterToConsoleForLoggable::console()
{
    // Each Init object made keeps the standard streams constructed. This one lives in static storage and is never
    // destroyed, since records may come during the static destruction too (and, not being on the heap, it is no
    // leak either).
    alignas(std::ios_base::Init) static unsigned char storage[sizeof(std::ios_base::Init)];
    static const std::ios_base::Init* const streams = new (storage) std::ios_base::Init();
    (void)streams;
    return std::cout;
}

bool APIAdapterToConsoleForLoggable::write(const OMString& record, const int32_t& level)
{
    std::string line(logLevelName(level));
    line += " | ";
    line.append(record.data(), record.length());
    line += '\n';
    std::ostream& out = console();
    // A write the output refused once (a full disk, a file past its size limit) leaves the stream failed, and a
    // failed stream writes nothing more: each record tries again.
    out.clear();
    out << line << std::flush;
    return true;
}
