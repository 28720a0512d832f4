// OptnDbArchiveSlices: the slices of an archive's move, on one connection to a results database ("main") with an
// archive file attached to it under a plain schema name. A slice is up to a few thousand old results of the
// listed controllers, taken in the results database's row order: pick() notes the slice's keys in a temporary
// table of the connection, copy() writes its results, their tool rows and their curves into the archive in a
// transaction of the archive alone (the results database is only read), and remove() deletes them from the
// results database in a transaction of its own (the archive is only read). Each transaction is short: another
// connection reads the results database meanwhile, and waits for it at most while a slice's deletion commits.
// A slice is always copied and committed before it is deleted, so a kill at any point loses nothing: what it can
// leave is one slice in both files, which pickArchiveTail() and remove() take out of the results database when
// the move is finished later (the newest results of the archive are the last slice's).
// A curve leaves the results database only once no result there names it; an assembly-process result that the
// moved results named is deleted at the end (removeAssemblyProcesses()) when no result left names it.
// Column names come from the schemas of the two files and are quoted; controller identifiers are numbers; the
// limit date is bound. Not thread-safe: a connection belongs to the thread that opened it.
#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlDatabase;

class OptnDbArchiveSlices {
public:
    // The most results of a slice (the newest results of an archive looked at by a finishing).
    static constexpr int kMaxSliceResults = 4000;

    OptnDbArchiveSlices(QSqlDatabase& db, const QString& archiveSchema);
    ~OptnDbArchiveSlices();

    // For a move: the controllers (results database id to archive id) and the date before which a result is old.
    // A new archive holds no tool row of a moved result yet: none is looked for there before the copy.
    bool prepare(const QMap<int, int>& controllers, const QDateTime& limitDate, bool newArchive);
    // The old results of the listed controllers (the whole of the move); also bounds the slices' rows.
    bool countOldResults(int& count);
    // For a finishing: only the temporary tables.
    bool prepareFinishing();
    // The next slice of at most count old results, after those picked before; the results it holds, -1 on failure.
    int pick(int count);
    // The newest count results of the archive as the slice; the results it holds, -1 on failure.
    int pickArchiveTail(int count);
    // The slice into the archive, committed there; the results and tool rows written.
    bool copy(int& tools);
    // The slice out of the results database, committed there (only what the archive holds is deleted).
    bool remove();
    // The slice out of the archive again, after its deletion from the results database failed.
    bool undoCopy();
    // The assembly-process results that the moved results named and no result left names, out of the results
    // database in a transaction of its own.
    bool removeAssemblyProcesses();

private:
    bool exec(const QString& statement, const QMap<QString, QVariant>& bindings = {});
    // The columns of table in main, each as written into the archive: the controller column mapped to the
    // archive's identifiers. False (logged) when the archive lacks one of them.
    bool columnsOf(const QString& table, const QString& controllerColumn, QStringList& names, QStringList& values);

    QSqlDatabase& m_db;
    QString m_schema;
    QString m_controllers; // the listed controllers, comma-separated numbers
    QString m_limit;
    bool m_bNewArchive = false;
    qint64 m_lastRow = 0;
    qint64 m_endRow = 0;
    QMap<QString, QPair<QStringList, QStringList>> m_columns; // table: names, values written
};
