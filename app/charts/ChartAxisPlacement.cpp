/*
 * Computes the rectangles in two passes: the first collects what the shown scales need on each
 * side and shrinks the area to the canvas, the second sets the scales against the finished canvas.
 * Nothing is kept between calls.
 */
#include "charts/ChartAxisPlacement.h"

#include <algorithm>

ChartAxisPlacement::Layout ChartAxisPlacement::place(const QRect& area, int frameWidth, const Scales& scales)
{
    int leftWidth = 0;
    int rightWidth = 0;
    int verticalStart = 0;
    int verticalEnd = 0;
    for (int id = 0; id < ChartAxes::kBottomAxis; ++id) {
        const Scale& scale = scales[id];
        if (!scale.enabled)
            continue;
        (ChartAxes::side(id) == ChartAxes::LeftSide ? leftWidth : rightWidth) += scale.extent;
        // Vertical scales share the canvas height, so the largest overhang is enough for all,
        // while their widths add up.
        verticalStart = std::max(verticalStart, scale.startDist);
        verticalEnd = std::max(verticalEnd, scale.endDist);
    }
    int horizontalStart = 0;
    int horizontalEnd = 0;
    int bottomHeight = 0;
    int topHeight = 0;
    for (int id : {ChartAxes::kBottomAxis, ChartAxes::kTopAxis}) {
        const Scale& scale = scales[id];
        if (!scale.enabled)
            continue;
        (id == ChartAxes::kBottomAxis ? bottomHeight : topHeight) = scale.extent;
        horizontalStart = std::max(horizontalStart, scale.startDist);
        horizontalEnd = std::max(horizontalEnd, scale.endDist);
    }
    // The overhang of a scale reaches past the canvas contents into the frame and beyond.
    const int left = std::max(leftWidth, horizontalStart - frameWidth);
    const int right = std::max(rightWidth, horizontalEnd - frameWidth);
    const int top = std::max(topHeight, verticalStart - frameWidth);
    const int bottom = std::max(bottomHeight, verticalEnd - frameWidth);

    Layout layout;
    // With frame 2, left widths adding up to 40 and a horizontal start overhang of 50, the left
    // margin is max(40, 50 - 2) = 48.
    layout.canvas = area.adjusted(left, top, -right, -bottom);
    // Keeps at least one pixel of contents inside the frame when the scales need more than the
    // area; the canvas may then reach past it.
    if (layout.canvas.width() < 2 * frameWidth + 1)
        layout.canvas.setWidth(2 * frameWidth + 1);
    if (layout.canvas.height() < 2 * frameWidth + 1)
        layout.canvas.setHeight(2 * frameWidth + 1);
    const QRect contents = layout.canvas.adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth);

    int leftEdge = layout.canvas.left();
    // One past the last canvas pixel; QRect::right() would be one less.
    int rightEdge = layout.canvas.left() + layout.canvas.width();
    for (int id = 0; id < ChartAxes::kBottomAxis; ++id) {
        const Scale& scale = scales[id];
        if (!scale.enabled)
            continue;
        const int y = contents.top() - scale.startDist;
        const int height = contents.height() + scale.startDist + scale.endDist;
        if (ChartAxes::side(id) == ChartAxes::LeftSide) {
            // On the left the edge moves before the rectangle is set, on the right after it, so
            // ids 0 and 4 both touch the canvas.
            leftEdge -= scale.extent;
            layout.scales[id] = QRect(leftEdge, y, scale.extent, height);
        } else {
            layout.scales[id] = QRect(rightEdge, y, scale.extent, height);
            rightEdge += scale.extent;
        }
    }
    for (int id : {ChartAxes::kBottomAxis, ChartAxes::kTopAxis}) {
        const Scale& scale = scales[id];
        if (!scale.enabled)
            continue;
        const int x = contents.left() - scale.startDist;
        const int width = contents.width() + scale.startDist + scale.endDist;
        const int y = id == ChartAxes::kBottomAxis ? layout.canvas.top() + layout.canvas.height()
                                                   : layout.canvas.top() - scale.extent;
        layout.scales[id] = QRect(x, y, width, scale.extent);
    }
    return layout;
}
