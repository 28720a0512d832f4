// libFuzzer target: arbitrary bytes as a controller's database export zip file, loaded by the import transfer:
// only the two database entries may be written, under their own names, in one fresh folder directly under the
// data folder (with that folder's lock beside it), and nothing stays there once the databases are released. Inputs
// up to 256 KiB; archives that declare more than 32 MiB in all are skipped, so that one run stays small.
#include "FuzzInput.h"

#include "paths/AppFolders.h"
#include "transfer/TransferKelvo3DBImport.h"

#include <quazip.h>
#include <quazipfileinfo.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr size_t kMaxInput = 256 * 1024;
constexpr quint64 kMaxDeclared = 32u * 1024u * 1024u;

// Every file under the folder.
QStringList filesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

bool declaresTooMuch(const QString& zipFile)
{
    QuaZip zip(zipFile);
    if (!zip.open(QuaZip::mdUnzip))
        return false;
    quint64 total = 0;
    for (const QuaZipFileInfo64& info : zip.getFileInfoList64())
        total += info.uncompressedSize;
    return total > kMaxDeclared;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_export_archive";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static QTemporaryDir root;
    static const bool folders = [] {
        qputenv("KELVO_DATA_DIR", (root.path() + QStringLiteral("/data")).toUtf8());
        return QDir().mkpath(root.path() + QStringLiteral("/data"))
               && QDir().mkpath(root.path() + QStringLiteral("/in"));
    }();
    if (!folders || !FuzzInput::accepted(size) || size > kMaxInput)
        return 0;

    const QString zipFile = root.path() + QStringLiteral("/in/export.zip");
    {
        QFile file(zipFile);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    if (declaresTooMuch(zipFile))
        return 0;

    TransferKelvo3DBImport transfer(nullptr, nullptr, nullptr, nullptr);
    (void)transfer.loadDatabase(zipFile);
    (void)transfer.getParamDatabaseStatus();
    (void)transfer.getResultDatabaseStatus();
    (void)transfer.loadParamControllerInfos();
    (void)transfer.isSameController();

    const QString dataFolder = QDir(AppFolders::dataFolder()).canonicalPath();
    for (const QString& file : filesUnder(root.path())) {
        if (file == zipFile)
            continue;
        const QFileInfo info(file);
        // The extraction folder's lock sits beside the folder, directly in the data folder, while the folder lives.
        const QString lockSuffix = QStringLiteral(".kelvo.lock");
        if (info.fileName().startsWith(QLatin1String("temp-")) && info.fileName().endsWith(lockSuffix)
            && info.dir().canonicalPath() == dataFolder
            && QFileInfo(file.left(file.size() - lockSuffix.size())).isDir())
            continue;
        // SQLite's own side files of an extracted database may sit beside it.
        const bool named = info.fileName().startsWith(QLatin1String("Kelvo3params.db"))
                           || info.fileName().startsWith(QLatin1String("Kelvo3results.db"));
        if (!named || QFileInfo(info.path()).dir().canonicalPath() != dataFolder)
            std::abort();
    }
    transfer.releaseDatabases();
    for (const QString& file : filesUnder(root.path()))
        if (file != zipFile)
            std::abort();
    return 0;
}
