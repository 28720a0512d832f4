// Curve items in a chart viewer as a user meets them on a real X display with a window manager (this program
// runs itself again on an X server of its own with openbox): curves on every axis id the curve windows use
// (time curves on 8 with 0, 1, 2; angle curves on 9 with 4, 5), a picked point with its value label, a slope
// measured by picker moves and the mouse, controller markers and an acceptance zone. One screenshot in the
// build tree's artifacts.
#include "charts/ChartViewer.h"
#include "charts/CurveItem.h"
#include "charts/RectZone.h"

#include "ChartsTestSupport.h"
#include "DesktopSession.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <qwt_symbol.h>

#include <cmath>
#include <memory>
#include <vector>

namespace chartitemsondisplaytest {

const char* const kShotsVariable = "KELVO_CHART_ITEMS_SHOTS";
const char* const kItems = "chart-viewer-items.png";
const char* const kValueLabels = "chart-viewer-value-labels.png";
constexpr int kSamples = 201;

struct ItemCurve {
    const char* title;
    const char* xTitle;
    const char* yTitle;
    const char* xUnit;
    const char* yUnit;
    int xAxis;
    int yAxis;
    QColor colour;
};

const std::vector<ItemCurve>& itemCurves()
{
    static const std::vector<ItemCurve> curves = {
        {"R1 1-Torque", "Time", "Torque", "s", "Nm", 8, 0, QColor(200, 0, 0)},
        {"R1 1-Angle", "Time", "Angle", "s", "deg", 8, 1, QColor(0, 0, 220)},
        {"R1 1-Current", "Time", "Current", "s", "A", 8, 2, QColor(0, 140, 0)},
        {"R1 1-Torque by angle", "Angle", "Torque", "deg", "Nm", 9, 4, QColor(180, 0, 180)},
        {"R1 1-Torque rate", "Angle", "Torque rate", "deg", "Nm/deg", 9, 5, QColor(230, 120, 0)},
    };
    return curves;
}

// The samples of curve i: time 0 to 2 s or angle 0 to 720 deg, each y on scales of its own size.
void samplesOf(int i, QVector<double>& x, QVector<double>& y)
{
    const ItemCurve& curve = itemCurves()[i];
    for (int k = 0; k < kSamples; ++k) {
        const double t = k / double(kSamples - 1);
        x.append(curve.xAxis == 8 ? t * 2.0 : t * 720.0);
        double shape = t * t;
        if (i == 0)
            shape = t * t * t;
        else if (i == 1)
            shape = t;
        else if (i == 3)
            shape = t * std::sqrt(t);
        else if (i == 4)
            shape = std::sin(t * 6.0) * 0.5 + 0.5;
        y.append(shape * std::pow(10.0, i - 1) * (i + 2));
    }
}

QwtPlotMarker* controllerMarker(const QString& label)
{
    auto* marker = new AxisPlotMarker();
    marker->setSymbol(new QwtSymbol(QwtSymbol::Diamond, QBrush(Qt::black), QPen(Qt::black, 2.0), QSize(12, 12)));
    marker->setLineStyle(QwtPlotMarker::VLine);
    marker->setLabel(QwtText(label));
    marker->setLabelAlignment(Qt::AlignLeft | Qt::AlignTop);
    return marker;
}

TEST(ChartItemsOnDisplayChild, CurveItemsWithPointSlopeMarkersAndZone)
{
    if (qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "run by ChartItemsOnDisplay on an X display of its own";
    chartstest::ensureApplication();
    ChartViewer viewer;
    viewer.setWindowTitle(QStringLiteral("Curve items"));
    viewer.setGeometry(40, 60, 1100, 680);
    viewer.show();
    ASSERT_TRUE(XvfbTest::exposed(&viewer));

    std::vector<std::unique_ptr<CurveItem>> items;
    for (int i = 0; i < static_cast<int>(itemCurves().size()); ++i) {
        const ItemCurve& c = itemCurves()[i];
        auto item = std::make_unique<CurveItem>(
            i, QString::fromLatin1(c.title), QString::fromLatin1(c.xTitle), QString::fromLatin1(c.yTitle), c.colour,
            QwtPlotCurve::Lines, QwtPlotCurve::Fitted, c.xAxis, c.yAxis, QString::fromLatin1(c.xUnit),
            QString::fromLatin1(c.yUnit), 3, QwtPlotMarker::VLine, Qt::AlignRight | Qt::AlignTop);
        item->setPen(QPen(c.colour, 2.0));
        QVector<double> x;
        QVector<double> y;
        samplesOf(i, x, y);
        item->recieveSamples(x, y);
        items.push_back(std::move(item));
    }
    // Markers on the torque curve, an acceptance zone on the torque by angle curve.
    CurveItem& torque = *items[0];
    torque.addMarker(QStringLiteral("ctrlMarkerTorquePeak;200;7"), controllerMarker(QStringLiteral("Peak")));
    torque.getMarkers().first()->setValue(torque.sample(200));
    torque.addMarker(QStringLiteral("ctrlMarkerThreshold;60;3"), controllerMarker(QStringLiteral("Threshold")));
    torque.getMarkers().value(QStringLiteral("ctrlMarkerThreshold;60;3"))->setValue(torque.sample(60));
    auto* zone = new RectZone(QColor(0, 200, 0), QColor(0, 120, 0), QColor(0, 120, 0), true);
    zone->onSetRectangle(QPointF(450.0, 150.0), QPointF(650.0, 300.0));
    items[3]->addMarker(QStringLiteral("RectZoneAcceptance"), zone);

    for (const auto& item : items)
        viewer.addItem(item.get(), true, false);
    QVector<double> time;
    QVector<double> unused;
    samplesOf(0, time, unused);
    viewer.createBaseCurve(time.data(), time.size(), 8);
    viewer.replot();
    // Judged once the window is laid out and drawn.
    ASSERT_FALSE(XvfbTest::drawnScreen(&viewer).isNull());

    // A slope on the torque curve from sample 100 to sample 170, then the picked point at sample 140.
    const QwtScaleMap timeMap = viewer.canvasMap(8);
    auto at = [&](int sample) { return QPoint(qRound(timeMap.transform(time[sample])), 50); };
    torque.setSlopeMarkersActive(true);
    torque.setSlopeMarkersVisible(true);
    viewer.onPickerMove(at(100));
    emit viewer.mousePressed();
    viewer.onPickerMove(at(170));
    emit viewer.mouseReleased();
    viewer.onPickerMove(at(140));
    EXPECT_EQ(torque.slopeStartIndex(), 100);
    EXPECT_EQ(torque.slopeEndIndex(), 170);
    EXPECT_EQ(torque.currentIndex(), 140);
    for (const auto& item : items)
        EXPECT_EQ(item->currentIndex(), 140) << item->getName().toStdString();
    for (int axis : {0, 1, 2, 4, 5, 8, 9})
        EXPECT_TRUE(viewer.axisEnabled(axis)) << axis;
    EXPECT_EQ(viewer.axisTitle(5).text(), QStringLiteral("Torque rate (Nm/deg)"));

    const QImage shot = XvfbTest::DisplayProbe(qgetenv("DISPLAY")).drawnScreenshot();
    EXPECT_TRUE(shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(kItems)));
    const QImage canvas = viewer.canvas()->grab().toImage();
    // The slope's vertical leg at the end's x, in the torque colour, between the start's and the end's height.
    const int xe = qRound(timeMap.transform(time[170]));
    const QwtScaleMap torqueMap = viewer.canvasMap(0);
    const int ys = qRound(torqueMap.transform(torque.sample(100).y()));
    const int ye = qRound(torqueMap.transform(torque.sample(170).y()));
    int legPixels = 0;
    for (int y = ye + 2; y < ys - 2; ++y)
        for (int dx = -1; dx <= 1; ++dx)
            legPixels += QColor(canvas.pixel(xe + dx, y)).red() > 150 && QColor(canvas.pixel(xe + dx, y)).green() < 80;
    EXPECT_GT(legPixels, (ys - ye) / 4);
    // The zone's fill inside its rectangle on the axes (9, 4).
    const QColor fill(
        canvas.pixel(qRound(viewer.canvasMap(9).transform(470.0)), qRound(viewer.canvasMap(4).transform(160.0))));
    EXPECT_GT(fill.green(), fill.red()) << fill.name().toStdString();

    viewer.deleteBaseCurve();
    for (const auto& item : items)
        viewer.removeItem(item.get(), false);
}

// The rows of the canvas that hold a pixel of the value labels' pale yellow background.
int valueLabelRows(const QImage& canvas)
{
    const QRgb pale = QColor(255, 250, 174).rgb();
    int rows = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        bool found = false;
        for (int x = 0; x < canvas.width() && !found; ++x)
            found = (canvas.pixel(x, y) & 0xffffff) == (pale & 0xffffff);
        rows += found;
    }
    return rows;
}

// Eight curves through the same samples picked at one point near the canvas's top right corner (as after a
// zoom on curves of one PSet): each value label gets rows of its own inside the canvas.
TEST(ChartItemsOnDisplayChild, ValueLabelsOfCurvesOnOnePointStayApart)
{
    if (qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "run by ChartItemsOnDisplay on an X display of its own";
    chartstest::ensureApplication();
    ChartViewer viewer;
    viewer.setWindowTitle(QStringLiteral("Value labels"));
    viewer.setGeometry(40, 60, 900, 560);
    viewer.show();
    ASSERT_TRUE(XvfbTest::exposed(&viewer));
    constexpr int kCurves = 8;
    QVector<double> angle;
    QVector<double> torque;
    for (int k = 0; k < kSamples; ++k) {
        angle.append(k * 0.1);
        torque.append(k * k * 0.0002);
    }
    std::vector<std::unique_ptr<CurveItem>> items;
    for (int i = 0; i < kCurves; ++i) {
        auto item = std::make_unique<CurveItem>(
            3, QStringLiteral("R%1 1-Torque/Angle").arg(i + 1), QStringLiteral("Angle"), QStringLiteral("Torque"),
            QColor(20 * i, 0, 200), QwtPlotCurve::Lines, QwtPlotCurve::Fitted, 9, 4, QStringLiteral("deg"),
            QStringLiteral("N.m"), 3, QwtPlotMarker::NoLine, Qt::AlignRight | Qt::AlignTop);
        item->recieveSamples(angle, torque);
        viewer.addItem(item.get(), true, false);
        items.push_back(std::move(item));
    }
    viewer.createBaseCurve(angle.data(), angle.size(), 9);
    viewer.replot();
    // Judged once the window is laid out and drawn.
    ASSERT_FALSE(XvfbTest::drawnScreen(&viewer).isNull());
    const QwtScaleMap angleMap = viewer.canvasMap(9);
    viewer.onPickerMove(QPoint(qRound(angleMap.transform(angle[kSamples - 8])), 50));
    for (const auto& item : items)
        ASSERT_EQ(item->currentIndex(), kSamples - 8);
    viewer.replot();
    const QImage shot = XvfbTest::DisplayProbe(qgetenv("DISPLAY")).drawnScreenshot();
    EXPECT_TRUE(shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(kValueLabels)));
    const QImage canvas = viewer.canvas()->grab().toImage();
    const int labelHeight = QFontMetrics(viewer.canvas()->font()).height();
    EXPECT_GE(valueLabelRows(canvas), kCurves * (labelHeight - 2)) << "label height " << labelHeight;
    viewer.deleteBaseCurve();
    for (const auto& item : items)
        viewer.removeItem(item.get(), false);
}

// Runs the child test of that name on an X display of its own and reads its screenshot.
void runChild(const char* name, const char* shot)
{
    const QVector<QImage> shots = XvfbTest::childShots(
        QStringLiteral("ChartItemsOnDisplayChild.") + QLatin1String(name), kShotsVariable,
        QStringLiteral(KELVO_ARTIFACTS_DIR), {QLatin1String(shot)}, 120000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
}

TEST(ChartItemsOnDisplay, CurveItemsWithPointSlopeMarkersAndZone)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    chartstest::ensureApplication();
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    runChild("CurveItemsWithPointSlopeMarkersAndZone", kItems);
}

TEST(ChartItemsOnDisplay, ValueLabelsOfCurvesOnOnePointStayApart)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    chartstest::ensureApplication();
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    runChild("ValueLabelsOfCurvesOnOnePointStayApart", kValueLabels);
}

} // namespace chartitemsondisplaytest
