// A curve window with two results (one with a second sensor) as a user meets it on a real X display with a
// window manager (this program runs itself again on an X server of its own with openbox): torque by angle with
// a slope measured by mouse and the point information panel, then the time curves with the filter menu open;
// one screenshot each in the build tree's artifacts.
#include "charts/ChartViewer.h"
#include "charts/CurveData.h"
#include "charts/CurveFilterWdg.h"
#include "charts/CurveItem.h"
#include "charts/CurveWindow.h"
#include "charts/CurveWindowForm.h"

#include "ChartsTestSupport.h"
#include "CurveDataTestSupport.h"
#include "DesktopSession.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace curvewindowondisplaytest {

const char* const kShotsVariable = "KELVO_CURVE_WINDOW_TOOL_SHOTS";
const char* const kSlope = "curve-window-torque-angle-slope.png";
const char* const kTime = "curve-window-time-curves-filter.png";

class ShownWindow : public CurveWindow {
public:
    ShownWindow() : CurveWindow(nullptr) {}
    CurveWindowForm* form() const { return m_pUi; }
    QPushButton* filterButton() const { return m_pFilterButton; }
    CurveFilterWdg* filterMenu() const { return m_pCurveFilterWdg; }

    CurveData* add(const QString& guid, int n, bool bSecondSensor, int resultNumber, double torqueScale)
    {
        Curve curve;
        curvedatatest::fillCurve(
            curve, n,
            [=](int i) {
                curvedatatest::RampSample s = curvedatatest::rampSample(i);
                s.torque = torqueScale * (0.5 + 0.01 * i + 0.000004 * i * i);
                s.secondTorque = 0.95 * s.torque;
                s.speed = 900.0 - 0.3 * i;
                s.current = 2.0 + 0.004 * i;
                return s;
            },
            bSecondSensor);
        auto* data = new CurveData(QString::number(resultNumber), curvedatatest::binaryOf(curve), QString(), 0, 0,
                                   bSecondSensor ? SECOND_SENSOR_DISPLAYED : SECOND_SENSOR_NOT_USED, SENSOR_EMBEDDED,
                                   0.0, nullptr, resultNumber % 3);
        curveDataMap().insert(guid, data);
        ResultDataStruct result;
        result.resNum = resultNumber;
        EXPECT_TRUE(addCurve(guid, result));
        return data;
    }
};

void saveShot(const char* name)
{
    const QImage shot = XvfbTest::DisplayProbe(qgetenv("DISPLAY")).drawnScreenshot();
    EXPECT_TRUE(shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(name)));
}

// Whether the canvas draws every shown curve item: hiding the item changes a good number of canvas pixels.
void expectCurvesOnCanvas(ChartViewer* viewer, const char* name)
{
    viewer->replot();
    const QImage shown = viewer->canvas()->grab().toImage();
    for (QwtPlotItem* plotItem : viewer->itemList()) {
        auto* item = dynamic_cast<CurveItem*>(plotItem);
        if (!item || !item->isVisible())
            continue;
        item->QwtPlotItem::setVisible(false);
        viewer->replot();
        const QImage hidden = viewer->canvas()->grab().toImage();
        item->QwtPlotItem::setVisible(true);
        int changed = 0;
        for (int y = 0; y < shown.height() && y < hidden.height(); ++y)
            for (int x = 0; x < shown.width() && x < hidden.width(); ++x)
                changed += shown.pixel(x, y) != hidden.pixel(x, y) ? 1 : 0;
        EXPECT_GE(changed, 100) << name << ": " << item->title().text().toStdString();
    }
    viewer->replot();
}

TEST(CurveWindowToolsOnDisplayChild, SlopeMeasuredByMouseThenTimeCurvesWithTheFilterMenu)
{
    if (qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "run by CurveWindowToolsOnDisplay on an X display of its own";
    curvedatatest::ensureModelClasses();
    ShownWindow window;
    window.setWindowTitle(QStringLiteral("Curves"));
    window.setGeometry(30, 40, 1200, 700);
    window.add(QStringLiteral("A"), 1500, true, 1234, 1.0);
    CurveData* second = window.add(QStringLiteral("B"), 1200, false, 1235, 1.3);
    window.show();
    ASSERT_TRUE(XvfbTest::exposed(&window));
    ChartViewer* viewer = window.getChartViewer();
    viewer->replot();

    // The slope tool and the point information on; a slope dragged across the canvas.
    window.form()->actionPointInfo->trigger();
    window.form()->actionCurveSlope->trigger();
    ASSERT_TRUE(window.form()->actionCurveSlope->isChecked());
    QWidget* canvas = viewer->canvas();
    const QRect contents = canvas->contentsRect();
    const QPoint from = contents.topLeft() + QPoint(contents.width() / 4, contents.height() / 2);
    const QPoint to = contents.topLeft() + QPoint(contents.width() * 3 / 4, contents.height() / 3);
    chartstest::movePointer(canvas, from, Qt::NoButton);
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, from);
    chartstest::movePointer(canvas, (from + to) / 2, Qt::LeftButton);
    chartstest::movePointer(canvas, to, Qt::LeftButton);
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
    CurveItem* torque = second->getCurveItem(static_cast<eCurveType>(2), -1);
    ASSERT_NE(torque, nullptr);
    EXPECT_GT(torque->getSlopeDeltaX(), 0.0);
    EXPECT_FALSE(window.form()->wdgSlope->isHidden());
    viewer->replot();
    expectCurvesOnCanvas(viewer, kSlope);
    saveShot(kSlope);

    // The time curves, with the filter menu opened from its button.
    window.setCurveIndex(2);
    ASSERT_NE(window.filterButton(), nullptr);
    // Judged once the window is laid out and drawn.
    ASSERT_FALSE(XvfbTest::drawnScreen(&window).isNull());
    QTest::mouseClick(window.filterButton(), Qt::LeftButton);
    ASSERT_NE(window.filterMenu(), nullptr);
    EXPECT_TRUE(window.filterMenu()->isVisible());
    viewer->replot();
    expectCurvesOnCanvas(viewer, kTime);
    saveShot(kTime);
    window.filterMenu()->hide();
}

TEST(CurveWindowToolsOnDisplay, SlopeMeasuredByMouseThenTimeCurvesWithTheFilterMenu)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    chartstest::ensureApplication();
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QStringList names = {QLatin1String(kSlope), QLatin1String(kTime)};
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("CurveWindowToolsOnDisplayChild.*"),
                                                       kShotsVariable, QStringLiteral(KELVO_ARTIFACTS_DIR), names,
                                                       120000);
    ASSERT_EQ(shots.size(), names.size());
    for (int i = 0; i < names.size(); ++i)
        EXPECT_FALSE(shots.at(i).isNull()) << names.at(i).toStdString();
}

} // namespace curvewindowondisplaytest
