// The printed page of a curve window: the title and the text blocks of its results with their running
// heights, and the chart rendered on its ten axes without its legend, printed to a PDF file and rasterised
// to PNG (both kept in the build tree's artifacts).
#include "ChartViewerFixture.h"
#include "ChartsTestSupport.h"
#include "PrintTestSupport.h"

#include "charts/ChartRenderer.h"
#include "charts/CurvePrintPage.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtMath>

#include <qwt_legend.h>

namespace curveprintpagetest {

const QString kArtifacts = QStringLiteral(KELVO_ARTIFACTS_DIR);

// A chart with curves, shown, and a high-resolution printer into the artifacts' PDF file name + ".pdf" with the
// page's margins.
struct PdfPrint {
    explicit PdfPrint(const QString& name) : pdf(kArtifacts + QLatin1Char('/') + name + QStringLiteral(".pdf"))
    {
        plot.viewer.show();
        plot.viewer.replot();
        printtest::printLandscapeToPdf(printer, pdf);
        CurvePrintPage::setPixelMargins(&printer);
    }
    static bool prepare()
    {
        chartstest::ensureApplication();
        loadWidgetIcons();
        return QDir().mkpath(kArtifacts);
    }
    // (the application first: the chart is a widget)
    const bool ready = prepare();
    chartstest::ViewerWithCurves plot;
    QPrinter printer{QPrinter::HighResolution};
    QString pdf;
};

// Each curve drawn in the chart's rectangle below top of the page, on its picture rasterised at 100 dpi.
void expectCurvesInChart(const QImage& png, const QRect& page, int top)
{
    const double scale = png.width() / static_cast<double>(page.width());
    const QRect chart = CurvePrintPage::chartRect(top, page);
    const QRect chartOnPng(qFloor(chart.left() * scale), qFloor(chart.top() * scale), qCeil(chart.width() * scale),
                           qCeil(chart.height() * scale));
    for (const chartstest::PlainCurve& curve : chartstest::plainCurves())
        EXPECT_GT(printtest::pixelsOf(png, curve.colour, chartOnPng & png.rect()), 50) << curve.title;
}

ResultDataStruct result(int number, int kind, int status)
{
    ResultDataStruct r;
    r.controllerName = QStringLiteral("Line 4 station 2");
    r.tuId = 1;
    r.unitName = QStringLiteral("Wheel nuts");
    r.spindle = 0;
    r.resNum = number;
    r.cycleId = 17;
    r.psetName = QStringLiteral("M12 final");
    r.generalStatus = status;
    r.resultType = kind;
    return r;
}

TEST(CurvePrintPage, TitleNamesTheResultsInKeyOrder)
{
    chartstest::ensureApplication();
    QMap<QString, ResultDataStruct> one;
    one.insert(QStringLiteral("a"), result(1234, 1, 1));
    EXPECT_EQ(CurvePrintPage::headerText(one, QStringLiteral("Torque by angle")),
              QStringLiteral("DCT_MOT_RESULT: 1234 Torque by angle"));
    QMap<QString, ResultDataStruct> two;
    two.insert(QStringLiteral("1-1"), result(12, 1, 1));
    two.insert(QStringLiteral("2-1"), result(7, 2, -1));
    EXPECT_EQ(CurvePrintPage::headerText(two, QStringLiteral("Time")), QStringLiteral("DCT_MOT_RESULTS: 12, 7 Time"));

    loadWidgetIcons();
    const int kinds[] = {1, 2, 3, 4};
    for (int kind : kinds)
        EXPECT_FALSE(QPixmap(CurvePrintPage::resultKindIcon(kind)).isNull()) << kind;
    EXPECT_TRUE(CurvePrintPage::resultKindIcon(0).isEmpty());
}

TEST(CurvePrintPage, BlocksMoveTheRunningTopAndOnlyTighteningsHaveAPsetLine)
{
    chartstest::ensureApplication();
    // As wide as an A4 landscape page, on which each line of these blocks fits.
    QImage image(3308, 1200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    int y = 0;
    CurvePrintPage::printHeader(&painter, y, image.rect(), QStringLiteral("DCT_MOT_RESULT: 1"));
    EXPECT_EQ(y, 200);
    CurvePrintPage::printResultInformations(&painter, y, result(1, 1, 1));
    EXPECT_EQ(y, 200 + 3 * 45);
    CurvePrintPage::printResultInformations(&painter, y, result(2, 2, -1));
    EXPECT_EQ(y, 200 + 5 * 45);
    painter.end();
    EXPECT_EQ(CurvePrintPage::chartRect(425, QRect(0, 0, 3000, 2000)), QRect(50, 435, 2950, 1525));

    // The title in red, the status colours on the result numbers: green for the first, red for the second.
    auto hasColour = [&](const QRect& area, QRgb colour) {
        for (int py = area.top(); py <= area.bottom(); ++py)
            for (int px = area.left(); px <= area.right(); ++px)
                if (image.pixel(px, py) == colour)
                    return true;
        return false;
    };
    EXPECT_TRUE(hasColour(QRect(0, 0, 3308, 150), qRgb(255, 0, 0)));
    EXPECT_TRUE(hasColour(QRect(0, 200, 3308, 45), qRgb(0, 255, 0)));
    EXPECT_TRUE(hasColour(QRect(0, 335, 3308, 45), qRgb(255, 0, 0)));
    EXPECT_FALSE(hasColour(QRect(0, 245, 3308, 90), qRgb(255, 0, 0)));
}

// Ten result numbers above 2^31 and the view make a title wider than an A4 landscape page: it wraps, every
// red pixel stays inside the page, and the blocks start under its last line.
TEST(CurvePrintPage, AWideTitleWrapsOnThePage)
{
    chartstest::ensureApplication();
    QMap<QString, ResultDataStruct> results;
    for (int i = 0; i < 10; ++i) {
        ResultDataStruct r = result(1, 1, 1);
        r.resNum = 4294967295u - static_cast<quint32>(i);
        results.insert(QString::number(i), r);
    }
    const QString title = CurvePrintPage::headerText(results, QStringLiteral("Torque/Angle"));
    // A4 landscape at the page's resolution, less its margins.
    QImage image(3308, 2280, QImage::Format_ARGB32);
    const int dotsPerMeter = qRound(CurvePrintPage::kResolution / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    int y = 0;
    CurvePrintPage::printHeader(&painter, y, image.rect(), title);
    painter.end();
    const QRgb red = qRgb(255, 0, 0);
    int left = image.width();
    int right = -1;
    int bottom = -1;
    for (int py = 0; py < image.height(); ++py)
        for (int px = 0; px < image.width(); ++px)
            if (image.pixel(px, py) == red) {
                left = std::min(left, px);
                right = std::max(right, px);
                bottom = std::max(bottom, py);
            }
    ASSERT_GE(right, 0) << "the title is drawn";
    EXPECT_GT(left, 0) << "not cut at the left edge";
    EXPECT_LT(right, image.width() - 1) << "not cut at the right edge";
    QFont font(QFont().family(), 15);
    font.setBold(true);
    EXPECT_GT(QFontMetrics(font, &image).horizontalAdvance(title), image.width()) << "one line would not fit";
    EXPECT_GT(y, bottom) << "the blocks start under the title";
    ASSERT_TRUE(QDir().mkpath(kArtifacts));
    image.save(kArtifacts + QStringLiteral("/curve-print-wide-title.png"));
}

// The flow of a line's pieces: as laid out when they fit; a piece that does not fit moves to the next line with
// the label kept with it; one wider than the line gets the room left and the height of its wrapped text.
TEST(CurvePrintPage, LinePiecesFlowInsideThePage)
{
    using Piece = CurvePrintPage::LinePiece;
    const QVector<Piece> location{{100, 0, true},   {300, 65, false}, {150, 50, true},
                                  {200, 65, false}, {80, 50, true},   {30, 0, false}};
    const struct {
        const char* name;
        QVector<Piece> pieces;
        int right;
        QVector<QRect> boxes;
    } cases[] = {
        {"fits: the pieces at their places",
         location,
         2000,
         {{50, 0, 100, 45},
          {150, 0, 300, 45},
          {515, 0, 150, 45},
          {715, 0, 200, 45},
          {980, 0, 80, 45},
          {1110, 0, 30, 45}}},
        {"the tool moves down with its label",
         location,
         1100,
         {{50, 0, 100, 45},
          {150, 0, 300, 45},
          {515, 0, 150, 45},
          {715, 0, 200, 45},
          {50, 45, 80, 45},
          {180, 45, 30, 45}}},
        {"a name wider than the line wraps in the room after its label",
         {{100, 0, true}, {5000, 65, false}, {150, 50, true}, {200, 0, false}},
         1000,
         {{50, 0, 100, 45}, {150, 0, 850, 270}, {50, 270, 150, 45}, {250, 270, 200, 45}}},
        {"a label and value moved down, the value still too wide",
         {{400, 0, false}, {100, 0, true}, {5000, 0, false}},
         1000,
         {{50, 0, 400, 45}, {50, 45, 100, 45}, {150, 45, 850, 270}}},
        {"no pieces", {}, 1000, {}},
    };
    for (const auto& c : cases) {
        const QVector<QRect> boxes = CurvePrintPage::flowLine(c.pieces, 50, c.right, 0, 45,
                                                              [](int, int width) { return width < 900 ? 270 : 45; });
        EXPECT_EQ(boxes, c.boxes) << c.name;
        for (const QRect& box : boxes)
            EXPECT_LE(box.x() + box.width(), c.right) << c.name;
    }
}

// A system name of 135 characters and a PSet name of 204 without a blank on an A4 landscape page: every black
// pixel of the block stays inside the page (the image is wider than the page, so text past its edge would show):
// the unit and the tool go on the next line with their labels, the PSet name wraps whole under its label.
TEST(CurvePrintPage, ALongSystemNameWrapsAndKeepsTheUnitAndTheTool)
{
    chartstest::ensureApplication();
    ResultDataStruct r = result(1, 1, 1);
    r.controllerName = QString(QStringLiteral("Assembly line 12 station 7 ")).repeated(5);
    ASSERT_EQ(r.controllerName.size(), 135);
    r.psetName = QString(QStringLiteral("final-tightening-")).repeated(12);
    const int pageWidth = 3308;
    QImage image(pageWidth + 3000, 1400, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    int y = 0;
    CurvePrintPage::printResultInformations(&painter, y, r, pageWidth);
    painter.end();
    int right = -1;
    int bottom = -1;
    for (int py = 0; py < image.height(); ++py)
        for (int px = 0; px < image.width(); ++px)
            if (qGray(image.pixel(px, py)) < 128) {
                right = std::max(right, px);
                bottom = std::max(bottom, py);
            }
    ASSERT_GE(right, 0);
    EXPECT_LT(right, pageWidth) << "a text runs off the page";
    // The result line, the name, the unit and tool line, the PSet's two lines: more than the three lines of a
    // short block, and the running top below all of them.
    EXPECT_GT(y, 5 * 45);
    EXPECT_GT(y, bottom);
    ASSERT_TRUE(QDir().mkpath(kArtifacts));
    image.copy(0, 0, pageWidth, y).save(kArtifacts + QStringLiteral("/curve-print-long-system-name.png"));
}

// The pages of a print on a page 1000 high whose blocks start at 200 (the chart's least height: 250).
TEST(CurvePrintPage, PlanPutsTheBlocksAboveTheBottomAndGivesTheChartItsRoom)
{
    using Place = CurvePrintPage::Place;
    struct Row {
        const char* name;
        QVector<int> heights;
        QVector<QPair<int, int>> blocks; // (page, top) of each block
        QPair<int, int> chart;
        int pages;
    };
    const Row rows[] = {
        {"no block", {}, {}, {0, 200}, 1},
        {"one block, the chart below it", {135}, {{0, 200}}, {0, 335}, 1},
        {"the chart's least room left exactly", {200, 300}, {{0, 200}, {0, 400}}, {0, 700}, 1},
        {"one pixel less: the chart alone", {200, 301}, {{0, 200}, {0, 400}}, {1, 200}, 2},
        {"a block ending on the bottom stays", {400, 400}, {{0, 200}, {0, 600}}, {1, 200}, 2},
        {"a block past the bottom goes on", {400, 401}, {{0, 200}, {1, 200}}, {1, 601}, 2},
        {"ten blocks of five lines",
         QVector<int>(10, 225),
         {{0, 200}, {0, 425}, {0, 650}, {1, 200}, {1, 425}, {1, 650}, {2, 200}, {2, 425}, {2, 650}, {3, 200}},
         {3, 425},
         4},
        {"a block taller than a page, alone", {900, 100}, {{0, 200}, {1, 200}}, {1, 300}, 2},
    };
    for (const Row& row : rows) {
        const CurvePrintPage::PagePlan plan = CurvePrintPage::planPages(200, row.heights, 1000);
        ASSERT_EQ(plan.blocks.size(), row.blocks.size()) << row.name;
        for (int i = 0; i < plan.blocks.size(); ++i) {
            const Place& place = plan.blocks.at(i);
            EXPECT_EQ(qMakePair(place.page, place.top), row.blocks.at(i)) << row.name << ", block " << i;
        }
        EXPECT_EQ(qMakePair(plan.chart.page, plan.chart.top), row.chart) << row.name;
        EXPECT_EQ(plan.pages, row.pages) << row.name;
        EXPECT_GE(CurvePrintPage::chartRect(plan.chart.top, QRect(0, 0, 3000, 1000)).height(), 250) << row.name;
    }
}

// Ten results with a system name of 135 characters and a PSet name of 204 printed to PDF on A4 landscape (their
// blocks alone are taller than the page): no word of any page passes the page's printable bottom, every block is
// printed whole, and the chart, below the last block on the last page, has its room.
TEST(CurvePrintPage, TenLongBlocksGoOnFurtherPagesAndTheChartHasItsRoom)
{
    PdfPrint print(QStringLiteral("curve-print-ten-long-blocks"));
    QMap<QString, ResultDataStruct> results;
    for (int i = 0; i < 10; ++i) {
        ResultDataStruct r = result(100 + i, 1, 1);
        r.controllerName = QString(QStringLiteral("Assembly line 12 station 7 ")).repeated(5);
        r.unitName = QStringLiteral("Unit%1").arg(i);
        r.psetName = QString(QStringLiteral("final-tightening-")).repeated(12);
        results.insert(QStringLiteral("%1-1").arg(i), r);
    }
    const QRect page = CurvePrintPage::pageRect(&print.printer);
    CurvePrintPage::PagePlan plan;
    {
        QPainter painter(&print.printer);
        ASSERT_TRUE(painter.isActive());
        EXPECT_GT(CurvePrintPage::blockHeight(&painter, results.first(), page.width()), 4 * 45) << "the names wrap";
        plan = CurvePrintPage::planPrint(&painter, page, results, QStringLiteral("Curves over time"));
        CurvePrintPage::printPage(&painter, page, results, QStringLiteral("Curves over time"), &print.plot.viewer);
    }
    print.plot.viewer.hide();
    ASSERT_GT(plan.pages, 1);
    EXPECT_EQ(plan.chart.page, plan.pages - 1);

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdftoppm = printtest::pdftoppmProgram();
    if (pdftotext.isEmpty() || pdftoppm.isEmpty())
        GTEST_SKIP() << "poppler-utils are missing: scripts/install-deps installs them";
    QProcess text;
    text.start(pdftotext, {QStringLiteral("-bbox"), print.pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString html = QString::fromUtf8(text.readAllStandardOutput());
    // Each page's height in points and the bottom of its printable area (the margins are 50 pixels at 300 dpi).
    const QRegularExpression pageTag(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">"));
    const QRegularExpression wordTag(QStringLiteral("<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" "
                                                    "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    int pages = 0;
    int units = 0;
    double bottom = 0;
    const QStringList lines = html.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QRegularExpressionMatch p = pageTag.match(line);
        if (p.hasMatch()) {
            ++pages;
            bottom = p.captured(2).toDouble() - 50.0 * 72.0 / 300.0;
        }
        const QRegularExpressionMatch w = wordTag.match(line);
        if (!w.hasMatch())
            continue;
        EXPECT_LE(w.captured(2).toDouble(), bottom + 0.5) << "page " << pages << ": " << w.captured(3).toStdString();
        if (w.captured(3).startsWith(QStringLiteral("Unit")))
            ++units;
    }
    EXPECT_EQ(pages, plan.pages);
    EXPECT_EQ(units, 10) << "each block's unit is printed";

    // The chart's page: each curve in the chart's rectangle.
    QFile::remove(kArtifacts + QStringLiteral("/curve-print-ten-long-blocks-chart.png"));
    QProcess rasterise;
    rasterise.start(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                               QStringLiteral("-f"), QString::number(plan.pages), QStringLiteral("-singlefile"),
                               print.pdf, kArtifacts + QStringLiteral("/curve-print-ten-long-blocks-chart")});
    ASSERT_TRUE(rasterise.waitForFinished(30000));
    const QImage png(kArtifacts + QStringLiteral("/curve-print-ten-long-blocks-chart.png"));
    ASSERT_FALSE(png.isNull());
    EXPECT_GE(CurvePrintPage::chartRect(plan.chart.top, page).height(),
              CurvePrintPage::leastChartHeight(page.height()));
    expectCurvesInChart(png, page, plan.chart.top);
}

TEST(ChartRenderer, DiscardedLegendLeavesItsRoomToTheCanvas)
{
    chartstest::ensureApplication();
    chartstest::ViewerWithCurves plot;
    plot.viewer.show();
    plot.viewer.replot();
    ASSERT_TRUE(plot.viewer.legend());
    const QRect rect(50, 400, 3000, 1600);
    ChartRenderer renderer;
    EXPECT_EQ(renderer.layoutRect(&plot.viewer, rect), rect);
    renderer.setDiscardFlag(QwtPlotRenderer::DiscardLegend);
    const QRect widened = renderer.layoutRect(&plot.viewer, rect);
    EXPECT_EQ(widened.topLeft(), rect.topLeft());
    EXPECT_EQ(widened.width(), rect.width());
    EXPECT_GT(widened.height(), rect.height());
    // The canvas and the scales stay in the rectangle.
    const ChartAxisPlacement::Layout layout = plot.viewer.printLayout(widened);
    EXPECT_TRUE(rect.contains(layout.canvas));
    EXPECT_TRUE(rect.contains(layout.scales[8]));
    plot.viewer.hide();
}

// With its legend: the labels where the plot layout puts them, in the legend's own font, each whole.
TEST(ChartRenderer, LegendKeptWhenNotDiscarded)
{
    chartstest::ensureApplication();
    ASSERT_TRUE(QDir().mkpath(kArtifacts));
    chartstest::ViewerWithCurves plot;
    plot.viewer.show();
    plot.viewer.replot();
    QImage image(1400, 900, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        ChartRenderer().render(&plot.viewer, &painter, QRectF(image.rect()));
    }
    const QString png = kArtifacts + QStringLiteral("/chart-renderer-legend.png");
    ASSERT_TRUE(image.save(png));
    plot.viewer.hide();
    // Each curve is drawn in the canvas and once more in its legend entry below it.
    ChartRenderer renderer;
    const ChartAxisPlacement::Layout layout = plot.viewer.printLayout(renderer.layoutRect(&plot.viewer, image.rect()));
    const QRect below(0, layout.scales[8].bottom() + 1, image.width(), image.height() - layout.scales[8].bottom() - 1);
    for (const chartstest::PlainCurve& curve : chartstest::plainCurves())
        EXPECT_GT(printtest::pixelsOf(image, curve.colour, below), 3) << curve.title;
}

TEST(CurvePrintPage, PageAsPdfAndPng)
{
    PdfPrint print(QStringLiteral("curve-window-print"));
    QMap<QString, ResultDataStruct> results;
    results.insert(QStringLiteral("1-1"), result(1234, 1, 1));
    results.insert(QStringLiteral("2-1"), result(987, 2, -1));
    const QRect page = CurvePrintPage::pageRect(&print.printer);
    EXPECT_EQ(print.printer.pageLayout().fullRectPixels(300).width() - page.width(), 100);
    {
        QPainter painter(&print.printer);
        ASSERT_TRUE(painter.isActive());
        CurvePrintPage::printPage(&painter, page, results, QStringLiteral("Curves over time"), &print.plot.viewer);
    }
    ASSERT_TRUE(QFile::exists(print.pdf));
    print.plot.viewer.hide();

    const QString pdftoppm = printtest::pdftoppmProgram();
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm is missing: scripts/install-deps installs poppler-utils";
    std::string error;
    const QImage png = printtest::rasteriseAt100Dpi(pdftoppm, print.pdf,
                                                    kArtifacts + QStringLiteral("/curve-window-print"), error);
    ASSERT_FALSE(png.isNull()) << error;

    // At 100 dpi a third of the page's pixels: each curve in the chart below the two blocks, the red title
    // above them.
    expectCurvesInChart(png, page, 200 + 5 * 45);
    const double scale = png.width() / static_cast<double>(page.width());
    EXPECT_GT(printtest::pixelsOf(png, QColor(255, 0, 0), QRect(0, 0, png.width(), qCeil(150 * scale))), 50);
}

} // namespace curveprintpagetest
