/*
 * Drives a looping time line from the mouse handlers, so pressing the button by keyboard gives no
 * ticks.
 */
#include "widgets/TimerButton.h"

TimerButton::TimerButton(QWidget* parent) : QPushButton(parent), m_timeLine(1000, nullptr)
{
    // Makes the loop: stop() does not emit finished, so a stopped line stays stopped.
    connect(&m_timeLine, &QTimeLine::finished, &m_timeLine, &QTimeLine::start);
    connect(&m_timeLine, &QTimeLine::frameChanged, this, &TimerButton::tick);
}

void TimerButton::setFrameRange(int n)
{
    m_timeLine.setFrameRange(0, n);
}

void TimerButton::setDuration(int ms)
{
    m_timeLine.setDuration(ms);
}

void TimerButton::desactive()
{
    setEnabled(false);
    // A disabled button gets no mouse release, so ticking must be ended here.
    m_timeLine.stop();
}

void TimerButton::active()
{
    setEnabled(true);
}

void TimerButton::mousePressEvent(QMouseEvent* event)
{
    m_timeLine.start();
    QPushButton::mousePressEvent(event);
}

void TimerButton::mouseReleaseEvent(QMouseEvent* event)
{
    m_timeLine.stop();
    QPushButton::mouseReleaseEvent(event);
}

#include "moc_TimerButton.cpp"
