// ArchivedNewest: the newest result of each tightening unit that an archive took out of the results database (its
// number, GUID halves and date, in ArchivedNewest_table), so that an update asks a unit only for the results above
// it even when the unit keeps no result of its own any more. The row is written in the transaction that deletes
// that result, and leaves with the unit (the purge, the deletion of its controller). A file of an earlier build
// has no such table until its first archive makes it: every read here then finds nothing archived.
// Thread-safe: each call uses only the connection it is given, on the thread that owns it.
#pragma once

#include <QMap>
#include <QString>

#include <functional>

class QSqlDatabase;
class QSqlError;
class QSqlQuery;

class ArchivedNewest {
public:
    static QString tableName() { return QStringLiteral("ArchivedNewest_table"); }
    // Makes the table in schema when it is missing (a file of an earlier build).
    static QString createStatement(const QString& schema);
    // In the transaction that deletes the results the subselect archived names (their GUID halves and numbers),
    // before they leave schema: the newest result of each unit of their controllers (the subselect
    // archivedControllers), when it is one of them and above what the table keeps of the unit.
    static QString keepStatement(const QString& schema, const QString& archivedControllers, const QString& archived);
    // The archived newest number of each unit of the controller (none without a connection or when the file has no
    // such table).
    static QMap<int, unsigned int> numbers(QSqlDatabase* db, int controllerId);
    // The same into numbers; false (logged, error its statement's) when the table could not be looked for or read:
    // numbers is then not what the file keeps.
    static bool readNumbers(QSqlDatabase& db, int controllerId, QMap<int, unsigned int>& numbers, QSqlError& error);
    // Whether the unit's archived newest result is the one of these GUID halves and number; false when the
    // look-up failed (the table's own look-up too: a file that could not be read is not one without the table).
    // exec, when given, runs each of its statements in place of QSqlQuery::exec (a caller's wait for a held file).
    static bool holds(QSqlDatabase& db, int controllerId, int unit, quint64 first, quint64 second, quint32 number,
                      bool& held, const std::function<bool(QSqlQuery&)>& exec = {});
    // The statement of holds (one row when held), for a caller that runs it itself; bindHeld binds what it looks
    // for.
    static QString heldStatement();
    static void bindHeld(QSqlQuery& query, int controllerId, int unit, quint64 first, quint64 second, quint32 number);
    // Forgets the units of one controller (oneController: bound as :cid) or of every controller; true when the
    // file has no such table.
    static bool forget(QSqlDatabase& db, bool oneController, const QVariant& controllerId);
    // Whether the file has the table.
    static bool present(QSqlDatabase& db);
};
