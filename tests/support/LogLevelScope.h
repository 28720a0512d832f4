// LogLevelScope: sets the process-wide log level for one scope and puts the former level back at its end.
// Not thread-safe: the level is process-wide, so tests that use it do not run log-level changes in parallel.
#pragma once

#include "base/Loggable.h"

#include <cstdint>

class LogLevelScope {
public:
    explicit LogLevelScope(int32_t level) : m_saved(Loggable::getLogLevel()) { Loggable::setLogLevel(level); }
    ~LogLevelScope() { Loggable::setLogLevel(m_saved); }
    LogLevelScope(const LogLevelScope&) = delete;
    LogLevelScope& operator=(const LogLevelScope&) = delete;

private:
    int32_t m_saved;
};
