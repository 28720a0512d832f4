// The controllers tree's three questions (a new name, a deletion, the number of last results) on a real X display
// with a window manager (this program runs itself again on an X server of its own with openbox), asked as the panel
// asks them over the maximised main window while the user is in the tree: each question stands above the main
// window with the keyboard, Escape is its Cancel (nothing is called back), and once it has gone the keyboard is back
// in the field beside the tree; a click on the main window, which the question holds, leaves the question above it
// with the keyboard, Escape still its Cancel.
// The screenshot after the last such click stays in the build tree's artifacts.
#include "ControllersTreeBuildFixture.h"
#include "DisplayInput.h"
#include "OnScreenSupport.h"

#include "controllerstree/ControllerTreePanel.h"
#include "controllerstree/TreePanelDialogs.h"
#include "widgets/AppContext.h"
#include "widgets/KeyboardReturn.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>

#include <functional>

namespace treequestionsonscreentest {

namespace {

using controllerstreetest::comesTrue;

const char* const kShotsVariable = "KELVO_TREE_QUESTIONS_SHOTS";
const char* const kQuestionShot = "tree-question-over-the-main-window.png";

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
    const auto keyboardInTheField = [&] {
        return comesTrue([&] { return probe.activeWindow() == main.winId() && QApplication::focusWidget() == tree; });
    };
    for (const auto& question : questions) {
        SCOPED_TRACE(question.name);
        question.ask();
        QPointer<QDialog> box = dialogs.openDialog();
        ASSERT_TRUE(box);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.data()));
        EXPECT_TRUE(comesTrue([&] { return probe.activeWindow() == box->winId(); }))
            << "the keyboard is at " << probe.title(probe.activeWindow()).toStdString();
        EXPECT_TRUE(comesTrue([&] { return box->isAncestorOf(QApplication::focusWidget()); }));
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
        ASSERT_TRUE(comesTrue([&] { return probe.activeWindow() == box->winId(); }));
        const QRect frame = probe.geometry(box->winId());
        const int middle = main.geometry().center().y();
        ASSERT_TRUE(
            input.click(frame.left() > 200 ? QPoint(100, middle) : QPoint(main.geometry().right() - 100, middle)));
        QTest::qWait(300);
        const QVector<uint32_t> after = probe.stackingOrder();
        EXPECT_GT(after.indexOf(static_cast<uint32_t>(box->winId())),
                  after.indexOf(static_cast<uint32_t>(main.winId())))
            << "the question went under the main window";
        EXPECT_TRUE(comesTrue([&] { return probe.activeWindow() == box->winId(); }))
            << "after the click the keyboard is at " << probe.title(probe.activeWindow()).toStdString();
        EXPECT_TRUE(comesTrue([&] { return box->isAncestorOf(QApplication::focusWidget()); }));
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

TEST(TreeQuestionsOnScreen, EachQuestionHasTheKeyboardAndEscapeGivesItBackToTheTree)
{
    if (const char* missing = XvfbTest::missingForTyping(kShotsVariable))
        GTEST_SKIP() << missing;
    controllerstreetest::ensureApplication();
    controllerstreetest::expectOneChildShot(
        QStringLiteral("TreeQuestionsOnScreenChild.EachQuestionHasTheKeyboardAndEscapeGivesItBackToTheTree"),
        kShotsVariable, kQuestionShot);
}

} // namespace treequestionsonscreentest
