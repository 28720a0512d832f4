/*
 * Computes the bar's sizes, positions and visible shape from an edge number and a screen
 * rectangle. The sizes come from one set of lengths, swapped between width and height by
 * isTopOrBottom. dockedRect and slideRect both go through placed, each with its own distance
 * beyond the edge. Codes that isEdge rejects give invalid sizes, null rectangles or empty regions.
 */
#include "BarGeometry.h"

namespace {

// The fold tab: as deep as the bar beyond the panel, and shorter than the bar along the edge.
constexpr int kTabDepth = 40;
constexpr int kTabLength = 100;
// The bar's length along its edge.
constexpr int kBarLength = 320;

// The bar's rectangle on an edge with the panel `beyond` pixels past it (0: docked, kPanelDepth: folded).
QRect placed(const QRect& screen, int edge, int beyond)
{
    // On a 1920x1080 screen the right-hand bar measures 110x320: docked it stands at (1810, 380),
    // folded with beyond = 70 at (1880, 380), which leaves the 40 pixels of the tab on the screen.
    const QSize size = BarGeometry::barSize(edge);
    const int centredX = screen.x() + (screen.width() - size.width()) / 2;
    const int centredY = screen.y() + (screen.height() - size.height()) / 2;
    switch (edge) {
    case BarGeometry::Right:
        return QRect(QPoint(screen.x() + screen.width() - size.width() + beyond, centredY), size);
    case BarGeometry::Left:
        return QRect(QPoint(screen.x() - beyond, centredY), size);
    case BarGeometry::Top:
        return QRect(QPoint(centredX, screen.y() - beyond), size);
    case BarGeometry::Bottom:
        return QRect(QPoint(centredX, screen.y() + screen.height() - size.height() + beyond), size);
    default:
        return QRect();
    }
}

// A rectangle with the two corners that face away from the edge rounded.
QRegion roundedAwayFromEdge(const QRect& rect, int edge)
{
    if (rect.isEmpty())
        return QRegion();
    // Halving the shorter side keeps the corner circles inside a nearly folded panel: a depth of 8
    // gives a radius of 4, a depth of 1 gives 0 and a plain rectangle.
    const int r = qMin(BarGeometry::kCornerRadius, qMin(rect.width(), rect.height()) / 2);
    const bool roundLeft = edge != BarGeometry::Left;
    const bool roundRight = edge != BarGeometry::Right;
    const bool roundTop = edge != BarGeometry::Top;
    const bool roundBottom = edge != BarGeometry::Bottom;
    struct Corner {
        bool rounded;
        QPoint squareTopLeft;
        QPoint circleTopLeft;
    };
    // QRect::right() and bottom() are the last pixel inside, hence the + 1: for a tab 40 wide from
    // x = 0, right() is 39, the square starts at 35 and the circle at 30.
    const Corner corners[] = {
        {roundLeft && roundTop, rect.topLeft(), rect.topLeft()},
        {roundRight && roundTop, {rect.right() - r + 1, rect.top()}, {rect.right() - 2 * r + 1, rect.top()}},
        {roundLeft && roundBottom, {rect.left(), rect.bottom() - r + 1}, {rect.left(), rect.bottom() - 2 * r + 1}},
        {roundRight && roundBottom,
         {rect.right() - r + 1, rect.bottom() - r + 1},
         {rect.right() - 2 * r + 1, rect.bottom() - 2 * r + 1}},
    };
    QRegion region(rect);
    if (r <= 0)
        return region;
    for (const Corner& corner : corners) {
        if (!corner.rounded)
            continue;
        const QRegion square(QRect(corner.squareTopLeft, QSize(r, r)));
        const QRegion circle(QRect(corner.circleTopLeft, QSize(2 * r, 2 * r)), QRegion::Ellipse);
        // Cuts the corner's square out and puts back the part the circle covers, a quarter disc.
        region = region.subtracted(square).united(square.intersected(circle));
    }
    return region;
}

}

bool BarGeometry::isEdge(int code)
{
    return code >= Right && code <= Bottom;
}

bool BarGeometry::isTopOrBottom(int edge)
{
    return edge == Top || edge == Bottom;
}

QSize BarGeometry::barSize(int edge)
{
    if (!isEdge(edge))
        return QSize();
    const int depth = kTabDepth + kPanelDepth;
    return isTopOrBottom(edge) ? QSize(kBarLength, depth) : QSize(depth, kBarLength);
}

QSize BarGeometry::tabSize(int edge)
{
    if (!isEdge(edge))
        return QSize();
    return isTopOrBottom(edge) ? QSize(kTabLength, kTabDepth) : QSize(kTabDepth, kTabLength);
}

QSize BarGeometry::panelSize(int edge, bool folded)
{
    if (!isEdge(edge))
        return QSize();
    // Folded away, the size is 0 deep but still valid, 0x320 on a side edge, so the slide can end
    // on it.
    const int depth = folded ? 0 : kPanelDepth;
    return isTopOrBottom(edge) ? QSize(kBarLength, depth) : QSize(depth, kBarLength);
}

QSize BarGeometry::buttonSize(int edge, int buttons)
{
    if (!isEdge(edge) || buttons <= 0)
        return QSize();
    // Rounded down to whole pixels: five buttons get 64 each, six would get 53 and leave 2 free.
    const int length = kBarLength / buttons;
    return isTopOrBottom(edge) ? QSize(length, kPanelDepth) : QSize(kPanelDepth, length);
}

QRect BarGeometry::dockedRect(const QRect& screen, int edge, bool folded)
{
    return placed(screen, edge, folded ? kPanelDepth : 0);
}

QRect BarGeometry::slideRect(const QRect& screen, int edge, const QSize& panel)
{
    // A panel slid to a depth of 30 has 40 pixels beyond the edge.
    const int shown = isTopOrBottom(edge) ? panel.height() : panel.width();
    return placed(screen, edge, kPanelDepth - shown);
}

QRegion BarGeometry::visibleRegion(int edge, const QRect& tab, const QRect& panel)
{
    if (!isEdge(edge))
        return QRegion();
    return roundedAwayFromEdge(tab, edge).united(roundedAwayFromEdge(panel, edge));
}
