// EventLogStub: the event-log sink that filters events by a bit mask and prints the accepted ones as single
// lines on standard output; while a transfer holds RepeatedLogRecords, a warning or error line that came already
// is counted as the model's records are instead of printed again. Thread-safe for logEvent (one print per line);
// setMask is an unsynchronised store.
#pragma once

#include "utilities/IEventLog.h"

#include <atomic>
#include <cstdarg>
#include <cstdint>

class EventLogStub : public IEventLog {
public:
    // Name "dummyname", category 128, every category and severity enabled.
    EventLogStub();
    EventLogStub(const char* name, uint32_t category, int32_t mask);
    ~EventLogStub() override;

    void open() override {}
    int32_t getMask() const override { return mask.load(std::memory_order_relaxed); }
    const char* getName() const override { return name; }
    __attribute__((format(printf, 3, 4))) void logEvent(uint32_t severity, const char* format, ...) override;
    __attribute__((format(printf, 4, 5))) void logEvent(uint32_t category, uint32_t severity, const char* format,
                                                        ...) override;
    void setMask(int32_t value) override { mask.store(value, std::memory_order_relaxed); }
    void close() override {}

    // Bit (category / 8 - 8) and bit severity of the mask, both modulo 32.
    bool isEnabled(uint32_t category, uint32_t severity) const;

    // The printed texts of a category and of a severity.
    static const char* categoryText(uint32_t category, bool ownCategory);
    static const char* severityText(uint32_t severity);

private:
    __attribute__((format(printf, 5, 0))) void write(uint32_t category, uint32_t severity, bool ownCategory,
                                                     const char* format, va_list args);

    uint32_t category;
    std::atomic<int32_t> mask;
    char* name;
};
