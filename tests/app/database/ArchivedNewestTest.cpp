// The statement that keeps the units' newest archived results, run in every deletion of an archive's move: it finds
// each unit's newest result on the units' number index and looks for it among the archived results, never the
// other way round (a look-up of every archived result on the results' key, then of its unit's newest number).
#include "AppTestSupport.h"

#include "database/ArchivedNewest.h"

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

} // namespace
