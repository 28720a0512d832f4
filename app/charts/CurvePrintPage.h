// CurvePrintPage: the printed page of a curve window in device pixels of the printer: a red title, one block
// of text lines per result (result number and kind, location, PSet), then the chart rendered on its ten axes
// without its legend. y is the running top of the next line; each part moves it down. When the blocks leave the
// chart less than its least room (many results, long names), the blocks go on over further pages and the chart
// goes on a page of its own; every page has the title. Texts are translated in the context of the curve window.
// GUI thread only.
#pragma once

#include "resultmodels/ResultDataStruct.h"

#include <QMap>
#include <QRect>
#include <QString>
#include <QVector>

#include <functional>

class ChartViewer;
class QPainter;
class QPrinter;

class CurvePrintPage {
public:
    // The title of the page: the result number, or the numbers of all results in key order, and the view.
    static QString headerText(const QMap<QString, ResultDataStruct>& results, const QString& viewText);
    // The icon of a result kind (1 tightening, 2 loosening, 3 batch increment, 4 batch decrement); empty for
    // any other kind.
    static QString resultKindIcon(int resultKind);

    // The resolution the page's pixel sizes are meant for: texts 40 pixels high, a title box of 150 pixels.
    static constexpr int kResolution = 300;

    // Margins of 50 device pixels on the four sides.
    static void setPixelMargins(QPrinter* printer);
    // The printer set to print the page as it is laid out: kResolution, then the margins.
    static void preparePrinter(QPrinter* printer);
    // The printable rectangle of the printer's page, at origin 0, 0, in device pixels.
    static QRect pageRect(const QPrinter* printer);

    // The whole print into the page rectangle (origin 0, 0) of the painter's device, on as many pages as
    // planPages gives when the device has pages (a printer), else on the one.
    static void printPage(QPainter* painter, const QRect& pageRect, const QMap<QString, ResultDataStruct>& results,
                          const QString& viewText, ChartViewer* viewer);

    // The red title centred at the top, wrapped at its blanks to the page's width; y goes 50 below its box (a box of
    // 150 pixels, or of its lines when they need more).
    static void printHeader(QPainter* painter, int& y, const QRect& pageRect, const QString& text);
    // How far printHeader moves y, drawing nothing.
    static int headerHeight(QPainter* painter, const QRect& pageRect, const QString& text);
    // The blocks' lines stay inside pageWidth (0: the painter's device width): a piece that does not fit on its
    // line starts the next one at the left margin, with its label; a text wider than the line wraps in it whole.
    static void printResultInformations(QPainter* painter, int& y, const ResultDataStruct& result, int pageWidth = 0);
    static void printResultLine(QPainter* painter, int& y, const ResultDataStruct& result);
    static void printLocationLine(QPainter* painter, int& y, const ResultDataStruct& result, int pageWidth = 0);
    static void printPsetLine(QPainter* painter, int& y, const ResultDataStruct& result, int pageWidth = 0);
    // How far printResultInformations moves y for the result, drawing nothing.
    static int blockHeight(QPainter* painter, const ResultDataStruct& result, int pageWidth = 0);

    // Where a part goes: its page (0 the first) and its top on it.
    struct Place {
        int page = 0;
        int top = 0;
    };
    struct PagePlan {
        QVector<Place> blocks;
        Place chart;
        int pages = 1;
    };
    // The least height of the chart's rectangle on a page of pageHeight: a quarter of the page.
    static int leastChartHeight(int pageHeight);
    // The pages of a print whose blocks start at textTop (below the title, on every page): the blocks in their
    // order, each on the page where it ends above the bottom (a block taller than a page alone on its page), the
    // chart below the last one when its rectangle keeps at least its least height there, else at textTop of a
    // page of its own.
    static PagePlan planPages(int textTop, const QVector<int>& blockHeights, int pageHeight);
    // The plan of printPage's print of the results on the painter's device.
    static PagePlan planPrint(QPainter* painter, const QRect& pageRect, const QMap<QString, ResultDataStruct>& results,
                              const QString& viewText);

    // A piece of a printed line: its box's width, the room after it up to the next piece, and whether it stays
    // on one line with the next piece (a label with its value).
    struct LinePiece {
        int width = 0;
        int gapAfter = 0;
        bool keepWithNext = false;
    };
    // The boxes of a line's pieces laid from (left, y) and wrapped before right: a piece (with the label kept with
    // it) that would end past right starts a new line at left, 'lineHeight' lower than the highest box of the line
    // before; a piece wider than the room left is given that room, and heightOf(piece, width) tells the height of
    // its wrapped text (at least lineHeight).
    static QVector<QRect> flowLine(const QVector<LinePiece>& pieces, int left, int right, int y, int lineHeight,
                                   const std::function<int(int piece, int width)>& heightOf);
    // The chart where the blocks end: (50, y + 10) to the page's right edge, 50 above its bottom (no height when
    // that is above y).
    static QRect chartRect(int y, const QRect& pageRect);
    static void printChart(QPainter* painter, int y, const QRect& pageRect, ChartViewer* viewer);
};
