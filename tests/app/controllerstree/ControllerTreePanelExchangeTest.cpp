// Controller export and import from the controllers tree panel over made results databases: a controller file
// written from one database and read into another at a working area (both checked through connections of their
// own), the overwrite questions answered through the asker, zip files, the file dialog cancelled, and the ends
// the job reports.
#include "ControllersTreeBuildFixture.h"
#include "FakeTreePanelDialogs.h"
#include "HeldUntilShutdown.h"
#include "HeldWriteTransaction.h"
#include "LogCapture.h"
#include "OtherProgramTransaction.h"
#include "RecordingAsker.h"

#include "controllerstree/ControllerTreePanel.h"
#include "controllerstree/RightClickTreeView.h"
#include "maintenance/OptnDbImportExport.h"
#include "widgets/AppContext.h"
#include "widgets/ControllersDbLoadingWheelImportExport.h"
#include "widgets/ExportSaveFile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <optional>

namespace controllerstreetest {
namespace panelexchangetest {

namespace {

QString panelText(const char* key)
{
    return QCoreApplication::translate("ControllerTreePanel", key);
}

// Notes, at each box that tells a job's end, whether a job's progress box was still there beside it.
class ProgressNotingAsker : public RecordingAsker {
public:
    void critical(QWidget* parent, const QString& title, const QString& text) override
    {
        noteProgress();
        RecordingAsker::critical(parent, title, text);
    }
    bool acknowledge(QWidget* parent, const QString& title, const QString& text) override
    {
        noteProgress();
        return RecordingAsker::acknowledge(parent, title, text);
    }
    QList<bool> progressBeside;

private:
    void noteProgress()
    {
        const QWidgetList widgets = QApplication::allWidgets();
        progressBeside << std::any_of(widgets.begin(), widgets.end(), [](QWidget* widget) {
            return qobject_cast<ControllersDbLoadingWheelImportExport*>(widget) != nullptr;
        });
    }
};

class PanelExchange : public MadeDatabase {
protected:
    void SetUp() override
    {
        MadeDatabase::SetUp();
        AppContext::setUserAsker(&m_asker);
    }
    void TearDown() override
    {
        m_panel.reset();
        AppContext::setUserAsker(nullptr);
        MadeDatabase::TearDown();
    }

    ControllerTreePanel& panel()
    {
        m_panel = std::make_unique<ControllerTreePanel>();
        m_panel->setDialogs(&m_dialogs);
        QSignalSpy built(m_panel.get(), &ControllerTreePanel::stopLoadingWheel);
        m_panel->loadModel();
        EXPECT_TRUE(built.wait(20000));
        return *m_panel;
    }
    void select(std::initializer_list<int> rows)
    {
        FilteredTreeItem* item = itemAt(*m_panel->getControllersTree(), rows);
        ASSERT_NE(item, nullptr);
        m_panel->onTreeItemSelect(m_panel->getControllersTree()->findIndex(ControllersTree::getSelectionItem(item)));
        ASSERT_EQ(m_panel->getCurrentItem(), item);
    }
    QList<ControllersDbLoadingWheelImportExport*> wheels() const
    {
        return m_panel->findChildren<ControllersDbLoadingWheelImportExport*>();
    }
    // Runs the slot with the file answered in the dialog and waits for the job's end: its progress dialog gone
    // (the panel is told the end as the dialog goes).
    void run(void (ControllerTreePanel::*slot)(), const QString& chosen)
    {
        m_asker.files = {chosen};
        (m_panel.get()->*slot)();
        ASSERT_EQ(wheels().size(), 1);
        QElapsedTimer timer;
        timer.start();
        while (!wheels().isEmpty() && timer.elapsed() < 30000)
            QTest::qWait(10);
        ASSERT_TRUE(wheels().isEmpty());
    }
    // The default database replaced by an empty one of the template holding the place G > M > B, and a panel on it.
    void switchToEmptyDatabase()
    {
        m_panel.reset();
        Datas::deleteInstance();
        apptest::copyTemplate(defaultPath());
        apptest::runSql(defaultPath(), {QStringLiteral("INSERT INTO Factory_table VALUES ('G', '')"),
                                        QStringLiteral("INSERT INTO AssemblyLine_table VALUES ('G', 'M', '')"),
                                        QStringLiteral("INSERT INTO WorkingArea_table VALUES ('G', 'M', 'B', '')")});
        loaded();
        panel();
    }
    static QVariantList select(const QString& file, const QString& statement)
    {
        return apptest::selectColumn(file, statement);
    }
    // Controller 4 exported into a file of its own, then the panel on an empty database with its working area
    // chosen: the file; results gets the count of the file's results.
    QString exportedIntoEmptyDatabase(QVariantList& results)
    {
        panel();
        select({0, 0, 0, 1});
        const QString exported = m_folder.file(QStringLiteral("controller4.actrl"));
        run(&ControllerTreePanel::onExportCurrentController, exported);
        results = select(exported, QStringLiteral("SELECT COUNT(*) FROM Result_table"));
        switchToEmptyDatabase();
        select({0, 0, 0});
        return exported;
    }
    // The same, with the results the empty database holds before an import: not those of the file.
    QString exportedIntoEmptyDatabaseHolding(QVariantList& before)
    {
        QVariantList results;
        const QString exported = exportedIntoEmptyDatabase(results);
        before = select(file(), QStringLiteral("SELECT COUNT(*) FROM Result_table"));
        EXPECT_NE(before, results);
        return exported;
    }
    // Starts the import of the file and waits, as long as it runs, until its box shows the note of the key: the box,
    // null when the import ended first.
    // The box grown by the note stands over the middle of the panel's window still.
    QPointer<ControllersDbLoadingWheelImportExport> importShowingNote(const QString& chosen, const char* noteKey)
    {
        m_panel->setGeometry(40, 30, 700, 520);
        m_panel->show();
        m_asker.files = {chosen};
        m_panel->onImportController();
        EXPECT_EQ(wheels().size(), 1);
        if (wheels().size() != 1)
            return nullptr;
        const QString note = QCoreApplication::translate("OptnDbImportExport", noteKey);
        QPointer<ControllersDbLoadingWheelImportExport> wheel = wheels().first();
        const QSize first = wheel->size();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !wheel || wheel->messageLabel()->text().contains(note); }, 30000));
        if (wheel) {
            EXPECT_NE(wheel->size(), first) << "the note took no room";
            const QPoint off = wheel->frameGeometry().center() - m_panel->window()->frameGeometry().center();
            EXPECT_LE(off.manhattanLength(), 2) << "the box's middle " << off.x() << ", " << off.y() << " away";
        }
        return wheel;
    }
    // The import ends, without a failure told, having stored the results counted.
    void expectImportEndsWith(const QVariantList& results)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return wheels().isEmpty(); }, 30000));
        EXPECT_TRUE(m_asker.criticals.isEmpty()) << m_asker.criticals.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(select(file(), QStringLiteral("SELECT COUNT(*) FROM Result_table")), results);
    }

    ProgressNotingAsker m_asker;
    apptest::FakeTreePanelDialogs m_dialogs;
    std::unique_ptr<ControllerTreePanel> m_panel;
};

const QString kControllerRow = QStringLiteral(
    "SELECT ctrl_MAC || '/' || ctrl_serial || '/' || ctrl_name || '/' || ctrl_factory || '>' || ctrl_assemblyLine "
    "|| '>' || ctrl_workingArea FROM Controllers_table");

TEST_F(PanelExchange, AControllerFileCarriesAControllerIntoAnotherDatabaseAtAWorkingArea)
{
    panel();
    select({0, 0, 0, 1}); // controller 4, in Factory > Line 1 > Area 1
    const QString source = file();
    const QString mac = select(source, QStringLiteral("SELECT ctrl_MAC FROM Controllers_table WHERE "
                                                      "ctrl_uniqueIdentifier=4"))
                            .value(0)
                            .toString();
    const QString name = select(source, QStringLiteral("SELECT ctrl_name FROM Controllers_table WHERE "
                                                       "ctrl_uniqueIdentifier=4"))
                             .value(0)
                             .toString();
    const QVariantList results = select(source, QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE "
                                                               "res_cUniqueIdentifier=4"));
    ASSERT_GT(results.value(0).toInt(), 0);
    const QString exported = m_folder.file(QStringLiteral("controller4.actrl"));
    run(&ControllerTreePanel::onExportCurrentController, exported);
    EXPECT_TRUE(m_asker.criticals.isEmpty()) << m_asker.criticals.join(QLatin1Char('\n')).toStdString();
    // The save dialog proposed a dated controller file of that name in the user's data folder.
    ASSERT_EQ(m_asker.fileDialogPlaces.size(), 1);
    const QFileInfo proposed(m_asker.fileDialogPlaces.first());
    EXPECT_EQ(proposed.absolutePath(), AppFolders::dataFolder());
    EXPECT_TRUE(proposed.fileName().startsWith(name + QLatin1Char('_'))) << proposed.fileName().toStdString();
    EXPECT_EQ(proposed.suffix(), QStringLiteral("actrl"));
    EXPECT_EQ(m_asker.fileDialogs.first(),
              panelText("DCT_MOT_CHOOSE_EXPORT_FILE") + QStringLiteral(" *.actrl ") + m_asker.fileDialogPlaces.first());
    // The file holds that controller alone, with its results.
    const QStringList row = select(exported, kControllerRow).value(0).toString().split(QLatin1Char('/'));
    ASSERT_EQ(row.size(), 4);
    EXPECT_EQ(row.at(0), mac);
    EXPECT_EQ(select(exported, QStringLiteral("SELECT COUNT(*) FROM Controllers_table")).value(0).toInt(), 1);
    EXPECT_EQ(select(exported, QStringLiteral("SELECT COUNT(*) FROM Result_table")), results);

    switchToEmptyDatabase();
    select({0, 0, 0}); // the working area G > M > B
    QSignalSpy rebuilt(m_panel.get(), &ControllerTreePanel::stopLoadingWheel);
    run(&ControllerTreePanel::onImportController, exported);
    // The tree is rebuilt with the new controller, nothing selected, its first three levels open.
    ASSERT_TRUE(rebuilt.count() > 0 || rebuilt.wait(20000));
    EXPECT_FALSE(m_panel->getCurrentIndex().isValid());
    ControllersTree* tree = m_panel->getControllersTree();
    FilteredTreeItem* shown = itemAt(*tree, {0, 0, 0, 0});
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->data(QStringLiteral("Name")).toString(), name);
    EXPECT_TRUE(
        m_panel->view()->isExpanded(tree->findIndex(ControllersTree::getSelectionItem(itemAt(*tree, {0, 0, 0})))));
    EXPECT_TRUE(m_asker.criticals.isEmpty()) << m_asker.criticals.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(m_asker.fileDialogs.last(),
              panelText("DCT_MOT_CHOOSE_IMPORT_FILE") + QStringLiteral(" *.actrl;;Zip file (*.zip)"));
    EXPECT_EQ(m_asker.fileDialogPlaces.last(), AppFolders::dataFolder());
    // The other database holds the controller at the working area chosen, with every result.
    const QStringList imported = select(file(), kControllerRow).value(0).toString().split(QLatin1Char('/'));
    ASSERT_EQ(imported.size(), 4);
    EXPECT_EQ(imported.at(0), mac);
    EXPECT_EQ(imported.at(2), name);
    EXPECT_EQ(imported.at(3), QStringLiteral("G>M>B"));
    EXPECT_EQ(select(file(), QStringLiteral("SELECT COUNT(*) FROM Result_table")), results);
    EXPECT_EQ(m_asker.questions, QStringList());
}

// While another program reads the results file, the import's commit waits for it and the box says so; once that
// program ends, the import ends with every result.
TEST_F(PanelExchange, TheBoxTellsAnImportWaitingForAnotherProgramThatReadsTheResultsFile)
{
    QVariantList results;
    const QString exported = exportedIntoEmptyDatabase(results);
    apptest::OtherProgramTransaction reader(file(), {QStringLiteral("SELECT count(*) FROM Result_table")});
    ASSERT_TRUE(reader.inside()) << reader.said();
    const QPointer<ControllersDbLoadingWheelImportExport> wheel = importShowingNote(exported,
                                                                                    "DCT_MOT_RESULTS_FILE_HELD_IMPORT");
    ASSERT_FALSE(wheel.isNull()) << "the import ended while the file was held";
    EXPECT_TRUE(reader.end(QStringLiteral("COMMIT"))) << reader.said();
    expectImportEndsWith(results);
}

// While another program holds the file to import (it writes it, keeping its readers out), the import waits for it
// before it holds anything of the results file, and the box says so; once that program ends, the import ends with
// every result.
TEST_F(PanelExchange, TheBoxTellsAnImportWaitingForAnotherProgramThatHoldsTheImportedFile)
{
    QVariantList results;
    const QString exported = exportedIntoEmptyDatabase(results);
    // The hold outlasts the wait's bound on any machine: it ends when the test lets go.
    apptest::BusyTimeoutScope timeout(600000);
    apptest::OtherProgramTransaction holder(exported, {QStringLiteral("SELECT 1")}, QStringLiteral("BEGIN EXCLUSIVE"));
    ASSERT_TRUE(holder.inside()) << holder.said();
    const QPointer<ControllersDbLoadingWheelImportExport> wheel = importShowingNote(exported,
                                                                                    "DCT_MOT_IMPORT_FILE_HELD");
    ASSERT_FALSE(wheel.isNull()) << "the import ended while the file was held";
    EXPECT_TRUE(holder.end(QStringLiteral("ROLLBACK"))) << holder.said();
    expectImportEndsWith(results);
}

// Escape on the box while the import waits for the file stops the import: nothing is imported, the tree is not
// rebuilt, and the stop is told as the other jobs tell theirs.
TEST_F(PanelExchange, AnImportStoppedByEscapeImportsNothingAndSaysSo)
{
    QVariantList before;
    const QString exported = exportedIntoEmptyDatabaseHolding(before);
    apptest::BusyTimeoutScope timeout(600000);
    apptest::OtherProgramTransaction holder(exported, {QStringLiteral("SELECT 1")}, QStringLiteral("BEGIN EXCLUSIVE"));
    ASSERT_TRUE(holder.inside()) << holder.said();
    QSignalSpy rebuilds(m_panel.get(), &ControllerTreePanel::startLoadingWheel);
    const QPointer<ControllersDbLoadingWheelImportExport> wheel = importShowingNote(exported,
                                                                                    "DCT_MOT_IMPORT_FILE_HELD");
    ASSERT_FALSE(wheel.isNull()) << "the import ended while the file was held";
    QTest::keyClick(wheel.data(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return wheels().isEmpty() && m_asker.boxCount() > 0; }, 30000));
    EXPECT_TRUE(holder.end(QStringLiteral("ROLLBACK"))) << holder.said();
    EXPECT_EQ(m_asker.acknowledged, QStringList{panelText("DCT_MOT_SYSTEM_IMPORT") + QStringLiteral(": ")
                                                + panelText("DCT_MOT_IMPORT_STOPPED")});
    EXPECT_EQ(m_asker.progressBeside, QList<bool>{false});
    EXPECT_TRUE(m_asker.criticals.isEmpty()) << m_asker.criticals.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(rebuilds.count(), 0);
    EXPECT_EQ(select(file(), QStringLiteral("SELECT COUNT(*) FROM Result_table")), before);
}

// Another program holds the results file (its write transaction) or the imported file (all of it) past the import's
// wait: the import gives up, imports nothing, and its box tells why on a line after its text.
TEST_F(PanelExchange, AnImportGivenUpForAHeldFileTellsWhy)
{
    QVariantList before;
    const QString exported = exportedIntoEmptyDatabaseHolding(before);
    // The bound counts busy time-outs: a short one gives up within a second.
    apptest::BusyTimeoutScope timeout(100);
    const struct Case {
        const char* what;
        QString held;
        QString statement;
        QString begin;
        QString why;
    } cases[] = {
        {"the results file", file(), QStringLiteral("INSERT INTO Factory_table VALUES ('H', '')"),
         QStringLiteral("BEGIN IMMEDIATE"), QStringLiteral("Another program holds the results file: ")},
        {"the imported file", exported, QStringLiteral("SELECT 1"), QStringLiteral("BEGIN EXCLUSIVE"),
         QStringLiteral("locked by another program: ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_asker.criticals.clear();
        apptest::OtherProgramTransaction holder(c.held, {c.statement}, c.begin);
        ASSERT_TRUE(holder.inside()) << holder.said();
        run(&ControllerTreePanel::onImportController, exported);
        EXPECT_TRUE(holder.end(QStringLiteral("ROLLBACK"))) << holder.said();
        ASSERT_EQ(m_asker.criticals.size(), 1);
        EXPECT_TRUE(m_asker.criticals.first().startsWith(panelText("DCT_MOT_SYSTEM_IMPORT") + QStringLiteral(": ")
                                                         + panelText("DCT_MOT_DB_NOT_READABLE") + QLatin1Char('\n')
                                                         + c.why))
            << m_asker.criticals.first().toStdString();
        EXPECT_TRUE(m_asker.acknowledged.isEmpty());
        EXPECT_EQ(select(file(), QStringLiteral("SELECT COUNT(*) FROM Result_table")), before);
    }
}

TEST_F(PanelExchange, TheOverwriteQuestionIsAnsweredThroughTheAsker)
{
    panel();
    select({0, 0, 0, 0}); // controller 1
    const QString exported = m_folder.file(QStringLiteral("controller1.actrl"));
    run(&ControllerTreePanel::onExportCurrentController, exported);
    const QVariantList before = select(file(), QStringLiteral("SELECT COUNT(*) FROM Result_table"));
    const struct Case {
        const char* what;
        int button; // index of the answer; -1: the box closed otherwise
        bool told; // a failure box
    } cases[] = {
        {"cancel", 4, false},
        {"yes to all", 1, false},
        {"no to all", 3, false},
    };
    for (const Case& c : cases) {
        m_asker.questions.clear();
        m_asker.choiceDefaults.clear();
        m_asker.choiceAnswers = {c.button};
        // The controller is imported onto itself: its rows exist already. Its place is the destination.
        select({0, 0, 0, 0});
        QSignalSpy imports(m_panel.get(), &ControllerTreePanel::sg_importController);
        QSignalSpy rebuilds(m_panel.get(), &ControllerTreePanel::startLoadingWheel);
        run(&ControllerTreePanel::onImportController, exported);
        // A cancelled import is not followed by a rebuild; a finished one is.
        EXPECT_EQ(rebuilds.count(), c.button == 4 ? 0 : 1) << c.what;
        QSignalSpy built(m_panel.get(), &ControllerTreePanel::stopLoadingWheel);
        if (m_panel->isRebuilding()) {
            ASSERT_TRUE(built.wait(20000)) << c.what;
        }
        ASSERT_EQ(imports.count(), 1) << c.what;
        EXPECT_EQ(imports.first().at(1).toStringList(),
                  (QStringList{QStringLiteral("Factory"), QStringLiteral("Line 1"), QStringLiteral("Area 1")}))
            << c.what;
        ASSERT_FALSE(m_asker.questions.isEmpty()) << c.what;
        EXPECT_TRUE(m_asker.questions.first().endsWith(QStringLiteral(" [&Yes|Yes to &All|&No|N&o to All|Cancel]")))
            << c.what << " " << m_asker.questions.first().toStdString();
        EXPECT_EQ(m_asker.choiceDefaults.first(), 0) << c.what;
        EXPECT_EQ(m_asker.criticals.isEmpty(), !c.told) << c.what;
        // Whatever the answer, the controller's results are there once.
        EXPECT_EQ(select(file(), QStringLiteral("SELECT COUNT(*) FROM Result_table")), before) << c.what;
        EXPECT_EQ(select(file(), QStringLiteral("SELECT COUNT(*) FROM Controllers_table")).value(0).toInt(), 4)
            << c.what;
    }
}

TEST_F(PanelExchange, AZipFileGoesToTheDatabaseImportOnlyWhenImporting)
{
    panel();
    select({0, 0, 0, 1});
    const QStringList place{QStringLiteral("Factory"), QStringLiteral("Line 1"), QStringLiteral("Area 1")};
    QSignalSpy databaseImports(m_panel.get(), &ControllerTreePanel::addKelvo3DB);

    // Import: the configuration window's database import takes the zip file at this place; no job starts.
    const QString zip = m_folder.file(QStringLiteral("export.Zip"));
    m_asker.files = {zip};
    m_panel->onImportController();
    EXPECT_TRUE(wheels().isEmpty());
    ASSERT_EQ(databaseImports.count(), 1);
    EXPECT_EQ(databaseImports.first().at(0).toStringList(), QStringList(place) << zip);

    // Export: a controller file is written under the name with its suffix added; no import is asked for.
    const QString upper = m_folder.file(QStringLiteral("C.ZIP"));
    run(&ControllerTreePanel::onExportCurrentController, upper);
    EXPECT_EQ(databaseImports.count(), 1);
    EXPECT_FALSE(QFileInfo::exists(upper));
    EXPECT_EQ(select(upper + QStringLiteral(".actrl"), QStringLiteral("SELECT COUNT(*) FROM Controllers_table"))
                  .value(0)
                  .toInt(),
              1);
}

TEST_F(PanelExchange, NothingStartsWithoutAFileOrWithoutAnItem)
{
    panel();
    QSignalSpy exports(m_panel.get(), &ControllerTreePanel::sg_exportController);
    QSignalSpy imports(m_panel.get(), &ControllerTreePanel::sg_importController);
    const struct Case {
        const char* what;
        void (ControllerTreePanel::*slot)();
        std::initializer_list<int> rows; // empty: nothing selected
        int dialogs;
        const char* logged;
    } cases[] = {
        {"import cancelled", &ControllerTreePanel::onImportController, {0, 0, 0}, 1, "Choosen file is empty (0)"},
        {"export cancelled",
         &ControllerTreePanel::onExportCurrentController,
         {0, 0, 0, 0},
         1,
         "Choosen file is empty (1)"},
        // The export is for controllers only.
        {"export of an area", &ControllerTreePanel::onExportCurrentController, {0, 0, 0}, 0, nullptr},
        {"import without an item", &ControllerTreePanel::onImportController, {}, 0, nullptr},
    };
    for (const Case& c : cases) {
        if (c.rows.size())
            select(c.rows);
        else
            m_panel->onTreeItemSelect(QModelIndex());
        m_asker.fileDialogs.clear();
        LogCapture log;
        (m_panel.get()->*c.slot)();
        EXPECT_EQ(m_asker.fileDialogs.size(), c.dialogs) << c.what;
        if (c.logged) {
            EXPECT_TRUE(log.contains("CRITICAL")) << c.what;
            EXPECT_TRUE(log.contains(c.logged)) << c.what << log.text();
        }
        EXPECT_TRUE(wheels().isEmpty()) << c.what;
    }
    EXPECT_EQ(exports.count() + imports.count(), 0);
    EXPECT_EQ(m_asker.boxCount(), 0);
}

TEST_F(PanelExchange, AFailedJobIsToldAndTheTreeKept)
{
    panel();
    const QString junk = m_folder.file(QStringLiteral("junk.actrl"));
    {
        QFile file(junk);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a controller file");
    }
    const struct Case {
        const char* what;
        void (ControllerTreePanel::*slot)();
        std::initializer_list<int> rows;
        QString chosen;
        const char* title;
        const char* text;
        QString reason; // the line after the text: its beginning
    } cases[] = {
        {"import of a file that is no database",
         &ControllerTreePanel::onImportController,
         {0, 0, 0},
         junk,
         "DCT_MOT_SYSTEM_IMPORT",
         "DCT_MOT_DB_NOT_READABLE",
         QStringLiteral("not a results database")},
        {"export into a missing folder",
         &ControllerTreePanel::onExportCurrentController,
         {0, 0, 0, 0},
         m_folder.file(QStringLiteral("missing/c.actrl")),
         "DCT_MOT_SYSTEM_EXPORT",
         "DCT_MOT_SYSTEM_EXPORT_ERROR",
         QStringLiteral("Can't create a file beside ") + m_folder.file(QStringLiteral("missing/c.actrl")) + ": "},
    };
    // The box closed by the user (Escape) after the job failed but before it told its end (the job held there)
    // changes nothing of what is told: the failure came first.
    QSemaphore ended;
    QSemaphore goOn;
    std::atomic<bool> holdAtTheEnd{false};
    OptnDbImportExport::setEndHook([&] {
        if (!holdAtTheEnd)
            return;
        ended.release();
        goOn.acquire();
    });
    const auto unhook = qScopeGuard([] { OptnDbImportExport::setEndHook(nullptr); });
    for (const bool closedAtTheEnd : {false, true}) {
        holdAtTheEnd = closedAtTheEnd;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (closedAtTheEnd ? ", its box closed once it failed" : ""));
            select(c.rows);
            const QModelIndex current = m_panel->getCurrentIndex();
            QSignalSpy rebuilds(m_panel.get(), &ControllerTreePanel::startLoadingWheel);
            m_asker.criticals.clear();
            m_asker.acknowledged.clear();
            m_asker.progressBeside.clear();
            if (closedAtTheEnd) {
                m_asker.files = {c.chosen};
                (m_panel.get()->*c.slot)();
                ASSERT_EQ(wheels().size(), 1);
                EXPECT_TRUE(QTest::qWaitFor([&] { return ended.tryAcquire(); }, 30000));
                QTest::keyClick(wheels().first(), Qt::Key_Escape);
                goOn.release();
                EXPECT_TRUE(QTest::qWaitFor([&] { return wheels().isEmpty(); }, 30000));
            } else {
                run(c.slot, c.chosen);
            }
            // The box tells the cause the log holds on a line of its own.
            ASSERT_EQ(m_asker.criticals.size(), 1);
            const QString told = panelText(c.title) + QStringLiteral(": ") + panelText(c.text) + QLatin1Char('\n');
            EXPECT_TRUE(m_asker.criticals.first().startsWith(told + c.reason))
                << m_asker.criticals.first().toStdString();
            EXPECT_TRUE(m_asker.acknowledged.isEmpty()) << m_asker.acknowledged.join(QLatin1Char('\n')).toStdString();
            // The box takes the progress's place: never beside a progress that still shows the job going.
            EXPECT_EQ(m_asker.progressBeside, QList<bool>{false});
            EXPECT_EQ(rebuilds.count(), 0);
            EXPECT_EQ(m_panel->getCurrentIndex(), current);
        }
    }
    EXPECT_EQ(columnOnFile(QStringLiteral("SELECT COUNT(*) FROM Controllers_table")).value(0).toInt(), 4);
}

TEST_F(PanelExchange, AnExportIntoAFileTheProgramHoldsIsRefusedAndTheFileKeepsItsRows)
{
    panel();
    select({0, 0, 0, 1});
    const QString settings = m_settings->file();
    const QVariant settingsTables = select(settings, QStringLiteral("SELECT count(*) FROM sqlite_master")).value(0);
    ASSERT_GT(settingsTables.toInt(), 0);
    const QVariant controllers = columnOnFile(QStringLiteral("SELECT COUNT(*) FROM Controllers_table")).value(0);
    const QString link = m_folder.file(QStringLiteral("settings-link.actrl"));
    ASSERT_TRUE(QFile::link(settings, link));
    for (const QString& chosen : {settings, link, file() + QStringLiteral("-journal")}) {
        SCOPED_TRACE(chosen.toStdString());
        m_asker.criticals.clear();
        m_asker.files = {chosen};
        m_panel->onExportCurrentController();
        EXPECT_TRUE(wheels().isEmpty());
        ASSERT_EQ(m_asker.criticals.size(), 1);
        EXPECT_TRUE(m_asker.criticals.first().endsWith(ExportSaveFile::refusalText()));
        EXPECT_FALSE(QFileInfo::exists(file() + QStringLiteral("-journal")));
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(select(settings, QStringLiteral("SELECT count(*) FROM sqlite_master")).value(0), settingsTables);
        EXPECT_EQ(columnOnFile(QStringLiteral("SELECT COUNT(*) FROM Controllers_table")).value(0), controllers);
    }
}

// The program quits while a job runs: the panel goes with the main window, then the database shuts down. The
// shutdown waits for the job: an export is finished and in place, an import waiting for an answer nobody gives
// any more ends as cancelled and rolls back; the database file stays whole either way.
TEST_F(PanelExchange, AJobStillRunningWhenTheDatabaseShutsDownIsWaitedFor)
{
    panel();
    select({0, 0, 0, 0}); // controller 1
    const QString exported = m_folder.file(QStringLiteral("controller1.actrl"));
    run(&ControllerTreePanel::onExportCurrentController, exported);
    const QString database = file();
    const QVariantList results = select(database, QStringLiteral("SELECT COUNT(*) FROM Result_table"));
    const QVariantList ofController = select(database, QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE "
                                                                      "res_cUniqueIdentifier=1"));
    const QString late = m_folder.file(QStringLiteral("late.actrl"));
    const struct Case {
        const char* what;
        void (ControllerTreePanel::*slot)();
        QString chosen;
        QString written; // the file the job writes, checked whole
        int controllers;
        QVariantList results;
        bool heldAtItsOpening; // else held by its question, which the shutdown answers
    } cases[] = {
        {"export", &ControllerTreePanel::onExportCurrentController, late, late, 1, ofController, true},
        // The controller onto itself: its first row asks whether it may be replaced.
        {"import at its question", &ControllerTreePanel::onImportController, exported, database, 4, results, false},
    };
    for (const Case& c : cases) {
        if (!m_panel) {
            // The same database again (the settings have a data folder of their own by now).
            Datas* datas = Datas::getInstance(database);
            ASSERT_TRUE(datas->loadDataBase() && datas->connectDataBase() && datas->initialize());
            panel();
        }
        select({0, 0, 0, 0});
        m_asker.files = {c.chosen};
        m_asker.questions.clear();
        std::optional<apptest::HeldUntilShutdown> held;
        if (c.heldAtItsOpening)
            held.emplace();
        (m_panel.get()->*c.slot)();
        ASSERT_EQ(wheels().size(), 1) << c.what;
        // The progress dialog is kept to see the job's thread end once the panel is gone.
        QPointer<ControllersDbLoadingWheelImportExport> wheel = wheels().first();
        wheel->setParent(nullptr);
        m_panel.reset();
        Datas::deleteInstance();
        if (held) {
            EXPECT_TRUE(held->heldUntilShutdown()) << c.what << ": not running when the database shut down";
        }

        EXPECT_EQ(select(c.written, QStringLiteral("PRAGMA integrity_check")), QVariantList{QStringLiteral("ok")})
            << c.what;
        EXPECT_EQ(select(c.written, QStringLiteral("SELECT COUNT(*) FROM Controllers_table")).value(0).toInt(),
                  c.controllers)
            << c.what;
        EXPECT_EQ(select(c.written, QStringLiteral("SELECT COUNT(*) FROM Result_table")), c.results) << c.what;
        // Nothing of the export is left beside the chosen file.
        EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files).filter(QStringLiteral("late")),
                  QStringList{QStringLiteral("late.actrl")})
            << c.what;
        EXPECT_EQ(m_asker.questions, QStringList()) << c.what;
        QElapsedTimer timer;
        timer.start();
        while (wheel && timer.elapsed() < 10000)
            QTest::qWait(10);
        EXPECT_TRUE(wheel.isNull()) << c.what << ": the job's thread has not ended";
        delete wheel.data();
    }
}

} // namespace

} // namespace panelexchangetest
} // namespace controllerstreetest
