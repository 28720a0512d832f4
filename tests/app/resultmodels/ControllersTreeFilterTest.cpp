// The controllers tree filter menu driving a filtered tree model as the controllers tree panel connects them:
// its text pages and controller-type choices hide factories, lines, working areas and controllers by the keys
// those entries hold, and a tree view over the model follows every change without a reset.
#include "filtermenus/FilterControllersTree.h"
#include "filtermenus/FilterControllersTreeForm.h"
#include "filtermenus/FilterIdentifierWidget.h"
#include "filtermenus/FilterIdentifierWidgetForm.h"
#include "resultmodels/FilteredTreeItem.h"
#include "resultmodels/FilteredTreeModel.h"

#include "TreeTestSupport.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTreeView>

#include <functional>
#include <vector>

namespace controllerstreefiltertest {

using treetest::nameKey;

// The constructor argument is the only link made between an item and its parent, so entries appear
// under a parent in the order of these calls. The name is stored twice: under nameKey(), and under
// the key of the entry's level, such as "fact_name", which tells a factory from a line.
FilteredTreeItem* entry(FilteredTreeItem* parent, const QString& key, const QString& name)
{
    auto* item = new FilteredTreeItem(parent);
    item->m_itemData.insert(nameKey(), name);
    item->m_itemData.insert(key, name);
    return item;
}

// "ctrl_type" holds a pair, the type code and the workgroup flag. K1 has {0, false} and K3 has {0,
// true}, so only the flag tells them apart when the Fonction or the Workgroup choice is clicked.
FilteredTreeItem* controller(FilteredTreeItem* area, const QString& name, int type, bool workgroup)
{
    FilteredTreeItem* item = entry(area, QStringLiteral("Name"), name);
    item->m_itemData.insert(QStringLiteral("ctrl_type"), QVariantList{type, workgroup});
    return item;
}

// North(L1(Bay1(K1-Fonction(unit U1),K2-Node),Bay2(K3-workgroup of Fonctions)),L2(Bay3(K4-Station code 6))),
// South(L3(Bay4(K5-Vision))).
FilteredTreeItem* makeControllersTree()
{
    // The root carries no data and shows as no row. It is returned as a raw pointer, which both
    // tests pass straight to the model they construct.
    auto* root = new FilteredTreeItem;
    FilteredTreeItem* north = entry(root, QStringLiteral("fact_name"), QStringLiteral("North"));
    FilteredTreeItem* l1 = entry(north, QStringLiteral("AssemblyLineName"), QStringLiteral("L1"));
    FilteredTreeItem* bay1 = entry(l1, QStringLiteral("wka_name"), QStringLiteral("Bay1"));
    // U1 hangs below K1 to give the tree one level under the controllers. It lets the cases show
    // that a controller kept by a filter keeps its children, though U1 has neither a "Name" nor a
    // "ctrl_type" entry.
    entry(controller(bay1, QStringLiteral("K1"), 0, false), QStringLiteral("tu_name"), QStringLiteral("U1"));
    controller(bay1, QStringLiteral("K2"), 3, false);
    controller(entry(l1, QStringLiteral("wka_name"), QStringLiteral("Bay2")), QStringLiteral("K3"), 0, true);
    FilteredTreeItem* l2 = entry(north, QStringLiteral("AssemblyLineName"), QStringLiteral("L2"));
    controller(entry(l2, QStringLiteral("wka_name"), QStringLiteral("Bay3")), QStringLiteral("K4"), 6, false);
    FilteredTreeItem* south = entry(root, QStringLiteral("fact_name"), QStringLiteral("South"));
    FilteredTreeItem* l3 = entry(south, QStringLiteral("AssemblyLineName"), QStringLiteral("L3"));
    controller(entry(l3, QStringLiteral("wka_name"), QStringLiteral("Bay4")), QStringLiteral("K5"), 1, false);
    return root;
}

// click() runs the connected slots before it returns, and the tests check the model without
// running an event loop, so the filter must have reached the model by the time this function ends.
void applyText(FilterIdentifierWidget* page, const QString& text)
{
    page->form()->lEdtStrContained->setText(text);
    page->form()->pBtnApply->click();
}

// The rows a tree view shows, walked as the user scrolls: names indented by depth.
QString viewRows(QTreeView& view)
{
    QStringList rows;
    // indexBelow() steps to the next row that is laid out, so children of a collapsed item are
    // skipped. With an empty model index(0, 0) is invalid and the result is an empty string.
    for (QModelIndex index = view.model()->index(0, 0); index.isValid(); index = view.indexBelow(index)) {
        int depth = 0;
        // Counts the ancestors: U1 has K1, Bay1, L1 and North above it, which gives "....U1".
        for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
            ++depth;
        rows << QString(depth, QLatin1Char('.')) + index.data().toString();
    }
    return rows.join(' ');
}

// Children stand in parentheses after their parent and siblings are separated by commas, the
// notation treetest::dumpModel() is compared with.
const char* const kWholeTree = "North(L1(Bay1(K1(U1),K2),Bay2(K3)),L2(Bay3(K4))),South(L3(Bay4(K5)))";

// Each row: what the user does in the menu, then the tree the model shows.
TEST(ControllersTreeFilter, MenuFiltersTheTree)
{
    treetest::ensureApplication();
    using Act = std::function<void(FilterControllersTree&)>;
    struct Row {
        const char* name;
        Act act;
        const char* shown;
    };
    const std::vector<Row> rows = {
        {"nothing applied", [](FilterControllersTree&) {}, kWholeTree},
        {"factory text", [](FilterControllersTree& m) { applyText(m.form()->pageFactory, QStringLiteral("nor")); },
         "North(L1(Bay1(K1(U1),K2),Bay2(K3)),L2(Bay3(K4)))"},
        {"assembly line text",
         [](FilterControllersTree& m) { applyText(m.form()->pageAssemblyLine, QStringLiteral("l2")); },
         "North(L2(Bay3(K4)))"},
        {"controller text keeps the controller's units",
         [](FilterControllersTree& m) { applyText(m.form()->pageController, QStringLiteral("K1")); },
         "North(L1(Bay1(K1(U1))))"},
        {"working area and controller texts",
         [](FilterControllersTree& m) {
             // "BAY" matches all four areas whatever the case, so "5" does the narrowing here, and
             // the ancestors of K5 stay with it.
             applyText(m.form()->pageWorkingArea, QStringLiteral("BAY"));
             applyText(m.form()->pageController, QStringLiteral("5"));
         },
         "South(L3(Bay4(K5)))"},
        {"a type", [](FilterControllersTree& m) { m.form()->rBtnNode->click(); }, "North(L1(Bay1(K2)))"},
        {"a type leaves out workgroups of that type", [](FilterControllersTree& m) { m.form()->rBtnFonction->click(); },
         "North(L1(Bay1(K1(U1))))"},
        {"workgroups whatever their type", [](FilterControllersTree& m) { m.form()->rBtnWorkgroup->click(); },
         "North(L1(Bay2(K3)))"},
        {"Station takes its three codes", [](FilterControllersTree& m) { m.form()->rBtnStation->click(); },
         "North(L2(Bay3(K4)))"},
        {"a second type replaces the first",
         [](FilterControllersTree& m) {
             // Were both types kept, K2 would show beside K5, or nothing at all if both had to
             // match; K5 alone proves the replacement.
             m.form()->rBtnNode->click();
             m.form()->rBtnVision->click();
         },
         "South(L3(Bay4(K5)))"},
        {"a factory and a type that meet nowhere",
         [](FilterControllersTree& m) {
             // South holds only K5, of type 1, and the Node choice keeps only K2, which is in
             // North. Ancestors left without a match go too, so the dump is empty.
             applyText(m.form()->pageFactory, QStringLiteral("south"));
             m.form()->rBtnNode->click();
         },
         ""},
        {"all withdraws only the type",
         [](FilterControllersTree& m) {
             // After the first two steps the tree is empty. K5 coming back while North stays
             // hidden shows that the factory text outlived the type.
             applyText(m.form()->pageFactory, QStringLiteral("south"));
             m.form()->rBtnNode->click();
             m.form()->rBtnAll->click();
         },
         "South(L3(Bay4(K5)))"},
        {"a page's Cancel withdraws its text",
         [](FilterControllersTree& m) {
             applyText(m.form()->pageController, QStringLiteral("K2"));
             m.form()->pageController->form()->pBtnReset->click();
         },
         kWholeTree},
        {"resetFilter withdraws everything",
         [](FilterControllersTree& m) {
             // Either text left behind would show: "nor" hides South, and "bay1" hides everything
             // outside Bay1.
             applyText(m.form()->pageFactory, QStringLiteral("nor"));
             applyText(m.form()->pageWorkingArea, QStringLiteral("bay1"));
             m.form()->rBtnTwin->click();
             m.resetFilter(true);
         },
         kWholeTree},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each case gets its own model, view and menu, so no filter carries over. The model is
        // declared first and is therefore destroyed last, after the view and the menu that use it.
        treetest::NamedFilteredTreeModel model(makeControllersTree());
        treetest::ModelCheck check(&model);
        QTreeView view;
        view.setModel(&model);
        // The two keys must be those makeControllersTree() stores lines and controllers under.
        FilterControllersTree menu(QStringLiteral("AssemblyLineName"), QStringLiteral("Name"), nullptr);
        QObject::connect(&menu, &FilterTreeMenu::applyFilter, &model, &FilteredTreeModel::addFilter);
        QObject::connect(&menu, &FilterTreeMenu::removeFilter, &model, &FilteredTreeModel::removeFilter);
        // Runs after the connections, so that whatever it emits reaches the model, and before the
        // spy, so that only the case's own action is counted.
        menu.resetFilter(true);
        view.expandAll();
        ASSERT_EQ(
            viewRows(view),
            QStringLiteral("North .L1 ..Bay1 ...K1 ....U1 ...K2 ..Bay2 ...K3 .L2 ..Bay3 ...K4 South .L3 ..Bay4 ...K5"));

        // A model reset would make the view forget its expanded items, hence the count of zero
        // expected below.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        row.act(menu);
        EXPECT_EQ(treetest::dumpModel(model), QString::fromLatin1(row.shown));
        EXPECT_EQ(resets.count(), 0);
        // The view, told only of layout changes, shows what the model holds below the items it keeps expanded.
        QString expected;
        // An item filtered away and brought back may no longer be expanded, so the expected rows
        // come from the model and the view's expansion state, not from row.shown. A std::function
        // lets the lambda call itself.
        std::function<void(const QModelIndex&, int)> walk = [&](const QModelIndex& parent, int depth) {
            for (int r = 0; r < model.rowCount(parent); ++r) {
                const QModelIndex index = model.index(r, 0, parent);
                expected += (expected.isEmpty() ? QString() : QStringLiteral(" ")) + QString(depth, QLatin1Char('.'))
                            + index.data().toString();
                if (view.isExpanded(index))
                    walk(index, depth + 1);
            }
        };
        walk(QModelIndex(), 0);
        EXPECT_EQ(viewRows(view), expected);
        EXPECT_EQ(check.failures(), QString());
    }
}

// A selection in the view keeps its controller while the rows above it are filtered away, and loses it when
// the controller itself is hidden.
TEST(ControllersTreeFilter, SelectionFollowsItsController)
{
    treetest::ensureApplication();
    treetest::NamedFilteredTreeModel model(makeControllersTree());
    QTreeView view;
    view.setModel(&model);
    FilterControllersTree menu(QStringLiteral("AssemblyLineName"), QStringLiteral("Name"), nullptr);
    QObject::connect(&menu, &FilterTreeMenu::applyFilter, &model, &FilteredTreeModel::addFilter);
    QObject::connect(&menu, &FilterTreeMenu::removeFilter, &model, &FilteredTreeModel::removeFilter);
    const QModelIndex k4 = model.indexFromItem(model.findItem({{QStringLiteral("Name"), QStringLiteral("K4")}}));
    ASSERT_TRUE(k4.isValid());
    // The plain index k4 is not used after this; the view tracks its current item itself across
    // the layout changes.
    view.setCurrentIndex(k4);

    applyText(menu.form()->pageAssemblyLine, QStringLiteral("L2"));
    ASSERT_EQ(view.currentIndex().data().toString(), QStringLiteral("K4"));
    // One pair per level, from North down to K4. L2 was the second row under North and becomes the
    // first once L1 is hidden, so the path has changed while the current item has not.
    EXPECT_EQ(model.pathFromIndex(view.currentIndex()), (TreeIndexPath{{0, 0}, {0, 0}, {0, 0}, {0, 0}}));

    // The line text still applies and L2 has no Vision controller, so K4 is hidden and nothing is
    // left to be current. Both filters still count as applied.
    menu.form()->rBtnVision->click();
    EXPECT_FALSE(view.currentIndex().isValid());
    EXPECT_EQ(menu.appliedFilterCount(), 2);
}

} // namespace controllerstreefiltertest
