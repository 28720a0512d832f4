#include "DatasFixture.h"
#include "FileSizeCap.h"
#include "HeldFileLock.h"
#include "HeldWalRead.h"
#include "HeldWriteTransaction.h"
#include "LogCapture.h"
#include "OtherProgramTransaction.h"
#include "OtherProgramWrite.h"
#include "SlowReads.h"
#include "SqliteShell.h"

#include "database/BackupDBThread.h"
#include "database/DatabaseCopy.h"
#include "database/LoadingDBThread.h"
#include "database/OpenDatabaseFiles.h"
#include "framework/ThreadHandOver.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>

namespace {

constexpr qint64 kMiB = 1 << 20;

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(data), data.size());
}

// Every table of the SQLite file with its rows, and the schema, read over a connection of its own.
QStringList databaseRows(const QString& file)
{
    QStringList rows = apptest::rowTexts(file,
                                         QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY name"));
    const QVariantList tables = apptest::selectColumn(
        file, QStringLiteral(
                  "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name"));
    for (const QVariant& table : tables) {
        rows << table.toString();
        rows << apptest::rowTexts(file, QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table.toString()));
    }
    return rows;
}

// Another program's write of a factory row into the file; true when it committed.
bool otherProgramWrites(const QString& file, const QString& factory)
{
    return apptest::otherProgramWrites(file,
                                       QStringLiteral("INSERT INTO Factory_table VALUES ('%1', '')").arg(factory));
}

// Runs the backup thread to its end.
void runBackup(BackupDBThread* backup, const QString& target, bool purge)
{
    backup->setBackupParameters(target, purge);
    backup->start();
    ASSERT_TRUE(backup->wait(20000));
    // What the run did (its results, the spies' records) is ordered before what follows, for the thread
    // checker too: Datas marked the thread's end (ThreadJoin), which the wait has seen.
    ThreadHandOver::acquire(static_cast<QThread*>(backup));
}

class BackupFixture : public DatasFixture {
protected:
    // The loaded database with one controller in its working area, one without, and a result of each; extra
    // bytes of a factory description make the file as large as needed.
    Datas* filled(int extraBytes)
    {
        Datas* datas = loaded();
        sql({QStringLiteral("INSERT INTO Factory_table VALUES ('f', randomblob(%1))").arg(extraBytes),
             QStringLiteral("INSERT INTO AssemblyLine_table (as_factory, as_name) VALUES ('f', 'l')"),
             QStringLiteral("INSERT INTO WorkingArea_table (wka_factory, wka_assemblyLine, wka_name) VALUES "
                            "('f', 'l', 'w')"),
             QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, ctrl_assemblyLine, "
                            "ctrl_workingArea) VALUES (1, 'f', 'l', 'w'), (2, 'f', 'l', 'gone')"),
             QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                            "res_cUniqueIdentifier, res_date) VALUES ('a', 'b', 1, 1, '2024-01-01T00:00:00'), "
                            "('c', 'd', 2, 2, '2024-01-02T00:00:00')")});
        return datas;
    }
    int count(const QString& file, const char* table) const
    {
        return apptest::selectColumn(file, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)))
            .value(0, -1)
            .toInt();
    }
    // The files of the backup folder other than the chosen one: none may stay behind.
    QStringList strays(const QString& target) const
    {
        QStringList names = QFileInfo(target).dir().entryList(QDir::Files | QDir::Hidden);
        names.removeAll(QFileInfo(target).fileName());
        return names;
    }
    // Grows the loaded file, one page-sized row at a time, to exactly pages pages.
    void growTo(int pages)
    {
        const QString file = Datas::getInstance()->getDatabaseLocation();
        apptest::runSql(file, {QStringLiteral("CREATE TABLE filler (x BLOB)")});
        const QString pageCount = QStringLiteral("PRAGMA page_count");
        for (int i = 0; i < pages && apptest::selectColumn(file, pageCount).value(0).toInt() < pages; ++i)
            apptest::runSql(file, {QStringLiteral("INSERT INTO filler VALUES (zeroblob(3000))")});
        ASSERT_EQ(apptest::selectColumn(file, pageCount).value(0).toInt(), pages);
    }
};

// How long one step of SQLite's online backup over the whole file at source lasts, written into a scratch file (removed
// after) as the backup writes its copy; -1 when it failed.
qint64 oneStepOverTheWholeFileMs(const QString& source, const QString& scratch)
{
    sqlite3* from = nullptr;
    sqlite3* to = nullptr;
    qint64 ms = -1;
    if (sqlite3_open_v2(QFile::encodeName(source).constData(), &from, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_open(QFile::encodeName(scratch).constData(), &to) == SQLITE_OK
        && sqlite3_exec(to, "PRAGMA journal_mode = OFF; PRAGMA cache_size = 16", nullptr, nullptr, nullptr)
               == SQLITE_OK) {
        QElapsedTimer timer;
        timer.start();
        sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
        const bool done = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        if (done)
            ms = timer.elapsed();
        sqlite3_backup_finish(backup);
    }
    sqlite3_close(to);
    sqlite3_close(from);
    QFile::remove(scratch);
    return ms;
}

// Another program writing into a database file all along: the sqlite3 shell, given one transaction after the other,
// each a row of its own, the next one once the last has ended (as a transfer stores its results, not a writer that
// never lets the file go), with a busy time-out of its own; it stops at the first statement refused.
class OtherProgramWriting {
public:
    OtherProgramWriting(const QString& file, int busyMs) : m_shell(file)
    {
        // Its commits leave the file at once: no wait for the disk.
        EXPECT_TRUE(m_shell.run(QStringLiteral(".timeout %1\nPRAGMA synchronous = OFF;").arg(busyMs)))
            << m_shell.said();
    }
    // One more transaction; returns once it ended (or the shell did).
    void commit()
    {
        ++m_sent;
        m_shell.run(QStringLiteral("BEGIN IMMEDIATE; INSERT INTO Factory_table VALUES ('written %1', ''); COMMIT;")
                        .arg(m_sent));
    }
    // Ends the input and waits for the shell: what it said of refused statements (nothing when none was).
    std::string finish() { return m_shell.end() ? std::string() : m_shell.said(); }
    int sent() const { return m_sent; }

private:
    apptest::SqliteShell m_shell;
    int m_sent = 0;
};

// The percentages the copy of a file of size bytes sends, read in chunks as the thread reads it.
QList<int> percentagesOfCopy(qint64 size)
{
    QList<int> sent;
    BackupDBThread::Progress progress(size);
    for (qint64 left = size;; left -= qMin(left, DatabaseCopy::kChunkBytes)) {
        const qint64 count = qMin(left, DatabaseCopy::kChunkBytes);
        if (progress.read(count))
            sent.push_back(progress.percentage());
        if (count == 0)
            break;
    }
    return sent;
}

TEST(BackupProgress, EveryReadAfterTheFirstSendsThePercentageAfterTheLastChunkWithData)
{
    constexpr qint64 kGiB = kMiB * 1024;
    const struct Percentage {
        qint64 copied;
        qint64 total;
        int percentage;
    } percentages[] = {{kMiB, kMiB, 100},
                       {2 * kMiB, 2 * kMiB + kMiB / 2, 80},
                       {1, 3, 33},
                       {kGiB, 3 * kGiB, 33},
                       // Past 2^31 bytes: a 32-bit product or size would wrap here.
                       {2 * kGiB, 4 * kGiB, 50},
                       {5 * kGiB - 1, 5 * kGiB, 99},
                       {5 * kGiB, 5 * kGiB, 100},
                       {(qint64(1) << 40) / 4, qint64(1) << 40, 25},
                       // No division by an empty size, nothing beyond 100.
                       {0, 0, 100},
                       {2 * kMiB, kMiB, 100}};
    for (const Percentage& p : percentages)
        EXPECT_EQ(BackupDBThread::percentageOf(p.copied, p.total), p.percentage) << p.copied << " of " << p.total;

    const struct Copy {
        qint64 size;
        QList<int> sent;
    } copies[] = {{0, {}},
                  {1, {100}},
                  {kMiB, {100}},
                  {kMiB + 1, {100, 100}},
                  {2 * kMiB, {100, 100}},
                  {2 * kMiB + kMiB / 2, {80, 100, 100}},
                  {4 * kMiB, {50, 75, 100, 100}}};
    for (const Copy& c : copies)
        EXPECT_EQ(percentagesOfCopy(c.size), c.sent) << c.size;

    // A file over 4 GiB: one signal a chunk after the first, and then the last again.
    const qint64 big = 4 * kGiB + kMiB / 2;
    const QList<int> sent = percentagesOfCopy(big);
    ASSERT_EQ(sent.size(), 4097);
    EXPECT_EQ(sent.first(), 0);
    EXPECT_EQ(sent.at(2047), 50); // after 2049 MiB, just past 2^31 bytes
    EXPECT_EQ(sent.at(sent.size() - 3), 99);
    EXPECT_EQ(sent.mid(sent.size() - 2), (QList<int>{100, 100}));
    EXPECT_TRUE(std::is_sorted(sent.begin(), sent.end()));
}

TEST_F(BackupFixture, TheCopyReportsItsProgressPerChunkAndReplacesTheChosenFileWhole)
{
    const struct Case {
        const char* what;
        int extraBytes;
        int pages; // > 0: the file grown to exactly so many pages
    } cases[] = {{"within one chunk", 0, 0},
                 {"several chunks", static_cast<int>(2 * kMiB + kMiB / 2), 0},
                 {"exactly one chunk", 0, static_cast<int>(kMiB / 4096)}};
    for (const Case& c : cases) {
        Datas* datas = filled(c.extraBytes);
        if (c.pages > 0) {
            ASSERT_EQ(column(QStringLiteral("PRAGMA page_size")).value(0).toInt(), 4096);
            growTo(c.pages);
            ASSERT_EQ(QFileInfo(datas->getDatabaseLocation()).size(), kMiB);
        }
        BackupDBThread* backup = datas->getBackupDBThread();
        QDir().mkpath(m_folder.file(QStringLiteral("backups")));
        const QString target = m_folder.file(QStringLiteral("backups/backup.db"));
        writeFile(target, QByteArray("an older backup"));
        const QString source = datas->getDatabaseLocation();
        const qint64 total = QFileInfo(source).size();
        // Every read after the first sends the percentage after the last chunk with data (the read that finds
        // the end sends 100 again).
        QList<int> expected;
        for (qint64 done = 2 * kMiB; done < total + kMiB; done += kMiB)
            expected.push_back(static_cast<int>(qMin(done, total) * 100 / total));
        expected.push_back(100);
        if (c.pages > 0) {
            ASSERT_EQ(expected, QList<int>{100});
        }
        QSignalSpy percentages(backup, &BackupDBThread::sendPercentage);
        runBackup(backup, target, false);
        EXPECT_TRUE(backup->succeeded()) << c.what;
        QList<int> got;
        for (const QList<QVariant>& signal : percentages) {
            got.push_back(signal.at(0).toInt());
            EXPECT_EQ(signal.at(1).toInt(), 100) << c.what;
        }
        EXPECT_EQ(got, expected) << c.what;
        EXPECT_EQ(databaseRows(target), databaseRows(source)) << c.what;
        EXPECT_EQ(apptest::selectColumn(target, QStringLiteral("PRAGMA integrity_check")),
                  QVariantList{QStringLiteral("ok")})
            << c.what;
        EXPECT_EQ(count(target, "Result_table"), 2) << c.what;
        EXPECT_EQ(strays(target), QStringList()) << c.what;
        Datas::deleteInstance();
        apptest::copyTemplate(Datas::defaultDataBasePath());
    }
}

// A backup file chosen by a symbolic link, as a file opened for writing by that name: the file the link leads to
// (through a link to a folder and "..", or not there yet) takes the copy, the link stays a link, and nothing is
// left in the link's own folder.
TEST_F(BackupFixture, ABackupThroughALinkReplacesTheFileTheLinkLeadsToAndKeepsTheLink)
{
    Datas* datas = filled(0);
    BackupDBThread* backup = datas->getBackupDBThread();
    const QString links = m_folder.file(QStringLiteral("links"));
    const QString store = m_folder.file(QStringLiteral("store"));
    ASSERT_TRUE(QDir().mkpath(links));
    ASSERT_TRUE(QDir().mkpath(store + QStringLiteral("/inner")));
    ASSERT_TRUE(QFile::link(store + QStringLiteral("/inner"), links + QStringLiteral("/innerdir")));
    const struct {
        const char* what;
        const char* text; // the link's text, relative to the links folder or (from "/") to the data folder
        const char* leadsTo; // in the store
        bool older; // an older backup is there
    } cases[] = {
        {"a relative link to an older backup", "../store/older.db", "older.db", true},
        {"a link through a linked folder and \"..\"", "/links/innerdir/../climbed.db", "climbed.db", true},
        {"a link to a file not there yet", "../store/new.db", "new.db", false},
    };
    QStringList made; // the files of the store
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString leadsTo = store + QLatin1Char('/') + QLatin1String(c.leadsTo);
        if (c.older)
            writeFile(leadsTo, QByteArray("an older backup"));
        const QString text = QLatin1String(c.text);
        const QString link = links + QStringLiteral("/backup.db");
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(text.startsWith(QLatin1Char('/')) ? m_folder.path() + text : text, link));
        runBackup(backup, link, false);
        EXPECT_TRUE(backup->succeeded());
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(count(leadsTo, "Result_table"), 2);
        EXPECT_EQ(strays(link), QStringList());
        made << QLatin1String(c.leadsTo);
        made.sort();
        EXPECT_EQ(QDir(store).entryList(QDir::Files | QDir::Hidden), made);
    }
}

TEST_F(BackupFixture, AFailedCopyLeavesTheChosenFileAndTheDatabaseAsTheyWere)
{
    const struct Case {
        const char* what;
        bool capped; // writes past 2.5 MiB fail: the copy breaks off in its third chunk
        bool corrupt; // a page of the loaded file is overwritten: the copy is whole but fails its check
        bool held; // another connection holds the file's exclusive lock past the busy time-out
    } cases[] = {{"write failure", true, false, false},
                 {"corrupt copy", false, true, false},
                 {"file held by another", false, false, true}};
    for (const Case& c : cases) {
        apptest::BusyTimeoutScope busy(300);
        Datas* datas = filled(static_cast<int>(3 * kMiB));
        if (c.corrupt) {
            // The first page of the table of results: the copy of the file reads it, the database does not.
            const int page = column(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'Result_table'"))
                                 .value(0)
                                 .toInt();
            ASSERT_GT(page, 1);
            QFile file(datas->getDatabaseLocation());
            ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek(qint64(page - 1) * 4096));
            ASSERT_EQ(file.write(QByteArray(4096, '\x5a')), 4096);
        }
        BackupDBThread* backup = datas->getBackupDBThread();
        QDir().mkpath(m_folder.file(QStringLiteral("backups")));
        const QString target = m_folder.file(QStringLiteral("backups/backup.db"));
        const QByteArray older("an older backup");
        writeFile(target, older);
        QSignalSpy purged(backup, &BackupDBThread::databasePurged);
        QSignalSpy purgeFailed(backup, &BackupDBThread::sg_purgeFailed);
        QSignalSpy failed(backup, &BackupDBThread::sg_backupFailed);
        QSignalSpy percentages(backup, &BackupDBThread::sendPercentage);
        if (c.capped) {
            apptest::FileSizeCap cap(static_cast<rlim_t>(2 * kMiB + kMiB / 2));
            ASSERT_TRUE(cap.set());
            runBackup(backup, target, true);
        } else if (c.held) {
            apptest::HeldFileLock lock(datas->getDatabaseLocation(), apptest::HeldFileLock::Exclusive);
            runBackup(backup, target, true);
        } else {
            runBackup(backup, target, true);
        }
        EXPECT_FALSE(backup->succeeded()) << c.what;
        EXPECT_EQ(failed.count(), 1) << c.what;
        if (c.capped) {
            // The copy had begun: its first two chunks were written, which the second read told.
            ASSERT_EQ(percentages.count(), 1) << c.what;
            EXPECT_GT(percentages.at(0).at(0).toInt(), 0) << c.what;
        }
        EXPECT_EQ(contents(target), older) << c.what;
        EXPECT_EQ(strays(target), QStringList()) << c.what;
        // No purge after a copy that did not complete.
        EXPECT_EQ(purged.count(), 0) << c.what;
        EXPECT_EQ(purgeFailed.count(), 0) << c.what;
        EXPECT_EQ(count(datas->getDatabaseLocation(), "Factory_table"), 1) << c.what;
        Datas::deleteInstance();
        apptest::copyTemplate(Datas::defaultDataBasePath());
    }
}

// A copy stopped while it waits for another program's lock, taken after its first chunk: the wait it told is
// told ended too, so that the box that follows it does not keep saying that the copy waits.
TEST_F(BackupFixture, ACopyStoppedWhileItWaitsTellsTheWaitEnded)
{
    apptest::BusyTimeoutScope busy(2000);
    Datas* datas = filled(static_cast<int>(3 * kMiB));
    const QString source = datas->getDatabaseLocation();
    std::unique_ptr<apptest::HeldFileLock> lock;
    QList<bool> told;
    DatabaseCopy::Watch watch;
    watch.stepped = [&](const DatabaseCopy::Step&) {
        if (!lock)
            lock.reset(new apptest::HeldFileLock(source, apptest::HeldFileLock::Exclusive));
    };
    watch.held = [&](bool held) { told << held; };
    watch.stopped = [&] { return !told.isEmpty(); };
    EXPECT_FALSE(DatabaseCopy::copy(source, m_folder.file(QStringLiteral("copy.db")), watch));
    EXPECT_TRUE(lock);
    EXPECT_EQ(told, (QList<bool>{true, false}));
    lock.reset();
    Datas::deleteInstance();
}

// Another program inside a write transaction on the chosen file, an earlier backup: the copy does not take its place,
// so that the transaction's journal stays beside its own file and the commit that ends it is kept.
TEST_F(BackupFixture, AChosenFileAnotherProgramWritesIsNotReplaced)
{
    Datas* datas = filled(0);
    BackupDBThread* backup = datas->getBackupDBThread();
    QDir().mkpath(m_folder.file(QStringLiteral("backups")));
    const QString target = m_folder.file(QStringLiteral("backups/backup.db"));
    apptest::copyTemplate(target);
    apptest::OtherProgramTransaction other(target, {QStringLiteral("INSERT INTO Factory_table VALUES ('other', '')")});
    ASSERT_TRUE(other.inside()) << other.said();
    QSignalSpy failed(backup, &BackupDBThread::sg_backupFailed);
    runBackup(backup, target, false);
    EXPECT_FALSE(backup->succeeded());
    EXPECT_EQ(failed.count(), 1);
    EXPECT_TRUE(other.end(QStringLiteral("COMMIT"))) << other.said();
    EXPECT_EQ(apptest::selectColumn(target, QStringLiteral("SELECT fact_name FROM Factory_table")),
              QVariantList{QStringLiteral("other")});
    EXPECT_EQ(strays(target), QStringList());
}

TEST_F(BackupFixture, TheLoadedDatabaseIsNeverItsOwnBackup)
{
    Datas* datas = filled(0);
    const QString source = datas->getDatabaseLocation();
    const QString link = m_folder.file(QStringLiteral("link.db"));
    ASSERT_TRUE(QFile::link(source, link));
    const apptest::FileState before = apptest::fileState(source);
    BackupDBThread* backup = datas->getBackupDBThread();
    for (const QString& target :
         {source, link,
          QFileInfo(source).absolutePath() + QStringLiteral("/../DataBases/") + QFileInfo(source).fileName()}) {
        QSignalSpy failed(backup, &BackupDBThread::sg_backupFailed);
        QSignalSpy purged(backup, &BackupDBThread::databasePurged);
        runBackup(backup, target, true);
        EXPECT_FALSE(backup->succeeded()) << target.toStdString();
        EXPECT_EQ(failed.count(), 1) << target.toStdString();
        EXPECT_EQ(purged.count(), 0) << target.toStdString();
        EXPECT_TRUE(apptest::fileState(source) == before) << target.toStdString();
        EXPECT_TRUE(QFileInfo(link).isSymLink());
    }
    EXPECT_EQ(count(source, "Result_table"), 2);
    EXPECT_EQ(datas->getFactoryList(), QStringList{QStringLiteral("f")});
}

// Nor is a file that a connection of the program has open and that was renamed meanwhile: the connection goes on
// with it under its new name, which a copy put there would take from under it (the old name finds nothing).
TEST_F(BackupFixture, AHeldFileRenamedMeanwhileIsNeverABackup)
{
    Datas* datas = filled(0);
    BackupDBThread* backup = datas->getBackupDBThread();
    const QString opened = m_folder.file(QStringLiteral("held.db"));
    const QString renamed = m_folder.file(QStringLiteral("renamed.db"));
    apptest::copyTemplate(opened);
    const QString connection = QStringLiteral("renamed-held");
    {
        const OpenDatabaseFiles::Hold held(opened);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(opened);
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery read(db);
        ASSERT_TRUE(read.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && read.next());
        read.finish();
        ASSERT_TRUE(QFile::rename(opened, renamed));
        const apptest::FileState before = apptest::fileState(renamed);
        QSignalSpy failed(backup, &BackupDBThread::sg_backupFailed);
        {
            LogCapture quiet;
            runBackup(backup, renamed, false);
        }
        EXPECT_FALSE(backup->succeeded());
        EXPECT_EQ(failed.count(), 1);
        EXPECT_TRUE(apptest::fileState(renamed) == before);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    EXPECT_EQ(count(datas->getDatabaseLocation(), "Result_table"), 2);
}

// Nor is a file that SQLite keeps beside it: the backup neither opens it nor puts its copy in its place. In WAL mode
// the locks of the program's read are in the shared-memory file, and still keep another program's checkpoint from
// going past it; the log and that file stay the files they were, and no journal is made.
TEST_F(BackupFixture, AFileBesideTheLoadedDatabaseIsNeverItsBackup)
{
    Datas* datas = filled(0);
    const QString source = datas->getDatabaseLocation();
    const auto inode = [](const QString& path) {
        struct stat info {};
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? static_cast<qint64>(info.st_ino) : -1;
    };
    {
        apptest::HeldWalRead read(*datas->getDataBase(), source);
        ASSERT_TRUE(read.held());
        const qint64 wal = inode(source + QStringLiteral("-wal"));
        const qint64 shm = inode(source + QStringLiteral("-shm"));
        ASSERT_GE(wal, 0);
        ASSERT_GE(shm, 0);
        BackupDBThread* backup = datas->getBackupDBThread();
        for (const char* beside : {"-shm", "-wal", "-journal"}) {
            SCOPED_TRACE(beside);
            QSignalSpy failed(backup, &BackupDBThread::sg_backupFailed);
            {
                LogCapture quiet;
                runBackup(backup, source + QLatin1String(beside), false);
            }
            EXPECT_FALSE(backup->succeeded());
            EXPECT_EQ(failed.count(), 1);
            EXPECT_TRUE(read.checkpointKeptOut());
            EXPECT_EQ(inode(source + QStringLiteral("-wal")), wal);
            EXPECT_EQ(inode(source + QStringLiteral("-shm")), shm);
            EXPECT_FALSE(QFileInfo::exists(source + QStringLiteral("-journal")));
        }
        EXPECT_TRUE(read.end());
    }
    EXPECT_EQ(count(source, "Result_table"), 2);
}

TEST_F(BackupFixture, AWalDatabaseIsCopiedWithWhatItsLogHoldsAlsoBesideAWriter)
{
    const struct Case {
        const char* what;
        bool writerHeld; // another connection holds the write lock for the whole copy
    } cases[] = {{"alone", false}, {"beside a writer", true}};
    for (const Case& c : cases) {
        apptest::BusyTimeoutScope busy(300);
        Datas* datas = filled(0);
        ASSERT_EQ(datas->setJournalMode(SQLITE_JOURNAL_MODE_WAL), SQLITE_JOURNAL_MODE_WAL) << c.what;
        // Rows committed through the loaded connection, which stays open: they are in the log, not in the file.
        ASSERT_TRUE(datas->addFactory(QStringLiteral("in the log"), QString())) << c.what;
        const QString source = datas->getDatabaseLocation();
        ASSERT_GT(QFileInfo(source + QStringLiteral("-wal")).size(), 0) << c.what;
        BackupDBThread* backup = datas->getBackupDBThread();
        QDir().mkpath(m_folder.file(QStringLiteral("backups")));
        const QString target = m_folder.file(QStringLiteral("backups/wal.db"));
        writeFile(target, QByteArray("an older backup"));
        QSignalSpy failed(backup, &BackupDBThread::sg_backupFailed);
        QSignalSpy purged(backup, &BackupDBThread::databasePurged);
        {
            apptest::HeldWriteTransaction writer(apptest::HeldWriteTransaction::kUntilFinished);
            if (c.writerHeld)
                writer.take();
            // The purge waits for the writer's lock: beside the writer only the copy runs.
            runBackup(backup, target, !c.writerHeld);
            if (c.writerHeld) {
                EXPECT_TRUE(writer.finish()) << c.what;
            }
        }
        EXPECT_TRUE(backup->succeeded()) << c.what;
        EXPECT_EQ(failed.count(), 0) << c.what;
        EXPECT_EQ(purged.count(), c.writerHeld ? 0 : 1) << c.what;
        EXPECT_EQ(strays(target), QStringList()) << c.what;
        EXPECT_EQ(apptest::selectColumn(target, QStringLiteral("PRAGMA integrity_check")),
                  QVariantList{QStringLiteral("ok")})
            << c.what;
        // What was committed, the log's rows with it; not the row the writer had not committed yet.
        const QString factories = QStringLiteral("SELECT fact_name FROM Factory_table ORDER BY 1");
        EXPECT_EQ(apptest::selectColumn(target, factories),
                  (QVariantList{QStringLiteral("f"), QStringLiteral("in the log")}))
            << c.what;
        EXPECT_EQ(count(target, "Result_table"), 2) << c.what;
        EXPECT_EQ(count(source, "Result_table"), c.writerHeld ? 2 : 0) << c.what;
        if (c.writerHeld) {
            EXPECT_EQ(apptest::selectColumn(source, factories),
                      (QVariantList{QStringLiteral("Held"), QStringLiteral("f"), QStringLiteral("in the log")}));
        }
        Datas::deleteInstance();
        apptest::copyTemplate(Datas::defaultDataBasePath());
        for (const char* suffix : {"-wal", "-shm"})
            QFile::remove(Datas::defaultDataBasePath() + QLatin1String(suffix));
        QFile::remove(target);
    }
}

// A transaction of another connection of the program (a transfer storing its results) open across the backup:
// its lock stays, another program's write is refused until it commits, and every commit stays in the file.
TEST_F(BackupFixture, AWriteTransactionAcrossTheBackupKeepsItsLockAndEveryCommit)
{
    // Several chunks: the copy reads the file many times.
    Datas* datas = filled(static_cast<int>(2 * kMiB + kMiB / 2));
    const QString source = datas->getDatabaseLocation();
    const QString target = m_folder.file(QStringLiteral("held.db"));
    const QString writerName = QStringLiteral("BackupDBThreadTest-writer");
    QStringList committed;
    {
        QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), writerName);
        writer.setDatabaseName(source);
        ASSERT_TRUE(writer.open()) << writer.lastError().text().toStdString();
        QSqlQuery write(writer);
        ASSERT_TRUE(write.exec(QStringLiteral("BEGIN IMMEDIATE")));
        ASSERT_TRUE(write.exec(QStringLiteral("INSERT INTO Factory_table VALUES ('stored', '')")));
        ASSERT_FALSE(otherProgramWrites(source, QStringLiteral("refused"))) << "the writer holds the file";
        committed = databaseRows(source);
        BackupDBThread* backup = datas->getBackupDBThread();
        runBackup(backup, target, false);
        EXPECT_TRUE(backup->succeeded());
        EXPECT_FALSE(otherProgramWrites(source, QStringLiteral("in beside the writer")))
            << "the backup let the writer's lock go";
        EXPECT_TRUE(write.exec(QStringLiteral("COMMIT"))) << write.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(writerName);
    // Once the writer committed, the other program writes in turn.
    EXPECT_TRUE(otherProgramWrites(source, QStringLiteral("after the writer")));
    EXPECT_EQ(apptest::selectColumn(source, QStringLiteral("PRAGMA integrity_check")),
              QVariantList{QStringLiteral("ok")});
    EXPECT_EQ(apptest::selectColumn(source, QStringLiteral("SELECT fact_name FROM Factory_table ORDER BY rowid")),
              (QVariantList{QStringLiteral("f"), QStringLiteral("stored"), QStringLiteral("after the writer")}));
    EXPECT_EQ(count(source, "Result_table"), 2);
    // The backup holds what was committed while it ran.
    EXPECT_EQ(databaseRows(target), committed);
    EXPECT_EQ(apptest::selectColumn(target, QStringLiteral("PRAGMA integrity_check")),
              QVariantList{QStringLiteral("ok")});
}

// Another connection takes the file's exclusive lock again and again for a moment and writes nothing (a program that
// begins its writes with BEGIN EXCLUSIVE and finds nothing to write): each step of the copy that meets such a lock
// waits for it, however many it met before, and the copy ends whole. The copy, however fast, meets more than the
// first: after its first chunk (it holds nothing of the file between two steps) it goes on only once the other
// connection has taken the lock again.
TEST_F(BackupFixture, EveryStepWaitsForAShortLockHoweverManyCameBefore)
{
    apptest::BusyTimeoutScope busy(1000);
    Datas* datas = filled(static_cast<int>(64 * kMiB));
    const QString source = datas->getDatabaseLocation();
    const QString target = m_folder.file(QStringLiteral("waited.db"));
    std::atomic<bool> stop{false};
    QSemaphore firstHeld;
    std::atomic<int> holds{0};
    std::unique_ptr<QThread> holder(QThread::create([&] {
        const QString name = QStringLiteral("BackupDBThreadTest-holder");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(source);
            EXPECT_TRUE(db.open());
            QSqlQuery query(db);
            while (!stop) {
                if (query.exec(QStringLiteral("BEGIN EXCLUSIVE"))) {
                    if (++holds == 1)
                        firstHeld.release();
                    QThread::msleep(5);
                    query.exec(QStringLiteral("ROLLBACK"));
                }
                QThread::msleep(10);
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }));
    holder->start();
    firstHeld.acquire();
    BackupDBThread* backup = datas->getBackupDBThread();
    QSignalSpy failed(backup, &BackupDBThread::sg_backupFailed);
    int percentages = 0;
    bool heldAgain = false;
    const QMetaObject::Connection again = QObject::connect(
        backup, &BackupDBThread::sendPercentage, backup,
        [&](int, int) {
            if (percentages++ > 0)
                return;
            const int had = holds;
            QElapsedTimer waited;
            waited.start();
            while (holds == had && !waited.hasExpired(60000))
                QThread::msleep(1);
            heldAgain = holds > had;
        },
        Qt::DirectConnection);
    runBackup(backup, target, false);
    QObject::disconnect(again);
    stop = true;
    holder->wait();
    EXPECT_TRUE(heldAgain);
    EXPECT_TRUE(backup->succeeded());
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(apptest::selectColumn(target, QStringLiteral("PRAGMA integrity_check")),
              QVariantList{QStringLiteral("ok")});
    EXPECT_EQ(count(target, "Result_table"), 2);
    EXPECT_GT(holds.load(), 1);
}

// Another connection commits between every two chunks of the copy (as a transfer stores its results): each commit
// begins the copy again; after a few such passes the rest is copied in one step, and the copy ends, whole.
TEST_F(BackupFixture, CommitsBetweenTheChunksBeginTheCopyAgainAndItStillEnds)
{
    Datas* datas = filled(static_cast<int>(2 * kMiB + kMiB / 2));
    const QString source = datas->getDatabaseLocation();
    const QString target = m_folder.file(QStringLiteral("written.db"));
    BackupDBThread* backup = datas->getBackupDBThread();
    // On the backup's thread, at each percentage it sends: a row committed on a connection of its own.
    int commits = 0;
    const QMetaObject::Connection writer = QObject::connect(
        backup, &BackupDBThread::sendPercentage, backup,
        [&](int, int) {
            ++commits;
            apptest::runSql(source, {QStringLiteral("INSERT INTO Factory_table VALUES ('w%1', '')").arg(commits)});
        },
        Qt::DirectConnection);
    runBackup(backup, target, false);
    QObject::disconnect(writer);
    EXPECT_TRUE(backup->succeeded());
    // Each pass but the last was begun again by the commit after its second chunk; the last copied the rest in one
    // step, whose percentage and the end's came after it.
    EXPECT_EQ(commits, DatabaseCopy::kChunkedPasses + 1);
    EXPECT_EQ(apptest::selectColumn(target, QStringLiteral("PRAGMA integrity_check")),
              QVariantList{QStringLiteral("ok")});
    // Every row committed before the copy's last step, none of those after it.
    QVariantList before{QStringLiteral("f")};
    for (int n = 1; n < commits - 1; ++n)
        before << QStringLiteral("w%1").arg(n);
    EXPECT_EQ(apptest::selectColumn(target, QStringLiteral("SELECT fact_name FROM Factory_table ORDER BY rowid")),
              before);
    EXPECT_EQ(count(target, "Result_table"), 2);
    EXPECT_EQ(count(source, "Factory_table"), commits + 1);
}

// Another program commits all along beside the backup of a file whose reads pause once a chunk, so that one step
// over all of it (timed here) lasts twice as long as that program waits for a lock, on a machine of any speed: none
// of its commits is refused, and the backup either ends whole or fails, told.
TEST_F(BackupFixture, AnotherProgramCommittingAllAlongIsNeverRefusedByTheBackup)
{
    constexpr int kWriterBusyMs = 250;
    // A chunk's step lasts the pause and stays well within the writer's wait; a step over the file's chunks lasts
    // three times that wait at least.
    constexpr int kPauseMs = 32;
    constexpr int kChunks = 24;
    // The program waits for others as long as the writer does.
    apptest::BusyTimeoutScope busy(kWriterBusyMs);
    Datas* datas = filled(0);
    const QString source = datas->getDatabaseLocation();
    const QString scratch = m_folder.file(QStringLiteral("scratch.db"));
    constexpr int kPageBytes = 4096;
    ASSERT_EQ(column(QStringLiteral("PRAGMA page_size")).value(0).toInt(), kPageBytes);
    sql({QStringLiteral("CREATE TABLE filler (x BLOB)"),
         QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) INSERT INTO "
                        "filler SELECT zeroblob(%2) FROM n")
             .arg(kChunks)
             .arg(DatabaseCopy::kChunkBytes)});
    const apptest::SlowReads slow(source, static_cast<int>(DatabaseCopy::kChunkBytes / kPageBytes), kPauseMs);
    ASSERT_TRUE(slow.installed());
    const qint64 stepMs = oneStepOverTheWholeFileMs(source, scratch);
    ASSERT_GT(stepMs, 2 * kWriterBusyMs) << QFileInfo(source).size();

    BackupDBThread* backup = datas->getBackupDBThread();
    const QString target = m_folder.file(QStringLiteral("beside.db"));
    QSignalSpy failed(backup, &BackupDBThread::sg_backupFailed);
    LogCapture log;
    OtherProgramWriting writer(source, kWriterBusyMs);
    writer.commit();
    backup->setBackupParameters(target, false);
    backup->start();
    while (!backup->wait(1))
        writer.commit();
    ThreadHandOver::acquire(static_cast<QThread*>(backup));
    const std::string said = writer.finish();
    const std::string told = log.text();

    EXPECT_TRUE(said.empty()) << said;
    EXPECT_EQ(apptest::selectColumn(source, QStringLiteral("SELECT count(*) FROM Factory_table WHERE fact_name "
                                                           "LIKE 'written %'")),
              QVariantList{writer.sent()});
    if (backup->succeeded()) {
        EXPECT_EQ(failed.count(), 0);
        EXPECT_EQ(apptest::selectColumn(target, QStringLiteral("PRAGMA integrity_check")),
                  QVariantList{QStringLiteral("ok")});
        EXPECT_EQ(count(target, "Result_table"), 2);
    } else {
        EXPECT_EQ(failed.count(), 1);
        EXPECT_NE(told.find("backup failed"), std::string::npos) << told;
        EXPECT_FALSE(QFileInfo::exists(target));
    }
    EXPECT_EQ(strays(target), QStringList());
}

// Another program commits transactions of two rows each all along the copy, in rollback mode and in WAL mode
// (its log then holds commits that are not in the file yet): the backup is a sound file that holds whole
// transactions only, and the file keeps every commit. The copy's reads are made slow, so that it lasts over several
// of the other program's commits on any machine.
TEST_F(BackupFixture, ABackupBesideAnotherProgramsCommitsHoldsTheirWholeTransactionsOnly)
{
    for (const char* mode : {"DELETE", "WAL"}) {
        SCOPED_TRACE(mode);
        Datas* datas = filled(0);
        const QString source = datas->getDatabaseLocation();
        sql({QStringLiteral("CREATE TABLE filler (x BLOB)"),
             QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) INSERT "
                            "INTO filler SELECT randomblob(8000) FROM n")});
        apptest::SqliteShell writer(source);
        ASSERT_TRUE(writer.run(QStringLiteral(".timeout %1\nPRAGMA journal_mode = %2;")
                                   .arg(apptest::SqliteShell::kWaitMs)
                                   .arg(QLatin1String(mode))))
            << writer.said();
        // A page of the filler changes too: a commit in the middle of the file's pages.
        int sent = 0;
        const auto commit = [&writer, &sent] {
            EXPECT_TRUE(writer.run(QStringLiteral("BEGIN IMMEDIATE; INSERT INTO Factory_table VALUES ('a%1', ''); "
                                                  "UPDATE filler SET x = randomblob(8000) WHERE rowid = %2; INSERT "
                                                  "INTO Factory_table VALUES ('b%1', ''); COMMIT;")
                                       .arg(sent)
                                       .arg(sent % 200 + 1)))
                << writer.said();
            ++sent;
        };
        // One before the copy (in WAL mode in the log only): it is in the backup.
        commit();
        const apptest::SlowReads slow(source, 16, 2);
        ASSERT_TRUE(slow.installed());
        BackupDBThread* backup = datas->getBackupDBThread();
        const QString target = m_folder.file(QStringLiteral("pairs-%1.db").arg(QLatin1String(mode)));
        backup->setBackupParameters(target, false);
        backup->start();
        while (!backup->wait(1))
            commit();
        ThreadHandOver::acquire(static_cast<QThread*>(backup));
        EXPECT_EQ(QFileInfo::exists(source + QStringLiteral("-wal")), std::strcmp(mode, "WAL") == 0);
        EXPECT_TRUE(writer.end()) << writer.said();
        ASSERT_TRUE(backup->succeeded());
        EXPECT_EQ(apptest::selectColumn(target, QStringLiteral("PRAGMA integrity_check")),
                  QVariantList{QStringLiteral("ok")});
        const QString halves = QStringLiteral("SELECT count(*) FROM Factory_table WHERE fact_name GLOB '%1[0-9]*'");
        const QVariantList pairs = apptest::selectColumn(target, halves.arg(QLatin1Char('a')));
        EXPECT_EQ(apptest::selectColumn(target, halves.arg(QLatin1Char('b'))), pairs);
        EXPECT_EQ(apptest::selectColumn(target, QStringLiteral("SELECT count(*) FROM Factory_table WHERE fact_name "
                                                               "IN ('a0', 'b0')")),
                  QVariantList{2});
        EXPECT_EQ(count(source, "Factory_table"), 2 * sent + 1);
        Datas::deleteInstance();
        apptest::copyTemplate(Datas::defaultDataBasePath());
        for (const char* suffix : {"-wal", "-shm"})
            QFile::remove(Datas::defaultDataBasePath() + QLatin1String(suffix));
    }
}

TEST_F(BackupFixture, ThePurgeFollowsACompletedCopyAndAFailedPurgeIsReported)
{
    const struct Case {
        const char* what;
        bool blocked;
    } cases[] = {{"purge", false}, {"purge refused by the database", true}};
    for (const Case& c : cases) {
        Datas* datas = filled(0);
        if (c.blocked)
            sql({QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON Result_table BEGIN SELECT RAISE(ABORT, "
                                "'kept'); END")});
        BackupDBThread* backup = datas->getBackupDBThread();
        const QString target = m_folder.file(QStringLiteral("purged.db"));
        QSignalSpy purged(backup, &BackupDBThread::databasePurged);
        QSignalSpy purgeFailed(backup, &BackupDBThread::sg_purgeFailed);
        QSignalSpy failed(backup, &BackupDBThread::sg_backupFailed);
        // After the copy's percentages, the purge tells the rows it deleted out of those it counted.
        int rows = 0;
        for (const char* table : {"Result_table", "Tools_table", "CurvesResults_table", "PsetInfo_table",
                                  "AssemblyProcessResults_table", "ControllerTool_table", "TighteningUnits_table"})
            rows += count(datas->getDatabaseLocation(), table);
        ASSERT_GT(rows, 0);
        QSignalSpy percentages(backup, &BackupDBThread::sendPercentage);
        runBackup(backup, target, true);
        QCoreApplication::processEvents();
        if (!c.blocked) {
            ASSERT_FALSE(percentages.isEmpty()) << c.what;
            EXPECT_EQ(percentages.last(), (QList<QVariant>{rows, rows})) << c.what;
        }
        EXPECT_EQ(failed.count(), 0) << c.what;
        EXPECT_TRUE(backup->succeeded()) << c.what;
        EXPECT_EQ(backup->purgeFailed(), c.blocked) << c.what;
        EXPECT_EQ(purged.count(), c.blocked ? 0 : 1) << c.what;
        EXPECT_EQ(purgeFailed.count(), c.blocked ? 1 : 0) << c.what;
        // The copy holds the data as it was.
        EXPECT_EQ(count(target, "Result_table"), 2) << c.what;
        EXPECT_EQ(count(target, "Controllers_table"), 2) << c.what;
        const QString loadedFile = datas->getDatabaseLocation();
        EXPECT_EQ(count(loadedFile, "Result_table"), c.blocked ? 2 : 0) << c.what;
        // Only the controller that still has its working area stays; the hierarchy stays whole.
        EXPECT_EQ(count(loadedFile, "Controllers_table"), c.blocked ? 2 : 1) << c.what;
        for (const char* table : {"Factory_table", "AssemblyLine_table", "WorkingArea_table"})
            EXPECT_EQ(count(loadedFile, table), 1) << c.what << " " << table;
        EXPECT_EQ(apptest::selectColumn(loadedFile, QStringLiteral("PRAGMA integrity_check")),
                  QVariantList{QStringLiteral("ok")})
            << c.what;
        Datas::deleteInstance();
        apptest::copyTemplate(Datas::defaultDataBasePath());
        QFile::remove(target);
    }
}

// Another file loaded once the copy has ended, before the purge: that file has no backup and keeps its results, the
// purge is told as failed, and the file copied keeps its results too.
TEST_F(BackupFixture, AFileLoadedAfterTheCopyIsNotPurged)
{
    Datas* datas = filled(0);
    const QString copied = datas->getDatabaseLocation();
    const QString other = m_folder.file(QStringLiteral("other.db"));
    apptest::copyTemplate(other);
    apptest::runSql(other,
                    {QStringLiteral("INSERT INTO Result_table (res_cUniqueIdentifier, res_resNum) VALUES (9, 1)")});
    BackupDBThread* backup = datas->getBackupDBThread();
    const QString target = m_folder.file(QStringLiteral("backup.db"));
    QSignalSpy purged(backup, &BackupDBThread::databasePurged);
    QSignalSpy purgeFailed(backup, &BackupDBThread::sg_purgeFailed);
    bool switched = false;
    // On the backup's thread, at the copy's last percentage.
    QObject::connect(
        backup, &BackupDBThread::sendPercentage, backup,
        [&](int done, int total) {
            if (switched || done < total)
                return;
            switched = true;
            datas->loadUserDataBaseInBackground(other);
            datas->getLoadingDBThread()->wait();
        },
        Qt::DirectConnection);
    {
        LogCapture quiet;
        runBackup(backup, target, true);
    }
    QCoreApplication::processEvents();
    ASSERT_TRUE(switched);
    EXPECT_TRUE(backup->succeeded());
    EXPECT_EQ(count(target, "Result_table"), 2);
    EXPECT_EQ(purged.count(), 0);
    EXPECT_EQ(purgeFailed.count(), 1);
    EXPECT_EQ(count(other, "Result_table"), 1);
    EXPECT_EQ(count(copied, "Result_table"), 2);
}

// A result committed once the copy has ended, before the purge, is in no backup: the purge is refused and told, and
// the loaded file keeps every result, the new one with them; the backup holds the results as they were.
TEST_F(BackupFixture, AResultCommittedAfterTheCopyIsNeitherPurgedNorLost)
{
    const struct Case {
        const char* what;
        bool wal; // the file in WAL mode (purged in one transaction)
        bool otherProgram; // the commit is another program's, else a connection of this one
    } cases[] = {{"another program", false, true},
                 {"a connection of the program", false, false},
                 {"WAL, another program", true, true},
                 {"WAL, a connection of the program", true, false}};
    for (const Case& c : cases) {
        Datas* datas = filled(0);
        if (c.wal) {
            ASSERT_EQ(datas->setJournalMode(SQLITE_JOURNAL_MODE_WAL), SQLITE_JOURNAL_MODE_WAL) << c.what;
        }
        const QString source = datas->getDatabaseLocation();
        BackupDBThread* backup = datas->getBackupDBThread();
        const QString target = m_folder.file(QStringLiteral("backup.db"));
        QSignalSpy purged(backup, &BackupDBThread::databasePurged);
        QSignalSpy purgeFailed(backup, &BackupDBThread::sg_purgeFailed);
        const QString insert = QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, "
                                              "res_resNum, res_cUniqueIdentifier, res_date) VALUES ('e', 'f', 3, 1, "
                                              "'2024-01-03T00:00:00')");
        bool committed = false;
        bool tried = false;
        // On the backup's thread, at the copy's last percentage: the copy is complete.
        QObject::connect(
            backup, &BackupDBThread::sendPercentage, backup,
            [&](int done, int total) {
                if (tried || done < total || total != 100)
                    return;
                tried = true;
                if (c.otherProgram) {
                    committed = apptest::otherProgramWrites(source, insert, 5000);
                } else {
                    const QString name = QStringLiteral("storage-beside-backup");
                    {
                        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                        db.setDatabaseName(source);
                        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
                        committed = db.open() && QSqlQuery(db).exec(insert);
                        db.close();
                    }
                    QSqlDatabase::removeDatabase(name);
                }
            },
            Qt::DirectConnection);
        {
            LogCapture log;
            runBackup(backup, target, true);
            // The log tells why.
            EXPECT_TRUE(log.contains("changed since its backup")) << c.what << "\n" << log.text();
        }
        QCoreApplication::processEvents();
        ASSERT_TRUE(tried) << c.what;
        ASSERT_TRUE(committed) << c.what;
        EXPECT_TRUE(backup->succeeded()) << c.what;
        EXPECT_EQ(count(target, "Result_table"), 2) << c.what;
        EXPECT_EQ(count(source, "Result_table"), 3) << c.what;
        EXPECT_TRUE(backup->purgeFailed()) << c.what;
        EXPECT_EQ(purged.count(), 0) << c.what;
        EXPECT_EQ(purgeFailed.count(), 1) << c.what;
        EXPECT_EQ(apptest::selectColumn(source, QStringLiteral("PRAGMA integrity_check")),
                  QVariantList{QStringLiteral("ok")})
            << c.what;
        Datas::deleteInstance();
        apptest::copyTemplate(Datas::defaultDataBasePath());
        for (const char* suffix : {"-wal", "-shm"})
            QFile::remove(Datas::defaultDataBasePath() + QLatin1String(suffix));
        QFile::remove(target);
    }
}

} // namespace
