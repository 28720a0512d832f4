// The wait boxes of the start-up, of its update of an older results database and of its wait for a results database
// that another program holds locked, on a real X display with a window manager, in English, as a user meets them
// before any other window exists: this test program runs itself again on an X server of its own with openbox, where
// the child holds the update on its worker (or the lock in the sqlite3 program), takes the whole screen while the
// box is shown (into the build tree's artifacts) and lets the start go on.
#include "ExclusiveLock.h"
#include "HeldWriteTransaction.h"
#include "StartupFixture.h"
#include "DesktopSession.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

const char* const kShotsVariable = "KELVO_STARTUP_SHOTS";
const char* const kShotName = "startup-update-wait-box.png";
const char* const kLockShotName = "startup-lock-wait-box.png";

// Takes the whole screen into the artifacts under the name; false when it could not.
bool saveScreen(const char* name)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPixmap shot = screen ? screen->grabWindow(0) : QPixmap();
    return !shot.isNull() && shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(name));
}

// The middle of the screen, where the box is drawn, holds its text, its face and its bar.
QRect screenMiddle(const QImage& shot)
{
    return QRect(shot.width() / 2 - 240, shot.height() / 2 - 160, 480, 320);
}

bool drawnInTheMiddle()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QImage shot = screen ? screen->grabWindow(0).toImage() : QImage();
    return !shot.isNull() && XvfbTest::hasColours(shot, 3, 2, screenMiddle(shot));
}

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
        // A loaded machine may draw the box late: the screen is taken once it is drawn (three seconds at most).
        for (int tries = 0; tries < 30 && !drawnInTheMiddle(); ++tries)
            QTest::qWait(100);
        saved = saveScreen(kShotName);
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

TEST_F(StartupUpdateOnDisplayChild, TheWaitBoxIsShownWhileALockIsWaitedFor)
{
    shelltest::EnglishTranslation english;
    apptest::BusyTimeoutScope busy(4000);
    resultsFile(defaultPath(), 1009);
    const QString remembered = m_folder.file(QStringLiteral("line.db"));
    resultsFile(remembered, 1009);
    apptest::runSql(settingsPath(),
                    {QStringLiteral("UPDATE SoftParameters SET soft_lastDBLoaded='%1'").arg(remembered)});
    shelltest::ExclusiveLock lock(remembered);
    ASSERT_TRUE(lock.held()) << lock.said();
    // Within the wait: the screen is taken once the box is placed and drawn (a loaded machine draws it late),
    // at the latest three seconds into the wait of four.
    bool saved = false;
    QStringList boxes;
    QElapsedTimer waited;
    waited.start();
    QTimer poll;
    poll.setInterval(100);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (HeldUpdate::shownBoxes().isEmpty() && waited.elapsed() < 3000)
            return;
        if (!drawnInTheMiddle() && waited.elapsed() < 3000)
            return;
        poll.stop();
        boxes = HeldUpdate::shownBoxes();
        saved = saveScreen(kLockShotName);
    });
    poll.start();
    EXPECT_TRUE(start().loadSettings());
    EXPECT_TRUE(start().loadResultsDB());
    EXPECT_TRUE(saved);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Waiting for the locked database...")});
    EXPECT_EQ(m_status.databaseStatus, StartupStatus::DB_LOCKED | StartupStatus::DB_REPLACED);
    EXPECT_TRUE(HeldUpdate::shownBoxes().isEmpty());
}

TEST(StartupUpdateOnDisplay, TheWaitBoxOfTheStartupUpdateIsSeen)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const struct {
        const char* child;
        const char* shot;
    } cases[] = {
        {"StartupUpdateOnDisplayChild.TheWaitBoxIsShownWhileTheUpdateRuns", kShotName},
        {"StartupUpdateOnDisplayChild.TheWaitBoxIsShownWhileALockIsWaitedFor", kLockShotName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shot);
        const QVector<QImage> shots = XvfbTest::childShots(QLatin1String(c.child), kShotsVariable,
                                                           QStringLiteral(KELVO_ARTIFACTS_DIR),
                                                           QStringList{QLatin1String(c.shot)}, 120000);
        const QImage& shot = shots.first();
        ASSERT_FALSE(shot.isNull());
        // The box is drawn about the middle of the screen, the only window on it: its text, its face and its bar.
        EXPECT_TRUE(XvfbTest::hasColours(shot, 3, 2, screenMiddle(shot)));
        EXPECT_FALSE(XvfbTest::hasColours(shot, 2, 8, QRect(0, 0, shot.width(), shot.height() / 4)));
    }
}

} // namespace
