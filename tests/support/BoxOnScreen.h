// A look at a message box that the program shows on a real X display with a window manager, taken from the event
// loop while the box runs: whether it stands over the window it belongs to (as the window manager was told and as it
// stacks them), where the keyboard is, what the box says; then Escape, as the user presses it. GUI thread only.
#pragma once

#include "DesktopSession.h"
#include "DisplayInput.h"
#include "EventWait.h"
#include "XvfbDesktop.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QVector>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace XvfbTest {

// What the look at a box found.
struct BoxLook {
    bool shown = false;
    QString title;
    QString text;
    // The window the box was told to stand over (its WM_TRANSIENT_FOR), 0 when none.
    quint64 transientFor = 0;
    // How many places above the window the box is in the window manager's stacking (> 0: above it).
    int above = 0;
    bool hadTheKeyboard = false;
    bool shotSaved = false;
    bool closedByEscape = false;
    // The look has ended (with or without a box).
    bool done = false;
    // Set when the wait for the look's end gives up (lookEnded()): a look still waiting for its box ends without it.
    bool givenUp = false;
    // What had the keyboard instead of the box, as the window manager names it.
    std::string keyboardAt;
};

// Looks at the next message box shown: from the box's own event loop, once it is the modal window, waits for it to
// be shown and framed, notes where it stands against window and whether it has the keyboard, saves the screen to
// the file shot, presses Escape and waits for the box to go (look.done then). A box that a failed step leaves open
// is closed. Waits for the box as long as the step that shows it takes: until lookEnded() gives up.
inline void lookAtTheNextBox(DisplayProbe& probe, DisplayInput& input, QWidget* window, const QString& shot,
                             BoxLook& look)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, &probe, &input, window, shot, &look] {
        QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box && !look.givenUp)
            return;
        poll->stop();
        poll->deleteLater();
        if (box && QTest::qWaitForWindowExposed(box.data(), kWaitMs)) {
            look.shown = true;
            look.title = box->windowTitle();
            look.text = box->text().remove(QChar(0x200B));
            const auto boxId = static_cast<uint32_t>(box->winId());
            look.hadTheKeyboard = EventWait::until([&] { return probe.activeWindow() == boxId; }, kWaitMs);
            look.keyboardAt = probe.title(probe.activeWindow()).toStdString();
            // Framed and stacked by the window manager once it is in its stacking list.
            EventWait::until([&] { return probe.stackingOrder().contains(boxId); }, kWaitMs);
            const QVector<uint32_t> stacking = probe.stackingOrder();
            look.above = stacking.indexOf(boxId) - stacking.indexOf(static_cast<uint32_t>(window->winId()));
            look.transientFor = probe.items(boxId, "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW).value(0);
            const QImage drawn = probe.drawnScreenshot(probe.framedGeometryOnceFramed(boxId));
            look.shotSaved = !drawn.isNull() && drawn.save(shot);
            if (look.hadTheKeyboard && input.keys({QStringLiteral("Escape")}))
                look.closedByEscape = EventWait::until([&box] { return !box || !box->isVisible(); }, kWaitMs);
            if (box && box->isVisible())
                box->done(QMessageBox::Ok);
        }
        look.done = true;
    });
    poll->start(20);
}

// Waits for the look's end, the box's step given as long as the test's time limit leaves (at most wantedMs): a look
// still waiting for its box then ends without it. Whether the look had ended by then.
inline bool lookEnded(BoxLook& look, int wantedMs)
{
    if (EventWait::until([&look] { return look.done; }, withinTestLimitMs(wantedMs)))
        return true;
    look.givenUp = true;
    EventWait::until([&look] { return look.done; }, kWaitMs);
    return false;
}

// The checks every box on the screen passes: shown with its text, over window, with the keyboard, closed by Escape;
// then the keyboard back in window.
inline void expectOverItsWindow(DisplayProbe& probe, const BoxLook& look, QWidget* window, const QString& text)
{
    ASSERT_TRUE(look.shown) << "no box was shown";
    EXPECT_EQ(look.text.toStdString(), text.toStdString());
    EXPECT_EQ(look.transientFor, window->winId()) << "the box was not told to stand over its window";
    EXPECT_GT(look.above, 0) << "the box stands under its window";
    EXPECT_TRUE(look.hadTheKeyboard) << "the keyboard is at " << look.keyboardAt;
    EXPECT_TRUE(look.shotSaved);
    EXPECT_TRUE(look.closedByEscape) << "Escape left the box open";
    EXPECT_TRUE(EventWait::until([&] { return probe.activeWindow() == window->winId(); }, kWaitMs))
        << "the keyboard is at " << probe.title(probe.activeWindow()).toStdString();
}

} // namespace XvfbTest
