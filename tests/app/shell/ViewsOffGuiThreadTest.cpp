// The result views tried as a user tries them, on a made results file, with every SQL statement the GUI thread
// runs counted: each window type opened from the main window, a controller selected in its tree, and in the paged
// views the next page, a sort, a filter through the status column's menu and a saved filter profile; in the
// report window the report of the controller, then its statistics. None of it may read or write a database on the
// GUI thread (the views' workers, the tree's builder and the settings' writer do it on their own connections).
#include "utils/AppLog.h"

#include "../resultwindows/ResultTreeViewFixture.h"
#include "GuiThreadStatements.h"
#include "SavedProfiles.h"

#include "controllerstree/ControllerTreePanel.h"
#include "controllerstree/ControllersTree.h"
#include "controllerstree/RightClickTreeView.h"
#include "filtermenus/FilterColumnMenu.h"
#include "filtermenus/FilterConfigPanel.h"
#include "filtermenus/MakeFilters.h"
#include "report/ControllersResultsStatsPage.h"
#include "resultwindows/ModelResultPanel.h"
#include "resultwindows/ResultTreeView.h"
#include "resultwindows/ResultTreeViewForm.h"
#include "resultwindows/ResultsWindow.h"
#include "settings/Settings.h"
#include "shell/MainWindow.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

namespace {

class ViewsOffGuiThread : public resulttreeviewtest::MadeResults {
protected:
    // The made file names the controllers' places without listing them; the tree shows listed places only.
    void prepareDatabase() override
    {
        apptest::runSql(defaultPath(),
                        {QStringLiteral("INSERT OR IGNORE INTO Factory_table SELECT DISTINCT ctrl_factory, '' FROM "
                                        "Controllers_table"),
                         QStringLiteral("INSERT OR IGNORE INTO AssemblyLine_table SELECT DISTINCT ctrl_factory, "
                                        "ctrl_assemblyLine, '' FROM Controllers_table"),
                         QStringLiteral("INSERT OR IGNORE INTO WorkingArea_table SELECT DISTINCT ctrl_factory, "
                                        "ctrl_assemblyLine, ctrl_workingArea, '' FROM Controllers_table")});
    }
};

// The pages that show whether the window is busy: the view's, or the report's two figures.
QList<QStackedWidget*> busyPages(ResultsWindow* window)
{
    QList<QStackedWidget*> pages;
    if (window->getWindowType() == 4) {
        for (const char* name : {"stackedWidget", "stackedWidgetMonitoring"})
            if (auto* page = window->findChild<QStackedWidget*>(QLatin1String(name)))
                pages << page;
    } else if (auto* view = window->findChild<ResultTreeView*>()) {
        pages << view->form()->stackedWidget;
    }
    return pages;
}

// Whether every busy page shows its result page.
bool settled(ResultsWindow* window)
{
    const QList<QStackedWidget*> pages = busyPages(window);
    return !pages.isEmpty()
           && std::all_of(pages.begin(), pages.end(), [](QStackedWidget* page) { return page->currentIndex() == 1; });
}

// The request made, then the loop run until the window shows its result pages again (a quarter second at least,
// so that the workers' replies are in).
void settle(ResultsWindow* window, const std::function<void()>& request)
{
    request();
    QTest::qWait(250);
    QTRY_VERIFY_WITH_TIMEOUT(settled(window), 20000);
}

void selectController(ResultsWindow* window)
{
    ControllersTree* tree = window->getControllersTree();
    ASSERT_NE(tree, nullptr);
    QModelIndex index = tree->index(0, 0);
    for (int level = 0; level < 3 && index.isValid(); ++level)
        index = tree->index(0, 0, index);
    ASSERT_TRUE(index.isValid()) << "a controller under its places";
    RightClickTreeView* view = window->getControllerTreePanel()->view();
    view->expandAll();
    view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

TEST_F(ViewsOffGuiThread, NoStepOfTheViewsRunsAStatementOnTheGuiThread)
{
    // A saved filter profile: the NOK results.
    Settings* settings = Settings::getInstance();
    int profile = -1;
    ASSERT_TRUE(apptest::createNewFilterProfile(settings, QStringLiteral("NOK only"), profile));
    struct_FilterConfiguration nok;
    nok.value = -1;
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> conditions{{PROFILE_COL_RESULT_STATUS, nok}};
    apptest::updateFilter(settings, profile, conditions);

    apptest::GuiThreadStatements::take();
    auto main = std::make_unique<MainWindow>(nullptr);
    main->resize(1200, 800);
    main->show();
    QTRY_VERIFY_WITH_TIMEOUT(!main->resultWindows().isEmpty() && main->resultWindows().first()->getControllersTree(),
                             20000);
    QStringList texts;
    EXPECT_EQ(apptest::GuiThreadStatements::take(&texts), 0) << "the main window: " << texts.join('\n').toStdString();

    for (int type : {0, 1, 2, 4}) {
        SCOPED_TRACE(type);
        ResultsWindow* window = main->resultWindows().first();
        if (type != 0) {
            main->onNewResultWindow(type);
            window = main->resultWindows().last();
            QTRY_VERIFY_WITH_TIMEOUT(window->getControllersTree() != nullptr, 20000);
        }
        ASSERT_EQ(window->getWindowType(), type);
        settle(window, [&] { selectController(window); });
        if (type == 4) {
            auto* statistics = window->findChild<ControllersResultsStatsPage*>();
            ASSERT_NE(statistics, nullptr);
            for (QTabBar* bar : window->findChildren<QTabBar*>())
                if (bar->parentWidget() == window)
                    bar->setCurrentIndex(1);
            QTRY_VERIFY_WITH_TIMEOUT(!statistics->isRefreshing(), 20000);
        } else {
            auto* panel = window->findChild<ModelResultPanel*>(QStringLiteral("pageResults"));
            auto* view = window->findChild<ResultTreeView*>();
            ASSERT_TRUE(panel && view);
            settle(window, [&] { panel->pagingAction(ModelResultPanel::kNextAction)->trigger(); });
            settle(window,
                   [&] { view->form()->tWdgFilter->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder); });
            if (FilterColumnMenu* menu = view->columnMenus().value(PROFILE_COL_RESULT_STATUS)) {
                const Filter filter = makeFilters({{PROFILE_COL_RESULT_STATUS, nok}}).value(PROFILE_COL_RESULT_STATUS);
                settle(window, [&] { emit menu->applyFilter(PROFILE_COL_RESULT_STATUS, filter); });
            }
            auto* filters = window->findChild<FilterConfigPanel*>(QStringLiteral("pageFilter"));
            ASSERT_NE(filters, nullptr);
            settle(window, [&] { emit filters->applyFilter(profile); });
        }
        EXPECT_EQ(apptest::GuiThreadStatements::take(&texts), 0) << texts.join('\n').toStdString();
    }
    main.reset();
    EXPECT_EQ(apptest::GuiThreadStatements::take(&texts), 0) << "closing: " << texts.join('\n').toStdString();
}

} // namespace
