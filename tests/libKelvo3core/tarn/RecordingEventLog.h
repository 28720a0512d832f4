// An event log for tests: keeps every event's category, severity and text.
#pragma once

#include "utilities/IEventLog.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

class RecordingEventLog : public IEventLog {
public:
    struct Event {
        uint32_t category;
        uint32_t severity;
        std::string text;
    };

    void open() override {}
    int32_t getMask() const override { return -1; }
    const char* getName() const override { return "recording"; }
    void logEvent(uint32_t severity, const char* format, ...) override
    {
        va_list args;
        va_start(args, format);
        add(CATEGORY_DEFAULT, severity, format, args);
        va_end(args);
    }
    void logEvent(uint32_t category, uint32_t severity, const char* format, ...) override
    {
        va_list args;
        va_start(args, format);
        add(category, severity, format, args);
        va_end(args);
    }
    void setMask(int32_t) override {}
    void close() override {}

    std::vector<Event> events() const
    {
        std::lock_guard<std::mutex> hold(lock);
        return recorded;
    }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (const Event& event : events())
            out.push_back(event.text);
        return out;
    }

private:
    __attribute__((format(printf, 4, 0))) void add(uint32_t category, uint32_t severity, const char* format,
                                                   va_list args)
    {
        char text[2048];
        std::vsnprintf(text, sizeof text, format, args);
        std::lock_guard<std::mutex> hold(lock);
        recorded.push_back({category, severity, text});
    }

    mutable std::mutex lock;
    std::vector<Event> recorded;
};
