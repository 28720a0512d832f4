#include "widgets/ExportSaveFile.h"

#include "database/Datas.h"
#include "settings/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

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

} // namespace

ExportSaveFile::ExportSaveFile(const QString& name) : QSaveFile(name) {}

bool ExportSaveFile::open(OpenMode mode)
{
    if (heldByTheProgram(fileName())) {
        setErrorString(refusalText());
        return false;
    }
    return QSaveFile::open(mode);
}

bool ExportSaveFile::heldByTheProgram(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString target = exportSaveFileResolved(path);
    const QStringList held{Datas::loadedFile(), Settings::dataBasePath()};
    for (const QString& file : held) {
        if (file.isEmpty())
            continue;
        const QString database = exportSaveFileResolved(file);
        if (target == database)
            return true;
        for (const char* companion : kExportSaveFileCompanions)
            if (target == database + QLatin1String(companion))
                return true;
    }
    return false;
}

QString ExportSaveFile::refusalText()
{
    return QCoreApplication::translate("ExportSaveFile", "DCT_MOT_FILE_HELD_BY_THE_PROGRAM");
}
