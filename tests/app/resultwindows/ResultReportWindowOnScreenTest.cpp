// The report window on a real X display with a window manager (this program runs itself again on an X server of
// its own with openbox): the controllers tree of a made database with its controller selected, the report of that
// controller in the first tab of the results area, then the results statistics of the same controller in the
// second tab, in the analyzer's English texts (an empty monitoring disc without a line, whole stop-source names,
// a labelled percentage scale); the screenshots stay in the build tree's artifacts.
#include "DesktopSession.h"
#include "ResultsWindowFixture.h"

#include "charts/Histogram.h"
#include "charts/HistogramBackground.h"
#include "charts/PieChart.h"
#include "controllerstree/ControllersTree.h"
#include "controllerstree/RightClickTreeView.h"
#include "report/ControllersResultsStatsPage.h"
#include "report/ReportPanel.h"
#include "report/ReportPanelForm.h"
#include "resultwindows/ResultReportWindow.h"
#include "resultwindows/ResultReportWindowForm.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTranslator>

namespace resultreportwindowonscreentest {

namespace {

const char* const kShotsVariable = "KELVO_REPORT_WINDOW_SHOTS";
const char* const kReportShot = "report-window.png";
const char* const kStatisticsShot = "report-window-statistics.png";

class ReportWindowOnScreenChild : public resultswindowtest::WindowFixture {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kShotsVariable))
            GTEST_SKIP() << "run by ReportWindowOnScreen on an X display of its own";
        WindowFixture::SetUp();
    }
    static bool save(const char* name)
    {
        return QGuiApplication::primaryScreen()->grabWindow(0).save(qEnvironmentVariable(kShotsVariable)
                                                                    + QLatin1Char('/') + QLatin1String(name));
    }
};

TEST_F(ReportWindowOnScreenChild, MadeDatabaseInTheReportAndTheStatistics)
{
    QTranslator english;
#ifdef KELVO_APP_QM
    EXPECT_TRUE(english.load(QStringLiteral(KELVO_APP_QM)));
    QCoreApplication::installTranslator(&english);
#endif
    QCoreApplication::setApplicationVersion(QStringLiteral("1.5.7.3"));
    std::unique_ptr<ResultReportWindow> w = built(std::make_unique<ResultReportWindow>(nullptr, nullptr), false);
    ControllersTree* tree = w->getControllersTree();
    ASSERT_NE(tree, nullptr);
    tree->onRetranslate();
    w->move(30, 20);
    w->resize(1300, 800);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QModelIndex controller = tree->index(0, 0);
    for (int level = 0; level < 3; ++level)
        controller = tree->index(0, 0, controller);
    ASSERT_TRUE(controller.isValid());
    RightClickTreeView* view = w->getControllerTreePanel()->view();
    view->expandAll();
    view->selectionModel()->setCurrentIndex(controller, QItemSelectionModel::ClearAndSelect);
    // The report's workers end; their figures reach the panel.
    const ReportPanelForm* report = w->form()->pageResults->form();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return report->stackedWidget->currentIndex() == 1 && report->stackedWidgetMonitoring->currentIndex() == 1
                   && !report->lblNbOK->text().isEmpty();
        },
        20000));
    QTest::qWait(300);
    EXPECT_TRUE(save(kReportShot));
    // As shown: the monitoring disc of a selection without monitoring findings is grey all over, no line from
    // its centre; each stop-source chart shows its whole name; the scale carries its percentages.
    ASSERT_TRUE(w->form()->pageResults->monitoringItems().isEmpty());
    const QImage disc = report->pieChartMonitoring->grab().toImage();
    const QPoint centre = disc.rect().center();
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = 5; dx < disc.width() / 2 - 10; ++dx)
            EXPECT_GT(qGray(disc.pixel(centre.x() + dx, centre.y() + dy)), 110)
                << "dark at " << dx << ", " << dy << " from the centre";
    ASSERT_FALSE(w->form()->pageResults->histograms().isEmpty());
    for (const Histogram* chart : w->form()->pageResults->histograms())
        EXPECT_GE(chart->width(), QFontMetrics(chart->titleFont()).horizontalAdvance(chart->title()))
            << chart->title().toStdString();
    EXPECT_TRUE(report->histogramsContents->scaleLabelsShown());

    QTabBar* tabs = nullptr;
    for (QTabBar* bar : w->findChildren<QTabBar*>())
        if (bar->parentWidget() == w.get())
            tabs = bar;
    ASSERT_NE(tabs, nullptr);
    tabs->setCurrentIndex(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w->form()->pageStatistics->isRefreshing(); }, 20000));
    QTest::qWait(300);
    EXPECT_TRUE(save(kStatisticsShot));
    QCoreApplication::removeTranslator(&english);
}

TEST(ReportWindowOnScreen, MadeDatabaseInTheReportAndTheStatistics)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QVector<QImage> shots = XvfbTest::childShots(
        QStringLiteral("ReportWindowOnScreenChild.*"), kShotsVariable, QStringLiteral(KELVO_ARTIFACTS_DIR),
        {QLatin1String(kReportShot), QLatin1String(kStatisticsShot)}, 120000);
    ASSERT_EQ(shots.size(), 2);
    for (const QImage& shot : shots) {
        EXPECT_FALSE(shot.isNull());
        EXPECT_TRUE(XvfbTest::hasColours(shot, 8, 5));
    }
}

} // namespace

} // namespace resultreportwindowonscreentest
