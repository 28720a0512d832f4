/*
 * Writes Qt's messages as lines to a size-rotated log file, packs the logs into zip archives and
 * records fatal signals. The functions that touch the file share one state object and work under
 * its lock, while the signal handler reads only a few globals that the other code prepares for it.
 * The mark it leaves is what packCrashLogs looks for at the next start. The lock is not recursive:
 * once the handler is installed, code that holds the lock must not send a Qt message, which would
 * come back to logMessageHandler and wait for itself.
 */
#include "shell/LogFiles.h"

#include "paths/AppFolders.h"
#include "utils/FunctionName.h"

#include <JlCompress.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <atomic>
#include <csignal>
#include <cstring>
#include <ctime>
#include <mutex>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace {

const char* const kBaseName = "KelvoAnalyzer";

// Folder and path are set and cleared together: both are empty until the first line is written and
// again after reset. With an empty folder, packing and deleting fall back to the data folder,
// while archiveLogHistory does nothing.
struct LogState {
    std::mutex lock; // non-recursive
    QString folder;
    QString path;
    QFile file;
};

LogState& state()
{
    static LogState* s = new LogState; // never destroyed: lines may come during static destruction
    return *s;
}

// What the signal catcher reads: the descriptor of the open log file and the mark's path, kept up to date
// under the log lock and read without it.
std::atomic<int> g_logFd{-1};
char g_markPath[4096] = {0};
std::atomic<long> g_utcOffsetSeconds{0};

struct SignalRow {
    int number;
    const char* label;
};
// The faults. A termination request is no fault: the application quits on it (TerminationRequest.h).
const SignalRow kSignals[] = {
    {SIGILL, "ILLEGAL INSTRUCTION"},
    {SIGFPE, "FLOATING POINT ERROR"},
    {SIGSEGV, "SEGMENTATION VIOLATION"},
    {SIGBUS, "BUS ERROR"},
    {SIGABRT, "ABORT"},
};

// Returns an empty text, not null, for an unknown number, because appendText reads the result up
// to its terminator.
const char* labelOf(int signalNumber)
{
    for (const SignalRow& row : kSignals)
        if (row.number == signalNumber)
            return row.label;
    return "";
}

// Opens the log file when needed; the lock is held.
void openLogFile(LogState& s)
{
    if (s.path.isEmpty()) {
        s.folder = AppFolders::dataFolder();
        s.path = s.folder + QLatin1Char('/') + LogFiles::currentLogName();
        s.file.setFileName(s.path);
        const QByteArray mark = (s.folder + QLatin1Char('/') + LogFiles::crashMarkName()).toLocal8Bit();
        if (mark.size() < static_cast<int>(sizeof g_markPath)) {
            std::memcpy(g_markPath, mark.constData(), static_cast<size_t>(mark.size()));
            g_markPath[mark.size()] = '\0';
        }
    }
    if (!s.file.isOpen()) {
        // Append keeps the lines of an earlier run and makes each write land at the end, also
        // those the signal catcher sends straight through the descriptor.
        if (s.file.open(QIODevice::WriteOnly | QIODevice::Append))
            g_logFd = s.file.handle();
    }
}

void closeLogFile(LogState& s)
{
    // The descriptor is withdrawn before the file is closed, so that a signal caught afterwards
    // finds -1 and does not write to a number the system may have given to another file.
    g_logFd = -1;
    s.file.close();
}

void deleteOwnLogs(const QString& folder)
{
    for (const QString& name : LogFiles::ownLogNames())
        QFile::remove(folder + QLatin1Char('/') + name);
}

// The archive of the given log folder, built from the analyzer's own log files that exist.
QString packFolder(const QString& folder, const QString& prefix)
{
    QStringList files;
    for (const QString& name : LogFiles::ownLogNames()) {
        const QString path = folder + QLatin1Char('/') + name;
        if (QFileInfo(path).isFile())
            files << path;
    }
    const QString archive = folder + QLatin1Char('/') + prefix + QLatin1Char('_') + LogFiles::stamp()
                            + QStringLiteral(".zip");
    // With no log files nothing is written, yet the path is returned all the same;
    // archiveLogHistory therefore checks whether the archive exists.
    if (!files.isEmpty())
        JlCompress::compressFiles(archive, files);
    return archive;
}

// Writes all of text to fd, async-signal safe.
void writeAll(int fd, const char* text, size_t length)
{
    // One write may take only part of the text: when 60 of 100 bytes go out, the loop sends the
    // remaining 40.
    while (length > 0) {
        const ssize_t written = ::write(fd, text, length);
        if (written <= 0)
            return;
        text += written;
        length -= static_cast<size_t>(written);
    }
}

// Appends the decimal digits of value, zero-padded to width, to buffer at pos. Async-signal safe.
void appendNumber(char* buffer, size_t& pos, unsigned long long value, int width)
{
    // Holds the 20 digits of the largest 64-bit value with room to spare. Digits are produced from
    // the last to the first and copied out in reverse: 7 with width 3 is stored as 7, 0, 0 and
    // comes out as 007.
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0 && count < 24);
    while (count < width && count < 24)
        digits[count++] = '0';
    while (count > 0)
        buffer[pos++] = digits[--count];
}

void appendText(char* buffer, size_t& pos, const char* text)
{
    while (*text)
        buffer[pos++] = *text++;
}

// Builds the line by hand in a local buffer, because Qt strings, the lock or memory allocation
// could hang if the signal interrupted code that was using them. The log and the mark are written
// independently, so a crash without an open log file still leaves the mark.
extern "C" void signalCatcher(int signalNumber)
{
    const int savedErrno = errno;
    // The line has the layout of every other line; the time is local with the offset taken at installation.
    char line[512];
    size_t pos = 0;
    appendNumber(line, pos, static_cast<unsigned long long>(pthread_self()), 1);
    appendText(line, pos, " : ");
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    const long long local = static_cast<long long>(now.tv_sec) + g_utcOffsetSeconds.load();
    long long days = local / 86400;
    long long seconds = local % 86400;
    // Division rounds towards zero, so a negative time needs correcting: -1 second gives day 0 and
    // second -1, which becomes day -1 and second 86399.
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    // Civil date from days since 1970-01-01.
    const long long z = days + 719468;
    // Years are counted from 1 March, which puts the leap day at the end of a year, and grouped
    // into eras of 400 years or 146097 days. Day 0 gives z 719468, era 4, doe 135080, yoe 369, doy
    // 306 and mp 10; from these come day 1, month 1 and year 1970.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long day = doy - (153 * mp + 2) / 5 + 1;
    const long long month = mp < 10 ? mp + 3 : mp - 9;
    const long long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    appendNumber(line, pos, static_cast<unsigned long long>(day), 2);
    line[pos++] = '/';
    appendNumber(line, pos, static_cast<unsigned long long>(month), 2);
    line[pos++] = '/';
    appendNumber(line, pos, static_cast<unsigned long long>(year % 100), 2);
    appendText(line, pos, " - ");
    appendNumber(line, pos, static_cast<unsigned long long>(seconds / 3600), 2);
    line[pos++] = ':';
    appendNumber(line, pos, static_cast<unsigned long long>((seconds / 60) % 60), 2);
    line[pos++] = ':';
    appendNumber(line, pos, static_cast<unsigned long long>(seconds % 60), 2);
    line[pos++] = ':';
    appendNumber(line, pos, static_cast<unsigned long long>(now.tv_nsec / 1000000), 3);
    appendText(line, pos, " : Critical: signalCatcher() APPLICATION SIGNAL : ");
    appendText(line, pos, labelOf(signalNumber));
    line[pos++] = '\n';

    const int fd = g_logFd.load();
    if (fd >= 0)
        writeAll(fd, line, pos);
    if (g_markPath[0] != '\0') {
        const int mark = ::open(g_markPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (mark >= 0) {
            writeAll(mark, line, pos);
            ::close(mark);
        }
    }
    errno = savedErrno;
    // The action is back to the default: the signal ends the process as it would have without the catcher.
    ::raise(signalNumber);
}

} // namespace

QString LogFiles::currentLogName()
{
    return QLatin1String(kBaseName) + QStringLiteral(".log");
}

QString LogFiles::rotatedLogName(int n)
{
    return (QLatin1String(kBaseName) + QStringLiteral("_%1.log")).arg(n);
}

QStringList LogFiles::ownLogNames()
{
    QStringList names{currentLogName()};
    for (int n = 1; n <= kRotatedFiles; ++n)
        names << rotatedLogName(n);
    return names;
}

QString LogFiles::logFolder()
{
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.lock);
    return s.folder;
}

QString LogFiles::stamp()
{
    // archiveLogHistory reads this stamp back from an archive's name, by position and with the
    // same format, so the two must change together.
    return QDateTime::currentDateTime().toString(QStringLiteral("dd_MM_yyyy_hh_mm_ss"));
}

QString LogFiles::formatLine(QtMsgType type, const QString& message)
{
    const QString time = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yy - hh:mm:ss:zzz"));
    QString line = QString::number(reinterpret_cast<quintptr>(QThread::currentThreadId())) + QStringLiteral(" : ");
    QString tag;
    switch (type) {
    case QtDebugMsg:
        tag = QStringLiteral("Debug: %1");
        break;
    case QtWarningMsg:
        tag = QStringLiteral("Warning: %1");
        break;
    case QtCriticalMsg:
        tag = QStringLiteral("Critical: %1");
        break;
    case QtFatalMsg:
        tag = QStringLiteral("Fatal: %1");
        break;
    default:
        // Information messages: written with their time stamp and without a tag.
        return line + time + QStringLiteral(" : ") + message;
    }
    // The message is put in by a single arg call, so a sequence such as %1 inside it stays as
    // written.
    return line + time + QStringLiteral(" : ") + tag.arg(message);
}

QString LogFiles::signalLabel(int signalNumber)
{
    return QString::fromLatin1(labelOf(signalNumber));
}

QString LogFiles::crashMarkName()
{
    return QLatin1String(kBaseName) + QStringLiteral(".crash");
}

void LogFiles::reset()
{
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.lock);
    closeLogFile(s);
    s.folder.clear();
    s.path.clear();
    g_markPath[0] = '\0';
}

void logMessageHandler(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message)
{
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.lock);
    const QByteArray line = LogFiles::formatLine(type, message).toUtf8() + '\n';
    openLogFile(s);
    if (s.file.isOpen()) {
        s.file.write(line);
        // Flushed after each line, because the catcher writes straight to the descriptor: text
        // still in the file object's buffer would be lost in a crash.
        s.file.flush();
    }
    rotateLogFiles();
}

void rotateLogFiles()
{
    LogState& s = state();
    if (!s.file.isOpen() || s.file.size() <= LogFiles::kRotationLimit)
        return;
    closeLogFile(s);
    const QString folder = s.folder + QLatin1Char('/');
    // Works from the oldest file down, because QFile::rename refuses an existing target: 5 is
    // deleted, then 4 becomes 5, 3 becomes 4, 2 becomes 3, 1 becomes 2 and the current file
    // becomes 1.
    QFile::remove(folder + LogFiles::rotatedLogName(LogFiles::kRotatedFiles));
    for (int n = LogFiles::kRotatedFiles - 1; n >= 1; --n)
        QFile::rename(folder + LogFiles::rotatedLogName(n), folder + LogFiles::rotatedLogName(n + 1));
    QFile::rename(s.path, folder + LogFiles::rotatedLogName(1));
    // Append does not truncate, so if the last rename failed the old content is kept and added to.
    // The catcher needs the descriptor of the newly opened file.
    if (s.file.open(QIODevice::WriteOnly | QIODevice::Append))
        g_logFd = s.file.handle();
}

QString packLogFiles(const QString& prefix)
{
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.lock);
    const QString folder = s.folder.isEmpty() ? AppFolders::dataFolder() : s.folder;
    return packFolder(folder, prefix);
}

void archiveLogHistory()
{
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.lock);
    if (s.folder.isEmpty())
        return;
    // The archive holds every line written so far.
    if (s.file.isOpen())
        s.file.flush();
    const QString history = s.folder + QStringLiteral("/logHistory");
    const QString archive = packFolder(s.folder, QStringLiteral("oldLog"));
    QDir historyDir(history);
    if (!historyDir.exists()) {
        QDir().mkpath(history);
    } else {
        // Only the analyzer's own archives count and only the oldest of them goes.
        QStringList kept = historyDir.entryList(QStringList{QStringLiteral("oldLog_*.zip")}, QDir::Files);
        // Makes room for the archive about to arrive: with 5 present one is removed, with 4 none
        // is.
        if (kept.size() > LogFiles::kHistoryKept - 1) {
            QString oldest;
            QDateTime oldestTime;
            for (const QString& name : kept) {
                // Skips the 7 characters of "oldLog_" and takes the 19 of the stamp, so a number
                // added behind it, as in "_2", does not disturb the date.
                const QString stampText = QFileInfo(name).completeBaseName().mid(7, 19);
                QDateTime when = QDateTime::fromString(stampText, QStringLiteral("dd_MM_yyyy_hh_mm_ss"));
                if (!when.isValid())
                    when = QFileInfo(historyDir.filePath(name)).lastModified();
                if (oldest.isEmpty() || when < oldestTime) {
                    oldest = name;
                    oldestTime = when;
                }
            }
            QFile::remove(historyDir.filePath(oldest));
        }
    }
    if (QFileInfo::exists(archive)) {
        // Two runs within one second: the later archive gets a numbered name beside the earlier one.
        QString target = history + QLatin1Char('/') + QFileInfo(archive).fileName();
        for (int n = 2; QFileInfo::exists(target); ++n)
            target = history + QLatin1Char('/') + QFileInfo(archive).completeBaseName() + QLatin1Char('_')
                     + QString::number(n) + QStringLiteral(".zip");
        // The logs go only when their archive is safe in the history folder.
        if (!QFile::rename(archive, target))
            return;
    } else {
        // Nothing was packed: logs that exist stay for the next run's archive.
        for (const QString& name : LogFiles::ownLogNames())
            if (QFileInfo(s.folder + QLatin1Char('/') + name).isFile())
                return;
    }
    // Reached only when the archive lies in the history folder or no log file exists.
    closeLogFile(s);
    deleteOwnLogs(s.folder);
}

void deleteLogFiles()
{
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.lock);
    closeLogFile(s);
    const QString folder = s.folder.isEmpty() ? AppFolders::dataFolder() : s.folder;
    deleteOwnLogs(folder);
}

void installSignalCatcher()
{
    {
        LogState& s = state();
        std::lock_guard<std::mutex> lock(s.lock);
        // The mark's path is prepared here because a fault may come before the first line; with no
        // log file open yet, such a fault leaves only the mark.
        const QString folder = s.folder.isEmpty() ? AppFolders::dataFolder() : s.folder;
        const QByteArray mark = (folder + QLatin1Char('/') + LogFiles::crashMarkName()).toLocal8Bit();
        if (mark.size() < static_cast<int>(sizeof g_markPath)) {
            std::memcpy(g_markPath, mark.constData(), static_cast<size_t>(mark.size()));
            g_markPath[mark.size()] = '\0';
        }
    }
    g_utcOffsetSeconds = QDateTime::currentDateTime().offsetFromUtc();
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = signalCatcher;
    sigemptyset(&action.sa_mask);
    // Reset to the default action on entry, and let the re-raised signal act at once.
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    for (const SignalRow& row : kSignals)
        sigaction(row.number, &action, nullptr);
}

// The existence of the mark, not its content, tells of a crash, and removing it keeps the next
// start from reporting the same crash again. This must run before archiveLogHistory or
// deleteLogFiles, which would take the crashed run's logs away.
QString packCrashLogs()
{
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.lock);
    const QString folder = s.folder.isEmpty() ? AppFolders::dataFolder() : s.folder;
    const QString mark = folder + QLatin1Char('/') + LogFiles::crashMarkName();
    if (!QFileInfo::exists(mark))
        return QString();
    if (s.file.isOpen())
        s.file.flush();
    const QString archive = packFolder(folder, QStringLiteral("crash"));
    QFile::remove(mark);
    return archive;
}
