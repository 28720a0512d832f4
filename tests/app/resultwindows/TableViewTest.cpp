// The result table views: the form of the base (pages, names, properties), the separate scroll bar following
// the body's range, the header table following the body's horizontal scrolling and column widths both ways, the
// filter row shown and hidden, the body's row selection signal, the tree table's row insertions, the embedded
// tree's scroll range and model ownership, and column visibility by field name on a table model over a made
// results database.
#include "ResultTreeViewFixture.h"

#include "EventWait.h"

#include "resultmodels/AssemblyProcessTableModel.h"
#include "resultwindows/FilteredAPResultsTable.h"
#include "resultwindows/InternalTableTree.h"
#include "resultwindows/TableRowSelection.h"
#include "resultwindows/TableWithTrees.h"

#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTest>

namespace resulttreeviewtest {

namespace {

class TableViews : private TreeViewApplication, public DatasFixture {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        DatasFixture::SetUp();
        loaded();
    }

    template <class W>
    static W* child(QWidget& view, const char* name)
    {
        return view.findChild<W*>(QString::fromLatin1(name));
    }

    // A model of columns wide enough to scroll: columns x rows cells of long texts.
    static std::unique_ptr<QStandardItemModel> wideModel(int columns, int rows)
    {
        auto model = std::make_unique<QStandardItemModel>(rows, columns);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                model->setItem(r, c, new QStandardItem(QString(40, QLatin1Char('a' + c % 26))));
        return model;
    }

    // Every stored assembly process in model, its rows arrived from the model's worker.
    static bool fed(AssemblyProcessTableModel& model)
    {
        QSignalSpy arrived(&model, &AssemblyProcessTableModel::sg_rowsArrived);
        FilteredAPResultsTable::feedModel(&model, QString(), {});
        return arrived.wait(10000) && arrived.first().first().toBool();
    }
};

} // namespace

TEST_F(TableViews, TheFormNamesItsWidgetsAndTheirSettings)
{
    FilteredAPResultsTable view;
    EXPECT_EQ(view.objectName(), QStringLiteral("ResultTableView"));
    EXPECT_EQ(view.size(), QSize(461, 201));
    EXPECT_EQ(view.windowTitle(), QStringLiteral("Form"));
    auto* stack = child<QStackedWidget>(view, "stackedWidget");
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->widget(0)->objectName(), QStringLiteral("pageWait"));
    EXPECT_EQ(stack->currentWidget()->objectName(), QStringLiteral("pageResult"));
    struct Property {
        const char* widget;
        const char* name;
        const char* value;
    };
    for (const Property& p :
         {Property{"stackedWidget", "wdgType", "wdgInfoContainer"}, Property{"pageWait", "wdgType", "wdgInfoContainer"},
          Property{"lblMSG", "lblType", "wheelInfo"}, Property{"tWdgFilter", "tWdgType", "blackHeader"}}) {
        QWidget* widget = child<QWidget>(view, p.widget);
        ASSERT_NE(widget, nullptr) << p.widget;
        EXPECT_EQ(widget->property(p.name).toString(), QString::fromLatin1(p.value)) << p.widget;
    }
    EXPECT_EQ(child<QLabel>(view, "lblMSG")->text(), QStringLiteral("DCT_MOT_LOADING"));
    EXPECT_EQ(child<QProgressBar>(view, "progressBar")->maximum(), 0);

    auto* filter = child<QTableWidget>(view, "tWdgFilter");
    EXPECT_EQ(filter->rowCount(), 1);
    EXPECT_EQ(filter->columnCount(), 0);
    EXPECT_EQ(filter->maximumHeight(), 84);
    EXPECT_EQ(filter->horizontalHeader()->minimumSectionSize(), 24);
    EXPECT_EQ(filter->selectionMode(), QAbstractItemView::NoSelection);
    EXPECT_EQ(filter->editTriggers(), QAbstractItemView::NoEditTriggers);

    auto* body = child<TableRowSelection>(view, "tVResults");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body, view.getTableView());
    EXPECT_EQ(body->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(body->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(body->editTriggers(), QAbstractItemView::SelectedClicked);
    EXPECT_EQ(body->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(body->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(body->verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
    EXPECT_TRUE(body->isSortingEnabled());
    EXPECT_TRUE(body->alternatingRowColors());
    EXPECT_TRUE(body->horizontalHeader()->isHidden());
    EXPECT_TRUE(body->verticalHeader()->isHidden());
    EXPECT_FALSE(body->horizontalHeader()->stretchLastSection());
    EXPECT_EQ(body->horizontalHeader()->minimumSectionSize(), 24);
    auto* bar = child<QScrollBar>(view, "verticalScrollBar");
    EXPECT_EQ(bar->singleStep(), 20);
    EXPECT_EQ(bar->pageStep(), 20);
    // The table's own scroll bar waits for a body that needs it.
    EXPECT_TRUE(bar->isHidden());
}

TEST_F(TableViews, TheSeparateScrollBarFollowsTheBodysRange)
{
    FilteredAPResultsTable view;
    view.resize(300, 200);
    view.show();
    auto* bar = child<QScrollBar>(view, "verticalScrollBar");
    struct Case {
        int min;
        int max;
        bool shown;
    };
    for (const Case& c : {Case{0, 480, true}, Case{0, 0, false}, Case{0, 20, true}, Case{5, 5, false}}) {
        ASSERT_TRUE(QMetaObject::invokeMethod(&view, "onVerticalRange", Q_ARG(int, c.min), Q_ARG(int, c.max)));
        EXPECT_EQ(!bar->isHidden(), c.shown) << c.min << ".." << c.max;
        EXPECT_EQ(bar->minimum(), c.min);
        EXPECT_EQ(bar->maximum(), c.max);
    }
    // Scrolled to its end, the bar reaches one step further; anywhere else nothing changes.
    ASSERT_TRUE(QMetaObject::invokeMethod(&view, "onVerticalRange", Q_ARG(int, 0), Q_ARG(int, 20)));
    for (const int value : {10, 20}) {
        bar->setValue(value);
        ASSERT_TRUE(QMetaObject::invokeMethod(&view, "onVerticalScroll", Q_ARG(int, value)));
        EXPECT_EQ(bar->maximum(), value == 20 ? 21 : 20) << value;
    }
    // A body taller than the view shows the bar with the body's range, and the bar drives the body; a body that
    // fits hides it.
    auto tall = wideModel(2, 60);
    auto* body = view.getTableView();
    body->setModel(tall.get());
    ASSERT_TRUE(EventWait::until([&] { return !bar->isHidden(); }, 5000));
    EXPECT_EQ(bar->maximum(), body->verticalScrollBar()->maximum());
    bar->setValue(40);
    EXPECT_EQ(body->verticalScrollBar()->value(), 40);
    auto small = wideModel(2, 1);
    body->setModel(small.get());
    ASSERT_TRUE(EventWait::until([&] { return bar->isHidden(); }, 5000));
    body->setModel(nullptr);
}

TEST_F(TableViews, HeaderAndBodyScrollAndSizeTogether)
{
    FilteredAPResultsTable view;
    view.resize(300, 200);
    auto model = wideModel(6, 3);
    auto* body = view.getTableView();
    body->setModel(model.get());
    auto* filter = child<QTableWidget>(view, "tWdgFilter");
    filter->setColumnCount(4); // fewer header columns than body columns
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_GT(body->horizontalScrollBar()->maximum(), 0);
    filter->horizontalScrollBar()->setRange(0, body->horizontalScrollBar()->maximum());

    body->horizontalScrollBar()->setValue(90);
    EXPECT_EQ(filter->horizontalScrollBar()->value(), 90);
    filter->horizontalScrollBar()->setValue(30);
    EXPECT_EQ(body->horizontalScrollBar()->value(), 30);

    // A body column resized gives its header column the same width; a column beyond the header's changes none.
    body->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    QList<int> before;
    for (int i = 0; i < 4; ++i)
        before << filter->columnWidth(i);
    body->setColumnWidth(1, 177);
    EXPECT_EQ(filter->columnWidth(1), 177);
    body->setColumnWidth(5, 133);
    EXPECT_EQ(filter->columnCount(), 4);
    for (int i : {0, 2, 3})
        EXPECT_EQ(filter->columnWidth(i), before[i]) << i;
    body->setModel(nullptr);
}

TEST_F(TableViews, TheFilterRowHidesWhileTheTitlesStay)
{
    FilteredAPResultsTable view;
    auto* filter = child<QTableWidget>(view, "tWdgFilter");
    view.enableFilter(false);
    EXPECT_TRUE(filter->isRowHidden(0));
    EXPECT_FALSE(filter->horizontalHeader()->isHidden());
    view.enableFilter(true); // without model: only the row comes back
    EXPECT_FALSE(filter->isRowHidden(0));
    EXPECT_EQ(filter->columnCount(), 0);

    // On a body with a model, showing the row copies the body's widths.
    auto model = wideModel(3, 2);
    view.getTableView()->setModel(model.get());
    filter->setColumnCount(3);
    view.getTableView()->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view.getTableView()->setColumnWidth(2, 151);
    filter->setColumnWidth(2, 10);
    view.enableFilter(true);
    EXPECT_EQ(filter->columnWidth(2), 151);

    // The result page without model leaves the header table without columns.
    view.getTableView()->setModel(nullptr);
    view.showResultPage();
    EXPECT_EQ(filter->columnCount(), 0);
    EXPECT_EQ(child<QStackedWidget>(view, "stackedWidget")->currentWidget()->objectName(),
              QStringLiteral("pageResult"));
}

TEST_F(TableViews, SelectionSignalsOfTheBodyAndRowInsertionsOfTheTreeTable)
{
    auto model = wideModel(2, 4);
    TableRowSelection body;
    body.setSelectionBehavior(QAbstractItemView::SelectRows);
    body.setModel(model.get());
    QSignalSpy selected(&body, &TableRowSelection::rowSelected);
    body.selectRow(2);
    ASSERT_EQ(selected.count(), 1);
    const QModelIndex first = selected.at(0).at(0).value<QModelIndex>();
    EXPECT_EQ(first.row(), 2);
    EXPECT_EQ(first.column(), 0);
    body.clearSelection(); // a change that only removes reports nothing
    EXPECT_EQ(selected.count(), 1);
    body.selectRow(0);
    EXPECT_EQ(selected.count(), 2);
    body.setModel(nullptr);

    TableWithTrees trees;
    trees.setModel(model.get());
    QSignalSpy inserted(&trees, SIGNAL(rowsInserted(int, int)));
    model->insertRows(1, 3);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(0).toInt(), 1);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 3);
    trees.setModel(nullptr);
}

TEST_F(TableViews, AnEmbeddedTreeReportsItsRangeAndOwnsItsModel)
{
    QPointer<QStandardItemModel> owned = new QStandardItemModel;
    for (int i = 0; i < 40; ++i)
        owned->appendRow(new QStandardItem(QStringLiteral("line %1").arg(i)));
    {
        InternalTableTree tree(3, 5);
        EXPECT_EQ(tree.row(), 3);
        EXPECT_EQ(tree.column(), 5);
        EXPECT_TRUE(tree.header()->isHidden());
        QSignalSpy ranges(&tree, &InternalTableTree::verticalRange);
        QSignalSpy indexes(&tree, &InternalTableTree::selectedIndex);
        tree.resize(200, 100);
        tree.setModel(owned);
        tree.show();
        // Forty lines do not fit in 100 pixels: the tree reports how far it would scroll.
        ASSERT_TRUE(EventWait::until([&] { return !ranges.isEmpty() && ranges.last().at(1).toInt() > 0; }, 5000));
        const int overflow = ranges.last().at(1).toInt() - ranges.last().at(0).toInt();
        tree.resize(200, 100 + overflow + 10);
        ASSERT_TRUE(EventWait::until([&] { return ranges.last().at(1).toInt() == 0; }, 5000))
            << ranges.last().at(1).toInt(); // everything fits: 0..0

        const int before = indexes.count();
        tree.selectionModel()->select(owned->index(7, 0), QItemSelectionModel::ClearAndSelect);
        ASSERT_EQ(indexes.count(), before + 1);
        EXPECT_EQ(indexes.last().at(0).value<QModelIndex>().row(), 7);
        tree.clearSelection();
        ASSERT_EQ(indexes.count(), before + 2);
        EXPECT_FALSE(indexes.last().at(0).value<QModelIndex>().isValid());
    }
    EXPECT_TRUE(owned.isNull());
}

TEST_F(TableViews, ColumnsShownAndHiddenByFieldName)
{
    AssemblyProcessTableModel model;
    ASSERT_TRUE(fed(model));
    FilteredAPResultsTable view;
    // Without model the change only logs.
    view.onColumnVisibilityChange({{QStringLiteral("ap_name"), false}});
    view.setModel(&model);
    const int name = view.columnIndex(QStringLiteral("ap_name"));
    const int date = view.columnIndex(QStringLiteral("ap_date"));
    const int status = view.columnIndex(QStringLiteral("ap_status"));
    ASSERT_GE(name, 0);
    ASSERT_GE(date, 0);
    ASSERT_GE(status, 0);
    EXPECT_EQ(view.columnIndex(QStringLiteral("no_such_field")), -1);
    auto* body = view.getTableView();
    struct Case {
        QMap<QString, bool> change;
        bool nameHidden;
        bool dateHidden;
        bool statusHidden;
    };
    const QList<Case> cases = {
        {{{QStringLiteral("ap_name"), false}, {QStringLiteral("ap_date"), false}}, true, true, false},
        {{{QStringLiteral("no_such_field"), false}}, true, true, false},
        {{{QStringLiteral("ap_name"), true}, {QStringLiteral("ap_status"), false}}, false, true, true},
        {{{QStringLiteral("ap_date"), true}, {QStringLiteral("ap_status"), true}}, false, false, false},
    };
    for (int i = 0; i < cases.size(); ++i) {
        view.onColumnVisibilityChange(cases[i].change);
        EXPECT_EQ(body->isColumnHidden(name), cases[i].nameHidden) << i;
        EXPECT_EQ(body->isColumnHidden(date), cases[i].dateHidden) << i;
        EXPECT_EQ(body->isColumnHidden(status), cases[i].statusHidden) << i;
    }
    // The GUID halves the table reads stay hidden.
    for (const QString& field : FilteredAPResultsTable::hiddenFields())
        EXPECT_TRUE(body->isColumnHidden(view.columnIndex(field))) << field.toStdString();
    view.setModel(nullptr);
}

TEST_F(TableViews, ALanguageChangeAppliesTheTextsAndTheHeaderTitlesAgain)
{
    FilteredAPResultsTable view;
    auto* filter = child<QTableWidget>(view, "tWdgFilter");
    auto* label = child<QLabel>(view, "lblMSG");
    QEvent change(QEvent::LanguageChange);
    // Without model: the form's texts only.
    label->setText(QString());
    view.setWindowTitle(QString());
    QCoreApplication::sendEvent(&view, &change);
    EXPECT_EQ(label->text(), QStringLiteral("DCT_MOT_LOADING"));
    EXPECT_EQ(view.windowTitle(), QStringLiteral("Form"));
    EXPECT_EQ(filter->columnCount(), 0);

    // With a model: every title again from the model, the header table as wide as the body.
    AssemblyProcessTableModel model;
    ASSERT_TRUE(fed(model));
    view.setModel(&model);
    for (int i = 0; i < filter->columnCount(); ++i)
        filter->horizontalHeaderItem(i)->setText(QStringLiteral("stale"));
    QCoreApplication::sendEvent(&view, &change);
    ASSERT_EQ(filter->columnCount(), model.columnCount());
    for (int i = 0; i < model.columnCount(); ++i) {
        EXPECT_EQ(filter->horizontalHeaderItem(i)->text(), model.headerData(i, Qt::Horizontal).toString()) << i;
        EXPECT_EQ(filter->columnWidth(i), view.getTableView()->columnWidth(i)) << i;
    }
    view.setModel(nullptr);
}

} // namespace resulttreeviewtest
