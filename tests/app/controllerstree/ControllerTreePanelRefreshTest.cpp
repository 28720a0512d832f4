// The controllers tree panel's rebuilds after a transfer, a deletion and a database change, on a made results
// database changed through a second connection: when a report rebuilds (visibility, the two halves of a
// transfer's end), which item is current afterwards (the nearest one above a lost item, bounded by the new tree),
// when the selection goes out again, and which rows are opened again.
#include "ControllersTreeBuildFixture.h"
#include "HeldWriteTransaction.h"
#include "OtherProgramTransaction.h"
#include "RecordingAsker.h"
#include "SanitizedBuild.h"
#include "TransferSingletons.h"

#include "controllerstree/ControllerTreePanel.h"
#include "controllerstree/RightClickTreeView.h"
#include "discovery/LoadInfoDialog.h"
#include "widgets/AppContext.h"
#include "widgets/ControllersDBLoadingWheel.h"
#include "widgets/HeldEditRetry.h"
#include "widgets/LoadingWheel.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <functional>
#include <vector>

namespace controllerstreetest {

namespace {

// The first shown item of that kind below parent, in pre-order over the shown rows.
QModelIndex firstOfKind(const ControllersTree& tree, int type, const QModelIndex& parent = QModelIndex())
{
    for (int row = 0; row < tree.rowCount(parent); ++row) {
        const QModelIndex index = tree.index(row, 0, parent);
        if (ControllersTree::getItemType(index) == type)
            return index;
        const QModelIndex below = firstOfKind(tree, type, index);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

// The nearest index of that kind at or above index.
QModelIndex upTo(const QModelIndex& index, int type)
{
    QModelIndex step = index;
    while (step.isValid() && ControllersTree::getItemType(step) != type)
        step = step.parent();
    return step;
}

// Text in which "{n}" stands for value n of the path.
QString withPath(QString text, const QVariantList& path)
{
    for (int i = 0; i < path.size(); ++i)
        text.replace(QStringLiteral("{%1}").arg(i), path.at(i).toString());
    return text;
}

// The tree's wait box shown, one that tells a wait for another program if asked; null when none is.
QPointer<ControllersDBLoadingWheel> shownTreeWheel(bool tellingHeldFile = false)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* wheel = qobject_cast<ControllersDBLoadingWheel*>(widget);
            wheel && wheel->isVisible()
            && (!tellingHeldFile || wheel->messageLabel()->text().contains(LoadingWheel::heldFileText())))
            return wheel;
    return nullptr;
}

class PanelRefresh : public MadeDatabase {
protected:
    void SetUp() override
    {
        MadeDatabase::SetUp();
        qRegisterMetaType<sSelectionItem>("sSelectionItem");
        m_panel = std::make_unique<ControllerTreePanel>();
        m_panel->show();
        ASSERT_TRUE(rebuilt([this] { m_panel->loadModel(); }));
    }
    void TearDown() override
    {
        m_panel.reset();
        apptest::deleteTransferSingletons();
        MadeDatabase::TearDown();
    }

    ControllersTree* tree() const { return m_panel->getControllersTree(); }
    RightClickTreeView* view() const { return m_panel->view(); }

    // Runs report and waits for the rebuild it starts; false when none started or it did not end.
    bool rebuilt(const std::function<void()>& report)
    {
        QSignalSpy started(m_panel.get(), &ControllerTreePanel::startLoadingWheel);
        QSignalSpy stopped(m_panel.get(), &ControllerTreePanel::stopLoadingWheel);
        report();
        if (started.isEmpty())
            return false;
        return !stopped.isEmpty() || stopped.wait(20000);
    }
    // Makes index the current item as the user's click does; its selection item.
    sSelectionItem select(const QModelIndex& index)
    {
        EXPECT_TRUE(index.isValid());
        view()->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        return m_panel->getCurrentSelection();
    }
    // The first tightening unit that has a PSet with a stored version and a spindle.
    QModelIndex unitWithPsetsAndTools() const
    {
        const QModelIndex pset = firstOfKind(*tree(), ItemPset);
        EXPECT_TRUE(pset.isValid());
        return upTo(pset, ItemTighteningUnit);
    }
    // The index of the current item: valid, of the panel's current tree, and the one the view selects.
    void expectCurrentShown(const sSelectionItem& expected) const
    {
        const sSelectionItem current = m_panel->getCurrentSelection();
        EXPECT_EQ(current.iType, expected.iType);
        EXPECT_EQ(current.vPath, expected.vPath);
        const QModelIndex index = m_panel->getCurrentIndex();
        if (expected.iType == ItemNone) {
            EXPECT_FALSE(index.isValid());
            EXPECT_TRUE(view()->selectionModel()->selectedIndexes().isEmpty());
            return;
        }
        ASSERT_TRUE(index.isValid());
        EXPECT_EQ(index.model(), tree());
        EXPECT_EQ(index, tree()->findIndex(expected));
        EXPECT_EQ(view()->selectionModel()->selectedIndexes().value(0), index);
        // The view's current item too, where the keyboard goes on from (Down selects the row below it).
        EXPECT_EQ(view()->currentIndex(), index);
    }

    std::unique_ptr<ControllerTreePanel> m_panel;
};

// The records a transfer leaves, by how they relate to the current item's place (factory, line, area), controller
// and tightening unit.
enum class Relation { Same, OtherFactory, OldPlaceOnly, OtherController, OtherUnit, FactoryOnly, MovedToOtherArea };

sLoadInfo recordFor(const QVariantList& unitPath, Relation relation)
{
    const QStringList place{unitPath.at(0).toString(), unitPath.at(1).toString(), unitPath.at(2).toString()};
    sLoadInfo info;
    info.sAddress = QStringLiteral("127.0.0.1");
    info.slGivenPath = place;
    info.iControllerId = unitPath.at(3).toInt();
    info.iTuId = unitPath.at(4).toInt();
    switch (relation) {
    case Relation::Same:
        break;
    case Relation::OtherFactory:
        info.slGivenPath[0] = QStringLiteral("Elsewhere");
        break;
    case Relation::OldPlaceOnly:
        info.slStoredPath = place;
        info.slGivenPath.clear();
        break;
    case Relation::OtherController:
        info.iControllerId += 100;
        break;
    case Relation::OtherUnit:
        info.iTuId += 100;
        break;
    case Relation::FactoryOnly:
        info.slGivenPath = place.mid(0, 1);
        break;
    case Relation::MovedToOtherArea:
        info.slStoredPath = place;
        info.slGivenPath[2] = QStringLiteral("Area 9");
        break;
    }
    return info;
}

TEST_F(PanelRefresh, LastTransferConcernsTheCurrentItemByKindPlaceControllerAndUnit)
{
    const QModelIndex unit = unitWithPsetsAndTools();
    const QVariantList unitPath = tree()->getSelectionItem(unit).vPath;
    // The current item's kinds, from the factory down to a PSet of that unit.
    const QModelIndex kinds[] = {upTo(unit, ItemFactory),
                                 upTo(unit, ItemAssemblyLine),
                                 upTo(unit, ItemWorkingArea),
                                 upTo(unit, ItemController),
                                 unit,
                                 firstOfKind(*tree(), ItemSpindle, unit),
                                 firstOfKind(*tree(), ItemTool, unit),
                                 firstOfKind(*tree(), ItemPsetNumber, unit),
                                 firstOfKind(*tree(), ItemPset, unit)};
    // One character a kind above: whether one record of that relation concerns the current item.
    const struct {
        Relation relation;
        const char* matches;
    } cases[] = {
        {Relation::Same, "111111111"},
        {Relation::OtherFactory, "000000000"},
        // A controller that did not move reports its stored place only: enough from the controller down.
        {Relation::OldPlaceOnly, "000111111"},
        {Relation::OtherController, "111000000"},
        {Relation::OtherUnit, "111100000"},
        // A place shorter than the kind needs concerns nothing (never read past its end).
        {Relation::FactoryOnly, "100000000"},
        {Relation::MovedToOtherArea, "110000000"},
    };
    for (size_t k = 0; k < std::size(kinds); ++k) {
        const sSelectionItem current = select(kinds[k]);
        ASSERT_GT(current.iType, 0) << k;
        for (const auto& c : cases) {
            const QList<sLoadInfo> one{recordFor(unitPath, c.relation)};
            EXPECT_EQ(m_panel->needItemRecalculate(one), c.matches[k] == '1')
                << "kind " << current.iType << " relation " << int(c.relation);
        }
        EXPECT_FALSE(m_panel->needItemRecalculate({}));
        // Any record of the list may concern it.
        EXPECT_TRUE(m_panel->needItemRecalculate(
            {recordFor(unitPath, Relation::OtherFactory), recordFor(unitPath, Relation::Same)}));
    }
    // Nothing current: nothing concerns it.
    ASSERT_TRUE(rebuilt([this] { m_panel->onChangeDataBase(); }));
    EXPECT_EQ(m_panel->getCurrentSelection().iType, int(ItemNone));
    EXPECT_FALSE(m_panel->needItemRecalculate({recordFor(unitPath, Relation::Same)}));
}

// The reports of a change, as their senders deliver them.
enum class Report { Accepted, Rejected, TransferEnd, ExportFileEnd, Deletion, DatabaseChange, Hide, ShowAndUpdate };

void deliver(ControllerTreePanel& panel, Report report)
{
    switch (report) {
    case Report::Accepted:
        LoadInfoDialog::getInstance()->accept();
        break;
    case Report::Rejected:
        LoadInfoDialog::getInstance()->reject();
        break;
    case Report::TransferEnd:
        emit MetaTransferManager::getInstance()->sg_retrieveFinished();
        break;
    case Report::ExportFileEnd:
        emit TransferManagerKelvo3DB::getInstance()->sg_retrieveFinished();
        break;
    case Report::Deletion:
        panel.onModelChangeFromDeletion();
        break;
    case Report::DatabaseChange:
        Datas::getInstance()->emitDataBaseChange();
        break;
    case Report::Hide:
        panel.hide();
        break;
    case Report::ShowAndUpdate:
        // What the main window does when the panel's result window comes to the front.
        panel.show();
        panel.updateModel();
        break;
    }
}

TEST_F(PanelRefresh, ReportsRebuildWhileShownAndATransferEndWaitsForBothHalves)
{
    using R = Report;
    const struct {
        const char* name;
        std::vector<Report> reports;
        // The rebuilds each report started.
        std::vector<int> rebuilds;
    } cases[] = {
        {"accepted, then the end", {R::Accepted, R::TransferEnd, R::ShowAndUpdate}, {0, 1, 0}},
        {"the end, then accepted", {R::TransferEnd, R::Accepted, R::ShowAndUpdate}, {0, 1, 0}},
        {"rejected", {R::Rejected, R::ShowAndUpdate}, {1, 0}},
        {"export file transfer", {R::ExportFileEnd}, {1}},
        {"deletion", {R::Deletion}, {1}},
        {"other database", {R::DatabaseChange}, {1}},
        {"hidden: once when shown",
         {R::Hide, R::TransferEnd, R::Accepted, R::Deletion, R::ShowAndUpdate, R::ShowAndUpdate},
         {0, 0, 0, 0, 1, 0}},
        // The rebuild answers both halves: the next transfer waits for both of its own again.
        {"half seen, rebuilt while hidden",
         {R::Accepted, R::Hide, R::TransferEnd, R::ShowAndUpdate, R::TransferEnd, R::Accepted},
         {0, 0, 0, 1, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_panel->show();
        m_panel->updateModel();
        std::vector<int> rebuilds;
        for (Report report : c.reports) {
            QSignalSpy started(m_panel.get(), &ControllerTreePanel::startLoadingWheel);
            QSignalSpy stopped(m_panel.get(), &ControllerTreePanel::stopLoadingWheel);
            deliver(*m_panel, report);
            rebuilds.push_back(started.count());
            if (!started.isEmpty()) {
                ASSERT_TRUE(!stopped.isEmpty() || stopped.wait(20000));
            }
            EXPECT_TRUE(view()->isEnabled());
        }
        EXPECT_EQ(rebuilds, c.rebuilds);
    }
}

// A current item of one kind, what the transfer changed in the file, and the kind current afterwards.
struct SteppingCase {
    const char* name;
    int selected;
    std::vector<const char*> statements;
    int current;
};

void PrintTo(const SteppingCase& c, std::ostream* os)
{
    *os << c.name;
}

class PanelStepping : public PanelRefresh, public ::testing::WithParamInterface<SteppingCase> {};

TEST_P(PanelStepping, AfterNewDataTheNearestItemThatStillExistsBecomesCurrent)
{
    const SteppingCase& c = GetParam();
    const QModelIndex unit = unitWithPsetsAndTools();
    const QModelIndex item = c.selected <= ItemTighteningUnit ? upTo(unit, c.selected)
                                                              : firstOfKind(*tree(), c.selected, unit);
    const sSelectionItem selected = select(item);
    ASSERT_EQ(selected.iType, c.selected);
    QStringList statements;
    for (const char* statement : c.statements)
        statements << withPath(QLatin1String(statement), selected.vPath);
    sqlOnFile(statements);
    QSignalSpy announced(m_panel.get(), QOverload<sSelectionItem>::of(&ControllerTreePanel::itemSelected));
    ASSERT_TRUE(rebuilt([] { LoadInfoDialog::getInstance()->reject(); }));

    // The kind found keeps the values that name it.
    static const int kPathLength[] = {0, 1, 2, 3, 4, 5, 6, 0, 7, 0, 6, 8};
    sSelectionItem expected;
    expected.iType = c.current;
    expected.vPath = selected.vPath.mid(0, kPathLength[c.current]);
    expectCurrentShown(expected);
    // A current item that changed goes out again; one that stayed does not (no record concerns it).
    ASSERT_EQ(announced.count(), c.current == c.selected ? 0 : 1);
    if (!announced.isEmpty()) {
        EXPECT_EQ(announced.last().at(0).value<sSelectionItem>().iType, c.current);
    }
    if (c.current == ItemNone) {
        EXPECT_EQ(tree()->rowCount(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Items, PanelStepping,
    ::testing::Values(
        SteppingCase{"kept", ItemTool, {}, ItemTool},
        SteppingCase{"PSet number gone",
                     ItemPsetNumber,
                     {"DELETE FROM Result_table WHERE res_cUniqueIdentifier={3} AND res_tuID={4} AND res_psetNum={5}"},
                     ItemTighteningUnit},
        SteppingCase{"PSet version gone, number kept",
                     ItemPset,
                     {"UPDATE Result_table SET res_psetGUIDFirstPart='other' WHERE res_psetGUIDFirstPart='{6}' AND "
                      "res_psetGUIDSecondPart='{7}'"},
                     ItemPsetNumber},
        SteppingCase{"tool gone, spindle kept",
                     ItemTool,
                     {"INSERT INTO ControllerTool_table VALUES ({3}, {4}, {5}, 'spare')",
                      "DELETE FROM ControllerTool_table WHERE ctools_cUniqueIdentifier={3} AND ctools_tuID={4} AND "
                      "ctools_spindleSerial='{6}'"},
                     ItemSpindle},
        SteppingCase{"unit gone",
                     ItemTighteningUnit,
                     {"DELETE FROM TighteningUnits_table WHERE tUnint_cUniqueIdentifier={3} AND tUnint_ID={4}"},
                     ItemController},
        SteppingCase{"controller gone",
                     ItemController,
                     {"DELETE FROM Controllers_table WHERE ctrl_uniqueIdentifier={3}"},
                     ItemWorkingArea},
        // Every level lost under the deepest items: the walk up ends at nothing, never past the path's start.
        SteppingCase{"hierarchy gone under a PSet",
                     ItemPset,
                     {"DELETE FROM Controllers_table", "DELETE FROM WorkingArea_table",
                      "DELETE FROM AssemblyLine_table", "DELETE FROM Factory_table"},
                     ItemNone},
        SteppingCase{"hierarchy gone under a tool",
                     ItemTool,
                     {"DELETE FROM Controllers_table", "DELETE FROM WorkingArea_table",
                      "DELETE FROM AssemblyLine_table", "DELETE FROM Factory_table"},
                     ItemNone}),
    [](const ::testing::TestParamInfo<SteppingCase>& info) {
        std::string name;
        for (const char* c = info.param.name; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        return name;
    });

TEST_F(PanelRefresh, AfterADeletionTheCurrentItemStaysOnlyWhenItIsStillThere)
{
    const sSelectionItem unit = tree()->getSelectionItem(unitWithPsetsAndTools());
    const struct {
        const char* name;
        int selected;
        const char* statement;
        bool kept;
    } cases[] = {
        {"another controller deleted", ItemController, "DELETE FROM Controllers_table WHERE ctrl_uniqueIdentifier<>{3}",
         true},
        {"the current controller deleted", ItemController,
         "DELETE FROM Controllers_table WHERE ctrl_uniqueIdentifier={3}", false},
        // No walk up after a deletion: the controller above a deleted unit is not chosen.
        {"the current unit deleted", ItemTighteningUnit,
         "DELETE FROM TighteningUnits_table WHERE tUnint_cUniqueIdentifier={3} AND tUnint_ID={4}", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(rebuilt([this] { m_panel->onModelChangeFromDeletion(); }));
        const sSelectionItem selected = select(upTo(tree()->findIndex(unit), c.selected));
        ASSERT_EQ(selected.iType, c.selected);
        sqlOnFile({withPath(QLatin1String(c.statement), selected.vPath)});
        QSignalSpy announced(m_panel.get(), QOverload<sSelectionItem>::of(&ControllerTreePanel::itemSelected));
        ASSERT_TRUE(rebuilt([this] { m_panel->onModelChangeFromDeletion(); }));
        if (c.kept) {
            expectCurrentShown(selected);
            EXPECT_EQ(announced.count(), 0);
            continue;
        }
        expectCurrentShown(sSelectionItem{ItemNone, {}, {}});
        ASSERT_EQ(announced.count(), 1);
        EXPECT_EQ(announced.at(0).at(0).value<sSelectionItem>().iType, int(ItemNone));
        // The first three levels open, nothing below them.
        for (const QModelIndex& index : view()->getExpandedIndexes())
            EXPECT_LE(ControllersTree::getItemType(index), int(ItemWorkingArea));
        const QModelIndex area = firstOfKind(*tree(), ItemWorkingArea);
        ASSERT_TRUE(area.isValid());
        EXPECT_TRUE(view()->isExpanded(area));
        break;
    }
}

TEST_F(PanelRefresh, AReportDuringARebuildSupersedesItWithItsOwnSteps)
{
    const sSelectionItem selected = select(upTo(unitWithPsetsAndTools(), ItemController));
    QSignalSpy stopped(m_panel.get(), &ControllerTreePanel::stopLoadingWheel);
    // New data first (it would move up to the working area), then the deletion of the current controller while
    // that tree is still being built: only the deletion's steps run, once.
    LoadInfoDialog::getInstance()->reject();
    sqlOnFile(
        {withPath(QStringLiteral("DELETE FROM Controllers_table WHERE ctrl_uniqueIdentifier={3}"), selected.vPath)});
    m_panel->onModelChangeFromDeletion();
    ASSERT_TRUE(stopped.wait(20000));
    expectCurrentShown(sSelectionItem{ItemNone, {}, {}});
    EXPECT_TRUE(view()->isEnabled());
    // Nothing else was waiting.
    QSignalSpy started(m_panel.get(), &ControllerTreePanel::startLoadingWheel);
    m_panel->updateModel();
    EXPECT_EQ(started.count(), 0);
    EXPECT_EQ(stopped.count(), 1);
}

TEST_F(PanelRefresh, NewDataOpensTheSameRowsAgainAndAnnouncesTheCurrentItemItConcerns)
{
    const sSelectionItem unit = tree()->getSelectionItem(unitWithPsetsAndTools());
    view()->collapseAll();
    view()->expandTo(tree()->findIndex(unit));
    view()->expand(tree()->findIndex(unit));
    const QList<TreeIndexPath> open = tree()->pathsFromIndexes(view()->getExpandedIndexes());
    const QVariantList unitPath = unit.vPath;
    const struct {
        int selected;
        Relation relation;
        bool announced;
    } cases[] = {
        {ItemController, Relation::Same, true},
        {ItemController, Relation::OtherController, false},
        {ItemWorkingArea, Relation::OtherController, true},
    };
    for (const auto& c : cases) {
        const sSelectionItem selected = select(upTo(tree()->findIndex(unit), c.selected));
        LoadInfoDialog::getInstance()->clearInfo();
        LoadInfoDialog::getInstance()->addInfo(recordFor(unitPath, c.relation));
        // Opened again: the rows open before (selecting opened the current item's rows as well).
        const QList<TreeIndexPath> before = tree()->pathsFromIndexes(view()->getExpandedIndexes());
        QSignalSpy announced(m_panel.get(), QOverload<sSelectionItem>::of(&ControllerTreePanel::itemSelected));
        ASSERT_TRUE(rebuilt([] { LoadInfoDialog::getInstance()->reject(); }));
        expectCurrentShown(selected);
        EXPECT_EQ(announced.count(), c.announced ? 1 : 0) << c.selected << " " << int(c.relation);
        const QList<TreeIndexPath> after = tree()->pathsFromIndexes(view()->getExpandedIndexes());
        for (const TreeIndexPath& path : before)
            EXPECT_TRUE(after.contains(path));
        for (const TreeIndexPath& path : open)
            EXPECT_TRUE(after.contains(path));
    }
}

TEST_F(PanelRefresh, AnotherDatabaseLeavesNothingSelectedAndAnArchiveReadOnly)
{
    select(firstOfKind(*tree(), ItemTool));
    const QString current = file();
    // Another file: two controllers of another seed, stored as an archive.
    const QString other = QFileInfo(current).dir().filePath(QStringLiteral("other.db"));
    ResultsDatabaseMaker::Sizes sizes;
    sizes.controllers = 2;
    sizes.controller = SimulatedControllerData::Sizes::resultsOnly(1, 1, 3);
    sizes.controller.curves = false;
    QString error;
    ASSERT_TRUE(ResultsDatabaseMaker::make(other, 7, sizes, error)) << error.toStdString();
    apptest::runSql(other, {QStringLiteral("INSERT INTO Factory_table VALUES ('Other', '')"),
                            QStringLiteral("INSERT INTO AssemblyLine_table VALUES ('Other', 'Line 1', '')"),
                            QStringLiteral("INSERT INTO WorkingArea_table VALUES ('Other', 'Line 1', 'Area 1', '')")});
    ASSERT_TRUE(Datas::setDbType(other, TYPE_DATABASE_ARCHIVE));
    // As the database loading thread does: load, then tell.
    ASSERT_TRUE(Datas::getInstance()->loadUserDataBase(other));
    ASSERT_TRUE(rebuilt([] { Datas::getInstance()->emitDataBaseChange(); }));
    expectCurrentShown(sSelectionItem{ItemNone, {}, {}});
    ASSERT_EQ(tree()->rowCount(), 1);
    EXPECT_EQ(tree()->data(tree()->index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("Other"));
    EXPECT_TRUE(view()->isExpanded(firstOfKind(*tree(), ItemWorkingArea)));
    for (const char* name : {"actionAddFactory", "actionAddAssemblyLine", "actionAddWorkingArea", "actionScan",
                             "actionAddController", "actionAddTamsel", "actionDelete", "actionUpdate"})
        EXPECT_FALSE(m_panel->findChild<QAction*>(QLatin1String(name))->isEnabled()) << name;
    // Back on a current database: adding is open again.
    ASSERT_TRUE(Datas::getInstance()->loadUserDataBase(current));
    ASSERT_TRUE(rebuilt([] { Datas::getInstance()->emitDataBaseChange(); }));
    EXPECT_TRUE(m_panel->findChild<QAction*>(QStringLiteral("actionAddFactory"))->isEnabled());
}

TEST_F(PanelRefresh, TheModelsRefreshKeepsTheCurrentItemOrMovesUpFromOneItLost)
{
    const QModelIndex controller = upTo(unitWithPsetsAndTools(), ItemController);
    const sSelectionItem selected = select(controller);
    QSignalSpy announced(m_panel.get(), QOverload<sSelectionItem>::of(&ControllerTreePanel::itemSelected));
    emit tree()->refresh();
    expectCurrentShown(selected);
    EXPECT_EQ(announced.count(), 0);

    // Another panel moved the controller to another working area: this tree repeats it in memory.
    QVariantList area = selected.vPath.mid(0, 3);
    const QString otherArea = area.at(2).toString() == QLatin1String("Area 3") ? QStringLiteral("Area 1")
                                                                               : QStringLiteral("Area 3");
    QVariantList moved{area.at(0), QStringLiteral("Line 1"), otherArea, 0};
    tree()->moveItem(ItemController, selected.vPath, moved);
    emit tree()->refresh();
    sSelectionItem up{ItemWorkingArea, area, {}};
    expectCurrentShown(up);
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(announced.at(0).at(0).value<sSelectionItem>().vPath, area);
}

// The tree's wait box while another program holds the results file, keeping its readers out: it says that the
// reading waits for that program, and once the program lets go the tree is read whole and nothing else is told.
// Held past the reading's bound, the tree is not read: a box says why, over the panel, instead of an empty tree
// shown as if the file held no controller.
TEST_F(PanelRefresh, ARebuildThatWaitsForAnotherProgramSaysSoAndOneGivenUpIsTold)
{
    RecordingAsker asker;
    AppContext::setUserAsker(&asker);
    const int factories = tree()->rowCount();
    ASSERT_GT(factories, 0);
    const struct {
        int busyTimeoutMs; // the hold outlasts the first on any machine; the second is given up after one bound
        bool letGo;
    } holds[] = {{600000, true}, {1500, false}};
    for (const auto& hold : holds) {
        asker.criticals.clear();
        apptest::BusyTimeoutScope timeout(hold.busyTimeoutMs);
        apptest::OtherProgramTransaction holder(file(), {QStringLiteral("SELECT 1")},
                                                QStringLiteral("BEGIN EXCLUSIVE"));
        ASSERT_TRUE(holder.inside()) << holder.said();
        // One statement given up on the hold after that bound, on this machine as it is now: the figure the tree's
        // give-up is judged against.
        qint64 oneWaitMs = 0;
        if (!hold.letGo) {
            {
                QSqlDatabase probe = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("oneWait"));
                probe.setDatabaseName(file());
                probe.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(hold.busyTimeoutMs));
                ASSERT_TRUE(probe.open());
                QSqlQuery query(probe);
                QElapsedTimer waited;
                waited.start();
                EXPECT_FALSE(query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")));
                oneWaitMs = waited.elapsed();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("oneWait"));
        }
        QSignalSpy stopped(m_panel.get(), &ControllerTreePanel::stopLoadingWheel);
        QElapsedTimer asked;
        asked.start();
        m_panel->onModelChangeFromDeletion();
        if (hold.letGo) {
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    const QPointer<ControllersDBLoadingWheel> wheel = shownTreeWheel();
                    return wheel && wheel->messageLabel()->text().contains(LoadingWheel::heldFileText());
                },
                30000))
                << "the box says: "
                << (shownTreeWheel() ? shownTreeWheel()->messageLabel()->text().toStdString() : "(none)");
            EXPECT_TRUE(stopped.isEmpty());
            EXPECT_TRUE(holder.end(QStringLiteral("ROLLBACK"))) << holder.said();
        }
        ASSERT_TRUE(!stopped.isEmpty() || stopped.wait(30000));
        if (hold.letGo) {
            EXPECT_EQ(tree()->rowCount(), factories);
            EXPECT_TRUE(asker.criticals.isEmpty()) << asker.criticals.join(QLatin1Char('\n')).toStdString();
        } else {
            // Given up with the first wait past the bound, not after a bound for each of the tree's nine statements.
            if (!kSanitizedBuild) {
                EXPECT_LT(asked.elapsed(), 4 * oneWaitMs) << "one wait of the bound took " << oneWaitMs << " ms";
            }
            EXPECT_TRUE(holder.end(QStringLiteral("ROLLBACK"))) << holder.said();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !asker.criticals.isEmpty(); }, 5000));
            EXPECT_EQ(asker.criticals,
                      QStringList{HeldEditRetry::text(HeldEditRetry::kRead.title) + QStringLiteral(": ")
                                  + HeldEditRetry::text(HeldEditRetry::kRead.held)});
            ASSERT_FALSE(asker.boxParents.isEmpty());
            EXPECT_EQ(asker.boxParents.last(), m_panel.get());
        }
        EXPECT_FALSE(shownTreeWheel());
    }
    AppContext::setUserAsker(nullptr);
}

// Two reads given up while another program holds the file, the second one asked as the first one's box runs its loop
// (a refresh): the boxes overlap, the second closing first. The tree is filling while either box is open, and what
// waits for the tree comes once, when the last box has closed.
TEST_F(PanelRefresh, TheTreeFillsUntilTheLastBoxOfAReadGivenUpHasClosed)
{
    class OverlappingBoxes : public RecordingAsker {
    public:
        void critical(QWidget* parent, const QString& title, const QString& text) override
        {
            RecordingAsker::critical(parent, title, text);
            if (criticals.size() == 1 && inFirstBox)
                inFirstBox();
        }
        std::function<void()> inFirstBox;
    } asker;
    AppContext::setUserAsker(&asker);
    // Every read gives up after one bound: the file is held until the end.
    apptest::BusyTimeoutScope timeout(300);
    apptest::OtherProgramTransaction holder(file(), {QStringLiteral("SELECT 1")}, QStringLiteral("BEGIN EXCLUSIVE"));
    ASSERT_TRUE(holder.inside()) << holder.said();
    int filled = 0;
    bool secondTold = false;
    bool fillingBesideTheFirst = false;
    int filledBesideTheFirst = -1;
    asker.inFirstBox = [&] {
        m_panel->onModelChangeFromDeletion();
        secondTold = QTest::qWaitFor([&] { return asker.criticals.size() == 2; }, 30000);
        fillingBesideTheFirst = m_panel->isFilling();
        filledBesideTheFirst = filled;
    };
    m_panel->onModelChangeFromDeletion();
    m_panel->whenTreeFilled([&] { ++filled; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return asker.criticals.size() == 2 && filled > 0; }, 60000))
        << asker.criticals.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(secondTold);
    EXPECT_TRUE(fillingBesideTheFirst);
    EXPECT_EQ(filledBesideTheFirst, 0);
    EXPECT_EQ(filled, 1);
    EXPECT_FALSE(m_panel->isFilling());
    EXPECT_TRUE(holder.end(QStringLiteral("ROLLBACK"))) << holder.said();
    AppContext::setUserAsker(nullptr);
}

// A rebuild asked while the one before it waits for another program's hold drops that one at its next look at the
// lock: the loop thread, which joins the dropped build, does not wait out the bound of its wait, and the box shown
// again leaves the note of that wait and the height it had for it. The later rebuild tells its own wait and reads the
// tree once the program lets go.
TEST_F(PanelRefresh, ARebuildAskedWhileOneWaitsForAnotherProgramDropsThatWaitAndItsNote)
{
    RecordingAsker asker;
    AppContext::setUserAsker(&asker);
    const int factories = tree()->rowCount();
    ASSERT_GT(factories, 0);
    constexpr int kBusyTimeoutMs = 60000;
    apptest::BusyTimeoutScope timeout(kBusyTimeoutMs);
    apptest::OtherProgramTransaction holder(file(), {QStringLiteral("SELECT 1")}, QStringLiteral("BEGIN EXCLUSIVE"));
    ASSERT_TRUE(holder.inside()) << holder.said();
    QSignalSpy stopped(m_panel.get(), &ControllerTreePanel::stopLoadingWheel);
    m_panel->onModelChangeFromDeletion();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shownTreeWheel(true).isNull(); }, 30000));
    const QPointer<ControllersDBLoadingWheel> wheel = shownTreeWheel(true);
    const int heldHeight = wheel->height();
    QElapsedTimer asked;
    asked.start();
    m_panel->onModelChangeFromDeletion();
    if (!kSanitizedBuild) {
        EXPECT_LT(asked.elapsed(), kBusyTimeoutMs / 2);
    }
    // No event has run since: what the box shows is the relaunch's alone.
    ASSERT_FALSE(wheel.isNull());
    EXPECT_TRUE(wheel->isVisible());
    EXPECT_FALSE(wheel->messageLabel()->text().contains(LoadingWheel::heldFileText()));
    EXPECT_EQ(wheel->minimumHeight(), LoadingWheel::kMinimumHeight);
    EXPECT_LT(wheel->height(), heldHeight);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shownTreeWheel(true).isNull(); }, 30000));
    EXPECT_TRUE(stopped.isEmpty());
    EXPECT_TRUE(holder.end(QStringLiteral("ROLLBACK"))) << holder.said();
    ASSERT_TRUE(!stopped.isEmpty() || stopped.wait(30000));
    EXPECT_EQ(tree()->rowCount(), factories);
    EXPECT_TRUE(asker.criticals.isEmpty()) << asker.criticals.join(QLatin1Char('\n')).toStdString();
    AppContext::setUserAsker(nullptr);
}

} // namespace

} // namespace controllerstreetest
