// An export over an existing file when the disk refuses a step of its writing, as the kernel tells it: a close that
// fails and permissions that cannot be kept fail the export, told, the existing file left as it was and nothing
// left beside it; a folder that cannot be synced once the file is in place (here: not opened) leaves it written, and
// is logged.
#include "AppTestSupport.h"
#include "FailingSystemCall.h"
#include "RecordedLog.h"
#include "WidgetsTestSupport.h"

#include "base/Loggable.h"
#include "base/ProcessLogOutput.h"
#include "utils/LockedTemporaryFile.h"
#include "widgets/ExportSaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>

namespace exportsavefilefailuretest {

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

mode_t permissionsOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST(ExportSaveFileFailure, AFailedCloseOrPermissionsNotKeptFailTheExportAndAFolderNotSyncedIsLogged)
{
    widgetstest::ensureWidgetsApplication();
    const apptest::DataFolder folder;
    const QString exports = folder.file(QStringLiteral("exports"));
    ASSERT_TRUE(QDir().mkpath(exports));
    const QString target = exports + QStringLiteral("/results.csv");
    const struct {
        const char* what;
        bool atOpen; // fails from before the open on, otherwise from the commit on
        apptest::FailingSystemCall failing; // a value of -1: the descriptor of the file written
        bool written; // the export is in place
        const char* told; // in the export's error, or in the log when written
        bool logged;
    } cases[] = {
        {"a close that fails",
         false,
         {SYS_close, EIO, 0, unsigned(-1), false},
         false,
         "cannot close the file written",
         false},
        {"permissions that cannot be kept",
         true,
         {SYS_fchmod, EPERM, -1, 0, false},
         false,
         "cannot keep the permissions",
         true},
        {"a folder that cannot be opened to be synced",
         false,
         {SYS_openat, EACCES, 2, O_DIRECTORY, true},
         true,
         "cannot sync the folder",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            QFile existing(target);
            ASSERT_TRUE(existing.open(QIODevice::WriteOnly | QIODevice::Truncate));
            existing.write("old;bytes\n");
        }
        ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
        RecordedLog log;
        setProcessLogOutput(&log);
        bool given = false;
        bool opened = false;
        bool committed = false;
        QString error;
        int descriptor = -1;
        std::thread writer([&] {
            ExportSaveFile file(target);
            if (c.atOpen && !(given = apptest::failOnThisThread(c.failing)))
                return;
            opened = file.open(QIODevice::WriteOnly);
            error = file.errorString();
            if (!opened)
                return;
            descriptor = static_cast<int>(file.handle());
            EXPECT_EQ(file.write("new;bytes\n"), 10);
            apptest::FailingSystemCall failing = c.failing;
            if (failing.value == unsigned(-1))
                failing.value = static_cast<unsigned>(descriptor);
            if (!c.atOpen && !(given = apptest::failOnThisThread(failing)))
                return;
            committed = file.commit();
            error = file.errorString();
        });
        writer.join();
        setProcessLogOutput(nullptr);
        ASSERT_TRUE(given) << "the thread's call could not be made to fail";
        // The refused close left the descriptor open.
        if (c.failing.call == SYS_close && descriptor >= 0)
            ::close(descriptor);
        EXPECT_EQ(opened && committed, c.written) << error.toStdString();
        if (!c.written) {
            EXPECT_TRUE(error.contains(QLatin1String(c.told))) << error.toStdString();
        }
        EXPECT_EQ(log.count(Loggable::WARNING, QLatin1String(c.told)), c.logged ? 1 : 0);
        EXPECT_EQ(bytesOf(target), QByteArray(c.written ? "new;bytes\n" : "old;bytes\n"));
        EXPECT_EQ(permissionsOf(target), mode_t(0640));
        EXPECT_EQ(QDir(exports).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("results.csv")});
    }
}

// A chosen name with a ".." after a link to a folder, which the system resolves above the link's target: the folder
// swept before the export (of what a dead run left beside the file) and the folder synced after it (here: not
// opened, which the log names) are the folder of the file replaced, not the link's own that a cleaned name shows.
TEST(ExportSaveFileFailure, AnExportThroughALinkAndDotDotSweepsAndSyncsTheFolderOfTheFileItReplaces)
{
    widgetstest::ensureWidgetsApplication();
    const apptest::DataFolder folder;
    const QString real = folder.file(QStringLiteral("real"));
    ASSERT_TRUE(QDir().mkpath(real + QStringLiteral("/inner")));
    ASSERT_TRUE(QDir().mkpath(folder.file(QStringLiteral("d"))));
    ASSERT_TRUE(QFile::link(real + QStringLiteral("/inner"), folder.file(QStringLiteral("d/linkdir"))));
    const QString target = real + QStringLiteral("/results.csv");
    const QString left = target + QStringLiteral(".AbC123");
    for (const auto& file :
         {std::make_pair(target, QByteArray("old;bytes\n")), std::make_pair(left, QByteArray("half"))}) {
        QFile made(file.first);
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        made.write(file.second);
    }
    {
        // The lock of a run that is dead: no process has its number.
        QFile lock(LockedTemporaryFile::lockFileOf(left));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write("2147483647\nkelvo\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    RecordedLog log;
    setProcessLogOutput(&log);
    bool given = false;
    bool committed = false;
    QString error;
    std::thread writer([&] {
        ExportSaveFile file(folder.file(QStringLiteral("d/linkdir/../results.csv")));
        if (!file.open(QIODevice::WriteOnly)) {
            error = file.errorString();
            return;
        }
        file.write("new;bytes\n");
        if (!(given = apptest::failOnThisThread({SYS_openat, EACCES, 2, O_DIRECTORY, true})))
            return;
        committed = file.commit();
        error = file.errorString();
    });
    writer.join();
    setProcessLogOutput(nullptr);
    ASSERT_TRUE(given) << error.toStdString();
    EXPECT_TRUE(committed) << error.toStdString();
    EXPECT_EQ(bytesOf(target), QByteArray("new;bytes\n"));
    EXPECT_EQ(QDir(real).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("inner"), QStringLiteral("results.csv")}));
    EXPECT_EQ(QDir(folder.file(QStringLiteral("d")))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("linkdir")});
    const QString start = QStringLiteral("cannot sync the folder ");
    const QString end = QStringLiteral(" after putting ");
    QStringList synced;
    for (const auto& record : log.m_records) {
        const int at = record.second.indexOf(start);
        if (at >= 0)
            synced << record.second.mid(at + start.size()).section(end, 0, 0);
    }
    ASSERT_EQ(synced.size(), 1);
    EXPECT_EQ(QFileInfo(synced.first()).canonicalFilePath(), QFileInfo(real).canonicalFilePath())
        << synced.first().toStdString();
}

} // namespace

} // namespace exportsavefilefailuretest
