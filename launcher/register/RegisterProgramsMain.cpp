// KelvoRegisterPrograms: writes the paths of installed (or built) programs into the launcher's store of the
// user, where no path is stored yet, as an installer does. Run by `make run-launcher` before the launcher.
//
// Usage: KelvoRegisterPrograms <value name>=<path>...
#include "LauncherPaths.h"
#include "ProgramRegistration.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include <cstdio>

// Handles each argument on its own, so a refused one does not keep the others from being
// registered. The exit code is 0 when all paths were written or already set, 1 when an argument
// was refused or the store failed, and 2 when no argument was given.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    // A help option anywhere wins: nothing is registered, even if valid arguments stand beside it.
    if (arguments.isEmpty() || arguments.contains(QStringLiteral("--help"))
        || arguments.contains(QStringLiteral("-h"))) {
        std::printf("Usage: KelvoRegisterPrograms <value name>=<path>...\n"
                    "Writes each program's path into the launcher's store (%s) when it holds none yet.\n"
                    "Value names: %s\n",
                    qPrintable(QDir::toNativeSeparators(LauncherPaths::keyFile(QStringLiteral("KelvoLauncher")))),
                    qPrintable(ProgramRegistration::programValueNames().join(QStringLiteral(", "))));
        return arguments.isEmpty() ? 2 : 0;
    }
    // mkpath() also succeeds when the folder already exists.
    if (!QDir().mkpath(LauncherPaths::userFolder())) {
        std::fprintf(stderr, "KelvoRegisterPrograms: the folder %s cannot be created\n",
                     qPrintable(LauncherPaths::userFolder()));
        return 1;
    }
    QSettings store(LauncherPaths::keyFile(QStringLiteral("KelvoLauncher")), QSettings::IniFormat);
    int exitCode = 0;
    for (const QString& argument : arguments) {
        QString valueName;
        QString path;
        QString reason;
        if (!ProgramRegistration::parse(argument, &valueName, &path, &reason)) {
            std::fprintf(stderr, "KelvoRegisterPrograms: %s\n", qPrintable(reason));
            exitCode = 1;
            continue;
        }
        // Prints the value as stored, so a relative path shows up absolute. False is no failure by
        // itself: a path that was already there is kept silently, and only a bad store status sets
        // the exit code. If a name is given twice, the first path written stays.
        if (ProgramRegistration::registerWhenUnset(store, valueName, path))
            std::printf("%s=%s\n", qPrintable(valueName), qPrintable(store.value(valueName).toString()));
        else if (store.status() != QSettings::NoError)
            exitCode = 1;
    }
    return exitCode;
}
