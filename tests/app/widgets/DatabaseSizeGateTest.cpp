// The size gate of new transfers over a real loaded results database grown to its limit as a sparse file: one page
// below the limit the transfer may run without a word, and so it may when the file's bytes past the limit are only a
// tail past its database's pages; at the limit it is refused, the size question is asked
// (Yes and No), and Yes leads to the save dialog in the user's data folder and, with a file chosen, to the backup
// with purge; No, or no file chosen, tells the user that what was asked was not done.
#include "DatasFixture.h"
#include "RecordingAsker.h"
#include "WidgetsTestSupport.h"

#include "widgets/BackupRun.h"
#include "widgets/DatabaseSizeGate.h"
#include "widgets/LoadingWheel.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QWidget>

namespace databasesizegatetest {

namespace {

using widgetstest::eventually;

QString gate(const char* key)
{
    return QCoreApplication::translate("DatabaseSizeGate", key);
}

class DatabaseSizeGateTest : public DatasFixture {
protected:
    static void SetUpTestSuite() { widgetstest::ensureWidgetsApplication(); }

    // Grows the loaded file to size bytes, a hole of the file: with pages, the database's header counts them all;
    // without, they are a tail past its pages, as a killed shrink leaves.
    void growTo(quint64 size, bool pages = true)
    {
        const QString path = Datas::getInstance()->getDatabaseLocation();
        if (pages) {
            apptest::growDatabasePages(path, static_cast<qint64>(size));
            return;
        }
        QFile file(path);
        ASSERT_TRUE(file.resize(static_cast<qint64>(size)));
    }
};

TEST_F(DatabaseSizeGateTest, TheLimitIsFiveGibibytes)
{
    EXPECT_EQ(DatabaseSizeGate::kMaxDatabaseSize, 5ULL * 1024 * 1024 * 1024);
}

TEST_F(DatabaseSizeGateTest, AtTheLimitTheTransferIsRefusedAndTheBackupOffered)
{
    const struct Case {
        const char* what;
        quint64 size;
        bool pages; // the file's bytes are the database's pages, not a tail past them
        quint64 counted; // the size the gate counts
        bool yes; // the size question answered Yes
        const char* chosen; // the file chosen in the save dialog, relative to the test's folder; null: none
        bool passes;
        int saveDialogs;
        DatabaseSizeGate::Road road;
        const char* notDone; // what the user is told afterwards; null: nothing
    } cases[] = {
        {"one page below", DatabaseSizeGate::kMaxDatabaseSize - 4096, true, DatabaseSizeGate::kMaxDatabaseSize - 4096,
         true, nullptr, true, 0, DatabaseSizeGate::ROAD_UPDATE, nullptr},
        {"at the limit, No", DatabaseSizeGate::kMaxDatabaseSize, true, DatabaseSizeGate::kMaxDatabaseSize, false,
         nullptr, false, 0, DatabaseSizeGate::ROAD_UPDATE, "DCT_MOT_UPDATE_NOT_DONE"},
        {"at the limit, no file chosen", DatabaseSizeGate::kMaxDatabaseSize, true, DatabaseSizeGate::kMaxDatabaseSize,
         true, nullptr, false, 1, DatabaseSizeGate::ROAD_NEW_SYSTEM, "DCT_MOT_SYSTEM_NOT_ADDED"},
        {"above the limit, a file chosen", DatabaseSizeGate::kMaxDatabaseSize + 4096, true,
         DatabaseSizeGate::kMaxDatabaseSize + 4096, true, "no/such/folder/b.db", false, 1,
         DatabaseSizeGate::ROAD_UPDATE, nullptr},
        // A purge killed before its file was cut: the file's bytes are past the limit, its database is small.
        {"a tail past the pages", DatabaseSizeGate::kMaxDatabaseSize + 4096, false, 0, true, nullptr, true, 0,
         DatabaseSizeGate::ROAD_IMPORT, nullptr},
    };
    for (const Case& c : cases) {
        loaded();
        const qint64 pages = QFileInfo(Datas::getInstance()->getDatabaseLocation()).size();
        growTo(c.size, c.pages);
        ASSERT_EQ(QFileInfo(Datas::getInstance()->getDatabaseLocation()).size(), qint64(c.size)) << c.what;
        ASSERT_EQ(DatabaseSizeGate::databaseSize(), c.pages ? c.counted : quint64(pages)) << c.what;
        RecordingAsker asker;
        asker.yesAnswers = {c.yes};
        if (c.chosen)
            asker.files = {m_folder.file(QLatin1String(c.chosen))};
        QWidget parent;
        EXPECT_EQ(DatabaseSizeGate::pass(&parent, asker, c.road), c.passes) << c.what;
        EXPECT_EQ(asker.fileDialogs.size(), c.saveDialogs) << c.what;
        if (c.passes) {
            EXPECT_EQ(asker.boxCount(), 0) << c.what;
        } else {
            const QString mb = gate("DCT_MOT_MEGA_BYTES");
            const QString text = gate("DCT_MOT_DB_FILE_IS") + QLatin1Char(' ')
                                 + Datas::sizeToMegaBytesText(static_cast<qint64>(c.counted)) + mb + QLatin1Char('\n')
                                 + gate("DCT_MOT_AUTHORIZED_LIMIT_IS") + QStringLiteral(" 5120.0") + mb
                                 + QLatin1Char('\n') + gate("DCT_MOT_BACKUP_AND_PURGE_QUESTION");
            EXPECT_EQ(asker.questions, QStringList{gate("DCT_MOT_DB_TOO_LARGE") + QStringLiteral(": ") + text})
                << c.what;
            EXPECT_EQ(asker.defaults, QList<bool>{true}) << c.what;
        }
        if (c.notDone)
            EXPECT_EQ(asker.acknowledged,
                      QStringList{gate("DCT_MOT_DB_TOO_LARGE") + QStringLiteral(": ") + gate(c.notDone)})
                << c.what;
        else
            EXPECT_TRUE(asker.acknowledged.isEmpty()) << c.what;
        if (c.saveDialogs) {
            // The backup is proposed in the user's data folder as a dated .db file.
            const QFileInfo proposed(asker.fileDialogPlaces.value(0));
            EXPECT_EQ(proposed.absolutePath(), AppFolders::dataFolder()) << c.what;
            EXPECT_TRUE(proposed.fileName().startsWith(QStringLiteral("datas_"))) << c.what;
            EXPECT_EQ(proposed.suffix(), QStringLiteral("db")) << c.what;
            EXPECT_TRUE(
                asker.fileDialogs.value(0).startsWith(gate("DCT_MOT_BACKUP") + QStringLiteral(" Database (*.db) ")))
                << c.what;
        }
        if (c.chosen) {
            // The backup ran to the chosen file (here one that cannot be written, so that no 5 GiB are copied) and
            // told how it ended; its dialog stood over the panel and is gone.
            ASSERT_TRUE(eventually([&] { return !asker.criticals.isEmpty(); })) << c.what;
            const QString chosen = m_folder.file(QLatin1String(c.chosen));
            EXPECT_EQ(asker.criticals, QStringList{BackupRun::title() + QStringLiteral(": ")
                                                   + BackupRun::outcomeText(BackupRun::BACKUP_NOT_WRITTEN, chosen)})
                << c.what;
            EXPECT_TRUE(eventually([&] { return parent.findChildren<LoadingWheel*>().isEmpty(); })) << c.what;
        } else {
            EXPECT_TRUE(parent.findChildren<LoadingWheel*>().isEmpty()) << c.what;
            EXPECT_TRUE(asker.criticals.isEmpty()) << c.what;
        }
        Datas::deleteInstance();
        apptest::copyTemplate(Datas::defaultDataBasePath());
    }
}

} // namespace

} // namespace databasesizegatetest
