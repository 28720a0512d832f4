// ExportSaveFile: the file that an export writes (a CSV file, a result scan, a markup), written beside its name
// and put in place once complete as QSaveFile does, which never replaces a file the program itself holds open: the
// loaded results database, the settings database and every file a job has open or attached through SQLite meanwhile
// (OpenDatabaseFiles: an archive being written, an old database being read, an import's copy), under any of their
// names (a link, a hard link, another path), or the journals beside them. Putting a new file in place of one of
// those would leave the open connections writing into the removed file, and what they write would be lost; the open
// fails instead, and errorString() tells why (refusalText()). The backup, the controller file and the curve print,
// which write their files otherwise, ask heldByTheProgram() first.
// The file is written as an unnamed file where the file system makes them, otherwise under a name beside the chosen
// one ("<name>.XXXXXX"); the unnamed file takes such a name at the commit, before it takes the chosen one. Each such
// name's lock is taken before a file has the name (LockedTemporaryFile::lockedBesideName()): a run that ends
// unexpectedly leaves no file that no lock tells of, and the next export into its folder, which sweeps what such
// runs left there, removes it once its run is dead, and never while it is written.
// One object serves one thread; heldByTheProgram() is thread-safe.
#pragma once

#include <QFile>
#include <QString>

#include <memory>

class QLockFile;

class ExportSaveFile : public QFile {
public:
    explicit ExportSaveFile(const QString& name);
    // A file not committed is thrown away, before its lock goes.
    ~ExportSaveFile() override;

    // False, with refusalText() as the error string, for a file the program holds; otherwise opens the file written
    // beside the name (for writing only; the name's file, when there is one, keeps its bytes until the commit), with
    // the permissions of the name's file (false, logged, when it cannot have them).
    bool open(OpenMode mode) override;
    // The chosen name, also while the file is written beside it.
    QString fileName() const override;
    // Puts the file written in place of the chosen name once all of it is on the disk, and closes it; false, with
    // errorString(), when a write or the close failed, the writing was cancelled or the file cannot take the name
    // (the name's file is then left as it was, and the written one thrown away). The folder is synced after the
    // rename; its failure is logged only (the file is in place by then).
    bool commit();
    // Has the next commit() throw the file written away.
    void cancelWriting();

    // Whether path names a file the program holds open, or the rollback journal, write-ahead log or shared-memory
    // file beside one (ProgramDatabaseFiles::holds()).
    static bool heldByTheProgram(const QString& path);
    // Why such a file is not written.
    static QString refusalText();

protected:
    qint64 writeData(const char* data, qint64 len) override;

private:
    // Gives the unnamed file its name beside the chosen one (its lock taken first).
    bool nameUnnamed(QString& why);
    // The first failure of a write, kept until the commit (a later close would forget it).
    void keepWriteError();
    // Closes and removes the file written, then lets its lock go.
    void throwAway();

    QString m_target;
    // The file put in place: the chosen one, or the one its symbolic links lead to.
    QString m_final;
    // The name beside the chosen one that the file written has, empty while it has none.
    QString m_written;
    std::unique_ptr<QLockFile> m_lock;
    FileError m_writeError = NoError;
    QString m_writeErrorString;
    bool m_cancelled = false;
};
