// ApplicationPrompts: what the application object answers while the program runs: the automatic archive (its
// parameters, kept in the settings database, and the run offered at the end of start-up and after every transfer,
// with the question whether to archive now; a refusal holds until the program ends; the progress shows its title
// and Abort once the user said yes, and before the question only while the check whether results are due waits for
// a results file another program holds, saying so, its Abort stopping the check; a failed run is told in a critical box, a stopped one in a box of its own, each once the progress has gone), the questions that transfers ask from their worker threads (update a known system, go on with a
// low battery), and the closing of the configuration window. The answers go out as signals to the objects
// waiting for them. What a killed archive run left unfinished is finished on a worker of its own under the wait
// box, and told when the worker is done; the box tells the archive's indexes it makes as the run's progress does, and
// while another program holds the results file, that the finishing waits for it, offering Abort, which leaves the
// rest to the next start.
// Loop thread only: the questions arrive as queued signals on the GUI thread.
#pragma once

#include "utils/AppLog.h"

#include "berth/berthInfo.h"
#include "maintenance/OptnDbArchiveMove.h"
#include "maintenance/ParamOptnDbArchive.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class LoadingWheel;
class OptnDbArchive;
class QThread;
class UserAsker;
class QWidget;

class ApplicationPrompts : public QObject {
    Q_OBJECT

public:
    explicit ApplicationPrompts(UserAsker* asker, QObject* parent = nullptr);
    // Waits for the finishing of unfinished archives when it still runs.
    ~ApplicationPrompts() override;

    void setMainWindow(QWidget* mainWindow) { m_pMainWindow = mainWindow; }
    void setConfigurationWindow(QWidget* confWindow) { m_pConfWindow = confWindow; }

    // The archive parameters: read from the settings database (false, and the current values kept, when they
    // cannot be read); replaced and stored when the archive configuration is accepted (nothing happens without
    // settings).
    bool loadArchiveParameters();
    void setArchiveParameters(const ParamOptnDbArchive* parameters);
    const ParamOptnDbArchive& archiveParameters() const { return m_archiveParameters; }
    bool isArchiveRefused() const { return m_bArchiveRefused; }
    // Whether the finishing of unfinished archives runs (from finishUnfinishedArchives() to its outcome told).
    bool isFinishingArchives() const { return m_pFinishing != nullptr; }
    // The archive run that asks or moves (none once it has ended).
    OptnDbArchive* archiveRun() const { return m_pArchiveRun.data(); }
    // Whether the program's quit was asked: every quit (its command from any box, the window's close, a termination
    // request) closes the main window first. What the start still had to ask is then not asked.
    bool quitAsked() const;
    // For the tests: called on the finishing's thread once it has told the archive's indexes made (made of total),
    // before the next is made; set before finishUnfinishedArchives().
    using IndexesHook = std::function<void(int made, int total)>;
    void setFinishingIndexesHook(IndexesHook hook) { m_finishingIndexesHook = std::move(hook); }

signals:
    void sg_ControllerUpdateAnswer(bool bAccept);
    void sg_lowBatteryAnswer(bool bAccept);
    void sg_doArchiveAnswer(bool bDoArchive);
    // The finishing of unfinished archives has ended and its outcome has been told.
    void sg_archivesFinished();

public slots:
    // Offers the archive run; while unfinished archives are being finished, at the finishing's end.
    void onArchive();
    void onDoArchiveRequest();
    void onControllerUpdateRequest(QString sOldControllerPath);
    void onLowBatteryRequest(berthInfo p_berthInfo);
    void onConfExit();
    // A failed archive run: the critical box, with the reason when there is one; outcome, when given, tells what
    // the run moved before it failed (OptnDbArchive::partialOutcomeText()) in place of the plain failure. A
    // stopped run says what it moved, or that it moved none.
    void onArchiveFailed(const QString& reason = QString(), const QString& outcome = QString());
    // Finishes what an archive run that died left unfinished in the archive folder, on a worker thread under the
    // wait box (it may delete a batch of results from the results database), and once the worker is done tells
    // the user what became of each file: given its archive name, removed (its results never left the database),
    // or left under its unfinished name (a critical box), or left as it is beside a journal that cannot be its own
    // (a critical box, as the opening of such a file tells it), or stopped (Abort, shown while another program holds
    // the results file and the finishing waits for it); a super-journal of the dead move that no journal names any
    // more is removed. A finishing the user stopped leaves the archive's offer to the next start. Returns at once;
    // sg_archivesFinished() tells the end. Does nothing when nothing in the folder is unfinished.
    void finishUnfinishedArchives();

private:
    void activateMainWindow();
    // The archive to go on into and its results file: read from the data folder, and kept there (cleared by empty
    // names).
    void readGoOn();
    void keepGoOn(const QString& archive, const QString& results);
    // The box that tells the finishing's outcome.
    void tellFinishedArchives(const OptnDbArchiveMove::FinishedArchives& finished);

    UserAsker* m_pAsker = nullptr;
    QPointer<QWidget> m_pMainWindow;
    QPointer<QWidget> m_pConfWindow;
    ParamOptnDbArchive m_archiveParameters;
    bool m_bArchiveRefused = false;
    // The archive of the last run that failed or was stopped after moving results, and the results file it moved
    // them from: the next run on that file goes on into it, also after a restart (kept in the data folder).
    QString m_sGoOnArchive;
    QString m_sGoOnResults;
    QPointer<OptnDbArchive> m_pArchiveRun; // the run that asks or moves, until it has ended
    std::unique_ptr<QThread> m_pFinishing; // the finishing of unfinished archives, until its outcome is told
    std::shared_ptr<std::atomic<bool>> m_pFinishingStop; // set, the finishing stops (its Abort, the program's end)
    QPointer<LoadingWheel> m_pFinishingBox;
    // What the finishing's box tells, kept on this object's thread only (the worker's notes reach it queued): the
    // wait for a held file before all, else the index being made and its share, else the update.
    struct FinishingTold {
        bool held = false;
        QString indexes;
    };
    FinishingTold m_finishingTold;
    bool m_bArchiveAfterFinishing = false; // an offer of the archive came while the finishing ran
    IndexesHook m_finishingIndexesHook;
};
