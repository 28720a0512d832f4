#include "maintenance/ProgramDatabaseFiles.h"

#include "database/Datas.h"
#include "database/OpenDatabaseFiles.h"
#include "settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

// The files SQLite keeps beside a database, named after it.
const char* const kProgramDatabaseFilesCompanions[] = {"-journal", "-wal", "-shm"};

// The links followed at most, as a writer of the path follows them.
constexpr int kProgramDatabaseFilesLinkDepth = 128;

// The path with its links resolved: the file's own when it exists, otherwise its folder's (a journal that is not
// there yet, also named by a link that leads to it), otherwise the cleaned absolute path.
QString programDatabaseFilesResolved(const QString& path)
{
    // A link to a file that is not there yet leads a writer to its target: it is that name.
    QFileInfo info(path);
    for (int depth = 0; depth < kProgramDatabaseFilesLinkDepth && info.isSymLink() && !info.exists(); ++depth)
        info.setFile(info.symLinkTarget());
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (!folder.isEmpty())
        return folder + QLatin1Char('/') + info.fileName();
    return QDir::cleanPath(info.absoluteFilePath());
}

// Whether two existing paths are one file by its device and inode: a hard link is a name of the file as much as its
// first one.
bool programDatabaseFilesSameInode(const QString& first, const QString& second)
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

} // namespace

bool ProgramDatabaseFiles::holds(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString target = programDatabaseFilesResolved(path);
    QStringList held{Datas::loadedFile(), Settings::dataBasePath()};
    held << OpenDatabaseFiles::files();
    for (const QString& file : held) {
        if (file.isEmpty())
            continue;
        const QString database = programDatabaseFilesResolved(file);
        if (target == database || programDatabaseFilesSameInode(target, database))
            return true;
        for (const char* companion : kProgramDatabaseFilesCompanions) {
            const QString beside = database + QLatin1String(companion);
            if (target == beside || programDatabaseFilesSameInode(target, beside))
                return true;
        }
    }
    return false;
}
