// LockedTemporaryFile: a new empty file beside a path under a hidden name (".<name>.XXXXXX", six letters or
// digits), for a copy that takes the path's name only once complete, or that is thrown away at the end. A lock
// (QLockFile, "<that name>.kelvo.lock") is taken before the file is made and held until the object has removed it
// (or let it go under another name): it dies with its process, so a later run tells a file a killed run left from
// one that another running program still writes. Before a new one is made, the leftovers of dead runs in its folder
// are swept (sweep()). A file that an export puts under a name beside its own ("<name>.XXXXXX") is locked the same
// way before it is made there (lockedBesideName()), and so is a private folder for files taken out of an archive
// ("temp-XXXXXX", newFolderIn()).
// The file is made and removed by its name only: no descriptor of it stays open (SQLite opens it by its name, and
// closing a descriptor of ours would drop the locks of the process's connections on it).
// One object serves one thread; the static calls are thread-safe.
#pragma once

#include <QIODevice>
#include <QString>

#include <functional>
#include <memory>

class QFile;
class QLockFile;

class LockedTemporaryFile {
public:
    // What a sweep did: the leftovers removed, and those left because it could not tell whether their run is dead
    // (each logged).
    struct Swept {
        int removed = 0;
        int untold = 0;
    };

    // A new empty file beside path, its lock held, the folder swept first; null, with why, when it cannot be made.
    static std::unique_ptr<LockedTemporaryFile> besidePath(const QString& path, QString& why);
    // Removes the file unless told not to (setAutoRemove(false)), then lets the lock go.
    ~LockedTemporaryFile();
    LockedTemporaryFile(const LockedTemporaryFile&) = delete;
    LockedTemporaryFile& operator=(const LockedTemporaryFile&) = delete;

    const QString& fileName() const { return m_fileName; }
    // Whether the destruction removes the file (it does unless told otherwise).
    void setAutoRemove(bool remove) { m_autoRemove = remove; }

    // The lock file of the temporary file at path.
    static QString lockFileOf(const QString& path);
    // What make() did with a name it was given.
    enum class Making { MADE, TAKEN, FAILED };
    // A name "<path>.XXXXXX" whose lock is taken before make(name, why) puts a file there (TAKEN when a file already
    // has that name: another name is tried); the lock, held, with the name, or null, with why, when no such file can
    // be made. The lock is to be held until the file is gone or has taken another name.
    static std::unique_ptr<QLockFile> lockedBesideName(const QString& path,
                                                       const std::function<Making(const QString&, QString&)>& make,
                                                       QString& name, QString& why);
    // A new private folder "<parent>/temp-XXXXXX" (six letters or digits), its lock ("<folder>.kelvo.lock") taken
    // before it is made, parent swept first; the lock, held, with the folder's path, or null, with why, when none
    // can be made. The lock is to be held until the folder and what it holds are removed (removeFolder()).
    static std::unique_ptr<QLockFile> newFolderIn(const QString& parent, QString& folder, QString& why);
    // Removes folder with everything in it, then lets its lock go; false (logged) when something stays, the lock
    // then held to the process's end (its file left for the sweep of a later run).
    static bool removeFolder(const QString& folder, std::unique_ptr<QLockFile> lock);
    // Opens file as a new file under such a name beside path, its lock taken first; the lock, held, or null, with
    // why, when no such file can be made.
    static std::unique_ptr<QLockFile> openBesideName(QFile& file, const QString& path, QIODevice::OpenMode mode,
                                                     QString& why);
    // Opens file as an unnamed file in path's folder (its bytes go with its last descriptor); false where the file
    // system makes none.
    static bool openUnnamedBeside(QFile& file, const QString& path, QIODevice::OpenMode mode);
    // Removes, in folder, each temporary file of these kinds whose lock a dead run left, with the journal, log and
    // shared-memory file beside it and the lock, and each such private folder with what it holds; a lock another
    // running program holds (or one of this process) keeps its file or folder. One that cannot be told (a hidden
    // file or such a folder without a lock beside it, a lock that cannot be read or taken over, one of another
    // machine) is left and logged; one that cannot be removed stays (logged) with its lock, held to the process's
    // end for a later run's sweep.
    static Swept sweep(const QString& folder);

private:
    LockedTemporaryFile(const QString& fileName, std::unique_ptr<QLockFile> lock);
    // lockedBesideName() for names "<start>XXXXXX"; path names the place in what is told.
    static std::unique_ptr<QLockFile> lockedName(const QString& start, const QString& path,
                                                 const std::function<Making(const QString&, QString&)>& make,
                                                 QString& name, QString& why);

    QString m_fileName;
    std::unique_ptr<QLockFile> m_lock;
    bool m_autoRemove = true;
};
