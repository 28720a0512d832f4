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
#include "widgets/ExportSaveFile.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <thread>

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

} // namespace

} // namespace exportsavefilefailuretest
