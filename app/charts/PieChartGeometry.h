// PieChartGeometry: what a PieChart draws, from its item values, their total and its size: the pie rectangle,
// each slice's start and span in sixteenths of a degree (from 3 o'clock, counter-clockwise), the label boxes on
// the circle of a quarter of the width, the square a given geometry is fitted to, and the slice a pixel colour
// under the pointer names.
// Pure: no widget is touched.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QVector>

#include <optional>

class PieChartGeometry {
public:
    // Sixteenths of a degree in a full turn (the unit of QPainter::drawPie).
    static constexpr int kFullTurn = 5760;
    static constexpr int kLabelWidth = 100;
    static constexpr int kLabelHeight = 20;

    struct Slice {
        int start = 0; // cut toward zero from the running (unrounded) sum of the spans before
        int span = 0; // cut toward zero
        bool operator==(const Slice& other) const { return start == other.start && span == other.span; }
    };

    // The pie's rectangle in a widget of that size: (0, 0) to the size less 2 pixels each way.
    static QRectF pieRect(const QSize& widgetSize);
    // The slices of the values, in their order; empty when the total is 0 (the chart then draws one grey disc).
    static QVector<Slice> slices(const QVector<double>& values, double total);
    // The label box of each value, centred on the middle angle of its slice at a radius of a quarter of the
    // pie's width; a null rectangle for a value that is not above 0 (no label) and for every value when the
    // total is 0.
    static QVector<QRect> labelRects(const QVector<double>& values, double total, const QSize& widgetSize);
    // The geometry a widget given `given` keeps: the largest square, centred on the longer side.
    static QRect squareFit(const QRect& given);
    // The slice a mouse move over a pixel of that colour selects: nothing (no signal) over the selection
    // colour, else the index of the first slice of that colour, -1 when none has it.
    static std::optional<int> indexAt(const QColor& pixel, const QColor& selectionColor,
                                      const QVector<QColor>& sliceColors);
};
