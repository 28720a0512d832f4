// A backup run behind its busy dialog over a real loaded results database: the user is told once, through the
// asker, whether the backup was written, not written, or written with a purge that failed; the dialog closes.
#include "DatasFixture.h"
#include "LoadedSettings.h"
#include "RecordingAsker.h"
#include "WidgetsTestSupport.h"

#include "database/BackupDBThread.h"
#include "widgets/BackupRun.h"
#include "widgets/ExportSaveFile.h"
#include "widgets/LoadingWheel.h"

#include <QTest>
#include <QTranslator>
#include <QWidget>

namespace backupruntest {

namespace {

using widgetstest::eventually;

// Both tests run a real backup against a results database in the fixture's folder, so what they
// check is the files and rows left behind as well as the text told.
class BackupRunTest : public DatasFixture {
protected:
    // Qt lets no widget be made before the application object, and each test makes a QWidget as
    // the dialog's parent.
    static void SetUpTestSuite() { widgetstest::ensureWidgetsApplication(); }
};

TEST_F(BackupRunTest, TheUserIsToldOnceHowTheRunEnded)
{
    // The first four values set a case up, the last two are what must come of it. The third row
    // asks for a purge with a destination whose folder is absent: the backup fails, so the row
    // must stay although the purge was asked for.
    const struct Case {
        const char* what;
        const char* destination;
        bool purge;
        bool purgeRefused; // the database refuses the deletion of its results
        bool written;
        const char* told; // %1: the destination
    } cases[] = {
        {"written", "backup.db", false, false, true, "The backup is written to %1"},
        {"written and purged", "purged.db", true, false, true, "The backup is written to %1"},
        {"not written", "no/such/folder/backup.db", true, false, false, "The backup could not be written to %1"},
        {"written, not purged", "kept.db", true, true, true,
         "The backup is written to %1\nThe database could not be purged: its results are kept."},
    };
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(KELVO_APP_QM)));
    QCoreApplication::installTranslator(&english);
    for (const Case& c : cases) {
        loaded();
        // One row is enough to tell the outcomes apart: a count of 1 means the results were kept,
        // 0 that they were purged.
        sql({QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                            "res_cUniqueIdentifier, res_date) VALUES ('a', 'b', 1, 1, '2024-01-01T00:00:00')")});
        // SQLite fires this trigger for each row about to be deleted, so it needs the row inserted
        // above. RAISE(ABORT) fails the DELETE and undoes what it did, which leaves the count at
        // 1.
        if (c.purgeRefused)
            sql({QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON Result_table BEGIN SELECT RAISE(ABORT, "
                                "'kept'); END")});
        const QString destination = m_folder.file(QLatin1String(c.destination));
        RecordingAsker asker;
        QWidget parent;
        BackupRun::start(&parent, asker, destination, c.purge);
        ASSERT_TRUE(eventually([&] { return asker.boxCount() > 0; })) << c.what;
        EXPECT_TRUE(eventually([&] { return parent.findChildren<LoadingWheel*>().isEmpty(); })) << c.what;
        // The events go on being handled after the first box, so that a second one would have come
        // by the time the boxes are counted.
        QTest::qWait(50);
        const QString told = QStringLiteral("Backup: ") + QString::fromUtf8(c.told).arg(destination);
        EXPECT_EQ(asker.boxCount(), 1) << c.what;
        // Only a backup written and purged as asked is told as information.
        const bool fine = c.written && !c.purgeRefused;
        // Comparing whole lists also catches an extra text of the same kind. For kept.db, written
        // is true but the purge was refused, so fine is false and the text is looked for among the
        // criticals.
        EXPECT_EQ(fine ? asker.informations : asker.criticals, QStringList{told}) << c.what;
        EXPECT_EQ(QFileInfo::exists(destination), c.written) << c.what;
        const int left = column(QStringLiteral("SELECT COUNT(*) FROM Result_table")).value(0).toInt();
        // Only purged.db meets all three conditions and expects 0.
        EXPECT_EQ(left, c.purge && !c.purgeRefused && c.written ? 0 : 1) << c.what;
        // The instance goes before its database file is replaced; the fresh template keeps one
        // case's row and trigger out of the next.
        Datas::deleteInstance();
        apptest::copyTemplate(Datas::defaultDataBasePath());
    }
    QCoreApplication::removeTranslator(&english);
}

TEST_F(BackupRunTest, AFileTheProgramHoldsIsNoDestinationAndKeepsItsRows)
{
    loaded();
    apptest::LoadedSettings settings;
    const QString results = Datas::getInstance()->getDatabaseLocation();
    // The number of schema entries is taken before any run and compared after each one, so
    // settings overwritten by a backup would show.
    const QVariant settingsTables
        = apptest::selectColumn(settings.file(), QStringLiteral("SELECT count(*) FROM sqlite_master")).value(0);
    ASSERT_GT(settingsTables.toInt(), 0);
    const QString link = m_folder.file(QStringLiteral("settings-link.db"));
    // The link's path differs from the settings file's path but leads to the same file, so
    // comparing the names alone would not find it.
    ASSERT_TRUE(QFile::link(settings.file(), link));
    // The third name is the one SQLite gives the rollback journal of the results database; a
    // backup written there could be taken for that journal.
    for (const QString& destination : {settings.file(), link, results + QStringLiteral("-journal")}) {
        SCOPED_TRACE(destination.toStdString());
        RecordingAsker asker;
        QWidget parent;
        EXPECT_EQ(BackupRun::start(&parent, asker, destination, false), nullptr);
        // A run that started anyway ends told; a refused one is told at once.
        ASSERT_TRUE(eventually([&] { return asker.boxCount() > 0; }));
        EXPECT_TRUE(eventually([&] { return parent.findChildren<LoadingWheel*>().isEmpty(); }));
        EXPECT_EQ(asker.criticals.size(), 1);
        EXPECT_TRUE(asker.criticals.value(0).endsWith(ExportSaveFile::refusalText()));
        EXPECT_FALSE(QFileInfo::exists(results + QStringLiteral("-journal")));
        // A save that replaces its destination by renaming would have put a plain file in the
        // link's place.
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(apptest::selectColumn(settings.file(), QStringLiteral("SELECT count(*) FROM sqlite_master")).value(0),
                  settingsTables);
        EXPECT_GT(column(QStringLiteral("SELECT count(*) FROM sqlite_master")).value(0).toInt(), 0);
    }
}

} // namespace

} // namespace backupruntest
