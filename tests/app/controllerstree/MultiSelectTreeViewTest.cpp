// The result tables' tree view: each selection change as the leaves newly selected, the leaves deselected and
// the current index, also across a queued connection.
#include "ControllersTreeBuildFixture.h"
#include "LetterTreeModel.h"

#include "controllerstree/MultiSelectTreeView.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <memory>

namespace multiselecttreeviewtest {

namespace {

// A: A1 (A1a, A1b (A1b-x)), A2; B; C: C1. Two columns: "<name>" and "<name>.1".
std::unique_ptr<QStandardItemModel> makeModel()
{
    // Two columns make a selected row hold two cells. The child A1b-x turns A1b into a node, so
    // the leaves of A lie at three depths: A2, A1a and A1b-x.
    return controllerstreetest::letterTreeModel(2, true);
}

// Joins the texts in list order, so the comparisons also check the order of the leaves. An empty
// list gives an empty string.
QString names(const QModelIndexList& indexes)
{
    QStringList all;
    for (const QModelIndex& index : indexes)
        all << index.data().toString();
    return all.join(QLatin1Char(' '));
}

class MultiSelectView : public ::testing::Test {
protected:
    void SetUp() override
    {
        controllerstreetest::ensureApplication();
        model = makeModel();
        view.setModel(model.get());
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    }
    QItemSelectionModel* selection() const { return view.selectionModel(); }
    QModelIndex top(int row, int column = 0) const { return model->index(row, column); }

    // Declared before the view and so destroyed after it: the view does not own the model set on
    // it.
    std::unique_ptr<QStandardItemModel> model;
    MultiSelectTreeView view;
};

TEST_F(MultiSelectView, EachChangeAsLeavesAndCurrentIndex)
{
    using Flags = QItemSelectionModel::SelectionFlags;
    // Clears the old selection and selects the whole row in one step, so a single change can carry
    // both new and deselected leaves.
    const Flags rows = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    const struct Case {
        const char* what;
        // Selected before the change, with rows.
        int before;
        int row;
        int column;
        Flags flags;
        const char* newSelected;
        const char* deselected;
        const char* current;
    } cases[] = {
        {"a leaf stands for itself", -1, 1, 0, rows, "B", "", "B"},
        {"a node for every leaf below it, grandchildren too", -1, 0, 0, rows, "A1a A1b-x A2", "", "A"},
        {"a row of two cells counts once", -1, 2, 0, rows, "C1", "", "C"},
        {"moving on deselects the leaves of the last", 0, 2, 0, rows, "C1", "A1a A1b-x A2", "C"},
        {"only deselected: no current index", 1, 1, 0, QItemSelectionModel::Deselect | QItemSelectionModel::Rows, "",
         "B", "-"},
        {"a cell of another column: no leaves, but the current index", -1, 0, 1, QItemSelectionModel::ClearAndSelect,
         "", "", "A.1"},
    };
    for (const Case& c : cases) {
        // Clearing and the earlier selection come before the spy is made, so only the change under
        // test is counted.
        selection()->clearSelection();
        if (c.before >= 0)
            selection()->select(top(c.before), rows);
        QSignalSpy told(&view, &MultiSelectTreeView::selectionListChanged);
        // With A selected before, selecting C must tell both halves in one signal: C1 as new, and
        // A1a, A1b-x and A2 as deselected.
        selection()->select(top(c.row, c.column), c.flags);
        ASSERT_EQ(told.count(), 1) << c.what;
        EXPECT_EQ(names(told.at(0).at(0).value<QModelIndexList>()), QLatin1String(c.newSelected)) << c.what;
        EXPECT_EQ(names(told.at(0).at(1).value<QModelIndexList>()), QLatin1String(c.deselected)) << c.what;
        const QModelIndex current = told.at(0).at(2).value<QModelIndex>();
        EXPECT_EQ(current.isValid() ? current.data().toString() : QStringLiteral("-"), QLatin1String(c.current))
            << c.what;
    }
}

TEST_F(MultiSelectView, LeavesOfAnyIndex)
{
    // In Qt an invalid index also stands for the root, yet here it must give no leaves rather than
    // all of them.
    EXPECT_TRUE(view.collectLeaves(QModelIndex()).isEmpty());
    EXPECT_EQ(names(view.collectLeaves(top(0))), QStringLiteral("A1a A1b-x A2"));
    // Asked directly, a childless cell of column 1 is its own leaf, whereas selecting only such a
    // cell reports no leaves in the signal.
    EXPECT_EQ(names(view.collectLeaves(top(1, 1))), QStringLiteral("B.1"));
    // The index is valid but belongs to another view's model; a view without a model must still
    // return an empty list.
    MultiSelectTreeView noModel;
    EXPECT_TRUE(noModel.collectLeaves(top(0)).isEmpty());
}

// A queued connection copies the arguments through their metatypes. If a type could not be queued,
// the slot would not run and received would stay empty.
TEST_F(MultiSelectView, ChangesCrossAQueuedConnection)
{
    QObject receiver;
    QString received;
    QObject::connect(
        &view, &MultiSelectTreeView::selectionListChanged, &receiver,
        [&](QModelIndexList newSelected, QModelIndexList, QModelIndex) { received = names(newSelected); },
        Qt::QueuedConnection);
    selection()->select(top(2), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Nothing may arrive before the event loop runs, which proves that the call was really queued.
    // The wait below runs the loop and ends as soon as the text is there.
    EXPECT_TRUE(received.isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !received.isEmpty(); }, 5000));
    EXPECT_EQ(received, QStringLiteral("C1"));
}

} // namespace

} // namespace multiselecttreeviewtest
