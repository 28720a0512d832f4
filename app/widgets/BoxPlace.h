// BoxPlace: where a box over a window opens. The dialog's own placement centres it on the window as the window is
// at that moment; a main window that has just been asked to show maximised has not got its maximised size from the
// window manager yet, so a box shown at the start (the archive question) would sit over its top left corner. A box
// over a maximised window is centred on the room that window takes (the screen's available area) instead.
// GUI thread only.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QDialog;
class QWidget;

class BoxPlace {
public:
    // The top left corner of a box of that size centred on over, moved inside available as far as it fits (its top
    // left corner kept in when it is larger).
    static QPoint centred(const QSize& box, const QRect& over, const QRect& available);
    // The room a window takes on the screen: its frame as the window system tells it (frame), or the window itself
    // (window) while that frame does not hold it. Right after the window manager has taken a window in, the frame
    // first told may be the manager's frame window before it is sized (one pixel at the window's top left corner):
    // a box centred on it would sit over that corner.
    static QRect windowRoom(const QRect& frame, const QRect& window);
    // Has the box, once shown and whenever its size changes while shown, centred on the maximised window of parent,
    // if it is one; nothing otherwise. A box the user has moved since it was put there stays where the user left it
    // until it is shown again.
    static void keepOverMaximised(QDialog& box, QWidget* parent);
    // Has the box, once shown and whenever its size changes while shown, centred on the window over, whatever its
    // state (a dialog of the program), kept inside the screen's available area.
    static void keepOver(QDialog& box, QWidget* over);
};
