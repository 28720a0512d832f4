// Filtered trees: the two child lists of an item and how attachments keep them consistent, the filtering
// rules (pruning upwards, hidden subtrees left alone), the filter slots and their signal, the indexes of
// hidden items, copies, and the filter slots reached from another thread.
#include "resultmodels/FilteredTreeItem.h"
#include "resultmodels/FilteredTreeModel.h"

#include "TreeTestSupport.h"

#include <gtest/gtest.h>

#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <QThread>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace filteredtreetest {

using treetest::dump;
using treetest::dumpVisible;
using treetest::makeTree;
using treetest::named;
using treetest::nameKey;

// A filter that refuses the names it lists.
Filter refusing(const QStringList& names)
{
    // The refused names travel in the filter's own parameters, under the keys "0", "1" and so on,
    // so the match function captures nothing and the filter can be copied or queued as a plain
    // value.
    Filter filter;
    for (int i = 0; i < names.size(); ++i)
        filter.values.insert(QString::number(i), names.at(i));
    // A value equal to one of the parameters is refused and any other passes: with the names A and
    // B, the value B gives false and C gives true. An empty list of names refuses nothing.
    filter.match = [](const QVariant& value, FilterParameters& parameters) {
        for (const QVariant& name : qAsConst(parameters))
            if (name == value)
                return false;
        return true;
    };
    return filter;
}

// Finds hidden items as well as visible ones, which the tests rely on when they ask for an item
// that a filter has just taken out of the visible tree.
FilteredTreeItem* item(FilteredTreeItem* root, const char* name)
{
    return named(root, QString::fromLatin1(name));
}

// Each row: a tree, what is done to it, the full and the visible children after.
TEST(FilteredTreeItem, ChildListsStayConsistent)
{
    treetest::ensureApplication();
    using Act = std::function<void(FilteredTreeItem * root)>;
    // The trees and both expected results share one notation: A(x,y),B is an item A with the
    // children x and y, followed by its sibling B.
    struct Row {
        const char* name;
        const char* tree;
        Act act;
        const char* full;
        const char* visible;
    };
    // Called from within an act, so the tree starts with everything visible and the names are
    // hidden just before the change under test.
    auto hideNames = [](FilteredTreeItem* r, const QStringList& names) {
        r->applyFilters({{nameKey(), refusing(names)}});
    };
    const std::vector<Row> rows = {
        {"new children are visible", "A(x,y),B", [](FilteredTreeItem*) {}, "A(x,y),B", "A(x,y),B"},
        {"insertFilteredChild at 0 before the first visible, third in the full list", "A,B,C,D",
         [hideNames](FilteredTreeItem* r) {
             // With A and B hidden the visible list is C,D. Visible position 0 is therefore the
             // place of C, which is index 2 of the full list, and the new item lands behind the
             // hidden A and B instead of in front of them.
             hideNames(r, {"A", "B"});
             auto* n = new FilteredTreeItem;
             // The dumps print names, so the new item needs one before the lists are compared.
             n->m_itemData.insert(nameKey(), QStringLiteral("N"));
             r->insertFilteredChild(n, 0);
             // The same item has two positions: childRow() counts in the full list A,B,N,C,D and
             // gives 2, while row() counts in the visible list N,C,D and gives 0.
             EXPECT_EQ(r->childRow(n), 2);
             EXPECT_EQ(n->row(), 0);
         },
         "A,B,N,C,D", "N,C,D"},
        {"insertFilteredChild past the visible end goes to that full position", "A,B,C",
         [hideNames](FilteredTreeItem* r) {
             // C is hidden at the end of the full list. Taking A out leaves B,C in full and B
             // visible; position 5 is past both ends, so A goes behind the hidden C. Placing it
             // right after the last visible child would give B,A,C instead.
             hideNames(r, {"C"});
             r->insertFilteredChild(item(r, "A"), 5);
         },
         "B,C,A", "B,A"},
        {"insertFilteredChild at -2", "A,B", [](FilteredTreeItem* r) { r->insertFilteredChild(item(r, "B"), -2); },
         "B,A", "B,A"},
        {"appendFilteredChild from another parent leaves both of its lists", "A(x,y),B",
         [](FilteredTreeItem* r) { item(r, "B")->appendFilteredChild(item(r, "x")); }, "A(y),B(x)", "A(y),B(x)"},
        {"appendChild from another parent leaves its visible list too", "A(x,y),B",
         [](FilteredTreeItem* r) { item(r, "B")->appendChild(item(r, "x")); }, "A(y),B(x)", "A(y),B"},
        {"appendChild within the parent moves the full list only", "A,B,C",
         [](FilteredTreeItem* r) { r->appendChild(item(r, "A")); }, "B,C,A", "A,B,C"},
        {"moveChild changes the full list only", "A,B,C", [](FilteredTreeItem* r) { r->moveChild(0, 2); }, "B,C,A",
         "A,B,C"},
        {"moveFilteredChild: the visible list follows", "A,B,C,D",
         [hideNames](FilteredTreeItem* r) {
             // The positions count in the full list: with B hidden only three children are
             // visible, yet 3 is accepted as the last of four. A moves behind D, and the visible
             // list takes over the new order without B.
             hideNames(r, {"B"});
             r->moveFilteredChild(0, 3);
         },
         "B,C,D,A", "C,D,A"},
        {"moveFilteredChild out of range", "A,B", [](FilteredTreeItem* r) { r->moveFilteredChild(0, 2); }, "A,B",
         "A,B"},
        {"removeChild takes it out of both lists", "A,B",
         [](FilteredTreeItem* r) { r->removeChild(item(r, "A"), true); }, "B", "B"},
        {"removeChildren empties both lists", "A,B", [](FilteredTreeItem* r) { r->removeChildren(true); }, "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a tree of its own, so the filters and moves of one row cannot reach the
        // next.
        std::unique_ptr<FilteredTreeItem> root(makeTree<FilteredTreeItem>(QString::fromLatin1(row.tree)));
        row.act(root.get());
        EXPECT_EQ(dump(root.get()), QString::fromLatin1(row.full));
        EXPECT_EQ(dumpVisible(root.get()), QString::fromLatin1(row.visible));
        // Empty criteria match every item, so the check runs over the whole tree below the root,
        // hidden items included.
        for (FilteredTreeItem* each : root->findItems({})) {
            EXPECT_EQ(each->parent(), each->m_parentItem);
            // The visible list has to be a subset of the full one. An item left behind in it after
            // a move or a removal would be shown under a parent that no longer holds it.
            for (FilteredTreeItem* shown : each->filteredChildItems())
                EXPECT_TRUE(each->m_childItems.contains(shown)) << "a visible child not in the full list";
        }
    }
}

// Rows, counts and lookups by value work on the visible children, while findItem() searches the
// full tree. With A hidden, B and C are the visible rows 0 and 1.
TEST(FilteredTreeItem, RowsCountsAndLookups)
{
    std::unique_ptr<FilteredTreeItem> root(makeTree<FilteredTreeItem>(QStringLiteral("A,B,C")));
    FilteredTreeItem* b = item(root.get(), "B");
    // A second key on B alone, for the lookups by several values further down.
    b->m_itemData.insert(QStringLiteral("k"), 7);
    root->applyFilters({{nameKey(), refusing({"A"})}});
    // A hidden item has no visible row, which is told as -1; the root, which has no parent to
    // count in, answers 0.
    EXPECT_EQ(item(root.get(), "A")->row(), -1);
    EXPECT_EQ(b->row(), 0);
    EXPECT_EQ(root->row(), 0);
    // childCount() leaves out the hidden A, so it agrees with filteredChildCount() and not with
    // the three children of the full list.
    EXPECT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->filteredChildCount(), 2);
    EXPECT_EQ(root->filteredRow(item(root.get(), "A")), -1);
    EXPECT_EQ(root->firstFilteredChild(), b);
    EXPECT_EQ(root->columnCount(), 1);
    // The column count is a plain field of the item; until it is set the item reports one column.
    root->m_columnCount = 4;
    EXPECT_EQ(root->columnCount(), 4);

    EXPECT_EQ(root->childByValue(QStringLiteral("C"), nameKey()), item(root.get(), "C"));
    // C stands at index 2 of the full list, but the row given is the visible one, 1.
    EXPECT_EQ(root->childRowByValue(QStringLiteral("C"), nameKey()), 1);
    EXPECT_EQ(root->childRowByValue(QStringLiteral("A"), nameKey()), -1) << "hidden children are not looked at";
    EXPECT_EQ(root->childByValue(QStringLiteral("none"), nameKey()), nullptr);
    // Values and keys are paired by position and all pairs must match: B holds 7 under k, so
    // asking for 8 in the next check finds nothing although the name fits.
    EXPECT_EQ(root->childRowByValues({QStringLiteral("B"), 7}, {nameKey(), QStringLiteral("k")}), 0);
    EXPECT_EQ(root->childRowByValues({QStringLiteral("B"), 8}, {nameKey(), QStringLiteral("k")}), -1);
    // With no values there is nothing to fail on, so the first visible child matches; that is B at
    // row 0, not the hidden A.
    EXPECT_EQ(root->childByValues({}, {}), b);
    EXPECT_EQ(root->childRowByValues({}, {}), 0);
    EXPECT_EQ(root->childRowByValues({QStringLiteral("B"), 7}, {nameKey()}), -1)
        << "a value without key matches nothing";
    EXPECT_EQ(root->findItem({{nameKey(), QStringLiteral("A")}}), item(root.get(), "A")) << "searches see hidden items";
}

// Each row: the filters, then the visible tree of root(F1(L1(W1(K1(U1),K2),W2(K3)),L2(W3(K4))),F2(L3(W4(K5)))).
TEST(FilteredTreeItem, FilteringPrunesUpwards)
{
    // An item goes when a filter refuses it or when it has children and none of them stays
    // visible. An item without children, such as K2, is not pruned for being empty.
    const QString tree = QStringLiteral("F1(L1(W1(K1(U1),K2),W2(K3)),L2(W3(K4))),F2(L3(W4(K5)))");
    struct Row {
        const char* name;
        FilteredTreeFilters filters;
        const char* visible;
    };
    // Only the K items hold this key, and a filter passes items that lack its key. The levels
    // above them can thus disappear only by losing their children, and U1 below K1 is not refused
    // either.
    const QString controller = QStringLiteral("ctrl");
    const std::vector<Row> rows = {
        {"no filters", {}, "F1(L1(W1(K1(U1),K2),W2(K3)),L2(W3(K4))),F2(L3(W4(K5)))"},
        {"a key no item holds hides nothing",
         {{QStringLiteral("absent"), refusing({"F1"})}},
         "F1(L1(W1(K1(U1),K2),W2(K3)),L2(W3(K4))),F2(L3(W4(K5)))"},
        {"the working area of refused controllers goes, the line keeps its other one",
         {{controller, refusing({"K3"})}},
         "F1(L1(W1(K1(U1),K2)),L2(W3(K4))),F2(L3(W4(K5)))"},
        {"a line that keeps no visible child goes",
         {{controller, refusing({"K4"})}},
         "F1(L1(W1(K1(U1),K2),W2(K3))),F2(L3(W4(K5)))"},
        {"up to the factory", {{controller, refusing({"K5"})}}, "F1(L1(W1(K1(U1),K2),W2(K3)),L2(W3(K4)))"},
        {"deeper items stay under a controller that remains",
         {{controller, refusing({"K2", "K3", "K4", "K5"})}},
         "F1(L1(W1(K1(U1))))"},
        {"a refused parent goes with its subtree", {{nameKey(), refusing({"L1"})}}, "F1(L2(W3(K4))),F2(L3(W4(K5)))"},
        {"two keys",
         {{controller, refusing({"K1", "K2"})}, {nameKey(), refusing({"F2"})}},
         "F1(L1(W2(K3)),L2(W3(K4)))"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<FilteredTreeItem> root(makeTree<FilteredTreeItem>(tree));
        // Each K item holds its own name as the value. Refusing K4 therefore empties W3, which
        // empties L2 and removes it, while F1 stays because L1 is still visible.
        for (const char* k : {"K1", "K2", "K3", "K4", "K5"})
            item(root.get(), k)->m_itemData.insert(controller, QString::fromLatin1(k));
        // applyFilters() tells whether the root still shows something. A null QString equals an
        // empty one in Qt, so a row expecting an empty tree would expect false here.
        EXPECT_EQ(root->applyFilters(row.filters), QString::fromLatin1(row.visible) != QString());
        EXPECT_EQ(dumpVisible(root.get()), QString::fromLatin1(row.visible));
    }
}

// The three filterings run on one tree in sequence, and each result depends on the lists the
// previous one left behind.
TEST(FilteredTreeItem, HiddenSubtreesAndRefusedRootsKeepTheirLists)
{
    std::unique_ptr<FilteredTreeItem> root(makeTree<FilteredTreeItem>(QStringLiteral("A(x,y)")));
    FilteredTreeItem* a = item(root.get(), "A");
    root->applyFilters({{nameKey(), refusing({"x"})}});
    EXPECT_EQ(dumpVisible(root.get()), QStringLiteral("A(y)"));
    // A refused, its list is not examined again: y stays its only visible child.
    root->applyFilters({{nameKey(), refusing({"A", "y"})}});
    EXPECT_EQ(dumpVisible(root.get()), QString());
    // y is refused by name as well, but filtering stops at A, so A's list still holds what the
    // first filter left: y without x.
    EXPECT_EQ(dumpVisible(a), QStringLiteral("y"));
    // The root refused: its own list keeps its state.
    EXPECT_FALSE(root->applyFilters({{nameKey(), refusing({"root"})}}));
    EXPECT_EQ(dumpVisible(root.get()), QString());
    // A filter without test refuses nothing; with no filters everything is visible again.
    Filter untested;
    // The filter has values but no match function. Passing it also brings x back, which shows that
    // the visible lists are built anew from the full ones.
    untested.values.insert(QStringLiteral("Value"), 1);
    EXPECT_TRUE(root->applyFilters({{nameKey(), untested}}));
    EXPECT_EQ(dumpVisible(root.get()), QStringLiteral("A(x,y)"));
}

// A copy takes the full tree and the fields of its items but no filter state, for a single item
// tree and for a whole model alike.
TEST(FilteredTreeItem, CopyShowsEverything)
{
    std::unique_ptr<FilteredTreeItem> root(makeTree<FilteredTreeItem>(QStringLiteral("A(x,y),B")));
    item(root.get(), "A")->m_columnCount = 3;
    root->applyFilters({{nameKey(), refusing({"x", "B"})}});
    // Without a parent the copied root belongs to the caller, hence the unique_ptr.
    std::unique_ptr<FilteredTreeItem> copy(FilteredTreeItem::copy(nullptr, root.get()));
    EXPECT_EQ(dump(copy.get()), QStringLiteral("A(x,y),B"));
    EXPECT_EQ(dumpVisible(copy.get()), QStringLiteral("A(x,y),B"));
    EXPECT_EQ(item(copy.get(), "A")->m_columnCount, 3);
    EXPECT_EQ(FilteredTreeItem::copy(nullptr, nullptr), nullptr);

    treetest::ensureApplication();
    // Copying no model still gives a model, one without a root, and the caller has to delete it;
    // copying no item gives a null pointer.
    FilteredTreeModel* none = FilteredTreeModel::copy(nullptr);
    EXPECT_EQ(none->rootItem(), nullptr);
    delete none;
    // The model takes over the tree, so the unique_ptr has to let go of it or the tree would be
    // deleted twice.
    treetest::NamedFilteredTreeModel source(root.release());
    source.addFilter(nameKey(), refusing({"y"}));
    std::unique_ptr<FilteredTreeModel> modelCopy(FilteredTreeModel::copy(&source));
    EXPECT_EQ(dumpVisible(modelCopy->rootItem()), QStringLiteral("A(x,y),B"));
    EXPECT_TRUE(modelCopy->filters().isEmpty());
    // The cast is needed because the model's parent(const QModelIndex&) hides QObject::parent().
    // No QObject parent means the unique_ptr is the copy's sole owner.
    EXPECT_EQ(static_cast<QObject*>(modelCopy.get())->parent(), nullptr);
}

// Each filter slot that changes the stored filters emits filtered() once, whether or not there is
// a tree to filter.
TEST(FilteredTreeModel, FilterSlotsAndTheirSignal)
{
    treetest::ensureApplication();
    FilteredTreeModel empty;
    QSignalSpy emptyFiltered(&empty, &FilteredTreeModel::filtered);
    empty.addFilter(nameKey(), refusing({"A"}));
    EXPECT_EQ(emptyFiltered.count(), 1) << "a model without root stores the filter and tells";
    EXPECT_TRUE(empty.filters().contains(nameKey()));
    EXPECT_EQ(empty.rowCount(), 0);
    EXPECT_EQ(empty.columnCount(), 0);

    treetest::NamedFilteredTreeModel model(makeTree<FilteredTreeItem>(QStringLiteral("A(x),B,C")));
    treetest::ModelCheck check(&model);
    QSignalSpy filtered(&model, &FilteredTreeModel::filtered);
    model.removeFilter(nameKey());
    EXPECT_EQ(filtered.count(), 0) << "no filter under the key: nothing emitted";
    // One key holds one filter. After the second call A is visible again and B is hidden; had both
    // filters been kept, C alone would remain.
    model.addFilter(nameKey(), refusing({"A"}));
    model.addFilter(nameKey(), refusing({"B"}));
    EXPECT_EQ(filtered.count(), 2);
    EXPECT_EQ(treetest::dumpModel(model), QStringLiteral("A(x),C")) << "the second filter replaced the first";
    EXPECT_EQ(model.rowCount(), 2);
    model.removeFilter(nameKey());
    EXPECT_EQ(filtered.count(), 3);
    EXPECT_EQ(treetest::dumpModel(model), QStringLiteral("A(x),B,C"));
    EXPECT_EQ(check.failures(), QString());

    // The base model shows no data: the derived models supply the cells.
    FilteredTreeModel* bare = FilteredTreeModel::copy(&model);
    // The copy starts without the source's filters and has all three rows, so index(0, 0) below is
    // a valid index and the missing data is not due to a bad one.
    EXPECT_EQ(bare->rowCount(), 3);
    for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::UserRole)})
        EXPECT_FALSE(bare->data(bare->index(0, 0), role).isValid());
    delete bare;
}

// Views keep persistent indexes (selections, expanded items); re-filtering moves them to their items' new rows
// and invalidates those of hidden items, announced as a layout change.
TEST(FilteredTreeModel, RefilteringMovesPersistentIndexes)
{
    treetest::ensureApplication();
    treetest::NamedFilteredTreeModel model(makeTree<FilteredTreeItem>(QStringLiteral("A(x,y),B,C(z)")));
    treetest::ModelCheck check(&model);
    // Taken while everything is visible, at two levels: b and y will end up hidden, c and z will
    // stay.
    QPersistentModelIndex b(model.index(1, 0));
    QPersistentModelIndex c(model.index(2, 0));
    QPersistentModelIndex y(model.index(1, 0, model.index(0, 0)));
    QPersistentModelIndex z(model.index(0, 0, model.index(2, 0)));
    QSignalSpy aboutToChange(&model, &QAbstractItemModel::layoutAboutToBeChanged);
    QSignalSpy changed(&model, &QAbstractItemModel::layoutChanged);
    model.addFilter(nameKey(), refusing({"A", "B"}));
    // One filter change is announced by one pair of layout signals, not by row removals, which is
    // how the persistent indexes get moved.
    EXPECT_EQ(aboutToChange.count(), 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(b.isValid());
    EXPECT_FALSE(y.isValid()) << "under a hidden item";
    // C was row 2; with A and B gone it is row 0, and the index still leads to the same item.
    EXPECT_EQ(c.row(), 0);
    EXPECT_EQ(model.getItem(c), named(model.rootItem(), QStringLiteral("C")));
    // z kept its own row, yet its parent has moved, so the index must resolve to C at its new row.
    EXPECT_EQ(z.parent(), QModelIndex(c));
    EXPECT_EQ(check.failures(), QString());
}

TEST(FilteredTreeModel, IndexesPathsAndSearches)
{
    treetest::ensureApplication();
    treetest::NamedFilteredTreeModel model(makeTree<FilteredTreeItem>(QStringLiteral("A(x,y(w)),B,C(z)")));
    FilteredTreeItem* root = model.rootItem();
    // The root's column count is the model's, so each top row has a second column for the checks
    // below.
    root->m_columnCount = 2;
    model.addFilter(nameKey(), refusing({"x", "B"}));
    treetest::ModelCheck check(&model);
    EXPECT_EQ(treetest::dumpModel(model), QStringLiteral("A(y(w)),C(z)"));
    EXPECT_EQ(model.columnCount(), 2);
    // Children hang under column 0; an index in column 1 has no rows, even for A, which shows y in
    // column 0.
    EXPECT_EQ(model.rowCount(model.index(0, 1)), 0);
    EXPECT_FALSE(model.index(2, 0).isValid());
    EXPECT_FALSE(model.index(-1, 0).isValid());

    // Hiding x moves y from row 1 to row 0 of A, so every step on the way to w is row 0, column 0.
    FilteredTreeItem* w = named(root, QStringLiteral("w"));
    const QModelIndex wIndex = model.indexFromItem(w);
    EXPECT_EQ(model.getItem(wIndex), w);
    EXPECT_EQ(model.pathFromIndex(wIndex), (TreeIndexPath{{0, 0}, {0, 0}, {0, 0}}));
    EXPECT_EQ(model.indexFromPath({{0, 0}, {0, 0}, {0, 0}}), wIndex);
    // Row 1 is C, whose single child is z; step 5 fails and the index of C reached so far is
    // returned. A path failing at its first step gives an invalid index.
    EXPECT_EQ(model.indexFromPath({{1, 0}, {5, 0}}), model.index(1, 0)) << "stops at the step that does not exist";
    EXPECT_FALSE(model.indexFromPath({{9, 0}}).isValid());
    EXPECT_EQ(model.indexesFromPaths(model.pathsFromIndexes({wIndex, model.index(1, 0)})),
              (QModelIndexList{wIndex, model.index(1, 0)}));
    EXPECT_FALSE(model.indexFromItem(named(root, QStringLiteral("x"))).isValid()) << "hidden";
    EXPECT_FALSE(model.indexFromItem(root).isValid());
    EXPECT_FALSE(model.indexFromItem(nullptr).isValid());
    // The first argument is the column: one index for each visible row, A and C, in column 1.
    EXPECT_EQ(model.childIndexes(1), (QModelIndexList{model.index(0, 1), model.index(1, 1)}));
    EXPECT_EQ(model.childIndexes(0, model.index(1, 0)), (QModelIndexList{model.index(0, 0, model.index(1, 0))}));

    EXPECT_EQ(model.findItem({{nameKey(), QStringLiteral("x")}}), named(root, QStringLiteral("x")));
    // The items below A are x, y and w: the hidden x counts, A itself does not.
    EXPECT_EQ(model.findItems({}, named(root, QStringLiteral("A"))).size(), 3);
    EXPECT_EQ(check.failures(), QString());
}

// A filter slot called from a worker thread leaves the tree alone there and runs on the model's thread; the
// Filter travels as a queued value.
TEST(FilteredTreeModel, FilterSlotsRunOnTheModelsThread)
{
    treetest::ensureApplication();
    treetest::NamedFilteredTreeModel model(makeTree<FilteredTreeItem>(QStringLiteral("A,B")));
    QThread* ranOn = nullptr;
    // With the model as context object the lambda runs on the model's thread, so it is the tree's
    // dump after the join that shows the worker changed nothing.
    QObject::connect(&model, &FilteredTreeModel::filtered, &model, [&ranOn]() { ranOn = QThread::currentThread(); });
    std::thread worker([&model]() {
        model.addFilter(nameKey(), refusing({"A"}));
        model.removeFilter(QStringLiteral("absent"));
    });
    // The worker has to be finished before the tree and ranOn are read, so that nothing here
    // depends on timing.
    worker.join();
    EXPECT_EQ(ranOn, nullptr);
    EXPECT_EQ(treetest::dumpModel(model), QStringLiteral("A,B"));
    // No event loop runs in the test, so the queued calls are delivered by hand. The removal of
    // the absent key is among them and leaves the new filter in place.
    QCoreApplication::sendPostedEvents(&model);
    EXPECT_EQ(ranOn, QThread::currentThread());
    EXPECT_EQ(treetest::dumpModel(model), QStringLiteral("B"));
}

} // namespace filteredtreetest
