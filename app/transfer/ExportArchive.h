// ExportArchive: takes the two database files of a controller's export zip file out into a fresh private
// folder under the per-user data folder. Only the entry list is trusted to find them: an entry is taken only
// when its name is exactly one of the two file names, it is listed once and it is not a link; it is written
// under that fixed name, and its extraction stops when it yields more bytes than the archive declares for it or
// fails its checksum. An entry that declares more than kEntryLimit, or two that declare more than the disk of
// the data folder has free, are refused before a byte is written; the bytes written of an entry never pass
// what it declares. No other entry is ever written. The folder ("temp-XXXXXX") is locked before it is made
// (LockedTemporaryFile::newFolderIn()), so that a later run removes what a killed one left; it and what it holds
// go away with removeFolder(), the next extract() or the object.
// Not thread-safe: used on one thread at a time.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QFile;
class QLockFile;
class QuaZip;
struct QuaZipFileInfo64;

class ExportArchive {
public:
    enum EStatus : int {
        ARCHIVE_EXTRACTED = 0,
        // The file is not a zip file that can be read; no folder is made.
        ARCHIVE_NOT_OPENED = 1,
        // The private folder cannot be made; nothing is extracted.
        ARCHIVE_NO_FOLDER = 2,
        // One of the two entries is not listed.
        ARCHIVE_ENTRY_MISSING = 3,
        // One of the two entries is listed twice, is a link, is longer or shorter than declared, or is damaged.
        ARCHIVE_ENTRY_REFUSED = 4,
        // An extracted file cannot be written, or the disk has not the room the entries declare.
        ARCHIVE_WRITE_FAILED = 5,
        // An entry declares more than kEntryLimit (refusedEntry() names it); nothing is written.
        ARCHIVE_ENTRY_TOO_LARGE = 6,
        // stopped() said so during the extraction; neither file is kept.
        ARCHIVE_STOPPED = 7
    };

    // The largest database file of an export, in bytes. A file holds a controller's own memory of results,
    // curves and programs, each at most ControllerExportDataBase::kValueLimit and mostly far less (a curve of
    // 2000 samples is 55 KiB in binary form and about 10 KiB compressed, a full result 5 KiB and under 2 KiB
    // compressed); 512 MiB keeps some 50,000 curves with their results, or several hundred thousand results.
    static constexpr quint64 kEntryLimit = 512ull * 1024u * 1024u;

    static const QString PARAMS_ENTRY; // "Kelvo3params.db"
    static const QString RESULTS_ENTRY; // "Kelvo3results.db"

    ExportArchive();
    ~ExportArchive();
    ExportArchive(const ExportArchive&) = delete;
    ExportArchive& operator=(const ExportArchive&) = delete;

    // Removes the previous folder, opens the zip file, makes a fresh folder and extracts both entries into it.
    // Unless the result is ARCHIVE_EXTRACTED the folder (when made) holds neither file. A zip file is read from its
    // end: a path that is no regular file (a pipe, a device) is ARCHIVE_NOT_OPENED, a device without being opened, a
    // pipe once something opened it for writing (a pipe's reader waits for a writer; stopped() checked ten times a
    // second ends the wait: ARCHIVE_STOPPED). A database file that the program holds open (ProgramDatabaseFiles) is ARCHIVE_NOT_OPENED, never
    // opened. stopped() is also asked before each entry and after each 64 KiB written of it: its true answer ends the
    // extraction there (ARCHIVE_STOPPED).
    EStatus extract(const QString& zipFile, const std::function<bool()>& stopped = {});
    // The folder ending with "/", empty when none is made.
    QString folder() const;
    // The entry that the last extract() refused as too large; empty otherwise.
    QString refusedEntry() const { return m_refusedEntry; }
    // Removes the folder with everything in it.
    void removeFolder();

private:
    EStatus extractEntries(const QString& zipFile, const std::function<bool()>& stopped);
    // Whether zipFile is a regular file, opened without blocking (a device is not); a pipe is waited on as extract()
    // tells.
    static bool regularFile(const QString& zipFile, const std::function<bool()>& stopped);
    // Writes the inflated entry (the current file of zip) to out, checking its size and checksum, until stopped().
    static EStatus copyEntry(QuaZip& zip, const QuaZipFileInfo64& info, QFile& out,
                             const std::function<bool()>& stopped);

    // ARCHIVE_EXTRACTED when both entries fit the limit and the free space of the folder's disk.
    EStatus checkSizes(const QuaZipFileInfo64& params, const QuaZipFileInfo64& results);

    // The folder's path without the last "/", and its lock, held while the folder exists.
    QString m_folder;
    std::unique_ptr<QLockFile> m_folderLock;
    QString m_refusedEntry;
};
