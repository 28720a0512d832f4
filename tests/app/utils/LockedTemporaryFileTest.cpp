// A private folder that cannot be removed (a mount point in it, a disk that refuses): its lock stays on the disk
// after the run that made it ends, and after a sweep that could not remove it either, so that the sweep of a later
// run removes it once the folder can go. The runs are child processes of this program.
#include "AppTestSupport.h"
#include "FailingSystemCall.h"

#include "utils/LockedTemporaryFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>

#include <cerrno>
#include <memory>
#include <thread>

namespace lockedtemporaryfiletest {

namespace {

// The step a child run takes, and the folder it takes it in.
const char* const kLockedFolderStep = "KELVO_LOCKED_FOLDER_STEP";
const char* const kLockedFolderParent = "KELVO_LOCKED_FOLDER_PARENT";

// Runs work on a thread of its own on which no folder can be removed; false when that cannot be made so.
template <typename Work>
bool withFoldersThatStay(Work work)
{
#ifdef SYS_rmdir
    bool given = false;
    std::thread stays([&] {
        given = apptest::failOnThisThread({SYS_rmdir, EBUSY, -1, 0, false});
        if (given)
            work();
    });
    stays.join();
    return given;
#else
    Q_UNUSED(work)
    return false;
#endif
}

void runStep(const QString& step, const QString& parent)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kLockedFolderStep), step);
    environment.insert(QLatin1String(kLockedFolderParent), parent);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=LockedTemporaryFile.AFolderThatCannotBeRemovedKeepsItsLockForALaterRun")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

TEST(LockedTemporaryFile, AFolderThatCannotBeRemovedKeepsItsLockForALaterRun)
{
    apptest::application();
    const QString step = qEnvironmentVariable(kLockedFolderStep);
    const QString parent = qEnvironmentVariable(kLockedFolderParent);
    if (step == QLatin1String("remove")) {
        // The run that made the folder and a file in it ends without removing it.
        QString folder;
        QString why;
        std::unique_ptr<QLockFile> lock = LockedTemporaryFile::newFolderIn(parent, folder, why);
        ASSERT_TRUE(lock) << why.toStdString();
        QFile taken(folder + QStringLiteral("/Kelvo3results.db"));
        ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
        taken.write("taken out");
        taken.close();
        bool removed = true;
        ASSERT_TRUE(withFoldersThatStay([&] { removed = LockedTemporaryFile::removeFolder(folder, std::move(lock)); }));
        EXPECT_FALSE(removed);
        return;
    }
    if (step == QLatin1String("sweep")) {
        // A later run's sweep takes the dead run's lock, and cannot remove the folder either.
        LockedTemporaryFile::Swept swept;
        ASSERT_TRUE(withFoldersThatStay([&] { swept = LockedTemporaryFile::sweep(parent); }));
        EXPECT_EQ(swept.removed, 0);
        EXPECT_EQ(swept.untold, 1);
        return;
    }
#ifndef SYS_rmdir
    GTEST_SKIP() << "no rmdir call to make fail";
#endif
    const apptest::DataFolder data;
    const QString parentFolder = data.file(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(parentFolder));
    const auto left = [&parentFolder] {
        return QDir(parentFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    for (const char* run : {"remove", "sweep"}) {
        SCOPED_TRACE(run);
        runStep(QString::fromLatin1(run), parentFolder);
        const QStringList names = left();
        ASSERT_EQ(names.size(), 2) << names.join(QLatin1Char(' ')).toStdString();
        const QString folder = parentFolder + QLatin1Char('/') + names.first();
        EXPECT_TRUE(QFileInfo(folder).isDir());
        EXPECT_EQ(names.last(), names.first() + QStringLiteral(".kelvo.lock"));
        EXPECT_TRUE(QFileInfo::exists(LockedTemporaryFile::lockFileOf(folder)));
    }
    // Once the folder can go, this run's sweep removes it with its lock.
    const LockedTemporaryFile::Swept swept = LockedTemporaryFile::sweep(parentFolder);
    EXPECT_EQ(swept.removed, 1);
    EXPECT_EQ(swept.untold, 0);
    EXPECT_EQ(left(), QStringList());
}

// A path spelled with a ".." after a link to a folder: the system resolves it above the link's target, where the file
// of that name lies. The new file beside it is made there, so that it takes that name in one rename at the end (and
// the folder swept first is that one); nothing is made in the link's own folder.
TEST(LockedTemporaryFile, AFileBesideAPathThroughALinkAndDotDotIsMadeWhereThePathLeads)
{
    const apptest::DataFolder data;
    const QString real = data.file(QStringLiteral("real"));
    ASSERT_TRUE(QDir().mkpath(real + QStringLiteral("/inner")));
    ASSERT_TRUE(QDir().mkpath(data.file(QStringLiteral("d"))));
    ASSERT_TRUE(QFile::link(real + QStringLiteral("/inner"), data.file(QStringLiteral("d/linkdir"))));
    const QString path = data.file(QStringLiteral("d/linkdir/../results.db"));
    QString why;
    const std::unique_ptr<LockedTemporaryFile> beside = LockedTemporaryFile::besidePath(path, why);
    ASSERT_TRUE(beside) << why.toStdString();
    const QFileInfo made(beside->fileName());
    EXPECT_TRUE(made.exists()) << beside->fileName().toStdString();
    EXPECT_EQ(made.canonicalPath(), QFileInfo(real).canonicalFilePath());
    EXPECT_TRUE(made.fileName().startsWith(QStringLiteral(".results.db."))) << beside->fileName().toStdString();
    EXPECT_EQ(QDir(data.file(QStringLiteral("d"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("linkdir")});
}

} // namespace

} // namespace lockedtemporaryfiletest
