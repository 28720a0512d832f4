// A result window asked for new controllers while the results database is at its transfer limit: it offers the
// backup and purge through the program's asker (the size box, then the save dialog in the user's data folder)
// instead of opening the configuration; below the limit it opens the configuration without a box.
#include "DatabaseCommandsFixture.h"

#include "paths/AppFolders.h"
#include "resultwindows/ResultsWindow.h"
#include "widgets/AppContext.h"
#include "widgets/LoadingWheel.h"

namespace {

class ResultsWindowBackupTest : public DatabaseCommandsFixture {
protected:
    void SetUp() override
    {
        DatabaseCommandsFixture::SetUp();
        AppContext::setUserAsker(&m_script);
    }
    void TearDown() override
    {
        AppContext::setUserAsker(nullptr);
        DatabaseCommandsFixture::TearDown();
    }
};

QString rw(const char* key)
{
    return QCoreApplication::translate("ResultsWindow", key);
}

TEST_F(ResultsWindowBackupTest, AtTheTransferLimitTheBackupAndPurgeIsOfferedThroughTheAsker)
{
    MainWindow& w = window();
    ASSERT_FALSE(w.resultWindows().isEmpty());
    ResultsWindow* results = w.resultWindows().first();
    QSignalSpy configurations(results, &ResultsWindow::changeConf);
    const QStringList place{QStringLiteral("f"), QStringLiteral("l")};
    results->onSetManualTamsel(place);
    ASSERT_EQ(configurations.count(), 1);
    EXPECT_EQ(configurations.first().at(0).toInt(), 2);
    EXPECT_EQ(m_script.boxCount(), 0);

    // The loaded database grows to the limit.
    apptest::growDatabasePages(loaded(), static_cast<qint64>(ResultsWindow::kMaxTransferDatabaseSize));
    // No ends it; Yes leads to the save dialog, where no file is chosen here: each time the user is told.
    m_script.yesAnswers = {false, true};
    results->onSetManualTamsel(place);
    EXPECT_TRUE(m_script.fileDialogs.isEmpty());
    results->onSetDiscoveryController(place);
    EXPECT_EQ(configurations.count(), 1);
    ASSERT_EQ(m_script.questions.size(), 2);
    const QString limit = QStringLiteral(" 5120.0") + rw("DCT_MOT_MEGA_BYTES");
    EXPECT_EQ(m_script.questions.first(), rw("DCT_MOT_DB_TOO_LARGE") + QStringLiteral(": ") + rw("DCT_MOT_DB_FILE_IS")
                                              + limit + QLatin1Char('\n') + rw("DCT_MOT_AUTHORIZED_LIMIT_IS") + limit
                                              + QLatin1Char('\n') + rw("DCT_MOT_BACKUP_AND_PURGE_QUESTION"));
    const QString notAdded = rw("DCT_MOT_DB_TOO_LARGE") + QStringLiteral(": ")
                             + QCoreApplication::translate("DatabaseSizeGate", "DCT_MOT_SYSTEM_NOT_ADDED");
    EXPECT_EQ(m_script.acknowledged, QStringList({notAdded, notAdded}));
    ASSERT_EQ(m_script.fileDialogPlaces.size(), 1);
    const QFileInfo proposed(m_script.fileDialogPlaces.first());
    EXPECT_EQ(proposed.absolutePath(), AppFolders::dataFolder());
    EXPECT_TRUE(proposed.fileName().startsWith(QStringLiteral("datas_"))) << proposed.fileName().toStdString();
    EXPECT_TRUE(m_script.fileDialogs.first().startsWith(rw("DCT_MOT_BACKUP") + QStringLiteral(" Database (*.db) ")));
    EXPECT_TRUE(w.findChildren<LoadingWheel*>().isEmpty());
    EXPECT_TRUE(m_script.criticals.isEmpty());
}

} // namespace
