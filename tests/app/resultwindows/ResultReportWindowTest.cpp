// The report window on a made database: its own tree when no other window exists and a copy of another window's
// tree otherwise, no export of a selection ever, the report and the statistics as the two tabs of its results
// area, the tree's selection reaching both, and the filter profiles: applied ones reach the report, one picked in
// the report is marked active in the filter page.
#include "ResultsWindowFixture.h"
#include "SavedProfiles.h"

#include "charts/PieItem.h"
#include "controllerstree/ControllersTree.h"
#include "filtermenus/FilterConfigPanel.h"
#include "report/ControllersResultsStatsPage.h"
#include "report/ReportPanel.h"
#include "report/ReportPanelForm.h"
#include "resultwindows/ResultReportWindow.h"
#include "resultwindows/ResultReportWindowForm.h"
#include "resultwindows/ResultTighteningWindow.h"
#include "settings/Settings.h"

#include <QComboBox>
#include <QDockWidget>
#include <QEvent>
#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <QTranslator>

namespace resultswindowtest {

namespace {

class ResultReportWindowTest : public WindowFixture {
protected:
    std::unique_ptr<ResultReportWindow> reportWindow(ControllersTree* tree = nullptr)
    {
        return built(std::make_unique<ResultReportWindow>(tree, nullptr), tree != nullptr);
    }
    // The controller of the made database in the window's tree.
    static sSelectionItem controllerItem(ResultsWindow& window)
    {
        ControllersTree* tree = window.getControllersTree();
        QModelIndex controller = tree->index(0, 0);
        for (int level = 0; level < 3; ++level)
            controller = tree->index(0, 0, controller);
        EXPECT_TRUE(controller.isValid());
        return tree->getSelectionItem(controller);
    }
    // The tab bar the results area's two docks share.
    static QTabBar* resultsTabs(ResultReportWindow& window)
    {
        for (QTabBar* bar : window.findChildren<QTabBar*>())
            if (bar->parentWidget() == &window)
                return bar;
        return nullptr;
    }
    QVariant controllerId() const
    {
        return column(QStringLiteral("SELECT ctrl_uniqueIdentifier FROM Controllers_table")).value(0);
    }
    // The results of a status (the made database holds one controller), each counted once whatever its tool rows.
    int resultCount(int status) const
    {
        return column(QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE res_status=%1").arg(status))
            .value(0)
            .toInt();
    }
    // The report's count labels once they show the figures asked for.
    static bool countsShow(ReportPanel& report, const QString& ok, const QString& nok)
    {
        return QTest::qWaitFor(
            [&] { return report.form()->lblNbOK->text() == ok && report.form()->lblNbNOK->text() == nok; }, 20000);
    }
    int savedFilterProfile(const QString& name)
    {
        int id = -1;
        EXPECT_TRUE(apptest::createNewFilterProfile(Settings::getInstance(), name, id));
        QMap<Enum_ProfileColumn, struct_FilterConfiguration> conditions;
        struct_FilterConfiguration ok;
        ok.value = 1;
        conditions.insert(PROFILE_COL_RESULT_STATUS, ok);
        EXPECT_TRUE(apptest::updateFilter(Settings::getInstance(), id, conditions));
        emit Settings::getInstance()->filterSaved(id);
        return id;
    }
};

TEST_F(ResultReportWindowTest, BuildsItsOwnTreeAloneCopiesAnotherWindowsAndNeverExportsASelection)
{
    std::unique_ptr<ResultTighteningWindow> other = built(std::make_unique<ResultTighteningWindow>(0, nullptr, nullptr),
                                                          false);
    ASSERT_NE(other->getControllersTree(), nullptr);
    const struct {
        const char* name;
        ControllersTree* source;
    } cases[] = {{"alone", nullptr}, {"beside a tightening window", other->getControllersTree()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<ResultReportWindow> w = reportWindow(c.source);
        ResultsWindow& window = *w;
        EXPECT_EQ(window.getWindowType(), 4);
        ControllersTree* tree = window.getControllersTree();
        ASSERT_NE(tree, nullptr);
        EXPECT_NE(tree, c.source);
        // The made controller, under its factory, line and area, whichever way the tree came.
        const sSelectionItem controller = controllerItem(window);
        EXPECT_EQ(controller.iType, 4);
        EXPECT_EQ(controller.vPath.value(3), controllerId());
        EXPECT_EQ(w->form()->pageProfile, nullptr);

        // A report shown and the export state raised: still no selection to export, and nothing asked.
        emit w->form()->pagePlantLine->itemSelected(controller);
        // A selection or a profile name handed to the window itself changes nothing: the report keeps the tree's.
        sSelectionItem factory = controller;
        factory.iType = 1;
        factory.vPath = factory.vPath.mid(0, 1);
        w->onItemSelected(factory);
        w->loadFilterProfile(QStringLiteral("NOK only"));
        EXPECT_EQ(w->form()->pageResults->selection().iType, 4);
        EXPECT_EQ(w->form()->pageResults->filterProfileId(), -1);
        window.setCSVEnable(true);
        EXPECT_FALSE(window.isCSVExportPossible());
        window.exportCSV();
        EXPECT_TRUE(m_asker.fileDialogs.isEmpty());
    }
}

TEST_F(ResultReportWindowTest, TheResultsAreaShowsTheReportAndTheStatisticsAsTabsInTheLanguage)
{
    QTranslator english;
#ifndef KELVO_APP_QM
    GTEST_SKIP() << "no translation file";
#else
    ASSERT_TRUE(english.load(QStringLiteral(KELVO_APP_QM)));
#endif
    std::unique_ptr<ResultReportWindow> w = reportWindow();
    w->show();
    QTabBar* tabs = resultsTabs(*w);
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(w->form()->dWdgResults->widget(), w->form()->pageResults);
    EXPECT_EQ(w->form()->dWdgStatistics->widget(), w->form()->pageStatistics);
    EXPECT_EQ(w->dockWidgetArea(w->form()->dWdgStatistics), Qt::RightDockWidgetArea);
    EXPECT_EQ(w->tabifiedDockWidgets(w->form()->dWdgResults), QList<QDockWidget*>{w->form()->dWdgStatistics});
    EXPECT_TRUE(w->form()->pageStatistics->visibleRegion().isEmpty());

    QCoreApplication::installTranslator(&english);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(w.get(), &change);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Report"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Statistics"));
    QCoreApplication::removeTranslator(&english);

    // The second tab brings the statistics to the front.
    tabs->setCurrentIndex(1);
    EXPECT_FALSE(w->form()->pageStatistics->visibleRegion().isEmpty());
    EXPECT_TRUE(w->form()->pageResults->visibleRegion().isEmpty());
}

// Each title is shown once, on its tab: the docks keep their titles for the tabs, but under the tab the page
// starts at the dock's top, with no title bar repeating it.
TEST_F(ResultReportWindowTest, TheTabsAloneShowTheDocksTitles)
{
    std::unique_ptr<ResultReportWindow> w = reportWindow();
    w->show();
    QTabBar* tabs = resultsTabs(*w);
    ASSERT_NE(tabs, nullptr);
    const struct {
        QDockWidget* dock;
        QWidget* page;
        const char* title;
    } docks[] = {{w->form()->dWdgResults, w->form()->pageResults, "DCT_MOT_REPORT"},
                 {w->form()->dWdgStatistics, w->form()->pageStatistics, "DCT_MOT_STATISTICS"}};
    for (int i = 0; i < 2; ++i) {
        const auto& d = docks[i];
        tabs->setCurrentIndex(i);
        QTest::qWait(1);
        EXPECT_EQ(d.dock->windowTitle(), QCoreApplication::translate("ResultReportWindow", d.title));
        EXPECT_EQ(tabs->tabText(i), d.dock->windowTitle());
        ASSERT_TRUE(d.page->isVisible()) << d.title;
        EXPECT_LE(d.page->geometry().top(), 1) << d.title << ": a title bar above the page";
        EXPECT_NE(d.dock->titleBarWidget(), nullptr) << d.title;
    }
}

TEST_F(ResultReportWindowTest, TheTreeSelectionReachesTheReportAndTheStatistics)
{
    std::unique_ptr<ResultReportWindow> w = reportWindow();
    ReportPanel* report = w->form()->pageResults;
    ControllersResultsStatsPage* statistics = w->form()->pageStatistics;
    const sSelectionItem controller = controllerItem(*w);
    ASSERT_GT(resultCount(1), 0);
    ASSERT_GT(resultCount(-1), 0);

    emit w->form()->pagePlantLine->itemSelected(controller);
    EXPECT_EQ(report->selection().iType, controller.iType);
    EXPECT_EQ(report->selection().vPath, controller.vPath);
    EXPECT_TRUE(countsShow(*report, QString::number(resultCount(1)), QString::number(resultCount(-1))));
    EXPECT_EQ(statistics->selectionType(), controller.iType);
    EXPECT_EQ(statistics->selectionValues(), controller.vPath);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !statistics->isRefreshing(); }, 20000));
    const QList<PieItem*> pies = statistics->pieItems();
    ASSERT_GE(pies.size(), 2);
    EXPECT_EQ(pies.at(0)->value(), resultCount(1));
    EXPECT_EQ(pies.at(1)->value(), resultCount(-1));
}

TEST_F(ResultReportWindowTest, AFilterProfileAppliedReachesTheReportAndOnePickedThereIsMarkedActive)
{
    const int onlyOk = savedFilterProfile(QStringLiteral("only OK"));
    const int again = savedFilterProfile(QStringLiteral("only OK, again"));
    std::unique_ptr<ResultReportWindow> w = reportWindow();
    FilterConfigPanel* filters = w->form()->pageFilter;
    ReportPanel* report = w->form()->pageResults;
    QComboBox* combo = report->filterCombo();
    emit w->form()->pagePlantLine->itemSelected(controllerItem(*w));
    ASSERT_TRUE(countsShow(*report, QString::number(resultCount(1)), QString::number(resultCount(-1))));

    // Applied in the filter page: the report reruns with it, its NOK results gone.
    emit filters->applyFilter(onlyOk);
    EXPECT_EQ(report->filterProfileId(), onlyOk);
    EXPECT_TRUE(countsShow(*report, QString::number(resultCount(1)), QStringLiteral("0")));
    emit filters->applyFilter(-1);
    EXPECT_EQ(report->filterProfileId(), -1);
    EXPECT_TRUE(countsShow(*report, QString::number(resultCount(1)), QString::number(resultCount(-1))));

    // Picked in the report's own selector: the report applies it and the filter page marks it, each in turn.
    for (int id : {again, onlyOk}) {
        combo->setCurrentIndex(combo->findData(id));
        EXPECT_EQ(report->filterProfileId(), id);
        EXPECT_EQ(filters->activeFilterId(), id);
    }
}

} // namespace

} // namespace resultswindowtest
