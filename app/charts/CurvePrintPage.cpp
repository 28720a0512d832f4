#include "charts/CurvePrintPage.h"

#include "charts/ChartRenderer.h"
#include "charts/ChartViewer.h"

#include "results/ResultEnumerations.h"
#include "utils/ResultKindIcons.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QStringList>

#include <algorithm>

namespace {

constexpr int kLineHeight = 45;
constexpr int kTextPixels = 40;
constexpr int kLeft = 50;
// Left-aligned and vertically centred in their boxes, which the line's flow makes as wide as their texts.
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip;
constexpr int kHeaderFlags = Qt::AlignHCenter | Qt::TextWordWrap;

QFont headerFont()
{
    QFont font(QFont().family(), 15);
    font.setBold(true);
    return font;
}

QString tr(const char* key)
{
    return QCoreApplication::translate("CurveWindow", key);
}

int textWidth(const QPainter* painter, const QString& text)
{
    return painter->fontMetrics().horizontalAdvance(text);
}

// The wrap of a text in a box narrower than it: at its blanks, or anywhere when one word is wider than the box.
int wrapFlags(const QPainter* painter, const QString& text, int width)
{
    const QRect words = painter->fontMetrics().boundingRect(QRect(0, 0, width, 1 << 20),
                                                            Qt::AlignLeft | Qt::TextWordWrap, text);
    return words.width() > width ? Qt::TextWrapAnywhere : Qt::TextWordWrap;
}

int curvePrintPageWidth(const QPainter* painter, int pageWidth)
{
    if (pageWidth > 0)
        return pageWidth;
    return painter->device() ? painter->device()->width() : 1 << 20;
}

// The texts of a line in the boxes the flow gave them (drawn when draw); y goes below the line's lowest box.
void curvePrintPageDrawFlowed(QPainter* painter, int& y, const QStringList& texts,
                              const QVector<CurvePrintPage::LinePiece>& pieces, int right, bool draw = true)
{
    const QVector<QRect> boxes = CurvePrintPage::flowLine(pieces, kLeft, right, y, kLineHeight, [&](int i, int width) {
        const QString& text = texts.at(i);
        return painter->fontMetrics()
            .boundingRect(QRect(0, 0, width, 1 << 20), Qt::AlignLeft | wrapFlags(painter, text, width), text)
            .height();
    });
    int bottom = y + kLineHeight;
    for (int i = 0; i < boxes.size(); ++i) {
        const QRect& box = boxes.at(i);
        bottom = std::max(bottom, box.top() + box.height());
        if (!draw)
            continue;
        const bool wrapped = box.width() < pieces.at(i).width;
        const int flags = wrapped ? (Qt::AlignLeft | Qt::AlignTop | wrapFlags(painter, texts.at(i), box.width()))
                                  : kTextFlags;
        painter->drawText(box, flags, texts.at(i));
    }
    y = bottom;
}

// The location line (system, unit, tool) of a result, drawn when draw.
void curvePrintPageLocation(QPainter* painter, int& y, const ResultDataStruct& result, int pageWidth, bool draw)
{
    // Each label is measured with its colon and drawn with ": "; the unit's text is measured on its number
    // without the one added for the user.
    const QString system = tr("DCT_MOT_SYSTEM");
    const QString unit = tr("DCT_MOT_TIGHTENING_UNIT");
    const QString tool = tr("DCT_MOT_TOOL");
    const QString unitText = QString::number(result.tuId + 1) + QLatin1Char(' ') + result.unitName;
    const QString toolNumber = QString::number(result.spindle + 1);
    const QStringList texts{system + QStringLiteral(": "), result.controllerName,
                            unit + QStringLiteral(": "),   unitText,
                            tool + QStringLiteral(": "),   toolNumber};
    const QVector<CurvePrintPage::LinePiece> pieces{
        {textWidth(painter, system + QLatin1Char(':')) + 10, 0, true},
        {textWidth(painter, result.controllerName) + 10, 65, false},
        {textWidth(painter, unit + QLatin1Char(':')) + 10, 50, true},
        {textWidth(painter, QString::number(result.tuId) + QLatin1Char(' ') + result.unitName) + 10, 65, false},
        {textWidth(painter, tool + QLatin1Char(':')) + 10, 50, true},
        {textWidth(painter, toolNumber) + 5, 0, false},
    };
    curvePrintPageDrawFlowed(painter, y, texts, pieces, curvePrintPageWidth(painter, pageWidth), draw);
}

// The PSet line of a result, drawn when draw.
void curvePrintPagePset(QPainter* painter, int& y, const ResultDataStruct& result, int pageWidth, bool draw)
{
    const QString label = tr("DCT_MOT_PSET");
    const QString pset = QString::number(result.cycleId) + QLatin1Char(' ') + result.psetName;
    const QVector<CurvePrintPage::LinePiece> pieces{
        {textWidth(painter, label + QLatin1Char(':')) + 10, 10, true},
        {std::max(200, textWidth(painter, pset) + 5), 0, false},
    };
    curvePrintPageDrawFlowed(painter, y, {label + QStringLiteral(": "), pset}, pieces,
                             curvePrintPageWidth(painter, pageWidth), draw);
}

// The block of a result in its font, drawn when draw; y goes below it.
void curvePrintPageBlock(QPainter* painter, int& y, const ResultDataStruct& result, int pageWidth, bool draw)
{
    painter->save();
    painter->setPen(Qt::black);
    QFont font;
    font.setPixelSize(kTextPixels);
    painter->setFont(font);
    if (draw)
        CurvePrintPage::printResultLine(painter, y, result);
    else
        y += kLineHeight;
    curvePrintPageLocation(painter, y, result, pageWidth, draw);
    if (result.resultType == 1)
        curvePrintPagePset(painter, y, result, pageWidth, draw);
    painter->restore();
}

} // namespace

QString CurvePrintPage::headerText(const QMap<QString, ResultDataStruct>& results, const QString& viewText)
{
    QString text;
    if (results.size() == 1) {
        text = tr("DCT_MOT_RESULT") + QStringLiteral(": ") + QString::number(results.first().resNum);
    } else {
        QStringList numbers;
        for (const ResultDataStruct& result : results)
            numbers << QString::number(result.resNum);
        text = tr("DCT_MOT_RESULTS") + QStringLiteral(": ") + numbers.join(QStringLiteral(", "));
    }
    return text + QLatin1Char(' ') + viewText;
}

QString CurvePrintPage::resultKindIcon(int resultKind)
{
    return resultKindIconPath(resultKind);
}

void CurvePrintPage::setPixelMargins(QPrinter* printer)
{
    // The page layout has no device-pixel unit: 50 pixels in points at the printer's resolution.
    const qreal margin = 50.0 * 72.0 / printer->resolution();
    printer->setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Point);
}

void CurvePrintPage::preparePrinter(QPrinter* printer)
{
    // The printer's own resolution is the screen's on this platform (72 or 96 dots per inch), on which the
    // 40-pixel lines would fill the page, and 1200 for a high-resolution printer, on which the title would not
    // fit its box: the page is printed at the resolution its sizes are meant for.
    printer->setResolution(kResolution);
    setPixelMargins(printer);
}

QRect CurvePrintPage::pageRect(const QPrinter* printer)
{
    return QRect(QPoint(0, 0), printer->pageLayout().paintRectPixels(printer->resolution()).size());
}

CurvePrintPage::PagePlan CurvePrintPage::planPrint(QPainter* painter, const QRect& pageRect,
                                                   const QMap<QString, ResultDataStruct>& results,
                                                   const QString& viewText)
{
    QVector<int> heights;
    for (const ResultDataStruct& result : results)
        heights.append(blockHeight(painter, result, pageRect.width()));
    return planPages(headerHeight(painter, pageRect, headerText(results, viewText)), heights, pageRect.height());
}

void CurvePrintPage::printPage(QPainter* painter, const QRect& pageRect, const QMap<QString, ResultDataStruct>& results,
                               const QString& viewText, ChartViewer* viewer)
{
    const QString title = headerText(results, viewText);
    int y = 0;
    printHeader(painter, y, pageRect, title);
    // (a device without pages takes everything on its one)
    QPagedPaintDevice* pages = dynamic_cast<QPagedPaintDevice*>(painter->device());
    const PagePlan plan = planPrint(painter, pageRect, results, viewText);
    int page = 0;
    const auto goTo = [&](const Place& place) {
        if (!pages)
            return;
        while (page < place.page && pages->newPage()) {
            ++page;
            int top = 0;
            printHeader(painter, top, pageRect, title);
        }
        y = place.top;
    };
    int index = 0;
    for (const ResultDataStruct& result : results) {
        goTo(plan.blocks.at(index++));
        printResultInformations(painter, y, result, pageRect.width());
    }
    goTo(plan.chart);
    printChart(painter, y, pageRect, viewer);
}

int CurvePrintPage::leastChartHeight(int pageHeight)
{
    return pageHeight / 4;
}

CurvePrintPage::PagePlan CurvePrintPage::planPages(int textTop, const QVector<int>& blockHeights, int pageHeight)
{
    PagePlan plan;
    int page = 0;
    int y = textTop;
    for (const int height : blockHeights) {
        if (y > textTop && y + height > pageHeight) {
            ++page;
            y = textTop;
        }
        plan.blocks.append(Place{page, y});
        y += height;
    }
    const QRect page0(0, 0, 1, pageHeight);
    if (chartRect(y, page0).height() < leastChartHeight(pageHeight) && (y > textTop || page > 0)) {
        ++page;
        y = textTop;
    }
    plan.chart = Place{page, y};
    plan.pages = page + 1;
    return plan;
}

void CurvePrintPage::printHeader(QPainter* painter, int& y, const QRect& pageRect, const QString& text)
{
    painter->save();
    painter->setPen(QPen(QColor(255, 0, 0), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setFont(headerFont());
    // A title wider than the page (ten result numbers and the view) is wrapped at its blanks, so that it stays
    // on the page; the blocks below start under its last line.
    const int height = headerHeight(painter, pageRect, text) - 50;
    painter->drawText(QRect(0, 0, pageRect.width(), height), kHeaderFlags, text);
    painter->restore();
    y = height + 50;
}

int CurvePrintPage::headerHeight(QPainter* painter, const QRect& pageRect, const QString& text)
{
    painter->save();
    painter->setFont(headerFont());
    const QRect wrapped = painter->fontMetrics().boundingRect(QRect(0, 0, pageRect.width(), 150), kHeaderFlags, text);
    painter->restore();
    return std::max(150, wrapped.height()) + 50;
}

void CurvePrintPage::printResultInformations(QPainter* painter, int& y, const ResultDataStruct& result, int pageWidth)
{
    curvePrintPageBlock(painter, y, result, pageWidth, true);
}

int CurvePrintPage::blockHeight(QPainter* painter, const ResultDataStruct& result, int pageWidth)
{
    int y = 0;
    curvePrintPageBlock(painter, y, result, pageWidth, false);
    return y;
}

void CurvePrintPage::printResultLine(QPainter* painter, int& y, const ResultDataStruct& result)
{
    const QString label = tr("DCT_MOT_RESULT");
    const int width = textWidth(painter, label);
    painter->drawText(QRect(kLeft, y, width + 5, kLineHeight), kTextFlags, label);
    const QString icon = resultKindIcon(result.resultType);
    if (!icon.isEmpty())
        painter->drawPixmap(QRect(width + 55, y, 40, 40), QPixmap(icon));
    if (result.generalStatus == -1)
        painter->setPen(Qt::red);
    else if (result.generalStatus == 1)
        painter->setPen(Qt::green);
    painter->drawText(QRect(width + 105, y, 200, kLineHeight), kTextFlags, QString::number(result.resNum));
    painter->setPen(Qt::black);
    y += kLineHeight;
}

void CurvePrintPage::printLocationLine(QPainter* painter, int& y, const ResultDataStruct& result, int pageWidth)
{
    curvePrintPageLocation(painter, y, result, pageWidth, true);
}

void CurvePrintPage::printPsetLine(QPainter* painter, int& y, const ResultDataStruct& result, int pageWidth)
{
    curvePrintPagePset(painter, y, result, pageWidth, true);
}

QVector<QRect> CurvePrintPage::flowLine(const QVector<LinePiece>& pieces, int left, int right, int y, int lineHeight,
                                        const std::function<int(int piece, int width)>& heightOf)
{
    QVector<QRect> boxes;
    int x = left;
    int top = y;
    int lineBottom = y + lineHeight;
    for (int i = 0; i < pieces.size(); ++i) {
        if (i == 0 || !pieces.at(i - 1).keepWithNext) {
            // The piece with the pieces kept with it: they move to the next line together.
            int run = 0;
            for (int j = i; j < pieces.size(); ++j) {
                run += pieces.at(j).width;
                if (!pieces.at(j).keepWithNext)
                    break;
                run += pieces.at(j).gapAfter;
            }
            if (x > left && x + run > right) {
                top = lineBottom;
                lineBottom = top + lineHeight;
                x = left;
            }
        }
        const int room = std::max(1, right - x);
        const int width = std::min(pieces.at(i).width, room);
        const int height = width < pieces.at(i).width ? std::max(lineHeight, heightOf(i, width)) : lineHeight;
        boxes.append(QRect(x, top, width, height));
        lineBottom = std::max(lineBottom, top + height);
        x += width + pieces.at(i).gapAfter;
    }
    return boxes;
}

QRect CurvePrintPage::chartRect(int y, const QRect& pageRect)
{
    return QRect(kLeft, y + 10, pageRect.width() - kLeft, std::max(0, pageRect.height() - y - 50));
}

void CurvePrintPage::printChart(QPainter* painter, int y, const QRect& pageRect, ChartViewer* viewer)
{
    if (!viewer)
        return;
    ChartRenderer renderer;
    renderer.setDiscardFlag(QwtPlotRenderer::DiscardLegend);
    renderer.render(viewer, painter, QRectF(chartRect(y, pageRect)));
}
