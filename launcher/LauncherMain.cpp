#include "LauncherMain.h"

#include "KelvoBar.h"
#include "LauncherPaths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLockFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Creates the folder and every missing folder above it; on failure gives the system's reason.
bool makeFolder(const QString& path, QString* reason)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString level;
    for (const QString& part : absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        level += QLatin1Char('/') + part;
        if (::mkdir(QFile::encodeName(level).constData(), 0777) == 0)
            continue;
        const int error = errno;
        if (error == EEXIST && QFileInfo(level).isDir())
            continue;
        *reason = qt_error_string(error == EEXIST ? ENOTDIR : error);
        return false;
    }
    return true;
}

// Why files cannot be made in an existing folder.
QString writeRefusal(const QString& folder)
{
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0)
        return qt_error_string(errno);
    return QStringLiteral("its lock file cannot be written");
}

int refuseToStart(const QString& what, const QString& folder, const QString& reason)
{
    const QString line
        = QStringLiteral("Kelvo Launcher: the configuration folder \"%1\" %2: %3\n").arg(folder, what, reason);
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    return 1;
}

}

int LauncherMain::run(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(usage().toLocal8Bit().constData(), stdout);
            std::fflush(stdout);
            return 0;
        }
    }
    // The bar's sizes are device-independent pixels: on a high-density screen it keeps its size to the eye.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);

    // One launcher per user. The lock names its owner's process, so a launcher that died leaves no
    // lock behind that would keep the next one from starting. A folder that cannot hold the launcher's
    // files is said so: it is not another launcher.
    const QString folder = LauncherPaths::userFolder();
    QString reason;
    if (!makeFolder(folder, &reason))
        return refuseToStart(QStringLiteral("cannot be created"), folder, reason);
    QLockFile instanceLock(folder + QStringLiteral("/{KELVOLAUNCHER}.lock"));
    instanceLock.setStaleLockTime(0);
    if (!instanceLock.tryLock(0)) {
        if (instanceLock.error() == QLockFile::LockFailedError)
            return 0;
        return refuseToStart(QStringLiteral("cannot be written"), folder, writeRefusal(folder));
    }

    int exitCode = 0;
    {
        QApplication application(argc, argv);
        // The bar is a tool window, which Qt does not count: closing the last dialog must not end the
        // program. Only the exit entry, or closing the bar itself, does.
        application.setQuitOnLastWindowClosed(false);
        auto bar = std::make_unique<KelvoBar>(nullptr, Qt::WindowFlags());
        application.setWindowIcon(bar->windowIcon());
        bar->show();
        const QString styleSheet = loadStyleSheet();
        if (!styleSheet.isEmpty())
            application.setStyleSheet(styleSheet);
        exitCode = application.exec();
        bar.reset();
    }
    instanceLock.unlock();
    return exitCode;
}

QString LauncherMain::loadStyleSheet()
{
    QFile file(LauncherPaths::programFolder() + QStringLiteral("/stylesheet.qss"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readAll());
}

QString LauncherMain::usage()
{
    return QStringLiteral(
               "Usage: KelvoLauncher [--help]\n"
               "Shows the Kelvo bar at an edge of the screen, with a button per program; a button starts its program\n"
               "from the path in the store %1 (KelvoConfig_path, KelvoMonitor_path, KelvoAnalyzer_path,\n"
               "KelvoFusion_path) and is disabled while the store names no executable file. The web tool opens at\n"
               "KelvoNet_path. One launcher runs per user; a second one ends at once.\n"
               "  --help, -h  print this text and end\n")
        .arg(LauncherPaths::keyFile(QStringLiteral("KelvoLauncher")));
}
