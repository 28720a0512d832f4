// The questions asked during and after a transfer, as real boxes on a real X display with openbox: this test
// program runs itself again on an X server of its own, where the child test answers each box with Return and
// reads the window manager's stacking order before and after it. The transfer's progress dialog and its summary
// stay above their (disabled or blocked) main window through every question and have the keyboard again once it
// is answered, so that a Return typed then acts on them; the summary keeps the keyboard when the main window is
// brought to the front at the run's end. The screenshots go to the build tree's artifacts.
#include "ShellTestSupport.h"
#include "DesktopSession.h"
#include "DisplayInput.h"
#include "QuestionBoxesOnDisplay.h"

#include "discovery/LoadInfoDialog.h"
#include "discovery/LoaderWindow.h"
#include "shell/ApplicationPrompts.h"
#include "widgets/AppContext.h"
#include "widgets/UserAsker.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

namespace transferquestionsondisplaytest {

const char* const kShotsVariable = "KELVO_QUESTION_SHOTS";
using XvfbTest::BoxAnswer;
using XvfbTest::keyboardAt;
using XvfbTest::misstacked;

bool saveScreen(const QString& name)
{
    return XvfbTest::saveScreen(kShotsVariable, name);
}

// The child's main window, maximised on the display, and the prompts over it with the real boxes.
class TransferQuestionsOnDisplayChild : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kShotsVariable))
            GTEST_SKIP() << "run by TransferQuestionsOnDisplay on an X display of its own";
        ASSERT_TRUE(probe.connected());
        ASSERT_TRUE(XvfbTest::DisplayInput::installed());
        main.setWindowTitle(QStringLiteral("Kelvo Analyzer"));
        AppContext::setMainWindow(&main);
        AppContext::setUserAsker(nullptr);
        main.showMaximized();
        ASSERT_TRUE(XvfbTest::exposed(&main));
        prompts.setMainWindow(&main);
    }
    void TearDown() override
    {
        AppContext::setMainWindow(nullptr);
        LoadInfoDialog::deleteInstance();
        LoaderWindow::deleteInstance();
    }

    shelltest::EnglishTranslation english;
    XvfbTest::DisplayProbe probe{qgetenv("DISPLAY")};
    XvfbTest::DisplayInput input{QProcessEnvironment::systemEnvironment()};
    QMainWindow main;
    UserAsker boxes;
    ApplicationPrompts prompts{&boxes};
};

TEST_F(TransferQuestionsOnDisplayChild, TransferDialogsStayAboveTheMainWindowThroughEveryQuestion)
{
    // A transfer under way meets a system that is already known: the question over the progress dialog, which
    // stays above the disabled main window once answered.
    LoaderWindow* loader = LoaderWindow::getInstance();
    loader->setLoadType(0);
    loader->setDownloadFromNetWork();
    loader->setControllerNumber(3);
    loader->onShow();
    ASSERT_TRUE(XvfbTest::exposed(loader));
    ASSERT_TRUE(XvfbTest::windowManagerCaughtUp(probe, loader));
    EXPECT_FALSE(main.isEnabled());
    EXPECT_EQ(misstacked(probe, {&main, loader}), QString());
    {
        QSignalSpy answers(&prompts, &ApplicationPrompts::sg_ControllerUpdateAnswer);
        BoxAnswer answer(probe, kShotsVariable, QStringLiteral("question-update-shown.png"), {&main, loader});
        prompts.onControllerUpdateRequest(QStringLiteral("Factory/Line 1/Press 7"));
        EXPECT_EQ(answer.misplaced, QString()) << "the update question";
        EXPECT_EQ(answer.keyboard, QString()) << "the update question";
        EXPECT_TRUE(answer.saved);
        ASSERT_EQ(answers.size(), 1);
        EXPECT_TRUE(answers.first().first().toBool());
    }
    // Escape answers it as its No does.
    {
        QSignalSpy answers(&prompts, &ApplicationPrompts::sg_ControllerUpdateAnswer);
        BoxAnswer answer(probe, kShotsVariable, QStringLiteral("question-update-shown.png"), {&main, loader},
                         Qt::Key_Escape);
        prompts.onControllerUpdateRequest(QStringLiteral("Factory/Line 1/Press 7"));
        EXPECT_EQ(answer.misplaced, QString()) << "the update question, Escape";
        EXPECT_EQ(answer.keyboard, QString()) << "the update question, Escape";
        ASSERT_EQ(answers.size(), 1);
        EXPECT_FALSE(answers.first().first().toBool());
    }
    EXPECT_EQ(keyboardAt(probe, loader), QString()) << "after the update question";
    // A docking station's tool with a low battery: the question over the progress dialog too, Return its No.
    {
        QSignalSpy answers(&prompts, &ApplicationPrompts::sg_lowBatteryAnswer);
        BoxAnswer answer(probe, kShotsVariable, QStringLiteral("question-low-battery-shown.png"), {&main, loader});
        prompts.onLowBatteryRequest(berthInfo());
        EXPECT_EQ(answer.misplaced, QString()) << "the low battery question";
        EXPECT_EQ(answer.keyboard, QString()) << "the low battery question";
        EXPECT_TRUE(answer.saved);
        ASSERT_EQ(answers.size(), 1);
        EXPECT_FALSE(answers.first().first().toBool());
    }
    EXPECT_EQ(keyboardAt(probe, loader), QString()) << "after the low battery question";
    EXPECT_TRUE(XvfbTest::windowManagerCaughtUp(probe, &main));
    EXPECT_TRUE(loader->isVisible());
    EXPECT_EQ(misstacked(probe, {&main, loader}), QString()) << "after the update question";
    EXPECT_TRUE(saveScreen(QStringLiteral("question-update-answered.png")));
    // The keyboard is the progress dialog's again: a Return typed now stops the transfer.
    EXPECT_EQ(keyboardAt(probe, loader), QString()) << "after the update question";
    {
        QSignalSpy stopped(loader, &LoaderWindow::sg_stopLoading);
        ASSERT_TRUE(input.keys({QStringLiteral("Return")}));
        EXPECT_TRUE(stopped.size() == 1 || stopped.wait(3000)) << "Return did not reach the progress dialog";
        EXPECT_FALSE(loader->isVisible());
    }

    // The run's end: the summary, then the archive offer with the main window brought to the front, the
    // question and the box that tells where the archive lies. The summary stays above through all of them.
    loader->hide();
    LoadInfoDialog* summary = LoadInfoDialog::getInstance();
    summary->clearInfo();
    sLoadInfo unit;
    unit.sControllerName = QStringLiteral("Press 7");
    unit.sAddress = QStringLiteral("10.0.0.7");
    unit.iControllerId = 7;
    unit.iTuId = 1;
    unit.iResultsStored = 85;
    unit.iCurvesHandled = 85;
    summary->addInfo(unit);
    summary->addErrors({}, {});
    summary->showInfo();
    ASSERT_TRUE(XvfbTest::exposed(summary));
    prompts.onArchive();
    EXPECT_TRUE(XvfbTest::windowManagerCaughtUp(probe, &main));
    EXPECT_EQ(misstacked(probe, {&main, summary}), QString()) << "the main window brought to the front";
    const std::vector<std::pair<const char*, std::function<void()>>> questions{
        {"question-archive", [&] { prompts.onDoArchiveRequest(); }},
        {"question-archive-done",
         [&] { boxes.acknowledge(&main, QStringLiteral("Archive"), QStringLiteral("The archive is in /tmp")); }},
    };
    for (const auto& question : questions) {
        const QString name = QLatin1String(question.first);
        {
            BoxAnswer answer(probe, kShotsVariable, name + QStringLiteral("-shown.png"), {&main, summary});
            question.second();
            EXPECT_EQ(answer.misplaced, QString()) << question.first;
            EXPECT_EQ(answer.keyboard, QString()) << question.first;
            EXPECT_TRUE(answer.saved);
        }
        EXPECT_TRUE(XvfbTest::windowManagerCaughtUp(probe, &main));
        EXPECT_TRUE(summary->isVisible());
        EXPECT_FALSE(main.isEnabled());
        EXPECT_EQ(misstacked(probe, {&main, summary}), QString()) << "after " << question.first;
        EXPECT_EQ(keyboardAt(probe, summary), QString()) << "after " << question.first;
        EXPECT_TRUE(saveScreen(name + QStringLiteral("-answered.png")));
    }
    // A Return typed on the display closes the summary, which has the keyboard.
    QSignalSpy accepted(summary, &QDialog::accepted);
    ASSERT_TRUE(input.keys({QStringLiteral("Return")}));
    EXPECT_TRUE(accepted.size() == 1 || accepted.wait(3000));
    EXPECT_EQ(accepted.size(), 1);
    EXPECT_TRUE(main.isEnabled());
}

// After every transfer the main window is brought to the front (the automatic archive switched off, or switched on
// and refused: nothing is offered); the summary, which holds the main window and has the keyboard, keeps it, as
// the window manager and the display server both say, and a Return or an Escape typed then closes it. The
// summary's Escape is its Cancel.
TEST_F(TransferQuestionsOnDisplayChild, TheSummaryKeepsTheKeyboardWhenTheMainWindowIsBroughtToTheFront)
{
    LoadInfoDialog* summary = LoadInfoDialog::getInstance();
    const struct {
        const char* key;
        QDialog::DialogCode closed;
    } closings[] = {{"Return", QDialog::Accepted}, {"Escape", QDialog::Rejected}};
    for (const auto& closing : closings) {
        summary->clearInfo();
        summary->showInfo();
        ASSERT_TRUE(XvfbTest::exposed(summary)) << closing.key;
        EXPECT_EQ(keyboardAt(probe, summary), QString()) << closing.key << ": as the summary shows";
        prompts.onArchive();
        EXPECT_TRUE(XvfbTest::windowManagerCaughtUp(probe, &main));
        EXPECT_EQ(misstacked(probe, {&main, summary}), QString()) << closing.key;
        EXPECT_EQ(keyboardAt(probe, summary), QString()) << closing.key << ": the main window brought to the front";
        EXPECT_EQ(probe.inputFocus(), summary->winId()) << closing.key << ": the display server sends the keys to \""
                                                        << probe.title(probe.inputFocus()).toStdString() << "\"";
        EXPECT_TRUE(saveScreen(QStringLiteral("summary-main-window-to-front.png")));
        QSignalSpy finished(summary, &QDialog::finished);
        ASSERT_TRUE(input.keys({QLatin1String(closing.key)}));
        EXPECT_TRUE(finished.size() == 1 || finished.wait(3000)) << closing.key << " did not reach the summary";
        EXPECT_EQ(finished.value(0).value(0).toInt(), closing.closed) << closing.key;
        EXPECT_FALSE(summary->isVisible()) << closing.key;
        summary->hide();
        EXPECT_TRUE(main.isEnabled()) << closing.key;
        EXPECT_EQ(keyboardAt(probe, &main), QString()) << closing.key << ": after the summary";
    }
}

TEST(TransferQuestionsOnDisplay, TransferDialogsStayAboveTheMainWindowThroughEveryQuestion)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QStringList names{"question-update-shown.png",         "question-update-answered.png",
                            "question-low-battery-shown.png",    "question-archive-shown.png",
                            "question-archive-answered.png",     "question-archive-done-shown.png",
                            "question-archive-done-answered.png"};
    const QVector<QImage> shots = XvfbTest::childShots(
        QStringLiteral("TransferQuestionsOnDisplayChild.TransferDialogsStay*"), kShotsVariable,
        QStringLiteral(KELVO_ARTIFACTS_DIR), names, 120000);
    for (int i = 0; i < names.size(); ++i)
        EXPECT_TRUE(XvfbTest::hasColours(shots.at(i), 16, 9)) << names.at(i).toStdString();
}

TEST(TransferQuestionsOnDisplay, TheSummaryKeepsTheKeyboardWhenTheMainWindowIsBroughtToTheFront)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QStringList names{"summary-main-window-to-front.png"};
    const QVector<QImage> shots = XvfbTest::childShots(
        QStringLiteral("TransferQuestionsOnDisplayChild.TheSummaryKeeps*"), kShotsVariable,
        QStringLiteral(KELVO_ARTIFACTS_DIR), names, 120000);
    EXPECT_TRUE(XvfbTest::hasColours(shots.at(0), 16, 9));
}

} // namespace transferquestionsondisplaytest
