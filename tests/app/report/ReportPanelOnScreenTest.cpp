// The report panel filled from a made results database on a real X display with a window manager (this program
// runs itself again on an X server of its own with openbox), with the analyzer's English texts and a legend row
// hovered; the screenshot stays in the build tree's artifacts.
// First, so that the logger's member named emit is declared before Qt defines its keyword.
#include "utils/AppLog.h"

#include "DesktopSession.h"
#include "LoadedSettings.h"
#include "ReportTestSupport.h"

#include "charts/LegendLabel.h"
#include "charts/PieChart.h"
#include "database/Datas.h"
#include "report/ReportPanel.h"
#include "report/ReportPanelForm.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>

#include <memory>

namespace reportpanelonscreentest {

namespace {

const char* const kShotsVariable = "KELVO_REPORT_PANEL_SHOTS";
const char* const kPanelShot = "report-panel.png";

class ReportPanelOnScreenChild : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kShotsVariable))
            GTEST_SKIP() << "run by ReportPanelOnScreen on an X display of its own";
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "kelvo_report_tests";
            static char* argv[] = {name, nullptr};
            static QApplication* app = new QApplication(argc, argv);
            (void)app;
        }
        m_file = reporttest::madeResults();
        ASSERT_FALSE(m_file.isEmpty());
        // The settings install the program's translator: the panel shows its English texts.
        m_settings = std::make_unique<apptest::LoadedSettings>();
        Datas::deleteInstance();
        ASSERT_TRUE(Datas::getInstance(m_file)->loadUserDataBase(m_file));
    }
    void TearDown() override
    {
        Datas::deleteInstance();
        m_settings.reset();
    }

    QString m_file;
    std::unique_ptr<apptest::LoadedSettings> m_settings;
};

TEST_F(ReportPanelOnScreenChild, FilledPanel)
{
    const QStringList controller = reporttest::sqlite3Value(
                                       m_file,
                                       QStringLiteral("SELECT ctrl_factory, ctrl_assemblyLine, ctrl_workingArea, "
                                                      "ctrl_uniqueIdentifier FROM Controllers_table ORDER BY "
                                                      "ctrl_uniqueIdentifier LIMIT 1"))
                                       .split(QLatin1Char('|'));
    ASSERT_EQ(controller.size(), 4);
    ReportPanel panel;
    panel.setWindowTitle(QStringLiteral("Report"));
    panel.move(30, 30);
    panel.resize(1100, 700);
    panel.show();
    ASSERT_TRUE(XvfbTest::exposed(&panel));
    const ReportPanelForm& form = *panel.form();
    panel.onResultsFrom({4, {controller.at(0), controller.at(1), controller.at(2), controller.at(3)}, {}});
    ASSERT_TRUE(QTest::qWaitFor(
        [&form] {
            return form.stackedWidget->currentIndex() == ReportPanelForm::kDisplayPage
                   && form.stackedWidgetMonitoring->currentIndex() == ReportPanelForm::kDisplayPage
                   && !form.lblNbOK->text().isEmpty();
        },
        30000));
    ASSERT_FALSE(panel.histograms().isEmpty());
    ASSERT_GE(panel.monitoringItems().size(), 2);
    EXPECT_EQ(form.gBxResults->title(), QStringLiteral("Results"));
    // The pointer on the second legend row: the row and its slice highlighted.
    QLayoutItem* second = form.gridLayout->itemAtPosition(1, 0);
    ASSERT_NE(second, nullptr);
    auto* legend = qobject_cast<LegendLabel*>(second->widget());
    ASSERT_NE(legend, nullptr);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(legend, &enter);
    EXPECT_TRUE(legend->isSelected());
    EXPECT_EQ(form.pieChartMonitoring->selectedIndex(), 1);
    EXPECT_TRUE(XvfbTest::DisplayProbe(qgetenv("DISPLAY"))
                    .drawnScreenshot()
                    .save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(kPanelShot)));
}

TEST(ReportPanelOnScreen, FilledPanel)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("ReportPanelOnScreenChild.*"), kShotsVariable,
                                                       QStringLiteral(KELVO_ARTIFACTS_DIR), {QLatin1String(kPanelShot)},
                                                       120000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
    EXPECT_TRUE(XvfbTest::hasColours(shots.at(0), 8, 5));
}

} // namespace

} // namespace reportpanelonscreentest
