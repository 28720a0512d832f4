#include "tarn/TarnLogLine.h"

#include "utilities/IEventLog.h"

#include <cstdio>

void TarnLogLine::write(IEventLog* eventLog, uint32_t severity, const char* format, va_list args)
{
    if (!eventLog)
        return;
    char text[1024];
    std::vsnprintf(text, sizeof text, format, args);
    eventLog->logEvent(severity, "%s", text);
}

void TarnLogLine::write(IEventLog* eventLog, uint32_t category, uint32_t severity, const char* source,
                        const char* format, va_list args)
{
    if (!eventLog)
        return;
    char text[1024];
    std::vsnprintf(text, sizeof text, format, args);
    eventLog->logEvent(category, severity, "%s: %s", source, text);
}
