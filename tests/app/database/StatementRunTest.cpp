/*
 * Runs the StatementRun helpers against a small SQLite table and checks both their results and
 * what they log. The fixture opens a named connection on a temporary file, and stored() reads the
 * table back through the file path rather than through that connection. The first test follows the
 * successful path: run, run again with other values, read one row, look for a row. The second
 * provokes each failure twice, once with a log and once silent, and compares the captured text.
 */
#include "AppTestSupport.h"
#include "LogCapture.h"
#include "LogLevelScope.h"

#include "database/StatementRun.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <functional>
#include <regex>
#include <string>

namespace {

const char* const kRunTestUnit = "RunTest";

// A connection on an SQLite file of a temporary folder with a table t (k, v).
class StatementRunTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_file = m_folder.file(QStringLiteral("run.db"));
        apptest::runSql(m_file, {QStringLiteral("CREATE TABLE t (k INTEGER PRIMARY KEY, v TEXT)")});
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("run"));
        m_db.setDatabaseName(m_file);
        ASSERT_TRUE(m_db.open()) << m_db.lastError().text().toStdString();
    }
    // QSqlDatabase::removeDatabase expects that no copy of the connection is left, so the member
    // is closed and replaced by an empty one first.
    void TearDown() override
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("run"));
    }
    // Each row becomes one text such as "1=one", so a single column compares both key and value.
    QVariantList stored() const
    {
        return apptest::selectColumn(m_file, QStringLiteral("SELECT k || '=' || v FROM t ORDER BY k"));
    }

    apptest::DataFolder m_folder;
    QString m_file;
    QSqlDatabase m_db;
};

TEST_F(StatementRunTest, RunsBoundStatementsAndReadsTheFirstRowWithoutKeepingTheReadOpen)
{
    QSqlQuery query(m_db);
    const QString insert = QStringLiteral("INSERT INTO t (k, v) VALUES (:k, :v)");
    ASSERT_TRUE(StatementRun::run(query, insert, {{":k", 1}, {":v", QStringLiteral("one")}}));
    // Prepared once, run again with other values: the statement the query holds is the same.
    ASSERT_TRUE(StatementRun::runPrepared(query, {{":k", 2}, {":v", QStringLiteral("two")}}));
    EXPECT_EQ(query.lastQuery(), insert);
    EXPECT_EQ(stored(), (QVariantList{QStringLiteral("1=one"), QStringLiteral("2=two")}));

    QVariantList row;
    ASSERT_TRUE(StatementRun::readFirstRow(query, QStringLiteral("SELECT k, v FROM t WHERE k >= :k ORDER BY k"),
                                           {{":k", 2}}, row));
    EXPECT_EQ(row, (QVariantList{2, QStringLiteral("two")}));
    EXPECT_FALSE(query.isActive()) << "the read is finished: it holds no lock";
    // The row still holds the values of the read before. Finding nothing counts as success and
    // must clear it, so callers test the row for emptiness, not the return value.
    ASSERT_TRUE(StatementRun::readFirstRow(query, QStringLiteral("SELECT k FROM t WHERE k > :k"), {{":k", 5}}, row));
    EXPECT_TRUE(row.isEmpty()) << "no row, no values";

    QSqlQuery exists(m_db);
    ASSERT_TRUE(exists.prepare(QStringLiteral("SELECT 1 FROM t WHERE k = :k")));
    for (const auto& c : {std::make_pair(1, true), std::make_pair(3, false)}) {
        // Starts as the opposite of the expected answer, so a call that leaves it untouched fails.
        // For key 3 it starts true and must be set to false.
        bool found = !c.second;
        EXPECT_TRUE(StatementRun::findPrepared(&exists, {{":k", c.first}}, found)) << c.first;
        EXPECT_EQ(found, c.second) << c.first;
        EXPECT_FALSE(exists.isActive()) << c.first;
    }
}

// The caller of the logging runs below: its name is what their lines carry.
struct StatementCaller {
    static bool insert(QSqlQuery& query, const QVariant& key, const StatementRun::Log& log)
    {
        return StatementRun::run(query, QStringLiteral("INSERT INTO t (k, v) VALUES (:k, 'x')"), {{":k", key}}, log,
                                 QStringLiteral(" - detail"));
    }
    // The macro records the function in which it is expanded, so the logged lines name log() and
    // not insert(), which passes the log on.
    static StatementRun::Log log() { return STATEMENT_LOG(Loggable::WARNING, kRunTestUnit); }
};

TEST_F(StatementRunTest, AFailureIsLoggedOnceAsTheCallersLineWithTheStatementItsValuesAndTheError)
{
    LogLevelScope level(Loggable::WARNING);
    QSqlQuery query(m_db);
    // Stores key 7, which turns the later insert of the same key into a unique constraint failure.
    ASSERT_TRUE(StatementRun::run(query, QStringLiteral("INSERT INTO t (k, v) VALUES (7, 'seven')"), {}));
    // The line number matches any digits, so moving the code does not break the test; brackets and
    // bars are escaped because the text is used as a regular expression.
    const std::string caller = std::string(kRunTestUnit) + R"(\|L[0-9]+\|\{anonymous\}::StatementCaller::log\(\)\|)";
    const struct {
        const char* what;
        std::function<bool(const StatementRun::Log&)> provoke;
        std::string line;
    } cases[] = {
        {"a refused row", [&](const StatementRun::Log& log) { return StatementCaller::insert(query, 7, log); },
         R"(SQL Error INSERT INTO t \(k, v\) VALUES \(7, 'x'\) UNIQUE constraint failed: t.k[^\n]* - detail)"},
        {"a statement that does not prepare",
         [&](const StatementRun::Log& log) {
             return StatementRun::run(query, QStringLiteral("SELECT v FROM missing_table"), {}, log);
         },
         "SQL Error SELECT v FROM missing_table no such table: missing_table"},
        {"no query",
         [&](const StatementRun::Log& log) {
             // Starts true and is joined to the return value, so the case passes only if the call
             // both reports failure and resets found.
             bool found = true;
             const bool ran = StatementRun::findPrepared(nullptr, {}, found, log);
             return ran || found;
         },
         "SQL Error : no results database"},
    };
    for (const auto& c : cases) {
        std::string log;
        {
            LogCapture capture;
            EXPECT_FALSE(c.provoke(StatementCaller::log())) << c.what;
            // The text is taken while the capture lives, and the block ends that capture before
            // the silent one starts, so the two never overlap.
            log = capture.text();
        }
        EXPECT_TRUE(std::regex_search(log, std::regex("WARNING \\| " + caller + c.line))) << c.what << ": " << log;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << c.what << ": one line: " << log;
        LogCapture silent;
        // The same failure can be provoked again because the first attempt changed nothing in the
        // table.
        EXPECT_FALSE(c.provoke(StatementRun::kSilent)) << c.what;
        EXPECT_EQ(silent.text(), "") << c.what << ": a run without a log writes nothing";
    }
    // Only the row stored at the start is left: neither refused insert, logged or silent, wrote
    // anything.
    EXPECT_EQ(stored(), QVariantList{QStringLiteral("7=seven")});
}

} // namespace
