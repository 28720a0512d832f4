#include "database/RollbackJournal.h"

#include "database/DatabaseFileBytes.h"
#include "database/DeferredShrink.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QVector>

#include <algorithm>
#include <cstdint>

namespace {

// A rollback journal is a series of segments, each a header padded to the sector size and the records written
// before its sync: the page number, the page as it was before the transaction changed it, and a checksum. The
// first header also holds the file's page count when the transaction began, the sector and the page size.
const QByteArray kJournalMagic = QByteArray::fromHex("d9d505f920a163d7");
const QByteArray kDatabaseMagic("SQLite format 3\0", 16);
constexpr int kHeaderBytes = 28;
constexpr uint32_t kCountFromSize = 0xffffffffu; // a writer that does not sync: records up to the journal's end
constexpr qint64 kPendingByte = 0x40000000;

uint32_t bigEndian(const QByteArray& bytes, int at, int width = 4)
{
    uint32_t value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

bool powerOfTwoWithin(uint32_t value, uint32_t low, uint32_t high)
{
    return value >= low && value <= high && (value & (value - 1)) == 0;
}

// The page as a journal record keeps it, when its checksum is the one the writer made.
bool checksumHolds(const QByteArray& page, uint32_t nonce, uint32_t checksum)
{
    uint32_t sum = nonce;
    for (int i = page.size() - 200; i > 0; i -= 200)
        sum += static_cast<unsigned char>(page.at(i));
    return sum == checksum;
}

// Whether a database header (the start of a first page) counts no more than pages, when its count is valid (not
// zero, written with the change counter it holds, as SQLite 3.7 and later write it). The journal counts the pages
// of the whole file, a tail past the header's pages included.
bool countWithin(const QByteArray& header, uint32_t pages)
{
    const uint32_t counted = bigEndian(header, 28);
    return counted == 0 || bigEndian(header, 24) != bigEndian(header, 92) || counted <= pages;
}

// Whether two database headers agree on the bytes that no transaction changes: the format's name, the payload
// fractions and the bytes kept for later versions. Every other one can change in a transaction: the change counter
// and the version that wrote it, the page count, the freelist, the schema cookie and format, the cache size, the
// vacuum settings, the user version and the application id; the page size and the bytes reserved at each page's end
// with a VACUUM or a backup onto the file; the read and write versions with a change to or from a write-ahead log;
// the text encoding with the first table of a file that had none, or a backup from a file of another encoding.
bool sameFixedHeader(const QByteArray& one, const QByteArray& other)
{
    return one.left(16) == other.left(16) && one.mid(21, 3) == other.mid(21, 3) && one.mid(72, 20) == other.mid(72, 20);
}

// A record of the journal: its page and where its bytes begin.
struct Record {
    uint32_t page = 0;
    qint64 data = 0;
};

struct JournalScan {
    bool whole = true; // every record its headers count is there
    bool pageOneFound = false;
    QByteArray pageOne; // the first page as it was before the transaction, when the journal keeps it
    uint32_t highestPage = 0; // the highest page among the records played
    // The records written after the journal's last sync, whose checksums hold: SQLite does not play them, and
    // their pages cannot have been written to the file since (a page goes to the file only once its record is
    // synced): the file still holds each of them as the record keeps it.
    QVector<Record> unsynced;
};

// The records of a segment that its writer has not synced yet (its header's magic and count still zero), up to the
// first that is not whole.
void scanUnsynced(QFile& journal, qint64 header, uint32_t pageSize, uint32_t sectorSize, const QByteArray& first,
                  JournalScan& found)
{
    const QByteArray head = journal.seek(header) ? journal.read(kHeaderBytes) : QByteArray();
    if (head.size() != kHeaderBytes || head.left(12) != QByteArray(12, '\0') || head.mid(16) != first.mid(16))
        return;
    const uint32_t nonce = bigEndian(head, 12);
    const uint32_t originalPages = bigEndian(first, 16);
    const qint64 recordSize = static_cast<qint64>(pageSize) + 8;
    for (qint64 offset = header + sectorSize; offset + recordSize <= journal.size(); offset += recordSize) {
        if (!journal.seek(offset))
            return;
        const QByteArray record = journal.read(recordSize);
        if (record.size() != recordSize)
            return;
        const uint32_t page = bigEndian(record, 0);
        if (page == 0 || page > originalPages
            || !checksumHolds(record.mid(4, static_cast<int>(pageSize)), nonce, bigEndian(record, 4 + pageSize)))
            return;
        found.unsynced.append({page, offset + 4});
    }
}

// Walks the segments as SQLite plays them back, up to the first record it would not play (page 0, the
// super-journal's name, a bad checksum) or the first header that is none; looks for the first page's record, then
// for records written after the last sync.
JournalScan scan(QFile& journal, uint32_t pageSize, uint32_t sectorSize, const QByteArray& first)
{
    JournalScan found;
    const qint64 size = journal.size();
    const qint64 recordSize = static_cast<qint64>(pageSize) + 8;
    const uint32_t superJournalPage = static_cast<uint32_t>(kPendingByte / pageSize) + 1;
    qint64 header = 0;
    while (header + kHeaderBytes <= size && journal.seek(header)) {
        const QByteArray head = journal.read(kHeaderBytes);
        if (head.size() != kHeaderBytes || !head.startsWith(kJournalMagic)) {
            scanUnsynced(journal, header, pageSize, sectorSize, first, found);
            break;
        }
        const uint32_t counted = bigEndian(head, 8);
        const uint32_t nonce = bigEndian(head, 12);
        qint64 offset = header + sectorSize;
        const qint64 records = counted == kCountFromSize ? std::max<qint64>(0, (size - offset) / recordSize) : counted;
        if (counted != kCountFromSize && offset + records * recordSize > size)
            found.whole = false;
        const qint64 end = std::min(size, offset + records * recordSize);
        for (; offset + recordSize <= end; offset += recordSize) {
            if (!journal.seek(offset))
                return found;
            const QByteArray number = journal.read(4);
            if (number.size() != 4)
                return found;
            const uint32_t page = bigEndian(number, 0);
            if (page == 0 || page == superJournalPage)
                return found;
            found.highestPage = std::max(found.highestPage, page);
            // Only the first page's record is read whole: the rest are looked at for their page numbers.
            if (page != 1 || found.pageOneFound)
                continue;
            const QByteArray data = journal.read(pageSize);
            const QByteArray checksum = journal.read(4);
            if (data.size() != static_cast<int>(pageSize) || checksum.size() != 4)
                return found;
            if (!checksumHolds(data, nonce, bigEndian(checksum, 0))) {
                // Within what its writer synced a record is whole; past it (a writer that does not sync) the
                // journal just ends there.
                if (counted != kCountFromSize)
                    found.whole = false;
                return found;
            }
            found.pageOneFound = true;
            found.pageOne = data;
        }
        offset = std::max(offset, end);
        header = ((offset - 1) / sectorSize + 1) * sectorSize;
    }
    return found;
}

} // namespace

RollbackJournal::Verdict RollbackJournal::judge(const QString& databaseFile, const QString& journalFile)
{
    if (!QFileInfo::exists(journalFile))
        return JOURNAL_NOT_HOT;
    // Read so that the locks this process holds on the file stay.
    DatabaseFileBytes database(databaseFile);
    if (!database.isOpen())
        return JOURNAL_NO_DATABASE;
    // As SQLite looks at a journal: under the file's shared lock, which keeps every commit and playback off the
    // file and its journal for as long as the verdict takes, and only when no connection is inside a write
    // transaction (whose journal is live, whatever its bytes tell). Nothing is waited for.
    if (!database.lockShared() || database.writeLockHeld())
        return JOURNAL_HELD;
    QFile journal(journalFile);
    // Unbuffered: the walk reads a few bytes at each record of what may be a journal of a gigabyte.
    if (!journal.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return JOURNAL_NOT_HOT;
    const QByteArray head = journal.read(kHeaderBytes);
    if (head.isEmpty() || head.at(0) == '\0')
        return JOURNAL_NOT_HOT;
    // SQLite takes an empty file for an empty database, and the journal beside it for none to play: it deletes it.
    const qint64 fileBytes = database.size();
    if (fileBytes == 0)
        return JOURNAL_NOT_HOT;
    const QByteArray fileHeader = database.read(100);
    // A file without a database's header is judged only beside a journal of a transaction begun on an empty file
    // (below): any other file is no database.
    const bool noHeader = fileHeader.size() < 100 || !fileHeader.startsWith(kDatabaseMagic);
    const Verdict notOwn = noHeader ? JOURNAL_NO_DATABASE : JOURNAL_NOT_ITS_OWN;
    if (head.size() < kHeaderBytes || !head.startsWith(kJournalMagic))
        return notOwn;
    uint32_t filePageSize = noHeader ? 0 : bigEndian(fileHeader, 16, 2);
    if (filePageSize == 1)
        filePageSize = 65536;
    const uint32_t originalPages = bigEndian(head, 16);
    const uint32_t sectorSize = bigEndian(head, 20);
    uint32_t pageSize = bigEndian(head, 24);
    // (SQLite before 3.5.8 wrote no page size there: the file's is meant.)
    if (pageSize == 0)
        pageSize = filePageSize;
    if (!powerOfTwoWithin(pageSize, 512, 65536) || !powerOfTwoWithin(sectorSize, 32, 65536)
        || (noHeader && originalPages != 0))
        return notOwn;
    const JournalScan found = scan(journal, pageSize, sectorSize, head);
    if (!found.whole)
        return notOwn;
    // The pages written to the journal after its last sync are still in the file as the journal keeps them.
    for (const Record& record : found.unsynced) {
        const qint64 at = static_cast<qint64>(record.page - 1) * pageSize;
        if (!journal.seek(record.data)
            || database.read(static_cast<int>(pageSize), at) != journal.read(static_cast<int>(pageSize)))
            return JOURNAL_NOT_ITS_OWN;
    }
    // The transaction began on an empty file: it keeps no page, and its playback cuts the file to nothing. Every
    // page of the file is then the transaction's, its first one a new database's whose first commit is this one (a
    // change counter of 0 before the commit writes it, 1 after). Until the commit the writer keeps that first page
    // in memory (a copy into a new file, by SQLite's backup or VACUUM INTO, spills the others before it): the file
    // is then whole pages of the journal's size, the first one still unwritten.
    if (originalPages == 0) {
        const bool nothingKept = !found.pageOneFound && found.highestPage == 0 && found.unsynced.isEmpty();
        if (noHeader)
            return nothingKept && fileBytes % pageSize == 0
                           && database.read(static_cast<int>(pageSize)) == QByteArray(static_cast<int>(pageSize), '\0')
                       ? JOURNAL_OWN
                       : JOURNAL_NO_DATABASE;
        return nothingKept && pageSize == filePageSize && bigEndian(fileHeader, 24) <= 1 ? JOURNAL_OWN
                                                                                         : JOURNAL_NOT_ITS_OWN;
    }
    const uint32_t fileCounter = bigEndian(fileHeader, 24);
    if (found.pageOneFound) {
        // The kept first page is the one the file had when the transaction began: of the journal's page size,
        // counting no more pages than the file had then (the journal counts a tail past them too), and with the
        // header bytes that no transaction changes as the file has them. Only the commit writes it, with the change
        // counter one above the one it had and the page size it changes to: the file's first page is still the one
        // the journal keeps, or that one's next. A file whose first page differs with the kept counter is another
        // file: two made from one template and written as often share their counters.
        uint32_t keptPageSize = bigEndian(found.pageOne, 16, 2);
        if (keptPageSize == 1)
            keptPageSize = 65536;
        if (keptPageSize != pageSize || !countWithin(found.pageOne, originalPages)
            || !sameFixedHeader(found.pageOne, fileHeader))
            return JOURNAL_NOT_ITS_OWN;
        // Until the commit has written the pages, the file only grows; it is cut to the pages its new first page
        // counts only after.
        const qint64 filePages = (fileBytes + pageSize - 1) / pageSize;
        if (database.read(static_cast<int>(pageSize)) == found.pageOne)
            return filePages >= originalPages ? JOURNAL_OWN : JOURNAL_NOT_ITS_OWN;
        const uint32_t kept = bigEndian(found.pageOne, 24);
        if (fileCounter != kept + 1u)
            return JOURNAL_NOT_ITS_OWN;
        const qint64 counted = DeferredShrink::sizeInHeader(
            reinterpret_cast<const unsigned char*>(fileHeader.constData()));
        return filePages >= originalPages || fileBytes == counted ? JOURNAL_OWN : JOURNAL_NOT_ITS_OWN;
    }
    // The transaction had not changed the first page: it allocated, freed and moved no page (each of those
    // changes the first page first), so the file has the page size, the pages and the length it began with, and
    // the journal keeps only pages its header counts.
    const qint64 filePages = (fileBytes + pageSize - 1) / pageSize;
    if (pageSize != filePageSize || filePages != originalPages || !countWithin(fileHeader, originalPages))
        return JOURNAL_NOT_ITS_OWN;
    const uint32_t counted = bigEndian(fileHeader, 28);
    const bool countValid = counted != 0 && bigEndian(fileHeader, 24) == bigEndian(fileHeader, 92);
    return !countValid || found.highestPage <= counted ? JOURNAL_OWN : JOURNAL_NOT_ITS_OWN;
}
