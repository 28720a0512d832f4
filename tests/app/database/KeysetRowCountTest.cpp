#include "AppTestSupport.h"
#include "RecordedLog.h"

#include "base/ProcessLogOutput.h"
#include "database/KeysetRowCount.h"

#include <QSemaphore>

#include <sqlite3.h>

#include <atomic>
#include <limits>
#include <thread>

namespace {

class KeysetRowCountTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(sqlite3_open(file().toUtf8().constData(), &m_db), SQLITE_OK); }
    void TearDown() override { sqlite3_close(m_db); }
    QString file() const { return m_folder.file(QStringLiteral("counted.db")); }

    // Runs the statements; false (with SQLite's message) on the first that fails.
    ::testing::AssertionResult run(const QStringList& statements) const
    {
        for (const QString& statement : statements) {
            char* message = nullptr;
            if (sqlite3_exec(m_db, statement.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
                const std::string text = message ? message : "?";
                sqlite3_free(message);
                return ::testing::AssertionFailure() << statement.toStdString() << ": " << text;
            }
        }
        return ::testing::AssertionSuccess();
    }
    qint64 plainCount(const QString& table) const
    {
        sqlite3_stmt* count = nullptr;
        qint64 rows = -1;
        if (sqlite3_prepare_v2(m_db, ("SELECT COUNT(*) FROM " + table).toUtf8().constData(), -1, &count, nullptr)
                == SQLITE_OK
            && sqlite3_step(count) == SQLITE_ROW)
            rows = sqlite3_column_int64(count, 0);
        sqlite3_finalize(count);
        return rows;
    }

    apptest::DataFolder m_folder;
    sqlite3* m_db = nullptr;
};

// Fills t from n(i), i = 1 .. rows.
QString fill(int rows, const QString& insert)
{
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(rows)
           + insert;
}

} // namespace

// Whatever the rows, their keys or their row ids, the count is the table's COUNT(*), along the index named where it
// fits, else along the one SQLite counts through, else the row ids; each step at most kStepRows rows on.
TEST_F(KeysetRowCountTest, CountsEveryRowOfTheTableWhateverItsKeysAndRowIds)
{
    const QString plainTable = QStringLiteral("CREATE TABLE t (x, y, z)");
    const QString onX = QStringLiteral("CREATE INDEX t_x ON t (x)");
    const QString onXYZ = QStringLiteral("CREATE INDEX t_xyz ON t (x, y, z)");
    struct Case {
        const char* name;
        QStringList statements;
        // The index named, and the index walked ("" for the row ids).
        QString named;
        QString walked;
    };
    const qint64 top = std::numeric_limits<qint64>::max();
    const qint64 bottom = std::numeric_limits<qint64>::min();
    const QList<Case> cases{
        {"empty", {plainTable, onX}, QStringLiteral("t_x"), QStringLiteral("t_x")},
        {"empty, no index", {plainTable}, QString(), QString()},
        {"one row",
         {plainTable, onX, QStringLiteral("INSERT INTO t VALUES (1, 2, 3)")},
         QString(),
         QStringLiteral("t_x")},
        {"a step less one",
         {plainTable, onX, fill(4095, QStringLiteral("INSERT INTO t SELECT i, i, i FROM n"))},
         QStringLiteral("t_x"),
         QStringLiteral("t_x")},
        {"a step",
         {plainTable, onX, fill(4096, QStringLiteral("INSERT INTO t SELECT i, i, i FROM n"))},
         QStringLiteral("t_x"),
         QStringLiteral("t_x")},
        {"a step and one",
         {plainTable, onX, fill(4097, QStringLiteral("INSERT INTO t SELECT i, i, i FROM n"))},
         QStringLiteral("t_x"),
         QStringLiteral("t_x")},
        {"two steps",
         {plainTable, fill(8192, QStringLiteral("INSERT INTO t SELECT i, i, i FROM n"))},
         QString(),
         QString()},
        {"two steps and one",
         {plainTable, fill(8193, QStringLiteral("INSERT INTO t SELECT i, i, i FROM n"))},
         QString(),
         QString()},
        // Row ids at both ends of 64 bits, around 0, and a step's width below the top.
        {"row ids at the edges",
         {plainTable, onX,
          QStringLiteral("INSERT INTO t (rowid, x) VALUES (%1, 1), (%2, 1), (%3, NULL), (-1, 1), (0, 1), (1, 1)")
              .arg(top)
              .arg(bottom)
              .arg(bottom + 1),
          fill(5000, QStringLiteral("INSERT INTO t (rowid, x) SELECT %1 - i, 1 FROM n").arg(top)),
          fill(5000, QStringLiteral("INSERT INTO t (rowid, x) SELECT %1 + i, NULL FROM n").arg(bottom + 1))},
         QStringLiteral("t_x"),
         QStringLiteral("t_x")},
        {"row ids at the edges, along them",
         {plainTable, QStringLiteral("INSERT INTO t (rowid) VALUES (%1), (%2), (-1), (0), (1)").arg(top).arg(bottom),
          fill(4100, QStringLiteral("INSERT INTO t (rowid) SELECT %1 - i FROM n").arg(top)),
          fill(4100, QStringLiteral("INSERT INTO t (rowid) SELECT %1 + i FROM n").arg(bottom))},
         QString(),
         QString()},
        // NULL keys and runs of one key longer than a step, at the start, inside and at the end of the order.
        {"NULL keys and long runs of a key",
         {plainTable, onX, fill(9000, QStringLiteral("INSERT INTO t (x) SELECT NULL FROM n")),
          fill(5000, QStringLiteral("INSERT INTO t (x) SELECT i % 3 FROM n")),
          fill(8192, QStringLiteral("INSERT INTO t (x) SELECT 7 FROM n")),
          fill(4097, QStringLiteral("INSERT INTO t (x) SELECT 'zz' FROM n"))},
         QStringLiteral("t_x"),
         QStringLiteral("t_x")},
        // Numbers, reals equal to them, texts, blobs and NULLs in one key, in a key of three.
        {"keys of every kind, three of them",
         {plainTable, onXYZ,
          fill(20000, QStringLiteral("INSERT INTO t SELECT CASE i % 5 WHEN 0 THEN NULL WHEN 1 THEN i % 7 WHEN 2 THEN "
                                     "(i % 7) * 1.0 WHEN 3 THEN 'k' || (i % 11) ELSE x'00ff' END, CASE WHEN i % 13 = "
                                     "0 THEN NULL ELSE i % 2 END, CASE WHEN i % 3 = 0 THEN NULL ELSE 'z' END FROM n"))},
         QStringLiteral("t_xyz"),
         QStringLiteral("t_xyz")},
        // A column named rowid: the row ids under another name.
        {"a column named rowid",
         {QStringLiteral("CREATE TABLE t (rowid TEXT, x)"),
          fill(5000, QStringLiteral("INSERT INTO t (_rowid_, rowid, x) SELECT i * 3, 'r', i FROM n"))},
         QString(),
         QString()},
        // Names with quotes and spaces.
        {"quoted names",
         {QStringLiteral("CREATE TABLE t (\"a \"\"b\", y)"),
          QStringLiteral("CREATE INDEX \"i \"\"x\" ON t (\"a \"\"b\")"),
          fill(5000, QStringLiteral("INSERT INTO t SELECT i % 3, i FROM n"))},
         QStringLiteral("i \"x"),
         QStringLiteral("i \"x")},
        // Indexes that do not fit: over an expression, descending, of some rows; the row ids then.
        {"an index over an expression",
         {plainTable, QStringLiteral("CREATE INDEX t_e ON t (x + 1)"),
          fill(5000, QStringLiteral("INSERT INTO t SELECT i, i, i FROM n"))},
         QStringLiteral("t_e"),
         QString()},
        {"a descending index",
         {plainTable, QStringLiteral("CREATE INDEX t_d ON t (x DESC)"),
          fill(5000, QStringLiteral("INSERT INTO t SELECT i % 9, i, i FROM n"))},
         QStringLiteral("t_d"),
         QString()},
        {"a partial index named, another SQLite's choice",
         {plainTable, QStringLiteral("CREATE INDEX t_few ON t (x) WHERE x < 10"), onX,
          fill(5000, QStringLiteral("INSERT INTO t SELECT i, i, i FROM n"))},
         QStringLiteral("t_few"),
         QStringLiteral("t_x")},
        {"an index of another table named",
         {plainTable, QStringLiteral("CREATE TABLE u (x)"), QStringLiteral("CREATE INDEX u_x ON u (x)"),
          fill(5000, QStringLiteral("INSERT INTO t SELECT i, i, i FROM n"))},
         QStringLiteral("u_x"),
         QString()},
        {"a missing index named",
         {plainTable, onX, fill(5000, QStringLiteral("INSERT INTO t SELECT i, i, i FROM n"))},
         QStringLiteral("missing"),
         QStringLiteral("t_x")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(run({QStringLiteral("DROP TABLE IF EXISTS t"), QStringLiteral("DROP TABLE IF EXISTS u")}));
        ASSERT_TRUE(run(c.statements));
        const qint64 rows = plainCount(QStringLiteral("t"));
        KeysetRowCount count(m_db, QStringLiteral("t"), c.named);
        QList<qint64> steps;
        KeysetRowCount::Step step = KeysetRowCount::Step::Counted;
        while ((step = count.next()) == KeysetRowCount::Step::Counted)
            steps << count.counted();
        ASSERT_EQ(step, KeysetRowCount::Step::Done) << count.error().toStdString();
        EXPECT_EQ(count.counted(), rows);
        EXPECT_EQ(count.index(), c.walked);
        EXPECT_FALSE(count.readWhole());
        steps << count.counted();
        for (int i = 0; i < steps.size(); ++i) {
            const qint64 from = i > 0 ? steps.at(i - 1) : 0;
            EXPECT_GT(steps.at(i), from - (i == steps.size() - 1 ? 1 : 0)) << i;
            EXPECT_LE(steps.at(i) - from, KeysetRowCount::kStepRows) << i;
        }
        // The same through countAll, with SQLite's choice.
        EXPECT_EQ(KeysetRowCount::countAll(m_db, QStringLiteral("t"), QString(), {}), rows);
    }
}

// A table without row ids, a view: read whole, their rows counted all the same; a missing table fails.
TEST_F(KeysetRowCountTest, ATableWithoutRowIdsIsReadWholeAndAMissingOneFails)
{
    ASSERT_TRUE(run({QStringLiteral("CREATE TABLE w (k PRIMARY KEY, v) WITHOUT ROWID"),
                     fill(9000, QStringLiteral("INSERT INTO w SELECT i, i FROM n")),
                     QStringLiteral("CREATE VIEW v AS SELECT k FROM w WHERE k % 2 = 0")}));
    for (const char* table : {"w", "v"}) {
        KeysetRowCount count(m_db, QLatin1String(table));
        KeysetRowCount::Step step = KeysetRowCount::Step::Counted;
        int steps = 0;
        while ((step = count.next()) == KeysetRowCount::Step::Counted)
            ++steps;
        EXPECT_EQ(step, KeysetRowCount::Step::Done) << table;
        EXPECT_TRUE(count.readWhole()) << table;
        EXPECT_EQ(count.counted(), plainCount(QLatin1String(table))) << table;
        EXPECT_EQ(steps, count.counted() / KeysetRowCount::kStepRows) << table;
    }
    KeysetRowCount missing(m_db, QStringLiteral("missing"));
    EXPECT_EQ(missing.next(), KeysetRowCount::Step::Failed);
    EXPECT_EQ(missing.next(), KeysetRowCount::Step::Failed);
    EXPECT_FALSE(missing.error().isEmpty());
    QString error;
    EXPECT_EQ(KeysetRowCount::countAll(m_db, QStringLiteral("missing"), QString(), {}, {}, &error), -1);
    EXPECT_FALSE(error.isEmpty());
}

// A lock held before the count's first read refuses it; the count then walks the index all the same. Between two
// reads the count holds no lock: another connection takes the file's exclusive lock there at once. The count's next
// read waits for it (no row is counted while it is held), then goes on where it was; a stop between two reads ends
// the count.
TEST_F(KeysetRowCountTest, BetweenTwoReadsTheFileIsFreeAndAReadThatMeetsALockWaitsForIt)
{
    ASSERT_TRUE(run({QStringLiteral("CREATE TABLE t (x)"), QStringLiteral("CREATE INDEX t_x ON t (x)"),
                     fill(30000, QStringLiteral("INSERT INTO t SELECT i FROM n"))}));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().toUtf8().constData(), &other), SQLITE_OK);
    sqlite3_busy_timeout(m_db, 20);
    // A lock held before the first read: refused, then walked as if the lock had never been.
    {
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        KeysetRowCount count(m_db, QStringLiteral("t"));
        EXPECT_EQ(count.next(), KeysetRowCount::Step::Busy);
        ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        KeysetRowCount::Step step = KeysetRowCount::Step::Counted;
        while ((step = count.next()) == KeysetRowCount::Step::Counted) {}
        EXPECT_EQ(step, KeysetRowCount::Step::Done);
        EXPECT_EQ(count.counted(), 30000);
        EXPECT_FALSE(count.readWhole());
    }
    std::atomic<bool> held{false};
    std::atomic<bool> released{false};
    int locked = SQLITE_ERROR;
    std::thread release;
    QList<qint64> steps;
    bool countedWhileHeld = false;
    const qint64 rows = KeysetRowCount::countAll(m_db, QStringLiteral("t"), QString(), {}, [&](qint64 counted, bool) {
        countedWhileHeld = countedWhileHeld || (held && !released);
        steps << counted;
        if (steps.size() != 2)
            return;
        locked = sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        held = locked == SQLITE_OK;
        // Held for several of the count's busy time-outs.
        release = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            released = true;
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        });
    });
    if (release.joinable())
        release.join();
    sqlite3_close(other);
    EXPECT_EQ(locked, SQLITE_OK) << "the count held the file between two reads";
    EXPECT_FALSE(countedWhileHeld);
    EXPECT_EQ(rows, 30000);
    ASSERT_GT(steps.size(), 3);
    EXPECT_EQ(steps.at(1), 2 * KeysetRowCount::kStepRows);
    EXPECT_EQ(steps.at(2), 3 * KeysetRowCount::kStepRows) << "the count went on where it was";

    int calls = 0;
    EXPECT_EQ(KeysetRowCount::countAll(
                  m_db, QStringLiteral("t"), QString(), [&] { return calls > 0; }, [&](qint64, bool) { ++calls; }),
              -1);
    EXPECT_EQ(calls, 1);
}

// Another program's lock that keeps the count's reads out: the wait is told in the log and to the caller at its
// first refusal (here the other program lets go once it is told) and at its end; the count then goes on to the
// table's every row. A wait that nobody is told of ends only by the test's own stop, far past the first refusal.
TEST_F(KeysetRowCountTest, AWaitForAnotherProgramsLockIsToldAtItsStartAndAtItsEnd)
{
    ASSERT_TRUE(
        run({QStringLiteral("CREATE TABLE t (x)"), fill(10000, QStringLiteral("INSERT INTO t SELECT i FROM n"))}));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().toUtf8().constData(), &other), SQLITE_OK);
    sqlite3_busy_timeout(m_db, 20);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    bool released = false;
    RecordedLog log;
    log.onRecord = [&](const QString& record) {
        if (!released && record.contains(QStringLiteral("waits for another program to let go of ")))
            released = sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    };
    constexpr int kStopAt = 200;
    int looks = 0;
    QList<bool> told;
    setProcessLogOutput(&log);
    const qint64 rows = KeysetRowCount::countAll(
        m_db, QStringLiteral("t"), QString(), [&looks] { return ++looks > kStopAt; }, {}, nullptr,
        [&told](bool held) { told << held; });
    setProcessLogOutput(nullptr);
    if (!released)
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(released) << "the wait was not told";
    EXPECT_EQ(rows, 10000);
    EXPECT_EQ(told, (QList<bool>{true, false}));
    EXPECT_EQ(log.count(Loggable::WARNING, QStringLiteral("The count of t went on after waiting")), 1);
}
