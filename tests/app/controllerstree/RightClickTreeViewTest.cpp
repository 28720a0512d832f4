// The controllers tree's view on a small model shown offscreen: right clicks reported before the selection
// changes, left clicks that clear or select anew, the cell of the row last pressed, the Delete key, the view made
// unselectable, and the expansion saved and restored.
#include "ControllersTreeBuildFixture.h"
#include "LetterTreeModel.h"
#include "LogCapture.h"

#include "controllerstree/RightClickTreeView.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <memory>

namespace rightclicktreeviewtest {

namespace {

// A: A1 (A1a, A1b), A2; B; C: C1. Three columns: "<name>", "<name>.1", "<name>.2".
std::unique_ptr<QStandardItemModel> makeModel()
{
    return controllerstreetest::letterTreeModel(3, false);
}

QString nameOf(const QModelIndex& index)
{
    return index.isValid() ? index.data().toString() : QStringLiteral("-");
}

QStringList names(const QModelIndexList& indexes)
{
    QStringList all;
    for (const QModelIndex& index : indexes)
        all << nameOf(index);
    return all;
}

class RightClickView : public ::testing::Test {
protected:
    void SetUp() override
    {
        controllerstreetest::ensureApplication();
        model = makeModel();
        view = std::make_unique<RightClickTreeView>(&parent);
        view->setModel(model.get());
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        parent.resize(500, 400);
        view->resize(500, 400);
        parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    }
    QModelIndex top(int row, int column = 0) const { return model->index(row, column); }
    QModelIndex find(const QString& name) const
    {
        const QModelIndexList found = model->match(top(0), Qt::DisplayRole, name, 1, Qt::MatchRecursive);
        return found.value(0);
    }
    QPoint centre(const QModelIndex& index) const { return view->visualRect(index).center(); }
    // Below the last row.
    QPoint emptySpace() const { return QPoint(20, view->viewport()->height() - 5); }
    // The expand arrow of a top-level row.
    QPoint arrow(const QModelIndex& index) const { return QPoint(view->indentation() / 2, centre(index).y()); }
    void click(Qt::MouseButton button, const QPoint& where)
    {
        QTest::mouseClick(view->viewport(), button, Qt::NoModifier, where);
    }

    QWidget parent;
    std::unique_ptr<QStandardItemModel> model;
    std::unique_ptr<RightClickTreeView> view;
};

TEST_F(RightClickView, RightClickReportsTheIndexAndScreenPositionBeforeTheSelectionChanges)
{
    view->setCurrentIndex(top(1));
    const struct Case {
        const char* what;
        QPoint where;
        const char* index;
    } cases[] = {
        {"over an item", centre(top(2, 1)), "C.1"},
        {"over empty space", emptySpace(), "-"},
    };
    for (const Case& c : cases) {
        view->setCurrentIndex(top(1));
        QStringList selectedWhenTold;
        QList<QPoint> positions;
        QList<QModelIndex> indexes;
        const auto connection = QObject::connect(view.get(), &RightClickTreeView::rightClicked,
                                                 [&](QModelIndex index, QPoint mousePos) {
                                                     indexes << index;
                                                     positions << mousePos;
                                                     selectedWhenTold = names(view->getSelectedIndexes());
                                                 });
        click(Qt::RightButton, c.where);
        QObject::disconnect(connection);
        ASSERT_EQ(indexes.size(), 1) << c.what;
        EXPECT_EQ(nameOf(indexes.at(0)), QLatin1String(c.index)) << c.what;
        EXPECT_EQ(positions.at(0), view->viewport()->mapToGlobal(c.where)) << c.what;
        EXPECT_EQ(selectedWhenTold, (QStringList{"B", "B.1", "B.2"})) << c.what;
    }
}

TEST_F(RightClickView, LeftClicksClearOnEmptySpaceAndSelectASelectedItemAnew)
{
    QSignalSpy changes(view.get(), &RightClickTreeView::sg_selectionChange);
    QSignalSpy empty(view.get(), &RightClickTreeView::sg_selectionEmpty);
    click(Qt::LeftButton, centre(top(1)));
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(nameOf(changes.at(0).at(0).value<QModelIndex>()), QStringLiteral("B"));
    EXPECT_EQ(nameOf(view->getFirstSelectedIndex()), QStringLiteral("B"));

    // The same item again: the selection is cleared and made again, so the change is told anew.
    click(Qt::LeftButton, centre(top(1)));
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(nameOf(changes.at(1).at(0).value<QModelIndex>()), QStringLiteral("B"));
    EXPECT_EQ(empty.count(), 1);

    // Empty space: nothing selected, no current index.
    click(Qt::LeftButton, emptySpace());
    EXPECT_TRUE(view->getSelectedIndexes().isEmpty());
    EXPECT_FALSE(view->getFirstSelectedIndex().isValid());
    EXPECT_FALSE(view->currentIndex().isValid());
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(empty.count(), 2);
}

TEST_F(RightClickView, SelectionChangeCarriesTheCellOfTheRowLastPressed)
{
    const struct Case {
        const char* what;
        int column;
        const char* told;
    } cases[] = {{"first column", 0, "C"}, {"second column", 1, "C.1"}, {"third column", 2, "C.2"}};
    for (const Case& c : cases) {
        view->clearSelection();
        QSignalSpy changes(view.get(), &RightClickTreeView::sg_selectionChange);
        click(Qt::LeftButton, centre(top(2, c.column)));
        ASSERT_EQ(changes.count(), 1) << c.what;
        EXPECT_EQ(nameOf(changes.at(0).at(0).value<QModelIndex>()), QLatin1String(c.told)) << c.what;
    }
    // The pressed cell of another row says nothing about this one.
    click(Qt::LeftButton, centre(top(0, 2)));
    QSignalSpy changes(view.get(), &RightClickTreeView::sg_selectionChange);
    view->selectionModel()->select(top(1), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(nameOf(changes.at(0).at(0).value<QModelIndex>()), QStringLiteral("B"));
}

TEST_F(RightClickView, SelectionEmptyWhenAChangeAddsNothing)
{
    view->setSelectionMode(QAbstractItemView::MultiSelection);
    view->selectionModel()->select(top(0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    view->selectionModel()->select(top(1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QSignalSpy empty(view.get(), &RightClickTreeView::sg_selectionEmpty);
    QSignalSpy changes(view.get(), &RightClickTreeView::sg_selectionChange);
    // One of two deselected: the change added nothing, although A stays selected.
    view->selectionModel()->select(top(1), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    EXPECT_EQ(empty.count(), 1);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(nameOf(view->getFirstSelectedIndex()), QStringLiteral("A"));
}

// Catches the key presses that the view left to its parent.
class KeyWatcher : public QObject {
public:
    QList<int> keys;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent*>(event)->key();
        return false;
    }
};

TEST_F(RightClickView, MouseIgnoredWhileUnselectableKeysStillWork)
{
    const struct Case {
        const char* what;
        bool selectable;
    } cases[] = {{"selectable", true}, {"unselectable", false}};
    for (const Case& c : cases) {
        view->collapseAll();
        view->clearSelection();
        view->setCurrentIndex(QModelIndex());
        view->setSelectable(c.selectable);
        EXPECT_EQ(view->isSelectable(), c.selectable);
        QSignalSpy right(view.get(), &RightClickTreeView::rightClicked);
        click(Qt::LeftButton, centre(top(1)));
        EXPECT_EQ(view->getSelectedIndexes().isEmpty(), !c.selectable) << c.what;
        click(Qt::LeftButton, arrow(top(0)));
        EXPECT_EQ(view->isExpanded(top(0)), c.selectable) << c.what;
        click(Qt::RightButton, centre(top(2)));
        EXPECT_EQ(right.count(), c.selectable ? 1 : 0) << c.what;

        // The keyboard moves on, and Delete is asked for and still left to the parent.
        KeyWatcher watcher;
        parent.installEventFilter(&watcher);
        QSignalSpy deletes(view.get(), &RightClickTreeView::sg_deleteSelectedItem);
        view->setCurrentIndex(top(1));
        QTest::keyClick(view.get(), Qt::Key_Down);
        EXPECT_EQ(nameOf(view->currentIndex()), QStringLiteral("C")) << c.what;
        QTest::keyClick(view.get(), Qt::Key_Delete);
        EXPECT_EQ(deletes.count(), 1) << c.what;
        EXPECT_EQ(watcher.keys, QList<int>{Qt::Key_Delete}) << c.what;
        parent.removeEventFilter(&watcher);
    }
}

TEST_F(RightClickView, ExpansionSavedAndRestored)
{
    EXPECT_TRUE(view->getExpandedIndexes().isEmpty());
    // Up to the item, not the item itself.
    view->expandTo(find(QStringLiteral("A1a")));
    view->expandTo(find(QStringLiteral("C1")));
    EXPECT_EQ(names(view->getExpandedIndexes()), (QStringList{"A", "A1", "C"}));
    view->expandTo(find(QStringLiteral("A1")));
    EXPECT_FALSE(view->isExpanded(find(QStringLiteral("A1a"))));

    const QModelIndexList saved = view->getExpandedIndexes();
    // A node below a collapsed one stays expanded in the view but is not visited.
    view->collapse(top(0));
    EXPECT_EQ(names(view->getExpandedIndexes()), QStringList{"C"});
    view->collapseAll();
    EXPECT_TRUE(view->getExpandedIndexes().isEmpty());
    view->expandIndexes(saved);
    EXPECT_EQ(view->getExpandedIndexes(), saved);
}

TEST(RightClickViewWithoutModel, ClicksAndWalksDoNothing)
{
    controllerstreetest::ensureApplication();
    RightClickTreeView view;
    view.resize(200, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QSignalSpy right(&view, &RightClickTreeView::rightClicked);
    // No selection model: a warning, and the press still reaches the base view.
    {
        LogCapture log;
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        EXPECT_TRUE(log.contains("RightClickTreeView::mousePressEvent()")) << log.text();
        EXPECT_TRUE(log.contains("Selection model is null.")) << log.text();
    }
    QTest::mouseClick(view.viewport(), Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(right.count(), 1);
    EXPECT_FALSE(right.at(0).at(0).value<QModelIndex>().isValid());
    EXPECT_TRUE(view.getExpandedIndexes().isEmpty());
    EXPECT_FALSE(view.getFirstSelectedIndex().isValid());
    view.expandTo(QModelIndex());
}

} // namespace

} // namespace rightclicktreeviewtest
