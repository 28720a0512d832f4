// sFilteringQueryParameter: what QueryFilterFactory::applyFilters works on: the base SELECT statement, the
// values its caller bound already, the ORDER BY columns and direction, whether the statement's own WHERE
// clause is there, the text around the filtered statement and the query that receives it (not owned).
// Not thread-safe: a plain value.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlQuery;

struct sFilteringQueryParameter {
    // Select-list mode: only filters on a column of the statement's select list apply, and sort columns are
    // written as the select list names them.
    bool useSelectList = false;
    QSqlQuery* query = nullptr;
    // Placeholder name (":fact") -> value, as QSqlQuery::boundValues() of the caller's prepared query gives them.
    QMap<QString, QVariant> boundValues;
    QString statement;
    QStringList sortColumns;
    bool ascending = true;
    // Whether the outermost statement already ends in a WHERE clause (the conditions then join it with AND);
    // the caller who wrote the statement knows, its text is never searched for one (a sub-select has its own).
    bool statementHasWhere = false;
    // Written before and after the filtered statement (its ORDER BY included): a statement that reads the
    // filtered rows as its sub-select, such as counts over them. Both empty: the filtered statement as it is.
    QString enclosingHead;
    QString enclosingTail;
};
