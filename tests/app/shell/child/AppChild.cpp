// A small program for the application object's tests: it builds the analyzer's application object on the data
// folder its environment names, then, by its first argument:
// - none: has the settings object report an error as it would while the program runs, and ends without running
//   the event loop;
// - "transfer <port>": starts the transfer of the configuration window's typed address 127.0.0.1, whose
//   controller listens on <port>;
// - "import <zip> [<count>]": imports the controller export <zip> through the configuration window's import page;
//   given a count, the storage stops at that many results stored until the program's end cancels the import, so
//   that the line that ends the program comes while the import runs, however fast the machine stores;
// - "berth <folder> <port>=<serial> [<ms>]": starts the transfer of the docking station on <port> as the
//   configuration window's docking-station page starts it, once the discovery reports its tool; <folder> holds the
//   item tables' folder (the link's fixed waits shortened, its disconnect delay to <ms> when given);
// - "link <folder> <port>=<serial> [<ms>]": as "berth" up to the discovery's report of the tool, then leaves the
//   link up, idle, and prints "running";
// - "undo": a slider hands an undo command to the application object; prints "undo command taken" when the
//   application object deleted it, and ends.
// - "user": opens a second result window and prints, for each result window, "user area: " and the text of its
//   status bar's user area, and ends.
// - "archive": opens the database archive configuration through the main window's menu entry, prints "archive
//   dialog shown" once it is on screen, and runs the event loop until the program is quit; the line "purge" on the
//   standard input clicks its "Purge the database" (its question is the real box), "purge waits" is printed once
//   its wait box offers to stop a wait for another program's lock of the file, and "purge finished" at the purge's
//   end.
// - "tree-held [window] [wait]" (with --quit-after-start): the read of the controllers tree is held on its worker
//   until the loop has done what it does at once after the start: prints "offered while the tree is read" when the
//   archive was offered by then, else "nothing offered while the tree is read"; given "wait", waits for a line on
//   the standard input; given "window" (as its first word after "tree-held"), opens a result window, whose own read
//   is held too until the first tree is filled and the loop has done what it does then: prints "offered while the
//   new window's tree is read" when the archive was offered by then, else "nothing offered while the new window's
//   tree is read"; then lets the read go and runs the event loop until the start-up is whole. Each question prints
//   "asked with every tree filled" or "asked while a tree is read" as it comes, and is answered No; each critical
//   box prints "told: " and its title. A start-up message given as the program's entry gives it prints "start-up
//   told" when it is shown (" while the archive runs" when the archive run has not ended).
// - "start-boxes [open|load <file>] [quit-at <word>]" (with --quit-after-start): as "tree-held" without a line or
//   a window, the read held until the loop has done what it does at once after the start, then prints "tree held";
//   given "open", opens <file> through the main window then (as a recent file or an archive is opened), given
//   "load", chooses it in the menu's load of a database, for whose tree the held read is dropped, else lets the
//   read go. Each box prints "box: ", its title, ": " and its text (line ends as spaces), and " (a tree is read)"
//   when a tree is not filled; questions are answered No; in the first box whose line holds <word> the quit command
//   is given as Ctrl+Q typed in a box gives it, and "quit" printed; as the event loop ends then, "quit with an
//   archive run" when an archive run or the finishing of unfinished archives is under way, else "quit with no
//   archive run". The start-up message of the program's entry is "what the start-up did".
// A run prints "running" once it has started, "finished" when it has ended and "summary shown" once the
// transfer summary is on screen, and runs the event loop; the line "again" on the standard input starts the
// transfer once more once the last has ended, the line "keyboard" prints "keyboard: " and the name of the widget
// that has the keyboard ("nowhere" when none has it), the line "clicks" prints "clicks: " and the number of mouse
// button releases handled, the line "window" prints "window: " and the title of the
// window the program sends the keys to, with " (hidden)" when that window is not shown; another line
// that comes on the standard input ends the program as a user does: "close" closes the main window, "quit"
// quits the application; a termination request (SIGTERM) ends it as the program's entry has it end.
// The program prints "quit while running" when the run was still going at that moment, and ends with the
// event loop's code once the application object is gone. Questions are answered Yes. It ends with 5 when the main
// window and the asker are not those AppContext gives while the application object lives, 6 when they are still
// given after it.
#include "accesslevel/LocalAccessLevel.h"
#include "batterytool/BatteryToolManagerTimings.h"
#include "batterytool/BerthLibTimings.h"
#include "berth/BerthTimings.h"
#include "berth/berthDiscovery.h"
#include "berth/berthInfo.h"
#include "controllerstree/ControllerTreePanel.h"
#include "controllerstree/ControllersTreeBuilder.h"
#include "discovery/ConfWindow.h"
#include "framework/OXF.h"
#include "maintenance/OptnDbArchive.h"
#include "storage/StorageObject.h"
#include "discovery/ConfWindowForm.h"
#include "discovery/MetaTransferManager.h"
#include "paths/AppFolders.h"
#include "resultwindows/ResultsWindow.h"
#include "settings/Settings.h"
#include "shell/ApplicationPrompts.h"
#include "shell/ConsoleAsker.h"
#include "widgets/AppContext.h"
#include "shell/KelvoAnalyzerApp.h"
#include "shell/MainWindow.h"
#include "shell/MainWindowForm.h"
#include "shell/TerminationRequest.h"
#include "toolframes/BTCorruptedResultDump.h"
#include "transfer/TransferEthernet.h"
#include "transfer/TransferManagerBerth.h"
#include "transfer/TransferManagerEthernet.h"
#include "transfer/TransferManagerKelvo3DB.h"
#include "widgets/CmdMySlider.h"
#include "widgets/DbArchiveConfigurationDialog.h"
#include "widgets/LoadingWheel.h"
#include "widgets/StatusBar.h"
#include "widgets/mySlider.h"

#include <QAction>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QSemaphore>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

class YesAsker : public ConsoleAsker {
public:
    bool askYesNo(QWidget* parent, const QString& title, const QString& text, bool yesIsDefault) override
    {
        ConsoleAsker::askYesNo(parent, title, text, yesIsDefault);
        if (onQuestion)
            onQuestion();
        return yes;
    }

    void critical(QWidget* parent, const QString& title, const QString& text) override
    {
        ConsoleAsker::critical(parent, title, text);
        if (onCritical)
            onCritical(title);
    }
    void information(QWidget* parent, const QString& title, const QString& text) override
    {
        ConsoleAsker::information(parent, title, text);
        if (onInformation)
            onInformation(text);
    }

    bool yes = true;
    std::function<void()> onQuestion;
    std::function<void(const QString&)> onCritical;
    std::function<void(const QString&)> onInformation;
};

// Counts the mouse button releases the application has had from the display, each once, as its window gets it.
class ClickCount : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && qobject_cast<QWindow*>(watched))
            ++count;
        return false;
    }
};

// Holds the first builds of a controllers tree (as many as holds) on their workers, before their first read, each
// until its open() (the first open() lets the first go, and so on) or the build's drop (at most a minute).
class HeldTreeRead {
public:
    explicit HeldTreeRead(int holds) : m_holds(holds), m_opens(new QSemaphore[holds])
    {
        ControllersTreeBuilder::setWorkerHook([this] {
            const int hold = m_held.fetch_add(1);
            if (hold >= m_holds)
                return;
            m_entered.release();
            QElapsedTimer held;
            held.start();
            while (!m_opens[hold].tryAcquire(1, 20) && !QThread::currentThread()->isInterruptionRequested()
                   && held.elapsed() < 60000) {}
        });
    }
    ~HeldTreeRead() { ControllersTreeBuilder::setWorkerHook(nullptr); }
    HeldTreeRead(const HeldTreeRead&) = delete;
    HeldTreeRead& operator=(const HeldTreeRead&) = delete;

    bool entered() { return m_entered.tryAcquire(1, 60000); }
    void open()
    {
        const int hold = m_opened.fetch_add(1);
        if (hold < m_holds)
            m_opens[hold].release();
    }

private:
    const int m_holds;
    std::atomic<int> m_held{0};
    std::atomic<int> m_opened{0};
    QSemaphore m_entered;
    std::unique_ptr<QSemaphore[]> m_opens;
};

void say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// Prints each box as one line, from the start of the application object on, and answers No.
class StartBoxesAsker : public ConsoleAsker {
public:
    void critical(QWidget*, const QString& title, const QString& text) override { tell(title, text); }
    void information(QWidget*, const QString& title, const QString& text) override { tell(title, text); }
    bool acknowledge(QWidget*, const QString& title, const QString& text) override
    {
        tell(title, text);
        return true;
    }
    bool askYesNo(QWidget*, const QString& title, const QString& text, bool) override
    {
        tell(title, text);
        return false;
    }
    QString openFileNameHiding(QWidget*, const QString&, const QString&, const QString&, const QStringList&) override
    {
        return chosen;
    }

    // The file the menu's load chooses.
    QString chosen;

    // Whether every tree is filled (unset while the main window is made); called with each box's line once printed.
    std::function<bool()> treesFilled;
    std::function<void(const QString& line)> onBox;

private:
    void tell(const QString& title, const QString& text)
    {
        const QString line = QString(title + QStringLiteral(": ") + text).replace(QLatin1Char('\n'), QLatin1Char(' '));
        say(("box: " + line + (treesFilled && !treesFilled() ? QStringLiteral(" (a tree is read)") : QString()))
                .toUtf8()
                .constData());
        if (onBox)
            onBox(line);
    }
};

bool startTransfer(KelvoAnalyzerApp& app, quint16 port)
{
    auto* ethernet = qobject_cast<TransferManagerEthernet*>(MetaTransferManager::getInstance()->ethernetManager());
    ConfWindow* window = app.getConfWindow();
    if (!ethernet || !window || port == 0)
        return false;
    // The controller's port is not one of the address field's ports: the client's default port points at it.
    ethernet->ethernetTransfer()->getCommClient()->setDefaultPorts(port, 1);
    window->newConfiguration(1, {});
    window->form()->lEdIPAddress->setText(QStringLiteral("127.0.0.1"));
    window->form()->pBtnFromIPSelect->click();
    return ethernet->isRunning();
}

bool startImport(KelvoAnalyzerApp& app, const QString& zip)
{
    ConfWindow* window = app.getConfWindow();
    if (!window)
        return false;
    window->loadKelvo3DB({});
    window->form()->lEdtDirectoryDB->setText(zip);
    window->onEditKelvo3ZipFile();
    // The check runs on a thread of its own: its verdicts come through the event loop.
    QEventLoop checking;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &checking, [&checking, window] {
        if (!window->zipFileChecking())
            checking.quit();
    });
    look.start(5);
    checking.exec();
    if (!window->form()->pBtnOK->isEnabled())
        return false;
    window->form()->pBtnOK->click();
    return TransferManagerKelvo3DB::getInstance()->isRunning();
}

// The program's discovery scans the ports and waits until it reports the tool of the station on <port> linked. A
// disconnect delay above 0 replaces the shortened one.
bool linkStation(KelvoAnalyzerApp& app, const QString& folder, const QString& station, int disconnectDelayMs)
{
    auto* discovery = app.findChild<berthDiscovery*>();
    const QString port = station.section(QLatin1Char('='), 0, 0);
    if (!discovery || port.isEmpty())
        return false;
    AppFolders::setResourceFolder(folder);
    // As the program's entry: the device stack runs on the reactive framework.
    if (!OXF::initialize(100, 100, true))
        return false;
    // The link's fixed waits shortened as for the transfer tests' child, but the settle after leaving
    // maintenance mode.
    BerthTimings::setAll(50);
    BerthTimings::set(BerthTimings::MaintenanceExitSettle,
                      BerthTimings::defaultMs(BerthTimings::MaintenanceExitSettle));
    static const BatteryToolTarnDeviceManagerImplementationPkg::BatteryToolManagerTimings::ScopedFast fastManager{100};
    // The disconnect delay shortened (or as given), but the link keeps the program's own resends: with fewer, a station that
    // answers a few seconds late on a loaded machine is taken for a lost tool and the run ends before the quit.
    using berthLib_ImplementationPkg::BerthLibTimings;
    static const BerthLibTimings::ScopedFast fastStack{disconnectDelayMs > 0 ? disconnectDelayMs : 100,
                                                       BerthLibTimings::defaultMs(BerthLibTimings::LinkLossResends)};
    discovery->scanComPort();
    QElapsedTimer waited;
    waited.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        berthInfo info;
        const bool ready = discovery->getBerthInfo(info, port) && info.m_iDeviceState == Enum_DEVICE_STATE_TOOL_CONNECT;
        if (ready || waited.elapsed() > 60000)
            loop.exit(ready ? 0 : 1);
    });
    poll.start(20);
    return loop.exec() == 0;
}

// The docking station's record handed to the meta transfer as the configuration window's docking-station page
// hands it, once the program's discovery reports the station's tool.
bool startBerthTransfer(KelvoAnalyzerApp& app, const QString& folder, const QString& station, int disconnectDelayMs)
{
    if (!linkStation(app, folder, station, disconnectDelayMs))
        return false;
    ControllerInfo record;
    const QString port = station.section(QLatin1Char('='), 0, 0);
    record.m_address = port;
    record.m_serialNumber = record.m_previousSerialNumber = station.section(QLatin1Char('='), 1);
    record.m_controllerName = QStringLiteral("Tool ") + record.m_serialNumber;
    record.m_bWorkgroup = false;
    record.m_retrieveConfiguration.bUpdate = false;
    record.m_retrieveConfiguration.iMaxCount = -1;
    record.m_retrieveConfiguration.iSource = STORAGE_SOURCE_BERTH;
    MetaTransferManager* manager = MetaTransferManager::getInstance();
    manager->clearAllController();
    manager->addController(record);
    manager->setControllerLocation({QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W")});
    manager->start();
    return manager->berthManager()->isRunning();
}

// The station's link left up, idle, until the program is ended.
int runLinked(KelvoAnalyzerApp& app, const QString& folder, const QString& station, int disconnectDelayMs)
{
    if (!linkStation(app, folder, station, disconnectDelayMs))
        return 4;
    say("running");
    return QApplication::exec();
}

// A slider's command that notes its deletion.
class TakenCommand : public CmdMySlider {
public:
    TakenCommand(QWidget* widget, bool* deleted) : CmdMySlider(widget), itsDeleted(deleted) {}
    ~TakenCommand() override { *itsDeleted = true; }

private:
    bool* itsDeleted;
};

int handUndoCommand()
{
    mySlider slider;
    bool deleted = false;
    emit slider.sg_addUndo(new TakenCommand(&slider, &deleted));
    if (!deleted)
        return 5;
    say("undo command taken");
    return 0;
}

int printUserAreas(MainWindow& window)
{
    window.onNewResultWindow(4);
    for (ResultsWindow* results : window.resultWindows())
        say((QStringLiteral("user area: ") + results->statusBarWidget()->getText(LocalAccessLevel::kUserStatusArea))
                .toUtf8()
                .constData());
    return 0;
}

int runArchiveConfiguration(MainWindow& window)
{
    auto* entry = window.findChild<QAction*>(QStringLiteral("actionDatabaseArchiveConfiguration"));
    if (!entry)
        return 4;
    entry->trigger();
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, &window, [&watch] {
        for (const QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QLatin1String("dbarchiveconfigurationdialog") && widget->isVisible()) {
                watch.stop();
                say("archive dialog shown");
                return;
            }
    });
    watch.start();
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &window, [&input] {
        char line[64] = {};
        if (read(STDIN_FILENO, line, sizeof line - 1) <= 0 || !QByteArray(line).startsWith("purge"))
            return;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<DbArchiveConfigurationDialog*>(widget); dialog && dialog->isVisible()) {
                QObject::connect(
                    dialog, &DbArchiveConfigurationDialog::sg_purgeDbFinished, dialog, [] { say("purge finished"); },
                    Qt::UniqueConnection);
                auto* waits = new QTimer(dialog);
                QObject::connect(waits, &QTimer::timeout, dialog, [dialog, waits] {
                    const auto* wheel = dialog->findChild<LoadingWheel*>();
                    if (wheel && wheel->isVisible() && wheel->abortButton()->isVisible()) {
                        waits->stop();
                        say("purge waits");
                    }
                });
                waits->start(20);
                input.setEnabled(false);
                dialog->findChild<QPushButton*>(QStringLiteral("btnPurgeCurrentDb"))->click();
                input.setEnabled(true);
            }
    });
    return QApplication::exec();
}

// Holds the storage of the manager's runs at a count of results stored (on the storage thread, before it stores the
// next one) until the run is cancelled, as the program's end cancels it.
void holdStorage(AnalyzerTransferManager& manager, int count)
{
    const auto letGo = std::make_shared<QSemaphore>();
    const auto reached = std::make_shared<std::atomic<bool>>(false);
    QObject::connect(
        manager.context(), &TransferContext::sg_canceled, manager.context(), [letGo] { letGo->release(); },
        Qt::DirectConnection);
    QObject::connect(
        manager.storageThread(), &StorageThread::sg_resultRetrieveCount, manager.storageThread(),
        [letGo, reached, count](int stored) {
            if (stored >= count && !reached->exchange(true))
                letGo->acquire();
        },
        Qt::DirectConnection);
}

int runUntilQuit(KelvoAnalyzerApp& app, const QString& mode, const QString& value, const QString& port,
                 int disconnectDelayMs)
{
    const bool berth = mode == QLatin1String("berth");
    if (mode == QLatin1String("import") && port.toInt() > 0)
        holdStorage(*TransferManagerKelvo3DB::getInstance(), port.toInt());
    const bool started = mode == QLatin1String("transfer") ? startTransfer(app, value.toUShort())
                         : berth                           ? startBerthTransfer(app, value, port, disconnectDelayMs)
                                                           : startImport(app, value);
    if (!started)
        return 4;
    AnalyzerTransferManager* manager
        = mode == QLatin1String("transfer") ? MetaTransferManager::getInstance()->ethernetManager()
          : berth ? static_cast<AnalyzerTransferManager*>(MetaTransferManager::getInstance()->berthManager())
                  : static_cast<AnalyzerTransferManager*>(TransferManagerKelvo3DB::getInstance());
    QObject::connect(manager, &AnalyzerTransferManager::sg_retrieveFinished, &app, [] { say("finished"); });
    // The summary is a window of its own: it is looked for among the top-level windows.
    QTimer summaryWatch;
    summaryWatch.setInterval(20);
    QObject::connect(&summaryWatch, &QTimer::timeout, &app, [&summaryWatch] {
        for (const QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QLatin1String("LoadInfo") && widget->isVisible()) {
                summaryWatch.stop();
                say("summary shown");
                return;
            }
    });
    summaryWatch.start();
    // A quit that came another way (the window manager, a termination request) is told as the event loop ends.
    bool told = false;
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [&] {
        if (!told && manager->isRunning())
            say("quit while running");
        told = true;
    });
    ClickCount clicks;
    app.installEventFilter(&clicks);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char line[64] = {};
        const ssize_t count = read(STDIN_FILENO, line, sizeof line - 1);
        if (count > 0 && QByteArray(line).startsWith("clicks")) {
            say(("clicks: " + QString::number(clicks.count)).toUtf8().constData());
            return;
        }
        if (count > 0 && QByteArray(line).startsWith("window")) {
            const QWindow* focus = QGuiApplication::focusWindow();
            const QString told = !focus               ? QStringLiteral("nowhere")
                                 : focus->isVisible() ? focus->title()
                                                      : focus->title() + QStringLiteral(" (hidden)");
            say(("window: " + told).toUtf8().constData());
            return;
        }
        if (count > 0 && QByteArray(line).startsWith("keyboard")) {
            const QWidget* focus = QApplication::focusWidget();
            say(("keyboard: " + (focus ? focus->objectName() : QStringLiteral("nowhere"))).toUtf8().constData());
            return;
        }
        // A transfer once more, as the user starts it again from the configuration window.
        if (count > 0 && QByteArray(line).startsWith("again") && mode == QLatin1String("transfer")
            && !manager->isRunning()) {
            summaryWatch.start();
            say(startTransfer(app, value.toUShort()) ? "running" : "not started");
            return;
        }
        input.setEnabled(false);
        if (manager->isRunning())
            say("quit while running");
        told = true;
        if (count > 0 && QByteArray(line).startsWith("close"))
            app.getMainWindow()->close();
        else
            QCoreApplication::quit();
    });
    say("running");
    return QApplication::exec();
}

bool everyTreeFilled(KelvoAnalyzerApp& app)
{
    for (ResultsWindow* window : app.getMainWindow()->resultWindows())
        if (window->getControllerTreePanel() && window->getControllerTreePanel()->isFilling())
            return false;
    return true;
}

int runWithTheTreeHeld(KelvoAnalyzerApp& app, YesAsker& asker, HeldTreeRead& held, bool waitForLine, bool newWindow)
{
    if (!held.entered())
        return 4;
    bool asked = false;
    asker.yes = false;
    asker.onQuestion = [&app, &asked] {
        asked = true;
        say(everyTreeFilled(app) ? "asked with every tree filled" : "asked while a tree is read");
    };
    asker.onCritical = [](const QString& title) { say(("told: " + title).toUtf8().constData()); };
    // As the program's entry tells what the start-up did with the files.
    const QString message = QStringLiteral("what the start-up did");
    asker.onInformation = [&app, message](const QString& text) {
        if (text == message)
            say(app.prompts()->archiveRun() ? "start-up told while the archive runs" : "start-up told");
    };
    app.tellAtStartEnd(QStringLiteral("Kelvo Analyzer"), message);
    // What the loop does at once after the start is done while the read is held.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    say(asked || app.prompts()->archiveRun() ? "offered while the tree is read"
                                             : "nothing offered while the tree is read");
    char line[64] = {};
    if (waitForLine && read(STDIN_FILENO, line, sizeof line - 1) <= 0)
        return 4;
    if (newWindow) {
        // A result window opened while the first tree is read reads its own, held too until the first is filled
        // and what the loop does once it is filled is done.
        ControllerTreePanel* first = app.getMainWindow()->resultWindows().value(0)->getControllerTreePanel();
        app.getMainWindow()->onNewResultWindow(0);
        if (!held.entered())
            return 4;
        first->whenTreeFilled([&app, &asked, &held] {
            QMetaObject::invokeMethod(
                &app,
                [&app, &asked, &held] {
                    say(asked || app.prompts()->archiveRun() ? "offered while the new window's tree is read"
                                                             : "nothing offered while the new window's tree is read");
                    held.open();
                },
                Qt::QueuedConnection);
        });
    }
    held.open();
    const int code = QApplication::exec();
    asker.onQuestion = nullptr;
    asker.onCritical = nullptr;
    asker.onInformation = nullptr;
    return code;
}

int runStartBoxes(KelvoAnalyzerApp& app, StartBoxesAsker& asker, HeldTreeRead& held, const QString& other,
                  bool throughTheMenu, const QString& quitAt)
{
    if (!held.entered())
        return 4;
    bool quit = false;
    asker.treesFilled = [&app] { return everyTreeFilled(app); };
    asker.onBox = [&app, &quit, quitAt](const QString& line) {
        if (quit || quitAt.isEmpty() || !line.contains(quitAt))
            return;
        // As Ctrl+Q in a box: the main window closes, and every loop ends, the box's with the program's.
        quit = true;
        app.getMainWindow()->form()->actionQuit->trigger();
        QCoreApplication::quit();
        say("quit");
    };
    app.tellAtStartEnd(QStringLiteral("Kelvo Analyzer"), QStringLiteral("what the start-up did"));
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [&app, &quit] {
        if (quit)
            say(app.prompts()->archiveRun() || app.prompts()->isFinishingArchives() ? "quit with an archive run"
                                                                                    : "quit with no archive run");
    });
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    say("tree held");
    asker.chosen = other;
    if (other.isEmpty())
        held.open();
    else if (throughTheMenu)
        app.getMainWindow()->form()->actionLoadBackup->trigger();
    else
        app.getMainWindow()->loadBackupDB(other);
    const int code = QApplication::exec();
    asker.onBox = nullptr;
    asker.treesFilled = nullptr;
    return code;
}

} // namespace

int main(int argc, char** argv)
{
    int code = 0;
    const UserAsker* childAsker = nullptr;
    {
        // Set before the application object, whose main window starts the tree's build.
        std::unique_ptr<HeldTreeRead> heldTree;
        const bool startBoxes = argc >= 2 && std::strcmp(argv[1], "start-boxes") == 0;
        if (startBoxes || (argc >= 2 && std::strcmp(argv[1], "tree-held") == 0))
            heldTree.reset(new HeldTreeRead(argc >= 3 && std::strcmp(argv[2], "window") == 0 ? 2 : 1));
        YesAsker asker;
        StartBoxesAsker boxesAsker;
        UserAsker* given = startBoxes ? static_cast<UserAsker*>(&boxesAsker) : &asker;
        childAsker = given;
        std::unique_ptr<KelvoAnalyzerApp> app(new KelvoAnalyzerApp(argc, argv, given));
        const QStringList args = app->arguments();
        Settings* settings = Settings::existingInstance();
        if (!app->getMainWindow() || !settings)
            return 1;
        // The windows of the lower layers reach this main window and this asker.
        if (KelvoAnalyzerApp::mainWindow() != app->getMainWindow() || &AppContext::userAsker() != given)
            return 5;
        // The battery-tool codecs' dumps go under the data folder of this run (moved by --data-dir too).
        if (QString::fromLocal8Bit(BTCorruptedResultDump::getFolder().c_str())
            != AppFolders::dataFile(QStringLiteral("CorruptedResults")))
            return 7;
        // As the program's entry: a termination request quits through the event loop.
        TerminationRequest::install(app.get());
        if (args.size() >= 3
            && (args.at(1) == QLatin1String("transfer") || args.at(1) == QLatin1String("import")
                || (args.at(1) == QLatin1String("berth") && args.size() >= 4))) {
            code = runUntilQuit(*app, args.at(1), args.at(2), args.value(3), args.value(4).toInt());
        } else if (args.size() >= 4 && args.at(1) == QLatin1String("link")) {
            code = runLinked(*app, args.at(2), args.at(3), args.value(4).toInt());
        } else if (args.size() >= 2 && args.at(1) == QLatin1String("undo")) {
            code = handUndoCommand();
        } else if (args.size() >= 2 && args.at(1) == QLatin1String("archive")) {
            code = runArchiveConfiguration(*app->getMainWindow());
        } else if (startBoxes) {
            const auto after = [&args](const char* word) {
                const int at = args.indexOf(QLatin1String(word));
                return at > 0 ? args.value(at + 1) : QString();
            };
            const QString loaded = after("load");
            code = runStartBoxes(*app, boxesAsker, *heldTree, loaded.isEmpty() ? after("open") : loaded,
                                 !loaded.isEmpty(), after("quit-at"));
        } else if (heldTree) {
            code = runWithTheTreeHeld(*app, asker, *heldTree, args.contains(QStringLiteral("wait")),
                                      args.contains(QStringLiteral("window")));
        } else if (args.size() >= 2 && args.at(1) == QLatin1String("user")) {
            code = printUserAreas(*app->getMainWindow());
        } else {
            emit settings->onError(1, QStringLiteral("the settings database went away"));
        }
    }
    // ... and neither once the application object is gone.
    if (AppContext::mainWindow() || &AppContext::userAsker() == childAsker)
        return 6;
    return code;
}
