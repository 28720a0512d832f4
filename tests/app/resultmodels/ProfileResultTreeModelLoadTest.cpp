// The paged result model with its row thread over a results database made by the maker: the first page, pages
// loaded out of order and placed between the loaded ones, loading everything, the page size, sorting and an SQL
// filter; QAbstractItemModelTester watches every step, and the pages are compared with one load of everything.
#include "AppTestSupport.h"
#include "PagedModelSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>

#include <sqlite3.h>

#include <QDate>
#include <QElapsedTimer>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

namespace profileresulttreemodelloadtest {

using pagedmodeltest::PagedModelFixture;

class ProfileResultTreeModelLoadTest : public PagedModelFixture {
protected:
    // The profile set, the controller's results handed over and the first page loaded; false when it never came.
    bool loadFirstPage(ProfileResultTreeModel& model)
    {
        model.setProfileFromModelMaker(profile());
        handOver(model, 3, controllerSelection());
        return waitFor(model, &ProfileResultTreeModel::updated, [&] { model.rowMaker()->restart(); });
    }
    // Every result of the selection in query order, as one load of everything gives them.
    QList<int> everything()
    {
        ProfileResultTreeModel model;
        EXPECT_TRUE(loadFirstPage(model));
        EXPECT_TRUE(waitFor(model, &ProfileResultTreeModel::sg_AllIsLoaded, [&] { model.loadAll(); }));
        EXPECT_TRUE(model.isAllLoaded());
        QList<int> numbers;
        for (int p = 0; p < model.pageTable().size(); ++p) {
            model.loadPage(p);
            numbers << pageNumbers(model);
        }
        return numbers;
    }
};

TEST_F(ProfileResultTreeModelLoadTest, PagesLoadedOutOfOrderMatchOneLoadOfEverything)
{
    const QList<int> all = everything();
    ASSERT_EQ(all.size(), 26) << "two units of 13 results";

    ProfileResultTreeModel model;
    treetest::ModelCheck check(&model);
    model.setProfileFromModelMaker(profile());
    EXPECT_EQ(handOver(model, 3, controllerSelection()), 26);
    QSignalSpy counts(&model, &ProfileResultTreeModel::sg_resultCount);
    ASSERT_TRUE(waitFor(model, &ProfileResultTreeModel::updated, [&] { model.rowMaker()->restart(); }));
    // The first page, the other pages holes (no filter: the record count gives the pages).
    EXPECT_EQ(model.pageTable(), (QList<QPair<int, int>>{{0, 10}, {-1, 0}, {-1, 0}}));
    EXPECT_EQ(pageNumbers(model), all.mid(0, 10));
    EXPECT_EQ(model.pageCount(), 3);
    EXPECT_FALSE(model.isAllLoaded());
    ASSERT_TRUE(counts.count() > 0 || counts.wait(5000));
    EXPECT_TRUE(counts.last().at(0).toBool()) << "no filter in force";
    EXPECT_EQ(counts.last().at(1).toInt(), 26);

    // The last page (an interval behind the first), then the middle one, placed between the two.
    ASSERT_TRUE(waitFor(model, &ProfileResultTreeModel::refresh, [&] { model.lastPage(); }));
    EXPECT_EQ(model.currentPage(), 2);
    EXPECT_EQ(pageNumbers(model), all.mid(20, 6));
    EXPECT_TRUE(model.hasHolePage());
    ASSERT_TRUE(waitFor(model, &ProfileResultTreeModel::refresh, [&] { model.previousPage(); }));
    EXPECT_EQ(model.currentPage(), 1);
    EXPECT_EQ(pageNumbers(model), all.mid(10, 10));
    EXPECT_EQ(model.pageTable(), (QList<QPair<int, int>>{{0, 10}, {10, 10}, {20, 6}}));
    EXPECT_FALSE(model.hasHolePage());
    // Back to loaded pages: nothing is read again.
    model.lastPage();
    EXPECT_EQ(pageNumbers(model), all.mid(20, 6));
    model.firstPage();
    EXPECT_EQ(pageNumbers(model), all.mid(0, 10));
    // Every tool group of a displayed result has a row, and every row a value in every column's display role
    // or none (walked by the tester); the results' rows point at the model's controller record.
    ASSERT_GT(model.rowCount(), 0);
    EXPECT_EQ(model.getResultFromRow(0).commonResultData().psCommonPath, &model.controller());
    EXPECT_FALSE(model.selectionControllerName().isEmpty());
    EXPECT_TRUE(check.failures().isEmpty()) << check.failures().toStdString();
}

// A window of the newest days, in the order of the result numbers: the row thread walks that order from its
// newest end (the date index would sort the whole window first) and reads the last page from the end of the window
// searched; every page holds the window's results of one load of everything, in its order.
TEST_F(ProfileResultTreeModelLoadTest, AWindowOfTheNewestDaysIsWalkedFromItsNewestEnd)
{
    const QList<int> all = everything();
    const QVariantList days = column(QStringLiteral("SELECT DISTINCT date(res_date) FROM Result_table ORDER BY 1"));
    ASSERT_FALSE(days.isEmpty());
    QSet<int> inWindow;
    for (const QVariant& number : column(QStringLiteral("SELECT res_resNum FROM Result_table WHERE date(res_date)='%1'")
                                             .arg(days.last().toString())))
        inWindow.insert(number.toInt());
    QList<int> expected;
    for (int number : all)
        if (inWindow.contains(number))
            expected << number;
    ASSERT_GE(expected.size(), 11) << "more than a page";
    ProfileResultTreeModel model;
    treetest::ModelCheck check(&model);
    model.setProfileFromModelMaker(profile());
    Filter window;
    window.values.insert(QStringLiteral("BeginDate"), QDate::fromString(days.last().toString(), Qt::ISODate));
    window.values.insert(QStringLiteral("EndDate"), QDate::fromString(days.last().toString(), Qt::ISODate));
    model.filterFactory()->addFilter(PROFILE_COL_RESULT_DATE, window);
    EXPECT_EQ(handOver(model, 3, controllerSelection()), expected.size());
    ASSERT_TRUE(waitFor(model, &ProfileResultTreeModel::updated, [&] { model.rowMaker()->restart(); }));
    const QString built = model.filterFactory()->lastStatement();
    EXPECT_EQ(model.rowMaker()->preparedStatement(), ResultToolRowHybridFilterFactory::dateWindowWalked(built));
    EXPECT_EQ(pageNumbers(model), expected.mid(0, 10));
    ASSERT_TRUE(waitFor(model, &ProfileResultTreeModel::refresh, [&] { model.lastPage(); }));
    const int last = (expected.size() - 1) / 10;
    EXPECT_EQ(model.currentPage(), last);
    EXPECT_EQ(pageNumbers(model), expected.mid(last * 10));
    EXPECT_TRUE(check.failures().isEmpty()) << check.failures().toStdString();
}

TEST_F(ProfileResultTreeModelLoadTest, PageSizeAndLoadAllContinueFromTheLoadedPages)
{
    const QList<int> all = everything();
    ProfileResultTreeModel model;
    treetest::ModelCheck check(&model);
    ASSERT_TRUE(loadFirstPage(model));
    // Ten loaded, pages of four: the third page misses two, which come from where the query stands.
    ASSERT_TRUE(waitFor(model, &ProfileResultTreeModel::refresh, [&] { model.setPageSize(4); }));
    EXPECT_EQ(model.pageSize(), 4);
    EXPECT_EQ(model.pageTable().mid(0, 3), (QList<QPair<int, int>>{{0, 4}, {4, 4}, {8, 4}}));
    EXPECT_EQ(model.pageTable().size(), 7);
    model.loadPage(2);
    EXPECT_EQ(pageNumbers(model), all.mid(8, 4));
    // Everything else, from the last loaded page on.
    ASSERT_TRUE(waitFor(model, &ProfileResultTreeModel::sg_AllIsLoaded, [&] { model.loadAll(); }));
    EXPECT_TRUE(model.isAllLoaded());
    EXPECT_EQ(model.displayedResultCount(), 26);
    EXPECT_EQ(model.pageCount(), 7);
    model.lastPage();
    EXPECT_EQ(pageNumbers(model), all.mid(24, 2));
    // Loading everything again does nothing.
    QSignalSpy cleared(&model, &ProfileResultTreeModel::sg_clearSelection);
    model.loadAll();
    EXPECT_EQ(cleared.count(), 0);
    EXPECT_TRUE(check.failures().isEmpty()) << check.failures().toStdString();
}

TEST_F(ProfileResultTreeModelLoadTest, SortAndSqlFilterRunTheQueryAgain)
{
    ProfileResultTreeModel model;
    treetest::ModelCheck check(&model);
    ASSERT_TRUE(loadFirstPage(model));
    const int numberColumn = model.columnOfKey(QStringLiteral("res_resNum"));
    ASSERT_GE(numberColumn, 0);

    // Ascending result numbers: the first page starts with the smallest.
    QSignalSpy sorts(&model, &ProfileResultTreeModel::sg_updatesortProfile);
    bool sorted = false;
    ASSERT_TRUE(waitFor(model, &ProfileResultTreeModel::updated,
                        [&] { sorted = model.sortData(numberColumn, Qt::AscendingOrder); }));
    EXPECT_TRUE(sorted);
    ASSERT_EQ(sorts.count(), 1);
    EXPECT_EQ(sorts.at(0).at(0).toString(), QStringLiteral("res_resNum"));
    EXPECT_TRUE(sorts.at(0).at(1).toBool());
    const QList<int> ascending = pageNumbers(model);
    ASSERT_EQ(ascending.size(), 10);
    EXPECT_TRUE(std::is_sorted(ascending.begin(), ascending.end()));
    // The same sort again leaves the statement as it is: nothing is read.
    EXPECT_FALSE(model.sortData(numberColumn, Qt::AscendingOrder));
    // Outside the columns: nothing.
    EXPECT_FALSE(model.sortData(-1, Qt::AscendingOrder));
    EXPECT_FALSE(model.sortData(model.columnCount(), Qt::AscendingOrder));
    EXPECT_EQ(sorts.count(), 2);

    // An SQL-side filter on the result number: a new query and a new count.
    Filter range;
    range.values.insert(QStringLiteral("Begin"), ascending.at(2));
    range.values.insert(QStringLiteral("End"), ascending.at(4));
    QSignalSpy counts(&model, &ProfileResultTreeModel::sg_resultCount);
    ASSERT_TRUE(waitFor(model, &ProfileResultTreeModel::updated,
                        [&] { EXPECT_TRUE(model.addFilter(PROFILE_COL_RESULT_NUMBER, range, true)); }));
    EXPECT_TRUE(model.hasFilterAt(PROFILE_COL_RESULT_NUMBER));
    EXPECT_FALSE(model.filterFactory()->isFiltered()) << "an SQL-side filter does not count as a row filter";
    ASSERT_TRUE(counts.count() > 0 || counts.wait(5000));
    EXPECT_FALSE(counts.last().at(0).toBool()) << "a filter is in force";
    const QList<int> filtered = pageNumbers(model);
    EXPECT_FALSE(filtered.isEmpty());
    for (int number : filtered)
        EXPECT_TRUE(number >= ascending.at(2) && number <= ascending.at(4)) << number;
    // A filter without values removes the column's filter and is refused.
    EXPECT_FALSE(model.addFilter(PROFILE_COL_RESULT_NUMBER, Filter(), false));
    EXPECT_FALSE(model.hasFilterAt(PROFILE_COL_RESULT_NUMBER));
    EXPECT_TRUE(check.failures().isEmpty()) << check.failures().toStdString();
}

TEST_F(ProfileResultTreeModelLoadTest, RowSideFiltersRetestTheLoadedResultsAndFillTheLastPage)
{
    const QList<int> all = everything();
    ProfileResultTreeModel model;
    treetest::ModelCheck check(&model);
    ASSERT_TRUE(loadFirstPage(model));
    ASSERT_EQ(model.rowCount(model.index(0, 0)), 2) << "two tools a result";

    // Lines of the second tool (tool 1, the tools counted from 0) only: every result keeps one group, nothing is
    // read.
    Filter tool;
    tool.values.insert(QStringLiteral("Value"), 1);
    tool.match = &filterIntEquals;
    const quint64 token = model.rowMaker()->currentToken();
    QSignalSpy updated(&model, &ProfileResultTreeModel::updated);
    EXPECT_TRUE(model.addFilter(PROFILE_COL_SPINDLE, tool, true));
    EXPECT_EQ(updated.count(), 1) << "nothing missing: told at once";
    EXPECT_EQ(model.rowMaker()->currentToken(), token);
    EXPECT_TRUE(model.filterFactory()->isFiltered());
    ASSERT_EQ(model.rowCount(), 10);
    for (int r = 0; r < 10; ++r)
        EXPECT_EQ(model.rowCount(model.index(r, 0)), 1) << r;

    // No line passes: the page is refilled from where the query stands, to its end, and stays empty.
    tool.values.insert(QStringLiteral("Value"), 99);
    ASSERT_TRUE(waitFor(model, &ProfileResultTreeModel::updated,
                        [&] { EXPECT_TRUE(model.addFilter(PROFILE_COL_SPINDLE, tool, true)); }));
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.displayedResultCount(), 0);
    EXPECT_EQ(model.resultCount(), 26) << "kept, undisplayed";
    EXPECT_TRUE(model.isAllLoaded());

    // Without the filter every loaded result shows again, in query order.
    ASSERT_TRUE(waitFor(model, &ProfileResultTreeModel::updated, [&] { model.removeFilter(PROFILE_COL_SPINDLE); }));
    EXPECT_EQ(model.pageTable(), (QList<QPair<int, int>>{{0, 10}, {10, 10}, {20, 6}}));
    model.lastPage();
    EXPECT_EQ(pageNumbers(model), all.mid(20, 6));

    // Removing a row-side filter that is not there applies nothing; an SQL-side column applies all the same.
    QSignalSpy cleared(&model, &ProfileResultTreeModel::sg_clearSelection);
    model.removeFilter(PROFILE_COL_STEP);
    EXPECT_EQ(cleared.count(), 0);
    model.removeFilter(PROFILE_COL_FACTORY);
    EXPECT_GE(cleared.count(), 1);
    EXPECT_TRUE(check.failures().isEmpty()) << check.failures().toStdString();
}

// A spindle's list whose tool rows also name results stored under another unit, whose tools are numbered otherwise
// (a file brought from elsewhere): those results are read and give the spindle no line. They take no place: the
// pages reached one after the other from the first hold every shown result once, and so do the last page and a
// load of everything after the first page.
class ProfileResultTreeModelAwayTest : public PagedModelFixture {
protected:
    // Three tools a unit: its spindle 2 is one of the other file's results' none.
    ResultsDatabaseMaker::Sizes madeSizes() const override
    {
        ResultsDatabaseMaker::Sizes sizes = PagedModelFixture::madeSizes();
        sizes.controller = SimulatedControllerData::Sizes::resultsOnly(2, 3, 13);
        return sizes;
    }
};

TEST_F(ProfileResultTreeModelAwayTest, AResultOfTheSpindleThatShowsNoLineTakesNoPlaceInThePages)
{
    // The results of a file of two tools a unit, stored under unit 2 here, each named by a tool row of spindle 2 of
    // unit 1.
    ResultsDatabaseMaker::Sizes sizes;
    sizes.controllers = 1;
    sizes.places = 1;
    sizes.controller = SimulatedControllerData::Sizes::resultsOnly(1, 2, 13);
    const QString other = m_folder.file(QStringLiteral("other.db"));
    QString error;
    ASSERT_TRUE(ResultsDatabaseMaker::make(other, kSeed + 1, sizes, error)) << error.toStdString();
    const QVariant controller = controllerSelection().at(3);
    const QList<QVariant> units = column(QStringLiteral("SELECT DISTINCT res_tuID FROM Result_table ORDER BY 1"));
    ASSERT_EQ(units.size(), 2);
    sql({QStringLiteral("ATTACH '%1' AS other").arg(other),
         QStringLiteral("CREATE TEMP TABLE moved AS SELECT * FROM other.Result_table"),
         QStringLiteral("UPDATE moved SET res_cUniqueIdentifier=%1, res_tuID=%2")
             .arg(controller.toInt())
             .arg(units.at(1).toInt()),
         QStringLiteral("INSERT INTO Result_table SELECT * FROM moved"),
         QStringLiteral("INSERT INTO Tools_table (tools_resGUIDFirstPart, tools_resGUIDSecondPart, tools_resNum, "
                        "tools_cUniqueIdentifier, tools_tuID, tools_spindleID, tools_spindleSerial) SELECT "
                        "res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, %1, %2, 2, 'away' FROM moved")
             .arg(controller.toInt())
             .arg(units.at(0).toInt())});
    const QList<QVariant> spindle{QVariant(), QVariant(), QVariant(), controller, units.at(0), 2};
    const auto spindleList = [&](ProfileResultTreeModel& model) {
        model.setProfileFromModelMaker(profile());
        EXPECT_EQ(handOver(model, ResultToolRowHybridFilterFactory::SELECTION_SPINDLE, spindle), 26);
        return waitFor(model, &ProfileResultTreeModel::updated, [&] { model.rowMaker()->restart(); });
    };
    // What the list shows: the unit's own results, newest number first.
    QStringList all;
    for (const QVariant& key : column(QStringLiteral("SELECT res_GUIDFirstPart || '|' || res_GUIDSecondPart || '|' || "
                                                     "res_resNum FROM Result_table WHERE res_tuID=%1 ORDER BY "
                                                     "res_resNum DESC")
                                          .arg(units.at(0).toInt())))
        all << key.toString();
    ASSERT_EQ(all.size(), 13);

    ProfileResultTreeModel model;
    treetest::ModelCheck check(&model);
    ASSERT_TRUE(spindleList(model));
    // The keys of the page a list shows.
    const auto pageKeys = [](const ProfileResultTreeModel& list) {
        QStringList keys;
        for (int row = 0; row < list.rowCount(); ++row) {
            const CommonResultDataStruct result = list.getResultFromRow(row).commonResultData();
            keys << QStringLiteral("%1|%2|%3")
                        .arg(result.resultGuidFirstPart, result.resultGuidSecondPart, QString::number(result.resNum));
        }
        return keys;
    };
    QStringList paged = pageKeys(model);
    for (int page = 1; page < 10 && paged.size() < all.size(); ++page) {
        ASSERT_TRUE(waitFor(model, &ProfileResultTreeModel::refresh, [&] { model.nextPage(); }));
        if (model.currentPage() != page)
            break;
        paged << pageKeys(model);
    }
    EXPECT_EQ(paged, all);

    // From the last page up, in a list of its own.
    ProfileResultTreeModel fromTheEnd;
    ASSERT_TRUE(spindleList(fromTheEnd));
    ASSERT_TRUE(waitFor(fromTheEnd, &ProfileResultTreeModel::refresh, [&] { fromTheEnd.lastPage(); }));
    const QStringList last = pageKeys(fromTheEnd);
    ASSERT_FALSE(last.isEmpty());
    EXPECT_EQ(last, all.mid(all.size() - last.size())) << "the last page holds the last results";
    // Everything after the first page, in a list of its own.
    ProfileResultTreeModel loadedAll;
    ASSERT_TRUE(spindleList(loadedAll));
    EXPECT_EQ(shownResults(loadedAll, true), all);
    EXPECT_TRUE(check.failures().isEmpty()) << check.failures().toStdString();
}

TEST_F(ProfileResultTreeModelLoadTest, LatestPageRequestWins)
{
    const QList<int> all = everything();
    ProfileResultTreeModel model;
    treetest::ModelCheck check(&model);
    ASSERT_TRUE(loadFirstPage(model));
    // The next page is asked for, then the last one before the first reply came: only the last is placed.
    ASSERT_TRUE(waitFor(model, &ProfileResultTreeModel::refresh, [&] {
        model.nextPage();
        model.lastPage();
    }));
    EXPECT_EQ(model.currentPage(), 2);
    EXPECT_EQ(pageNumbers(model), all.mid(20, 6));
    EXPECT_EQ(model.pageTable(), (QList<QPair<int, int>>{{0, 10}, {-1, 0}, {10, 6}}));
    QTest::qWait(200);
    EXPECT_EQ(model.displayedResultCount(), 16) << "no late reply of the superseded request";
    // Loading everything with a hole starts over from the query's first row.
    ASSERT_TRUE(waitFor(model, &ProfileResultTreeModel::sg_AllIsLoaded, [&] { model.loadAll(); }));
    EXPECT_EQ(model.pageTable(), (QList<QPair<int, int>>{{0, 10}, {10, 10}, {20, 6}}));
    EXPECT_EQ(model.currentPage(), 0);
    QList<int> numbers;
    for (int p = 0; p < 3; ++p) {
        model.loadPage(p);
        numbers << pageNumbers(model);
    }
    EXPECT_EQ(numbers, all);
    EXPECT_TRUE(check.failures().isEmpty()) << check.failures().toStdString();
}

TEST_F(ProfileResultTreeModelLoadTest, ResultScanLoadReadsEverythingAgain)
{
    ProfileResultTreeModel model;
    treetest::ModelCheck check(&model);
    ASSERT_TRUE(loadFirstPage(model));
    ASSERT_TRUE(waitFor(model, &ProfileResultTreeModel::sg_AllIsLoaded, [&] { model.loadAllResultScan(); }));
    EXPECT_EQ(model.displayedResultCount(), 26);
    EXPECT_EQ(model.resultCount(), 26) << "the first page read again, not kept twice";
    EXPECT_FALSE(model.rowMaker()->isResultScan()) << "cleared once the last row is read";
    EXPECT_TRUE(check.failures().isEmpty()) << check.failures().toStdString();
}

TEST_F(ProfileResultTreeModelLoadTest, ResultScanIsClearedBeforeTheLastRowsAreHandedOver)
{
    ProfileResultTreeModel model;
    ASSERT_TRUE(loadFirstPage(model));
    // Seen on the row thread as it hands the rows over: the model, on its own thread, may handle the replies
    // before the row thread goes on.
    std::atomic<int> flagWithRows{-1};
    std::atomic<int> flagWithEnd{-1};
    ResultRowMakerThread* rows = model.rowMaker();
    const QMetaObject::Connection withRows = QObject::connect(
        rows, &ResultRowMakerThread::sg_rowsLoaded, rows,
        [&](RowLoadReply reply) {
            if (reply.queryAtEnd)
                flagWithRows = rows->isResultScan() ? 1 : 0;
        },
        Qt::DirectConnection);
    const QMetaObject::Connection withEnd = QObject::connect(
        rows, &ResultRowMakerThread::sg_allIsLoaded, rows, [&](quint64) { flagWithEnd = rows->isResultScan() ? 1 : 0; },
        Qt::DirectConnection);
    ASSERT_TRUE(waitFor(model, &ProfileResultTreeModel::sg_AllIsLoaded, [&] { model.loadAllResultScan(); }));
    EXPECT_EQ(flagWithRows.load(), 0);
    // The model's own connection to the end comes first and is queued: the one here may run after the model
    // told it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return flagWithEnd != -1; }, 20000));
    EXPECT_EQ(flagWithEnd.load(), 0);
    EXPECT_FALSE(rows->isResultScan());
    QObject::disconnect(withRows);
    QObject::disconnect(withEnd);
}

TEST_F(ProfileResultTreeModelLoadTest, PageBeyondTheQueryRowsIsNotAskedForAgain)
{
    ProfileResultTreeModel model;
    treetest::ModelCheck check(&model);
    model.setProfileFromModelMaker(profile());
    // Counted 100 results while the query has 26: ten pages, the sixth (read by positioning the query, far from
    // its end) has no row.
    handOver(model, 3, controllerSelection(), 100);
    ASSERT_TRUE(waitFor(model, &ProfileResultTreeModel::updated, [&] { model.rowMaker()->restart(); }));
    ASSERT_EQ(model.pageTable().size(), 10);
    ASSERT_TRUE(waitFor(model, &ProfileResultTreeModel::refresh, [&] { model.loadPage(5); }));
    const quint64 token = model.rowMaker()->currentToken();
    QTest::qWait(200);
    EXPECT_EQ(model.rowMaker()->currentToken(), token) << "no new request for the empty page";
    EXPECT_EQ(model.currentPage(), 0);
    EXPECT_EQ(model.rowCount(), 10);
    EXPECT_TRUE(check.failures().isEmpty()) << check.failures().toStdString();
}

// The rows the row statements (those with an order) of the connections opened since install() give.
std::atomic<int> sg_orderedRows{0};

int countOrderedRow(unsigned, void*, void* statement, void*)
{
    const char* text = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
    if (text && std::strstr(text, " ORDER BY "))
        ++sg_orderedRows;
    return 0;
}

int traceOrderedRows(sqlite3* connection, const char**, const sqlite3_api_routines*)
{
    sqlite3_trace_v2(connection, SQLITE_TRACE_ROW, countOrderedRow, nullptr);
    return SQLITE_OK;
}

TEST_F(ProfileResultTreeModelLoadTest, TheLastPageIsReadFromTheEndOfTheQuery)
{
    static const bool installed = sqlite3_auto_extension(reinterpret_cast<void (*)()>(traceOrderedRows)) == SQLITE_OK;
    ASSERT_TRUE(installed);
    const QList<int> all = everything();
    ASSERT_EQ(all.size(), 26);
    ProfileResultTreeModel model;
    treetest::ModelCheck check(&model);
    QSignalSpy counts(&model, &ProfileResultTreeModel::sg_resultCount);
    ASSERT_TRUE(loadFirstPage(model));
    ASSERT_TRUE(counts.count() > 0 || counts.wait(5000));
    // The last page's six rows alone: a read that positions the query steps through the twenty before them.
    sg_orderedRows = 0;
    ASSERT_TRUE(waitFor(model, &ProfileResultTreeModel::refresh, [&] { model.lastPage(); }));
    EXPECT_EQ(model.currentPage(), 2);
    EXPECT_EQ(pageNumbers(model), all.mid(20, 6));
    EXPECT_EQ(sg_orderedRows.load(), 6);
    // The page before it, and the first again, as one load of everything gives them.
    ASSERT_TRUE(waitFor(model, &ProfileResultTreeModel::refresh, [&] { model.previousPage(); }));
    EXPECT_EQ(pageNumbers(model), all.mid(10, 10));
    model.firstPage();
    EXPECT_EQ(pageNumbers(model), all.mid(0, 10));
    EXPECT_TRUE(check.failures().isEmpty()) << check.failures().toStdString();
}

// A result whose markup does not read back, in a page not yet read when the last page is read from the end (that
// read counts on it as a result): walked back from the last page, the pages show every other result once, the page
// that meets the last page's first result one line fewer.
TEST_F(ProfileResultTreeModelLoadTest, AResultThatDoesNotReadBackRepeatsNoneWalkedBack)
{
    QString first;
    QString second;
    {
        ProfileResultTreeModel model;
        ASSERT_TRUE(loadFirstPage(model));
        ASSERT_TRUE(waitFor(model, &ProfileResultTreeModel::refresh, [&] { model.loadPage(1); }));
        const CommonResultDataStruct result = model.getResultFromRow(5).commonResultData();
        first = result.resultGuidFirstPart;
        second = result.resultGuidSecondPart;
    }
    apptest::runSql(Datas::getInstance()->getDatabaseLocation(),
                    {QStringLiteral("UPDATE Result_table SET res_markup=x'00' WHERE res_GUIDFirstPart='%1' "
                                    "AND res_GUIDSecondPart='%2'")
                         .arg(first, second)});
    const QList<int> all = everything();
    ASSERT_EQ(all.size(), 25);
    ProfileResultTreeModel model;
    treetest::ModelCheck check(&model);
    QSignalSpy counts(&model, &ProfileResultTreeModel::sg_resultCount);
    ASSERT_TRUE(loadFirstPage(model));
    ASSERT_TRUE(counts.count() > 0 || counts.wait(5000));
    ASSERT_TRUE(waitFor(model, &ProfileResultTreeModel::refresh, [&] { model.lastPage(); }));
    ASSERT_TRUE(waitFor(model, &ProfileResultTreeModel::refresh, [&] { model.previousPage(); }));
    EXPECT_EQ(model.pageTable(), (QList<QPair<int, int>>{{0, 10}, {10, 9}, {19, 6}}));
    QList<int> walked;
    for (int page = 0; page < model.pageTable().size(); ++page) {
        model.loadPage(page);
        walked << pageNumbers(model);
    }
    EXPECT_EQ(walked, all);
    EXPECT_TRUE(check.failures().isEmpty()) << check.failures().toStdString();
}

TEST_F(ProfileResultTreeModelLoadTest, DestroyedWhileItsThreadLoads)
{
    auto model = std::make_unique<ProfileResultTreeModel>();
    model->setProfileFromModelMaker(profile());
    // The count is left to the thread, which makes it first in a load of everything.
    handOverCountLater(*model, 3, controllerSelection());
    QSignalSpy destroyed(model.get(), &QObject::destroyed);
    // Each count the thread begins is held until its load is superseded or stopped: the load of everything is
    // still in hand when the model goes, whatever the machine's speed.
    ResultRowMakerThread* maker = model->rowMaker();
    std::atomic<quint64> held{0};
    std::atomic<bool> heldUntilStopped{false};
    maker->setCountHook([maker, &held, &heldUntilStopped](quint64 token) {
        held = token;
        QElapsedTimer timer;
        timer.start();
        while (maker->currentToken() == token && !timer.hasExpired(10000))
            QThread::msleep(1);
        heldUntilStopped = maker->currentToken() != token;
    });
    model->loadAll();
    const quint64 all = maker->currentToken();
    ASSERT_TRUE(QTest::qWaitFor([&] { return held == all; }, 10000)) << "the load of everything never counted";
    // The thread goes first: its load is cancelled, and no reply reaches the model afterwards.
    model.reset();
    EXPECT_EQ(destroyed.count(), 1);
    EXPECT_TRUE(heldUntilStopped) << "the load ended before the model went";
    QTest::qWait(100);
}

} // namespace profileresulttreemodelloadtest
