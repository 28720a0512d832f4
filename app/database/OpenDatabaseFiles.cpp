#include "database/OpenDatabaseFiles.h"

#include "utils/UncleanedPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>
#include <mutex>
#include <utility>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

// The files SQLite keeps beside a database, named after it.
const char* const kOpenDatabaseFilesCompanions[] = {"-journal", "-wal", "-shm"};

// The path with its links resolved as the system resolves them: the file's own when it exists, otherwise its
// folder's (a journal that is not there yet, also named by a link that leads to it), otherwise the cleaned absolute
// path. The text is never cleaned before: "link/.." is the folder above the link's target, not the link's own.
QString openDatabaseFilesResolved(const QString& path)
{
    QString current = UncleanedPath::absolute(path);
    for (int depth = 0; depth < UncleanedPath::kLinkDepth; ++depth) {
        const QString canonical = QFileInfo(current).canonicalFilePath();
        if (!canonical.isEmpty())
            return canonical;
        const QString folder = QFileInfo(UncleanedPath::folder(current)).canonicalFilePath();
        if (folder.isEmpty())
            break;
        const QString there = folder + (folder.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/"))
                              + current.mid(current.lastIndexOf(QLatin1Char('/')) + 1);
        // A link to a file that is not there yet leads a writer to its target: it is that name.
        const QString target = QFileInfo(there).isSymLink() ? UncleanedPath::linkTarget(there) : QString();
        if (target.isEmpty())
            return there;
        current = target;
    }
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// A file's device and inode, where the system tells them (known false otherwise, or where no file has the name).
struct OpenDatabaseFilesIdentity {
    bool known = false;
    uint64_t device = 0;
    uint64_t inode = 0;
    bool operator==(const OpenDatabaseFilesIdentity& other) const
    {
        return known && other.known && device == other.device && inode == other.inode;
    }
};

// The identity of the file a path leads to (its links followed, as SQLite's opening follows them).
OpenDatabaseFilesIdentity openDatabaseFilesIdentity(const QString& path)
{
    OpenDatabaseFilesIdentity identity;
#ifndef Q_OS_WIN
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) == 0) {
        identity.known = true;
        identity.device = static_cast<uint64_t>(info.st_dev);
        identity.inode = static_cast<uint64_t>(info.st_ino);
    }
#else
    Q_UNUSED(path)
#endif
    return identity;
}

// Whether two existing paths are one file by its device and inode: a hard link is a name of the file as much as its
// first one.
bool openDatabaseFilesSameInode(const QString& first, const QString& second)
{
    return openDatabaseFilesIdentity(first) == openDatabaseFilesIdentity(second);
}

// A held file: the absolute name it was opened by, and the file that name led to once there was one. A file renamed
// while open keeps its inode (SQLite's descriptor keeps it alive), which its name no longer finds.
struct OpenDatabaseFilesEntry {
    QString name;
    OpenDatabaseFilesIdentity identity;
};

// A file that its open made after its hold began is known from the first look at the held files that finds it.
void knowIdentity(OpenDatabaseFilesEntry& entry)
{
    if (!entry.identity.known)
        entry.identity = openDatabaseFilesIdentity(entry.name);
}

// The held files by their holds' numbers; a file held by several roads is there under each.
struct OpenDatabaseFilesTable {
    std::mutex mutex;
    std::map<uint64_t, OpenDatabaseFilesEntry> files;
    uint64_t lastId = 0;
};

OpenDatabaseFilesTable& openDatabaseFilesTable()
{
    static OpenDatabaseFilesTable table;
    return table;
}

} // namespace

OpenDatabaseFiles::Hold::Hold(const QString& path) : itsId(add(path)) {}

OpenDatabaseFiles::Hold::~Hold()
{
    end();
}

OpenDatabaseFiles::Hold::Hold(Hold&& other) noexcept : itsId(other.itsId)
{
    other.itsId = 0;
}

OpenDatabaseFiles::Hold& OpenDatabaseFiles::Hold::operator=(Hold&& other) noexcept
{
    if (this != &other) {
        end();
        itsId = other.itsId;
        other.itsId = 0;
    }
    return *this;
}

void OpenDatabaseFiles::Hold::end()
{
    if (itsId != 0)
        remove(itsId);
    itsId = 0;
}

QStringList OpenDatabaseFiles::files()
{
    OpenDatabaseFilesTable& table = openDatabaseFilesTable();
    QStringList held;
    std::lock_guard<std::mutex> lock(table.mutex);
    for (auto& entry : table.files) {
        knowIdentity(entry.second);
        if (!held.contains(entry.second.name))
            held << entry.second.name;
    }
    return held;
}

bool OpenDatabaseFiles::holds(const QString& path)
{
    if (names(files(), path, true))
        return true;
    const OpenDatabaseFilesIdentity target = openDatabaseFilesIdentity(path);
    if (!target.known)
        return false;
    OpenDatabaseFilesTable& table = openDatabaseFilesTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    for (auto& entry : table.files) {
        knowIdentity(entry.second);
        if (entry.second.identity == target)
            return true;
    }
    return false;
}

bool OpenDatabaseFiles::names(const QStringList& databases, const QString& path, bool databasesToo)
{
    if (path.isEmpty())
        return false;
    const QString target = openDatabaseFilesResolved(path);
    for (const QString& file : databases) {
        if (file.isEmpty())
            continue;
        const QString database = openDatabaseFilesResolved(file);
        if (databasesToo && (target == database || openDatabaseFilesSameInode(target, database)))
            return true;
        for (const char* companion : kOpenDatabaseFilesCompanions) {
            const QString beside = database + QLatin1String(companion);
            if (target == beside || openDatabaseFilesSameInode(target, beside))
                return true;
        }
    }
    return false;
}

uint64_t OpenDatabaseFiles::add(const QString& path)
{
    // SQLite's names of a database in memory and of a temporary one: no file.
    if (path.isEmpty() || path == QLatin1String(":memory:"))
        return 0;
    // Absolute by the folder the road opened it from: the folder may change before the file is looked for. Never
    // cleaned: SQLite, as the system, takes a ".." after a link to a folder to the folder above the link's target.
    OpenDatabaseFilesEntry entry{UncleanedPath::absolute(path), OpenDatabaseFilesIdentity()};
    entry.identity = openDatabaseFilesIdentity(entry.name);
    OpenDatabaseFilesTable& table = openDatabaseFilesTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    const uint64_t id = ++table.lastId;
    table.files.emplace(id, std::move(entry));
    return id;
}

void OpenDatabaseFiles::remove(uint64_t id)
{
    OpenDatabaseFilesTable& table = openDatabaseFilesTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    table.files.erase(id);
}
