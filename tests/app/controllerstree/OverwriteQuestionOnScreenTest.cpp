// The question an import of a controller file asks for a record that exists already, on a real X display with a
// window manager (this program runs itself again on an X server of its own with openbox), with the English texts,
// asked as the panel asks it while the import's box stands over the maximised main window; the screenshot stays in
// the build tree's artifacts.
#include "ControllersTreeBuildFixture.h"
#include "DisplayInput.h"
#include "OnScreenSupport.h"

#include "controllerstree/ControllerTreePanel.h"
#include "maintenance/ImportExportTypes.h"
#include "widgets/AppContext.h"
#include "widgets/ControllersDbLoadingWheelImportExport.h"
#include "widgets/KeyboardReturn.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

#include <functional>

namespace overwritequestiononscreentest {

namespace {

using controllerstreetest::comesTrue;

const char* const kShotsVariable = "KELVO_OVERWRITE_QUESTION_SHOTS";
const char* const kQuestionShot = "overwrite-question-over-the-import.png";

class OverwriteQuestionOnScreenChild : public controllerstreetest::MadeDatabaseOnScreen {
protected:
    OverwriteQuestionOnScreenChild() : MadeDatabaseOnScreen(kShotsVariable, "OverwriteQuestionOnScreen") {}
};

} // namespace

// The question stands over the import's box with the keyboard, its text shown; Escape is its Cancel (the import
// stops), and the keyboard goes back to the import's box, which holds the program until the import has ended.
TEST_F(OverwriteQuestionOnScreenChild, EscapeIsCancelAndTheKeyboardGoesBackToTheImportsBox)
{
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    ASSERT_TRUE(probe.connected());
    XvfbTest::DisplayInput input(QProcessEnvironment::systemEnvironment());
    KeyboardReturn::watch();

    QWidget main;
    main.setWindowTitle(QStringLiteral("Kelvo Analyzer"));
    auto* panel = new ControllerTreePanel(&main);
    (new QVBoxLayout(&main))->addWidget(panel);
    main.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    // (the import's box is centred on the window as the window manager has it)
    ASSERT_TRUE(comesTrue([&] { return main.width() == main.screen()->availableGeometry().width(); }));
    AppContext::setMainWindow(&main);
    QPointer<ControllersDbLoadingWheelImportExport> import = new ControllersDbLoadingWheelImportExport(panel);
    import->setTransfertMode(TRANSFER_IMPORT);
    import->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(import.data()));
    ASSERT_TRUE(comesTrue([&] { return probe.activeWindow() == import->winId(); }));

    const QString text = QStringLiteral("The controller \"Line 1 station 4\" exists already. Overwrite it?");
    QSignalSpy answers(panel, &ControllerTreePanel::sg_overwriteAnswer);
    QString shown;
    bool hadTheKeyboard = false;
    int above = -1;
    bool closedByEscape = false;
    QTimer::singleShot(0, [&] {
        QPointer<QMessageBox> box;
        if (!comesTrue([&] { return (box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())); }))
            return;
        if (QTest::qWaitForWindowExposed(box.data())) {
            const QLabel* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            shown = label ? label->text() : QString();
            // The window manager's word and the display server's (where the Escape goes).
            hadTheKeyboard = comesTrue(
                [&] { return probe.activeWindow() == box->winId() && probe.inputFocus() == box->winId(); });
            const QVector<uint32_t> stacking = probe.stackingOrder();
            above = stacking.indexOf(static_cast<uint32_t>(box->winId()))
                    - stacking.indexOf(static_cast<uint32_t>(import->winId()));
            EXPECT_TRUE(
                XvfbTest::DisplayProbe(qgetenv("DISPLAY"))
                    .drawnScreenshot()
                    .save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(kQuestionShot)));
            if (hadTheKeyboard && input.keys({QStringLiteral("Escape")}))
                closedByEscape = comesTrue([&] { return !box || !box->isVisible(); });
        }
        // (a failed step leaves the box to be closed here)
        if (box && box->isVisible())
            box->done(0);
    });
    panel->onOverwriteRequest(text);

    EXPECT_EQ(shown, text);
    EXPECT_TRUE(hadTheKeyboard) << "the keyboard is at " << probe.title(probe.activeWindow()).toStdString();
    EXPECT_GT(above, 0) << "the question is under the import's box";
    EXPECT_TRUE(closedByEscape) << "Escape left the question open";
    ASSERT_EQ(answers.count(), 1);
    EXPECT_EQ(answers.first().at(0).toInt(), static_cast<int>(OVERWRITE_CANCEL));
    EXPECT_TRUE(comesTrue([&] { return probe.activeWindow() == import->winId(); }))
        << "the keyboard is at " << probe.title(probe.activeWindow()).toStdString();
    import->ondestroy();
    AppContext::setMainWindow(nullptr);
}

TEST(OverwriteQuestionOnScreen, EscapeIsCancelAndTheKeyboardGoesBackToTheImportsBox)
{
    if (const char* missing = XvfbTest::missingForTyping(kShotsVariable))
        GTEST_SKIP() << missing;
    controllerstreetest::ensureApplication();
    controllerstreetest::expectOneChildShot(
        QStringLiteral("OverwriteQuestionOnScreenChild.EscapeIsCancelAndTheKeyboardGoesBackToTheImportsBox"),
        kShotsVariable, kQuestionShot);
}

} // namespace overwritequestiononscreentest
