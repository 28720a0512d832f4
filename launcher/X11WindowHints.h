// X11WindowHints: what the bar tells an X11 window manager beyond Qt's window flags, and whether a
// compositing manager runs. On platforms other than X11 nothing is told and no compositor is found.
// GUI thread only.
#pragma once

#include <QtGlobal>

class X11WindowHints {
public:
    // Whether a compositing manager owns the screen's _NET_WM_CM_S<n> selection.
    static bool compositorRuns();
    // Asks for a window not yet mapped to stand on every workspace and to stay out of task lists, pagers
    // and window switchers (_NET_WM_STATE sticky, skip taskbar, skip pager; _NET_WM_DESKTOP all).
    // The window's other states are kept.
    static void keepOnAllWorkspacesOutOfTaskLists(quint64 window);
};
