// Items added to the controllers tree's memory after Datas inserted their rows, and a controller's address.
#include "ControllersTreeDragTestSupport.h"

#include <functional>

namespace controllerstreetest {

namespace {

using Additions = EditedTree;

// Hides the controllers of these names.
Filter hidingNames(const QStringList& names)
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

// What Datas reports added, each tree adds as the last child of its parent (the first of two factories of one
// name), where a view sees the row inserted; a missing parent adds nothing; the memory then matches a tree
// built anew, and the adds themselves write nothing.
TEST_F(Additions, AddedItemsAreLastChildrenOfTheFirstMatchingParent)
{
    Datas* datas = Datas::getInstance();
    QObject::connect(datas, &Datas::controllersTreeUpdated, m_tree.get(), [this](int type, QVariantList path) {
        switch (type) {
        case ItemFactory:
            m_tree->addFactory(path.value(0).toString());
            break;
        case ItemAssemblyLine:
            m_tree->addAssemblyLine(path.value(1).toString(), path);
            break;
        case ItemWorkingArea:
            m_tree->addWorkingArea(path.value(2).toString(), path);
            break;
        default:
            break;
        }
    });
    QSignalSpy inserted(m_tree.get(), &QAbstractItemModel::rowsInserted);
    struct Case {
        const char* what;
        std::function<bool()> add;
        int type;
        QVariantList path;
        QVariantList parent; // the parent's path, empty for the root
    };
    const Case cases[] = {
        {"a factory", [&] { return datas->addFactory("Annex", "d"); }, ItemFactory, {"Annex"}, {}},
        {"a line under the new factory",
         [&] { return datas->addAssemblyLine("Annex", "Line 0", "d"); },
         ItemAssemblyLine,
         {"Annex", "Line 0"},
         {"Annex"}},
        {"an area under the new line",
         [&] { return datas->addStation("Annex", "Line 0", "Aa", "d"); },
         ItemWorkingArea,
         {"Annex", "Line 0", "Aa"},
         {"Annex", "Line 0"}},
        {"an area named before the others",
         [&] { return datas->addStation("Factory", "Line 1", "A0", ""); },
         ItemWorkingArea,
         {"Factory", "Line 1", "A0"},
         {"Factory", "Line 1"}},
    };
    for (const Case& c : cases) {
        const int before = inserted.count();
        ASSERT_TRUE(c.add()) << c.what;
        const QModelIndex added = at(c.type, c.path);
        ASSERT_TRUE(added.isValid()) << c.what;
        const QModelIndex parent = c.parent.isEmpty() ? QModelIndex() : at(c.type - 1, c.parent);
        EXPECT_EQ(added.parent(), parent) << c.what;
        EXPECT_EQ(added.row(), m_tree->rowCount(parent) - 1) << c.what;
        EXPECT_EQ(ControllersTree::getItemPath(m_tree->getItem(added)), c.path) << c.what;
        EXPECT_EQ(m_tree->getItem(added)->data(QStringLiteral("description")).toString(), QString()) << c.what;
        ASSERT_EQ(inserted.count(), before + 1) << c.what;
        EXPECT_EQ(inserted.last().at(0).value<QModelIndex>(), parent) << c.what;
        EXPECT_EQ(inserted.last().at(1).toInt(), added.row()) << c.what;
    }
    EXPECT_EQ(hierarchy(*m_tree), hierarchy());
    EXPECT_EQ(hierarchy(ControllersTree(true)), hierarchy());

    // Missing parents: nothing added, nothing announced.
    const QStringList memory = hierarchy(*m_tree);
    const int announced = inserted.count();
    m_tree->addAssemblyLine("X", {"Nowhere", "X"});
    m_tree->addWorkingArea("X", {"Factory", "Nowhere", "X"});
    m_tree->addWorkingArea("X", {"Factory"});
    EXPECT_EQ(hierarchy(*m_tree), memory);
    EXPECT_EQ(inserted.count(), announced);

    // Two factories of one name: the line goes under the first, in tree order; nothing is written.
    const QStringList stored = hierarchy();
    m_tree->addFactory("Factory");
    m_tree->addAssemblyLine("Line 9", {"Factory", "Line 9"});
    const FilteredTreeItem* first = m_tree->getItem(m_tree->index(0, 0));
    ASSERT_EQ(first->data(QStringLiteral("fact_name")).toString(), QStringLiteral("Factory"));
    EXPECT_EQ(static_cast<const FilteredTreeItem*>(first->lastChild())->data("AssemblyLineName").toString(),
              QStringLiteral("Line 9"));
    EXPECT_EQ(m_tree->getItem(m_tree->index(m_tree->rowCount() - 1, 0))->m_childItems.size(), 0);
    EXPECT_EQ(hierarchy(), stored);
}

// A line added under a factory the view does not show is added without a row announced; hasWorkingArea
// looks at the whole tree, hidden items too.
TEST_F(Additions, HiddenParentsAndTheWorkingAreaQuestion)
{
    EXPECT_TRUE(m_tree->hasWorkingArea());
    EXPECT_FALSE(ControllersTree().hasWorkingArea());
    ControllersTree factoriesOnly;
    factoriesOnly.addFactory("F");
    factoriesOnly.addAssemblyLine("L", {"F", "L"});
    EXPECT_EQ(factoriesOnly.rowCount(), 1);
    EXPECT_FALSE(factoriesOnly.hasWorkingArea());
    factoriesOnly.addWorkingArea("W", {"F", "L", "W"});
    EXPECT_TRUE(factoriesOnly.hasWorkingArea());

    // Every controller hidden: an area with controllers goes, and a line with no shown area with it.
    m_tree->addFilter(QStringLiteral("Name"), hidingNames({"A", "B", "C", "D", "E", "@", "?"}));
    ASSERT_FALSE(at(ItemAssemblyLine, {"Factory", "Line 2"}).isValid());
    QSignalSpy inserted(m_tree.get(), &QAbstractItemModel::rowsInserted);
    m_tree->addWorkingArea("Area 9", {"Factory", "Line 2", "Area 9"});
    const FilteredTreeItem* line = m_tree->FilteredTreeModel::findItem(
        {{ControllersTree::kItemTypeKey, int(ItemAssemblyLine)},
         {QStringLiteral("as_factory"), QStringLiteral("Factory")},
         {QStringLiteral("AssemblyLineName"), QStringLiteral("Line 2")}});
    ASSERT_TRUE(line);
    EXPECT_EQ(line->lastChild()->data(QStringLiteral("wka_name")).toString(), QStringLiteral("Area 9"));
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_TRUE(m_tree->hasWorkingArea());
}

// The address of a shown controller changes and the view is told; a controller the filter hides, or one the
// tree does not have, keeps everything as it was.
TEST_F(Additions, AddressUpdatesReachShownControllersOnly)
{
    m_tree->addFilter(QStringLiteral("Name"), hidingNames({"C"}));
    QSignalSpy changed(m_tree.get(), &QAbstractItemModel::dataChanged);
    const FilteredTreeItem* hidden = m_tree->FilteredTreeModel::findItem(
        {{ControllersTree::kItemTypeKey, int(ItemController)}, {QStringLiteral("Controller_Identifier"), 3}});
    ASSERT_TRUE(hidden);
    struct Case {
        const char* what;
        sSelectionItem item;
        int id;
        bool changes;
    };
    const Case cases[] = {
        {"a shown controller", ControllersTree::getSelectionItem(m_tree->getItem(controller(2))), 2, true},
        {"a hidden controller", ControllersTree::getSelectionItem(hidden), 3, false},
        {"a controller the tree does not have", selected(ItemController, {"Factory", "Line 1", "Area 1", 99}), 0,
         false},
        {"an area", selected(ItemWorkingArea, kArea1), 0, false},
    };
    for (const Case& c : cases) {
        const int before = changed.count();
        const QString old = c.id ? m_tree
                                       ->FilteredTreeModel::findItem(
                                           {{ControllersTree::kItemTypeKey, int(ItemController)},
                                            {QStringLiteral("Controller_Identifier"), c.id}})
                                       ->data(QStringLiteral("IP_Address"))
                                       .toString()
                                 : QString();
        m_tree->updateControllerIP(c.item, QStringLiteral("0.0.0.0"));
        EXPECT_EQ(changed.count(), before + (c.changes ? 1 : 0)) << c.what;
        if (c.id) {
            const FilteredTreeItem* item = m_tree->FilteredTreeModel::findItem(
                {{ControllersTree::kItemTypeKey, int(ItemController)},
                 {QStringLiteral("Controller_Identifier"), c.id}});
            EXPECT_EQ(item->data(QStringLiteral("IP_Address")).toString(), c.changes ? QStringLiteral("0.0.0.0") : old)
                << c.what;
        }
        if (c.changes) {
            EXPECT_EQ(changed.last().at(0).value<QModelIndex>(), controller(c.id)) << c.what;
            EXPECT_EQ(changed.last().at(1).value<QModelIndex>(), controller(c.id)) << c.what;
        }
    }
}

} // namespace

} // namespace controllerstreetest
