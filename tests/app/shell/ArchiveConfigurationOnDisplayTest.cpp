// The database archive configuration on a real X display with a window manager (this test program runs itself
// again on an X server of its own with openbox): opened from the main window's menu entry, the database purged
// from it as a user does (the button clicked on the display, OK typed on the question, Return on the box that
// tells the end). Afterwards the dialog stands above the main window with the keyboard, and Escape typed closes
// it; a screenshot after the purge goes into the build tree's artifacts. A purge beside another program's read: its
// wait box sits over the dialog, no wider, with the keyboard, and Escape on it stops the purge, told as a stop.
#include "DatabaseCommandsFixture.h"
#include "DesktopSession.h"
#include "DisplayInput.h"
#include "EventWait.h"
#include "HeldFileLock.h"
#include "QuestionBoxesOnDisplay.h"
#include "ReturnTypingAsker.h"

#include "widgets/AppContext.h"
#include "widgets/DbArchiveConfigurationDialog.h"
#include "widgets/KeyboardReturn.h"
#include "widgets/LoadingWheel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace archiveconfigurationondisplaytest {

namespace {

const char* const kShotsVariable = "KELVO_ARCHIVE_CONFIGURATION_SHOTS";
const char* const kShot = "archive-configuration-after-purge.png";
const char* const kWaitShot = "archive-configuration-purge-waits.png";
const char* const kWarningShot = "archive-configuration-months-refused.png";

// Whether the condition comes to hold and still holds a moment later (the window manager passes the keyboard
// from a closed box to the next window by way of no window).
template <typename Condition>
bool settled(Condition condition)
{
    return EventWait::until(condition, 20000) && (QTest::qWait(300), condition());
}

// Whether the window comes to have the keyboard and still has it once the window manager has handled all the
// program asked of it before.
bool settledAt(XvfbTest::DisplayProbe& probe, QWidget* window)
{
    const auto at = [&] { return window && probe.activeWindow() == window->winId(); };
    return EventWait::until(at, 20000) && XvfbTest::windowManagerCaughtUp(probe, window) && at();
}

DbArchiveConfigurationDialog* shownDialog()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<DbArchiveConfigurationDialog*>(window); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// A box or a wait of the program still on the screen.
bool boxShown()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && (qobject_cast<QMessageBox*>(window) || qobject_cast<LoadingWheel*>(window)))
            return true;
    return false;
}

class ArchiveConfigurationOnDisplayChild : public DatabaseCommandsFixture {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kShotsVariable))
            GTEST_SKIP() << "run by ArchiveConfigurationOnDisplay on an X display of its own";
        DatabaseCommandsFixture::SetUp();
    }
    // The main window, served by asker, then the archive configuration opened from its menu entry, with the
    // keyboard for the program and the window manager; null when one of them did not come.
    QPointer<DbArchiveConfigurationDialog> openConfiguration(shelltest::ReturnTypingAsker& asker,
                                                             XvfbTest::DisplayProbe& probe)
    {
        MainWindow& w = window();
        asker.serve(w);
        EXPECT_TRUE(XvfbTest::exposed(&w));
        EXPECT_TRUE(probe.connected());
        w.activateWindow();
        auto* entry = w.findChild<QAction*>(QStringLiteral("actionDatabaseArchiveConfiguration"));
        if (!settledAt(probe, &w) || entry == nullptr)
            return nullptr;
        entry->trigger();
        const QPointer<DbArchiveConfigurationDialog> dialog = shownDialog();
        if (dialog.isNull() || !settledAt(probe, dialog.data()))
            return nullptr;
        return dialog;
    }
};

TEST_F(ArchiveConfigurationOnDisplayChild, AfterThePurgeTheDialogStandsAboveTheMainWindowWithTheKeyboard)
{
    shelltest::ReturnTypingAsker asker;
    MainWindow& w = window();
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    XvfbTest::DisplayInput input(QProcessEnvironment::systemEnvironment());
    const QPointer<DbArchiveConfigurationDialog> dialog = openConfiguration(asker, probe);
    ASSERT_FALSE(dialog.isNull());

    // Purge the database, clicked; OK typed on the question; Return typed on the box that tells the end.
    auto* purge = dialog->findChild<QPushButton*>(QStringLiteral("btnPurgeCurrentDb"));
    ASSERT_NE(purge, nullptr);
    ASSERT_TRUE(input.click(purge->mapToGlobal(purge->rect().center())));
    const auto told = [&] { return asker.acknowledged.size() + asker.informations.size(); };
    ASSERT_TRUE(EventWait::until([&] { return told() == 1 && !boxShown(); }, 60000))
        << asker.confirmations.size() << " question(s), " << told() << " end(s) told";
    EXPECT_EQ(asker.acknowledged.size(), 1) << "the end told over the dialog";
    EXPECT_EQ(asker.confirmations.size(), 1);
    EXPECT_TRUE(asker.unanswered.isEmpty()) << asker.unanswered.join(QStringLiteral(", ")).toStdString();
    ASSERT_FALSE(dialog.isNull());

    // The dialog above the main window, with the keyboard, for the program and the window manager alike.
    EXPECT_TRUE(settled([&] {
        return QApplication::activeWindow() == dialog && probe.activeWindow() == dialog->winId();
    })) << "the window manager's active window is \""
        << probe.title(probe.activeWindow()).toStdString() << "\"";
    const QVector<uint32_t> stacking = probe.stackingOrder();
    EXPECT_GT(stacking.indexOf(static_cast<uint32_t>(dialog->winId())),
              stacking.indexOf(static_cast<uint32_t>(w.winId())));
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPixmap shot = screen ? screen->grabWindow(0) : QPixmap();
    EXPECT_TRUE(!shot.isNull()
                && shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(kShot)));

    // Escape typed closes it, and the keyboard is back in the main window.
    ASSERT_TRUE(input.keys({QStringLiteral("Escape")}));
    EXPECT_TRUE(EventWait::until([&] { return dialog.isNull() || !dialog->isVisible(); }, 10000));
    EXPECT_TRUE(settledAt(probe, &w));
    w.setAsker(&m_script);
    AppContext::setUserAsker(nullptr);
    AppContext::setMainWindow(nullptr);
}

TEST_F(ArchiveConfigurationOnDisplayChild, APurgeBesideAReadWaitsOverTheDialogAndEscapeStopsIt)
{
    apptest::runSql(loaded(), {QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, "
                                              "res_resNum, res_date) VALUES ('a', 'b', 1, '2024-01-01T00:00:00')")});
    shelltest::ReturnTypingAsker asker;
    MainWindow& w = window();
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    XvfbTest::DisplayInput input(QProcessEnvironment::systemEnvironment());
    const QPointer<DbArchiveConfigurationDialog> dialog = openConfiguration(asker, probe);
    ASSERT_FALSE(dialog.isNull());

    apptest::HeldReadThread read(loaded());
    read.take();
    auto* purge = dialog->findChild<QPushButton*>(QStringLiteral("btnPurgeCurrentDb"));
    ASSERT_TRUE(input.click(purge->mapToGlobal(purge->rect().center())));
    QPointer<LoadingWheel> wheel;
    ASSERT_TRUE(EventWait::until(
        [&] {
            wheel = dialog->findChild<LoadingWheel*>();
            return wheel && wheel->isVisible() && wheel->abortButton()->isVisible();
        },
        30000))
        << "the purge's wait was never told";
    ASSERT_TRUE(settled([&] { return probe.activeWindow() == wheel->winId(); }));
    const QRect box = probe.geometry(wheel->winId());
    const QRect over = probe.geometry(dialog->winId());
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPixmap shot = screen ? screen->grabWindow(0) : QPixmap();
    EXPECT_TRUE(!shot.isNull()
                && shot.save(qEnvironmentVariable(kShotsVariable) + QLatin1Char('/') + QLatin1String(kWaitShot)));
    const QPoint offCentre = box.center() - over.center();
    EXPECT_LE(offCentre.manhattanLength(), 40)
        << "the box at " << box.x() << ", " << box.y() << ", the dialog at " << over.x() << ", " << over.y();
    EXPECT_LE(box.width(), over.width());
    // Its text whole.
    const QLabel* text = wheel->messageLabel();
    EXPECT_GE(text->height(), text->heightForWidth(text->width()));

    // Escape on it: the purge stops, told as a stop over the dialog (Return typed on it), every result kept.
    ASSERT_TRUE(input.keys({QStringLiteral("Escape")}));
    ASSERT_TRUE(EventWait::until([&] { return asker.acknowledged.size() == 1 && !boxShown(); }, 60000))
        << asker.criticals.join(QStringLiteral(", ")).toStdString();
    read.release();
    EXPECT_TRUE(asker.criticals.isEmpty()) << asker.criticals.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(asker.acknowledged.value(0),
              QCoreApplication::translate("dbarchiveconfigurationdialog", "DCT_MOT_PURGE_DATABASE")
                  + QStringLiteral(": ")
                  + QCoreApplication::translate("dbarchiveconfigurationdialog", "DCT_MOT_PURGE_STOPPED"));
    EXPECT_EQ(apptest::selectColumn(loaded(), QStringLiteral("SELECT COUNT(*) FROM Result_table")).value(0).toInt(), 1);
    EXPECT_TRUE(settledAt(probe, dialog.data()));
    ASSERT_TRUE(input.keys({QStringLiteral("Escape")}));
    EXPECT_TRUE(EventWait::until([&] { return dialog.isNull() || !dialog->isVisible(); }, 10000));
    // The stop's box closed by the Return typed on it, not by the asker at its bound.
    EXPECT_TRUE(asker.unanswered.isEmpty()) << asker.unanswered.join(QStringLiteral(", ")).toStdString();
    w.setAsker(&m_script);
    AppContext::setUserAsker(nullptr);
    AppContext::setMainWindow(nullptr);
}

// The real boxes of the program's asker, the warnings counted.
class WarningCountingAsker : public UserAsker {
public:
    void warning(QWidget* parent, const QString& title, const QString& text) override
    {
        ++warnings;
        UserAsker::warning(parent, title, text);
    }
    int warnings = 0;
};

// A number of months to keep typed beyond the months that trigger the archive, ended with Tab or Return: one
// warning stands over the dialog with the keyboard, Escape closes it, and the dialog is still open with the
// keyboard, its field showing the number it kept.
TEST_F(ArchiveConfigurationOnDisplayChild, AMonthsNumberRefusedIsWarnedOnceOverTheDialog)
{
    shelltest::ReturnTypingAsker asker;
    XvfbTest::DisplayProbe probe(qgetenv("DISPLAY"));
    XvfbTest::DisplayInput input(QProcessEnvironment::systemEnvironment());
    WarningCountingAsker boxes;
    for (const char* key : {"Tab", "Return"}) {
        SCOPED_TRACE(key);
        const QPointer<DbArchiveConfigurationDialog> dialog = openConfiguration(asker, probe);
        ASSERT_FALSE(dialog.isNull());
        AppContext::setUserAsker(&boxes);
        boxes.warnings = 0;
        auto* keep = dialog->findChild<QLineEdit*>(QStringLiteral("edMonthKeep"));
        auto* activate = dialog->findChild<QCheckBox*>(QStringLiteral("cbActivateArchiveTrigger"));
        ASSERT_TRUE(keep && activate);
        if (!keep->isEnabled()) {
            ASSERT_TRUE(input.click(activate->mapToGlobal(QPoint(8, activate->height() / 2))));
        }
        ASSERT_TRUE(settled([&] { return keep->isEnabled(); }));
        const QString kept = keep->text();
        ASSERT_TRUE(input.click(keep->mapToGlobal(keep->rect().center())));
        ASSERT_TRUE(settled([&] { return QApplication::focusWidget() == keep; }));
        ASSERT_TRUE(input.keys({QStringLiteral("ctrl+a")}) && input.type(QStringLiteral("999")));
        ASSERT_TRUE(settled([&] { return keep->text() == QStringLiteral("999"); }));

        bool overTheDialog = false;
        bool closedByEscape = false;
        QTimer watch;
        // Since when the box now open waits for the keyboard: one that never has it is closed in the end (its own
        // loop would hold the test to its bound), told as not closed by Escape.
        QElapsedTimer waiting;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) {
                waiting.invalidate();
                return;
            }
            if (probe.activeWindow() != box->winId()) {
                if (!waiting.isValid())
                    waiting.start();
                else if (waiting.hasExpired(XvfbTest::kWaitMs))
                    box->done(QMessageBox::Ok);
                return;
            }
            waiting.invalidate();
            watch.stop();
            XvfbTest::saveScreen(kShotsVariable, QLatin1String(kWarningShot),
                                 probe.framedGeometryOnceFramed(box->winId()));
            const QVector<uint32_t> stacking = probe.stackingOrder();
            overTheDialog = stacking.indexOf(static_cast<uint32_t>(box->winId()))
                            > stacking.indexOf(static_cast<uint32_t>(dialog->winId()));
            const QPointer<QMessageBox> shown(box);
            if (input.keys({QStringLiteral("Escape")}))
                closedByEscape = EventWait::until([&] { return shown.isNull() || !shown->isVisible(); }, 10000);
            if (shown && shown->isVisible())
                shown->done(QMessageBox::Ok);
            watch.start(50);
        });
        watch.start(50);
        ASSERT_TRUE(input.keys({QLatin1String(key)}));
        EXPECT_TRUE(EventWait::until([&] { return boxes.warnings > 0 && !boxShown(); }, 20000));
        QTest::qWait(1000);
        watch.stop();
        EXPECT_EQ(boxes.warnings, 1);
        EXPECT_TRUE(overTheDialog);
        EXPECT_TRUE(closedByEscape);
        ASSERT_FALSE(dialog.isNull());
        EXPECT_TRUE(dialog->isVisible()) << "the dialog closed";
        EXPECT_EQ(keep->text(), kept);
        EXPECT_TRUE(settledAt(probe, dialog.data()))
            << "the keyboard is at " << probe.title(probe.activeWindow()).toStdString();
        for (QWidget* box : QApplication::topLevelWidgets())
            if (auto* open = qobject_cast<QMessageBox*>(box); open && open->isVisible())
                open->done(QMessageBox::Ok);
        AppContext::setUserAsker(&asker);
        if (dialog)
            dialog->reject();
        ASSERT_TRUE(EventWait::until([&] { return dialog.isNull() || !dialog->isVisible(); }, 10000));
    }
    window().setAsker(&m_script);
    AppContext::setUserAsker(nullptr);
    AppContext::setMainWindow(nullptr);
}

// Runs the child test of that name on a desktop of its own; it saves the shot named.
void runChild(const char* name, const char* shot)
{
    if (const char* missing = XvfbTest::missingForTyping(kShotsVariable))
        GTEST_SKIP() << missing;
    const QVector<QImage> shots = XvfbTest::childShots(
        QStringLiteral("ArchiveConfigurationOnDisplayChild.") + QLatin1String(name), kShotsVariable,
        QStringLiteral(KELVO_ARTIFACTS_DIR), {QLatin1String(shot)}, 110000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots.at(0).isNull());
}

TEST(ArchiveConfigurationOnDisplay, AfterThePurgeTheDialogStandsAboveTheMainWindowWithTheKeyboard)
{
    runChild("AfterThePurgeTheDialogStandsAboveTheMainWindowWithTheKeyboard", kShot);
}

TEST(ArchiveConfigurationOnDisplay, APurgeBesideAReadWaitsOverTheDialogAndEscapeStopsIt)
{
    runChild("APurgeBesideAReadWaitsOverTheDialogAndEscapeStopsIt", kWaitShot);
}

TEST(ArchiveConfigurationOnDisplay, AMonthsNumberRefusedIsWarnedOnceOverTheDialog)
{
    runChild("AMonthsNumberRefusedIsWarnedOnceOverTheDialog", kWarningShot);
}

} // namespace

} // namespace archiveconfigurationondisplaytest
