// The marker tree model: its fixed tree, check propagation down and up with one signal per changed category,
// the default selection, a stored selection read back (through the settings file as well), a click in the
// drop-down tree of the marker selector, and the model before its tree is built.
#include "charts/CurveMarkerTables.h"
#include "charts/CurveMarkersItem.h"
#include "charts/CurveMarkersModel.h"

#include "ChartsTestSupport.h"
#include "LoadedSettings.h"
#include "MarkerTestSupport.h"
#include "widgets/myComboBoxTree.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

namespace curvemarkersmodeltest {

using Node = QPair<int, int>; // kind, id
// Controller and monitoring categories are numbered independently and overlap: {C, 15} and {M, 15}
// are two different nodes. A node is therefore identified by its kind and id together.
constexpr int C = CurveMarkersItem::KIND_CTRL_CATEGORY;
constexpr int M = CurveMarkersItem::KIND_MNTR_CATEGORY;

// Builds a marker tree for one test and gives access to its nodes by position or by kind and id.
// The helpers make a new index on each call, because buildMarkerTree() replaces the nodes that
// older indexes point to.
struct Tree {
    Tree()
    {
        // The model member is constructed before this body runs, so the application is sure to
        // exist for the building of the tree but not for the model's constructor.
        chartstest::ensureApplication();
        model.buildMarkerTree();
    }
    QModelIndex all() const { return model.index(0, 0); }
    QModelIndex group(int g) const { return model.index(g, 0, all()); }
    QModelIndex category(int g, int row) const { return model.index(row, 0, group(g)); }
    const CurveMarkersItem* node(const QModelIndex& index) const
    {
        // The model keeps its item in the internal pointer of the index. An invalid index gives
        // null, so callers that go on to kind() or id() must pass a valid one.
        return static_cast<const CurveMarkersItem*>(index.internalPointer());
    }
    // The tests compare with the numbers of Qt::CheckState: 0 unchecked, 1 partially checked, 2
    // checked. An invalid index would also read as 0, because an empty QVariant converts to 0.
    int state(const QModelIndex& index) const { return model.data(index, Qt::CheckStateRole).toInt(); }
    // The index of a category node.
    QModelIndex find(int kind, int id) const
    {
        for (int g = 0; g < model.rowCount(all()); ++g)
            for (int row = 0; row < model.rowCount(group(g)); ++row)
                if (node(category(g, row))->kind() == kind && node(category(g, row))->id() == id)
                    return category(g, row);
        // A pair that is not in the tree gives an invalid index. setData() refuses that and
        // check() drops the result, so a mistyped id changes nothing and shows up only in a later
        // expectation.
        return QModelIndex();
    }
    void check(const QModelIndex& index, Qt::CheckState state) { model.setData(index, int(state), Qt::CheckStateRole); }
    // Every category node as (kind, id) -> state.
    QMap<Node, int> states() const
    {
        // Two trees can be compared in one step through their maps. Groups and the all-markers
        // node are not included, so their states need a check of their own.
        QMap<Node, int> result;
        for (int g = 0; g < model.rowCount(all()); ++g)
            for (int row = 0; row < model.rowCount(group(g)); ++row) {
                const QModelIndex index = category(g, row);
                result.insert(Node(node(index)->kind(), node(index)->id()), state(index));
            }
        return result;
    }

    CurveMarkersModel model;
};

// Sorts its own copy. The tests use it where the order of the names is not part of what they
// promise.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

TEST(CurveMarkersModel, TheTreeHoldsFiveGroupsOfCategoriesInTheirOrder)
{
    Tree tree;
    chartstest::MessageRecorder log;
    // In Warning mode the tester reports a broken model rule as a log message containing "FAIL"
    // instead of aborting. The recorder must therefore exist before the tester, which runs its
    // checks on construction.
    QAbstractItemModelTester tester(&tree.model, QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(log.countContaining(QStringLiteral("FAIL")), 0);

    EXPECT_EQ(tree.model.rowCount(), 1);
    EXPECT_EQ(tree.model.columnCount(), 1);
    EXPECT_FALSE(tree.model.parent(tree.all()).isValid());
    EXPECT_EQ(tree.node(tree.all())->kind(), CurveMarkersItem::KIND_ALL);
    // Positions outside the single row and column must give an invalid index, not one that points
    // to no node.
    EXPECT_FALSE(tree.model.index(1, 0).isValid());
    EXPECT_FALSE(tree.model.index(0, 1).isValid());
    ASSERT_EQ(tree.model.rowCount(tree.all()), 5);

    // The outer list follows the rows of the groups, the inner ones the rows of their categories,
    // so a change of order fails too. Controller category 12 and monitoring categories 0, 1 and 18
    // to 23 have no node; the last six belong to ids without a name.
    const QList<QList<Node>> expected{
        {{C, 3}, {C, 4}, {C, 15}, {C, 11}, {C, 18}, {M, 24}},
        {{C, 1}, {C, 2}, {C, 14}, {C, 19}, {C, 17}, {M, 6}, {M, 15}, {C, 13}},
        {{C, 8}, {C, 9}, {C, 10}, {M, 12}},
        {{M, 16}, {M, 17}},
        {{C, 5},
         {C, 6},
         {M, 13},
         {M, 9},
         {M, 10},
         {M, 11},
         {C, 7},
         {C, 16},
         {C, 20},
         {M, 2},
         {M, 3},
         {M, 4},
         {M, 5},
         {M, 7},
         {M, 8},
         {M, 14}},
    };
    int ctrl = 0;
    int mntr = 0;
    for (int g = 0; g < 5; ++g) {
        const QModelIndex group = tree.group(g);
        EXPECT_EQ(tree.node(group)->kind(), CurveMarkersItem::KIND_GROUP);
        // The id of a group is its row, which is why the tests can use one number for both.
        EXPECT_EQ(tree.node(group)->id(), g);
        EXPECT_EQ(tree.model.parent(group), tree.all());
        QList<Node> nodes;
        for (int row = 0; row < tree.model.rowCount(group); ++row) {
            const QModelIndex index = tree.category(g, row);
            nodes << Node(tree.node(index)->kind(), tree.node(index)->id());
            EXPECT_EQ(tree.model.parent(index), group);
            EXPECT_EQ(tree.model.rowCount(index), 0);
            // The flags are compared as a whole, so an additional one, such as a tristate flag,
            // would fail here. The partial state is worked out by the model for groups and the
            // all-markers node.
            EXPECT_EQ(tree.model.flags(index), Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            (tree.node(index)->kind() == C ? ctrl : mntr)++;
        }
        EXPECT_EQ(nodes, expected[g]) << g;
    }
    // The groups hold 6, 8, 4, 2 and 16 categories, 36 together: 19 of the controller and 17 of
    // the monitoring. Later tests count their signals from these totals.
    EXPECT_EQ(ctrl, 19);
    EXPECT_EQ(mntr, 17);
    EXPECT_EQ(tree.model.flags(QModelIndex()), Qt::NoItemFlags);
    EXPECT_FALSE(tree.model.data(QModelIndex(), Qt::DisplayRole).isValid());
    EXPECT_FALSE(tree.model.data(tree.all(), Qt::ToolTipRole).isValid());
}

TEST(CurveMarkersModel, NodesShowTheirTranslatedTexts)
{
    Tree tree;
    markertest::InstalledTranslator english(QStringLiteral("en:"));
    // The category labels take the language of the last build.
    EXPECT_EQ(tree.model.data(tree.category(0, 0), Qt::DisplayRole).toString(), QStringLiteral("DCT_MOT_TORQUE_PEAK"));
    // The rebuild stores the category labels anew with the translator installed. The indexes in
    // the table below are made after it, since earlier ones would point to nodes of the replaced
    // tree.
    tree.model.buildMarkerTree();
    const struct {
        QModelIndex index;
        const char* text;
    } cases[] = {
        {tree.all(), "en:DCT_MOT_ALL"},
        {tree.group(0), "en:DCT_MOT_TORQUE_CONTROL_AND_MONITORING"},
        {tree.group(1), "en:DCT_MOT_ANGLE_CONTROL_AND_MONITORING"},
        {tree.group(2), "en:DCT_MOT_MOTOR_CONTROL"},
        {tree.group(3), "en:DCT_MOT_STEPS"},
        {tree.group(4), "en:DCT_MOT_OTHERS"},
        {tree.category(0, 0), "en:DCT_MOT_TORQUE_PEAK"},
        {tree.category(0, 5), "en:DCT_MOT_TORQUE_RESIDUAL_TORQUE"},
        {tree.category(1, 7), "en:DCT_MOT_OVERALL_ANGLE_THRESHOLD"},
        {tree.category(3, 1), "en:DCT_MOT_END_STEP"},
        {tree.category(4, 15), "en:DCT_MOT_FINAL_TORQUE_RATE"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tree.model.data(c.index, Qt::DisplayRole).toString(), QLatin1String(c.text)) << c.text;
    retranslateMarkerCategories();
}

TEST(CurveMarkersModel, TheDefaultSelectionChecksSixCategoriesWithoutCategorySignals)
{
    Tree tree;
    QSignalSpy ctrlSignals(&tree.model, &CurveMarkersModel::sg_ctrlItemStateChange);
    QSignalSpy mntrSignals(&tree.model, &CurveMarkersModel::sg_mntrItemStateChange);
    QSignalSpy changes(&tree.model, &QAbstractItemModel::dataChanged);
    tree.model.loadDefaultConfig();
    EXPECT_EQ(ctrlSignals.count(), 0);
    EXPECT_EQ(mntrSignals.count(), 0);
    // Loading the default is announced by a single dataChanged on the all-markers node. A listener
    // that follows the category signals alone learns nothing of it and has to read the checked
    // sets afterwards.
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toModelIndex(), tree.all());
    EXPECT_FALSE(changes.at(0).at(1).toModelIndex().isValid());

    const QStringList names = tree.model.getCheckedMarkers();
    ASSERT_EQ(names.size(), 6);
    // Controller names come first and monitoring names after them, so the list can be split at
    // four. Within each part the order is left open.
    EXPECT_EQ(sorted(names.mid(0, 4)), sorted({"Hrte_ctrlMarker_TAAF", "Hrte_ctrlMarker_TATP", "Hrte_ctrlMarker_TAAF2",
                                               "Hrte_ctrlMarker_TATP2"}));
    EXPECT_EQ(sorted(names.mid(4)), sorted({"Hrte_mntrMarker_ATH", "Hrte_mntrMarker_ATH2"}));
    // The 99 shows that the checked categories are added to what the set already holds. The sets
    // contain category numbers, not marker ids.
    QSet<int> ctrl{99};
    QSet<int> mntr;
    tree.model.getCheckedCtrlMarkersSet(ctrl);
    tree.model.getCheckedMntrMarkersSet(mntr);
    EXPECT_EQ(ctrl, (QSet<int>{99, 1, 3, 17, 18}));
    EXPECT_EQ(mntr, (QSet<int>{6, 15}));

    // Group 0 has categories 3 and 18 checked out of six, and group 1 has 1 and 17 of the
    // controller and 6 and 15 of the monitoring out of eight. Both are partially checked, and so
    // is the node above them.
    const int expectedGroups[] = {1, 1, 0, 0, 0};
    for (int g = 0; g < 5; ++g)
        EXPECT_EQ(tree.state(tree.group(g)), expectedGroups[g]) << g;
    EXPECT_EQ(tree.state(tree.all()), 1);
}

TEST(CurveMarkersModel, CheckingANodeChecksItsSubtreeAndRecomputesItsParents)
{
    Tree tree;
    tree.model.loadDefaultConfig();
    QSignalSpy ctrlSignals(&tree.model, &CurveMarkersModel::sg_ctrlItemStateChange);
    QSignalSpy mntrSignals(&tree.model, &CurveMarkersModel::sg_mntrItemStateChange);

    // All markers: one signal per category whose state changed, 36 less the six checked already.
    tree.check(tree.all(), Qt::Checked);
    EXPECT_EQ(ctrlSignals.count() + mntrSignals.count(), 30);
    // 19 controller categories less the four checked by default give 15 signals; the other 15 come
    // from 17 monitoring categories less two.
    EXPECT_EQ(ctrlSignals.count(), 15);
    EXPECT_EQ(ctrlSignals.at(0).at(1).value<Qt::CheckState>(), Qt::Checked);
    for (int state : tree.states())
        EXPECT_EQ(state, 2);
    for (int g = 0; g < 5; ++g)
        EXPECT_EQ(tree.state(tree.group(g)), 2);
    EXPECT_EQ(tree.state(tree.all()), 2);

    // One category off: its group and the all-markers node turn partially checked.
    ctrlSignals.clear();
    // The other three categories of group 2 stay checked, so the group becomes partial and not
    // unchecked. Group 1 lies on another branch and must keep its state.
    tree.check(tree.find(C, 9), Qt::Unchecked);
    ASSERT_EQ(ctrlSignals.count(), 1);
    EXPECT_EQ(ctrlSignals.at(0).at(0).toInt(), 9);
    EXPECT_EQ(ctrlSignals.at(0).at(1).value<Qt::CheckState>(), Qt::Unchecked);
    EXPECT_EQ(tree.state(tree.group(2)), 1);
    EXPECT_EQ(tree.state(tree.group(1)), 2);
    EXPECT_EQ(tree.state(tree.all()), 1);

    // A group off unchecks its categories; checking them one by one turns it checked with the last.
    mntrSignals.clear();
    tree.check(tree.group(3), Qt::Unchecked);
    // One signal for each of the two step categories; the group has no category number to report.
    EXPECT_EQ(mntrSignals.count(), 2);
    EXPECT_EQ(tree.state(tree.group(3)), 0);
    tree.check(tree.find(M, 16), Qt::Checked);
    EXPECT_EQ(tree.state(tree.group(3)), 1);
    tree.check(tree.find(M, 17), Qt::Checked);
    EXPECT_EQ(tree.state(tree.group(3)), 2);
    // The steps are complete again, but controller category 9 is still unchecked, which keeps the
    // top node partial until the next step.
    EXPECT_EQ(tree.state(tree.all()), 1);
    tree.check(tree.find(C, 9), Qt::Checked);
    EXPECT_EQ(tree.state(tree.group(2)), 2);
    EXPECT_EQ(tree.state(tree.all()), 2);

    // Setting the same state again says nothing.
    ctrlSignals.clear();
    tree.check(tree.find(C, 9), Qt::Checked);
    EXPECT_EQ(ctrlSignals.count(), 0);
}

TEST(CurveMarkersModel, OnlyTheCheckRoleOfANodeIsSet)
{
    Tree tree;
    QSignalSpy changes(&tree.model, &QAbstractItemModel::dataChanged);
    EXPECT_FALSE(tree.model.setData(tree.group(0), int(Qt::Checked), Qt::EditRole));
    EXPECT_FALSE(tree.model.setData(QModelIndex(), int(Qt::Checked), Qt::CheckStateRole));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(tree.state(tree.group(0)), 0);

    chartstest::MessageRecorder log;
    // The result is true although neither child accepts the role. The refusal shows in the log,
    // once for each of the two step categories, and in their unchanged state.
    EXPECT_TRUE(tree.model.setChildrenData(tree.group(3), int(Qt::Checked), Qt::EditRole));
    EXPECT_EQ(log.countContaining(QStringLiteral("This role is not allowed : ")), 2);
    EXPECT_EQ(tree.state(tree.category(3, 0)), 0);
    // A null item is reported and answered with false, not dereferenced.
    EXPECT_FALSE(tree.model.updateParentCheckState(nullptr, QModelIndex()));
    EXPECT_EQ(log.countContaining(QStringLiteral("pItem is null : ")), 1);
}

TEST(CurveMarkersModel, AStoredSelectionIsReadBackExactly)
{
    // The residual torque, {M, 24}, has no name that the lookup finds and is stored as an empty
    // entry. That can be read back because no other node of the tree has an empty name; a second
    // one would make the entry ambiguous.
    const struct {
        const char* name;
        QList<Node> checked;
        int storedEmpty; // empty entries of the stored list
    } cases[] = {
        {"steps and residual torque", {{C, 3}, {M, 16}, {M, 17}, {M, 24}, {C, 20}}, 1},
        {"residual torque alone", {{M, 24}}, 1},
        {"a whole group", {{C, 8}, {C, 9}, {C, 10}, {M, 12}}, 0},
        {"nothing", {}, 0},
    };
    for (const auto& c : cases) {
        Tree tree;
        for (const Node& node : c.checked)
            tree.check(tree.find(node.first, node.second), Qt::Checked);
        const QStringList stored = tree.model.getCheckedMarkers();
        // Each checked node gives one entry, the unnamed one included. Dropping empty entries
        // would lose the residual torque.
        EXPECT_EQ(stored.size(), c.checked.size()) << c.name;
        EXPECT_EQ(stored.count(QString()), c.storedEmpty) << c.name;

        Tree reloaded;
        // Starting from the default selection shows that the stored list replaces the current one.
        // In the last case an empty list must uncheck all six default categories.
        reloaded.model.loadDefaultConfig();
        reloaded.model.setCheckedMarkers(stored);
        EXPECT_EQ(reloaded.states(), tree.states()) << c.name;
        for (int g = 0; g < 5; ++g)
            EXPECT_EQ(reloaded.state(reloaded.group(g)), tree.state(tree.group(g))) << c.name << " " << g;
        EXPECT_EQ(reloaded.state(reloaded.all()), tree.state(tree.all())) << c.name;
    }
    // Names of no node are ignored; the match is whole and case-sensitive.
    Tree tree;
    // The first name is that of a real marker, but its category is 0 and has no node. The second
    // differs in case and the third is merely the beginning of a name, so the motor stop alone
    // remains.
    tree.model.setCheckedMarkers(
        {"Hrte_ctrlMarker_HOT", "hrte_ctrlMarker_TAAF", "Hrte_ctrlMarker_TAA", "Hrte_mntrMarker_MSTOP"});
    EXPECT_EQ(tree.model.getCheckedMarkers(), QStringList{"Hrte_mntrMarker_MSTOP"});
}

TEST(CurveMarkersModel, TheSelectionGoesThroughTheSettingsFile)
{
    chartstest::ensureApplication();
    QStringList stored;
    {
        apptest::LoadedSettings settings;
        Tree tree;
        tree.model.loadDefaultConfig();
        tree.check(tree.group(3), Qt::Checked);
        tree.check(tree.find(M, 24), Qt::Checked);
        stored = tree.model.getCheckedMarkers();
        settings->updateCheckedMarkers(stored);
        const QString column
            = settings.select(QStringLiteral("SELECT soft_markers FROM SoftParameters")).value(0).toString();
        // Nine entries are joined here, one of them empty for the residual torque. The commas keep
        // its place, so the list can be split again without loss as long as empty parts are kept.
        EXPECT_EQ(column, stored.join(QLatin1Char(',')));
        EXPECT_TRUE(column.contains(QLatin1String("Hrte_mntrMarker_STARTSTEP_0")));
        EXPECT_TRUE(column.contains(QLatin1String("Hrte_mntrMarker_ENDSTEP_0")));

        // A later window reads the list back from the file.
        Settings::deleteInstance();
        // After the deletion, pointers to the earlier settings object must no longer be used. The
        // new instance gets its markers through load(), which makes the comparison a test of the
        // stored text.
        Settings* reread = Settings::getInstance();
        reread->load();
        EXPECT_EQ(reread->getMarkers(), stored);
        Tree next;
        next.model.setCheckedMarkers(reread->getMarkers());
        EXPECT_EQ(next.states(), tree.states());

        // The residual torque alone is stored as an empty value, read back as no stored selection.
        reread->updateCheckedMarkers({QString()});
        EXPECT_EQ(settings.select(QStringLiteral("SELECT soft_markers FROM SoftParameters")).value(0).toString(),
                  QString());
        Settings::deleteInstance();
        Settings* third = Settings::getInstance();
        third->load();
        EXPECT_TRUE(third->getMarkers().isEmpty());
    }
}

TEST(CurveMarkersModel, AClickInTheDropDownTreeSwitchesAGroupAndTheClosedDropDownStoresTheSelection)
{
    chartstest::ensureApplication();
    apptest::LoadedSettings settings;
    // The tree is declared after the settings and before the combo box, so destruction runs in the
    // reverse order. The combo box uses the model without owning it, and the connected lambda
    // refers to both the tree and the settings.
    Tree tree;
    tree.model.loadDefaultConfig();
    myComboBoxTree combo;
    combo.setModel(&tree.model);
    // The groups are children of the all-markers node. Unless it is expanded they have no visible
    // row, and the rectangle to click on further down would be invalid.
    combo.setExpanded(tree.all(), true);
    QObject::connect(&combo, &myComboBoxTree::onPopupHiddenAfterChanges,
                     [&] { settings->updateCheckedMarkers(tree.model.getCheckedMarkers()); });
    QSignalSpy ctrlSignals(&tree.model, &CurveMarkersModel::sg_ctrlItemStateChange);
    QSignalSpy mntrSignals(&tree.model, &CurveMarkersModel::sg_mntrItemStateChange);
    combo.show();
    combo.showPopup();
    auto* view = qobject_cast<QTreeView*>(combo.view());
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->isExpanded(tree.all()));

    // The motor control group: its three controller categories and the motor stop.
    const QRect row = view->visualRect(tree.group(2));
    ASSERT_TRUE(row.isValid());
    // visualRect() is given in viewport coordinates, so the mouse events go to the viewport and
    // not to the view itself.
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    EXPECT_EQ(tree.state(tree.group(2)), 2);
    // A click on the group acts like checking it through setData(): each category that changes
    // sends its own signal, here 8, 9 and 10 of the controller and 12 of the monitoring.
    EXPECT_EQ(ctrlSignals.count(), 3);
    ASSERT_EQ(mntrSignals.count(), 1);
    EXPECT_EQ(mntrSignals.at(0).at(0).toInt(), int(DISPLAY_MNTR_MOTOR_STOP));
    EXPECT_EQ(tree.state(tree.all()), 1);

    // Closing the popup is what stores the selection: the signal sent after changes runs the
    // lambda connected above. The column must therefore be read after this call.
    combo.hidePopup();
    const QString column
        = settings.select(QStringLiteral("SELECT soft_markers FROM SoftParameters")).value(0).toString();
    // Ten names are expected: the six of the default selection and the four of the motor control
    // group. The click adds to the selection and does not replace it.
    EXPECT_EQ(sorted(column.split(QLatin1Char(','))),
              sorted({"Hrte_ctrlMarker_TAAF", "Hrte_ctrlMarker_TATP", "Hrte_ctrlMarker_TAAF2", "Hrte_ctrlMarker_TATP2",
                      "Hrte_ctrlMarker_RUSP", "Hrte_ctrlMarker_DOSP", "Hrte_ctrlMarker_FISP", "Hrte_mntrMarker_ATH",
                      "Hrte_mntrMarker_ATH2", "Hrte_mntrMarker_MSTOP"}));
}

TEST(CurveMarkersModel, BeforeItsTreeIsBuiltTheModelIsEmptyAndSaysSo)
{
    chartstest::ensureApplication();
    CurveMarkersModel model;
    chartstest::MessageRecorder log;
    model.loadDefaultConfig();
    model.setCheckedMarkers({"Hrte_ctrlMarker_TAAF"});
    QSet<int> set;
    model.getCheckedCtrlMarkersSet(set);
    model.getCheckedMntrMarkersSet(set);
    EXPECT_TRUE(set.isEmpty());
    EXPECT_TRUE(model.getCheckedMarkers().isEmpty());
    // Five calls lead to six messages, so the number is not one per call and has to be adjusted
    // when one of these methods changes what it logs.
    EXPECT_EQ(log.countContaining(QStringLiteral("Marker list is not initialized.")), 6);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.index(0, 0).isValid());

    // A second build replaces the tree and its states.
    model.buildMarkerTree();
    // The default selection gives the next build something to discard; without it the empty result
    // below would prove nothing.
    model.loadDefaultConfig();
    model.buildMarkerTree();
    EXPECT_TRUE(model.getCheckedMarkers().isEmpty());
    EXPECT_EQ(model.rowCount(), 1);
}

} // namespace curvemarkersmodeltest
