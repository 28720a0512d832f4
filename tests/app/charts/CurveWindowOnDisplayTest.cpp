// A curve window as a user meets it on a real X display with a window manager (this program runs itself again
// on an X server of its own with openbox): two results read by CurveData from curves and a PSet made with the
// model (the first with second-sensor samples, both with torque rate, current and speed), so that curves sit on
// every axis id the curve types use (time curves on 8 with 0, 1, 2, 4, 5; angle curves on 9 with 0), with the
// controller and monitoring markers of the default marker selection, the acceptance zones of the PSet and the
// slope tool measuring a slope; one screenshot per view in the build tree's artifacts.
#include "charts/ChartViewer.h"
#include "charts/CurveData.h"
#include "charts/CurveItem.h"
#include "charts/CurveWindow.h"
#include "charts/RectZone.h"
#include "charts/SlopeViewer.h"

#include "ChartsTestSupport.h"
#include "CurveDataTestSupport.h"
#include "DesktopSession.h"
#include "LoadedSettings.h"

#include "conditions/ControlTorque.h"
#include "conditions/MonitoringAngle.h"
#include "pset/Cycle.h"
#include "pset/RotationMacStep.h"
#include "pset/SimpleCycleFactory.h"
#include "pset/Strategy.h"
#include "pset/TighteningStep.h"
#include "results/Curve.h"
#include "toolparams/ToolParameters.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

#include <cmath>
#include <memory>
#include <vector>

namespace curvewindowviewsondisplaytest {

const char* const kShotsVariable = "KELVO_CURVE_WINDOW_SHOTS";
const char* const kShots[] = {"curve-window-torque-angle.png", "curve-window-overall-angle.png",
                              "curve-window-time.png"};
constexpr int kSamples = 1200;
constexpr double kTargetTorque = 20.0;
constexpr double kOverallAngleStart = 200.0;

// Result r of a tightening to the PSet's 20 Nm: a rundown to 60 deg at 250 rpm, then the torque rising to its
// peak while the speed falls; final angle inside the PSet's 10 to 100 deg.
struct Run {
    double finalAngle;
    double peakTorque;
};

const Run kRuns[] = {{90.0, 20.5}, {84.0, 19.2}};

void sampleAt(int r, int k, double& angle, double& torque, double& speed)
{
    const double t = k / double(kSamples - 1);
    const Run& run = kRuns[r];
    if (t < 0.6) {
        angle = t / 0.6 * 60.0;
        torque = 0.5 + 0.15 * std::sin(k * 0.08);
        speed = 250.0;
    } else {
        const double u = (t - 0.6) / 0.4;
        angle = 60.0 + u * (run.finalAngle - 60.0);
        torque = 0.5 + (run.peakTorque - 0.5) * std::pow(u, 1.7);
        speed = 250.0 - 190.0 * u;
    }
}

// The curve as the controller records it, binary form: second-sensor samples on the first result only;
// controller markers rundown speed, downshift speed, torque peak, final torque and final angle; monitoring
// markers angle threshold and motor stop.
QByteArray storedCurve(int r)
{
    curvedatatest::ensureModelClasses();
    Curve curve;
    curve.setUiCurvePointDuration(1000);
    curve.setUiCurveSpindleId(0);
    curve.setBAreAdditionalSensorDataPresent(r == 0);
    double previousAngle = 0.0;
    double previousTorque = 0.0;
    for (int k = 0; k < kSamples; ++k) {
        double angle = 0.0;
        double torque = 0.0;
        double speed = 0.0;
        sampleAt(r, k, angle, torque, speed);
        const double rate = k > 0 && angle > previousAngle + 1e-9 && k > kSamples * 6 / 10
                                ? (torque - previousTorque) / (angle - previousAngle)
                                : 0.0;
        previousAngle = angle;
        previousTorque = torque;
        int ctrl = 0;
        int mntr = 0;
        if (k == 40)
            ctrl = 11;
        else if (k == kSamples * 6 / 10)
            ctrl = 12;
        else if (k == kSamples - 12)
            ctrl = 4;
        else if (k == kSamples - 4)
            ctrl = 25;
        else if (k == kSamples - 2)
            ctrl = 1;
        if (k == kSamples * 3 / 4)
            mntr = 5;
        else if (k == kSamples - 1)
            mntr = 34;
        curve.addCurvePoint(angle, 1.0 + torque * 0.9, angle + kOverallAngleStart, speed, torque, rate, ctrl, mntr,
                            r == 0 ? angle * 0.985 : 0.0, r == 0 ? torque * 0.96 : 0.0);
    }
    return curvedatatest::binaryOf(curve);
}

// The PSet of the runs: one rotation step to 20 Nm, torque window 18 to 22 Nm, angle window 10 to 100 deg, both
// monitoring kinds 0 (so that the acceptance zones are filled).
QString psetMarkup()
{
    ToolParameters tool;
    ToolCharacteristics& characteristics = tool.getItsToolCharacteristics();
    characteristics.setRToolMaximumSpeed(400.0);
    characteristics.setRToolMaximumSpeedLowVoltage(200.0);
    characteristics.setRToolMaximumTorque(50.0);
    std::unique_ptr<Cycle> pset(SimpleCycleFactory().createCycle(kTargetTorque, tool, 0, 0, OMString("Screens")));
    if (!pset)
        return QString();
    auto* rotation = dynamic_cast<RotationMacStep*>(pset->getMacStep(0));
    auto* tightening = rotation ? dynamic_cast<TighteningStep*>(rotation->getSpindleActionOfSpindle(0)) : nullptr;
    auto* stop = tightening ? dynamic_cast<ControlTorque*>(tightening->getStrategy()->getItsStopCondition()) : nullptr;
    if (!stop)
        return QString();
    stop->getItsMonitoringAngle()->setTEnumAngleMonitoring(0);
    return curvedatatest::markupOf(*pset);
}

QString guidOf(int r)
{
    return QStringLiteral("%1").arg(r + 1, 32, 10, QLatin1Char('0'));
}

// The curve items of the viewer that are shown, by curve type.
QMultiMap<int, CurveItem*> shownItems(ChartViewer& viewer)
{
    QMultiMap<int, CurveItem*> items;
    for (QwtPlotItem* item : viewer.itemList(QwtPlotItem::Rtti_PlotCurve)) {
        auto* curve = dynamic_cast<CurveItem*>(item);
        if (curve && curve->isVisible())
            items.insert(curve->getType(), curve);
    }
    return items;
}

int markersWith(const CurveItem* item, const char* part)
{
    int n = 0;
    for (auto it = item->getMarkers().cbegin(); it != item->getMarkers().cend(); ++it)
        n += it.key().contains(QLatin1String(part)) && it.value()->plot() != nullptr;
    return n;
}

struct View {
    int index;
    std::vector<int> types; // the curve types shown
    std::vector<int> axes; // the axis ids shown
    int slopeType; // the item whose slope is measured
    std::vector<int> zoneTypes; // items with an acceptance zone
    QPointF inFilledZone; // a point of the filled zone on axes 9 and 0 that no curve crosses, or (-1, -1)
};

TEST(CurveWindowOnDisplayChild, ViewsWithMarkersZonesAndSlope)
{
    if (qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "run by CurveWindowOnDisplay on an X display of its own";
    curvedatatest::ensureModelClasses();
    QTranslator english;
#ifdef KELVO_APP_QM
    EXPECT_TRUE(english.load(QStringLiteral(KELVO_APP_QM)));
    QCoreApplication::installTranslator(&english);
#endif
    apptest::LoadedSettings settings;
    const QString pset = psetMarkup();
    ASSERT_FALSE(pset.isEmpty());

    CurveWindow window(nullptr);
    window.setWindowTitle(QStringLiteral("Curves"));
    window.setGeometry(30, 40, 1360, 800);
    window.show();
    ASSERT_TRUE(XvfbTest::exposed(&window));
    for (int r = 0; r < 2; ++r) {
        auto* data = new CurveData(QStringLiteral("R%1").arg(r + 1), storedCurve(r), pset, 1, 1,
                                   r == 0 ? SECOND_SENSOR_DISPLAYED : SECOND_SENSOR_NOT_USED, SENSOR_EMBEDDED, 0.0,
                                   nullptr, r);
        window.curveDataMap().insert(guidOf(r), data);
        QObject::connect(data, SIGNAL(sg_displayCurveInformations(QString, int, QColor, double, double)), &window,
                         SLOT(displayCurveInformations(QString, int, QColor, double, double)),
                         static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::UniqueConnection));
        ResultDataStruct result;
        result.resNum = r + 1;
        result.tuId = 1;
        result.psetName = QStringLiteral("Screens");
        result.secondSensorMode = r == 0 ? 1 : 0;
        ASSERT_TRUE(window.addCurve(guidOf(r), result));
    }
    ChartViewer& viewer = *window.getChartViewer();
    auto* slopeAction = window.findChild<QAction*>(QStringLiteral("actionCurveSlope"));
    ASSERT_NE(slopeAction, nullptr);
    auto* views = window.findChild<QComboBox*>(QStringLiteral("CurvesComboBox"));
    ASSERT_NE(views, nullptr);

    const std::vector<View> table = {
        {0, {2, 3}, {9, 0}, 2, {2}, QPointF(40.0, 20.0)},
        {1, {7, 10}, {9, 0}, 7, {7}, QPointF(kOverallAngleStart + 40.0, 20.0)},
        {2, {0, 1, 4, 5, 6, 8, 9}, {8, 0, 1, 2, 4, 5}, 1, {0, 1}, QPointF(-1.0, -1.0)},
    };
    for (const View& view : table) {
        SCOPED_TRACE(view.index);
        views->setCurrentIndex(view.index);
        // Items that start hidden (in the time view the torque rate, and current and speed as the settings
        // template stores them) are shown as through their legend entries.
        for (QwtPlotItem* item : viewer.itemList(QwtPlotItem::Rtti_PlotCurve)) {
            auto* curve = dynamic_cast<CurveItem*>(item);
            if (curve && !curve->isVisible())
                viewer.onShowCurve(item, true);
        }
        if (!slopeAction->isChecked())
            slopeAction->trigger();
        viewer.replot();
        ASSERT_FALSE(XvfbTest::drawnScreen(&window).isNull());

        const QMultiMap<int, CurveItem*> shown = shownItems(viewer);
        for (int type : view.types)
            EXPECT_GE(shown.count(type), type == 3 || type == 4 || type == 5 || type == 10 ? 1 : 2) << type;
        for (int axis : view.axes)
            EXPECT_TRUE(viewer.axisEnabled(axis)) << axis;
        for (int type : view.zoneTypes)
            for (CurveItem* item : shown.values(type))
                EXPECT_EQ(markersWith(item, "RectZoneAcceptance"), 1) << type;
        int markers = 0;
        for (CurveItem* item : shown.values())
            markers += markersWith(item, "ctrlMarker") + markersWith(item, "mntrMarker");
        EXPECT_GT(markers, 0);

        // A slope on the selected curve (the last added) from 55 % to 85 % of its samples, then the picked
        // point at 70 %.
        CurveItem* measured = nullptr;
        for (CurveItem* item : shown.values(view.slopeType))
            if (item->getName().startsWith(QLatin1String("R2")))
                measured = item;
        ASSERT_NE(measured, nullptr);
        const int n = static_cast<int>(measured->dataSize());
        const QwtScaleMap xMap = viewer.canvasMap(measured->chartXAxis());
        auto at = [&](int sample) { return QPoint(qRound(xMap.transform(measured->sample(sample).x())), 60); };
        const int first = n * 55 / 100;
        const int last = n * 85 / 100;
        viewer.onPickerMove(at(first));
        emit viewer.mousePressed();
        viewer.onPickerMove(at(last));
        emit viewer.mouseReleased();
        viewer.onPickerMove(at(n * 70 / 100));
        EXPECT_TRUE(measured->slopeStartIndex() >= 0 && measured->slopeEndIndex() > measured->slopeStartIndex())
            << measured->slopeStartIndex() << " " << measured->slopeEndIndex();
        viewer.replot();
        // The measured differences in the slope table: the y row of the curve type, shown.
        auto* slopes = window.findChild<SlopeViewer*>();
        ASSERT_NE(slopes, nullptr);
        int yRow = -1;
        int xRow = -1;
        int ratioRow = -1;
        ASSERT_TRUE(SlopeViewer::rowsOfCurveType(view.slopeType, yRow, xRow, ratioRow));
        ASSERT_NE(slopes->tableWdgSlope->item(yRow, 1), nullptr);
        EXPECT_FALSE(slopes->tableWdgSlope->isRowHidden(yRow));
        EXPECT_EQ(slopes->tableWdgSlope->item(yRow, 1)->text(), QString::number(measured->getSlopeDeltaY(), 'g', 6));
        // The filled zone on its axes: the acceptance green over the canvas background.
        if (view.inFilledZone.x() >= 0.0) {
            const QImage canvas = viewer.canvas()->grab().toImage();
            const QColor fill(canvas.pixel(qRound(viewer.canvasMap(9).transform(view.inFilledZone.x())),
                                           qRound(viewer.canvasMap(0).transform(view.inFilledZone.y()))));
            EXPECT_GT(fill.green(), fill.red() + 40) << fill.name().toStdString();
        }

        const QImage shot = XvfbTest::DisplayProbe(qgetenv("DISPLAY")).drawnScreenshot();
        EXPECT_TRUE(
            shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(kShots[view.index])));
    }
    window.resetWindow();
}

TEST(CurveWindowOnDisplay, ViewsWithMarkersZonesAndSlope)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    chartstest::ensureApplication();
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    QStringList names;
    for (const char* name : kShots)
        names << QLatin1String(name);
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("CurveWindowOnDisplayChild.*"), kShotsVariable,
                                                       QStringLiteral(KELVO_ARTIFACTS_DIR), names, 120000);
    ASSERT_EQ(shots.size(), 3);
    for (const QImage& shot : shots)
        EXPECT_FALSE(shot.isNull());
}

} // namespace curvewindowviewsondisplaytest
