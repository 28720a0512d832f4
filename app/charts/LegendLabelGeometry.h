// LegendLabelGeometry: where a LegendLabel of a given size draws: the selection fill over the whole entry, the
// colour square one pixel in from the top left, as high as the entry less 2 pixels, and the text box from 2
// pixels right of the entry's height to its right edge. Each rectangle is the pixels it covers.
// Pure: no widget is touched.
#pragma once

#include <QRect>
#include <QSize>

class LegendLabelGeometry {
public:
    static QRect selectionRect(const QSize& size);
    static QRect squareRect(const QSize& size);
    static QRect textRect(const QSize& size);
};
