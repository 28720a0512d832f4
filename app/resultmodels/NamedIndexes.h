// NamedIndexes: a statement that names its index (INDEXED BY) does not prepare on a file that lacks it: a file
// opened without this version's new indexes (another program held it at the first start, it is read-only) or one
// that another program changed. The list's statements name an index only to be read quicker, never for other rows:
// the statement to run is the one whose indexes the file holds, with the same rows in the same order.
// Stateless; the schema read is of the connection given.
#pragma once

#include <QString>
#include <QStringList>

class QSqlDatabase;

class NamedIndexes {
public:
    // The indexes the statement names, each once, in its order.
    static QStringList named(const QString& statement);
    // Those of them that db's file does not hold; none when its schema cannot be read (the statement then fails
    // or not on its own).
    static QStringList missing(QSqlDatabase& db, const QString& statement);
    // The statement without the clauses that name the given indexes.
    static QString without(const QString& statement, const QStringList& indexes);
    // The statement to run on db for road, a road of plain (the same rows): road itself while db's file holds
    // every index it names; plain when road names a missing one that plain does not (a road that is only quick on
    // its own index); otherwise road; either without the clauses of the missing indexes.
    static QString runnable(QSqlDatabase& db, const QString& road, const QString& plain = QString());
};
