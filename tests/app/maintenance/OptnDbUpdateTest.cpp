#include "DatasFixture.h"
#include "HeldFileLock.h"
#include "HeldWriteTransaction.h"
#include "KillPointVfs.h"
#include "OtherProgramWrite.h"
#include "SqliteShell.h"
#include "StartedStatements.h"

#include "database/GenericDataBase.h"
#include "maintenance/OptnDbUpdate.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>

#include <memory>

#include <unistd.h>

namespace {

int versionOf(const QString& path)
{
    const QVariantList v = apptest::selectColumn(
        path,
        QStringLiteral("SELECT vers_firstDigit*1000 + vers_secondDigit*100 + vers_thirdDigit*10 + vers_fourthDigit "
                       "FROM BDDVersion_table"));
    return v.isEmpty() ? -1 : v.first().toInt();
}

// A database file's bytes but the counters that SQLite's header keeps of the writes into it (the change counter,
// the schema cookie and the version that wrote them): what a copy through SQLite holds page for page.
QByteArray pagesOf(QByteArray bytes)
{
    for (int at : {24, 40, 92})
        if (bytes.size() >= at + 4)
            bytes.replace(at, 4, QByteArray(4, '\0'));
    return bytes;
}

class OptnDbUpdateTest : public DatasFixture {
protected:
    QString userFile() const { return m_folder.file(QStringLiteral("work/line.results.db")); }
    QString backup(const QString& name) const { return m_folder.file(QStringLiteral("Backup/") + name); }
    QStringList backups() const { return apptest::filesUnder(m_folder.file(QStringLiteral("Backup"))); }
    QStringList workFolder() const { return apptest::filesUnder(m_folder.file(QStringLiteral("work"))); }
};

// Whether a statement of a file started, on every connection from the program's start.
const bool kStartedStatementsTold = apptest::StartedStatements::install();

// Files that carry statements of their own, at the current version and at versions the steps would update.
struct HostileFile {
    const char* name;
    int version;
    QString statement;
    const char* object; // as the check names it
};

QList<HostileFile> hostileFiles()
{
    const QString endless = apptest::StartedStatements::endless();
    return {
        {"trigger deleting every result stored", 1009,
         QStringLiteral("CREATE TRIGGER wipe AFTER INSERT ON Result_table BEGIN DELETE FROM Result_table; END"),
         "trigger wipe"},
        {"trigger deleting every result, old version", 1006,
         QStringLiteral("CREATE TRIGGER wipe AFTER INSERT ON Result_table BEGIN DELETE FROM Result_table; END"),
         "trigger wipe"},
        {"endless trigger on the version row the steps write", 1006,
         QStringLiteral("CREATE TRIGGER endless AFTER UPDATE ON BDDVersion_table BEGIN %1; END").arg(endless),
         "trigger endless"},
        {"endless trigger on the controllers the program writes", 1009,
         QStringLiteral("CREATE TRIGGER endless BEFORE INSERT ON Controllers_table BEGIN %1; END").arg(endless),
         "trigger endless"},
        {"endless view", 1008, QStringLiteral("CREATE VIEW endless AS %1").arg(endless), "view endless"},
    };
}

TEST_F(OptnDbUpdateTest, UserFileOfEveryOlderVersionIsKeptInBackupUpdatedAndLoaded)
{
    Datas* datas = loaded();
    int copies = 0;
    for (int version = 1005; version <= 1009; ++version) {
        apptest::olderResultsFile(userFile(), version);
        QSignalSpy done(datas, &Datas::userDBLoaded);
        OptnDbUpdate update;
        ASSERT_TRUE(update.processDb(userFile(), true)) << version;
        ASSERT_TRUE(done.wait(30000)) << version;
        EXPECT_TRUE(done.first().at(0).toBool());
        EXPECT_EQ(datas->getDatabaseLocation(), userFile());
        EXPECT_EQ(versionOf(userFile()), 1009) << version;
        EXPECT_EQ(apptest::selectColumn(userFile(), QStringLiteral("SELECT ctrl_name FROM Controllers_table")),
                  QVariantList{QStringLiteral("line 7")});
        // The copy taken first is the file as it was.
        const QString copy = copies == 0 ? backup(QStringLiteral("line_Updated.db"))
                                         : backup(QStringLiteral("line_Updated_%1.db").arg(copies));
        EXPECT_EQ(versionOf(copy), version) << version;
        ++copies;
    }
}

TEST_F(OptnDbUpdateTest, FailingStepIsReportedAndNotLoaded)
{
    Datas* datas = loaded();
    apptest::olderResultsFile(userFile(), 1006);
    apptest::runSql(userFile(), {QStringLiteral("CREATE TABLE InfoBase_table (info_name TEXT)")});
    QSignalSpy done(datas, &Datas::userDBLoaded);
    OptnDbUpdate update;
    EXPECT_FALSE(update.processDb(userFile(), true));
    EXPECT_EQ(versionOf(userFile()), 1006);
    EXPECT_EQ(datas->getDatabaseLocation(), defaultPath());
    EXPECT_FALSE(done.wait(200));
}

TEST_F(OptnDbUpdateTest, IndexStepRunsEveryStatementAndKeepsTheVersionWhenOneFails)
{
    apptest::olderResultsFile(userFile(), 1008);
    apptest::runSql(userFile(), {QStringLiteral("CREATE INDEX IDX_RESULT_DATE_ORDER ON Result_table (res_date)")});
    GenericDataBase db(userFile(), QStringLiteral("QSQLITE"));
    ASSERT_TRUE(db.loadDataBase() && db.connection());
    OptnDbUpdate update;
    EXPECT_FALSE(update.update1008To1009(db));
    db.disconnection();
    EXPECT_EQ(versionOf(userFile()), 1008);
    // The step's sixteen indexes, the one that was there among them.
    EXPECT_EQ(
        apptest::selectColumn(
            userFile(), QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='index' AND name LIKE 'IDX_%'"))
            .value(0)
            .toInt(),
        16);
}

// A file holding triggers or views of its own is refused by every way in (the check before a load, the load
// itself, the update) before anything runs or is written: its bytes, time and inode stay, no copy is left, and
// an endless statement in it never starts.
TEST_F(OptnDbUpdateTest, FilesWithTriggersOrViewsOfTheirOwnAreRefusedUntouchedAndAtOnce)
{
    Datas* datas = loaded();
    for (const HostileFile& hostile : hostileFiles()) {
        QFile::remove(userFile());
        apptest::olderResultsFile(userFile(), hostile.version);
        apptest::runSql(userFile(), {hostile.statement});
        const apptest::FileState before = apptest::fileState(userFile());
        ASSERT_TRUE(kStartedStatementsTold);
        apptest::StartedStatements::take();

        bool older = false;
        QStringList foreign;
        EXPECT_FALSE(datas->checkDataBaseFile(userFile(), older, &foreign)) << hostile.name;
        EXPECT_EQ(foreign, QStringList{QLatin1String(hostile.object)}) << hostile.name;
        EXPECT_FALSE(datas->loadUserDataBase(userFile())) << hostile.name;
        EXPECT_EQ(datas->getDatabaseLocation(), defaultPath()) << hostile.name;
        EXPECT_FALSE(OptnDbUpdate::updateThroughCopy(userFile())) << hostile.name;
        OptnDbUpdate update;
        EXPECT_FALSE(update.processDb(userFile(), false)) << hostile.name;

        EXPECT_EQ(apptest::StartedStatements::take(), 0) << hostile.name << ": the file's statement ran";
        EXPECT_TRUE(apptest::fileState(userFile()) == before) << hostile.name;
        EXPECT_EQ(workFolder(), QStringList{QStringLiteral("line.results.db")}) << hostile.name;
        EXPECT_TRUE(backups().isEmpty()) << hostile.name << backups().join(QLatin1Char(' ')).toStdString();
    }
}

// The steps run on a copy: a step failing after two others succeeded leaves the user's file as it was (not at
// the version the steps reached), and neither the work copy nor the copy in Backup/ stays.
TEST_F(OptnDbUpdateTest, AnUpdateFailingHalfWayLeavesTheFileAsItWas)
{
    Datas* datas = loaded();
    apptest::olderResultsFile(userFile(), 1006);
    // The last step's index exists already: 1.0.0.7 and 1.0.0.8 are reached, 1.0.0.9 is not.
    apptest::runSql(userFile(), {QStringLiteral("CREATE INDEX IDX_RESULT_DATE_ORDER ON Result_table (res_date)")});
    const apptest::FileState before = apptest::fileState(userFile());
    QSignalSpy done(datas, &Datas::userDBLoaded);
    OptnDbUpdate update;
    EXPECT_FALSE(update.processDb(userFile(), true));
    EXPECT_TRUE(apptest::fileState(userFile()) == before);
    EXPECT_EQ(versionOf(userFile()), 1006);
    EXPECT_EQ(workFolder(), QStringList{QStringLiteral("line.results.db")});
    EXPECT_TRUE(backups().isEmpty());
    EXPECT_FALSE(done.wait(200));
    EXPECT_EQ(datas->getDatabaseLocation(), defaultPath());
}

// A good file is updated on a copy that then takes its place in one rename (a new inode under the same name),
// with its rows; the copy in Backup/ is the file as it was.
TEST_F(OptnDbUpdateTest, AGoodOldFileIsUpdatedThroughACopyThatReplacesIt)
{
    loaded();
    for (int version : {1005, 1006, 1008}) {
        QDir(m_folder.file(QStringLiteral("Backup"))).removeRecursively();
        QFile::remove(userFile());
        apptest::olderResultsFile(userFile(), version);
        const apptest::FileState before = apptest::fileState(userFile());
        OptnDbUpdate update;
        ASSERT_TRUE(update.processDb(userFile(), false)) << version;
        EXPECT_NE(apptest::fileState(userFile()).inode, before.inode) << version;
        EXPECT_EQ(versionOf(userFile()), 1009) << version;
        EXPECT_EQ(apptest::selectColumn(userFile(), QStringLiteral("SELECT ctrl_name FROM Controllers_table")),
                  QVariantList{QStringLiteral("line 7")})
            << version;
        EXPECT_EQ(workFolder(), QStringList{QStringLiteral("line.results.db")}) << version;
        EXPECT_TRUE(pagesOf(apptest::fileState(backup(QStringLiteral("line_Updated.db"))).bytes)
                    == pagesOf(before.bytes))
            << version;
    }
}

// A file opened through a symbolic link (to the file, or through a link to a folder and ".."): the file the link
// leads to is updated and replaced, as SQLite opens it, its copy made beside it; the link stays a link, and nothing
// is left in the link's own folder.
TEST_F(OptnDbUpdateTest, AFileOpenedThroughALinkIsUpdatedWhereTheLinkLeadsAndTheLinkStays)
{
    loaded();
    const QString links = m_folder.file(QStringLiteral("links"));
    ASSERT_TRUE(QDir().mkpath(links));
    ASSERT_TRUE(QDir().mkpath(m_folder.file(QStringLiteral("work/inner"))));
    ASSERT_TRUE(QFile::link(m_folder.file(QStringLiteral("work/inner")), links + QStringLiteral("/innerdir")));
    const struct {
        const char* what;
        const char* text; // the link's text, relative to the links folder
    } cases[] = {
        {"a relative link to the file", "../work/line.results.db"},
        {"a link through a linked folder and \"..\"", "innerdir/../line.results.db"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(userFile());
        apptest::olderResultsFile(userFile(), 1008);
        const QString link = links + QStringLiteral("/results.db");
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(QLatin1String(c.text), link));
        OptnDbUpdate update;
        ASSERT_TRUE(update.processDb(link, false));
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(versionOf(userFile()), 1009);
        EXPECT_EQ(QDir(links).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  (QStringList{QStringLiteral("results.db")}));
        EXPECT_EQ(QDir(m_folder.file(QStringLiteral("work"))).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("line.results.db")});
    }
}

// A read of the file that another connection of the program holds across the update (a view reading it): the copy
// kept in Backup/ is made without letting that read's lock go, so another program still cannot commit into the
// file as the read holds it, and the copy is the file as it was.
TEST_F(OptnDbUpdateTest, TheBackupBeforeAnUpdateKeepsTheLocksOfTheProgramsConnections)
{
    loaded();
    apptest::olderResultsFile(userFile(), 1008);
    const QByteArray before = apptest::fileState(userFile()).bytes;
    // The file as the read holds it, under a second name that stays when the updated copy takes its place.
    const QString held = m_folder.file(QStringLiteral("held.db"));
    ASSERT_EQ(::link(QFile::encodeName(userFile()).constData(), QFile::encodeName(held).constData()), 0);
    const QString write = QStringLiteral("INSERT INTO Factory_table VALUES ('%1', '')");
    {
        apptest::HeldFileLock read(userFile(), apptest::HeldFileLock::Read);
        ASSERT_FALSE(apptest::otherProgramWrites(held, write.arg(QStringLiteral("before")))) << "the read holds it";
        OptnDbUpdate update;
        ASSERT_TRUE(update.processDb(userFile(), false));
        EXPECT_FALSE(apptest::otherProgramWrites(held, write.arg(QStringLiteral("after"))))
            << "the update's backup let the read's lock go";
    }
    EXPECT_EQ(versionOf(userFile()), 1009);
    EXPECT_TRUE(pagesOf(apptest::fileState(backup(QStringLiteral("line_Updated.db"))).bytes) == pagesOf(before));
    EXPECT_EQ(backups(), QStringList{QStringLiteral("line_Updated.db")});
}

// Another program commits into the file while its copy is updated (at the first statement of the steps on the copy,
// once the copy is taken): the update either keeps that commit out until the copy took the file's name, or it is in
// the updated file.
TEST_F(OptnDbUpdateTest, AnotherProgramsCommitDuringTheUpdateIsNotLost)
{
    loaded();
    apptest::olderResultsFile(userFile(), 1008);
    const QString journal = userFile() + QStringLiteral(".updating-journal");
    // The copy is written through a journal of its own, deleted once it is complete.
    bool copied = false;
    bool met = false;
    bool written = false;
    ASSERT_TRUE(killpoint::watch([&](const char* operation, const char* file) {
        if (met || QFile::decodeName(file) != journal)
            return;
        if (qstrcmp(operation, "delete") == 0) {
            copied = true;
        } else if (copied) {
            met = true;
            written = apptest::otherProgramWrites(userFile(),
                                                  QStringLiteral("INSERT INTO Factory_table VALUES ('meanwhile', '')"));
        }
    }));
    const bool updated = OptnDbUpdate::updateThroughCopy(userFile());
    killpoint::watch({});
    ASSERT_TRUE(met);
    ASSERT_TRUE(updated);
    EXPECT_EQ(versionOf(userFile()), 1009);
    const QVariantList meanwhile = apptest::selectColumn(
        userFile(), QStringLiteral("SELECT fact_name FROM Factory_table WHERE fact_name = 'meanwhile'"));
    EXPECT_EQ(meanwhile.size(), written ? 1 : 0) << "committed during the update: " << written;
    // The lock is let go with the update: the other program commits now, into the updated file.
    ASSERT_TRUE(
        apptest::otherProgramWrites(userFile(), QStringLiteral("INSERT INTO Factory_table VALUES ('after', '')")));
    EXPECT_EQ(apptest::selectColumn(userFile(),
                                    QStringLiteral("SELECT count(*) FROM Factory_table WHERE fact_name = 'after'")),
              QVariantList{1});
    EXPECT_EQ(workFolder(), QStringList{QStringLiteral("line.results.db")});
}

// Another program updates the file (another user's run on a shared folder): it holds the file's write lock and
// writes its updated copy under the copy's name. An update meanwhile waits for the lock and gives up as held, leaving
// that copy where the other program writes it, with its commit.
TEST_F(OptnDbUpdateTest, AnUpdateBesideAnotherProgramsUpdateLeavesThatProgramsCopy)
{
    loaded();
    apptest::olderResultsFile(userFile(), 1008);
    const QString work = userFile() + QStringLiteral(".updating");
    apptest::SqliteShell other(userFile());
    ASSERT_TRUE(other.run(QStringLiteral("VACUUM INTO '%1'; ATTACH '%1' AS w; BEGIN IMMEDIATE; "
                                         "UPDATE w.BDDVersion_table SET vers_fourthDigit = 9;")
                              .arg(work)))
        << other.said();
    const quint64 copy = apptest::fileState(work).inode;
    {
        const apptest::BusyTimeoutScope timeout(300);
        EXPECT_FALSE(OptnDbUpdate::updateThroughCopy(userFile()));
    }
    ASSERT_TRUE(QFileInfo::exists(work));
    EXPECT_EQ(apptest::fileState(work).inode, copy);
    ASSERT_TRUE(other.end(QStringLiteral("COMMIT;"))) << other.said();
    EXPECT_EQ(versionOf(work), 1009);
    EXPECT_EQ(versionOf(userFile()), 1008);
}

// A file in WAL mode, its last commit still in the log. While another program keeps it open, the file is not
// updated: that program would go on writing its log under the name, to be read as the updated copy's own; the file
// keeps what it commits. Once that program is gone (killed, its commit in the log alone), the updated copy takes the
// file's name with that commit, and reads as itself (checked against SQLite itself).
TEST_F(OptnDbUpdateTest, AFileInWalModeIsUpdatedWithTheCommitsOfItsLog)
{
    loaded();
    apptest::olderResultsFile(userFile(), 1008);
    apptest::runSql(userFile(), {QStringLiteral("PRAGMA journal_mode=WAL")});
    apptest::SqliteShell other(userFile());
    ASSERT_TRUE(other.run(QStringLiteral("INSERT INTO Factory_table VALUES ('in the log', '');"))) << other.said();
    ASSERT_GT(QFileInfo(userFile() + QStringLiteral("-wal")).size(), 0);
    const QString names = QStringLiteral("SELECT fact_name FROM Factory_table ORDER BY fact_name");
    EXPECT_FALSE(OptnDbUpdate::updateThroughCopy(userFile()));
    ASSERT_TRUE(other.run(QStringLiteral("INSERT INTO Factory_table VALUES ('still', '');"))) << other.said();
    EXPECT_EQ(versionOf(userFile()), 1008);
    EXPECT_EQ(apptest::selectColumn(userFile(), names), (QVariantList{"in the log", "still"}));
    other.kill();
    ASSERT_TRUE(OptnDbUpdate::updateThroughCopy(userFile()));
    EXPECT_EQ(versionOf(userFile()), 1009);
    EXPECT_EQ(apptest::selectColumn(userFile(), QStringLiteral("PRAGMA integrity_check")), QVariantList{"ok"});
    EXPECT_EQ(apptest::selectColumn(userFile(), names), (QVariantList{"in the log", "still"}));
}

// Another program opens the file in WAL mode while its copy is updated (at the copy's first step): the copy does not
// take the file's name, and the file keeps what that program commits then.
TEST_F(OptnDbUpdateTest, AFileInWalModeThatAnotherProgramOpensDuringTheUpdateStaysAsItWas)
{
    loaded();
    apptest::olderResultsFile(userFile(), 1008);
    apptest::runSql(userFile(), {QStringLiteral("PRAGMA journal_mode=WAL")});
    const QString journal = userFile() + QStringLiteral(".updating-journal");
    std::unique_ptr<apptest::SqliteShell> other;
    bool opened = false;
    ASSERT_TRUE(killpoint::watch([&](const char*, const char* file) {
        if (other || QFile::decodeName(file) != journal)
            return;
        other.reset(new apptest::SqliteShell(userFile()));
        opened = other->run(QStringLiteral("SELECT count(*) FROM Factory_table;"));
    }));
    const bool updated = OptnDbUpdate::updateThroughCopy(userFile());
    killpoint::watch({});
    ASSERT_TRUE(opened);
    EXPECT_FALSE(updated);
    ASSERT_TRUE(other->end(QStringLiteral("INSERT INTO Factory_table VALUES ('after', '');"))) << other->said();
    EXPECT_EQ(versionOf(userFile()), 1008);
    EXPECT_EQ(apptest::selectColumn(userFile(), QStringLiteral("SELECT fact_name FROM Factory_table")),
              QVariantList{QStringLiteral("after")});
    EXPECT_EQ(workFolder(), QStringList{QStringLiteral("line.results.db")});
}

} // namespace
