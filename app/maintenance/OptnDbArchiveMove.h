// OptnDbArchiveMove: the worker half of an automatic archive run. Handed a controller list and an archive file
// (onArchiveController, by a queued signal from the run), it moves those controllers' results dated before the
// keep date into the file, in one transaction over both files on its thread's own connection to the loaded
// results database: the archive file is attached to that connection, the record copy writes the controllers with
// their units, tools, PSets and curves and the old results with their tool rows into it (placement rows merged
// with those already there), the old-result deletion removes the copied results and tool rows from the loaded
// database, and both are committed together. A new archive file is written under a hidden unfinished name and
// takes its name only once the move is committed. A failure or a stop rolls both files back; an archive file made
// by this move is then removed again, an existing one is left as it was. A new file that a killed move left under
// its unfinished name is finished at the next move into its folder or at the next start
// (finishUnfinishedArchives): removed when it holds nothing, given its name when its move was committed. The move is refused when the loaded
// database is in WAL mode (a transaction over attached files is atomic only outside it); an attached archive file
// in WAL mode is switched to the rollback journal first.
// Thread-safe: onStopRequest() and the stop flag may be used from any thread; everything else runs on the
// worker's thread. Whoever hands it its work by a queued signal removes that connection again on its own thread
// (the move, destroyed on its thread, is then nobody's receiver), and waits for the thread to end before it
// drops what the move reports to.
#pragma once

#include "maintenance/ImportExportTypes.h"
#include "maintenance/ListInt.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class OptnDbDelete;
class OptnDbImportExport;
class QSqlDatabase;

class OptnDbArchiveMove : public QObject {
    Q_OBJECT

public:
    // Results dated strictly before keepDate are moved. The move stops when stopFlag is set (by onStopRequest()
    // or by its other holder, from any thread); without one it has a flag of its own.
    explicit OptnDbArchiveMove(const QDateTime& keepDate, std::shared_ptr<std::atomic<bool>> stopFlag = nullptr);
    ~OptnDbArchiveMove() override;

    // The move on the calling thread, on its connection to the loaded database; true when committed. After a
    // stop, false with wasStopped() true.
    bool moveOldResults(const QList<int>& controllers, const QString& fileName);
    bool wasStopped() const { return m_bStopped; }

    // The schema name under which the archive file is attached.
    static const QString& archiveSchema();
    // The name under which a new archive file at fileName is written until its move is committed.
    static QString unfinishedName(const QString& fileName);
    // What finishUnfinishedArchives did, file by file: the archives given their names, the unfinished files
    // removed, and the unfinished files holding results that could not be given their names.
    struct FinishedArchives {
        QStringList completed;
        QStringList removed;
        QStringList notRenamed;
        bool isEmpty() const { return completed.isEmpty() && removed.isEmpty() && notRenamed.isEmpty(); }
    };
    // The files under unfinished names in the folder that no move is writing: one holding no result (its move
    // rolled back) is removed, one holding results (its move committed) gets its archive name.
    static FinishedArchives finishUnfinishedArchives(const QString& folder);

signals:
    void sg_nbDataCountChange(TypeImportExportTable table, int count);
    void sg_nbDataChange(TypeImportExportTable table, int count);
    // End of the move: OVERWRITE_CANCEL after a stop (nothing moved), OVERWRITE_YES_TO_ALL otherwise.
    void controllerExportTerminated(Enum_data_import_overwrite_status status, bool success);

public slots:
    // Runs the move, reports it, then ends the worker's thread (also when nobody is left to quit it).
    void onArchiveController(ListInt p_ctrlList, QString sDBFileName);
    void onStopRequest();

private:
    // A new archive file for fileName, from the template, marked "Archive", under its unfinished name.
    bool createArchiveFile(const QString& fileName);
    static void removeUnfinished(const QString& file);
    bool attachArchive(QSqlDatabase& db, const QString& fileName);
    bool stopSeen() const;
    // Passes a stop on to the record copy while it runs (called between its rows).
    void forwardStop();

    QDateTime m_keepDate;
    OptnDbImportExport* m_pCopy = nullptr; // child: moves to the worker's thread with this object
    OptnDbDelete* m_pDelete = nullptr; // child
    std::shared_ptr<std::atomic<bool>> m_pStopRequested;
    bool m_bStopped = false;
};
