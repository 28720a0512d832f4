// The result windows as tabs of the main window: limits per window type, numbers reused after a close, closable
// tabs, titles after a language change, the CSV entry driven by the current window only, tool tips, and the relays
// between windows (controller address, stopping every loading thread).
#include "StartupFixture.h"

#include "controllerstree/ControllerTreePanel.h"
#include "resultwindows/ResultsWindow.h"
#include "resultwindows/ResultsWindowTexts.h"
#include "settings/Settings.h"
#include "shell/MainWindow.h"
#include "shell/MainWindowForm.h"
#include "widgets/StatusBar.h"

#include <QStatusBar>
#include <QTabWidget>

namespace {

// Each test builds its own main window, calls its slots directly and reads the outcome back from
// the form and from the list of result windows.
class ResultTabsTest : public StartupFixture {
protected:
    // The settings are loaded only when no instance exists yet, so the limits test can call this
    // once per case. The caller owns the window.
    std::unique_ptr<MainWindow> window()
    {
        if (!Settings::existingInstance()) {
            settingsFile();
            Settings::getInstance()->load();
        }
        return std::unique_ptr<MainWindow>(new MainWindow(nullptr));
    }
};

// Titles come in tab order, so comparing the list checks the position of each tab as well as its
// text.
QStringList tabTitles(MainWindow& w)
{
    QStringList titles;
    for (int i = 0; i < w.form()->TabResults->count(); ++i)
        titles << w.form()->TabResults->tabText(i);
    return titles;
}

// The expected text comes from the program's own title function, so the comparisons hold in any
// language; the separate checks on " - 1" and " - 2" pin the number itself.
QString title(int type, int number)
{
    return MainWindow::resultTabTitle(type, static_cast<quint16>(number));
}

TEST_F(ResultTabsTest, EachTypeStopsAtItsLimitAndAnyCloseOpensItAgain)
{
    struct Case {
        int type;
        int limit;
        // A pointer to a form member lets the table name an action before any window exists; it is
        // resolved against each new window's form.
        QAction* Ui::MainWindow::*action;
    };
    const Case cases[] = {{0, 5, &Ui::MainWindow::actionTightResults},
                          {1, 5, &Ui::MainWindow::actionAssemblyProcess},
                          {2, 1, &Ui::MainWindow::actionShowCurves},
                          {4, 5, &Ui::MainWindow::actionReport}};
    for (const Case& c : cases) {
        // A new window per case keeps the windows opened for one type out of the next type's
        // count.
        auto w = window();
        QAction* action = w->form()->*c.action;
        action->setVisible(true); // a hidden action also reads as disabled
        const int already = c.type == 0 ? 1 : 0; // the window opens one tightening window itself
        // For type 0 with limit 5 this runs for i = 1 to 4, and the window opened at start makes
        // five; for type 2 it runs once.
        for (int i = already; i < c.limit; ++i) {
            EXPECT_TRUE(action->isEnabled()) << c.type << " before window " << i + 1;
            w->onNewResultWindow(c.type);
        }
        EXPECT_FALSE(action->isEnabled()) << c.type;
        // Closing the first window of that type frees the action again.
        int index = 0;
        // The search relies on the loop above having opened a window of this type. It stops at 0
        // for type 0 and at 1 for the others, behind the tightening window.
        while (w->resultWindows().at(index)->getWindowType() != c.type)
            ++index;
        w->onDeleteCurrentResultWindow(index);
        EXPECT_TRUE(action->isEnabled()) << c.type;
    }
}

TEST_F(ResultTabsTest, TheFirstWindowOpensAtStartAndUnknownTypesOpenNothing)
{
    auto w = window();
    ASSERT_EQ(w->resultWindows().size(), 1);
    EXPECT_EQ(tabTitles(*w), QStringList{title(0, 1)});
    EXPECT_TRUE(title(0, 1).endsWith(QStringLiteral(" - 1")));
    EXPECT_EQ(w->currentWindowIndex(), 0);
    // 3 is a gap between the types that open windows; 5 and -1 lie just outside them.
    for (int type : {3, 5, -1})
        w->onNewResultWindow(type);
    EXPECT_EQ(w->resultWindows().size(), 1);
    // Type 3 has a title although it opens no window, while type 5 has neither.
    EXPECT_TRUE(MainWindow::resultTabTitle(3, 1).endsWith(QStringLiteral(" - 1")));
    EXPECT_TRUE(MainWindow::resultTabTitle(5, 1).isEmpty());
}

TEST_F(ResultTabsTest, AFreedNumberIsTakenByTheNextWindowOfItsTypeAndTheTreeIsShared)
{
    auto w = window();
    for (int i = 0; i < 3; ++i)
        w->onNewResultWindow(4);
    EXPECT_EQ(tabTitles(*w), (QStringList{title(0, 1), title(4, 1), title(4, 2), title(4, 3)}));
    // Index 2, because the tightening window is at 0 and report 1 at 1.
    w->onDeleteCurrentResultWindow(2); // report number 2
    w->onNewResultWindow(4);
    // The new tab goes to the end but takes the freed number 2, not 4, so tab order and number
    // order differ from here on.
    EXPECT_EQ(tabTitles(*w), (QStringList{title(0, 1), title(4, 1), title(4, 3), title(4, 2)}));
    EXPECT_TRUE(w->form()->TabResults->tabText(3).endsWith(QStringLiteral(" - 2")));
    EXPECT_EQ(w->currentWindowIndex(), 3);
    for (ResultsWindow* r : w->resultWindows())
        EXPECT_EQ(r->getControllersTree(), w->resultWindows().first()->getControllersTree());
}

TEST_F(ResultTabsTest, OnlyASecondTabGivesCloseButtonsAndLanguageChangeRebuildsTitles)
{
    auto w = window();
    QTabWidget* tabs = w->form()->TabResults;
    EXPECT_FALSE(tabs->tabsClosable());
    w->onShowCurve();
    EXPECT_TRUE(tabs->tabsClosable());
    w->onDeleteCurrentResultWindow(0);
    EXPECT_FALSE(tabs->tabsClosable());
    EXPECT_EQ(tabTitles(*w), QStringList{title(2, 1)});

    // Without the wrong text the last check would pass even if the event did nothing.
    tabs->setTabText(0, QStringLiteral("stale"));
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers before it returns, so the titles can be read at once and the event can
    // live on the stack.
    QCoreApplication::sendEvent(w.get(), &change);
    EXPECT_EQ(tabTitles(*w), QStringList{title(2, 1)});
}

TEST_F(ResultTabsTest, OnlyTheCurrentWindowDrivesTheCsvEntry)
{
    auto w = window();
    QAction* csv = w->form()->actionExportCSV;
    w->onNewResultWindow(0);
    ResultsWindow* first = w->resultWindows().at(0);
    ResultsWindow* current = w->resultWindows().at(1);
    ASSERT_EQ(w->currentWindowIndex(), 1);

    current->setCSVEnable(true);
    EXPECT_TRUE(csv->isEnabled());
    // The background window must not switch the entry off here, nor on further down.
    first->setCSVEnable(false);
    EXPECT_TRUE(csv->isEnabled());
    current->setCSVEnable(false);
    EXPECT_FALSE(csv->isEnabled());
    first->setCSVEnable(true);
    EXPECT_FALSE(csv->isEnabled());
    // Selecting a window takes over its state: these windows cannot export yet.
    w->form()->TabResults->setCurrentIndex(0);
    EXPECT_EQ(w->currentWindowIndex(), 0);
    // The first window was last told true, yet selecting it leaves the entry off.
    EXPECT_FALSE(csv->isEnabled());
}

TEST_F(ResultTabsTest, ItemTextsBecomeTabToolTipsAndAnAddressChangeIsConfirmedInEveryWindow)
{
    auto w = window();
    w->onNewResultWindow(4);
    const QString item = QStringLiteral("Factory\n\tLine 1\n\tController");
    // The second window is current here, so the tool tip must follow the window that sent the
    // signal.
    emit w->resultWindows().at(0)->itemSelected(item);
    EXPECT_EQ(w->form()->TabResults->tabToolTip(0), item);
    EXPECT_TRUE(w->form()->TabResults->tabToolTip(1).isEmpty());

    w->onUpdateControllerIP(sSelectionItem(), QStringLiteral("10.0.0.7"));
    for (ResultsWindow* r : w->resultWindows())
        EXPECT_EQ(r->statusBarWidget()->getText(ResultsWindowTexts::kMessageArea),
                  QCoreApplication::translate("MainWindow", "DCT_MOT_IP_ADDRESS_UPDATED"));
}

TEST_F(ResultTabsTest, DeletingATreeItemStopsEveryLoadingThreadBeforeTheSlotReturns)
{
    auto w = window();
    w->onNewResultWindow(2);
    w->onNewResultWindow(4);
    int modelChanges = 0;
    QObject::connect(w.get(), &MainWindow::sg_modelChangeFromDelete, [&] { ++modelChanges; });

    // Sent from the second of three windows. The counts are read with no event loop in between,
    // and exactly 1 shows that no window, the sender included, is handled twice.
    emit w->resultWindows().at(1)->getControllerTreePanel()->deleteItem();
    for (ResultsWindow* r : w->resultWindows()) {
        EXPECT_EQ(r->stopRequestCount(), 1);
        EXPECT_EQ(r->resetCount(), 1);
    }
    emit w->resultWindows().at(2)->sg_modelChangeFromDelete();
    // A total of 1 also shows that the deletion above did not raise this signal itself.
    EXPECT_EQ(modelChanges, 1);
}

} // namespace
