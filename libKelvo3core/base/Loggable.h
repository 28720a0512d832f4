// Loggable: base of the model classes; turns (unit, line, method, message) into one record for the
// process-wide logger. Thread-safe: records of different threads may interleave by whole lines.
#pragma once

#include "framework/OMString.h"

#include <atomic>
#include <cstdint>

class APIAdapterToOSForLoggable;
class ILogInfos;

class Loggable {
public:
    // Severity levels: a smaller value is more severe.
    enum Level : int32_t {
        SHUTDOWN = 0,
        CRITICAL = 1,
        ERROR = 2,
        WARNING = 3,
        NOTICE = 4,
        INFO = 5,
        DEBUG1 = 6,
        DEBUG2 = 7
    };

    // The process-wide switch and level (on, WARNING at start-up).
    class LoggableState {
    public:
        LoggableState() = default;
        virtual ~LoggableState() = default;
        // Read by every thread that logs while the GUI may change them: atomics, no ordering needed.
        bool isOn() const { return m_isOn.load(std::memory_order_relaxed); }
        void setOn(bool on) { m_isOn.store(on, std::memory_order_relaxed); }
        int32_t getLevel() const { return m_level.load(std::memory_order_relaxed); }
        void setLevel(int32_t level) { m_level.store(level, std::memory_order_relaxed); }

    private:
        std::atomic<bool> m_isOn{true};
        std::atomic<int32_t> m_level{WARNING};
    };

    // (inline: every model object passes here)
    Loggable() : logger(s_logger)
    {
        // Read first: a store each time would keep the flag's cache line moving between the cores.
        if (!s_created.load(std::memory_order_relaxed))
            s_created.store(true, std::memory_order_release);
    }
    Loggable(const Loggable&) : Loggable() {}
    Loggable& operator=(const Loggable&) { return *this; }
    virtual ~Loggable() = default;

    // Writes the record unit + "|L" + line + "|" + method + "|" + message. The caller tests the level first.
    void log(const int32_t& level, const char* unit, int32_t line, bool enabled, const char* method,
             const OMString& message) const;
    // As log, with the prefix object's text directly in front of the unit name.
    void log(const int32_t& level, const char* unit, int32_t line, bool enabled, const char* method,
             const ILogInfos& prefix, const OMString& message) const;
    // Value variants: the record ends with the value's text (printf forms, cut at 18 characters).
    void logValue(const int32_t& level, const char* unit, int32_t line, bool enabled, const char* method) const;
    void logValue(const int32_t& level, const char* unit, int32_t line, bool enabled, const char* method,
                  bool value) const;
    void logValue(const int32_t& level, const char* unit, int32_t line, bool enabled, const char* method,
                  int32_t value) const;
    void logValue(const int32_t& level, const char* unit, int32_t line, bool enabled, const char* method,
                  const char* value) const;
    void logValue(const int32_t& level, const char* unit, int32_t line, bool enabled, const char* method,
                  double value) const;
    void logValue(const int32_t& level, const char* unit, int32_t line, bool enabled, const char* method,
                  const void* value) const;

    // Record written through the process-wide logger without an object (for free functions).
    static void logRecord(const int32_t& level, const char* unit, int32_t line, const char* method,
                          const OMString& message);

    static OMString formatLogHeader(const char* unit, int32_t line, const char* method);
    static APIAdapterToOSForLoggable* getLogger();
    static bool isLogOn();
    static void setLogLevel(const int32_t& level);
    static int32_t getLogLevel();
    // True when a record of this level is to be built: the process-wide level is greater than level - 1.
    static bool isLevelEnabled(int32_t level) { return getLogLevel() > level - 1; }
    static LoggableState& state();

    // While one lives on a thread, that thread's error records of SQLite's refusal for a lock ("database is
    // locked", "database table is locked") are not written: the statement is being retried until the file is free,
    // and the wait is told in lines of its own. Other records, and the other threads', are written as ever.
    class QuietLockRefusals {
    public:
        QuietLockRefusals();
        ~QuietLockRefusals();
        QuietLockRefusals(const QuietLockRefusals&) = delete;
        QuietLockRefusals& operator=(const QuietLockRefusals&) = delete;
    };

private:
    static void writeRecord(APIAdapterToOSForLoggable* logger, const int32_t& level, const OMString& record);
    // The process-wide logger, set as the library is loaded; an object made before that (null) asks for it
    // when it logs.
    static APIAdapterToOSForLoggable* s_logger;
    // Whether any object or record has used the logger yet (see getLogger).
    static std::atomic<bool> s_created;
    APIAdapterToOSForLoggable* logger;
};

// Logs one record from inside a Loggable member when the process-wide level lets it through; the message
// expression is evaluated only then.
#define KLOG(level, unit, method, message) \
    do { \
        if (Loggable::isLevelEnabled(level)) \
            this->log((level), (unit), __LINE__, true, (method), OMString(message)); \
    } while (0)

// KLOG made out of line, for a function that every object passes through: the function keeps its registers
// for the usual path.
#define KLOG_COLD(level, unit, method, message) \
    [&]() __attribute__((noinline, cold)) \
    { \
        KLOG(level, unit, method, message); \
    } \
    ()

// The same from a free or static function.
#define KLOG_STATIC(level, unit, method, message) \
    do { \
        if (Loggable::isLevelEnabled(level)) \
            Loggable::logRecord((level), (unit), __LINE__, (method), OMString(message)); \
    } while (0)
