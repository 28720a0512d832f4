#include "widgets/BoxPlace.h"

#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {
// Moves the box once it is shown, when its size is final (the box's own show sets it), and again when it grows or
// shrinks while shown (a wait box whose text changes).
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
        const bool resized = event->type() == QEvent::Resize && box->isVisible();
        if ((event->type() != QEvent::ShowToParent && !resized) || !itsWindow
            || !(itsAlways || itsWindow->isMaximized()))
            return false;
        const QScreen* screen = itsWindow->screen();
        if (!screen)
            return false;
        const QRect available = screen->availableGeometry();
        const QRect over = itsAlways && !itsWindow->isMaximized() ? itsWindow->frameGeometry() : available;
        box->move(BoxPlace::centred(box->frameGeometry().size(), over, available));
        return false;
    }

private:
    QPointer<QWidget> itsWindow;
    bool itsAlways = false;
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
