// LockedTemporaryFile: a new empty file beside a path under a hidden name (".<name>.XXXXXX", six letters or
// digits), for a copy that takes the path's name only once complete, or that is thrown away at the end. A lock
// (QLockFile, "<that name>.kelvo.lock") is taken before the file is made and held until the object has removed it
// (or let it go under another name): it dies with its process, so a later run tells a file a killed run left from
// one that another running program still writes. Before a new one is made, the leftovers of dead runs in its folder
// are swept (sweep()). A file that an export writes beside its name ("<name>.XXXXXX", where the file system makes
// no unnamed files) is locked the same way once open (lockOfOpenFile()).
// The file is made and removed by its name only: no descriptor of it stays open (SQLite opens it by its name, and
// closing a descriptor of ours would drop the locks of the process's connections on it).
// One object serves one thread; sweep() is thread-safe.
#pragma once

#include <QString>

#include <memory>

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
    // The lock, held, of the file open under descriptor when it has a name ("<name>.XXXXXX" or a hidden one of
    // this kind), to be held until that file is gone; null when it has none (nothing of it outlives the process)
    // or when the lock cannot be taken (logged: the file is then left to the user).
    static std::unique_ptr<QLockFile> lockOfOpenFile(int descriptor);
    // Removes, in folder, each temporary file of these kinds whose lock a dead run left, with the journal, log and
    // shared-memory file beside it and the lock; a lock another running program holds (or one of this process)
    // keeps its file. A file that cannot be told (a hidden one without a lock beside it, a lock that cannot be read
    // or taken over, one of another machine) is left and logged.
    static Swept sweep(const QString& folder);

private:
    LockedTemporaryFile(const QString& fileName, std::unique_ptr<QLockFile> lock);

    QString m_fileName;
    std::unique_ptr<QLockFile> m_lock;
    bool m_autoRemove = true;
};
