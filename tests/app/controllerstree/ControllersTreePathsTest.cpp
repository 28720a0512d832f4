// Item paths of the controllers tree: the path of every kind, the lookup of every built item from its own path
// (folders and histories name their unit, spindle or PSet number), paths that no longer or never name an item,
// the filters' hidden items, and keys written into all descendants.
#include "ControllersTreeBuildFixture.h"

#include "utils/FilterConditions.h"

#include <QSet>

namespace controllerstreetest {

namespace {

using TreePaths = MadeDatabase;

// The item a lookup of item's own path must give: a folder names its unit, a history its spindle or number.
const FilteredTreeItem* namedBy(const FilteredTreeItem* item)
{
    // A history has no path of its own: its selection ends at the spindle or PSet number above it.
    // The tool history in the next test, for example, gives kind 6 with the spindle's path, so a
    // lookup can only lead to the parent.
    if (ControllersTree::isToolHistory(item) || ControllersTree::isPsetHistory(item))
        return static_cast<const FilteredTreeItem*>(item->m_parentItem);
    // Both folders give kind 5 with the unit's path, so their lookup ends at the unit. Items of
    // the other kinds must be found as themselves.
    const int type = ControllersTree::getItemType(item);
    if (type == ItemToolsFolder || type == ItemPsetsFolder)
        return static_cast<const FilteredTreeItem*>(item->m_parentItem);
    return item;
}

// Builds a filter that hides the rows whose cell equals the value. With "B" refused, a cell "B"
// gives false and a cell "C" gives true.
Filter refusing(const QString& value)
{
    Filter filter;
    // The match below walks the stored values and never reads their keys.
    filter.values.insert(QStringLiteral("0"), value);
    filter.match = [](const QVariant& cell, FilterParameters& parameters) {
        // The parameters come as a non-const reference. qAsConst keeps the loop from detaching a
        // shared Qt container only to read it.
        for (const QVariant& refused : qAsConst(parameters))
            if (refused == cell)
                return false;
        // Without any parameter the loop is skipped and every cell passes.
        return true;
    };
    return filter;
}

// A round trip for each item: item to selection, then selection back to index and item. Items are
// compared by pointer, so a similar item elsewhere in the tree would not pass.
TEST_F(TreePaths, EveryBuiltItemIsFoundAgainByItsOwnPath)
{
    // With true the tree is built from the database at construction. With false it holds nothing
    // to find, as the empty tree of a later test shows.
    ControllersTree tree(true, nullptr);
    QList<FilteredTreeItem*> items;
    collect(tree.rootItem(), items);
    // The checks sit in a loop over the items, so without this bound an empty or stunted tree
    // would pass unnoticed.
    ASSERT_GT(items.size(), 60);
    QSet<int> kinds;
    for (FilteredTreeItem* item : items) {
        const sSelectionItem selection = ControllersTree::getSelectionItem(item);
        kinds.insert(ControllersTree::getItemType(item));
        const QModelIndex index = tree.findIndex(selection);
        ASSERT_TRUE(index.isValid()) << ControllersTree::getItemType(item);
        EXPECT_EQ(tree.getItem(index), namedBy(item)) << ControllersTree::getItemType(item);
        EXPECT_TRUE(tree.itemExists(selection));
        EXPECT_EQ(tree.findItem(selection), namedBy(item));
        // The index form gives the same selection.
        const sSelectionItem again = tree.getSelectionItem(tree.indexFromItem(item));
        EXPECT_EQ(again.iType, selection.iType);
        EXPECT_EQ(again.vPath, selection.vPath);
        EXPECT_EQ(ControllersTree::getItemPath(item), selection.vPath);
    }
    // The kinds come from getItemType, not from the selection's iType, where a folder shows its
    // unit's 5. Eleven different kinds therefore means that both folder kinds were among the items
    // checked.
    EXPECT_EQ(kinds.size(), 11);
}

TEST_F(TreePaths, PathsOfEachKindHoldTheValuesThatTellSiblingsApart)
{
    ControllersTree tree(true, nullptr);
    // The numbers are child rows from the root down: first factory, line, area and controller.
    // Below a unit, row 0 is the tools folder and row 1 the PSets folder, so {0, 0, 0, 0, 0, 1, 0}
    // is the first PSet number.
    FilteredTreeItem* controller = itemAt(tree, {0, 0, 0, 0});
    ASSERT_NE(controller, nullptr);
    const QVariant id = controller->data(QStringLiteral("Controller_Identifier"));
    const QVariant unitId = itemAt(tree, {0, 0, 0, 0, 0})->data(QStringLiteral("TU_ID_inController"));
    FilteredTreeItem* spindle = itemAt(tree, {0, 0, 0, 0, 0, 0, 0});
    FilteredTreeItem* tool = itemAt(tree, {0, 0, 0, 0, 0, 0, 0, 0, 0});
    FilteredTreeItem* number = itemAt(tree, {0, 0, 0, 0, 0, 1, 0});
    FilteredTreeItem* pset = itemAt(tree, {0, 0, 0, 0, 0, 1, 0, 0, 0});
    // The tool lies two levels below the spindle and the PSet two below its number, so finding
    // these two also shows that the pointers read in the table are there.
    ASSERT_TRUE(tool && pset);
    // Places are told apart by name, the controller and the unit by identifier. Each deeper path
    // starts with these five values: a tool adds two and has seven, a PSet adds three and has
    // eight.
    const QVariantList unitPath = {"Factory", "Line 1", "Area 1", id, unitId};
    const struct {
        const char* name;
        const FilteredTreeItem* item;
        // The kind expected in the selection, not the item's own: folders are listed with 5 and
        // the tool history with 6.
        int type;
        QVariantList path;
    } cases[] = {
        {"factory", itemAt(tree, {0}), 1, {"Factory"}},
        {"line", itemAt(tree, {0, 1}), 2, {"Factory", "Line 2"}},
        {"area", itemAt(tree, {0, 0, 1}), 3, {"Factory", "Line 1", "Area 3"}},
        {"controller", controller, 4, {"Factory", "Line 1", "Area 1", id}},
        {"unit", itemAt(tree, {0, 0, 0, 0, 0}), 5, unitPath},
        {"tools folder", itemAt(tree, {0, 0, 0, 0, 0, 0}), 5, unitPath},
        {"PSets folder", itemAt(tree, {0, 0, 0, 0, 0, 1}), 5, unitPath},
        {"spindle", spindle, 6, unitPath + QVariantList{spindle->data(QStringLiteral("spindleID"))}},
        {"tool history", itemAt(tree, {0, 0, 0, 0, 0, 0, 0, 0}), 6,
         unitPath + QVariantList{spindle->data(QStringLiteral("spindleID"))}},
        {"tool", tool, 8,
         unitPath
             + QVariantList{spindle->data(QStringLiteral("spindleID")), tool->data(QStringLiteral("spindleSerial"))}},
        {"PSet number", number, 10, unitPath + QVariantList{number->data(QStringLiteral("psetID"))}},
        {"PSet", pset, 11,
         unitPath
             + QVariantList{pset->data(QStringLiteral("psetID")), pset->data(QStringLiteral("psetIDGUID1")),
                            pset->data(QStringLiteral("psetIDGUID2"))}},
    };
    for (const auto& c : cases) {
        const sSelectionItem selection = ControllersTree::getSelectionItem(c.item);
        EXPECT_EQ(selection.iType, c.type) << c.name;
        EXPECT_EQ(selection.vPath, c.path) << c.name;
    }
    // A PSet carries no place of its own: its path takes it from its history.
    EXPECT_FALSE(pset->m_itemData.contains(QStringLiteral("ctrl_factory")));
    // A null item and an invalid index both give kind 0, which the next test shows to find nothing
    // even with a controller's full path.
    const sSelectionItem none = ControllersTree::getSelectionItem(static_cast<const FilteredTreeItem*>(nullptr));
    EXPECT_EQ(none.iType, 0);
    EXPECT_TRUE(none.vPath.isEmpty());
    EXPECT_EQ(tree.getSelectionItem(QModelIndex()).iType, 0);
}

TEST_F(TreePaths, PathsThatNameNothingFindNothing)
{
    ControllersTree tree(true, nullptr);
    FilteredTreeItem* controller = itemAt(tree, {0, 0, 0, 0});
    const sSelectionItem controllerPath = ControllersTree::getSelectionItem(controller);
    const sSelectionItem toolPath = ControllersTree::getSelectionItem(itemAt(tree, {0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Pairs any kind with any path, so that the table can hold combinations an item would not give
    // for itself.
    const auto with = [](int type, QVariantList path) {
        sSelectionItem selection;
        selection.iType = type;
        selection.vPath = path;
        return selection;
    };
    // Only the area at position 2 is changed and the identifier stays right, so a lookup that went
    // by the identifier alone would wrongly find the controller.
    QVariantList renamedArea = controllerPath.vPath;
    renamedArea[2] = QStringLiteral("Area 9");
    // The reverse case: the three places are right and only the identifier at position 3 is
    // unknown.
    QVariantList otherId = controllerPath.vPath;
    otherId[3] = 424242;
    // The short paths each lack exactly one value: six of a tool's seven, seven of a PSet's eight,
    // three of a controller's four. Kinds 7 and 9 fail even with a full tool path, because folders
    // are looked up as their unit under kind 5.
    const struct {
        const char* name;
        sSelectionItem selection;
    } cases[] = {
        {"an area's old name", with(4, renamedArea)},
        {"another controller", with(4, otherId)},
        {"a tools folder's kind", with(7, toolPath.vPath)},
        {"a PSets folder's kind", with(9, toolPath.vPath)},
        {"kind 0", with(0, controllerPath.vPath)},
        {"kind 12", with(12, toolPath.vPath)},
        {"a tool path too short", with(8, toolPath.vPath.mid(0, 6))},
        {"a PSet path too short", with(11, toolPath.vPath.mid(0, 7))},
        {"a controller path too short", with(4, controllerPath.vPath.mid(0, 3))},
        {"an empty factory path", with(1, {})},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(tree.findIndex(c.selection).isValid()) << c.name;
        EXPECT_FALSE(tree.itemExists(c.selection)) << c.name;
        EXPECT_EQ(tree.findItem(c.selection), nullptr) << c.name;
    }
    // A new name leaves the controller's own path valid: it is found by its identifier.
    controller->m_itemData.insert(QStringLiteral("Name"), QStringLiteral("renamed"));
    EXPECT_EQ(tree.findItem(controllerPath), controller);
    // An empty tree finds nothing.
    ControllersTree empty(false, nullptr);
    EXPECT_FALSE(empty.itemExists(controllerPath));
    // Only a tree built after this deletion is affected, so rootOnly must be constructed below it.
    // There even the one-value path of the factory leads nowhere.
    sqlOnFile({QStringLiteral("DELETE FROM Factory_table")});
    ControllersTree rootOnly(true, nullptr);
    EXPECT_FALSE(rootOnly.itemExists(controllerPath));
    EXPECT_FALSE(rootOnly.findIndex(with(1, {"Factory"})).isValid());
}

TEST_F(TreePaths, HiddenItemsAreNotFoundButStillGetKeysWrittenBelow)
{
    ControllersTree tree(true, nullptr);
    FilteredTreeItem* area = itemAt(tree, {0, 0, 0});
    // Exactly two children are needed: one to hide at row 1 and one to stay visible at row 0.
    ASSERT_EQ(area->m_childItems.size(), 2);
    auto* hidden = static_cast<FilteredTreeItem*>(area->m_childItems.at(1));
    const sSelectionItem hiddenPath = ControllersTree::getSelectionItem(hidden);
    const sSelectionItem shownPath = ControllersTree::getSelectionItem(
        static_cast<FilteredTreeItem*>(area->m_childItems.at(0)));
    // The path must work before the filter is set; otherwise the failures below would prove
    // nothing about hiding.
    ASSERT_TRUE(tree.itemExists(hiddenPath));
    // The filter goes by name, so the two controllers must have different names. The check on
    // shownPath would fail if they shared one.
    tree.addFilter(QStringLiteral("Name"), refusing(hidden->data(QStringLiteral("Name")).toString()));
    EXPECT_FALSE(tree.itemExists(hiddenPath));
    EXPECT_FALSE(tree.findIndex(hiddenPath).isValid());
    EXPECT_TRUE(tree.itemExists(shownPath));
    // The index follows the shown rows: the hidden controller's sibling is at row 0 still.
    EXPECT_EQ(tree.findIndex(shownPath).row(), 0);

    // The write must reach items the filter hides as well, or they would show the old area name
    // once the filter is gone.
    ControllersTree::setKeyInDescendants(area, QStringLiteral("ctrl_workingArea"), QStringLiteral("Renamed"));
    QList<FilteredTreeItem*> below;
    collect(area, below);
    ASSERT_GT(below.size(), 20);
    for (FilteredTreeItem* item : below)
        ASSERT_EQ(item->data(QStringLiteral("ctrl_workingArea")).toString(), QStringLiteral("Renamed"));
    // The area itself is not written. Its missing key reads as an invalid QVariant.
    EXPECT_EQ(area->data(QStringLiteral("ctrl_workingArea")), QVariant());
    // Shows that the loop above really covered the hidden controller and not just the visible
    // items.
    EXPECT_TRUE(below.contains(hidden));
    // A leaf is left as it was.
    FilteredTreeItem* leaf = below.last();
    const auto before = leaf->m_itemData;
    // A leaf has no descendants, so nothing may be written. Had the call counted the item itself,
    // the new key "x" would make the two maps differ.
    ControllersTree::setKeyInDescendants(leaf, QStringLiteral("x"), 1);
    EXPECT_EQ(leaf->m_itemData, before);
}

} // namespace

} // namespace controllerstreetest
