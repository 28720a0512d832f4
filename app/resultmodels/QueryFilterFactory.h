// QueryFilterFactory: column filters keyed by SQL column name, written into a base SELECT statement as a
// WHERE (or AND) clause of one parenthesised group per filter, and an ORDER BY clause; the statement is
// prepared on the caller's query and every filter value is bound to a placeholder of its own, never written
// into the text. Only columns of the query's database schema are written: a filter on any other name, or one
// whose operator, function or connector is not one of the known few, is left out (and logged).
// Value forms: a list value compares with IN (NOT IN for "<>") over one placeholder per element; the value
// "workgroup" compares the controllers' workgroup flag (ctrl_isWorkgroup) as the storage writes it (1 or 0);
// a value compared through date() or time() is bound in the text form that function returns, a date-time
// compared with the bare column as the storage's UTC text; a " LIKE " value is a containment pattern whose
// own "%", "_" and "\" are taken literally (ESCAPE '\'), as the row test filterContainsText takes them.
// Not thread-safe: used on its owner's thread, with a query of that thread's connection.
#pragma once

#include "resultmodels/FilterFactory.h"
#include "resultmodels/sFilteringQueryParameter.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlQuery;

class QueryFilterFactory : public FilterFactory<QString, sFilteringQueryParameter> {
public:
    // Prepares parameters.query (when not null) with the filtered, ordered statement between the enclosing head
    // and tail and binds the caller's values, then the filter values. Always true; an invalid statement shows as the caller's exec failure.
    bool applyFilters(sFilteringQueryParameter& parameters) override;

    // The result-column names of a statement's select list (aliases for "x AS y", spaces removed).
    static QStringList parseSelectList(const QString& statement);
    // The column of the field key as a statement with aliases ("AS") qualifies it ("r.res_date" for a word
    // "r.res_date" of the statement); the key itself when the statement does not qualify it.
    static QString qualifiedColumn(const QString& statement, const QString& key);

private:
    struct Build;
    bool buildGroup(Build& build, const QString& column, const Filter& filter) const;
    QString bindName(Build& build, const QString& base) const;
    static QSet<QString> schemaColumns(const QSqlQuery& query);
};
