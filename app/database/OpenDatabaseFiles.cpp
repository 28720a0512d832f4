#include "database/OpenDatabaseFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>
#include <mutex>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The files SQLite keeps beside a database, named after it.
const char* const kOpenDatabaseFilesCompanions[] = {"-journal", "-wal", "-shm"};

// The links followed at most, as a writer of the path follows them.
constexpr int kOpenDatabaseFilesLinkDepth = 128;

// The text of a link as it was written (relative to the link's folder, or absolute), uncleaned: a ".." in it is the
// system's to resolve past the links before it. Empty for no link.
QString openDatabaseFilesLinkText(const QString& link)
{
#ifdef Q_OS_WIN
    return QFileInfo(link).symLinkTarget();
#else
    QByteArray text(4096, '\0');
    const ssize_t length = ::readlink(QFile::encodeName(link).constData(), text.data(),
                                      static_cast<size_t>(text.size()));
    if (length <= 0 || length >= text.size())
        return QString();
    text.truncate(static_cast<int>(length));
    return QFile::decodeName(text);
#endif
}

// The path made absolute by the current folder, uncleaned: a ".." in it is the system's to resolve past the links
// before it, as SQLite's opening resolves it.
QString openDatabaseFilesAbsolute(const QString& path)
{
    return QDir::isAbsolutePath(path) ? path : QDir::currentPath() + QLatin1Char('/') + path;
}

// The path with its links resolved as the system resolves them: the file's own when it exists, otherwise its
// folder's (a journal that is not there yet, also named by a link that leads to it), otherwise the cleaned absolute
// path. The text is never cleaned before: "link/.." is the folder above the link's target, not the link's own.
QString openDatabaseFilesResolved(const QString& path)
{
    QString current = openDatabaseFilesAbsolute(path);
    for (int depth = 0; depth < kOpenDatabaseFilesLinkDepth; ++depth) {
        const QString canonical = QFileInfo(current).canonicalFilePath();
        if (!canonical.isEmpty())
            return canonical;
        const int slash = current.lastIndexOf(QLatin1Char('/'));
        const QString folder = QFileInfo(slash > 0 ? current.left(slash) : QStringLiteral("/")).canonicalFilePath();
        if (folder.isEmpty())
            break;
        const QString there = folder + (folder.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/"))
                              + current.mid(slash + 1);
        // A link to a file that is not there yet leads a writer to its target: it is that name.
        const QString target = QFileInfo(there).isSymLink() ? openDatabaseFilesLinkText(there) : QString();
        if (target.isEmpty())
            return there;
        current = QDir::isAbsolutePath(target) ? target : folder + QLatin1Char('/') + target;
    }
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Whether two existing paths are one file by its device and inode: a hard link is a name of the file as much as its
// first one.
bool openDatabaseFilesSameInode(const QString& first, const QString& second)
{
#ifdef Q_OS_WIN
    Q_UNUSED(first)
    Q_UNUSED(second)
    return false;
#else
    struct stat a {};
    struct stat b {};
    return ::stat(QFile::encodeName(first).constData(), &a) == 0
           && ::stat(QFile::encodeName(second).constData(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
#endif
}

// The held files by their holds' numbers; a file held by several roads is there under each.
struct OpenDatabaseFilesTable {
    std::mutex mutex;
    std::map<uint64_t, QString> files;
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
    for (const auto& entry : table.files)
        if (!held.contains(entry.second))
            held << entry.second;
    return held;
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
    const QString absolute = openDatabaseFilesAbsolute(path);
    OpenDatabaseFilesTable& table = openDatabaseFilesTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    const uint64_t id = ++table.lastId;
    table.files.emplace(id, absolute);
    return id;
}

void OpenDatabaseFiles::remove(uint64_t id)
{
    OpenDatabaseFilesTable& table = openDatabaseFilesTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    table.files.erase(id);
}
