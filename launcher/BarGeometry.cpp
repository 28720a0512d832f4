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
    const int depth = folded ? 0 : kPanelDepth;
    return isTopOrBottom(edge) ? QSize(kBarLength, depth) : QSize(depth, kBarLength);
}

QRect BarGeometry::dockedRect(const QRect& screen, int edge, bool folded)
{
    return placed(screen, edge, folded ? kPanelDepth : 0);
}

QRect BarGeometry::slideRect(const QRect& screen, int edge, const QSize& panel)
{
    const int shown = isTopOrBottom(edge) ? panel.height() : panel.width();
    return placed(screen, edge, kPanelDepth - shown);
}
