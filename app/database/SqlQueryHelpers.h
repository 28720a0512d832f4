// Helpers around QSqlQuery shared by the database code: running a prepared query, binding a value, quoting a
// table name for a statement, and the text of the last statement with its values for log lines.
// Every value reaches SQLite through a bound placeholder; no helper pastes a value into statement text.
// Not thread-safe: a query belongs to the thread of its connection.
#pragma once

#include <QSql>
#include <QString>
#include <QVariant>

class QSqlQuery;

// exec() of the query; false for a null query. context names the caller; reporting is the caller's.
bool execSqlQuery(QSqlQuery* query, const QString& context);
// Binds value to the placeholder as it is (a number stays a number, a text keeps its characters).
void bindQuotedValue(QSqlQuery* query, const QString& placeholder, const QVariant& value,
                     QSql::ParamType type = QSql::In);
// The name as an SQL identifier: in double quotes, inner double quotes doubled.
QString quoteSqlIdentifier(const QString& name);
// The last statement with each bound placeholder replaced by its value's text; for log lines only, never run.
QString getLastExecutedQuery(const QSqlQuery& query);
