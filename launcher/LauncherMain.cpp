#include "LauncherMain.h"

#include "KelvoBar.h"
#include "LauncherPaths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>

#include <memory>

int LauncherMain::run(int argc, char* argv[])
{
    // One launcher per user. The lock names its owner's process, so a launcher that died leaves no
    // lock behind that would keep the next one from starting.
    QDir().mkpath(LauncherPaths::userFolder());
    QLockFile instanceLock(LauncherPaths::userFolder() + QStringLiteral("/{KELVOLAUNCHER}.lock"));
    instanceLock.setStaleLockTime(0);
    if (!instanceLock.tryLock(0))
        return 0;

    int exitCode = 0;
    {
        QApplication application(argc, argv);
        auto bar = std::make_unique<KelvoBar>(nullptr, Qt::WindowFlags());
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
