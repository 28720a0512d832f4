// The controller database import page of the configuration window.
#include "discovery/ConfWindow.h"

#include "database/Datas.h"
#include "database/HeldFileWait.h"
#include "discovery/ConfWindowForm.h"
#include "discovery/LoaderWindow.h"
#include "paths/AppFolders.h"
#include "transfer/TransferManagerKelvo3DB.h"
#include "utils/ControllerTypeIcons.h"
#include "utils/ThreadJoin.h"
#include "widgets/AppContext.h"
#include "widgets/BoxPlace.h"
#include "widgets/HeldEditRetry.h"
#include "widgets/LoadingWheel.h"
#include "widgets/UserAsker.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QThread>

#include <memory>

namespace {
// The label of a database state code (1 not found, 2 wrong kind, 3 corrupted); null for 0.
QLabel* verdictLabel(int code, QLabel* notFound, QLabel* wrongKind, QLabel* corrupted)
{
    switch (code) {
    case 1:
        return notFound;
    case 2:
        return wrongKind;
    case 3:
        return corrupted;
    default:
        return nullptr;
    }
}
} // namespace

void ConfWindow::hideDatabaseVerdicts()
{
    m_sZipShown.clear();
    m_pForm->lblResultsDBNotFound->hide();
    m_pForm->lblParamsDBNotFound->hide();
    m_pForm->lblNoControllerInfo->hide();
    m_pForm->lblControllerInfoNotMatch->hide();
}

void ConfWindow::setFileChooser(FileChooser chooser)
{
    m_fileChooser = std::move(chooser);
}

void ConfWindow::loadKelvo3DB(QStringList sPath)
{
    ConfWindowForm* f = m_pForm.get();
    f->chBxForceLoading->hide();
    f->chBxForceLoading->setChecked(false);
    f->lEdtController->clear();
    for (QLabel* l : {f->lblResultsDBError, f->lblParamDBError, f->lblResultsDBCorrupted, f->lblParamDBCorrupted,
                      f->lblControllerWarning})
        l->hide();
    hideDatabaseVerdicts();
    m_askedLocation = sPath.mid(0, 3);
    fillLocations();
    f->stkWdgMain->setCurrentIndex(1);
    setWindowTitle(tr("DCT_MOT_RESULTS_FROM_KELVO3_DATABASE"));
    f->pBtnOK->setEnabled(false);
    f->lEdtDirectoryDB->clear();
    f->lblControllerType->setPixmap(QPixmap(QStringLiteral(":/img/icones/KelvoUnknown.png")));
    // Hidden before a given file is checked, so that the check's verdict stays shown.
    f->lblControllerNoIP->hide();
    selectControllerPath(sPath);
    show();
}

void ConfWindow::onLoadKelvo3Directory()
{
    ConfWindowForm* f = m_pForm.get();
    f->chBxForceLoading->hide();
    f->chBxForceLoading->setChecked(false);
    for (QLabel* l : {f->lblResultsDBError, f->lblParamDBError, f->lblResultsDBCorrupted, f->lblParamDBCorrupted})
        l->hide();
    const QString caption = tr("DCT_MOT_LOAD_DATABASE");
    const QString folder = AppFolders::dataFolder() + QLatin1Char('/');
    const QString filter = QStringLiteral("Zip file (*.zip)");
    const QString file = m_fileChooser ? m_fileChooser(this, caption, folder, filter)
                                       : AppContext::userAsker().openFileName(this, caption, folder, filter);
    if (file.isEmpty())
        return;
    hideDatabaseVerdicts();
    f->lEdtDirectoryDB->setText(file);
    onEditKelvo3ZipFile();
}

// What a check of a zip file found, read on the check's thread.
struct ConfWindow::ZipFileCheck {
    bool loaded = false;
    bool identityChecked = true;
    bool identity = false;
    bool mismatch = false;
    int params = 0;
    int results = 0;
    // The exported controller, and whether the results file stores it.
    ControllerInfo record;
    // Whether that could not be looked up, and whether because another program held the results file.
    bool lookUpFailed = false;
    bool lookUpHeld = false;
};

void ConfWindow::onEditKelvo3ZipFile()
{
    ConfWindowForm* f = m_pForm.get();
    const QString path = f->lEdtDirectoryDB->text();
    // The wait box taking the keyboard ends the field's editing: the path being checked is not checked twice, and
    // another one is checked when the running check ends.
    if (m_pZipCheck)
        return;
    // The field left for Import (or any other widget) ends its editing too: a path whose verdicts are shown is not
    // checked again, which would take Import away from under the click that left the field. Return checks again.
    if (!path.isEmpty() && path == m_sZipShown && !f->lEdtDirectoryDB->hasFocus())
        return;
    hideDatabaseVerdicts();
    f->pBtnOK->setEnabled(false);
    if (!path.isEmpty())
        startZipFileCheck(path);
}

void ConfWindow::startZipFileCheck(const QString& path)
{
    TransferManagerKelvo3DB* manager = TransferManagerKelvo3DB::getInstance();
    const auto check = std::make_shared<ZipFileCheck>();
    auto* wheel = new LoadingWheel(nullptr, false);
    const QString loading = QCoreApplication::translate("MainWindow", "DCT_MOT_LOADING");
    wheel->setText(loading);
    // The look-up of the stored controller, on the check's own connection to the results file, waits for a file that
    // another program holds about a busy time-out for the opening and one for the statement at most, told by the box
    // within a second; a quit (the thread's interruption) ends it.
    HeldFileWait::Watch held;
    held.firstTryBusyMs = HeldFileWait::kRetryBusyTimeoutMs;
    held.mostBusyTimeouts = 1;
    held.stopped = [] { return QThread::currentThread()->isInterruptionRequested(); };
    held.told = [wheel, loading](bool waits) {
        QMetaObject::invokeMethod(
            wheel, [wheel, loading, waits] { wheel->setText(waits ? LoadingWheel::heldFileText() : loading); },
            Qt::QueuedConnection);
    };
    QThread* worker = QThread::create([manager, path, check, held] {
        check->loaded = manager->loadDatabase(path, held.stopped);
        if (!check->loaded) {
            check->params = manager->getParamDatabaseStatus();
            check->results = manager->getResultDatabaseStatus();
            check->identityChecked = (check->params == 0 || check->params == 3)
                                     && (check->results == 0 || check->results == 3);
            if (!check->identityChecked)
                manager->releaseDatabases();
        }
        if (check->identityChecked) {
            check->identity = manager->loadParamControllerInfos();
            check->mismatch = check->identity && !manager->isSameController();
        }
        // Only an export that names its controller is looked up in the results file: the verdicts on a file that is no
        // export come from the file alone, never after a wait for another program that holds the results file.
        if (!check->identity)
            return;
        // The thread's connection opened first: its own reads of the file wait as told too.
        HeldFileWait::watchOpening(held, [] { Datas::getInstance()->getDataBase(); });
        HeldFileWait::Watch lookUp = held;
        lookUp.gaveUp = [check](const QString&) { check->lookUpHeld = true; };
        check->record = manager->getControllerInfo(&lookUp, &check->lookUpFailed);
        check->lookUpHeld = check->lookUpFailed
                            && (check->lookUpHeld || HeldFileWait::isHeld(Datas::getInstance()->threadOpeningError()));
    });
    m_pZipCheck = worker;
    m_sZipChecking = path;
    m_bZipLetGo = false;
    connect(worker, &QThread::finished, wheel, &LoadingWheel::ondestroy);
    connect(worker, &QThread::finished, this, [this, worker, check] {
        // What the check read is this thread's once the thread has ended.
        ThreadJoin::join(*worker);
        if (worker != m_pZipCheck)
            return;
        m_pZipCheck = nullptr;
        const QString asked = m_pForm->lEdtDirectoryDB->text();
        if (m_bZipLetGo) {
            TransferManagerKelvo3DB::getInstance()->releaseDatabases();
            // Asked again meanwhile: checked anew. The window shown on another page since (a controller's
            // configuration) asked for no import.
            if (isVisible() && m_pForm->stkWdgMain->currentIndex() == 1)
                onKelvo3ZipFileTyped(asked);
            return;
        }
        // Another path asked for meanwhile is checked now; these verdicts would be stale.
        if (asked != m_sZipChecking) {
            onKelvo3ZipFileTyped(asked);
            return;
        }
        showZipFileCheck(*check);
        m_sZipShown = m_sZipChecking;
    });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    // A quit while the check runs stops it and waits for it to end, before the manager goes.
    Datas::getInstance()->adoptWorker(worker);
    manager->setCheckThread(worker);
    // Over this window with the keyboard, which goes back to it once the box is gone. A check asked while the
    // window opens (a file handed with the request) starts at once, its box shown once the window is.
    const auto showBox = [window = QPointer<ConfWindow>(this), wheel] {
        QWidget* over = UserAsker::boxOwner(window);
        wheel->setParent(over, wheel->windowFlags());
        BoxPlace::keepOver(*wheel, over);
        wheel->show();
    };
    if (isVisible())
        showBox();
    else
        QMetaObject::invokeMethod(wheel, showBox, Qt::QueuedConnection);
    worker->start();
}

void ConfWindow::showZipFileCheck(const ZipFileCheck& check)
{
    ConfWindowForm* f = m_pForm.get();
    // A path typed over another's: what its check found of the two files is this file's alone, and so is the offer
    // to force the import of corrupted files (never left checked from an earlier file).
    for (QLabel* l : {f->lblParamDBError, f->lblResultsDBError, f->lblParamDBCorrupted, f->lblResultsDBCorrupted})
        l->hide();
    f->chBxForceLoading->setChecked(false);
    f->chBxForceLoading->setVisible(check.identity && !check.loaded);
    if (!check.loaded) {
        if (QLabel* l = verdictLabel(check.params, f->lblParamsDBNotFound, f->lblParamDBError, f->lblParamDBCorrupted))
            l->show();
        if (QLabel* l = verdictLabel(check.results, f->lblResultsDBNotFound, f->lblResultsDBError,
                                     f->lblResultsDBCorrupted))
            l->show();
    }
    if (check.identityChecked) {
        if (check.identity)
            f->lblControllerInfoNotMatch->setVisible(check.mismatch);
        else
            f->lblNoControllerInfo->show();
    }
    m_importRecord = check.record;
    // The controller to import, told by this file alone: a file that tells none (no identity, or identities that
    // differ) leaves no name, no type picture (the unknown controller's) and no verdict of an earlier file on it
    // shown. A look-up that failed tells nothing of whether the results file stores the controller: neither verdict
    // is shown, and the read given up is told (the import looks it up again when it starts).
    const bool described = check.identity && !check.mismatch;
    const bool exists = m_importRecord.m_retrieveConfiguration.bUpdate;
    f->lEdtController->setText(described ? m_importRecord.m_controllerName : QString());
    f->lblControllerType->setPixmap(QPixmap(storedControllerIconPath(described ? m_importRecord.m_iType : -1)));
    f->lblControllerWarning->setVisible(described && !check.lookUpFailed && exists);
    f->lblControllerNoIP->setVisible(described && !check.lookUpFailed && !exists);
    if (described && check.lookUpFailed)
        UserAsker::criticalLater(
            this, HeldEditRetry::text(HeldEditRetry::kRead.title),
            HeldEditRetry::text(check.lookUpHeld ? HeldEditRetry::kRead.held : HeldEditRetry::kRead.failed));
    f->pBtnOK->setEnabled(check.loaded && check.identity && !check.mismatch);
}

void ConfWindow::onKelvo3ZipFileTyped(const QString& path)
{
    if (m_pZipCheck)
        return;
    if (QFileInfo(path).isFile()) {
        onEditKelvo3ZipFile();
        return;
    }
    hideDatabaseVerdicts();
    m_pForm->pBtnOK->setEnabled(false);
}

void ConfWindow::onLoadKelvo3()
{
    hide();
    TransferManagerKelvo3DB* manager = TransferManagerKelvo3DB::getInstance();
    if (!manager->isReady())
        return;
    const QStringList location = currentLocation();
    LoaderWindow* loader = LoaderWindow::getInstance();
    loader->setStopButtonVisible(false);
    loader->setDownloadFromNetWork();
    loader->onShow();
    loader->setControllerNumber(1);
    manager->setControllerLocation(location);
    manager->start(true);
}
