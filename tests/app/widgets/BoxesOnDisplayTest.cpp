// The asker's boxes on a real X display with a window manager, driven with the pointer and the keyboard as a user
// drives them: this test program runs itself again on an X server of its own with openbox, where the child copies
// the long path of a box (the label's Select All and Copy, a selection by mouse) and drags a wait box aside before
// its text grows, saving a screenshot of the whole screen into the build tree's artifacts.
#include "DesktopSession.h"
#include "DisplayInput.h"
#include "WidgetsTestSupport.h"

#include "widgets/BoxPlace.h"
#include "widgets/UserAsker.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QMessageBox>
#include <QImage>
#include <QScreen>
#include <QStyleHints>
#include <QTest>
#include <QTimer>

namespace boxesondisplaytest {

namespace {

const char* const kShotsVariable = "KELVO_BOX_SHOTS";
const char* const kCopyShot = "box-path-copied.png";
const char* const kMovedShot = "box-dragged-aside.png";
const QChar kBreakChance(0x200B);

bool saveScreen(const char* name)
{
    const QImage shot = XvfbTest::DisplayProbe(qgetenv("DISPLAY")).drawnScreenshot();
    return !shot.isNull() && shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(name));
}

// Whether the box stands on the display where the box itself says it is, framed by the window manager (waited for):
// a move or a growth the box asked for has come on the display.
bool placedOnDisplay(XvfbTest::DisplayProbe& probe, const QWidget& box)
{
    return widgetstest::eventually(
        [&] { return !probe.framedGeometry(box.winId()).isEmpty() && probe.geometry(box.winId()) == box.geometry(); });
}

// Opens the label's context menu with the right button and clicks its entry of that text (without its "&" and its
// shortcut).
bool chooseFromLabelMenu(XvfbTest::DisplayInput& input, QLabel* label, const QString& entry)
{
    if (!input.click(label->mapToGlobal(label->rect().center()), 3))
        return false;
    // The label deletes its menu once it is closed.
    QPointer<QMenu> menu;
    if (!widgetstest::eventually([&] {
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu && menu->isVisible();
        }))
        return false;
    for (QAction* action : menu->actions())
        if (action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0) == entry)
            return input.click(menu->mapToGlobal(menu->actionGeometry(action).center()))
                   && widgetstest::eventually([&] { return !menu || !menu->isVisible(); });
    return false;
}

} // namespace

// A box naming a journal file whose path is one long word: the box shows it with its break chances; Select All and
// Copy of its label, and a piece selected by mouse, give the path exactly as written; Escape closes the box.
TEST(BoxesOnDisplayChild, ACopiedPathIsAsWrittenAndADraggedBoxStaysAside)
{
    if (qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "run by BoxesOnDisplay on an X display of its own";
    widgetstest::ensureWidgetsApplication();
    XvfbTest::DisplayInput input(QProcessEnvironment::systemEnvironment());
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString path = QStringLiteral("/home/operator/.local/share/Kelvo/results-of-line-12/station-7/"
                                        "datas.db-journal");
    const QString written = QStringLiteral("The journal of the results database is kept as it is:\n") + path;

    bool shownBroken = false;
    QString copied;
    QString selected;
    bool selectedIsPart = false;
    bool closedByEscape = false;
    QMessageBox* box = nullptr;
    const auto script = [&] {
        ASSERT_TRUE(XvfbTest::exposed(box));
        QLabel* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_TRUE(label);
        shownBroken = label->text().contains(kBreakChance);
        clipboard->clear();
        ASSERT_TRUE(chooseFromLabelMenu(input, label, QStringLiteral("Select All")));
        ASSERT_TRUE(chooseFromLabelMenu(input, label, QStringLiteral("Copy")));
        widgetstest::eventually([&] { return !clipboard->text().isEmpty(); });
        copied = clipboard->text();
        EXPECT_TRUE(saveScreen(kCopyShot));
        // A piece of the path's line selected by mouse (a click first ends the whole selection, which a press would
        // drag away): the display's selection.
        const QRect line = label->fontMetrics().boundingRect(QStringLiteral("/home/operator"));
        const QPoint from = label->mapToGlobal(QPoint(2, label->height() - line.height()));
        const QPoint to = label->mapToGlobal(QPoint(label->width() - 2, label->height() - 2));
        ASSERT_TRUE(input.click(from));
        ASSERT_TRUE(widgetstest::eventually([&] { return !label->hasSelectedText(); }));
        // (a press within the double-click time of that click would select a word)
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
        ASSERT_TRUE(input.run({QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y()),
                               QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mousemove"),
                               QString::number(to.x()), QString::number(to.y()), QStringLiteral("mouseup"),
                               QStringLiteral("1")}));
        // The display's selection is taken as the button is released.
        widgetstest::eventually([&] { return !clipboard->text(QClipboard::Selection).isEmpty(); });
        selected = clipboard->text(QClipboard::Selection);
        selectedIsPart = !selected.isEmpty() && written.contains(selected);
        ASSERT_TRUE(input.keys({QStringLiteral("Escape")}));
        closedByEscape = widgetstest::eventually([&] { return !box->isVisible(); });
    };
    QTimer::singleShot(0, [&] {
        box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box)
            script();
        // (a failed step leaves the box to be closed here)
        if (box && box->isVisible())
            box->done(QMessageBox::Ok);
    });
    UserAsker asker;
    asker.warning(nullptr, QStringLiteral("Results database"), written);
    EXPECT_TRUE(shownBroken) << "the path is shown with its break chances";
    EXPECT_EQ(copied, written);
    EXPECT_FALSE(selected.contains(kBreakChance));
    EXPECT_TRUE(selectedIsPart) << selected.toStdString();
    EXPECT_TRUE(closedByEscape);

    // A wait box over a maximised window, dragged aside by the user, then grown by a longer text: it stays where
    // the user left it. A box left in place is centred again when it grows.
    QWidget window;
    window.setWindowTitle(QStringLiteral("Main window"));
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    ASSERT_TRUE(XvfbTest::exposed(&window));
    const QRect available = window.screen()->availableGeometry();
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    ASSERT_TRUE(probe.connected());
    const QString longer
        = QStringLiteral("Another program holds the results database: waiting for it to let go.\n").repeated(4);
    const auto showBox = [&](QMessageBox& box) {
        box.setModal(false);
        BoxPlace::keepOverMaximised(box, &window);
        box.show();
        EXPECT_TRUE(XvfbTest::exposed(&box));
        EXPECT_TRUE(placedOnDisplay(probe, box));
    };
    const auto grow = [&](QMessageBox& box) {
        const int before = box.height();
        box.setText(longer);
        EXPECT_TRUE(widgetstest::eventually([&] { return box.height() > before; }));
        EXPECT_TRUE(placedOnDisplay(probe, box));
    };
    {
        QMessageBox kept(QMessageBox::Information, QStringLiteral("Wait"), QStringLiteral("Copying the results"),
                         QMessageBox::Abort, &window);
        showBox(kept);
        grow(kept);
        const QRect frame = probe.framedGeometryOnceFramed(kept.winId());
        EXPECT_LE((frame.center() - available.center()).manhattanLength(), 24) << frame.x() << "," << frame.y();
    }
    QMessageBox moved(QMessageBox::Information, QStringLiteral("Wait"), QStringLiteral("Reading the results"),
                      QMessageBox::Abort, &window);
    showBox(moved);
    // (a user takes more than a second to reach the box's title bar; until then the window manager may still
    // shift it)
    QTest::qWait(1000);
    ASSERT_TRUE(input.run(
        {QStringLiteral("windowmove"), QString::number(moved.winId()), QStringLiteral("40"), QStringLiteral("60")}));
    ASSERT_TRUE(widgetstest::eventually([&] {
        const QRect frame = probe.framedGeometry(moved.winId());
        return !frame.isEmpty() && frame.center().x() < available.center().x();
    }));
    ASSERT_TRUE(placedOnDisplay(probe, moved));
    const QPoint aside = moved.pos();
    grow(moved);
    EXPECT_TRUE(saveScreen(kMovedShot));
    EXPECT_EQ(moved.pos(), aside) << "the dragged box was moved back";
}

TEST(BoxesOnDisplay, ACopiedPathIsAsWrittenAndADraggedBoxStaysAside)
{
    if (!qEnvironmentVariableIsEmpty(kShotsVariable))
        GTEST_SKIP() << "the child itself";
    widgetstest::ensureWidgetsApplication();
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    if (!XvfbTest::DisplayInput::installed())
        GTEST_SKIP() << "xdotool is missing: scripts/install-deps installs it";
    const QVector<QImage> shots = XvfbTest::childShots(
        QStringLiteral("BoxesOnDisplayChild.ACopiedPathIsAsWrittenAndADraggedBoxStaysAside"), kShotsVariable,
        QStringLiteral(KELVO_ARTIFACTS_DIR), {QLatin1String(kCopyShot), QLatin1String(kMovedShot)}, 120000);
    ASSERT_EQ(shots.size(), 2);
    for (const QImage& shot : shots)
        EXPECT_FALSE(shot.isNull());
}

} // namespace boxesondisplaytest
