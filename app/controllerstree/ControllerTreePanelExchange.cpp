// The panel's controller export and import: the file chosen through the asker, the copy job on a thread of its
// own behind its progress dialog, the job's overwrite questions answered, and the end told or the tree rebuilt.
#include "controllerstree/ControllerTreePanel.h"

#include "database/Datas.h"
#include "maintenance/OptnDbImportExport.h"
#include "paths/AppFolders.h"
#include "resultmodels/FilteredTreeItem.h"
#include "utils/AppLog.h"
#include "widgets/AppContext.h"
#include "widgets/BoxPlace.h"
#include "widgets/ControllersDbLoadingWheelImportExport.h"
#include "widgets/ExportSaveFile.h"
#include "widgets/UserAsker.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QPointer>
#include <QThread>

#include <memory>

namespace {

const char* const kExchangeUnit = "ControllerTreePanel";
const int kCancelAnswer = 4;

// The answers of the overwrite question in their button order; the answer at index i is the status i + 1
// (Yes, Yes to All, No, No to All, Cancel), a box closed otherwise answers OVERWRITE_ASK. Escape is Cancel.
QStringList overwriteAnswers()
{
    return {QCoreApplication::translate("QPlatformTheme", "&Yes"),
            QCoreApplication::translate("QPlatformTheme", "Yes to &All"),
            QCoreApplication::translate("QPlatformTheme", "&No"),
            QCoreApplication::translate("QPlatformTheme", "N&o to All"),
            QCoreApplication::translate("QPlatformTheme", "Cancel")};
}

// How a job ended, as it told it.
struct ExchangeEnd {
    bool told = false;
    Enum_data_import_overwrite_status status = OVERWRITE_ASK;
    bool success = false;
};

// The controller's name as a part of a proposed file name: no folder separators.
QString fileNamePart(QString name)
{
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return name;
}

} // namespace

void ControllerTreePanel::onExportCurrentController()
{
    if (getCurrentItem() && m_currentSelection.iType == ItemController)
        doTransfert(TRANSFER_EXPORT);
}

void ControllerTreePanel::onImportController()
{
    if (getCurrentItem())
        doTransfert(TRANSFER_IMPORT);
}

void ControllerTreePanel::doTransfert(enum_transferMode mode)
{
    FilteredTreeItem* item = getCurrentItem();
    if (!item) {
        APP_CRITICAL(kExchangeUnit, QStringLiteral("Selected tree item is null."));
        return;
    }
    const int controllerId = item->data(QStringLiteral("Controller_Identifier")).toInt();
    const QString name = item->data(QStringLiteral("Name")).toString();
    UserAsker& asker = AppContext::userAsker();
    // The dialogs open in the user's data folder, never in the program's folder or the current directory.
    QString file;
    if (mode == TRANSFER_IMPORT) {
        file = asker.openFileName(this, tr("DCT_MOT_CHOOSE_IMPORT_FILE"), AppFolders::dataFolder(),
                                  QStringLiteral("*.actrl;;Zip file (*.zip)"));
    } else {
        const QString proposed = AppFolders::dataFile(
            fileNamePart(name) + QLatin1Char('_')
            + QDateTime::currentDateTime().toString(QStringLiteral("dd_MM_yyyy_hh_mm_ss")) + QStringLiteral(".actrl"));
        file = asker.saveFileName(this, tr("DCT_MOT_CHOOSE_EXPORT_FILE"), proposed, QStringLiteral("*.actrl"));
    }
    if (file.isEmpty()) {
        APP_CRITICAL(kExchangeUnit, QStringLiteral("Choosen file is empty (%1)").arg(static_cast<int>(mode)));
        return;
    }
    const bool zip = QFileInfo(file).suffix().compare(QLatin1String("zip"), Qt::CaseInsensitive) == 0;
    if (zip && mode == TRANSFER_IMPORT) {
        // A zip file is a controller database export: the configuration window imports it at this place.
        emit addKelvo3DB(getLocationPath() << file);
        return;
    }
    // An export always writes a controller file: a zip name gets the controller file's suffix.
    if (zip)
        file += QStringLiteral(".actrl");
    // The export puts its file in place of the one chosen: never one that the program holds open.
    if (mode != TRANSFER_IMPORT && ExportSaveFile::heldByTheProgram(file)) {
        asker.critical(this, tr("DCT_MOT_SYSTEM_EXPORT"), file + QLatin1Char('\n') + ExportSaveFile::refusalText());
        return;
    }

    auto* wheel = new ControllersDbLoadingWheelImportExport(this);
    wheel->setTransfertMode(mode);
    // Centred again when the note of a wait for another program makes it grow.
    BoxPlace::keepOver(*wheel, this);
    wheel->show();
    auto* job = new OptnDbImportExport();
    auto* thread = new QThread();
    job->moveToThread(thread);
    // The end quits the thread directly (quit() is thread-safe): a quit of the program waits for the thread on
    // the GUI thread, where a queued quit would never run.
    connect(job, &OptnDbImportExport::controllerExportTerminated, thread, &QThread::quit, Qt::DirectConnection);
    connect(job, &OptnDbImportExport::controllerImportTerminated, thread, &QThread::quit, Qt::DirectConnection);
    // Why the job failed, taken before its end is told (the job is done with it once it told its end).
    const auto takeFailure = [this, job] { m_sExchangeFailure = job->failureReason(); };
    connect(job, &OptnDbImportExport::controllerExportTerminated, this, takeFailure);
    connect(job, &OptnDbImportExport::controllerImportTerminated, this, takeFailure);
    // The end the job told, kept until its box has gone: the box that tells it takes the progress's place, never
    // stands beside a progress that still shows the job going.
    const auto end = std::make_shared<ExchangeEnd>();
    const auto keepEnd = [end](Enum_data_import_overwrite_status status, bool success) {
        end->told = true;
        end->status = status;
        end->success = success;
    };
    connect(job, &OptnDbImportExport::controllerExportTerminated, this, keepEnd);
    connect(job, &OptnDbImportExport::controllerImportTerminated, this, keepEnd);
    connect(job, &OptnDbImportExport::sg_overwriteRequest, this, &ControllerTreePanel::onOverwriteRequest);
    // The job waits for the answer on a condition variable, without running its event loop: the answer is a
    // direct call (the slot is thread-safe), a queued one would never arrive.
    connect(this, &ControllerTreePanel::sg_overwriteAnswer, job, &OptnDbImportExport::onOverwriteAnswer,
            Qt::DirectConnection);
    connect(this, &ControllerTreePanel::sg_exportController, job, &OptnDbImportExport::onExportController);
    connect(this, &ControllerTreePanel::sg_importController, job, &OptnDbImportExport::onImportController);
    connect(wheel, &ControllersDbLoadingWheelImportExport::sg_closeRequest, job, &OptnDbImportExport::onStopRequest,
            Qt::DirectConnection);
    // The stop is told at the job's end (the box has no Abort that would say it).
    m_bExchangeStopAsked = false;
    connect(wheel, &ControllersDbLoadingWheelImportExport::sg_closeRequest, this,
            [this] { m_bExchangeStopAsked = true; });
    connect(job, &OptnDbImportExport::sg_nbDataCountChange, wheel,
            &ControllersDbLoadingWheelImportExport::onNbDataCountChange);
    connect(job, &OptnDbImportExport::sg_nbDataChange, wheel, &ControllersDbLoadingWheelImportExport::onNbDataChange);
    // While an import waits for another program to let the results file or the imported file go, the box says so
    // (closing it stops the import).
    connect(job, &OptnDbImportExport::sg_resultsFileHeld, wheel, [wheel](bool held) {
        wheel->setNote(held ? QCoreApplication::translate("OptnDbImportExport", "DCT_MOT_RESULTS_FILE_HELD_IMPORT")
                            : QString());
    });
    connect(job, &OptnDbImportExport::sg_importFileHeld, wheel, [wheel](bool held) {
        wheel->setNote(held ? QCoreApplication::translate("OptnDbImportExport", "DCT_MOT_IMPORT_FILE_HELD")
                            : QString());
    });
    // Deleted on this thread once its own has ended: the direct calls made into it from here (the answer, the
    // stop request) never meet its deletion on the worker thread.
    connect(thread, &QThread::finished, thread, [job] { delete job; });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // The job's box goes and its end is told in one step, once the thread has ended.
    const QPointer<ControllersDbLoadingWheelImportExport> shown(wheel);
    connect(thread, &QThread::finished, this, [this, end, mode, shown] {
        if (shown)
            shown->ondestroy();
        if (!end->told)
            return;
        if (mode == TRANSFER_EXPORT)
            onControllerExportTerminated(end->status, end->success);
        else
            onControllerImportTerminated(end->status, end->success);
    });
    // The box goes with the thread's end also when the panel has gone before.
    connect(thread, &QThread::finished, wheel, &ControllersDbLoadingWheelImportExport::ondestroy);
    // A quit while the job runs waits for it before the database closes (a question still open is then taken
    // as Cancel).
    Datas::getInstance()->adoptWorker(thread);
    thread->start(QThread::InheritPriority);
    if (mode == TRANSFER_EXPORT)
        emit sg_exportController(controllerId, file);
    else
        emit sg_importController(file, getLocationPath());
}

void ControllerTreePanel::onOverwriteRequest(QString text)
{
    const int answer = AppContext::userAsker().askChoice(this, QString(), text, overwriteAnswers(), 0, kCancelAnswer);
    emit sg_overwriteAnswer(answer >= 0 ? answer + 1 : OVERWRITE_ASK);
}

// The end of an import or export: done (also when a stop came after its commit), stopped (told when the user closed
// its box; the Cancel answer of a question is the user's own), or failed (with its reason where the job has one).
void ControllerTreePanel::tellExchangeEnd(Enum_data_import_overwrite_status status, bool success, const char* title,
                                          const char* stoppedText, const char* failedText)
{
    if (success)
        updateFomDataBaseChange();
    else if (status != OVERWRITE_CANCEL)
        AppContext::userAsker().critical(
            UserAsker::boxOwner(this), tr(title),
            m_sExchangeFailure.isEmpty() ? tr(failedText) : tr(failedText) + QLatin1Char('\n') + m_sExchangeFailure);
    else if (m_bExchangeStopAsked)
        AppContext::userAsker().acknowledge(UserAsker::boxOwner(this), tr(title), tr(stoppedText));
    m_bExchangeStopAsked = false;
    m_sExchangeFailure.clear();
}

void ControllerTreePanel::onControllerImportTerminated(Enum_data_import_overwrite_status status, bool p_bResult)
{
    tellExchangeEnd(status, p_bResult, QT_TR_NOOP("DCT_MOT_SYSTEM_IMPORT"), QT_TR_NOOP("DCT_MOT_IMPORT_STOPPED"),
                    QT_TR_NOOP("DCT_MOT_DB_NOT_READABLE"));
}

void ControllerTreePanel::onControllerExportTerminated(Enum_data_import_overwrite_status status, bool success)
{
    tellExchangeEnd(status, success, QT_TR_NOOP("DCT_MOT_SYSTEM_EXPORT"), QT_TR_NOOP("DCT_MOT_EXPORT_STOPPED"),
                    QT_TR_NOOP("DCT_MOT_SYSTEM_EXPORT_ERROR"));
}
