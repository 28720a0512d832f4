/*
 * Builds the launcher's paths from the platform's configuration folder and the program's folder,
 * which a process-wide override can replace.
 */
#include "LauncherPaths.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace {
QString& programFolderOverride()
{
    static QString folder;
    return folder;
}
}

QString LauncherPaths::userFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Kelvo");
}

QString LauncherPaths::keyFile(const QString& keyPath)
{
    // "KelvoLauncher" gives "KelvoLauncher.ini" in the user folder; the folder itself is not
    // created here.
    return userFolder() + QLatin1Char('/') + keyPath + QStringLiteral(".ini");
}

QString LauncherPaths::programFolder()
{
    const QString& folder = programFolderOverride();
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

void LauncherPaths::setProgramFolder(const QString& folder)
{
    programFolderOverride() = folder;
}
