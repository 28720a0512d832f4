// The file dialog's view of a folder without the files it is told to hide, over a real folder and the file system
// model a file dialog uses.
#include "widgets/HiddenNamesProxy.h"

#include "WidgetsTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

TEST(HiddenNamesProxy, HidesTheNamedFilesInAnyCaseAndKeepsFoldersAndOtherFiles)
{
    widgetstest::ensureWidgetsApplication();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"datas.db", "settings.db", "Settings.DB", "old settings.db", "archive.db"}) {
        QFile file(QDir(folder.path()).filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("settings.db.d")));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("SETTINGS.db")));

    QFileSystemModel files;
    QSignalSpy loaded(&files, &QFileSystemModel::directoryLoaded);
    const QModelIndex root = files.setRootPath(folder.path());
    ASSERT_TRUE(loaded.wait(5000));
    HiddenNamesProxy proxy({QStringLiteral("settings.db")}, nullptr);
    proxy.setSourceModel(&files);
    const QModelIndex shown = proxy.mapFromSource(root);
    QStringList names;
    for (int row = 0; row < proxy.rowCount(shown); ++row)
        names << proxy.index(row, 0, shown).data().toString();
    names.sort();
    // Folders stay whatever their names; so do the files of other names.
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("SETTINGS.db"), QStringLiteral("archive.db"), QStringLiteral("datas.db"),
                           QStringLiteral("old settings.db"), QStringLiteral("settings.db.d")}));
}
