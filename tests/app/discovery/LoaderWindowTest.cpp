// The progress window's counters, titles and controller texts, as the storage thread and the managers drive them.
#include "discovery/LoaderWindow.h"
#include "discovery/LoaderWindowForm.h"
#include "widgets/AppContext.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace loaderwindowtest {

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// Each test drives the one shared dialog, and deleting it in TearDown keeps counters, load kind
// and visibility from leaking into the next test. Both helpers fetch the instance on each call
// instead of holding a pointer, so a test may delete the dialog midway and go on with a new one.
class LoaderWindowCounters : public ::testing::Test {
protected:
    void TearDown() override { LoaderWindow::deleteInstance(); }
    static LoaderWindow* window() { return LoaderWindow::getInstance(); }
    // Goes through window(), so reading a label is enough to make the dialog. The case without
    // steps in the counter table relies on this: its first form() call builds the window it
    // checks.
    static const LoaderWindowForm& form() { return window()->form(); }
};

// A shared action (the main window's quit shortcut) is on the dialog whenever it is made: before or after it was
// shared, and again on a dialog made anew; an action that is gone is not.
TEST_F(LoaderWindowCounters, SharedActionsAreOnEveryDialogMade)
{
    // Without a parent, the action belongs to this test alone, and the dialog must not own or
    // delete it: it is still expected on the dialog made after two deletions.
    QAction quit(nullptr);
    LoaderWindow::deleteInstance();
    LoaderWindow::addSharedAction(&quit);
    EXPECT_TRUE(window()->actions().contains(&quit)) << "made after";
    // Held by pointer so that it can be destroyed midway, while the dialog that carries it still
    // exists.
    auto gone = std::make_unique<QAction>(nullptr);
    LoaderWindow::addSharedAction(gone.get());
    // Sharing the same action twice must change nothing. QWidget::addAction moves an action it
    // already has to the end, so the expected order, quit first and then gone, also shows that the
    // second sharing leaves the first entry in place.
    LoaderWindow::addSharedAction(&quit);
    EXPECT_EQ(window()->actions(), (QList<QAction*>{&quit, gone.get()})) << "made before, each once";
    // The action dies before the next dialog is made. Whatever was remembered for later dialogs
    // must have dropped it by then, or the new dialog would be handed a dangling pointer.
    gone.reset();
    LoaderWindow::deleteInstance();
    EXPECT_EQ(window()->actions(), QList<QAction*>{&quit}) << "made anew";
    LoaderWindow::deleteInstance();
}

// Every counter of the window reads "done/total": "--" for a figure not known (a total below 0, whatever its value),
// a known total kept known (0 too), a count past its total with the total it reached.
TEST_F(LoaderWindowCounters, CountPairsAsTheCallsLeaveThem)
{
    using Step = std::function<void(LoaderWindow*)>;
    // Each helper binds a number and returns a step that takes the window as its argument. The
    // steps are built once, while every case gets a new dialog, so a window captured here would be
    // gone by the time the step ran.
    const auto target = [](int n) -> Step { return [n](LoaderWindow* w) { w->setResultsToLoad(n); }; };
    const auto stored = [](int n) -> Step { return [n](LoaderWindow* w) { w->setResultsLoaded(n); }; };
    const auto read = [](int n) -> Step { return [n](LoaderWindow* w) { w->setResultRetrievedCount(n); }; };
    const auto controllers = [](int n) -> Step { return [n](LoaderWindow* w) { w->setControllerNumber(n); }; };
    const auto units = [](int n) -> Step { return [n](LoaderWindow* w) { w->setTightUnitsNumber(n); }; };
    // Controllers and units have no setter for the done figure: each call adds one, so "2/3" takes
    // a total of 3 and two of these steps.
    const Step nextController = [](LoaderWindow* w) { w->setControllerProgress(); };
    const Step nextUnit = [](LoaderWindow* w) { w->setTUProgress(false); };
    const int kMax = std::numeric_limits<int>::max();
    const int kMin = std::numeric_limits<int>::min();
    // The steps run in order on a fresh dialog, then all four labels are compared, so a case also
    // proves which counters a call leaves alone. Stored and read results share one target but keep
    // separate pairs: with a target of 40, 41 stored reads "41/41" while 45 read reads "45/45". A
    // total told as unknown differs from one never told: the first gives "0/--", the second
    // "--/--".
    const struct Case {
        const char* name;
        std::vector<Step> steps;
        const char* results; // lblResultCount
        const char* retrieved; // lblRetrieveCount
        const char* controllers; // lblControllerCount
        const char* units; // lblTUCount
    } cases[] = {
        {"nothing told", {}, "--/--", "--/--", "--/--", "--/--"},
        {"a retrieval without a target", {target(-1)}, "0/--", "0/--", "--/--", "--/--"},
        {"then 5 stored and 5 read", {target(-1), stored(5), read(5)}, "5/--", "5/--", "--/--", "--/--"},
        {"a target below -1", {target(-2), stored(1)}, "1/--", "0/--", "--/--", "--/--"},
        {"the lowest target", {target(kMin), read(7)}, "0/--", "7/--", "--/--", "--/--"},
        {"counts before any target", {stored(2), read(3)}, "2/--", "3/--", "--/--", "--/--"},
        {"a retrieval of nothing", {target(0)}, "0/0", "0/0", "--/--", "--/--"},
        {"then 3 stored and 2 read", {target(0), stored(3), read(2)}, "3/3", "2/2", "--/--", "--/--"},
        {"of 40, 25 stored and 32 read", {target(40), stored(25), read(32)}, "25/40", "32/40", "--/--", "--/--"},
        {"of 40, 41 stored and 45 read", {target(40), stored(41), read(45)}, "41/41", "45/45", "--/--", "--/--"},
        {"counts below 0", {target(40), stored(-3), read(kMin)}, "--/40", "--/40", "--/--", "--/--"},
        {"the int's edge",
         {target(kMax), stored(kMax), read(kMax - 1)},
         "2147483647/2147483647",
         "2147483646/2147483647",
         "--/--",
         "--/--"},
        {"an unknown controller count is told unknown", {controllers(-1)}, "--/--", "--/--", "0/--", "--/--"},
        {"one controller done of an unknown count",
         {controllers(-1), nextController},
         "--/--",
         "--/--",
         "1/--",
         "--/--"},
        {"a controller count below -1", {controllers(-2), nextController}, "--/--", "--/--", "1/--", "--/--"},
        {"the lowest controller count", {controllers(kMin)}, "--/--", "--/--", "0/--", "--/--"},
        {"the highest controller count", {controllers(kMax)}, "--/--", "--/--", "0/2147483647", "--/--"},
        {"two of three controllers done",
         {controllers(3), nextController, nextController},
         "--/--",
         "--/--",
         "2/3",
         "--/--"},
        {"a controller past a count of 0", {controllers(0), nextController}, "--/--", "--/--", "1/1", "--/--"},
        {"a unit before any count", {nextUnit}, "--/--", "--/--", "--/--", "1/--"},
        {"a unit count below -1", {units(-5)}, "--/--", "--/--", "--/--", "0/--"},
        {"three units of two", {units(2), nextUnit, nextUnit, nextUnit}, "--/--", "--/--", "--/--", "3/3"},
        {"reset",
         {target(9), stored(4), read(5), [](LoaderWindow* w) { w->reset(); }},
         "--/--",
         "--/--",
         "--/--",
         "--/--"},
        {"reset forgets the target",
         {target(9), [](LoaderWindow* w) { w->reset(); }, stored(2)},
         "2/--",
         "--/--",
         "--/--",
         "--/--"},
        {"the next controller's name clears the result counts",
         {target(9), stored(4), read(5), [](LoaderWindow* w) { w->displayController(QStringLiteral("Press 2")); }},
         "--/--",
         "--/--",
         "--/--",
         "--/--"},
        {"a new connection empties the result counts",
         {target(9), [](LoaderWindow* w) { w->setConnectionInfo(QStringLiteral("10.0.0.2")); }},
         "",
         "",
         "--/--",
         "--/--"},
        {"and forgets the previous controller's target",
         {target(9), [](LoaderWindow* w) { w->setConnectionInfo(QStringLiteral("10.0.0.2")); }, stored(4)},
         "4/--",
         "",
         "--/--",
         "--/--"},
    };
    for (const Case& c : cases) {
        // Counts survive from one call to the next, so without a new dialog a case would start
        // from the figures of the one before.
        LoaderWindow::deleteInstance();
        for (const Step& step : c.steps)
            step(window());
        // The case name is streamed into each check because all cases share these lines, and a
        // failure would not tell which row it came from.
        EXPECT_EQ(form().lblResultCount->text(), QLatin1String(c.results)) << c.name;
        EXPECT_EQ(form().lblRetrieveCount->text(), QLatin1String(c.retrieved)) << c.name;
        EXPECT_EQ(form().lblControllerCount->text(), QLatin1String(c.controllers)) << c.name;
        EXPECT_EQ(form().lblTUCount->text(), QLatin1String(c.units)) << c.name;
    }
    // The bars follow the counts: 2 of 3; a count past its total fills its bar, as its pair reads it done.
    LoaderWindow::deleteInstance();
    window()->setControllerNumber(3);
    window()->setControllerProgress();
    window()->setControllerProgress();
    EXPECT_EQ(form().prgBarControllers->value(), 2);
    EXPECT_EQ(form().prgBarControllers->maximum(), 3);
    window()->setResultsToLoad(40);
    window()->setResultsLoaded(41);
    window()->setResultRetrievedCount(45);
    // QProgressBar ignores a value outside its range, so passing 41 straight to a bar of 40 would
    // leave it where it was. The count has to be capped at the total for the bar to end up full,
    // although the label beside it reads "41/41".
    EXPECT_EQ(form().prgBarResults->value(), 40);
    EXPECT_EQ(form().retrieveProgress->value(), 40);
    window()->setTightUnitsNumber(2);
    for (int unit = 0; unit < 3; ++unit)
        window()->setTUProgress(false);
    // The third unit of two must leave the bar at 2, neither emptied nor sent back to an earlier
    // value.
    EXPECT_EQ(form().prgBarTU->value(), 2);
}

// A bar moves as busy (its range 0 to 0) only while its total is not known: a known total, 0 included, stands still,
// empty until its count, and a count past it fills the bar as its pair reads it done.
TEST_F(LoaderWindowCounters, OnlyABarOfAnUnknownTotalMoves)
{
    using Bar = QProgressBar* LoaderWindowForm::*;
    // A pointer to member names a bar without needing a form. The table can therefore be built
    // once and applied to the form of each new dialog.
    const struct {
        const char* name;
        std::function<void(LoaderWindow*, int)> total;
        std::function<void(LoaderWindow*, int)> done; // done(window, count) after the total
        std::vector<Bar> bars;
    } kinds[] = {
        {"results",
         [](LoaderWindow* w, int n) { w->setResultsToLoad(n); },
         [](LoaderWindow* w, int n) {
             // One retrieval feeds two bars through two setters, so both counts are given before
             // both bars are checked.
             w->setResultsLoaded(n);
             w->setResultRetrievedCount(n);
         },
         {&LoaderWindowForm::prgBarResults, &LoaderWindowForm::retrieveProgress}},
        {"controllers",
         [](LoaderWindow* w, int n) { w->setControllerNumber(n); },
         [](LoaderWindow* w, int n) {
             // The count is reached by single steps, and for 0 no call is made, which leaves the
             // bar as the total alone set it.
             for (int i = 0; i < n; ++i)
                 w->setControllerProgress();
         },
         {&LoaderWindowForm::prgBarControllers}},
        {"units",
         [](LoaderWindow* w, int n) { w->setTightUnitsNumber(n); },
         [](LoaderWindow* w, int n) {
             for (int i = 0; i < n; ++i)
                 w->setTUProgress(false);
         },
         {&LoaderWindowForm::prgBarTU}},
    };
    const struct {
        int total;
        int done;
        bool busy;
        bool full;
    } cases[] = {
        {-1, 0, true, false}, {0, 0, false, false}, {0, 1, false, true}, {40, 0, false, false}, {40, 40, false, true}};
    for (const auto& kind : kinds) {
        for (const auto& c : cases) {
            LoaderWindow::deleteInstance();
            // The total goes first because it sets the bar's range, and the count is then placed
            // within that range.
            kind.total(window(), c.total);
            kind.done(window(), c.done);
            for (Bar bar : kind.bars) {
                const QProgressBar* shown = form().*bar;
                const std::string name = std::string(kind.name) + ", " + std::to_string(c.done) + " of "
                                         + std::to_string(c.total) + ", " + shown->objectName().toStdString();
                // Qt draws a bar as busy when its minimum and maximum are both 0. A known total of
                // 0 therefore cannot be passed on as the range as it is; the bar needs some range
                // of its own to stand still.
                EXPECT_EQ(shown->minimum() == shown->maximum(), c.busy) << name;
                if (!c.busy) {
                    // Compared with the bar's own ends instead of with the total, since for a
                    // total of 0 the two differ. With 0 of 0 the bar must stand at its minimum,
                    // and with 1 of 0 at its maximum. A busy bar has no meaningful value, so it is
                    // left out.
                    EXPECT_EQ(shown->value(), c.full ? shown->maximum() : shown->minimum()) << name;
                }
            }
        }
    }
}

TEST_F(LoaderWindowCounters, TitlesFollowTheLoadKind)
{
    // The title is checked twice, once after showing and once after a unit is done. For kinds 0
    // and 3 a unit flagged as an update changes the title from downloading to updating, while an
    // unflagged one keeps it.
    const struct Case {
        int kind;
        bool update;
        const char* afterShow;
        const char* afterUnit;
    } cases[] = {
        {0, true, "DCT_MOT_DOWNLOADING_THREE_DOTS", "DCT_MOT_UPDATE_THREE_DOTS"},
        {0, false, "DCT_MOT_DOWNLOADING_THREE_DOTS", "DCT_MOT_DOWNLOADING_THREE_DOTS"},
        {3, true, "DCT_MOT_DOWNLOADING_THREE_DOTS", "DCT_MOT_UPDATE_THREE_DOTS"},
        // A database update keeps its title through the units.
        {1, true, "DCT_MOT_UPDATE_DATABASE_THREE_DOTS", "DCT_MOT_UPDATE_DATABASE_THREE_DOTS"},
        // Another kind leaves the form's texts alone, and still shows the dialog.
        {5, true, "DCT_MOT_DOWNLOADING_THREE_DOTS", "DCT_MOT_DOWNLOADING_THREE_DOTS"},
    };
    for (const Case& c : cases) {
        LoaderWindow::deleteInstance();
        // Read before the load kind is set, so that it holds the title the form was built with,
        // for comparison with kind 5.
        const QString formTitle = window()->windowTitle();
        // The kind must be set before onShow, which picks the title from it.
        window()->setLoadType(c.kind);
        window()->onShow();
        EXPECT_TRUE(window()->isVisible()) << c.kind;
        EXPECT_EQ(form().lblTitleConnection->text(), QLatin1String(c.afterShow)) << c.kind;
        if (c.kind == 5) {
            EXPECT_EQ(window()->windowTitle(), formTitle);
        }
        window()->setTightUnitsNumber(2);
        // The flag affects only the title. The unit is counted either way, so "1/2" is expected
        // for every row.
        window()->setTUProgress(c.update);
        EXPECT_EQ(form().lblTitleConnection->text(), QLatin1String(c.afterUnit)) << c.kind;
        EXPECT_EQ(form().lblTUCount->text(), QStringLiteral("1/2")) << c.kind;
    }
    // The form's plain words pass through translation too.
    LoaderWindow::deleteInstance();
    EXPECT_EQ(window()->windowTitle(), QStringLiteral("Loading"));
    EXPECT_EQ(form().controllerBox->title(), QStringLiteral("controller"));
}

TEST_F(LoaderWindowCounters, ShownAgainMidwayKeepsItsProgress)
{
    // At construction: the four bars at 24 with their text hidden, the counters unknown.
    for (QProgressBar* bar :
         {form().prgBarControllers, form().prgBarTU, form().prgBarResults, form().retrieveProgress}) {
        // The value from construction holds only until a total or a show sets the bar, as the 0
        // expected after onShow further down demonstrates.
        EXPECT_EQ(bar->value(), 24);
        EXPECT_FALSE(bar->isTextVisible());
    }
    // The dialog has not been shown yet, so isVisible would be false for every child. isVisibleTo
    // tells whether the widget would appear once the window does, which is the state meant here.
    EXPECT_FALSE(form().retrieveProgress->isVisibleTo(window()));
    EXPECT_FALSE(form().tEdLog->isVisibleTo(window()));
    // Before any controller is done, showing starts the display afresh.
    window()->setControllerNumber(3);
    window()->setResultsToLoad(10);
    // With no controller done, onShow drops the target of 10 just given, so the pair returns to
    // "--/--". The controller total of 3 is kept, as "1/3" at the end of the test shows.
    window()->onShow();
    EXPECT_EQ(form().prgBarResults->value(), 0);
    EXPECT_EQ(form().lblResultCount->text(), QStringLiteral("--/--"));

    // One finished controller is what makes the next onShow keep the display. The target has to be
    // given again afterwards because the first show cleared it.
    window()->setControllerProgress();
    window()->setResultsToLoad(10);
    window()->setResultsLoaded(6);
    window()->hide();
    window()->onShow();
    EXPECT_EQ(form().lblResultCount->text(), QStringLiteral("6/10"));
    EXPECT_EQ(form().prgBarResults->value(), 6);
    EXPECT_EQ(form().lblControllerCount->text(), QStringLiteral("1/3"));
}

TEST_F(LoaderWindowCounters, ControllerNameAndPicture)
{
    // With no controller list given, the address is not shown, and both the label and the box
    // title fall back to dashes.
    window()->setConnectionInfo(QStringLiteral("10.0.0.9"));
    EXPECT_EQ(form().lblController->text(), QStringLiteral("----"));
    EXPECT_EQ(form().controllerBox->title(), QStringLiteral("----"));
    window()->setControllerList({QStringLiteral("A"), QStringLiteral("B")});
    // The call is repeated because the texts are set when connection info arrives. The address
    // itself is shown, although it is not among the listed names.
    window()->setConnectionInfo(QStringLiteral("10.0.0.9"));
    EXPECT_EQ(form().lblController->text(), QStringLiteral("10.0.0.9"));
    EXPECT_EQ(form().controllerBox->title(), QStringLiteral("10.0.0.9"));
    EXPECT_EQ(form().lblAction->text(), QStringLiteral("DCT_MOT_CONNECTING"));
    // While connecting, the number of results is not known yet, so a maximum of 0 makes the bar
    // move as busy.
    EXPECT_EQ(form().prgBarResults->maximum(), 0);

    // Types -1 and 51 stand for values below and above the known ones. Both must give the picture
    // for an unknown controller instead of an empty path or a read outside a table.
    const struct {
        int type;
        const char* picture;
    } pictures[] = {{0, ":/img/icones/Kelvofunction.png"},
                    {9, ":/img/icones/SarnetSolo.png"},
                    {-1, ":/img/icones/KelvoUnknown.png"},
                    {51, ":/img/icones/KelvoUnknown.png"}};
    for (const auto& p : pictures) {
        window()->setCurrentController(p.type);
        EXPECT_EQ(window()->controllerPicture(), QLatin1String(p.picture)) << p.type;
        EXPECT_TRUE(form().lblControllerType->hasScaledContents());
    }
    window()->setCurrentControllerWrk();
    EXPECT_EQ(window()->controllerPicture(), QStringLiteral(":/img/icones/workgroup.png"));
}

TEST_F(LoaderWindowCounters, TheControllerRowShowsItsWholeName)
{
    // Needed first: without a list, setConnectionInfo would show dashes instead of the address,
    // and the width would be measured against the wrong text.
    window()->setControllerList({QStringLiteral("A")});
    const QLabel* label = form().lblController;
    const struct {
        const char* name;
        bool byAddress; // shown while connecting, before the controller's name is known
    } cases[] = {{"10.0.0.9", true},
                 {"A", false},
                 {"Simulated controller (127.0.0.1:8443)", false},
                 {"Press line 4 right-hand nutrunner controller (192.168.200.201:8443)", true}};
    window()->show();
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        if (c.byAddress)
            window()->setConnectionInfo(name);
        else
            window()->displayController(name);
        // A new text only marks the layout as outdated, and the new sizes normally come with a
        // later event. Activating it here applies them at once, so the width measured belongs to
        // this name and not to the previous one.
        window()->layout()->activate();
        EXPECT_EQ(label->text(), name);
        // contentsRect leaves out frame and margins, so this is the room the text really has;
        // comparing the full label width could pass while the name is still cut off.
        EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(name)) << c.name;
        // A short name such as "A" must not shrink the label below its set width, so the row only
        // ever grows past it.
        EXPECT_GE(label->width(), LoaderWindowForm::kControllerLabelWidth) << c.name;
    }
    window()->hide();
}

TEST_F(LoaderWindowCounters, StopHidesBeforeTheTransferHears)
{
    window()->onShow();
    // Starts as true so that the test also fails if the signal never arrives.
    bool visibleWhenTold = true;
    // The slot runs inside the emission, so it records whether the dialog was visible at the
    // moment listeners are told. Checking after the click could not tell hiding before the signal
    // from hiding after it.
    QObject::connect(window(), &LoaderWindow::sg_stopLoading,
                     [&visibleWhenTold] { visibleWhenTold = LoaderWindow::getInstance()->isVisible(); });
    QSignalSpy stop(window(), &LoaderWindow::sg_stopLoading);
    form().pBtStop->click();
    EXPECT_EQ(stop.count(), 1);
    EXPECT_FALSE(visibleWhenTold);
    window()->setStopButtonVisible(false);
    EXPECT_FALSE(form().pBtStop->isVisibleTo(window()));
}

// Shown, it holds the main window disabled instead of blocking it as a modal dialog (which would swallow the
// window manager's close of the main window); hidden by a stop or a close, it gives it back.
TEST_F(LoaderWindowCounters, HoldsTheMainWindowDisabledWhileShown)
{
    QWidget main;
    main.show();
    AppContext::setMainWindow(&main);
    // Both rounds use the same dialog, so the second also shows that it can take hold of the main
    // window again after having released it.
    for (const char* how : {"stop", "close"}) {
        window()->onShow();
        EXPECT_TRUE(window()->isVisible()) << how;
        EXPECT_FALSE(window()->isModal()) << how;
        // Checked besides isModal because it covers the whole application: no other modal window
        // may have been opened in the dialog's place.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << how;
        EXPECT_FALSE(main.isEnabled()) << how;
        if (QByteArray(how) == "stop")
            form().pBtStop->click();
        else
            window()->close();
        EXPECT_TRUE(main.isEnabled()) << how;
    }
    // The main window is a local object, so the context has to forget it before it is destroyed;
    // otherwise later tests would reach a dead widget.
    AppContext::setMainWindow(nullptr);
}

// Escape on the dialog is the stop button: it stops the run and gives the main window back. Where the run cannot be
// stopped (no stop button) it does nothing, so the dialog never vanishes while its transfer goes on.
TEST_F(LoaderWindowCounters, EscapeStopsTheRunOrDoesNothingWhereItCannotBeStopped)
{
    QWidget main;
    main.show();
    AppContext::setMainWindow(&main);
    for (const bool stoppable : {true, false}) {
        // Set on each round, since the dialog is reused and would otherwise keep the setting of
        // the round before.
        window()->setStopButtonVisible(stoppable);
        window()->onShow();
        // Made anew each round so that its count starts at 0 and the stop from the first round is
        // not counted in the second.
        QSignalSpy stop(window(), &LoaderWindow::sg_stopLoading);
        // QDialog by default rejects and hides itself on Escape, so the round that cannot be
        // stopped fails unless the dialog handles the key itself.
        QTest::keyClick(window(), Qt::Key_Escape);
        EXPECT_EQ(stop.count(), stoppable ? 1 : 0) << stoppable;
        EXPECT_EQ(window()->isVisible(), !stoppable) << stoppable;
        EXPECT_EQ(main.isEnabled(), stoppable) << stoppable;
        // In the second round the dialog is still up at this point, so it is put away before the
        // local main window goes out of scope.
        window()->hide();
    }
    AppContext::setMainWindow(nullptr);
}

// Pins the position of each slot in the meta-object, where Qt numbers methods in the order of
// their declaration. Moving a slot in the class, or adding one between these, shifts the indexes
// and fails here.
TEST_F(LoaderWindowCounters, SlotsInTheirTableOrder)
{
    // Signatures are in Qt's normalized form, in which a const reference parameter is written as
    // the plain type: a slot taking const QString& appears as "(QString)".
    const char* const kSlots[] = {"setResultRetrievedCount(int)",
                                  "setCurrentController(int)",
                                  "setCurrentControllerWrk()",
                                  "setUpdateFromDB()",
                                  "setDownloadFromNetWork()",
                                  "setDownloadFromBerth()",
                                  "setDownloadFromDB()",
                                  "setConnectionInfo(QString)",
                                  "setControllerNumber(int)",
                                  "setControllerProgress()",
                                  "setTightUnitsNumber(int)",
                                  "displayController(QString)",
                                  "setTUProgress(bool)",
                                  "displayLoadInfo(QString)",
                                  "displayLoadInfoRetrieve(QString)",
                                  "setResultsToLoad(int)",
                                  "setResultsLoaded(int)",
                                  "onShow()",
                                  "reset()",
                                  "stopLoading()"};
    const QMetaObject* meta = &LoaderWindow::staticMetaObject;
    // Skips the methods inherited from the base classes, whose number depends on Qt, so the
    // indexes below count from the window's own first method.
    const int offset = meta->methodOffset();
    EXPECT_EQ(meta->method(offset).methodSignature(), QByteArray("sg_stopLoading()"));
    for (int i = 0; i < int(sizeof(kSlots) / sizeof(kSlots[0])); ++i) {
        // Signals come before slots in the meta-object, and the one signal takes the first place.
        // Entry 0 of the table is therefore at offset + 1, and the last, entry 19, at offset + 20.
        const QMetaMethod method = meta->method(offset + 1 + i);
        EXPECT_EQ(method.methodSignature(), QByteArray(kSlots[i])) << i;
        EXPECT_EQ(method.methodType(), QMetaMethod::Slot) << i;
    }
}

} // namespace loaderwindowtest
