// The renames of database files: in one step or not at all, never by a copy that would open and close the file.
#include "AppTestSupport.h"
#include "HeldFileLock.h"
#include "OtherProgramWrite.h"

#include "utils/FileRename.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A file that a connection of this process holds locked: a refused rename leaves it where it is and its lock with
// it (a copy in its place would have opened and closed it, and the lock would have gone); a free name takes it,
// locked still.
TEST(FileRename, ARefusedRenameLeavesTheFileAndItsLockAndAFreeNameTakesIt)
{
    apptest::DataFolder folder;
    const QString held = folder.file(QStringLiteral("held.db"));
    apptest::copyTemplate(held);
    const QString taken = folder.file(QStringLiteral("taken.db"));
    {
        QFile other(taken);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("another file");
    }
    const apptest::HeldFileLock lock(held, apptest::HeldFileLock::Write);
    ASSERT_FALSE(apptest::otherProgramWrites(held, QStringLiteral("SELECT 1"))) << "the connection holds the file";
    const apptest::FileState before = apptest::fileState(held);
    const struct Refusal {
        const char* what;
        QString to;
    } refusals[] = {{"a name taken", taken},
                    {"a folder that is not there", folder.file(QStringLiteral("none/held.db"))}};
    for (const Refusal& r : refusals) {
        QString error;
        EXPECT_FALSE(FileRename::toFreeName(held, r.to, &error)) << r.what;
        EXPECT_FALSE(error.isEmpty()) << r.what;
        EXPECT_TRUE(apptest::fileState(held) == before) << r.what;
        EXPECT_EQ(apptest::fileState(taken).bytes, QByteArray("another file")) << r.what;
        EXPECT_FALSE(apptest::otherProgramWrites(held, QStringLiteral("SELECT 1"))) << r.what << ": the lock went";
    }
    const QString renamed = folder.file(QStringLiteral("renamed.db"));
    EXPECT_TRUE(FileRename::toFreeName(held, renamed));
    EXPECT_FALSE(QFileInfo::exists(held));
    EXPECT_EQ(apptest::fileState(renamed).inode, before.inode);
    EXPECT_FALSE(apptest::otherProgramWrites(renamed, QStringLiteral("SELECT 1"))) << "the lock went";
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"renamed.db", "taken.db"}));
}

} // namespace
