#include "transfer/ExportArchive.h"

#include "maintenance/ProgramDatabaseFiles.h"
#include "paths/AppFolders.h"
#include "utils/AppLog.h"
#include "utils/LockedTemporaryFile.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>

#include <QFile>
#include <QStorageInfo>
#include <QLockFile>

#include <algorithm>

#include <zlib.h>

#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const char* const kExportArchiveUnit = "ExportArchive";

// The Unix file type bits that zip tools keep in the high half of the external attributes.
constexpr quint32 kUnixTypeMask = 0170000;
constexpr quint32 kUnixLink = 0120000;

bool isLink(const QuaZipFileInfo64& info)
{
    return ((info.externalAttr >> 16) & kUnixTypeMask) == kUnixLink;
}

// Inflates a raw deflate stream chunk by chunk; the stream's own end is recorded.
class Inflater {
public:
    Inflater() { m_ok = inflateInit2(&m_stream, -MAX_WBITS) == Z_OK; }
    ~Inflater() { inflateEnd(&m_stream); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    // Hands every piece of output to sink (false from sink stops); false on damaged data or a stopped sink.
    template <typename Sink>
    bool feed(const QByteArray& input, const Sink& sink)
    {
        if (!m_ok)
            return false;
        m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData()));
        m_stream.avail_in = static_cast<uInt>(input.size());
        char buffer[65536];
        while (m_stream.avail_in > 0 && !m_ended) {
            m_stream.next_out = reinterpret_cast<Bytef*>(buffer);
            m_stream.avail_out = sizeof(buffer);
            const int result = inflate(&m_stream, Z_NO_FLUSH);
            if (result != Z_OK && result != Z_STREAM_END)
                return false;
            m_ended = result == Z_STREAM_END;
            const int produced = static_cast<int>(sizeof(buffer) - m_stream.avail_out);
            if (produced > 0 && !sink(buffer, produced))
                return false;
            if (result == Z_OK && produced == 0 && m_stream.avail_in > 0 && m_stream.avail_out > 0)
                return false;
        }
        return true;
    }
    bool ended() const { return m_ended; }

private:
    z_stream m_stream{};
    bool m_ok = false;
    bool m_ended = false;
};
} // namespace

ExportArchive::EStatus ExportArchive::copyEntry(QuaZip& zip, const QuaZipFileInfo64& info, QFile& out,
                                                const std::function<bool()>& stopped)
{
    // The entry is read raw and inflated here, so that its output is counted against the declared size
    // whatever the compressed data holds.
    QuaZipFile in(&zip);
    int method = 0;
    int level = 0;
    if (!in.open(QIODevice::ReadOnly, &method, &level, true) || (method != 0 && method != Z_DEFLATED)) {
        APP_WARNING(kExportArchiveUnit, QStringLiteral("Entry refused: ") + info.name);
        return ARCHIVE_ENTRY_REFUSED;
    }
    // The size checked against the limit before the copy; the count below stops at it whatever the data holds.
    const quint64 declared = std::min(info.uncompressedSize, kEntryLimit);
    quint64 written = 0;
    uLong crc = crc32(0L, Z_NULL, 0);
    EStatus status = ARCHIVE_EXTRACTED;
    const auto sink = [&](const char* data, int size) {
        // Asked at every piece of output: a piece of input can inflate to a thousand times its size.
        if (stopped && stopped()) {
            APP_WARNING(kExportArchiveUnit, QStringLiteral("Extraction stopped: ") + info.name);
            status = ARCHIVE_STOPPED;
            return false;
        }
        written += static_cast<quint64>(size);
        if (written > declared) {
            APP_WARNING(kExportArchiveUnit, QStringLiteral("Entry longer than declared: ") + info.name);
            status = ARCHIVE_ENTRY_REFUSED;
            return false;
        }
        crc = crc32(crc, reinterpret_cast<const Bytef*>(data), static_cast<uInt>(size));
        if (out.write(data, size) != size) {
            APP_CRITICAL(kExportArchiveUnit, QStringLiteral("Can't write ") + out.fileName());
            status = ARCHIVE_WRITE_FAILED;
            return false;
        }
        return true;
    };
    Inflater inflater;
    for (;;) {
        const QByteArray chunk = in.read(65536);
        if (chunk.isEmpty())
            break;
        const bool fed = method == 0 ? sink(chunk.constData(), chunk.size()) : inflater.feed(chunk, sink);
        if (!fed) {
            if (status == ARCHIVE_EXTRACTED) {
                APP_WARNING(kExportArchiveUnit, QStringLiteral("Entry damaged: ") + info.name);
                status = ARCHIVE_ENTRY_REFUSED;
            }
            return status;
        }
    }
    if ((method != 0 && !inflater.ended()) || written != info.uncompressedSize || crc != info.crc || !out.flush()) {
        APP_WARNING(kExportArchiveUnit, QStringLiteral("Entry damaged: ") + info.name);
        return ARCHIVE_ENTRY_REFUSED;
    }
    return ARCHIVE_EXTRACTED;
}

const QString ExportArchive::PARAMS_ENTRY = QStringLiteral("Kelvo3params.db");
const QString ExportArchive::RESULTS_ENTRY = QStringLiteral("Kelvo3results.db");

ExportArchive::ExportArchive() = default;

ExportArchive::~ExportArchive()
{
    removeFolder();
}

QString ExportArchive::folder() const
{
    return m_folder.isEmpty() ? QString() : m_folder + QLatin1Char('/');
}

void ExportArchive::removeFolder()
{
    if (m_folder.isEmpty())
        return;
    LockedTemporaryFile::removeFolder(m_folder, std::move(m_folderLock));
    m_folder.clear();
}

bool ExportArchive::regularFile(const QString& zipFile, const std::function<bool()>& stopped)
{
    // A device is never opened: the opening of a serial port's changes its lines, which some controllers take for a
    // reset.
    const QByteArray path = QFile::encodeName(zipFile);
    struct stat named;
    if (::stat(path.constData(), &named) != 0 || !(S_ISREG(named.st_mode) || S_ISFIFO(named.st_mode)))
        return false;
    // Opened without blocking: the opening of a pipe for reading would wait for a writer, with no end but one.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status;
    const bool known = ::fstat(fd, &status) == 0;
    const bool regular = known && S_ISREG(status.st_mode);
    if (known && S_ISFIFO(status.st_mode)) {
        // No event comes before a writer has opened the pipe; a stop ends the wait.
        pollfd pipe = {fd, POLLIN, 0};
        while (!(stopped && stopped())) {
            const int ready = ::poll(&pipe, 1, 100);
            if (ready > 0 || (ready < 0 && errno != EINTR))
                break;
        }
    }
    ::close(fd);
    return regular;
}

ExportArchive::EStatus ExportArchive::extract(const QString& zipFile, const std::function<bool()>& stopped)
{
    removeFolder();
    m_refusedEntry.clear();
    // A database file the program holds open is no export, and is never opened here: the close of a descriptor of
    // it would drop the locks of the program's connections on it, and another program could then write it beside
    // them.
    if (ProgramDatabaseFiles::holds(zipFile)) {
        APP_WARNING(kExportArchiveUnit,
                    QStringLiteral("Can't open zip file, a database file the program has open: ") + zipFile);
        return ARCHIVE_NOT_OPENED;
    }
    if (!regularFile(zipFile, stopped)) {
        // A stop that ended the wait for a pipe's writer.
        if (stopped && stopped())
            return ARCHIVE_STOPPED;
        APP_WARNING(kExportArchiveUnit, QStringLiteral("Can't open zip file, not a regular file: ") + zipFile);
        return ARCHIVE_NOT_OPENED;
    }
    const EStatus status = extractEntries(zipFile, stopped);
    if (status != ARCHIVE_EXTRACTED && !m_folder.isEmpty()) {
        QFile::remove(folder() + PARAMS_ENTRY);
        QFile::remove(folder() + RESULTS_ENTRY);
    }
    return status;
}

ExportArchive::EStatus ExportArchive::extractEntries(const QString& zipFile, const std::function<bool()>& stopped)
{
    QuaZip zip(zipFile);
    if (!zip.open(QuaZip::mdUnzip)) {
        APP_WARNING(kExportArchiveUnit, QStringLiteral("Can't open zip file ") + zipFile);
        return ARCHIVE_NOT_OPENED;
    }
    QString why;
    m_folderLock = LockedTemporaryFile::newFolderIn(AppFolders::dataFolder(), m_folder, why);
    if (!m_folderLock) {
        APP_CRITICAL(kExportArchiveUnit, QStringLiteral("Can't make the extraction folder ") + why);
        m_folder.clear();
        return ARCHIVE_NO_FOLDER;
    }

    const QList<QuaZipFileInfo64> entries = zip.getFileInfoList64();
    if (zip.getZipError() != UNZ_OK) {
        APP_WARNING(kExportArchiveUnit, QStringLiteral("Can't list zip file ") + zipFile);
        return ARCHIVE_NOT_OPENED;
    }
    const QString names[] = {PARAMS_ENTRY, RESULTS_ENTRY};
    QuaZipFileInfo64 infos[2];
    for (int i = 0; i < 2; ++i) {
        int listed = 0;
        for (const QuaZipFileInfo64& entry : entries) {
            if (entry.name == names[i]) {
                ++listed;
                infos[i] = entry;
            }
        }
        if (listed == 0) {
            APP_WARNING(kExportArchiveUnit, QStringLiteral("Entry missing: ") + names[i]);
            return ARCHIVE_ENTRY_MISSING;
        }
        if (listed > 1 || isLink(infos[i])) {
            APP_WARNING(kExportArchiveUnit, QStringLiteral("Entry refused: ") + names[i]);
            return ARCHIVE_ENTRY_REFUSED;
        }
    }
    const EStatus sizes = checkSizes(infos[0], infos[1]);
    if (sizes != ARCHIVE_EXTRACTED)
        return sizes;
    for (int i = 0; i < 2; ++i) {
        if (stopped && stopped())
            return ARCHIVE_STOPPED;
        const QString& name = names[i];
        const QuaZipFileInfo64& info = infos[i];
        if (!zip.setCurrentFile(name, QuaZip::csSensitive))
            return ARCHIVE_ENTRY_REFUSED;
        QFile out(folder() + name);
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            APP_CRITICAL(kExportArchiveUnit, QStringLiteral("Can't write ") + out.fileName());
            return ARCHIVE_WRITE_FAILED;
        }
        const EStatus status = copyEntry(zip, info, out, stopped);
        if (status != ARCHIVE_EXTRACTED)
            return status;
    }
    return ARCHIVE_EXTRACTED;
}

ExportArchive::EStatus ExportArchive::checkSizes(const QuaZipFileInfo64& params, const QuaZipFileInfo64& results)
{
    for (const QuaZipFileInfo64* info : {&params, &results}) {
        if (info->uncompressedSize > kEntryLimit) {
            m_refusedEntry = info->name;
            APP_WARNING(kExportArchiveUnit,
                        QStringLiteral("Entry refused: %1 declares %2 bytes, more than the %3 an export can hold")
                            .arg(info->name)
                            .arg(info->uncompressedSize)
                            .arg(kEntryLimit));
            return ARCHIVE_ENTRY_TOO_LARGE;
        }
    }
    const quint64 needed = params.uncompressedSize + results.uncompressedSize;
    const QStorageInfo disk(folder());
    const qint64 available = disk.isValid() ? disk.bytesAvailable() : -1;
    if (available < 0 || needed > static_cast<quint64>(available)) {
        APP_CRITICAL(kExportArchiveUnit,
                     QStringLiteral("Not enough free space for the export: %1 bytes needed, %2 free in ")
                             .arg(needed)
                             .arg(available)
                         + folder());
        return ARCHIVE_WRITE_FAILED;
    }
    return ARCHIVE_EXTRACTED;
}
