// IEventLog: the event-log sink of the device stack, its image loader and the device managers: events with
// a category and a severity, printf-style messages. Implementations say their own thread rule.
#pragma once

#include <cstdint>

class IEventLog {
public:
    // Event categories: multiples of 8 from 128.
    enum Category : uint32_t {
        CATEGORY_DEFAULT = 128,
        CATEGORY_INTERFACE = 136,
        CATEGORY_TEST = 144,
        CATEGORY_USER = 152,
        CATEGORY_TIME = 160,
        CATEGORY_DEPRECATED = 176,
        CATEGORY_DEVEL = 184,
        CATEGORY_LEDLOG = 192,
        CATEGORY_TRIGGERLOG = 200,
        CATEGORY_STITCHLOG = 208
    };
    // Event severities, most severe first.
    enum Severity : uint32_t {
        SEVERITY_EMERGENCY = 0,
        SEVERITY_ALERT = 1,
        SEVERITY_CRITICAL = 2,
        SEVERITY_ERROR = 3,
        SEVERITY_WARNING = 4,
        SEVERITY_NOTICE = 5,
        SEVERITY_INFO = 6,
        SEVERITY_DEBUG = 7
    };

    IEventLog() = default;
    IEventLog(const IEventLog&) = delete;
    IEventLog& operator=(const IEventLog&) = delete;
    virtual ~IEventLog() = default;

    virtual void open() = 0;
    virtual int32_t getMask() const = 0;
    virtual const char* getName() const = 0;
    // An event of the sink's own category.
    __attribute__((format(printf, 3, 4))) virtual void logEvent(uint32_t severity, const char* format, ...) = 0;
    __attribute__((format(printf, 4, 5))) virtual void logEvent(uint32_t category, uint32_t severity,
                                                                const char* format, ...)
        = 0;
    virtual void setMask(int32_t mask) = 0;
    virtual void close() = 0;
};
