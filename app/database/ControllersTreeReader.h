// ControllersTreeReader: the statements of one build of the controllers tree, one prepared statement per level
// (factories, assembly lines, working areas, controllers, tightening units, spindles, PSets), re-bound for every
// parent and read row by row by the builder.
// Not thread-safe: prepared, run and finished on one thread, on that thread's own connection from Datas.
#pragma once

#include <QString>
#include <QVariant>

#include <array>

class QSqlQuery;

class ControllersTreeReader {
public:
    enum Level : int { Factories, AssemblyLines, WorkingAreas, Controllers, Units, Spindles, Psets, LevelCount };

    // The text of a level's statement; the PSet level reads every result of the unit in a file without the
    // index that its stepping statement needs (a file made before the index).
    static QString statement(Level level, bool psetIndex = true);
    // Whether the connection's file has that index (the query is the connection's).
    static bool hasPsetIndex(QSqlQuery& query);
    // Prepares every level on the calling thread's connection; false without a database or when a statement
    // could not be prepared (logged).
    bool prepare();
    void bind(Level level, const QString& name, const QVariant& value);
    // Runs the level's statement; false when it failed (the caller logs it).
    bool run(Level level);
    bool next(Level level);
    QVariant value(Level level, int column) const;
    QVariant value(Level level, const QString& column) const;
    // Whether the level's last step failed, and the log text of its statement and error.
    bool failed(Level level) const;
    QString errorText(Level level) const;
    // Ends the level's read, so that writes can lock.
    void finish(Level level);
    // Ends every read; the connection keeps and later deletes the statements.
    void finishAll();

private:
    // Kept by the thread's connection, which deletes them; null outside a build.
    std::array<QSqlQuery*, LevelCount> itsQueries{};
};
