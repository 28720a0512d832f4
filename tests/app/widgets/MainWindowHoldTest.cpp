// A dialog that holds the main window while it is shown (the transfer's progress, its summary): the main window is
// disabled meanwhile, and once the last dialog lets go it is enabled again with the keyboard where the user left
// it, not on its first widget.
#include "WidgetsTestSupport.h"

#include "widgets/AppContext.h"
#include "widgets/MainWindowHold.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <QVBoxLayout>

namespace mainwindowholdtest {

TEST(MainWindowHold, TheLastDialogToLetGoGivesTheKeyboardBackWhereTheUserLeftIt)
{
    widgetstest::ensureWidgetsApplication();
    QWidget main;
    main.setObjectName(QStringLiteral("main"));
    auto* layout = new QVBoxLayout(&main);
    auto* first = new QLineEdit(&main);
    auto* tree = new QTreeView(&main);
    layout->addWidget(first);
    layout->addWidget(tree);
    AppContext::setMainWindow(&main);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    QApplication::setActiveWindow(&main);
    tree->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(main.focusWidget(), tree);

    // The progress, then the summary over it: the main window stays disabled until both let go.
    QDialog progress;
    QDialog summary;
    MainWindowHold progressHold;
    MainWindowHold summaryHold;
    progressHold.take(&progress);
    EXPECT_FALSE(main.isEnabled());
    summaryHold.take(&summary);
    progressHold.release();
    EXPECT_FALSE(main.isEnabled());
    summaryHold.release();
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(main.focusWidget(), tree) << "the keyboard went to "
                                        << (main.focusWidget() ? main.focusWidget()->metaObject()->className()
                                                               : "none");

    // A widget gone meanwhile leaves the keyboard to the main window's own choice.
    progressHold.take(&progress);
    delete tree;
    progressHold.release();
    EXPECT_TRUE(main.isEnabled());
    AppContext::setMainWindow(nullptr);
}

// A dialog that takes the main window while one of the main window's modal dialogs is open (a box, its question),
// or before one is shown (the progress of a job made beforehand): that dialog keeps its keys and clicks, and Escape
// closes it; a window of the main window that is not modal is held with it.
TEST(MainWindowHold, TheMainWindowsModalDialogsStayUsableWhileItIsHeld)
{
    widgetstest::ensureWidgetsApplication();
    QWidget main;
    AppContext::setMainWindow(&main);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Warning"), QStringLiteral("Read this."), QMessageBox::Ok,
                    &main);
    box.open();
    QDialog progress(&main);
    progress.setWindowModality(Qt::ApplicationModal);
    QDialog beside(&main);
    beside.show();
    QDialog summary;
    MainWindowHold hold;
    hold.take(&summary);
    EXPECT_FALSE(main.isEnabled());
    EXPECT_FALSE(beside.isEnabled());
    EXPECT_TRUE(box.isEnabled());
    EXPECT_TRUE(box.button(QMessageBox::Ok)->isEnabled());
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible()) << "Escape left the box open";
    progress.show();
    EXPECT_TRUE(progress.isEnabled());
    hold.release();
    EXPECT_TRUE(main.isEnabled());
    EXPECT_TRUE(beside.isEnabled());
    AppContext::setMainWindow(nullptr);
}

} // namespace mainwindowholdtest
