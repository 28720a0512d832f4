/*
 * Both logEvent overloads lead into write, which drops the events that the mask filters out,
 * formats the rest into one line, asks RepeatedLogRecords whether that line may be printed and
 * puts the time in front. The overload without a category takes the sink's own and passes
 * ownCategory as true, which selects the category text and its length limit. Each instance owns
 * its name as a heap copy, made in the constructor and freed in the destructor.
 */
#include "utilities/EventLogStub.h"

#include "base/Loggable.h"
#include "base/RepeatedLogRecords.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

namespace {
char* copyText(const char* text)
{
    // A null text is copied as an empty one, so the name is never null; the caller must release
    // the copy with delete[].
    const char* source = text != nullptr ? text : "";
    const std::size_t size = std::strlen(source) + 1;
    char* copy = new char[size];
    std::memcpy(copy, source, size);
    return copy;
}

// The level of the model's log records that an event's severity stands for.
int32_t recordLevel(uint32_t severity)
{
    switch (severity) {
    case IEventLog::SEVERITY_EMERGENCY:
    case IEventLog::SEVERITY_ALERT:
    case IEventLog::SEVERITY_CRITICAL:
        return Loggable::CRITICAL;
    case IEventLog::SEVERITY_ERROR:
        return Loggable::ERROR;
    case IEventLog::SEVERITY_WARNING:
        return Loggable::WARNING;
    case IEventLog::SEVERITY_NOTICE:
        return Loggable::NOTICE;
    case IEventLog::SEVERITY_INFO:
        return Loggable::INFO;
    default:
        return Loggable::DEBUG1;
    }
}
} // namespace

EventLogStub::EventLogStub() : category(CATEGORY_DEFAULT), mask(-1), name(copyText("dummyname")) {}

EventLogStub::EventLogStub(const char* logName, uint32_t logCategory, int32_t logMask)
    : category(logCategory), mask(logMask), name(copyText(logName))
{
}

EventLogStub::~EventLogStub()
{
    delete[] name;
}

bool EventLogStub::isEnabled(uint32_t eventCategory, uint32_t severity) const
{
    const uint32_t bits = static_cast<uint32_t>(getMask());
    // Categories from 128 land on bit 8 and above (160 / 8 - 8 = 12), clear of the severity bits 0
    // to 7. The & 31 keeps the shift below 32 even when a category under 64 makes the subtraction
    // wrap.
    const uint32_t categoryBit = (eventCategory / 8u - 8u) & 31u;
    return ((bits >> categoryBit) & 1u) != 0 && ((bits >> (severity & 31u)) & 1u) != 0;
}

const char* EventLogStub::categoryText(uint32_t eventCategory, bool ownCategory)
{
    switch (eventCategory) {
    case CATEGORY_DEFAULT:
        return "DEFAULT   ";
    case CATEGORY_INTERFACE:
        return "INTERFACE ";
    case CATEGORY_TEST:
        return "TEST ";
    case CATEGORY_USER:
        return "USER ";
    case CATEGORY_TIME:
        return ownCategory ? "TIME" : "TIME ";
    case CATEGORY_DEPRECATED:
        return "DEPRECATED";
    case CATEGORY_DEVEL:
        return "DEVEL     ";
    case CATEGORY_LEDLOG:
        return "LEDLOG";
    case CATEGORY_TRIGGERLOG:
        return "TRIGGERLOG";
    case CATEGORY_STITCHLOG:
        return "STITCHLOG";
    default:
        return "UNDEF     ";
    }
}

const char* EventLogStub::severityText(uint32_t severity)
{
    static const char* const kTexts[8] = {
        "EMERGENCY", "ALERT    ", "CRITICAL ", "ERROR    ", "WARNING  ", "NOTICE   ", "INFO     ", "DEBUG    ",
    };
    return severity < 8 ? kTexts[severity] : "UNDEF    ";
}

void EventLogStub::write(uint32_t eventCategory, uint32_t severity, bool ownCategory, const char* format, va_list args)
{
    if (!isEnabled(eventCategory, severity))
        return;
    char categoryBuffer[16];
    // The limit of 11 leaves ten characters and the terminator, which the longest texts, such as
    // TRIGGERLOG, just fill.
    std::snprintf(categoryBuffer, ownCategory ? 11 : sizeof categoryBuffer, "%s",
                  categoryText(eventCategory, ownCategory));
    // The empty start value is what gets printed for a null format; longer messages are cut to 255
    // characters.
    char message[256] = "";
    if (format != nullptr)
        std::vsnprintf(message, sizeof message, format, args);
    // A warning or error that comes again while a transfer runs (a station's every stray frame) is counted as the
    // model's records are, and written once more with its count when the transfer ends.
    const std::string line = std::string(categoryBuffer) + ' ' + severityText(severity) + ' ' + name + ' ' + message;
    // The line is handed over without its time stamp, which would make each repeat a different
    // text.
    if (!RepeatedLogRecords::admit(recordLevel(severity), OMString(line.c_str())))
        return;
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "[%u:%06u]", static_cast<unsigned>(now.tv_sec),
                  static_cast<unsigned>(now.tv_nsec / 1000));
    // One formatted print: the stream's lock keeps the line whole.
    std::printf("%s %s\n", stamp, line.c_str());
}

void EventLogStub::logEvent(uint32_t severity, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    write(category, severity, true, format, args);
    va_end(args);
}

void EventLogStub::logEvent(uint32_t eventCategory, uint32_t severity, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    write(eventCategory, severity, false, format, args);
    va_end(args);
}
