// The wait box of the start-up's update of an older results database on a real X display with a window manager, in
// English, as a user meets it before any other window exists: this test program runs itself again on an X server of
// its own with openbox, where the child holds the update on its worker, takes the whole screen while the box is
// shown (into the build tree's artifacts) and lets the update end.
#include "StartupFixture.h"
#include "DesktopSession.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

const char* const kShotsVariable = "KELVO_STARTUP_SHOTS";
const char* const kShotName = "startup-update-wait-box.png";

// Runs only as the child that the test below starts on its display.
class StartupUpdateOnDisplayChild : public StartupFixture {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kShotsVariable))
            GTEST_SKIP() << "run by StartupUpdateOnDisplay on an X display of its own";
        settingsFile();
    }
};

TEST_F(StartupUpdateOnDisplayChild, TheWaitBoxIsShownWhileTheUpdateRuns)
{
    shelltest::EnglishTranslation english;
    resultsFile(defaultPath(), 1006);
    // Held for about a second: the box is placed and drawn before the screen is taken.
    HeldUpdate held(100);
    bool saved = false;
    held.beforeOpening = [&] {
        QScreen* screen = QGuiApplication::primaryScreen();
        const QPixmap shot = screen ? screen->grabWindow(0) : QPixmap();
        saved = !shot.isNull()
                && shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(kShotName));
    };
    start().setResultsFileUpdate(held.update(false));
    EXPECT_TRUE(start().loadSettings());
    EXPECT_TRUE(start().loadResultsDB());
    EXPECT_TRUE(saved);
    EXPECT_EQ(held.boxesWhileHeld, QStringList{QStringLiteral("Updating the database...")});
    EXPECT_EQ(m_status.databaseStatus, 0);
    EXPECT_EQ(versionOf(defaultPath()), 1009);
    EXPECT_TRUE(HeldUpdate::shownBoxes().isEmpty());
}

TEST(StartupUpdateOnDisplay, TheWaitBoxOfTheStartupUpdateIsSeen)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QStringList names{QLatin1String(kShotName)};
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("StartupUpdateOnDisplayChild.*"), kShotsVariable,
                                                       QStringLiteral(KELVO_ARTIFACTS_DIR), names, 120000);
    const QImage& shot = shots.first();
    ASSERT_FALSE(shot.isNull());
    // The box is drawn about the middle of the screen, the only window on it: its text, its face and its bar.
    const QRect middle(shot.width() / 2 - 240, shot.height() / 2 - 160, 480, 320);
    EXPECT_TRUE(XvfbTest::hasColours(shot, 3, 2, middle));
    EXPECT_FALSE(XvfbTest::hasColours(shot, 2, 8, QRect(0, 0, shot.width(), shot.height() / 4)));
}

} // namespace
