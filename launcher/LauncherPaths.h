// LauncherPaths: where the launcher keeps and finds its files. programFolder() and setProgramFolder() are
// GUI thread only; the other functions are thread-safe.
#pragma once

#include <QString>

class LauncherPaths {
public:
    // Per-user folder of the launcher's writable files: "Kelvo" under the XDG config folder.
    static QString userFolder();
    // The per-user INI file that holds a key of the launcher's settings store (e.g. "KelvoLauncher").
    static QString keyFile(const QString& keyPath);
    // Folder of the read-only files shipped beside the program (style sheet, translations).
    static QString programFolder();
    // Replaces the program's folder for programFolder(); an empty text goes back to the program's own.
    static void setProgramFolder(const QString& folder);
};
