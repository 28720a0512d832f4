// ExportSaveFile: the file that an export writes (a CSV file, a result scan, a markup), written beside its name
// and put in place once complete as QSaveFile does, which never replaces a file the program itself holds open: the
// loaded results database, the settings database and every file a job has open or attached through SQLite meanwhile
// (OpenDatabaseFiles: an archive being written, an old database being read, an import's copy), under any of their
// names (a link, a hard link, another path), or the journals beside them. Putting a new file in place of one of those would leave the open connections writing
// into the removed file, and what they write would be lost; the open fails instead, and errorString() tells why
// (refusalText()). The backup, the controller file and the curve print, which write their files otherwise, ask
// heldByTheProgram() first.
// Where the file system makes no unnamed files, the file written beside the name ("<name>.XXXXXX") is locked while
// it is written (LockedTemporaryFile::lockOfOpenFile()), so that the next export into its folder, which sweeps what
// runs that ended unexpectedly left there, removes it once its run is dead, and never while it writes.
// One object serves one thread; heldByTheProgram() is thread-safe.
#pragma once

#include <QSaveFile>
#include <QString>

#include <memory>

class QLockFile;

class ExportSaveFile : public QSaveFile {
public:
    explicit ExportSaveFile(const QString& name);
    // A file not committed is thrown away, before its lock goes.
    ~ExportSaveFile() override;

    // False, with refusalText() as the error string, for a file the program holds; otherwise QSaveFile's open.
    bool open(OpenMode mode) override;

    // Whether path names a file the program holds open, or the rollback journal, write-ahead log or shared-memory
    // file beside one, once links are resolved; an existing file also by its device and inode (a hard link).
    static bool heldByTheProgram(const QString& path);
    // Why such a file is not written.
    static QString refusalText();

private:
    std::unique_ptr<QLockFile> m_lock;
};
