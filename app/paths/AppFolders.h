// AppFolders: where the analyzer finds its read-only files and where it writes.
// The read-only folder is the program's folder (virginDB/, tarn/, translations/, help/, the style sheet), or the
// folder of the built templates when the program runs from the build tree. Everything the program writes
// goes under the per-user data folder: $XDG_DATA_HOME/Kelvo (default ~/.local/share/Kelvo), moved by the
// KELVO_DATA_DIR environment variable or a --data-dir argument; it is made on first use.
// Thread-safe: the chosen folders are guarded by a mutex.
#pragma once

#include <QString>
#include <QStringList>

class AppFolders {
public:
    // The folder of the read-only files.
    static QString resourceFolder();
    // Replaces the read-only folder (an empty text goes back to the automatic choice).
    static void setResourceFolder(const QString& folder);

    // The per-user data folder, made when missing.
    static QString dataFolder();
    // Takes "--data-dir <folder>" or "--data-dir=<folder>" from the program's arguments; true when found.
    // Arguments without it leave the choice to the environment.
    static bool useArguments(const QStringList& arguments);

    // Folders and files under them.
    static QString templateFolder(); // <resources>/virginDB
    static QString templatePath(const QString& name); // <resources>/virginDB/<name>
    // <resources>/tarn/, with its separator: the device library puts the table file names right behind it.
    static QString itemTableFolder();
    static QString dataBasesFolder(); // <data>/DataBases
    static QString backupFolder(); // <data>/Backup, made when missing
    static QString dataFile(const QString& relative); // <data>/<relative>
};
