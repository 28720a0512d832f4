// StatementRun: the one road of a statement through a query: prepare it (or take the statement the query was
// prepared with once), bind each value to its named placeholder, run it, and log a failure as the caller's own
// line. A failure logs "SQL Error ", the statement with its bound values, a space and the database's error
// text, then the caller's detail; a run made with no Log logs nothing.
// Not thread-safe: a query belongs to the thread of its connection.
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <cstdint>
#include <initializer_list>

class QSqlQuery;

// The log of a run, in the function that asks for it:
// STATEMENT_LOG(Loggable::CRITICAL, kUnit) gives "SQL Error <statement> <error>" as that function's line.
#define STATEMENT_LOG(level, unit) \
    StatementRun::Log \
    { \
        (level), (unit), __PRETTY_FUNCTION__, __LINE__ \
    }

class StatementRun {
public:
    struct Binding {
        const char* name; // the placeholder with its colon (":mac")
        QVariant value;
    };
    using Bindings = std::initializer_list<Binding>;
    struct Log {
        int32_t level;
        const char* unit; // none: nothing is logged
        const char* function; // the caller's __PRETTY_FUNCTION__
        int32_t line;
    };
    // A run that logs nothing.
    static constexpr Log kSilent{0, nullptr, nullptr, 0};

    // Prepares the statement on the query, binds the values and runs it; false, logged, when the statement cannot
    // be prepared or fails.
    static bool run(QSqlQuery& query, const QString& statement, Bindings bindings, const Log& log = kSilent,
                    const QString& detail = QString());
    // Binds the values to the statement the query holds prepared and runs it; false, logged, when it fails.
    static bool runPrepared(QSqlQuery& query, Bindings bindings, const Log& log = kSilent,
                            const QString& detail = QString());
    // run, then the values of the first row into row (empty without a row). The query is finished after: a read
    // left active would keep its lock on the database until the query runs its next statement.
    static bool readFirstRow(QSqlQuery& query, const QString& statement, Bindings bindings, QVariantList& row,
                             const Log& log = kSilent, const QString& detail = QString());
    // runPrepared; found tells whether it gave a row, and the query is finished after. False, logged, without a
    // query (no results database) too.
    static bool findPrepared(QSqlQuery* query, Bindings bindings, bool& found, const Log& log = kSilent);

    // "SQL Error ", the last statement with its bound values, a space and the error text.
    static QString errorText(const QSqlQuery& query);
    // Logs errorText(query) and the detail as the caller's line.
    static void logFailure(const QSqlQuery& query, const Log& log, const QString& detail = QString());
    // Logs the text as the caller's line (what a failure that has no query writes).
    static void logText(const Log& log, const QString& text);
};
