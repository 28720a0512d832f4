// Log lines of the analyzer's data layer: each begins with the short name of the logging function and goes
// through the process-wide logger of the model library.
// Thread-safe: the logger takes whole lines from any thread.
#pragma once

// Loggable declares a member named emit, which Qt's keyword macro of that name would rewrite.
#ifdef emit
#pragma push_macro("emit")
#undef emit
#include "base/Loggable.h"
#pragma pop_macro("emit")
#else
#include "base/Loggable.h"
#endif
#include "utils/FunctionName.h"

#include <QString>

// Debug, warning and critical lines; message is a QString expression, evaluated only when the level is on.
#define APP_LOG(level, unit, message) \
    KLOG_STATIC((level), (unit), getShortFunctionName(__PRETTY_FUNCTION__), (QString(message)).toUtf8().constData())
#define APP_DEBUG(unit, message) APP_LOG(Loggable::DEBUG1, unit, message)
#define APP_WARNING(unit, message) APP_LOG(Loggable::WARNING, unit, message)
#define APP_CRITICAL(unit, message) APP_LOG(Loggable::CRITICAL, unit, message)
