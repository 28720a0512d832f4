/*
 * Builds a launcher bar on a temporary store file and checks what it shows, what it writes back
 * and how it reacts. build() takes the text of the store, or none for a first start, and leaves
 * the result in bar; button() and action() look up its parts by object name, and stored() gives a
 * value of the store. Later changes reach the bar in three ways: a direct call of its slots, a
 * write to the file that its watcher sees, or Qt events. Where the effect needs a running event
 * loop, the tests wait for a condition before they compare.
 */
#include "BarTestSupport.h"
#include "LanguageMenu.h"
#include "Settings.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QLabel>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTimer>

using LauncherTest::waitUntil;

namespace {

// The buttons that need the path of an executable file. pBtnKelvoNet is left out because it holds
// a web address and is enabled by default.
const char* const kProgramButtons[] = {"pBtnKelvoPC", "pBtnKelvoMonitor", "pBtnKelvoAnalyzer", "pBtnFusion"};

TEST_F(KelvoBarTest, EmptyStoreGivesTheDefaults)
{
    // The expected place fits a 1920 by 1080 screen: 1810 + 110 = 1920 puts the bar against the
    // right edge, and 380 + 320 / 2 = 540 centres it vertically.
    build();
    EXPECT_EQ(bar->pos(), QPoint(1810, 380));
    EXPECT_EQ(bar->size(), QSize(110, 320));
    EXPECT_EQ(stored("Position").toInt(), 0);
    EXPECT_EQ(stored("ShowForeground").toString(), QStringLiteral("true"));
    EXPECT_FALSE(stored("KelvoNet_path").toString().isEmpty());
    for (const char* name : kProgramButtons)
        EXPECT_FALSE(button(name)->isEnabled()) << name;
    EXPECT_TRUE(button("pBtnKelvoNet")->isEnabled());
    EXPECT_TRUE(action("actionRightPos")->isChecked());
    EXPECT_TRUE(action("actionShowForeground")->isChecked());
    const Qt::WindowFlags flags = bar->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(flags & Qt::FramelessWindowHint);
    // The window type is a group of bits shared between types, so it is masked and compared as a
    // whole. A plain test with Qt::Tool would also succeed for an ordinary window.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(bar->testAttribute(Qt::WA_TranslucentBackground));
    // Written to disk before the watch starts, so that other programs and the watcher find the key.
    EXPECT_TRUE(QFile::exists(LauncherTest::storeFile()));
}

TEST_F(KelvoBarTest, FormMarksItsWidgetsForTheStyleSheet)
{
    build();
    EXPECT_EQ(button("pBtnOpenClose")->property("pBtnType").toString(), QStringLiteral("openCloseRight"));
    EXPECT_EQ(child<QWidget>("wdgBtnContainer")->property("wdgType").toString(), QStringLiteral("background"));
    // All five buttons share one look, the web tool's included. With a bar 320 long, a fifth along
    // it is 320 / 5 = 64.
    for (const char* name : {"pBtnKelvoPC", "pBtnKelvoMonitor", "pBtnKelvoAnalyzer", "pBtnKelvoNet", "pBtnFusion"}) {
        LaunchButton* b = button(name);
        EXPECT_EQ(b->property("pBtnType").toString(), QStringLiteral("appLauncher")) << name;
        EXPECT_EQ(b->iconSize(), QSize(50, 50)) << name;
        // One panel deep, and a fifth of the panel's length along it.
        EXPECT_EQ(b->minimumSize(), QSize(70, 64)) << name;
        EXPECT_EQ(b->maximumSize(), b->minimumSize()) << name;
        EXPECT_TRUE(b->isFlat()) << name;
        EXPECT_FALSE(b->icon().isNull()) << name;
    }
    EXPECT_TRUE(button("pBtnOpenClose")->isCheckable());
    EXPECT_FALSE(button("pBtnOpenClose")->isChecked());
}

// The launcher's chapter of the manual names the file that the bar keeps its position and "Always in front" in.
TEST_F(KelvoBarTest, TheManualNamesTheFileOfThePositionAndAlwaysInFront)
{
    build();
    const QString store = QFileInfo(LauncherTest::storeFile()).fileName();
    // The keys are read from the file itself, which ties the sentence in the manual to what the
    // bar really stores there.
    const QStringList kept = QSettings(LauncherTest::storeFile(), QSettings::IniFormat).childKeys();
    EXPECT_TRUE(kept.contains(QStringLiteral("Position")) && kept.contains(QStringLiteral("ShowForeground")));
    QFile chapter(QStringLiteral(KELVO_TEST_SOURCE_DIR "/../../../docs/manual/09-the-kelvo-launcher.md"));
    ASSERT_TRUE(chapter.open(QIODevice::ReadOnly | QIODevice::Text));
    // simplified() turns each line break and run of spaces into one space, so a sentence still
    // matches when the manual wraps it differently.
    const QString text = QString::fromUtf8(chapter.readAll()).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("the bar's position and \"Always in front\" are kept in `") + store
                              + QLatin1Char('`')));
    EXPECT_TRUE(text.contains(QStringLiteral("the bar's language in `kelvoBarSettings.ini`")));
}

TEST_F(KelvoBarTest, OnlyPathsOfExecutableFilesEnableTheirButtons)
{
    const QString program = executableFile(QStringLiteral("kelvoconfig"));
    const QString folder = files.path() + QStringLiteral("/folder");
    ASSERT_TRUE(QDir().mkpath(folder));
    // With the execute permission certainly set, the folder can be refused only for being a
    // folder.
    QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ExeOwner);
    const QString plain = files.path() + QStringLiteral("/plain");
    {
        // The inner block closes the file, so its content is on disk before a bar looks at it. It
        // starts like a script but gets no execute permission.
        QFile file(plain);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
    }
    const struct {
        const char* name;
        QString path;
        bool enabled;
    } cases[] = {
        {"an executable file", program, true},
        {"an empty value", QString(), false},
        {"a missing file", files.path() + QStringLiteral("/missing"), false},
        {"a folder", folder, false},
        {"a plain file", plain, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // KelvoConfig_path drives pBtnKelvoPC, although the names differ. The case's path goes
        // there, while the monitor always gets the good program, which shows that one bad path
        // does not affect its neighbour. KelvoAnalyzer_path is left out on purpose and is written
        // further down. Both paths are filled in by one arg() call, so a percent sign in the first
        // is not taken for a place marker.
        build(
            QStringLiteral("[General]\nKelvoConfig_path=%1\nKelvoMonitor_path=%2\nKelvoNet_path=http://intranet/net\n")
                .arg(c.path, program)
                .toUtf8());
        EXPECT_EQ(button("pBtnKelvoPC")->isEnabled(), c.enabled);
        EXPECT_TRUE(button("pBtnKelvoMonitor")->isEnabled());
        EXPECT_FALSE(button("pBtnKelvoAnalyzer")->isEnabled()) << "no value counts as an empty one";
        EXPECT_FALSE(button("pBtnFusion")->isEnabled());
        EXPECT_EQ(stored("KelvoNet_path").toString(), QStringLiteral("http://intranet/net"));

        // The same path written while the bar runs gives the same button.
        QSettings other(LauncherTest::storeFile(), QSettings::IniFormat);
        // A second QSettings object plays the other program. sync() must put the value on disk
        // before onRegistryChange() is called, and the direct call avoids waiting for the watcher.
        other.setValue(QStringLiteral("KelvoAnalyzer_path"), c.path);
        other.sync();
        bar->onRegistryChange();
        EXPECT_EQ(button("pBtnKelvoAnalyzer")->isEnabled(), c.enabled);
        bar.reset();
    }
}

TEST_F(KelvoBarTest, StoredPositionPlacesTheBar)
{
    struct Case {
        const char* stored;
        QPoint place;
        const char* checked;
        const char* storedAfter;
    };
    // 0 is right, 1 left, 2 top and 3 bottom. At the top and bottom the bar lies flat, 320 by 110:
    // (1920 - 320) / 2 = 800 and 1080 - 110 = 970. A missing, empty or non-numeric value is
    // replaced by 0 in the store. A number outside the range, such as 9 or -1, also shows the bar
    // at the right but stays stored as it was.
    const Case cases[] = {
        {nullptr, {1810, 380}, "actionRightPos", "0"}, {"abc", {1810, 380}, "actionRightPos", "0"},
        {"", {1810, 380}, "actionRightPos", "0"},      {"0", {1810, 380}, "actionRightPos", "0"},
        {"1", {0, 380}, "actionLeftPos", "1"},         {"2", {800, 0}, "actionTopPos", "2"},
        {"3", {800, 970}, "actionBottomPos", "3"},     {"9", {1810, 380}, "actionRightPos", "9"},
        {"-1", {1810, 380}, "actionRightPos", "-1"},
    };
    for (const Case& c : cases) {
        // A null pointer stands for a store without the key; it needs a text of its own here
        // because it cannot be printed as a string.
        SCOPED_TRACE(c.stored ? c.stored : "(missing)");
        // Removes what the previous bar stored, so each case sees only its own value.
        QDir(LauncherPaths::userFolder()).removeRecursively();
        build(c.stored ? QByteArray("[General]\nPosition=") + c.stored + '\n' : QByteArray());
        EXPECT_EQ(bar->pos(), c.place);
        EXPECT_TRUE(action(c.checked)->isChecked());
        EXPECT_EQ(stored("Position").toString(), QLatin1String(c.storedAfter));
        bar.reset();
    }
}

TEST_F(KelvoBarTest, ShowForegroundFalseLetsOtherWindowsCoverTheBar)
{
    // The stored word must switch off both the window hint and the tick in the menu, and starting
    // the bar must not write the default over it.
    build("[General]\nShowForeground=false\n");
    EXPECT_FALSE(bar->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(action("actionShowForeground")->isChecked());
    EXPECT_EQ(stored("ShowForeground").toString(), QStringLiteral("false"));
}

TEST_F(KelvoBarTest, TrayMenuOrder)
{
    build();
    auto* tray = bar->findChild<QSystemTrayIcon*>();
    ASSERT_NE(tray, nullptr);
    EXPECT_TRUE(tray->isVisible());
    QMenu* menu = tray->contextMenu();
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> entries = menu->actions();
    // The size is asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(entries.size(), 6);
    EXPECT_EQ(entries[0], action("actionSettings"));
    ASSERT_NE(entries[1]->menu(), nullptr);
    // The submenu has the bar as its parent, so it is destroyed together with the bar.
    EXPECT_EQ(entries[1]->menu()->parent(), bar.get());
    EXPECT_EQ(entries[2]->menu(), bar->findChild<LanguageMenu*>());
    EXPECT_EQ(entries[3], action("actionShowForeground"));
    EXPECT_EQ(entries[4], action("actionAbout"));
    EXPECT_EQ(entries[5], action("actionClose"));

    QStringList edges;
    for (QAction* entry : entries[1]->menu()->actions())
        edges << entry->objectName();
    // Object names are compared because the visible texts change with the language. This order is
    // the menu's own and differs from the stored numbers, where right is 0 and top is 2.
    EXPECT_EQ(edges, QStringList({"actionTopPos", "actionBottomPos", "actionLeftPos", "actionRightPos"}));
    EXPECT_TRUE(action("actionTopPos")->actionGroup()->isExclusive());
    EXPECT_EQ(action("actionTopPos")->actionGroup(), action("actionRightPos")->actionGroup());
}

TEST_F(KelvoBarTest, ExitEntryEndsTheEventLoopWithZero)
{
    build();
    // The trigger is queued to run inside exec(), since a request to quit has no effect before the
    // event loop has started.
    QTimer::singleShot(0, action("actionClose"), &QAction::trigger);
    // If the entry does not end the loop, this does after 15 seconds, and the code 99 makes the
    // comparison fail instead of letting the test hang.
    QTimer::singleShot(15000, qApp, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

TEST_F(KelvoBarTest, ARightClickAnywhereOnTheBarOpensTheTraysMenu)
{
    build();
    bar->show();
    QMenu* menu = bar->findChild<QSystemTrayIcon*>()->contextMenu();
    ASSERT_NE(menu, nullptr);
    // The program buttons are disabled, the web tool's is not.
    for (const char* place : {"pBtnOpenClose", "pBtnKelvoPC", "pBtnKelvoNet", "wdgBtnContainer"}) {
        SCOPED_TRACE(place);
        auto* widget = child<QWidget>(place);
        const QPoint at = widget->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        // The event is sent to the inner widget, not to the bar. A disabled button does not handle
        // it, so Qt passes it on to the parent widgets; an accepted event shows that one of them
        // took it.
        QApplication::sendEvent(widget, &event);
        EXPECT_TRUE(event.isAccepted());
        ASSERT_TRUE(waitUntil([&] { return QApplication::activePopupWidget() == menu; }));
        // The menu is hidden before the next round, because a menu still open would satisfy the
        // next wait without a new click having opened it.
        menu->hide();
    }
    // The same six entries as the tray's menu, in its order.
    const QList<QAction*> entries = menu->actions();
    ASSERT_EQ(entries.size(), 6);
    EXPECT_EQ(entries[0], action("actionSettings"));
    EXPECT_EQ(entries[1]->menu()->actions().size(), 4);
    EXPECT_EQ(entries[2]->menu(), bar->findChild<LanguageMenu*>());
    EXPECT_EQ(entries[3], action("actionShowForeground"));
    EXPECT_EQ(entries[4], action("actionAbout"));
    EXPECT_EQ(entries[5], action("actionClose"));
}

// The bar is a Qt::Tool window, and by default Qt does not count such windows when it decides
// whether closing the last one ends the program. That closing the bar does so is therefore checked
// separately.
TEST_F(KelvoBarTest, ClosingTheBarEndsTheEventLoopWithZero)
{
    build();
    bar->show();
    QTimer::singleShot(0, bar.get(), &QWidget::close);
    QTimer::singleShot(15000, qApp, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(KelvoBarTest, CarriesTheLaunchersIcon)
{
    build();
    // Both images are brought to one pixel format, since images in different formats do not
    // compare equal as a rule even if they look the same.
    const QImage expected
        = QImage(QStringLiteral(":/img/icones/kelvo3Icon.png")).convertToFormat(QImage::Format_ARGB32);
    // Without this check a missing resource could pass, because two null images are equal.
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(bar->windowIcon().pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32), expected);
}

TEST_F(KelvoBarTest, AnotherProgramWritingAPathEnablesItsButtonThroughTheWatcher)
{
    const QString config = executableFile(QStringLiteral("kelvoconfig"));
    build();
    ASSERT_FALSE(button("pBtnKelvoPC")->isEnabled());
    // A separate shell process appends the lines, so the bar can learn of them only through the
    // file. The round number makes each attempt write different text. Here the slot is not called
    // directly, which makes this the test of the watcher itself.
    ASSERT_TRUE(changeUntil(
        [&](int round) {
            LauncherTest::runShell(QStringLiteral("printf 'KelvoConfig_path=%1\\nRound=%2\\n' >> '%3'")
                                       .arg(config)
                                       .arg(round)
                                       .arg(LauncherTest::storeFile()));
        },
        [&] { return button("pBtnKelvoPC")->isEnabled(); }));
    // Clearing it disables the button again; the web tool's button is not touched by the watcher.
    LauncherTest::writeStoreFile("[General]\nPosition=0\nShowForeground=true\n");
    ASSERT_TRUE(waitUntil([&] { return !button("pBtnKelvoPC")->isEnabled(); }));
    // The rewritten store has no KelvoNet_path at all, yet the button keeps the state it got when
    // the bar was built.
    EXPECT_TRUE(button("pBtnKelvoNet")->isEnabled());
}

TEST_F(KelvoBarTest, AChangeSignalWithoutAChangeKeepsTheButtons)
{
    build(QStringLiteral("[General]\nKelvoAnalyzer_path=%1\n")
              .arg(executableFile(QStringLiteral("KelvoAnalyzer")))
              .toUtf8());
    // The slot reads paths that are the same as at the start, so each button must come out as it
    // was, both the enabled and the disabled ones.
    bar->onRegistryChange();
    EXPECT_FALSE(button("pBtnKelvoPC")->isEnabled());
    EXPECT_TRUE(button("pBtnKelvoAnalyzer")->isEnabled());
    EXPECT_TRUE(button("pBtnKelvoNet")->isEnabled());
}

TEST_F(KelvoBarTest, SettingsWindowIsMadeOnceAndItsOkReappliesTheButtons)
{
    build();
    bar->onGoSetting();
    bar->onGoSetting();
    QList<Settings*> windows;
    // Looks through all top-level windows, because a second Settings window made by the second
    // call would show up here.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* settings = qobject_cast<Settings*>(widget))
            windows << settings;
    ASSERT_EQ(windows.size(), 1);
    Settings* window = windows.first();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    auto* field = window->findChild<QLineEdit*>(QStringLiteral("lEdtKelvoNet_path"));
    EXPECT_EQ(field->text(), stored("KelvoNet_path").toString());

    // An emptied field disables the web tool's button at once through onOk(), a path that does not
    // depend on the watcher. The value stays empty and is not filled with the default again.
    field->clear();
    window->onOk();
    EXPECT_FALSE(button("pBtnKelvoNet")->isEnabled());
    EXPECT_EQ(stored("KelvoNet_path").toString(), QString());
}

TEST_F(KelvoBarTest, ClosingTheSettingsWindowKeepsTheProgramRunning)
{
    build();
    // The bar has to be visible, as in normal use. Being a tool window it does not by default keep
    // Qt from reporting the last window closed when Settings goes, and that signal normally ends
    // the event loop.
    bar->show();
    bar->onGoSetting();
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<Settings*>(widget))
            widget->close();
    // Lets events queued by the closing run before the signals are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(lastClosed.count(), 0);
}

TEST_F(KelvoBarTest, AboutRunsAModalDialogAndDestroysIt)
{
    build();
    bool sawDialog = false;
    QTimer closer;
    // onAbout() returns only when the dialog is closed, so the dialog must be examined and closed
    // from a timer that fires in the dialog's own event loop. The label lblVersion tells the About
    // dialog from another modal window.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            sawDialog = modal->findChild<QLabel*>(QStringLiteral("lblVersion")) != nullptr;
            modal->close();
        }
    });
    closer.start(10);
    // A last resort that closes a modal window still open after 15 seconds, so that onAbout() can
    // return.
    QTimer::singleShot(15000, qApp, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    bar->onAbout();
    EXPECT_TRUE(sawDialog);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(KelvoBarTest, FollowsALanguageChange)
{
    build();
    // The translator belongs to qApp because it must stay alive while it is installed.
    auto* french = new QTranslator(qApp);
    ASSERT_TRUE(french->load(LauncherTest::launcherFolder() + QStringLiteral("/translations/fr-FR.qm")));
    QCoreApplication::installTranslator(french);
    // Qt posts the language change to the windows, so the texts follow only once events are
    // processed. After this first wait the other texts can be compared directly.
    ASSERT_TRUE(waitUntil([&] { return action("actionClose")->text() == QStringLiteral("Quitter"); }));
    EXPECT_EQ(action("actionShowForeground")->text(), QStringLiteral("Toujours au premier plan"));
    EXPECT_EQ(bar->windowTitle(), QStringLiteral("Kelvo Launcher"));
    EXPECT_EQ(action("actionTopPos")->text(), QStringLiteral("Haut"));
    // A greyed button says, in the new language, that its program is not installed.
    ASSERT_FALSE(button("pBtnKelvoPC")->isEnabled());
    EXPECT_EQ(button("pBtnKelvoPC")->toolTip(), QStringLiteral("Kelvo Config (non installé)"));
}

}
