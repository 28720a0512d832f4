/*
 * Checks how AppFolders resolves the data folder, the database templates and the item tables. The
 * answers depend on process-wide state, namely environment variables and the overrides given to
 * useArguments() and setResourceFolder(). An override left in place would therefore carry over
 * into later tests of the same process.
 */
#include "AppTestSupport.h"

#include "paths/AppFolders.h"

#include <QDir>
#include <QFileInfo>

namespace {

TEST(AppFolders, DataFolderFollowsArgumentThenEnvironmentThenXdgAndIsMadeOnFirstUse)
{
    QTemporaryDir root;
    const QString env = root.path() + QStringLiteral("/env/Kelvo");
    const QString xdg = root.path() + QStringLiteral("/xdg");
    const QString arg = root.path() + QStringLiteral("/arg");
    const QByteArray oldXdg = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", xdg.toUtf8());
    qunsetenv("KELVO_DATA_DIR");
    // This call must come before the isDir() check, because asking for the folder is what creates
    // it.
    EXPECT_EQ(AppFolders::dataFolder(), xdg + QStringLiteral("/Kelvo"));
    EXPECT_TRUE(QFileInfo(xdg + QStringLiteral("/Kelvo")).isDir());

    // Set after the first lookup, so this also shows that the folder is worked out anew on each
    // call, not cached.
    qputenv("KELVO_DATA_DIR", env.toUtf8());
    EXPECT_EQ(AppFolders::dataFolder(), env);
    EXPECT_EQ(AppFolders::dataBasesFolder(), env + QStringLiteral("/DataBases"));
    EXPECT_EQ(AppFolders::dataFile(QStringLiteral("x.csv")), env + QStringLiteral("/x.csv"));

    // KELVO_DATA_DIR is still set here, so the result proves that the argument wins over it.
    EXPECT_TRUE(AppFolders::useArguments({QStringLiteral("prog"), QStringLiteral("--data-dir"), arg}));
    EXPECT_EQ(AppFolders::dataFolder(), arg);
    EXPECT_TRUE(
        AppFolders::useArguments({QStringLiteral("prog"), QStringLiteral("--data-dir=") + arg + QStringLiteral("2")}));
    EXPECT_EQ(AppFolders::dataFolder(), arg + QStringLiteral("2"));
    // Arguments without --data-dir return false and also drop the folder set earlier, which lets
    // the environment show through again.
    EXPECT_FALSE(AppFolders::useArguments({QStringLiteral("prog"), QStringLiteral("--other")}));
    EXPECT_EQ(AppFolders::dataFolder(), env);
    qunsetenv("KELVO_DATA_DIR");
    EXPECT_EQ(AppFolders::dataFolder(), xdg + QStringLiteral("/Kelvo"));
    // qgetenv() gives an empty array for an unset variable too, so one that was set but empty ends
    // up unset.
    if (oldXdg.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", oldXdg);
}

TEST(AppFolders, TemplatesComeFromTheBuiltResourcesUnlessAnotherFolderIsSet)
{
    apptest::application();
    EXPECT_TRUE(QFileInfo::exists(AppFolders::templatePath(QStringLiteral("datas.db"))))
        << AppFolders::templatePath(QStringLiteral("datas.db")).toStdString();
    QTemporaryDir other;
    AppFolders::setResourceFolder(other.path());
    EXPECT_EQ(AppFolders::templatePath(QStringLiteral("datas.db")),
              other.path() + QStringLiteral("/virginDB/datas.db"));
    // Drops the override before the temporary folder it points to is deleted at the end of the
    // scope.
    AppFolders::setResourceFolder(QString());
    EXPECT_NE(AppFolders::resourceFolder(), other.path());
}

TEST(AppFolders, ItemTablesAreBuiltIntoTheTarnFolderBesideTheTemplates)
{
    apptest::application();
    const QString folder = AppFolders::itemTableFolder();
    EXPECT_EQ(folder, AppFolders::resourceFolder() + QStringLiteral("/tarn/"));
    for (const char* name : {"BarcodeReaderAlpRef.xml", "UWBTrackerAlpRef.xml"}) {
        // The library puts the file name right behind the folder.
        EXPECT_TRUE(QFileInfo::exists(folder + QLatin1String(name))) << (folder + QLatin1String(name)).toStdString();
    }
}

} // namespace
