// The making of an archive's indexes on a real file of many results: what it tells while one index statement runs
// (the share of it done, from SQLite's steps), and its stop in the middle of one.
#include "AppTestSupport.h"

#include "maintenance/OptnDbArchiveIndexes.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <vector>

namespace {

const QString kConnection = QStringLiteral("indexes");

// Results enough for SQLite to ask the connection's handler hundreds of times in each index statement on them; half
// of them with a program (the partial index's rows).
constexpr int kResults = 60000;

class OptnDbArchiveIndexesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString file = m_folder.file(QStringLiteral("archive.db"));
        apptest::copyTemplate(file);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(OptnDbArchiveIndexes::drop(db, QStringLiteral("main")));
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(
            QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < %1) "
                           "INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                           "res_cUniqueIdentifier, res_tuID, res_psetGUIDFirstPart, res_psetNum, res_date, "
                           "res_status, res_type) SELECT 'g' || x, 's', x, x % 3, x % 7, CASE WHEN x % 2 = 0 THEN "
                           "'p' END, x % 5, strftime('%Y-%m-%dT%H:%M:%S', 1700000000 + x * 37, 'unixepoch'), x % 2, "
                           "0 FROM n")
                .arg(kResults)));
        ASSERT_TRUE(OptnDbArchiveIndexes::missing(db, QStringLiteral("main"), m_missing));
        ASSERT_GT(m_missing.filter(QStringLiteral(" ON Result_table ")).size(), 5);
    }
    void TearDown() override { QSqlDatabase::removeDatabase(kConnection); }
    QSqlDatabase database() const { return QSqlDatabase::database(kConnection, false); }

    apptest::DataFolder m_folder;
    QStringList m_missing; // the statements of the indexes made
};

// What make() told, in its order: an index's end (percent -1) or a share of the index after made.
struct Told {
    int made;
    int total;
    int percent;
    qint64 atMs;
};

} // namespace

// While an index statement runs, the share of it done is told, rising, between the index's start and its end and
// never past it; an index of the results gets near its end before it is told made (a partial one too: its rows
// are those of its WHERE clause). A stop within an index ends it there: nothing of that index is made, those before
// it are. A share comes at least the least time given after what was told before it.
TEST_F(OptnDbArchiveIndexesTest, TheShareOfAnIndexIsToldWhileItIsMadeAndAStopEndsIt)
{
    const struct {
        const char* what;
        int everyMs;
        int stopIn; // the index within which a stop comes, once a share of it past 30 % is told (-1: none)
        int leastShares; // told within each index of the results (all of them at every step)
    } cases[] = {{"every share", 0, -1, 50}, {"stopped within an index", 0, 2, 0}, {"a few a second", 250, -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QSqlDatabase db = database();
        ASSERT_TRUE(OptnDbArchiveIndexes::drop(db, QStringLiteral("main")));
        std::vector<Told> told;
        QElapsedTimer clock;
        clock.start();
        bool stop = false;
        const OptnDbArchiveIndexes::Made made = OptnDbArchiveIndexes::make(
            db, QStringLiteral("main"),
            [&](int done, int total) {
                told.push_back({done, total, -1, clock.elapsed()});
            },
            [&] { return stop; }, nullptr,
            [&](int done, int total, int percent) {
                told.push_back({done, total, percent, clock.elapsed()});
                stop = stop || (done == c.stopIn && percent > 30);
            },
            c.everyMs);
        EXPECT_EQ(made, c.stopIn < 0 ? OptnDbArchiveIndexes::Made::ALL : OptnDbArchiveIndexes::Made::STOPPED);
        const int total = m_missing.size();
        ASSERT_FALSE(told.empty());
        int index = -1; // the last index told made
        int last = 0; // the share of the next one last told
        int shares = 0;
        for (std::size_t i = 0; i < told.size(); ++i) {
            const Told& t = told[i];
            EXPECT_EQ(t.total, total);
            if (i > 0 && t.percent >= 0) {
                EXPECT_GE(t.atMs - told[i - 1].atMs, c.everyMs) << "a share at least everyMs after what came before";
            }
            if (t.percent < 0) {
                EXPECT_EQ(t.made, index + 1) << i;
                const bool ofResults = index >= 0 && m_missing.at(index).contains(QStringLiteral(" ON Result_table "));
                if (ofResults && c.leastShares > 0) {
                    EXPECT_GE(shares, c.leastShares) << m_missing.at(index).toStdString();
                    EXPECT_GE(last, 90) << m_missing.at(index).toStdString();
                }
                index = t.made;
                last = 0;
                shares = 0;
                continue;
            }
            EXPECT_EQ(t.made, index) << "a share of the index after those made";
            EXPECT_GT(t.percent, last) << i;
            EXPECT_LE(t.percent, 99) << i;
            last = t.percent;
            ++shares;
        }
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND sql IS NOT "
                                              "NULL")));
        ASSERT_TRUE(query.next());
        if (c.stopIn < 0) {
            EXPECT_EQ(index, total);
            EXPECT_EQ(query.value(0).toInt(), total);
        } else {
            EXPECT_EQ(index, c.stopIn) << "the stop ended the index it came in";
            EXPECT_EQ(told.back().made, c.stopIn);
            EXPECT_GT(told.back().percent, 30);
            EXPECT_EQ(query.value(0).toInt(), c.stopIn);
        }
    }
}
