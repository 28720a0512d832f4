// The log line of a failed settings statement: the function's short name, "SQL Error", the statement as
// last run and the driver's error text, at debug (or warning) level.
// Thread-safe: writes through the process-wide logger.
#pragma once

#include "utils/AppLog.h"

#include <QSqlError>
#include <QSqlQuery>

#define SETTINGS_SQL_ERROR(query) \
    APP_DEBUG("Settings", \
              QStringLiteral("SQL Error ") + (query).lastQuery() + QLatin1Char(' ') + (query).lastError().text())
#define SETTINGS_SQL_WARNING(query) \
    APP_WARNING("Settings", \
                QStringLiteral("SQL Error ") + (query).lastQuery() + QLatin1Char(' ') + (query).lastError().text())
