// The pointer and the keyboard of an X display, driven as a user drives them: xdotool moves the pointer, presses
// buttons and keys through the server's test extension, so the programs on the display receive ordinary input
// events. Each call waits for xdotool to end. GUI thread only.
#pragma once

#include "XvfbDesktop.h"

#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace XvfbTest {

class DisplayInput {
public:
    explicit DisplayInput(const QProcessEnvironment& environment) : itsEnvironment(environment) {}

    static bool installed() { return !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(); }

    // Moves the pointer to the place on the screen and clicks a button there (1 left, 3 right), count times.
    bool click(const QPoint& place, int button = 1, int count = 1)
    {
        return run({QStringLiteral("mousemove"), QString::number(place.x()), QString::number(place.y()),
                    QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(count),
                    QStringLiteral("--delay"), QStringLiteral("80"), QString::number(button)});
    }
    bool moveTo(const QPoint& place)
    {
        return run({QStringLiteral("mousemove"), QString::number(place.x()), QString::number(place.y())});
    }
    // Presses and releases keys in turn, each named as X names them ("Down", "Return", "ctrl+a").
    bool keys(const QStringList& names)
    {
        return run(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} + names);
    }
    // Types a text into whatever has the keyboard.
    bool type(const QString& text)
    {
        return run({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
    }

    // Any other xdotool command ("windowmove", "mousedown").
    bool run(const QStringList& arguments)
    {
        QProcess tool;
        tool.setProcessEnvironment(itsEnvironment);
        tool.start(QStringLiteral("xdotool"), arguments);
        return tool.waitForFinished(kWaitMs) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    }

private:
    QProcessEnvironment itsEnvironment;
};

} // namespace XvfbTest
