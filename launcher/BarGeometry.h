// BarGeometry: where the launcher's bar stands on the screen and how big it and its parts are, for each screen
// edge, unfolded, folded, or part way through the slide between the two. Plain values in, plain values out.
// Thread-safe: stateless.
#pragma once

#include <QRect>
#include <QRegion>
#include <QSize>

class BarGeometry {
public:
    // The screen edges, numbered as the settings store keeps them.
    enum Edge { Right = 0, Left = 1, Top = 2, Bottom = 3 };

    // Depth of the panel, one launch button deep: folding slides it beyond the screen edge.
    static constexpr int kPanelDepth = 70;

    static bool isEdge(int code);
    // Whether the bar lies along the top or the bottom edge, its tab under or over the panel.
    static bool isTopOrBottom(int edge);

    // The bar's size on an edge: upright on the side edges, lying on the others; invalid for no edge.
    static QSize barSize(int edge);
    // The fold tab's size on an edge; invalid for no edge.
    static QSize tabSize(int edge);
    // The size of each of `buttons` launch buttons side by side along the unfolded panel of an edge, one panel
    // deep; invalid for no edge.
    static QSize buttonSize(int edge, int buttons);
    // The panel's size unfolded or folded away on an edge, the two ends of the slide; invalid for no edge.
    static QSize panelSize(int edge, bool folded);

    // The bar's rectangle on the screen, centred along the edge, with the panel beyond the edge when folded;
    // a null rectangle for no edge.
    static QRect dockedRect(const QRect& screen, int edge, bool folded);
    // The bar's rectangle while the slide has brought the panel to the given size; a null rectangle for no edge.
    static QRect slideRect(const QRect& screen, int edge, const QSize& panel);

    // Radius of the tab's and the panel's corners that face away from the edge, as their style sheets draw them.
    static constexpr int kCornerRadius = 5;
    // What the bar draws, in its own coordinates: the tab and the panel at their rectangles, their corners
    // away from the edge rounded; the rest of the bar is never drawn. Empty for no edge.
    static QRegion visibleRegion(int edge, const QRect& tab, const QRect& panel);
};
