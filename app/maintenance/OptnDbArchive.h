// OptnDbArchive: one automatic archive run. When the loaded database is a current one holding a result older
// than the archive months, it asks the user (sg_doArchiveRequest(), answered through onDoArchiveAnswer() while it
// waits in a local event loop) and, on yes, moves the results older than the kept months of every controller that
// has any into a new archive database in the archive folder, in one transaction over both files on a worker
// thread: the hierarchy, those controllers with their units, tools and PSets, the old results with their tool rows
// and curves are copied, then the old results and their tool rows are deleted from the loaded database. A failure
// or a stop leaves the loaded database as it was and removes the archive file; a stop is only logged, a failure
// is also announced by sg_archiveFailed(). It ends with exactly one sg_archiveTerminated().
// Loop thread only: the object lives on the GUI thread; the move runs on a thread of its own.
#pragma once

#include "maintenance/ImportExportTypes.h"
#include "maintenance/ParamOptnDbArchive.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>

class OptnDbArchive : public QObject {
    Q_OBJECT

public:
    explicit OptnDbArchive(QObject* parent = nullptr);
    ~OptnDbArchive() override;

    // The run's own copy of the archive parameters, set by the starter before processArchive().
    ParamOptnDbArchive m_param;

    void processArchive();
    // Whether a result is dated before now minus the archive months.
    bool getIsResultToArchive();
    // The controllers that have results before the keep date.
    bool getControllerListToArchive(QList<int>& list);
    bool askDoArchive();
    // The archive file of the run (empty before the move starts).
    const QString& archiveFileName() const { return m_sDBFileName; }

    // The date and time in the last 19 characters of the file's base name ("dd_MM_yyyy_hh_mm_ss"); invalid when
    // they are none.
    static QDateTime archiveDateFromFileName(const QString& fileName);
    // Newest first; names without a date go last, in their order.
    static void sortArchiveFilesByDate(QStringList& fileNames);

signals:
    void sg_nbDataCountChange(TypeImportExportTable table, int count);
    void sg_nbDataChange(TypeImportExportTable table, int count);
    void sg_archiveTerminated(bool p_bSuccess);
    // The move failed (not stopped): the starter tells the user, before sg_archiveTerminated(false).
    void sg_archiveFailed();
    void sg_doArchiveRequest();
    void sg_doArchiveAnswer();

public slots:
    void onDoArchiveAnswer(bool p_bDoArchive);
    void onStopRequest();

private:
    // The move, on the worker thread; true when committed.
    bool moveOldResults();
    void onMoveFinished();

    QList<int> m_ctrlListToArchive;
    QString m_sDBFileName;
    QDateTime m_keepDate;
    bool m_bDoArchive = false;
    bool m_bSuccess = false;
    std::atomic<bool> m_bStopRequested{false};
};
