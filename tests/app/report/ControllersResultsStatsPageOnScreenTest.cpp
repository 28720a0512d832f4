// The statistics page on a real X display with a window manager (this program runs itself again on an X server of
// its own with openbox), both tabs filled from a copy of the made results file whose controller 1 holds results of
// every counted status, with the analyzer's English texts, then the results tab of a day without results; the
// screenshots stay in the build tree's artifacts.
#include "DesktopSession.h"
#include "LoadedSettings.h"
#include "StatisticsTestSupport.h"

#include "charts/Histogram.h"
#include "charts/PieChart.h"
#include "charts/PieItem.h"
#include "report/ControllersResultsStatsPage.h"
#include "report/ControllersResultsStatsPageForm.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace statspageonscreentest {

namespace {

const char* const kShotsVariable = "KELVO_STATISTICS_PAGE_SHOTS";
const char* const kResultsShot = "statistics-results-tab.png";
const char* const kPsetShot = "statistics-pset-tab.png";
const char* const kNoResultsShot = "statistics-no-results.png";

QString shotPath(const char* name)
{
    return qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(name);
}

TEST(StatisticsPageOnScreenChild, BothTabsOfAController)
{
    if (qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "run by StatisticsPageOnScreen on an X display of its own";
    apptest::LoadedSettings settings;
    settings->changeDateFormat(QStringLiteral("dd/MM/yyyy"));
    settings->changeTimeFormat(QStringLiteral("HH:mm:ss"));
    QTemporaryDir folder;
    const QString file = statstest::copyOfMade(folder);
    // Controller 1: OK results mostly, some NOK, loosening and batch ones; unit 2's PSet 3 has no OK or NOK one.
    statstest::sqlite3Exec(
        file, QStringLiteral("UPDATE Result_table SET res_status=CASE res_resNum % 9 WHEN 0 THEN -1 WHEN 1 THEN -2 "
                             "WHEN 2 THEN 3 WHEN 3 THEN 4 WHEN 4 THEN -1 ELSE 1 END WHERE res_cUniqueIdentifier=1; "
                             "UPDATE Result_table SET res_status=-2 WHERE res_cUniqueIdentifier=1 AND res_tuID=2 AND "
                             "res_psetNum=3;"));
    Datas::getInstance(file);
    {
        QWidget window;
        window.setWindowTitle(QStringLiteral("Statistics"));
        auto* layout = new QVBoxLayout(&window);
        auto* page = new ControllersResultsStatsPage(&window);
        layout->addWidget(page);
        sSelectionItem controller;
        controller.iType = 4;
        controller.vPath = {QString(), QString(), QString(), 1};
        page->setSelected(controller);
        QElapsedTimer timer;
        timer.start();
        while (page->isRefreshing() && timer.elapsed() < 30000)
            QTest::qWait(10);
        ASSERT_FALSE(page->isRefreshing());
        const QList<PieItem*> items = page->pieItems();
        const QStringList counted = reporttest::sqlite3Rows(
            file,
            QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE res_cUniqueIdentifier=1 GROUP BY res_status "
                           "ORDER BY CASE res_status WHEN 1 THEN 0 WHEN -1 THEN 1 WHEN -2 THEN 2 ELSE res_status END"));
        ASSERT_EQ(counted.size(), 5);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(items.at(i)->label(), counted.at(i)) << i;
        ASSERT_EQ(page->histograms().size(), 6);

        window.move(40, 40);
        window.resize(1000, 620);
        window.show();
        ASSERT_TRUE(XvfbTest::exposed(&window));
        EXPECT_TRUE(XvfbTest::DisplayProbe(qgetenv("DISPLAY")).drawnScreenshot().save(shotPath(kResultsShot)));
        page->form()->tabWdgResultsStats->setCurrentIndex(1);
        EXPECT_TRUE(XvfbTest::DisplayProbe(qgetenv("DISPLAY")).drawnScreenshot().save(shotPath(kPsetShot)));

        // A day without results: both pies are the grey disc with the words in its middle.
        page->form()->tabWdgResultsStats->setCurrentIndex(0);
        page->form()->dtEdtStartPie->setDate(QDate(2001, 1, 1));
        page->form()->dtEdtEndPie->setDate(QDate(2001, 1, 1));
        page->form()->cBxApplyDatePie->click();
        timer.restart();
        while (page->isRefreshing() && timer.elapsed() < 30000)
            QTest::qWait(10);
        ASSERT_FALSE(page->isRefreshing());
        // Judged once the page is drawn as the refresh left it.
        const QImage screen = XvfbTest::DisplayProbe(qgetenv("DISPLAY")).drawnScreenshot();
        ASSERT_FALSE(screen.isNull());
        for (PieChart* pie :
             {page->form()->pieChartResultsByController, page->form()->pieChartPercentResultsByController}) {
            EXPECT_EQ(pie->emptyText(), QStringLiteral("No results")) << pie->objectName().toStdString();
            const QImage drawn = pie->grab().toImage();
            const QRect middle(drawn.width() / 4, drawn.height() * 2 / 5, drawn.width() / 2, drawn.height() / 5);
            int dark = 0;
            for (int y = middle.top(); y <= middle.bottom(); ++y)
                for (int x = middle.left(); x <= middle.right(); ++x)
                    dark += qGray(drawn.pixel(x, y)) < 60 ? 1 : 0;
            EXPECT_GT(dark, 40) << "no words in the empty pie " << pie->objectName().toStdString();
        }
        EXPECT_TRUE(screen.save(shotPath(kNoResultsShot)));
    }
    Datas::deleteInstance();
}

TEST(StatisticsPageOnScreen, BothTabsOfAController)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QVector<QImage> shots = XvfbTest::childShots(
        QStringLiteral("StatisticsPageOnScreenChild.*"), kShotsVariable, QStringLiteral(KELVO_ARTIFACTS_DIR),
        {QLatin1String(kResultsShot), QLatin1String(kPsetShot), QLatin1String(kNoResultsShot)}, 120000);
    ASSERT_EQ(shots.size(), 3);
    for (const QImage& shot : shots) {
        EXPECT_FALSE(shot.isNull());
        EXPECT_TRUE(XvfbTest::hasColours(shot, 6, 5));
    }
}

} // namespace

} // namespace statspageonscreentest
