// The analyzer program started as a user starts it, in a temporary data folder: the first start makes the
// data folder with its databases and leaves its logs there; a second start while one runs ends with -1;
// a lock left by a killed analyzer does not keep the next one out; a data folder that cannot be written is named; a fault ends it with a crash archive at the next
// start while a termination request quits it cleanly; a normal run logs no critical line; a broken results
// database stops the start without being replaced, a locked one is named locked; -nolog writes no log; a settings
// error of a running analyzer is logged; every result window names the user of the plugged access key.
#include "CrashedTransaction.h"
#include "ExclusiveLock.h"
#include "HeldFileLock.h"
#include "ShellTestSupport.h"

#include "../../libKelvo3core/access/KeyMaker.h"

#include "access/KeyFileReader.h"

#include <JlCompress.h>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace {

class ProgramStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QDir().mkpath(work());
    }
    void TearDown() override
    {
        for (QProcess* p : m_running) {
            p->kill();
            p->waitForFinished(30000);
            delete p;
        }
    }

    QString data() const { return m_dir.path() + QStringLiteral("/data"); }
    QString work() const { return m_dir.path() + QStringLiteral("/work"); }

    QProcess* program(const QStringList& arguments, const QString& executable = QStringLiteral(KELVO_ANALYZER_PROGRAM),
                      const QStringList& prefix = {})
    {
        auto* p = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("KELVO_DATA_DIR"), data());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.path() + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        p->setProcessEnvironment(env);
        p->setWorkingDirectory(work());
        if (prefix.isEmpty())
            p->start(executable, arguments);
        else
            p->start(prefix.first(), prefix.mid(1) + QStringList{executable} + arguments);
        EXPECT_TRUE(p->waitForStarted(30000));
        return p;
    }
    struct Ended {
        int exitCode;
        QString errors;
        QString output;
    };
    Ended run(const QStringList& arguments, const QStringList& prefix = {})
    {
        std::unique_ptr<QProcess> p(program(arguments, QStringLiteral(KELVO_ANALYZER_PROGRAM), prefix));
        EXPECT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        return {p->exitCode(), QString::fromLocal8Bit(p->readAllStandardError()),
                QString::fromLocal8Bit(p->readAllStandardOutput())};
    }
    // Starts an analyzer that keeps running (no boxes are due on a prepared folder) and waits for its lock.
    QProcess* runningProgram()
    {
        QProcess* p = program({});
        m_running << p;
        const QString lock = data() + QStringLiteral("/KelvoAnalyzer.lock");
        QDeadlineTimer deadline(60000);
        while (!QFileInfo::exists(lock) && !deadline.hasExpired() && p->state() == QProcess::Running)
            QThread::msleep(20);
        EXPECT_TRUE(QFileInfo::exists(lock));
        EXPECT_EQ(p->state(), QProcess::Running);
        return p;
    }
    // Waits until the running analyzer logged the start of its run (its crash catcher is in place by then).
    void waitForRunStart(QProcess* p)
    {
        const QString log = data() + QStringLiteral("/KelvoAnalyzer.log");
        QDeadlineTimer deadline(60000);
        while (!shelltest::readAll(log).contains("APPLICATION START") && !deadline.hasExpired()
               && p->state() == QProcess::Running)
            QThread::msleep(20);
        EXPECT_TRUE(shelltest::readAll(log).contains("APPLICATION START"));
    }

    // The prefix that runs the program as the unprivileged user "nobody" when the tests run as root (root writes
    // everywhere), none otherwise; false when root cannot drop its rights (no setpriv).
    static bool unprivileged(QStringList& prefix)
    {
        prefix.clear();
        if (::geteuid() != 0)
            return true;
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        prefix = QStringList{setpriv, QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                             QStringLiteral("--clear-groups")};
        return !setpriv.isEmpty();
    }

    QTemporaryDir m_dir;
    QList<QProcess*> m_running;
};

constexpr int kFailedStart = 255; // the exit code -1 as the process's status

TEST_F(ProgramStart, FirstStartMakesTheDataFolderAndKeepsItsLogsThere)
{
    const Ended ended = run({QStringLiteral("--quit-after-start")});
    EXPECT_EQ(ended.exitCode, 0) << ended.errors.toStdString();
    for (const char* file : {"DataBases/datas.db", "DataBases/settings.db"})
        EXPECT_TRUE(QFileInfo(data() + QLatin1Char('/') + QLatin1String(file)).size() > 0) << file;
    // The run's log was packed into the history at the end; the application object's last line follows it.
    EXPECT_EQ(shelltest::filesIn(data() + QStringLiteral("/logHistory"), QStringLiteral("oldLog_*.zip")).size(), 1);
    const QString lastLog = QString::fromUtf8(shelltest::readAll(data() + QStringLiteral("/KelvoAnalyzer.log")));
    EXPECT_TRUE(lastLog.contains(QStringLiteral("APPLICATION END"))) << lastLog.toStdString();
    EXPECT_FALSE(QFileInfo::exists(data() + QStringLiteral("/KelvoAnalyzer.lock")));
    EXPECT_TRUE(shelltest::filesIn(work()).isEmpty()) << "nothing in the working folder";

    // The next start finds everything in place and says nothing.
    const Ended again = run({QStringLiteral("--quit-after-start")});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_FALSE(again.errors.contains(QStringLiteral("Kelvo Analyzer:"))) << again.errors.toStdString();
    EXPECT_EQ(shelltest::filesIn(data() + QStringLiteral("/logHistory"), QStringLiteral("oldLog_*.zip")).size(), 2);
}

TEST_F(ProgramStart, SecondStartWhileOneRunsEndsAndLeavesTheFirstAlone)
{
    ASSERT_EQ(run({QStringLiteral("--quit-after-start")}).exitCode, 0);
    QProcess* first = runningProgram();
    const Ended second = run({QStringLiteral("--quit-after-start")});
    EXPECT_EQ(second.exitCode, kFailedStart);
    EXPECT_TRUE(second.errors.contains(QStringLiteral("Kelvo Analyzer: Kelvo Analyzer is already running!")))
        << second.errors.toStdString();
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_TRUE(QFileInfo::exists(data() + QStringLiteral("/KelvoAnalyzer.log"))) << "the first one's log stays";
    EXPECT_EQ(shelltest::filesIn(data() + QStringLiteral("/logHistory"), QStringLiteral("oldLog_*.zip")).size(), 1);

    // A killed analyzer's lock does not keep the next start out.
    first->kill();
    ASSERT_TRUE(first->waitForFinished(30000));
    const Ended next = run({QStringLiteral("--quit-after-start")});
    EXPECT_EQ(next.exitCode, 0) << next.errors.toStdString();
}

// The log file of the data folder is the running analyzer's: a second start writes none of its lines into it (they
// go to its standard error output), neither its start nor its end.
TEST_F(ProgramStart, ASecondStartWritesNothingIntoTheLogOfTheRunningOne)
{
    QProcess* first = runningProgram();
    waitForRunStart(first);
    const QString log = data() + QStringLiteral("/KelvoAnalyzer.log");
    const Ended second = run({QStringLiteral("--quit-after-start")});
    EXPECT_EQ(second.exitCode, kFailedStart);
    EXPECT_TRUE(second.errors.contains(QStringLiteral("Kelvo Analyzer: Kelvo Analyzer is already running!")))
        << second.errors.toStdString();
    EXPECT_TRUE(second.errors.contains(QStringLiteral("APPLICATION ENDED : -1"))) << second.errors.toStdString();
    EXPECT_EQ(first->state(), QProcess::Running);
    const QString lines = QString::fromUtf8(shelltest::readAll(log));
    for (const char* line : {"main : flag TEST_FLAG1 is NOT defined !", "APPLICATION START"})
        EXPECT_EQ(lines.count(QLatin1String(line)), 1) << line << ":\n" << lines.toStdString();
    // (the line of the end, and the one of the run's end, which begins alike)
    EXPECT_FALSE(lines.contains(QStringLiteral("APPLICATION END"))) << lines.toStdString();
}

// A data folder the user cannot write in (read-only, or missing under a read-only parent) is no second instance:
// the start ends with -1 and names the folder and the way out. Root writes everywhere, so as root the program
// runs as the unprivileged user "nobody".
TEST_F(ProgramStart, DataFolderThatCannotBeWrittenIsNamedNotTakenForASecondInstance)
{
    QStringList asUser;
    if (!unprivileged(asUser))
        GTEST_SKIP() << "running as root without setpriv to drop the rights";
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                              | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(), readOnly | QFileDevice::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(work(), readOnly | QFileDevice::WriteOwner | QFileDevice::WriteOther));
    ASSERT_TRUE(QDir().mkpath(data()));
    const QString parent = m_dir.path() + QStringLiteral("/locked");
    ASSERT_TRUE(QDir().mkpath(parent));
    const struct {
        const char* name;
        QString folder;
    } cases[] = {
        {"read-only folder", data()},
        {"folder not to be made under a read-only parent", parent + QStringLiteral("/Kelvo")},
    };
    for (const QString& folder : {data(), parent})
        ASSERT_TRUE(QFile::setPermissions(folder, readOnly));
    for (const auto& c : cases) {
        const Ended ended = run({QStringLiteral("--quit-after-start"), QStringLiteral("--data-dir"), c.folder}, asUser);
        EXPECT_EQ(ended.exitCode, kFailedStart) << c.name << ": " << ended.errors.toStdString();
        EXPECT_TRUE(ended.errors.contains(QStringLiteral("Kelvo Analyzer: Kelvo Analyzer cannot write in its data "
                                                         "folder:\n")
                                          + c.folder + QStringLiteral("\nMake the folder writable")))
            << c.name << ": " << ended.errors.toStdString();
        EXPECT_TRUE(ended.errors.contains(QStringLiteral("--data-dir <folder>"))) << c.name;
        EXPECT_FALSE(ended.errors.contains(QStringLiteral("already running"))) << c.name;
        EXPECT_TRUE(shelltest::filesIn(c.folder).isEmpty()) << c.name;
    }
    for (const QString& folder : {data(), parent})
        QFile::setPermissions(folder, readOnly | QFileDevice::WriteOwner);
}

TEST_F(ProgramStart, AnalyzerEndedByAFaultSignalHasItsLogsPackedAtTheNextStart)
{
    ASSERT_EQ(run({QStringLiteral("--quit-after-start")}).exitCode, 0);
    QProcess* first = runningProgram();
    waitForRunStart(first);
    ASSERT_EQ(::kill(static_cast<pid_t>(first->processId()), SIGSEGV), 0);
    ASSERT_TRUE(first->waitForFinished(60000));
    EXPECT_EQ(first->exitStatus(), QProcess::CrashExit) << "the catcher raises the signal again";
    EXPECT_TRUE(shelltest::filesIn(data(), QStringLiteral("crash_*.zip")).isEmpty());

    const Ended next = run({QStringLiteral("--quit-after-start")});
    EXPECT_EQ(next.exitCode, 0) << next.errors.toStdString();
    const QStringList crashes = shelltest::filesIn(data(), QStringLiteral("crash_*.zip"));
    ASSERT_EQ(crashes.size(), 1);
    const QString packed = JlCompress::extractFile(data() + QLatin1Char('/') + crashes.first(),
                                                   QStringLiteral("KelvoAnalyzer.log"), m_dir.path() + "/crash.log");
    EXPECT_TRUE(shelltest::readAll(packed).contains(" : Critical: signalCatcher() APPLICATION SIGNAL : SEGMENTATION "
                                                    "VIOLATION"));
}

// The lines of a run's log that say "Critical:", from the archive the run left in the log history.
QStringList criticalLinesOf(const QString& archive, const QString& extractTo, QByteArray* log = nullptr)
{
    const QString extracted = JlCompress::extractFile(archive, QStringLiteral("KelvoAnalyzer.log"), extractTo);
    const QByteArray text = shelltest::readAll(extracted);
    EXPECT_FALSE(text.isEmpty()) << archive.toStdString();
    if (log != nullptr)
        *log = text;
    QStringList critical;
    for (const QString& line : QString::fromUtf8(text).split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral(" : Critical: ")))
            critical << line;
    return critical;
}

// A first start (the data folder made), a start on the folder made, and a termination request to the running
// analyzer: no run logs a critical line, the request ends the run as quitting does (exit code 0, its log archived,
// the lock gone) and leaves no crash for the next start to pack.
TEST_F(ProgramStart, ATerminationRequestQuitsCleanlyAndNormalRunsLogNoCriticalLine)
{
    const QString history = data() + QStringLiteral("/logHistory");
    ASSERT_EQ(run({QStringLiteral("--quit-after-start")}).exitCode, 0);
    const QStringList firstRun = shelltest::filesIn(history, QStringLiteral("oldLog_*.zip"));
    ASSERT_EQ(firstRun.size(), 1);
    QByteArray log;
    EXPECT_EQ(criticalLinesOf(history + QLatin1Char('/') + firstRun.first(), m_dir.path() + "/first.log", &log),
              QStringList());
    EXPECT_TRUE(log.contains(" : Debug: \"Version 1.5.7.3\"\n")) << log.toStdString();

    // The window's geometry is kept when the main window closes, which a quit after the start does not do.
    const QString settings = data() + QStringLiteral("/DataBases/settings.db");
    const QString geometry = QStringLiteral("SELECT length(soft_WinGeom) FROM SoftParameters");
    apptest::runSql(settings, {QStringLiteral("UPDATE SoftParameters SET soft_WinGeom = NULL")});
    QProcess* running = runningProgram();
    waitForRunStart(running);
    running->terminate();
    ASSERT_TRUE(running->waitForFinished(60000));
    EXPECT_EQ(running->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(running->exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(data() + QStringLiteral("/KelvoAnalyzer.lock")));
    EXPECT_FALSE(QFileInfo::exists(data() + QStringLiteral("/KelvoAnalyzer.crash")));
    EXPECT_GT(apptest::selectColumn(settings, geometry).value(0).toInt(), 0) << "closed as by the quit command";
    QStringList archives = shelltest::filesIn(history, QStringLiteral("oldLog_*.zip"));
    ASSERT_EQ(archives.size(), 2);
    archives.removeAll(firstRun.first());
    EXPECT_EQ(criticalLinesOf(history + QLatin1Char('/') + archives.first(), m_dir.path() + "/second.log", &log),
              QStringList());
    EXPECT_TRUE(log.contains("TERMINATION REQUEST")) << log.toStdString();
    EXPECT_TRUE(log.contains("APPLICATION ENDED : 0")) << log.toStdString();

    const Ended next = run({QStringLiteral("--quit-after-start")});
    EXPECT_EQ(next.exitCode, 0) << next.errors.toStdString();
    EXPECT_TRUE(shelltest::filesIn(data(), QStringLiteral("crash_*.zip")).isEmpty());
}

// A scripted start on a default results database of an older version: the update runs under the wait box, the
// program goes on to its main window and quits with 0, the file is at the template's version with its rows, and
// the next start finds it current.
TEST_F(ProgramStart, AScriptedStartUpdatesAnOlderDefaultDatabaseAndQuits)
{
    ASSERT_EQ(run({QStringLiteral("--quit-after-start")}).exitCode, 0);
    const QString results = data() + QStringLiteral("/DataBases/datas.db");
    apptest::olderResultsFile(results, 1006);
    const QString version = QStringLiteral(
        "SELECT vers_firstDigit || '.' || vers_secondDigit || '.' || vers_thirdDigit || '.' || vers_fourthDigit "
        "FROM BDDVersion_table");
    ASSERT_EQ(apptest::selectColumn(results, version), QVariantList{QStringLiteral("1.0.0.6")});
    const QString history = data() + QStringLiteral("/logHistory");
    const QStringList firstRun = shelltest::filesIn(history, QStringLiteral("oldLog_*.zip"));
    const Ended updated = run({QStringLiteral("--quit-after-start")});
    EXPECT_EQ(updated.exitCode, 0) << updated.errors.toStdString();
    EXPECT_FALSE(updated.errors.contains(QStringLiteral("Kelvo Analyzer:"))) << updated.errors.toStdString();
    EXPECT_EQ(apptest::selectColumn(results, version), QVariantList{QStringLiteral("1.0.0.9")});
    EXPECT_EQ(apptest::selectColumn(results, QStringLiteral("SELECT ctrl_name FROM Controllers_table")),
              QVariantList{QStringLiteral("line 7")});
    EXPECT_FALSE(QFileInfo::exists(results + QStringLiteral(".updating")));
    QStringList archives = shelltest::filesIn(history, QStringLiteral("oldLog_*.zip"));
    for (const QString& name : firstRun)
        archives.removeAll(name);
    ASSERT_EQ(archives.size(), 1);
    EXPECT_EQ(criticalLinesOf(history + QLatin1Char('/') + archives.first(), m_dir.path() + "/updated.log"),
              QStringList());

    const Ended next = run({QStringLiteral("--quit-after-start")});
    EXPECT_EQ(next.exitCode, 0) << next.errors.toStdString();
    EXPECT_FALSE(next.errors.contains(QStringLiteral("Kelvo Analyzer:"))) << next.errors.toStdString();
}

// A termination request while the start-up updates an older default results database under its wait box ends
// the program as a quit does (exit code 0, the lock gone): the update stops, the file stays as it was, and the
// next start updates it.
TEST_F(ProgramStart, ATerminationRequestDuringTheStartUpUpdateEndsAsAQuitAndLeavesTheFileAsItWas)
{
    ASSERT_EQ(run({QStringLiteral("--quit-after-start"), QStringLiteral("-nolog")}).exitCode, 0);
    const QString results = data() + QStringLiteral("/DataBases/datas.db");
    apptest::olderResultsFile(results, 1008);
    // Enough results for the update's new indexes to take a while.
    apptest::runSql(results, {apptest::manyResultsStatement(200000)});
    const apptest::FileState before = apptest::fileState(results);
    const QString copy = results + QStringLiteral(".updating");
    std::unique_ptr<QProcess> running(program({QStringLiteral("--quit-after-start"), QStringLiteral("-nolog")}));
    QDeadlineTimer deadline(60000);
    while (!QFileInfo::exists(copy) && !deadline.hasExpired() && running->state() == QProcess::Running)
        QThread::msleep(1);
    ASSERT_TRUE(QFileInfo::exists(copy)) << "the update was not seen running";
    ::kill(static_cast<pid_t>(running->processId()), SIGTERM);
    ASSERT_TRUE(running->waitForFinished(60000));
    EXPECT_EQ(running->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(running->exitCode(), 0) << running->readAllStandardError().toStdString();
    EXPECT_TRUE(apptest::fileState(results) == before);
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_FALSE(QFileInfo::exists(data() + QStringLiteral("/KelvoAnalyzer.lock")));

    const Ended next = run({QStringLiteral("--quit-after-start"), QStringLiteral("-nolog")});
    EXPECT_EQ(next.exitCode, 0) << next.errors.toStdString();
    EXPECT_EQ(apptest::selectColumn(results, QStringLiteral("SELECT vers_fourthDigit FROM BDDVersion_table")),
              QVariantList{9});
    EXPECT_EQ(apptest::selectColumn(results, QStringLiteral("SELECT COUNT(*) FROM Result_table")),
              QVariantList{200000});
}

// A scripted start on a default results file of this version made by an earlier build, which another program reads
// through the whole start (a read transaction of its own): the program waits for it a moment only, opens the file
// without the indexes of this build, says so and quits with 0; the next start, the file free, makes them.
TEST_F(ProgramStart, AStartOnAFileOfAnEarlierBuildThatAnotherProgramReadsGoesOnAndTheNextMakesItsIndexes)
{
    ASSERT_EQ(run({QStringLiteral("--quit-after-start"), QStringLiteral("-nolog")}).exitCode, 0);
    const QString results = data() + QStringLiteral("/DataBases/datas.db");
    apptest::olderResultsFile(results, 1008);
    apptest::runSql(results, {QStringLiteral("UPDATE BDDVersion_table SET vers_fourthDigit=9"),
                              apptest::manyResultsStatement(50000)});
    const QString listed = QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' AND name LIKE 'IDX_%' "
                                          "ORDER BY name");
    const QVariantList earlier = apptest::selectColumn(results, listed);
    const QVariantList made = apptest::selectColumn(AppFolders::templatePath(QStringLiteral("datas.db")), listed);
    ASSERT_NE(earlier, made);
    const QString told = QStringLiteral("Another program is using the database ") + results;
    {
        const apptest::HeldFileLock reader(results, apptest::HeldFileLock::Read);
        const Ended held = run({QStringLiteral("--quit-after-start"), QStringLiteral("-nolog")});
        EXPECT_EQ(held.exitCode, 0) << held.errors.toStdString();
        EXPECT_TRUE(held.errors.contains(told)) << held.errors.toStdString();
        EXPECT_EQ(apptest::selectColumn(results, listed), earlier);
    }
    const Ended next = run({QStringLiteral("--quit-after-start"), QStringLiteral("-nolog")});
    EXPECT_EQ(next.exitCode, 0) << next.errors.toStdString();
    EXPECT_FALSE(next.errors.contains(QStringLiteral("Kelvo Analyzer:"))) << next.errors.toStdString();
    EXPECT_EQ(apptest::selectColumn(results, listed), made);
    EXPECT_EQ(apptest::selectColumn(results, QStringLiteral("SELECT count(*) FROM Result_table")), QVariantList{50000});
}

TEST_F(ProgramStart, BrokenResultsDatabaseStopsTheStartAndStaysAsItWas)
{
    ASSERT_EQ(run({QStringLiteral("--quit-after-start"), QStringLiteral("-nolog")}).exitCode, 0);
    const QString results = data() + QStringLiteral("/DataBases/datas.db");
    const QByteArray broken("this is not a database, but it is the user's file");
    shelltest::writeFile(results, broken);
    const Ended ended = run({QStringLiteral("--quit-after-start"), QStringLiteral("-nolog")});
    EXPECT_EQ(ended.exitCode, kFailedStart);
    EXPECT_TRUE(ended.errors.contains(QStringLiteral("Kelvo Analyzer: "))) << ended.errors.toStdString();
    EXPECT_EQ(shelltest::readAll(results), broken);
}

// A results file that another program holds locked past the busy time-out at the start (the sqlite3 program in an
// exclusive transaction) is named locked, never invalid nor missing: a file remembered from the Database menu is
// left for the default one and the program runs, the file staying the remembered one, which the next start opens
// once the lock is gone; a locked default one ends the start. The locked file is not changed.
TEST_F(ProgramStart, AResultsFileLockedByAnotherProgramIsNamedLockedNotInvalid)
{
    ASSERT_EQ(run({QStringLiteral("--quit-after-start"), QStringLiteral("-nolog")}).exitCode, 0);
    const QString results = data() + QStringLiteral("/DataBases/datas.db");
    const QString remembered = work() + QStringLiteral("/line.db");
    apptest::copyTemplate(remembered);
    const struct {
        const char* name;
        QString locked;
        QString last; // the file the settings remember, empty for the default one
        int exitCode;
        QString then;
    } cases[] = {
        {"remembered file", remembered, remembered, 0, QStringLiteral("load it again.")},
        {"default file", results, QString(), kFailedStart,
         QStringLiteral("The application Kelvo Analyzer can't start.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        apptest::runSql(data() + QStringLiteral("/DataBases/settings.db"),
                        {QStringLiteral("UPDATE SoftParameters SET soft_lastDBLoaded='%1'").arg(c.last)});
        shelltest::ExclusiveLock lock(c.locked);
        ASSERT_TRUE(lock.held()) << lock.said();
        const apptest::FileState before = apptest::fileState(c.locked);
        const Ended ended = run({QStringLiteral("--quit-after-start"), QStringLiteral("-nolog")});
        EXPECT_EQ(ended.exitCode, c.exitCode) << ended.errors.toStdString();
        EXPECT_TRUE(ended.errors.contains(QStringLiteral("The database ") + c.locked
                                          + QStringLiteral(" is locked by another program")))
            << ended.errors.toStdString();
        EXPECT_TRUE(ended.errors.contains(c.then)) << ended.errors.toStdString();
        EXPECT_FALSE(ended.errors.contains(QStringLiteral("invalid"))) << ended.errors.toStdString();
        EXPECT_FALSE(ended.errors.contains(QStringLiteral("missing"))) << ended.errors.toStdString();
        EXPECT_TRUE(apptest::fileState(c.locked) == before);
        const QString lastLoaded = QStringLiteral("SELECT soft_lastDBLoaded FROM SoftParameters");
        const QString settings = data() + QStringLiteral("/DataBases/settings.db");
        EXPECT_EQ(apptest::selectColumn(settings, lastLoaded).value(0).toString(), c.last);
        ASSERT_TRUE(lock.release());
        const Ended next = run({QStringLiteral("--quit-after-start"), QStringLiteral("-nolog")});
        EXPECT_EQ(next.exitCode, 0) << next.errors.toStdString();
        EXPECT_FALSE(next.errors.contains(QStringLiteral("Kelvo Analyzer:"))) << next.errors.toStdString();
        EXPECT_EQ(apptest::selectColumn(settings, lastLoaded).value(0).toString(), c.last);
    }
}

// SQLite plays any hot journal it finds under the file's name. A user who put a backup back over the results file
// after a crash, the crash's journal still beside it, or a journal of another file under the file's name: the
// start plays neither onto the file, changes neither file, and says which journal is not the file's and what to
// do (keep both, send both for help; never move the journal away); once the journal is gone the program starts on
// the file as it is.
TEST_F(ProgramStart, AJournalBesideTheResultsFileThatIsNotItsOwnIsNamedAndLeftAsItIs)
{
    ASSERT_EQ(run({QStringLiteral("--quit-after-start"), QStringLiteral("-nolog")}).exitCode, 0);
    const QString results = data() + QStringLiteral("/DataBases/datas.db");
    const QString journal = results + QStringLiteral("-journal");
    const QString backup = work() + QStringLiteral("/backup.db");
    ASSERT_TRUE(QFile::copy(results, backup));
    const QString other = work() + QStringLiteral("/other.db");
    apptest::copyTemplate(other);
    // (a history of its own: several commits)
    for (int i = 0; i < 5; ++i)
        apptest::runSql(other, {QStringLiteral("INSERT INTO Factory_table (fact_name) VALUES ('Other %1')").arg(i)});
    const QString source = work() + QStringLiteral("/source.db");
    ASSERT_TRUE(QFile::copy(results, source));
    const struct {
        const char* name;
        QString crashed; // the file whose crash leaves the journal
    } cases[] = {{"a backup put back beside the crash's journal", source}, {"another file's journal", other}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        apptest::crashedTransaction(c.crashed, work() + QStringLiteral("/crashed.db"), journal);
        QFile::remove(results);
        ASSERT_TRUE(QFile::copy(backup, results));
        const apptest::FileState fileBefore = apptest::fileState(results);
        const apptest::FileState journalBefore = apptest::fileState(journal);
        const Ended ended = run({QStringLiteral("--quit-after-start"), QStringLiteral("-nolog")});
        EXPECT_EQ(ended.exitCode, kFailedStart) << ended.errors.toStdString();
        EXPECT_TRUE(ended.errors.contains(QStringLiteral("The journal ") + journal
                                          + QStringLiteral(" beside the database ") + results
                                          + QStringLiteral(" is not the one of this file")))
            << ended.errors.toStdString();
        // (moving the journal away breaks a file whose own it is after all: the box says to keep both and send them)
        EXPECT_FALSE(ended.errors.contains(QStringLiteral("move the journal away"))) << ended.errors.toStdString();
        EXPECT_TRUE(ended.errors.contains(QStringLiteral("Do not move or delete the journal")))
            << ended.errors.toStdString();
        EXPECT_TRUE(ended.errors.contains(QStringLiteral("send both to your support"))) << ended.errors.toStdString();
        EXPECT_FALSE(ended.errors.contains(QStringLiteral("invalid"))) << ended.errors.toStdString();
        EXPECT_TRUE(apptest::fileState(results) == fileBefore);
        EXPECT_TRUE(apptest::fileState(journal) == journalBefore);
    }
    ASSERT_TRUE(QFile::rename(journal, work() + QStringLiteral("/moved-journal")));
    const Ended next = run({QStringLiteral("--quit-after-start"), QStringLiteral("-nolog")});
    EXPECT_EQ(next.exitCode, 0) << next.errors.toStdString();
    EXPECT_EQ(shelltest::readAll(results), shelltest::readAll(backup));
}

// A crash's journal beside a results file in a folder the user cannot write cannot be rolled back: the start says
// so, names the folder, and changes nothing. Root writes everywhere, so as root the program runs as the
// unprivileged user "nobody".
TEST_F(ProgramStart, ACrashsJournalInAFolderTheUserCannotWriteIsNamedNotInvalid)
{
    QStringList asUser;
    if (!unprivileged(asUser))
        GTEST_SKIP() << "running as root without setpriv to drop the rights";
    const QFileDevice::Permissions readable = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                              | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    const QFileDevice::Permissions everyone = readable | QFileDevice::WriteOwner | QFileDevice::WriteGroup
                                              | QFileDevice::WriteOther;
    // The user reaches the test's folder through the temporary folder it lies in (which may be the test run's own,
    // closed to others): it may pass through it while the test runs.
    const struct Passage {
        QString parent;
        QFileDevice::Permissions had = QFile::permissions(parent);
        ~Passage() { QFile::setPermissions(parent, had); }
    } passage{QFileInfo(m_dir.path()).absolutePath()};
    ASSERT_TRUE(QFile::setPermissions(passage.parent, passage.had | QFileDevice::ExeOther));
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(), everyone));
    ASSERT_TRUE(QFile::setPermissions(work(), everyone));
    const Ended first = run({QStringLiteral("--quit-after-start"), QStringLiteral("-nolog")}, asUser);
    ASSERT_EQ(first.exitCode, 0) << first.errors.toStdString();
    const QString folder = m_dir.path() + QStringLiteral("/readonly");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString line = folder + QStringLiteral("/line.db");
    const QString source = work() + QStringLiteral("/source.db");
    apptest::copyTemplate(source);
    apptest::crashedTransaction(source, line, line + QStringLiteral("-journal"));
    for (const QString& file : {line, line + QStringLiteral("-journal")})
        ASSERT_TRUE(
            QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    ASSERT_TRUE(QFile::setPermissions(folder, readable));
    apptest::runSql(data() + QStringLiteral("/DataBases/settings.db"),
                    {QStringLiteral("UPDATE SoftParameters SET soft_lastDBLoaded='%1'").arg(line)});
    const apptest::FileState fileBefore = apptest::fileState(line);
    const apptest::FileState journalBefore = apptest::fileState(line + QStringLiteral("-journal"));
    const Ended ended = run({QStringLiteral("--quit-after-start"), QStringLiteral("-nolog")}, asUser);
    EXPECT_EQ(ended.exitCode, kFailedStart) << ended.errors.toStdString();
    EXPECT_TRUE(ended.errors.contains(QStringLiteral("its journal ") + line
                                      + QStringLiteral("-journal cannot be rolled "
                                                       "back: the folder ")
                                      + folder + QStringLiteral(" or the file is not writable")))
        << ended.errors.toStdString();
    EXPECT_FALSE(ended.errors.contains(QStringLiteral("invalid"))) << ended.errors.toStdString();
    EXPECT_TRUE(apptest::fileState(line) == fileBefore);
    EXPECT_TRUE(apptest::fileState(line + QStringLiteral("-journal")) == journalBefore);
    QFile::setPermissions(folder, everyone);
}

TEST_F(ProgramStart, NologWritesNoLogAndTheDataDirArgumentMovesTheDataFolder)
{
    const QString moved = m_dir.path() + QStringLiteral("/moved");
    const Ended ended = run(
        {QStringLiteral("--quit-after-start"), QStringLiteral("-nolog"), QStringLiteral("--data-dir"), moved});
    EXPECT_EQ(ended.exitCode, 0) << ended.errors.toStdString();
    EXPECT_TRUE(QFileInfo::exists(moved + QStringLiteral("/DataBases/datas.db")));
    EXPECT_TRUE(shelltest::filesIn(moved, QStringLiteral("*.log")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(moved + QStringLiteral("/logHistory")));
    EXPECT_FALSE(QFileInfo::exists(data() + QStringLiteral("/DataBases")));

    // The option is one exact word: another letter case still logs.
    EXPECT_EQ(run({QStringLiteral("--quit-after-start"), QStringLiteral("-NOLOG")}).exitCode, 0);
    EXPECT_EQ(shelltest::filesIn(data() + QStringLiteral("/logHistory"), QStringLiteral("oldLog_*.zip")).size(), 1);
}

TEST_F(ProgramStart, ASettingsErrorDuringTheRunIsLoggedOnceByTheApplicationObject)
{
    std::unique_ptr<QProcess> child(program({QStringLiteral("--quit-after-start")}, QStringLiteral(KELVO_APP_CHILD)));
    ASSERT_TRUE(child->waitForFinished(120000));
    ASSERT_EQ(child->exitCode(), 0) << child->readAllStandardError().toStdString();
    QStringList reported;
    for (const QString& line :
         QString::fromUtf8(shelltest::readAll(data() + QStringLiteral("/KelvoAnalyzer.log"))).split('\n'))
        if (line.contains(QStringLiteral("the settings database went away")))
            reported << line;
    ASSERT_EQ(reported.size(), 1) << reported.join('\n').toStdString();
    EXPECT_TRUE(reported.first().endsWith(
        QStringLiteral(" : Critical: KelvoAnalyzerApp::onRecieveError() the settings database went away")))
        << reported.first().toStdString();
}

TEST_F(ProgramStart, TheApplicationObjectTakesTheUndoCommandsOfTheWidgetsAndFreesThem)
{
    std::unique_ptr<QProcess> child(program({QStringLiteral("undo")}, QStringLiteral(KELVO_APP_CHILD)));
    ASSERT_TRUE(child->waitForFinished(120000));
    EXPECT_EQ(child->exitCode(), 0) << child->readAllStandardError().toStdString();
    EXPECT_TRUE(child->readAllStandardOutput().contains("undo command taken"));
}

TEST_F(ProgramStart, EveryResultWindowNamesTheUserOfThePluggedAccessKey)
{
    // A folder stands for the stick (its name is the serial number) and settings.ini names the public key.
    KeyMaker maker;
    const QString stick = m_dir.path() + QStringLiteral("/STICK01");
    const QString config = m_dir.path() + QStringLiteral("/config/Kelvo");
    ASSERT_TRUE(QDir().mkpath(stick) && QDir().mkpath(config));
    maker.writePublicKey((config + QStringLiteral("/access-keys-public.pem")).toStdString());
    const uint32_t inAnHour = static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch() + 3600);
    shelltest::writeFile(stick + QLatin1Char('/') + QLatin1String(KeyFileReader::kKeyFileName),
                         QByteArray::fromStdString(maker.keyFile(KeyMaker::userMarkup("STICK01", inAnHour))));
    shelltest::writeFile(config + QStringLiteral("/settings.ini"),
                         "[AccessKeys]\nPublicKeyPath=" + config.toUtf8() + "/access-keys-public.pem\n");
    qputenv("KELVO_EXTRA_REMOVABLE_DRIVES", stick.toUtf8());
    std::unique_ptr<QProcess> child(program({QStringLiteral("user")}, QStringLiteral(KELVO_APP_CHILD)));
    qunsetenv("KELVO_EXTRA_REMOVABLE_DRIVES");
    ASSERT_TRUE(child->waitForFinished(120000));
    ASSERT_EQ(child->exitCode(), 0) << child->readAllStandardError().toStdString();
    const QByteArray output = child->readAllStandardOutput();
    // The first window was there before the scan; the second one opened after it.
    EXPECT_EQ(output.count("user area: Current user : Setter\n"), 2) << output.toStdString();
}

TEST_F(ProgramStart, UsageTextNamesTheOptions)
{
    const Ended ended = run({QStringLiteral("--help")});
    EXPECT_EQ(ended.exitCode, 0);
    for (const char* option : {"--quit-after-start", "--data-dir", "-nolog"})
        EXPECT_TRUE(ended.output.contains(QLatin1String(option))) << option;
}

} // namespace
