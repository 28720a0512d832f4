// ChartAxisPlacement: where the scales of a chart viewer's ten axes and its canvas go in the rectangle the plot
// layout leaves for the canvas. The shown vertical axes stand side by side, ids 0 to 3 left of the canvas and 4
// to 7 right of it, the lower id nearer the canvas; axis 8 lies under the canvas and axis 9 over it. Each scale
// spans the canvas contents plus its border distances (where its outer labels overhang), so that its backbone
// meets the contents' edges; the canvas keeps room for the overhang of the crossing scales. Hidden axes take no
// room.
// Pure: no widget is touched.
#pragma once

#include "charts/ChartAxes.h"

#include <QRect>

#include <array>

class ChartAxisPlacement {
public:
    struct Scale {
        bool enabled = false;
        int extent = 0; // width of a vertical scale, height of a horizontal one
        int startDist = 0; // overhang at the top of a vertical scale, at the left of a horizontal one
        int endDist = 0; // overhang at the bottom of a vertical scale, at the right of a horizontal one
    };
    using Scales = std::array<Scale, ChartAxes::kAxisCount>;

    struct Layout {
        QRect canvas;
        std::array<QRect, ChartAxes::kAxisCount> scales; // null for hidden axes
    };

    // area: the room for the canvas and the scales; frameWidth: the canvas frame, inside which its contents lie.
    static Layout place(const QRect& area, int frameWidth, const Scales& scales);
};
