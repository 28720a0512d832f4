// ProgramRegistration: what an installer does for the launcher: it writes into the launcher's store the paths
// of the programs it has put on the machine, so that their buttons can start them. A path already in the store
// is the user's (or another installer's) and is kept. Any thread, on a store of its own.
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

class ProgramRegistration {
public:
    // The store's value names of the programs a path can be registered for, in the bar's order.
    static QStringList programValueNames();
    // Parses "<value name>=<path>" (e.g. "KelvoAnalyzer_path=/opt/kelvo/KelvoAnalyzer"): false, with the reason,
    // for another form, a value name the bar does not know, or a path that names no executable file.
    static bool parse(const QString& argument, QString* valueName, QString* path, QString* reason);
    // Writes the absolute path under the value name when the store holds no path there yet; true when written.
    static bool registerWhenUnset(QSettings& store, const QString& valueName, const QString& path);
};
