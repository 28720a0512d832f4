// What the window tests on a real display (Xvfb with openbox) look at around a question box of the program: the
// screen saved into the folder a variable names, whether windows stand in the window manager's stacking order as
// listed, which window has the keyboard, and a box answered with Return once it is shown and looked at.
// GUI thread only.
#pragma once

#include "XvfbDesktop.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QMessageBox>
#include <QImage>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace XvfbTest {

// The whole screen saved as name into the folder the variable names, once it is drawn (inside area when given:
// the window looked at, where the rest may move).
inline bool saveScreen(const char* folderVariable, const QString& name, const QRect& area = QRect())
{
    const QImage shot = DisplayProbe(qgetenv("DISPLAY")).drawnScreenshot(area);
    return !shot.isNull() && shot.save(qEnvironmentVariable(folderVariable) + QLatin1Char('/') + name);
}

// Whether the window manager has handled every request the program made of it before (a window raised, given the
// keyboard): the program's posted work done, a new title of the shown window, sent after them, is read by the
// manager, which writes the window's visible name anew; the title is then put back, waited for the same way.
inline bool windowManagerCaughtUp(DisplayProbe& probe, QWidget* window)
{
    QCoreApplication::sendPostedEvents();
    const QString title = window->windowTitle();
    const quint64 id = window->winId();
    bool caughtUp = true;
    for (const QString& next : {title + QChar(0x200B), title}) {
        const QString before = probe.title(id, "_NET_WM_VISIBLE_NAME");
        window->setWindowTitle(next);
        caughtUp = EventWait::until([&] { return probe.title(id, "_NET_WM_VISIBLE_NAME") != before; }, kWaitMs)
                   && caughtUp;
    }
    return caughtUp;
}

// The titles of the windows, the lowest first, that stand in the stacking order below a window of the list
// that comes before them there: empty when the windows are stacked as listed (each above the one before).
inline QString misstacked(DisplayProbe& probe, const QList<const QWidget*>& lowestFirst)
{
    const QVector<uint32_t> stacking = probe.stackingOrder();
    QString wrong;
    int below = -1;
    for (const QWidget* window : lowestFirst) {
        const int level = stacking.indexOf(static_cast<uint32_t>(window->winId()));
        if (level <= below)
            wrong += QLatin1Char('"') + window->windowTitle() + QStringLiteral("\" ");
        below = qMax(below, level);
    }
    return wrong;
}

// Empty when the window has the keyboard, as the window manager and the application see it; else who has it. The
// keyboard is waited for up to the display's long wait: on a loaded machine the window manager may hand it over
// seconds late, and a window that has it is seen at once.
inline QString keyboardAt(DisplayProbe& probe, const QWidget* window)
{
    EventWait::until([&] { return probe.activeWindow() == window->winId() && QApplication::activeWindow() == window; },
                     kWaitMs);
    QString wrong;
    if (probe.activeWindow() != window->winId())
        wrong += QStringLiteral("the window manager's active window is \"") + probe.title(probe.activeWindow())
                 + QStringLiteral("\" ");
    if (QApplication::activeWindow() != window)
        wrong += QStringLiteral("the application's active window is \"")
                 + (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle() : QString())
                 + QStringLiteral("\"");
    return wrong;
}

// Answers the next box with the key (Return unless told) once it is shown, after it has checked that the box
// stands above the windows given and has the keyboard, and saved the screen as shot into the folder the variable
// names.
class BoxAnswer {
public:
    BoxAnswer(DisplayProbe& probe, const char* folderVariable, const QString& shot, QList<const QWidget*> below,
              Qt::Key key = Qt::Key_Return)
    {
        QObject::connect(&itsPoll, &QTimer::timeout, [this, &probe, folderVariable, shot, below, key] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || !probe.stackingOrder().contains(static_cast<uint32_t>(box->winId())))
                return;
            itsPoll.stop();
            // Framed, stacked and given the keyboard by the window manager, as the user's Return needs it.
            keyboard = keyboardAt(probe, box);
            QList<const QWidget*> windows = below;
            windows << box;
            misplaced = misstacked(probe, windows);
            saved = saveScreen(folderVariable, shot, probe.framedGeometryOnceFramed(box->winId()));
            text = box->text();
            QTest::keyClick(box, key);
        });
        itsPoll.start(50);
    }
    QString text;
    QString misplaced = QStringLiteral("no box");
    // Empty when the box had the keyboard; else who had it.
    QString keyboard = QStringLiteral("no box");
    bool saved = false;

private:
    QTimer itsPoll;
};

} // namespace XvfbTest
