// The main window's Help menu and its About box on a real X display with a window manager, in English, reached
// with the pointer as a user reaches them: this test program runs itself again on an X server of its own with
// openbox, where the child opens the menu, chooses its About entry and saves a screenshot of the whole screen at
// each step into the build tree's artifacts; the version area of the result window shows the version alone.
#include "DatabaseCommandsFixture.h"
#include "DesktopSession.h"
#include "DisplayInput.h"
#include "QuestionBoxesOnDisplay.h"
#include "ShellTestSupport.h"

#include "resultwindows/ResultsWindow.h"
#include "resultwindows/ResultsWindowTexts.h"
#include "shell/AboutDialog.h"
#include "shell/MainWindowForm.h"
#include "widgets/StatusBar.h"

#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <memory>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace helpmenuondisplaytest {

namespace {

const char* const kShotsVariable = "KELVO_HELP_MENU_SHOTS";
const char* const kMenuShot = "analyzer-help-menu.png";
const char* const kAboutShot = "analyzer-about-dialog.png";

// The whole screen once the part at drawn is drawn.
bool saveScreen(const char* name, const QRect& drawn)
{
    return XvfbTest::saveScreen(kShotsVariable, QLatin1String(name), drawn);
}

// Runs only as the child that the test below starts on its display.
class HelpMenuOnDisplayChild : public DatabaseCommandsFixture {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kShotsVariable))
            GTEST_SKIP() << "run by HelpMenuOnDisplay on an X display of its own";
        DatabaseCommandsFixture::SetUp();
    }
    void TearDown() override
    {
        if (!qEnvironmentVariableIsEmpty(kShotsVariable))
            DatabaseCommandsFixture::TearDown();
    }
};

TEST_F(HelpMenuOnDisplayChild, AboutEntryOfTheHelpMenuShowsTheAboutBox)
{
    shelltest::EnglishTranslation english;
    QCoreApplication::setApplicationVersion(QString::fromLatin1(AboutDialog::kProgramVersion));
    MainWindow& w = window();
    w.move(0, 0);
    w.resize(1200, 720);
    w.show();
    ASSERT_TRUE(XvfbTest::exposed(&w));

    // The version area at the bottom right: the version alone.
    ASSERT_FALSE(w.resultWindows().isEmpty());
    EXPECT_EQ(w.resultWindows().first()->statusBarWidget()->getText(ResultsWindowTexts::kVersionArea),
              QStringLiteral("v1.5.7.3"));

    XvfbTest::DisplayInput input(QProcessEnvironment::systemEnvironment());
    QMenuBar* bar = w.form()->menuBar;
    QMenu* help = w.helpMenu();
    ASSERT_TRUE(input.click(bar->mapToGlobal(bar->actionGeometry(help->menuAction()).center())));
    ASSERT_TRUE(DatabaseCommandsFixture::eventually([&] { return help->isVisible(); })) << "the Help menu did not open";
    QAction* about = w.form()->actionAbout;
    ASSERT_TRUE(help->actions().contains(about));
    EXPECT_EQ(about->text(), QStringLiteral("About"));
    EXPECT_TRUE(saveScreen(kMenuShot, help->geometry()));

    ASSERT_TRUE(input.click(help->mapToGlobal(help->actionGeometry(about).center())));
    AboutDialog* box = nullptr;
    ASSERT_TRUE(DatabaseCommandsFixture::eventually([&] {
        box = w.findChild<AboutDialog*>();
        return box && box->isVisible();
    })) << "the About box did not open";
    ASSERT_TRUE(XvfbTest::exposed(box));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("About"));
    // Above the main window with the keyboard; Escape closes it as its OK does, and the keyboard goes back to the
    // main window.
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    ASSERT_TRUE(probe.connected());
    EXPECT_EQ(XvfbTest::keyboardAt(probe, box), QString());
    EXPECT_EQ(XvfbTest::misstacked(probe, {&w, box}), QString());
    EXPECT_TRUE(saveScreen(kAboutShot, probe.framedGeometryOnceFramed(box->winId())));
    ASSERT_TRUE(input.keys({QStringLiteral("Escape")}));
    EXPECT_TRUE(DatabaseCommandsFixture::eventually([&] { return !box->isVisible(); })) << "Escape left the box";
    EXPECT_EQ(XvfbTest::keyboardAt(probe, &w), QString());
    w.hide();
}

TEST(HelpMenuOnDisplay, AboutEntryOfTheHelpMenuShowsTheAboutBox)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    if (!XvfbTest::DisplayInput::installed())
        GTEST_SKIP() << "xdotool is missing: scripts/install-deps installs it";
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("HelpMenuOnDisplayChild.*"), kShotsVariable,
                                                       QStringLiteral(KELVO_ARTIFACTS_DIR),
                                                       {QLatin1String(kMenuShot), QLatin1String(kAboutShot)}, 120000);
    ASSERT_EQ(shots.size(), 2);
    for (const QImage& shot : shots) {
        EXPECT_FALSE(shot.isNull());
        EXPECT_TRUE(XvfbTest::hasColours(shot, 8, 5));
    }
}

} // namespace

} // namespace helpmenuondisplaytest
