// The analyzer's program entry: prepares the process-wide services, builds the application object (which
// runs the whole visible start-up), tells a start-up problem and either runs the event loop or ends with -1
// (with 0, as after a quit, when a termination request ended the start-up).
//
// Options: --data-dir <folder> moves the per-user data folder (as KELVO_DATA_DIR does); -nolog writes no log
// file; --quit-after-start quits once the start-up is whole (the main window shown, its controllers trees filled,
// what the start asks answered), and tells messages on the standard error output instead of boxes (for scripted
// checks).
#include "berth/berthInfo.h"
#include "database/LockCloseVfs.h"
#include "framework/OXF.h"
#include "maintenance/ImportExportTypes.h"
#include "shell/KelvoAnalyzerApp.h"
#include "shell/LogFiles.h"
#include "shell/StartupStatus.h"
#include "shell/TerminationRequest.h"
#include "widgets/UserAsker.h"
#include "utils/BSDSocket.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QtDebug>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::printf("Usage: KelvoAnalyzer [--data-dir <folder>] [-nolog] [--quit-after-start]\n"
                        "  --data-dir <folder>  keep the databases, logs and backups in <folder>\n"
                        "                       (default $XDG_DATA_HOME/Kelvo; KELVO_DATA_DIR also moves it)\n"
                        "  -nolog               write no log file\n"
                        "  --quit-after-start   quit once the main window is shown and its controllers\n"
                        "                       trees are filled; messages go to the standard error\n"
                        "                       output instead of boxes\n");
            return 0;
        }
    }
    // Before the first connection: no close of a database file's descriptor drops a lock another thread took.
    LockCloseVfs::install();
    qRegisterMetaType<QSqlDatabase>("QSqlDatabase");
    qRegisterMetaType<berthInfo>("berthInfo");
    registerMaintenanceMetaTypes();

    // Window sizes are device-independent pixels: on a high-density screen the windows keep their size to
    // the eye. The attribute counts only when set before the application object.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    auto* app = new KelvoAnalyzerApp(argc, argv);
    // A run that ended by a fatal signal left its logs: they go into a crash archive now.
    QString crashArchive;
    if (app->startupStatus().state == StartupStatus::STATE_NORMAL)
        crashArchive = packCrashLogs();
    // The catcher goes in before the first line of the run, so a run whose start was logged is covered.
    installSignalCatcher();
    BSDSocket::initialize();
    qDebug() << "APPLICATION START";
    qDebug() << QCoreApplication::arguments();
    qDebug() << "Version " + QCoreApplication::applicationVersion();
    if (!crashArchive.isEmpty())
        qWarning().noquote() << "The previous run ended by a fatal signal; its logs are in " + crashArchive;
    if (!OXF::initialize(100, 100, true))
        qCritical() << "main : OXF::initialize KO";

    const StartupStatus status = app->startupStatus();
    const bool fatal = status.isFatal() || !app->getMainWindow();
    QString message = StartupMessage(status);
    if (message.isEmpty() && fatal && status.state == StartupStatus::STATE_NORMAL)
        message = QCoreApplication::translate("QObject", "DCT_MOT_APPLICATION_PERCENT1_CANT_START")
                      .arg(QStringLiteral("Kelvo Analyzer"));
    const QString title = QStringLiteral("Kelvo Analyzer");
    int exitCode = -1;
    if (TerminationRequest::wasRequested()) {
        // A termination request during the start-up ended it: the run ends as after a quit.
        qDebug() << "APPLICATION SIGNAL : TERMINATION REQUEST during the start-up";
        exitCode = 0;
    } else if (fatal) {
        if (!message.isEmpty())
            app->asker()->critical(UserAsker::boxOwner(app->mainWindow()), title, message);
    } else {
        // Told after what the start-up asks, as the last box of the start.
        if (!message.isEmpty() && !(status.databaseStatus & StartupStatus::DB_IMPORT_UPDATE))
            app->tellAtStartEnd(title, message);
        exitCode = QApplication::exec();
    }

    BSDSocket::uninitialize();
    qDebug() << "APPLICATION ENDED :" << exitCode;
    // The log files of a running analyzer are its own: a second start leaves them where they are.
    if (status.state == StartupStatus::STATE_NORMAL)
        archiveLogHistory();
    delete app;
    return exitCode;
}
