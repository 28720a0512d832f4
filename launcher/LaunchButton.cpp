/*
 * Animates the icon size through a single animation that enter, leave, press and release each
 * restart with their own end sizes.
 */
#include "LaunchButton.h"

#include <QCursor>

namespace {

const QSize kRestingIcon(50, 50);
const QSize kHoveredIcon(80, 80);

}

LaunchButton::LaunchButton(QWidget* parent) : QPushButton(parent), animation(this, "iconSize")
{
    animation.setDuration(300);
}

LaunchButton::~LaunchButton() = default;

void LaunchButton::animate(const QSize& from, const QSize& to)
{
    // A running animation is changed in place, never stopped first.
    animation.setStartValue(from);
    animation.setEndValue(to);
    animation.start();
}

void LaunchButton::settle()
{
    if (isEnabled() && rect().contains(mapFromGlobal(QCursor::pos())))
        return;
    // Stopped before the size is set, since a running animation would overwrite it at its next
    // step.
    animation.stop();
    setIconSize(kRestingIcon);
}

void LaunchButton::enterEvent(QEvent* event)
{
    if (isEnabled())
        animate(kRestingIcon, kHoveredIcon);
    QPushButton::enterEvent(event);
}

void LaunchButton::leaveEvent(QEvent* event)
{
    // A button disabled while its icon is enlarged still shrinks back; one already at rest stays
    // still.
    if (isEnabled() || iconSize() != kRestingIcon)
        animate(kHoveredIcon, kRestingIcon);
    QPushButton::leaveEvent(event);
}

void LaunchButton::mousePressEvent(QMouseEvent* event)
{
    // The shorter duration lasts until the release restores 300 ms.
    animation.setDuration(100);
    animate(QSize(80, 80), QSize(20, 20));
    QPushButton::mousePressEvent(event);
}

void LaunchButton::mouseReleaseEvent(QMouseEvent* event)
{
    animation.setDuration(300);
    animate(QSize(20, 20), QSize(80, 80));
    QPushButton::mouseReleaseEvent(event);
}
