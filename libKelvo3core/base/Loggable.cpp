#include "base/Loggable.h"

#include "base/APIAdapterToConsoleForLoggable.h"
#include "base/ILogInfos.h"
#include "base/ProcessLogOutput.h"
#include "base/RepeatedLogRecords.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

namespace {
// The QuietLockRefusals living on this thread.
thread_local int t_quietLockRefusals = 0;

bool isLockRefusal(const OMString& record)
{
    const std::string text(record.data(), record.length());
    return text.find("database is locked") != std::string::npos
           || text.find("database table is locked") != std::string::npos;
}

// Every Loggable keeps the one process-wide logger; it hands each record to the output the program named, else to the console.
// A writer is counted in the phase it finds before it reads the output, and checks after counting itself that the
// phase still holds (else it counts again in the new one: a writer counted late in an old phase would be waited for
// by no replacement after the next); a replacement starts a new phase and waits for the writers of the old one, so
// that the output it replaced is used by no thread once it returns (its owner may destroy it then). Writers that
// come meanwhile count in the new phase and find the new output.
class ProcessLogger : public APIAdapterToOSForLoggable {
public:
    bool write(const OMString& record, const int32_t& level) override
    {
        const Writing writing(m_phase, m_writers);
        APIAdapterToOSForLoggable* output = m_output.load();
        return output ? output->write(record, level) : m_console.write(record, level);
    }
    void setOutput(APIAdapterToOSForLoggable* output)
    {
        std::lock_guard<std::mutex> hold(m_replacing);
        m_output.store(output);
        const std::atomic<int>& oldPhase = m_writers[m_phase.fetch_add(1) & 1u];
        while (oldPhase.load() != 0)
            std::this_thread::yield();
    }

private:
    class Writing {
    public:
        Writing(const std::atomic<unsigned>& phase, std::atomic<int> (&writers)[2])
        {
            for (;;) {
                const unsigned found = phase.load();
                m_writers = &writers[found & 1u];
                m_writers->fetch_add(1);
                if (phase.load() == found)
                    return;
                m_writers->fetch_sub(1);
            }
        }
        ~Writing() { m_writers->fetch_sub(1); }
        Writing(const Writing&) = delete;
        Writing& operator=(const Writing&) = delete;

    private:
        std::atomic<int>* m_writers = nullptr;
    };

    APIAdapterToConsoleForLoggable m_console;
    std::atomic<APIAdapterToOSForLoggable*> m_output{nullptr};
    std::atomic<unsigned> m_phase{0};
    std::atomic<int> m_writers[2]{{0}, {0}};
    std::mutex m_replacing;
};

// The one process-wide logger: created once, never destroyed (records may be written during static destruction).
ProcessLogger* processLogger()
{
    static ProcessLogger* const logger = new ProcessLogger();
    return logger;
}

// Numbers of the value variants go through a 19-byte buffer, so their text is cut after 18 characters.
OMString shortNumber(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
OMString shortNumber(const char* fmt, ...)
{
    char buf[19];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    return OMString(buf);
}
} // namespace

Loggable::LoggableState& Loggable::state()
{
    static LoggableState s;
    return s;
}

APIAdapterToOSForLoggable* Loggable::s_logger = processLogger();
std::atomic<bool> Loggable::s_created{false};

APIAdapterToOSForLoggable* Loggable::getLogger()
{
    return s_created ? processLogger() : nullptr;
}

bool Loggable::isLogOn()
{
    return state().isOn();
}

void Loggable::setLogLevel(const int32_t& level)
{
    state().setLevel(level);
}

int32_t Loggable::getLogLevel()
{
    return state().getLevel();
}

OMString Loggable::formatLogHeader(const char* unit, int32_t line, const char* method)
{
    OMString header(unit);
    header += "|L";
    header += OMString::format("%d", line);
    header += "|";
    header += method;
    header += "|";
    return header;
}

void Loggable::writeRecord(APIAdapterToOSForLoggable* out, const int32_t& level, const OMString& record)
{
    if (t_quietLockRefusals > 0 && level <= ERROR && isLockRefusal(record))
        return;
    // A repeat of a warning is counted while a transfer runs, and written with its count at the end.
    if (!RepeatedLogRecords::admit(level, record))
        return;
    if (!out->write(record, level)) {
        std::string line(record.data(), record.length());
        line += std::to_string(level);
        line += '\n';
        APIAdapterToConsoleForLoggable::console() << line << std::flush;
    }
}

void Loggable::log(const int32_t& level, const char* unit, int32_t line, bool enabled, const char* method,
                   const OMString& message) const
{
    if (!isLogOn() || !enabled)
        return;
    OMString record = formatLogHeader(unit, line, method);
    record += message;
    writeRecord(logger != nullptr ? logger : processLogger(), level, record);
}

void Loggable::log(const int32_t& level, const char* unit, int32_t line, bool enabled, const char* method,
                   const ILogInfos& prefix, const OMString& message) const
{
    if (!isLogOn() || !enabled)
        return;
    OMString prefixedUnit = prefix.getLogPrefix();
    prefixedUnit += unit;
    log(level, prefixedUnit.c_str(), line, enabled, method, message);
}

void Loggable::logValue(const int32_t& level, const char* unit, int32_t line, bool enabled, const char* method) const
{
    log(level, unit, line, enabled, method, OMString());
}

void Loggable::logValue(const int32_t& level, const char* unit, int32_t line, bool enabled, const char* method,
                        bool value) const
{
    log(level, unit, line, enabled, method, OMString(value ? "true" : "false"));
}

void Loggable::logValue(const int32_t& level, const char* unit, int32_t line, bool enabled, const char* method,
                        int32_t value) const
{
    log(level, unit, line, enabled, method, shortNumber("%d", value));
}

void Loggable::logValue(const int32_t& level, const char* unit, int32_t line, bool enabled, const char* method,
                        const char* value) const
{
    log(level, unit, line, enabled, method, OMString(value));
}

void Loggable::logValue(const int32_t& level, const char* unit, int32_t line, bool enabled, const char* method,
                        double value) const
{
    log(level, unit, line, enabled, method, shortNumber("%f", value));
}

void Loggable::logValue(const int32_t& level, const char* unit, int32_t line, bool enabled, const char* method,
                        const void* value) const
{
    log(level, unit, line, enabled, method, shortNumber("%p", value));
}

Loggable::QuietLockRefusals::QuietLockRefusals()
{
    ++t_quietLockRefusals;
}

Loggable::QuietLockRefusals::~QuietLockRefusals()
{
    --t_quietLockRefusals;
}

void Loggable::logRecord(const int32_t& level, const char* unit, int32_t line, const char* method,
                         const OMString& message)
{
    if (!isLogOn())
        return;
    s_created = true;
    OMString record = formatLogHeader(unit, line, method);
    record += message;
    writeRecord(processLogger(), level, record);
}

void setProcessLogOutput(APIAdapterToOSForLoggable* output)
{
    processLogger()->setOutput(output);
}
