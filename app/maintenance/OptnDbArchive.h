// OptnDbArchive: one automatic archive run. When the loaded database is a current one holding a result older
// than the archive months (read on a thread of its own), it asks the user (emits sg_doArchiveRequest() and goes on when the answer reaches
// onDoArchiveAnswer(); it waits in no event loop of its own) and, on yes, has an OptnDbArchiveMove on a thread of
// its own move the results older than the kept months of every controller that has any into a new archive
// database in the archive folder, slice by slice (see OptnDbArchiveMove): a failure or a stop keeps what was moved,
// every result in one of the two files; a stop during the check ends its wait for a held file and the run, unasked,
// and a check that could not read the held file fails the run (told by sg_archiveFailed()). A stop is only logged; a failure is also announced by sg_archiveFailed(),
// on which the starter shows the error box with failureReason() (the free disk the move needs, when that is
// what it lacks). It ends with exactly one sg_archiveTerminated().
// Loop thread only: the object lives on the GUI thread; the move runs on a thread of its own.
#pragma once

#include "database/HeldFileWait.h"
#include "maintenance/ImportExportTypes.h"
#include "maintenance/ListInt.h"
#include "maintenance/ParamOptnDbArchive.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <memory>

class QSqlDatabase;
class QSqlQuery;

class OptnDbArchive : public QObject {
    Q_OBJECT

public:
    explicit OptnDbArchive(QObject* parent = nullptr);
    ~OptnDbArchive() override;

    // The run's own copy of the archive parameters, set by the starter before processArchive().
    ParamOptnDbArchive m_param;

    // Starts the run: it ends (nothing to archive) or asks once the check on its thread has answered, and goes on
    // in onDoArchiveAnswer().
    void processArchive();
    // Whether a result is dated before now minus the archive months (on the calling thread's connection, waiting
    // for a file another program holds until the thread is interrupted, told by sg_resultsFileHeld). The opening
    // of the connection waits for it one busy time-out at most: held longer, or interrupted meanwhile, the check
    // answers false (the run, held, fails and says why).
    bool getIsResultToArchive();
    // The controllers that have results dated before keepDate, in the loaded results database, on the calling
    // thread's connection; a results file another program holds is waited for (heldFile).
    static bool controllersWithResultsBefore(const QDateTime& keepDate, QList<int>& list,
                                             const HeldFileWait::Watch& heldFile = {});
    // The archive file of the run (empty before the move starts).
    const QString& archiveFileName() const { return m_sDBFileName; }
    // Why the move failed, for the user (empty when there is no more to say than that it failed).
    const QString& failureReason() const { return m_sFailureReason; }
    // What the move did: the results it moved into archiveFileName(), and the old results it left in the results
    // database (0 and 0 before a move).
    int movedResults() const { return m_iMoved; }
    int leftResults() const { return m_iLeft; }
    // Whether the run ended by a stop.
    bool wasStopped() const { return m_bStopped; }
    // What a move that failed or was stopped after it had moved results tells the user: how many, into which
    // file, how many are left, and that the next archive goes on into that file; empty when it moved none.
    QString partialOutcomeText() const;
    // The archive file of a failed or stopped run that the next move goes on into, when it is still there and
    // in the archive folder of the run (set by the starter before processArchive()).
    void goOnInto(const QString& archiveFile) { m_sGoOnArchive = archiveFile; }
    // The running step: -1 none, 0 the move (copied and deleted in slices).
    int currentOptn() const { return m_iCurrentOptn; }

    // The archive file of a run started at startTime on the database file databasePath, in folder:
    // folder/Archive_<base name of the database>_<dd_MM_yyyy_hh_mm_ss>.db.
    static QString archiveFileNameFor(const QString& folder, const QString& databasePath, const QDateTime& startTime);
    // The date and time in the last 19 characters of the file's base name ("dd_MM_yyyy_hh_mm_ss"); invalid when
    // they are none.
    static QDateTime archiveDateFromFileName(const QString& fileName);
    // Newest first; names without a date go last, in their order.
    static void sortArchiveFilesByDate(QStringList& fileNames);

signals:
    void sg_nbDataCountChange(TypeImportExportTable table, int count);
    void sg_nbDataChange(TypeImportExportTable table, int count);
    // The move has ended; quits its thread.
    void sg_optnTerminated(bool p_bSuccess);
    void sg_archiveTerminated(bool p_bSuccess);
    // Hands the controller list and the archive file to the move on its thread.
    void sg_processController(ListInt p_ctrlList, QString sDBFileName);
    void sg_doArchiveRequest();
    void sg_doArchiveAnswer();
    // A stop was requested; the move sees it through the flag it shares with the run.
    void sg_stopRequest();
    // The move failed (not stopped), before sg_archiveTerminated(false): the starter tells the user once the run has
    // ended (its progress gone).
    void sg_archiveFailed();
    // The check whether a result is due or the move waits for the results file that another program holds (true),
    // or no longer waits (false). From the thread that waits.
    void sg_resultsFileHeld(bool held);
    // The move waits for the archive file that another program reads (true), or no longer waits (false).
    void sg_archiveFileHeld(bool held);
    // The new archive's indexes made at the move's end: made of total (OptnDbArchiveMove::sg_archiveIndexes()).
    void sg_archiveIndexes(int made, int total);
    // While one of them is made: the share of it done (OptnDbArchiveMove::sg_archiveIndexShare()).
    void sg_archiveIndexShare(int made, int total, int percent);

public slots:
    void onControllerExportTerminated(Enum_data_import_overwrite_status status, bool p_bResult);
    // The user's answer; taken only while the run waits for it.
    void onDoArchiveAnswer(bool p_bDoArchive);
    void onStopRequest();

private:
    // The answer of the check whether a result is due, on this object's thread.
    void onDueChecked(bool due);
    static bool runWaitingForTheFile(QSqlDatabase& db, QSqlQuery& query, const HeldFileWait::Watch& heldFile);
    void startMove();
    void stopped();
    void finish(bool success);

    ListInt m_ctrlListToArchive;
    QString m_sDBFileName;
    QString m_sFailureReason;
    QString m_sGoOnArchive;
    int m_iMoved = 0;
    int m_iLeft = 0;
    bool m_bStopped = false;
    QDateTime m_keepDate;
    bool m_bDoArchive = false;
    bool m_bSuccess = false;
    int m_iCurrentOptn = -1;
    std::atomic<bool> m_bStopRequested{false};
    // The running move's stop flag, shared with it: the move may already be gone when a stop comes.
    std::shared_ptr<std::atomic<bool>> m_pMoveStop;
    QPointer<QThread> m_pMoveThread;
    // The check whether a result is due, from processArchive() to its answer.
    std::unique_ptr<QThread> m_pCheck;
    // The check ended on a results file another program held past what it may wait (set on the check's thread,
    // read once it is joined).
    std::atomic<bool> m_bCheckHeld{false};
    bool m_bAwaitingAnswer = false;
    bool m_bTerminated = false;
};
