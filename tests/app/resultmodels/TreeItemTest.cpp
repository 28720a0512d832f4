// Tree items: moves and attachments of children (the QObject parent follows the item that lists it), rows,
// columns and values, the breadth-then-depth searches, check-state propagation and the ownership of children.
#include "resultmodels/TreeItem.h"

#include "TreeTestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

namespace treeitemtest {

using treetest::dump;
using treetest::makeTree;
using treetest::named;

// Each row: a tree, what is done to it, the tree after.
TEST(TreeItem, MovesAndAttachments)
{
    using Act = std::function<void(TreeItem * root)>;
    // Each act gets a fresh root and may change anything below it. In the tree texts commas
    // separate siblings and parentheses hold children. An item made without a name shows up as
    // nothing between the commas, so ",A,B" has an unnamed item in front.
    struct Row {
        const char* name;
        const char* tree;
        Act act;
        const char* after;
    };
    // Finds the child by its position at the moment the act runs, so the result depends on moves
    // made earlier in the same act.
    auto child = [](TreeItem* root, int i) { return root->m_childItems.at(i); };
    // The target of moveChild is the row the item has afterwards: moving A from 0 to 2 in A,B,C
    // gives B,C,A. A target equal to the count (3) or a negative source leaves the list alone,
    // while insertChild clamps instead: -3 becomes the front and 99 the end.
    const std::vector<Row> rows = {
        {"moveChild 0 to 2", "A,B,C", [](TreeItem* r) { r->moveChild(0, 2); }, "B,C,A"},
        {"moveChild 2 to 0", "A,B,C", [](TreeItem* r) { r->moveChild(2, 0); }, "C,A,B"},
        {"moveChild to the count", "A,B,C", [](TreeItem* r) { r->moveChild(1, 3); }, "A,B,C"},
        {"moveChild from a negative row", "A,B,C", [](TreeItem* r) { r->moveChild(-1, 0); }, "A,B,C"},
        {"appendChild of an own child moves it to the end", "A,B,C",
         [child](TreeItem* r) { r->appendChild(child(r, 0)); }, "B,C,A"},
        {"insertChild at -3 puts it first", "A,B", [](TreeItem* r) { r->insertChild(new TreeItem, -3); }, ",A,B"},
        {"insertChild at 99 appends", "A,B", [](TreeItem* r) { r->insertChild(new TreeItem, 99); }, "A,B,"},
        {"insertChild of an own child", "A,B,C", [child](TreeItem* r) { r->insertChild(child(r, 2), 0); }, "C,A,B"},
        {"appendChild from another parent", "A(x,y),B",
         [](TreeItem* r) { named(r, QStringLiteral("B"))->appendChild(named(r, QStringLiteral("x"))); }, "A(y),B(x)"},
        {"insertChild from another parent", "A(x,y),B(z)",
         [](TreeItem* r) { named(r, QStringLiteral("B"))->insertChild(named(r, QStringLiteral("y")), 0); },
         "A(x),B(y,z)"},
        {"removeChild of a stranger changes nothing", "A,B",
         [](TreeItem* r) {
             // This item sits on the stack and is in nobody's list, so asking for its deletion
             // must have no effect on the tree.
             TreeItem other;
             r->removeChild(&other, true);
         },
         "A,B"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Freeing the root frees the whole tree, including the items an act created with new,
        // because a listed item is also a QObject child of the item that lists it.
        std::unique_ptr<TreeItem> root(makeTree<TreeItem>(QString::fromLatin1(row.tree)));
        row.act(root.get());
        EXPECT_EQ(dump(root.get()), QString::fromLatin1(row.after));
        // Empty criteria match every item below the root but not the root itself, so m_parentItem
        // can be followed here without a null check.
        for (TreeItem* item : root->findItems({})) {
            // The parent is recorded twice, by QObject and in m_parentItem. If a move updated just
            // one of them, the item would die with its former parent while the new one still
            // listed it.
            EXPECT_EQ(item->parent(), item->m_parentItem);
            // The row must be the same seen from the parent's list and from the item.
            EXPECT_EQ(item->m_parentItem->childRow(item), item->row());
        }
    }
}

TEST(TreeItem, RowsColumnsAndValues)
{
    TreeItem lone;
    // An item without a parent reports row 0, and one without values still counts one column,
    // whose data is invalid.
    EXPECT_EQ(lone.row(), 0);
    EXPECT_EQ(lone.columnCount(), 1);
    EXPECT_FALSE(lone.data(0).isValid());
    EXPECT_FALSE(lone.data(QStringLiteral("absent")).isValid());
    EXPECT_EQ(lone.firstChild(), nullptr);
    EXPECT_EQ(lone.lastChild(), nullptr);

    TreeItem item;
    item.m_itemData = {{QStringLiteral("b"), 2}, {QStringLiteral("a"), 1}, {QStringLiteral("c"), 3}};
    EXPECT_EQ(item.columnCount(), 3);
    // The columns follow the names in ascending order.
    EXPECT_EQ(item.data(0), QVariant(1));
    EXPECT_EQ(item.data(2), QVariant(3));
    // Three values give columns 0 to 2; an index on either side of that range yields an invalid
    // QVariant.
    EXPECT_FALSE(item.data(3).isValid());
    EXPECT_FALSE(item.data(-1).isValid());

    // Constructing with a parent appends the new item to that parent's list, so the order of these
    // two lines decides which is first. Both are freed when the stack item goes out of scope.
    auto* first = new TreeItem(&item);
    auto* last = new TreeItem(&item);
    EXPECT_EQ(item.firstChild(), first);
    EXPECT_EQ(item.lastChild(), last);
    EXPECT_EQ(last->row(), 1);
    // childRow answers -1 for an item that is not in the list, whereas row() of the same lone item
    // is 0. Only childRow tells a stranger from a first child.
    EXPECT_EQ(item.childRow(&lone), -1);

    item.setDataRecursive(QStringLiteral("z"), QStringLiteral("all"));
    EXPECT_EQ(last->data(QStringLiteral("z")), QVariant(QStringLiteral("all")));
    // Until here first has no value for a, b or c; the copy makes its map equal to that of its
    // parent.
    first->copyData(&item);
    EXPECT_EQ(first->m_itemData, item.m_itemData);
}

// Each row: criteria, the first item found, the items found.
TEST(TreeItem, SearchesLookAtSiblingsBeforeGoingDeeper)
{
    std::unique_ptr<TreeItem> root(makeTree<TreeItem>(QStringLiteral("A(a1(k),a2),B(k),C(k2)")));
    const QString kind = QStringLiteral("kind");
    for (const char* name : {"a1", "B", "k2"})
        named(root.get(), QString::fromLatin1(name))->m_itemData.insert(kind, 1);
    // Two items are called k. Only the one under a1 gets the value, so the k under B must stay out
    // of the results for this criterion.
    named(root.get(), QStringLiteral("k"))->m_itemData.insert(kind, 1); // the k under a1
    struct Row {
        const char* name;
        TreeItemCriteria criteria;
        const char* first;
        QStringList all;
    };
    // findItem compares A, B and C before it goes below any of them, so B wins although a1 also
    // matches. findItems lists in another order, each item followed directly by its subtree, and
    // therefore has a1 and k ahead of B. With several criteria all of them must hold.
    const std::vector<Row> rows = {
        {"a sibling match wins over a deeper one", {{kind, 1}}, "B", {"a1", "k", "B", "k2"}},
        {"empty criteria: the first child", {}, "A", {"A", "a1", "k", "a2", "B", "k", "C", "k2"}},
        {"a name no item holds", {{QStringLiteral("absent"), 1}}, "", {}},
        {"the value must be equal", {{kind, 2}}, "", {}},
        {"two names", {{kind, 1}, {treetest::nameKey(), QStringLiteral("k")}}, "k", {"k"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The result is null when nothing matches, so the name is read only after a check.
        TreeItem* first = root->findItem(row.criteria);
        EXPECT_EQ(first ? treetest::nameOf(first) : QString(), QString::fromLatin1(row.first));
        QStringList all;
        for (TreeItem* item : root->findItems(row.criteria))
            all << treetest::nameOf(item);
        EXPECT_EQ(all, row.all);
    }
    // A search starts below the item it is called on. k2 is a leaf, so even empty criteria, which
    // match anything, find nothing.
    EXPECT_EQ(named(root.get(), QStringLiteral("k2"))->findItem({}), nullptr);
}

// The check states of A(x,y(z)) as a text: each item's name followed by + (checked) or - (unchecked).
QString checkStates(const TreeItem* root)
{
    QString text;
    // The text follows the order of findItems, A x y z B, and leaves out the root, whose own state
    // is therefore not compared by these rows.
    for (const TreeItem* item : root->findItems({}))
        text += treetest::nameOf(item) + (item->isChecked() ? '+' : '-');
    return text;
}

// root(A(x,y(z)),B) with the named items checkable.
TreeItem* makeCheckTree(const QStringList& checkable)
{
    auto* root = new TreeItem;
    // The list is captured by reference, which is fine as long as the lambda is used only inside
    // this function.
    auto add = [&checkable](TreeItem* parent, const char* name) {
        // Whether the item is checkable is settled at construction, and the parent argument also
        // attaches it, so the sequence of add calls fixes the order of siblings.
        auto* item = new TreeItem(parent, checkable.contains(QLatin1String(name)));
        item->m_itemData.insert(treetest::nameKey(), QString::fromLatin1(name));
        return item;
    };
    TreeItem* a = add(root, "A");
    add(a, "x");
    // The inner call returns y, which becomes the parent of z.
    add(add(a, "y"), "z");
    add(root, "B");
    return root;
}

// Each row: which items of root(A(x,y(z)),B) are checkable, what is done, the states after.
TEST(TreeItem, CheckStatePropagation)
{
    using Act = std::function<void(TreeItem * root)>;
    struct Row {
        const char* name;
        QStringList checkable;
        Act act;
        const char* after;
    };
    auto item = [](TreeItem* r, const char* n) { return named(r, QString::fromLatin1(n)); };
    // Checking works downwards and upwards. Downwards it marks checkable items only: with A and y
    // checkable, checking y leaves z unmarked. Upwards it marks a checkable parent once all its
    // checkable children are marked: with A, y and z checkable, checking y is enough for A,
    // because x does not count.
    const std::vector<Row> rows = {
        {"checking an item checks its checkable subtree",
         {"A", "x", "y", "z"},
         [item](TreeItem* r) { item(r, "y")->setChecked(true); },
         "A-x-y+z+B-"},
        {"the last unchecked checkable child checks the parent",
         {"A", "x", "y", "z"},
         [item](TreeItem* r) {
             // After this call A still has the unchecked y, so it stays unchecked; the next call
             // completes the pair and marks A, and z along with y.
             item(r, "x")->setChecked(true);
             item(r, "y")->setChecked(true);
         },
         "A+x+y+z+B-"},
        {"a parent that is not checkable stays unchecked",
         {"x", "y", "z"},
         [item](TreeItem* r) {
             // Both children of A end up checked, as in the row above, but A itself is not
             // checkable and so does not follow them.
             item(r, "x")->setChecked(true);
             item(r, "y")->setChecked(true);
         },
         "A-x+y+z+B-"},
        {"children that are not checkable do not count",
         {"A", "y", "z"},
         [item](TreeItem* r) { item(r, "y")->setChecked(true); },
         "A+x-y+z+B-"},
        {"a child that is not checkable is not checked",
         {"A", "y"},
         [item](TreeItem* r) { item(r, "y")->setChecked(true); },
         "A+x-y+z-B-"},
        {"an item that is not checkable ignores setChecked",
         {"A"},
         [item](TreeItem* r) { item(r, "x")->setChecked(true); },
         "A-x-y-z-B-"},
        {"unchecking unchecks every ancestor, checkable or not",
         {"x", "y", "z"},
         [item](TreeItem* r) {
             // The recursive call marks items whether or not they are checkable, which is why B
             // ends with a plus here. Unchecking z then clears y and A on the way up and leaves x
             // and B as they were.
             r->setCheckedRecursive(true);
             item(r, "z")->setChecked(false);
         },
         "A-x+y-z-B+"},
        {"unchecking unchecks every descendant",
         {"A"},
         [item](TreeItem* r) {
             // Only A is checkable, yet x, y and z lose their marks with it. B is a sibling and
             // keeps its own.
             r->setCheckedRecursive(true);
             item(r, "A")->setChecked(false);
         },
         "A-x-y-z-B+"},
        {"uncheckAll",
         {},
         [item](TreeItem* r) {
             // In contrast to setChecked(false), uncheckAll works although y is not checkable, and
             // it goes down only: y and z are cleared while A keeps its mark.
             r->setCheckedRecursive(true);
             item(r, "y")->uncheckAll();
         },
         "A+x+y-z-B+"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<TreeItem> root(makeCheckTree(row.checkable));
        row.act(root.get());
        EXPECT_EQ(checkStates(root.get()), QString::fromLatin1(row.after));
    }
}

TEST(TreeItem, SetChildrenCheckableLeavesTheItemItself)
{
    std::unique_ptr<TreeItem> root(makeTree<TreeItem>(QStringLiteral("A(x)")));
    // The call reaches grandchildren as well as direct children: x sits two levels below the root.
    root->setChildrenCheckable(true);
    EXPECT_FALSE(root->isCheckable());
    EXPECT_TRUE(named(root.get(), QStringLiteral("A"))->isCheckable());
    EXPECT_TRUE(named(root.get(), QStringLiteral("x"))->isCheckable());
}

TEST(TreeItem, ChildrenDieWithTheirParentAndRemovedOnesFromTheEventLoop)
{
    treetest::ensureApplication();
    // A plain pointer, since the test deletes the root by hand further down to see what dies with
    // it.
    auto* root = makeTree<TreeItem>(QStringLiteral("A(x),B,C"));
    // A QPointer turns null when its object is destroyed, so the test can ask about deleted items
    // without touching freed memory.
    QPointer<TreeItem> x = named(root, QStringLiteral("x"));
    QPointer<TreeItem> b = named(root, QStringLiteral("B"));
    QPointer<TreeItem> c = named(root, QStringLiteral("C"));
    // With true the item leaves the list at once, but its deletion is only posted; b stays usable
    // until the posted events are delivered.
    root->removeChild(b, true);
    root->removeChild(c, false);
    EXPECT_EQ(dump(root), QStringLiteral("A(x)"));
    // A removed item still points to its former parent, so m_parentItem alone does not prove that
    // the item is listed there.
    EXPECT_EQ(b->m_parentItem, root);
    // No event loop runs in the test, so deferred deletions have to be delivered by asking for
    // this event type explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(b.isNull());
    ASSERT_FALSE(c.isNull());
    delete root;
    EXPECT_TRUE(x.isNull());
    // Taken out without deletion, it still died with the item that held it.
    EXPECT_TRUE(c.isNull());

    std::unique_ptr<TreeItem> other(makeTree<TreeItem>(QStringLiteral("A,B")));
    QPointer<TreeItem> a = other->firstChild();
    // The list is empty right after the call, while the children themselves live on until their
    // deletion is delivered.
    other->removeChildren(true);
    EXPECT_EQ(other->childCount(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(a.isNull());
}

} // namespace treeitemtest
