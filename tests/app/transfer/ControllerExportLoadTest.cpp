// Loading a controller's database export: the zip file taken apart into a private folder under the data
// folder, the status of both databases, and the exporting controller matched with a stored one. Hostile
// archives write nothing outside that folder and end the load with its error.
#include "ExportFixture.h"
#include "LogCapture.h"

#include "storage/StorageStack.h"
#include "transferbase/CommunicationStack.h"
#include "transferbase/TransferContext.h"
#include "transfer/TransferKelvo3DBImport.h"
#include "utils/LockedTemporaryFile.h"

#include "OtherProgramTransaction.h"
#include "SqliteShell.h"

#include <QDir>
#include <QDirIterator>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <fstream>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace exporttest;

namespace {

// The bytes this process has handed to write() so far (/proc/self/io).
quint64 bytesWritten()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    quint64 value = 0;
    while (io >> key >> value)
        if (key == "wchar:")
            return value;
    ADD_FAILURE() << "no wchar in /proc/self/io";
    return 0;
}

class ExportLoad : public ExportFixture {
protected:
    // Both files of a small export in the staging folder, with the given identity in the parameters file.
    void writeExportFiles(const QString& type = QStringLiteral("kelvo3 twin"),
                          const QString& mac = QStringLiteral("AA:BB:CC:DD:EE:FF"))
    {
        QFile::remove(staged(QStringLiteral("Kelvo3params.db")));
        QFile::remove(staged(QStringLiteral("Kelvo3results.db")));
        writeDatabase(staged(QStringLiteral("Kelvo3params.db")),
                      identity(QStringLiteral("Press 4"), type, mac, QStringLiteral("SN-4"))
                          + markupTable(QStringLiteral("PSet_TU1"), {}));
        writeDatabase(staged(QStringLiteral("Kelvo3results.db")),
                      identity(QStringLiteral("Press 4"), type, mac, QStringLiteral("SN-4"))
                          + markupTable(QStringLiteral("TightResults_TU1"), {}));
    }
    QString staged(const QString& name) const { return m_staging.path() + QLatin1Char('/') + name; }
    // A zip file of the parameters file and a results file of resultsSize bytes: resultsHead, then zeros, deflated
    // fast to little.
    static void writeLargeZip(const QString& path, const QByteArray& params, const QByteArray& resultsHead,
                              quint64 resultsSize)
    {
        QuaZip zip(path);
        ASSERT_TRUE(zip.open(QuaZip::mdCreate));
        QuaZipFile paramsEntry(&zip);
        ASSERT_TRUE(paramsEntry.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("Kelvo3params.db"))));
        paramsEntry.write(params);
        paramsEntry.close();
        QuaZipFile results(&zip);
        ASSERT_TRUE(results.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("Kelvo3results.db")), nullptr, 0,
                                 Z_DEFLATED, 1));
        ASSERT_EQ(results.write(resultsHead), resultsHead.size());
        const QByteArray zeros(1024 * 1024, '\0');
        for (quint64 left = resultsSize - static_cast<quint64>(resultsHead.size()); left > 0;) {
            const qint64 part = static_cast<qint64>(std::min<quint64>(left, static_cast<quint64>(zeros.size())));
            ASSERT_EQ(results.write(zeros.constData(), part), part);
            left -= static_cast<quint64>(part);
        }
        results.close();
        zip.close();
        ASSERT_EQ(zip.getZipError(), ZIP_OK);
    }
    QList<ZipEntry> validEntries() const
    {
        return {{QStringLiteral("Kelvo3params.db"), fileBytes(staged(QStringLiteral("Kelvo3params.db")))},
                {QStringLiteral("Kelvo3results.db"), fileBytes(staged(QStringLiteral("Kelvo3results.db")))}};
    }
    QString zipOf(const QList<ZipEntry>& entries)
    {
        const QString path = staged(QStringLiteral("export%1.zip").arg(++m_zips));
        EXPECT_TRUE(writeZip(path, entries));
        return path;
    }
    // Every file under the test's data folder and the staging folder, but the lock beside a private folder that
    // is there.
    QSet<QString> filesAround() const
    {
        QSet<QString> files;
        for (const QString& root : {m_folder.path(), m_staging.path()}) {
            QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString file = it.next();
                const QString folder = file.chopped(LockedTemporaryFile::lockFileOf(QString()).size());
                if (QFileInfo(file).path() == m_folder.path() && QFileInfo(folder).fileName().startsWith("temp-")
                    && file == LockedTemporaryFile::lockFileOf(folder) && QFileInfo(folder).isDir())
                    continue;
                files << file;
            }
        }
        return files;
    }

    int m_zips = 0;
    TransferContext m_context;
    CommunicationStack m_communication;
    StorageStack m_storage;
    ItemRetriever* m_retrievers[TRANSFER_ACTION_SLOTS] = {};
    TransferKelvo3DBImport m_transfer{&m_communication, &m_context, &m_storage, m_retrievers};
};

TEST(ExportControllerType, FromTheExportedName)
{
    const struct {
        const char* name;
        int type;
    } cases[] = {
        {"kelvo3 function", 0}, {"Kelvo3 Vision", 1}, {"kelvo3 twin", 2},   {"kelvo3 station", 4}, {"sarnet-w", 4},
        {"SARNET-X", 6},        {"sarnet-d", 9},      {"kelvo3 multi", -1}, {"ORVIK", 8},          {"", -1},
        {"kelvo3", -1},         {"sarnet-x ", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(TransferKelvo3DBImport::controllerTypeFromName(QString::fromUtf8(c.name)), c.type) << c.name;
}

TEST(ExportTables, OnlyNamesOfTheirKindAndUnit)
{
    const struct {
        int kind;
        int tu;
        const char* table;
        bool kept;
    } cases[] = {
        {12, 1, "TightResults_TU1", true},
        {12, 1, "TightResults_TU01", true},
        {12, 1, "TightResults_TU2", false},
        {12, 1, "TightResults_TU1_extra", false},
        {12, 1, "xTightResults_TU1", false},
        {12, 1, "TightResults_TU1\"; DROP TABLE x; --", false},
        {15, 1, "PSet_TU1", true},
        {15, 1, "PSetSteps_TU1_TU5", true},
        {15, 5, "PSetSteps_TU1_TU5", false},
        {15, 0, "PSet_TUx", false},
        {15, 2, "PSet_TU2_old", false},
        {18, 3, "APResults_TU3", true},
        {18, 3, "APResults_TU3x", false},
        {20, 4, "CurvesOK_TU4_TOOL1", true},
        {20, 4, "CurvesNOK_TU4_TOOL_2", true},
        {20, 4, "CurvesOK_TU4", false},
        {20, 4, "CurvesKO_TU4_TOOL1", false},
        {20, 5, "CurvesOK_TU4_TOOL1", false},
    };
    for (const auto& c : cases) {
        const QString table = QString::fromUtf8(c.table);
        EXPECT_EQ(TransferKelvo3DBImport::tablesOfUnit(c.kind, c.tu, {table}).size(), c.kept ? 1 : 0)
            << c.kind << " " << c.tu << " " << c.table;
    }
}

TEST_F(ExportLoad, ValidExportIsExtractedUnderTheDataFolderAndOpenedReadOnly)
{
    writeExportFiles();
    ASSERT_TRUE(m_transfer.loadDatabase(zipOf(validEntries())));
    EXPECT_EQ(m_transfer.getParamDatabaseStatus(), 0);
    EXPECT_EQ(m_transfer.getResultDatabaseStatus(), 0);
    EXPECT_TRUE(m_transfer.isReady());

    // The two files sit in one fresh folder directly under the data folder, nowhere else.
    QStringList extracted;
    for (const QString& file : filesAround())
        if (file.endsWith(QLatin1String(".db")) && !file.startsWith(m_staging.path())
            && !file.startsWith(AppFolders::dataBasesFolder()))
            extracted << file;
    ASSERT_EQ(extracted.size(), 2) << extracted.join(QLatin1Char(' ')).toStdString();
    const QFileInfo folder(QFileInfo(extracted.first()).path());
    EXPECT_EQ(folder.dir().canonicalPath(), QDir(AppFolders::dataFolder()).canonicalPath());
    EXPECT_TRUE(folder.fileName().startsWith(QLatin1String("temp")));

    ASSERT_TRUE(m_transfer.loadParamControllerInfos());
    EXPECT_TRUE(m_transfer.loadResultControllerInfos());
    EXPECT_TRUE(m_transfer.isSameController());

    // The extracted files are opened read-only.
    int readOnly = 0;
    for (const QString& name : QSqlDatabase::connectionNames()) {
        const QSqlDatabase connection = QSqlDatabase::database(name, false);
        if (extracted.contains(connection.databaseName())) {
            EXPECT_TRUE(connection.connectOptions().contains(QLatin1String("QSQLITE_OPEN_READONLY")));
            QSqlQuery write(connection);
            EXPECT_FALSE(write.exec(QStringLiteral("CREATE TABLE Written (x)")));
            ++readOnly;
        }
    }
    EXPECT_EQ(readOnly, 2);

    // Released databases take their folder with them.
    m_transfer.releaseDatabases();
    EXPECT_EQ(m_transfer.getParamDatabaseStatus(), 1);
    EXPECT_FALSE(folder.exists());
    EXPECT_FALSE(m_transfer.isReady());
}

TEST_F(ExportLoad, ASecondLoadLeavesOnlyTheSecondExport)
{
    writeExportFiles();
    ASSERT_TRUE(m_transfer.loadDatabase(zipOf(validEntries())));
    const QSet<QString> first = filesAround();
    writeExportFiles(QStringLiteral("orvik"));
    ASSERT_TRUE(m_transfer.loadDatabase(zipOf(validEntries())));
    int extracted = 0;
    for (const QString& file : filesAround())
        if (file.endsWith(QLatin1String(".db")) && !file.startsWith(m_staging.path())
            && !file.startsWith(AppFolders::dataBasesFolder())) {
            ++extracted;
            EXPECT_FALSE(first.contains(file)) << file.toStdString();
        }
    EXPECT_EQ(extracted, 2);
    ASSERT_TRUE(m_transfer.loadParamControllerInfos());
    EXPECT_EQ(m_transfer.getControllerInfo().m_iType, 8);
}

// Whatever an archive holds, nothing lands outside the extraction folder; an archive without both plain
// entries, with a link, a duplicate or an entry longer than declared is refused and reads as missing files.
TEST_F(ExportLoad, HostileArchivesWriteNothingOutsideAndFail)
{
    writeExportFiles();
    const QList<ZipEntry> valid = validEntries();
    const ZipEntry params = valid.at(0);
    const ZipEntry results = valid.at(1);
    const QString outside = m_folder.file(QStringLiteral("escaped.db"));
    const QByteArray payload = QByteArrayLiteral("not for here");
    const struct {
        const char* what;
        QList<ZipEntry> entries;
        bool loads;
    } cases[] = {
        {"dot-dot names beside the two",
         {params, results, {"../escaped.db", payload}, {"../../escaped.db", payload}},
         true},
        {"absolute name beside the two", {params, results, {outside, payload}}, true},
        {"extra entries beside the two",
         {params, results, {"sub/Kelvo3params.db", payload}, {"other.txt", payload}},
         true},
        {"both only through dot-dot",
         {{"../Kelvo3params.db", params.data}, {"../Kelvo3results.db", results.data}},
         false},
        {"both inside a folder",
         {{"export/Kelvo3params.db", params.data}, {"export/Kelvo3results.db", results.data}},
         false},
        {"names in another case", {{"kelvo3params.db", params.data}, {"KELVO3RESULTS.DB", results.data}}, false},
        {"one file missing", {params}, false},
        {"parameters as a link", {{"Kelvo3params.db", outside.toUtf8(), true}, results}, false},
        {"results as a link", {params, {"Kelvo3results.db", QByteArrayLiteral("/etc/passwd"), true}}, false},
        {"an entry listed twice", {params, results, {"Kelvo3results.db", payload}}, false},
        {"an entry longer than declared", {params, {"Kelvo3results.db", results.data, false, 512}}, false},
        {"empty archive", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString zip = zipOf(c.entries);
        const QSet<QString> before = filesAround();
        EXPECT_EQ(m_transfer.loadDatabase(zip), c.loads);
        const QSet<QString> after = filesAround();
        for (const QString& file : after - before) {
            const QFileInfo info(file);
            EXPECT_TRUE(info.fileName() == QLatin1String("Kelvo3params.db")
                        || info.fileName() == QLatin1String("Kelvo3results.db"))
                << file.toStdString();
            EXPECT_EQ(QFileInfo(info.path()).dir().canonicalPath(), QDir(AppFolders::dataFolder()).canonicalPath())
                << file.toStdString();
        }
        EXPECT_FALSE(QFileInfo::exists(outside));
        EXPECT_FALSE(QFileInfo::exists(m_folder.path() + QStringLiteral("/../escaped.db")));
        if (!c.loads) {
            EXPECT_EQ(m_transfer.getParamDatabaseStatus() == 0 && m_transfer.getResultDatabaseStatus() == 0, false);
            EXPECT_TRUE((after - before).isEmpty());
        }
        m_transfer.releaseDatabases();
    }
}

TEST_F(ExportLoad, StatusesOfUnreadableAndDamagedFiles)
{
    // Not a zip file: nothing is loaded.
    const QString garbage = staged(QStringLiteral("garbage.zip"));
    {
        QFile file(garbage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(300, 'z'));
    }
    EXPECT_FALSE(m_transfer.loadDatabase(garbage));
    EXPECT_EQ(m_transfer.getParamDatabaseStatus(), 1);
    EXPECT_EQ(m_transfer.getResultDatabaseStatus(), 1);
    EXPECT_FALSE(m_transfer.loadDatabase(staged(QStringLiteral("missing.zip"))));

    // A file without Identity table is unusable (2); a file that is not SQLite at all is too.
    writeExportFiles();
    writeDatabase(staged(QStringLiteral("bare.db")),
                  {exporttest::sql(QStringLiteral("CREATE TABLE PSet_TU1 (Markup BLOB)"))});
    QList<ZipEntry> entries = validEntries();
    entries[0].data = fileBytes(staged(QStringLiteral("bare.db")));
    EXPECT_FALSE(m_transfer.loadDatabase(zipOf(entries)));
    EXPECT_EQ(m_transfer.getParamDatabaseStatus(), 2);
    EXPECT_EQ(m_transfer.getResultDatabaseStatus(), 0);

    entries = validEntries();
    entries[1].data = QByteArray(4096, 'x');
    EXPECT_FALSE(m_transfer.loadDatabase(zipOf(entries)));
    EXPECT_EQ(m_transfer.getParamDatabaseStatus(), 0);
    EXPECT_NE(m_transfer.getResultDatabaseStatus(), 0);
}

// A path that names no regular file is no export: refused from what it names, a device never opened (the opening
// of a serial port's device changes its lines, which some controllers take for a reset). A link to an export is
// loaded.
TEST_F(ExportLoad, APathNamingNoRegularFileIsRefusedAndADeviceNotOpened)
{
    writeExportFiles();
    const QString zip = zipOf(validEntries());
    const QString link = staged(QStringLiteral("link.zip"));
    ASSERT_TRUE(QFile::link(zip, link));
    const QString folder = staged(QStringLiteral("folder.zip"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // A terminal's device that only this test has open, watched for any opening of it.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const QString device = QString::fromLocal8Bit(::ptsname(master));
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(device).constData(), IN_OPEN), 0);
    const struct {
        const char* what;
        QString path;
        bool loads;
    } cases[] = {{"a link to an export", link, true}, {"a folder", folder, false}, {"a device", device, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(m_transfer.loadDatabase(c.path), c.loads);
        EXPECT_EQ(m_transfer.getParamDatabaseStatus(), c.loads ? 0 : 1);
        m_transfer.releaseDatabases();
    }
    pollfd opened = {watch, POLLIN, 0};
    EXPECT_EQ(::poll(&opened, 1, 0), 0) << "the device was opened";
    ::close(watch);
    ::close(master);
}

// A database file the program holds open is no export and is never opened as one: by its own name, by a link or a
// hard link named as a zip file, and its shared-memory file. The close of a descriptor of it would drop the locks of
// the program's connections: another program would then take the write lock that one of them holds.
TEST_F(ExportLoad, ADatabaseFileTheProgramHoldsIsRefusedUnopenedAndKeepsItsLocks)
{
    const QString results = Datas::getInstance()->getDatabaseLocation();
    const QString hardLink = staged(QStringLiteral("hard.zip"));
    ASSERT_EQ(::link(QFile::encodeName(results).constData(), QFile::encodeName(hardLink).constData()), 0);
    const QString link = staged(QStringLiteral("link.zip"));
    ASSERT_TRUE(QFile::link(results, link));
    const struct {
        const char* what;
        QString path;
    } cases[] = {{"the file", results}, {"a hard link", hardLink}, {"a link", link}};
    QSqlQuery write(*Datas::getInstance()->getDataBase());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(write.exec(QStringLiteral("BEGIN IMMEDIATE"))) << write.lastError().text().toStdString();
        EXPECT_FALSE(m_transfer.loadDatabase(c.path));
        EXPECT_EQ(m_transfer.getParamDatabaseStatus(), 1);
        m_transfer.releaseDatabases();
        apptest::OtherProgramTransaction other(results, {QStringLiteral("SELECT 1")},
                                               QStringLiteral("BEGIN IMMEDIATE"));
        EXPECT_FALSE(other.inside()) << "another program took the write lock the program's connection holds";
        EXPECT_TRUE(write.exec(QStringLiteral("ROLLBACK"))) << write.lastError().text().toStdString();
    }

    // In WAL mode the locks are in the shared-memory file: an open read of the program's keeps another program's
    // checkpoint from going past it.
    QSqlQuery mode(*Datas::getInstance()->getDataBase());
    ASSERT_TRUE(mode.exec(QStringLiteral("PRAGMA journal_mode=WAL")) && mode.next());
    ASSERT_EQ(mode.value(0).toString(), QStringLiteral("wal"));
    mode.finish();
    ASSERT_TRUE(mode.exec(QStringLiteral("INSERT OR REPLACE INTO Factory_table VALUES ('Wal', '')")));
    ASSERT_TRUE(write.exec(QStringLiteral("BEGIN")) && write.exec(QStringLiteral("SELECT COUNT(*) FROM Factory_table"))
                && write.next());
    EXPECT_FALSE(m_transfer.loadDatabase(results + QStringLiteral("-shm")));
    m_transfer.releaseDatabases();
    apptest::SqliteShell other(results);
    ASSERT_TRUE(other.run(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE);"))) << other.said();
    EXPECT_EQ(other.printed().value(0).section(QLatin1Char('|'), 0, 0), QStringLiteral("1"))
        << other.said() << ": the checkpoint went past the program's read";
    EXPECT_TRUE(other.end());
    write.finish();
    EXPECT_TRUE(write.exec(QStringLiteral("COMMIT")));
    ASSERT_TRUE(mode.exec(QStringLiteral("PRAGMA journal_mode=DELETE")) && mode.next());
}

TEST_F(ExportLoad, ControllerIdentityAndItsStoredTwin)
{
    // Seven upper-case pairs are cut to six; the unmatched controller gets the placeholder address.
    writeExportFiles(QStringLiteral("SARNET-X"), QStringLiteral("AA:BB:CC:DD:EE:FF:01"));
    ASSERT_TRUE(m_transfer.loadDatabase(zipOf(validEntries())));
    EXPECT_EQ(m_transfer.getControllerInfo().m_iId, -1); // described before the identity was read: empty
    ASSERT_TRUE(m_transfer.loadDatabase(zipOf(validEntries())));
    ASSERT_TRUE(m_transfer.loadParamControllerInfos());
    ControllerInfo info = m_transfer.getControllerInfo();
    EXPECT_EQ(info.m_controllerName, QStringLiteral("Press 4"));
    EXPECT_EQ(info.m_iType, 6);
    EXPECT_EQ(info.m_macAddress, QStringLiteral("AA:BB:CC:DD:EE:FF"));
    EXPECT_EQ(info.m_serialNumber, QStringLiteral("SN-4"));
    EXPECT_EQ(info.m_softwareVersion, QStringLiteral("2.8.1"));
    EXPECT_EQ(info.m_address, QStringLiteral("0.0.0.0"));
    EXPECT_EQ(info.m_iId, -1);
    EXPECT_FALSE(info.m_retrieveConfiguration.bUpdate);
    EXPECT_EQ(info.m_retrieveConfiguration.iSource, 2);

    // A stored controller with the same MAC address and serial number but another name is the same one.
    sql({QStringLiteral("INSERT INTO Controllers_table (ctrl_factory, ctrl_assemblyLine, ctrl_workingArea, ctrl_MAC, "
                        "ctrl_serial, ctrl_name, ctrl_IP, ctrl_type) VALUES ('F', 'L', 'W', 'AA:BB:CC:DD:EE:FF', "
                        "'SN-4', 'Old name', '10.1.1.9', 2)")});
    const int stored = column(QStringLiteral("SELECT ctrl_uniqueIdentifier FROM Controllers_table")).value(0).toInt();
    // Described once per load.
    EXPECT_EQ(m_transfer.getControllerInfo().m_iId, -1);
    ASSERT_TRUE(m_transfer.loadDatabase(zipOf(validEntries())));
    ASSERT_TRUE(m_transfer.loadParamControllerInfos());
    info = m_transfer.getControllerInfo();
    EXPECT_EQ(info.m_iId, stored);
    EXPECT_EQ(info.m_address, QStringLiteral("10.1.1.9"));
    EXPECT_TRUE(info.m_retrieveConfiguration.bUpdate);

    // A lower-case MAC address is kept as it is and matches nothing.
    writeExportFiles(QStringLiteral("SARNET-X"), QStringLiteral("aa:bb:cc:dd:ee:ff:01"));
    ASSERT_TRUE(m_transfer.loadDatabase(zipOf(validEntries())));
    ASSERT_TRUE(m_transfer.loadParamControllerInfos());
    info = m_transfer.getControllerInfo();
    EXPECT_EQ(info.m_macAddress, QStringLiteral("aa:bb:cc:dd:ee:ff:01"));
    EXPECT_EQ(info.m_iId, -1);
}

// An entry that declares more than an export file can hold is refused before a byte of the export is written:
// one really that large (zeros, deflated small) and one whose header alone claims 4 GiB. The refused file reads
// as a database that cannot be used, with the reason in the log.
TEST_F(ExportLoad, EntriesDeclaringMoreThanAnExportHoldsWriteNothing)
{
    writeExportFiles();
    const QList<ZipEntry> valid = validEntries();
    const QString huge = staged(QStringLiteral("huge.zip"));
    // Written as a controller would: honestly declared, one byte over the limit.
    ASSERT_NO_FATAL_FAILURE(writeLargeZip(huge, valid.at(0).data, QByteArray(), ExportArchive::kEntryLimit + 1));
    ASSERT_LT(QFileInfo(huge).size(), 4 * 1024 * 1024);
    const struct {
        const char* what;
        QString zip;
        bool paramsRefused;
    } cases[] = {
        {"results one byte over the limit", huge, false},
        {"parameters declaring nearly 4 GiB",
         zipOf({{QStringLiteral("Kelvo3params.db"), valid.at(0).data, false, 0xFFFFFFF0ll}, valid.at(1)}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QSet<QString> before = filesAround();
        const quint64 written = bytesWritten();
        LogCapture log;
        EXPECT_FALSE(m_transfer.loadDatabase(c.zip));
        EXPECT_TRUE(log.contains("more than the 536870912 an export can hold")) << log.text();
        EXPECT_LT(bytesWritten() - written, 256u * 1024u);
        EXPECT_EQ(filesAround(), before);
        EXPECT_EQ(m_transfer.getParamDatabaseStatus(), c.paramsRefused ? 2 : 1);
        EXPECT_EQ(m_transfer.getResultDatabaseStatus(), c.paramsRefused ? 1 : 2);
        m_transfer.releaseDatabases();
    }
}

// A stop asked while a large entry is unpacked ends the unpacking within a piece of its output: neither file is kept,
// and the next unpacking of the same file, not stopped, takes both out.
TEST_F(ExportLoad, AStopDuringTheUnpackingOfALargeEntryEndsIt)
{
    writeExportFiles();
    const QList<ZipEntry> valid = validEntries();
    const QString large = staged(QStringLiteral("large.zip"));
    const quint64 size = 128 * 1024 * 1024;
    // A results file of 128 MiB, deflated to little (as a controller's mostly empty pages are).
    ASSERT_NO_FATAL_FAILURE(writeLargeZip(large, valid.at(0).data, valid.at(1).data, size));
    ExportArchive archive;
    const QString unpacked = QStringLiteral("Kelvo3results.db");
    // Asked to stop once the results file has begun.
    const auto stopped = [&] { return QFileInfo(archive.folder() + unpacked).size() > 0; };
    const quint64 written = bytesWritten();
    EXPECT_EQ(archive.extract(large, stopped), ExportArchive::ARCHIVE_STOPPED);
    EXPECT_LT(bytesWritten() - written, 4u * 1024u * 1024u);
    EXPECT_FALSE(archive.folder().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(archive.folder() + unpacked));
    EXPECT_FALSE(QFileInfo::exists(archive.folder() + QStringLiteral("Kelvo3params.db")));
    // The import's load of a stopped unpacking fails with neither database.
    EXPECT_FALSE(m_transfer.loadDatabase(large, [] { return true; }));
    EXPECT_EQ(m_transfer.getParamDatabaseStatus(), 1);
    m_transfer.releaseDatabases();
    EXPECT_EQ(archive.extract(large), ExportArchive::ARCHIVE_EXTRACTED);
    EXPECT_EQ(static_cast<quint64>(QFileInfo(archive.folder() + unpacked).size()), size);
}

// A stop while the unpacking waits for a pipe's writer (a pipe named as the export, that nothing writes) is told as a
// stop: nothing is opened as an archive and no folder is made.
TEST_F(ExportLoad, AStopWhileTheUnpackingWaitsOnAPipeIsAStop)
{
    const QString pipe = staged(QStringLiteral("pipe.zip"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ExportArchive archive;
    int asked = 0;
    // Asked again while the wait goes on: the stop comes during the wait.
    EXPECT_EQ(archive.extract(pipe, [&asked] { return ++asked > 2; }), ExportArchive::ARCHIVE_STOPPED);
    EXPECT_GT(asked, 2);
    EXPECT_TRUE(archive.folder().isEmpty());
}

// An entry whose header declares less than its data holds stops being written at what it declares.
TEST_F(ExportLoad, ALyingEntryIsWrittenNoFurtherThanItDeclares)
{
    writeExportFiles();
    const QList<ZipEntry> valid = validEntries();
    const qint64 declared = 256 * 1024;
    const QString zip = zipOf(
        {valid.at(0), {QStringLiteral("Kelvo3results.db"), QByteArray(16 * 1024 * 1024, '\0'), false, declared}});
    ExportArchive archive;
    const quint64 written = bytesWritten();
    EXPECT_EQ(archive.extract(zip), ExportArchive::ARCHIVE_ENTRY_REFUSED);
    EXPECT_LT(bytesWritten() - written, static_cast<quint64>(declared + valid.at(0).data.size() + 64 * 1024));
    EXPECT_FALSE(QFileInfo::exists(archive.folder() + QStringLiteral("Kelvo3results.db")));
}

} // namespace
