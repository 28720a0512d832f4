// The panel's hierarchy edits on a made results database, with two panels open on it as two result windows
// have them: additions, renames, moves and the sort are made in one and repeated in the other's memory, each
// panel keeping its current item; deletions end the database's way (the deleter on its thread, or the whole
// file emptied after a second question). The file is read through a connection of its own.
#include "ControllersTreeBuildFixture.h"
#include "ControllersTreeDragTestSupport.h"
#include "ExclusiveLock.h"
#include "FakeTreePanelDialogs.h"
#include "HeldUntilShutdown.h"
#include "HeldWriteTransaction.h"
#include "OtherProgramTransaction.h"
#include "RecordingAsker.h"

#include "controllerstree/ControllerTreePanel.h"
#include "controllerstree/RightClickTreeView.h"
#include "widgets/AppContext.h"
#include "widgets/ControllersDbLoadingWheelDelete.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace controllerstreetest;

namespace {

// The expected items are named by their path, the names from the factory down: one value for a
// factory, two for a line, three for a working area. A controller adds its identifier as a number,
// not as text.
const QVariantList kFactory{QStringLiteral("Factory")};
const QVariantList kLine1{QStringLiteral("Factory"), QStringLiteral("Line 1")};

} // namespace

// Runs without a fixture, since it needs neither a file nor a panel. A path matches another one
// when both have the same length and the same values in the same order: a parent's path does not
// match its child's, nor the other way round.
TEST(SelectionItemPath, ComparesEveryValueInPlace)
{
    struct Case {
        QVariantList held;
        QVariantList asked;
        bool same;
    };
    // The pairs of different length stand in both directions, so that a comparison stopping at the
    // end of the shorter path fails in one of them. The values 3 and 4 at the end check that a
    // controller's number is compared like the names above it.
    const Case cases[] = {
        {{}, {}, true},
        {{"F", "L"}, {"F", "L"}, true},
        {{"F", "L", "A", 3}, {"F", "L", "A", 3}, true},
        {{"F", "L"}, {"F"}, false},
        {{"F"}, {"F", "L"}, false},
        {{"F", "L"}, {"F", "M"}, false},
        {{"F", "L"}, {"L", "F"}, false},
        {{"F", "L", "A", 3}, {"F", "L", "A", 4}, false},
        {{}, {"F"}, false},
    };
    for (const Case& c : cases) {
        // A new item for each pair, with nothing but the path set: the answer has to come from the
        // path, not from the item's type.
        sSelectionItem item;
        item.vPath = c.held;
        EXPECT_EQ(item.hasPath(c.asked), c.same) << QVariant(c.held).toStringList().join('/').toStdString() << " vs "
                                                 << QVariant(c.asked).toStringList().join('/').toStdString();
    }
}

// Two panels on one file share one set of fake dialogs. A test arms the answers in m_dialogs and
// m_asker, selects an item, runs the panel's slot, then compares three things: the file, the first
// panel's tree and the second one's. An edit that reaches the file but not the other panel's
// memory shows up as a difference between them.
class PanelEdits : public EditedTree {
protected:
    void SetUp() override
    {
        // The application object has to exist before the first widget is constructed. The
        // selection's type is registered before any spy is made, because QSignalSpy can record an
        // argument only when its type is known to the meta-type system.
        ensureApplication();
        qRegisterMetaType<sSelectionItem>();
        EditedTree::SetUp();
        m_first = openPanel();
        m_second = openPanel();
    }
    void TearDown() override
    {
        // The panels go before the base fixture takes its part down, the reverse of SetUp. Tests
        // that have already let go of a panel lose nothing here: resetting an empty pointer does
        // nothing.
        m_first.reset();
        m_second.reset();
        EditedTree::TearDown();
    }

    // Returns a panel whose tree is built and current. Its checks are EXPECT and not ASSERT
    // because a function that returns a value cannot hold a fatal assertion.
    std::unique_ptr<ControllerTreePanel> openPanel()
    {
        auto panel = std::make_unique<ControllerTreePanel>(nullptr);
        panel->setDialogs(&m_dialogs);
        // The spy is in place before loadModel(), so that an end of the build signalled during the
        // call is counted. wait() sees just the signals that come after it is called, hence the
        // count tested first.
        QSignalSpy built(panel.get(), &ControllerTreePanel::stopLoadingWheel);
        panel->loadModel();
        EXPECT_TRUE(built.count() > 0 || built.wait(20000));
        EXPECT_NE(panel->getControllersTree(), nullptr);
        return panel;
    }
    // Makes the item of that kind and path the panel's current item, as a click does.
    static void select(ControllerTreePanel& panel, int type, const QVariantList& values)
    {
        // The assertions here end this helper and not the test that calls it: after a failed
        // selection the test goes on with the item that was current before.
        const QModelIndex index = panel.getControllersTree()->findIndex(selected(type, values));
        ASSERT_TRUE(index.isValid()) << type;
        panel.onTreeItemSelect(index);
        // Checks that the panel took the selection, so that a later check on the current item does
        // not start from a wrong one.
        ASSERT_EQ(panel.getCurrentIndex(), index);
    }
    static QString currentText(const ControllerTreePanel& panel)
    {
        const sSelectionItem item = panel.getCurrentSelection();
        QStringList values;
        for (const QVariant& value : item.vPath)
            values << value.toString();
        return QString::number(item.iType) + QLatin1Char(':') + values.join(QLatin1Char('/'));
    }
    // A panel on the database made anew with kFactory its only factory, selected, the deletion and the emptying of
    // the database to be answered yes: the count of its controllers.
    QVariant emptyingAsked()
    {
        // Both panels go before the database is made again under them. m_second stays empty
        // afterwards, so the tests that start from here work with m_first alone.
        m_first.reset();
        m_second.reset();
        // The rows of the factory "Other" are taken out from the bottom up, areas, then lines,
        // then the factory itself, which leaves no row pointing to a parent that is gone.
        open({QStringLiteral("DELETE FROM WorkingArea_table WHERE wka_factory = 'Other'"),
              QStringLiteral("DELETE FROM AssemblyLine_table WHERE as_factory = 'Other'"),
              QStringLiteral("DELETE FROM Factory_table WHERE fact_name = 'Other'")});
        m_first = openPanel();
        const QVariant controllers = scalar(QStringLiteral("SELECT COUNT(*) FROM Controllers_table"));
        // Without controllers in the file, a later check that their count is unchanged could not
        // tell an emptied file from an untouched one.
        EXPECT_GT(controllers.toInt(), 0);
        select(*m_first, ItemFactory, kFactory);
        // One yes for each of the two questions: the deletion is answered by the fake dialogs, the
        // emptying by the asker. The critical messages are cleared so that a test can count its
        // own; the questions are not, and a test that counts them clears them itself.
        m_dialogs.deletions = QList<bool>{true};
        m_asker.yesAnswers = {true};
        m_asker.criticals.clear();
        return controllers;
    }
    // The view shows the current item selected alone.
    static bool showsCurrentSelected(ControllerTreePanel& panel)
    {
        // A view without a model has no selection model: the rows are then empty and the size test
        // fails first, so the null pointer is not followed. The last test refuses a selection
        // model that still belongs to a tree the panel has replaced.
        QItemSelectionModel* selection = panel.view()->selectionModel();
        const QModelIndexList rows = selection ? selection->selectedIndexes() : QModelIndexList();
        return rows.size() == 1 && rows.first() == panel.getCurrentIndex()
               && selection->model() == panel.getControllersTree();
    }
    // Finds a controller by its identifier wherever it stands now, which still works after a move
    // or a rename has changed its path. The index is invalid when the tree has no such controller.
    static QModelIndex controllerIn(ControllerTreePanel& panel, int id)
    {
        ControllersTree* tree = panel.getControllersTree();
        // The qualified call takes the base model's search by keys and values instead of the
        // tree's own findItem, which is given a selection.
        const FilteredTreeItem* item = tree->FilteredTreeModel::findItem(
            {{ControllersTree::kItemTypeKey, int(ItemController)}, {QStringLiteral("Controller_Identifier"), id}});
        return item ? tree->findIndex(ControllersTree::getSelectionItem(item)) : QModelIndex();
    }
    // Waits for done when the lock is let go, else for the edit given up (told, the panel's note hidden); then
    // ends the lock.
    void awaitTheEnd(bool letGo, const std::function<bool()>& done, const QLabel* note, shelltest::ExclusiveLock& lock)
    {
        // Given up means both things at once: the message was told and the note is hidden again.
        // Waiting for the message alone could let the checks run while the panel is still
        // finishing the edit.
        const QString gaveUp = QCoreApplication::translate("ControllerTreePanel", "DCT_MOT_TREE_EDIT_HELD");
        if (letGo) {
            EXPECT_TRUE(QTest::qWaitFor(done, 60000));
        } else {
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return m_asker.criticals.join('\n').contains(gaveUp) && note && note->isHidden(); }, 60000));
        }
        // In the let-go case the test has released the lock already and this second release has to
        // succeed too. In the other case this is the release that lets the checks after it read
        // the file again.
        EXPECT_TRUE(lock.release());
        QTest::qWait(0);
    }
    // The first value of the statement's column, read from the file and not from a tree. No row
    // gives an invalid QVariant, which reads as 0 or as an empty string.
    QVariant scalar(const QString& statement) const
    {
        const QVariantList values = column(statement);
        return values.isEmpty() ? QVariant() : values.first();
    }

    // Declared before the panels and so destroyed after them: the panels keep a pointer to it from
    // setDialogs().
    apptest::FakeTreePanelDialogs m_dialogs;
    std::unique_ptr<ControllerTreePanel> m_first;
    std::unique_ptr<ControllerTreePanel> m_second;
};

// The name proposed for a new item is the kind's own word, or that word with the first number that
// is free. The names are inserted in the file after the trees were built, so the proposal has to
// come from the file's rows and not from the items shown.
TEST_F(PanelEdits, ProposesTheFirstFreeNameAmongThoseOfTheLevel)
{
    struct Case {
        const char* name;
        QStringList statements;
        int currentType;
        QVariantList current;
        void (ControllerTreePanel::*add)();
        QString title;
        QString proposal;
        QStringList taken;
    };
    // The same translated words that the panel uses serve as the base names and as the expected
    // titles, so the test does not depend on the language loaded.
    const QString factory = ControllerTreePanel::tr("DCT_MOT_FACTORY");
    const QString line = ControllerTreePanel::tr("DCT_MOT_ASSEMBLY_LINE");
    const QString area = ControllerTreePanel::tr("DCT_MOT_WORKING_AREA");
    const Case cases[] = {
        {"free base name",
         {},
         ItemFactory,
         kFactory,
         &ControllerTreePanel::onAddFactory,
         factory,
         factory,
         {"Factory", "Other"}},
        {"base and _1 taken",
         {QStringLiteral("INSERT INTO Factory_table VALUES ('%1', ''), ('%1_1', '')").arg(factory)},
         ItemFactory,
         kFactory,
         &ControllerTreePanel::onAddFactory,
         factory,
         factory + "_2",
         {"Factory", "Other", factory, factory + "_1"}},
        {"case counts",
         {QStringLiteral("INSERT INTO Factory_table VALUES ('%1', '')").arg(factory.toLower())},
         ItemFactory,
         kFactory,
         &ControllerTreePanel::onAddFactory,
         factory,
         factory,
         {"Factory", "Other", factory.toLower()}},
        {"lines of the current area's factory only",
         {QStringLiteral("INSERT INTO AssemblyLine_table VALUES ('Factory', '%1', ''), ('Other', '%1_1', '')")
              .arg(line)},
         ItemWorkingArea,
         kArea1,
         &ControllerTreePanel::onAddAssemblyLine,
         line,
         line + "_1",
         {"Line 1", "Line 2", line}},
        {"areas of the current controller's line",
         {QStringLiteral("INSERT INTO WorkingArea_table VALUES ('Factory', 'Line 1', '%1_1', ''),"
                         " ('Factory', 'Line 2', '%1', '')")
              .arg(area)},
         ItemController,
         kArea1 + QVariantList{1},
         &ControllerTreePanel::onAddStation,
         area,
         area,
         {"Area 1", "Area 3", area + "_1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql(c.statements);
        select(*m_first, c.currentType, c.current);
        // The asks are cleared for each case because the dialogs are shared by all of them, and
        // the size checked below has to count this addition alone. No name is armed, which is what
        // cancels the addition.
        m_dialogs.asks.clear();
        (m_first.get()->*c.add)();
        ASSERT_EQ(m_dialogs.asks.size(), 1);
        EXPECT_EQ(m_dialogs.asks.first().title, c.title);
        EXPECT_EQ(m_dialogs.asks.first().proposal, c.proposal);
        // Both lists are sorted before they are compared: which names are taken matters here, not
        // the order they are read in.
        QStringList taken = m_dialogs.asks.first().taken;
        taken.sort();
        QStringList expected = c.taken;
        expected.sort();
        EXPECT_EQ(taken, expected);
        // Takes out the rows of this case and keeps the made ones, so that the next case starts
        // from the same names. A base name left behind would push the next proposal one number
        // further.
        sql({QStringLiteral("DELETE FROM Factory_table WHERE fact_name NOT IN ('Factory', 'Other')"),
             QStringLiteral("DELETE FROM AssemblyLine_table WHERE as_name NOT IN ('Line 1', 'Line 2')"),
             QStringLiteral("DELETE FROM WorkingArea_table WHERE wka_name NOT LIKE 'Area %'")});
    }
    // Cancelled: nothing is written.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Factory_table")).toInt(), 2);
}

// One addition has two different effects: both trees receive the item, but the panel that made it
// also makes it current. The current items chosen lie on the new item's level or below, so the
// panel has to find the right parent from them.
TEST_F(PanelEdits, AnAdditionShowsInBothPanelsAndOnlyTheCreatingOneSelectsIt)
{
    struct Case {
        const char* name;
        int currentType;
        QVariantList current;
        void (ControllerTreePanel::*add)();
        const char* entered;
        int addedType;
        QVariantList added;
        const char* countStatement;
    };
    const Case cases[] = {
        {"factory",
         ItemFactory,
         kFactory,
         &ControllerTreePanel::onAddFactory,
         "Plant 2",
         ItemFactory,
         {"Plant 2"},
         "SELECT COUNT(*) FROM Factory_table WHERE fact_name = 'Plant 2'"},
        {"line below the current area's factory",
         ItemWorkingArea,
         kArea1,
         &ControllerTreePanel::onAddAssemblyLine,
         "Line 9",
         ItemAssemblyLine,
         {"Factory", "Line 9"},
         "SELECT COUNT(*) FROM AssemblyLine_table WHERE as_factory = 'Factory' AND as_name = 'Line 9'"},
        {"area below the current controller's line",
         ItemController,
         kArea1 + QVariantList{2},
         &ControllerTreePanel::onAddStation,
         "Area 9",
         ItemWorkingArea,
         {"Factory", "Line 1", "Area 9"},
         "SELECT COUNT(*) FROM WorkingArea_table WHERE wka_factory = 'Factory' AND wka_assemblyLine = 'Line 1'"
         " AND wka_name = 'Area 9'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        select(*m_first, c.currentType, c.current);
        // The second panel stands on a controller of Area 2, which is not a parent of any of the
        // added items. The selections are made before the spies, so that their own announcements
        // are not recorded.
        select(*m_second, ItemController, kArea2 + QVariantList{6});
        // itemSelected is overloaded, so the signature has to be picked for the spy.
        QSignalSpy firstAnnounced(m_first.get(), QOverload<sSelectionItem>::of(&ControllerTreePanel::itemSelected));
        QSignalSpy secondAnnounced(m_second.get(), QOverload<sSelectionItem>::of(&ControllerTreePanel::itemSelected));
        QSignalSpy killed(m_first.get(), &ControllerTreePanel::killLoading);
        m_dialogs.names = QStringList{QLatin1String(c.entered)};
        (m_first.get()->*c.add)();

        EXPECT_EQ(scalar(QLatin1String(c.countStatement)).toInt(), 1);
        EXPECT_EQ(killed.count(), 1);
        for (ControllerTreePanel* panel : {m_first.get(), m_second.get()}) {
            const QModelIndex added = panel->getControllersTree()->findIndex(selected(c.addedType, c.added));
            ASSERT_TRUE(added.isValid());
            // The new item is the last of its parent.
            EXPECT_EQ(added.row(), panel->getControllersTree()->rowCount(added.parent()) - 1);
        }
        EXPECT_EQ(m_first->getCurrentSelection().iType, c.addedType);
        EXPECT_TRUE(m_first->getCurrentSelection().hasPath(c.added));
        EXPECT_TRUE(showsCurrentSelected(*m_first));
        // The first panel may announce more than one selection on the way. What counts is that the
        // last one is the new item, since that is the state its listeners are left with.
        ASSERT_GE(firstAnnounced.count(), 1);
        EXPECT_TRUE(firstAnnounced.last().at(0).value<sSelectionItem>().hasPath(c.added));
        // The other panel keeps its current item and announces nothing new.
        EXPECT_EQ(currentText(*m_second), "4:Factory/Line 2/Area 2/6");
        EXPECT_TRUE(showsCurrentSelected(*m_second));
        // The second panel may announce a selection as well, as long as it is not the item added
        // elsewhere.
        for (const QList<QVariant>& announced : secondAnnounced)
            EXPECT_FALSE(announced.at(0).value<sSelectionItem>().hasPath(c.added));
    }
}

// The renames are made in the first tree from the bottom up, area, then line, then factory, and
// are not undone between the cases. The second panel's current item is the renamed item or lies
// below it, so its path changes without the item itself being replaced.
TEST_F(PanelEdits, ARenameInOnePanelIsRepeatedInTheOtherWhichKeepsItsCurrentItem)
{
    struct Case {
        const char* name;
        int renamedType;
        QVariantList renamed;
        const char* newName;
        QString secondCurrentAfter;
        const char* countStatement;
    };
    // The second panel's current item is the working area Factory/Line 1/Area 1 every time.
    const Case cases[] = {
        {"the current area itself", ItemWorkingArea, kArea1, "Area A", "3:Factory/Line 1/Area A",
         "SELECT COUNT(*) FROM Controllers_table WHERE ctrl_workingArea = 'Area A'"},
        {"the line above it", ItemAssemblyLine, kLine1, "Line L", "3:Factory/Line L/Area A",
         "SELECT COUNT(*) FROM Controllers_table WHERE ctrl_assemblyLine = 'Line L'"},
        {"the factory above it", ItemFactory, kFactory, "Plant", "3:Plant/Line L/Area A",
         "SELECT COUNT(*) FROM Controllers_table WHERE ctrl_factory = 'Plant' AND ctrl_assemblyLine = 'Line L'"
         " AND ctrl_workingArea = 'Area A'"},
    };
    // Taken once, before the loop: the same item object has to stay current through the three
    // renames. A second tree built again instead of edited would fail the comparison of the
    // pointers.
    FilteredTreeItem* secondArea = m_second->getControllersTree()->findItem(selected(ItemWorkingArea, kArea1));
    ASSERT_NE(secondArea, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The path is read from the item itself, since the earlier cases have changed it. Before
        // the last case it is Factory/Line L/Area A, and its first value alone is the path of the
        // factory to rename.
        const sSelectionItem now = m_second->getControllersTree()->getSelectionItem(secondArea);
        select(*m_second, ItemWorkingArea, now.vPath);
        // The first panel's path of the renamed item follows the earlier renames.
        QVariantList renamed = now.vPath.mid(0, c.renamed.size());
        const QModelIndex index = m_first->getControllersTree()->findIndex(selected(c.renamedType, renamed));
        ASSERT_TRUE(index.isValid());
        // setData() with the edit role is the way an in-place edit in the view reaches the model.
        // Its result tells whether the rename was accepted.
        ASSERT_TRUE(m_first->getControllersTree()->setData(index, QString::fromLatin1(c.newName), Qt::EditRole));

        // Area 1 holds five controllers, and the new name has to reach the rows of all five: a
        // controller's row repeats the names of its factory, line and area.
        EXPECT_EQ(scalar(QLatin1String(c.countStatement)).toInt(), 5);
        EXPECT_EQ(m_second->getCurrentItem(), secondArea);
        EXPECT_EQ(currentText(*m_second), c.secondCurrentAfter);
        EXPECT_TRUE(showsCurrentSelected(*m_second));
        EXPECT_EQ(hierarchy(*m_second->getControllersTree()), hierarchy(*m_first->getControllersTree()));
    }
    // The loop compares the two trees with each other; this compares them with the file, so that
    // the same mistake in both trees does not pass.
    EXPECT_EQ(hierarchy(*m_second->getControllersTree()), hierarchy());
}

TEST_F(PanelEdits, AMovedControllerIsFollowedByEveryPanelWhoseCurrentItemItIs)
{
    // Controller 2 goes from Area 1 to the top of Area 2, dragged in the first panel's tree.
    select(*m_first, ItemController, kArea1 + QVariantList{2});
    // Both panels have the moved controller as their current item, so each has to follow it to its
    // new place, the one that made the move and the one that repeats it.
    select(*m_second, ItemController, kArea1 + QVariantList{2});
    ControllersTree* tree = m_first->getControllersTree();
    const QModelIndex area2 = tree->findIndex(selected(ItemWorkingArea, kArea2));
    // The drag is played through the model's own drag data and drop, without a mouse. The data
    // belongs to the caller, hence the unique_ptr.
    std::unique_ptr<QMimeData> mime(tree->mimeData({controllerIn(*m_first, 2)}));
    ASSERT_TRUE(tree->dropMimeData(mime.get(), Qt::MoveAction, 0, 0, area2));

    // Area and order are joined into one value, so one comparison tells both: row 0 below Area 2
    // has to be stored as "Area 2@0".
    EXPECT_EQ(scalar(QStringLiteral("SELECT ctrl_workingArea || '@' || ctrl_displayOrder FROM Controllers_table"
                                    " WHERE ctrl_uniqueIdentifier = 2"))
                  .toString(),
              "Area 2@0");
    for (ControllerTreePanel* panel : {m_first.get(), m_second.get()}) {
        SCOPED_TRACE(panel == m_first.get() ? "first" : "second");
        EXPECT_EQ(places(*panel->getControllersTree()), places());
        EXPECT_EQ(currentText(*panel), "4:Factory/Line 2/Area 2/2");
        // The controller is looked up by its identifier in each tree, so the current index is
        // compared with where the item really stands after the move.
        EXPECT_EQ(panel->getCurrentIndex(), controllerIn(*panel, 2));
        EXPECT_TRUE(showsCurrentSelected(*panel));
    }

    // A working area moved to another line carries the current controller below it along.
    select(*m_second, ItemController, kArea1 + QVariantList{3});
    const QModelIndex line2 = tree->findIndex(selected(ItemAssemblyLine, {"Factory", "Line 2"}));
    mime.reset(tree->mimeData({tree->findIndex(selected(ItemWorkingArea, kArea1))}));
    ASSERT_TRUE(tree->dropMimeData(mime.get(), Qt::MoveAction, -1, 0, line2));
    EXPECT_EQ(hierarchy(*m_second->getControllersTree()), hierarchy());
    EXPECT_EQ(m_second->getCurrentIndex(), controllerIn(*m_second, 3));
    EXPECT_EQ(currentText(*m_second), "4:Factory/Line 2/Area 1/3");
    EXPECT_TRUE(showsCurrentSelected(*m_second));
}

// The sort moves items in place: the current item of each panel has to be the same object after
// it, also when it lies one level below a controller, like the PSet.
TEST_F(PanelEdits, TheSortStoresEveryOrderAndTheOtherPanelRepeatsIt)
{
    // The second panel learns of the sort through this signal, which the test connects itself.
    // Without it the second tree would keep the old order.
    QObject::connect(m_first.get(), &ControllerTreePanel::alphabeticalSorted, m_second.get(),
                     [this] { m_second->onAlphabeticalSortFromOtherTree(); });
    // A PSet of controller 2 is current in the first panel, controller 4 in the second.
    ControllersTree* tree = m_first->getControllersTree();
    FilteredTreeItem* controller2 = tree->getItem(controllerIn(*m_first, 2));
    ASSERT_NE(controller2, nullptr);
    // Searched below controller 2 alone, so that the PSet found is one of its own and not the
    // first of the whole tree.
    const FilteredTreeItem* pset = tree->FilteredTreeModel::findItem({{ControllersTree::kItemTypeKey, int(ItemPset)}},
                                                                     controller2);
    ASSERT_NE(pset, nullptr);
    // The PSet's path is taken before the sort. It has to be the same after it, since the order of
    // the controllers is not part of a path.
    const sSelectionItem psetSelection = ControllersTree::getSelectionItem(pset);
    select(*m_first, ItemPset, psetSelection.vPath);
    select(*m_second, ItemController, kArea1 + QVariantList{4});
    FilteredTreeItem* secondCurrent = m_second->getCurrentItem();
    QSignalSpy sorted(m_first.get(), &ControllerTreePanel::alphabeticalSorted);
    m_first->onAlphabeticalSort();

    EXPECT_EQ(sorted.count(), 1);
    // Names E to A for ids 1 to 5: the database's order is the names'.
    EXPECT_EQ(ordered(kArea1), (QStringList{"5", "4", "3", "2", "1"}));
    // Read by name, the orders have to run 0, 1, 2, 3, 4 without a gap or a double. This checks
    // the stored numbers themselves, where the check above sees the sequence they give.
    EXPECT_EQ(texts(column(QStringLiteral("SELECT ctrl_displayOrder FROM Controllers_table WHERE ctrl_workingArea ="
                                          " 'Area 1' ORDER BY ctrl_name"))),
              (QStringList{"0", "1", "2", "3", "4"}));
    for (ControllerTreePanel* panel : {m_first.get(), m_second.get()}) {
        SCOPED_TRACE(panel == m_first.get() ? "first" : "second");
        EXPECT_EQ(shown(*panel->getControllersTree(), kArea1), ordered(kArea1));
        EXPECT_EQ(places(*panel->getControllersTree()), places());
        EXPECT_TRUE(showsCurrentSelected(*panel));
    }
    EXPECT_EQ(m_first->getCurrentSelection().iType, int(ItemPset));
    EXPECT_TRUE(m_first->getCurrentSelection().hasPath(psetSelection.vPath));
    EXPECT_EQ(m_first->getCurrentItem(), pset);
    EXPECT_EQ(m_second->getCurrentItem(), secondCurrent);
}

// The way a deletion takes depends on the file's factories when it is asked: with another factory
// left the deleter runs, with none left the second question decides whether the file is emptied.
// The unit and the refused question end before either way.
TEST_F(PanelEdits, ADeletionRunsTheDeleterUnlessTheDatabaseHoldsOnlyThatFactory)
{
    // Made without the factory "Other": the tree shows one factory.
    const QStringList oneFactory{QStringLiteral("DELETE FROM WorkingArea_table WHERE wka_factory = 'Other'"),
                                 QStringLiteral("DELETE FROM AssemblyLine_table WHERE as_factory = 'Other'"),
                                 QStringLiteral("DELETE FROM Factory_table WHERE fact_name = 'Other'")};
    struct Case {
        const char* name;
        QStringList made; // statements of the made database
        QStringList after; // statements once the panels show it
        int type;
        QVariantList item; // empty: the first tightening unit of controller 1
        QList<bool> answers; // the deletion question, then the emptying question
        int deletions; // deleter runs awaited
        int emptyQuestions;
        const char* checkStatement;
        QString checkValue; // null: unchanged
    };
    // A null check value stands for a count that has to stay as it was. With "Late" inserted after
    // the panels were built, the file holds two factories: one deleter run, no second question,
    // and "Late" is what remains. An accepted emptying takes the other way, with no deleter run
    // and a change of the database announced instead.
    const Case cases[] = {
        {"a unit is never deleted",
         {},
         {},
         ItemTighteningUnit,
         {},
         {true},
         0,
         0,
         "SELECT COUNT(*) FROM TighteningUnits_table",
         QString()},
        {"a refused deletion",
         {},
         {},
         ItemController,
         kArea1 + QVariantList{1},
         {false},
         0,
         0,
         "SELECT COUNT(*) FROM Controllers_table",
         QString()},
        {"a controller",
         {},
         {},
         ItemController,
         kArea1 + QVariantList{1},
         {true},
         1,
         0,
         "SELECT group_concat(ctrl_uniqueIdentifier) FROM Controllers_table",
         "2,3,4,5,6,7"},
        {"a factory beside another one",
         {},
         {},
         ItemFactory,
         {"Other"},
         {true},
         1,
         0,
         "SELECT group_concat(fact_name) FROM Factory_table",
         "Factory"},
        // The tree shows one factory, the database holds another one since: no emptying.
        {"the only factory shown",
         oneFactory,
         {QStringLiteral("INSERT INTO Factory_table VALUES ('Late', '')")},
         ItemFactory,
         kFactory,
         {true},
         1,
         0,
         "SELECT group_concat(fact_name) FROM Factory_table",
         "Late"},
        {"the last factory, emptying refused",
         oneFactory,
         {},
         ItemFactory,
         kFactory,
         {true, false},
         0,
         1,
         "SELECT COUNT(*) FROM Controllers_table",
         QString()},
        {"the last factory, emptying accepted",
         oneFactory,
         {},
         ItemFactory,
         kFactory,
         {true, true},
         0,
         1,
         "SELECT COUNT(*) FROM Controllers_table",
         "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a database and panels of its own, because the cases that delete leave the
        // file changed.
        m_first.reset();
        m_second.reset();
        open(c.made);
        m_first = openPanel();
        m_second = openPanel();
        sql(c.after);
        // Read after the late statements, so that the change measured is the deletion's own.
        const QVariant before = scalar(QLatin1String(c.checkStatement));
        ControllerTreePanel& panel = *m_first;
        // The path of a tightening unit is not written in the case. It is taken from the tree,
        // from the first child of controller 1.
        if (c.item.isEmpty()) {
            const FilteredTreeItem* controller = panel.getCurrentItem();
            const QModelIndex index = controllerIn(panel, 1);
            controller = panel.getControllersTree()->getItem(index);
            ASSERT_NE(controller, nullptr);
            ASSERT_FALSE(controller->m_childItems.isEmpty());
            const auto* unit = static_cast<const FilteredTreeItem*>(controller->m_childItems.first());
            select(panel, ItemTighteningUnit, ControllersTree::getSelectionItem(unit).vPath);
        } else {
            select(panel, c.type, c.item);
        }
        m_dialogs.asks.clear();
        m_dialogs.deletions = QList<bool>{c.answers.first()};
        m_asker.yesAnswers.clear();
        m_asker.questions.clear();
        // The second answer is armed just for the cases that reach the emptying question.
        if (c.answers.size() > 1)
            m_asker.yesAnswers.push_back(c.answers.at(1));
        QSignalSpy started(&panel, &ControllerTreePanel::deleteItem);
        QSignalSpy ended(&panel, &ControllerTreePanel::sg_modelChangeFromDeletion);
        QSignalSpy emptied(Datas::getInstance(), &Datas::dataBaseChange);
        panel.onDeleteCurrentItem();
        // The deleter works on its own thread and its end arrives through the event loop, so it is
        // waited for. Where no run is expected there is no signal to wait for, and the counts are
        // checked at once.
        if (c.deletions > 0) {
            EXPECT_TRUE(ended.count() > 0 || ended.wait(20000));
        }

        EXPECT_EQ(m_dialogs.asks.size(), c.type == ItemTighteningUnit ? 0 : 1);
        EXPECT_EQ(started.count(), c.deletions);
        EXPECT_EQ(ended.count(), c.deletions);
        EXPECT_EQ(int(m_asker.questions.size()), c.emptyQuestions);
        // at(1) is read just for the cases with an emptying question, which have two answers; the
        // test on the left keeps it from being read in the others.
        EXPECT_EQ(emptied.count() > 0, c.emptyQuestions > 0 && c.answers.at(1));
        // isNull() and not isEmpty() tells "unchanged" from a written value.
        EXPECT_EQ(scalar(QLatin1String(c.checkStatement)).toString(),
                  c.checkValue.isNull() ? before.toString() : c.checkValue);
    }
}

// The last factory is deleted, the database to be emptied, while another connection writes into the file (a
// transfer's storage): the emptying waits for it from the event loop, so that what was posted to the window before
// runs (and the window paints) during the wait; the write outlasting the wait, the file is kept as it was and the
// refusal is told in a critical box, not only in the log.
TEST_F(PanelEdits, EmptyingBesideAnotherConnectionsWriteLeavesTheWindowRunningAndTellsTheRefusal)
{
    const QVariant controllers = emptyingAsked();
    // The write stays open until finish() is called, so the emptying cannot get through and has to
    // run into the end of its wait.
    apptest::HeldWriteTransaction write(apptest::HeldWriteTransaction::kUntilFinished);
    write.take();
    QSignalSpy emptied(Datas::getInstance(), &Datas::dataBaseChange);
    bool ranDuringTheWait = false;
    // Under the wait's cursor, before its outcome.
    QTimer::singleShot(0, m_first.get(), [&] {
        // Both conditions are needed: the wait cursor shows that the emptying has begun, the empty
        // list that its outcome is still open. If the window were blocked, this call would run
        // after the message and leave the flag false.
        ranDuringTheWait = QApplication::overrideCursor() != nullptr && m_asker.criticals.isEmpty();
    });
    m_first->onDeleteCurrentItem();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_asker.criticals.isEmpty(); }, 20000));
    EXPECT_TRUE(ranDuringTheWait);
    ASSERT_EQ(m_asker.criticals.size(), 1);
    EXPECT_TRUE(m_asker.criticals.first().contains(
        QCoreApplication::translate("ControllerTreePanel", "DCT_MOT_EMPTY_DATABASE_HELD")))
        << m_asker.criticals.first().toStdString();
    // The cursor has to be taken back on the failing way as well, otherwise the whole application
    // would go on showing the wait.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    write.finish();
    EXPECT_EQ(emptied.count(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Controllers_table")), controllers);
}

// The deletion of the only factory asks to empty the file once its factories could be read: while another program
// locks the file out, the read waits from the event loop, told in the panel's note.
TEST_F(PanelEdits, TheEmptyingIsAskedOnceTheFactoriesCouldBeReadBesideAnotherProgramsExclusiveLock)
{
    const QString gaveUp = QCoreApplication::translate("ControllerTreePanel", "DCT_MOT_TREE_EDIT_HELD");
    const QString waits = QCoreApplication::translate("ControllerTreePanel", "DCT_MOT_RESULTS_FILE_HELD_TREE_EDIT");
    for (const bool letGo : {true, false}) {
        SCOPED_TRACE(letGo ? "let go" : "held past the bound");
        const int controllers = emptyingAsked().toInt();
        // The questions are cleared after the preparation, so that the count below is that of this
        // round alone.
        m_asker.questions.clear();
        // The held round shortens the time-out to 100 ms so that the panel gives up soon. The
        // let-go round keeps the usual one, since there the lock is released during the wait.
        apptest::BusyTimeoutScope timeout(letGo ? GenericDataBase::busyTimeoutMs() : 100);
        QSignalSpy emptied(Datas::getInstance(), &Datas::dataBaseChange);
        shelltest::ExclusiveLock lock(defaultPath());
        ASSERT_TRUE(lock.held()) << lock.said();
        // Found by its object name. A missing note leaves told false and fails the check instead
        // of following a null pointer.
        auto* note = m_first->findChild<QLabel*>(QStringLiteral("lblHeldFile"));
        bool told = false;
        bool notAsked = false;
        // Posted before the deletion is asked and run during its wait. It looks at the state first
        // and releases the lock after, because once the lock is gone the read can succeed and the
        // question can come.
        QTimer::singleShot(0, m_first.get(), [&] {
            told = note && !note->isHidden() && note->text() == waits;
            notAsked = m_asker.questions.isEmpty();
            if (letGo) {
                EXPECT_TRUE(lock.release());
            }
        });
        m_first->onDeleteCurrentItem();
        awaitTheEnd(
            letGo, [&] { return emptied.count() > 0; }, note, lock);
        EXPECT_TRUE(told);
        EXPECT_TRUE(notAsked);
        // One question when the factories could be read, none when they could not: without knowing
        // whether this is the last factory, the panel neither asks nor deletes.
        EXPECT_EQ(m_asker.questions.size(), letGo ? 1 : 0) << m_asker.questions.join('\n').toStdString();
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Controllers_table")).toInt(), letGo ? 0 : controllers);
        ASSERT_EQ(m_asker.criticals.size(), letGo ? 0 : 1) << m_asker.criticals.join('\n').toStdString();
        if (!letGo) {
            EXPECT_TRUE(m_asker.criticals.first().endsWith(gaveUp)) << m_asker.criticals.first().toStdString();
        }
    }
}

// The deletion is asked again while the emptying waits for another connection's write: the deletion is greyed out
// and a second ask is refused, so that one chain of tries runs and its outcome is told once.
TEST_F(PanelEdits, ADeletionAskedAgainWhileTheEmptyingWaitsIsRefused)
{
    const QVariant controllers = emptyingAsked();
    // The preparation and the first ask share the recorders with the second one, so they start
    // empty: each list has to hold exactly one entry at the end.
    m_dialogs.asks.clear();
    m_asker.questions.clear();
    apptest::HeldWriteTransaction write(apptest::HeldWriteTransaction::kUntilFinished);
    write.take();
    bool greyed = false;
    QTimer::singleShot(0, m_first.get(), [&] {
        greyed = !m_first->action(QStringLiteral("actionDelete"))->isEnabled();
        // Both answers are armed again with yes. A second ask that got through would thus be
        // carried on and show up in the counts, and could not pass for refused just because an
        // answer was missing.
        m_dialogs.deletions = QList<bool>{true};
        m_asker.yesAnswers = {true};
        // Calls the slot directly although its action is greyed out: the refusal has to be in the
        // slot too, not just in the disabled action.
        m_first->onDeleteCurrentItem();
    });
    m_first->onDeleteCurrentItem();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_asker.criticals.isEmpty(); }, 20000));
    EXPECT_TRUE(greyed);
    EXPECT_EQ(m_dialogs.asks.size(), 1);
    EXPECT_EQ(m_asker.questions.size(), 1) << m_asker.questions.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The action comes back once the first ask has ended, also when it ended in failure.
    EXPECT_TRUE(m_first->action(QStringLiteral("actionDelete"))->isEnabled());
    write.finish();
    EXPECT_EQ(m_asker.criticals.size(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Controllers_table")), controllers);
}

// Another results file is loaded while the emptying waits for another connection's write: the emptying, asked about
// the file loaded before, leaves the new one as it is, and says it did not empty.
TEST_F(PanelEdits, AFileLoadedWhileTheEmptyingWaitsIsNotEmptied)
{
    const QVariant controllers = emptyingAsked();
    const QString other = m_folder.file(QStringLiteral("other.db"));
    apptest::copyTemplate(other);
    // This row is what an emptying of the wrong file would take away.
    apptest::runSql(other, {QStringLiteral("INSERT INTO Factory_table VALUES ('Kept', '')")});
    apptest::HeldWriteTransaction write(apptest::HeldWriteTransaction::kUntilFinished);
    write.take();
    bool switched = false;
    // The switch happens between the yes to the emptying and the moment it could be carried out,
    // which is the gap this test is about.
    QTimer::singleShot(0, m_first.get(), [&] { switched = Datas::getInstance()->loadUserDataBase(other); });
    m_first->onDeleteCurrentItem();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_asker.criticals.isEmpty(); }, 20000));
    ASSERT_TRUE(switched);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    write.finish();
    EXPECT_EQ(Datas::getInstance()->getDatabaseLocation(), other);
    EXPECT_EQ(apptest::selectColumn(other, QStringLiteral("SELECT fact_name FROM Factory_table")),
              QVariantList{QStringLiteral("Kept")});
    // The file loaded before keeps its controllers as well: the emptying, given up, touches
    // neither of the two files. Each is read by its path, since the program now has the other one
    // open.
    EXPECT_EQ(apptest::selectColumn(defaultPath(), QStringLiteral("SELECT COUNT(*) FROM Controllers_table")),
              QVariantList{controllers});
}

// The program quits right after a deletion starts: the panels go with their windows, then the database shuts
// down and waits for the deleter's thread, which has to end by itself (the waiting GUI thread runs no queued
// call). The deletion is whole and the file sound.
TEST_F(PanelEdits, ADeletionStillRunningWhenTheDatabaseShutsDownIsWaitedFor)
{
    // The path is kept in a local because the file is read again after the database object is
    // gone.
    const QString database = defaultPath();
    // Both counts are taken before the deletion. Their difference is what has to remain: the
    // results of controller 1 go with it, those of the other controllers stay.
    const int results = scalar(QStringLiteral("SELECT COUNT(*) FROM Result_table")).toInt();
    const int ofController
        = scalar(QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE res_cUniqueIdentifier = 1")).toInt();
    ASSERT_GT(ofController, 0);
    select(*m_first, ItemController, kArea1 + QVariantList{1});
    m_dialogs.deletions = QList<bool>{true};
    QSignalSpy started(m_first.get(), &ControllerTreePanel::deleteItem);
    // Made before the deletion starts, so that the deletion is still running when the shutdown
    // begins. Without it a quick deletion could be over by then and the waiting would not be
    // tested.
    const apptest::HeldUntilShutdown held;
    m_first->onDeleteCurrentItem();
    ASSERT_EQ(started.count(), 1);
    // The progress dialog is kept to see the deleter's thread end once the panel is gone.
    const QList<ControllersDbLoadingWheelDelete*> wheels = m_first->findChildren<ControllersDbLoadingWheelDelete*>();
    ASSERT_EQ(wheels.size(), 1);
    // A QPointer becomes null by itself when the dialog is deleted, which is how the loop at the
    // end sees that the deleter's side has finished.
    QPointer<ControllersDbLoadingWheelDelete> wheel = wheels.first();
    // Without this the panel would delete the dialog along with its other children.
    wheel->setParent(nullptr);
    // The order is that of a quitting program: what shows the data goes first, the database last.
    // deleteInstance() has to come back although the GUI thread runs no events while it waits.
    m_first.reset();
    m_second.reset();
    m_tree.reset();
    Datas::deleteInstance();
    EXPECT_TRUE(held.heldUntilShutdown()) << "the deletion was not running when the database shut down";

    auto onFile = [&database](const char* statement) {
        return apptest::selectColumn(database, QLatin1String(statement)).value(0);
    };
    // A deletion cut off halfway could leave a damaged file, or a controller gone with its results
    // still there. The three reads check the file's structure, the controllers and the results in
    // turn.
    EXPECT_EQ(onFile("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    EXPECT_EQ(onFile("SELECT group_concat(ctrl_uniqueIdentifier) FROM Controllers_table").toString(),
              QStringLiteral("2,3,4,5,6,7"));
    EXPECT_EQ(onFile("SELECT COUNT(*) FROM Result_table").toInt(), results - ofController);
    QElapsedTimer timer;
    timer.start();
    // qWait() runs the event loop, which the dialog's end needs to be delivered. The limit of ten
    // seconds keeps a thread that hangs from hanging the test.
    while (wheel && timer.elapsed() < 10000)
        QTest::qWait(10);
    EXPECT_TRUE(wheel.isNull()) << "the deleter's thread has not ended";
    // Frees the dialog if it is still there, as it has no parent left to do it. If it went by
    // itself the pointer is null and the delete does nothing.
    delete wheel.data();
}

// Another program (the sqlite3 shell) in a write transaction on the results file when a controller is deleted from
// the tree: the deletion's box says that the file is held while the deletion waits. Let go then, the controller is
// deleted and nothing is told after; held past the deletion's bound (a few busy time-outs, shortened here), the
// user is told that the deletion failed and why, nothing deleted; stopped with Abort, nothing is deleted or told.
// The box, grown by the note, stands over the middle of the panel's window still. Only a deletion that changed the
// file has the tree read again: one that deleted nothing leaves the tree shown as it was, and a hold that keeps
// readers out is told in the deletion's one box, not again by a read of the tree.
TEST_F(PanelEdits, ADeletionBesideAnotherProgramsWriteTransactionTellsTheWaitAndItsFailure)
{
    const QString held = QCoreApplication::translate("ControllerTreePanel", "DCT_MOT_RESULTS_FILE_HELD_DELETE");
    // The window gets a fixed place and is shown because the middle of the box is compared with
    // the middle of the window.
    m_first->setGeometry(40, 30, 700, 520);
    m_first->show();
    struct Case {
        const char* what;
        const char* hold;
        int busyTimeoutMs;
        bool letGo;
        bool abort;
        const char* left;
    };
    // BEGIN IMMEDIATE takes the write lock and lets others read, while BEGIN EXCLUSIVE is the case
    // that keeps readers out too. The time-out of 600000 ms is ten minutes, far beyond the waits
    // of this test: those two cases can end by Abort or by the release, not by running out of
    // time. The case that really deletes controller 1 comes last, since the others need it in the
    // file.
    const Case cases[] = {
        {"held past the bound", "BEGIN IMMEDIATE", 1000, false, false, "1,2,3,4,5,6,7"},
        // The connection's opening waits one busy time-out: long enough here for the wait to be told.
        {"readers kept out past the bound", "BEGIN EXCLUSIVE", 3000, false, false, "1,2,3,4,5,6,7"},
        {"stopped with Abort", "BEGIN IMMEDIATE", 600000, false, true, "1,2,3,4,5,6,7"},
        {"let go once told", "BEGIN IMMEDIATE", 600000, true, false, "2,3,4,5,6,7"},
    };
    const sSelectionItem first = selected(ItemController, kArea1 + QVariantList{1});
    // The tree read again as the main window has it read after a deletion.
    QObject::connect(m_first.get(), &ControllerTreePanel::sg_modelChangeFromDeletion, m_first.get(),
                     &ControllerTreePanel::onModelChangeFromDeletion);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_asker.criticals.clear();
        apptest::BusyTimeoutScope timeout(c.busyTimeoutMs);
        // The insert makes the other program's transaction a real write. A rollback drops the row
        // again, so the cases that fail leave the file as it was.
        apptest::OtherProgramTransaction other(
            defaultPath(), {QStringLiteral("INSERT INTO Factory_table (fact_name) VALUES ('Elsewhere')")},
            QLatin1String(c.hold));
        ASSERT_TRUE(other.inside()) << other.said();
        select(*m_first, ItemController, kArea1 + QVariantList{1});
        m_dialogs.deletions = QList<bool>{true};
        QSignalSpy ended(m_first.get(), &ControllerTreePanel::sg_modelChangeFromDeletion);
        m_first->onDeleteCurrentItem();
        const QList<ControllersDbLoadingWheelDelete*> wheels
            = m_first->findChildren<ControllersDbLoadingWheelDelete*>();
        // One box at a time: the one of the case before has to be gone, otherwise the text read
        // below could be that of the wrong deletion.
        ASSERT_EQ(wheels.size(), 1);
        QPointer<ControllersDbLoadingWheelDelete> wheel = wheels.first();
        QElapsedTimer timer;
        timer.start();
        // The pointer is tested on each turn because the box may go away while events run; a
        // deletion that ends early then fails the next check and does not crash the test.
        while (wheel && wheel->messageLabel()->text() != held && timer.elapsed() < 60000)
            QTest::qWait(5);
        EXPECT_TRUE(wheel && wheel->messageLabel()->text() == held) << "the box told no held file";
        if (wheel) {
            const QPoint off = wheel->frameGeometry().center() - m_first->window()->frameGeometry().center();
            // The distance is the sum of both axes, so one pixel off in each direction gives 2 and
            // passes. That leaves room for the rounding of odd sizes and for little more.
            EXPECT_LE(off.manhattanLength(), 2) << "the box's middle " << off.x() << ", " << off.y() << " away";
        }
        if (wheel && c.abort)
            wheel->abortButton()->click();
        if (c.letGo) {
            EXPECT_TRUE(other.end(QStringLiteral("COMMIT")));
        }
        // The box goes with the deletion's thread, whose end tells the failure and asks for the tree's read.
        EXPECT_TRUE(QTest::qWaitFor([&] { return wheel.isNull(); }, 120000)) << "the deleter's thread has not ended";
        // Asking for the tree to be read again is tied to a deletion that changed the file: one
        // signal after the release, none after a failure or an Abort.
        EXPECT_EQ(ended.count(), c.letGo ? 1 : 0);
        // Ends the transaction in the cases that still hold it, before the file is read. In the
        // let-go case it is committed already, so the result is not looked at.
        other.end(QStringLiteral("ROLLBACK"));
        EXPECT_EQ(
            scalar(QStringLiteral("SELECT group_concat(ctrl_uniqueIdentifier) FROM Controllers_table")).toString(),
            QLatin1String(c.left));
        if (c.letGo) {
            // The tree is built again in the background, so the controller's disappearance is
            // waited for. In the other cases the tree has to be there at once, with the controller
            // in it.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !m_first->getControllersTree()->itemExists(first); }, 30000));
        } else {
            EXPECT_TRUE(m_first->getControllersTree()->itemExists(first)) << "the tree is no longer shown";
        }
        // An Abort is the user's own choice and is not told as a failure, even though nothing was
        // deleted.
        const bool failed = !c.letGo && !c.abort;
        ASSERT_EQ(m_asker.criticals.size(), failed ? 1 : 0) << m_asker.criticals.join('\n').toStdString();
        if (failed) {
            EXPECT_TRUE(m_asker.criticals.first().contains(QLatin1String("holds the results file")))
                << m_asker.criticals.first().toStdString();
        }
    }
}

// Another program (the sqlite3 shell) in a write transaction on the results file while an edit of the tree is made:
// the window goes on answering (what was posted to it runs during the wait), the tree's note tells the wait, the
// trees take no other edit meanwhile (one asked in the other panel is refused and told), and nothing shows before
// the file took it. Let go, the edit lands in the file and in both trees; held past the bound (thirty busy
// time-outs, shortened here), the edit is given up and told, and the trees show what the file holds.
TEST_F(PanelEdits, AnEditBesideAnotherProgramsWriteTransactionWaitsFromTheEventLoop)
{
    // An edit is described by how it is asked and by how its result is seen in the file and in a
    // tree, so that one loop can drive the four kinds through both outcomes.
    struct Edit {
        const char* what;
        std::function<void()> ask;
        std::function<bool()> inFile;
        std::function<bool(const ControllersTree&)> inTree;
    };
    // Controllers 1 to 5 are named E to A, so the alphabetical order is 5, 4, 3, 2, 1.
    const QStringList sortedArea1{"5", "4", "3", "2", "1"};
    // The functions look the panels up through the fixture when they are called, because the loop
    // replaces both panels in each round. A tree pointer captured here would be left dangling
    // after the first one.
    const Edit edits[] = {
        {"rename of a working area",
         [this] {
             ControllersTree* tree = m_first->getControllersTree();
             // The result is not checked, as the edit is still waiting at that time: whether it
             // was made is asked of the file and of the trees later.
             tree->setData(tree->findIndex(selected(ItemWorkingArea, kArea1)), QStringLiteral("Area A"), Qt::EditRole);
         },
         [this] {
             return scalar(QStringLiteral("SELECT COUNT(*) FROM WorkingArea_table WHERE wka_name = 'Area A'")).toInt()
                    == 1;
         },
         [](const ControllersTree& tree) {
             return tree.itemExists(selected(ItemWorkingArea, {"Factory", "Line 1", "Area A"}));
         }},
        {"move of a working area to another line",
         [this] {
             ControllersTree* tree = m_first->getControllersTree();
             std::unique_ptr<QMimeData> mime(tree->mimeData({tree->findIndex(selected(ItemWorkingArea, kArea1))}));
             tree->dropMimeData(mime.get(), Qt::MoveAction, -1, 0,
                                tree->findIndex(selected(ItemAssemblyLine, {"Factory", "Line 2"})));
         },
         [this] {
             return scalar(QStringLiteral("SELECT wka_assemblyLine FROM WorkingArea_table WHERE wka_factory ="
                                          " 'Factory' AND wka_name = 'Area 1'"))
                        .toString()
                    == QLatin1String("Line 2");
         },
         [](const ControllersTree& tree) {
             return tree.itemExists(selected(ItemWorkingArea, {"Factory", "Line 2", "Area 1"}));
         }},
        {"addition of a factory",
         [this] {
             m_dialogs.names = QStringList{QStringLiteral("Plant 2")};
             m_first->onAddFactory();
         },
         [this] {
             return scalar(QStringLiteral("SELECT COUNT(*) FROM Factory_table WHERE fact_name = 'Plant 2'")).toInt()
                    == 1;
         },
         [](const ControllersTree& tree) { return tree.itemExists(selected(ItemFactory, {"Plant 2"})); }},
        {"alphabetical sort",
         [this] {
             select(*m_first, ItemController, kArea1 + QVariantList{4});
             m_first->onAlphabeticalSort();
         },
         [this, sortedArea1] { return ordered(kArea1) == sortedArea1; },
         [sortedArea1](const ControllersTree& tree) { return shown(tree, kArea1) == sortedArea1; }},
    };
    const QString refused = QCoreApplication::translate("ControllerTreePanel", "DCT_MOT_TREE_EDIT_REFUSED");
    const QString gaveUp = QCoreApplication::translate("ControllerTreePanel", "DCT_MOT_TREE_EDIT_HELD");
    const QString waits = QCoreApplication::translate("ControllerTreePanel", "DCT_MOT_RESULTS_FILE_HELD_TREE_EDIT");
    // With the time-out cut to 100 ms, thirty of them come to about 3 seconds, so a held round
    // gives up well within the 60 seconds waited for it.
    for (const bool letGo : {true, false}) {
        for (const Edit& edit : edits) {
            SCOPED_TRACE(std::string(edit.what) + (letGo ? ", let go" : ", held past the bound"));
            // A new database and new panels for each edit and outcome: a rename that landed would
            // otherwise leave the next edit without its Area 1.
            m_first.reset();
            m_second.reset();
            open();
            m_first = openPanel();
            m_second = openPanel();
            QObject::connect(m_first.get(), &ControllerTreePanel::alphabeticalSorted, m_second.get(),
                             [this] { m_second->onAlphabeticalSortFromOtherTree(); });
            m_asker.criticals.clear();
            // The bound counts busy time-outs: a short one gives up within seconds.
            apptest::BusyTimeoutScope timeout(letGo ? GenericDataBase::busyTimeoutMs() : 100);
            apptest::OtherProgramTransaction other(
                defaultPath(), {QStringLiteral("INSERT INTO Factory_table (fact_name) VALUES ('Elsewhere')")},
                QStringLiteral("BEGIN IMMEDIATE"));
            ASSERT_TRUE(other.inside()) << other.said();
            auto* note = m_first->findChild<QLabel*>(QStringLiteral("lblHeldFile"));
            bool answered = false;
            bool told = false;
            bool notYet = false;
            bool closed = false;
            // Starts as true where the other flags start as false, so that each check fails if the
            // posted call did not run at all.
            bool secondTaken = true;
            QTimer::singleShot(0, m_first.get(), [&] {
                answered = true;
                told = note && !note->isHidden() && note->text() == waits;
                // Looked at before the other program lets go, while the edit cannot be in the file
                // yet.
                notYet = !edit.inFile();
                ControllersTree* tree = m_second->getControllersTree();
                const QModelIndex factory = tree->findIndex(selected(ItemFactory, {"Other"}));
                // Both panels are closed to edits, seen here from two sides: the second tree's
                // items are not editable and the first panel's action is off.
                closed = !(tree->flags(factory) & Qt::ItemIsEditable)
                         && !m_first->action(QStringLiteral("actionAddFactory"))->isEnabled();
                // Calling setData() directly passes by the flags, which the views heed but the
                // model's function does not have to. The tree has to refuse the edit by itself.
                secondTaken = tree->setData(factory, QStringLiteral("Other 2"), Qt::EditRole);
                if (letGo) {
                    // Rolled back and not committed, so that the factory "Elsewhere" stays out of
                    // the file; otherwise the trees, which do not know it, would differ from the
                    // file below.
                    EXPECT_TRUE(other.end(QStringLiteral("ROLLBACK")));
                }
            });
            edit.ask();
            if (letGo) {
                // The edit is complete when the file, both trees and the note agree. The file is
                // asked first, as the trees may change just after it has.
                EXPECT_TRUE(QTest::qWaitFor(
                    [&] {
                        return edit.inFile() && edit.inTree(*m_first->getControllersTree())
                               && edit.inTree(*m_second->getControllersTree()) && note && note->isHidden();
                    },
                    60000));
            } else {
                EXPECT_TRUE(QTest::qWaitFor(
                    [&] { return m_asker.criticals.join('\n').contains(gaveUp) && note && note->isHidden(); }, 60000));
            }
            // Frees the file for the reads that follow in the held rounds. After a release the
            // transaction is already over and the call changes nothing.
            other.end(QStringLiteral("ROLLBACK"));
            QTest::qWait(0);
            EXPECT_TRUE(answered);
            EXPECT_TRUE(told);
            EXPECT_TRUE(notYet);
            EXPECT_TRUE(closed);
            EXPECT_FALSE(secondTaken);
            EXPECT_EQ(edit.inFile(), letGo);
            for (ControllerTreePanel* panel : {m_first.get(), m_second.get()}) {
                SCOPED_TRACE(panel == m_first.get() ? "first" : "second");
                EXPECT_EQ(edit.inTree(*panel->getControllersTree()), letGo);
                EXPECT_EQ(hierarchy(*panel->getControllersTree()), hierarchy());
                EXPECT_EQ(places(*panel->getControllersTree()), places());
            }
            // The refused rename must not have been kept for later: it is still not in the file
            // after the lock is gone.
            EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Factory_table WHERE fact_name = 'Other 2'")).toInt(),
                      0);
            // The refusal of the second panel's edit is told in both rounds, during the wait and
            // so as the first message. The held rounds add a second one, the edit given up.
            ASSERT_EQ(m_asker.criticals.size(), letGo ? 1 : 2) << m_asker.criticals.join('\n').toStdString();
            EXPECT_TRUE(m_asker.criticals.first().endsWith(refused)) << m_asker.criticals.first().toStdString();
            if (!letGo) {
                EXPECT_TRUE(m_asker.criticals.last().endsWith(gaveUp)) << m_asker.criticals.last().toStdString();
            }
            EXPECT_TRUE(m_first->action(QStringLiteral("actionAddFactory"))->isEnabled());
        }
    }
}

// The names beside a new item that cannot be read for another reason than a lock: no name is asked, and what is told
// is that the file could not be read (nothing was stored, nor tried to be).
TEST_F(PanelEdits, NamesThatCannotBeReadAreToldAsARead)
{
    select(*m_first, ItemWorkingArea, kArea1);
    m_asker.criticals.clear();
    m_dialogs.asks.clear();
    // With the table under another name the read fails at once, and not because of a lock, so
    // waiting would not help. The area is selected before this, while the table is still there.
    apptest::runSql(defaultPath(), {QStringLiteral("ALTER TABLE AssemblyLine_table RENAME TO hidden")});
    m_first->onAddAssemblyLine();
    QTest::qWait(0);
    // The table gets its name back before the checks, so that whatever reads the file afterwards
    // finds it again.
    apptest::runSql(defaultPath(), {QStringLiteral("ALTER TABLE hidden RENAME TO AssemblyLine_table")});
    EXPECT_TRUE(m_dialogs.asks.isEmpty());
    // The whole list is compared: one message, with the words for the edit, then those for a
    // failed read. A message about storing would point the user to something that was not tried.
    EXPECT_EQ(m_asker.criticals,
              QStringList{QCoreApplication::translate("ControllerTreePanel", "DCT_MOT_TREE_EDIT") + QStringLiteral(": ")
                          + QCoreApplication::translate("ControllerTreePanel", "DCT_MOT_RESULTS_FILE_READ_FAILED")});
}

// An addition reads the names taken, asks for a name and stores it, in this order. Here the wait
// falls on the first step, so that the name dialog must not open before the lock is gone, and does
// not open at all when the panel gives up.
TEST_F(PanelEdits, TheNamesTakenBesideANewItemAreReadFromTheEventLoopWhileAnotherProgramLocksTheFileOut)
{
    struct Addition {
        const char* what;
        int currentType;
        QVariantList current;
        void (ControllerTreePanel::*add)();
        QStringList taken;
        QString count;
    };
    const Addition additions[] = {
        {"factory",
         ItemFactory,
         kFactory,
         &ControllerTreePanel::onAddFactory,
         {"Factory", "Other"},
         QStringLiteral("SELECT COUNT(*) FROM Factory_table WHERE fact_name = 'New'")},
        {"assembly line",
         ItemWorkingArea,
         kArea1,
         &ControllerTreePanel::onAddAssemblyLine,
         {"Line 1", "Line 2"},
         QStringLiteral("SELECT COUNT(*) FROM AssemblyLine_table WHERE as_name = 'New'")},
        {"working area",
         ItemController,
         kArea1 + QVariantList{1},
         &ControllerTreePanel::onAddStation,
         {"Area 1", "Area 3"},
         QStringLiteral("SELECT COUNT(*) FROM WorkingArea_table WHERE wka_name = 'New'")},
    };
    const QString gaveUp = QCoreApplication::translate("ControllerTreePanel", "DCT_MOT_TREE_EDIT_HELD");
    const QString waits = QCoreApplication::translate("ControllerTreePanel", "DCT_MOT_RESULTS_FILE_HELD_TREE_EDIT");
    for (const bool letGo : {true, false}) {
        for (const Addition& addition : additions) {
            SCOPED_TRACE(std::string(addition.what) + (letGo ? ", let go" : ", held past the bound"));
            m_first.reset();
            m_second.reset();
            // Made anew for each round, since the item "New" stays in the file after a round that
            // succeeded. One panel is enough here.
            open();
            m_first = openPanel();
            select(*m_first, addition.currentType, addition.current);
            m_asker.criticals.clear();
            m_dialogs.asks.clear();
            m_dialogs.names = QStringList{QStringLiteral("New")};
            // The bound counts busy time-outs: a short one gives up within seconds.
            apptest::BusyTimeoutScope timeout(letGo ? GenericDataBase::busyTimeoutMs() : 100);
            shelltest::ExclusiveLock lock(defaultPath());
            ASSERT_TRUE(lock.held()) << lock.said();
            auto* note = m_first->findChild<QLabel*>(QStringLiteral("lblHeldFile"));
            bool answered = false;
            bool told = false;
            bool notAsked = false;
            QTimer::singleShot(0, m_first.get(), [&] {
                answered = true;
                told = note && !note->isHidden() && note->text() == waits;
                // Recorded before the release, when the names cannot have been read yet.
                notAsked = m_dialogs.asks.isEmpty();
                if (letGo) {
                    EXPECT_TRUE(lock.release());
                }
            });
            (m_first.get()->*addition.add)();
            // The file is read only once the lock is let go.
            awaitTheEnd(
                letGo,
                [&] {
                    // The order of the conditions matters: answered is set in the same call that
                    // releases the lock, so the statement at the end does not run against a locked
                    // file and block the event loop that the panel's wait needs.
                    return answered && note && note->isHidden() && !m_dialogs.asks.isEmpty()
                           && scalar(addition.count).toInt() == 1;
                },
                note, lock);
            EXPECT_TRUE(answered);
            EXPECT_TRUE(told);
            EXPECT_TRUE(notAsked);
            // The lock is gone in both rounds by now, so a count of 0 in the held one really means
            // that nothing was stored.
            EXPECT_EQ(scalar(addition.count).toInt(), letGo ? 1 : 0);
            if (letGo) {
                ASSERT_EQ(m_dialogs.asks.size(), 1);
                QStringList taken = m_dialogs.asks.first().taken;
                taken.sort();
                EXPECT_EQ(taken, addition.taken);
                EXPECT_TRUE(m_asker.criticals.isEmpty()) << m_asker.criticals.join('\n').toStdString();
            } else {
                EXPECT_TRUE(m_dialogs.asks.isEmpty());
                ASSERT_EQ(m_asker.criticals.size(), 1) << m_asker.criticals.join('\n').toStdString();
                EXPECT_TRUE(m_asker.criticals.first().endsWith(gaveUp)) << m_asker.criticals.first().toStdString();
            }
            EXPECT_EQ(hierarchy(*m_first->getControllersTree()), hierarchy());
            EXPECT_TRUE(m_first->action(QStringLiteral("actionAddFactory"))->isEnabled());
        }
    }
}

// The orders are stored all together or not at all. A tree sorted in memory would then differ from
// the file, so the first panel builds its tree again from it.
TEST_F(PanelEdits, ASortWhoseOrdersCannotAllBeStoredKeepsNoneAndReadsTheTreeAgain)
{
    // The trigger refuses a single row, controller 3. It is the middle one of five and keeps its
    // place in the sort, but a trigger on a column fires whenever the column is set, even to the
    // same value. The orders of the other controllers could be stored, which is what makes a
    // partly stored sort possible.
    sql({QStringLiteral("CREATE TRIGGER refuse_order BEFORE UPDATE OF ctrl_displayOrder ON Controllers_table"
                        " WHEN NEW.ctrl_uniqueIdentifier = 3 BEGIN SELECT RAISE(ABORT, 'refused'); END")});
    // Connected as for a successful sort, so that a signal sent by mistake would really change the
    // second tree.
    QObject::connect(m_first.get(), &ControllerTreePanel::alphabeticalSorted, m_second.get(),
                     [this] { m_second->onAlphabeticalSortFromOtherTree(); });
    select(*m_first, ItemController, kArea1 + QVariantList{4});
    const QStringList before = places();
    QSignalSpy sorted(m_first.get(), &ControllerTreePanel::alphabeticalSorted);
    QSignalSpy rebuilt(m_first.get(), &ControllerTreePanel::stopLoadingWheel);
    // Called for its effect: what was told before is dropped, and the call after the sort returns
    // the sort's own messages.
    criticalsTold();
    m_first->onAlphabeticalSort();
    ASSERT_TRUE(rebuilt.count() > 0 || rebuilt.wait(20000));

    EXPECT_EQ(criticalsTold(), QStringList{editFailed()});
    EXPECT_EQ(sorted.count(), 0);
    // The file's places are the same as before the sort, also for the controllers that the trigger
    // did not refuse.
    EXPECT_EQ(places(), before);
    EXPECT_EQ(ordered(kArea1), (QStringList{"1", "2", "3", "4", "5"}));
    for (ControllerTreePanel* panel : {m_first.get(), m_second.get()}) {
        SCOPED_TRACE(panel == m_first.get() ? "first" : "second");
        EXPECT_EQ(places(*panel->getControllersTree()), before);
        EXPECT_EQ(shown(*panel->getControllersTree(), kArea1), ordered(kArea1));
    }
    // The tree was built again, so the old index is of no use: the panel has to find controller 4
    // in the new tree and select it there.
    EXPECT_EQ(currentText(*m_first), "4:Factory/Line 1/Area 1/4");
    EXPECT_EQ(m_first->getCurrentIndex(), controllerIn(*m_first, 4));
    EXPECT_TRUE(showsCurrentSelected(*m_first));
}

// The panel that adds an item selects it when it appears. If the database refuses the item, that
// intention has to end with it; otherwise the next item added from another panel would be selected
// here by mistake.
TEST_F(PanelEdits, ARefusedAdditionLeavesTheNextOneOfAnotherPanelUnselectedHere)
{
    struct Case {
        const char* name;
        int currentType;
        QVariantList current;
        void (ControllerTreePanel::*add)();
        const char* taken;
        const char* fresh;
        int addedType;
        QVariantList added;
    };
    const Case cases[] = {
        {"factory",
         ItemFactory,
         kFactory,
         &ControllerTreePanel::onAddFactory,
         "Other",
         "Plant 3",
         ItemFactory,
         {"Plant 3"}},
        {"line",
         ItemFactory,
         kFactory,
         &ControllerTreePanel::onAddAssemblyLine,
         "Line 2",
         "Line 7",
         ItemAssemblyLine,
         {"Factory", "Line 7"}},
        {"area",
         ItemAssemblyLine,
         kLine1,
         &ControllerTreePanel::onAddStation,
         "Area 3",
         "Area 7",
         ItemWorkingArea,
         {"Factory", "Line 1", "Area 7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        select(*m_first, c.currentType, c.current);
        // Both panels start from the same item, so the second addition goes to the same parent as
        // the refused one.
        select(*m_second, c.currentType, c.current);
        // The first panel's insert is refused by the database (the name is taken).
        m_dialogs.names = QStringList{QLatin1String(c.taken)};
        criticalsTold();
        (m_first.get()->*c.add)();
        EXPECT_EQ(criticalsTold(), QStringList{editFailed()});
        m_dialogs.names = QStringList{QLatin1String(c.fresh)};
        (m_second.get()->*c.add)();

        EXPECT_TRUE(m_second->getCurrentSelection().hasPath(c.added));
        EXPECT_EQ(m_first->getCurrentSelection().iType, c.currentType);
        EXPECT_TRUE(m_first->getCurrentSelection().hasPath(c.current));
        // The first tree does receive the item, so the check before it is about the selection and
        // does not pass merely because nothing arrived.
        EXPECT_TRUE(m_first->getControllersTree()->findIndex(selected(c.addedType, c.added)).isValid());
    }
}

// An edit far from the current item must not leave the panel holding on to that item: the next
// click has to be followed as usual. Both edits are made in the panel's own tree.
TEST_F(PanelEdits, AfterAnEditElsewhereInItsTreeThePanelFollowsTheNextSelection)
{
    struct Case {
        const char* name;
        std::function<void(ControllersTree&)> edit;
    };
    // The second case relies on the first: it takes its area from "Other 2", the name that the
    // rename gave. An assertion that fails in one of these functions ends that function and not
    // the loop.
    const Case cases[] = {
        {"a rename in another factory",
         [](ControllersTree& tree) {
             ASSERT_TRUE(tree.setData(tree.findIndex(selected(ItemFactory, {"Other"})), QStringLiteral("Other 2"),
                                      Qt::EditRole));
         }},
        {"a move in another factory",
         [](ControllersTree& tree) {
             const QModelIndex area = tree.findIndex(selected(ItemWorkingArea, {"Other 2", "Line 1", "Area 1"}));
             std::unique_ptr<QMimeData> mime(tree.mimeData({area}));
             ASSERT_TRUE(tree.dropMimeData(mime.get(), Qt::MoveAction, -1, 0,
                                           tree.findIndex(selected(ItemAssemblyLine, {"Factory", "Line 2"}))));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Back on controller 6 in each round, so that the step to controller 7 is a real change of
        // the current item both times.
        select(*m_first, ItemController, kArea2 + QVariantList{6});
        c.edit(*m_first->getControllersTree());
        // Looked up after the edit, because an index taken before a move may no longer point to
        // the same item.
        const QModelIndex next = controllerIn(*m_first, 7);
        m_first->onTreeItemSelect(next);
        EXPECT_EQ(m_first->getCurrentIndex(), next);
        EXPECT_EQ(currentText(*m_first), "4:Factory/Line 2/Area 2/7");
    }
}
