// The controller database import page of the configuration window.
#include "discovery/ConfWindow.h"

#include "discovery/ConfWindowForm.h"
#include "discovery/LoaderWindow.h"
#include "paths/AppFolders.h"
#include "transfer/TransferManagerKelvo3DB.h"
#include "widgets/AppContext.h"
#include "widgets/UserAsker.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>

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

void ConfWindow::onEditKelvo3ZipFile()
{
    ConfWindowForm* f = m_pForm.get();
    hideDatabaseVerdicts();
    TransferManagerKelvo3DB* manager = TransferManagerKelvo3DB::getInstance();
    const QString path = f->lEdtDirectoryDB->text();
    bool loaded = false;
    bool identity = false;
    bool mismatch = false;
    if (!path.isEmpty()) {
        loaded = manager->loadDatabase(path);
        bool checkIdentity = true;
        if (!loaded) {
            const int params = manager->getParamDatabaseStatus();
            const int results = manager->getResultDatabaseStatus();
            if (QLabel* l = verdictLabel(params, f->lblParamsDBNotFound, f->lblParamDBError, f->lblParamDBCorrupted))
                l->show();
            if (QLabel* l = verdictLabel(results, f->lblResultsDBNotFound, f->lblResultsDBError,
                                         f->lblResultsDBCorrupted))
                l->show();
            checkIdentity = (params == 0 || params == 3) && (results == 0 || results == 3);
            if (!checkIdentity)
                manager->releaseDatabases();
        }
        if (checkIdentity) {
            identity = manager->loadParamControllerInfos();
            if (identity) {
                mismatch = !manager->isSameController();
                f->lblControllerInfoNotMatch->setVisible(mismatch);
            } else {
                f->lblNoControllerInfo->show();
            }
        }
        m_importRecord = manager->getControllerInfo();
    }
    if (identity) {
        if (!mismatch) {
            f->lEdtController->setText(m_importRecord.m_controllerName);
            const bool exists = m_importRecord.m_retrieveConfiguration.bUpdate;
            f->lblControllerWarning->setVisible(exists);
            f->lblControllerNoIP->setVisible(!exists);
        }
        if (!loaded)
            f->chBxForceLoading->show();
    }
    f->pBtnOK->setEnabled(!path.isEmpty() && loaded && identity && !mismatch);
}

void ConfWindow::onKelvo3ZipFileTyped(const QString& path)
{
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
