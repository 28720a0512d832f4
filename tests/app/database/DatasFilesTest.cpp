#include "DatasFixture.h"
#include "HeldFileLock.h"
#include "HeldTemplateRead.h"
#include "HeldWalRead.h"
#include "HeldWriteTransaction.h"
#include "MountOverSetAside.h"
#include "OtherProgramTransaction.h"
#include "RecordedLog.h"
#include "SanitizedBuild.h"
#include "SmallDisk.h"
#include "SqliteShell.h"

#include "base/Loggable.h"
#include "base/ProcessLogOutput.h"
#include "database/GenericDataBase.h"
#include "database/HeldFileWait.h"
#include "database/StatementRun.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <iostream>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace {

using DatasFiles = DatasFixture;

// A result window's thread with its connection on the loaded file, idle between its requests, as those threads keep
// it; end() ends the thread, which closes the connection.
class IdleView {
public:
    IdleView()
        : m_thread(QThread::create([this] {
              {
                  QSqlQuery read(*Datas::getInstance()->getDataBase());
                  EXPECT_TRUE(read.exec(QStringLiteral("SELECT COUNT(*) FROM Factory_table")) && read.next());
              }
              m_opened.release();
              m_ended.acquire();
          }))
    {
        m_thread->start();
        m_opened.acquire();
    }
    ~IdleView() { end(); }
    IdleView(const IdleView&) = delete;
    IdleView& operator=(const IdleView&) = delete;
    void end()
    {
        if (m_thread->isFinished())
            return;
        m_ended.release();
        m_thread->wait();
    }

private:
    QSemaphore m_opened;
    QSemaphore m_ended;
    const std::unique_ptr<QThread> m_thread;
};

TEST_F(DatasFiles, TheDefaultDatabaseIsCopiedFromTheTemplateOnlyWhenMissing)
{
    bool created = true;
    EXPECT_TRUE(Datas::createResultDBIfNotExists(created));
    EXPECT_FALSE(created);
    QDir(AppFolders::dataBasesFolder()).removeRecursively();
    EXPECT_TRUE(Datas::createResultDBIfNotExists(created));
    EXPECT_TRUE(created);
    EXPECT_EQ(apptest::selectColumn(defaultPath(), QStringLiteral("SELECT info_value FROM InfoBase_table")),
              QVariantList{QStringLiteral("Current")});

    Datas* datas = Datas::getInstance();
    QString target = m_folder.file(QStringLiteral("deep/er/copy.db"));
    EXPECT_TRUE(datas->copyVirginDb(target));
    apptest::runSql(target, {QStringLiteral("INSERT INTO Factory_table VALUES ('F', '')")});
    EXPECT_TRUE(datas->copyVirginDb(target)); // replaces the changed copy
    EXPECT_TRUE(apptest::selectColumn(target, QStringLiteral("SELECT fact_name FROM Factory_table")).isEmpty());
}

// The files made from a template are copied by SQLite, so that a read of the template by another connection of the
// program keeps its lock meanwhile: another program still cannot write the template after each.
TEST_F(DatasFiles, AFileMadeFromATemplateLeavesTheLockOfAReadOfItHeld)
{
    const struct {
        const char* name;
        const char* templateFile;
        std::function<bool()> make;
        QString made;
    } cases[] = {
        {"the default results file", "datas.db",
         [] {
             bool created = false;
             return QFile::remove(Datas::defaultDataBasePath()) && Datas::createResultDBIfNotExists(created) && created;
         },
         Datas::defaultDataBasePath()},
        {"the fresh file of an erase", "datas.db",
         [this] {
             QString target = m_folder.file(QStringLiteral("fresh/datas.db"));
             return Datas::getInstance()->copyVirginDb(target);
         },
         m_folder.file(QStringLiteral("fresh/datas.db"))},
        {"the default file that a load restores", "datas.db",
         [] { return QFile::remove(Datas::defaultDataBasePath()) && Datas::getInstance()->loadDataBase(); },
         Datas::defaultDataBasePath()},
        {"the settings file that a load makes", "settings.db",
         [] {
             Settings::deleteInstance();
             const bool removed = !QFileInfo::exists(Settings::dataBasePath())
                                  || QFile::remove(Settings::dataBasePath());
             Settings::getInstance()->load();
             Settings::deleteInstance();
             return removed && QFileInfo::exists(Settings::dataBasePath());
         },
         Settings::dataBasePath()},
        {"the settings file", "settings.db",
         [] {
             return (!QFileInfo::exists(Settings::dataBasePath()) || QFile::remove(Settings::dataBasePath()))
                    && Settings::createSettingDBIfNotExists();
         },
         Settings::dataBasePath()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const apptest::HeldTemplateRead read(m_folder.file(QString::fromLatin1(c.name)), QLatin1String(c.templateFile));
        ASSERT_TRUE(c.make());
        EXPECT_FALSE(read.othersWrite()) << "the copy released the read's lock of the template";
        EXPECT_EQ(apptest::selectColumn(c.made, QStringLiteral("PRAGMA integrity_check")), QVariantList{"ok"});
        EXPECT_FALSE(apptest::selectColumn(c.made, QStringLiteral("SELECT name FROM sqlite_master")).isEmpty());
    }
}

TEST_F(DatasFiles, EraseReplacesTheLoadedDatabaseByAnEmptyOne)
{
    Datas* datas = loaded();
    ASSERT_TRUE(datas->addFactory(QStringLiteral("F"), QString()));
    QSignalSpy changes(datas, &Datas::dataBaseChange);
    ASSERT_TRUE(datas->eraseDBFile());
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(datas->getDatabaseLocation(), defaultPath());
    EXPECT_TRUE(datas->getFactoryList().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Datas::tempDataBasePath()));
    EXPECT_FALSE(QFileInfo::exists(defaultPath() + QStringLiteral("old")));
}

// A worker's run (a transfer's storage, an import) that takes its hold of the connection while an erase is under
// way, here once the erase has loaded its empty file in the place of the file: the run waits for the erase to end and
// writes into the file loaded after it, where what it was told stored is found. A run whose wait runs out before the
// erase ends (the erase held up at its empty file) is refused its writes, told, never told stored into a file the
// erase removes. Either way the thread's next run, after the erase, writes into the file loaded then.
TEST_F(DatasFiles, ARunThatBeginsDuringAnEraseWritesIntoTheFileLoadedAfterItOrIsRefused)
{
    const struct {
        const char* what;
        int waitMs;
        bool stored;
    } cases[] = {{"the erase ends within the wait", Datas::kEraseWaitMs, true}, {"the wait runs out", 100, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Datas* datas = loaded();
        ASSERT_TRUE(datas->addFactory(QStringLiteral("erased"), QString()));
        datas->setEraseWaitMs(c.waitMs);
        // The records come from both threads: only the semaphore and the flag are shared.
        struct WaitSeen : APIAdapterToOSForLoggable {
            bool write(const OMString& record, const int32_t&) override
            {
                const QString text = QString::fromUtf8(record.data(), static_cast<int>(record.length()));
                if (text.contains(QStringLiteral("waits for the erase")))
                    waiting.release();
                if (text.contains(QStringLiteral("the run is refused")))
                    refused = true;
                return true;
            }
            QSemaphore waiting;
            std::atomic<bool> refused{false};
        } log;
        setProcessLogOutput(&log);
        QSemaphore ran;
        QSemaphore erased;
        bool stored = false;
        bool storedAfter = false;
        std::unique_ptr<QThread> run;
        datas->setEraseHook([&](Datas::EraseStep step) {
            if (step != Datas::ERASE_EMPTY_LOADED)
                return;
            run.reset(QThread::create([&] {
                datas->holdThreadConnection();
                stored = datas->addFactory(QStringLiteral("during"), QString());
                datas->releaseThreadConnection();
                ran.release();
                erased.acquire();
                datas->holdThreadConnection();
                storedAfter = datas->addFactory(QStringLiteral("after"), QString());
                datas->releaseThreadConnection();
            }));
            run->start();
            // The erase goes on once the run waits for its end, or, where the wait runs out, once the run has tried
            // its write.
            EXPECT_TRUE(c.stored ? log.waiting.tryAcquire(1, 30000) : ran.tryAcquire(1, 60000));
        });
        ASSERT_TRUE(datas->eraseDBFile());
        datas->setEraseHook(nullptr);
        if (c.stored) {
            EXPECT_TRUE(ran.tryAcquire(1, 30000));
        }
        erased.release();
        ASSERT_TRUE(run && run->wait(60000));
        setProcessLogOutput(nullptr);
        EXPECT_EQ(stored, c.stored);
        EXPECT_EQ(log.refused, !c.stored);
        EXPECT_TRUE(storedAfter);
        const QVariantList kept = c.stored ? QVariantList{"after", "during"} : QVariantList{"after"};
        QStringList names = datas->getFactoryList();
        names.sort();
        EXPECT_EQ(QVariant(names).toList(), kept);
        EXPECT_FALSE(QFileInfo::exists(Datas::tempDataBasePath()));
        EXPECT_FALSE(QFileInfo::exists(defaultPath() + QStringLiteral("old")));
        Datas::deleteInstance();
        EXPECT_EQ(apptest::selectColumn(defaultPath(),
                                        QStringLiteral("SELECT fact_name FROM Factory_table ORDER BY fact_name")),
                  kept);
        QFile::remove(defaultPath());
        apptest::copyTemplate(defaultPath());
    }
}

TEST_F(DatasFiles, AnEraseThatCannotMoveTheFileAsideRollsBack)
{
    Datas* datas = loaded();
    ASSERT_TRUE(datas->addFactory(QStringLiteral("F"), QString()));
    // A folder in the way of the saved file makes the rename fail: a failure of its own, not told as a file that
    // another program holds.
    ASSERT_TRUE(QDir().mkpath(defaultPath() + QStringLiteral("old")));
    QSignalSpy changes(datas, &Datas::dataBaseChange);
    bool held = true;
    EXPECT_FALSE(datas->eraseDBFile(Datas::kHeldFileWaitMs, &held));
    EXPECT_FALSE(held);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(datas->getDatabaseLocation(), defaultPath());
    EXPECT_EQ(datas->getFactoryList(), QStringList{QStringLiteral("F")});
    EXPECT_FALSE(QFileInfo::exists(Datas::tempDataBasePath()));

    QFile::remove(defaultPath());
    EXPECT_FALSE(datas->eraseDBFile());
    EXPECT_EQ(changes.count(), 1);
}

// Something takes the file's name while the file is set aside: the empty file cannot have the name, nor can the file
// go back under it. The program goes on with the user's results where they lie, never on the empty file it removes.
TEST_F(DatasFiles, AnEraseWhoseFileCannotGoBackUnderItsNameKeepsTheResultsLoaded)
{
    Datas* datas = loaded();
    ASSERT_TRUE(datas->addFactory(QStringLiteral("F"), QString()));
    const QString name = defaultPath();
    datas->setEraseHook([name](Datas::EraseStep step) {
        if (step != Datas::ERASE_SET_ASIDE)
            return;
        QFile intruder(name);
        ASSERT_TRUE(intruder.open(QIODevice::WriteOnly | QIODevice::NewOnly));
        intruder.write("not a results file");
    });
    EXPECT_FALSE(datas->eraseDBFile());
    datas->setEraseHook(nullptr);
    const QString loadedFile = datas->getDatabaseLocation();
    EXPECT_TRUE(QFileInfo::exists(loadedFile)) << loadedFile.toStdString();
    EXPECT_EQ(loadedFile, defaultPath() + QStringLiteral("old"));
    EXPECT_EQ(datas->getFactoryList(), QStringList{QStringLiteral("F")});
    EXPECT_FALSE(QFileInfo::exists(Datas::tempDataBasePath()));
}

// What an erase that did not end may have left, and what only looks so: the start moves or removes nothing it
// cannot tell is the erase's own, nor a file another program holds, and tells why it left it.
TEST_F(DatasFiles, TheStartSettlesOnlyWhatAnUnfinishedEraseLeft)
{
    enum Aside { NotADatabase, Results, HeldResults };
    struct Case {
        const char* what;
        Aside aside;
        bool named; // the erase's empty file under the name
        bool asideKept; // <file>old still there after the start
    };
    const Case cases[] = {
        {"not a database beside the empty file", NotADatabase, true, true},
        {"not a database, no file under the name", NotADatabase, false, true},
        {"results beside the empty file", Results, true, false},
        {"results, no file under the name", Results, false, false},
        {"results another program holds, beside the empty file", HeldResults, true, true},
        {"results another program holds, no file under the name", HeldResults, false, true},
    };
    const QString path = QFileInfo(defaultPath()).absolutePath() + QString::fromUtf8("/r\xc3\xa9sultats du jour.db");
    const QString saved = path + QStringLiteral("old");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.aside == NotADatabase) {
            QFile other(saved);
            ASSERT_TRUE(other.open(QIODevice::WriteOnly));
            other.write("the user's own notes");
        } else {
            apptest::copyTemplate(saved);
        }
        if (c.named)
            apptest::copyTemplate(path);
        std::unique_ptr<apptest::OtherProgramTransaction> other;
        if (c.aside == HeldResults) {
            other.reset(new apptest::OtherProgramTransaction(
                saved, {QStringLiteral("INSERT INTO Factory_table VALUES ('other', '')")},
                QStringLiteral("BEGIN IMMEDIATE")));
            ASSERT_TRUE(other->inside()) << other->said();
        }
        RecordedLog log;
        setProcessLogOutput(&log);
        Datas::settleUnfinishedErase(path);
        setProcessLogOutput(nullptr);
        EXPECT_EQ(QFileInfo::exists(saved), c.asideKept);
        // Put back only where the name was free and the file the erase's.
        EXPECT_EQ(QFileInfo::exists(path), c.named || !c.asideKept);
        if (c.aside == NotADatabase) {
            QFile kept(saved);
            EXPECT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), QByteArray("the user's own notes"));
        }
        EXPECT_TRUE(std::any_of(log.m_records.begin(), log.m_records.end(),
                                [&](const auto& record) { return record.second.contains(saved); }));
        if (other) {
            EXPECT_TRUE(other->end(QStringLiteral("ROLLBACK"))) << other->said();
        }
        other.reset();
        for (const QString& left : {path, saved})
            for (const char* beside : {"", "-wal", "-shm", "-journal"})
                QFile::remove(left + QLatin1String(beside));
    }
}

// A write transaction on the loaded file, of another program or of a thread of the program (the storage of a
// transfer, which asks for its connection again for each statement), its journal beside the file: the erase leaves
// the file under its name and every connection on it, so that the journal stays its transaction's and the commit
// that ends it is kept.
TEST_F(DatasFiles, AnEraseLeavesAFileInsideAWriteTransactionUnderItsName)
{
    enum Writer { OtherProgram, ProgramThread, ProgramThreadAskingAgain };
    for (const Writer writer : {OtherProgram, ProgramThread, ProgramThreadAskingAgain}) {
        const bool ownThread = writer != OtherProgram;
        Datas* datas = loaded();
        ASSERT_TRUE(datas->addFactory(QStringLiteral("F"), QString()));
        std::unique_ptr<apptest::OtherProgramTransaction> other;
        std::unique_ptr<apptest::HeldWriteTransaction> thread;
        const QString written = ownThread ? QStringLiteral("Held") : QStringLiteral("other");
        if (ownThread) {
            thread.reset(new apptest::HeldWriteTransaction(apptest::HeldWriteTransaction::kUntilFinished,
                                                           writer == ProgramThreadAskingAgain));
            thread->take();
        } else {
            other.reset(new apptest::OtherProgramTransaction(
                defaultPath(), {QStringLiteral("INSERT INTO Factory_table VALUES ('other', '')")}));
            ASSERT_TRUE(other->inside()) << other->said();
        }
        EXPECT_FALSE(datas->eraseDBFile()) << writer;
        EXPECT_TRUE(ownThread ? thread->finish() : other->end(QStringLiteral("COMMIT"))) << writer;
        EXPECT_EQ(
            apptest::selectColumn(defaultPath(), QStringLiteral("SELECT fact_name FROM Factory_table ORDER BY 1")),
            (QVariantList{QStringLiteral("F"), written}))
            << writer;
        EXPECT_FALSE(QFileInfo::exists(GenericDataBase::journalOf(defaultPath()))) << writer;
        EXPECT_FALSE(QFileInfo::exists(defaultPath() + QStringLiteral("old"))) << writer;
        EXPECT_EQ(datas->getFactoryList(), (QStringList{QStringLiteral("F"), written})) << writer;
        thread.reset();
        Datas::deleteInstance();
        QFile::remove(defaultPath());
        apptest::copyTemplate(defaultPath());
    }
}

// The loaded file in WAL mode (another program put it so), its last commit in the log. While the other program
// keeps it open, the erase is refused and told as held: that program would go on writing its log under the name, to
// be read as the empty file's own; the file keeps what that program commits. Once that program is gone (killed, its
// commit in the log alone), the erase gives an empty file, which reads as itself.
TEST_F(DatasFiles, AnEraseOfAFileInWalModeLeavesNoneOfItsLogToTheEmptyFile)
{
    apptest::runSql(defaultPath(), {QStringLiteral("PRAGMA journal_mode=WAL")});
    Datas* datas = loaded();
    ASSERT_TRUE(datas->addFactory(QStringLiteral("F"), QString()));
    apptest::SqliteShell other(defaultPath());
    ASSERT_TRUE(other.run(QStringLiteral("INSERT INTO Factory_table VALUES ('other', '');"))) << other.said();
    ASSERT_GT(QFileInfo(defaultPath() + QStringLiteral("-wal")).size(), 0);
    const QString names = QStringLiteral("SELECT fact_name FROM Factory_table ORDER BY fact_name");
    bool held = false;
    EXPECT_FALSE(datas->eraseDBFile(200, &held));
    EXPECT_TRUE(held);
    ASSERT_TRUE(other.run(QStringLiteral("INSERT INTO Factory_table VALUES ('still', '');"))) << other.said();
    EXPECT_EQ(apptest::selectColumn(defaultPath(), names), (QVariantList{"F", "other", "still"}));
    other.kill();
    ASSERT_TRUE(datas->eraseDBFile(200, &held));
    EXPECT_FALSE(held);
    EXPECT_TRUE(datas->getFactoryList().isEmpty());
    EXPECT_EQ(apptest::selectColumn(defaultPath(), QStringLiteral("PRAGMA integrity_check")), QVariantList{"ok"});
    EXPECT_TRUE(apptest::selectColumn(defaultPath(), names).isEmpty());
}

// Another program opens the loaded file in WAL mode while the erase makes its empty file, after the erase took the
// file's lock: the erase is refused and told as held, and the file keeps what it holds.
TEST_F(DatasFiles, AnEraseOfAFileAnotherProgramOpensInWalModeMeanwhileIsToldAsHeld)
{
    apptest::runSql(defaultPath(), {QStringLiteral("PRAGMA journal_mode=WAL")});
    Datas* datas = loaded();
    ASSERT_TRUE(datas->addFactory(QStringLiteral("F"), QString()));
    std::unique_ptr<apptest::SqliteShell> other;
    datas->setEraseHook([&](Datas::EraseStep step) {
        if (step != Datas::ERASE_EMPTY_LOADED)
            return;
        other = std::make_unique<apptest::SqliteShell>(defaultPath());
        // A reader: the erase's lock keeps writers out.
        EXPECT_TRUE(other->run(QStringLiteral("SELECT count(*) FROM Factory_table;"))) << other->said();
    });
    bool held = false;
    EXPECT_FALSE(datas->eraseDBFile(200, &held));
    datas->setEraseHook(nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(held);
    EXPECT_EQ(
        apptest::selectColumn(defaultPath(), QStringLiteral("SELECT fact_name FROM Factory_table ORDER BY fact_name")),
        QVariantList{"F"});
}

// The program and another program write into the loaded file in turn, turns times each, each name written added to
// written.
void writeInTurn(Datas& datas, apptest::SqliteShell& other, int turns, QStringList& written)
{
    for (int i = 0; i < turns; ++i) {
        const QString ours = QStringLiteral("ours%1").arg(i);
        const QString theirs = QStringLiteral("theirs%1").arg(i);
        ASSERT_TRUE(datas.addFactory(ours, QString()));
        ASSERT_TRUE(other.run(QStringLiteral("INSERT INTO Factory_table VALUES ('%1', '');").arg(theirs)))
            << other.said();
        written << ours << theirs;
    }
}

// Every name written is in file, once every program has closed it, and the file is sound.
void expectEveryCommitKept(const QString& file, QStringList written)
{
    std::sort(written.begin(), written.end());
    EXPECT_EQ(QVariant(apptest::selectColumn(file, QStringLiteral("SELECT fact_name FROM Factory_table ORDER BY 1")))
                  .toStringList(),
              written);
    EXPECT_EQ(apptest::selectColumn(file, QStringLiteral("PRAGMA integrity_check")), QVariantList{"ok"});
}

// The loaded file in WAL mode (another program put it so), a result window's thread keeping its connection on it
// idle, as those threads do between their requests, and an erase that fails: on a disk too full for the empty file
// (before anything moves), or on an empty file that its load refuses once it has the name (a trigger of its own
// written into it), the file set aside then going back. The file stays the program's under its name; then the
// program and another program that opens the file write in turn, and every commit of both is kept: the file keeps
// one log and one index of it for every connection, whatever the program's connections had opened before the erase.
TEST_F(DatasFiles, AnEraseThatFailsLeavesAFileInWalModeOneLogForEveryProgram)
{
    enum Fault { FullDisk, EmptyFileRefusedUnderTheName };
    for (const Fault fault : {FullDisk, EmptyFileRefusedUnderTheName}) {
        SCOPED_TRACE(fault == FullDisk ? "a full disk" : "the empty file refused under the name");
        const QString folder = m_folder.file(fault == FullDisk ? QStringLiteral("small") : QStringLiteral("plain"));
        std::unique_ptr<apptest::SmallDisk> disk;
        if (fault == FullDisk) {
            disk.reset(new apptest::SmallDisk(folder, 4 << 20));
            if (!disk->mounted()) {
                std::cout << "[ SKIPPED  ] a full disk: " << disk->reason().toStdString() << std::endl;
                continue;
            }
        } else {
            ASSERT_TRUE(QDir().mkpath(folder));
        }
        const QString file = folder + QStringLiteral("/results.db");
        apptest::copyTemplate(file);
        apptest::runSql(file, {QStringLiteral("PRAGMA journal_mode=WAL")});
        Datas* datas = loaded();
        ASSERT_TRUE(datas->loadUserDataBase(file));
        ASSERT_TRUE(datas->addFactory(QStringLiteral("F"), QString()));
        IdleView view;
        if (disk) {
            // Nothing of the file is left in its log to be played into it on the full disk.
            apptest::runSql(file, {QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")});
            ASSERT_TRUE(disk->fill(0));
        } else {
            datas->setEraseHook([file](Datas::EraseStep step) {
                if (step == Datas::ERASE_SWAPPED)
                    apptest::runSql(file, {QStringLiteral("CREATE TRIGGER own AFTER INSERT ON Factory_table "
                                                          "BEGIN SELECT 1; END")});
            });
        }
        EXPECT_FALSE(datas->eraseDBFile());
        if (disk)
            disk->free();
        datas->setEraseHook(nullptr);
        for (const char* beside : {"", "-wal", "-shm"})
            EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("old") + QLatin1String(beside))) << beside;
        EXPECT_TRUE(QDir(folder).entryList({QStringLiteral(".results.db.*")}, QDir::Files | QDir::Hidden).isEmpty());
        ASSERT_EQ(datas->getDatabaseLocation(), file);
        EXPECT_EQ(datas->getFactoryList(), QStringList{QStringLiteral("F")});

        apptest::SqliteShell other(file);
        QStringList written{QStringLiteral("F")};
        writeInTurn(*datas, other, 5, written);
        view.end();
        EXPECT_TRUE(other.end()) << other.said();
        Datas::deleteInstance();
        expectEveryCommitKept(file, written);
    }
}

// The loaded file in WAL mode, a result window's thread keeping its connection on it idle, and an erase that ends:
// that connection is still on the erased file. Another program then opens the empty file, puts it in WAL mode and
// commits, its commit in the log alone, and the idle connection closes (its thread ends). The log and shared memory
// under the name are that program's: they stay, and the program and that program then write in turn, every commit of
// both kept.
TEST_F(DatasFiles, AConnectionLeftOnAnErasedFileLeavesTheLogOfTheFileUnderItsNameWhenItCloses)
{
    const QString file = defaultPath();
    apptest::runSql(file, {QStringLiteral("PRAGMA journal_mode=WAL")});
    Datas* datas = loaded();
    ASSERT_TRUE(datas->addFactory(QStringLiteral("erased"), QString()));
    IdleView view;
    ASSERT_TRUE(datas->eraseDBFile());
    ASSERT_TRUE(datas->getFactoryList().isEmpty());
    apptest::SqliteShell other(file);
    ASSERT_TRUE(other.run(QStringLiteral("PRAGMA journal_mode=WAL; INSERT INTO Factory_table VALUES ('theirs', '');")))
        << other.said();
    const QFileInfo log(file + QStringLiteral("-wal"));
    ASSERT_GT(log.size(), 0);
    view.end();
    for (const char* beside : {"-wal", "-shm"})
        EXPECT_TRUE(QFileInfo::exists(file + QLatin1String(beside))) << beside;
    QStringList written{QStringLiteral("theirs")};
    writeInTurn(*datas, other, 3, written);
    EXPECT_TRUE(other.end()) << other.said();
    Datas::deleteInstance();
    expectEveryCommitKept(file, written);
}

// The loaded file named by a symbolic link (the results kept in another folder): the erase empties the file the link
// leads to, its empty file made beside it, and the link stays a link; an erase that fails (the file cannot be set
// aside, or the empty file is refused once it has the name) puts the file back where the link leads and loads it
// again by the link. Nothing is left in either folder. A start after an erase killed once the file was set aside
// finds it beside the file the link leads to and puts it back there.
TEST_F(DatasFiles, AnEraseThroughALinkEmptiesTheFileTheLinkLeadsToAndKeepsTheLink)
{
    enum Fault { None, SetAsideRefused, EmptyFileRefused, KilledAfterTheSetAside };
    const struct {
        const char* what;
        Fault fault;
    } cases[] = {{"the erase ends", None},
                 {"the file cannot be set aside", SetAsideRefused},
                 {"the empty file is refused under the name", EmptyFileRefused},
                 {"the start after a kill once the file was set aside", KilledAfterTheSetAside}};
    const QString store = m_folder.file(QStringLiteral("store"));
    const QString links = m_folder.file(QStringLiteral("links"));
    ASSERT_TRUE(QDir().mkpath(store) && QDir().mkpath(links));
    const QString target = store + QStringLiteral("/results.db");
    const QString link = links + QStringLiteral("/results.db");
    const QString names = QStringLiteral("SELECT fact_name FROM Factory_table");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(QStringLiteral("../store/results.db"), link));
        QFile::remove(target);
        apptest::copyTemplate(target);
        if (c.fault == KilledAfterTheSetAside) {
            // As the erase left it: the results aside beside the file the link leads to, no file there.
            apptest::runSql(target, {QStringLiteral("INSERT INTO Factory_table VALUES ('F', '')")});
            ASSERT_TRUE(QFile::rename(target, target + QStringLiteral("old")));
            Datas::settleUnfinishedErase(link);
        } else {
            Datas* datas = loaded();
            ASSERT_TRUE(datas->loadUserDataBase(link));
            ASSERT_TRUE(datas->addFactory(QStringLiteral("F"), QString()));
            if (c.fault == SetAsideRefused) {
                ASSERT_TRUE(QDir().mkpath(target + QStringLiteral("old")));
            }
            if (c.fault == EmptyFileRefused)
                datas->setEraseHook([&target](Datas::EraseStep step) {
                    if (step == Datas::ERASE_SWAPPED)
                        apptest::runSql(target, {QStringLiteral("CREATE TRIGGER own AFTER INSERT ON Factory_table "
                                                                "BEGIN SELECT 1; END")});
                });
            EXPECT_EQ(datas->eraseDBFile(), c.fault == None);
            datas->setEraseHook(nullptr);
            EXPECT_EQ(datas->getDatabaseLocation(), link);
            EXPECT_EQ(datas->getFactoryList().isEmpty(), c.fault == None);
            Datas::deleteInstance();
            QDir(target + QStringLiteral("old")).removeRecursively();
        }
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(apptest::selectColumn(target, names),
                  c.fault == None ? QVariantList() : QVariantList{QStringLiteral("F")});
        EXPECT_EQ(QDir(links).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"results.db"});
        EXPECT_EQ(QDir(store).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"results.db"});
    }
}

// An erase whose file set aside cannot be removed at its end (a mount over its name; as root): the erase is done,
// told, and the next erase of the program removes that file before it sets the loaded one aside, where it still is
// that file (refused, told, while the mount hides it), so that no erase is refused for it once it can go.
TEST_F(DatasFiles, AFileAnEraseCouldNotRemoveIsRemovedByTheNextErase)
{
    Datas* datas = loaded();
    const QString saved = defaultPath() + QStringLiteral("old");
    apptest::MountOverSetAside mount(datas, saved, m_folder.file(QStringLiteral("cover")));
    ASSERT_TRUE(datas->addFactory(QStringLiteral("erased"), QString()));
    RecordedLog log;
    setProcessLogOutput(&log);
    const auto told = [&log, &saved](const QString& what) {
        return std::any_of(log.m_records.begin(), log.m_records.end(), [&](const auto& record) {
            return record.second.contains(saved) && record.second.contains(what);
        });
    };
    EXPECT_TRUE(datas->eraseDBFile());
    datas->setEraseHook(nullptr);
    if (!mount.mounted()) {
        setProcessLogOutput(nullptr);
        GTEST_SKIP() << "no bind mount here: " << mount.refusal();
    }
    EXPECT_TRUE(told(QStringLiteral("the next erase")));
    EXPECT_TRUE(datas->getFactoryList().isEmpty());
    ASSERT_TRUE(datas->addFactory(QStringLiteral("kept"), QString()));
    // Hidden by the mount, the file is not the one set aside: this erase is refused, the loaded file untouched.
    EXPECT_FALSE(datas->eraseDBFile());
    EXPECT_TRUE(told(QStringLiteral("left by an earlier erase cannot be removed")));
    EXPECT_EQ(datas->getFactoryList(), QStringList{QStringLiteral("kept")});
    mount.unmount();
    ASSERT_TRUE(QFileInfo::exists(saved));
    EXPECT_TRUE(datas->eraseDBFile());
    setProcessLogOutput(nullptr);
    EXPECT_TRUE(told(QStringLiteral("removed, left by an earlier erase")));
    EXPECT_TRUE(datas->getFactoryList().isEmpty());
    for (const char* beside : {"", "-wal", "-shm"})
        EXPECT_FALSE(QFileInfo::exists(saved + QLatin1String(beside))) << beside;
    EXPECT_TRUE(datas->eraseDBFile());
}

// A file an erase could not remove is a results database beside the results file: one the user then loads, and
// writes into, is the user's again. The next erase never removes it as a leftover: erased itself, it is emptied as
// any loaded file; an erase of another file that needs its name is refused.
TEST_F(DatasFiles, AFileAnEraseCouldNotRemoveIsKeptOnceTheUserLoadsIt)
{
    const struct {
        const char* what;
        bool erasesIt; // the next erase is the loaded leftover's own
    } cases[] = {{"another file erased next", false}, {"the leftover itself erased next", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Datas* datas = loaded();
        const QString saved = defaultPath() + QStringLiteral("old");
        {
            apptest::MountOverSetAside mount(datas, saved, m_folder.file(QStringLiteral("cover")));
            ASSERT_TRUE(datas->addFactory(QStringLiteral("erased"), QString()));
            EXPECT_TRUE(datas->eraseDBFile());
            datas->setEraseHook(nullptr);
            if (!mount.mounted())
                GTEST_SKIP() << "no bind mount here: " << mount.refusal();
        }
        ASSERT_TRUE(datas->loadUserDataBase(saved));
        ASSERT_TRUE(datas->addFactory(QStringLiteral("kept"), QString()));
        if (c.erasesIt) {
            // Erased itself, it is set aside and removed as any loaded file: the user's own erase.
            EXPECT_TRUE(datas->eraseDBFile());
            EXPECT_TRUE(datas->getFactoryList().isEmpty());
            ASSERT_TRUE(QFileInfo::exists(saved));
            EXPECT_TRUE(apptest::selectColumn(saved, QStringLiteral("SELECT fact_name FROM Factory_table")).isEmpty());
        } else {
            // The results file's erase needs the name the user's file has: refused, told, as for any file there.
            ASSERT_TRUE(datas->loadUserDataBase(defaultPath()));
            EXPECT_FALSE(datas->eraseDBFile());
            ASSERT_TRUE(QFileInfo::exists(saved));
            EXPECT_EQ(
                apptest::selectColumn(saved, QStringLiteral("SELECT fact_name FROM Factory_table ORDER BY fact_name")),
                (QVariantList{"erased", "kept"}));
        }
        Datas::deleteInstance();
        for (const QString& file : {saved, defaultPath()})
            QFile::remove(file);
        apptest::copyTemplate(defaultPath());
    }
}

TEST_F(DatasFiles, CandidateFilesAreCheckedAgainstTheLoadedOne)
{
    Datas* datas = loaded();
    const QString older = m_folder.file(QStringLiteral("older.db"));
    const QString otherStructure = m_folder.file(QStringLiteral("other.db"));
    const QString noVersion = m_folder.file(QStringLiteral("noversion.db"));
    for (const QString& file : {older, otherStructure, noVersion})
        apptest::copyTemplate(file);
    apptest::runSql(older, {QStringLiteral("UPDATE BDDVersion_table SET vers_fourthDigit = 8")});
    apptest::runSql(otherStructure, {QStringLiteral("ALTER TABLE Factory_table ADD COLUMN fact_extra TEXT")});
    apptest::runSql(noVersion, {QStringLiteral("DROP TABLE BDDVersion_table")});
    const struct {
        QString path;
        bool accepted;
        bool needsUpdate;
    } table[] = {{defaultPath(), true, false},
                 {older, true, true},
                 {otherStructure, false, false},
                 {noVersion, false, false},
                 {m_folder.file(QStringLiteral("absent.db")), false, false}};
    for (const auto& row : table) {
        bool needsUpdate = !row.needsUpdate;
        EXPECT_EQ(datas->checkDataBaseFile(row.path, needsUpdate), row.accepted) << row.path.toStdString();
        EXPECT_EQ(needsUpdate, row.needsUpdate) << row.path.toStdString();
    }
    // The different structure left its report, naming the extra column.
    QFile report(Datas::userComparisonReportPath());
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    EXPECT_TRUE(report.readAll().contains(";;;;Factory_table;fact_extra;TEXT"));
    // A file that is only checked is not compacted: its vacuum mode stays as it was.
    const QString plain = m_folder.file(QStringLiteral("plain.db"));
    apptest::copyTemplate(plain);
    apptest::runSql(plain, {QStringLiteral("PRAGMA auto_vacuum = NONE"), QStringLiteral("VACUUM")});
    bool needsUpdate = true;
    EXPECT_TRUE(datas->checkDataBaseFile(plain, needsUpdate));
    EXPECT_EQ(apptest::selectColumn(plain, QStringLiteral("PRAGMA auto_vacuum")), QVariantList{0});
}

// Why a file is refused: a newer schema version (with both versions), triggers of its own (named), a lock another
// connection holds (at once without waiting for it, after the busy time-out with waiting), a version record that
// makes no version, or nothing readable.
TEST_F(DatasFiles, RefusedFilesTellWhy)
{
    Datas* datas = loaded();
    const QString newer = m_folder.file(QStringLiteral("newer.db"));
    const QString foreign = m_folder.file(QStringLiteral("foreign.db"));
    const QString locked = m_folder.file(QStringLiteral("locked.db"));
    const QString garbage = m_folder.file(QStringLiteral("garbage.db"));
    const QString noVersion = m_folder.file(QStringLiteral("noversion.db"));
    for (const QString& file : {newer, foreign, locked, noVersion})
        apptest::copyTemplate(file);
    apptest::runSql(newer, {QStringLiteral("UPDATE BDDVersion_table SET vers_thirdDigit = 1, vers_fourthDigit = 0")});
    apptest::runSql(noVersion, {QStringLiteral("UPDATE BDDVersion_table SET vers_fourthDigit = -1")});
    apptest::runSql(foreign, {QStringLiteral("CREATE VIEW mine AS SELECT 1")});
    {
        QFile file(garbage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("not a database at all").repeated(100));
    }
    // Another connection holds the file locked for the whole table.
    QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
    holder.setDatabaseName(locked);
    ASSERT_TRUE(holder.open());
    ASSERT_TRUE(QSqlQuery(holder).exec(QStringLiteral("BEGIN EXCLUSIVE")));
    // A check that waits is known by the whole busy time-out gone by, one that does not by less of it gone.
    const int busyMs = 1000;
    apptest::BusyTimeoutScope busy(busyMs);
    const struct {
        const char* name;
        QString path;
        bool wait;
        DataBaseFileRefusal::Kind kind;
        QString fileVersion;
        QStringList objects;
    } table[] = {
        {"newer", newer, false, DataBaseFileRefusal::REFUSAL_NEWER, QStringLiteral("1.0.1.0"), {}},
        {"foreign",
         foreign,
         false,
         DataBaseFileRefusal::REFUSAL_FOREIGN_OBJECTS,
         QString(),
         {QStringLiteral("view mine")}},
        {"locked, not waited for", locked, false, DataBaseFileRefusal::REFUSAL_LOCKED, QString(), {}},
        {"locked, waited for", locked, true, DataBaseFileRefusal::REFUSAL_LOCKED, QString(), {}},
        {"no version", noVersion, true, DataBaseFileRefusal::REFUSAL_NO_VERSION, QString(), {}},
        {"not a database", garbage, true, DataBaseFileRefusal::REFUSAL_UNREADABLE, QString(), {}},
        {"absent",
         m_folder.file(QStringLiteral("absent.db")),
         true,
         DataBaseFileRefusal::REFUSAL_UNREADABLE,
         QString(),
         {}},
    };
    // How long the checks of the locked file took, without and with the wait.
    qint64 lockedMs[2] = {-1, -1};
    for (const auto& row : table) {
        bool needsUpdate = true;
        DataBaseFileRefusal refusal;
        QElapsedTimer timer;
        timer.start();
        EXPECT_FALSE(datas->checkDataBaseFile(row.path, needsUpdate, refusal, row.wait)) << row.name;
        const qint64 took = timer.elapsed();
        EXPECT_FALSE(needsUpdate) << row.name;
        EXPECT_EQ(refusal.kind, row.kind) << row.name;
        EXPECT_EQ(refusal.fileVersion, row.fileVersion) << row.name;
        EXPECT_EQ(refusal.newestVersion,
                  row.kind == DataBaseFileRefusal::REFUSAL_NEWER ? QStringLiteral("1.0.0.9") : QString())
            << row.name;
        EXPECT_EQ(refusal.foreignObjects, row.objects) << row.name;
        if (row.kind == DataBaseFileRefusal::REFUSAL_LOCKED) {
            lockedMs[row.wait ? 1 : 0] = took;
            if (row.wait) {
                EXPECT_GE(took, busyMs - 50) << row.name;
            }
        }
    }
    // The check that does not wait takes less than the one that does by most of the busy time-out: the same
    // check, the same file and lock, in the same run (a sanitizer's build is too slow and uneven to be timed).
    ASSERT_GE(lockedMs[0], 0);
    ASSERT_GE(lockedMs[1], 0);
    if (!kSanitizedBuild) {
        EXPECT_LT(lockedMs[0], lockedMs[1] - busyMs / 2)
            << "not waited for: " << lockedMs[0] << " ms, waited for: " << lockedMs[1] << " ms";
    }
    // Let go, the same file passes.
    ASSERT_TRUE(QSqlQuery(holder).exec(QStringLiteral("COMMIT")));
    holder.close();
    holder = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    bool needsUpdate = true;
    DataBaseFileRefusal refusal;
    EXPECT_TRUE(datas->checkDataBaseFile(locked, needsUpdate, refusal, false));
    EXPECT_EQ(refusal.kind, DataBaseFileRefusal::REFUSAL_NONE);
    EXPECT_FALSE(needsUpdate);
}

// In WAL mode the locks of the program's connections are in the loaded database's shared-memory file: that file,
// chosen as a database to load, is neither opened by the load's check nor by the look at its size before it, and an
// open read of the program's still keeps another program's checkpoint from going past it.
TEST_F(DatasFiles, TheSharedMemoryOfTheLoadedDatabaseIsRefusedUnopenedAndKeepsItsLocks)
{
    Datas* datas = loaded();
    const QString shm = defaultPath() + QStringLiteral("-shm");
    apptest::HeldWalRead read(*datas->getDataBase(), defaultPath());
    ASSERT_TRUE(read.held());
    const struct {
        const char* what;
        std::function<void()> road;
    } roads[] = {
        {"checked",
         [&] {
             bool needsUpdate = true;
             DataBaseFileRefusal refusal;
             EXPECT_FALSE(datas->checkDataBaseFile(shm, needsUpdate, refusal, false));
             EXPECT_EQ(refusal.kind, DataBaseFileRefusal::REFUSAL_UNREADABLE);
         }},
        {"sized", [&] { EXPECT_EQ(GenericDataBase::databaseBytes(shm), QFileInfo(shm).size()); }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.what);
        road.road();
        EXPECT_TRUE(read.checkpointKeptOut());
    }
    EXPECT_TRUE(read.end());
}

TEST_F(DatasFiles, TheTypeOfADatabaseFile)
{
    const QString path = m_folder.file(QStringLiteral("typed.db"));
    apptest::copyTemplate(path);
    EXPECT_EQ(Datas::getDbTypeFromFile(path), TYPE_DATABASE_CURRENT);
    EXPECT_TRUE(Datas::setDbType(path, TYPE_DATABASE_ARCHIVE));
    EXPECT_EQ(Datas::getDbTypeFromFile(path), TYPE_DATABASE_ARCHIVE);
    const struct {
        const char* statement;
        TypeDatabase type;
    } table[] = {{"UPDATE InfoBase_table SET info_value = 'current'", TYPE_DATABASE_UNKNOWN},
                 {"UPDATE InfoBase_table SET info_value = 'Current'", TYPE_DATABASE_CURRENT},
                 {"DELETE FROM InfoBase_table", TYPE_DATABASE_UNKNOWN},
                 {"DROP TABLE InfoBase_table", TYPE_DATABASE_UNKNOWN}};
    for (const auto& row : table) {
        apptest::runSql(path, {QString::fromLatin1(row.statement)});
        EXPECT_EQ(Datas::getDbTypeFromFile(path), row.type) << row.statement;
    }
    EXPECT_EQ(Datas::getDbTypeFromFile(m_folder.file(QStringLiteral("absent.db"))), TYPE_DATABASE_UNKNOWN);
    EXPECT_FALSE(Datas::setDbType(m_folder.file(QStringLiteral("absent.db")), TYPE_DATABASE_ARCHIVE));
    EXPECT_EQ(Datas::dbTypeToString(TYPE_DATABASE_CURRENT), QStringLiteral("Current"));
    EXPECT_EQ(Datas::dbTypeToString(TYPE_DATABASE_ARCHIVE), QStringLiteral("Archive"));
    EXPECT_EQ(Datas::dbTypeToString(static_cast<TypeDatabase>(7)), QStringLiteral("N/A"));
}

// The loaded file's type is read where the file is loaded, on the loading thread too, and follows the program's
// own writes of it; a write to another file leaves it.
TEST_F(DatasFiles, TheLoadedFilesTypeIsReadAtItsLoadAndFollowsItsWrites)
{
    Datas* datas = loaded();
    const QString plain = m_folder.file(QStringLiteral("plain.db"));
    const QString archive = m_folder.file(QStringLiteral("archive.db"));
    const QString untyped = m_folder.file(QStringLiteral("untyped.db"));
    for (const QString& path : {plain, archive, untyped})
        apptest::copyTemplate(path);
    apptest::runSql(untyped, {QStringLiteral("DELETE FROM InfoBase_table")});
    const QString otherSpelling = QFileInfo(defaultPath()).path() + QStringLiteral("/./")
                                  + QFileInfo(defaultPath()).fileName();
    const struct {
        const char* step;
        std::function<void()> run;
        TypeDatabase type;
    } steps[] = {
        {"loaded at start", [] {}, TYPE_DATABASE_CURRENT},
        {"another file marked", [&] { EXPECT_TRUE(Datas::setDbType(archive, TYPE_DATABASE_ARCHIVE)); },
         TYPE_DATABASE_CURRENT},
        {"the loaded file marked, named otherwise",
         [&] { EXPECT_TRUE(Datas::setDbType(otherSpelling, TYPE_DATABASE_ARCHIVE)); }, TYPE_DATABASE_ARCHIVE},
        {"another file loaded", [&] { EXPECT_TRUE(datas->loadUserDataBase(plain)); }, TYPE_DATABASE_CURRENT},
        {"an archive loaded by the loading thread",
         [&] {
             QSignalSpy done(datas, &Datas::userDBLoaded);
             datas->loadUserDataBaseInBackground(archive);
             EXPECT_TRUE(done.wait(10000));
         },
         TYPE_DATABASE_ARCHIVE},
        {"a file without a type opened", [&] { datas->openDataBase(untyped); }, TYPE_DATABASE_UNKNOWN},
        {"the default file loaded again", [&] { EXPECT_TRUE(datas->loadDefaultDataBase()); }, TYPE_DATABASE_ARCHIVE},
        {"the loaded file marked back", [&] { EXPECT_TRUE(Datas::setDbType(defaultPath(), TYPE_DATABASE_CURRENT)); },
         TYPE_DATABASE_CURRENT},
    };
    for (const auto& step : steps) {
        step.run();
        EXPECT_EQ(datas->getCurrentDbType(), step.type) << step.step;
    }
}

// The names of the file's indexes, in order.
QVariantList indexesOf(const QString& path)
{
    return apptest::selectColumn(path,
                                 QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' ORDER BY name"));
}

// A commit that another program's read keeps waiting, its first try's lock wait watched (lockWaiting): the try
// waits on with its transaction, each look told with the moment its wait began, the looks no closer than SQLite's
// own steps (twelve of them last over 200 ms); the read let go at the twelfth look, the first try commits, no wait
// told by told(); a stop asked for at the twelfth look ends the wait at once: no look after it, where the
// connection's own time-out would have gone on looking. The looks are counted, not timed: a loaded machine takes
// longer over them, never fewer of them.
void commitBesideARead(GenericDataBase& file, bool letGo)
{
    constexpr int kLooks = 12;
    apptest::HeldReadThread read(file.fileName());
    read.take();
    QSqlDatabase& db = *file.getDataBase();
    QSqlQuery write(db);
    int tries = 0;
    int looks = 0;
    int toldHeld = 0;
    std::chrono::steady_clock::time_point first;
    bool oneSince = true;
    const auto stopping = [&] { return !letGo && looks >= kLooks; };
    bool stopSaid = false;
    HeldFileWait::Watch watch;
    watch.stopped = [&] {
        stopSaid = stopSaid || stopping();
        return stopSaid;
    };
    watch.told = [&toldHeld](bool held) { toldHeld += held ? 1 : 0; };
    watch.lockWaiting = [&](std::chrono::steady_clock::time_point since) {
        if (looks++ == 0)
            first = since;
        oneSince = oneSince && since == first;
        if (letGo && looks == kLooks)
            read.release();
    };
    QElapsedTimer clock;
    clock.start();
    qint64 waitedMs = 0;
    const bool passed = HeldFileWait::run(
        db,
        [&] {
            ++tries;
            return write.exec(QStringLiteral("BEGIN IMMEDIATE"))
                   && write.exec(QStringLiteral("UPDATE BDDVersion_table SET vers_fourthDigit = vers_fourthDigit"))
                   && write.exec(QStringLiteral("COMMIT"));
        },
        [&write] { return write.lastError(); }, watch, waitedMs);
    const qint64 tookMs = clock.elapsed();
    if (GenericDataBase::isInTransaction(db))
        write.exec(QStringLiteral("ROLLBACK"));
    write.finish();
    EXPECT_EQ(passed, letGo);
    EXPECT_EQ(tries, 1);
    EXPECT_EQ(toldHeld, 0);
    // The read goes on until its thread lets go: a look or more may come after the release.
    if (letGo) {
        EXPECT_GE(looks, kLooks);
    } else {
        EXPECT_EQ(looks, kLooks);
    }
    EXPECT_TRUE(oneSince);
    EXPECT_GE(tookMs, 200);
    EXPECT_EQ(stopSaid, !letGo);
}

// A wait of the program's own (a held file's retries, the start's index update, a first read that does not wait)
// sets the connection's busy time-out for a while: after it the connection has the one it had, not the program's.
TEST_F(DatasFiles, AWaitOfItsOwnGivesTheConnectionTheBusyTimeOutItHad)
{
    const QString path = m_folder.file(QStringLiteral("earlier.db"));
    apptest::copyTemplate(path);
    apptest::runSql(path, {QStringLiteral("DROP INDEX IDX_RESULT_TIME")});
    // The connection's: neither the program's nor a wait's, and long enough that a watched wait ends by its looks
    // however loaded the machine.
    const int own = 7777;
    ASSERT_NE(own, GenericDataBase::busyTimeoutMs());
    using Lock = apptest::HeldFileLock;
    const struct {
        const char* name;
        std::unique_ptr<Lock::Kind> lock; // another program's, through the wait
        std::function<void(GenericDataBase&)> wait;
    } cases[] = {
        {"index update of a file another program reads", std::make_unique<Lock::Kind>(Lock::Read),
         [](GenericDataBase& file) { EXPECT_EQ(Datas::updateIndexesUnlessHeld(file), Datas::INDEXES_FILE_HELD); }},
        {"first read not waiting for a held file", std::make_unique<Lock::Kind>(Lock::Exclusive),
         [&path](GenericDataBase& file) {
             EXPECT_EQ(Datas::firstReadOf(*file.getDataBase(), path, false), DataBaseFileRefusal::REFUSAL_LOCKED);
         }},
        {"a write retried while the file is held, then stopped", std::make_unique<Lock::Kind>(Lock::Write),
         [](GenericDataBase& file) {
             QSqlQuery write(*file.getDataBase());
             int tries = 0;
             qint64 waitedMs = 0;
             HeldFileWait::Watch watch;
             watch.stopped = [&tries] { return tries >= 2; };
             EXPECT_FALSE(HeldFileWait::run(
                 *file.getDataBase(),
                 [&] {
                     ++tries;
                     return write.exec(
                         QStringLiteral("UPDATE BDDVersion_table SET vers_fourthDigit = vers_fourthDigit"));
                 },
                 [&write] { return write.lastError(); }, watch, waitedMs));
             EXPECT_EQ(tries, 2);
             EXPECT_GT(waitedMs, 0);
         }},
        {"a commit beside a read, its lock wait watched, the read let go", nullptr,
         [](GenericDataBase& file) { commitBesideARead(file, true); }},
        {"a commit beside a read, its lock wait watched, then stopped", nullptr,
         [](GenericDataBase& file) { commitBesideARead(file, false); }},
        {"index update of a free file", nullptr,
         [](GenericDataBase& file) { EXPECT_EQ(Datas::updateIndexesUnlessHeld(file), Datas::INDEXES_UPDATED); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GenericDataBase file(path, QStringLiteral("QSQLITE"));
        ASSERT_TRUE(file.loadDataBase() && file.connection());
        QSqlQuery pragma(*file.getDataBase());
        ASSERT_TRUE(pragma.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(own)));
        const std::unique_ptr<Lock> other(c.lock ? new Lock(path, *c.lock) : nullptr);
        c.wait(file);
        ASSERT_TRUE(pragma.exec(QStringLiteral("PRAGMA busy_timeout")) && pragma.next());
        EXPECT_EQ(pragma.value(0).toInt(), own);
        pragma.finish();
        file.disconnection();
    }
    EXPECT_TRUE(indexesOf(path).contains(QStringLiteral("IDX_RESULT_TIME")));
}

// Another program holding the file: the tries refused for the lock while they are waited out are no error lines,
// the wait is told in one line at its start and one at its end; a wait given up stays an error.
TEST_F(DatasFiles, AHeldFileWaitIsToldOnceAndItsRefusedTriesAreNoErrors)
{
    const QString path = m_folder.file(QStringLiteral("held.db"));
    apptest::copyTemplate(path);
    for (const bool givenUp : {false, true}) {
        SCOPED_TRACE(givenUp ? "given up" : "waited out");
        GenericDataBase file(path, QStringLiteral("QSQLITE"));
        ASSERT_TRUE(file.loadDataBase() && file.connection());
        ASSERT_TRUE(QSqlQuery(*file.getDataBase()).exec(QStringLiteral("PRAGMA busy_timeout = 50")));
        auto other = std::make_unique<apptest::HeldFileLock>(path, apptest::HeldFileLock::Write);
        QSqlQuery write(*file.getDataBase());
        int tries = 0;
        HeldFileWait::Watch watch;
        watch.stopped = [&tries, givenUp] { return givenUp && tries >= 4; };
        RecordedLog log;
        setProcessLogOutput(&log);
        qint64 waitedMs = 0;
        const bool passed = HeldFileWait::run(
            *file.getDataBase(),
            [&] {
                if (++tries == 4 && !givenUp)
                    other.reset();
                return StatementRun::run(write, QStringLiteral("UPDATE BDDVersion_table SET vers_fourthDigit = :same"),
                                         {{":same", 0}}, STATEMENT_LOG(Loggable::CRITICAL, "Test"));
            },
            [&write] { return write.lastError(); }, watch, waitedMs);
        setProcessLogOutput(nullptr);
        EXPECT_EQ(passed, !givenUp);
        EXPECT_EQ(tries, 4);
        EXPECT_EQ(log.count(Loggable::WARNING, QStringLiteral("Waiting for another program to let go of ") + path), 1);
        EXPECT_EQ(log.count(Loggable::WARNING, QStringLiteral("Wait for ") + path + QStringLiteral(" ended")),
                  givenUp ? 0 : 1);
        EXPECT_EQ(log.count(Loggable::ERROR, QStringLiteral("is locked")), givenUp ? 1 : 0);
        EXPECT_EQ(log.count(Loggable::ERROR, QStringLiteral("given up")), givenUp ? 1 : 0);
        write.finish();
        other.reset();
        file.disconnection();
    }
    // An error that is not a lock is an error line during a wait too.
    GenericDataBase file(path, QStringLiteral("QSQLITE"));
    ASSERT_TRUE(file.loadDataBase() && file.connection());
    QSqlQuery wrong(*file.getDataBase());
    RecordedLog log;
    setProcessLogOutput(&log);
    qint64 waitedMs = 0;
    EXPECT_FALSE(HeldFileWait::run(
        *file.getDataBase(),
        [&wrong] {
            return StatementRun::run(wrong, QStringLiteral("SELECT no_column FROM BDDVersion_table"), {},
                                     STATEMENT_LOG(Loggable::CRITICAL, "Test"));
        },
        [&wrong] { return wrong.lastError(); }, HeldFileWait::Watch{}, waitedMs));
    setProcessLogOutput(nullptr);
    EXPECT_EQ(log.count(Loggable::ERROR, QStringLiteral("no_column")), 1);
    file.disconnection();
}

// Refusals that waiting cannot end, which SQLite gives at once: a table that the connection's own unfinished read
// holds, and a write in a transaction that has read while another program holds the write lock (its commit would
// wait for that read). The wait gives them up after a few tries, told as given up, instead of going on until the
// caller stops it; the file keeps what it had, and the write passes once the caller has ended what kept it out.
TEST_F(DatasFiles, AHeldFileWaitGivesUpTriesThatAreRefusedAtOnce)
{
    const QString path = m_folder.file(QStringLiteral("own.db"));
    apptest::copyTemplate(path);
    const QString bump = QStringLiteral("UPDATE BDDVersion_table SET vers_fourthDigit = vers_fourthDigit + 1");
    const QString digit = QStringLiteral("SELECT vers_fourthDigit FROM BDDVersion_table");
    const QVariantList before = apptest::selectColumn(path, digit);
    ASSERT_EQ(before.size(), 1);
    const struct {
        const char* name;
        bool otherWrites; // another program holds the write lock while the connection's transaction has read
        QString statement;
    } cases[] = {
        {"a table the connection's own read holds", false, QStringLiteral("DROP TABLE BDDVersion_table")},
        {"a write after a read, another program writing", true, bump},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GenericDataBase file(path, QStringLiteral("QSQLITE"));
        ASSERT_TRUE(file.loadDataBase() && file.connection());
        QSqlDatabase& db = *file.getDataBase();
        std::unique_ptr<apptest::HeldFileLock> other;
        if (c.otherWrites)
            other = std::make_unique<apptest::HeldFileLock>(path, apptest::HeldFileLock::Write);
        QSqlQuery read(db);
        read.setForwardOnly(true);
        ASSERT_TRUE((!c.otherWrites || read.exec(QStringLiteral("BEGIN")))
                    && read.exec(QStringLiteral("SELECT name FROM sqlite_master")) && read.next());
        if (c.otherWrites)
            read.finish();
        QSqlQuery write(db);
        // Far past any bound: the test's own end of a wait that would not end by itself.
        constexpr int kStopAt = 100;
        int tries = 0;
        HeldFileWait::Watch watch;
        watch.stopped = [&tries] { return tries >= kStopAt; };
        RecordedLog log;
        setProcessLogOutput(&log);
        qint64 waitedMs = 0;
        const bool passed = HeldFileWait::run(
            db,
            [&] {
                ++tries;
                return write.exec(c.statement);
            },
            [&write] { return write.lastError(); }, watch, waitedMs);
        setProcessLogOutput(nullptr);
        EXPECT_FALSE(passed);
        EXPECT_TRUE(HeldFileWait::isHeld(write.lastError())) << write.lastError().text().toStdString();
        EXPECT_LT(tries, kStopAt);
        EXPECT_EQ(log.count(Loggable::ERROR, QStringLiteral("refused at once")), 1);
        EXPECT_EQ(log.count(Loggable::ERROR, QStringLiteral("given up")), 1);
        // What kept the write out ended, the write passes.
        read.finish();
        if (c.otherWrites) {
            EXPECT_TRUE(read.exec(QStringLiteral("ROLLBACK")));
            other.reset();
            EXPECT_TRUE(write.exec(bump)) << write.lastError().text().toStdString();
        }
        write.finish();
        file.disconnection();
    }
    EXPECT_EQ(apptest::selectColumn(path, digit), QVariantList{before.first().toInt() + 1});
}

// A stop asked of the start's index update while it makes an index of many results ends that statement, not only
// the update between two: the file stays as it was, with every result and without a journal.
TEST_F(DatasFiles, AStopEndsTheIndexUpdateInsideTheStatementThatMakesAnIndex)
{
    const QString path = m_folder.file(QStringLiteral("earlier.db"));
    apptest::copyTemplate(path);
    const int results = 300000;
    apptest::runSql(path, {QStringLiteral("DROP INDEX IDX_RESULT_DATE_ORDER"), apptest::manyResultsStatement(results)});
    const QVariantList before = indexesOf(path);
    Datas::IndexesUpdate outcome = Datas::INDEXES_UPDATED;
    std::unique_ptr<QThread> worker(QThread::create([&outcome, &path] {
        GenericDataBase file(path, QStringLiteral("QSQLITE"));
        if (file.loadDataBase() && file.connection())
            outcome = Datas::updateIndexesUnlessHeld(file);
        file.disconnection();
    }));
    // The index is being made once the update has written its first page, which goes to the journal first.
    const QString journal = path + QStringLiteral("-journal");
    worker->start();
    while (!QFile::exists(journal) && !worker->isFinished())
        QThread::usleep(200);
    ASSERT_TRUE(QFile::exists(journal));
    QElapsedTimer stopping;
    stopping.start();
    worker->requestInterruption();
    ASSERT_TRUE(worker->wait(60000));
    const qint64 stoppedMs = stopping.elapsed();
    EXPECT_EQ(outcome, Datas::INDEXES_FAILED);
    EXPECT_EQ(indexesOf(path), before);
    EXPECT_FALSE(QFile::exists(journal));
    EXPECT_EQ(apptest::selectColumn(path, QStringLiteral("SELECT count(*) FROM Result_table")), QVariantList{results});
    // The next opening makes it.
    QElapsedTimer making;
    making.start();
    {
        GenericDataBase file(path, QStringLiteral("QSQLITE"));
        ASSERT_TRUE(file.loadDataBase() && file.connection());
        EXPECT_EQ(Datas::updateIndexesUnlessHeld(file), Datas::INDEXES_UPDATED);
        file.disconnection();
    }
    std::cout << "stopped in " << stoppedMs << " ms; the whole update takes " << making.elapsed() << " ms\n";
    EXPECT_TRUE(indexesOf(path).contains(QStringLiteral("IDX_RESULT_DATE_ORDER")));
}

TEST(DatasSizes, MebibytesWithOneDecimalCutTowardsZero)
{
    const struct {
        qint64 bytes;
        const char* text;
    } table[] = {{0, "0.0"},
                 {1048576, "1.0"},
                 {1048576 + 524288, "1.5"},
                 {5 * 1048576 + 20 * 1024, "5.0"},
                 {1023, "0.0"},
                 {1048575, "0.9"},
                 {104857, "0.0"},
                 {104858, "0.1"},
                 {qint64(3) * 1024 * 1048576, "3072.0"},
                 {1073741823, "1023.9"},
                 {1073741824, "1024.0"},
                 {qint64(1885) * 1048576 + 944 * 1024, "1885.9"},
                 {-1, "0.0"},
                 {std::numeric_limits<qint64>::min(), "0.0"},
                 {std::numeric_limits<qint64>::max(), "8796093022207.9"}};
    for (const auto& row : table)
        EXPECT_EQ(Datas::sizeToMegaBytesText(row.bytes), QString::fromLatin1(row.text)) << row.bytes;
}

} // namespace
