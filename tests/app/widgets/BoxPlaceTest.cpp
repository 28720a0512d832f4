// Where a box over a window opens: centred on the window's room, kept on the screen, and over a maximised window
// that the window manager has not sized yet, centred on the screen's available area.
#include "WidgetsTestSupport.h"

#include "widgets/BoxPlace.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace boxplacetest {

namespace {

TEST(BoxPlace, CentredOnTheRoomAndKeptOnTheScreen)
{
    const QRect screen(0, 0, 1920, 1080);
    const struct {
        const char* what;
        QSize box;
        QRect over;
        QRect available;
        QPoint place;
    } cases[] = {
        {"centred on a maximised window", {400, 100}, screen, screen, {760, 490}},
        {"odd sizes: centred to the pixel", {401, 101}, screen, screen, {759, 489}},
        {"centred on a small window", {200, 100}, {100, 100, 400, 300}, screen, {200, 200}},
        {"a window at the left edge: the box stays on the screen", {400, 100}, {-300, 0, 400, 300}, screen, {0, 100}},
        {"a window past the right and bottom edges", {400, 200}, {1800, 1000, 400, 300}, screen, {1520, 880}},
        {"a box larger than the screen: its top left corner kept on it", {2000, 1200}, screen, screen, {0, 0}},
        {"a screen not at the origin", {100, 100}, {1920, 24, 1280, 1000}, {1920, 24, 1280, 1000}, {2510, 474}},
        {"an empty box at the centre", {0, 0}, screen, screen, {959, 539}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BoxPlace::centred(c.box, c.over, c.available), c.place) << c.what;
}

// The room a box is centred on: the window's frame, or the window itself while the frame told does not hold it (the
// window manager's frame window as it is made, one pixel at the window's top left corner).
TEST(BoxPlace, TheRoomIsTheFrameOnlyWhileItHoldsTheWindow)
{
    const QRect window(596, 226, 726, 589);
    const struct {
        const char* what;
        QRect frame;
        QRect room;
    } cases[] = {
        {"a frame around the window", {595, 206, 728, 614}, {595, 206, 728, 614}},
        {"no frame yet: the window itself", window, window},
        {"a frame window not sized yet", {596, 226, 1, 1}, window},
        {"a frame beside the window", {0, 0, 728, 614}, window},
        {"a frame cutting the window", {595, 206, 728, 300}, window},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BoxPlace::windowRoom(c.frame, window), c.room) << c.what;
}

// A box shown over a window asked to show maximised, before the window has its maximised size: the box's centre is
// that of the screen's available area, not of the window's first size at the top left.
TEST(BoxPlace, ABoxOverAMaximisedWindowNotYetSizedIsCentredOnTheScreen)
{
    widgetstest::ensureWidgetsApplication();
    QWidget window;
    window.setGeometry(0, 0, 300, 200);
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    window.setGeometry(0, 0, 300, 200);
    QDialog box(&window);
    box.resize(200, 80);
    BoxPlace::keepOverMaximised(box, &window);
    box.show();
    const QRect available = window.screen()->availableGeometry();
    EXPECT_LE((box.frameGeometry().center() - available.center()).manhattanLength(), 2)
        << box.frameGeometry().x() << "," << box.frameGeometry().y();
    // Over a window that is not maximised, the dialog's own placement.
    QWidget plain;
    plain.setGeometry(0, 0, 300, 200);
    plain.show();
    QDialog other(&plain);
    other.resize(200, 80);
    BoxPlace::keepOverMaximised(other, &plain);
    other.show();
    EXPECT_LT(other.frameGeometry().center().x(), available.center().x() / 2);
}

} // namespace

} // namespace boxplacetest
