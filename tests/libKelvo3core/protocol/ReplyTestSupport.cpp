#include "ReplyTestSupport.h"

#include "base/Loggable.h"

LogLevelScope::LogLevelScope(int32_t level) : m_saved(Loggable::getLogLevel())
{
    Loggable::setLogLevel(level);
}

LogLevelScope::~LogLevelScope()
{
    Loggable::setLogLevel(m_saved);
}
