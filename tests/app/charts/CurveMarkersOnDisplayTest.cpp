// Controller and monitoring markers placed by CurveMarkers on curve items of a chart viewer, as a user meets
// them on a real X display with a window manager (this program runs itself again on an X server of its own with
// openbox): curves on the axis ids the curve windows use, the plot's own (0, 4, 8, 9) and the added ones (1, 2,
// 5); the default categories shown. Each shown marker's cross is drawn at its sample on the maps of its curve's
// axis ids, a hidden one only once its category is shown; the labels at the canvas edges are in the screenshot,
// build/artifacts/curve-markers.png. The marker selector's drop-down tree with the default selection,
// build/artifacts/curve-marker-tree.png.
#include "charts/ChartViewer.h"
#include "charts/CurveItem.h"
#include "charts/CurveMarkerTables.h"
#include "charts/CurveMarkers.h"
#include "charts/CurveMarkersModel.h"

#include "ChartsTestSupport.h"
#include "DesktopSession.h"
#include "widgets/myComboBoxTree.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTranslator>
#include <QTreeView>

#include <cmath>
#include <memory>
#include <vector>

namespace curvemarkersondisplaytest {

const char* const kShotsVariable = "KELVO_CURVE_MARKERS_SHOTS";
const char* const kShot = "curve-markers.png";
const char* const kTreeShot = "curve-marker-tree.png";
constexpr int kSamples = 201;

struct MarkedCurve {
    int type;
    const char* title;
    int xAxis;
    int yAxis;
    QColor colour;
};

// Curve types 0, 1, 8 over time, 2 and 6 over angle.
const std::vector<MarkedCurve>& markedCurves()
{
    static const std::vector<MarkedCurve> curves = {
        {1, "R1 1-Torque", 8, 0, QColor(200, 0, 0)},        {0, "R1 1-Angle", 8, 1, QColor(0, 0, 220)},
        {8, "R1 1-Current", 8, 2, QColor(0, 140, 0)},       {2, "R1 1-Torque by angle", 9, 4, QColor(180, 0, 180)},
        {6, "R1 1-Torque rate", 9, 5, QColor(230, 120, 0)},
    };
    return curves;
}

// The English texts of the analyzer, when they are built beside this program.
bool loadEnglish(QTranslator& translator)
{
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../../resources/translations");
    return translator.load(QStringLiteral("en-US"), dir) && QCoreApplication::installTranslator(&translator);
}

TEST(CurveMarkersOnDisplayChild, MarkersOnEveryAxisId)
{
    if (qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "run by CurveMarkersOnDisplay on an X display of its own";
    chartstest::ensureApplication();
    QTranslator english;
    loadEnglish(english);
    ChartViewer viewer;
    viewer.setWindowTitle(QStringLiteral("Curve markers"));
    viewer.setGeometry(40, 60, 1100, 680);
    viewer.show();
    ASSERT_TRUE(XvfbTest::exposed(&viewer));

    // The samples: time 0 to 2 s or angle 0 to 720 deg; each y on scales of its own.
    std::vector<std::unique_ptr<CurveItem>> items;
    std::vector<QVector<double>> xs(markedCurves().size());
    std::vector<QVector<double>> ys(markedCurves().size());
    CurveItem* set[12] = {};
    for (int i = 0; i < static_cast<int>(markedCurves().size()); ++i) {
        const MarkedCurve& c = markedCurves()[i];
        for (int k = 0; k < kSamples; ++k) {
            const double t = k / double(kSamples - 1);
            xs[i].append(c.xAxis == 8 ? t * 2.0 : t * 720.0);
            const double shape = i == 4 ? std::sin(t * 6.0) * 0.5 + 0.5 : (i == 1 ? t : (i == 0 ? t * t * t : t * t));
            ys[i].append(shape * std::pow(10.0, i) * (i + 2));
        }
        auto item = std::make_unique<CurveItem>(
            c.type, QString::fromLatin1(c.title), QStringLiteral("x"), QStringLiteral("y"), c.colour,
            QwtPlotCurve::Lines, QwtPlotCurve::Fitted, c.xAxis, c.yAxis, QStringLiteral("u"), QStringLiteral("v"), 3,
            QwtPlotMarker::VLine, Qt::AlignRight | Qt::AlignTop);
        item->setPen(QPen(c.colour, 2.0));
        item->recieveSamples(xs[i], ys[i]);
        set[c.type] = item.get();
        items.push_back(std::move(item));
    }
    // Sample 60: final angle and angle threshold (shown by default); 120: torque peak; 150: motor stop (hidden);
    // 200, the last, at the right and top edges: the second sensor's torque peak.
    uint ctrl[kSamples] = {};
    uint mntr[kSamples] = {};
    ctrl[60] = Hrte_ctrlMarker_TAAF;
    mntr[60] = Hrte_mntrMarker_ATH;
    ctrl[120] = Hrte_ctrlMarker_TATP;
    mntr[150] = Hrte_mntrMarker_MSTOP;
    ctrl[200] = Hrte_ctrlMarker_TATP2;
    CurveMarkers markers;
    markers.generateCurveMarkers(ctrl, mntr, set, kSamples);
    for (auto category : {DISPLAY_CTRL_FINAL_ANGLE, DISPLAY_CTRL_TORQUE_PEAK, DISPLAY_CTRL_TORQUE_PEAK_2ND_SENSOR})
        markers.setCtrlMarkerVisibility(set, category, true);
    markers.setMntrMarkerVisibility(set, DISPLAY_MNTR_ANGLE_THRESHOLD, true);

    for (const auto& item : items)
        viewer.addItem(item.get(), true, false);
    viewer.replot();
    const QImage shot = XvfbTest::DisplayProbe(qgetenv("DISPLAY")).drawnScreenshot();
    EXPECT_TRUE(shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(kShot)));

    // With every category hidden; then one curve and one sample at a time, the categories of that sample's
    // markers shown: no other marker's label (of this curve or another) reaches into the box looked at, whatever
    // the texts' lengths.
    for (auto category : {DISPLAY_CTRL_FINAL_ANGLE, DISPLAY_CTRL_TORQUE_PEAK, DISPLAY_CTRL_TORQUE_PEAK_2ND_SENSOR})
        markers.setCtrlMarkerVisibility(set, category, false);
    markers.setMntrMarkerVisibility(set, DISPLAY_MNTR_ANGLE_THRESHOLD, false);
    viewer.replot();
    const QImage bare = viewer.canvas()->grab().toImage();
    auto alone = [&](int i, int sample) {
        CurveItem* single[12] = {};
        single[markedCurves()[i].type] = items[i].get();
        auto show = [&](bool bVisible) {
            if (ctrl[sample] != 0)
                markers.setCtrlMarkerVisibility(
                    single, static_cast<Enum_DisplayCurveCtrlMarker>(ctrlMarkerCategory(int(ctrl[sample]))), bVisible);
            if (mntr[sample] != 0)
                markers.setMntrMarkerVisibility(
                    single, static_cast<Enum_DisplayCurveMntrMarker>(mntrMarkerCategory(int(mntr[sample]))), bVisible);
        };
        show(true);
        viewer.replot();
        const QImage image = viewer.canvas()->grab().toImage();
        show(false);
        return image;
    };

    // The pixels that a marker changes in the box of its cross around a sample, and their centre.
    struct Change {
        int count = 0;
        QPointF centre;
    };
    auto changed = [&](const QImage& with, int i, int sample) {
        const MarkedCurve& c = markedCurves()[i];
        const QPointF point(viewer.canvasMap(c.xAxis).transform(xs[i][sample]),
                            viewer.canvasMap(c.yAxis).transform(ys[i][sample]));
        Change change;
        QPointF sum;
        for (int dy = -9; dy <= 9; ++dy)
            for (int dx = -9; dx <= 9; ++dx) {
                const QPoint p(qRound(point.x()) + dx, qRound(point.y()) + dy);
                if (bare.rect().contains(p) && with.pixel(p) != bare.pixel(p)) {
                    ++change.count;
                    sum += p;
                }
            }
        if (change.count > 0)
            change.centre = sum / change.count - point;
        return change;
    };
    for (int i = 0; i < static_cast<int>(markedCurves().size()); ++i) {
        // 60 and 120 were shown with the default categories; the motor stop at 150, created hidden, is drawn at
        // its sample once its category is shown.
        for (int sample : {60, 120, 150}) {
            const Change change = changed(alone(i, sample), i, sample);
            EXPECT_GE(change.count, 12) << markedCurves()[i].title << " " << sample;
            EXPECT_LE(std::hypot(change.centre.x(), change.centre.y()), 2.5)
                << markedCurves()[i].title << " " << sample << " " << change.centre.x() << " " << change.centre.y();
        }
    }
    for (const auto& item : items)
        viewer.removeItem(item.get(), false);
}

// The marker selector of a curve window: the tree in its drop-down, every node expanded, with the default
// selection (groups 0 and 1 and the all-markers node partially checked).
TEST(CurveMarkersOnDisplayChild, MarkerTreeInItsDropDown)
{
    if (qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "run by CurveMarkersOnDisplay on an X display of its own";
    chartstest::ensureApplication();
    QTranslator english;
    loadEnglish(english);
    CurveMarkersModel model;
    model.buildMarkerTree();
    model.loadDefaultConfig();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Marker selector"));
    window.setGeometry(60, 60, 420, 80);
    myComboBoxTree combo(&window);
    combo.setGeometry(10, 10, 360, 28);
    combo.setModel(&model);
    auto* view = qobject_cast<QTreeView*>(combo.view());
    ASSERT_NE(view, nullptr);
    view->expandAll();
    view->setMinimumHeight(900);
    window.show();
    ASSERT_TRUE(XvfbTest::exposed(&window));
    combo.showPopup();
    EXPECT_TRUE(view->isVisible());
    // The screen once the open drop-down is drawn.
    const QImage shot = XvfbTest::DisplayProbe(qgetenv("DISPLAY")).drawnScreenshot();
    EXPECT_TRUE(shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(kTreeShot)));
    // Every category row is laid out in the open drop-down.
    const QModelIndex all = model.index(0, 0);
    int rows = 0;
    for (int g = 0; g < model.rowCount(all); ++g)
        for (int row = 0; row < model.rowCount(model.index(g, 0, all)); ++row)
            rows += view->visualRect(model.index(row, 0, model.index(g, 0, all))).isValid();
    EXPECT_EQ(rows, 36);
    combo.hidePopup();
}

// Runs the child test of that name on an X display of its own and reads its screenshot.
void runChild(const char* test, const char* shotName)
{
    chartstest::ensureApplication();
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QVector<QImage> shots = XvfbTest::childShots(
        QStringLiteral("CurveMarkersOnDisplayChild.") + QLatin1String(test), kShotsVariable,
        QStringLiteral(KELVO_ARTIFACTS_DIR), {QLatin1String(shotName)}, 120000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
}

TEST(CurveMarkersOnDisplay, MarkersOnEveryAxisId)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    runChild("MarkersOnEveryAxisId", kShot);
}

TEST(CurveMarkersOnDisplay, MarkerTreeInItsDropDown)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    runChild("MarkerTreeInItsDropDown", kTreeShot);
}

} // namespace curvemarkersondisplaytest
