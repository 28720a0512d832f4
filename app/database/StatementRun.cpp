/*
 * Carries a statement through prepare, bind and execute, and turns a failure into a log line
 * attributed to the caller. run() prepares and hands over to runPrepared(), on which
 * readFirstRow() and findPrepared() also rest, so binding and failure logging happen in one place.
 * The bool results report whether the statement ran, not whether it gave a row.
 */
#include "database/StatementRun.h"

#include "database/SqlQueryHelpers.h"
#include "utils/AppLog.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

bool StatementRun::run(QSqlQuery& query, const QString& statement, Bindings bindings, const Log& log,
                       const QString& detail)
{
    if (!query.prepare(statement)) {
        logFailure(query, log, detail);
        return false;
    }
    return runPrepared(query, bindings, log, detail);
}

bool StatementRun::runPrepared(QSqlQuery& query, Bindings bindings, const Log& log, const QString& detail)
{
    for (const Binding& binding : bindings)
        query.bindValue(QLatin1String(binding.name), binding.value);
    if (query.exec())
        return true;
    logFailure(query, log, detail);
    return false;
}

bool StatementRun::readFirstRow(QSqlQuery& query, const QString& statement, Bindings bindings, QVariantList& row,
                                const Log& log, const QString& detail)
{
    // Cleared before the run, so a failure can't leave the values of an earlier read in row.
    row.clear();
    if (!run(query, statement, bindings, log, detail))
        return false;
    if (query.next()) {
        const int columns = query.record().count();
        for (int i = 0; i < columns; ++i)
            row << query.value(i);
    }
    query.finish();
    return true;
}

bool StatementRun::findPrepared(QSqlQuery* query, Bindings bindings, bool& found, const Log& log)
{
    found = false;
    if (query == nullptr) {
        // There is no query to take an error from, so the text is logged directly.
        logText(log, QStringLiteral("SQL Error : no results database"));
        return false;
    }
    if (!runPrepared(*query, bindings, log))
        return false;
    // The row is tested before finish(), which makes the query inactive.
    found = query->next();
    query->finish();
    return true;
}

QString StatementRun::errorText(const QSqlQuery& query)
{
    return QStringLiteral("SQL Error ") + getLastExecutedQuery(query) + QLatin1Char(' ') + query.lastError().text();
}

void StatementRun::logFailure(const QSqlQuery& query, const Log& log, const QString& detail)
{
    // Tested here as well as in logText(), so that errorText() doesn't build the statement's text
    // for a level that is switched off.
    if (log.unit == nullptr || !Loggable::isLevelEnabled(log.level))
        return;
    logText(log, errorText(query) + detail);
}

void StatementRun::logText(const Log& log, const QString& text)
{
    if (log.unit == nullptr || !Loggable::isLevelEnabled(log.level))
        return;
    Loggable::logRecord(log.level, log.unit, log.line, getShortFunctionName(log.function),
                        OMString(text.toUtf8().constData()));
}
