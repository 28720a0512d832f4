// The controllers tree's three questions (a new name, a deletion, the number of last results) on a real X display
// with a window manager (this program runs itself again on an X server of its own with openbox), asked as the panel
// asks them over the maximised main window while the user is in the tree: each question stands above the main
// window with the keyboard, Escape is its Cancel (nothing is called back), and once it has gone the keyboard is back
// in the field beside the tree; a click on the main window, which the question holds, leaves the question above it
// with the keyboard, Escape still its Cancel. Where the keyboard is, is asked of the display server (where its keys
// go) and of the window manager, and a click is looked at only once the window manager has done with it.
// The screenshot after the last such click stays in the build tree's artifacts.
#include "ControllersTreeBuildFixture.h"
#include "DisplayInput.h"
#include "HeldWriteTransaction.h"
#include "OnScreenSupport.h"
#include "OtherProgramTransaction.h"

#include "controllerstree/ControllerTreePanel.h"
#include "controllerstree/TreePanelDialogs.h"
#include "widgets/AppContext.h"
#include "widgets/ControllersDBLoadingWheel.h"
#include "widgets/HeldEditRetry.h"
#include "widgets/KeyboardReturn.h"
#include "widgets/LoadingWheel.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

#include <cstring>
#include <functional>
#include <xcb/xcb.h>

namespace treequestionsonscreentest {

namespace {

using controllerstreetest::comesTrue;

const char* const kShotsVariable = "KELVO_TREE_QUESTIONS_SHOTS";
const char* const kQuestionShot = "tree-question-over-the-main-window.png";
const char* const kReadWaitsShot = "tree-read-waits-for-another-program.png";
const char* const kReadGivenUpShot = "tree-read-given-up-for-another-program.png";

// The maximised main window of the test: a controllers tree panel (made without a parent and laid out in the window,
// as the result window's form has it) over a field where the user types (the tree stays hidden until its model is
// built).
struct MainWithPanel {
    MainWithPanel() : panel(new ControllerTreePanel()), field(new QLineEdit(&main))
    {
        main.setWindowTitle(QStringLiteral("Kelvo Analyzer"));
        auto* layout = new QVBoxLayout(&main);
        layout->addWidget(panel);
        field->setObjectName(QStringLiteral("field"));
        layout->addWidget(field);
    }
    ~MainWithPanel() { AppContext::setMainWindow(nullptr); }
    // Shows the window as the program's main window, the keyboard in the field.
    bool withTheKeyboardInTheField(XvfbTest::DisplayProbe& probe)
    {
        main.showMaximized();
        if (!QTest::qWaitForWindowExposed(&main))
            return false;
        AppContext::setMainWindow(&main);
        main.activateWindow();
        if (!comesTrue([&] { return probe.activeWindow() == main.winId(); }))
            return false;
        field->setFocus(Qt::MouseFocusReason);
        return comesTrue([&] { return QApplication::focusWidget() == field; });
    }

    QWidget main;
    ControllerTreePanel* panel;
    QLineEdit* field;
};

// Counts the button releases that reach a window of the program, as core events or as the input extension's (Qt
// takes the mouse through the latter where the server has it). openbox holds a click on a window it manages until
// it has handled the press (the keyboard, the stacking) and only then lets it through, so a release seen here tells
// that the window manager has done with the click.
class ReleasesSeen : public QAbstractNativeEventFilter {
public:
    ReleasesSeen(XvfbTest::DisplayProbe& probe, quint64 window)
        : itsWindow(static_cast<uint32_t>(window)), itsInputOpcode(probe.extensionOpcode("XInputExtension"))
    {
        QAbstractEventDispatcher::instance()->installNativeEventFilter(this);
    }
    ~ReleasesSeen() override { QAbstractEventDispatcher::instance()->removeNativeEventFilter(this); }
    ReleasesSeen(const ReleasesSeen&) = delete;
    ReleasesSeen& operator=(const ReleasesSeen&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, long*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const uint8_t kind = event->response_type & 0x7f;
        if (kind == XCB_BUTTON_RELEASE
            && reinterpret_cast<const xcb_button_release_event_t*>(event)->event == itsWindow)
            ++count;
        // An input extension event: its kind at byte 8, the window it is reported to at byte 24.
        const auto* bytes = static_cast<const uint8_t*>(message);
        uint16_t extensionKind = 0;
        uint32_t window = 0;
        std::memcpy(&extensionKind, bytes + 8, sizeof extensionKind);
        std::memcpy(&window, bytes + 24, sizeof window);
        const uint16_t kButtonRelease = 5;
        if (kind == XCB_GE_GENERIC && itsInputOpcode != 0 && bytes[1] == itsInputOpcode
            && extensionKind == kButtonRelease && window == itsWindow)
            ++count;
        return false;
    }

    int count = 0;

private:
    uint32_t itsWindow;
    uint8_t itsInputOpcode;
};

class TreeQuestionsOnScreenChild : public controllerstreetest::MadeDatabaseOnScreen {
protected:
    TreeQuestionsOnScreenChild() : MadeDatabaseOnScreen(kShotsVariable, "TreeQuestionsOnScreen") {}
};

} // namespace

TEST_F(TreeQuestionsOnScreenChild, EachQuestionHasTheKeyboardAndEscapeGivesItBackToTheTree)
{
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    ASSERT_TRUE(probe.connected());
    XvfbTest::DisplayInput input(QProcessEnvironment::systemEnvironment());
    KeyboardReturn::watch();

    MainWithPanel shown;
    ASSERT_TRUE(shown.withTheKeyboardInTheField(probe));
    QWidget& main = shown.main;
    ControllerTreePanel* panel = shown.panel;
    QLineEdit* tree = shown.field;

    TreePanelDialogs dialogs;
    int calledBack = 0;
    const struct {
        const char* name;
        std::function<void()> ask;
    } questions[] = {
        {"a new name",
         [&] {
             dialogs.askNewName(panel, QStringLiteral("Working area"), QStringLiteral("Area 4"),
                                {QStringLiteral("Area 1")}, [&](QString) { ++calledBack; });
         }},
        {"a deletion", [&] { dialogs.confirmDelete(panel, [&] { ++calledBack; }); }},
        {"the number of last results", [&] { dialogs.askNumberToRetrieve(panel, [&] { ++calledBack; }); }},
    };
    // The keyboard at the window as the window manager and the display server (where the keys go) tell, and at
    // the widget in the program.
    const auto keyboardAt = [&](QWidget* window, const std::function<bool()>& inProgram) {
        return comesTrue([&] {
            return probe.activeWindow() == window->winId() && probe.inputFocus() == window->winId() && inProgram();
        });
    };
    const auto keyboardInTheField = [&] {
        return keyboardAt(&main, [&] { return QApplication::focusWidget() == tree; });
    };
    const auto keyboardInTheBox = [&](QDialog* box) {
        return keyboardAt(box, [&] { return box->isAncestorOf(QApplication::focusWidget()); });
    };
    for (const auto& question : questions) {
        SCOPED_TRACE(question.name);
        question.ask();
        QPointer<QDialog> box = dialogs.openDialog();
        ASSERT_TRUE(box);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.data()));
        EXPECT_TRUE(keyboardInTheBox(box)) << "the keyboard is at " << probe.title(probe.activeWindow()).toStdString()
                                           << ", its keys go to " << probe.title(probe.inputFocus()).toStdString();
        const QVector<uint32_t> stacking = probe.stackingOrder();
        EXPECT_GT(stacking.indexOf(static_cast<uint32_t>(box->winId())),
                  stacking.indexOf(static_cast<uint32_t>(main.winId())))
            << "the question is under the main window";
        ASSERT_TRUE(input.keys({QStringLiteral("Escape")}));
        EXPECT_TRUE(comesTrue([&] { return !box || !box->isVisible(); })) << "Escape left the question open";
        if (box && box->isVisible())
            box->reject();
        EXPECT_EQ(calledBack, 0);
        EXPECT_TRUE(keyboardInTheField()) << "the keyboard is at " << probe.title(probe.activeWindow()).toStdString();

        // Asked again, then a click on the main window away from the question: the question, which holds the
        // main window, stays above it, in sight, and keeps the keyboard, so that Escape is still its Cancel.
        question.ask();
        box = dialogs.openDialog();
        ASSERT_TRUE(box);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.data()));
        ASSERT_TRUE(keyboardInTheBox(box));
        const QRect frame = probe.geometry(box->winId());
        const int middle = main.geometry().center().y();
        ReleasesSeen released(probe, main.winId());
        ASSERT_TRUE(
            input.click(frame.left() > 200 ? QPoint(100, middle) : QPoint(main.geometry().right() - 100, middle)));
        ASSERT_TRUE(comesTrue([&] { return released.count > 0; })) << "the click never reached the main window";
        const QVector<uint32_t> after = probe.stackingOrder();
        EXPECT_GT(after.indexOf(static_cast<uint32_t>(box->winId())),
                  after.indexOf(static_cast<uint32_t>(main.winId())))
            << "the question went under the main window";
        EXPECT_TRUE(keyboardInTheBox(box))
            << "after the click the keyboard is at " << probe.title(probe.activeWindow()).toStdString()
            << ", its keys go to " << probe.title(probe.inputFocus()).toStdString();
        EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(
            qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(kQuestionShot)));
        ASSERT_TRUE(input.keys({QStringLiteral("Escape")}));
        EXPECT_TRUE(comesTrue([&] { return !box; })) << "Escape after the click left the question open";
        if (box)
            box->reject();
        EXPECT_EQ(calledBack, 0);
        EXPECT_TRUE(keyboardInTheField()) << "the keyboard is at " << probe.title(probe.activeWindow()).toStdString();
    }
}

// The tree read again while another program holds the results file (it writes it, keeping its readers out): the
// tree's wait box says so above the main window, whole on the screen, and leaves the keyboard in the field. Held
// past the reading's bound, the tree is not read, and a box above the main window says why, with the keyboard,
// Escape its Ok, the keyboard back in the field once it has gone.
TEST_F(TreeQuestionsOnScreenChild, ATreeReadThatWaitsForAnotherProgramIsToldAboveTheMainWindow)
{
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    ASSERT_TRUE(probe.connected());
    XvfbTest::DisplayInput input(QProcessEnvironment::systemEnvironment());
    KeyboardReturn::watch();
    AppContext::setUserAsker(nullptr);
    MainWithPanel shown;
    ASSERT_TRUE(shown.withTheKeyboardInTheField(probe));
    QWidget& main = shown.main;
    ControllerTreePanel* panel = shown.panel;
    const auto keyboardInTheField = [&] {
        return comesTrue([&] {
            return probe.activeWindow() == main.winId() && probe.inputFocus() == main.winId()
                   && QApplication::focusWidget() == shown.field;
        });
    };
    const auto above = [&](QWidget* box) {
        const QVector<uint32_t> stacking = probe.stackingOrder();
        return stacking.indexOf(static_cast<uint32_t>(box->winId()))
               > stacking.indexOf(static_cast<uint32_t>(main.winId()));
    };
    // The screen, once drawn.
    const auto save = [](const char* name) {
        return XvfbTest::DisplayProbe(qgetenv("DISPLAY"))
            .drawnScreenshot()
            .save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(name));
    };
    QSignalSpy stopped(panel, &ControllerTreePanel::stopLoadingWheel);
    panel->loadModel();
    ASSERT_TRUE(comesTrue([&] { return !stopped.isEmpty(); }));
    ASSERT_TRUE(keyboardInTheField());
    {
        // The hold outlasts the reading's bound on any machine: it ends when the test lets go.
        apptest::BusyTimeoutScope timeout(600000);
        apptest::OtherProgramTransaction holder(file(), {QStringLiteral("SELECT 1")},
                                                QStringLiteral("BEGIN EXCLUSIVE"));
        ASSERT_TRUE(holder.inside()) << holder.said();
        stopped.clear();
        panel->onModelChangeFromDeletion();
        QPointer<ControllersDBLoadingWheel> wheel;
        EXPECT_TRUE(comesTrue([&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<ControllersDBLoadingWheel*>(widget);
                    box && box->isVisible() && box->messageLabel()->text().contains(LoadingWheel::heldFileText()))
                    wheel = box;
            return !wheel.isNull();
        })) << "no wait box told the other program";
        if (wheel) {
            EXPECT_TRUE(comesTrue([&] { return above(wheel); })) << "the wait box is under the main window";
            EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(probe.geometry(wheel->winId())));
            EXPECT_TRUE(comesTrue([&] {
                return QRect(main.geometry().center() - QPoint(20, 20), QSize(40, 40))
                    .contains(probe.geometry(wheel->winId()).center());
            })) << "the grown box left the middle of the main window";
            QLabel* label = wheel->messageLabel();
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << "the note is cut";
            EXPECT_TRUE(keyboardInTheField())
                << "the keyboard is at " << probe.title(probe.activeWindow()).toStdString();
            EXPECT_TRUE(save(kReadWaitsShot));
        }
        EXPECT_TRUE(holder.end(QStringLiteral("ROLLBACK"))) << holder.said();
        EXPECT_TRUE(comesTrue([&] { return !stopped.isEmpty(); }));
        EXPECT_EQ(panel->getControllersTree()->rowCount(), 1);
    }
    // A short bound gives the reading up within a second.
    apptest::BusyTimeoutScope timeout(100);
    apptest::OtherProgramTransaction holder(file(), {QStringLiteral("SELECT 1")}, QStringLiteral("BEGIN EXCLUSIVE"));
    ASSERT_TRUE(holder.inside()) << holder.said();
    // The box is looked at from within its own loop: it holds the program until it is answered.
    bool looked = false;
    QTimer look;
    look.setInterval(20);
    QObject::connect(&look, &QTimer::timeout, [&] {
        const QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || looked)
            return;
        looked = true;
        look.stop();
        EXPECT_TRUE(holder.end(QStringLiteral("ROLLBACK"))) << holder.said();
        EXPECT_EQ(box->text(), HeldEditRetry::text(HeldEditRetry::kRead.held));
        EXPECT_EQ(box->parentWidget(), &main);
        EXPECT_TRUE(comesTrue([&] { return !box || (probe.activeWindow() == box->winId() && above(box)); }))
            << "the keyboard is at " << probe.title(probe.activeWindow()).toStdString();
        EXPECT_TRUE(save(kReadGivenUpShot));
        EXPECT_TRUE(input.keys({QStringLiteral("Escape")}));
        EXPECT_TRUE(comesTrue([&] { return !box || !box->isVisible(); })) << "Escape left the box open";
        if (box && box->isVisible())
            box->accept();
    });
    look.start();
    stopped.clear();
    panel->onModelChangeFromDeletion();
    EXPECT_TRUE(comesTrue([&] { return looked && !stopped.isEmpty() && !QApplication::activeModalWidget(); }))
        << "no box told the reading given up";
    EXPECT_TRUE(keyboardInTheField()) << "the keyboard is at " << probe.title(probe.activeWindow()).toStdString();
}

TEST(TreeQuestionsOnScreen, EachQuestionHasTheKeyboardAndEscapeGivesItBackToTheTree)
{
    if (const char* missing = XvfbTest::missingForTyping(kShotsVariable))
        GTEST_SKIP() << missing;
    controllerstreetest::ensureApplication();
    controllerstreetest::expectOneChildShot(
        QStringLiteral("TreeQuestionsOnScreenChild.EachQuestionHasTheKeyboardAndEscapeGivesItBackToTheTree"),
        kShotsVariable, kQuestionShot);
}

TEST(TreeQuestionsOnScreen, ATreeReadThatWaitsForAnotherProgramIsToldAboveTheMainWindow)
{
    if (const char* missing = XvfbTest::missingForTyping(kShotsVariable))
        GTEST_SKIP() << missing;
    controllerstreetest::ensureApplication();
    const QVector<QImage> shots = XvfbTest::childShots(
        QStringLiteral("TreeQuestionsOnScreenChild.ATreeReadThatWaitsForAnotherProgramIsToldAboveTheMainWindow"),
        kShotsVariable, QStringLiteral(KELVO_ARTIFACTS_DIR),
        {QLatin1String(kReadWaitsShot), QLatin1String(kReadGivenUpShot)}, 120000);
    ASSERT_EQ(shots.size(), 2);
    for (const QImage& shot : shots)
        EXPECT_FALSE(shot.isNull());
}

} // namespace treequestionsonscreentest
