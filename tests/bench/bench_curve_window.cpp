// Ten curves of 2000 samples drawn by the curves' chart viewer against a bare QwtPlot drawing the same points at
// the same size, in the same run.
//
// Viewer side: a ChartViewer with one CurveItem per curve, built as the curve data builds its items (the
// constructor with a curve type, lines, the fitted attribute with the item's weeding fitter, the axes of the
// type, anti-aliased 0.5 pixel pens), reading the recorded arrays through setSampleArrays (no copy, a unit factor
// per axis applied on read), attached with addItem. Around them what the viewer always draws: its grid, its
// legend, the scales of the shown axis ids.
// Baseline: a QwtPlot of the same size with one QwtPlotCurve per curve on the same arrays (setRawSamples: no
// copy either), the same pens and the same anti-aliasing, no fitter, no grid, no legend; its curves are spread
// over its own four axes (time curves on the bottom axis, angle curves on the top one, y alternately left and
// right).
// One drawing, on either side: replot() (auto-scaling, layout, the canvas drawn into its backing store), grab()
// of the whole plot widget (canvas, scales, legend painted into a pixmap) and the delivery of what these posted
// (layout and update requests); what earlier drawings left posted is delivered before, untimed. Both widgets are
// shown on the offscreen platform (unless QT_QPA_PLATFORM says otherwise); large pixmaps are kept on the heap
// (see main). Each iteration draws the viewer side and the baseline right after it; "ratio" is the median over
// the iterations of viewer time / baseline time (the goal: at most 3), "canvas_ratio" the same for the canvases
// alone (drawCanvas into an image of the canvas' size).
// Two sets of ten curves: the time view of two results (torque, angle, torque rate, current and speed of each,
// on the y axis ids 1, 4, 2, 0 and 5 with the bottom axis 8), and torque by angle of ten results (axis ids 9 and 0).
// Curve window side: the same two sets, as the curve window shows them: each result a serialised Curve of 2000
// samples made with the model (with controller and monitoring markers), read by a CurveData into its items, put
// in the window's curves map and shown by addCurve in view 2 (time curves; the torque rate, current and speed,
// which start hidden, switched on through the viewer as their legend entries do) or view 0 (torque by angle);
// what is drawn is the window's chart viewer (with its markers); the bare plot gets the viewer's size and the
// samples the shown items read. Settings from the template in a temporary data folder.
#include "charts/ChartViewer.h"
#include "charts/CurveData.h"
#include "charts/CurveItem.h"
#include "charts/CurveSeriesData.h"
#include "charts/CurveWindow.h"
#include "conditions/ConditionsPackage.h"
#include "pset/PsetPackage.h"
#include "results/Curve.h"
#include "results/ResultsPackage.h"
#include "serialization/factory/SerializerFactory.h"
#include "base/RhpBinary.h"
#include "settings/Settings.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QTemporaryDir>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kSamples = 2000;
constexpr int kWidth = 1100;
constexpr int kHeight = 680;
constexpr double kPointSeconds = 0.001;

// One curve: the curve type and chart axes of its item, its arrays in recorded units.
struct BenchCurve {
    int type;
    int xAxis;
    int yAxis;
    QColor colour;
    std::vector<double> x;
    std::vector<double> y;
};

// A tightening-like run of result r: rundown, then the torque rising to its peak while the speed falls.
double torqueAt(double t, int r)
{
    const double peak = 20.0 + 3.0 * r;
    return t < 0.6 ? 0.4 + 0.1 * std::sin(t * 40.0) : peak * std::pow((t - 0.6) / 1.4, 1.6);
}

double angleAt(double t, int r)
{
    return t < 0.6 ? t * 900.0 : 540.0 + (t - 0.6) * (150.0 - 5.0 * r);
}

double speedAt(double t)
{
    return t < 0.6 ? 250.0 : 250.0 - 180.0 * (t - 0.6) / 1.4;
}

double yOf(int type, double t, int r)
{
    switch (type) {
    case 0:
        return angleAt(t, r);
    case 1:
    case 2:
        return torqueAt(t, r);
    case 6:
        return t < 0.6 ? 0.0 : 0.05 + 0.02 * std::sin(t * 20.0 + r);
    case 8:
        return 2.0 + torqueAt(t, r) * 0.8;
    case 9:
        return speedAt(t);
    default:
        return 0.0;
    }
}

BenchCurve makeCurve(int type, int xAxis, int yAxis, int r, const QColor& colour)
{
    BenchCurve curve{type, xAxis, yAxis, colour, std::vector<double>(kSamples), std::vector<double>(kSamples)};
    for (int k = 0; k < kSamples; ++k) {
        const double t = k * kPointSeconds;
        curve.x[k] = xAxis == ChartAxes::kTopAxis ? angleAt(t, r) : t;
        curve.y[k] = yOf(type, t, r);
    }
    return curve;
}

// Torque, angle, torque rate, current and speed over time of two results.
std::vector<BenchCurve> timeCurves()
{
    std::vector<BenchCurve> curves;
    for (int r = 0; r < 2; ++r) {
        const int shade = 60 * r;
        curves.push_back(makeCurve(1, 8, 1, r, QColor(200, shade, 0)));
        curves.push_back(makeCurve(0, 8, 4, r, QColor(shade, 0, 220)));
        curves.push_back(makeCurve(6, 8, 2, r, QColor(230, 120, shade)));
        curves.push_back(makeCurve(8, 8, 0, r, QColor(0, 140, shade)));
        curves.push_back(makeCurve(9, 8, 5, r, QColor(120, shade, 120)));
    }
    return curves;
}

// Torque by angle of ten results.
std::vector<BenchCurve> angleCurves()
{
    std::vector<BenchCurve> curves;
    for (int r = 0; r < 10; ++r)
        curves.push_back(makeCurve(2, 9, 0, r, QColor::fromHsv(r * 36, 220, 200)));
    return curves;
}

QPen curvePen(const QColor& colour)
{
    QPen pen(QBrush(colour, Qt::SolidPattern), 0.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return pen;
}

// The chart viewer with the curves as curve items.
struct ViewerSide {
    ChartViewer viewer;
    std::vector<std::unique_ptr<CurveItem>> items;

    explicit ViewerSide(const std::vector<BenchCurve>& curves)
    {
        for (const BenchCurve& c : curves) {
            const bool time = c.xAxis == ChartAxes::kBottomAxis;
            auto item = std::make_unique<CurveItem>(
                c.type, QStringLiteral("R1 1-Curve %1").arg(items.size()),
                time ? QStringLiteral("Time") : QStringLiteral("Angle"), QStringLiteral("Y %1").arg(c.yAxis), c.colour,
                QwtPlotCurve::Lines, QwtPlotCurve::Fitted, c.xAxis, c.yAxis,
                time ? QStringLiteral("s") : QStringLiteral("deg"), QStringLiteral("u%1").arg(c.yAxis), 3,
                QwtPlotMarker::NoLine, Qt::AlignRight | Qt::AlignTop);
            item->setSampleArrays(c.x.data(), c.y.data(), kSamples, 1.0, 1.0);
            viewer.addItem(item.get(), true, false);
            items.push_back(std::move(item));
        }
        viewer.resize(kWidth, kHeight);
        viewer.show();
        viewer.replot();
    }
    ~ViewerSide()
    {
        for (const auto& item : items)
            viewer.removeItem(item.get(), false);
    }
};

// The bare plot with the same points.
struct BareSide {
    QwtPlot plot;
    std::vector<std::unique_ptr<QwtPlotCurve>> curves;

    explicit BareSide(const std::vector<BenchCurve>& input, const QSize& size)
    {
        plot.enableAxis(QwtPlot::yRight, true);
        for (const BenchCurve& c : input) {
            auto curve = std::make_unique<QwtPlotCurve>(QStringLiteral("Curve %1").arg(curves.size()));
            curve->setPen(curvePen(c.colour));
            curve->setRenderHint(QwtPlotItem::RenderAntialiased, true);
            curve->setRawSamples(c.x.data(), c.y.data(), kSamples);
            const bool time = c.xAxis == ChartAxes::kBottomAxis;
            curve->setAxes(time ? QwtPlot::xBottom : QwtPlot::xTop,
                           curves.size() % 2 ? QwtPlot::yRight : QwtPlot::yLeft);
            if (!time)
                plot.enableAxis(QwtPlot::xTop, true);
            curve->attach(&plot);
            curves.push_back(std::move(curve));
        }
        plot.resize(size);
        plot.show();
        plot.replot();
    }
    ~BareSide() { plot.detachItems(QwtPlotItem::Rtti_PlotCurve, false); }
};

// What earlier drawings left posted is delivered first, untimed; the work that this drawing posts (layout and
// update requests) is delivered inside the time.
double drawSeconds(QwtPlot& plot)
{
    using Clock = std::chrono::steady_clock;
    QCoreApplication::sendPostedEvents();
    const auto start = Clock::now();
    plot.replot();
    const QPixmap shot = plot.grab();
    QCoreApplication::sendPostedEvents();
    benchmark::DoNotOptimize(shot.cacheKey());
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double canvasSeconds(QwtPlot& plot, QImage& image)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    image.fill(Qt::white);
    QPainter painter(&image);
    plot.drawCanvas(&painter);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Draws both sides once per iteration and sets the counters.
void drawAgainstBaseline(benchmark::State& state, QwtPlot& viewer, QwtPlot& bare)
{
    QImage viewerCanvas(viewer.canvas()->size(), QImage::Format_ARGB32_Premultiplied);
    QImage bareCanvas(bare.canvas()->size(), QImage::Format_ARGB32_Premultiplied);
    drawSeconds(viewer); // warm-up: fonts, caches, the first layout
    drawSeconds(bare);
    std::vector<double> viewerTimes;
    std::vector<double> bareTimes;
    std::vector<double> ratios;
    std::vector<double> canvasRatios;
    for (auto _ : state) {
        const double v = drawSeconds(viewer);
        const double b = drawSeconds(bare);
        viewerTimes.push_back(v);
        bareTimes.push_back(b);
        if (b > 0)
            ratios.push_back(v / b);
        const double vc = canvasSeconds(viewer, viewerCanvas);
        const double bc = canvasSeconds(bare, bareCanvas);
        if (bc > 0)
            canvasRatios.push_back(vc / bc);
    }
    state.counters["curves"] = 10;
    state.counters["samples"] = kSamples;
    state.counters["viewer_ms"] = median(viewerTimes) * 1e3;
    state.counters["bare_ms"] = median(bareTimes) * 1e3;
    state.counters["ratio"] = median(ratios);
    state.counters["canvas_ratio"] = median(canvasRatios);
}

void BM_ChartViewerTimeCurvesAgainstBareQwtPlot(benchmark::State& state)
{
    const std::vector<BenchCurve> curves = timeCurves();
    ViewerSide viewer(curves);
    BareSide bare(curves, viewer.viewer.size());
    drawAgainstBaseline(state, viewer.viewer, bare.plot);
}
BENCHMARK(BM_ChartViewerTimeCurvesAgainstBareQwtPlot)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_ChartViewerTorqueByAngleAgainstBareQwtPlot(benchmark::State& state)
{
    const std::vector<BenchCurve> curves = angleCurves();
    ViewerSide viewer(curves);
    BareSide bare(curves, viewer.viewer.size());
    drawAgainstBaseline(state, viewer.viewer, bare.plot);
}
BENCHMARK(BM_ChartViewerTorqueByAngleAgainstBareQwtPlot)->Iterations(20)->Unit(benchmark::kMillisecond);

// A recorded tightening of result r as the controller stores it: 2000 samples, 1 ms apart, the run of
// torqueAt/angleAt/speedAt, with the final angle, torque peak and final torque markers and the angle threshold
// and motor stop monitoring markers; binary form, host byte order.
QByteArray storedCurve(int r)
{
    Curve curve;
    curve.setUiCurvePointDuration(1000);
    curve.setUiCurveSpindleId(0);
    for (int k = 0; k < kSamples; ++k) {
        const double t = k * kPointSeconds;
        int ctrl = 0;
        int mntr = 0;
        if (k == 1400)
            mntr = 5;
        else if (k == kSamples - 60)
            ctrl = 4;
        else if (k == kSamples - 30)
            ctrl = 1;
        else if (k == kSamples - 2)
            ctrl = 25;
        else if (k == kSamples - 1)
            mntr = 34;
        curve.addCurvePoint(angleAt(t, r), yOf(8, t, r), angleAt(t, r) + 30.0, speedAt(t), torqueAt(t, r), yOf(6, t, r),
                            ctrl, mntr, 0.0, 0.0);
    }
    RhpBinary bytes;
    curve.serialize(bytes, SERIALIZATION_BINARY);
    return QByteArray(reinterpret_cast<const char*>(bytes.getData()), static_cast<int>(bytes.getLength()));
}

// A curve window showing `results` results in view `view` (0 torque by angle, 2 time curves).
struct WindowSide {
    CurveWindow window{nullptr};
    QStringList guids;

    WindowSide(int results, int view)
    {
        window.resize(kWidth + 300, kHeight + 120);
        window.setCurveIndex(view);
        window.show();
        for (int r = 0; r < results; ++r) {
            const QString guid = QStringLiteral("%1").arg(r + 1, 32, 10, QLatin1Char('0'));
            auto* data = new CurveData(QStringLiteral("R%1").arg(r + 1), storedCurve(r), QString(), 1, 1,
                                       SECOND_SENSOR_NOT_USED, SENSOR_EMBEDDED, 0.0, nullptr, r);
            window.curveDataMap().insert(guid, data);
            ResultDataStruct result;
            result.resNum = r + 1;
            window.addCurve(guid, result);
            guids << guid;
        }
        // Items the settings or the window keep hidden (in the time view the torque rate, and current and speed
        // as the template stores them) are shown as through their legend entries.
        for (QwtPlotItem* item : viewer().itemList(QwtPlotItem::Rtti_PlotCurve)) {
            auto* curve = dynamic_cast<CurveItem*>(item);
            if (curve && !curve->isVisible())
                viewer().onShowCurve(item, true);
        }
        window.replot();
    }

    ChartViewer& viewer() { return *window.getChartViewer(); }

    // The arrays the shown curve items read, as the bare plot's curves.
    std::vector<BenchCurve> shownCurves()
    {
        std::vector<BenchCurve> curves;
        for (QwtPlotItem* item : viewer().itemList(QwtPlotItem::Rtti_PlotCurve)) {
            auto* curve = dynamic_cast<CurveItem*>(item);
            if (!curve || !curve->isVisible() || !curve->series())
                continue;
            const CurveSeriesData& series = *curve->series();
            BenchCurve c{curve->getType(),
                         curve->chartXAxis(),
                         curve->chartYAxis(),
                         curve->pen().color(),
                         std::vector<double>(series.size()),
                         std::vector<double>(series.size())};
            for (std::size_t i = 0; i < series.size(); ++i) {
                const QPointF p = series.sample(i);
                c.x[i] = p.x();
                c.y[i] = p.y();
            }
            curves.push_back(std::move(c));
        }
        return curves;
    }
};

void windowAgainstBaseline(benchmark::State& state, int results, int view)
{
    WindowSide window(results, view);
    const std::vector<BenchCurve> curves = window.shownCurves();
    if (curves.size() != 10) {
        state.SkipWithError("the curve window does not show ten curves");
        return;
    }
    BareSide bare(curves, window.viewer().size());
    drawAgainstBaseline(state, window.viewer(), bare.plot);
    state.counters["viewer_width"] = window.viewer().width();
    state.counters["viewer_height"] = window.viewer().height();
}

void BM_CurveWindowTimeCurvesAgainstBareQwtPlot(benchmark::State& state)
{
    windowAgainstBaseline(state, 2, 2);
}
BENCHMARK(BM_CurveWindowTimeCurvesAgainstBareQwtPlot)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_CurveWindowTorqueByAngleAgainstBareQwtPlot(benchmark::State& state)
{
    windowAgainstBaseline(state, 10, 0);
}
BENCHMARK(BM_CurveWindowTorqueByAngleAgainstBareQwtPlot)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The pixmaps of a drawing (backing stores, grabs: megabytes each) come from the heap and stay there, so
    // that neither side pays the page faults of fresh mappings; the allocator's moving threshold would
    // otherwise charge them to one side or the other after the order of the allocations.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The settings the curve data follow, from the template, in a data folder of this run.
    QTemporaryDir data;
    qputenv("KELVO_DATA_DIR", data.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (data.path() + QStringLiteral("/config")).toUtf8());
    QApplication app(argc, argv);
    static SerializerFactory serializers;
    registerConditionsPackage();
    registerPsetPackage();
    registerResultsPackage();
    Settings::getInstance()->load();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Settings::deleteInstance();
    return 0;
}
