#include "shell/KelvoAnalyzerApp.h"

#include "accesslevel/LocalAccessLevel.h"
#include "berth/CBerthConnection.h"
#include "berth/berthDiscovery.h"
#include "controllerstree/ControllerInfoDialog.h"
#include "controllerstree/ControllerTreePanel.h"
#include "database/Datas.h"
#include "discovery/ConfWindow.h"
#include "discovery/LoadInfoDialog.h"
#include "discovery/LoaderWindow.h"
#include "discovery/MetaTransferManager.h"
#include "discovery/TransferDialogLink.h"
#include "paths/AppFolders.h"
#include "resultwindows/ResultsWindow.h"
#include "settings/Settings.h"
#include "shell/AboutDialog.h"
#include "shell/ApplicationPrompts.h"
#include "shell/ConfDateTime.h"
#include "shell/BerthWarningPresenter.h"
#include "shell/ConsoleAsker.h"
#include "shell/LogFiles.h"
#include "shell/MainWindow.h"
#include "shell/MainWindowForm.h"
#include "shell/StartupDatabases.h"
#include "shell/StartupEnd.h"
#include "shell/TerminationRequest.h"
#include "tarn/TarnItemTableFolder.h"
#include "toolframes/BTCorruptedResultDump.h"
#include "transfer/TransferManagerKelvo3DB.h"
#include "transfer/TransferManagerOldDatabase.h"
#include "utils/FunctionName.h"
#include "utils/UncleanedPath.h"
#include "utils/LockedTemporaryFile.h"
#include "utils/DeferredErrorBox.h"
#include "utils/QtMessageLogOutput.h"
#include "widgets/CmdUndoBase.h"
#include "widgets/ErrorMessageUtils.h"
#include "widgets/KeyboardReturn.h"
#include "widgets/QuitShortcut.h"
#include "widgets/UserAsker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLockFile>
#include <QPointer>
#include <QRegExp>
#include <QtDebug>

#include <functional>

KelvoAnalyzerApp::KelvoAnalyzerApp(int& argc, char** argv, UserAsker* asker) : QApplication(argc, argv)
{
    // A termination request quits through the event loop, as the quit command does, from the first wait of the
    // start-up on (a request during the start-up stops it where it is).
    TerminationRequest::install(this);
    setApplicationName(QStringLiteral("Kelvo Analyzer"));
    setApplicationVersion(QString::fromLatin1(AboutDialog::kProgramVersion));
    const QStringList args = arguments();
    AppFolders::useArguments(args);
    // The device library reads its item tables from the read-only tarn/ folder.
    TarnDeviceManagerImplementationPkg::TarnItemTableFolder::set(
        QFile::encodeName(AppFolders::itemTableFolder()).constData());
    // The battery-tool result codecs keep the frames they could not make sense of in the user's data folder.
    BTCorruptedResultDump::setFolder(
        QFile::encodeName(AppFolders::dataFile(QStringLiteral("CorruptedResults"))).constData());
    if (asker) {
        m_pAsker = asker;
    } else {
        m_pOwnAsker.reset(quitsAfterStart(args) ? static_cast<UserAsker*>(new ConsoleAsker) : new UserAsker);
        m_pAsker = m_pOwnAsker.get();
    }
    AppContext::setUserAsker(m_pAsker);
    // Every box, question and wait of the program gives the keyboard back where the user was.
    KeyboardReturn::watch();
    // The data layer's helpers (tool files) ask for their error box through it.
    ErrorMessageUtils::registerDeferredErrorBox();
    m_pPrompts.reset(new ApplicationPrompts(m_pAsker));
    // The docking-station link shows its warnings through the same asker.
    m_pBerthWarnings.reset(new BerthWarningPresenter(m_pAsker));
    CBerthConnection::setWarningPresenter(m_pBerthWarnings.get());
    connect(m_pPrompts.get(), &ApplicationPrompts::sg_ControllerUpdateAnswer, this,
            &KelvoAnalyzerApp::sg_ControllerUpdateAnswer);
    connect(m_pPrompts.get(), &ApplicationPrompts::sg_lowBatteryAnswer, this, &KelvoAnalyzerApp::sg_lowBatteryAnswer);
    connect(m_pPrompts.get(), &ApplicationPrompts::sg_doArchiveAnswer, this, &KelvoAnalyzerApp::sg_doArchiveAnswer);

    // Only one analyzer per data folder; a lock left by a dead owner is taken over. A lock that cannot be made at
    // all (a read-only folder, one that cannot be created) means no other analyzer but a folder to write nothing in.
    m_pInstanceLock.reset(new QLockFile(lockFilePath()));
    m_pInstanceLock->setStaleLockTime(0);
    const bool locked = m_pInstanceLock->tryLock(0);
    // The log file of the data folder belongs to the analyzer that holds its lock: a second start writes nothing
    // into the running one's log (its lines go to the standard error output).
    if (locked && !args.contains(QStringLiteral("-nolog"))) {
        qInstallMessageHandler(logMessageHandler);
        // The lines of the data, transfer and model layers go into the same log file.
        QtMessageLogOutput::install();
    }
    qDebug() << "main : flag TEST_FLAG1 is NOT defined !";
    qDebug() << "main : flag TEST_FLAG is NOT defined !";
    setWindowIcon(QIcon(QStringLiteral(":/img/icones/kelvoAnalyzerIcon.png")));
    if (!locked) {
        if (m_pInstanceLock->error() == QLockFile::LockFailedError) {
            m_status.state = StartupStatus::STATE_ALREADY_RUNNING;
        } else {
            m_status.state = StartupStatus::STATE_DATA_FOLDER_NOT_WRITABLE;
            m_status.dataFolderPath = QDir::toNativeSeparators(AppFolders::dataFolder());
        }
        return;
    }

    m_pLocalAccessLevel = LocalAccessLevel::getInstance();
    if (!createSingletons())
        return;
    applyStyleSheet();
    if (m_status.isFatal() || TerminationRequest::wasRequested())
        return;
    // Closing the main window ends the run at once: a transfer's progress window shown again by a call still
    // queued would otherwise keep the program going with no main window.
    connect(this, &QGuiApplication::lastWindowClosed, this, &QCoreApplication::quit);
    m_pMainWindow->showMaximized();

    if (!m_pStartup->isOldFormatUpdatePending() && !m_status.loadedDatabasePath.isEmpty()
        && !(m_status.databaseStatus & StartupStatus::DB_LOCKED)) {
        // The file opened becomes the remembered one; one that another program held locked stays remembered in its
        // place, for the next start.
        if (Settings* settings = Settings::existingInstance()) {
            const QString defaultPath = AppFolders::dataBasesFolder() + QStringLiteral("/datas.db");
            if (StartupDatabases::samePath(m_status.loadedDatabasePath, defaultPath))
                settings->setLastLoadedIsDefaultDB();
            else
                settings->addRecentFile(m_status.loadedDatabasePath);
        }
    }

    loadArchiveParameters();
    // What runs that ended unexpectedly left beside the results databases and the archives (an import's copy of its
    // file, a copy in the making) and in the data folder (an imported export's extraction folder) goes; the files
    // that another running program writes stay. Beside a results file loaded through a link: in the link's folder
    // (older runs' copies) and in that of the file it leads to (an import's copy).
    const QString& loaded = m_status.loadedDatabasePath;
    QStringList swept;
    for (const QString& folder : {AppFolders::dataBasesFolder(), AppFolders::dataFolder(),
                                  loaded.isEmpty() ? QString() : UncleanedPath::folder(loaded),
                                  loaded.isEmpty() ? QString() : UncleanedPath::folderThroughLinks(loaded),
                                  m_pPrompts->archiveParameters().m_sArchiveDirectory}) {
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        if (canonical.isEmpty() || swept.contains(canonical))
            continue;
        swept << canonical;
        LockedTemporaryFile::sweep(canonical);
    }

    // The controllers tree of each open result window is filled on a worker after the main window shows, under its
    // wait box: what the start asks comes once they are filled (those of windows opened meanwhile too), each box alone
    // above the main window.
    const QPointer<MainWindow> main(m_pMainWindow);
    const auto panels = [main] {
        QList<ControllerTreePanel*> shown;
        if (main)
            for (ResultsWindow* window : main->resultWindows())
                if (ControllerTreePanel* panel = window ? window->getControllerTreePanel() : nullptr)
                    shown << panel;
        return shown;
    };
    m_pStartupEnd = new StartupEnd(panels, m_pPrompts.get(), this);
    // The log tells when the start has asked and told all it had to: nothing more of it comes.
    connect(m_pStartupEnd, &StartupEnd::sg_whole, this, [] { qDebug() << "START-UP WHOLE"; });
    m_pStartupEnd->askOnceTreesFilled([this] { askAtStart(); });
    // A scripted start ends once the start-up is whole.
    if (quitsAfterStart(args))
        connect(m_pStartupEnd, &StartupEnd::sg_whole, this, &QCoreApplication::quit, Qt::QueuedConnection);
}

void KelvoAnalyzerApp::askAtStart()
{
    const std::function<void()> steps[] = {
        [this] {
            if (!m_pStartup->isOldFormatUpdatePending())
                return;
            if (TransferManagerOldDatabase* manager = m_pStartup->oldDatabaseManager())
                connect(manager, &TransferManagerOldDatabase::sg_userDBLoaded, m_pMainWindow,
                        &MainWindow::onUserDBLoaded, Qt::UniqueConnection);
            m_pStartup->startOldFormatUpdate();
        },
        // The start's own file, while it is still the one open: one the user opened while the trees were filled
        // was warned about, or not, by its own load.
        [this] {
            if (StartupDatabases::samePath(m_status.loadedDatabasePath, Datas::getInstance()->getDatabaseLocation()))
                m_pMainWindow->onDatabaseSizeWarning(m_status.loadedDatabasePath, 0x40000000);
        },
        // An archive that a killed run left unfinished in the archive folder is finished on a worker under the wait
        // box; the archive is offered once that has been told.
        [this] {
            m_pPrompts->finishUnfinishedArchives();
            onArchive();
        },
    };
    // The quit command reaches from every box, which it ends as closed: once it was asked, nothing more is asked.
    for (const std::function<void()>& step : steps)
        if (!m_pPrompts->quitAsked())
            step();
}

void KelvoAnalyzerApp::tellAtStartEnd(const QString& title, const QString& text)
{
    const auto tell = [this, title, text] { m_pAsker->information(UserAsker::boxOwner(m_pMainWindow), title, text); };
    // (nothing once the quit was asked in a box of the start)
    if (m_pStartupEnd)
        m_pStartupEnd->tellAtTheEnd([this, tell] {
            if (!m_pPrompts->quitAsked())
                tell();
        });
    else
        tell();
}

KelvoAnalyzerApp::~KelvoAnalyzerApp()
{
    emit stopThread();
    CBerthConnection::setWarningPresenter(nullptr);
    // A transfer or an import may still be running when the user quits: its threads write into the results
    // database and read the settings, so the managers go first; each cancels its run and waits for its threads.
    MetaTransferManager::deleteInstance();
    TransferManagerKelvo3DB::deleteInstance();
    AppContext::setMainWindow(nullptr);
    delete m_pMainWindow;
    m_pMainWindow = nullptr;
    delete m_pConfWindow;
    m_pConfWindow = nullptr;
    // The docking-station links end here, while a termination request is still read as a quit and the application
    // object still delivers the queued calls their link layers' last sends wait for on the serial threads (as its
    // child they ended after both: each send waited for its time-out, and a request then killed the process).
    delete m_pBerthDiscovery;
    m_pBerthDiscovery = nullptr;
    // Likewise the update of an old-format database, whose manager the start-up owns.
    m_pStartup.reset();
    TransferDialogLink::uninstall();
    LoadInfoDialog::deleteInstance();
    // Its background loading and backup threads end before the connections close.
    Datas::deleteInstance();
    ControllerInfoDialog::deleteInstance();
    ConfDateTime::deleteInstance();
    Settings::deleteInstance();
    LoaderWindow::deleteInstance();
    if (m_pLocalAccessLevel) {
        LocalAccessLevel::deleteInstance();
        m_pLocalAccessLevel = nullptr;
    }
    // The asker this object set is let go (one set since, by a test, stays).
    if (&AppContext::userAsker() == m_pAsker)
        AppContext::setUserAsker(nullptr);
    DeferredErrorBox::setHandler(nullptr);
    qDebug() << "APPLICATION END";
    QtMessageLogOutput::uninstall();
}

bool KelvoAnalyzerApp::loadArchiveParameters()
{
    return m_pPrompts->loadArchiveParameters();
}

void KelvoAnalyzerApp::setArchiveParameters(const ParamOptnDbArchive* parameters)
{
    m_pPrompts->setArchiveParameters(parameters);
}

const ParamOptnDbArchive& KelvoAnalyzerApp::archiveParameters() const
{
    return m_pPrompts->archiveParameters();
}

void KelvoAnalyzerApp::onConfExit()
{
    m_pPrompts->onConfExit();
}

void KelvoAnalyzerApp::onDoArchiveRequest()
{
    m_pPrompts->onDoArchiveRequest();
}

void KelvoAnalyzerApp::onRecieveError(int, QString strErrMsg)
{
    qCritical().noquote() << getShortFunctionName(__PRETTY_FUNCTION__) << strErrMsg;
}

void KelvoAnalyzerApp::onControllerUpdateRequest(QString sOldControllerPath)
{
    m_pPrompts->onControllerUpdateRequest(sOldControllerPath);
}

void KelvoAnalyzerApp::onLowBatteryRequest(berthInfo p_berthInfo)
{
    m_pPrompts->onLowBatteryRequest(p_berthInfo);
}

void KelvoAnalyzerApp::onArchive()
{
    m_pPrompts->onArchive();
}

void KelvoAnalyzerApp::onAppendUndo(CmdUndoBase* command)
{
    delete command;
}

QString KelvoAnalyzerApp::lockFilePath()
{
    return AppFolders::dataFile(QStringLiteral("KelvoAnalyzer.lock"));
}

bool KelvoAnalyzerApp::quitsAfterStart(const QStringList& arguments)
{
    return arguments.contains(QStringLiteral("--quit-after-start"));
}

QString KelvoAnalyzerApp::oldDatabasePath() const
{
    return m_pStartup ? m_pStartup->oldDatabasePath() : m_status.requestedDatabasePath;
}

bool KelvoAnalyzerApp::createSingletons()
{
    qDebug() << "createSingletons";
    m_pStartup.reset(new StartupDatabases(m_status, m_pAsker));
    if (!m_pStartup->loadSettings())
        return false;
    connect(Settings::existingInstance(), &Settings::onError, this, &KelvoAnalyzerApp::onRecieveError,
            Qt::UniqueConnection);
    // The transfer managers made from here on report to the progress and information dialogs.
    TransferDialogLink::install();
    if (!m_pStartup->loadResultsDB())
        return false;
    ControllerInfoDialog::getInstance(nullptr);
    ConfDateTime::getInstance();
    MetaTransferManager::getInstance()->initConnections();
    qDebug() << "Create configuration window";
    createConfigurationWindow();
    qDebug() << "Create main window";
    createMainWindow();
    connectWindows(m_pMainWindow, m_pConfWindow, ControllerInfoDialog::getInstance());
    return true;
}

void KelvoAnalyzerApp::createConfigurationWindow()
{
    m_pBerthDiscovery = new berthDiscovery(this);
    MetaTransferManager::getInstance()->setBerthDiscovery(m_pBerthDiscovery);
    m_pConfWindow = new ConfWindow(m_pBerthDiscovery, nullptr);
    connect(m_pConfWindow, &QDialog::rejected, this, &KelvoAnalyzerApp::onConfExit);
    m_pPrompts->setConfigurationWindow(m_pConfWindow);
}

void KelvoAnalyzerApp::connectWindows(MainWindow* mainWindow, ConfWindow* confWindow, ControllerInfoDialog* infoDialog)
{
    connect(mainWindow, &MainWindow::changeConf, confWindow, &ConfWindow::newConfiguration);
    connect(mainWindow, &MainWindow::loadKelvo3DB, confWindow, &ConfWindow::loadKelvo3DB);
    connect(infoDialog, &ControllerInfoDialog::controllerIPChanged, mainWindow, &MainWindow::onUpdateControllerIP);
}

QMap<QString, QString> KelvoAnalyzerApp::parseOptions(const QStringList& strArgs)
{
    QMap<QString, QString> options;
    QString option;
    QString value;
    for (const QString& item : strArgs) {
        if (item.startsWith(QLatin1Char('-'))) {
            if (!option.isEmpty())
                options.insert(option, value);
            option = item;
            value.clear();
        } else if (!option.isEmpty()) {
            value += item;
        }
    }
    if (!option.isEmpty())
        options.insert(option, value);
    return options;
}

QString KelvoAnalyzerApp::runArguments(const QStringList& strArgs, ConfWindow* confWindow)
{
    const QMap<QString, QString> options = parseOptions(strArgs);
    const QString ip = QStringLiteral("-ip");
    const QString nb = QStringLiteral("-nb");
    const QString db = QStringLiteral("-db");
    const QRegExp address(
        QStringLiteral("(([01]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])\\.){3}([01]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])$"));
    const QRegExp count(QStringLiteral("([1-9]+[0-9]*)$"));
    for (auto it = options.constBegin(); it != options.constEnd(); ++it) {
        if ((it.key() == ip && address.indexIn(it.value()) < 0) || (it.key() == nb && count.indexIn(it.value()) < 0))
            return QStringLiteral("Bad arguments");
    }
    if (options.contains(nb)) {
        if (!options.contains(ip))
            return QStringLiteral("Too few arguments");
        if (options.contains(db))
            return QStringLiteral("Incompatible arguments");
        if (confWindow) {
            confWindow->setIPAddress(options.value(ip));
            confWindow->setResultsNumber(options.value(nb).toInt());
            confWindow->startManualConnection();
        }
    } else if (options.contains(ip)) {
        if (options.contains(db))
            return QStringLiteral("Too few arguments");
        if (confWindow) {
            confWindow->setIPAddress(options.value(ip));
            confWindow->startManualConnection();
        }
    } else if (options.contains(db)) {
        Datas::getInstance()->loadUserDataBaseInBackground(options.value(db));
    }
    return QString();
}

void KelvoAnalyzerApp::verifyArgs(QStringList strArgs)
{
    const QString error = runArguments(strArgs, m_pConfWindow);
    if (!error.isEmpty())
        onRecieveError(0, error);
    if (m_pMainWindow)
        m_pMainWindow->showMaximized();
}

void KelvoAnalyzerApp::createMainWindow()
{
    m_pMainWindow = new MainWindow(nullptr);
    AppContext::setMainWindow(m_pMainWindow);
    m_pMainWindow->setAsker(m_pAsker);
    m_pMainWindow->setPrompts(m_pPrompts.get());
    m_pStartup->wireOldDatabaseManager();
    m_pMainWindow->setOldDatabaseManager(m_pStartup->oldDatabaseManager());
    m_pPrompts->setMainWindow(m_pMainWindow);
    // Its quit command reaches from every box and dialog of the program.
    QuitShortcut::install(m_pMainWindow->form()->actionQuit);
}

bool KelvoAnalyzerApp::readStyleSheet(const QString& path, QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    file.close();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    text = QString::fromLatin1(bytes);
    return true;
}

void KelvoAnalyzerApp::applyStyleSheet()
{
    const QString path = AppFolders::resourceFolder() + QStringLiteral("/complete_stylesheet.qss");
    QString text;
    if (!readStyleSheet(path, text)) {
        qCritical().noquote() << "main : can't open stylesheet file : " + path;
        return;
    }
    setStyleSheet(text);
    qDebug() << "Load application stylesheet";
}

#include "moc_KelvoAnalyzerApp.cpp"
