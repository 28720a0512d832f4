/*
 * Checks one "name=path" argument and stores the path only where the store has none.
 * programValueNames() is the single list behind both the check and its error text.
 * registerWhenUnset() checks neither name nor file, so parse() has to accept the argument first.
 */
#include "ProgramRegistration.h"

#include <QFileInfo>

QStringList ProgramRegistration::programValueNames()
{
    return {QStringLiteral("KelvoConfig_path"), QStringLiteral("KelvoMonitor_path"),
            QStringLiteral("KelvoAnalyzer_path"), QStringLiteral("KelvoFusion_path")};
}

bool ProgramRegistration::parse(const QString& argument, QString* valueName, QString* path, QString* reason)
{
    const int equal = argument.indexOf(QLatin1Char('='));
    // Catches a missing '=' (-1) and an empty name (0). Only the first '=' splits:
    // "KelvoFusion_path=/opt/a=b" gives the path "/opt/a=b".
    if (equal <= 0) {
        *reason = QStringLiteral("\"%1\" is not of the form <value name>=<path>").arg(argument);
        return false;
    }
    *valueName = argument.left(equal);
    *path = argument.mid(equal + 1);
    if (!programValueNames().contains(*valueName)) {
        *reason = QStringLiteral("\"%1\" is not a program's value of the launcher (%2)")
                      .arg(*valueName, programValueNames().join(QStringLiteral(", ")));
        return false;
    }
    const QFileInfo file(*path);
    if (path->isEmpty() || !file.isFile() || !file.isExecutable()) {
        *reason = QStringLiteral("\"%1\" is no executable file").arg(*path);
        return false;
    }
    return true;
}

bool ProgramRegistration::registerWhenUnset(QSettings& store, const QString& valueName, const QString& path)
{
    if (!store.value(valueName).toString().isEmpty())
        return false;
    store.setValue(valueName, QFileInfo(path).absoluteFilePath());
    // Writes at once, so that status() below tells whether the store took the value. False thus
    // means either a kept path or a failed write; the store's status tells them apart.
    store.sync();
    return store.status() == QSettings::NoError;
}
