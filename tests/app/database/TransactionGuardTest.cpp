#include "AppTestSupport.h"
#include "LogCapture.h"
#include "LogLevelScope.h"

#include "database/TransactionGuard.h"

#include <algorithm>
#include <functional>
#include <regex>
#include <string>

namespace {

const char* const kGuardTestUnit = "GuardTest";

// Two connections on one SQLite file of a temporary folder (rollback journal, no busy wait), with a table t.
class TransactionGuardTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_file = m_folder.file(QStringLiteral("guard.db"));
        apptest::runSql(m_file, {QStringLiteral("PRAGMA journal_mode=DELETE"), QStringLiteral("CREATE TABLE t (v)")});
        m_db = open(QStringLiteral("guard"));
        m_other = open(QStringLiteral("guard-other"));
    }
    void TearDown() override
    {
        m_db.close();
        m_other.close();
        m_db = QSqlDatabase();
        m_other = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("guard"));
        QSqlDatabase::removeDatabase(QStringLiteral("guard-other"));
    }
    QSqlDatabase open(const QString& name)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(m_file);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
        return db;
    }
    bool insert(QSqlDatabase& db, int value)
    {
        QSqlQuery query(db);
        return query.exec(QStringLiteral("INSERT INTO t VALUES (%1)").arg(value));
    }
    // The stored values, read by a connection of its own.
    QVariantList stored() const { return apptest::selectColumn(m_file, QStringLiteral("SELECT v FROM t ORDER BY v")); }

    apptest::DataFolder m_folder;
    QString m_file;
    QSqlDatabase m_db;
    QSqlDatabase m_other;
};

TEST_F(TransactionGuardTest, CommitKeepsTheWorkAndTheEndOfTheScopeWithoutCommitUndoesIt)
{
    {
        TransactionGuard transaction(m_db);
        ASSERT_TRUE(transaction.began());
        ASSERT_TRUE(insert(m_db, 1));
        EXPECT_TRUE(transaction.commit());
        EXPECT_TRUE(transaction.commit()) << "a second commit repeats the answer and runs nothing";
    }
    {
        TransactionGuard transaction(m_db);
        ASSERT_TRUE(transaction.began());
        ASSERT_TRUE(insert(m_db, 2));
        // Left without a commit, as a failing step leaves it.
    }
    EXPECT_EQ(stored(), QVariantList{1});
    // Nothing stays open on the connection: a new transaction begins.
    TransactionGuard next(m_db);
    EXPECT_TRUE(next.began());
}

TEST_F(TransactionGuardTest, AGuardThatCouldNotBeginLeavesTheOpenTransactionToItsOwner)
{
    ASSERT_TRUE(m_db.transaction());
    ASSERT_TRUE(insert(m_db, 1));
    {
        LogCapture capture;
        {
            TransactionGuard inner(m_db);
            EXPECT_FALSE(inner.began());
            ASSERT_TRUE(insert(m_db, 2));
            EXPECT_FALSE(inner.commit());
        }
        EXPECT_EQ(capture.text(), "") << "a guard without a log writes nothing";
    }
    // Neither the inner commit nor the inner scope's end committed or undid the outer transaction.
    EXPECT_EQ(stored(), QVariantList{});
    ASSERT_TRUE(m_db.commit());
    EXPECT_EQ(stored(), (QVariantList{1, 2}));
}

TEST_F(TransactionGuardTest, AFailedCommitIsRolledBackSoThatNoLockIsKept)
{
    // A plain commit, and a watched one stopped at once, both refused for the same lock.
    HeldFileWait::Watch stopped;
    stopped.stopped = [] { return true; };
    const struct {
        const char* name;
        std::function<bool(TransactionGuard&)> commit;
    } commits[] = {
        {"plain", [](TransactionGuard& transaction) { return transaction.commit(); }},
        {"watched",
         [&stopped](TransactionGuard& transaction) {
             qint64 waitedMs = -1;
             return transaction.commit(stopped, waitedMs);
         }},
    };
    for (const auto& commit : commits) {
        SCOPED_TRACE(commit.name);
        apptest::runSql(m_file, {QStringLiteral("DELETE FROM t")});
        // The other connection's read holds the shared lock that the commit's write needs to be free.
        ASSERT_TRUE(m_other.transaction());
        QSqlQuery read(m_other);
        ASSERT_TRUE(read.exec(QStringLiteral("SELECT COUNT(*) FROM t")) && read.next());
        TransactionGuard transaction(m_db);
        ASSERT_TRUE(transaction.began());
        ASSERT_TRUE(insert(m_db, 1));
        EXPECT_FALSE(commit.commit(transaction));
        read.finish();
        ASSERT_TRUE(m_other.commit());
        // Rolled back at once, while the guard still lives: the other connection writes, and the row is not
        // stored.
        EXPECT_TRUE(insert(m_other, 3));
        EXPECT_EQ(stored(), QVariantList{3});
        EXPECT_FALSE(commit.commit(transaction));
    }
}

// The caller of the logging guards below: its name and its texts are what their lines carry.
struct Caller {
    static TransactionGuard::Log log(bool namesStep)
    {
        return namesStep ? TRANSACTION_STEP_LOG(Loggable::WARNING, kGuardTestUnit, QStringLiteral("outer SQL Error "))
                         : TRANSACTION_LOG(Loggable::WARNING, kGuardTestUnit, QStringLiteral("SQL Error : "));
    }
};

TEST_F(TransactionGuardTest, AFailingStepIsLoggedAsTheCallersOwnLine)
{
    LogLevelScope level(Loggable::WARNING);
    const auto failBegin = [this](const TransactionGuard::Log& log) {
        ASSERT_TRUE(m_db.transaction());
        {
            TransactionGuard guard(m_db, log);
        }
        ASSERT_TRUE(m_db.rollback());
    };
    const auto failCommit = [this](const TransactionGuard::Log& log) {
        ASSERT_TRUE(m_other.transaction());
        QSqlQuery read(m_other);
        ASSERT_TRUE(read.exec(QStringLiteral("SELECT COUNT(*) FROM t")) && read.next());
        {
            TransactionGuard guard(m_db, log);
            ASSERT_TRUE(insert(m_db, 1));
            EXPECT_FALSE(guard.commit());
        }
        read.finish();
        ASSERT_TRUE(m_other.commit());
    };
    const auto failRollback = [this](const TransactionGuard::Log& log) {
        {
            TransactionGuard guard(m_db, log);
            m_db.close();
        }
        ASSERT_TRUE(m_db.open());
    };
    // The caller's unit, a line number, the caller's function, its text, the step when named, the error.
    const std::string caller = std::string(kGuardTestUnit) + R"(\|L[0-9]+\|\{anonymous\}::Caller::log\(\)\|)";
    const struct {
        const char* what;
        std::function<void(const TransactionGuard::Log&)> provoke;
        bool namesStep;
        std::string line;
    } cases[] = {
        {"begin inside a transaction", failBegin, false, "SQL Error : [^\n]*within a transaction"},
        {"begin, the step named", failBegin, true, "outer SQL Error BEGIN [^\n]*within a transaction"},
        {"commit against a reader", failCommit, false, "SQL Error : [^\n]*locked"},
        {"commit, the step named", failCommit, true, "outer SQL Error COMMIT [^\n]*locked"},
        {"rollback on a closed connection", failRollback, true, "outer SQL Error ROLLBACK "},
    };
    for (const auto& c : cases) {
        std::string log;
        {
            LogCapture capture;
            c.provoke(Caller::log(c.namesStep));
            log = capture.text();
        }
        EXPECT_TRUE(std::regex_search(log, std::regex("WARNING \\| " + caller + c.line))) << c.what << ": " << log;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << c.what << ": one line: " << log;
    }
    EXPECT_EQ(stored(), QVariantList{});
}

} // namespace
