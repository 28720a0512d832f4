// PrimaryScreen: the full geometry (taskbar included) of the primary screen, on which the bar docks.
// GUI thread only.
#pragma once

#include <QRect>

class PrimaryScreen {
public:
    // The primary screen's full geometry, or the geometry set by setOverride().
    static QRect geometry();
    // Stands a fixed geometry in for the real screen's (a desktop whose screen cannot be chosen);
    // a null rectangle goes back to the real screen.
    static void setOverride(const QRect& geometry);
};
