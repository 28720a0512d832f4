// Drag and drop in the controllers tree: the database is written first, through Datas, and memory follows only
// when the database took the whole move; a controller's place is its display order, equal in memory and in the
// database afterwards; the moved subtree names its new place.
#include "ControllersTreeDragTestSupport.h"

namespace controllerstreetest {

namespace {

using Drag = EditedTree;

// A controller dropped at a row of a working area, its own or another: database and memory agree on every
// place and order, the tree shows the database's order, and itemMoved carries the order as the last value.
TEST_F(Drag, ControllerDropsKeepMemoryAndDatabaseOrdersEqual)
{
    struct Case {
        const char* what;
        int id;
        QVariantList area;
        int row;
        QStringList area1;
        QStringList area2;
        QStringList places;
    };
    const QStringList before{"1:Factory/Line 1/Area 1@0", "2:Factory/Line 1/Area 1@1", "3:Factory/Line 1/Area 1@2",
                             "4:Factory/Line 1/Area 1@3", "5:Factory/Line 1/Area 1@4", "6:Factory/Line 2/Area 2@0",
                             "7:Factory/Line 2/Area 2@1"};
    const Case cases[] = {
        {"onto another area at row 1",
         2,
         kArea2,
         1,
         {"1", "3", "4", "5"},
         {"6", "2", "7"},
         {"1:Factory/Line 1/Area 1@0", "2:Factory/Line 2/Area 2@1", "3:Factory/Line 1/Area 1@1",
          "4:Factory/Line 1/Area 1@2", "5:Factory/Line 1/Area 1@3", "6:Factory/Line 2/Area 2@0",
          "7:Factory/Line 2/Area 2@2"}},
        {"onto the area item itself",
         3,
         kArea2,
         -1,
         {"1", "2", "4", "5"},
         {"3", "6", "7"},
         {"1:Factory/Line 1/Area 1@0", "2:Factory/Line 1/Area 1@1", "3:Factory/Line 2/Area 2@0",
          "4:Factory/Line 1/Area 1@2", "5:Factory/Line 1/Area 1@3", "6:Factory/Line 2/Area 2@1",
          "7:Factory/Line 2/Area 2@2"}},
        {"past the last row of another area",
         1,
         kArea2,
         2,
         {"2", "3", "4", "5"},
         {"6", "7", "1"},
         {"1:Factory/Line 2/Area 2@2", "2:Factory/Line 1/Area 1@0", "3:Factory/Line 1/Area 1@1",
          "4:Factory/Line 1/Area 1@2", "5:Factory/Line 1/Area 1@3", "6:Factory/Line 2/Area 2@0",
          "7:Factory/Line 2/Area 2@1"}},
        // D up to row 1: A, D, B, C, E; the old place stays a gap (E holds 5, nobody 4) in both.
        {"up in its own area",
         4,
         kArea1,
         1,
         {"1", "4", "2", "3", "5"},
         {"6", "7"},
         {"1:Factory/Line 1/Area 1@0", "2:Factory/Line 1/Area 1@2", "3:Factory/Line 1/Area 1@3",
          "4:Factory/Line 1/Area 1@1", "5:Factory/Line 1/Area 1@5", "6:Factory/Line 2/Area 2@0",
          "7:Factory/Line 2/Area 2@1"}},
        // B down to row 3 (before D, counted with B in place): A, C, B, D, E.
        {"down in its own area",
         2,
         kArea1,
         3,
         {"1", "3", "2", "4", "5"},
         {"6", "7"},
         {"1:Factory/Line 1/Area 1@0", "2:Factory/Line 1/Area 1@3", "3:Factory/Line 1/Area 1@2",
          "4:Factory/Line 1/Area 1@4", "5:Factory/Line 1/Area 1@5", "6:Factory/Line 2/Area 2@0",
          "7:Factory/Line 2/Area 2@1"}},
        {"to the end of its own area",
         2,
         kArea1,
         5,
         {"1", "3", "4", "5", "2"},
         {"6", "7"},
         {"1:Factory/Line 1/Area 1@0", "2:Factory/Line 1/Area 1@5", "3:Factory/Line 1/Area 1@2",
          "4:Factory/Line 1/Area 1@3", "5:Factory/Line 1/Area 1@4", "6:Factory/Line 2/Area 2@0",
          "7:Factory/Line 2/Area 2@1"}},
        {"onto its own place",
         3,
         kArea1,
         2,
         {"1", "2", "3", "4", "5"},
         {"6", "7"},
         {"1:Factory/Line 1/Area 1@0", "2:Factory/Line 1/Area 1@1", "3:Factory/Line 1/Area 1@2",
          "4:Factory/Line 1/Area 1@4", "5:Factory/Line 1/Area 1@5", "6:Factory/Line 2/Area 2@0",
          "7:Factory/Line 2/Area 2@1"}},
    };
    for (const Case& c : cases) {
        open();
        ASSERT_EQ(places(), before);
        ASSERT_EQ(places(*m_tree), before);
        QSignalSpy moved(m_tree.get(), &ControllersTree::itemMoved);
        const QModelIndex dragged = controller(c.id);
        ASSERT_TRUE(dragged.isValid()) << c.what;
        const QVariantList oldPath = ControllersTree::getItemPath(m_tree->getItem(dragged));
        EXPECT_TRUE(drop({dragged}, c.row, at(ItemWorkingArea, c.area))) << c.what;
        EXPECT_EQ(places(), c.places) << c.what;
        EXPECT_EQ(places(*m_tree), c.places) << c.what;
        EXPECT_EQ(ordered(kArea1), c.area1) << c.what;
        EXPECT_EQ(ordered(kArea2), c.area2) << c.what;
        EXPECT_EQ(shown(*m_tree, kArea1), c.area1) << c.what;
        EXPECT_EQ(shown(*m_tree, kArea2), c.area2) << c.what;
        ASSERT_EQ(moved.count(), 1) << c.what;
        EXPECT_EQ(moved.at(0).at(0).toInt(), int(ItemController));
        EXPECT_EQ(moved.at(0).at(1).toList(), oldPath) << c.what;
        const QVariantList newPath = moved.at(0).at(2).toList();
        const FilteredTreeItem* now = m_tree->getItem(controller(c.id));
        ASSERT_TRUE(now) << c.what;
        EXPECT_EQ(newPath.mid(0, newPath.size() - 1), ControllersTree::getItemPath(now)) << c.what;
        EXPECT_EQ(newPath.constLast().toInt(), now->data(QStringLiteral("ctrl_displayOrder")).toInt()) << c.what;
        EXPECT_EQ(moved.at(0).at(3).value<ControllersTree*>(), m_tree.get());
    }
}

// Lines onto factories and areas onto lines, across factories and onto their own parent: the rows of the
// item and of everything below it name the new place, in the database and in memory, and the item is its
// new parent's last child.
TEST_F(Drag, LinesAndAreasMoveWithEverythingBelowThem)
{
    struct Case {
        const char* what;
        int type;
        QVariantList item;
        int targetType;
        QVariantList target;
        QVariantList newPath;
        QStringList changed; // rows of the hierarchy that differ afterwards: removed first, then added
        QStringList placesAfter;
    };
    const QStringList placesBefore{"1:Factory/Line 1/Area 1@0", "2:Factory/Line 1/Area 1@1",
                                   "3:Factory/Line 1/Area 1@2", "4:Factory/Line 1/Area 1@3",
                                   "5:Factory/Line 1/Area 1@4", "6:Factory/Line 2/Area 2@0",
                                   "7:Factory/Line 2/Area 2@1"};
    const Case cases[] = {
        {"a line onto another factory",
         ItemAssemblyLine,
         {"Factory", "Line 2"},
         ItemFactory,
         {"Other"},
         {"Other", "Line 2"},
         {"-Factory/Line 2", "-Factory/Line 2/Area 2", "+Other/Line 2", "+Other/Line 2/Area 2"},
         placesBefore.mid(0, 5) + QStringList{"6:Other/Line 2/Area 2@0", "7:Other/Line 2/Area 2@1"}},
        {"a line onto its own factory",
         ItemAssemblyLine,
         {"Factory", "Line 1"},
         ItemFactory,
         {"Factory"},
         {"Factory", "Line 1"},
         {},
         placesBefore},
        {"an area onto a line of another factory",
         ItemWorkingArea,
         {"Factory", "Line 2", "Area 2"},
         ItemAssemblyLine,
         {"Other", "Line 1"},
         {"Other", "Line 1", "Area 2"},
         {"-Factory/Line 2/Area 2", "+Other/Line 1/Area 2"},
         placesBefore.mid(0, 5) + QStringList{"6:Other/Line 1/Area 2@0", "7:Other/Line 1/Area 2@1"}},
        {"an area onto another line of its factory",
         ItemWorkingArea,
         {"Factory", "Line 1", "Area 1"},
         ItemAssemblyLine,
         {"Factory", "Line 2"},
         {"Factory", "Line 2", "Area 1"},
         {"-Factory/Line 1/Area 1", "+Factory/Line 2/Area 1"},
         QStringList{"1:Factory/Line 2/Area 1@0", "2:Factory/Line 2/Area 1@1", "3:Factory/Line 2/Area 1@2",
                     "4:Factory/Line 2/Area 1@3", "5:Factory/Line 2/Area 1@4"}
             + placesBefore.mid(5)},
    };
    for (const Case& c : cases) {
        open();
        const QStringList before = hierarchy();
        ASSERT_EQ(hierarchy(*m_tree), before);
        QSignalSpy moved(m_tree.get(), &ControllersTree::itemMoved);
        const QModelIndex target = at(c.targetType, c.target);
        EXPECT_TRUE(drop({at(c.type, c.item)}, -1, target)) << c.what;
        QStringList expected = before;
        for (const QString& change : c.changed) {
            if (change.startsWith('-'))
                expected.removeOne(change.mid(1));
            else
                expected << change.mid(1);
        }
        expected.sort();
        EXPECT_EQ(hierarchy(), expected) << c.what;
        EXPECT_EQ(hierarchy(*m_tree), expected) << c.what;
        EXPECT_EQ(places(), c.placesAfter) << c.what;
        EXPECT_EQ(places(*m_tree), c.placesAfter) << c.what;
        ASSERT_EQ(moved.count(), 1) << c.what;
        EXPECT_EQ(moved.at(0).at(1).toList(), c.item) << c.what;
        EXPECT_EQ(moved.at(0).at(2).toList(), c.newPath) << c.what;
        const FilteredTreeItem* parent = m_tree->getItem(target);
        ASSERT_TRUE(parent) << c.what;
        EXPECT_EQ(ControllersTree::getItemPath(static_cast<FilteredTreeItem*>(parent->lastChild())), c.newPath)
            << c.what;
        EXPECT_TRUE(at(c.type, c.newPath).isValid()) << c.what;
    }
}

// Drops that fit nothing change nothing and are accepted; a drop without a target is refused; of several
// dragged items only the first that fits moves; a payload naming items that are gone moves nothing.
TEST_F(Drag, DropsThatFitNothingChangeNothing)
{
    const QStringList hierarchyBefore = hierarchy();
    const QStringList placesBefore = places();
    QSignalSpy moved(m_tree.get(), &ControllersTree::itemMoved);
    const QModelIndex area2 = at(ItemWorkingArea, kArea2);
    const QModelIndex line1 = at(ItemAssemblyLine, {"Factory", "Line 1"});
    const QModelIndex factory = at(ItemFactory, {"Factory"});
    const QModelIndex unit = m_tree->index(0, 0, controller(1));
    ASSERT_TRUE(area2.isValid() && line1.isValid() && factory.isValid() && unit.isValid());
    struct Case {
        const char* what;
        QModelIndexList dragged;
        QModelIndex target;
        bool result;
    };
    const Case cases[] = {
        {"an area onto a factory", {area2}, factory, true},
        {"a controller onto a line", {controller(2)}, line1, true},
        {"a controller onto a controller", {controller(2)}, controller(3), true},
        {"a line onto an area", {line1}, area2, true},
        {"a tightening unit onto an area", {unit}, area2, true},
        {"a factory onto the root", {factory}, QModelIndex(), false},
        {"a controller without target", {controller(2)}, QModelIndex(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(drop(c.dragged, 0, c.target), c.result) << c.what;
        EXPECT_EQ(hierarchy(), hierarchyBefore) << c.what;
        EXPECT_EQ(hierarchy(*m_tree), hierarchyBefore) << c.what;
        EXPECT_EQ(places(), placesBefore) << c.what;
        EXPECT_EQ(places(*m_tree), placesBefore) << c.what;
    }
    EXPECT_EQ(moved.count(), 0);
    EXPECT_TRUE(m_tree->dropMimeData(nullptr, Qt::MoveAction, 0, 0, area2) == false);

    // Two lines onto Other: the first moves, the second stays.
    EXPECT_TRUE(drop({at(ItemAssemblyLine, {"Factory", "Line 2"}), line1}, -1, at(ItemFactory, {"Other"})));
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(2).toList(), (QVariantList{"Other", "Line 2"}));
    EXPECT_TRUE(at(ItemAssemblyLine, {"Factory", "Line 1"}).isValid());
    EXPECT_EQ(texts(column(QStringLiteral("SELECT as_factory FROM AssemblyLine_table WHERE as_name='Line 1'"
                                          " ORDER BY 1"))),
              (QStringList{"Factory", "Other"}));

    // A payload taken before the tree was built anew names items that are gone; it matches nothing now.
    std::unique_ptr<QMimeData> old(m_tree->mimeData({controller(6)}));
    EXPECT_EQ(old->formats(), QStringList{ControllersTree::kMimeType});
    apptest::runSql(defaultPath(), {QStringLiteral("UPDATE Controllers_table SET ctrl_uniqueIdentifier = 60 WHERE"
                                                   " ctrl_uniqueIdentifier = 6")});
    m_tree = std::make_unique<ControllersTree>(true);
    const QStringList rebuilt = places();
    EXPECT_TRUE(m_tree->dropMimeData(old.get(), Qt::MoveAction, 0, 0, at(ItemWorkingArea, kArea1)));
    EXPECT_EQ(places(), rebuilt);
    EXPECT_EQ(places(*m_tree), rebuilt);
}

// A move the database refuses part way, or one whose item no longer has its row as the tree knows it, leaves
// the file as it was, the tree as it was, and no signal; the refusal is told in a box.
TEST_F(Drag, ARefusedMoveLeavesFileAndTreeUnchanged)
{
    struct Case {
        const char* what;
        QStringList statements;
        int type;
        QVariantList item;
        int targetType;
        QVariantList target;
        int row;
    };
    const Case cases[] = {
        {"a line whose controllers refuse the new factory (third statement)",
         {"CREATE TRIGGER refuse BEFORE UPDATE OF ctrl_factory ON Controllers_table WHEN NEW.ctrl_factory = 'Other'"
          " BEGIN SELECT RAISE(ABORT, 'refused'); END"},
         ItemAssemblyLine,
         {"Factory", "Line 2"},
         ItemFactory,
         {"Other"},
         -1},
        {"an area whose controllers refuse the new line (second statement)",
         {"CREATE TRIGGER refuse BEFORE UPDATE OF ctrl_assemblyLine ON Controllers_table WHEN NEW.ctrl_assemblyLine"
          " = 'Line 2' BEGIN SELECT RAISE(ABORT, 'refused'); END"},
         ItemWorkingArea,
         {"Factory", "Line 1", "Area 1"},
         ItemAssemblyLine,
         {"Factory", "Line 2"},
         -1},
        {"a controller whose new order is refused (after its place changed)",
         {"CREATE TRIGGER refuse BEFORE UPDATE OF ctrl_displayOrder ON Controllers_table WHEN NEW.ctrl_displayOrder"
          " = 1 AND OLD.ctrl_displayOrder = -1 BEGIN SELECT RAISE(ABORT, 'refused'); END"},
         ItemController,
         {},
         ItemWorkingArea,
         kArea2,
         1},
        {"a controller whose row holds another MAC address", {}, ItemController, {}, ItemWorkingArea, kArea2, 1},
        {"an area whose row is gone",
         {},
         ItemWorkingArea,
         {"Factory", "Line 2", "Area 2"},
         ItemAssemblyLine,
         {"Other", "Line 1"},
         -1},
        {"a line whose row is gone", {}, ItemAssemblyLine, {"Factory", "Line 2"}, ItemFactory, {"Other"}, -1},
    };
    for (const Case& c : cases) {
        open(c.statements);
        const QModelIndex dragged = c.type == ItemController ? controller(2) : at(c.type, c.item);
        ASSERT_TRUE(dragged.isValid()) << c.what;
        // The rows change behind the tree's back.
        if (QString(c.what).contains("MAC"))
            apptest::runSql(defaultPath(), {"UPDATE Controllers_table SET ctrl_MAC = 'changed' WHERE"
                                            " ctrl_uniqueIdentifier = 2"});
        if (QString(c.what).contains("area whose row"))
            apptest::runSql(defaultPath(), {"DELETE FROM WorkingArea_table WHERE wka_name = 'Area 2'"});
        if (QString(c.what).contains("line whose row"))
            apptest::runSql(defaultPath(), {"DELETE FROM AssemblyLine_table WHERE as_name = 'Line 2'"});
        const QStringList hierarchyBefore = hierarchy();
        const QStringList placesBefore = places();
        const QStringList memoryHierarchy = hierarchy(*m_tree);
        const QStringList memoryPlaces = places(*m_tree);
        const QStringList macs = texts(column("SELECT ctrl_MAC FROM Controllers_table ORDER BY ctrl_uniqueIdentifier"));
        QSignalSpy moved(m_tree.get(), &ControllersTree::itemMoved);
        criticalsTold();
        EXPECT_FALSE(drop({dragged}, c.row, at(c.targetType, c.target))) << c.what;
        EXPECT_EQ(criticalsTold(), QStringList{editFailed()}) << c.what;
        EXPECT_EQ(hierarchy(), hierarchyBefore) << c.what;
        EXPECT_EQ(places(), placesBefore) << c.what;
        EXPECT_EQ(texts(column("SELECT ctrl_MAC FROM Controllers_table ORDER BY ctrl_uniqueIdentifier")), macs);
        EXPECT_EQ(hierarchy(*m_tree), memoryHierarchy) << c.what;
        EXPECT_EQ(places(*m_tree), memoryPlaces) << c.what;
        EXPECT_EQ(moved.count(), 0) << c.what;
        // The connection takes the next change.
        EXPECT_TRUE(Datas::getInstance()->renameTreeItem(1, {QStringLiteral("Other")}, QStringLiteral("Renamed")))
            << c.what;
    }
}

} // namespace

} // namespace controllerstreetest

namespace controllerstreetest {

namespace {

Filter hidingControllerNames(const QStringList& names)
{
    Filter filter;
    for (int i = 0; i < names.size(); ++i)
        filter.values.insert(QString::number(i), names.at(i));
    filter.match = [](const QVariant& value, FilterParameters& parameters) {
        for (const QVariant& name : qAsConst(parameters))
            if (name == value)
                return false;
        return true;
    };
    return filter;
}

// With controllers hidden by the panel's filter, a drop lands where the user let go among the shown ones, and
// the hidden ones keep their places: memory and database still agree, and a tree built anew shows the same.
TEST_F(EditedTree, DropsAmongHiddenControllersLandWhereTheyWereDropped)
{
    struct Case {
        const char* what;
        int id;
        QVariantList area;
        int row;
        QStringList shownArea1;
        QStringList allArea1;
    };
    // D (controller 2) is hidden: Area 1 shows 1, 3, 4, 5.
    const Case cases[] = {
        {"up before the second shown", 5, kArea1, 1, {"1", "5", "3", "4"}, {"1", "2", "5", "3", "4"}},
        {"down before the last shown", 1, kArea1, 3, {"3", "4", "1", "5"}, {"2", "3", "4", "1", "5"}},
        {"from another area after the first shown",
         6,
         kArea1,
         1,
         {"1", "6", "3", "4", "5"},
         {"1", "2", "6", "3", "4", "5"}},
        {"past the end", 3, kArea1, 4, {"1", "4", "5", "3"}, {"1", "2", "4", "5", "3"}},
    };
    for (const Case& c : cases) {
        open();
        m_tree->addFilter(QStringLiteral("Name"), hidingControllerNames({"D"}));
        ASSERT_EQ(shown(*m_tree, kArea1), (QStringList{"1", "3", "4", "5"}));
        EXPECT_TRUE(drop({controller(c.id)}, c.row, at(ItemWorkingArea, c.area))) << c.what;
        EXPECT_EQ(shown(*m_tree, kArea1), c.shownArea1) << c.what;
        EXPECT_EQ(ordered(kArea1), c.allArea1) << c.what;
        EXPECT_EQ(places(*m_tree), places()) << c.what;
        ControllersTree rebuilt(true);
        EXPECT_EQ(shown(rebuilt, kArea1), c.allArea1) << c.what;
    }
}

} // namespace

} // namespace controllerstreetest

#include <QItemSelectionModel>
#include <QTreeView>

namespace controllerstreetest {

namespace {

// A view over the tree (offscreen): after a drop and a rename its selection and current item still name the
// items the user had selected, at their new places, and it shows the new order. With KELVO_TREE_EDIT_SHOT set
// to a file name, the view is saved there as a picture.
TEST_F(EditedTree, AViewKeepsItsSelectionOnTheMovedItems)
{
    QTreeView view;
    view.setModel(m_tree.get());
    view.resize(360, 420);
    view.expandToDepth(2);
    view.show();
    const QModelIndex dragged = controller(2);
    view.selectionModel()->setCurrentIndex(dragged, QItemSelectionModel::ClearAndSelect);
    const QPersistentModelIndex area3(at(ItemWorkingArea, {"Factory", "Line 1", "Area 3"}));
    ASSERT_TRUE(drop({dragged}, -1, at(ItemWorkingArea, kArea2)));
    ASSERT_TRUE(m_tree->setData(at(ItemWorkingArea, kArea2), QStringLiteral("Press cell")));
    const QModelIndex moved = controller(2);
    ASSERT_TRUE(moved.isValid());
    EXPECT_EQ(view.currentIndex(), moved);
    EXPECT_EQ(view.selectionModel()->selectedIndexes(), QModelIndexList{moved});
    EXPECT_EQ(area3, at(ItemWorkingArea, {"Factory", "Line 1", "Area 3"}));
    EXPECT_EQ(moved.parent(), at(ItemWorkingArea, {"Factory", "Line 2", "Press cell"}));
    EXPECT_EQ(moved.row(), 0);
    view.expandToDepth(2);
    EXPECT_LT(view.visualRect(moved).top(), view.visualRect(controller(6)).top());
    EXPECT_EQ(view.model()->data(moved.parent()).toString(), QStringLiteral("Press cell"));
    const QString shot = qEnvironmentVariable("KELVO_TREE_EDIT_SHOT");
    if (!shot.isEmpty()) {
        EXPECT_TRUE(view.grab().save(shot));
    }
}

} // namespace

} // namespace controllerstreetest
