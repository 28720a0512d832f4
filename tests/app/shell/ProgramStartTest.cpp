// The analyzer program started as a user starts it, in a temporary data folder: the first start makes the
// data folder with its databases and leaves its logs there; a second start while one runs ends with -1;
// a lock left by a killed analyzer does not keep the next one out; a broken results database stops the start
// without being replaced; -nolog writes no log; a settings error of a running analyzer is logged.
#include "ShellTestSupport.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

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

    QProcess* program(const QStringList& arguments, const QString& executable = QStringLiteral(KELVO_ANALYZER_PROGRAM))
    {
        auto* p = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("KELVO_DATA_DIR"), data());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.path() + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        p->setProcessEnvironment(env);
        p->setWorkingDirectory(work());
        p->start(executable, arguments);
        EXPECT_TRUE(p->waitForStarted(30000));
        return p;
    }
    struct Ended {
        int exitCode;
        QString errors;
        QString output;
    };
    Ended run(const QStringList& arguments)
    {
        std::unique_ptr<QProcess> p(program(arguments));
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

TEST_F(ProgramStart, AnalyzerEndedByASignalHasItsLogsPackedAtTheNextStart)
{
    ASSERT_EQ(run({QStringLiteral("--quit-after-start")}).exitCode, 0);
    QProcess* first = runningProgram();
    waitForRunStart(first);
    first->terminate();
    ASSERT_TRUE(first->waitForFinished(60000));
    EXPECT_EQ(first->exitStatus(), QProcess::CrashExit) << "the catcher raises the signal again";
    EXPECT_TRUE(shelltest::filesIn(data(), QStringLiteral("crash_*.zip")).isEmpty());

    const Ended next = run({QStringLiteral("--quit-after-start")});
    EXPECT_EQ(next.exitCode, 0) << next.errors.toStdString();
    EXPECT_EQ(shelltest::filesIn(data(), QStringLiteral("crash_*.zip")).size(), 1);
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

TEST_F(ProgramStart, NologWritesNoLogAndTheDataDirArgumentMovesTheDataFolder)
{
    const QString moved = m_dir.path() + QStringLiteral("/moved");
    const Ended ended = run({QStringLiteral("--quit-after-start"), QStringLiteral("-nolog"), QStringLiteral("--data-dir"), moved});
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
    for (const QString& line : QString::fromUtf8(shelltest::readAll(data() + QStringLiteral("/KelvoAnalyzer.log"))).split('\n'))
        if (line.contains(QStringLiteral("the settings database went away")))
            reported << line;
    ASSERT_EQ(reported.size(), 1) << reported.join('\n').toStdString();
    EXPECT_TRUE(reported.first().endsWith(
        QStringLiteral(" : Critical: KelvoAnalyzerApp::onRecieveError() the settings database went away")))
        << reported.first().toStdString();
}

TEST_F(ProgramStart, UsageTextNamesTheOptions)
{
    const Ended ended = run({QStringLiteral("--help")});
    EXPECT_EQ(ended.exitCode, 0);
    for (const char* option : {"--quit-after-start", "--data-dir", "-nolog"})
        EXPECT_TRUE(ended.output.contains(QLatin1String(option))) << option;
}

} // namespace
