// The report window on a real X display with a window manager (this program runs itself again on an X server of
// its own with openbox): the controllers tree of a made database with its controller selected, the report of that
// controller in the first tab of the results area, then the results statistics of the same controller in the
// second tab, in the analyzer's English texts (an empty monitoring disc without a line, whole stop-source names,
// a labelled percentage scale); the screenshots stay in the build tree's artifacts. While another program holds the
// results file (the sqlite3 shell inside BEGIN EXCLUSIVE), the report's figures and both statistics tabs say that
// they wait for it, the window keeps the keyboard, and the figures come once the file is let go; in a window below
// 650 pixels high the PSet tab's note that the figures were not read shows whole and leaves its boxes their height.
#include "DesktopSession.h"
#include "HeldWriteTransaction.h"
#include "OtherProgramTransaction.h"
#include "ResultsWindowFixture.h"

#include "charts/Histogram.h"
#include "charts/HistogramBackground.h"
#include "charts/PieChart.h"
#include "controllerstree/ControllersTree.h"
#include "database/Datas.h"
#include "controllerstree/RightClickTreeView.h"
#include "report/ControllersResultsStatsPage.h"
#include "report/ControllersResultsStatsPageForm.h"
#include "report/ReportPanel.h"
#include "report/ReportPanelForm.h"
#include "resultwindows/ResultReportWindow.h"
#include "resultwindows/ResultReportWindowForm.h"
#include "widgets/LoadingWheel.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QItemSelectionModel>
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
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
const char* const kHeldReportShot = "report-window-held-file.png";
const char* const kHeldStatisticsShot = "report-window-statistics-held-file.png";
const char* const kFailedReportShot = "report-window-held-file-failed.png";
const char* const kLowPsetsShot = "report-window-psets-not-read-low-window.png";

class ReportWindowOnScreenChild : public resultswindowtest::WindowFixture {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kShotsVariable))
            GTEST_SKIP() << "run by ReportWindowOnScreen on an X display of its own";
        WindowFixture::SetUp();
    }
    // The screen, once drawn.
    static bool save(const char* name)
    {
        return XvfbTest::DisplayProbe(qgetenv("DISPLAY"))
            .drawnScreenshot()
            .save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(name));
    }
    // The window in the analyzer's English texts, shown once its tree is built; controller is the made controller's
    // place in its tree, expanded.
    std::unique_ptr<ResultReportWindow> shown(QModelIndex& controller)
    {
#ifdef KELVO_APP_QM
        EXPECT_TRUE(m_english.load(QStringLiteral(KELVO_APP_QM)));
        QCoreApplication::installTranslator(&m_english);
#endif
        std::unique_ptr<ResultReportWindow> w = built(std::make_unique<ResultReportWindow>(nullptr, nullptr), false);
        ControllersTree* tree = w->getControllersTree();
        EXPECT_NE(tree, nullptr);
        if (!tree)
            return w;
        tree->onRetranslate();
        w->move(30, 20);
        w->resize(1300, 800);
        w->show();
        EXPECT_TRUE(XvfbTest::exposed(w.get()));
        controller = tree->index(0, 0);
        for (int level = 0; level < 3; ++level)
            controller = tree->index(0, 0, controller);
        w->getControllerTreePanel()->view()->expandAll();
        return w;
    }
    // The bar of the window's two tabs (report, statistics).
    static QTabBar* tabsOf(ResultReportWindow& w)
    {
        for (QTabBar* bar : w.findChildren<QTabBar*>())
            if (bar->parentWidget() == &w)
                return bar;
        return nullptr;
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&m_english);
        WindowFixture::TearDown();
    }

    QTranslator m_english;
};

TEST_F(ReportWindowOnScreenChild, MadeDatabaseInTheReportAndTheStatistics)
{
    QCoreApplication::setApplicationVersion(QStringLiteral("1.5.7.3"));
    QModelIndex controller;
    std::unique_ptr<ResultReportWindow> w = shown(controller);
    ASSERT_TRUE(controller.isValid());
    RightClickTreeView* view = w->getControllerTreePanel()->view();
    view->selectionModel()->setCurrentIndex(controller, QItemSelectionModel::ClearAndSelect);
    // The report's workers end; their figures reach the panel.
    const ReportPanelForm* report = w->form()->pageResults->form();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return report->stackedWidget->currentIndex() == 1 && report->stackedWidgetMonitoring->currentIndex() == 1
                   && !report->lblNbOK->text().isEmpty();
        },
        20000));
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

    QTabBar* tabs = tabsOf(*w);
    ASSERT_NE(tabs, nullptr);
    tabs->setCurrentIndex(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w->form()->pageStatistics->isRefreshing(); }, 20000));
    EXPECT_TRUE(save(kStatisticsShot));
}

TEST_F(ReportWindowOnScreenChild, AHeldFileIsToldOnTheFiguresThatWaitForIt)
{
    QModelIndex controller;
    std::unique_ptr<ResultReportWindow> w = shown(controller);
    ASSERT_TRUE(controller.isValid());
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    ASSERT_TRUE(probe.connected());
    RightClickTreeView* view = w->getControllerTreePanel()->view();
    w->activateWindow();
    view->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return probe.activeWindow() == w->winId(); }, 20000));

    // The hold outlasts the waits only when the test lets go, however loaded the machine.
    apptest::BusyTimeoutScope timeout(600000);
    apptest::OtherProgramTransaction other(Datas::getInstance()->getDatabaseLocation(),
                                           {QStringLiteral("SELECT 1 FROM Result_table")},
                                           QStringLiteral("BEGIN EXCLUSIVE"));
    ASSERT_TRUE(other.inside()) << other.said();
    view->selectionModel()->setCurrentIndex(controller, QItemSelectionModel::ClearAndSelect);
    const ReportPanelForm* report = w->form()->pageResults->form();
    const ControllersResultsStatsPageForm* statistics = w->form()->pageStatistics->form();
    const QString held = LoadingWheel::heldFileText();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return report->lblMSG->text() == held && report->lblMSGMonitoring->text() == held
                   && report->lblHeldResults->isVisible() && report->lblHeldResults->text() == held;
        },
        60000))
        << "the report's notes: " << report->lblMSG->text().toStdString() << " / "
        << report->lblMSGMonitoring->text().toStdString() << " / " << report->lblHeldResults->text().toStdString();
    EXPECT_TRUE(save(kHeldReportShot));
    QTabBar* tabs = tabsOf(*w);
    ASSERT_NE(tabs, nullptr);
    tabs->setCurrentIndex(1);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return statistics->lblHeldResults->isVisible() && statistics->lblHeldResults->text() == held
                   && statistics->progressBarResults->isVisible();
        },
        60000));
    // The PSet tab's count waits behind the other one, for the same file.
    EXPECT_FALSE(statistics->lblHeldPsets->isHidden());
    EXPECT_EQ(statistics->lblHeldPsets->text(), held);
    // The empty pies say nothing of results that were not read.
    EXPECT_TRUE(statistics->pieChartResultsByController->emptyText().isEmpty());
    EXPECT_TRUE(statistics->pieChartPercentResultsByController->emptyText().isEmpty());
    EXPECT_TRUE(save(kHeldStatisticsShot));
    // A note, not a box: the keyboard stays where the user had it.
    EXPECT_EQ(probe.activeWindow(), w->winId());
    EXPECT_EQ(QApplication::focusWidget(), view);

    EXPECT_TRUE(other.end(QStringLiteral("ROLLBACK")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w->form()->pageStatistics->isRefreshing(); }, 60000));
    EXPECT_FALSE(statistics->lblHeldResults->isVisible());
    EXPECT_FALSE(statistics->pieChartResultsByController->emptyText().isEmpty());
    tabs->setCurrentIndex(0);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return report->stackedWidget->currentIndex() == 1 && report->stackedWidgetMonitoring->currentIndex() == 1
                   && !report->lblNbOK->text().isEmpty();
        },
        60000));
    EXPECT_FALSE(report->lblHeldResults->isVisible());

    // Held past the busy time-out: each figure says it was not read, and none is drawn as one of no results.
    GenericDataBase::setBusyTimeoutMs(1000);
    apptest::OtherProgramTransaction longer(Datas::getInstance()->getDatabaseLocation(),
                                            {QStringLiteral("SELECT 1 FROM Result_table")},
                                            QStringLiteral("BEGIN EXCLUSIVE"));
    ASSERT_TRUE(longer.inside()) << longer.said();
    view->selectionModel()->setCurrentIndex(w->getControllersTree()->index(0, 0, controller),
                                            QItemSelectionModel::ClearAndSelect);
    const QString failed = LoadingWheel::figuresNotReadText();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return report->lblMSG->text() == failed && report->lblMSGMonitoring->text() == failed
                   && report->lblHeldResults->text() == failed && statistics->lblHeldResults->text() == failed
                   && statistics->lblHeldPsets->text() == failed && !w->form()->pageStatistics->isRefreshing();
        },
        60000));
    EXPECT_TRUE(report->lblNbOK->text().isEmpty());
    EXPECT_TRUE(w->form()->pageStatistics->histograms().isEmpty());
    EXPECT_TRUE(statistics->pieChartResultsByController->emptyText().isEmpty());
    EXPECT_TRUE(save(kFailedReportShot));

    // The PSet tab in a low window (as low as the window goes): the note whole, each box at its full height.
    tabs->setCurrentIndex(1);
    statistics->tabWdgResultsStats->setCurrentIndex(statistics->tabWdgResultsStats->indexOf(statistics->tabPsetStats));
    w->resize(1300, 560);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->height() < 650 && statistics->lblHeldPsets->isVisible(); }, 20000))
        << "the window is " << w->height() << " pixels high";
    // Judged once the window is laid out at that height: its layout may take a few rounds of the event loop
    // (the note's height follows its width), and a box squeezed for good never fits.
    const QLabel* note = statistics->lblHeldPsets;
    const std::initializer_list<const QWidget*> boxes{statistics->gBxPsetNumFilter, statistics->groupBox,
                                                      statistics->groupBox_2};
    EventWait::until(
        [&] {
            for (const QWidget* box : boxes)
                if (box->height() < box->minimumSizeHint().height() || box->geometry().intersects(note->geometry()))
                    return false;
            return note->height() >= note->heightForWidth(note->width());
        },
        XvfbTest::kWaitMs);
    EXPECT_EQ(note->text(), failed);
    EXPECT_GE(note->height(), note->heightForWidth(note->width()));
    for (const QWidget* box : boxes) {
        EXPECT_GE(box->height(), box->minimumSizeHint().height()) << box->objectName().toStdString();
        EXPECT_FALSE(box->geometry().intersects(note->geometry())) << box->objectName().toStdString();
    }
    EXPECT_TRUE(save(kLowPsetsShot));
    EXPECT_TRUE(longer.end(QStringLiteral("ROLLBACK")));
}

TEST(ReportWindowOnScreen, AHeldFileIsToldOnTheFiguresThatWaitForIt)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QVector<QImage> shots = XvfbTest::childShots(
        QStringLiteral("ReportWindowOnScreenChild.AHeldFile*"), kShotsVariable, QStringLiteral(KELVO_ARTIFACTS_DIR),
        {QLatin1String(kHeldReportShot), QLatin1String(kHeldStatisticsShot), QLatin1String(kFailedReportShot),
         QLatin1String(kLowPsetsShot)},
        180000);
    ASSERT_EQ(shots.size(), 4);
    for (const QImage& shot : shots)
        EXPECT_FALSE(shot.isNull());
}

TEST(ReportWindowOnScreen, MadeDatabaseInTheReportAndTheStatistics)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QVector<QImage> shots = XvfbTest::childShots(
        QStringLiteral("ReportWindowOnScreenChild.MadeDatabase*"), kShotsVariable, QStringLiteral(KELVO_ARTIFACTS_DIR),
        {QLatin1String(kReportShot), QLatin1String(kStatisticsShot)}, 120000);
    ASSERT_EQ(shots.size(), 2);
    for (const QImage& shot : shots) {
        EXPECT_FALSE(shot.isNull());
        EXPECT_TRUE(XvfbTest::hasColours(shot, 8, 5));
    }
}

} // namespace

} // namespace resultreportwindowonscreentest
