#include "AppTestSupport.h"
#include "HeldFileLock.h"

#include "database/GenericDataBase.h"
#include "database/SplitCount.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <atomic>

namespace {

// The parts of a statement whose part of :endless 1 never ends (until interrupted) and whose part of :bad 1 fails.
const char* const kEndlessOrBad
    = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE :endless) SELECT CASE WHEN :bad THEN "
      "abs(-9223372036854775807 - 1) ELSE COUNT(*) END FROM n";

class SplitCountTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("split"));
        db.setDatabaseName(file());
        ASSERT_TRUE(db.open());
        for (const char* statement :
             {"CREATE TABLE t (g INTEGER, v INTEGER)", "CREATE INDEX t_g ON t (g, v)",
              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) INSERT INTO t SELECT i "
              "% 13, i % 7 FROM n"}) {
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec(QLatin1String(statement))) << query.lastError().text().toStdString();
        }
    }
    void TearDown() override { QSqlDatabase::removeDatabase(QStringLiteral("split")); }
    QSqlDatabase database() const { return QSqlDatabase::database(QStringLiteral("split"), false); }
    QString file() const { return m_folder.file(QStringLiteral("split.db")); }

    static QList<SplitCount::Binds> endlessOrBad(int parts, int bad)
    {
        QList<SplitCount::Binds> made;
        for (int part = 0; part < parts; ++part)
            made.append({{QStringLiteral(":endless"), part != bad}, {QStringLiteral(":bad"), part == bad}});
        return made;
    }

    apptest::DataFolder m_folder;
};

} // namespace

// The parts' counts add up to the whole statement's, on one connection or several (more than the parts too), the
// values the parts share bound beside each one's own; no part counts nothing; a file that is not there is not opened.
TEST_F(SplitCountTest, ThePartsAddUpToTheWholeCountOnAnyNumberOfConnections)
{
    QSqlQuery whole(database());
    ASSERT_TRUE(whole.exec(QStringLiteral("SELECT COUNT(*) FROM t WHERE v>=3 AND g BETWEEN 0 AND 12")));
    ASSERT_TRUE(whole.next());
    const qint64 expected = whole.value(0).toLongLong();
    ASSERT_GT(expected, 0);
    QList<SplitCount::Binds> parts;
    for (int g = 0; g < 13; ++g)
        parts.append({{QStringLiteral(":g"), g}});
    const QString text = QStringLiteral("SELECT COUNT(*) FROM t WHERE g=:g AND v>=:least");
    for (const int connections : {1, 3, SplitCount::kMostConnections, 100}) {
        SplitCount count(file(), text, {{QStringLiteral(":least"), 3}}, parts);
        ASSERT_EQ(count.run(connections, {}), SplitCount::Outcome::Counted) << count.error().toStdString();
        EXPECT_EQ(count.count(), expected) << connections;
        EXPECT_EQ(count.opened(), std::min({connections, SplitCount::kMostConnections, 13})) << connections;
    }
    SplitCount none(file(), text, {}, {});
    EXPECT_EQ(none.run(4, {}), SplitCount::Outcome::Counted);
    EXPECT_EQ(none.count(), 0);
    SplitCount missing(m_folder.file(QStringLiteral("missing.db")), text, {{QStringLiteral(":least"), 3}}, parts);
    EXPECT_EQ(missing.run(4, {}), SplitCount::Outcome::NotOpened);
    EXPECT_EQ(missing.count(), -1);
}

// A cancel stops every connection, each in the middle of a part that would not end by itself; a part that fails stops
// the others the same way and tells its error; a file held by another connection's write lock refuses the parts after
// the program's busy time-out (or at once where told not to wait), told as locked. No count is known after any of
// them.
TEST_F(SplitCountTest, ACancelAFailureOrALockStopsEveryConnection)
{
    std::atomic<int> asked{0};
    SplitCount cancelled(file(), QLatin1String(kEndlessOrBad), {}, endlessOrBad(4, -1));
    // Asked on every connection, between parts and while each runs: the parts are under way before it says so.
    EXPECT_EQ(cancelled.run(4, [&asked] { return ++asked > 64; }), SplitCount::Outcome::Cancelled);
    EXPECT_EQ(cancelled.count(), -1);
    EXPECT_EQ(cancelled.opened(), 4);

    SplitCount failed(file(), QLatin1String(kEndlessOrBad), {}, endlessOrBad(6, 2));
    EXPECT_EQ(failed.run(4, {}), SplitCount::Outcome::Failed);
    EXPECT_EQ(failed.count(), -1);
    EXPECT_TRUE(failed.error().contains(QLatin1String("overflow"), Qt::CaseInsensitive))
        << failed.error().toStdString();

    const int busyTimeout = GenericDataBase::busyTimeoutMs();
    GenericDataBase::setBusyTimeoutMs(50);
    QSqlQuery writer(database());
    ASSERT_TRUE(writer.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    SplitCount locked(file(), QStringLiteral("SELECT COUNT(*) FROM t WHERE g=:g"), {},
                      {{{QStringLiteral(":g"), 1}}, {{QStringLiteral(":g"), 2}}});
    const SplitCount::Outcome outcome = locked.run(2, {});
    // Told not to wait, the same at once.
    const SplitCount::Outcome refused = locked.run(2, {}, 0);
    const QString refusal = locked.error();
    ASSERT_TRUE(writer.exec(QStringLiteral("COMMIT")));
    EXPECT_EQ(refused, SplitCount::Outcome::Failed);
    EXPECT_TRUE(refusal.contains(QLatin1String("locked"))) << refusal.toStdString();
    GenericDataBase::setBusyTimeoutMs(busyTimeout);
    EXPECT_EQ(outcome, SplitCount::Outcome::Failed);
    EXPECT_EQ(locked.count(), -1);
    EXPECT_TRUE(locked.error().contains(QLatin1String("locked"))) << locked.error().toStdString();
}

// A cancel that comes while the parts wait for a file another program holds ends the wait: the count returns,
// cancelled, with the file still held, however long the busy time-out. The hold lets go by itself after a bound far
// shorter than the time-out, so that a count that waits for it ends, and the test tells so.
TEST_F(SplitCountTest, ACancelEndsAWaitForAFileAnotherProgramHolds)
{
    apptest::HeldReadThread held(file(), apptest::HeldFileLock::Exclusive, 20000);
    held.take();
    std::atomic<int> asked{0};
    SplitCount count(file(), QStringLiteral("SELECT COUNT(*) FROM t WHERE g=:g"), {},
                     {{{QStringLiteral(":g"), 1}}, {{QStringLiteral(":g"), 2}}, {{QStringLiteral(":g"), 3}}});
    // Asked at the looks at the lock: the wait is under way before it says so.
    EXPECT_EQ(count.run(
                  3, [&asked] { return ++asked > 12; }, 600000),
              SplitCount::Outcome::Cancelled)
        << count.error().toStdString();
    EXPECT_FALSE(held.letGoByItself()) << "the count waited for the other program";
    EXPECT_GT(asked.load(), 12);
    EXPECT_EQ(count.count(), -1);
    held.release();
}

// Told enough, the count stops once the parts counted add up to it: the parts that would not end by themselves are
// stopped, told as not counted, on one connection or several; a count that never reaches it counts every part.
TEST_F(SplitCountTest, ACountStopsOnceItsPartsAddUpToEnough)
{
    // Two parts of one row each handed out first, the others endless (a run that did not stop would be cancelled:
    // then no count).
    QList<SplitCount::Binds> parts = endlessOrBad(6, -1);
    for (const int finite : {0, 1})
        parts[finite].insert(QStringLiteral(":endless"), false);
    for (const int connections : {1, 3, 6}) {
        SplitCount count(file(), QLatin1String(kEndlessOrBad), {}, parts);
        count.setEnough(2);
        std::atomic<long> asked{0};
        ASSERT_EQ(count.run(connections, [&asked] { return ++asked > 50000000; }), SplitCount::Outcome::Counted)
            << connections;
        EXPECT_EQ(count.count(), 2);
        ASSERT_EQ(count.partCounts().size(), parts.size());
        for (int part = 0; part < parts.size(); ++part)
            EXPECT_EQ(count.partCounts().at(part), part < 2 ? 1 : -1) << connections << " " << part;
    }
    QList<SplitCount::Binds> groups;
    for (int g = 0; g < 13; ++g)
        groups.append({{QStringLiteral(":g"), g}});
    SplitCount whole(file(), QStringLiteral("SELECT COUNT(*) FROM t WHERE g=:g"), {}, groups);
    whole.setEnough(5001);
    ASSERT_EQ(whole.run(4, {}), SplitCount::Outcome::Counted);
    EXPECT_EQ(whole.count(), 5000);
    EXPECT_FALSE(whole.partCounts().contains(-1));
}

// Told to finish the parts under way once the count reaches enough, a part that takes long and was handed out first
// is counted to its end although a short one after it reached enough: its count kept, none of them cut short (each
// part counted whole or not started).
TEST_F(SplitCountTest, TheStartedPartsOfACountThatReachesEnoughEndWhereToldSo)
{
    constexpr qint64 kLong = 3000000;
    const QString text = QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :rows) SELECT COUNT(*) FROM n");
    const QList<SplitCount::Binds> parts = {
        {{QStringLiteral(":rows"), kLong}}, {{QStringLiteral(":rows"), 1}}, {{QStringLiteral(":rows"), kLong}}};
    SplitCount count(file(), text, {}, parts);
    count.setEnough(1, true);
    ASSERT_EQ(count.run(2, {}), SplitCount::Outcome::Counted);
    ASSERT_EQ(count.partCounts().size(), parts.size());
    EXPECT_EQ(count.partCounts().at(0), kLong);
    qint64 sum = 0;
    for (int part = 0; part < parts.size(); ++part) {
        const qint64 counted = count.partCounts().at(part);
        EXPECT_TRUE(counted == -1 || counted == parts.at(part).value(QStringLiteral(":rows")).toLongLong()) << part;
        sum += std::max<qint64>(0, counted);
    }
    EXPECT_EQ(count.count(), sum);
}

// Each part's count is the first value of its row: a part whose statement gives no row counts nothing and has that
// count alone for its row, told apart from a part not counted (-1, no row).
TEST_F(SplitCountTest, APartWithoutARowCountsNothingAndIsToldCounted)
{
    const QList<SplitCount::Binds> parts = {{{QStringLiteral(":g"), 1}}, {{QStringLiteral(":g"), 99}}};
    SplitCount count(file(), QStringLiteral("SELECT COUNT(*), MIN(v) FROM t WHERE g=:g GROUP BY g"), {}, parts);
    ASSERT_EQ(count.run(2, {}), SplitCount::Outcome::Counted);
    const qint64 first = count.partCounts().value(0);
    EXPECT_GT(first, 0);
    EXPECT_EQ(count.count(), first);
    EXPECT_EQ(count.partCounts(), (QList<qint64>{first, 0}));
    ASSERT_EQ(count.partRows().size(), 2);
    EXPECT_EQ(count.partRows().at(0).size(), 2);
    EXPECT_EQ(count.partRows().at(1), QVariantList{0});
}
