// MarkerLabelPlacement: keeps the labels of the markers of a chart apart. Each label comes with the box where its
// marker would put it; a label that would cover one placed before it (by the top of its box, then its left) moves
// down below it, or up above it when below would leave the canvas, so that no two labels overlap while the canvas
// has room for them. A label that overlaps nothing stays where its marker put it.
// Pure functions; any thread.
#pragma once

#include <QRectF>
#include <QVector>

class MarkerLabelPlacement {
public:
    // Room kept between two labels, in pixels.
    static constexpr qreal kGap = 2.0;

    // The boxes where the labels go, in the order of wanted.
    static QVector<QRectF> place(const QVector<QRectF>& wanted, const QRectF& canvas);
    // Whether two boxes come closer than the gap to each other (overlap, or nearly touch).
    static bool crowds(const QRectF& first, const QRectF& second);
};
