// A dialog that holds the main window while it is shown (the transfer's progress, its summary): the main window is
// disabled meanwhile, and once the last dialog lets go it is enabled again with the keyboard where the user left
// it, not on its first widget.
#include "WidgetsTestSupport.h"

#include "widgets/AppContext.h"
#include "widgets/MainWindowHold.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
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

} // namespace mainwindowholdtest
