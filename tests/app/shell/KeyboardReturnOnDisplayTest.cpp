// Where the keyboard is after every box and wait of the main window, on a real X display with a window manager:
// this test program runs itself again on an X server of its own with openbox, where the child shows the main
// window, gives the keyboard to one of its widgets, and takes each road that shows a box or a wait: Load database
// and Recent files typed and chosen as a user does (the file dialog, the wait wheels of the file's check and
// load), the "Database too large" box, a question, a wait wheel and the progress boxes of an import, archive or
// purge and of a deletion. Every box is the real one, closed with Return typed on the display.
// After each road the window manager and the program give the keyboard to the main window, to the widget that had
// it, the main window stands above the program's other windows, and the next shortcut typed on the display
// reaches the main window. A screenshot after the last road goes into the build tree's artifacts. A box or a wait
// that ends while the user is in another program leaves the keyboard there. The archive's box, shown while its check
// waits for a results file another program holds, stands over the main window with the keyboard, Escape typed on the
// display stops it, and the keyboard goes back to the main window. The date format's wait for a settings file another
// program holds stands whole over its dialog with the keyboard, and gives it back to the dialog. Two failures told
// at once while a dialog holds the main window, and a failure told while one of its dialogs is open, each have the
// keyboard until closed, and give it back where it was.
#include "DatabaseCommandsFixture.h"
#include "DesktopSession.h"
#include "DisplayInput.h"
#include "QuestionBoxesOnDisplay.h"
#include "ReturnTypingAsker.h"
#include "ShellTestSupport.h"
#include "HeldFileLock.h"
#include "HeldWriteTransaction.h"

#include "controllerstree/ControllerInfoDialog.h"
#include "maintenance/ParamOptnDbArchive.h"
#include "resultmodels/FilteredTreeItem.h"
#include "shell/AboutDialog.h"
#include "shell/ApplicationPrompts.h"
#include "settings/Settings.h"
#include "shell/ConfDateTime.h"
#include "widgets/AppContext.h"
#include "widgets/ControllersDbLoadingWheelDelete.h"
#include "widgets/ControllersDbLoadingWheelImportExport.h"
#include "widgets/DbArchiveConfigurationDialog.h"
#include "widgets/KeyboardReturn.h"
#include "widgets/LoadingWheel.h"
#include "widgets/MainWindowHold.h"
#include "widgets/UserAsker.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

const char* const kKeyboardShotsVariable = "KELVO_KEYBOARD_RETURN_SHOTS";
const char* const kShot = "keyboard-after-the-boxes.png";
const char* const kArchiveCheckShot = "archive-check-waits-over-the-main-window.png";
const char* const kBoxOverSummaryShot = "box-over-the-main-window-under-a-summary.png";
const char* const kDateFormatWaitShot = "date-format-wait-over-its-dialog.png";
const char* const kSecondBoxShot = "second-box-over-the-first-over-a-summary.png";
const char* const kFirstBoxAgainShot = "first-box-again-over-a-summary.png";
const char* const kFailureOverADialogShot = "failure-over-a-dialog-of-the-main-window.png";

XvfbTest::DisplayInput input()
{
    return XvfbTest::DisplayInput(QProcessEnvironment::systemEnvironment());
}

using shelltest::ReturnTypingAsker;

// A dialog that holds the main window while shown, as the transfer's progress and summary do.
class HoldingDialog : public QDialog {
public:
    using QDialog::QDialog;

protected:
    void showEvent(QShowEvent* event) override
    {
        itsHold.take(this);
        QDialog::showEvent(event);
    }
    void hideEvent(QHideEvent* event) override
    {
        itsHold.release();
        QDialog::hideEvent(event);
    }

private:
    MainWindowHold itsHold;
};

class KeyboardReturnOnDisplayChild : public DatabaseCommandsFixture {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kKeyboardShotsVariable))
            GTEST_SKIP() << "run by KeyboardReturnOnDisplay on an X display of its own";
        DatabaseCommandsFixture::SetUp();
    }

    // The main window shown maximized, its keyboard watched as the program's application object has it.
    MainWindow& shownWatchedWindow()
    {
        KeyboardReturn::watch();
        MainWindow& w = window();
        AppContext::setMainWindow(&w);
        w.showMaximized();
        return w;
    }

    // A list of the main window that can take the keyboard, as the user works in.
    static QWidget* aList(MainWindow& w)
    {
        for (QAbstractItemView* view : w.findChildren<QAbstractItemView*>())
            if (view->isVisible() && view->isEnabled() && view->focusPolicy() != Qt::NoFocus)
                return view;
        return nullptr;
    }

    // One of the main window's lists given the keyboard, as the user clicks into it; null unless the program and
    // the window manager both came to give it there.
    static QWidget* aListWithTheKeyboard(MainWindow& w, XvfbTest::DisplayProbe& probe)
    {
        QWidget* typing = aList(w);
        if (!typing)
            return nullptr;
        w.activateWindow();
        typing->setFocus(Qt::MouseFocusReason);
        return eventually([&] { return probe.activeWindow() == w.winId() && QApplication::focusWidget() == typing; })
                   ? typing
                   : nullptr;
    }

    // That the box, shown, comes to have the keyboard for the window manager and stands above window; the whole
    // screen saved meanwhile into the shots' folder as shot.
    static void expectOverWithTheKeyboard(XvfbTest::DisplayProbe& probe, QWidget* box, QWidget& window,
                                          const QString& shot)
    {
        EXPECT_TRUE(steadily([&] { return box->isVisible() && probe.activeWindow() == box->winId(); }))
            << "the window manager's active window " << probe.title(probe.activeWindow()).toStdString();
        const QVector<uint32_t> stacking = probe.stackingOrder();
        EXPECT_GT(stacking.indexOf(static_cast<uint32_t>(box->winId())),
                  stacking.indexOf(static_cast<uint32_t>(window.winId())));
        QScreen* screen = QGuiApplication::primaryScreen();
        const QPixmap pixmap = screen ? screen->grabWindow(0) : QPixmap();
        EXPECT_TRUE(!pixmap.isNull()
                    && pixmap.save(qEnvironmentVariable(kKeyboardShotsVariable) + QLatin1Char('/') + shot));
    }

    // Escape typed on the display on the box open on top; whether it closed the box (which is closed anyway).
    static bool escapeOn(QPointer<QWidget> box)
    {
        if (!input().keys({QStringLiteral("Escape")}))
            return false;
        const bool closed = eventually([&] { return box.isNull() || !box->isVisible(); });
        if (box && box->isVisible())
            qobject_cast<QDialog*>(box.data())->done(0);
        return closed;
    }

    // Made first in a slot that looks at a box from within the box's own loop (the program's modal box then):
    // on every way out of the slot the box is closed, so that its loop is not left waiting, to the child's bound,
    // for a box a failed step left open. Only that box: a box a slot opens within it has ended its own loop before
    // the slot goes on, and the boxes and dialogs under it are still looked at by the steps after the slot.
    class ClosedOnLeaving {
    public:
        ClosedOnLeaving() : itsBox(QApplication::activeModalWidget()) {}
        ClosedOnLeaving(const ClosedOnLeaving&) = delete;
        ClosedOnLeaving& operator=(const ClosedOnLeaving&) = delete;
        ~ClosedOnLeaving()
        {
            if (auto* box = qobject_cast<QDialog*>(itsBox.data()); box && box->isVisible())
                box->done(0);
        }
        QPointer<QWidget> box() const { return itsBox; }

    private:
        QPointer<QWidget> itsBox;
    };

    // Whether the condition comes to hold and keeps holding for a while: the window manager passes the keyboard
    // from a closed box to the window under it by way of no window, and a look in that passage would see the
    // window that had it a moment before.
    template <typename Condition>
    static bool steadily(Condition condition)
    {
        QElapsedTimer timer;
        timer.start();
        QElapsedTimer held;
        while (timer.elapsed() < 20000) {
            if (!condition())
                held.invalidate();
            else if (!held.isValid())
                held.start();
            else if (held.elapsed() >= 150)
                return true;
            QTest::qWait(10);
        }
        return false;
    }
};

TEST_F(KeyboardReturnOnDisplayChild, EveryBoxAndWaitGivesTheKeyboardBackToTheMainWindow)
{
    ReturnTypingAsker asker;
    MainWindow& w = window();
    asker.serve(w);
    ASSERT_TRUE(XvfbTest::exposed(&w));
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    ASSERT_TRUE(probe.connected());
    // A shortcut of the main window's own, counted.
    QAction shortcut(&w);
    shortcut.setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    w.addAction(&shortcut);
    int reached = 0;
    QObject::connect(&shortcut, &QAction::triggered, [&] { ++reached; });
    // The user works in a list of the main window.
    QWidget* typing = aListWithTheKeyboard(w, probe);
    ASSERT_NE(typing, nullptr);

    const QString other = currentFile(QStringLiteral("other.db"));
    const QString third = currentFile(QStringLiteral("third.db"));
    const QString defaultFile = loaded();
    const struct {
        const char* name;
        std::function<void()> road;
    } roads[] = {
        {"Load database",
         [&] {
             // Remembered: the menu lists it once the load of another file has built the list again.
             Settings::getInstance()->addRecentFile(third);
             asker.files = {other};
             EXPECT_TRUE(loadsAfter([&] { input().keys({QStringLiteral("ctrl+b")}); }));
         }},
        {"Recent files",
         [&] {
             QMenu* recent = w.findChild<QMenu*>(QStringLiteral("menuRecentFile"));
             ASSERT_NE(recent, nullptr);
             QAction* action = nullptr;
             for (QAction* entry : recent->actions())
                 if (entry->text() == third)
                     action = entry;
             ASSERT_NE(action, nullptr);
             EXPECT_TRUE(loadsAfter([&] { action->trigger(); }));
         }},
        {"Database too large", [&] { w.onDatabaseSizeWarning(defaultFile, 1); }},
        {"a question", [&] { asker.askYesNo(&w, QStringLiteral("Question"), QStringLiteral("Go on?"), true); }},
        {"a wait wheel",
         [&] {
             auto* wheel = new LoadingWheel(&w, false);
             wheel->setText(QStringLiteral("Please wait"));
             wheel->show();
             EXPECT_TRUE(XvfbTest::exposed(wheel));
             EXPECT_TRUE(steadily([&] { return probe.activeWindow() == wheel->winId(); }));
             wheel->ondestroy();
         }},
        {"the progress box of an import, an archive or a purge",
         [&] {
             auto* progress = new ControllersDbLoadingWheelImportExport(&w);
             progress->show();
             EXPECT_TRUE(XvfbTest::exposed(progress));
             EXPECT_TRUE(steadily([&] { return probe.activeWindow() == progress->winId(); }));
             progress->hide();
             progress->deleteLater();
         }},
        {"the progress box of a deletion",
         [&] {
             auto* progress = new ControllersDbLoadingWheelDelete(&w);
             progress->show();
             EXPECT_TRUE(XvfbTest::exposed(progress));
             EXPECT_TRUE(steadily([&] { return probe.activeWindow() == progress->winId(); }));
             progress->ondestroy();
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        road.road();
        // Once the road's boxes and wheels are gone (the tree's own wheel after a load too), the program has
        // given the keyboard back, and the window manager follows.
        const auto othersShown = [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top != &w && top->isVisible() && qobject_cast<QDialog*>(top))
                    return true;
            return false;
        };
        EXPECT_TRUE(steadily([&] {
            return !othersShown() && QApplication::activeWindow() == &w && QApplication::focusWidget() == typing
                   && probe.activeWindow() == w.winId();
        })) << "the keyboard is at \""
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nowhere")
            << "\", the window manager's active window " << probe.title(probe.activeWindow()).toStdString();
        // The main window stands above the program's other windows still on the screen list.
        const QVector<uint32_t> stacking = probe.stackingOrder();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != &w && top->isVisible() && top->internalWinId()) {
                ADD_FAILURE() << "still shown: " << top->metaObject()->className();
                EXPECT_GT(stacking.indexOf(static_cast<uint32_t>(w.winId())),
                          stacking.indexOf(static_cast<uint32_t>(top->winId())));
            }
        // The next shortcut typed reaches the main window.
        const int before = reached;
        ASSERT_TRUE(input().keys({QStringLiteral("ctrl+g")}));
        EXPECT_TRUE(eventually([&] { return reached > before; })) << "the shortcut was lost";
    }
    EXPECT_TRUE(asker.unanswered.isEmpty())
        << asker.unanswered.join(QStringLiteral(", ")).toStdString() << ": never had the keyboard";
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPixmap shot = screen ? screen->grabWindow(0) : QPixmap();
    EXPECT_TRUE(!shot.isNull()
                && shot.save(qEnvironmentVariable(kKeyboardShotsVariable) + QLatin1Char('/') + QLatin1String(kShot)));
    w.setAsker(&m_script);
    AppContext::setUserAsker(nullptr);
    AppContext::setMainWindow(nullptr);
}

TEST_F(KeyboardReturnOnDisplayChild, TheArchiveChecksWaitStandsOverTheMainWindowAndEscapeStopsIt)
{
    MainWindow& w = shownWatchedWindow();
    ASSERT_TRUE(XvfbTest::exposed(&w));
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    ASSERT_TRUE(probe.connected());
    m_prompts->setMainWindow(&w);
    const QString date = QDateTime::currentDateTime().addMonths(-30).toString(QStringLiteral("yyyy-MM-ddThh:mm:ss"));
    apptest::runSql(loaded(), {QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, "
                                              "res_resNum, res_cUniqueIdentifier, res_date) VALUES ('g', 'h', 1, 1, "
                                              "'%1')")
                                   .arg(date)});
    ParamOptnDbArchive parameters;
    parameters.m_bActivateEnableTrigger = true;
    parameters.m_sArchiveDirectory = m_folder.file(QStringLiteral("archives"));
    QDir().mkpath(parameters.m_sArchiveDirectory);
    m_prompts->setArchiveParameters(&parameters);
    w.activateWindow();
    ASSERT_TRUE(eventually([&] { return probe.activeWindow() == w.winId(); }));

    // The hold outlasts the wait only when the test lets go, however loaded the machine.
    apptest::BusyTimeoutScope timeout(600000);
    auto lock = std::make_unique<apptest::HeldFileLock>(loaded(), apptest::HeldFileLock::Exclusive);
    m_prompts->onArchive();
    auto* progress = w.findChild<ControllersDbLoadingWheelImportExport*>();
    ASSERT_NE(progress, nullptr);
    expectOverWithTheKeyboard(probe, progress, w, QLatin1String(kArchiveCheckShot));
    ASSERT_TRUE(input().keys({QStringLiteral("Escape")}));
    EXPECT_TRUE(eventually([&] { return w.findChild<ControllersDbLoadingWheelImportExport*>() == nullptr; }));
    EXPECT_TRUE(steadily([&] { return QApplication::activeWindow() == &w && probe.activeWindow() == w.winId(); }))
        << "the window manager's active window " << probe.title(probe.activeWindow()).toStdString();
    lock.reset();
    EXPECT_TRUE(m_script.questions.isEmpty());
    AppContext::setMainWindow(nullptr);
}

// The main window's own dialogs (the date format, the about box, the archive configuration, the information on an
// item of the controllers tree), each opened from the main window while one of its lists has the keyboard: the
// dialog stands over the main window with the keyboard, Escape typed on the display closes it, and the keyboard
// goes back to the list.
TEST_F(KeyboardReturnOnDisplayChild, TheMainWindowsDialogsStandOverItAndEscapeGivesTheKeyboardBack)
{
    MainWindow& w = shownWatchedWindow();
    ASSERT_TRUE(XvfbTest::exposed(&w));
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    ASSERT_TRUE(probe.connected());
    ConfDateTime::getInstance();
    apptest::runSql(loaded(), {QStringLiteral("INSERT INTO Factory_table (fact_name, fact_description) VALUES "
                                              "('Plant North', '')")});
    FilteredTreeItem factory;
    factory.m_itemData = {{QStringLiteral("ItemType"), 1},
                          {QStringLiteral("fact_name"), QStringLiteral("Plant North")},
                          {QStringLiteral("description"), QString()}};
    QWidget* typing = aListWithTheKeyboard(w, probe);
    ASSERT_NE(typing, nullptr);
    const struct {
        const char* name;
        std::function<void()> open;
        std::function<QDialog*()> dialog;
    } dialogs[] = {
        {"date format", [&] { w.onEditDateTime(); }, [] { return ConfDateTime::existingInstance(); }},
        {"about", [&] { w.onAbout(); }, [&] { return w.findChild<AboutDialog*>(); }},
        {"archive configuration", [&] { w.onDatabaseArchiveConfiguration(); },
         [&] { return w.findChild<DbArchiveConfigurationDialog*>(); }},
        // A factory of the controllers tree, as its information action shows it.
        {"controller information", [&] { ControllerInfoDialog::getInstance()->showItemInfo(&factory); },
         [] { return ControllerInfoDialog::instance(); }},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.name);
        d.open();
        QPointer<QDialog> dialog = d.dialog();
        ASSERT_FALSE(dialog.isNull());
        expectOverWithTheKeyboard(probe, dialog, w,
                                  QStringLiteral("dialog-over-main-")
                                      + QString::fromLatin1(d.name).replace(QLatin1Char(' '), QLatin1Char('-'))
                                      + QStringLiteral(".png"));
        ASSERT_TRUE(input().keys({QStringLiteral("Escape")}));
        EXPECT_TRUE(eventually([&] { return dialog.isNull() || !dialog->isVisible(); })) << "Escape left it open";
        EXPECT_TRUE(steadily([&] {
            return QApplication::activeWindow() == &w && QApplication::focusWidget() == typing
                   && probe.activeWindow() == w.winId();
        })) << "the window manager's active window "
            << probe.title(probe.activeWindow()).toStdString();
    }
    ControllerInfoDialog::deleteInstance();
    ConfDateTime::deleteInstance();
    AppContext::setMainWindow(nullptr);
}

// A box open over the main window when a dialog takes the main window (a transfer's summary that comes while a box
// is read): the box stays above with the keyboard, Escape typed on the display closes it, and the keyboard goes to
// the dialog.
TEST_F(KeyboardReturnOnDisplayChild, ABoxOpenWhenADialogTakesTheMainWindowKeepsTheKeyboard)
{
    MainWindow& w = shownWatchedWindow();
    ASSERT_TRUE(XvfbTest::exposed(&w));
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    ASSERT_TRUE(probe.connected());
    QWidget* typing = aListWithTheKeyboard(w, probe);
    ASSERT_NE(typing, nullptr);
    HoldingDialog summary;
    summary.setWindowTitle(QStringLiteral("Summary"));
    summary.resize(500, 300);
    bool escaped = false;
    QTimer::singleShot(0, [&] {
        const ClosedOnLeaving leaving;
        const QPointer<QWidget> box = leaving.box();
        ASSERT_FALSE(box.isNull());
        EXPECT_TRUE(steadily([&] { return probe.activeWindow() == box->winId(); }));
        summary.show();
        ASSERT_TRUE(XvfbTest::exposed(&summary));
        expectOverWithTheKeyboard(probe, box, summary, QLatin1String(kBoxOverSummaryShot));
        EXPECT_TRUE(box->isEnabled());
        ASSERT_TRUE(input().keys({QStringLiteral("Escape")}));
        escaped = eventually([&] { return box.isNull() || !box->isVisible(); });
    });
    UserAsker().warning(&w, QStringLiteral("Warning"), QStringLiteral("The run has ended."));
    EXPECT_TRUE(escaped) << "Escape left the box open";
    EXPECT_TRUE(steadily([&] { return probe.activeWindow() == summary.winId(); }))
        << "the window manager's active window " << probe.title(probe.activeWindow()).toStdString();
    summary.hide();
    EXPECT_TRUE(steadily([&] { return probe.activeWindow() == w.winId() && QApplication::focusWidget() == typing; }));
    AppContext::setMainWindow(nullptr);
}

// Two boxes told at once over the main window while a dialog holds it (two jobs failing together during a
// transfer): the second stands above the first with the keyboard; once Escape typed on the display closes it, the
// first has the keyboard again and stays above the dialog, and only once it is closed too does the dialog have
// the keyboard.
TEST_F(KeyboardReturnOnDisplayChild, TwoBoxesAtOnceOverAHeldMainWindowEachKeepTheKeyboardUntilClosed)
{
    MainWindow& w = shownWatchedWindow();
    ASSERT_TRUE(XvfbTest::exposed(&w));
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    ASSERT_TRUE(probe.connected());
    HoldingDialog summary;
    summary.setWindowTitle(QStringLiteral("Summary"));
    summary.resize(500, 300);
    summary.show();
    ASSERT_TRUE(XvfbTest::exposed(&summary));
    ASSERT_TRUE(steadily([&] { return probe.activeWindow() == summary.winId(); }));
    bool secondEscaped = false;
    bool firstEscaped = false;
    QTimer::singleShot(0, [&] {
        const ClosedOnLeaving firstLeaving;
        const QPointer<QWidget> first = firstLeaving.box();
        ASSERT_FALSE(first.isNull());
        EXPECT_TRUE(steadily([&] { return probe.activeWindow() == first->winId(); }));
        QTimer::singleShot(0, [&] {
            const ClosedOnLeaving secondLeaving;
            const QPointer<QWidget> second = secondLeaving.box();
            ASSERT_TRUE(second && second != first);
            expectOverWithTheKeyboard(probe, second, *first, QLatin1String(kSecondBoxShot));
            secondEscaped = escapeOn(second);
        });
        UserAsker().critical(&w, QStringLiteral("Export"), QStringLiteral("The export has failed."));
        expectOverWithTheKeyboard(probe, first, summary, QLatin1String(kFirstBoxAgainShot));
        firstEscaped = escapeOn(first);
    });
    UserAsker().critical(&w, QStringLiteral("Transfer"), QStringLiteral("The transfer has failed."));
    EXPECT_TRUE(secondEscaped) << "Escape left the second box open";
    EXPECT_TRUE(firstEscaped) << "Escape left the first box open";
    EXPECT_TRUE(steadily([&] { return probe.activeWindow() == summary.winId(); }))
        << "the window manager's active window " << probe.title(probe.activeWindow()).toStdString();
    summary.hide();
    AppContext::setMainWindow(nullptr);
}

// A job's failure told over the main window while one of the main window's own dialogs is open (the user in the
// date format while an export fails): the box stands above the dialog with the keyboard, and once Escape typed
// on the display closes it the keyboard is back in the dialog, at the field that had it.
TEST_F(KeyboardReturnOnDisplayChild, AFailureToldWhileADialogIsOpenGivesTheKeyboardBackToTheDialog)
{
    MainWindow& w = shownWatchedWindow();
    ASSERT_TRUE(XvfbTest::exposed(&w));
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    ASSERT_TRUE(probe.connected());
    QDialog dialog(&w);
    dialog.setWindowTitle(QStringLiteral("Dialog"));
    auto* field = new QLineEdit(&dialog);
    dialog.resize(500, 300);
    bool escaped = false;
    bool back = false;
    QTimer::singleShot(0, [&] {
        const ClosedOnLeaving leaving;
        field->setFocus(Qt::OtherFocusReason);
        EXPECT_TRUE(steadily([&] { return probe.activeWindow() == dialog.winId(); }));
        QTimer::singleShot(0, [&] {
            const ClosedOnLeaving boxLeaving;
            const QPointer<QWidget> box = boxLeaving.box();
            ASSERT_TRUE(box && box != &dialog);
            expectOverWithTheKeyboard(probe, box, dialog, QLatin1String(kFailureOverADialogShot));
            escaped = escapeOn(box);
        });
        UserAsker().critical(UserAsker::boxOwner(&w), QStringLiteral("Export"),
                             QStringLiteral("The export has failed."));
        back = steadily([&] { return probe.activeWindow() == dialog.winId() && QApplication::focusWidget() == field; });
        EXPECT_TRUE(back) << "the window manager's active window " << probe.title(probe.activeWindow()).toStdString()
                          << ", the program's "
                          << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                          : "none");
        dialog.reject();
    });
    dialog.exec();
    EXPECT_TRUE(escaped) << "Escape left the box open";
    AppContext::setMainWindow(nullptr);
}

TEST_F(KeyboardReturnOnDisplayChild, ABoxThatEndsWhileTheUserIsInAnotherProgramLeavesTheKeyboardThere)
{
    MainWindow& w = shownWatchedWindow();
    ASSERT_TRUE(XvfbTest::exposed(&w));
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    ASSERT_TRUE(probe.connected());
    // Another program's window (another client of the display server).
    const quint32 otherWindow = probe.showPlainWindow();
    ASSERT_TRUE(eventually([&] { return probe.clientWindows().contains(otherWindow); }));
    const struct {
        const char* name;
        std::function<QWidget*()> show;
        std::function<void(QWidget*)> end;
    } boxes[] = {
        {"a wait wheel",
         [&]() -> QWidget* {
             auto* wheel = new LoadingWheel(&w, false);
             wheel->setText(QStringLiteral("Please wait"));
             wheel->show();
             return wheel;
         },
         [](QWidget* box) { static_cast<LoadingWheel*>(box)->ondestroy(); }},
        {"a dialog holding the main window",
         [&]() -> QWidget* {
             auto* dialog = new HoldingDialog(&w);
             dialog->resize(300, 200);
             dialog->show();
             return dialog;
         },
         [](QWidget* box) {
             box->hide();
             box->deleteLater();
         }},
    };
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.name);
        // The user works in the main window (chosen in a task list), a box comes up...
        probe.requestActivation(w.winId());
        ASSERT_TRUE(steadily([&] { return probe.activeWindow() == w.winId(); }));
        QWidget* shown = box.show();
        ASSERT_TRUE(XvfbTest::exposed(shown));
        ASSERT_TRUE(steadily([&] { return probe.activeWindow() == shown->winId(); }));
        // ... and the user goes to the other program before it ends.
        probe.requestActivation(otherWindow);
        ASSERT_TRUE(steadily([&] { return probe.activeWindow() == otherWindow; }));
        box.end(shown);
        // The keyboard stays with the other program, also for as long as the program would ask again.
        QElapsedTimer watched;
        watched.start();
        quint64 taken = 0;
        while (watched.elapsed() < 4000 && !taken) {
            if (probe.activeWindow() != otherWindow)
                taken = probe.activeWindow();
            QTest::qWait(20);
        }
        EXPECT_EQ(taken, 0u) << "the keyboard went to " << probe.title(taken).toStdString();
    }
    probe.destroyWindow(otherWindow);
    AppContext::setMainWindow(nullptr);
}

// A wait over a dialog of the main window, as a purge's over its configuration: once the wait is gone, the
// keyboard goes back to the dialog, to the widget that had it, whether the window manager gives it back itself or
// leaves it at no window of those it looks after (as it does at times when two waits over the dialog end at once).
TEST_F(KeyboardReturnOnDisplayChild, AWaitOverADialogGivesTheKeyboardBackToTheDialog)
{
    MainWindow& w = shownWatchedWindow();
    ASSERT_TRUE(XvfbTest::exposed(&w));
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    ASSERT_TRUE(probe.connected());
    QDialog dialog(&w);
    auto* field = new QLineEdit(&dialog);
    dialog.resize(300, 200);
    dialog.open();
    ASSERT_TRUE(XvfbTest::exposed(&dialog));
    field->setFocus(Qt::MouseFocusReason);
    const auto atDialog = [&] {
        return probe.activeWindow() == dialog.winId() && probe.inputFocus() == dialog.winId()
               && QApplication::focusWidget() == field;
    };
    ASSERT_TRUE(steadily(atDialog));
    for (const bool leftAtNoWindow : {false, true}) {
        SCOPED_TRACE(leftAtNoWindow ? "left at no window" : "given back by the window manager");
        auto* wheel = new LoadingWheel(&dialog, false);
        wheel->setText(QStringLiteral("Please wait"));
        wheel->show();
        ASSERT_TRUE(XvfbTest::exposed(wheel));
        ASSERT_TRUE(steadily([&] { return probe.activeWindow() == wheel->winId(); }));
        wheel->ondestroy();
        quint32 apart = 0;
        if (leftAtNoWindow) {
            // Once the window manager has passed the keyboard on (done with the wheel's end), it is at no window of
            // its.
            EXPECT_TRUE(XvfbTest::windowManagerCaughtUp(probe, &dialog));
            apart = probe.takeKeyboardPastTheWindowManager();
        }
        EXPECT_TRUE(steadily(atDialog)) << "the keyboard is at " << probe.inputFocus() << ", the window manager's "
                                        << "active window " << probe.activeWindow() << ", the dialog "
                                        << dialog.winId();
        const QVector<uint32_t> stacking = probe.stackingOrder();
        EXPECT_GT(stacking.indexOf(static_cast<uint32_t>(dialog.winId())),
                  stacking.indexOf(static_cast<uint32_t>(w.winId())));
        if (apart)
            probe.destroyWindow(apart);
    }
    dialog.hide();
    AppContext::setMainWindow(nullptr);
}

// The fixture above, its connections made to wait for another program's lock far longer than the looks at a wait
// take.
class LongWaitsOnDisplayChild : public KeyboardReturnOnDisplayChild {
protected:
    void SetUp() override
    {
        m_timeout = std::make_unique<apptest::BusyTimeoutScope>(10 * 60 * 1000);
        KeyboardReturnOnDisplayChild::SetUp();
    }
    void TearDown() override
    {
        KeyboardReturnOnDisplayChild::TearDown();
        m_timeout.reset();
    }

    std::unique_ptr<apptest::BusyTimeoutScope> m_timeout;
};

// A date format applied while another program holds the settings file: the wait stands whole over the date format
// dialog from its first paint, with the keyboard; once the file is free it goes and the keyboard is back in the
// dialog, whose Escape still closes it.
TEST_F(LongWaitsOnDisplayChild, TheDateFormatsWaitStandsWholeOverItsDialog)
{
    MainWindow& w = shownWatchedWindow();
    ASSERT_TRUE(XvfbTest::exposed(&w));
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    ASSERT_TRUE(probe.connected());
    // A refusal is recorded rather than shown.
    RecordingAsker asker;
    AppContext::setUserAsker(&asker);
    ConfDateTime::getInstance();
    w.onEditDateTime();
    QPointer<ConfDateTime> dialog = ConfDateTime::existingInstance();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(steadily([&] { return probe.activeWindow() == dialog->winId(); }));
    auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("cBxDateFormatChoice"));
    auto* apply = dialog->findChild<QPushButton*>(QStringLiteral("pBtnAddAndApplyDate"));
    ASSERT_TRUE(combo && apply);
    combo->setCurrentIndex(combo->currentIndex() == 0 ? 1 : 0);
    combo->setFocus(Qt::MouseFocusReason);
    auto lock = std::make_unique<apptest::HeldFileLock>(Settings::dataBasePath(), apptest::HeldFileLock::Exclusive);
    apply->click();
    QPointer<LoadingWheel> wheel;
    ASSERT_TRUE(eventually([&] {
        wheel = dialog->findChild<LoadingWheel*>();
        return wheel && wheel->isVisible();
    })) << "no wait was shown";
    ASSERT_TRUE(XvfbTest::exposed(wheel.data()));
    QLabel* text = wheel->messageLabel();
    EXPECT_EQ(text->text(), QCoreApplication::translate("ConfDateTime", "DCT_MOT_SETTINGS_FILE_HELD"));
    // Whole: the message as tall as its lines need at its width, the box within the screen.
    EXPECT_GE(text->height(),
              text->hasHeightForWidth() ? text->heightForWidth(text->width()) : text->sizeHint().height());
    EXPECT_LE(QFontMetrics(text->font()).horizontalAdvance(text->text()), text->contentsRect().width());
    EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(probe.geometry(wheel->winId())));
    EXPECT_TRUE(probe.geometry(wheel->winId()).contains(probe.geometry(dialog->winId()).center()))
        << "the wait stands off its dialog";
    expectOverWithTheKeyboard(probe, wheel, *dialog, QLatin1String(kDateFormatWaitShot));
    lock.reset();
    EXPECT_TRUE(eventually([&] { return !wheel || !wheel->isVisible(); })) << "the wait stayed";
    EXPECT_EQ(asker.warnings, QStringList()) << "the format was not stored once the file was free";
    EXPECT_TRUE(steadily([&] {
        return probe.activeWindow() == dialog->winId() && QApplication::focusWidget() == combo;
    })) << "the window manager's active window "
        << probe.title(probe.activeWindow()).toStdString();
    ASSERT_TRUE(input().keys({QStringLiteral("Escape")}));
    EXPECT_TRUE(eventually([&] { return !dialog || !dialog->isVisible(); })) << "Escape left the dialog open";
    ConfDateTime::deleteInstance();
    AppContext::setUserAsker(nullptr);
    AppContext::setMainWindow(nullptr);
}

TEST_F(KeyboardReturnOnDisplayChild, AProgressGoneBeforeTheWindowManagerShowedItNeverTakesTheKeys)
{
    MainWindow& w = shownWatchedWindow();
    ASSERT_TRUE(XvfbTest::exposed(&w));
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    ASSERT_TRUE(probe.connected());
    HoldingDialog progress(&w);
    progress.setWindowTitle(QStringLiteral("Progress"));
    progress.resize(300, 200);
    HoldingDialog summary(&w);
    summary.setWindowTitle(QStringLiteral("Summary"));
    auto* field = new QLineEdit(&summary);
    summary.resize(300, 200);
    // Every window the program came to send its keys to, and whether it was hidden then.
    QStringList told;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &summary, [&told](QWindow* focus) {
        if (focus && !focus->isVisible())
            told << focus->title();
    });
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        // A run that ends at once: the wait goes as the progress shows, before the window manager has shown the
        // progress, which hides again before it came on screen; the summary follows.
        auto* wheel = new LoadingWheel(&w, false);
        wheel->setText(QStringLiteral("Please wait"));
        wheel->show();
        ASSERT_TRUE(XvfbTest::exposed(wheel));
        progress.show();
        wheel->ondestroy();
        progress.hide();
        summary.show();
        field->setFocus(Qt::OtherFocusReason);
        const auto atSummary = [&] {
            return probe.activeWindow() == summary.winId() && probe.inputFocus() == summary.winId()
                   && QGuiApplication::focusWindow() == summary.windowHandle();
        };
        EXPECT_TRUE(steadily(atSummary)) << "the keyboard is at \"" << probe.title(probe.inputFocus()).toStdString()
                                         << "\", the program's window for keys \""
                                         << (QGuiApplication::focusWindow()
                                                 ? QGuiApplication::focusWindow()->title().toStdString()
                                                 : std::string("none"))
                                         << "\"";
        // Once the window manager has handled all the program asked before, a late show of the progress would have
        // taken the keyboard. (Qt may pass the keys through the hidden progress for a moment, on a focus event of
        // the server's sent before the hide; where they stay is what counts.)
        EXPECT_TRUE(XvfbTest::windowManagerCaughtUp(probe, &summary));
        EXPECT_TRUE(steadily(atSummary)) << "the program's window for keys went to \""
                                         << (QGuiApplication::focusWindow()
                                                 ? QGuiApplication::focusWindow()->title().toStdString()
                                                 : std::string("none"))
                                         << "\" (hidden on the way: " << told.join(QStringLiteral(", ")).toStdString()
                                         << ")";
        summary.hide();
        ASSERT_TRUE(steadily([&] { return probe.activeWindow() == w.winId(); }));
    }
    AppContext::setMainWindow(nullptr);
}

// Why the tests on a desktop of their own cannot run here; null when they can.
const char* missingForADesktop()
{
    return XvfbTest::missingForTyping(kKeyboardShotsVariable);
}

TEST(KeyboardReturnOnDisplay, EveryBoxAndWaitGivesTheKeyboardBackToTheMainWindow)
{
    if (const char* missing = missingForADesktop())
        GTEST_SKIP() << missing;
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("KeyboardReturnOnDisplayChild.EveryBox*"),
                                                       kKeyboardShotsVariable, QStringLiteral(KELVO_ARTIFACTS_DIR),
                                                       {QLatin1String(kShot)}, 110000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
}

TEST(KeyboardReturnOnDisplay, TheArchiveChecksWaitStandsOverTheMainWindowAndEscapeStopsIt)
{
    if (const char* missing = missingForADesktop())
        GTEST_SKIP() << missing;
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("KeyboardReturnOnDisplayChild.TheArchiveChecks*"),
                                                       kKeyboardShotsVariable, QStringLiteral(KELVO_ARTIFACTS_DIR),
                                                       {QLatin1String(kArchiveCheckShot)}, 110000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
}

TEST(KeyboardReturnOnDisplay, TheMainWindowsDialogsStandOverItAndEscapeGivesTheKeyboardBack)
{
    if (const char* missing = missingForADesktop())
        GTEST_SKIP() << missing;
    XvfbTest::childShots(QStringLiteral("KeyboardReturnOnDisplayChild.TheMainWindowsDialogs*"), kKeyboardShotsVariable,
                         QStringLiteral(KELVO_ARTIFACTS_DIR), {}, 110000);
}

TEST(KeyboardReturnOnDisplay, ABoxOpenWhenADialogTakesTheMainWindowKeepsTheKeyboard)
{
    if (const char* missing = missingForADesktop())
        GTEST_SKIP() << missing;
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("KeyboardReturnOnDisplayChild.ABoxOpenWhen*"),
                                                       kKeyboardShotsVariable, QStringLiteral(KELVO_ARTIFACTS_DIR),
                                                       {QLatin1String(kBoxOverSummaryShot)}, 110000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
}

TEST(KeyboardReturnOnDisplay, AWaitOverADialogGivesTheKeyboardBackToTheDialog)
{
    if (const char* missing = missingForADesktop())
        GTEST_SKIP() << missing;
    XvfbTest::childShots(QStringLiteral("KeyboardReturnOnDisplayChild.AWaitOverADialog*"), kKeyboardShotsVariable,
                         QStringLiteral(KELVO_ARTIFACTS_DIR), {}, 110000);
}

TEST(KeyboardReturnOnDisplay, ABoxThatEndsWhileTheUserIsInAnotherProgramLeavesTheKeyboardThere)
{
    if (const char* missing = missingForADesktop())
        GTEST_SKIP() << missing;
    XvfbTest::childShots(QStringLiteral("KeyboardReturnOnDisplayChild.ABoxThatEnds*"), kKeyboardShotsVariable,
                         QStringLiteral(KELVO_ARTIFACTS_DIR), {}, 110000);
}

TEST(KeyboardReturnOnDisplay, TheDateFormatsWaitStandsWholeOverItsDialog)
{
    if (const char* missing = missingForADesktop())
        GTEST_SKIP() << missing;
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("LongWaitsOnDisplayChild.TheDateFormats*"),
                                                       kKeyboardShotsVariable, QStringLiteral(KELVO_ARTIFACTS_DIR),
                                                       {QLatin1String(kDateFormatWaitShot)}, 110000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
}

TEST(KeyboardReturnOnDisplay, AProgressGoneBeforeTheWindowManagerShowedItNeverTakesTheKeys)
{
    if (const char* missing = missingForADesktop())
        GTEST_SKIP() << missing;
    XvfbTest::childShots(QStringLiteral("KeyboardReturnOnDisplayChild.AProgressGone*"), kKeyboardShotsVariable,
                         QStringLiteral(KELVO_ARTIFACTS_DIR), {}, 110000);
}

} // namespace

TEST(KeyboardReturnOnDisplay, TwoBoxesAtOnceOverAHeldMainWindowEachKeepTheKeyboardUntilClosed)
{
    if (const char* missing = missingForADesktop())
        GTEST_SKIP() << missing;
    const QVector<QImage> shots = XvfbTest::childShots(
        QStringLiteral("KeyboardReturnOnDisplayChild.TwoBoxesAtOnce*"), kKeyboardShotsVariable,
        QStringLiteral(KELVO_ARTIFACTS_DIR), {QLatin1String(kSecondBoxShot), QLatin1String(kFirstBoxAgainShot)},
        110000);
    ASSERT_EQ(shots.size(), 2);
    EXPECT_FALSE(shots.at(0).isNull());
    EXPECT_FALSE(shots.at(1).isNull());
}

TEST(KeyboardReturnOnDisplay, AFailureToldWhileADialogIsOpenGivesTheKeyboardBackToTheDialog)
{
    if (const char* missing = missingForADesktop())
        GTEST_SKIP() << missing;
    const QVector<QImage> shots = XvfbTest::childShots(
        QStringLiteral("KeyboardReturnOnDisplayChild.AFailureToldWhileADialog*"), kKeyboardShotsVariable,
        QStringLiteral(KELVO_ARTIFACTS_DIR), {QLatin1String(kFailureOverADialogShot)}, 110000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
}
