// The boxes of File > Database > Load database on a real X display with a window manager, in English: this test
// program runs itself again on an X server of its own with openbox, where the child shows the program's real boxes
// and takes the screen (the window manager's title bar included) into the build tree's artifacts. The box refusing a
// file of a newer version is wide enough for its whole title; the box naming the copy that an update of a file too
// old for the schema steps makes stands over the main window with the keyboard.
#include "BoxOnScreen.h"
#include "DatabaseCommandsFixture.h"
#include "DesktopSession.h"
#include "RealBoxesAsker.h"
#include "ShellTestSupport.h"

#include "discovery/LoaderWindow.h"

#include "widgets/MessageBoxTitle.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

const char* const kRefusalShotsVariable = "KELVO_REFUSAL_SHOTS";
const char* const kNewerShot = "database-newer-version-box.png";
const char* const kUpdateBackupShot = "database-update-backup-box.png";

// Shows the real box; once it is drawn and framed, notes its title, text and width on the screen, takes the screen
// and closes it.
class ShowingAsker : public ScriptedAsker {
public:
    explicit ShowingAsker(XvfbTest::DisplayProbe& probe) : itsProbe(probe) {}

    void critical(QWidget* parent, const QString& title, const QString& text) override
    {
        ScriptedAsker::critical(parent, title, text);
        // The box is framed once the window manager manages it and tells the frame's edges on it (on a loaded
        // machine that may take longer than a second). The width is the display's: Qt's frame geometry of a box
        // whose frame it read while the window manager was still making it (a frame 1 px wide) may stay so until
        // the box moves again.
        QTimer* framed = new QTimer;
        framed->setInterval(100);
        int waited = 0;
        QObject::connect(framed, &QTimer::timeout, [this, framed, waited]() mutable {
            waited += 100;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (!box || !box->isVisible())
                    continue;
                const quint64 id = box->winId();
                const QVector<uint32_t> edges = itsProbe.items(id, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
                const bool managed = itsProbe.stackingOrder().contains(static_cast<uint32_t>(id));
                if (waited < 900 || (!(managed && edges.size() == 4) && waited < XvfbTest::kWaitMs))
                    return;
                framed->stop();
                framed->deleteLater();
                shownTitle = box->windowTitle();
                shownText = box->text();
                if (edges.size() == 4)
                    frameWidth = itsProbe.geometry(id).width() + static_cast<int>(edges.at(0) + edges.at(1));
                QScreen* screen = QGuiApplication::primaryScreen();
                const QPixmap shot = screen ? screen->grabWindow(0) : QPixmap();
                saved = !shot.isNull()
                        && shot.save(qEnvironmentVariable(kRefusalShotsVariable) + QLatin1Char('/')
                                     + QLatin1String(kNewerShot));
                box->accept();
            }
        });
        framed->start();
        UserAsker::critical(parent, title, text);
    }
    QString shownTitle;
    QString shownText;
    // The box's width with its frame on the display, 0 when it was never framed.
    int frameWidth = 0;
    bool saved = false;

private:
    XvfbTest::DisplayProbe& itsProbe;
};

class DatabaseRefusalOnDisplayChild : public DatabaseCommandsFixture {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kRefusalShotsVariable))
            GTEST_SKIP() << "run by DatabaseRefusalOnDisplay on an X display of its own";
        DatabaseCommandsFixture::SetUp();
    }
};

TEST_F(DatabaseRefusalOnDisplayChild, NewerVersionBoxKeepsItsTitleWhole)
{
    shelltest::EnglishTranslation english;
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    ASSERT_TRUE(probe.connected());
    ShowingAsker asker(probe);
    MainWindow& w = window();
    w.setAsker(&asker);
    w.resize(1200, 800);
    w.show();
    ASSERT_TRUE(XvfbTest::exposed(&w));
    const QString file = m_folder.file(QStringLiteral("newer.db"));
    resultsFile(file, 1010);
    EXPECT_TRUE(checkedAfter([&] { EXPECT_TRUE(w.loadBackupDB(file)); }));
    ASSERT_TRUE(asker.saved);
    EXPECT_EQ(asker.shownTitle, QStringLiteral("The database can't be loaded."));
    EXPECT_TRUE(asker.shownText.contains(QStringLiteral("1.0.1.0"))) << asker.shownText.toStdString();
    EXPECT_TRUE(asker.shownText.contains(QStringLiteral("1.0.0.9"))) << asker.shownText.toStdString();
    QFont bold = QApplication::font();
    bold.setBold(true);
    const int available = QGuiApplication::primaryScreen()->availableGeometry().width();
    EXPECT_GE(asker.frameWidth,
              MessageBoxTitle::leastWidth(QFontMetrics(bold).horizontalAdvance(asker.shownTitle), available));
    w.setAsker(&m_script);
}

// The box naming the copy that the update of a file too old for the schema steps makes stands over the main window,
// told so to the window manager and stacked above it, with the keyboard; Escape closes it as its Ok does (the update
// goes on), and the keyboard goes back to the main window.
TEST_F(DatabaseRefusalOnDisplayChild, TheUpdatesBackupBoxStandsOverTheWindowWithTheKeyboard)
{
    shelltest::EnglishTranslation english;
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    ASSERT_TRUE(probe.connected());
    XvfbTest::DisplayInput input(QProcessEnvironment::systemEnvironment());
    RealBoxesAsker asker;
    MainWindow& w = window();
    w.setAsker(&asker);
    w.resize(1200, 800);
    w.show();
    ASSERT_TRUE(XvfbTest::exposed(&w));
    ASSERT_TRUE(EventWait::until([&] { return probe.activeWindow() == w.winId(); }, XvfbTest::kWaitMs));
    const QString old = m_folder.file(QStringLiteral("user_1004.db"));
    resultsFile(old, 1004);

    XvfbTest::BoxLook look;
    XvfbTest::lookAtTheNextBox(
        probe, input, &w,
        qEnvironmentVariable(kRefusalShotsVariable) + QLatin1Char('/') + QLatin1String(kUpdateBackupShot), look);
    EXPECT_TRUE(checkedAfter([&] { EXPECT_TRUE(w.loadBackupDB(old)); }));
    EXPECT_TRUE(XvfbTest::lookEnded(look, 60000));
    ASSERT_EQ(asker.acknowledged.size(), 1);
    XvfbTest::expectOverItsWindow(probe, look, &w, asker.acknowledged.first().section(QStringLiteral(": "), 1));
    EXPECT_EQ(m_manager.started, 1);
    w.setAsker(&m_script);
    LoaderWindow::deleteInstance();
}

TEST(DatabaseRefusalOnDisplay, NewerVersionBoxKeepsItsTitleWhole)
{
    if (!qEnvironmentVariableIsEmpty(kRefusalShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QVector<QImage> shots = XvfbTest::childShots(
        QStringLiteral("DatabaseRefusalOnDisplayChild.NewerVersionBoxKeepsItsTitleWhole"), kRefusalShotsVariable,
        QStringLiteral(KELVO_ARTIFACTS_DIR), {QLatin1String(kNewerShot)}, 120000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
    EXPECT_TRUE(XvfbTest::hasColours(shots.at(0), 16, 9));
}

TEST(DatabaseRefusalOnDisplay, TheUpdatesBackupBoxStandsOverTheWindowWithTheKeyboard)
{
    if (const char* missing = XvfbTest::missingForTyping(kRefusalShotsVariable))
        GTEST_SKIP() << missing;
    const QVector<QImage> shots = XvfbTest::childShots(
        QStringLiteral("DatabaseRefusalOnDisplayChild.TheUpdatesBackupBoxStandsOverTheWindowWithTheKeyboard"),
        kRefusalShotsVariable, QStringLiteral(KELVO_ARTIFACTS_DIR), {QLatin1String(kUpdateBackupShot)}, 120000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
    EXPECT_TRUE(XvfbTest::hasColours(shots.at(0), 16, 9));
}

} // namespace
