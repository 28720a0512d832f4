// A results file left with the hot journal of a writer that died inside its transaction (the file and its journal
// copied while the transaction was open, as a kill leaves them): every read-only opening rolls the journal back as
// SQLite does and goes on reading the file as it was before the transaction; super-journals that no journal names
// any more are removed, one that a journal still names is kept; a file that is no database stays refused. Only a
// journal that can be the file's own is played.
#include "DatasFixture.h"
#include "CrashStates.h"
#include "KillPointVfs.h"
#include "OtherProgramTransaction.h"
#include "SqliteShell.h"

#include "database/GenericDataBase.h"
#include "database/RollbackJournal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtEndian>

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace {

using JournalRecovery = DatasFixture;

const QString kJournal = QStringLiteral("-journal");

using apptest::crashStates;
using apptest::FolderFiles;
using apptest::folderFiles;
using apptest::putBack;
using apptest::sqliteRuns;
using apptest::writeBytes;

// The factories a crash image holds once its dead transaction is rolled back.
const int kFactories = 3000;
const QString kFactoryCount = QStringLiteral("SELECT COUNT(*) FROM Factory_table");

// The files of one transaction over a copy of the template with the given factories: the file as it was before
// the later statements (its backup), the file before the transaction, the file and its journal while it runs
// (pages spilled into the file before the commit), and the file once committed.
struct TransactionFiles {
    QString backup;
    QString before;
    QString during;
    QString journal;
    QString committed;
};

TransactionFiles transactionFiles(const QString& stem, int factories, const QStringList& statements,
                                  const QStringList& later = {})
{
    const TransactionFiles files{stem + QStringLiteral(".backup"), stem + QStringLiteral(".before"),
                                 stem + QStringLiteral(".during"), stem + QStringLiteral(".during") + kJournal,
                                 stem + QStringLiteral(".committed")};
    const QString source = stem + QStringLiteral(".source");
    apptest::copyTemplate(source);
    apptest::runSql(source, {QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                                            "%1) INSERT INTO Factory_table (fact_name, fact_description) SELECT "
                                            "'Factory ' || i || hex(randomblob(40)), hex(randomblob(40)) FROM n")
                                 .arg(factories)});
    EXPECT_TRUE(QFile::copy(source, files.backup));
    apptest::runSql(source, later);
    EXPECT_TRUE(QFile::copy(source, files.before));
    const QString name = QStringLiteral("writer-") + QFileInfo(stem).fileName();
    {
        QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        writer.setDatabaseName(source);
        EXPECT_TRUE(writer.open());
        QSqlQuery query(writer);
        EXPECT_TRUE(query.exec(QStringLiteral("PRAGMA cache_size = 10")));
        EXPECT_TRUE(query.exec(QStringLiteral("PRAGMA cache_spill = 10")));
        EXPECT_TRUE(query.exec(QStringLiteral("BEGIN")));
        for (const QString& statement : statements)
            EXPECT_TRUE(query.exec(statement)) << statement.toStdString();
        EXPECT_TRUE(QFileInfo(source + kJournal).size() > 0);
        EXPECT_TRUE(QFile::copy(source, files.during));
        EXPECT_TRUE(QFile::copy(source + kJournal, files.journal));
        EXPECT_TRUE(query.exec(QStringLiteral("COMMIT")));
    }
    QSqlDatabase::removeDatabase(name);
    EXPECT_TRUE(QFile::rename(source, files.committed));
    for (const QString& file : {files.backup, files.before, files.during, files.journal, files.committed})
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    return files;
}

// Copies the template to path with kFactories factories, then leaves beside it the image of a transaction that
// died: every factory deleted, pages of the deletion spilled into the file before the commit, and the journal that
// undoes them.
void crashImage(const QString& path)
{
    const TransactionFiles files = transactionFiles(
        path, kFactories,
        {QStringLiteral("DELETE FROM Factory_table"),
         QStringLiteral("INSERT INTO Factory_table (fact_name) VALUES ('During')")});
    ASSERT_TRUE(QFile::rename(files.during, path));
    ASSERT_TRUE(QFile::rename(files.journal, path + kJournal));
    for (const QString& file : {files.backup, files.before, files.committed})
        QFile::remove(file);
    const QString name = QStringLiteral("reader-") + QFileInfo(path).fileName();
    // The pages of the dead transaction are in the file itself: without its journal it is another (or a broken)
    // file.
    const QString plain = path + QStringLiteral(".plain");
    ASSERT_TRUE(QFile::copy(path, plain));
    int count = -1;
    {
        QSqlDatabase reader = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        reader.setDatabaseName(plain);
        QSqlQuery query(reader);
        if (reader.open() && query.exec(kFactoryCount) && query.next())
            count = query.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(name);
    EXPECT_NE(count, kFactories);
    QFile::remove(plain);
}

// A super-journal that lists the journals given, as SQLite writes it.
void writeSuperJournal(const QString& path, const QStringList& journals)
{
    QByteArray bytes;
    for (const QString& journal : journals)
        bytes += QFile::encodeName(journal) + '\0';
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A journal whose end names the super-journal, as SQLite ends a journal of a commit over attached files.
void writeJournalNaming(const QString& journal, const QString& superJournal)
{
    const QByteArray name = QFile::encodeName(superJournal);
    quint32 sum = 0;
    for (char c : name)
        sum += static_cast<unsigned char>(c);
    const auto bigEndian = [](quint32 value) {
        QByteArray four(4, '\0');
        for (int i = 3; i >= 0; --i, value >>= 8)
            four[i] = static_cast<char>(value & 0xff);
        return four;
    };
    QFile file(journal);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(512, '\0'));
    file.write(bigEndian(0x40001) + name + bigEndian(static_cast<quint32>(name.size())) + bigEndian(sum));
    file.write(QByteArray::fromHex("d9d505f920a163d7"));
}

// A folder of a case's own for the files a kill leaves: in memory (where each of the thousands of playbacks syncs
// them) when the system has a file system there, otherwise in fallback.
QString caseFolder(const QTemporaryDir& inMemory, const QString& fallback, const QString& name)
{
    const QString folder = (inMemory.isValid() ? inMemory.path() : fallback) + QLatin1Char('/') + name;
    EXPECT_TRUE(QDir().mkpath(folder));
    return folder;
}

// The files a kill left in folder (state), played back by SQLite itself and recovered by the program, each on the
// files as the kill left them: the journal beside path is judged the file's own or not hot, and the recovery leaves
// the file byte for byte as SQLite's playback does. The verdict.
RollbackJournal::Verdict recoveredAsSQLitePlays(const QString& folder, const FolderFiles& state, const QString& path)
{
    putBack(folder, state);
    EXPECT_TRUE(sqliteRuns(path, {QStringLiteral("SELECT count(*) FROM sqlite_master")}));
    const QByteArray played = apptest::fileState(path).bytes;
    putBack(folder, state);
    const RollbackJournal::Verdict verdict = RollbackJournal::judge(path, path + kJournal);
    EXPECT_TRUE(verdict == RollbackJournal::JOURNAL_OWN || verdict == RollbackJournal::JOURNAL_NOT_HOT) << verdict;
    EXPECT_TRUE(GenericDataBase::recoverJournal(path));
    EXPECT_TRUE(apptest::fileState(path).bytes == played);
    return verdict;
}

QString rowsInserted(const QString& table, int rows)
{
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                          "INSERT INTO %2 (v) SELECT hex(randomblob(120)) FROM n")
        .arg(rows)
        .arg(table);
}

TEST_F(JournalRecovery, EveryReadOnlyOpeningRollsTheDeadTransactionBackFirst)
{
    Datas* datas = loaded();
    const struct {
        const char* name;
        std::function<bool(const QString&)> open;
    } openings[] = {
        {"the file check",
         [datas](const QString& path) {
             bool needsUpdate = true;
             DataBaseFileRefusal refusal;
             const bool accepted = datas->checkDataBaseFile(path, needsUpdate, refusal, false);
             EXPECT_EQ(refusal.kind, DataBaseFileRefusal::REFUSAL_NONE);
             return accepted && !needsUpdate;
         }},
        {"the type read", [](const QString& path) { return Datas::getDbTypeFromFile(path) == TYPE_DATABASE_CURRENT; }},
        {"the look for foreign objects", [](const QString& path) { return Datas::holdsOnlyOwnObjects(path); }},
        {"a read-only connection",
         [](const QString& path) {
             GenericDataBase db(path, QStringLiteral("QSQLITE"));
             db.setReadOnly(true);
             return db.loadDataBase() && db.connection() && db.getVersion() == 1009;
         }},
    };
    for (const auto& opening : openings) {
        SCOPED_TRACE(opening.name);
        const QString path = m_folder.file(QStringLiteral("crashed-%1.db").arg(&opening - openings));
        crashImage(path);
        EXPECT_TRUE(opening.open(path));
        EXPECT_FALSE(QFileInfo::exists(path + kJournal));
        EXPECT_EQ(apptest::selectColumn(path, kFactoryCount), QVariantList{kFactories});
        EXPECT_EQ(apptest::selectColumn(path, QStringLiteral("PRAGMA integrity_check")), QVariantList{"ok"});
    }
}

// SQLite plays any hot journal it finds under the file's name. A journal is played only when it can be the file's
// own, at whatever step of its transaction the writer died: synced but nothing written yet, pages spilled into the
// file, the first page written by the commit with the next change counter, or a transaction that never changed
// the first page. A backup put back beside the crash's journal, another file's journal (one written as often as
// ours among them), a journal cut short or damaged and one that is no journal are played onto nothing: the file
// and the journal stay as they are and the refusal says why.
TEST_F(JournalRecovery, OnlyAJournalThatCanBeTheFilesOwnIsPlayed)
{
    Datas* datas = loaded();
    const auto bytes = [](const QString& path) { return apptest::fileState(path).bytes; };
    const QStringList deleteAll{QStringLiteral("DELETE FROM Factory_table")};
    // (a description of the same length, in place: the first page stays as it is)
    const QStringList inPlace{QStringLiteral("UPDATE Factory_table SET fact_description = lower(fact_description)")};
    // Another file has a history of its own.
    const QStringList otherHistory{
        QStringLiteral("INSERT INTO Factory_table (fact_name) VALUES ('Other')"),
        QStringLiteral("UPDATE Factory_table SET fact_description = 'x' WHERE fact_name = 'Other'"),
        QStringLiteral("DELETE FROM Factory_table WHERE fact_name = 'Other'")};
    const TransactionFiles ours = transactionFiles(m_folder.file(QStringLiteral("ours")), kFactories, deleteAll);
    const TransactionFiles unchangedFirst = transactionFiles(m_folder.file(QStringLiteral("inplace")), kFactories,
                                                             inPlace);
    const TransactionFiles other = transactionFiles(m_folder.file(QStringLiteral("other")), 1000, deleteAll,
                                                    otherHistory);
    const TransactionFiles otherInPlace = transactionFiles(m_folder.file(QStringLiteral("otherinplace")), 1000, inPlace,
                                                           otherHistory);
    // Another file made from the template and written as often as ours (its change counter is ours), its writer
    // killed as its commit ends: the journal synced whole, the file written.
    const TransactionFiles alike = transactionFiles(m_folder.file(QStringLiteral("alike")), 1000, deleteAll);
    EXPECT_EQ(bytes(alike.before).mid(24, 4), bytes(ours.before).mid(24, 4));
    const QString alikeFile = m_folder.file(QStringLiteral("alike/results.db"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(alikeFile).absolutePath()) && QFile::copy(alike.before, alikeFile));
    QByteArray alikeJournal;
    for (const FolderFiles& step : crashStates(alikeFile, deleteAll))
        if (step.count(QStringLiteral("results.db-journal")))
            alikeJournal = step.at(QStringLiteral("results.db-journal"));
    // A file whose backup was taken before its last results came, the backup put back over it after the crash.
    const TransactionFiles crashed = transactionFiles(
        m_folder.file(QStringLiteral("crashed")), kFactories, deleteAll,
        {QStringLiteral("INSERT INTO Factory_table (fact_name) VALUES ('Later')"),
         QStringLiteral("DELETE FROM Factory_table WHERE fact_name = 'Later'")});
    // The same with a transaction that changed no first page: its journal keeps none.
    const TransactionFiles crashedInPlace = transactionFiles(
        m_folder.file(QStringLiteral("crashedinplace")), kFactories, inPlace,
        {QStringLiteral("INSERT INTO Factory_table (fact_name) VALUES ('Later')"),
         QStringLiteral("DELETE FROM Factory_table WHERE fact_name = 'Later'")});
    const int pageSize = apptest::selectColumn(ours.committed, QStringLiteral("PRAGMA page_size")).value(0).toInt();
    // The file as the commit's first write leaves it: its first page the committed one, the rest as spilled.
    const QByteArray firstPageWritten = bytes(ours.committed).left(pageSize) + bytes(ours.during).mid(pageSize);
    const QByteArray journal = bytes(ours.journal);
    // The same with a byte of its kept first page's header changed where SQLite writes nothing else (a record's
    // checksum samples only some of its bytes): played, it would leave the file no database.
    QByteArray keptHeaderDamaged = journal;
    const int keptPageOne = journal.indexOf(bytes(ours.before).left(pageSize));
    ASSERT_GE(keptPageOne, 0);
    keptHeaderDamaged[keptPageOne + 21] = 65; // the largest share of a page a cell's payload takes, 64 in every file
    QByteArray noJournal = QByteArray("\x01 not a journal at all, ").repeated(200);
    // The journal of a first transaction into an empty file (it keeps no page: played, it leaves the file empty).
    const QString emptyFile = m_folder.file(QStringLiteral("empty/results.db"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(emptyFile).absolutePath()));
    QByteArray emptyStartJournal;
    for (const FolderFiles& step :
         crashStates(emptyFile, {QStringLiteral("CREATE TABLE t (v TEXT)"), rowsInserted(QStringLiteral("t"), 50)}))
        if (step.count(QStringLiteral("results.db-journal"))
            && step.at(QStringLiteral("results.db-journal")).startsWith(QByteArray::fromHex("d9d505f920a163d7")))
            emptyStartJournal = step.at(QStringLiteral("results.db-journal"));
    ASSERT_FALSE(emptyStartJournal.isEmpty());
    const struct {
        const char* name;
        QByteArray file;
        QByteArray journal;
        int factories; // -1: the pair is refused as it is
    } cases[] = {
        {"own journal, synced, nothing written yet", bytes(ours.before), journal, kFactories},
        {"own journal, pages spilled", bytes(ours.during), journal, kFactories},
        {"own journal, first page written by the commit", firstPageWritten, journal, kFactories},
        {"own journal of a transaction that left the first page", bytes(unchangedFirst.during),
         bytes(unchangedFirst.journal), kFactories},
        {"a backup put back beside the crash's journal", bytes(crashed.backup), bytes(crashed.journal), -1},
        {"a backup put back beside the crash's journal that keeps no first page", bytes(crashedInPlace.backup),
         bytes(crashedInPlace.journal), -1},
        {"another file's journal", bytes(ours.committed), bytes(other.journal), -1},
        {"another file's journal that left the first page", bytes(unchangedFirst.committed),
         bytes(otherInPlace.journal), -1},
        {"another file, the same counter", bytes(ours.before), alikeJournal, -1},
        {"own journal whose kept first page has a header no SQLite writes", firstPageWritten, keptHeaderDamaged, -1},
        {"own journal cut short", bytes(ours.during), journal.left(journal.size() / 2), -1},
        {"no journal at all", bytes(ours.during), noJournal, -1},
        {"the journal of a first transaction into an empty file", bytes(ours.committed), emptyStartJournal, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = m_folder.file(QStringLiteral("case-%1.db").arg(&c - cases));
        writeBytes(path, c.file);
        writeBytes(path + kJournal, c.journal);
        bool needsUpdate = true;
        DataBaseFileRefusal refusal;
        const bool accepted = datas->checkDataBaseFile(path, needsUpdate, refusal, false);
        if (c.factories >= 0) {
            EXPECT_TRUE(accepted);
            EXPECT_EQ(refusal.kind, DataBaseFileRefusal::REFUSAL_NONE);
            EXPECT_FALSE(QFileInfo::exists(path + kJournal));
            EXPECT_EQ(apptest::selectColumn(path, kFactoryCount), QVariantList{c.factories});
            EXPECT_EQ(apptest::selectColumn(path, QStringLiteral("PRAGMA integrity_check")), QVariantList{"ok"});
            continue;
        }
        EXPECT_FALSE(accepted);
        EXPECT_EQ(refusal.kind, DataBaseFileRefusal::REFUSAL_FOREIGN_JOURNAL);
        EXPECT_EQ(bytes(path), c.file);
        EXPECT_EQ(bytes(path + kJournal), c.journal);
    }
}

// SQLite's own journal of any transaction over the file, taken at every step a kill can stop it at, on a file that
// ends at its pages and on one longer than them (the tail a stopped cut leaves; the journal counts it among the
// pages): each is judged the file's own, and rolling it back leaves the file byte for byte as SQLite's own playback
// of the same files does. (Several transactions: the pages they spill before the commit, a file shrunk by auto-vacuum
// or a VACUUM, the page size changed, a savepoint rolled back, journals kept or truncated, a super-journal.)
TEST_F(JournalRecovery, EveryStepOfSQLitesTransactionsLeavesAJournalJudgedItsOwnAndPlayedAsSQLitePlaysIt)
{
    const QStringList table{QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT)"),
                            rowsInserted(QStringLiteral("t"), 100)};
    const auto made = [&table](const char* pageSize, const char* autoVacuum, const QStringList& more = {}) {
        return QStringList{QStringLiteral("PRAGMA page_size = ") + QLatin1String(pageSize),
                           QStringLiteral("PRAGMA auto_vacuum = ") + QLatin1String(autoVacuum)}
               + table + more;
    };
    const QString spill = QStringLiteral("PRAGMA cache_size = 5");
    const QString inPlace = QStringLiteral("UPDATE t SET v = lower(v)");
    const struct {
        const char* name;
        QStringList made;
        QStringList transaction; // %1: the folder
    } cases[] = {
        {"inserts", made("1024", "FULL"), {spill, rowsInserted(QStringLiteral("t"), 100)}},
        {"in-place updates", made("1024", "FULL"), {spill, inPlace}},
        {"deletions that shrink the file",
         made("1024", "FULL"),
         {spill, QStringLiteral("DELETE FROM t WHERE id > 20")}},
        {"incremental auto-vacuum",
         made("1024", "INCREMENTAL"),
         {spill, QStringLiteral("BEGIN"), QStringLiteral("DELETE FROM t WHERE id > 20"),
          QStringLiteral("PRAGMA incremental_vacuum(15)"), QStringLiteral("COMMIT")}},
        {"VACUUM",
         made("1024", "NONE", {QStringLiteral("DELETE FROM t WHERE id % 2 = 0")}),
         {QStringLiteral("VACUUM")}},
        {"a larger page size",
         made("1024", "NONE"),
         {QStringLiteral("PRAGMA page_size = 8192"), QStringLiteral("VACUUM")}},
        {"a smaller page size",
         made("4096", "NONE"),
         {QStringLiteral("PRAGMA page_size = 1024"), QStringLiteral("VACUUM")}},
        {"a savepoint that spills",
         made("1024", "FULL"),
         {spill, QStringLiteral("BEGIN"), QStringLiteral("SAVEPOINT s"), inPlace, QStringLiteral("ROLLBACK TO s"),
          rowsInserted(QStringLiteral("t"), 20), QStringLiteral("RELEASE s"), QStringLiteral("COMMIT")}},
        {"a persistent journal",
         made("1024", "FULL",
              {QStringLiteral("PRAGMA journal_mode = PERSIST"), QStringLiteral("DELETE FROM t WHERE id = 1")}),
         {QStringLiteral("PRAGMA journal_mode = PERSIST"), spill, QStringLiteral("DELETE FROM t WHERE id % 3 = 0")}},
        {"a truncated journal",
         made("1024", "FULL"),
         {QStringLiteral("PRAGMA journal_mode = TRUNCATE"), spill, rowsInserted(QStringLiteral("t"), 60)}},
        {"the first transaction of an empty file", {}, QStringList{spill} + table},
        {"a super-journal",
         made("1024", "FULL",
              {QStringLiteral("ATTACH '%1/a.db' AS a"),
               QStringLiteral("CREATE TABLE a.t (id INTEGER PRIMARY KEY, v TEXT)")}),
         {QStringLiteral("ATTACH '%1/a.db' AS a"), spill, QStringLiteral("BEGIN"),
          rowsInserted(QStringLiteral("t"), 40), rowsInserted(QStringLiteral("a.t"), 40), QStringLiteral("COMMIT")}},
    };
    QRandomGenerator random(7);
    // Each of the thousands of playbacks syncs the files: in memory when the system has a file system there.
    const QTemporaryDir inMemory(QStringLiteral("/dev/shm/kelvo-journal-XXXXXX"));
    const auto stepsFolder = [this, &inMemory](const QString& name) {
        return inMemory.isValid() ? inMemory.filePath(name) : m_folder.file(name);
    };
    for (const auto& c : cases) {
        for (const bool tail : {false, true}) {
            // (An empty file with a tail is no database.)
            if (tail && c.made.isEmpty())
                continue;
            SCOPED_TRACE(std::string(c.name) + (tail ? ", with a tail" : ""));
            const QString folder = stepsFolder(QStringLiteral("steps-%1-%2").arg(&c - cases).arg(tail));
            ASSERT_TRUE(QDir().mkpath(folder));
            const QString path = folder + QStringLiteral("/r.db");
            const auto inFolder = [&folder](QStringList statements) {
                for (QString& statement : statements)
                    statement.replace(QStringLiteral("%1"), folder);
                return statements;
            };
            ASSERT_TRUE(sqliteRuns(path, inFolder(c.made)));
            if (tail) {
                // Three pages of what the pages cut away held.
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::Append));
                QByteArray bytes(3 * 4096, '\0');
                for (char& byte : bytes)
                    byte = static_cast<char>(random.bounded(256));
                file.write(bytes);
            }
            const std::vector<FolderFiles> states = crashStates(path, inFolder(c.transaction));
            int hot = 0;
            for (size_t step = 0; step < states.size(); ++step) {
                SCOPED_TRACE("step " + std::to_string(step) + " of " + std::to_string(states.size()));
                hot += recoveredAsSQLitePlays(folder, states[step], path) == RollbackJournal::JOURNAL_OWN;
            }
            EXPECT_GT(hot, 0);
        }
    }
}

// A copy into a new file that SQLite writes with a rollback journal (its backup, VACUUM INTO), killed at each step:
// the copy's one transaction began on an empty file, and until its commit the first page is not in the file, whose
// other pages spilled into it. Each journal is judged the file's own, and its recovery leaves the file as SQLite's
// own playback does (cut to nothing).
TEST_F(JournalRecovery, ACopyIntoANewFileKilledAtEachStepIsPlayedAsSQLitePlaysIt)
{
    const QString source = m_folder.file(QStringLiteral("source.db"));
    ASSERT_TRUE(sqliteRuns(source, {QStringLiteral("PRAGMA page_size = 1024"),
                                    QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT)"),
                                    rowsInserted(QStringLiteral("t"), 300)}));
    const QTemporaryDir inMemory(QStringLiteral("/dev/shm/kelvo-journal-XXXXXX"));
    // A copy of source into target, its pages spilled before the commit.
    const auto backup = [&source](const QString& target) {
        sqlite3* from = nullptr;
        sqlite3* to = nullptr;
        bool copied = sqlite3_open_v2(QFile::encodeName(source).constData(), &from, SQLITE_OPEN_READONLY, nullptr)
                          == SQLITE_OK
                      && sqlite3_open_v2(QFile::encodeName(target).constData(), &to,
                                         SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
                             == SQLITE_OK
                      && sqlite3_exec(to, "PRAGMA cache_size = 5", nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_backup* copy = copied ? sqlite3_backup_init(to, "main", from, "main") : nullptr;
        int rc = SQLITE_OK;
        while (copy && rc == SQLITE_OK)
            rc = sqlite3_backup_step(copy, 7);
        copied = copy && sqlite3_backup_finish(copy) == SQLITE_OK && rc == SQLITE_DONE;
        sqlite3_close(to);
        sqlite3_close(from);
        return copied;
    };
    const auto vacuumInto = [&source](const QString& target) {
        return sqliteRuns(source,
                          {QStringLiteral("PRAGMA cache_size = 5"), QStringLiteral("VACUUM INTO '%1'").arg(target)});
    };
    const struct {
        const char* name;
        std::function<bool(const QString&)> copy;
    } cases[] = {{"SQLite's backup", backup}, {"VACUUM INTO", vacuumInto}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = caseFolder(inMemory, m_folder.path(), QStringLiteral("copy-%1").arg(&c - cases));
        const QString path = folder + QStringLiteral("/r.db");
        const std::vector<FolderFiles> states = apptest::crashStatesOf(folder, [&] { return c.copy(path); });
        int unwritten = 0;
        FolderFiles lastUnwritten;
        for (size_t step = 0; step < states.size(); ++step) {
            SCOPED_TRACE("step " + std::to_string(step) + " of " + std::to_string(states.size()));
            const auto journal = states[step].find(QStringLiteral("r.db") + kJournal);
            const auto file = states[step].find(QStringLiteral("r.db"));
            if (journal != states[step].end() && file != states[step].end() && !file->second.isEmpty()
                && !file->second.startsWith("SQLite format 3")) {
                ++unwritten;
                lastUnwritten = states[step];
            }
            recoveredAsSQLitePlays(folder, states[step], path);
        }
        ASSERT_GT(unwritten, 0) << "no step left the file without its first page";
        // Only what such a copy leaves is played: a file whose first page holds something, one that does not end at
        // a page, or a journal of a transaction that began on a file of pages stays refused, both files as they are.
        const QString file = QStringLiteral("r.db");
        const QString journal = file + kJournal;
        const struct {
            const char* name;
            QString changed;
            std::function<void(QByteArray&)> change;
        } hostile[] = {
            {"a byte in the first page", file, [](QByteArray& bytes) { bytes[700] = 'x'; }},
            {"a file cut inside a page", file, [](QByteArray& bytes) { bytes.chop(100); }},
            {"a journal begun on a page", journal, [](QByteArray& bytes) { bytes[19] = 1; }},
        };
        for (const auto& h : hostile) {
            SCOPED_TRACE(h.name);
            FolderFiles files = lastUnwritten;
            h.change(files[h.changed]);
            putBack(folder, files);
            EXPECT_EQ(RollbackJournal::judge(path, path + kJournal), RollbackJournal::JOURNAL_NO_DATABASE);
            EXPECT_FALSE(GenericDataBase::recoverJournal(path));
            EXPECT_TRUE(folderFiles(folder) == files);
        }
    }
}

// A transaction over attached files killed at each step of its commit: the recovery of the results file (its
// journal played, the super-journals it judges no transaction's removed) leaves every file as SQLite's own
// playback of them all does, the transaction in all of them or in none, whatever file SQLite opens first after it.
// (A super-journal removed while a journal still names it would turn that journal's rollback into a commit.)
TEST_F(JournalRecovery, ATransactionOverAttachedFilesKilledAtEachStepEndsAsSQLitesPlaybackEndsIt)
{
    const QString spill = QStringLiteral("PRAGMA cache_size = 5");
    const QString table = QStringLiteral("CREATE TABLE %1.t (id INTEGER PRIMARY KEY, v TEXT)");
    const auto rows = [](const char* schema, int count) { return rowsInserted(QLatin1String(schema) + ".t", count); };
    const struct {
        const char* name;
        QStringList attached; // besides r.db, in the folder
        QString mode;
        QStringList transaction;
    } cases[] = {
        {"two files", {"a.db"}, "DELETE", {rows("main", 40), rows("a", 40)}},
        {"three files", {"a.db", "b.db"}, "DELETE", {rows("main", 30), rows("a", 30), rows("b", 30)}},
        {"one page in the attached file", {"a.db"}, "DELETE", {rows("main", 40), rows("a", 1)}},
        {"persistent journals", {"a.db"}, "PERSIST", {rows("main", 40), rows("a", 40)}},
        {"truncated journals", {"a.db"}, "TRUNCATE", {rows("main", 40), rows("a", 40)}},
    };
    const QTemporaryDir inMemory(QStringLiteral("/dev/shm/kelvo-journal-XXXXXX"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = caseFolder(inMemory, m_folder.path(), QStringLiteral("attached-%1").arg(&c - cases));
        const QString path = folder + QStringLiteral("/r.db");
        QStringList files{path};
        QStringList attach;
        QStringList made{QStringLiteral("PRAGMA journal_mode = ") + c.mode, table.arg(QStringLiteral("main")),
                         rows("main", 20)};
        for (const QString& name : c.attached) {
            const QString schema = QFileInfo(name).baseName();
            files << folder + QLatin1Char('/') + name;
            attach << QStringLiteral("ATTACH '%1' AS %2").arg(files.last(), schema)
                   << QStringLiteral("PRAGMA %1.journal_mode = %2").arg(schema, c.mode);
            made << attach.mid(attach.size() - 2) << table.arg(schema) << rows(schema.toLatin1().constData(), 20);
        }
        ASSERT_TRUE(sqliteRuns(path, made));
        const QStringList tables = QVector<QString>(files.size(), QStringLiteral("t")).toList();
        const QList<int> before = apptest::rowsOfEach(files, tables);
        const std::vector<FolderFiles> states = crashStates(
            path, QStringList{QStringLiteral("PRAGMA journal_mode = ") + c.mode, spill} + attach
                      + QStringList{QStringLiteral("BEGIN")} + c.transaction + QStringList{QStringLiteral("COMMIT")});
        const QList<int> after = apptest::rowsOfEach(files, tables);
        ASSERT_NE(before, after);
        int superJournals = 0;
        for (size_t step = 0; step < states.size(); ++step) {
            SCOPED_TRACE("step " + std::to_string(step) + " of " + std::to_string(states.size()));
            superJournals += std::count_if(states[step].begin(), states[step].end(), [](const auto& file) {
                return file.first.startsWith(QStringLiteral("r.db-mj"));
            });
            for (const bool attachedFirst : {false, true}) {
                QStringList order = files;
                if (attachedFirst)
                    std::reverse(order.begin(), order.end());
                putBack(folder, states[step]);
                QList<int> played = apptest::rowsOfEach(order, tables);
                if (attachedFirst)
                    std::reverse(played.begin(), played.end());
                EXPECT_TRUE(played == before || played == after) << "SQLite's own playback";
                putBack(folder, states[step]);
                EXPECT_TRUE(GenericDataBase::recoverJournal(path));
                QList<int> recovered = apptest::rowsOfEach(order, tables);
                if (attachedFirst)
                    std::reverse(recovered.begin(), recovered.end());
                EXPECT_EQ(recovered, played) << (attachedFirst ? "attached files read first" : "results file first");
            }
        }
        EXPECT_GT(superJournals, 0);
    }
}

// The journal check reads the journal as SQLite plays it back. On journals with damaged headers and page numbers
// (bytes changed at random), every journal the check takes for the file's own is one whose kept first page SQLite
// plays back: the file as the commit's first write left it gets its first page as it was before the transaction.
TEST_F(JournalRecovery, TheJournalCheckReadsDamagedJournalsAsSQLitePlaysThemBack)
{
    const TransactionFiles files = transactionFiles(m_folder.file(QStringLiteral("damaged")), kFactories,
                                                    {QStringLiteral("DELETE FROM Factory_table")});
    const int pageSize = apptest::selectColumn(files.committed, QStringLiteral("PRAGMA page_size")).value(0).toInt();
    const QByteArray before = apptest::fileState(files.before).bytes.left(pageSize);
    const QByteArray written = apptest::fileState(files.committed).bytes.left(pageSize)
                               + apptest::fileState(files.during).bytes.mid(pageSize);
    const QByteArray journal = apptest::fileState(files.journal).bytes;
    const int sector = static_cast<int>(qFromBigEndian<quint32>(journal.constData() + 20));
    ASSERT_GT(journal.size(), sector + 3 * (pageSize + 8));
    // The header, and the page numbers and checksums of the first records.
    QList<int> places;
    for (int i = 0; i < 28; ++i)
        places << i;
    for (int record = 0; record < 3; ++record)
        for (int i = 0; i < 4; ++i)
            places << sector + record * (pageSize + 8) + i << sector + record * (pageSize + 8) + 4 + pageSize + i;
    QRandomGenerator random(11);
    const int kRuns = 300;
    const QString path = m_folder.file(QStringLiteral("damaged.db"));
    int own = 0;
    for (int run = 0; run < kRuns; ++run) {
        QByteArray damaged = journal;
        for (int changes = 1 + random.bounded(3); changes > 0; --changes)
            damaged[places.at(random.bounded(places.size()))] = static_cast<char>(random.bounded(256));
        writeBytes(path, written);
        writeBytes(path + kJournal, damaged);
        if (RollbackJournal::judge(path, path + kJournal) != RollbackJournal::JOURNAL_OWN)
            continue;
        ++own;
        // SQLite plays the hot journal at the first read.
        apptest::selectColumn(path, QStringLiteral("SELECT count(*) FROM sqlite_master"));
        EXPECT_EQ(apptest::fileState(path).bytes.left(pageSize), before) << "run " << run;
    }
    EXPECT_GT(own, 0);
    EXPECT_LT(own, kRuns);
}

TEST_F(JournalRecovery, SuperJournalsThatNoJournalNamesAreRemovedOthersKept)
{
    Datas* datas = loaded();
    const QString path = m_folder.file(QStringLiteral("results.db"));
    apptest::copyTemplate(path);
    const QString archiveJournal = m_folder.file(QStringLiteral("archive.db")) + kJournal;
    const QString orphan = path + QStringLiteral("-mj0A1B2C3D4");
    const QString named = path + QStringLiteral("-mj1122334455");
    const QString otherFiles = m_folder.file(QStringLiteral("other.db-mj99887766"));
    // The results file's journal is gone (rolled back) and the archive's still names its super-journal.
    writeSuperJournal(orphan, {path + kJournal, m_folder.file(QStringLiteral("gone.db")) + kJournal});
    writeSuperJournal(named, {path + kJournal, archiveJournal});
    writeJournalNaming(archiveJournal, named);
    writeSuperJournal(otherFiles, {m_folder.file(QStringLiteral("other.db")) + kJournal});
    bool needsUpdate = true;
    EXPECT_TRUE(datas->checkDataBaseFile(path, needsUpdate));
    EXPECT_FALSE(QFileInfo::exists(orphan));
    EXPECT_TRUE(QFileInfo::exists(named));
    EXPECT_TRUE(QFileInfo::exists(otherFiles)) << "another file's super-journal is none of this file's business";

    // Once the archive's journal names another one (or is gone), the super-journal is no one's.
    writeJournalNaming(archiveJournal, orphan);
    EXPECT_TRUE(datas->checkDataBaseFile(path, needsUpdate));
    EXPECT_FALSE(QFileInfo::exists(named));
}

// A file's super-journals are the ones named after it exactly: the name of x[1].db is no pattern that takes in
// those of x1.db.
TEST_F(JournalRecovery, TheSuperJournalsOfAFileAreTheOnesOfItsExactName)
{
    Datas* datas = loaded();
    const QString path = m_folder.file(QStringLiteral("x[1].db"));
    apptest::copyTemplate(path);
    const QString own = path + QStringLiteral("-mj0A1B2C3D4");
    const QString otherFiles = m_folder.file(QStringLiteral("x1.db-mj0A1B2C3D4"));
    writeSuperJournal(own, {path + kJournal});
    writeSuperJournal(otherFiles, {m_folder.file(QStringLiteral("x1.db")) + kJournal});
    bool needsUpdate = true;
    EXPECT_TRUE(datas->checkDataBaseFile(path, needsUpdate));
    EXPECT_FALSE(QFileInfo::exists(own));
    EXPECT_TRUE(QFileInfo::exists(otherFiles));
}

// The judge of a live writer's journal in this process (a transaction whose pages spilled, so its journal looks
// hot) reads the file without dropping the writer's lock: another program still finds the file locked after it.
TEST_F(JournalRecovery, JudgingALiveWritersJournalKeepsItsLock)
{
    const QString file = m_folder.file(QStringLiteral("live.db"));
    apptest::copyTemplate(file);
    apptest::runSql(file, {QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                                          "%1) INSERT INTO Factory_table (fact_name, fact_description) SELECT "
                                          "'Factory ' || i || hex(randomblob(40)), hex(randomblob(40)) FROM n")
                               .arg(kFactories)});
    const auto othersCanWrite = [&file] {
        apptest::SqliteShell sqlite(file);
        const bool began = sqlite.end(QStringLiteral("BEGIN IMMEDIATE;"));
        EXPECT_FALSE(sqlite.running()) << "the shell did not finish";
        return began;
    };
    const QString name = QStringLiteral("live-writer");
    {
        QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        writer.setDatabaseName(file);
        ASSERT_TRUE(writer.open());
        QSqlQuery query(writer);
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA cache_size = 10")));
        ASSERT_TRUE(query.exec(QStringLiteral("BEGIN")));
        ASSERT_TRUE(query.exec(QStringLiteral("DELETE FROM Factory_table")));
        ASSERT_FALSE(othersCanWrite()) << "the writer holds the file";
        EXPECT_EQ(RollbackJournal::judge(file, file + kJournal), RollbackJournal::JOURNAL_HELD);
        EXPECT_FALSE(othersCanWrite()) << "the judge dropped the writer's lock";
        EXPECT_TRUE(query.exec(QStringLiteral("ROLLBACK")));
    }
    QSqlDatabase::removeDatabase(name);
}

// Another program inside a write transaction whose changed pages spilled into the file before its commit, while the
// file is opened: its journal is a live one, which SQLite leaves to it. Told as held, nothing played or removed,
// whenever the other program ends its transaction (here the moment a page of the file is read, as a look at the
// file's pages beside a transaction still under way sees them change); the other program's commit or rollback ends
// as it would alone.
TEST_F(JournalRecovery, AnotherProgramsLiveTransactionIsToldHeldAndLeftToIt)
{
    const QString longer = QStringLiteral("SELECT count(*) FROM Factory_table WHERE length(fact_description) = 96");
    for (const char* end : {"COMMIT", "ROLLBACK"}) {
        SCOPED_TRACE(end);
        const QString path = m_folder.file(QStringLiteral("live-%1.db").arg(QLatin1String(end)));
        apptest::copyTemplate(path);
        apptest::runSql(path, {QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i "
                                              "< %1) INSERT INTO Factory_table (fact_name, fact_description) SELECT "
                                              "'Factory ' || i, hex(randomblob(40)) FROM n")
                                   .arg(kFactories)});
        const QByteArray before = apptest::fileState(path).bytes;
        {
            apptest::OtherProgramTransaction writer(
                path, {QStringLiteral("PRAGMA cache_size = 2"),
                       QStringLiteral("UPDATE Factory_table SET fact_description = fact_description || "
                                      "hex(randomblob(8))")});
            ASSERT_TRUE(writer.inside()) << writer.said();
            // (A read of more than the header: SQLite's opening of a file reads its first 100 bytes alone.)
            bool endedWithin = false;
            bool ended = false;
            const QString name = QLatin1Char('/') + QFileInfo(path).fileName();
            ASSERT_TRUE(killpoint::watchReads([&](const char* file, int bytes) {
                if (!endedWithin && bytes > 100 && QFile::decodeName(file).endsWith(name)) {
                    endedWithin = true;
                    ended = writer.end(QLatin1String(end));
                }
            }));
            GenericDataBase::JournalLeft left = GenericDataBase::JOURNAL_LEFT_NONE;
            EXPECT_FALSE(GenericDataBase::recoverJournal(path, &left));
            EXPECT_EQ(left, GenericDataBase::JOURNAL_LEFT_HELD);
            GenericDataBase readOnly(path, QStringLiteral("QSQLITE"));
            readOnly.setReadOnly(true);
            EXPECT_TRUE(readOnly.loadDataBase() && readOnly.connection());
            EXPECT_EQ(readOnly.journalLeft(), GenericDataBase::JOURNAL_LEFT_HELD);
            readOnly.disconnection();
            killpoint::watchReads({});
            EXPECT_TRUE(QFileInfo::exists(path + kJournal) || endedWithin);
            if (!endedWithin)
                ended = writer.end(QLatin1String(end));
            EXPECT_TRUE(ended) << writer.said();
        }
        EXPECT_FALSE(QFileInfo::exists(path + kJournal));
        EXPECT_EQ(apptest::selectColumn(path, QStringLiteral("PRAGMA integrity_check")), QVariantList{"ok"});
        if (qstrcmp(end, "COMMIT") == 0)
            EXPECT_EQ(apptest::selectColumn(path, longer), QVariantList{kFactories});
        else
            EXPECT_TRUE(apptest::fileState(path).bytes == before);
    }
}

// A super-journal is kept while a transaction over attached files may still need it, though no journal names it
// yet: a database it lists is inside another program's write transaction (a commit names the super-journal in the
// journals only after it wrote it), or its last name is not written whole. Once that transaction ended, it goes.
TEST_F(JournalRecovery, ASuperJournalThatATransactionMayStillNeedIsKept)
{
    Datas* datas = loaded();
    const QString path = m_folder.file(QStringLiteral("results.db"));
    apptest::copyTemplate(path);
    const QString archive = m_folder.file(QStringLiteral("archive.db"));
    apptest::runSql(archive, {QStringLiteral("CREATE TABLE t (v TEXT)")});
    const QString superJournal = path + QStringLiteral("-mj0A1B2C3D4");
    const struct {
        const char* name;
        QByteArray names;
    } cases[] = {
        {"a database it lists inside a write transaction",
         QFile::encodeName(archive + kJournal) + '\0' + QFile::encodeName(path + kJournal) + '\0'},
        {"its last name not written whole", QFile::encodeName(archive + kJournal).left(10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(superJournal, c.names);
        {
            apptest::OtherProgramTransaction writer(archive, {QStringLiteral("INSERT INTO t VALUES ('written')")});
            ASSERT_TRUE(writer.inside()) << writer.said();
            bool needsUpdate = true;
            EXPECT_TRUE(datas->checkDataBaseFile(path, needsUpdate));
            EXPECT_TRUE(QFileInfo::exists(superJournal));
            EXPECT_TRUE(writer.end(QStringLiteral("COMMIT"))) << writer.said();
        }
        bool needsUpdate = true;
        EXPECT_TRUE(datas->checkDataBaseFile(path, needsUpdate));
        EXPECT_EQ(QFileInfo::exists(superJournal), c.names.right(1) != QByteArray(1, '\0'));
        QFile::remove(superJournal);
    }
}

TEST_F(JournalRecovery, AFileThatIsNoDatabaseStaysRefusedWithAJournalBesideIt)
{
    Datas* datas = loaded();
    const QString garbage = m_folder.file(QStringLiteral("garbage.db"));
    const QByteArray bytes = QByteArray("not a database at all").repeated(200);
    for (const QString& file : {garbage, garbage + kJournal}) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    bool needsUpdate = true;
    DataBaseFileRefusal refusal;
    EXPECT_FALSE(datas->checkDataBaseFile(garbage, needsUpdate, refusal, false));
    EXPECT_EQ(refusal.kind, DataBaseFileRefusal::REFUSAL_UNREADABLE);
    EXPECT_EQ(apptest::fileState(garbage).bytes, bytes);
}

} // namespace
