#include "widgets/FramelessDialog.h"

#include <QPainter>

FramelessDialog::FramelessDialog(QWidget* parent, Qt::WindowType type) : QDialog(parent)
{
    setWindowFlags(type | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
}

void FramelessDialog::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // Without a frame of the window manager, a thin line sets the dialog off the window under it.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

#include "moc_FramelessDialog.cpp"
