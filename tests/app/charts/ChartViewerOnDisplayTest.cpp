// A chart viewer with plain curves on every axis id the curve windows use (y 0, 1, 2, 4, 5; x 8, 9), titled
// and scaled, as a user meets it on a real X display with a window manager (this program runs itself again on
// an X server of its own with openbox): shown, resized, and zoomed by a mouse
// drag; one screenshot each in the build tree's artifacts.
#include "charts/Zoomer.h"

#include "ChartViewerFixture.h"
#include "ChartsTestSupport.h"
#include "DesktopSession.h"
#include "QuestionBoxesOnDisplay.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>

namespace chartvieweronndisplaytest {

const char* const kShotsVariable = "KELVO_CHART_VIEWER_SHOTS";
const char* const kShown = "chart-viewer-axes.png";
const char* const kResized = "chart-viewer-axes-resized.png";
const char* const kZoomed = "chart-viewer-axes-zoomed.png";

void saveShot(ChartViewer& viewer, const char* name)
{
    const QImage shot = XvfbTest::DisplayProbe(qgetenv("DISPLAY")).drawnScreenshot();
    EXPECT_TRUE(shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(name)));
    // The canvas drawn: every curve's colour is on it.
    const QImage canvas = viewer.canvas()->grab().toImage();
    for (const chartstest::PlainCurve& curve : chartstest::plainCurves()) {
        bool found = false;
        for (int y = 0; y < canvas.height() && !found; ++y)
            for (int x = 0; x < canvas.width() && !found; ++x)
                found = QColor(canvas.pixel(x, y)) == curve.colour;
        EXPECT_TRUE(found) << name << ": " << curve.title;
    }
}

TEST(ChartViewerOnDisplayChild, CurvesOnEveryAxisShownResizedAndZoomed)
{
    if (qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "run by ChartViewerOnDisplay on an X display of its own";
    chartstest::ensureApplication();
    chartstest::ViewerWithCurves plot;
    ChartViewer& viewer = plot.viewer;
    viewer.setWindowTitle(QStringLiteral("Curves"));
    viewer.setGeometry(40, 60, 1000, 620);
    viewer.show();
    ASSERT_TRUE(XvfbTest::exposed(&viewer));
    viewer.replot();
    saveShot(viewer, kShown);

    viewer.resize(1400, 800);
    // Judged once the window manager has done what the window asked of it.
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    ASSERT_TRUE(XvfbTest::windowManagerCaughtUp(probe, &viewer));
    EXPECT_EQ(viewer.size(), QSize(1400, 800));
    viewer.replot();
    saveShot(viewer, kResized);

    // The zoomers of the curve windows' pairs, all on: one drag zooms every pair to the same pixels.
    for (const chartstest::PlainCurve& curve : chartstest::plainCurves())
        viewer.addZoomer(curve.xAxis, curve.yAxis);
    viewer.enableAllZoom(true);
    QWidget* canvas = viewer.canvas();
    const QRect contents = canvas->contentsRect();
    const QPoint from = contents.topLeft() + QPoint(contents.width() / 5, contents.height() / 3);
    const QPoint to = contents.topLeft() + QPoint(contents.width() * 3 / 5, contents.height());
    const double timeTo = viewer.canvasMap(8).invTransform(to.x());
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, from);
    chartstest::movePointer(canvas, (from + to) / 2, Qt::LeftButton);
    chartstest::movePointer(canvas, to, Qt::LeftButton);
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
    for (Zoomer* zoomer : viewer.zoomers())
        EXPECT_EQ(zoomer->zoomRectIndex(), 1u);
    EXPECT_NEAR(viewer.axisScaleDiv(8).upperBound(), timeTo, 1e-6);
    saveShot(viewer, kZoomed);
}

TEST(ChartViewerOnDisplay, CurvesOnEveryAxisShownResizedAndZoomed)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    chartstest::ensureApplication();
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QStringList names = {QLatin1String(kShown), QLatin1String(kResized), QLatin1String(kZoomed)};
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("ChartViewerOnDisplayChild.*"), kShotsVariable,
                                                       QStringLiteral(KELVO_ARTIFACTS_DIR), names, 120000);
    ASSERT_EQ(shots.size(), names.size());
    for (int i = 0; i < names.size(); ++i)
        EXPECT_FALSE(shots.at(i).isNull()) << names.at(i).toStdString();
}

} // namespace chartvieweronndisplaytest
