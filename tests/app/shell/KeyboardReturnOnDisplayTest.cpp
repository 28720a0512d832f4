// Where the keyboard is after every box and wait of the main window, on a real X display with a window manager:
// this test program runs itself again on an X server of its own with openbox, where the child shows the main
// window, gives the keyboard to one of its widgets, and takes each road that shows a box or a wait: Load database
// and Recent files typed and chosen as a user does (the file dialog, the wait wheels of the file's check and
// load), the "Database too large" box, a question, a wait wheel and the progress boxes of an import, archive or
// purge and of a deletion. Every box is the real one, closed with Return typed on the display.
// After each road the window manager and the program give the keyboard to the main window, to the widget that had
// it, the main window stands above the program's other windows, and the next shortcut typed on the display
// reaches the main window. A screenshot after the last road goes into the build tree's artifacts.
#include "DatabaseCommandsFixture.h"
#include "DesktopSession.h"
#include "DisplayInput.h"
#include "ShellTestSupport.h"

#include "widgets/AppContext.h"
#include "widgets/ControllersDbLoadingWheelDelete.h"
#include "widgets/ControllersDbLoadingWheelImportExport.h"
#include "widgets/KeyboardReturn.h"
#include "widgets/LoadingWheel.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

const char* const kKeyboardShotsVariable = "KELVO_KEYBOARD_RETURN_SHOTS";
const char* const kShot = "keyboard-after-the-boxes.png";

XvfbTest::DisplayInput input()
{
    return XvfbTest::DisplayInput(QProcessEnvironment::systemEnvironment());
}

// Shows the real boxes and closes each with Return typed on the display once it has the keyboard; one that never
// gets it is closed after a while, noted.
class ReturnTypingAsker : public ScriptedAsker {
public:
    bool acknowledge(QWidget* parent, const QString& title, const QString& text) override
    {
        ScriptedAsker::acknowledge(parent, title, text);
        return typeReturn([&] { return UserAsker::acknowledge(parent, title, text); });
    }
    bool askYesNo(QWidget* parent, const QString& title, const QString& text, bool yesIsDefault) override
    {
        ScriptedAsker::askYesNo(parent, title, text, yesIsDefault);
        return typeReturn([&] { return UserAsker::askYesNo(parent, title, text, yesIsDefault); });
    }
    // The real file dialog, the name of the next file typed into it.
    QString openFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) override
    {
        const QString typed = ScriptedAsker::openFileName(parent, caption, folder, filter);
        QString chosen;
        typeReturn(
            [&] {
                chosen = UserAsker::openFileName(parent, caption, folder, filter);
                return true;
            },
            typed);
        return chosen;
    }
    QStringList unanswered;

private:
    // Runs the box; once it has the keyboard, types the text, if any, and Return.
    bool typeReturn(const std::function<bool()>& box, const QString& text = QString())
    {
        QTimer watch;
        int waited = 0;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            waited += 50;
            auto* shown = qobject_cast<QDialog*>(QApplication::activeWindow());
            if (shown && shown->isVisible()) {
                watch.stop();
                if (!text.isEmpty())
                    input().type(text);
                input().keys({QStringLiteral("Return")});
            } else if (waited > 20000) {
                watch.stop();
                for (QWidget* widget : QApplication::topLevelWidgets())
                    if (auto* open = qobject_cast<QDialog*>(widget); open && open->isVisible()) {
                        unanswered << open->windowTitle();
                        open->done(QDialog::Accepted);
                    }
            }
        });
        watch.start(50);
        return box();
    }
};

class KeyboardReturnOnDisplayChild : public DatabaseCommandsFixture {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kKeyboardShotsVariable))
            GTEST_SKIP() << "run by KeyboardReturnOnDisplay on an X display of its own";
        DatabaseCommandsFixture::SetUp();
    }
};

TEST_F(KeyboardReturnOnDisplayChild, EveryBoxAndWaitGivesTheKeyboardBackToTheMainWindow)
{
    KeyboardReturn::watch();
    ReturnTypingAsker asker;
    MainWindow& w = window();
    AppContext::setMainWindow(&w);
    AppContext::setUserAsker(&asker);
    w.setAsker(&asker);
    w.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    ASSERT_TRUE(probe.connected());
    // A shortcut of the main window's own, counted.
    QAction shortcut(&w);
    shortcut.setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    w.addAction(&shortcut);
    int reached = 0;
    QObject::connect(&shortcut, &QAction::triggered, [&] { ++reached; });
    // The user works in a list of the main window.
    QWidget* typing = nullptr;
    for (QAbstractItemView* view : w.findChildren<QAbstractItemView*>())
        if (!typing && view->isVisible() && view->isEnabled() && view->focusPolicy() != Qt::NoFocus)
            typing = view;
    ASSERT_NE(typing, nullptr);
    w.activateWindow();
    typing->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(eventually([&] { return probe.activeWindow() == w.winId() && QApplication::focusWidget() == typing; }));

    const QString other = currentFile(QStringLiteral("other.db"));
    const QString third = currentFile(QStringLiteral("third.db"));
    const QString defaultFile = loaded();
    const struct {
        const char* name;
        std::function<void()> road;
    } roads[] = {
        {"Load database",
         [&] {
             // Remembered: the menu lists it once the load of another file has built the list again.
             Settings::getInstance()->addRecentFile(third);
             asker.files = {other};
             EXPECT_TRUE(loadsAfter([&] { input().keys({QStringLiteral("ctrl+b")}); }));
         }},
        {"Recent files",
         [&] {
             QMenu* recent = w.findChild<QMenu*>(QStringLiteral("menuRecentFile"));
             ASSERT_NE(recent, nullptr);
             QAction* action = nullptr;
             for (QAction* entry : recent->actions())
                 if (entry->text() == third)
                     action = entry;
             ASSERT_NE(action, nullptr);
             EXPECT_TRUE(loadsAfter([&] { action->trigger(); }));
         }},
        {"Database too large", [&] { w.onDatabaseSizeWarning(defaultFile, 1); }},
        {"a question", [&] { asker.askYesNo(&w, QStringLiteral("Question"), QStringLiteral("Go on?"), true); }},
        {"a wait wheel",
         [&] {
             auto* wheel = new LoadingWheel(&w, false);
             wheel->setText(QStringLiteral("Please wait"));
             wheel->show();
             EXPECT_TRUE(QTest::qWaitForWindowExposed(wheel));
             QTest::qWait(300);
             wheel->ondestroy();
         }},
        {"the progress box of an import, an archive or a purge",
         [&] {
             auto* progress = new ControllersDbLoadingWheelImportExport(&w);
             progress->show();
             EXPECT_TRUE(QTest::qWaitForWindowExposed(progress));
             QTest::qWait(300);
             progress->hide();
             progress->deleteLater();
         }},
        {"the progress box of a deletion",
         [&] {
             auto* progress = new ControllersDbLoadingWheelDelete(&w);
             progress->show();
             EXPECT_TRUE(QTest::qWaitForWindowExposed(progress));
             QTest::qWait(300);
             progress->ondestroy();
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        road.road();
        // Once the road's boxes and wheels are gone (the tree's own wheel after a load too), the program has
        // given the keyboard back, and the window manager follows.
        const auto othersShown = [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top != &w && top->isVisible() && qobject_cast<QDialog*>(top))
                    return true;
            return false;
        };
        EXPECT_TRUE(eventually([&] {
            return !othersShown() && QApplication::activeWindow() == &w && QApplication::focusWidget() == typing
                   && probe.activeWindow() == w.winId();
        })) << "the keyboard is at \""
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nowhere")
            << "\", the window manager's active window " << probe.title(probe.activeWindow()).toStdString();
        // The main window stands above the program's other windows still on the screen list.
        const QVector<uint32_t> stacking = probe.stackingOrder();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != &w && top->isVisible() && top->internalWinId()) {
                ADD_FAILURE() << "still shown: " << top->metaObject()->className();
                EXPECT_GT(stacking.indexOf(static_cast<uint32_t>(w.winId())),
                          stacking.indexOf(static_cast<uint32_t>(top->winId())));
            }
        // The next shortcut typed reaches the main window.
        const int before = reached;
        ASSERT_TRUE(input().keys({QStringLiteral("ctrl+g")}));
        EXPECT_TRUE(eventually([&] { return reached > before; })) << "the shortcut was lost";
    }
    EXPECT_TRUE(asker.unanswered.isEmpty())
        << asker.unanswered.join(QStringLiteral(", ")).toStdString() << ": never had the keyboard";
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPixmap shot = screen ? screen->grabWindow(0) : QPixmap();
    EXPECT_TRUE(!shot.isNull()
                && shot.save(qEnvironmentVariable(kKeyboardShotsVariable) + QLatin1Char('/') + QLatin1String(kShot)));
    w.setAsker(&m_script);
    AppContext::setUserAsker(nullptr);
    AppContext::setMainWindow(nullptr);
}

TEST(KeyboardReturnOnDisplay, EveryBoxAndWaitGivesTheKeyboardBackToTheMainWindow)
{
    if (!qEnvironmentVariableIsEmpty(kKeyboardShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    if (!XvfbTest::DisplayInput::installed())
        GTEST_SKIP() << "xdotool is missing: scripts/install-deps installs it";
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("KeyboardReturnOnDisplayChild.*"),
                                                       kKeyboardShotsVariable, QStringLiteral(KELVO_ARTIFACTS_DIR),
                                                       {QLatin1String(kShot)}, 110000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
}

} // namespace
