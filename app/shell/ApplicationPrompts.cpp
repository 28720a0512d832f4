#include "shell/ApplicationPrompts.h"

#include "database/Datas.h"
#include "database/GenericDataBase.h"
#include "database/HeldFileWait.h"
#include "maintenance/OptnDbArchive.h"
#include "maintenance/OptnDbArchiveMove.h"
#include "paths/AppFolders.h"
#include "settings/Settings.h"
#include "utils/ThreadJoin.h"
#include "widgets/BoxPlace.h"
#include "widgets/ControllersDbLoadingWheelImportExport.h"
#include "widgets/KeyboardReturn.h"
#include "widgets/LoadingWheel.h"
#include "widgets/MainWindowHold.h"
#include "widgets/UserAsker.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QMetaObject>
#include <QPushButton>
#include <QThread>
#include <QWidget>

#include <atomic>
#include <memory>

namespace {
QString objectText(const char* key)
{
    return QCoreApplication::translate("QObject", key);
}

// The note of the archive's indexes being made: the one after made of total, and how much of it is done (percent);
// empty once none is being made.
QString indexesNote(int made, int total, int percent)
{
    return made < total ? QCoreApplication::translate("OptnDbArchive", "DCT_MOT_ARCHIVE_INDEXES")
                              .arg(made + 1)
                              .arg(total)
                              .arg(percent)
                        : QString();
}

// The archive that the next archive goes on into and the results file it moved them from, one a line: kept with
// the data folder, so that the next start goes on into it too.
QString goOnFile()
{
    return AppFolders::dataFile(QStringLiteral("DataBases/ArchiveToGoOnInto.txt"));
}
} // namespace

ApplicationPrompts::ApplicationPrompts(UserAsker* asker, QObject* parent) : QObject(parent), m_pAsker(asker) {}

ApplicationPrompts::~ApplicationPrompts()
{
    // A finishing that waits for a file another program holds stops there: the program's end does not wait for it
    // (the rest is left, with its marker, to the next start).
    if (m_pFinishingStop)
        *m_pFinishingStop = true;
    if (m_pFinishing)
        ThreadJoin::join(*m_pFinishing);
    delete m_pFinishingBox;
    // A run still asking its question when the program ends (a move that runs is stopped and waited for at the
    // quit, before this): it ends with the prompts.
    delete m_pArchiveRun.data();
}

bool ApplicationPrompts::loadArchiveParameters()
{
    return ParamOptnDbArchive::loadFromSettings(Settings::existingInstance(), m_archiveParameters);
}

void ApplicationPrompts::setArchiveParameters(const ParamOptnDbArchive* parameters)
{
    Settings* settings = Settings::existingInstance();
    if (settings == nullptr || parameters == nullptr)
        return;
    m_archiveParameters = *parameters;
    ParamOptnDbArchive::saveToSettings(settings, m_archiveParameters);
}

void ApplicationPrompts::activateMainWindow()
{
    if (!m_pMainWindow)
        return;
    // A dialog that holds the main window (a transfer's summary) keeps the keyboard, and a box or modal dialog over
    // it too: the main window, disabled or blocked under them, would take the keys where none acts. Else the keyboard
    // goes to it as after a box, through the window manager (never straight from the display server, past the window
    // manager, while a dialog standing over the main window still has it).
    if (MainWindowHold::activateHoldingDialog() || QApplication::activeModalWidget())
        return;
    KeyboardReturn::handBack(m_pMainWindow, m_pMainWindow->focusWidget());
}

void ApplicationPrompts::onArchive()
{
    if (m_pFinishing) {
        m_bArchiveAfterFinishing = true;
        return;
    }
    activateMainWindow();
    // One run at a time: a transfer that ends while a run asks or moves offers nothing more.
    if (!m_archiveParameters.m_bActivateEnableTrigger || m_bArchiveRefused || m_pArchiveRun)
        return;

    auto* run = new OptnDbArchive(nullptr);
    m_pArchiveRun = run;
    run->m_param = m_archiveParameters;
    readGoOn();
    // A run that failed or was stopped after it had moved results: this one goes on into its archive.
    if (!m_sGoOnArchive.isEmpty() && m_sGoOnResults == Datas::getInstance()->getDatabaseLocation())
        run->goOnInto(m_sGoOnArchive);
    auto* progress = new ControllersDbLoadingWheelImportExport(m_pMainWindow);
    progress->setTransfertMode(TRANSFER_ARCHIVE);
    progress->showTitleAndAbort(QCoreApplication::translate("OptnDbArchive", "DCT_MOT_CONTROLLER_ARCHIVE"));
    BoxPlace::keepOverMaximised(*progress, m_pMainWindow);
    // The progress shows once the user has said yes: before, nothing is moved, and the question stands alone. Only
    // while the check whether results are due waits for a results file another program holds does it show before
    // the question, with that wait's note and Abort (which stops the check): the user is told where the run is.
    auto asked = std::make_shared<bool>(false);
    connect(run, &OptnDbArchive::sg_doArchiveRequest, progress, [progress, asked] {
        *asked = true;
        progress->hide();
    });
    connect(this, &ApplicationPrompts::sg_doArchiveAnswer, progress, [progress](bool yes) {
        if (yes)
            progress->show();
    });

    connect(progress, &ControllersDbLoadingWheelImportExport::sg_closeRequest, run, &OptnDbArchive::onStopRequest,
            Qt::DirectConnection);
    connect(run, &OptnDbArchive::sg_nbDataCountChange, progress,
            &ControllersDbLoadingWheelImportExport::onNbDataCountChange);
    connect(run, &OptnDbArchive::sg_nbDataChange, progress, &ControllersDbLoadingWheelImportExport::onNbDataChange);
    // Queued: the run goes on when the answer comes back to onDoArchiveAnswer().
    connect(run, &OptnDbArchive::sg_doArchiveRequest, this, &ApplicationPrompts::onDoArchiveRequest,
            Qt::QueuedConnection);
    connect(this, &ApplicationPrompts::sg_doArchiveAnswer, run, &OptnDbArchive::onDoArchiveAnswer);
    // The note under the counts: a wait for a file another program holds while any goes on (the results file's
    // before the archive's; the end of one leaves the other told while it goes on), else the archive's index being
    // made and how much of it (the counts stand still meanwhile), else none.
    struct Noted {
        bool resultsHeld = false;
        bool archiveHeld = false;
        QString indexes;
    };
    auto noted = std::make_shared<Noted>();
    const auto tellNote = [progress, noted] {
        progress->setNote(
            noted->resultsHeld   ? QCoreApplication::translate("OptnDbArchive", "DCT_MOT_RESULTS_FILE_HELD_ARCHIVE")
            : noted->archiveHeld ? QCoreApplication::translate("OptnDbArchive", "DCT_MOT_ARCHIVE_FILE_HELD")
                                 : noted->indexes);
    };
    connect(run, &OptnDbArchive::sg_resultsFileHeld, progress, [progress, asked, noted, tellNote](bool held) {
        noted->resultsHeld = held;
        tellNote();
        if (!*asked)
            progress->setVisible(held);
    });
    connect(run, &OptnDbArchive::sg_archiveFileHeld, progress, [noted, tellNote](bool held) {
        noted->archiveHeld = held;
        tellNote();
    });
    const auto indexNote = [noted, tellNote](int made, int total, int percent) {
        noted->indexes = indexesNote(made, total, percent);
        tellNote();
    };
    connect(run, &OptnDbArchive::sg_archiveIndexes, progress,
            [indexNote](int made, int total) { indexNote(made, total, 0); });
    connect(run, &OptnDbArchive::sg_archiveIndexShare, progress, indexNote);
    // A failed run is told once its progress has gone, as a stopped or done one: the box takes the progress's place
    // (with the keyboard), never stands beside a progress that still shows the run going.
    auto failed = std::make_shared<bool>(false);
    connect(run, &OptnDbArchive::sg_archiveFailed, this, [failed] { *failed = true; });
    connect(run, &OptnDbArchive::sg_archiveTerminated, progress, &ControllersDbLoadingWheelImportExport::ondestroy);
    connect(run, &OptnDbArchive::sg_archiveTerminated, this, [this, run, failed] {
        if (*failed)
            onArchiveFailed(run->failureReason(), run->partialOutcomeText());
    });
    // Once the results are moved, the user is told where their archive lies.
    connect(run, &OptnDbArchive::sg_archiveTerminated, this, [this, run](bool success) {
        if (success && QFileInfo::exists(run->archiveFileName()))
            m_pAsker->acknowledge(m_pMainWindow,
                                  QCoreApplication::translate("OptnDbArchive", "DCT_MOT_CONTROLLER_ARCHIVE"),
                                  QCoreApplication::translate("OptnDbArchive", "DCT_MOT_CONTROLLER_ARCHIVE_DONE")
                                      .arg(QDir::toNativeSeparators(run->archiveFileName())));
    });
    // A stopped run says what it did, as a failed one does: what it moved, or that it moved none.
    connect(run, &OptnDbArchive::sg_archiveTerminated, this, [this, run](bool success) {
        if (!success && run->wasStopped())
            m_pAsker->acknowledge(
                m_pMainWindow, QCoreApplication::translate("OptnDbArchive", "DCT_MOT_CONTROLLER_ARCHIVE"),
                run->movedResults() > 0
                    ? run->partialOutcomeText()
                    : QCoreApplication::translate("OptnDbArchive", "DCT_MOT_CONTROLLER_ARCHIVE_STOPPED_NONE"));
        if (success)
            keepGoOn(QString(), QString());
        else if (run->movedResults() > 0)
            keepGoOn(run->archiveFileName(), Datas::getInstance()->getDatabaseLocation());
    });
    connect(run, &OptnDbArchive::sg_archiveTerminated, this, [this] { m_pArchiveRun = nullptr; });
    connect(run, &OptnDbArchive::sg_archiveTerminated, run, &QObject::deleteLater);

    run->processArchive();
    activateMainWindow();
}

void ApplicationPrompts::readGoOn()
{
    QFile file(goOnFile());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    m_sGoOnArchive = QString::fromUtf8(file.readLine()).trimmed();
    m_sGoOnResults = QString::fromUtf8(file.readLine()).trimmed();
}

void ApplicationPrompts::keepGoOn(const QString& archive, const QString& results)
{
    m_sGoOnArchive = archive;
    m_sGoOnResults = results;
    if (archive.isEmpty()) {
        QFile::remove(goOnFile());
        return;
    }
    QDir().mkpath(QFileInfo(goOnFile()).absolutePath());
    QSaveFile file(goOnFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)
        || file.write(archive.toUtf8() + '\n' + results.toUtf8() + '\n') < 0 || !file.commit())
        APP_WARNING("ApplicationPrompts",
                    QStringLiteral("The archive to go on into is not kept for the next start: ") + file.errorString());
}

void ApplicationPrompts::onDoArchiveRequest()
{
    const bool yes = m_pAsker->askYesNo(
        m_pMainWindow, QString(), QStringLiteral("Archiving of the database is needed, do you want to perform now?"),
        true);
    // A refusal holds for the rest of the run; a yes clears it.
    m_bArchiveRefused = !yes;
    emit sg_doArchiveAnswer(yes);
}

void ApplicationPrompts::onControllerUpdateRequest(QString sOldControllerPath)
{
    const QString text = objectText("DCT_MOT_SYSTEM_ALREADY_EXISTS") + QLatin1Char('\n') + sOldControllerPath
                         + QLatin1Char('\n') + objectText("DCT_MOT_DO_YOU_WANT_UPDATE");
    emit sg_ControllerUpdateAnswer(m_pAsker->askYesNo(m_pMainWindow, objectText("DCT_MOT_INFORMATION"), text, true));
}

void ApplicationPrompts::onLowBatteryRequest(berthInfo)
{
    const QString text = objectText("DCT_MOT_BATTERY_LEVEL_IS_LOW") + QLatin1Char('\n')
                         + objectText("DCT_MOT_DO_YOU_WANT_CONTINUE");
    emit sg_lowBatteryAnswer(m_pAsker->askYesNo(m_pMainWindow, objectText("DCT_MOT_INFORMATION"), text, false));
}

void ApplicationPrompts::onConfExit()
{
    if (m_pConfWindow)
        m_pConfWindow->hide();
    if (!m_pMainWindow || m_pMainWindow->isHidden())
        QCoreApplication::quit();
}

bool ApplicationPrompts::quitAsked() const
{
    return !m_pMainWindow || m_pMainWindow->isHidden();
}

void ApplicationPrompts::onArchiveFailed(const QString& reason, const QString& outcome)
{
    const QString error = outcome.isEmpty()
                              ? QCoreApplication::translate("OptnDbArchive", "DCT_MOT_CONTROLLER_ARCHIVE_ERROR")
                              : outcome;
    m_pAsker->critical(m_pMainWindow, QCoreApplication::translate("OptnDbArchive", "DCT_MOT_CONTROLLER_ARCHIVE"),
                       reason.isEmpty() ? error : error + QLatin1Char('\n') + reason);
}

void ApplicationPrompts::finishUnfinishedArchives()
{
    const QString folder = m_archiveParameters.m_sArchiveDirectory;
    if (m_pFinishing || OptnDbArchiveMove::unfinishedArchives(folder).isEmpty())
        return;
    const QString resultsFile = Datas::getInstance()->getDatabaseLocation();
    // Written by the worker before its end, read here once the end has come through the queue.
    const auto finished = std::make_shared<OptnDbArchiveMove::FinishedArchives>();
    // While another program holds the results file, the finishing waits for it: the box says so and offers to stop
    // it (the rest is left, with its marker, to the next start).
    const auto stop = std::make_shared<std::atomic<bool>>(false);
    m_pFinishingStop = stop;
    HeldFileWait::Watch heldFile;
    heldFile.stopped = [stop] { return stop->load(); };
    // Told within about a second; its deletions leave the file to the other programs between their tries.
    heldFile.firstTryBusyMs = HeldFileWait::kTellWithinMs;
    heldFile.letGoMs = HeldFileWait::kLetGoMs;
    // Given up as the move's waits are: that archive is left, with its marker, to the next start, and the user told
    // which file was held.
    heldFile.mostBusyTimeouts = OptnDbArchiveMove::kHeldFileBusyTimeouts;
    const auto gaveUpOn = std::make_shared<QString>();
    heldFile.gaveUp = [gaveUpOn](const QString& file) { *gaveUpOn = file; };
    // What the box tells is changed on this thread only, as the run's progress tells it: nothing the worker holds
    // shares it (the worker's copies of these notes end on its own thread).
    using Told = FinishingTold;
    m_finishingTold = Told();
    const auto tell = [this, stop](std::function<void(Told&)> change) {
        QMetaObject::invokeMethod(
            this,
            [this, stop, change] {
                if (!m_pFinishingBox || *stop)
                    return;
                change(m_finishingTold);
                const Told& told = m_finishingTold;
                m_pFinishingBox->setText(
                    told.held ? QCoreApplication::translate("OptnDbArchive", "DCT_MOT_RESULTS_FILE_HELD_ARCHIVE")
                    : told.indexes.isEmpty()
                        ? QCoreApplication::translate("KelvoAnalyzerApp", "DCT_MOT_UPDATE_DATABASE_THREE_DOTS")
                        : told.indexes);
                m_pFinishingBox->abortButton()->setVisible(told.held);
            },
            Qt::QueuedConnection);
    };
    heldFile.told = [tell](bool held) { tell([held](Told& now) { now.held = held; }); };
    const auto indexShare = [tell](int made, int total, int percent) {
        tell([made, total, percent](Told& now) { now.indexes = indexesNote(made, total, percent); });
    };
    const auto indexing = [indexShare, hook = m_finishingIndexesHook](int made, int total) {
        indexShare(made, total, 0);
        if (hook)
            hook(made, total);
    };
    m_pFinishing.reset(QThread::create([folder, resultsFile, finished, heldFile, indexing, indexShare] {
        *finished = OptnDbArchiveMove::finishUnfinishedArchives(folder, {}, QString(), heldFile, indexing, indexShare);
        // The super-journal of a move that died can outlive its journals (one not yet made hot is only removed);
        // once they are gone, the results file's recovery removes it.
        if (!finished->isEmpty())
            GenericDataBase::recoverJournal(resultsFile);
    }));
    ThreadJoin::markEnd(*m_pFinishing);
    connect(
        m_pFinishing.get(), &QThread::finished, this,
        [this, finished, gaveUpOn] {
            ThreadJoin::join(*m_pFinishing);
            m_pFinishing.reset();
            if (m_pFinishingBox)
                m_pFinishingBox->ondestroy();
            tellFinishedArchives(*finished);
            if (!gaveUpOn->isEmpty())
                m_pAsker->critical(m_pMainWindow,
                                   QCoreApplication::translate("OptnDbArchive", "DCT_MOT_CONTROLLER_ARCHIVE"),
                                   OptnDbArchiveMove::heldFileReason(*gaveUpOn));
            // A finishing the user stopped is asked again at the next start, and the archive with it: not now.
            if (!finished->stopped.isEmpty()) {
                m_bArchiveAfterFinishing = false;
                m_bArchiveRefused = true;
            }
            emit sg_archivesFinished();
            // (nothing is offered once the quit was asked in a box of the finishing)
            if (m_bArchiveAfterFinishing) {
                m_bArchiveAfterFinishing = false;
                if (!quitAsked())
                    onArchive();
            }
        },
        Qt::QueuedConnection);
    m_pFinishingBox = new LoadingWheel(m_pMainWindow, false);
    m_pFinishingBox->setText(QCoreApplication::translate("KelvoAnalyzerApp", "DCT_MOT_UPDATE_DATABASE_THREE_DOTS"));
    connect(
        m_pFinishingBox, &LoadingWheel::sg_abort, this, [stop] { *stop = true; }, Qt::DirectConnection);
    // At the start the main window is not maximised yet when the box opens: it is centred on the room the window
    // takes, also once its text and Abort make it grow.
    BoxPlace::keepOverMaximised(*m_pFinishingBox, m_pMainWindow);
    m_pFinishingBox->show();
    m_pFinishing->start();
}

void ApplicationPrompts::tellFinishedArchives(const OptnDbArchiveMove::FinishedArchives& finished)
{
    if (finished.isEmpty())
        return;
    const auto archiveText = [](const char* key, const QStringList& files) {
        QStringList shown;
        for (const QString& file : files)
            shown << QDir::toNativeSeparators(file);
        return QCoreApplication::translate("OptnDbArchive", key).arg(shown.join(QLatin1Char('\n')));
    };
    QStringList paragraphs;
    if (!finished.completed.isEmpty())
        paragraphs << archiveText("DCT_MOT_UNFINISHED_ARCHIVE_COMPLETED", finished.completed);
    if (!finished.removed.isEmpty())
        paragraphs << archiveText("DCT_MOT_UNFINISHED_ARCHIVE_REMOVED", finished.removed);
    if (!finished.notRenamed.isEmpty())
        paragraphs << archiveText("DCT_MOT_UNFINISHED_ARCHIVE_NOT_RENAMED", finished.notRenamed);
    if (!finished.appended.isEmpty())
        paragraphs << archiveText("DCT_MOT_UNFINISHED_ARCHIVE_APPENDED", finished.appended);
    if (!finished.rolledBack.isEmpty())
        paragraphs << archiveText("DCT_MOT_UNFINISHED_ARCHIVE_ROLLED_BACK", finished.rolledBack);
    if (!finished.kept.isEmpty())
        paragraphs << archiveText("DCT_MOT_UNFINISHED_ARCHIVE_KEPT", finished.kept);
    if (!finished.stopped.isEmpty())
        paragraphs << archiveText("DCT_MOT_UNFINISHED_ARCHIVE_STOPPED", finished.stopped);
    // Told as the opening of such a file tells it.
    for (const QString& file : finished.journalNotItsOwn)
        paragraphs << QCoreApplication::translate("MainWindow", "DCT_MOT_DB_PERCENT1_JOURNAL_PERCENT2_NOT_ITS_OWN")
                          .arg(QDir::toNativeSeparators(file),
                               QDir::toNativeSeparators(GenericDataBase::journalOf(file)));
    const QString title = QCoreApplication::translate("OptnDbArchive", "DCT_MOT_CONTROLLER_ARCHIVE");
    const QString text = paragraphs.join(QStringLiteral("\n\n"));
    if (finished.notRenamed.isEmpty() && finished.kept.isEmpty() && finished.journalNotItsOwn.isEmpty())
        m_pAsker->acknowledge(m_pMainWindow, title, text);
    else
        m_pAsker->critical(m_pMainWindow, title, text);
}

#include "moc_ApplicationPrompts.cpp"
