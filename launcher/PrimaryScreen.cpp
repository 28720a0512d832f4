/*
 * Answers with a process-wide override rectangle if one is set, otherwise with Qt's primary
 * screen.
 */
#include "PrimaryScreen.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
QRect& overrideGeometry()
{
    static QRect geometry;
    return geometry;
}
}

QRect PrimaryScreen::geometry()
{
    if (!overrideGeometry().isNull())
        return overrideGeometry();
    QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the result is a null rectangle.
    return screen ? screen->geometry() : QRect();
}

void PrimaryScreen::setOverride(const QRect& geometry)
{
    overrideGeometry() = geometry;
}
