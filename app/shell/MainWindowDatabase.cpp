// MainWindow: the commands of the Database menu: the default, a recent, a chosen or an archived database; the
// backup; the location; the archive configuration; the size warning; and the end of every load.
#include "shell/MainWindow.h"

#include "controllerstree/ControllerTreePanel.h"
#include "database/Datas.h"
#include "database/GenericDataBase.h"
#include "database/StoredVersion.h"
#include "discovery/LoaderWindow.h"
#include "maintenance/OptnDbArchive.h"
#include "maintenance/OptnDbUpdate.h"
#include "maintenance/ParamOptnDbArchive.h"
#include "paths/AppFolders.h"
#include "resultwindows/ResultsWindow.h"
#include "settings/Settings.h"
#include "shell/ApplicationPrompts.h"
#include "shell/LanguageMenu.h"
#include "shell/MainWindowForm.h"
#include "shell/StartupDatabases.h"
#include "widgets/UserAsker.h"
#include "transfer/TransferManagerOldDatabase.h"
#include "utils/FunctionName.h"
#include "widgets/BackupRun.h"
#include "widgets/BoxPlace.h"
#include "widgets/DatabaseSizeGate.h"
#include "widgets/DbArchiveConfigurationDialog.h"
#include "widgets/LoadingWheel.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QThread>
#include <QtDebug>

#include <memory>

namespace {
const QString kDatabaseFilter = QStringLiteral("Database (*.db)");

QString prefix(const char* signature)
{
    return QString::fromLatin1(getShortFunctionName(signature));
}

// Whether the path names the loaded results database (the same file once both are made canonical).
bool isCurrentDatabase(const QString& path)
{
    return StartupDatabases::samePath(path, Datas::getInstance()->getDatabaseLocation());
}

// The box of a file that checkDataBaseFile refused: why, when the check knows it (locked by another program, of a
// newer version, holding triggers or views of its own, a version record that makes no version, a journal beside it
// that is not its own or cannot be rolled back), otherwise as a file that cannot be loaded.
void showRefusal(UserAsker* asker, QWidget* parent, const QString& path, const DataBaseFileRefusal& refusal)
{
    const QString title = QCoreApplication::translate("MainWindow", "DCT_MOT_CANT_LOAD_DATABASE");
    switch (refusal.kind) {
    case DataBaseFileRefusal::REFUSAL_LOCKED:
        asker->critical(parent, title,
                        QCoreApplication::translate("MainWindow", "DCT_MOT_DB_PERCENT1_IS_LOCKED").arg(path));
        break;
    case DataBaseFileRefusal::REFUSAL_NEWER:
        asker->critical(
            parent, title,
            QCoreApplication::translate("MainWindow", "DCT_MOT_DB_PERCENT1_VERSION_PERCENT2_NEWEST_PERCENT3")
                .arg(path, refusal.fileVersion, refusal.newestVersion));
        break;
    case DataBaseFileRefusal::REFUSAL_FOREIGN_OBJECTS:
        asker->critical(parent, title,
                        QCoreApplication::translate("MainWindow", "DCT_MOT_DB_PERCENT1_HOLDS_FOREIGN_OBJECTS").arg(path)
                            + QLatin1Char('\n') + refusal.foreignObjects.join(QStringLiteral(", ")));
        break;
    case DataBaseFileRefusal::REFUSAL_NO_VERSION:
        asker->critical(parent, title,
                        QCoreApplication::translate("MainWindow", "DCT_MOT_DB_PERCENT1_MAKES_NO_VERSION").arg(path));
        break;
    case DataBaseFileRefusal::REFUSAL_FOREIGN_JOURNAL:
        asker->critical(parent, title,
                        QCoreApplication::translate("MainWindow", "DCT_MOT_DB_PERCENT1_JOURNAL_PERCENT2_NOT_ITS_OWN")
                            .arg(path, GenericDataBase::journalOf(path)));
        break;
    case DataBaseFileRefusal::REFUSAL_JOURNAL_NOT_WRITABLE:
        asker->critical(parent, title,
                        QCoreApplication::translate("MainWindow",
                                                    "DCT_MOT_DB_PERCENT1_JOURNAL_PERCENT2_FOLDER_PERCENT3_NOT_WRITABLE")
                            .arg(path, GenericDataBase::journalOf(path),
                                 QFileInfo(GenericDataBase::journalOf(path)).absolutePath()));
        break;
    default:
        asker->critical(parent, title, title + QLatin1Char('\n') + path);
        break;
    }
}

// What the check of a file found on its thread: whether it can be loaded, whether it is of an older version and
// then the version it holds (0 when it cannot be read) and, when too old for the schema steps, whether the import
// can take it over; or why it cannot be loaded.
struct FileCheck {
    bool accepted = false;
    bool older = false;
    int version = 0;
    bool convertible = false;
    DataBaseFileRefusal refusal;
};

// The version stored in the file, read read-only; 0 when it cannot be read.
int storedVersionOf(const QString& path)
{
    int version = 0;
    GenericDataBase candidate(path, QStringLiteral("QSQLITE"));
    candidate.setReadOnly(true);
    if (candidate.loadDataBase() && candidate.connection()) {
        version = candidate.getVersion();
        candidate.disconnection();
    }
    return version;
}
} // namespace

void MainWindow::initDatabaseCommands()
{
    m_pOwnAsker.reset(new UserAsker);
    m_pAsker = m_pOwnAsker.get();
    buildRecentFileActions();
    connect(ui->actionDefaultFile, &QAction::triggered, this, &MainWindow::onLoadDefaultDatabase);
    connect(ui->actionDBLocation, &QAction::triggered, this, &MainWindow::onDisplayDBLoaction);
    connect(Datas::getInstance(), &Datas::userDBLoaded, this, &MainWindow::onUserDBLoaded);
    connect(ui->menuLoadArchive, &QMenu::aboutToShow, this, &MainWindow::onMenuArchiveAboutToShow);
    connect(ui->actionBackup, &QAction::triggered, this, &MainWindow::createDatasBackup);
    connect(ui->actionLoadBackup, &QAction::triggered, this, &MainWindow::onLoadDataBase);
    connect(ui->actionDatabaseArchiveConfiguration, &QAction::triggered, this,
            &MainWindow::onDatabaseArchiveConfiguration);
}

void MainWindow::setAsker(UserAsker* asker)
{
    m_pAsker = asker ? asker : m_pOwnAsker.get();
    if (m_pLanguageMenu)
        m_pLanguageMenu->setAsker(m_pAsker);
}

QString MainWindow::backupFileName()
{
    return QStringLiteral("datas_") + QDateTime::currentDateTime().toString(QStringLiteral("dd_MM_yyyy_hh_mm_ss"))
           + QStringLiteral(".db");
}

QString MainWindow::archiveDirectory() const
{
    return m_pPrompts ? m_pPrompts->archiveParameters().m_sArchiveDirectory
                      : ParamOptnDbArchive::defaultArchiveDirectory();
}

void MainWindow::buildRecentFileActions()
{
    for (QAction* action : m_qlRecentFileActions) {
        ui->menuRecentFile->removeAction(action);
        delete action;
    }
    m_qlRecentFileActions.clear();
    Settings* settings = Settings::existingInstance();
    if (!settings)
        return;
    for (const QString& file : settings->getRecentFiles()) {
        if (file.isEmpty())
            continue;
        auto* action = new QAction(file, this);
        ui->menuRecentFile->addAction(action);
        connect(action, &QAction::triggered, this, &MainWindow::onRecentFile);
        m_qlRecentFileActions.append(action);
    }
}

void MainWindow::setOldDatabaseManager(TransferManagerOldDatabase* manager)
{
    m_pOldDatabaseManager = manager;
    if (manager)
        connect(manager, &TransferManagerOldDatabase::sg_cancelStarted, this, &MainWindow::onOldDatabaseCancelStarted,
                Qt::UniqueConnection);
}

// The import stops at its next check; until the run has ended, the abort text stands over the window. The end is
// taken from the manager's own report on this thread: it always follows a cancel of a running import, even when
// the storage thread finished just before the cancel.
void MainWindow::onOldDatabaseCancelStarted()
{
    auto* manager = qobject_cast<TransferManagerOldDatabase*>(sender());
    if (!manager || manager != m_pOldDatabaseManager)
        return;
    auto* wheel = new LoadingWheel(this, false);
    wheel->setText(QCoreApplication::translate("QObject", "DCT_MOT_ABORT"));
    wheel->show();
    connect(manager, &TransferManagerOldDatabase::sg_userDBLoaded, wheel, &LoadingWheel::ondestroy);
    connect(manager, &QObject::destroyed, wheel, &LoadingWheel::ondestroy);
}

void MainWindow::showLoadError(const QString& path)
{
    m_pAsker->critical(this, tr("DCT_MOT_CANT_LOAD_DATABASE"),
                       tr("DCT_MOT_CANT_LOAD_DATABASE") + QLatin1Char('\n') + path);
}

void MainWindow::loadInBackground(const QString& path)
{
    auto* wheel = new LoadingWheel(this, false);
    wheel->setText(tr("DCT_MOT_LOADING"));
    wheel->show();
    Datas* datas = Datas::getInstance();
    connect(datas, &Datas::userDBLoaded, wheel, &LoadingWheel::ondestroy);
    datas->loadUserDataBaseInBackground(path);
}

// Nothing is made or moved unless the import can take the old file over.
bool MainWindow::convertOldDatabase(QString path, bool convertible)
{
    TransferManagerOldDatabase* manager = m_pOldDatabaseManager;
    if (!manager || !convertible) {
        showLoadError(path);
        return false;
    }
    QString fresh;
    if (!StartupDatabases::createAutoDatabaseBackup(path, fresh)) {
        showLoadError(path);
        return false;
    }
    if (!m_pAsker->acknowledge(this, tr("DCT_MOT_UPDATE"), tr("DCT_MOT_UPDATE_BACKUP") + QLatin1Char('\n') + fresh))
        return true;
    if (!manager->openDataBase(path)) {
        showLoadError(path);
        return true;
    }
    LoaderWindow* loader = LoaderWindow::getInstance();
    loader->setControllerNumber(-1);
    loader->setStopButtonVisible(true);
    loader->reset();
    loader->setLoadType(1);
    Datas::getInstance()->openDataBase(fresh);
    disconnect(manager, &TransferManagerOldDatabase::sg_userDBLoaded, this, &MainWindow::onUserDBLoaded);
    connect(manager, &TransferManagerOldDatabase::sg_userDBLoaded, this, &MainWindow::onUserDBLoaded,
            Qt::UniqueConnection);
    manager->start();
    return true;
}

// A usable file of an older version: from 1.0.0.5 on it takes the schema steps in place and is loaded; an older
// one (or one whose version cannot be read) is converted into a fresh database.
bool MainWindow::updateOlderDatabase(const QString& path, int version, bool convertible)
{
    if (version == StoredVersion::kNotAVersion) {
        // A version that is none is not taken as an older one: the file is left as it is.
        qWarning().noquote() << prefix(__PRETTY_FUNCTION__) + QStringLiteral("No version : ") + path;
        DataBaseFileRefusal refusal;
        refusal.kind = DataBaseFileRefusal::REFUSAL_NO_VERSION;
        showRefusal(m_pAsker, this, path, refusal);
        return false;
    }
    if (version < 1005)
        return convertOldDatabase(path, convertible);
    auto* wheel = new LoadingWheel(this, false);
    wheel->setText(tr("DCT_MOT_LOADING"));
    wheel->show();
    connect(Datas::getInstance(), &Datas::userDBLoaded, wheel, &LoadingWheel::ondestroy);
    // The copies and the steps take as long as the file is large: they run on a thread of their own, which ends
    // in the background loading of the updated file (its end reaches onUserDBLoaded) or here with the error box.
    const auto updated = std::make_shared<bool>(false);
    QThread* worker = QThread::create([path, updated] {
        OptnDbUpdate update(nullptr);
        *updated = update.processDb(path, true);
    });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    const QPointer<LoadingWheel> shown(wheel);
    connect(worker, &QThread::finished, this, [this, updated, path, shown] {
        if (*updated)
            return;
        if (shown)
            shown->ondestroy();
        qWarning().noquote() << prefix(__PRETTY_FUNCTION__) + QStringLiteral("Error while updating ") + path;
        onUserDBLoaded(false, path);
    });
    worker->start();
    return true;
}

void MainWindow::onLoadDefaultDatabase()
{
    qDebug().noquote() << prefix(__PRETTY_FUNCTION__);
    const QString path = Datas::defaultDataBasePath();
    if (isCurrentDatabase(path)) {
        qDebug().noquote() << prefix(__PRETTY_FUNCTION__) + QStringLiteral("DB already loaded");
        return;
    }
    checkThenLoad(path);
}

void MainWindow::onRecentFile()
{
    qDebug().noquote() << prefix(__PRETTY_FUNCTION__);
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    const QString path = action->text();
    if (path.isEmpty())
        return;
    if (isCurrentDatabase(path)) {
        qDebug().noquote() << prefix(__PRETTY_FUNCTION__) + QStringLiteral("DB already loaded");
        return;
    }
    // Checked as every other file the menu loads: one locked by another program, or changed since it was
    // remembered, is told with its reason.
    checkThenLoad(path);
}

void MainWindow::onLoadDataBase()
{
    qDebug().noquote() << prefix(__PRETTY_FUNCTION__);
    const QString folder = AppFolders::dataBasesFolder();
    QDir().mkpath(folder);
    // The settings database lives in the same folder but holds no results: the dialog does not offer it.
    const QString path = m_pAsker->openFileNameHiding(this, tr("DCT_MOT_LOAD_DATABASE"), folder + QLatin1Char('/'),
                                                      kDatabaseFilter,
                                                      {QFileInfo(Settings::dataBasePath()).fileName()});
    if (path.isEmpty())
        return;
    if (isCurrentDatabase(path)) {
        qDebug().noquote() << prefix(__PRETTY_FUNCTION__) + QStringLiteral("DB already loaded");
        return;
    }
    onDatabaseSizeWarning(path, kMaxDatabaseSize);
    loadBackupDB(path);
}

bool MainWindow::loadBackupDB(const QString& sFileName)
{
    qDebug().noquote() << prefix(__PRETTY_FUNCTION__);
    return checkThenLoad(sFileName);
}

// Checks the file read-only (see Datas::checkDataBaseFile), and reads the version of an older one, on a thread of
// its own, which waits for a lock that another program holds up to the busy time-out while the window goes on
// answering under the wait wheel, which says so as soon as the lock is met; the load goes on, or the box tells why
// not, when it ends.
bool MainWindow::checkThenLoad(const QString& path)
{
    qDebug().noquote() << prefix(__PRETTY_FUNCTION__) + QStringLiteral("checking ") + path;
    auto* wheel = new LoadingWheel(this, false);
    wheel->setText(tr("DCT_MOT_LOADING"));
    // Centred again when the text of a wait for another program widens it.
    BoxPlace::keepOver(*wheel, this);
    wheel->show();
    const QPointer<LoadingWheel> shown(wheel);
    const auto outcome = std::make_shared<FileCheck>();
    // The import's manager is idle while no file is taken over; it opens and closes the old file on this thread.
    TransferManagerOldDatabase* manager = m_pOldDatabaseManager;
    QThread* worker = QThread::create([path, outcome, manager, shown] {
        Datas* datas = Datas::getInstance();
        // First without waiting for a lock: a file that another program holds is told on the wheel before its
        // wait, which may last the whole busy time-out.
        outcome->accepted = datas->checkDataBaseFile(path, outcome->older, outcome->refusal, false);
        if (!outcome->accepted && outcome->refusal.kind == DataBaseFileRefusal::REFUSAL_LOCKED) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [shown] {
                    if (shown)
                        shown->setText(
                            QCoreApplication::translate("KelvoAnalyzerApp", "DCT_MOT_WAITING_FOR_LOCKED_DATABASE"));
                },
                Qt::QueuedConnection);
            outcome->accepted = datas->checkDataBaseFile(path, outcome->older, outcome->refusal, true);
        }
        if (outcome->accepted && outcome->older)
            outcome->version = storedVersionOf(path);
        if (outcome->accepted && outcome->older && outcome->version != StoredVersion::kNotAVersion
            && outcome->version < 1005)
            outcome->convertible = manager && manager->isUpdatable(path);
    });
    worker->setObjectName(QStringLiteral("DatabaseFileCheck"));
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    connect(worker, &QThread::finished, this, [this, path, outcome, shown] {
        if (shown)
            shown->ondestroy();
        if (outcome->accepted)
            loadChecked(path, outcome->older, outcome->version, outcome->convertible);
        else
            showRefusal(m_pAsker, this, path, outcome->refusal);
    });
    // Waited for, like the other workers on the results database, before its connections close.
    Datas::getInstance()->adoptWorker(worker);
    worker->start();
    return true;
}

bool MainWindow::loadChecked(const QString& path, bool older, int version, bool convertible)
{
    if (older)
        return updateOlderDatabase(path, version, convertible);
    loadInBackground(path);
    return true;
}

void MainWindow::onMenuArchiveAboutToShow()
{
    ui->menuLoadArchive->clear();
    QDir folder(archiveDirectory());
    QStringList names = folder.entryList(QStringList{QStringLiteral("*.db")},
                                         QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Unsorted);
    OptnDbArchive::sortArchiveFilesByDate(names);
    for (const QString& name : names) {
        auto* action = new QAction(this);
        ui->menuLoadArchive->addAction(action);
        action->setText(QFileInfo(name).baseName());
        connect(action, &QAction::triggered, this, &MainWindow::onOpenArchive);
    }
}

void MainWindow::onOpenArchive()
{
    if (auto* action = qobject_cast<QAction*>(sender()))
        loadBackupDB(archiveDirectory() + QLatin1Char('/') + action->text() + QStringLiteral(".db"));
}

void MainWindow::onUserDBLoaded(bool bResult, QString sFileName)
{
    qDebug().noquote() << prefix(__PRETTY_FUNCTION__);
    if (!bResult) {
        // A failed import has told the user itself.
        if (!m_pOldDatabaseManager || sender() != m_pOldDatabaseManager)
            showLoadError(sFileName);
        return;
    }
    Settings* settings = Settings::existingInstance();
    if (!settings)
        return;
    if (sFileName.isEmpty()) {
        settings->setLastLoadedIsDefaultDB();
        return;
    }
    if (StartupDatabases::samePath(sFileName, Datas::defaultDataBasePath())) {
        settings->setLastLoadedIsDefaultDB();
        return;
    }
    Datas* datas = Datas::getInstance();
    if (sFileName == datas->getDatabaseLocation()) {
        rememberRecentFile(sFileName, datas->getCurrentDbType());
        return;
    }
    // Another file's type is read on a thread of its own, which waits for a lock that another program holds up
    // to the busy time-out while the window goes on answering.
    const auto type = std::make_shared<int>(TYPE_DATABASE_UNKNOWN);
    QThread* worker = QThread::create([sFileName, type] { *type = Datas::getDbTypeFromFile(sFileName); });
    worker->setObjectName(QStringLiteral("DatabaseTypeCheck"));
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    connect(worker, &QThread::finished, this, [this, sFileName, type] { rememberRecentFile(sFileName, *type); });
    datas->adoptWorker(worker);
    worker->start();
}

void MainWindow::rememberRecentFile(const QString& path, int type)
{
    Settings* settings = Settings::existingInstance();
    if (settings && type == TYPE_DATABASE_CURRENT && settings->addRecentFile(path))
        buildRecentFileActions();
}

bool MainWindow::startBackup(bool purge)
{
    const QString destination = m_pAsker->saveFileName(
        this, tr("DCT_MOT_BACKUP"), AppFolders::backupFolder() + QLatin1Char('/') + backupFileName(), kDatabaseFilter);
    if (destination.isEmpty())
        return false;
    // The run shows its progress and tells how it ended: written, not written, or written but not purged.
    BackupRun::start(this, *m_pAsker, destination, purge);
    return true;
}

void MainWindow::createDatasBackup()
{
    qDebug().noquote() << prefix(__PRETTY_FUNCTION__);
    startBackup(false);
}

void MainWindow::onLoadKelvo3DB(QStringList sPath)
{
    qDebug().noquote() << prefix(__PRETTY_FUNCTION__);
    if (!DatabaseSizeGate::passUnder(this, *m_pAsker, DatabaseSizeGate::ROAD_IMPORT, kMaxDatabaseSize,
                                     [this] { return startBackup(true); }))
        return;
    emit loadKelvo3DB(sPath);
}

void MainWindow::onDatabaseSizeWarning(QString strFile, qulonglong iMaxDatabaseSize)
{
    qDebug().noquote() << prefix(__PRETTY_FUNCTION__);
    const qint64 size = GenericDataBase::databaseBytes(strFile);
    if (size < 0 || static_cast<qulonglong>(size) < iMaxDatabaseSize)
        return;
    const QString text = tr("DCT_MOT_DB_FILE_IS") + QLatin1Char(' ') + Datas::sizeToMegaBytesText(size)
                         + tr("DCT_MOT_MEGA_BYTES") + QStringLiteral("\n (") + tr("DCT_MOT_OVER") + QLatin1Char(' ')
                         + Datas::sizeToMegaBytesText(static_cast<qint64>(iMaxDatabaseSize)) + tr("DCT_MOT_MEGA_BYTES")
                         + QStringLiteral(")\n ") + tr("DCT_MOT_CONFIGURE_BACKUP");
    m_pAsker->acknowledge(this, tr("DCT_MOT_DB_TOO_LARGE"), text);
}

void MainWindow::onDisplayDBLoaction()
{
    m_pAsker->acknowledge(this, QCoreApplication::translate("QObject", "DCT_MOT_DATABASE_FILE_LOCATION"),
                          Datas::getInstance()->getDatabaseLocation());
}

void MainWindow::onDatabaseArchiveConfiguration()
{
    // The dialog edits a copy, which it owns for its life; the copy is adopted only when the dialog is accepted.
    auto parameters = std::make_shared<ParamOptnDbArchive>();
    if (m_pPrompts)
        *parameters = m_pPrompts->archiveParameters();
    // Over the main window, which the window manager keeps under it whatever box it opens and closes; a quit
    // closes the main window and ends the program with the dialog open.
    auto* dialog = new DbArchiveConfigurationDialog(parameters.get(), this);
    if (!m_qlResultWindows.isEmpty()) {
        if (ControllerTreePanel* panel = m_qlResultWindows.first()->getControllerTreePanel())
            // Read again only when the results are gone: a purge stopped or failed (another program holding the
            // file, which the purge's box has told) changed nothing, and a read of the tree would meet the same
            // hold and tell it in a box of its own.
            connect(dialog, &DbArchiveConfigurationDialog::sg_purgeDbFinished, panel, [panel](bool purged) {
                if (purged)
                    panel->onModelChangeFromDeletion();
            });
    }
    QPointer<ApplicationPrompts> prompts(m_pPrompts);
    connect(dialog, &QDialog::finished, this, [dialog, parameters, prompts](int result) {
        if (result == QDialog::Accepted && prompts)
            prompts->setArchiveParameters(parameters.get());
        dialog->deleteLater();
    });
    openArchiveDialog(dialog);
}

void MainWindow::openArchiveDialog(DbArchiveConfigurationDialog* dialog)
{
    // The main window's keys do not reach it while the dialog is open: the quit shortcut is the dialog's too.
    dialog->addAction(ui->actionQuit);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->open();
}
