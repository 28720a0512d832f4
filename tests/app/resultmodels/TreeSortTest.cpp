// Tree sorting: the comparison per kind of value and direction, which levels are sorted and visited, the
// callback's rows, and the models' sort (the plain model resets, the filtered one announces a layout change
// and keeps its visible lists in the new order).
#include "resultmodels/TreeSort.h"

#include "resultmodels/FilteredTreeItem.h"
#include "resultmodels/FilteredTreeModel.h"
#include "resultmodels/TreeItem.h"
#include "resultmodels/TreeModel.h"

#include "TreeTestSupport.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <QTime>

#include <cmath>
#include <memory>
#include <vector>

namespace treesorttest {

using treetest::dump;
using treetest::makeTree;
using treetest::named;

const QString kKey = QStringLiteral("v");

// Keys and directions are paired by position and may differ in length, which a test below makes
// use of. The callback is left for the caller to set.
sTreeSortLevel byKeys(const QStringList& keys, const QList<bool>& ascending)
{
    sTreeSortLevel level;
    level.keys = keys;
    level.ascending = ascending;
    return level;
}

// Each row: the two values under the key, then whether a comes before b ascending and descending.
TEST(TreeSort, ComparisonByKindOfValue)
{
    struct Row {
        const char* name;
        QVariant a;
        QVariant b;
        // The two flags are not opposites. Both are false when the values tie or have no order, as
        // a sort needs a comparison that puts neither of two equal items first.
        bool ascending;
        bool descending;
    };
    // Kinds are compared in their own type. 4000000000 does not fit a signed 32-bit int and would
    // turn negative there, yet it must come after 1. "abc" precedes "ABD" because case is ignored;
    // by character code the capital A would win. Values of different types are not ordered, even
    // int against long long.
    const std::vector<Row> rows = {
        {"int", 1, 2, true, false},
        {"equal ints", 2, 2, false, false},
        {"negative long long", qlonglong(-5), qlonglong(3), true, false},
        {"unsigned above the signed range", 4000000000u, 1u, false, true},
        {"unsigned long long", qulonglong(1), qulonglong(2), true, false},
        {"bool", false, true, true, false},
        {"double", 1.5, 1.25, false, true},
        {"NaN decides nothing", std::nan(""), 1.0, false, false},
        {"char", QChar('a'), QChar('b'), true, false},
        {"strings without letter case", QStringLiteral("abc"), QStringLiteral("ABD"), true, false},
        {"strings differing in case only are equal", QStringLiteral("Name"), QStringLiteral("nAME"), false, false},
        {"date", QDate(2024, 1, 2), QDate(2024, 1, 1), false, true},
        {"invalid date first", QDate(), QDate(2000, 1, 1), true, false},
        {"time", QTime(8, 0), QTime(9, 0), true, false},
        {"date and time", QDateTime(QDate(2024, 1, 1), QTime(9, 0), Qt::UTC),
         QDateTime(QDate(2024, 1, 1), QTime(8, 0), Qt::UTC), false, true},
        {"int against text", 1, QStringLiteral("2"), false, false},
        {"int against long long", 1, qlonglong(2), false, false},
        {"an invalid value", QVariant(), 1, false, false},
        {"a kind without order", QVariant(QStringList{QStringLiteral("a")}), QVariant(QStringList{QStringLiteral("b")}),
         false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TreeItem a;
        TreeItem b;
        a.m_itemData.insert(kKey, row.a);
        b.m_itemData.insert(kKey, row.b);
        // Each direction gets a new sorter, whose current level is 0, the level the keys are set
        // for.
        for (bool ascending : {true, false}) {
            TreeSort sorter;
            sorter.setLevel(0, byKeys({kKey}, {ascending}));
            EXPECT_EQ(sorter(&a, &b), ascending ? row.ascending : row.descending)
                << (ascending ? "ascending" : "descending");
        }
    }
}

TEST(TreeSort, KeysTakeTurnsAndOnlyTheCurrentLevelCounts)
{
    TreeItem a;
    TreeItem b;
    a.m_itemData = {{QStringLiteral("k1"), 1}, {QStringLiteral("k2"), 9}};
    b.m_itemData = {{QStringLiteral("k1"), 1}, {QStringLiteral("k2"), 2}};
    TreeSort sorter;
    sorter.setLevel(0, byKeys({QStringLiteral("k1"), QStringLiteral("k2")}, {true, true}));
    // k1 is 1 in both items, so k2 decides: 2 in b comes before 9 in a.
    EXPECT_TRUE(sorter(&b, &a)) << "the second key decides on a tie";
    // Setting a level again replaces what it held. Only k1 has a direction now, and since it ties,
    // neither item comes first.
    sorter.setLevel(0, byKeys({QStringLiteral("k1"), QStringLiteral("k2")}, {true}));
    EXPECT_FALSE(sorter(&b, &a)) << "a key without direction takes no part";
    // Neither item has the first key, so k2 decides, this time descending: 9 in a goes before 2 in
    // b.
    sorter.setLevel(0, byKeys({QStringLiteral("absent"), QStringLiteral("k2")}, {true, false}));
    EXPECT_TRUE(sorter(&a, &b)) << "a missing key passes to the next";
    // Level 1 has no keys yet, so nothing is ordered, although level 0 would still put a first.
    sorter.setCurrentLevel(1);
    EXPECT_FALSE(sorter(&a, &b));
    EXPECT_FALSE(sorter(&b, &a));
    sorter.setLevel(1, byKeys({QStringLiteral("k2")}, {true}));
    EXPECT_TRUE(sorter(&b, &a));
    // The current level is still 1. With its keys removed, the comparison has no order again and
    // does not fall back to level 0.
    sorter.removeLevel(1);
    EXPECT_FALSE(sorter(&b, &a));
    sorter.clear();
    EXPECT_EQ(sorter.level(0), nullptr);
    EXPECT_EQ(sorter.deepestLevel(), 0);
}

// Gives every item of the tree the value of kKey that its name ends in ("c3" holds 3, "x" holds none).
void giveValues(TreeItem* root)
{
    for (TreeItem* item : root->findItems({})) {
        const QString name = treetest::nameOf(item);
        bool ok = false;
        const int value = name.mid(1).toInt(&ok);
        // A failed conversion returns 0, so without this check an item such as x would be given
        // the value 0 instead of none.
        if (ok)
            item->m_itemData.insert(kKey, value);
    }
}

// The sorter is handed a static function that carries no state of its own, so the calls are
// gathered in a static list. The list outlives a single sort and has to be emptied before each
// one.
struct CallbackLog {
    static QStringList& calls()
    {
        static QStringList list;
        return list;
    }
    // An entry such as "a2@1:cb" means that item a2 was reported at row 1 with the callback data
    // cb.
    static void record(TreeItem* item, int row, QVariant data)
    {
        calls() << QStringLiteral("%1@%2:%3").arg(treetest::nameOf(item)).arg(row).arg(data.toString());
    }
};

// Each row: a tree (values from the names), the levels sorted ascending (or descending when negative-1), the
// tree after sorting from level 0, and the callback calls.
TEST(TreeSort, LevelsSortedAndVisited)
{
    struct Row {
        const char* name;
        const char* tree;
        // A level named in neither list has no keys. Its items keep their order and get no
        // callback, but they are still passed through if a deeper level is sorted.
        QList<int> ascendingLevels;
        QList<int> descendingLevels;
        const char* after;
        QStringList calls;
    };
    // Callback rows are those after sorting and start at 0 again for each parent: with level 1
    // sorted, b1 and b3 under a2 get 0 and 1, then b0 and b2 under a1 get 0 and 1. Below the
    // deepest sorted level nothing moves, so e2 stays before e1. Items without the key tie with
    // each other, so x,y,z depends on a sort that keeps the order of equal items.
    const std::vector<Row> rows = {
        {"no sorted level sorts nothing", "a3,a1,a2(b2,b1)", {}, {}, "a3,a1,a2(b2,b1)", {}},
        {"level 0 only", "a3,a1,a2(b2,b1)", {0}, {}, "a1,a2(b2,b1),a3", {"a1@0:cb", "a2@1:cb", "a3@2:cb"}},
        {"descending on 3, 1, 2", "a3,a1,a2", {}, {0}, "a3,a2,a1", {"a3@0:cb", "a2@1:cb", "a1@2:cb"}},
        {"level 1 only: level 0 passes through in its order",
         "a2(b3,b1),a1(b2,b0)",
         {1},
         {},
         "a2(b1,b3),a1(b0,b2)",
         {"b1@0:cb", "b3@1:cb", "b0@0:cb", "b2@1:cb"}},
        {"level 3 only: nothing deeper is visited",
         "a1(b1(c1(d2,d1(e2,e1)),c0(d9,d8))),a0(b0(c2(d5,d4)))",
         {3},
         {},
         "a1(b1(c1(d1(e2,e1),d2),c0(d8,d9))),a0(b0(c2(d4,d5)))",
         {"d1@0:cb", "d2@1:cb", "d8@0:cb", "d9@1:cb", "d4@0:cb", "d5@1:cb"}},
        {"items without the key keep their order", "x,y,z", {0}, {}, "x,y,z", {"x@0:cb", "y@1:cb", "z@2:cb"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<TreeItem> root(makeTree<TreeItem>(QString::fromLatin1(row.tree)));
        // The values must be in place before sorting; the comparison reads them and not the names.
        giveValues(root.get());
        TreeSort sorter;
        for (int level : row.ascendingLevels) {
            sTreeSortLevel levelSort = byKeys({kKey}, {true});
            levelSort.callback = &CallbackLog::record;
            levelSort.callbackData = QStringLiteral("cb");
            sorter.setLevel(level, levelSort);
        }
        for (int level : row.descendingLevels) {
            sTreeSortLevel levelSort = byKeys({kKey}, {false});
            levelSort.callback = &CallbackLog::record;
            levelSort.callbackData = QStringLiteral("cb");
            sorter.setLevel(level, levelSort);
        }
        // Drops the calls of the previous row, which share the same static list.
        CallbackLog::calls().clear();
        root->sort(&sorter);
        EXPECT_EQ(dump(root.get()), QString::fromLatin1(row.after));
        EXPECT_EQ(CallbackLog::calls(), row.calls);
        // The comparison looks at the current level only, so sorting has to move it on the way
        // down. It must be back at 0 afterwards, or the next sort would begin with the wrong keys.
        EXPECT_EQ(sorter.currentLevel(), 0);
    }
    TreeItem item;
    // Sorting without a sorter is allowed and must simply return.
    item.sort(nullptr);
}

TEST(TreeSort, PlainModelSortResetsOnlyWithSorterAndRoot)
{
    treetest::TakingTreeModel empty(nullptr);
    QSignalSpy emptyResets(&empty, &QAbstractItemModel::modelReset);
    // Here there is a sorter but no root; the second model first has a root but no sorter. Neither
    // case may reset the model.
    empty.setSorter(new TreeSort);
    empty.sort();
    EXPECT_EQ(emptyResets.count(), 0);

    treetest::TakingTreeModel model(makeTree<TreeItem>(QStringLiteral("a2,a1")));
    giveValues(model.rootItem());
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.sort();
    EXPECT_EQ(resets.count(), 0) << "no sorter";
    auto* sorter = new TreeSort;
    sorter->setLevel(0, byKeys({kKey}, {true}));
    // A level left over from earlier use must not matter. The keys are set for level 0, so a2,a1
    // gets sorted only if the model's sort starts from there.
    sorter->setCurrentLevel(5);
    model.setSorter(sorter);
    // Setting the same pointer again must not free it, since the sort that follows still uses it.
    model.setSorter(sorter); // the same one stays
    model.sort();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(dump(model.rootItem()), QStringLiteral("a1,a2"));
}

// The filtered sort orders hidden children too and keeps the visible list in the same order; views learn of
// it through a layout change, and their persistent indexes follow the items.
TEST(TreeSort, FilteredSortOrdersBothListsAndMovesPersistentIndexes)
{
    treetest::ensureApplication();
    auto* root = makeTree<FilteredTreeItem>(QStringLiteral("a4,a1,a3,a2"));
    giveValues(root);
    treetest::NamedFilteredTreeModel model(root);
    treetest::ModelCheck check(&model);
    Filter notThree;
    // The parameters stored here are the ones passed to match. An item stays visible when match
    // returns true, so a3, whose value is 3, is hidden.
    notThree.values[QStringLiteral("Value")] = 3;
    notThree.match = [](const QVariant& value, FilterParameters& parameters) {
        return value != parameters[QStringLiteral("Value")];
    };
    model.addFilter(kKey, notThree);
    // The rows used next rely on this visible order, a4 at 0 and a2 at 2, so the test stops if the
    // filter gave something else.
    ASSERT_EQ(treetest::dumpVisible(root), QStringLiteral("a4,a1,a2"));

    QPersistentModelIndex a4(model.index(0, 0));
    QPersistentModelIndex a2(model.index(2, 0));
    // The spies are created after the filter is added, so they count only what the sort announces.
    QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    auto* sorter = new TreeSort;
    sorter->setLevel(0, byKeys({kKey}, {true}));
    model.setSorter(sorter);
    model.sort();
    // The full list includes the hidden a3 in its sorted place, while the visible list has the
    // same order without it.
    EXPECT_EQ(dump(root), QStringLiteral("a1,a2,a3,a4"));
    EXPECT_EQ(treetest::dumpVisible(root), QStringLiteral("a1,a2,a4"));
    EXPECT_EQ(treetest::dumpModel(model), QStringLiteral("a1,a2,a4"));
    // The sort has to be announced as a layout change, because a reset would invalidate the
    // persistent indexes checked below.
    EXPECT_EQ(layouts.count(), 1);
    EXPECT_EQ(resets.count(), 0);
    // Rows count visible items only: in a1,a2,a4 the item a4 has gone from row 0 to 2 and a2 from
    // row 2 to 1, not to a4's row 3 in the full list.
    EXPECT_EQ(a4.row(), 2);
    EXPECT_EQ(a2.row(), 1);
    EXPECT_EQ(check.failures(), QString());
}

} // namespace treesorttest
