#include "ReportTestSupport.h"

// The made database is what the report's counting tests need: tightening results of several tool rows each, OK
// and NOK ones, and more tool rows than results.
TEST(ReportMadeDatabaseTest, HoldsOkAndNokResultsOfSeveralToolRows)
{
    const QString file = reporttest::madeResults();
    ASSERT_FALSE(file.isEmpty());
    const int results = reporttest::sqlite3Value(file, QStringLiteral("SELECT COUNT(*) FROM Result_table")).toInt();
    const int toolRows = reporttest::sqlite3Value(file, QStringLiteral("SELECT COUNT(*) FROM Tools_table")).toInt();
    const int several = reporttest::sqlite3Value(
        file, QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM Tools_table GROUP BY tools_resGUIDFirstPart, "
                             "tools_resGUIDSecondPart, tools_resNum HAVING COUNT(*) > 1)")).toInt();
    EXPECT_EQ(results, 160);
    EXPECT_GT(toolRows, results);
    EXPECT_GT(several, 0);
    EXPECT_GT(reporttest::sqlite3Value(file, QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE res_status=1")).toInt(), 0);
    EXPECT_GT(reporttest::sqlite3Value(file, QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE res_status=-1")).toInt(), 0);
}
