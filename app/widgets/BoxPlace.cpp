#include "widgets/BoxPlace.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {
// How long after the box was put somewhere the window manager may still shift it (its decoration, its own
// placement at the box's first showing), in milliseconds: a move then is the manager's, not the user's.
constexpr int kSettleMs = 700;
// How far from there a box must be found to be taken as moved by the user, in pixels (more than a manager's late
// shift by its frame).
constexpr int kMovedDistance = 48;

// Moves the box once it is shown, when its size is final (the box's own show sets it), and again when it grows or
// shrinks while shown (a wait box whose text changes), as long as it is where it was put: a box the user has
// dragged aside stays where the user left it.
class MaximisedPlace : public QObject {
public:
    // always: centred on the window whatever its state, else only while it is maximised (on the room it takes).
    MaximisedPlace(QDialog& box, QWidget* window, bool always = false)
        : QObject(&box), itsWindow(window), itsAlways(always)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Move && itsPlaced && itsSincePlaced.elapsed() < kSettleMs)
            itsPlace = box->pos();
        const bool shown = event->type() == QEvent::ShowToParent;
        const bool resized = event->type() == QEvent::Resize && box->isVisible();
        if (shown)
            itsPlaced = false;
        if ((!shown && !resized) || !itsWindow || !(itsAlways || itsWindow->isMaximized()))
            return false;
        if (resized && itsPlaced && itsSincePlaced.elapsed() >= kSettleMs
            && (box->pos() - itsPlace).manhattanLength() > kMovedDistance)
            return false;
        const QScreen* screen = itsWindow->screen();
        if (!screen)
            return false;
        const QRect available = screen->availableGeometry();
        const QRect over = itsAlways && !itsWindow->isMaximized()
                               ? BoxPlace::windowRoom(itsWindow->frameGeometry(), itsWindow->geometry())
                               : available;
        itsPlace = BoxPlace::centred(box->frameGeometry().size(), over, available);
        itsPlaced = true;
        itsSincePlaced.start();
        box->move(itsPlace);
        return false;
    }

private:
    QPointer<QWidget> itsWindow;
    bool itsAlways = false;
    // Where the box was last put (its frame's top left corner, as the window manager settled it), once it is.
    QPoint itsPlace;
    bool itsPlaced = false;
    QElapsedTimer itsSincePlaced;
};
} // namespace

QPoint BoxPlace::centred(const QSize& box, const QRect& over, const QRect& available)
{
    const QPoint centre = over.center();
    int x = centre.x() - (box.width() - 1) / 2;
    int y = centre.y() - (box.height() - 1) / 2;
    x = std::max(available.left(), std::min(x, available.right() + 1 - box.width()));
    y = std::max(available.top(), std::min(y, available.bottom() + 1 - box.height()));
    return QPoint(x, y);
}

QRect BoxPlace::windowRoom(const QRect& frame, const QRect& window)
{
    return frame.contains(window) ? frame : window;
}

void BoxPlace::keepOverMaximised(QDialog& box, QWidget* parent)
{
    if (!parent)
        return;
    box.installEventFilter(new MaximisedPlace(box, parent->window()));
}

void BoxPlace::keepOver(QDialog& box, QWidget* over)
{
    if (!over)
        return;
    box.installEventFilter(new MaximisedPlace(box, over->window(), true));
}
