/*
 * Intercepts two event types ahead of QDockWidget's own handling.
 */
#include "resultwindows/MyDockWidget.h"

#include <QEvent>

MyDockWidget::MyDockWidget(QWidget* parent) : QDockWidget(parent) {}

bool MyDockWidget::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::NonClientAreaMouseButtonDblClick:
        return false;
    case QEvent::Close:
        // Emitted before the base class handles the close, so directly connected slots run first.
        emit closed(false);
        break;
    default:
        break;
    }
    return QDockWidget::event(event);
}

#include "moc_MyDockWidget.cpp"
