// Printing a chart viewer by axis id: a page with the scales and titles of its shown axes, the curves drawn in
// the printed canvas with the maps of their axis ids, and its legend, as a PDF file rasterised to PNG (both
// kept in the build tree's artifacts); and the refusals of print and printLegend.
#include "ChartViewerFixture.h"
#include "ChartsTestSupport.h"
#include "PrintTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QtMath>

#include <qwt_plot_renderer.h>

namespace chartviewerprinttest {

const QString kArtifacts = QStringLiteral(KELVO_ARTIFACTS_DIR);

TEST(ChartViewerPrint, PageWithEveryAxisAsPdfAndPng)
{
    chartstest::ensureApplication();
    ASSERT_TRUE(QDir().mkpath(kArtifacts));
    chartstest::ViewerWithCurves plot;
    plot.viewer.show();
    plot.viewer.replot();
    const QString pdf = kArtifacts + QStringLiteral("/chart-viewer-print.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printtest::printLandscapeToPdf(printer, pdf);
    QPainter painter(&printer);
    ASSERT_TRUE(painter.isActive());
    const QRect page = printer.pageLayout()
                           .paintRectPixels(printer.resolution())
                           .translated(-printer.pageLayout().paintRectPixels(printer.resolution()).topLeft());
    const QRect chart = page.adjusted(0, 0, 0, -300);
    const ChartAxisPlacement::Layout layout = plot.viewer.printLayout(chart);
    plot.viewer.print(&painter, chart);
    QwtScaleMap maps[QwtPlot::axisCnt];
    QwtPlotRenderer().renderCanvas(&plot.viewer, &painter, QRectF(layout.canvas), maps);
    plot.viewer.printLegend(&painter, QRect(chart.left(), chart.bottom() + 60, chart.width(), 200));
    painter.end();
    ASSERT_TRUE(QFile::exists(pdf));

    // Every shown axis has its place on the printed page, in the order of the screen.
    for (int id : {0, 1, 2, 4, 5, 8, 9})
        EXPECT_TRUE(chart.contains(layout.scales[id])) << id;
    EXPECT_LT(layout.scales[2].right(), layout.scales[1].left());
    EXPECT_LT(layout.scales[1].right(), layout.scales[0].left());
    EXPECT_LT(layout.scales[4].right(), layout.scales[5].left());

    const QString pdftoppm = printtest::pdftoppmProgram();
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm is missing: scripts/install-deps installs poppler-utils";
    std::string error;
    const QImage png = printtest::rasteriseAt100Dpi(pdftoppm, pdf, kArtifacts + QStringLiteral("/chart-viewer-print"),
                                                    error);
    ASSERT_FALSE(png.isNull()) << error;
    // At 100 dpi a third of the page's pixels: each y scale is drawn in its curve's colour, each curve in
    // the printed canvas.
    const double scale = png.width() / static_cast<double>(printer.pageLayout().fullRectPixels(300).width());
    const QPoint margin = printer.pageLayout().paintRectPixels(300).topLeft();
    auto onPng = [&](const QRect& r) {
        return QRect(qFloor((r.left() + margin.x()) * scale), qFloor((r.top() + margin.y()) * scale),
                     qCeil(r.width() * scale), qCeil(r.height() * scale))
               & png.rect();
    };
    for (const chartstest::PlainCurve& curve : chartstest::plainCurves()) {
        EXPECT_GT(printtest::pixelsOf(png, curve.colour, onPng(layout.scales[curve.yAxis])), 20) << curve.title;
        EXPECT_GT(printtest::pixelsOf(png, curve.colour, onPng(layout.canvas)), 50) << curve.title;
    }
    plot.viewer.hide();
}

TEST(ChartViewerPrint, RefusesWithoutPainterOrSize)
{
    chartstest::ensureApplication();
    chartstest::ViewerWithCurves plot;
    QImage image(400, 300, QImage::Format_ARGB32);
    image.fill(Qt::white);
    const QImage blank = image;
    {
        chartstest::MessageRecorder log;
        plot.viewer.print(nullptr, QRect(0, 0, 400, 300));
        QPainter inactive;
        plot.viewer.print(&inactive, QRect(0, 0, 400, 300));
        QPainter painter(&image);
        plot.viewer.print(&painter, QRect(QPoint(300, 0), QPoint(10, 200)));
        EXPECT_EQ(log.countContaining(QStringLiteral("ChartViewer::print() No painter")), 3);
    }
    EXPECT_EQ(image, blank);
    // A viewer of size 0 x 0.
    ChartViewer empty;
    empty.resize(0, 0);
    {
        chartstest::MessageRecorder log;
        QPainter painter(&image);
        empty.print(&painter, QRect(0, 0, 400, 300));
        EXPECT_EQ(log.countContaining(QStringLiteral("No painter")), 1);
        // An empty legend prints nothing and says nothing.
        empty.printLegend(&painter, QRect(0, 0, 400, 300));
        EXPECT_EQ(log.count(), 1);
    }
    EXPECT_EQ(image, blank);
}

} // namespace chartviewerprinttest
