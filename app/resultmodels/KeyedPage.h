// KeyedPage: a page of a row statement whose plan sorts its rows (an order no index gives) read as one statement in
// two steps: the keys of its rows alone (the order's terms and the row id it ends with) sorted and limited, then the
// page's whole rows fetched by those row ids and put in the same order. The sort then holds a few values a row instead
// of every column of the row. The same rows in the same order: the statement's rows are one a row id (its order ends
// with it, and its joins give one row of that table each: UniqueJoins), each row fetched passes the statement's own
// conditions again, and its order puts them as the sort did.
// A merge of arms read apart (UNION ALL, its order naming the arms' columns and ending with the results' row id as
// res_rowid), whose arms are of the same columns and joins but for their own WHERE, is read so too: the arms' keys
// alone merged and limited (each arm walks its own index, covering where it holds the order and the conditions), then
// the page's rows fetched by those row ids with the arms' joins in the same statement, in the order again.
// Stateless.
#pragma once

#include <QList>
#include <QString>

class QSqlDatabase;

class KeyedPage {
public:
    // The statement (a KeysetPages statement, its LIMIT not yet written) read so for rows rows from the one at offset
    // on (as " LIMIT rows OFFSET offset" would); empty where it is not such a statement: no order ending with the row
    // id of Result_table or Tools_table, distinct rows, a compound, a grouping or an aggregate, an order's term named by
    // the statement's columns, or joins that the file's keys do not make one row of that table each (database: the
    // file the statement reads). refused, where given, tells why a statement of that order is refused (its rows
    // may not be one a row id).
    static QString statement(const QSqlDatabase& database, const QString& pageStatement, qint64 rows, qint64 offset = 0,
                             QString* refused = nullptr);
    // The same statement's rows among those of the results' row ids given (rows read before by a statement of the same
    // conditions), in its order: a look-up of each, no sort but of those; empty as above, for a statement whose rows
    // are not the results' or for no row id. Of a merge, the rows of those row ids with its arms' joins: rows it gave
    // (its arms' own conditions are not tested again), none given twice (else empty).
    static QString among(const QSqlDatabase& database, const QString& pageStatement, const QList<qint64>& rowIds);
    // The same among the row ids of the table whose row id ends the order (the results', or a spindle's tool rows), as
    // the sort of the statement's keys gave them.
    static QString amongKeyed(const QSqlDatabase& database, const QString& pageStatement, const QList<qint64>& rowIds);
    // A statement of such an order (not a compound) whose rows may not be one a row id of its order's last term: its
    // pages cannot go on after a row's order values either (KeysetPages). why tells the cause.
    static bool rowsMayRepeat(const QSqlDatabase& database, const QString& rowStatement, QString* why = nullptr);
};
