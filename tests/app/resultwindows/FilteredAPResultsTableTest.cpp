// The assembly-process results table over a made results database with three stored processes (three results,
// two results, none): the table fed with the processes, each row listing its results read by the worker thread;
// a click on a listed result reading it by its GUID into the row's result tree, selected and sent on to the panel;
// the selection moving between rows; a second click replacing the row's model; unknown results resetting the
// row; the spindle filters given to every tree built; rows growing with their trees; a stop mid-read returning
// at once with the stale reply dropped.
#include "ResultTreeViewFixture.h"

#include "DesktopSession.h"
#include "EventWait.h"
#include "TimeZone.h"

#include "resultmodels/FilteredTreeItem.h"
#include "resultmodels/ResultsTreeModel.h"
#include "resultmodels/StoredGuid.h"
#include "resultmodels/AssemblyProcessTableModel.h"
#include "resultwindows/FilteredAPResultsTable.h"
#include "resultwindows/InternalTableTree.h"
#include "resultwindows/TableRowSelection.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QScrollBar>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTest>
#include <QThread>

#include <atomic>
#include <functional>
#include <thread>

namespace resulttreeviewtest {

namespace {

// The processes stored, in the order of their numbers, with the count of results each one holds.
struct StoredProcess {
    const char* first;
    const char* second;
    int number;
    const char* name;
    int results;
};
const StoredProcess kProcesses[] = {
    {"1001", "1002", 1, "Door left", 3}, {"2001", "2002", 2, "Door right", 2}, {"3001", "3002", 3, "Hood", 0}};

class APResultsTable : public MadeResults {
protected:
    void prepareDatabase() override
    {
        const QString path = defaultPath();
        const QString controller = apptest::selectColumn(
                                       path, QStringLiteral("SELECT ctrl_uniqueIdentifier FROM Controllers_table"))
                                       .value(0)
                                       .toString();
        QStringList statements;
        int offset = 0;
        for (const StoredProcess& p : kProcesses) {
            statements << QStringLiteral("INSERT INTO AssemblyProcessResults_table (ap_GUIDFirstPart, "
                                         "ap_GUIDSecondPart, ap_num, ap_cUniqueIdentifier, ap_name, ap_date, "
                                         "ap_status) VALUES ('%1', '%2', %3, %4, '%5', '2026-03-0%3 10:00:00', 1)")
                              .arg(QLatin1String(p.first), QLatin1String(p.second))
                              .arg(p.number)
                              .arg(controller, QLatin1String(p.name));
            if (p.results > 0)
                statements << QStringLiteral("UPDATE Result_table SET res_apGUIDFirstPart='%1', "
                                             "res_apGUIDSecondPart='%2', res_apNum=%3 WHERE rowid IN (SELECT rowid "
                                             "FROM Result_table ORDER BY rowid LIMIT %4 OFFSET %5)")
                                  .arg(QLatin1String(p.first), QLatin1String(p.second))
                                  .arg(p.number)
                                  .arg(p.results)
                                  .arg(offset);
            offset += p.results;
        }
        apptest::runSql(path, statements);
    }

    // The GUID texts of a process's results, as stored, in the order the table lists them.
    QStringList storedGuids(const StoredProcess& p) const
    {
        const QString where = QStringLiteral(" FROM Result_table WHERE res_apGUIDFirstPart='%1' AND "
                                             "res_apGUIDSecondPart='%2' ORDER BY res_date, res_resNum")
                                  .arg(QLatin1String(p.first), QLatin1String(p.second));
        const QVariantList firsts = column(QStringLiteral("SELECT res_GUIDFirstPart") + where);
        const QVariantList seconds = column(QStringLiteral("SELECT res_GUIDSecondPart") + where);
        QStringList guids;
        for (int i = 0; i < firsts.size(); ++i)
            guids << StoredGuid::text(StoredGuid::half(firsts[i]), StoredGuid::half(seconds[i]));
        return guids;
    }

    // The table shown on a model of every stored process, each row's list of results arrived.
    void showFed(FilteredAPResultsTable& table)
    {
        feed(QStringLiteral("ap_num>=:fromNumber"), {{QStringLiteral(":fromNumber"), 1}});
        ASSERT_EQ(m_model->rowCount(), 3);
        table.resize(900, 500);
        table.setModel(m_model.get());
        table.show();
        for (int row = 0; row < 3; ++row)
            ASSERT_TRUE(
                EventWait::until([&] { return table.treeAt(row, QStringLiteral("ap_GUID")) != nullptr; }, 10000));
        ASSERT_TRUE(EventWait::until([&] { return !table.isLoading(); }, 5000));
    }

    // Selects the listed result in the row's list; the read goes to the worker and the result arrives.
    static void click(FilteredAPResultsTable& table, int row, int line, bool waitForResult = true)
    {
        InternalTableTree* list = table.treeAt(row, QStringLiteral("ap_GUID"));
        ASSERT_NE(list, nullptr);
        QSignalSpy loaded(&table, &FilteredAPResultsTable::rowLoaded);
        list->selectionModel()->select(list->model()->index(line, 0), QItemSelectionModel::ClearAndSelect);
        if (waitForResult) {
            ASSERT_TRUE(loaded.wait(10000));
        }
    }

    // Row 0 back at rest: within the cell's grid line of its resting height, its list showing every line.
    static void expectAtRest(FilteredAPResultsTable& table, int rest)
    {
        InternalTableTree* list = table.treeAt(0, QStringLiteral("ap_GUID"));
        ASSERT_TRUE(EventWait::until([&] { return qAbs(table.getTableView()->rowHeight(0) - rest) <= 2; }, 5000))
            << table.getTableView()->rowHeight(0) << " " << rest;
        EXPECT_TRUE(EventWait::until([&] { return list->verticalScrollBar()->maximum() == 0; }, 5000));
    }

    static ResultsTreeModel* resultModel(FilteredAPResultsTable& table, int row)
    {
        InternalTableTree* tree = table.treeAt(row, QStringLiteral("GUID"));
        return tree ? qobject_cast<ResultsTreeModel*>(tree->model()) : nullptr;
    }

    // A model of the processes that whereClause selects, their rows arrived from its worker.
    void feed(const QString& whereClause, const QMap<QString, QVariant>& boundValues)
    {
        m_model = std::make_unique<AssemblyProcessTableModel>();
        QSignalSpy arrived(m_model.get(), &AssemblyProcessTableModel::sg_rowsArrived);
        FilteredAPResultsTable::feedModel(m_model.get(), whereClause, boundValues);
        ASSERT_TRUE(arrived.wait(10000));
        ASSERT_TRUE(arrived.first().first().toBool());
    }

    std::unique_ptr<AssemblyProcessTableModel> m_model;
};

} // namespace

TEST_F(APResultsTable, EachRowListsItsProcessesResultsReadOffTheGuiThread)
{
    FilteredAPResultsTable table;
    std::atomic<bool> onGui{false};
    QThread* gui = QThread::currentThread();
    table.loader()->setBeforeReadHook([&] {
        if (QThread::currentThread() == gui)
            onGui = true;
    });
    showFed(table);
    EXPECT_FALSE(onGui.load());
    for (int row = 0; row < 3; ++row) {
        const QString number = m_model->index(row, table.columnIndex(QStringLiteral("ap_num"))).data().toString();
        const StoredProcess& p = kProcesses[number.toInt() - 1];
        QAbstractItemModel* list = table.treeAt(row, QStringLiteral("ap_GUID"))->model();
        QStringList listed;
        for (int line = 0; line < list->rowCount(); ++line)
            listed << list->index(line, 0).data(Qt::UserRole).toString();
        EXPECT_EQ(listed, storedGuids(p)) << p.name;
        EXPECT_EQ(listed.size(), p.results) << p.name;
    }
    // The header row carries the titles; the GUID halves are not shown.
    auto* filter = table.findChild<QTableWidget*>(QStringLiteral("tWdgFilter"));
    EXPECT_EQ(filter->columnCount(), m_model->columnCount());
    EXPECT_TRUE(table.getTableView()->isColumnHidden(table.columnIndex(QStringLiteral("ap_GUIDFirstPart"))));
    table.setModel(nullptr);
}

// Each listed result shows its number and its end in local time in the settings' form, not the stored text.
TEST_F(APResultsTable, EachListedResultShowsItsNumberAndItsLocalEnd)
{
    TimeZone zone("Europe/Paris");
    FilteredAPResultsTable table;
    showFed(table);
    const int row = 0;
    ASSERT_EQ(m_model->index(row, table.columnIndex(QStringLiteral("ap_num"))).data().toInt(), 1);
    QAbstractItemModel* list = table.treeAt(row, QStringLiteral("ap_GUID"))->model();
    QStringList listed;
    for (int line = 0; line < list->rowCount(); ++line)
        listed << list->index(line, 0).data().toString();
    // The first three stored results, ended at 00:01, 00:02 and 00:03 UTC.
    EXPECT_EQ(listed, (QStringList{QStringLiteral("1 - 01/01/2026 01:01:00"), QStringLiteral("2 - 01/01/2026 01:02:00"),
                                   QStringLiteral("3 - 01/01/2026 01:03:00")}));
    table.setModel(nullptr);

    const struct {
        const char* stored;
        const char* shown;
    } rows[] = {
        {"2026-01-01T00:01:00.000Z", "7 - 01/01/2026 01:01:00"},
        {"2026-07-01T23:30:00.000Z", "7 - 02/07/2026 01:30:00"},
        {"2026-07-01T23:30:00Z", "7 - 02/07/2026 01:30:00"},
        {"not a date", "7 - not a date"},
        {"", "7 - "},
    };
    for (const auto& r : rows)
        EXPECT_EQ(
            FilteredAPResultsTable::listedResultText(7, QLatin1String(r.stored), QStringLiteral("dd/MM/yyyy hh:mm:ss")),
            QLatin1String(r.shown))
            << r.stored;
}

// The process's date shows in local time in the settings' form, as the storage's UTC text would not.
TEST_F(APResultsTable, TheProcessDateShowsInLocalTime)
{
    TimeZone zone("Europe/Paris");
    sql({QStringLiteral("UPDATE AssemblyProcessResults_table SET ap_date='2026-03-01T09:00:00.000Z' WHERE ap_num=1")});
    FilteredAPResultsTable table;
    showFed(table);
    const int column = table.columnIndex(QStringLiteral("ap_date"));
    ASSERT_GE(column, 0);
    QAbstractItemDelegate* delegate = table.getTableView()->itemDelegateForColumn(column);
    ASSERT_NE(delegate, nullptr);
    auto* styled = qobject_cast<QStyledItemDelegate*>(delegate);
    ASSERT_NE(styled, nullptr);
    ASSERT_EQ(m_model->index(0, table.columnIndex(QStringLiteral("ap_num"))).data().toInt(), 1);
    EXPECT_EQ(styled->displayText(m_model->index(0, column).data(), QLocale::c()),
              QStringLiteral("01/03/2026 10:00:00"));
    // Other columns keep the standard display.
    EXPECT_NE(table.getTableView()->itemDelegateForColumn(table.columnIndex(QStringLiteral("ap_name"))), delegate);
    table.setModel(nullptr);
    EXPECT_EQ(table.getTableView()->itemDelegateForColumn(column), nullptr);
}

TEST_F(APResultsTable, AClickedResultIsReadByItsGuidAndSentOnSelected)
{
    FilteredAPResultsTable table;
    showFed(table);
    QSignalSpy sent(&table, &FilteredAPResultsTable::selectionListChanged);
    click(table, 0, 1);
    ResultsTreeModel* result = resultModel(table, 0);
    ASSERT_NE(result, nullptr);
    const QString guid = table.treeAt(0, QStringLiteral("ap_GUID"))->model()->index(1, 0).data(Qt::UserRole).toString();
    EXPECT_TRUE(result->resultRows().contains(guid));
    EXPECT_EQ(result->rowCount(), 1);
    // The result's item carries what the row read with it: the process's name and the result's PSet.
    FilteredTreeItem* item = result->getItem(result->index(0, 0));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->data(QStringLiteral("ap_name")).toString(), QStringLiteral("Door left"));
    EXPECT_TRUE(item->data(QStringLiteral("Pset_version")).isValid());
    ASSERT_FALSE(sent.isEmpty());
    const QList<QVariant> last = sent.last();
    EXPECT_EQ(last.at(3).value<ResultsTreeModel*>(), result);
    EXPECT_FALSE(last.at(0).value<QModelIndexList>().isEmpty()); // the result's leaves
    // The tree shows all of it: the row grew with its tree.
    EXPECT_GT(table.getTableView()->rowHeight(0), 30);
    table.setModel(nullptr);
}

TEST_F(APResultsTable, TheSelectionMovesBetweenRowsAndASecondClickReplacesTheModel)
{
    FilteredAPResultsTable table;
    showFed(table);
    click(table, 0, 0);
    QPointer<ResultsTreeModel> first = resultModel(table, 0);
    ASSERT_FALSE(first.isNull());
    InternalTableTree* firstTree = table.treeAt(0, QStringLiteral("GUID"));
    EXPECT_TRUE(firstTree->selectionModel()->hasSelection());

    // The same row again: the tree stays, its model is replaced and the previous one deleted.
    click(table, 0, 2);
    EXPECT_EQ(table.treeAt(0, QStringLiteral("GUID")), firstTree);
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(resultModel(table, 0), nullptr);

    // Another row: the list clicked before and the tree that held the selection lose their selections.
    click(table, 1, 0);
    EXPECT_FALSE(table.treeAt(0, QStringLiteral("ap_GUID"))->selectionModel()->hasSelection());
    EXPECT_FALSE(firstTree->selectionModel()->hasSelection());
    EXPECT_TRUE(table.treeAt(1, QStringLiteral("GUID"))->selectionModel()->hasSelection());
    table.setModel(nullptr);
}

TEST_F(APResultsTable, AResultThatCannotBeReadResetsTheRow)
{
    FilteredAPResultsTable table;
    showFed(table);
    // At rest a row is as high as its list of results needs (three lines do not fit in 30 pixels).
    ASSERT_TRUE(EventWait::until([&] { return table.getTableView()->rowHeight(0) > 30; }, 5000));
    const int rest = table.getTableView()->rowHeight(0);
    click(table, 0, 0);
    ASSERT_GT(table.getTableView()->rowHeight(0), rest);
    auto* list = qobject_cast<QStandardItemModel*>(table.treeAt(0, QStringLiteral("ap_GUID"))->model());
    ASSERT_NE(list, nullptr);
    // A GUID nothing is stored under, and a text that is no GUID: both end with the row at rest.
    for (const QString& guid : {QStringLiteral("0123456789ABCDEF0123456789ABCDEF"), QStringLiteral("not a guid")}) {
        list->item(1)->setData(guid, Qt::UserRole);
        list->item(1)->setData(QVariant(), Qt::UserRole + 1);
        QSignalSpy cleared(&table, &FilteredAPResultsTable::clearResult);
        click(table, 0, 1);
        EXPECT_EQ(cleared.count(), 1) << guid.toStdString();
        EXPECT_EQ(table.treeAt(0, QStringLiteral("GUID"))->model(), nullptr) << guid.toStdString();
        expectAtRest(table, rest);
        click(table, 0, 0); // a readable one again
        ASSERT_NE(resultModel(table, 0), nullptr);
    }
    table.setModel(nullptr);
}

TEST_F(APResultsTable, SpindleFiltersReachEveryTreeBuiltAndPlainModelsDropThem)
{
    FilteredAPResultsTable table;
    feed(QString(), {});
    table.setModelForSpindle(m_model.get(), 2);
    ASSERT_EQ(table.treeFilters().size(), 1);
    EXPECT_EQ(table.treeFilters()[0]->values.value(QStringLiteral("parameter")).toString(),
              QStringLiteral("SpindleID"));
    EXPECT_EQ(table.treeFilters()[0]->values.value(QStringLiteral("Value")).toInt(), 2);

    table.setModelForSpindle(m_model.get(), QStringLiteral("SN-7"), 1);
    ASSERT_EQ(table.treeFilters().size(), 2);
    const QStringList expected = {QStringLiteral("SpindleSerial"), QStringLiteral("SpindleID")};
    const QList<QVariant> values = {QStringLiteral("SN-7"), 1};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(table.treeFilters()[i]->values.value(QStringLiteral("parameter")).toString(), expected[i]);
        EXPECT_EQ(table.treeFilters()[i]->values.value(QStringLiteral("Value")), values[i]);
        EXPECT_EQ(table.treeFilters()[i]->operators.value(QStringLiteral("Value")), QStringLiteral("="));
    }
    table.resize(900, 500);
    table.show();
    for (int row = 0; row < 3; ++row)
        ASSERT_TRUE(EventWait::until([&] { return table.treeAt(row, QStringLiteral("ap_GUID")) != nullptr; }, 10000));
    click(table, 0, 0);
    ResultsTreeModel* result = resultModel(table, 0);
    ASSERT_NE(result, nullptr);
    for (const QString& key : expected)
        EXPECT_TRUE(result->filters().contains(key)) << key.toStdString();

    table.setModel(m_model.get());
    EXPECT_TRUE(table.treeFilters().isEmpty());
    table.setModel(nullptr);
}

TEST_F(APResultsTable, NoModelShowsTheLoadingPageAndTellsThePanelOnlyOfAModelGone)
{
    FilteredAPResultsTable table;
    auto* stack = table.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    QSignalSpy cleared(&table, &FilteredAPResultsTable::clearResult);
    table.setModel(nullptr);
    EXPECT_EQ(stack->currentIndex(), 0);
    EXPECT_EQ(cleared.count(), 0);
    showFed(table);
    EXPECT_EQ(stack->currentIndex(), 1);
    table.setModel(nullptr);
    EXPECT_EQ(stack->currentIndex(), 0);
    EXPECT_EQ(cleared.count(), 1);
    table.showResultPage();
    EXPECT_EQ(stack->currentIndex(), 1);
}

TEST_F(APResultsTable, RowsGrowWithTheirTreesAndCollapseBackToRest)
{
    FilteredAPResultsTable table;
    showFed(table);
    InternalTableTree* list = table.treeAt(0, QStringLiteral("ap_GUID"));
    // The list grows the row by what it lacks until it shows every line without scrolling (its scroll bar follows
    // its new height at its next layout, a turn of the loop after the row's).
    ASSERT_TRUE(EventWait::until(
        [&] { return table.getTableView()->rowHeight(0) > 30 && list->verticalScrollBar()->maximum() == 0; }, 5000))
        << "row " << table.getTableView()->rowHeight(0) << ", the list's scroll bar up to "
        << list->verticalScrollBar()->maximum();
    const int rest = table.getTableView()->rowHeight(0);
    click(table, 0, 0);
    InternalTableTree* tree = table.treeAt(0, QStringLiteral("GUID"));
    ASSERT_NE(tree, nullptr);
    struct Case {
        int min;
        int max;
        int growth;
    };
    for (const Case& c : {Case{0, 120, 122}, Case{10, 30, 22}, Case{0, 0, 0}}) {
        const int before = table.getTableView()->rowHeight(0);
        emit tree->verticalRange(c.min, c.max);
        const int after = table.getTableView()->rowHeight(0);
        EXPECT_EQ(after - before, c.growth) << c.min << ".." << c.max;
        EXPECT_EQ(tree->height(), after - 2);
        EXPECT_EQ(list->height(), after - 2); // the companion cell follows
    }
    // Collapsing the result brings the row down to what its two trees need: each shows all it holds.
    const int expanded = table.getTableView()->rowHeight(0);
    tree->collapse(tree->model()->index(0, 0));
    ASSERT_TRUE(EventWait::until([&] { return table.getTableView()->rowHeight(0) < expanded; }, 5000));
    EXPECT_GE(table.getTableView()->rowHeight(0), rest - 2);
    for (InternalTableTree* shown : {tree, list})
        EXPECT_TRUE(EventWait::until([&] { return shown->verticalScrollBar()->maximum() == 0; }, 5000));
    table.setModel(nullptr);
}

TEST_F(APResultsTable, SortingFromTheHeaderRunsTheModelAgainAndListsTheNewRows)
{
    FilteredAPResultsTable table;
    showFed(table);
    click(table, 0, 0);
    auto* filter = table.findChild<QTableWidget*>(QStringLiteral("tWdgFilter"));
    const int name = table.columnIndex(QStringLiteral("ap_name"));
    QSignalSpy cleared(&table, &FilteredAPResultsTable::selectionCleared);
    QSignalSpy gone(&table, &FilteredAPResultsTable::clearResult);
    struct Case {
        Qt::SortOrder order;
        QStringList names;
        QList<int> listed;
    };
    const QList<Case> cases = {
        {Qt::DescendingOrder,
         {QStringLiteral("Hood"), QStringLiteral("Door right"), QStringLiteral("Door left")},
         {0, 2, 3}},
        {Qt::AscendingOrder,
         {QStringLiteral("Door left"), QStringLiteral("Door right"), QStringLiteral("Hood")},
         {3, 2, 0}},
    };
    for (const Case& c : cases) {
        QSignalSpy arrived(m_model.get(), &AssemblyProcessTableModel::sg_rowsArrived);
        filter->horizontalHeader()->setSortIndicator(name, c.order);
        ASSERT_TRUE(arrived.wait(10000));
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(m_model->index(row, name).data().toString(), c.names[row]) << row;
            ASSERT_TRUE(
                EventWait::until([&] { return table.treeAt(row, QStringLiteral("ap_GUID")) != nullptr; }, 10000));
            EXPECT_EQ(table.treeAt(row, QStringLiteral("ap_GUID"))->model()->rowCount(), c.listed[row]) << row;
        }
    }
    EXPECT_EQ(cleared.count(), 2);
    EXPECT_GE(gone.count(), 2); // the result shown went with the rows
    EXPECT_EQ(resultModel(table, 0), nullptr);
    table.setModel(nullptr);
}

TEST_F(APResultsTable, AStopMidReadReturnsAtOnceAndTheStaleReplyIsDropped)
{
    FilteredAPResultsTable table;
    showFed(table);
    // The window's stop and another results database both drop what the worker was reading; the database
    // change also runs the model again, whose rows are then listed anew.
    struct Stop {
        const char* name;
        std::function<void()> run;
        bool listsAgain;
    };
    const QList<Stop> stops = {
        {"stop", [&] { table.killLoadingThread(); }, false},
        {"database change", [] { Datas::getInstance()->emitDataBaseChange(); }, true},
    };
    for (const Stop& stop : stops) {
        QSemaphore entered;
        QSemaphore release;
        std::atomic<bool> leftRead{false};
        table.loader()->setBeforeReadHook([&] {
            entered.release();
            release.acquire();
            leftRead = true;
        });
        // Whatever fails below, the worker is let go before the semaphores go.
        const std::unique_ptr<QSemaphore, std::function<void(QSemaphore*)>> letGo(&release, [&](QSemaphore* s) {
            table.loader()->setBeforeReadHook(nullptr);
            s->release(100);
            EventWait::until([&] { return !table.loader()->isBusy(); }, 5000);
        });
        QSignalSpy sent(&table, &FilteredAPResultsTable::selectionListChanged);
        const QPointer<QAbstractItemModel> before = resultModel(table, 0);
        click(table, 0, 0, false);
        ASSERT_TRUE(entered.tryAcquire(1, 10000)) << stop.name; // the worker is mid-read
        EXPECT_TRUE(table.isLoading()) << stop.name;
        // A stop that waited for the worker would wait for ever: the worker is let go after a while then, and the
        // stop returns only after the worker has left its read.
        QSemaphore returned;
        std::thread lateLetGo([&] {
            if (!returned.tryAcquire(1, 20000))
                release.release();
        });
        stop.run();
        returned.release();
        lateLetGo.join();
        EXPECT_FALSE(leftRead) << stop.name << ": the stop waited for the worker";
        if (!stop.listsAgain) {
            EXPECT_FALSE(table.isLoading()) << stop.name;
        }
        table.loader()->setBeforeReadHook(nullptr);
        release.release();
        ASSERT_TRUE(EventWait::until([&] { return !table.loader()->isBusy() && !table.isLoading(); }, 5000))
            << stop.name;
        QTest::qWait(50); // the queued replies have been delivered
        EXPECT_EQ(sent.count(), 0) << stop.name; // the stale result was not shown
        if (stop.listsAgain) {
            for (int row = 0; row < 3; ++row)
                ASSERT_TRUE(
                    EventWait::until([&] { return table.treeAt(row, QStringLiteral("ap_GUID")) != nullptr; }, 10000));
            EXPECT_EQ(resultModel(table, 0), nullptr) << stop.name;
        } else {
            EXPECT_EQ(resultModel(table, 0), before.data()) << stop.name;
        }

        // The next click is served again.
        click(table, 0, 1);
        EXPECT_NE(resultModel(table, 0), nullptr) << stop.name;
    }
    table.setModel(nullptr);
}

namespace {

const char* const kApShotsVariable = "KELVO_AP_TABLE_SHOTS";
const char* const kApTableShot = "ap-results-table.png";

class APResultsTableOnScreenChild : public APResultsTable {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kApShotsVariable))
            GTEST_SKIP() << "run by APResultsTableOnScreen on an X display of its own";
        APResultsTable::SetUp();
    }
};

} // namespace

TEST_F(APResultsTableOnScreenChild, ProcessesWithAResultOpened)
{
    FilteredAPResultsTable table;
    table.setWindowTitle(QStringLiteral("Assembly-process results"));
    table.move(30, 30);
    showFed(table);
    ASSERT_TRUE(XvfbTest::exposed(&table));
    click(table, 0, 1);
    ASSERT_NE(resultModel(table, 0), nullptr);
    InternalTableTree* tree = table.treeAt(0, QStringLiteral("GUID"));
    ASSERT_TRUE(EventWait::until([&] { return tree->verticalScrollBar()->maximum() == 0; }, 5000));
    QTest::qWait(300);
    EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(qEnvironmentVariable(kApShotsVariable)
                                                                     + QLatin1Char('/') + QLatin1String(kApTableShot)));
    table.setModel(nullptr);
}

TEST(APResultsTableOnScreen, ProcessesWithAResultOpened)
{
    if (!qEnvironmentVariableIsEmpty(kApShotsVariable))
        GTEST_SKIP() << "the child itself";
    if (!XvfbTest::DesktopSession::serverInstalled())
        GTEST_SKIP() << "Xvfb is missing: scripts/install-deps installs it";
    const QVector<QImage> shots = XvfbTest::childShots(QStringLiteral("APResultsTableOnScreenChild.*"),
                                                       kApShotsVariable, QStringLiteral(KELVO_ARTIFACTS_DIR),
                                                       {QLatin1String(kApTableShot)}, 120000);
    ASSERT_EQ(shots.size(), 1);
    EXPECT_FALSE(shots[0].isNull());
    EXPECT_TRUE(XvfbTest::hasColours(shots[0], 6, 5));
}

} // namespace resulttreeviewtest
