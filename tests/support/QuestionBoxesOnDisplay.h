// What the window tests on a real display (Xvfb with openbox) look at around a question box of the program: the
// screen saved into the folder a variable names, whether windows stand in the window manager's stacking order as
// listed, which window has the keyboard, and a box answered with Return once it is shown and looked at.
// GUI thread only.
#pragma once

#include "XvfbDesktop.h"

#include <QApplication>
#include <QGuiApplication>
#include <QList>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace XvfbTest {

// How long the window manager is given to place, stack and draw what changed before it is looked at.
constexpr int kSettledMs = 700;

// The whole screen saved as name into the folder the variable names.
inline bool saveScreen(const char* folderVariable, const QString& name)
{
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    return shot.save(qEnvironmentVariable(folderVariable) + QLatin1Char('/') + name);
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

// Answers the next box with Return once it is shown, after it has checked that the box stands above the
// windows given and saved the screen as shot into the folder the variable names.
class BoxAnswer {
public:
    BoxAnswer(DisplayProbe& probe, const char* folderVariable, const QString& shot, QList<const QWidget*> below)
    {
        QObject::connect(&itsPoll, &QTimer::timeout, [this, &probe, folderVariable, shot, below] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || !probe.stackingOrder().contains(static_cast<uint32_t>(box->winId())))
                return;
            itsPoll.stop();
            QTest::qWait(kSettledMs);
            QList<const QWidget*> windows = below;
            windows << box;
            misplaced = misstacked(probe, windows);
            saved = saveScreen(folderVariable, shot);
            text = box->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        itsPoll.start(50);
    }
    QString text;
    QString misplaced = QStringLiteral("no box");
    bool saved = false;

private:
    QTimer itsPoll;
};

} // namespace XvfbTest
