// The statement that keeps the units' newest archived results, run in every deletion of an archive's move: it finds
// each unit's newest result on the units' number index and looks for it among the archived results, never the
// other way round (a look-up of every archived result on the results' key, then of its unit's newest number).
#include "AppTestSupport.h"
#include "HeldFileLock.h"

#include "database/ArchivedNewest.h"

#include <QSqlQuery>

#include <memory>

namespace {

TEST(ArchivedNewestTest, TheKeptNewestIsFoundPerUnitNotPerArchivedResult)
{
    apptest::DataFolder folder;
    const QString path = folder.file(QStringLiteral("datas.db"));
    apptest::copyTemplate(path);
    apptest::runSql(path, {ArchivedNewest::createStatement(QStringLiteral("main")),
                           QStringLiteral("CREATE TABLE archived (ctrl, g1, g2, num)")});
    const QString keep = ArchivedNewest::keepStatement(QStringLiteral("main"),
                                                       QStringLiteral("(SELECT ctrl FROM archived)"),
                                                       QStringLiteral("(SELECT g1, g2, num FROM archived)"));
    // Each line of the plan, its detail last.
    const QStringList plan = apptest::rowTexts(path, QStringLiteral("EXPLAIN QUERY PLAN ") + keep);
    const QString joined = plan.join(QLatin1Char('\n'));
    EXPECT_TRUE(joined.contains(QStringLiteral("SEARCH r USING INDEX IDX_RESULT_UNIT_NUM (res_cUniqueIdentifier=? AND "
                                               "res_tuID=? AND res_resNum=?)")))
        << joined.toStdString();
    EXPECT_FALSE(joined.contains(QStringLiteral("sqlite_autoindex_Result_table"))) << joined.toStdString();
}

// An update asks whether a unit's newest result left for an archive. A file that another program holds past the
// busy time-out is a failed look-up, never a file without the table (which would read the archived results again
// as new); a caller's exec that waits for the file gets the answer once it is let go.
TEST(ArchivedNewestTest, ALookUpOfAHeldFileFailsOrWaitsNeverFindsNothing)
{
    apptest::DataFolder folder;
    const QString path = folder.file(QStringLiteral("datas.db"));
    apptest::copyTemplate(path);
    apptest::runSql(path, {ArchivedNewest::createStatement(QStringLiteral("main")),
                           QStringLiteral("INSERT INTO ArchivedNewest_table VALUES (3, 1, 42, '7', '9', NULL)")});
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("archived-newest"));
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=50"));
    ASSERT_TRUE(db.open());
    {
        struct Case {
            const char* what;
            bool held;
            bool waits; // the caller's exec lets the file go at its first refusal and runs again
            bool lookedUp;
        };
        const Case cases[] = {
            {"free", false, false, true},
            {"held", true, false, false},
            {"held, waited for", true, true, true},
        };
        for (const Case& c : cases) {
            auto lock = c.held ? std::make_unique<apptest::HeldFileLock>(path, apptest::HeldFileLock::Exclusive)
                               : nullptr;
            std::function<bool(QSqlQuery&)> exec;
            if (c.waits)
                exec = [&lock](QSqlQuery& query) {
                    if (query.exec())
                        return true;
                    lock.reset();
                    return query.exec();
                };
            bool held = false;
            EXPECT_EQ(ArchivedNewest::holds(db, 3, 1, 7, 9, 42, held, exec), c.lookedUp) << c.what;
            EXPECT_EQ(held, c.lookedUp) << c.what;
        }
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("archived-newest"));
}

} // namespace
