#include "XvfbLauncherFixture.h"

// Outside any namespace: the resource's registration function is a global one.
static void loadLauncherResources()
{
    Q_INIT_RESOURCE(KelvoLauncher);
}

namespace {

const QPoint kRightDocked(XvfbTest::kScreenWidth - 110, (XvfbTest::kScreenHeight - 320) / 2);
const QPoint kTopDocked((XvfbTest::kScreenWidth - 320) / 2, 0);
// A desktop colour that the bar never paints.
constexpr QRgb kDesktop = 0x3a6ea5;

// The launcher on a desktop without a tray: its menu is reached from the bar.
class XvfbBarDesktopTest : public XvfbLauncherTest {
protected:
    // Right-clicks at a place of the bar and waits for its menu; gives where the menu stands. Opening the
    // menu changes nothing, so a click that the window manager took for itself is made again.
    QRect openMenuAt(const QPoint& at)
    {
        QList<QRect> menus;
        for (int round = 0; round < 5 && menus.size() != 1; ++round) {
            rightClick(at);
            waitUntil([&] { return (menus = probe->openMenus()).size() == 1; }, 4000);
        }
        EXPECT_EQ(menus.size(), 1) << "the bar's menu did not open";
        return menus.value(0);
    }

    // The middle of a menu's entry at a place, counted from 1, in a menu of that many entries of one height.
    static QPoint entryOf(const QRect& menu, int entry, int entries)
    {
        return QPoint(menu.center().x(), menu.top() + (2 * entry - 1) * menu.height() / (2 * entries));
    }

    // Chooses the menu's entry at a place, counted from 1, with the mouse; a submenu's entry is chosen
    // by its place in the submenu.
    void chooseEntry(const QPoint& at, int entry, int subEntry = 0, int subEntries = 0)
    {
        const QRect menu = openMenuAt(at);
        ASSERT_TRUE(menu.isValid());
        click(entryOf(menu, entry, 6));
        if (subEntry > 0) {
            QRect submenu;
            ASSERT_TRUE(waitUntil(
                [&] {
                    const QList<QRect> menus = probe->openMenus();
                    for (const QRect& open : menus)
                        if (open != menu)
                            submenu = open;
                    return menus.size() == 2 && submenu.isValid();
                },
                kWaitMs))
                << "the submenu did not open";
            click(entryOf(submenu, subEntry, subEntries));
        }
        ASSERT_TRUE(waitUntil([&] { return probe->openMenus().isEmpty(); }, kWaitMs)) << "the menu did not close";
    }

    // Waits for a window of the launcher with this title.
    quint64 waitForWindowTitled(const QString& title)
    {
        quint64 window = 0;
        EXPECT_TRUE(waitUntil([&] { return (window = launcherWindowTitled(title)) != 0; }, kWaitMs))
            << "no window " << title.toStdString();
        return window;
    }

    // Gives a window the keyboard, as a click on it would.
    void activate(quint64 window)
    {
        xdotool({QStringLiteral("windowactivate"), QString::number(window)});
        ASSERT_TRUE(waitUntil([&] { return windows->activeWindow() == window; }, kWaitMs))
            << "the window is not active";
    }

    bool gone(quint64 window) { return !windows->topLevelWindows().contains(window) || !windows->isVisible(window); }

    // The launcher still handles the user's input: its menu opens and closes again.
    void stillAnswers(const QPoint& at)
    {
        const QRect menu = openMenuAt(at);
        // A click beside the menu closes it.
        click(QPoint(menu.left() - 100, menu.top()));
        ASSERT_TRUE(waitUntil([&] { return probe->openMenus().isEmpty(); }, kWaitMs));
        EXPECT_EQ(launcher.state(), QProcess::Running);
        EXPECT_NE(windowOf(launcher.processId()), 0u) << "the bar is not shown";
    }

    QVariant stored(const char* file, const char* name) const
    {
        QSettings store(work.path() + QStringLiteral("/config/Kelvo/") + QLatin1String(file), QSettings::IniFormat);
        return store.value(QLatin1String(name));
    }

    // The place of one of the bar's launch buttons' icon on the screen when the bar is docked on the right.
    static QRect iconOnScreen(const char* button)
    {
        const QPoint centre = kRightDocked + centreInBar(button, 0);
        return QRect(centre - QPoint(15, 15), QSize(30, 30));
    }

    // Waits for the screen to show the icon of a button of the bar docked on the right in colour; shot is the
    // last screenshot taken.
    bool waitForColouredIcon(const char* button, QImage& shot)
    {
        return waitUntil(
            [&] {
                shot = probe->screenshot();
                return !shot.isNull() && colouredPixels(shot, iconOnScreen(button)) > 200;
            },
            kWaitMs);
    }
};

TEST_F(XvfbBarDesktopTest, DialogsClosedThroughTheWindowManagerLeaveTheBarRunning)
{
    writeStore(0);
    startLauncher();
    ASSERT_NE(waitForBarAt(kRightDocked), 0u);
    const QPoint tab = kRightDocked + centreInBar("pBtnOpenClose", 0);

    struct Way {
        const char* name;
        int entry;
        const char* title;
        bool byKey;
        const char* key;
    };
    const Way ways[] = {
        {"settings by Alt+F4", 1, "Settings", true, "alt+F4"},
        {"settings by the close of its title bar", 1, "Settings", false, nullptr},
        {"about by Esc", 5, "About", true, "Escape"},
        {"about by Alt+F4", 5, "About", true, "alt+F4"},
        {"about by the close of its title bar", 5, "About", false, nullptr},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        chooseEntry(tab, way.entry);
        const quint64 dialog = waitForWindowTitled(QLatin1String(way.title));
        ASSERT_NE(dialog, 0u);
        if (way.byKey) {
            activate(dialog);
            keys({QLatin1String(way.key)});
        } else {
            probe->requestClose(dialog);
        }
        ASSERT_TRUE(waitUntil([&] { return gone(dialog); }, kWaitMs)) << "the dialog did not close";
        stillAnswers(tab);
    }

    chooseEntry(tab, 6);
    EXPECT_TRUE(launcherEndsWithZero());
}

TEST_F(XvfbBarDesktopTest, ClosingTheBarThroughTheWindowManagerEndsTheLauncherAndFreesTheLock)
{
    writeStore(0);
    for (const char* way : {"Alt+F4", "the window manager's close request"}) {
        SCOPED_TRACE(way);
        startLauncher();
        const quint64 bar = waitForBarAt(kRightDocked);
        ASSERT_NE(bar, 0u);
        ASSERT_TRUE(waitUntil([&] { return QFile::exists(lockFile()); }, kWaitMs));
        if (QLatin1String(way) == QLatin1String("Alt+F4")) {
            activate(bar);
            keys({QStringLiteral("alt+F4")});
        } else {
            probe->requestClose(bar);
        }
        EXPECT_TRUE(launcherEndsWithZero()) << "the launcher runs on without its bar";
        EXPECT_FALSE(QFile::exists(lockFile()));
    }
}

TEST_F(XvfbBarDesktopTest, WithoutATrayARightClickOnTheBarOpensTheMenuAndEachEntryWorks)
{
    writeStore(0);
    startLauncher();
    quint64 bar = waitForBarAt(kRightDocked);
    ASSERT_NE(bar, 0u);
    ASSERT_FALSE(probe->selectionOwned("_NET_SYSTEM_TRAY_S0")) << "this desktop has a tray";
    const QPoint rightTab = kRightDocked + centreInBar("pBtnOpenClose", 0);
    const QPoint topTab = kTopDocked + centreInBar("pBtnOpenClose", 2);

    // 1: the settings window, from a right click on a disabled button (the store names no monitor).
    chooseEntry(kRightDocked + centreInBar("pBtnKelvoMonitor", 0), 1);
    const quint64 settings = waitForWindowTitled(QStringLiteral("Settings"));
    ASSERT_NE(settings, 0u);
    probe->requestClose(settings);
    ASSERT_TRUE(waitUntil([&] { return gone(settings); }, kWaitMs));

    // 2: the position, its first entry the top edge.
    chooseEntry(rightTab, 2, 1, 4);
    bar = waitForBarAt(kTopDocked);
    ASSERT_NE(bar, 0u);
    EXPECT_EQ(probe->geometry(bar).size(), QSize(320, 110));
    EXPECT_TRUE(waitUntil([&] { return stored("KelvoLauncher.ini", "Position").toInt() == 2; }, kWaitMs));

    // 3: the language, its second entry French.
    chooseEntry(topTab, 3, 2, 2);
    EXPECT_TRUE(waitUntil([&] { return stored("kelvoBarSettings.ini", "Lang").toString() == QStringLiteral("fr-FR"); },
                          kWaitMs));

    // 4: stay in front, switched off.
    EXPECT_TRUE(xprop(bar, {QStringLiteral("_NET_WM_STATE")}).contains(QStringLiteral("_NET_WM_STATE_ABOVE")));
    chooseEntry(topTab, 4);
    EXPECT_TRUE(waitUntil(
        [&] {
            bar = windowOf(launcher.processId());
            return bar
                   && !xprop(bar, {QStringLiteral("_NET_WM_STATE")}).contains(QStringLiteral("_NET_WM_STATE_ABOVE"));
        },
        kWaitMs))
        << "the bar is still kept in front";
    EXPECT_TRUE(waitUntil(
        [&] { return stored("KelvoLauncher.ini", "ShowForeground").toString() == QStringLiteral("false"); }, kWaitMs));
    ASSERT_NE(waitForBarAt(kTopDocked), 0u) << "the bar's new window is not at its edge";

    // 5: the about dialog, in the language chosen above.
    chooseEntry(topTab, 5);
    const quint64 about = waitForWindowTitled(QStringLiteral("\u00c0 propos"));
    ASSERT_NE(about, 0u);
    activate(about);
    keys({QStringLiteral("Escape")});
    ASSERT_TRUE(waitUntil([&] { return gone(about); }, kWaitMs));

    // 6: exit.
    chooseEntry(topTab, 6);
    EXPECT_TRUE(launcherEndsWithZero());
    EXPECT_FALSE(QFile::exists(lockFile()));
}

TEST_F(XvfbBarDesktopTest, ATrayThatComesLaterGetsTheIconAndTheBarKeepsItsMenu)
{
    writeStore(0);
    startLauncher();
    ASSERT_NE(waitForBarAt(kRightDocked), 0u);
    const QPoint tab = kRightDocked + centreInBar("pBtnOpenClose", 0);
    chooseEntry(tab, 4);
    ASSERT_TRUE(waitUntil(
        [&] { return stored("KelvoLauncher.ini", "ShowForeground").toString() == QStringLiteral("false"); }, kWaitMs));
    // Its window is made anew for the change: the next right click waits for it to stand at the edge again.
    ASSERT_NE(waitForBarAt(kRightDocked), 0u);

    probe->becomeTray();
    EXPECT_TRUE(waitUntil([&] { return probe->dockRequested(); }, kWaitMs)) << "the tray icon did not come to the tray";
    chooseEntry(tab, 4);
    EXPECT_TRUE(waitUntil(
        [&] { return stored("KelvoLauncher.ini", "ShowForeground").toString() == QStringLiteral("true"); }, kWaitMs))
        << "the bar's menu no longer works";
}

TEST_F(XvfbBarDesktopTest, APathChangedWhileTheLauncherRunsFindsItsProgramsWindowOnTheSecondClick)
{
    // The program under a name other than the launcher's usual one for it.
    const QString renamed = work.path() + QStringLiteral("/bin/myconfig");
    ASSERT_TRUE(QFile::rename(program, renamed));
    program = renamed;
    QSettings store(work.path() + QStringLiteral("/config/Kelvo/KelvoLauncher.ini"), QSettings::IniFormat);
    store.setValue(QStringLiteral("Position"), 0);
    store.setValue(QStringLiteral("ShowForeground"), true);
    store.sync();
    startLauncher();
    ASSERT_NE(waitForBarAt(kRightDocked), 0u);
    const QRect configIcon = iconOnScreen("pBtnKelvoPC");
    const QRect netIcon = iconOnScreen("pBtnKelvoNet");
    QImage shot;
    ASSERT_TRUE(waitUntil(
        [&] {
            shot = probe->screenshot();
            return !shot.isNull() && colouredPixels(shot, netIcon) > 200;
        },
        kWaitMs))
        << "the bar is not drawn";
    EXPECT_EQ(colouredPixels(shot, configIcon), 0) << "a button without a program is not greyed";

    store.setValue(QStringLiteral("KelvoConfig_path"), program);
    store.sync();
    ASSERT_TRUE(waitUntil(
        [&] {
            shot = probe->screenshot();
            return colouredPixels(shot, configIcon) > 200;
        },
        kWaitMs))
        << "the button did not follow the new path";

    click(configIcon.center());
    quint64 programWindow = 0;
    ASSERT_TRUE(waitUntil(
        [&] {
            const QList<qint64> started = startedPrograms();
            programWindow = started.size() == 1 ? windowOf(started.first()) : 0;
            return programWindow && windows->windowState(programWindow) == 1;
        },
        kWaitMs))
        << "the program did not start with a window";
    minimise(programWindow);
    ASSERT_TRUE(waitUntil([&] { return windows->windowState(programWindow) == 3; }, kWaitMs));

    click(configIcon.center());
    EXPECT_TRUE(waitUntil(
        [&] { return windows->windowState(programWindow) == 1 && windows->activeWindow() == programWindow; }, kWaitMs))
        << "the running program's window was not restored and raised";
    EXPECT_EQ(startedPrograms().size(), 1);
    EXPECT_EQ(runningCopies(), 1);
}

TEST_F(XvfbBarDesktopTest, APathThatNamesNoExecutableFileGivesADisabledButton)
{
    const QString folder = work.path() + QStringLiteral("/a-folder");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString plain = work.path() + QStringLiteral("/plain");
    {
        QFile file(plain);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
    }
    QSettings store(work.path() + QStringLiteral("/config/Kelvo/KelvoLauncher.ini"), QSettings::IniFormat);
    store.setValue(QStringLiteral("Position"), 0);
    store.setValue(QStringLiteral("ShowForeground"), true);
    store.setValue(QStringLiteral("KelvoConfig_path"), folder);
    store.setValue(QStringLiteral("KelvoMonitor_path"), plain);
    store.setValue(QStringLiteral("KelvoAnalyzer_path"), work.path() + QStringLiteral("/missing"));
    store.setValue(QStringLiteral("KelvoFusion_path"), program);
    store.sync();
    startLauncher();
    ASSERT_NE(waitForBarAt(kRightDocked), 0u);

    QImage shot;
    ASSERT_TRUE(waitForColouredIcon("pBtnFusion", shot)) << "the button of an executable file is not enabled";
    for (const char* button : {"pBtnKelvoPC", "pBtnKelvoMonitor", "pBtnKelvoAnalyzer"})
        EXPECT_EQ(colouredPixels(shot, iconOnScreen(button)), 0) << button << " is not greyed";
}

TEST_F(XvfbBarDesktopTest, OnEveryWorkspaceOutOfTaskListsWithTheLaunchersIcon)
{
    writeStore(0);
    startLauncher();
    const quint64 bar = waitForBarAt(kRightDocked);
    ASSERT_NE(bar, 0u);
    const QString properties = xprop(bar, {QStringLiteral("_NET_WM_STATE"), QStringLiteral("_NET_WM_WINDOW_TYPE"),
                                           QStringLiteral("_NET_WM_DESKTOP")});
    for (const char* expected :
         {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER", "_NET_WM_STATE_ABOVE",
          "_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_UTILITY", "_NET_WM_DESKTOP(CARDINAL) = 4294967295"})
        EXPECT_TRUE(properties.contains(QLatin1String(expected))) << expected << " missing from\n"
                                                                  << properties.toStdString();

    loadLauncherResources();
    const QImage icon = QImage(QStringLiteral(":/img/icones/kelvo3Icon.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(icon.isNull());
    const QVector<uint32_t> shown = probe->items(bar, "_NET_WM_ICON", XCB_ATOM_CARDINAL);
    ASSERT_GE(shown.size(), 2 + icon.width() * icon.height());
    EXPECT_EQ(shown[0], static_cast<uint32_t>(icon.width()));
    EXPECT_EQ(shown[1], static_cast<uint32_t>(icon.height()));
    int differing = 0;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            differing += shown[2 + y * icon.width() + x] == icon.pixel(x, y) ? 0 : 1;
    EXPECT_EQ(differing, 0) << "the window's icon is not the launcher's";

    // A program's window stays on its workspace; the bar goes along to every other.
    click(kRightDocked + centreInBar("pBtnKelvoPC", 0));
    quint64 programWindow = 0;
    ASSERT_TRUE(waitUntil(
        [&] {
            const QList<qint64> started = startedPrograms();
            programWindow = started.size() == 1 ? windowOf(started.first()) : 0;
            return programWindow && probe->viewable(programWindow);
        },
        kWaitMs));
    for (const char* desktop : {"1", "3", "0"}) {
        SCOPED_TRACE(desktop);
        xdotool({QStringLiteral("set_desktop"), QLatin1String(desktop)});
        const bool home = QLatin1String(desktop) == QLatin1String("0");
        ASSERT_TRUE(waitUntil([&] { return probe->viewable(programWindow) == home; }, kWaitMs));
        EXPECT_TRUE(probe->viewable(bar));
    }
}

// Where the tab does not reach, the bar draws nothing.
const QPoint kBesideTheTab = kRightDocked + QPoint(20, 20);

TEST_F(XvfbBarDesktopTest, WithoutACompositorTheBarIsShapedToWhatItDraws)
{
    probe->paintDesktop(kDesktop);
    ASSERT_FALSE(probe->selectionOwned("_NET_WM_CM_S0")) << "a compositor runs";
    writeStore(0);
    startLauncher();
    ASSERT_NE(waitForBarAt(kRightDocked), 0u);
    const QPoint tab = kRightDocked + centreInBar("pBtnOpenClose", 0);
    QImage shot;
    ASSERT_TRUE(waitForColouredIcon("pBtnKelvoNet", shot)) << "the bar is not drawn";
    const QString artifacts = QStringLiteral(KELVO_ARTIFACTS_DIR);
    QDir().mkpath(artifacts);
    EXPECT_TRUE(shot.copy(QRect(kRightDocked - QPoint(90, 40), QSize(200, 400)))
                    .save(artifacts + QStringLiteral("/bar-right-without-compositor.png")));

    EXPECT_EQ(shot.pixel(kBesideTheTab) & 0xffffff, kDesktop) << "the desktop is not seen beside the tab";
    EXPECT_EQ(shot.pixel(kRightDocked + QPoint(0, 110)) & 0xffffff, kDesktop) << "the tab's corner is not round";
    EXPECT_NE(shot.pixel(tab) & 0xffffff, kDesktop);
    EXPECT_NE(shot.pixel(kRightDocked + QPoint(45, 2)) & 0xffffff, kDesktop) << "the panel is not drawn";

    // A click beside the tab reaches what lies beneath the bar.
    const quint64 desktop = windowUnderPointer(QPoint(kScreenWidth / 2, kScreenHeight / 2));
    EXPECT_EQ(windowUnderPointer(kBesideTheTab), desktop);
    EXPECT_NE(windowUnderPointer(tab), desktop);
}

TEST_F(XvfbBarDesktopTest, WithACompositorTheBarKeepsItsWholeWindow)
{
    probe->paintDesktop(kDesktop);
    probe->ownSelection("_NET_WM_CM_S0");
    writeStore(0);
    startLauncher();
    ASSERT_NE(waitForBarAt(kRightDocked), 0u);
    const QPoint tab = kRightDocked + centreInBar("pBtnOpenClose", 0);
    QImage shot;
    ASSERT_TRUE(waitForColouredIcon("pBtnKelvoNet", shot)) << "the bar is not drawn";
    // This compositor composes nothing: the bar's transparent parts stand as they are painted.
    EXPECT_NE(shot.pixel(kBesideTheTab) & 0xffffff, kDesktop);
    EXPECT_EQ(windowUnderPointer(kBesideTheTab), windowUnderPointer(tab));
}

// A button's icon as the screen shows it with the pointer near the button's lower corner, where the pointer's
// tool tip, drawn below it, leaves the icon in sight.
struct HoveredButton {
    QPoint pointer;
    QRect icon;
};

TEST_F(XvfbBarDesktopTest, ToolTipsNameTheProgramsAndOnlyAnEnabledButtonKeepsAGrownIconWhileHovered)
{
    probe->paintDesktop(kDesktop);
    writeStore(0);
    startLauncher();
    ASSERT_NE(waitForBarAt(kRightDocked), 0u);
    const auto hovered = [](const char* button) {
        const QPoint centre = kRightDocked + centreInBar(button, 0);
        return HoveredButton{centre + QPoint(-30, 26), QRect(centre - QPoint(30, 30), QSize(60, 50))};
    };
    const HoveredButton program = hovered("pBtnKelvoPC");
    const HoveredButton missing = hovered("pBtnKelvoMonitor");
    QImage shot;
    ASSERT_TRUE(waitForColouredIcon("pBtnKelvoNet", shot)) << "the bar is not drawn";
    const QImage resting = shot;
    const auto atRest = [&](const HoveredButton& button) {
        shot = probe->screenshot();
        return shot.copy(button.icon) == resting.copy(button.icon);
    };
    // (the bar tells nothing when it has handled the pointer: a grown icon would show within this while)
    const auto settled = [&](const HoveredButton& button) {
        QThread::msleep(700);
        return atRest(button);
    };
    const QString artifacts = QStringLiteral(KELVO_ARTIFACTS_DIR);
    QDir().mkpath(artifacts);

    // The bar is never the active window: its tool tips show all the same.
    xdotool(moveTo(program.pointer));
    EXPECT_TRUE(waitUntil([&] { return probe->shownOfType("_NET_WM_WINDOW_TYPE_TOOLTIP").size() == 1; }, kWaitMs))
        << "no tool tip over the button";
    shot = probe->screenshot();
    EXPECT_TRUE(shot.copy(QRect(kRightDocked - QPoint(200, 0), QSize(310, 320)))
                    .save(artifacts + QStringLiteral("/bar-tool-tip.png")));
    EXPECT_NE(shot.copy(program.icon), resting.copy(program.icon)) << "the hovered icon did not grow";

    // A greyed button does not grow.
    xdotool(moveTo(missing.pointer));
    EXPECT_TRUE(settled(missing)) << "the greyed icon grew";
    EXPECT_TRUE(shot.copy(QRect(kRightDocked - QPoint(200, 0), QSize(310, 320)))
                    .save(artifacts + QStringLiteral("/bar-greyed-hovered.png")));

    // The bar's menu, opened over a grown icon and closed away from the bar, leaves the icon at rest.
    const QRect menu = openMenuAt(program.pointer);
    ASSERT_TRUE(menu.isValid());
    click(QPoint(menu.left() - 100, menu.top()));
    ASSERT_TRUE(waitUntil([&] { return probe->openMenus().isEmpty(); }, kWaitMs));
    EXPECT_TRUE(waitUntil([&] { return atRest(program); }, kWaitMs)) << "the icon stayed grown after the menu closed";
    EXPECT_TRUE(shot.copy(QRect(kRightDocked - QPoint(200, 0), QSize(310, 320)))
                    .save(artifacts + QStringLiteral("/bar-after-menu.png")));
}

// A screen of twice the usual density.
class XvfbHighDensityTest : public XvfbBarDesktopTest {
protected:
    QStringList serverOptions() const override { return {QStringLiteral("-dpi"), QStringLiteral("192")}; }
};

TEST_F(XvfbHighDensityTest, TheBarsSizesAreDeviceIndependentPixels)
{
    writeStore(0);
    startLauncher();
    const quint64 bar = waitForBarAt(QPoint(kScreenWidth - 220, (kScreenHeight - 640) / 2));
    ASSERT_NE(bar, 0u);
    EXPECT_EQ(probe->geometry(bar).size(), QSize(220, 640));
}

}

// The settings window and the about dialog, opened from the bar's menu with the bar docked on the left, where a
// window placed at the screen's corner would stand under the bar: each opens in sight, beside the bar, with the
// keyboard, and Escape does what its Cancel or OK does (an edit of the settings left unsaved).
TEST_F(XvfbBarDesktopTest, TheSettingsAndAboutWindowsOpenBesideTheBarWithTheKeyboardAndEscapeCloses)
{
    writeStore(1);
    startLauncher();
    const QPoint leftDocked(0, (XvfbTest::kScreenHeight - 320) / 2);
    const quint64 bar = waitForBarAt(leftDocked);
    ASSERT_NE(bar, 0u);
    const QPoint tab = leftDocked + centreInBar("pBtnOpenClose", 1);
    const QString artifacts = QStringLiteral(KELVO_ARTIFACTS_DIR);
    QDir().mkpath(artifacts);
    ASSERT_TRUE(waitUntil([&] { return stored("KelvoLauncher.ini", "KelvoNet_path").isValid(); }, kWaitMs));
    const QVariant address = stored("KelvoLauncher.ini", "KelvoNet_path");

    struct Window {
        const char* title;
        int entry;
        const char* shot;
    };
    for (const Window& window : {Window{"Settings", 1, "/settings-window.png"}, Window{"About", 5, "/about-box.png"}}) {
        SCOPED_TRACE(window.title);
        chooseEntry(tab, window.entry);
        const quint64 dialog = waitForWindowTitled(QLatin1String(window.title));
        ASSERT_NE(dialog, 0u);
        EXPECT_TRUE(waitUntil([&] { return windows->activeWindow() == dialog; }, kWaitMs))
            << "the window has not the keyboard";
        // Placed and drawn, with its frame.
        const QImage shot = probe->drawnScreenshot(probe->framedGeometryOnceFramed(dialog));
        const QRect placed = probe->geometry(dialog);
        EXPECT_FALSE(placed.intersects(probe->geometry(bar)))
            << "the window stands under the bar at " << placed.x() << "," << placed.y();
        EXPECT_TRUE(shot.save(artifacts + QLatin1String(window.shot)));
        if (windows->activeWindow() != dialog)
            activate(dialog);
        if (window.entry == 1)
            keys({QStringLiteral("ctrl+a"), QStringLiteral("h"), QStringLiteral("t")});
        keys({QStringLiteral("Escape")});
        EXPECT_TRUE(waitUntil([&] { return gone(dialog); }, kWaitMs)) << "Escape left the window open";
        if (!gone(dialog))
            probe->requestClose(dialog);
        ASSERT_TRUE(waitUntil([&] { return gone(dialog); }, kWaitMs));
    }
    EXPECT_EQ(stored("KelvoLauncher.ini", "KelvoNet_path"), address) << "Escape saved the edit";
    chooseEntry(tab, 6);
    EXPECT_TRUE(launcherEndsWithZero());
}
