#include "shell/KelvoAnalyzerApp.h"

#include "accesslevel/LocalAccessLevel.h"
#include "database/Datas.h"
#include "paths/AppFolders.h"
#include "settings/Settings.h"
#include "shell/ConfDateTime.h"
#include "shell/ConsoleAsker.h"
#include "shell/LogFiles.h"
#include "shell/MainWindow.h"
#include "shell/StartupDatabases.h"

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

    loadArchiveParameters();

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
    return ParamOptnDbArchive::loadFromSettings(Settings::existingInstance(), m_archiveParameters);
}

void KelvoAnalyzerApp::setArchiveParameters(const ParamOptnDbArchive* parameters)
{
    Settings* settings = Settings::existingInstance();
    if (settings == nullptr || parameters == nullptr)
        return;
    m_archiveParameters = *parameters;
    ParamOptnDbArchive::saveToSettings(settings, m_archiveParameters);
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
