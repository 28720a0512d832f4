// The archive configuration dialog and the archive progress dialog, and the order of archive file names.
#include "DatabaseCommandsFixture.h"
#include "HeldWriteTransaction.h"
#include "OtherProgramTransaction.h"

#include "controllerstree/ControllerTreePanel.h"
#include "controllerstree/ControllersTree.h"
#include "maintenance/OptnDbArchive.h"
#include "resultwindows/ResultsWindow.h"
#include "widgets/AppContext.h"
#include "widgets/ControllersDbLoadingWheelImportExport.h"
#include "widgets/DbArchiveConfigurationDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QSlider>
#include <QTabWidget>

namespace {

// Records the refusals instead of showing them.
class RecordingArchiveDialog : public DbArchiveConfigurationDialog {
public:
    using DbArchiveConfigurationDialog::DbArchiveConfigurationDialog;
    // One entry per refused input, so a test can tell a single warning from none or from a
    // repeated one.
    QStringList warnings;

protected:
    void warnIncorrectInput(const QString& text) override { warnings << text; }
};

// Adds nothing to the fixture but a suite name of its own; SetUp has already loaded the settings
// and a results database when a test body starts.
class ArchiveDialogsTest : public DatabaseCommandsFixture {};

// The table relies on the defaults of a new ParamOptnDbArchive, 6 months kept and 12 months before
// an archive, so each case builds its own parameters and dialog. A refused entry leaves both
// numbers alone and puts the field back to the value it had.
TEST_F(ArchiveDialogsTest, MonthsKeptNeverExceedTheMonthsThatMakeAnArchiveDue)
{
    struct Case {
        const char* field;
        const char* typed;
        quint32 keep; // afterwards
        quint32 archive; // afterwards
        const char* shown; // the field's text afterwards
        // Equals the archive months in each case, so the slider offers no value that the typed
        // field would refuse.
        int sliderMaximum;
        bool warned;
    };
    // Equal numbers are allowed on both sides: keeping 12 of 12 passes and 13 is refused; lowering
    // the archive months to 6 passes with 6 kept, and 5 is refused. Zero months kept is a valid
    // entry, not a missing one.
    const Case cases[] = {
        {"edMonthKeep", "12", 12, 12, "12", 12, false}, {"edMonthKeep", "13", 6, 12, "6", 12, true},
        {"edMonthKeep", "0", 0, 12, "0", 12, false},    {"edMonthArchive", "6", 6, 6, "6", 6, false},
        {"edMonthArchive", "5", 6, 12, "12", 12, true},
    };
    for (const Case& c : cases) {
        ParamOptnDbArchive parameters;
        RecordingArchiveDialog dialog(&parameters);
        auto* field = dialog.findChild<QLineEdit*>(QLatin1String(c.field));
        field->setText(QLatin1String(c.typed));
        // setText does not emit editingFinished, which Qt sends on Return or loss of focus, so the
        // end of the typing is signalled by hand.
        emit field->editingFinished();
        EXPECT_EQ(parameters.m_uiResultKeep, c.keep) << c.field << c.typed;
        EXPECT_EQ(parameters.m_uiResultArchive, c.archive) << c.field << c.typed;
        EXPECT_EQ(field->text(), QLatin1String(c.shown)) << c.field << c.typed;
        auto* slider = dialog.findChild<QSlider*>(QStringLiteral("sliderBdArchive"));
        EXPECT_EQ(slider->maximum(), c.sliderMaximum) << c.field << c.typed;
        // The slider follows the typed number, and stays on 6 when the entry is refused.
        EXPECT_EQ(slider->value(), static_cast<int>(c.keep)) << c.field << c.typed;
        EXPECT_EQ(dialog.warnings.size(), c.warned ? 1 : 0) << c.field << c.typed;
    }
}

// The dialog works on the caller's parameters through the pointer it was given: each edit shows in
// them at once, with no accept in between.
TEST_F(ArchiveDialogsTest, SliderSwitchAndFolderEditTheParametersInPlace)
{
    // Stays in scope for the whole test, because the explanation is compared with English phrases.
    shelltest::EnglishTranslation english;
    ParamOptnDbArchive parameters;
    RecordingArchiveDialog dialog(&parameters);
    // The months can be edited only once the archive trigger is switched on, and it is off by
    // default.
    EXPECT_FALSE(dialog.monthsWidget()->isEnabled());
    const QString infoBefore = dialog.infoLabel()->text();
    EXPECT_TRUE(infoBefore.contains(QStringLiteral("older than 12 months"))) << infoBefore.toStdString();
    EXPECT_TRUE(infoBefore.contains(QStringLiteral("last 6 months"))) << infoBefore.toStdString();
    // Setting the value emits valueChanged as a drag would. 9 lies under the maximum of 12, so
    // only the months kept change, and the field and the explanation follow.
    dialog.findChild<QSlider*>(QStringLiteral("sliderBdArchive"))->setValue(9);
    EXPECT_EQ(parameters.m_uiResultKeep, 9u);
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("edMonthKeep"))->text(), QStringLiteral("9"));
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("edMonthArchive"))->text(), QStringLiteral("12"));
    EXPECT_TRUE(dialog.infoLabel()->text().contains(QStringLiteral("last 9 months")));

    // click() toggles the box and emits its signals as a user's click does, so the dialog's own
    // handling runs.
    dialog.findChild<QCheckBox*>(QStringLiteral("cbActivateArchiveTrigger"))->click();
    EXPECT_TRUE(parameters.m_bActivateEnableTrigger);
    EXPECT_TRUE(dialog.monthsWidget()->isEnabled());
    auto* folder = dialog.findChild<QLineEdit*>(QStringLiteral("lineEditArchiveDirectory"));
    EXPECT_EQ(folder->text(), ParamOptnDbArchive::defaultArchiveDirectory());
    // A folder that does not exist is taken over as typed; entering it is no error at this point.
    folder->setText(QStringLiteral("/not/made/yet"));
    emit folder->editingFinished();
    EXPECT_EQ(parameters.m_sArchiveDirectory, QStringLiteral("/not/made/yet"));
}

TEST_F(ArchiveDialogsTest, SizeTextOfTheExplanation)
{
    // Zero gives an empty text and sizes under 1024 have no unit. Values are cut, not rounded:
    // 1073741823 is one byte short of 1Go and reads 1023Mo, and 1717986918 is just under 1.6 times
    // 1073741824 and reads 1.5Go.
    const struct {
        qint64 bytes;
        const char* text;
    } cases[] = {
        {0, ""}, {500, "500"}, {1024, "1Ko"}, {1073741823, "1023Mo"}, {1073741824, "1Go"}, {1717986918, "1.5Go"}};
    for (const auto& c : cases)
        EXPECT_EQ(DbArchiveConfigurationDialog::sizeText(c.bytes), QLatin1String(c.text)) << c.bytes;
}

TEST_F(ArchiveDialogsTest, PurgeEmptiesTheResultsAndTellsItsEnd)
{
    // One row in each of the two tables, so that finding them empty at the end proves the purge
    // removed something.
    apptest::runSql(loaded(), {QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, "
                                              "res_resNum, res_date) VALUES ('a', 'b', 1, '2024-01-01T00:00:00')"),
                               QStringLiteral("INSERT INTO PsetInfo_table (Pset_GUIDFirstPart, Pset_GUIDSecondPart) "
                                              "VALUES ('p', 'q')")});
    ParamOptnDbArchive parameters;
    // The purge tells its end in a box over the dialog, recorded here.
    AppContext::setUserAsker(&m_script);
    RecordingArchiveDialog dialog(&parameters);
    // wait() sees only signals emitted while it runs, so the test counts on the purge ending after
    // purgeCurrentDb has returned.
    QSignalSpy finished(&dialog, &DbArchiveConfigurationDialog::sg_purgeDbFinished);
    dialog.purgeCurrentDb();
    ASSERT_TRUE(finished.wait(20000));
    // The box may come after the signal, so it is polled for instead of being expected at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_script.acknowledged.size() == 1; }, 5000));
    // The asker is global while m_script belongs to this test, so the pointer is taken back before
    // the fixture goes.
    AppContext::setUserAsker(nullptr);
    // SELECT 1 gives one value per row, so an empty list means an empty table.
    for (const char* table : {"Result_table", "PsetInfo_table"})
        EXPECT_TRUE(
            apptest::selectColumn(loaded(), QStringLiteral("SELECT 1 FROM %1").arg(QLatin1String(table))).isEmpty())
            << table;
}

// A main window that keeps its archive configuration dialog open, as the user leaves it.
class KeptArchiveDialogWindow : public MainWindow {
public:
    // Becomes null by itself if the dialog is deleted, so the test never keeps a dangling pointer.
    QPointer<DbArchiveConfigurationDialog> dialog;
    void openArchiveDialog(DbArchiveConfigurationDialog* opened) override
    {
        dialog = opened;
        // show() returns at once, so the command that opens the dialog gives control back to the
        // test while the dialog stays open.
        opened->show();
    }
};

// A purge that another program's hold of the results file stops (Abort on its wait) or fails (held past its wait)
// leaves the file as it was: its own box is the one box of that hold, and the controllers tree is not read again (a
// read would meet the same hold, and tell it in a second box once given up).
TEST_F(ArchiveDialogsTest, APurgeThatAHoldStopsOrFailsIsToldOnceAndTheTreeIsNotReadAgain)
{
    // The factory gives the tree a row to count, and the result is the row that must survive both
    // purges.
    apptest::runSql(loaded(), {QStringLiteral("INSERT INTO Factory_table VALUES ('Plant', '')"),
                               QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, "
                                              "res_resNum, res_date) VALUES ('a', 'b', 1, '2024-01-01T00:00:00')")});
    AppContext::setUserAsker(&m_script);
    // Built here because the fixture's window() makes a plain MainWindow; the asker, prompts and
    // old database manager are set as it does.
    KeptArchiveDialogWindow w;
    w.setAsker(&m_script);
    w.setPrompts(m_prompts.get());
    w.setOldDatabaseManager(&m_manager);
    w.onNewResultWindow(0);
    w.show();
    ASSERT_FALSE(w.resultWindows().isEmpty());
    ControllerTreePanel* panel = w.resultWindows().first()->getControllerTreePanel();
    // The tree is filled in the background, so its row count serves as the reference only once the
    // rebuild is over.
    ASSERT_TRUE(eventually([&] { return panel->getControllersTree() && !panel->isRebuilding(); }));
    const int factories = panel->getControllersTree()->rowCount();
    ASSERT_GT(factories, 0);
    // Its tab shown: a change of the file is read at once.
    w.findChild<QTabWidget*>(QStringLiteral("TabResults"))->setCurrentWidget(w.resultWindows().first());
    ASSERT_TRUE(panel->isVisible());
    const struct {
        const char* what;
        int busyTimeoutMs; // the first outlasts the test: only Abort ends the wait
        // True when the test clicks Abort itself; otherwise the 100 ms busy time-out ends the
        // purge.
        bool abort;
    } cases[] = {{"stopped", 600000, true}, {"held past its wait", 100, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_script.criticals.clear();
        m_script.acknowledged.clear();
        apptest::BusyTimeoutScope timeout(c.busyTimeoutMs);
        w.onDatabaseArchiveConfiguration();
        const QPointer<DbArchiveConfigurationDialog> dialog = w.dialog;
        ASSERT_FALSE(dialog.isNull());
        // Taken only after the dialog is open, so that the purge, not the opening, is what meets
        // the hold.
        apptest::OtherProgramTransaction holder(loaded(), {QStringLiteral("SELECT 1")},
                                                QStringLiteral("BEGIN EXCLUSIVE"));
        ASSERT_TRUE(holder.inside()) << holder.said();
        QSignalSpy finished(dialog.data(), &DbArchiveConfigurationDialog::sg_purgeDbFinished);
        // Each read of the tree announces itself with this signal, so counting from before the
        // purge catches a read begun at any moment after it.
        QSignalSpy reads(panel, &ControllerTreePanel::startLoadingWheel);
        dialog->purgeCurrentDb();
        if (c.abort) {
            QPointer<LoadingWheel> wheel;
            ASSERT_TRUE(eventually([&] {
                wheel = dialog->findChild<LoadingWheel*>();
                return wheel && wheel->abortButton()->isVisible();
            })) << "the purge's wait was never told";
            wheel->abortButton()->click();
        }
        // The polling above runs the event loop and may already have delivered the signal, which
        // wait() would then miss; hence the count is looked at first.
        ASSERT_TRUE(finished.count() > 0 || finished.wait(60000));
        EXPECT_FALSE(finished.first().at(0).toBool());
        // The end signal can precede both the removal of the wheel and the box, so both are waited
        // for before anything is counted.
        ASSERT_TRUE(eventually([&] {
            return dialog->findChildren<LoadingWheel*>().isEmpty()
                   && m_script.criticals.size() + m_script.acknowledged.size() > 0;
        }));
        EXPECT_EQ(reads.count(), 0) << "the tree was read again under the same hold";
        // A read of the tree ends (given up under the short busy time-out's hold) before anything is judged.
        const auto read = [panel] {
            QSignalSpy built(panel, &ControllerTreePanel::stopLoadingWheel);
            EXPECT_TRUE(!panel->isRebuilding() || built.wait(60000));
        };
        // Under the 100 ms time-out a read gives up while the hold lasts, so it can be waited for
        // here. Under 600000 ms it would outlast the 60 s wait, so the stopped case releases the
        // hold first.
        if (!c.abort)
            read();
        EXPECT_TRUE(holder.end(QStringLiteral("ROLLBACK"))) << holder.said();
        read();
        // Counts both kinds of box together, so a second one of either kind fails. The next check
        // tells them apart: Abort ends in an acknowledged box, the time-out in a critical one.
        EXPECT_EQ(m_script.criticals.size() + m_script.acknowledged.size(), 1)
            << m_script.criticals.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(m_script.acknowledged.size(), c.abort ? 1 : 0);
        EXPECT_EQ(panel->getControllersTree()->rowCount(), factories);
        EXPECT_EQ(apptest::selectColumn(loaded(), QStringLiteral("SELECT COUNT(*) FROM Result_table")).value(0).toInt(),
                  1);
        // Closes this dialog before the next case asks for the configuration again.
        dialog->reject();
    }
    AppContext::setUserAsker(nullptr);
}

TEST_F(ArchiveDialogsTest, ProgressDialogCountsAndTurnsClosingIntoAStopRequest)
{
    // Allocated on the heap and watched through a QPointer because ondestroy() deletes the dialog
    // at the end of the test.
    QPointer<ControllersDbLoadingWheelImportExport> dialog = new ControllersDbLoadingWheelImportExport(nullptr);
    QSignalSpy stops(dialog.data(), &ControllersDbLoadingWheelImportExport::sg_closeRequest);
    dialog->setTransfertMode(TRANSFER_ARCHIVE);
    EXPECT_EQ(dialog->transferMode(), TRANSFER_ARCHIVE);
    dialog->show();
    // The first call gives the total and the second the number done, shown as 25/40. Nothing was
    // announced for the controllers, so their line is a bare 0 without a total.
    dialog->onNbDataCountChange(TABLE_RESULTS, 40);
    dialog->onNbDataChange(TABLE_RESULTS, 25);
    dialog->onNbDataChange(TABLE_PSET_INFO, 3);
    const QString text = dialog->messageLabel()->text();
    EXPECT_TRUE(text.contains(QStringLiteral("Results: </span>25/40<br>"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Controllers: </span>0<br>"))) << text.toStdString();

    // Both ways of closing only emit the request: two calls give two signals, and the dialog stays
    // visible until ondestroy().
    dialog->reject();
    dialog->close();
    EXPECT_EQ(stops.count(), 2);
    EXPECT_TRUE(dialog->isVisible());
    dialog->onAbort();
    // With its minimum also at 0, a QProgressBar whose maximum is 0 shows a busy indicator instead
    // of a percentage.
    EXPECT_EQ(dialog->progressBar()->maximum(), 0);
    dialog->ondestroy();
    // No event loop runs between the two lines, so the deletion has to be immediate, not deferred.
    EXPECT_TRUE(dialog.isNull());
}

// The stamp is day, month, year, hour, minute, second, so comparing the names as text would not
// give their order in time. 15 March comes before 1 February, two stamps one second apart are
// still told apart, and neither a folder nor the text before the stamp counts.
TEST(ArchiveFileNames, NewestStampFirstWhateverComesBeforeIt)
{
    QStringList names{QStringLiteral("/a/Archive_datas_01_02_2024_10_00_00.db"), QStringLiteral("other.db"),
                      QStringLiteral("Archive_x_15_03_2024_09_30_00.db"),
                      QStringLiteral("Archive_datas_01_02_2024_10_00_01.db")};
    OptnDbArchive::sortArchiveFilesByDate(names);
    EXPECT_EQ(names, (QStringList{"Archive_x_15_03_2024_09_30_00.db", "Archive_datas_01_02_2024_10_00_01.db",
                                  "/a/Archive_datas_01_02_2024_10_00_00.db", "other.db"}));
    EXPECT_EQ(OptnDbArchive::archiveDateFromFileName(QStringLiteral("/f/Archive_d_25_03_2024_14_05_09.db")),
              QDateTime(QDate(2024, 3, 25), QTime(14, 5, 9)));
    // A name without a stamp gives an invalid date; such a name came last in the sorted list
    // above.
    EXPECT_FALSE(OptnDbArchive::archiveDateFromFileName(QStringLiteral("plain.db")).isValid());
}

} // namespace
