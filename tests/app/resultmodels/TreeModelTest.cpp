// The plain tree model: indexes, parents, counts, display data and headers by column, paths, removals
// announced to the views, check states handed to setData, and copies.
#include "resultmodels/TreeModel.h"

#include "resultmodels/TreeSort.h"

#include "TreeTestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTreeView>

#include <memory>

namespace treemodeltest {

using treetest::dump;
using treetest::makeTree;
using treetest::named;
using treetest::nameKey;

// root(A(x,y(w)),B) where root and A also hold "b" and "c" (the columns follow the names: TreeItemName, b, c).
TreeItem* makeColumnsTree()
{
    TreeItem* root = makeTree<TreeItem>(QStringLiteral("A(x,y(w)),B"));
    // The root gets the values too, because its values serve as the headers and set the number of
    // columns. B, x, y and w keep just their name.
    for (TreeItem* item : {root, named(root, QStringLiteral("A"))}) {
        item->m_itemData.insert(QStringLiteral("b"), QStringLiteral("b of ") + treetest::nameOf(item));
        item->m_itemData.insert(QStringLiteral("c"), 7);
    }
    return root;
}

TEST(TreeModel, IndexesCountsDataAndHeaders)
{
    treetest::ensureApplication();
    treetest::TakingTreeModel model(makeColumnsTree());
    // The check and the view are declared after the model, so they are destroyed before it. The
    // check watches everything done to the model, and its failures are read at the end of the
    // test.
    treetest::ModelCheck check(&model);
    QTreeView view;
    view.setModel(&model);
    view.expandAll();

    // The root has no index of its own. Calls without a parent speak of its children, here A and
    // B.
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal), QVariant(QStringLiteral("root")));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal), QVariant(QStringLiteral("b of root")));
    EXPECT_EQ(model.headerData(2, Qt::Horizontal), QVariant(7));
    // Only the horizontal header with the display role has content; another orientation or role
    // gives an invalid value.
    EXPECT_FALSE(model.headerData(0, Qt::Vertical).isValid());
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    const QModelIndex a = model.index(0, 0);
    EXPECT_EQ(model.data(a), QVariant(QStringLiteral("A")));
    EXPECT_EQ(model.data(model.index(0, 1)), QVariant(QStringLiteral("b of A")));
    EXPECT_FALSE(model.data(a, Qt::EditRole).isValid());
    EXPECT_FALSE(model.data(model.index(1, 1)).isValid()) << "B holds one value";
    EXPECT_EQ(model.columnCount(a), 3);
    EXPECT_EQ(model.rowCount(a), 2);
    // Children hang from column 0 alone. The index in column 1 belongs to the same item A, which
    // has two children, but reports no rows.
    EXPECT_EQ(model.rowCount(model.index(0, 1)), 0);
    EXPECT_FALSE(model.index(2, 0).isValid());
    EXPECT_FALSE(model.index(0, 3).isValid());
    EXPECT_EQ(model.flags(a), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    EXPECT_EQ(model.flags(QModelIndex()), Qt::NoItemFlags);
    const QModelIndex y = model.index(1, 0, a);
    EXPECT_EQ(model.parent(y), a);
    // The parent of a top-level index is the invalid index, not an index for the root.
    EXPECT_FALSE(model.parent(a).isValid());

    TreeItem* w = named(model.rootItem(), QStringLiteral("w"));
    const QModelIndex wIndex = model.indexFromItem(w);
    EXPECT_EQ(model.getItem(wIndex), w);
    // A path lists row and column pairs from the top down: A is row 0, y is row 1 under A, and w
    // is row 0 under y.
    EXPECT_EQ(model.pathFromIndex(wIndex), (TreeIndexPath{{0, 0}, {1, 0}, {0, 0}}));
    EXPECT_TRUE(model.pathFromIndex(QModelIndex()).isEmpty());
    EXPECT_EQ(model.indexFromPath({{0, 0}, {1, 0}, {0, 0}}), wIndex);
    EXPECT_EQ(model.indexFromPath({{0, 0}, {4, 0}}), a) << "a missing second step gives the first step's index";
    // When the very first step is missing, there is no earlier index to fall back on and the
    // result is invalid.
    EXPECT_FALSE(model.indexFromPath({{5, 0}}).isValid());
    // The round trip through paths keeps the order in which the indexes were given, w before y.
    EXPECT_EQ(model.indexesFromPaths(model.pathsFromIndexes({wIndex, y})), (QModelIndexList{wIndex, y}));
    EXPECT_FALSE(model.indexFromItem(model.rootItem()).isValid());
    EXPECT_FALSE(model.indexFromItem(nullptr).isValid());
    EXPECT_EQ(model.findItem({{nameKey(), QStringLiteral("w")}}), w);
    // The second argument is where the search starts, and that item is not tested itself. A holds
    // c = 7 but nothing below it does, so the count is 0. From the root the search finds A and
    // skips the root, which also holds 7, so the count is 1.
    EXPECT_EQ(model.findItems({{QStringLiteral("c"), 7}}, named(model.rootItem(), QStringLiteral("A"))).size(), 0);
    EXPECT_EQ(model.findItems({{QStringLiteral("c"), 7}}).size(), 1);
    EXPECT_EQ(check.failures(), QString());

    // A model without a root answers as an empty one: no rows, no columns, no header and no search
    // result.
    treetest::TakingTreeModel empty(nullptr);
    EXPECT_EQ(empty.rowCount(), 0);
    EXPECT_EQ(empty.columnCount(), 0);
    EXPECT_FALSE(empty.headerData(0, Qt::Horizontal).isValid());
    EXPECT_EQ(empty.findItem({}), nullptr);
}

TEST(TreeModel, RemovalsAreAnnounced)
{
    treetest::ensureApplication();
    treetest::TakingTreeModel model(makeTree<TreeItem>(QStringLiteral("A(x,y(w)),B")));
    treetest::ModelCheck check(&model);
    QTreeView view;
    view.setModel(&model);
    view.expandAll();
    // Counts only removals that are announced, so the refused calls below must leave no entry.
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    const QModelIndex a = model.index(0, 0);
    QPointer<TreeItem> x = named(model.rootItem(), QStringLiteral("x"));
    // A has rows 0 and 1, so row 5 does not exist and the call reports failure.
    EXPECT_FALSE(model.removeRows(5, 1, a));
    EXPECT_FALSE(model.removeRows(0, 1)) << "the invalid parent carries no item";
    EXPECT_TRUE(model.removeRows(0, 2, a)) << "one row whatever the count";
    EXPECT_EQ(dump(model.rootItem()), QStringLiteral("A(y(w)),B"));
    // The next line reads the first entry, so the test has to stop here if there is none.
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(0).value<QModelIndex>(), a);

    // removeItem returns the index of the parent. B is a top-level item, so for it that is the
    // invalid index even though the removal succeeds.
    const QModelIndex parentOfB = model.removeItem(model.index(1, 0));
    EXPECT_FALSE(parentOfB.isValid());
    // With x gone, y has moved up to row 0 under A, and w is its only child.
    const QModelIndex w = model.index(0, 0, model.index(0, 0, a));
    EXPECT_EQ(model.removeItem(w), model.index(0, 0, a));
    EXPECT_FALSE(model.removeItem(QModelIndex()).isValid());
    EXPECT_EQ(dump(model.rootItem()), QStringLiteral("A(y)"));
    // One removal each for x, B and w. The two refused calls and the invalid index added nothing.
    EXPECT_EQ(removed.count(), 3);
    // The removed items are deleted through posted events, so x is checked only after these are
    // delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(x.isNull());
    EXPECT_EQ(check.failures(), QString());
}

TEST(TreeModel, CheckStatesAndCheckableFlags)
{
    treetest::ensureApplication();
    treetest::TakingTreeModel model(makeColumnsTree());
    model.setCheckable(true);
    // Making the model checkable affects the items below the root and leaves the root itself out.
    EXPECT_FALSE(model.rootItem()->isCheckable());
    EXPECT_TRUE(named(model.rootItem(), QStringLiteral("x"))->isCheckable());
    model.setAllChecked(true, 1);
    EXPECT_TRUE(model.rootItem()->isChecked());
    EXPECT_TRUE(named(model.rootItem(), QStringLiteral("x"))->isChecked());
    // An entry reads row,column=value/role: 2 is Qt::Checked and 10 is Qt::CheckStateRole. setData
    // is called once per top-level row in the given column. The deeper items are marked too, as x
    // shows, but without a call of their own.
    EXPECT_EQ(model.setDataCalls, (QStringList{"0,1=2/10", "1,1=2/10"}));
    // Empties the log so that the next comparison sees the calls of the second run alone.
    model.setDataCalls.clear();
    model.setAllChecked(false, 0);
    EXPECT_FALSE(named(model.rootItem(), QStringLiteral("B"))->isChecked());
    EXPECT_EQ(model.setDataCalls, (QStringList{"0,0=0/10", "1,0=0/10"}));

    treetest::TakingTreeModel empty(nullptr);
    empty.setAllChecked(true, 0);
    empty.setCheckable(true);
    EXPECT_TRUE(empty.setDataCalls.isEmpty());
}

TEST(TreeModel, CopyTakesStructureAndDataOnly)
{
    treetest::ensureApplication();
    // Copying null gives a model without a root rather than a null pointer, so the result can be
    // used and must be freed like any other copy.
    std::unique_ptr<TreeModel> none(TreeModel::copy(nullptr));
    EXPECT_EQ(none->rootItem(), nullptr);
    treetest::TakingTreeModel withoutRoot(nullptr);
    std::unique_ptr<TreeModel> stillNone(TreeModel::copy(&withoutRoot));
    EXPECT_EQ(stillNone->rootItem(), nullptr);

    treetest::TakingTreeModel source(makeColumnsTree());
    source.setCheckable(true);
    // The source gets check states and a sorter first, so that their absence in the copy means
    // something.
    source.setAllChecked(true, 0);
    source.setSorter(new TreeSort);
    std::unique_ptr<TreeModel> copy(TreeModel::copy(&source));
    // The model's own parent(index) hides the QObject function of that name, hence the qualified
    // call. The copy has no QObject parent, so the caller owns it.
    EXPECT_EQ(copy->QObject::parent(), nullptr);
    EXPECT_EQ(dump(copy->rootItem()), QStringLiteral("A(x,y(w)),B"));
    EXPECT_EQ(copy->rootItem()->m_itemData, source.rootItem()->m_itemData);
    EXPECT_EQ(copy->sorter(), nullptr);
    for (TreeItem* item : copy->rootItem()->findItems({})) {
        EXPECT_FALSE(item->isCheckable());
        EXPECT_FALSE(item->isChecked());
        // Names are unique in this tree, which lets each copied item be matched with its source by
        // name.
        EXPECT_EQ(item->m_itemData, named(source.rootItem(), treetest::nameOf(item))->m_itemData);
    }
    treetest::ModelCheck check(copy.get());
    EXPECT_EQ(check.failures(), QString());
}

} // namespace treemodeltest
