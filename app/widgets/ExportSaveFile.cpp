#include "widgets/ExportSaveFile.h"

#include "database/Datas.h"
#include "database/OpenDatabaseFiles.h"
#include "settings/Settings.h"
#include "utils/LockedTemporaryFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStringList>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

// The files SQLite keeps beside a database, named after it.
const char* const kExportSaveFileCompanions[] = {"-journal", "-wal", "-shm"};

// The path with its links resolved: the file's own when it exists, otherwise its folder's (a journal that is not
// there yet), otherwise the cleaned absolute path.
QString exportSaveFileResolved(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (!folder.isEmpty())
        return folder + QLatin1Char('/') + info.fileName();
    return QDir::cleanPath(info.absoluteFilePath());
}

// Whether two existing paths are one file by its device and inode: a hard link is a name of the file as much as its
// first one, and writing through it writes the file. Looked at by stat(), which opens no descriptor.
bool exportSaveFileSameInode(const QString& first, const QString& second)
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

ExportSaveFile::ExportSaveFile(const QString& name) : QSaveFile(name) {}

ExportSaveFile::~ExportSaveFile()
{
    if (isOpen()) {
        cancelWriting();
        commit();
    }
}

bool ExportSaveFile::open(OpenMode mode)
{
    if (heldByTheProgram(fileName())) {
        setErrorString(refusalText());
        return false;
    }
    LockedTemporaryFile::sweep(QFileInfo(fileName()).absolutePath());
    if (!QSaveFile::open(mode))
        return false;
    m_lock = LockedTemporaryFile::lockOfOpenFile(handle());
    return true;
}

bool ExportSaveFile::heldByTheProgram(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString target = exportSaveFileResolved(path);
    QStringList held{Datas::loadedFile(), Settings::dataBasePath()};
    held << OpenDatabaseFiles::files();
    for (const QString& file : held) {
        if (file.isEmpty())
            continue;
        const QString database = exportSaveFileResolved(file);
        if (target == database || exportSaveFileSameInode(target, database))
            return true;
        for (const char* companion : kExportSaveFileCompanions) {
            const QString beside = database + QLatin1String(companion);
            if (target == beside || exportSaveFileSameInode(target, beside))
                return true;
        }
    }
    return false;
}

QString ExportSaveFile::refusalText()
{
    return QCoreApplication::translate("ExportSaveFile", "DCT_MOT_FILE_HELD_BY_THE_PROGRAM");
}
