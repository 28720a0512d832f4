#include "charts/CurvePrintPage.h"

#include "charts/ChartRenderer.h"
#include "charts/ChartViewer.h"

#include "results/ResultEnumerations.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QStringList>

#include <algorithm>

namespace {

constexpr int kLineHeight = 45;
constexpr int kTextPixels = 40;
constexpr int kLeft = 50;
// Left-aligned and vertically centred in their boxes; a text longer than its box (a long PSet or system name)
// runs on instead of being cut.
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip;

QString tr(const char* key)
{
    return QCoreApplication::translate("CurveWindow", key);
}

int textWidth(const QPainter* painter, const QString& text)
{
    return painter->fontMetrics().horizontalAdvance(text);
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
    switch (resultKind) {
    case RESULT_KIND_TIGHTENING:
        return QStringLiteral(":/img/icones/tightening_with_arrow.png");
    case RESULT_KIND_LOOSENING:
        return QStringLiteral(":/img/icones/loosening.png");
    case RESULT_KIND_BATCH_INCREMENT:
        return QStringLiteral(":/img/icones/batchIncrement.png");
    case RESULT_KIND_BATCH_DECREMENT:
        return QStringLiteral(":/img/icones/batchDecrement.png");
    default:
        return QString();
    }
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

void CurvePrintPage::printPage(QPainter* painter, const QRect& pageRect, const QMap<QString, ResultDataStruct>& results,
                               const QString& viewText, ChartViewer* viewer)
{
    int y = 0;
    printHeader(painter, y, pageRect, headerText(results, viewText));
    for (const ResultDataStruct& result : results)
        printResultInformations(painter, y, result);
    printChart(painter, y, pageRect, viewer);
}

void CurvePrintPage::printHeader(QPainter* painter, int& y, const QRect& pageRect, const QString& text)
{
    painter->save();
    painter->setPen(QPen(QColor(255, 0, 0), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    QFont font(QFont().family(), 15);
    font.setBold(true);
    painter->setFont(font);
    // A title wider than the page (ten result numbers and the view) is wrapped at its blanks, so that it stays
    // on the page; the blocks below start under its last line.
    const int flags = Qt::AlignHCenter | Qt::TextWordWrap;
    const QRect wrapped = painter->fontMetrics().boundingRect(QRect(0, 0, pageRect.width(), 150), flags, text);
    const int height = std::max(150, wrapped.height());
    painter->drawText(QRect(0, 0, pageRect.width(), height), flags, text);
    painter->restore();
    y = height + 50;
}

void CurvePrintPage::printResultInformations(QPainter* painter, int& y, const ResultDataStruct& result)
{
    painter->save();
    painter->setPen(Qt::black);
    QFont font;
    font.setPixelSize(kTextPixels);
    painter->setFont(font);
    printResultLine(painter, y, result);
    printLocationLine(painter, y, result);
    if (result.resultType == 1)
        printPsetLine(painter, y, result);
    painter->restore();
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

void CurvePrintPage::printLocationLine(QPainter* painter, int& y, const ResultDataStruct& result)
{
    const QString system = tr("DCT_MOT_SYSTEM");
    const int systemWidth = textWidth(painter, system + QLatin1Char(':'));
    painter->drawText(QRect(kLeft, y, systemWidth + 10, kLineHeight), kTextFlags, system + QStringLiteral(": "));

    const int x1 = systemWidth + 60;
    const int nameWidth = textWidth(painter, result.controllerName);
    painter->drawText(QRect(x1, y, nameWidth + 10, kLineHeight), kTextFlags, result.controllerName);

    const QString unit = tr("DCT_MOT_TIGHTENING_UNIT");
    const int x2 = x1 + nameWidth + 75;
    const int unitWidth = textWidth(painter, unit + QLatin1Char(':'));
    painter->drawText(QRect(x2, y, unitWidth + 10, kLineHeight), kTextFlags, unit + QStringLiteral(": "));

    const int x3 = x2 + unitWidth + 60;
    const QString unitText = QString::number(result.tuId + 1) + QLatin1Char(' ') + result.unitName;
    const int unitTextWidth = textWidth(painter, QString::number(result.tuId) + QLatin1Char(' ') + result.unitName);
    painter->drawText(QRect(x3, y, unitTextWidth + 10, kLineHeight), kTextFlags, unitText);

    const QString tool = tr("DCT_MOT_TOOL");
    const int x4 = x3 + unitTextWidth + 75;
    const int toolWidth = textWidth(painter, tool + QLatin1Char(':'));
    painter->drawText(QRect(x4, y, toolWidth + 10, kLineHeight), kTextFlags, tool + QStringLiteral(": "));
    const QString toolNumber = QString::number(result.spindle + 1);
    painter->drawText(QRect(x4 + toolWidth + 60, y, textWidth(painter, toolNumber) + 5, kLineHeight), kTextFlags,
                      toolNumber);
    y += kLineHeight;
}

void CurvePrintPage::printPsetLine(QPainter* painter, int& y, const ResultDataStruct& result)
{
    const QString label = tr("DCT_MOT_PSET");
    const int width = textWidth(painter, label + QLatin1Char(':')) + 10;
    painter->drawText(QRect(kLeft, y, width, kLineHeight), kTextFlags, label + QStringLiteral(": "));
    painter->drawText(QRect(width + 60, y, 200, 50), kTextFlags,
                      QString::number(result.cycleId) + QLatin1Char(' ') + result.psetName);
    y += kLineHeight;
}

QRect CurvePrintPage::chartRect(int y, const QRect& pageRect)
{
    return QRect(kLeft, y + 10, pageRect.width() - kLeft, pageRect.height() - y - 50);
}

void CurvePrintPage::printChart(QPainter* painter, int y, const QRect& pageRect, ChartViewer* viewer)
{
    if (!viewer)
        return;
    ChartRenderer renderer;
    renderer.setDiscardFlag(QwtPlotRenderer::DiscardLegend);
    renderer.render(viewer, painter, QRectF(chartRect(y, pageRect)));
}
