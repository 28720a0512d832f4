// The widget, window and process helpers of Utils, offscreen: tables, combo items, clearing a form, window
// geometry in the user's settings file, the debug text dialog, closing the top-level windows, and the watchdog
// process, which is stopped by its own process id only.
#include "settings/IniSettings.h"
#include "utils/Utils.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <iterator>
#include <memory>
#include <vector>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace utilswidgetstest {

namespace {

// The application, with the user's settings in a folder of the test's own (set before the settings file is
// first opened, by whichever test of the program comes first).
void ensureApplication()
{
    // Static, so that the folder outlives every test that reads or writes settings and is removed
    // only when the program ends.
    static QTemporaryDir config;
    // A static initialiser runs once, so later calls leave the variable alone. It stands after
    // config, whose path it needs.
    static const bool configSet = qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    (void)configSet;
    if (!QApplication::instance()) {
        static int argc = 1;
        static char name[] = "utils_widgets";
        static char* argv[] = {name, nullptr};
        static QApplication* app = new QApplication(argc, argv);
        (void)app;
    }
}

TEST(UtilsWidgets, TreeTableAndComboHelpers)
{
    ensureApplication();
    QTreeWidget tree;
    tree.setColumnCount(3);
    auto* item = new QTreeWidgetItem(&tree);
    // The result is the number of columns of the tree, here 3, and each of them must have taken
    // the brush.
    EXPECT_EQ(Utils::setTreeItemBackground(&tree, item, QBrush(Qt::yellow)), 3);
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(item->background(column).color(), QColor(Qt::yellow));
    // Without a tree there are no columns to count, so the answer is 0. Without an item the tree's
    // 3 columns are still counted, although there is nothing to paint.
    EXPECT_EQ(Utils::setTreeItemBackground(nullptr, item, QBrush(Qt::red)), 0);
    EXPECT_EQ(Utils::setTreeItemBackground(&tree, nullptr, QBrush(Qt::red)), 3);

    QTableWidget table(4, 2);
    table.setItem(0, 0, new QTableWidgetItem(QStringLiteral("a")));
    // The table starts with 2 columns and one filled cell: the call must widen it to 5, hide the
    // header, stretch the last section and let the others follow their contents.
    Utils::initTableColumns(&table, 5);
    EXPECT_EQ(table.columnCount(), 5);
    EXPECT_TRUE(table.horizontalHeader()->isHidden());
    EXPECT_TRUE(table.horizontalHeader()->stretchLastSection());
    EXPECT_EQ(table.horizontalHeader()->sectionResizeMode(0), QHeaderView::ResizeToContents);
    // Clearing drops the rows but keeps the 5 columns, so a table can be filled again without
    // setting up its columns a second time.
    Utils::clearTable(&table);
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_EQ(table.columnCount(), 5);

    QComboBox combo;
    combo.addItem(QStringLiteral("before"));
    // The values given are zero-based and stored as they are in the item data, while the text
    // counts from one: 0 reads " : 1" and 3 reads " : 4". The items go behind the one already
    // there.
    Utils::fillTighteningUnitCombo(&combo, {0, 3});
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("before"));
    EXPECT_TRUE(combo.itemText(1).endsWith(QStringLiteral(" : 1")));
    EXPECT_TRUE(combo.itemText(2).endsWith(QStringLiteral(" : 4")));
    EXPECT_EQ(combo.itemData(1).toInt(), 0);
    EXPECT_EQ(combo.itemData(2).toInt(), 3);
    EXPECT_FALSE(combo.itemIcon(1).isNull());
    // An empty list adds nothing and does not clear the combo either.
    Utils::fillTighteningUnitCombo(&combo, {});
    EXPECT_EQ(combo.count(), 3);

    QComboBox choices;
    // The first flag decides whether the item is added at all, the second whether it can be
    // chosen. With the first false the combo stays empty, whatever the second says.
    Utils::addComboItem(&choices, false, true, QStringLiteral("never"), 1);
    EXPECT_EQ(choices.count(), 0);
    Utils::addComboItem(&choices, true, true, QStringLiteral("one"), 1);
    Utils::addComboItem(&choices, true, false, QStringLiteral("three"), 3);
    // Inserted at index 1, between "one" and "three", so that the data reads 1, 2, 3 and equals i
    // + 1 in the loop below.
    Utils::insertComboItem(&choices, true, false, 1, QStringLiteral("two"), 2);
    Utils::addComboItem(nullptr, true, true, QStringLiteral("none"), 0);
    ASSERT_EQ(choices.count(), 3);
    const QStringList texts{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")};
    // QComboBox has no call that tells whether an item is enabled; the flag is read from the
    // QStandardItemModel the combo uses by default.
    const auto* model = qobject_cast<QStandardItemModel*>(choices.model());
    ASSERT_NE(model, nullptr);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(choices.itemText(i), texts.at(i));
        EXPECT_EQ(choices.itemData(i).toInt(), i + 1);
        const bool enabled = i == 0;
        EXPECT_EQ(model->item(i)->isEnabled(), enabled) << i;
        // Checked in both directions: a disabled item must have the red background and the enabled
        // one must not.
        EXPECT_EQ(choices.itemData(i, Qt::BackgroundRole).value<QBrush>().color() == QColor(Qt::red), !enabled) << i;
    }
}

TEST(UtilsWidgets, ButtonTextIsShortenedWithDotsOnlyWhenItDoesNotFit)
{
    ensureApplication();
    QPushButton button;
    button.resize(400, 30);
    Utils::setElidedButtonText(&button, QStringLiteral("Fits"));
    EXPECT_EQ(button.text(), QStringLiteral("Fits"));
    const QString longText = QStringLiteral("A text far too long for the narrow button it is given");
    button.resize(80, 30);
    Utils::setElidedButtonText(&button, longText);
    EXPECT_TRUE(button.text().endsWith(QStringLiteral("...")));
    // With the three dots taken off, what is left must be the untouched beginning of the full
    // text.
    EXPECT_TRUE(longText.startsWith(button.text().chopped(3)));
    EXPECT_LT(button.text().size(), longText.size());
    // Too narrow for any character: no text at all, and the call returns.
    button.resize(5, 30);
    Utils::setElidedButtonText(&button, longText);
    EXPECT_TRUE(button.text().isEmpty());
}

TEST(UtilsWidgets, ClearFieldsByKindAmongTheFormsChildren)
{
    ensureApplication();
    // One row for each kind passed to clearFields, with the fields it must empty: 0 empties all
    // four sorts, 1 to 4 one sort each, and values outside that range, here 5 and -1, leave the
    // form alone.
    const struct {
        int kind;
        bool buttons;
        bool checks;
        bool edits;
        bool trees;
    } cases[] = {
        {0, true, true, true, true},      {1, true, false, false, false}, {2, false, true, false, false},
        {3, false, false, true, false},   {4, false, false, false, true}, {5, false, false, false, false},
        {-1, false, false, false, false},
    };
    for (const auto& c : cases) {
        QWidget form;
        // The widget handed to clearFields has no children. The fields sit in its sibling, so they
        // are only emptied if the search covers the form around the widget and goes deeper than
        // its direct children.
        auto* member = new QWidget(&form);
        auto* inner = new QWidget(&form);
        auto* button = new QPushButton(QStringLiteral("b"), inner);
        auto* label = new QPushButton(QStringLiteral("label"), inner);
        // Buttons are emptied unless this property marks them as a label. Line edits work the
        // other way round: only one marked "editable" is emptied, and the unmarked one below keeps
        // its text.
        label->setProperty("pBtnType", QStringLiteral("label"));
        auto* check = new QCheckBox(inner);
        check->setChecked(true);
        auto* edit = new QLineEdit(QStringLiteral("typed"), inner);
        edit->setProperty("lEdType", QStringLiteral("editable"));
        auto* fixed = new QLineEdit(QStringLiteral("fixed"), inner);
        auto* tree = new QTreeWidget(inner);
        // Given the tree as its parent, the item becomes a top-level item that the tree owns, so
        // there is something to clear.
        new QTreeWidgetItem(tree);
        Utils::clearFields(member, c.kind);
        EXPECT_EQ(button->text().isEmpty(), c.buttons) << c.kind;
        EXPECT_EQ(label->text(), QStringLiteral("label")) << c.kind;
        EXPECT_EQ(!check->isChecked(), c.checks) << c.kind;
        EXPECT_EQ(edit->text().isEmpty(), c.edits) << c.kind;
        EXPECT_EQ(fixed->text(), QStringLiteral("fixed")) << c.kind;
        EXPECT_EQ(tree->topLevelItemCount() == 0, c.trees) << c.kind;
    }
}

TEST(UtilsWidgets, WindowGeometryAndStateKeptInTheUsersSettingsFile)
{
    ensureApplication();
    const QString file = IniSettings::filePath();
    EXPECT_EQ(file, qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Kelvo/settings.ini"));
    QMainWindow never;
    never.setObjectName(QStringLiteral("NeverSaved"));
    never.setGeometry(10, 20, 300, 200);
    // Nothing was stored under this name and suffix, so restoring must leave the geometry set just
    // before as it is.
    Utils::restoreWindowSettings(&never, QStringLiteral("_x"));
    EXPECT_EQ(never.geometry(), QRect(10, 20, 300, 200));
    // Null widgets must be accepted by both calls; returning is the check.
    Utils::saveWindowSettings(nullptr, QString());
    Utils::restoreWidgetGeometry(nullptr, QString());

    QByteArray state;
    {
        QMainWindow window;
        window.setObjectName(QStringLiteral("ResultsWindow"));
        auto* bar = new QToolBar(&window);
        bar->setObjectName(QStringLiteral("bar"));
        window.addToolBar(Qt::LeftToolBarArea, bar);
        window.setGeometry(40, 50, 420, 310);
        window.show();
        // Taken right before saving, with the same version number 0 the stored state is compared
        // with: the version is part of the bytes, so another one would make the comparison below
        // fail.
        state = window.saveState(0);
        Utils::saveWindowSettings(&window, QStringLiteral("_main"));
        QWidget panel;
        panel.setObjectName(QStringLiteral("Panel"));
        panel.setGeometry(5, 6, 150, 120);
        Utils::saveWidgetGeometry(&panel, QString());
    }
    QSettings stored(file, QSettings::IniFormat);
    // The group is the object name followed by the suffix, so "ResultsWindow" with "_main" gives
    // "ResultsWindow_main". An empty suffix leaves the bare name, as for the panel.
    EXPECT_FALSE(stored.value(QStringLiteral("ResultsWindow_main/geometry")).toByteArray().isEmpty());
    EXPECT_EQ(stored.value(QStringLiteral("ResultsWindow_main/state")).toByteArray(), state);
    EXPECT_FALSE(stored.value(QStringLiteral("Panel/geometry")).toByteArray().isEmpty());
    // Only the geometry is kept for a plain widget; toolbar and dock state exists for a
    // QMainWindow alone.
    EXPECT_FALSE(stored.contains(QStringLiteral("Panel/state")));

    QMainWindow again;
    again.setObjectName(QStringLiteral("ResultsWindow"));
    auto* bar = new QToolBar(&again);
    // restoreState finds toolbars by their object name, so the new bar must bear the name of the
    // saved one.
    bar->setObjectName(QStringLiteral("bar"));
    // Put at the top on purpose: finding it on the left afterwards shows that the stored state was
    // applied.
    again.addToolBar(Qt::TopToolBarArea, bar);
    Utils::restoreWindowSettings(&again, QStringLiteral("_main"));
    EXPECT_EQ(again.size(), QSize(420, 310));
    EXPECT_EQ(again.toolBarArea(bar), Qt::LeftToolBarArea);
    QWidget panel;
    panel.setObjectName(QStringLiteral("Panel"));
    Utils::restoreWidgetGeometry(&panel, QString());
    EXPECT_EQ(panel.size(), QSize(150, 120));
}

TEST(UtilsWidgets, MainWindowDebugDialogAndClosingTheTopLevels)
{
    ensureApplication();
    // Expected before this test creates its own main window, so tests that ran earlier in the
    // program must have destroyed theirs.
    EXPECT_EQ(Utils::getMainWindow(), nullptr);
    QWidget plain;
    QMainWindow main;
    // The plain widget is a top-level too, but it is no QMainWindow and must be passed over.
    EXPECT_EQ(Utils::getMainWindow(), &main);

    // The debug dialog: its form, closed here by its OK button; it is destroyed when it closes.
    QPointer<QDialog> seen;
    QString shown;
    // Queued before the dialog opens, because showDebugInfo returns only once the dialog is
    // closed. The timer fires inside the dialog's own event loop, where the dialog is the active
    // modal widget.
    QTimer::singleShot(0, [&seen, &shown] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen = dialog;
        // The text is noted only when name, size and layout are right. Otherwise shown stays empty
        // and the comparison after the call fails.
        if (dialog->objectName() == QLatin1String("DialogDebugInfo") && dialog->size() == QSize(900, 600)
            && dialog->findChild<QLayout*>(QStringLiteral("verticalLayout")))
            shown = dialog->findChild<QTextEdit*>(QStringLiteral("textEdit"))->toPlainText();
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        // Without the expected button box the dialog is rejected instead, so that a changed form
        // fails the test rather than leaving it blocked.
        if (buttons && buttons->orientation() == Qt::Horizontal)
            buttons->button(QDialogButtonBox::Ok)->click();
        else
            dialog->reject();
    });
    Utils::showDebugInfo(QStringLiteral("debug text"));
    EXPECT_EQ(shown, QStringLiteral("debug text"));
    QTest::qWait(0);
    // Deferred deletions wait for control to return to an event loop, and a test body has none
    // running around it. They are sent by hand here, which clears the QPointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(seen.isNull());

    const char* kept[] = {"CtrlViewLayout",   "CtrlViewMenuLayout", "BacklightDlgLayout", "DlgUserInfoBoxLayout",
                          "QQuickWidgetMain", "DlgSynchroBt",       "DlgMsgRimBackup"};
    // The first pass calls returnToCtrlView, the second returnToHomePageStation, each with a fresh
    // set of windows.
    for (int station = 0; station < 2; ++station) {
        std::vector<std::unique_ptr<QWidget>> windows;
        for (const char* name : kept) {
            windows.emplace_back(new QWidget);
            windows.back()->setObjectName(QLatin1String(name));
        }
        windows.emplace_back(new QWidget);
        windows.back()->setObjectName(QStringLiteral("Other"));
        // The vector owns the dialog; the raw pointer is kept to read its result later.
        auto* pin = new QDialog;
        pin->setObjectName(QStringLiteral("DlgPinCode"));
        windows.emplace_back(pin);
        for (auto& w : windows)
            w->show();
        if (station)
            Utils::returnToHomePageStation(true);
        else
            Utils::returnToCtrlView();
        for (std::size_t i = 0; i < std::size(kept); ++i) {
            const bool ctrlView = QByteArray(kept[i]).startsWith("CtrlView");
            // The listed windows stay open in both passes, except the two whose names start with
            // "CtrlView", which the station pass closes as well.
            EXPECT_EQ(windows.at(i)->isVisible(), !(station && ctrlView)) << kept[i] << " " << station;
        }
        // The index just behind the listed names is the window called "Other", which both calls
        // must close.
        EXPECT_FALSE(windows.at(std::size(kept))->isVisible());
        EXPECT_EQ(pin->result(), QDialog::Rejected);
        EXPECT_FALSE(pin->isVisible());
    }
}

// A copy of a program that runs for a while, under a name of the test's own, so that two processes of that name
// can run: the watchdog started here and a process the test starts itself.
class WatchDog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        ASSERT_TRUE(m_dir.isValid());
        m_program = m_dir.filePath(QStringLiteral("kelvowatchdog"));
        // If sleep is not found the path is empty, the copy fails and the test stops here.
        ASSERT_TRUE(QFile::copy(QStandardPaths::findExecutable(QStringLiteral("sleep")), m_program));
        QFile::setPermissions(m_program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void TearDown() override
    {
        // Stops a watchdog that a failed assertion left running, before the folder holding its
        // program is removed with the fixture.
        if (Utils::watchDogProcessId() > 0)
            Utils::stopWatchDogProcess(QStringLiteral("kelvowatchdog"));
    }

    // Tells from /proc whether a process is still running. A process that has gone has no stat
    // file, and one that has ended without being reaped counts as stopped.
    static bool runs(qint64 pid)
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray line = stat.readAll();
        // The line looks like "1234 (name) S 1 ...". The state letter stands two characters after
        // the last closing bracket; the last one is taken because the name may itself contain
        // brackets. Z marks a zombie.
        return line.mid(line.lastIndexOf(')') + 2, 1) != "Z";
    }

    QTemporaryDir m_dir;
    QString m_program;
};

TEST_F(WatchDog, StoppedByItsOwnProcessIdOnlyAnotherOfTheSameNameRuns)
{
    // Runs the same executable as the watchdog, so a stop that went by image name would end this
    // process too.
    QProcess other;
    other.start(m_program, {QStringLiteral("60")});
    ASSERT_TRUE(other.waitForStarted(10000));

    // The watchdog's arguments are its service name and its threshold: "sleep 60 1" runs a minute.
    Utils::startWatchDogProcess(m_program, QStringLiteral("60"), 1);
    const qint64 pid = Utils::watchDogProcessId();
    ASSERT_GT(pid, 0);
    EXPECT_NE(pid, other.processId());
    EXPECT_TRUE(runs(pid));

    // Another image name stops nothing.
    Utils::stopWatchDogProcess(QStringLiteral("othername"));
    EXPECT_TRUE(runs(pid));
    // A refused stop must also keep the recorded id, or the stop with the right name below would
    // have nothing to go by.
    EXPECT_EQ(Utils::watchDogProcessId(), pid);
    Utils::stopWatchDogProcess(QStringLiteral("kelvowatchdog"));
    EXPECT_EQ(Utils::watchDogProcessId(), 0);
    EXPECT_FALSE(runs(pid));
    EXPECT_EQ(other.state(), QProcess::Running);
    // Once stopped, a second stop has nothing to end.
    Utils::stopWatchDogProcess(QStringLiteral("kelvowatchdog"));
    EXPECT_EQ(other.state(), QProcess::Running);
    // This process belongs to the test, so it is ended and waited for here, before its QProcess is
    // destroyed.
    other.kill();
    other.waitForFinished(10000);
}

TEST_F(WatchDog, MissingProgramStartsNothing)
{
    // A failed start must leave the id at 0, the same value as after a stop.
    Utils::startWatchDogProcess(m_dir.filePath(QStringLiteral("missing")), QStringLiteral("svc"), 5);
    EXPECT_EQ(Utils::watchDogProcessId(), 0);
    // Nothing started: nothing is stopped.
    Utils::stopWatchDogProcess(QStringLiteral("missing"));
}

} // namespace

} // namespace utilswidgetstest
