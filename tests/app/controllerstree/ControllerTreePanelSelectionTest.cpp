// The controllers tree panel on a made results database: its tree built on the worker or copied, the actions a
// selection enables for each kind of item, the selection signals, how far a selection opens the tree, the place
// it gives to new controllers, and a rebuild superseding an older one.
#include "ControllerTreePanelFixture.h"

#include "filtermenus/FilterControllersTree.h"
#include "filters/Filter.h"
#include "resultmodels/FilteredTreeItem.h"

#include <QTest>

#include <functional>

namespace controllerstreetest {

namespace {

// These tests load a panel over the database made by the fixture, make a selection, then read back
// action states, open branches and recorded signals. A selection is made either by calling the
// panel's onTreeItemSelect slot directly or by the select helper, which goes through the view.
// Indexes come from the view's model. Tests that need a different file change it before they load
// the panel they check.
class PanelSelection : public PanelFixture {};

TEST_F(PanelSelection, BuildsOnTheWorkerAndCopiesAnotherTreeWithoutTheDatabase)
{
    ControllerTreePanel* built = loadedPanel();
    ControllersTree* tree = built->getControllersTree();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->rowCount(), 1);
    EXPECT_FALSE(built->isRebuilding());
    // Factories, lines and areas are open; controllers closed.
    const QModelIndex area = firstOfKind(built, ItemWorkingArea);
    const QModelIndex controller = firstOfKind(built, ItemController);
    EXPECT_TRUE(built->view()->isExpanded(area));
    EXPECT_FALSE(built->view()->isExpanded(controller));
    // Four controllers: sorting is offered.
    EXPECT_TRUE(built->ui()->actionAlphabeticalSort->isEnabled());

    ControllerTreePanel* copy = newPanel();
    // Spied before setSourceTree, so a wheel started by the copy would be counted; zero shows that
    // no loading was announced.
    QSignalSpy wheel(copy, &ControllerTreePanel::startLoadingWheel);
    copy->setSourceTree(tree);
    EXPECT_EQ(wheel.count(), 0);
    ControllersTree* copied = copy->getControllersTree();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, tree);
    // Indexes of two trees cannot be compared, as they belong to different models, so the path
    // texts stand in for them.
    EXPECT_EQ(ControllersTree::getItemPathText(copied, firstOfKind(copy, ItemController)),
              ControllersTree::getItemPathText(tree, controller));
    // The panel's own tree is kept as it is.
    copy->setSourceTree(copied);
    EXPECT_EQ(copy->getControllersTree(), copied);
}

// The two rebuilds are requested back to back, with no event loop run by the test in between. The
// first continuation is dropped, not queued behind the second.
TEST_F(PanelSelection, LatestRebuildWinsAndTheOlderContinuationNeverRuns)
{
    ControllerTreePanel* panel = loadedPanel();
    ControllersTree* before = panel->getControllersTree();
    int older = 0, latest = 0;
    QSignalSpy stopped(panel, &ControllerTreePanel::stopLoadingWheel);
    panel->rebuildModel([&] { ++older; });
    EXPECT_TRUE(panel->isRebuilding());
    panel->rebuildModel([&] {
        ++latest;
        // Checked inside the continuation: the new tree must already be in place when it runs, so
        // callers may use getControllersTree() there.
        EXPECT_NE(panel->getControllersTree(), before);
    });
    ASSERT_TRUE(stopped.wait(10000));
    // Extra time for a late result of the older rebuild to arrive; without it the zero below could
    // merely mean that it had not finished yet.
    QTest::qWait(200);
    EXPECT_EQ(older, 0);
    EXPECT_EQ(latest, 1);
    // Two rebuilds were requested but the wheel stops once: the superseded one does not announce
    // an end of its own.
    EXPECT_EQ(stopped.count(), 1);
    EXPECT_FALSE(panel->isRebuilding());
    ASSERT_NE(panel->getControllersTree(), nullptr);
    EXPECT_EQ(panel->getControllersTree()->rowCount(), 1);
}

TEST_F(PanelSelection, ACopySupersedesARunningRebuild)
{
    ControllerTreePanel* source = loadedPanel();
    ControllerTreePanel* panel = loadedPanel();
    int continued = 0;
    QSignalSpy stopped(panel, &ControllerTreePanel::stopLoadingWheel);
    // Turned off beforehand, so the check after the copy passes only if the view has been enabled
    // again by the time setSourceTree returns.
    panel->view()->setEnabled(false);
    panel->rebuildModel([&] { ++continued; });
    panel->setSourceTree(source->getControllersTree());
    EXPECT_FALSE(panel->isRebuilding());
    EXPECT_TRUE(panel->view()->isEnabled());
    // Read before the event loop runs again, so the copy itself must end the wheel that the
    // rebuild left turning.
    EXPECT_EQ(stopped.count(), 1);
    // Lets the abandoned build finish in the background, to show that its continuation stays unrun
    // and its result leaves the copied tree at one root row.
    QTest::qWait(300);
    EXPECT_EQ(continued, 0);
    ASSERT_NE(panel->getControllersTree(), nullptr);
    EXPECT_EQ(panel->getControllersTree()->rowCount(), 1);
}

TEST_F(PanelSelection, ActionStatesFollowTheKindOfTheSelectedItem)
{
    ControllerTreePanel* panel = loadedPanel();
    // Empty areas have no controllers to update: add one.
    panel->getControllersTree()->addWorkingArea(QStringLiteral("Empty"),
                                                {QStringLiteral("Factory"), QStringLiteral("Line 2")});
    // The expected enabled state of five actions for one item kind; erase stands for actionDelete.
    struct Case {
        int kind;
        bool information, update, addLine, addArea, erase;
    };
    // Adding a line is offered from factory to working area, adding an area from line to working
    // area, and deleting from factory to controller. For example, a factory row reads true, true,
    // true, false, true: it names no line yet, so an area cannot be added there.
    const Case cases[] = {
        {ItemFactory, true, true, true, false, true},           {ItemAssemblyLine, true, true, true, true, true},
        {ItemWorkingArea, true, true, true, true, true},        {ItemController, true, true, false, false, true},
        {ItemTighteningUnit, true, false, false, false, false}, {ItemSpindle, true, false, false, false, false},
        {ItemToolsFolder, false, false, false, false, false},   {ItemPsetsFolder, true, false, false, false, false},
        {ItemPsetNumber, true, false, false, false, false},
    };
    ControllerTreePanelForm* ui = panel->ui();
    for (const Case& c : cases) {
        const QModelIndex index = firstOfKind(panel, c.kind);
        // The made database must hold an item of each listed kind; stopping here keeps an invalid
        // index out of the calls below.
        ASSERT_TRUE(index.isValid()) << c.kind;
        panel->view()->expandTo(index);
        panel->onTreeItemSelect(index);
        EXPECT_EQ(panel->getCurrentIndex(), index) << c.kind;
        EXPECT_EQ(ui->actionInformation->isEnabled(), c.information) << c.kind;
        EXPECT_EQ(ui->actionUpdate->isEnabled(), c.update) << c.kind;
        EXPECT_EQ(ui->actionAddAssemblyLine->isEnabled(), c.addLine) << c.kind;
        EXPECT_EQ(ui->actionAddWorkingArea->isEnabled(), c.addArea) << c.kind;
        EXPECT_EQ(ui->actionDelete->isEnabled(), c.erase) << c.kind;
    }
    // A working area without controllers has nothing to update.
    QModelIndex empty;
    // The path {0, 1} means the first root row, then its second child, which is the line the empty
    // area was added to.
    const QModelIndex line2 = indexAt(panel, {0, 1});
    // Searched by name, so the test does not depend on the row where the tree puts the new area.
    for (int row = 0; row < panel->view()->model()->rowCount(line2); ++row)
        if (line2.model()->index(row, 0, line2).data().toString() == QLatin1String("Empty"))
            empty = line2.model()->index(row, 0, line2);
    ASSERT_TRUE(empty.isValid());
    panel->onTreeItemSelect(empty);
    EXPECT_FALSE(ui->actionUpdate->isEnabled());
    EXPECT_TRUE(ui->actionDelete->isEnabled());
    // Nothing selected: an empty selection goes out and the item actions are off.
    QSignalSpy selections(panel, qOverload<sSelectionItem>(&ControllerTreePanel::itemSelected));
    panel->onTreeItemSelect(QModelIndex());
    ASSERT_EQ(selections.count(), 1);
    EXPECT_EQ(selections.at(0).at(0).value<sSelectionItem>().iType, 0);
    EXPECT_TRUE(selections.at(0).at(0).value<sSelectionItem>().vPath.isEmpty());
    EXPECT_TRUE(panel->getLocationPath().isEmpty());
    // Delete was enabled for the empty area just before, so this also shows an action being
    // switched off again.
    for (QAction* action : {ui->actionInformation, ui->actionUpdate, ui->actionAddAssemblyLine,
                            ui->actionAddWorkingArea, ui->actionDelete})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
}

TEST_F(PanelSelection, SelectionSignalsOpeningAndPlace)
{
    ControllerTreePanel* panel = loadedPanel();
    QSignalSpy texts(panel, qOverload<QString>(&ControllerTreePanel::itemSelected));
    QSignalSpy selections(panel, qOverload<sSelectionItem>(&ControllerTreePanel::itemSelected));
    RightClickTreeView* view = panel->view();
    // Loading leaves the areas open; closing everything first means that branches found open later
    // were opened by the selection.
    view->collapseAll();

    // Through the view: a factory opens down to its working areas, its controllers stay closed.
    const QModelIndex factory = indexAt(panel, {0});
    select(panel, factory);
    ASSERT_EQ(texts.count(), 1);
    EXPECT_EQ(texts.at(0).at(0).toString(), ControllersTree::getItemPathText(panel->getControllersTree(), factory));
    ASSERT_EQ(selections.count(), 1);
    EXPECT_EQ(selections.at(0).at(0).value<sSelectionItem>().iType, int(ItemFactory));
    const QModelIndex area = firstOfKind(panel, ItemWorkingArea);
    EXPECT_TRUE(view->isExpanded(area.parent()));
    EXPECT_TRUE(view->isExpanded(area));
    EXPECT_FALSE(view->isExpanded(firstOfKind(panel, ItemController)));
    EXPECT_EQ(panel->getLocationPath(), QStringList{QStringLiteral("Factory")});

    // The same index again: nothing goes out.
    panel->onTreeItemSelect(factory);
    // The count stays at one because selecting the current index again is ignored, even when the
    // slot is called directly.
    EXPECT_EQ(selections.count(), 1);

    // A controller opens down to its tools and PSets folders, which stay closed; its place is its three names.
    const QModelIndex controller = firstOfKind(panel, ItemController);
    select(panel, controller);
    // The first child of a controller is a tightening unit, and the first child of that unit is
    // one of its folders.
    const QModelIndex unit = view->model()->index(0, 0, controller);
    EXPECT_TRUE(view->isExpanded(controller));
    EXPECT_TRUE(view->isExpanded(unit));
    EXPECT_FALSE(view->isExpanded(view->model()->index(0, 0, unit)));
    EXPECT_EQ(panel->getLocationPath().size(), 3);
    EXPECT_EQ(panel->getLocationPath().first(), QStringLiteral("Factory"));
    // The place is factory, line and area: entry 2 is the name of the controller's parent, and the
    // controller's own name is not part of it.
    EXPECT_EQ(panel->getLocationPath().at(2), controller.parent().data().toString());
    EXPECT_EQ(panel->getCurrentItem(), panel->getControllersTree()->getItem(controller));

    // A working area opens itself only.
    view->collapseAll();
    view->expandTo(area);
    select(panel, area);
    EXPECT_TRUE(view->isExpanded(area));
    EXPECT_FALSE(view->isExpanded(view->model()->index(0, 0, area)));
}

// A filter that keeps the controllers named "Simulated controller 46" only.
bool onlyController46(const QVariant& value, FilterParameters&)
{
    // The whole text must match, including case, so a name such as "Simulated controller 460"
    // would be filtered out.
    return value.toString() == QLatin1String("Simulated controller 46");
}

TEST_F(PanelSelection, FilterMenuFiltersThePanelsTreeAndClearsTheSelection)
{
    ControllerTreePanel* panel = loadedPanel();
    // A controller is selected first, so that the filter has a selection to clear.
    select(panel, firstOfKind(panel, ItemController));
    ASSERT_EQ(panel->getCurrentSelection().iType, int(ItemController));
    QSignalSpy selections(panel, qOverload<sSelectionItem>(&ControllerTreePanel::itemSelected));
    Filter filter;
    filter.match = &onlyController46;
    // Emitting the menu's signal stands in for a user's choice. The filter is registered under
    // "Name", and removeFilter below uses the same key to lift it.
    emit panel->controllersFilter()->applyFilter(QStringLiteral("Name"), filter);
    // Filtering may send several selection signals; what matters is that the last one is empty.
    ASSERT_GE(selections.count(), 1);
    EXPECT_EQ(selections.last().at(0).value<sSelectionItem>().iType, 0);
    EXPECT_FALSE(panel->getCurrentIndex().isValid());
    QStringList shown;
    // Steps through the rows beside the first controller; sibling() gives an invalid index past
    // the last row, which ends the loop.
    for (QModelIndex index = firstOfKind(panel, ItemController); index.isValid();
         index = index.sibling(index.row() + 1, 0))
        shown << index.data().toString();
    EXPECT_EQ(shown, QStringList{QStringLiteral("Simulated controller 46")});
    emit panel->controllersFilter()->removeFilter(QStringLiteral("Name"));
    int controllers = 0;
    // A std::function, because the lambda has to call itself by name. It descends until it meets a
    // controller, counts it and does not look below it, so the total spans all lines and areas.
    std::function<void(const QModelIndex&)> count = [&](const QModelIndex& parent) {
        for (int row = 0; row < panel->view()->model()->rowCount(parent); ++row) {
            const QModelIndex child = panel->view()->model()->index(row, 0, parent);
            if (ControllersTree::getItemType(child) == ItemController)
                ++controllers;
            else
                count(child);
        }
    };
    count(QModelIndex());
    EXPECT_EQ(controllers, 4);
}

TEST_F(PanelSelection, ArchiveDatabaseDisablesEveryChange)
{
    // Set before the panel is made, so that both its loading and the selection see an archive.
    ASSERT_TRUE(Datas::setDbType(file(), TYPE_DATABASE_ARCHIVE));
    ControllerTreePanel* panel = loadedPanel();
    ControllerTreePanelForm* ui = panel->ui();
    // In an ordinary database a working area with controllers enables update, both add actions and
    // delete, so finding them off here is due to the archive type.
    panel->onTreeItemSelect(firstOfKind(panel, ItemWorkingArea));
    for (QAction* action : {ui->actionAddFactory, ui->actionAddAssemblyLine, ui->actionAddWorkingArea, ui->actionUpdate,
                            ui->actionDelete, ui->actionScan, ui->actionAddController, ui->actionAddTamsel})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    EXPECT_TRUE(ui->actionInformation->isEnabled());
    // Results can still be read from a controller database into an archive.
    EXPECT_TRUE(ui->actionControllerFromKelvo3DB->isEnabled());
}

TEST_F(PanelSelection, SortNeedsMoreThanOneReadableController)
{
    struct Case {
        const char* name;
        QStringList statements;
        bool sortable;
    };
    // The order matters: the file keeps its changes between cases, so the untouched database goes
    // first. The DELETE then keeps the row with the smallest rowid, leaving one controller.
    const Case cases[] = {
        {"four controllers", {}, true},
        {"one controller",
         {QStringLiteral("DELETE FROM Controllers_table WHERE rowid NOT IN "
                         "(SELECT MIN(rowid) FROM Controllers_table)")},
         false},
    };
    for (const Case& c : cases) {
        sqlOnFile(c.statements);
        // A new panel per case, loaded after the statements have run, so its tree is built from
        // the changed table.
        ControllerTreePanel* panel = loadedPanel();
        EXPECT_EQ(panel->ui()->actionAlphabeticalSort->isEnabled(), c.sortable) << c.name;
    }
    // A count that the tree's build cannot read offers no sort.
    sqlOnFile({QStringLiteral("ALTER TABLE Controllers_table RENAME TO Controllers_gone")});
    EXPECT_FALSE(loadedPanel()->ui()->actionAlphabeticalSort->isEnabled());
    // Gives the table its name back, so the file is not left without it.
    sqlOnFile({QStringLiteral("ALTER TABLE Controllers_gone RENAME TO Controllers_table")});
}

} // namespace

} // namespace controllerstreetest
