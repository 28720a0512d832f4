#include "ReportTestSupport.h"

#include "report/StopSrcReportThread.h"

#include <cmath>

namespace {

struct MadeResult {
    const char* guid; // the first GUID half; the second is "1"
    int number;
    QList<int> stopSources; // one tool row each
};

// A results file of controller 1 ("F") holding the results, each with its tool rows, all OK.
void makeResults(const QString& path, const QList<MadeResult>& results)
{
    apptest::copyTemplate(path);
    QStringList statements = {
        QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory) VALUES (1, 'F')")};
    for (const MadeResult& result : results) {
        statements << QStringLiteral(
                          "INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                          "res_cUniqueIdentifier, res_tuID, res_status, res_type) VALUES ('%1', '1', %2, 1, 1, 1, 1)")
                          .arg(QLatin1String(result.guid))
                          .arg(result.number);
        for (int spindle = 0; spindle < result.stopSources.size(); ++spindle)
            statements << QStringLiteral("INSERT INTO Tools_table (tools_resGUIDFirstPart, tools_resGUIDSecondPart, "
                                         "tools_resNum, tools_cUniqueIdentifier, tools_tuID, tools_spindleID, "
                                         "tools_stopReason) VALUES ('%1', '1', %2, 1, 1, %3, %4)")
                              .arg(QLatin1String(result.guid))
                              .arg(result.number)
                              .arg(spindle + 1)
                              .arg(result.stopSources.at(spindle));
    }
    apptest::runSql(path, statements);
}

void expectShares(const QMap<int, double>& actual, const QMap<int, double>& expected)
{
    EXPECT_EQ(actual.keys(), expected.keys());
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
        EXPECT_NEAR(actual.value(it.key()), it.value(), 1e-9) << "stop source " << it.key();
}

struct StopSrcRun {
    QMap<int, double> shares;
    QList<int> progress;
    int ends = 0;
};

StopSrcRun runRequest(StopSrcReportThread& thread, const ReportRequest& request)
{
    reporttest::Answers answers;
    reporttest::runOnce(thread, request, answers);
    StopSrcRun run;
    run.ends = answers.ends.size();
    if (!answers.ends.isEmpty()) {
        EXPECT_EQ(answers.ends.first().token, request.token);
        run.shares = answers.ends.first().value.value<QMap<int, double>>();
    }
    run.progress = answers.progress;
    return run;
}

} // namespace

// The progress of row rows read out of expected: floating point, whole percentages, clamped to 0..100, no
// division by an expected count of 0.
TEST(ReportProgressTest, PercentOfRowsRead)
{
    struct Case {
        qint64 row, expected;
        int percent;
    };
    const QList<Case> cases = {{0, 0, 0},
                               {1, 0, 0},
                               {5, -1, 0},
                               {0, 4, 0},
                               {1, 4, 25},
                               {1, 3, 33},
                               {2, 3, 66},
                               {3, 3, 100},
                               {5, 4, 100},
                               {1, 1000000, 0},
                               {999999, 1000000, 99},
                               {2000000000, 2000000000, 100}};
    for (const Case& c : cases)
        EXPECT_EQ(ReportRequestThread::percentOf(c.row, c.expected), c.percent) << c.row << " of " << c.expected;
}

// Worked examples on files of a few results: the share of each stop source, each result weighing one whatever
// its tool rows, twins (the same GUID halves under two numbers) apart; the progress of every row read.
TEST(StopSrcReportTest, WorkedExamples)
{
    struct Case {
        const char* name;
        QList<MadeResult> results;
        QMap<int, double> shares;
        QList<int> progress;
    };
    const double third = 100.0 / 3.0;
    const QList<Case> cases = {
        {"3, 3, 7, 3",
         {{"a", 1, {3}}, {"b", 1, {3}}, {"c", 1, {7}}, {"d", 1, {3}}},
         {{3, 75.0}, {7, 25.0}},
         {25, 50, 75, 100}},
        {"three rows", {{"a", 1, {3}}, {"b", 1, {3}}, {"c", 1, {5}}}, {{3, 2 * third}, {5, third}}, {33, 66, 100}},
        {"a result of two tool rows", {{"a", 1, {3, 7}}, {"b", 1, {3}}}, {{3, 75.0}, {7, 25.0}}, {33, 66, 100}},
        {"twins", {{"g", 1, {3}}, {"g", 2, {7}}, {"h", 1, {5}}}, {{3, third}, {5, third}, {7, third}}, {33, 66, 100}},
        {"codes -1 and 28", {{"a", 1, {-1}}, {"b", 1, {28}}}, {{-1, 50.0}, {28, 50.0}}, {50, 100}},
        {"no result", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        apptest::DataFolder folder;
        const QString path = folder.file(QStringLiteral("results.db"));
        makeResults(path, c.results);
        Datas::getInstance(path);
        {
            StopSrcReportThread thread;
            const StopSrcRun run = runRequest(thread, {7, 1, {QStringLiteral("F")}, {}});
            EXPECT_EQ(run.ends, 1);
            expectShares(run.shares, c.shares);
            EXPECT_EQ(run.progress, c.progress);
        }
        Datas::deleteInstance();
    }
}

// The weights of tool rows given as (row of their result, stop source) in any order: each result weighs one,
// shared evenly between its tool rows, wherever its rows stand among the others.
TEST(StopSrcReportTest, WeightsOfToolRowsInAnyOrder)
{
    struct Case {
        const char* name;
        std::vector<std::pair<qint64, int>> rows;
        QMap<int, double> weights;
    };
    const QList<Case> cases = {
        {"one tool row each", {{1, 3}, {2, 3}, {3, 7}}, {{3, 2.0}, {7, 1.0}}},
        {"a result's rows apart", {{5, 3}, {9, 7}, {5, 7}, {2, 3}, {9, 7}}, {{3, 1.5}, {7, 1.5}}},
        {"three rows of one result", {{4, 1}, {4, 2}, {4, 2}}, {{1, 1.0 / 3.0}, {2, 2.0 / 3.0}}},
        {"no row", {}, {}},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        const QMap<int, double> weights = StopSrcReportThread::weights(c.rows);
        EXPECT_EQ(weights.keys(), c.weights.keys());
        for (auto it = c.weights.constBegin(); it != c.weights.constEnd(); ++it)
            EXPECT_NEAR(weights.value(it.key()), it.value(), 1e-12) << it.key();
    }
}

// A place's tool rows are read by its controllers when they are at most half of the file's, known both.
TEST(StopSrcReportTest, APlaceOfAtMostHalfTheToolRowsIsReadByItsControllers)
{
    struct Case {
        qint64 placeRows, fileRows;
        bool byControllers;
    };
    const Case cases[] = {{0, 0, true},
                          {1, 2, true},
                          {2, 3, false},
                          {5, 10, true},
                          {6, 10, false},
                          {-1, 10, false},
                          {3, -1, false},
                          {0, -1, false},
                          {INT64_MAX / 2, INT64_MAX, true},
                          {INT64_MAX / 2 + 1, INT64_MAX, false}};
    for (const Case& c : cases)
        EXPECT_EQ(StopSrcReportThread::byControllers(c.placeRows, c.fileRows), c.byControllers)
            << c.placeRows << " of " << c.fileRows;
}

namespace {
using StopSrcMadeTest = reporttest::ReportThreadFixture;
} // namespace

// Every kind of selection on the made database: the shares are those sqlite3 gives, each result weighing one
// shared between its tool rows; they add up to 100 and the progress ends at 100.
TEST_F(StopSrcMadeTest, SharesAsSqlite3GivesThem)
{
    StopSrcReportThread thread;
    quint64 token = 0;
    const QList<reporttest::Selection> selections = reporttest::selections(m_file);
    ASSERT_EQ(selections.size(), 11);
    for (const reporttest::Selection& selection : selections) {
        SCOPED_TRACE(selection.name.toStdString());
        QMap<QString, QList<int>> toolRows; // by result
        for (const QString& row : reporttest::sqlite3Rows(m_file, reporttest::selectedToolRows(selection))) {
            const QStringList cells = row.split(QLatin1Char('|'));
            ASSERT_EQ(cells.size(), 4);
            toolRows[cells.mid(0, 3).join(QLatin1Char('|'))] << cells[3].toInt();
        }
        ASSERT_FALSE(toolRows.isEmpty());
        QMap<int, double> expected;
        for (const QList<int>& stops : toolRows)
            for (const int stop : stops)
                expected[stop] += 100.0 / stops.size() / toolRows.size();
        const StopSrcRun run = runRequest(thread, {++token, selection.kind, selection.values, {}});
        EXPECT_EQ(run.ends, 1);
        expectShares(run.shares, expected);
        double total = 0.0;
        for (const double share : run.shares)
            total += share;
        EXPECT_NEAR(total, 100.0, 1e-9);
        ASSERT_FALSE(run.progress.isEmpty());
        EXPECT_EQ(run.progress.last(), 100);
        EXPECT_TRUE(std::is_sorted(run.progress.begin(), run.progress.end()));
    }
}
