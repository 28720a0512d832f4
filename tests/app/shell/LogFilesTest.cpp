/*
 * Checks how log lines are laid out and how the log files are written, rotated, packed and kept
 * when a run ends or crashes. The tests without a fixture look at text alone: line layout, file
 * names and signal labels. LogFilesFixture calls the message handler in this process and reads the
 * files back from a data folder, with the shared LogFiles state reset before and after the test.
 * CrashFixture instead starts a child program on its own folder, lets a signal end it, and runs it
 * again to see what the next start packs.
 */
#include "ShellTestSupport.h"

#include "shell/LogFiles.h"

#include <JlCompress.h>

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <csignal>
#include <thread>

namespace {

using shelltest::filesIn;
using shelltest::readAll;
using shelltest::writeFile;

// The folder member is built before SetUp() and destroyed after TearDown(), so both resets run
// while the data folder still exists. Tests that loop over cases call reset() again themselves, so
// that nothing the handler remembers carries over from the case before.
class LogFilesFixture : public ::testing::Test {
protected:
    void SetUp() override { LogFiles::reset(); }
    void TearDown() override { LogFiles::reset(); }

    // Calls the handler directly instead of through qDebug() and its relatives, so the test needs
    // no installed handler and can pass whichever message type it wants.
    void log(QtMsgType type, const QString& message) { logMessageHandler(type, QMessageLogContext(), message); }
    // The default argument is evaluated at the call and names the file being written now; pass a
    // rotated name to look at an older one.
    QString logPath(const QString& name = LogFiles::currentLogName()) const { return m_folder.file(name); }
    // The length of one line as the handler writes it from this thread.
    static qint64 lineLength(const QString& message)
    {
        // Counts UTF-8 bytes, not characters, because the result is compared with file sizes; the
        // added 1 is the line feed. The debug tag is part of the length, so the value fits lines
        // logged as QtDebugMsg.
        return LogFiles::formatLine(QtDebugMsg, message).toUtf8().size() + 1;
    }

    apptest::DataFolder m_folder;
};

TEST(LogLine, LayoutAndTagPerMessageType)
{
    // Qt returns the thread id as an opaque handle. The cast gives the decimal number that the
    // first group of the layout must match.
    const QString thread = QString::number(reinterpret_cast<quintptr>(QThread::currentThreadId()));
    // Information messages carry no tag, unlike the four other types. The row with %1 and %2
    // guards against building the line by placeholder replacement that would also touch markers
    // inside the message itself.
    const struct {
        QtMsgType type;
        const char* message;
        const char* tagged;
    } cases[] = {
        {QtDebugMsg, "hello", "Debug: hello"},
        {QtWarningMsg, "careful", "Warning: careful"},
        {QtCriticalMsg, "broken", "Critical: broken"},
        {QtFatalMsg, "gone", "Fatal: gone"},
        {QtDebugMsg, "keeps %1 and %2 as they are", "Debug: keeps %1 and %2 as they are"},
        {QtInfoMsg, "plain", "plain"},
    };
    // Group 1 is the thread, group 2 the date and time down to a three-digit last part, group 3
    // the tag with the message.
    const QRegularExpression layout(
        QStringLiteral("^(\\d+) : (\\d\\d/\\d\\d/\\d\\d - \\d\\d:\\d\\d:\\d\\d:\\d\\d\\d) : (.*)$"),
        QRegularExpression::DotMatchesEverythingOption);
    for (const auto& c : cases) {
        const QString line = LogFiles::formatLine(c.type, QString::fromUtf8(c.message));
        const QRegularExpressionMatch match = layout.match(line);
        // Stops the test here, because the groups of a failed match are empty and the two
        // comparisons below would only add misleading failures.
        ASSERT_TRUE(match.hasMatch()) << line.toStdString();
        EXPECT_EQ(match.captured(1), thread);
        EXPECT_EQ(match.captured(3), QString::fromUtf8(c.tagged));
    }
}

TEST(LogLine, NamesOfFilesArchivesAndSignals)
{
    EXPECT_EQ(LogFiles::currentLogName(), QStringLiteral("KelvoAnalyzer.log"));
    EXPECT_EQ(LogFiles::ownLogNames(),
              (QStringList{"KelvoAnalyzer.log", "KelvoAnalyzer_1.log", "KelvoAnalyzer_2.log", "KelvoAnalyzer_3.log",
                           "KelvoAnalyzer_4.log", "KelvoAnalyzer_5.log"}));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d_\\d\\d_\\d{4}_\\d\\d_\\d\\d_\\d\\d$"))
                    .match(LogFiles::stamp())
                    .hasMatch());
    // The trailing underscore is needed because Qt defines signals as a keyword macro. Signals
    // that count as no fault, here SIGTERM and SIGUSR1, yield an empty label.
    const struct {
        int number;
        const char* label;
    } signals_[] = {{SIGILL, "ILLEGAL INSTRUCTION"},
                    {SIGFPE, "FLOATING POINT ERROR"},
                    {SIGSEGV, "SEGMENTATION VIOLATION"},
                    {SIGBUS, "BUS ERROR"},
                    {SIGABRT, "ABORT"},
                    {SIGTERM, ""},
                    {SIGUSR1, ""}};
    for (const auto& s : signals_)
        EXPECT_EQ(LogFiles::signalLabel(s.number), QString::fromLatin1(s.label)) << s.number;
}

// The file is read back while the handler may still hold it open, so a line shows up here only if
// it was flushed as soon as it was logged.
TEST_F(LogFilesFixture, LinesGoToTheDataFolderWholeAndFlushed)
{
    log(QtDebugMsg, QStringLiteral("first"));
    log(QtCriticalMsg, QStringLiteral("two\nlines"));
    EXPECT_EQ(LogFiles::logFolder(), m_folder.path());
    const QList<QByteArray> lines = readAll(logPath()).split('\n');
    ASSERT_EQ(lines.size(), 4); // the last is empty: the file ends with a line feed
    EXPECT_TRUE(lines[0].endsWith(" : Debug: first"));
    EXPECT_TRUE(lines[1].endsWith(" : Critical: two"));
    EXPECT_EQ(lines[2], QByteArray("lines")); // the rest of a message keeps its own lines
    // A carriage return would mean that the file was opened in a mode that translates line ends,
    // and the sizes expected by the rotation tests would then be off.
    EXPECT_FALSE(readAll(logPath()).contains('\r'));
}

TEST_F(LogFilesFixture, RotationHappensOnlyPastTheDecimalLimit)
{
    const QString message = QStringLiteral("line");
    // Measured instead of written as a number, because the thread id in the prefix can have a
    // different number of digits from run to run.
    const qint64 length = lineLength(message);
    // Exactly at the limit after the line: kept.
    writeFile(logPath(), QByteArray(LogFiles::kRotationLimit - length, 'x'));
    log(QtDebugMsg, message);
    EXPECT_EQ(QFileInfo(logPath()).size(), LogFiles::kRotationLimit);
    EXPECT_FALSE(QFileInfo::exists(logPath(LogFiles::rotatedLogName(1))));
    // The next line takes it past: it is written into the file, which then becomes number 1.
    log(QtDebugMsg, message);
    EXPECT_EQ(QFileInfo(logPath(LogFiles::rotatedLogName(1))).size(), LogFiles::kRotationLimit + length);
    // The rotation leaves a new, empty current file at once; it does not wait for the next line to
    // create it.
    EXPECT_TRUE(QFileInfo::exists(logPath()));
    EXPECT_EQ(QFileInfo(logPath()).size(), 0);
    log(QtDebugMsg, message);
    EXPECT_EQ(QFileInfo(logPath()).size(), length);
}

// File n starts with the text n, so its content tells where it moved: after one rotation file 3
// must read "2". With all five present, the old number 5 drops out. Gaps move along too: 2 and 4
// become 3 and 5, and the full log becomes 1.
TEST_F(LogFilesFixture, RotationShiftsTheNumberedFiles)
{
    const struct {
        QList<int> present;
        QList<int> afterwards; // numbers present after one rotation; each holds the content of number - 1
    } cases[] = {
        {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
        {{1}, {1, 2}},
        {{}, {1}},
        {{2, 4}, {1, 3, 5}},
    };
    for (const auto& c : cases) {
        LogFiles::reset();
        for (const QString& name : LogFiles::ownLogNames())
            QFile::remove(logPath(name));
        for (int n : c.present)
            writeFile(logPath(LogFiles::rotatedLogName(n)), QByteArray::number(n));
        // The file already stands exactly at the limit, so one more line of whatever length takes
        // it past and causes a single rotation.
        writeFile(logPath(), QByteArray(LogFiles::kRotationLimit, 'x'));
        log(QtDebugMsg, QStringLiteral("over"));
        for (int n = 1; n <= LogFiles::kRotatedFiles; ++n) {
            const QString path = logPath(LogFiles::rotatedLogName(n));
            // Compares presence both ways, so a number that should be free and is not fails as
            // well.
            EXPECT_EQ(QFileInfo::exists(path), c.afterwards.contains(n)) << n;
            // Number 1 is left out because it holds the log just filled, not the text of a
            // numbered file; it is checked after the loop.
            if (n > 1 && c.afterwards.contains(n)) {
                EXPECT_EQ(readAll(path), QByteArray::number(n - 1)) << n;
            }
        }
        EXPECT_TRUE(readAll(logPath(LogFiles::rotatedLogName(1))).endsWith("Debug: over\n"));
        EXPECT_EQ(QFileInfo(logPath()).size(), 0);
    }
}

TEST_F(LogFilesFixture, ExitStepPacksKeepsAndDeletesOnlyOwnFiles)
{
    writeFile(logPath(LogFiles::rotatedLogName(2)), "older lines\n");
    // The upper-case extension and notes.log catch a clean-up that goes by a *.log pattern instead
    // of the analyzer's own names.
    writeFile(logPath(QStringLiteral("OTHER.LOG")), "another program's log\n");
    writeFile(logPath(QStringLiteral("notes.log")), "notes\n");
    // At least one line must be logged in this run, or the exit step leaves the files as they are.
    log(QtWarningMsg, QStringLiteral("last line"));
    archiveLogHistory();

    const QStringList archives = filesIn(m_folder.file(QStringLiteral("logHistory")));
    ASSERT_EQ(archives.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^oldLog_\\d\\d_\\d\\d_\\d{4}_\\d\\d_\\d\\d_\\d\\d\\.zip$"))
                    .match(archives.first())
                    .hasMatch())
        << archives.first().toStdString();
    const QString archive = m_folder.file(QStringLiteral("logHistory/") + archives.first());
    QStringList packed = JlCompress::getFileList(archive);
    // The archive lists its entries in the order they were packed, which this test does not fix,
    // hence the sort.
    packed.sort();
    EXPECT_EQ(packed, (QStringList{"KelvoAnalyzer.log", "KelvoAnalyzer_2.log"}));
    // Extracted into a subfolder, so that the copy does not turn up in the listing of the data
    // folder below.
    const QString extracted = JlCompress::extractFile(archive, QStringLiteral("KelvoAnalyzer.log"),
                                                      m_folder.file(QStringLiteral("x/KelvoAnalyzer.log")));
    EXPECT_TRUE(readAll(extracted).endsWith("Warning: last line\n"));
    // The analyzer's logs are gone; the other files stay.
    EXPECT_EQ(filesIn(m_folder.path()), (QStringList{"OTHER.LOG", "notes.log"}));

    // A line after the exit step opens a fresh log file.
    log(QtDebugMsg, QStringLiteral("from a destructor"));
    EXPECT_TRUE(readAll(logPath()).endsWith("Debug: from a destructor\n"));
}

// A run that finds five or more archives deletes one and adds one. So 5 stays 5, and 7 stays 7
// instead of being cut down to five; with 4 nothing is deleted and the count grows to 5. Files
// with other names neither count nor go.
TEST_F(LogFilesFixture, HistoryKeepsFiveArchivesDroppingTheOldest)
{
    const struct {
        int archivesBefore;
        int foreignFiles;
        int archivesAfter;
    } cases[] = {{0, 0, 1}, {4, 0, 5}, {5, 0, 5}, {7, 0, 7}, {5, 2, 5}};
    for (const auto& c : cases) {
        LogFiles::reset();
        const QString history = m_folder.file(QStringLiteral("logHistory"));
        QDir(history).removeRecursively();
        QDir().mkpath(history);
        // The names differ in the day, 01 for the first up to 07 for the seventh, which makes the
        // first one the oldest. The fixed 0 in front of %1 limits archivesBefore to 9.
        for (int i = 0; i < c.archivesBefore; ++i)
            writeFile(history + QStringLiteral("/oldLog_0%1_01_2020_10_00_00.zip").arg(i + 1), "zip");
        for (int i = 0; i < c.foreignFiles; ++i)
            writeFile(history + QStringLiteral("/keep%1.txt").arg(i), "mine");
        log(QtDebugMsg, QStringLiteral("run"));
        archiveLogHistory();
        const QStringList archives = filesIn(history, QStringLiteral("oldLog_*.zip"));
        EXPECT_EQ(archives.size(), c.archivesAfter) << c.archivesBefore;
        EXPECT_EQ(filesIn(history, QStringLiteral("keep*")).size(), c.foreignFiles);
        // The oldest (1 January 2020) went, the next oldest stayed.
        if (c.archivesBefore >= 5) {
            EXPECT_FALSE(archives.contains(QStringLiteral("oldLog_01_01_2020_10_00_00.zip")));
        }
        if (c.archivesBefore >= 2) {
            EXPECT_TRUE(archives.contains(QStringLiteral("oldLog_02_01_2020_10_00_00.zip")));
        }
    }
}

// Without a line logged in this run there is nothing to pack: the log of the earlier run stays
// where it is and the history folder is not even created.
TEST_F(LogFilesFixture, ExitStepWithoutAnyLineLeavesEverything)
{
    writeFile(logPath(), "from an earlier run\n");
    archiveLogHistory();
    EXPECT_TRUE(QFileInfo::exists(logPath()));
    EXPECT_FALSE(QFileInfo::exists(m_folder.file(QStringLiteral("logHistory"))));
}

TEST_F(LogFilesFixture, LogsStayWhenTheirArchiveCannotBeKept)
{
    // A plain file with the folder's name makes it impossible to create the folder, so packing
    // fails and the logs must not be deleted.
    writeFile(m_folder.file(QStringLiteral("logHistory")), "a file where the history folder would be");
    log(QtDebugMsg, QStringLiteral("kept line"));
    archiveLogHistory();
    EXPECT_TRUE(readAll(logPath()).endsWith("Debug: kept line\n"));
    log(QtDebugMsg, QStringLiteral("next line"));
    // The file stays open for the lines that follow.
    EXPECT_TRUE(readAll(logPath()).contains("Debug: kept line\n"));
    EXPECT_TRUE(readAll(logPath()).endsWith("Debug: next line\n"));
}

TEST_F(LogFilesFixture, LinesOfTwoThreadsStayWhole)
{
    // Both threads' lines have to fit into one file below the rotation limit. A rotation would
    // move part of them away and break the count of 800.
    constexpr int kLines = 400;
    auto writer = [this](const QString& tag) {
        for (int i = 0; i < kLines; ++i)
            log(QtDebugMsg, tag + QString(60, QLatin1Char('.')) + tag);
    };
    std::thread a(writer, QStringLiteral("A"));
    std::thread b(writer, QStringLiteral("B"));
    a.join();
    b.join();
    QList<QByteArray> lines = readAll(logPath()).split('\n');
    // Drops the empty piece after the last line feed.
    lines.removeLast();
    ASSERT_EQ(lines.size(), 2 * kLines);
    QSet<QByteArray> threads;
    // The backreference \2 demands the same letter at both ends of the dots, so a line begun by
    // one thread and finished by the other does not match.
    const QRegularExpression whole(QStringLiteral("^(\\d+) : [^:]+:[^:]+:[^:]+:\\d{3} : Debug: ([AB])\\.{60}\\2$"));
    for (const QByteArray& line : lines) {
        const QRegularExpressionMatch match = whole.match(QString::fromUtf8(line));
        ASSERT_TRUE(match.hasMatch()) << line.toStdString();
        threads.insert(match.captured(1).toUtf8());
    }
    // Both threads are started before either is joined, so their ids cannot be the same one used
    // twice.
    EXPECT_EQ(threads.size(), 2);
}

// The crash tests run the small child program, which logs into the same data folder.
class CrashFixture : public ::testing::Test {
protected:
    // Runs the child to its end and returns a process that the fixture keeps owning. The next call
    // destroys it, so take the output from the pointer before calling run() again. After -c and
    // the script, the shell gets the child's path as $0 and the mode as $1, both quoted to survive
    // spaces.
    QProcess* run(const QString& mode)
    {
        m_process.reset(new QProcess);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KELVO_DATA_DIR"), m_folder.path());
        m_process->setProcessEnvironment(env);
        m_process->setWorkingDirectory(m_folder.path());
        // Through a shell, which tells how the child ended: 128 + the signal number when a signal ended it.
        m_process->start(QStringLiteral("/bin/sh"),
                         {QStringLiteral("-c"), QStringLiteral("\"$0\" \"$1\"; echo \"status=$?\""),
                          QStringLiteral(KELVO_CRASH_CHILD), mode});
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns a pointer.
        EXPECT_TRUE(m_process->waitForFinished(60000));
        return m_process.get();
    }

    // The child's output without the status line, and the status.
    static QString outputOf(QProcess* process, int* status)
    {
        // Skipping empty parts drops the piece after the final line feed, which leaves the status
        // as the last line. Reading also empties the buffer, so call this once per run.
        QStringList lines
            = QString::fromLocal8Bit(process->readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        *status = -1;
        // "status=" has 7 characters, so "status=139" gives 139. Without such a line the status
        // stays -1, which matches neither a normal end nor a signal.
        if (!lines.isEmpty() && lines.last().startsWith(QStringLiteral("status=")))
            *status = lines.takeLast().mid(7).toInt();
        return lines.join(QLatin1Char('\n'));
    }

    apptest::DataFolder m_folder;
    // Declared after the folder and therefore destroyed before it, so the process object is gone
    // when the folder goes.
    std::unique_ptr<QProcess> m_process;
};

TEST_F(CrashFixture, FaultEndsByItsSignalAndTheNextStartPacksTheLogs)
{
    const struct {
        const char* mode;
        int signal;
        const char* label;
    } cases[] = {
        {"segv", SIGSEGV, "SEGMENTATION VIOLATION"}, {"abort", SIGABRT, "ABORT"}, {"bus", SIGBUS, "BUS ERROR"}};
    for (const auto& c : cases) {
        // Starts the case with an empty folder; a crash archive left by the case before would
        // spoil the counts below.
        QDir(m_folder.path()).removeRecursively();
        QDir().mkpath(m_folder.path());
        int status = 0;
        outputOf(run(QString::fromLatin1(c.mode)), &status);
        // The process ended by the signal itself, not by an exit code.
        EXPECT_EQ(status, 128 + c.signal) << c.mode;
        const QByteArray log = readAll(m_folder.file(LogFiles::currentLogName()));
        EXPECT_TRUE(log.contains(" : Debug: child started\n"));
        // The signal line must be the last one: nothing is logged between it and the end of the
        // process.
        EXPECT_TRUE(log.endsWith(QByteArray("Critical: signalCatcher() APPLICATION SIGNAL : ") + c.label + "\n"))
            << log.toStdString();
        const QList<QByteArray> lines = log.split('\n');
        const QRegularExpression layout(
            QStringLiteral("^\\d+ : \\d\\d/\\d\\d/\\d\\d - \\d\\d:\\d\\d:\\d\\d:\\d{3} : Critical: "));
        // The log ends with a line feed, so the last piece of the split is empty and the crash
        // line is the one before it.
        EXPECT_TRUE(layout.match(QString::fromUtf8(lines.at(lines.size() - 2))).hasMatch());
        // The dying process packs nothing itself; that is left to the next start.
        EXPECT_TRUE(filesIn(m_folder.path(), QStringLiteral("crash_*.zip")).isEmpty());

        // The next start packs the crash archive once, into the data folder.
        const QString archive = outputOf(run(QStringLiteral("start")), &status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(QFileInfo(archive).absolutePath(), m_folder.path());
        const QStringList crashes = filesIn(m_folder.path(), QStringLiteral("crash_*.zip"));
        ASSERT_EQ(crashes.size(), 1);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^crash_\\d\\d_\\d\\d_\\d{4}_\\d\\d_\\d\\d_\\d\\d\\.zip$"))
                        .match(crashes.first())
                        .hasMatch());
        const QString extracted = JlCompress::extractFile(m_folder.file(crashes.first()), LogFiles::currentLogName(),
                                                          m_folder.file(QStringLiteral("x/packed.log")));
        EXPECT_TRUE(readAll(extracted).contains(QByteArray("APPLICATION SIGNAL : ") + c.label));
        // A second start prints no path and adds no archive, so the crash is reported once and not
        // at each start.
        EXPECT_TRUE(outputOf(run(QStringLiteral("start")), &status).isEmpty());
        EXPECT_EQ(filesIn(m_folder.path(), QStringLiteral("crash_*.zip")).size(), 1);
    }
}

// A termination request is no fault: the catcher leaves it alone, so the child ends by it without a crash line,
// and the next start finds no crash to pack.
TEST_F(CrashFixture, TerminationRequestIsNoCrash)
{
    // With SIGTERM being 15, the shell reports 143.
    int status = 0;
    outputOf(run(QStringLiteral("term")), &status);
    EXPECT_EQ(status, 128 + SIGTERM);
    const QByteArray log = readAll(m_folder.file(LogFiles::currentLogName()));
    EXPECT_TRUE(log.contains(" : Debug: child started\n")) << log.toStdString();
    EXPECT_FALSE(log.contains("Critical:")) << log.toStdString();
    // The mark file is checked as well as the log, so that a termination request leaves no trace
    // of a crash in either place.
    EXPECT_FALSE(QFileInfo::exists(m_folder.file(LogFiles::crashMarkName())));
    EXPECT_TRUE(outputOf(run(QStringLiteral("start")), &status).isEmpty());
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(filesIn(m_folder.path(), QStringLiteral("crash_*.zip")).isEmpty());
}

} // namespace
