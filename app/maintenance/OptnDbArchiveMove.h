// OptnDbArchiveMove: the worker half of an automatic archive run. Handed a controller list and an archive file
// (onArchiveController, by a queued signal from the run), it moves those controllers' results dated before the
// keep date into the file, on its thread's own connection to the loaded results database with the archive file
// attached to it. It first checks that the disk has room for the archive (else it says how much it needs and does
// not start), then copies the controllers with their units, tools, PSets and assembly-process results into the
// archive (placement rows merged with those already there), then moves the old results in batches of slices
// (OptnDbArchiveSlices): a batch's results, tool rows and curves are read slice by slice and committed in the
// archive at once (a transaction that holds no lock of the results database), then deleted from the results database in a short transaction of its own whose commit is kept
// short, so that the views read the results database all along (a commit into the archive that another program's
// read of the archive file refuses waits until it is free, told by sg_archiveFileHeld, or until a stop); the
// deletion runs on a connection and thread of its own beside the copy of the next batch (OptnDbArchiveRemoval), so
// at most two batches are in both files.
// While the old results are counted, the count so far is told (results 0 of it) every half second, and a stop
// ends the count. Progress tells what is moved, after every deletion committed: the results whose deletion from the
// results database has committed (in the archive alone from then on), the tool rows and curves moved with them
// (OptnDbArchiveMovedRows), the tool rows' and curves' totals once the tally beside the move, which keeps ahead of it
// by twice the results copied, has counted them. A stop or a failure then tells the last results told moved. The
// slices' and batches' sizes follow the pace of those before them (OptnDbArchivePace). A stop ends the move after the deletion in progress: the batch in copy is not written, and
// what is copied and not deleted yet leaves the archive again; what was moved stays moved. A failure of the move's
// own steps or of its deletions (a wait given up included) that came before any stop is the move's end, told as the
// failure whatever stop comes after it.
// One archive of a results file runs at a time (OptnDbArchiveLock, held from the move's start, its finishing of
// what earlier moves left included, to its end; another program's move is refused and told). A new archive file
// is written under a hidden unfinished name, without the template's indexes (OptnDbArchiveIndexes: its batches
// write the rows and their keys alone), which are made at the end, told (sg_archiveIndexes), before it takes its
// name under its write lock (a stop while they are made leaves it unfinished for the finishing); a lock file
// beside it is held from before its creation to the end, and while results may be in both files a marker beside
// it names the results file (its real path and its identity), the archive's last result row before the move and the results file's
// last row of the results to move. What a killed move left is finished at the next move into its folder or at the next start
// (finishUnfinishedArchives): the move's last two batches (the archive's newest rows after that row) are taken out
// of the results file where they are still there (not a result stored there again during the move), in deletions
// sized and committed one by one as the move's (the marker stays until the last), then a new file is removed
// (under its write lock) when it holds nothing and given its name otherwise. A marker whose results file is not
// there or is another file is kept, its archive left as it is; a journal left beside an archive is rolled back first. A move tells the results its finishing has taken out so far
// after each of those deletions, and a stop ends it between two (the rest is left to the next finishing); a deletion
// that another program's hold of the results file refuses waits until the file is free (a stop ends that wait too).
// Thread-safe: onStopRequest() and the stop flag may be used from any thread; everything else runs on the
// worker's thread. Whoever hands it its work by a queued signal removes that connection again on its own thread
// (the move, destroyed on its thread, is then nobody's receiver), and waits for the thread to end before it
// drops what the move reports to.
#pragma once

#include "database/HeldFileWait.h"
#include "maintenance/ImportExportTypes.h"
#include "maintenance/ListInt.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class OptnDbImportExport;
class QSqlDatabase;

class OptnDbArchiveMove : public QObject {
    Q_OBJECT

public:
    // Results dated strictly before keepDate are moved. The move stops when stopFlag is set (by onStopRequest()
    // or by its other holder, from any thread); without one it has a flag of its own.
    explicit OptnDbArchiveMove(const QDateTime& keepDate, std::shared_ptr<std::atomic<bool>> stopFlag = nullptr);
    // The busy time-outs of the connections (GenericDataBase::busyTimeoutMs()) that a wait of the move, or of the
    // archive's check and finishing, for a file another program holds lasts at most: past them the move ends as a
    // stop ends it (what moved stays, the rest is left with its marker for the next finishing), failed, its reason
    // naming the held file. About five minutes at the connections' default busy time-out: a backup or a browser's
    // long read of the file is waited out, told meanwhile, and a hold that never ends ends the job.
    static constexpr int kHeldFileBusyTimeouts = HeldFileWait::kHeldFileBusyTimeouts;
    // The free disk kept beyond the estimate: the journals of the two batches in hand (one copied while the one
    // before it is deleted), what the archive holds before the results file gives it back, and what the results
    // file does not give back.
    static constexpr qint64 kDiskMarginBytes = 192LL << 20;
    // The reason of a move whose wait for file was given up (kHeldFileBusyTimeouts).
    static QString heldFileReason(const QString& file);
    ~OptnDbArchiveMove() override;

    // The move on the calling thread, on its connection to the loaded database; true when committed. After a
    // stop, false with wasStopped() true.
    bool moveOldResults(const QList<int>& controllers, const QString& fileName);
    bool wasStopped() const { return m_bStopped; }
    // Why the last move did not start, for the user (empty when it is no more than "the archive failed").
    const QString& failureReason() const { return m_sFailure; }
    // The results the last move took out of the results file into the archive, and the old results it left there
    // (of those counted at its start).
    int movedResults() const { return m_iMoved; }
    // The turns the last move's deletions left to other writers of the results file (none while nobody else wrote).
    int turnsLeftToOthers() const { return m_iTurns; }
    int deletionsDone() const { return m_iDeletions; }
    // The longest of the last move's deletions, from its first statement to its commit's end (ms).
    qint64 longestDeletionMs() const { return m_iLongestDeletionMs; }
    // For the checks: how long no other writer is to be seen before the deletions are the larger ones without turns.
    void setQuietAfterMs(qint64 ms) { m_iQuietAfterMs = ms; }
    // How the last move's time went: its batches and their copies, its deletions and their commits, its turns.
    QString paceSummary() const { return m_sPace; }
    // The pages the last move's deletions wrote into the results file and into its journal, and its batches' commits
    // into the archive.
    qint64 deletionPages() const { return m_iDeletionPages; }
    qint64 deletionJournalPages() const { return m_iDeletionJournalPages; }
    qint64 archivePagesWritten() const { return m_iArchivePages; }
    int leftResults() const { return m_iLeft; }
    // The free disk the last move asked for, in bytes.
    qint64 neededBytes() const { return m_iNeededBytes; }
    // For the checks: the free disk kept beyond the estimate (kDiskMarginBytes).
    void setDiskMarginBytes(qint64 bytes) { m_iDiskMarginBytes = bytes; }
    // The time between two steps of the count of the old results (0: a step at every look).
    void setCountStepMs(qint64 ms) { m_iCountStepMs = ms; }
    // The move lists the controllers that have old results itself, on its thread, before it counts them (the
    // list it is handed is not used): waiting, as its deletions, for a results file that another program holds.
    void setListsControllers(bool lists) { m_bListsControllers = lists; }

    // For the checks: called on the move's thread at steps of its copy, the move held there meanwhile (a stop
    // asked in it comes after all the move met before it): BATCH_COMMITTED, a batch (its number, from 1) committed in
    // the archive and not handed to the deletions yet; SLICE_COPIED, a slice copied into the batch in progress (its
    // number), before the copy looks whether the deletions beside it failed; BATCH_COMMITTING, the batch in progress
    // (its number) written into the archive, before its commit waits for the deletion in progress; COPY_ENDED, the
    // copy's end (its batches all handed, or ended by a failure or a stop), before the deletions are finished and
    // what they left is taken out of the archive again.
    enum class CopyStep { BATCH_COMMITTED, SLICE_COPIED, BATCH_COMMITTING, COPY_ENDED };
    static void setCopyStepHook(std::function<void(CopyStep step, int batches)> hook);

    // The schema name under which the archive file is attached.
    static const QString& archiveSchema();
    // The name under which a new archive file at fileName is written until its move is committed.
    static QString unfinishedName(const QString& fileName);
    // The lock file held by the move of the archive at fileName, and its marker while results may be in both files.
    static QString lockName(const QString& fileName);
    static QString movingName(const QString& fileName);
    // What finishUnfinishedArchives did, file by file: the archives given their names, the unfinished files
    // removed, and the unfinished files holding results that could not be given their names.
    // Of archives that were there before their move: appended, those whose move was finished (its results now in
    // the archive alone); rolledBack, those whose move was killed before it moved any (its transaction rolled back,
    // the archive as it was). kept: the files whose move's results file is not there or is another file than the
    // one the move was written for: left as they are, with their marker. stopped: the archive whose finishing was
    // stopped, left with its marker (and the rest of the folder) for the next finishing. journalNotItsOwn: the files
    // beside a journal that cannot be their own, left as they are with it.
    struct FinishedArchives {
        QStringList completed;
        QStringList removed;
        QStringList notRenamed;
        QStringList appended;
        QStringList rolledBack;
        QStringList kept;
        QStringList stopped;
        QStringList journalNotItsOwn;
        bool isEmpty() const
        {
            return completed.isEmpty() && removed.isEmpty() && notRenamed.isEmpty() && appended.isEmpty()
                   && rolledBack.isEmpty() && kept.isEmpty() && stopped.isEmpty() && journalNotItsOwn.isEmpty();
        }
    };
    // The files under unfinished names in the folder that no move is writing: one holding no result (its move
    // rolled back) is removed, one holding results (its move committed) gets its archive name. deleting, when
    // given, is told after each deletion from the results file how many results the finishing has taken out of it
    // so far (all archives together), about every copied slice's time; its false answer ends the finishing there:
    // what is left stays, with its marker, for the next finishing.
    // lockedSource: the lock file (OptnDbArchiveLock::lockFileFor) of the results file whose archive the caller
    // holds; the finishing takes that of every other results file it deletes from.
    // A deletion that another program's hold of the results file refuses (a long read: a backup, a database browser)
    // waits until the file is free, as the move's own deletions: heldFile.told(true) when such a wait begins,
    // told(false) when it ends; heldFile.stopped() ends the wait, and the finishing between two deletions, as
    // deleting's false answer does.
    // Before a file holding results gets its name, the template's indexes that it lacks are made (a move makes
    // them at its end; one killed or stopped before the last leaves them to the finishing): indexing, when given,
    // is told (made, total) before the first and after each, and (0, 0) when they end failed or stopped; indexShare
    // (made, total, percent) while one is made (OptnDbArchiveIndexes::make()'s share), and heldFile.stopped() (or
    // the thread's interruption) ends them, the archive left, with the rest of the folder, for the next finishing
    // (stopped). A file that another program holds is left as it is, and so is one beside a journal that cannot be
    // its own (journalNotItsOwn), with that journal.
    static FinishedArchives finishUnfinishedArchives(const QString& folder,
                                                     const std::function<bool(int)>& deleting = {},
                                                     const QString& lockedSource = QString(),
                                                     const HeldFileWait::Watch& heldFile = {},
                                                     const std::function<void(int, int)>& indexing = {},
                                                     const std::function<void(int, int, int)>& indexShare = {});
    // The archives of the folder that a move left unfinished (a file under its unfinished name or a marker beside
    // it), whatever writes them now: what finishUnfinishedArchives looks at.
    static QStringList unfinishedArchives(const QString& folder);

signals:
    void sg_nbDataCountChange(TypeImportExportTable table, int count);
    void sg_nbDataChange(TypeImportExportTable table, int count);
    // End of the move: OVERWRITE_CANCEL after a stop (nothing moved), OVERWRITE_YES_TO_ALL otherwise.
    void controllerExportTerminated(Enum_data_import_overwrite_status status, bool success);
    // Before a failed move's end, when there is more to tell than the failure.
    void sg_failureReason(QString reason);
    // Before the end: what the move did (movedResults(), leftResults()).
    void sg_movedResults(int moved, int left);
    // While a deletion from the results file waits for another program's lock of the file (true), and when it
    // no longer waits (false): within about a second of a wait's start. A deletion's wait is told from the thread of
    // the deletions (OptnDbArchiveRemoval::setTold()).
    void sg_resultsFileHeld(bool held);
    // While a commit into the archive waits for another program's read of the archive file (true), and when it no
    // longer waits (false).
    void sg_archiveFileHeld(bool held);
    // The template's indexes of a new archive made at the move's end (or of an archive that a killed move left,
    // made by the finishing before its name): made of total, told before the first and after each; (0, 0) when the
    // making of them failed or was stopped, the move's or the finishing's, as that step ends (none is being made).
    void sg_archiveIndexes(int made, int total);
    // While the index after the made ones is made: the share of it done, in percent (OptnDbArchiveIndexes::make()).
    void sg_archiveIndexShare(int made, int total, int percent);

public slots:
    // Runs the move, reports it, then ends the worker's thread (also when nobody is left to quit it).
    void onArchiveController(ListInt p_ctrlList, QString sDBFileName);
    void onStopRequest();

private:
    // A new archive file for fileName, from the template, marked "Archive", under its unfinished name.
    bool createArchiveFile(const QString& fileName);
    static void removeUnfinished(const QString& file);
    // The end of the unfinished file of archive: removed when it holds no result, else given archive's name when
    // that is free, under the file's write lock, taken at once or not at all (IN_USE: another program writes the
    // file, or it is not read as an archive; left as it is).
    enum class UnfinishedEnd { REMOVED, NAMED, IN_USE, NOT_NAMED };
    static UnfinishedEnd endUnfinished(const QString& file, const QString& archive);
    bool attachArchive(QSqlDatabase& db, const QString& fileName);
    // Whether the disks have room for the archive of results results into fileName; m_sFailure says why not.
    bool checkDisk(QSqlDatabase& db, int results, const QString& fileName);
    // Whether the disks of the archive's and the results file's folders have room for archiveBytes more in the
    // archive; neededBytes is the room asked for in the archive's folder, text tells what is needed and free.
    bool hasRoom(qint64 archiveBytes, const QString& archiveFolder, const QString& resultsFolder, qint64& neededBytes,
                 QString& text) const;
    // Takes out of the results file that the archive's marker names what the archive's last batch holds; true when
    // nothing is left in both files (the marker is then removed). deleting as finishUnfinishedArchives's, of this
    // archive alone.
    // foreign: the marker's results file is not there or is another file (the marker stays).
    // stopped: the finishing was stopped (deleting, heldFile) before its end, the marker kept.
    static bool finishMoving(const QString& archive, const QString& written, const std::function<bool(int)>& deleting,
                             const QString& lockedSource, const HeldFileWait::Watch& heldFile, bool& foreign,
                             bool& stopped);
    bool stopSeen() const;
    // Notes a step that failed where it failed: a failure met before any stop is the move's end, told as the failure
    // whatever stop comes after it; one met with a stop seen may be the stop's.
    void failedHere();
    // Whether the move failed before any stop: a step noted by failedHere(), or a failure whose cause is known (a
    // wait given up past its bound, a disk without room).
    bool failedFirst() const { return m_bFailedFirst || !m_sFailure.isEmpty(); }
    // Whether a step that failed was ended by a stop: a stop seen, and no failure before it (failedFirst()), which a
    // stop asked after it leaves told.
    bool stoppedFirst() const;
    // A wait for the results file held (true) or its end (false), of the move's thread or of its deletions': waits
    // that overlap are told as one (sg_resultsFileHeld()), the first one's beginning and the last one's end.
    void tellResultsFileHeld(bool held);
    // Passes a stop on to the record copy while it runs (called between its rows).
    void forwardStop();

    QDateTime m_keepDate;
    OptnDbImportExport* m_pCopy = nullptr; // child: moves to the worker's thread with this object
    std::shared_ptr<std::atomic<bool>> m_pStopRequested;
    bool m_bStopped = false;
    bool m_bFailedFirst = false;
    QString m_sFailure;
    qint64 m_iNeededBytes = 0;
    qint64 m_iDiskMarginBytes = kDiskMarginBytes;
    qint64 m_iCountStepMs;
    bool m_bListsControllers = false;
    int m_iMoved = 0;
    int m_iTurns = 0;
    int m_iDeletions = 0;
    qint64 m_iLongestDeletionMs = 0;
    qint64 m_iQuietAfterMs = -1; // the removal's own
    QString m_sPace;
    qint64 m_iDeletionPages = 0;
    qint64 m_iDeletionJournalPages = 0;
    qint64 m_iArchivePages = 0;
    int m_iLeft = 0;
    std::mutex m_resultsHeldMutex;
    int m_iResultsHeld = 0; // the waits told held and not ended yet, under m_resultsHeldMutex
};
