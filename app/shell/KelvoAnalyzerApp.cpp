#include "shell/KelvoAnalyzerApp.h"

#include "accesslevel/LocalAccessLevel.h"
#include "database/Datas.h"
#include "paths/AppFolders.h"
#include "settings/Settings.h"
#include "shell/ApplicationPrompts.h"
#include "shell/ConfDateTime.h"
#include "shell/ConsoleAsker.h"
#include "shell/LogFiles.h"
#include "shell/MainWindow.h"
#include "shell/StartupDatabases.h"
#include "transfer/TransferManagerOldDatabase.h"
#include "utils/FunctionName.h"

#include <QFile>
#include <QIcon>
#include <QLockFile>
#include <QTimer>
#include <QtDebug>

KelvoAnalyzerApp::KelvoAnalyzerApp(int& argc, char** argv, UserAsker* asker) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Kelvo Analyzer"));
    const QStringList args = arguments();
    AppFolders::useArguments(args);
    if (asker) {
        m_pAsker = asker;
    } else {
        m_pOwnAsker.reset(quitsAfterStart(args) ? static_cast<UserAsker*>(new ConsoleAsker) : new UserAsker);
        m_pAsker = m_pOwnAsker.get();
    }
    m_pPrompts.reset(new ApplicationPrompts(m_pAsker));
    connect(m_pPrompts.get(), &ApplicationPrompts::sg_ControllerUpdateAnswer, this,
            &KelvoAnalyzerApp::sg_ControllerUpdateAnswer);
    connect(m_pPrompts.get(), &ApplicationPrompts::sg_lowBatteryAnswer, this, &KelvoAnalyzerApp::sg_lowBatteryAnswer);
    connect(m_pPrompts.get(), &ApplicationPrompts::sg_doArchiveAnswer, this, &KelvoAnalyzerApp::sg_doArchiveAnswer);

    if (!args.contains(QStringLiteral("-nolog")))
        qInstallMessageHandler(logMessageHandler);
    qDebug() << "main : flag TEST_FLAG1 is NOT defined !";
    qDebug() << "main : flag TEST_FLAG is NOT defined !";

    // Only one analyzer per data folder; a lock left by a dead owner is taken over.
    m_pInstanceLock.reset(new QLockFile(lockFilePath()));
    m_pInstanceLock->setStaleLockTime(0);
    const bool locked = m_pInstanceLock->tryLock(0);
    setWindowIcon(QIcon(QStringLiteral(":/img/icones/kelvoAnalyzerIcon.png")));
    if (!locked) {
        m_status.state = StartupStatus::STATE_ALREADY_RUNNING;
        return;
    }

    m_pLocalAccessLevel = LocalAccessLevel::getInstance();
    if (!createSingletons())
        return;
    applyStyleSheet();
    if (m_status.isFatal())
        return;
    m_pMainWindow->showMaximized();

    if (m_pStartup->isOldFormatUpdatePending()) {
        if (TransferManagerOldDatabase* manager = m_pStartup->oldDatabaseManager())
            connect(manager, &TransferManagerOldDatabase::sg_userDBLoaded, m_pMainWindow, &MainWindow::onUserDBLoaded,
                    Qt::UniqueConnection);
        m_pStartup->startOldFormatUpdate();
    } else if (!m_status.loadedDatabasePath.isEmpty()) {
        if (Settings* settings = Settings::existingInstance()) {
            const QString defaultPath = AppFolders::dataBasesFolder() + QStringLiteral("/datas.db");
            if (StartupDatabases::samePath(m_status.loadedDatabasePath, defaultPath))
                settings->setLastLoadedIsDefaultDB();
            else
                settings->addRecentFile(m_status.loadedDatabasePath);
        }
    }

    m_pMainWindow->onDatabaseSizeWarning(m_status.loadedDatabasePath, 0x40000000);
    loadArchiveParameters();
    onArchive();

    if (quitsAfterStart(args))
        QTimer::singleShot(0, this, &QCoreApplication::quit);
}

KelvoAnalyzerApp::~KelvoAnalyzerApp()
{
    emit stopThread();
    delete m_pMainWindow;
    m_pMainWindow = nullptr;
    m_pStartup.reset();
    Datas::deleteInstance();
    ConfDateTime::deleteInstance();
    Settings::deleteInstance();
    if (m_pLocalAccessLevel) {
        LocalAccessLevel::deleteInstance();
        m_pLocalAccessLevel = nullptr;
    }
    qDebug() << "APPLICATION END";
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

void KelvoAnalyzerApp::onAppendUndo(CmdUndoBase*) {}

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
    if (!m_pStartup->loadResultsDB())
        return false;
    ConfDateTime::getInstance();
    qDebug() << "Create main window";
    createMainWindow();
    return true;
}

void KelvoAnalyzerApp::createMainWindow()
{
    m_pMainWindow = new MainWindow(nullptr);
    m_pMainWindow->setAsker(m_pAsker);
    m_pMainWindow->setPrompts(m_pPrompts.get());
    m_pMainWindow->setOldDatabaseManager(m_pStartup->oldDatabaseManager());
    m_pPrompts->setMainWindow(m_pMainWindow);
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
