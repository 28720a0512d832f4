// The database archive configuration on a real X display with a window manager (this test program runs itself
// again on an X server of its own with openbox): opened from the main window's menu entry, the database purged
// from it as a user does (the button clicked on the display, OK typed on the question, Return on the box that
// tells the end). Afterwards the dialog stands above the main window with the keyboard, and Escape typed closes
// it; a screenshot after the purge goes into the build tree's artifacts.
#include "DatabaseCommandsFixture.h"
#include "DesktopSession.h"
#include "DisplayInput.h"
#include "EventWait.h"
#include "ReturnTypingAsker.h"

#include "widgets/AppContext.h"
#include "widgets/DbArchiveConfigurationDialog.h"
#include "widgets/KeyboardReturn.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace archiveconfigurationondisplaytest {

namespace {

const char* const kShotsVariable = "KELVO_ARCHIVE_CONFIGURATION_SHOTS";
const char* const kShot = "archive-configuration-after-purge.png";

// Whether the condition comes to hold and still holds a moment later (the window manager passes the keyboard
// from a closed box to the next window by way of no window).
template <typename Condition>
bool settled(Condition condition)
{
    return EventWait::until(condition, 20000) && (QTest::qWait(300), condition());
}

DbArchiveConfigurationDialog* shownDialog()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<DbArchiveConfigurationDialog*>(window); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// A box or a wait of the program still on the screen.
bool boxShown()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && (qobject_cast<QMessageBox*>(window) || qobject_cast<LoadingWheel*>(window)))
            return true;
    return false;
}

class ArchiveConfigurationOnDisplayChild : public DatabaseCommandsFixture {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kShotsVariable))
            GTEST_SKIP() << "run by ArchiveConfigurationOnDisplay on an X display of its own";
        DatabaseCommandsFixture::SetUp();
    }
};

TEST_F(ArchiveConfigurationOnDisplayChild, AfterThePurgeTheDialogStandsAboveTheMainWindowWithTheKeyboard)
{
    shelltest::ReturnTypingAsker asker;
    MainWindow& w = window();
    asker.serve(w);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    ASSERT_TRUE(probe.connected());
    XvfbTest::DisplayInput input(QProcessEnvironment::systemEnvironment());
    w.activateWindow();
    ASSERT_TRUE(settled([&] { return probe.activeWindow() == w.winId(); }));

    auto* entry = w.findChild<QAction*>(QStringLiteral("actionDatabaseArchiveConfiguration"));
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    const QPointer<DbArchiveConfigurationDialog> dialog = shownDialog();
    ASSERT_FALSE(dialog.isNull());
    ASSERT_TRUE(settled([&] { return probe.activeWindow() == dialog->winId(); }));

    // Purge the database, clicked; OK typed on the question; Return typed on the box that tells the end.
    auto* purge = dialog->findChild<QPushButton*>(QStringLiteral("btnPurgeCurrentDb"));
    ASSERT_NE(purge, nullptr);
    ASSERT_TRUE(input.click(purge->mapToGlobal(purge->rect().center())));
    const auto told = [&] { return asker.acknowledged.size() + asker.informations.size(); };
    ASSERT_TRUE(EventWait::until([&] { return told() == 1 && !boxShown(); }, 60000))
        << asker.confirmations.size() << " question(s), " << told() << " end(s) told";
    EXPECT_EQ(asker.acknowledged.size(), 1) << "the end told over the dialog";
    EXPECT_EQ(asker.confirmations.size(), 1);
    EXPECT_TRUE(asker.unanswered.isEmpty()) << asker.unanswered.join(QStringLiteral(", ")).toStdString();
    ASSERT_FALSE(dialog.isNull());

    // The dialog above the main window, with the keyboard, for the program and the window manager alike.
    EXPECT_TRUE(settled([&] {
        return QApplication::activeWindow() == dialog && probe.activeWindow() == dialog->winId();
    })) << "the window manager's active window is \""
        << probe.title(probe.activeWindow()).toStdString() << "\"";
    const QVector<uint32_t> stacking = probe.stackingOrder();
    EXPECT_GT(stacking.indexOf(static_cast<uint32_t>(dialog->winId())),
              stacking.indexOf(static_cast<uint32_t>(w.winId())));
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPixmap shot = screen ? screen->grabWindow(0) : QPixmap();
    EXPECT_TRUE(!shot.isNull()
                && shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(kShot)));

    // Escape typed closes it, and the keyboard is back in the main window.
    ASSERT_TRUE(input.keys({QStringLiteral("Escape")}));
    EXPECT_TRUE(EventWait::until([&] { return dialog.isNull() || !dialog->isVisible(); }, 10000));
    EXPECT_TRUE(settled([&] { return probe.activeWindow() == w.winId(); }));
    w.setAsker(&m_script);
    AppContext::setUserAsker(nullptr);
    AppContext::setMainWindow(nullptr);
}

TEST(ArchiveConfigurationOnDisplay, AfterThePurgeTheDialogStandsAboveTheMainWindowWithTheKeyboard)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    if (!XvfbTest::DisplayInput::installed())
        GTEST_SKIP() << "xdotool is missing: scripts/install-deps installs it";
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("ArchiveConfigurationOnDisplayChild.*"),
                                                       kShotsVariable, QStringLiteral(KELVO_ARTIFACTS_DIR),
                                                       {QLatin1String(kShot)}, 120000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
}

} // namespace

} // namespace archiveconfigurationondisplaytest
