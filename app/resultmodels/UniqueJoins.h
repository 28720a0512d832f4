// UniqueJoins: whether each row of a statement's FROM is one row of one of its tables, certain from the joins alone:
// every other table (or a table's rows filtered, "(SELECT * FROM T WHERE ...)") is joined (JOIN, INNER JOIN or CROSS
// JOIN) with all the columns of one of its unique keys equal, in the joins' own terms (conditions ANDed), to columns of
// tables already known to give one row each, so that SQLite finds at most one row of it for each. The keys are read
// from the table the name finds, a temporary one before the file's (its unique indexes, not partial, of plain columns,
// and the row id) and a pairing counts only where SQLite compares the two values as the key's index does (no collation
// of their own, no affinity that converts the key's values). Anything else (an outer or natural join, USING, a comma,
// a view or a table without such a key, a join's term under OR or CASE, a schema not read) is not certain.
// Stateless.
#pragma once

#include <QString>

class QSqlDatabase;

class UniqueJoins {
public:
    // from: a FROM clause (" FROM ..." up to its WHERE); table: the table whose rows the statement's rows are, named
    // by itself in it.
    static bool oneRowEach(const QSqlDatabase& database, const QString& from, const QString& table);
};
