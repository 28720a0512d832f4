// A spindle's and a tool's results as the list, its count and the statistics give them, on a file whose tool rows
// name the spindle while their results name another controller or unit (as a file brought from elsewhere may hold
// them; the storage never writes one), and where one result has two tool rows of the spindle: all three give the
// results that a tool row of the selection names, each once, as a statement written apart from the program does.
#include "ReportTestSupport.h"

#include "report/StatisticsQueryThread.h"
#include "report/StatisticsStatements.h"
#include "resultmodels/ResultToolRowHybridFilterFactory.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace spindleselectionagreementtest {

// The rows a prepared statement gives (or, for a count, its value; for counts by status, their sum).
int rowsOf(QSqlQuery& query, bool count, bool byStatus = false)
{
    EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString() << "\n" << query.lastQuery().toStdString();
    if (count)
        return query.next() ? query.value(0).toInt() : -1;
    int rows = 0;
    while (query.next())
        rows += byStatus ? query.value(1).toInt() : 1;
    return rows;
}

TEST(SpindleSelectionAgreement, ListCountAndStatisticsGiveTheResultsItsToolRowsName)
{
    QTemporaryDir folder;
    // Tool rows of spindle 1 of unit 1 of controller 1 (with its serial) for three results of controller 2 and for
    // two of unit 2 of controller 1, and a second tool row of the spindle for one of its own results.
    const reporttest::ForeignToolRows made = reporttest::madeForeignToolRows(folder);
    ASSERT_FALSE(made.serial.isEmpty());
    const QString& path = made.path;
    const QString& serial = made.serial;
    apptest::runSql(path, {QStringLiteral("INSERT INTO Tools_table SELECT * FROM Tools_table WHERE "
                                          "tools_cUniqueIdentifier=1 AND tools_tuID=1 AND tools_spindleID=1 AND "
                                          "tools_spindleSerial='%1' LIMIT 1")
                               .arg(serial),
                           // A curve for the results of even numbers.
                           QStringLiteral("INSERT INTO CurvesResults_table SELECT res_GUIDFirstPart || 'c', "
                                          "res_GUIDSecondPart, res_GUIDFirstPart, res_GUIDSecondPart, "
                                          "res_cUniqueIdentifier, res_tuID, 1, NULL FROM Result_table WHERE "
                                          "res_resNum % 2 = 0")});
    // Written apart from the program: the results of the listed types, of a known controller and unit, that a tool
    // row of the selection names.
    const QString named = QStringLiteral(
        "SELECT COUNT(*) FROM Result_table r WHERE r.res_type IN (1, 2, 3) AND EXISTS (SELECT 1 FROM Tools_table t "
        "WHERE t.tools_resGUIDFirstPart=r.res_GUIDFirstPart AND t.tools_resGUIDSecondPart=r.res_GUIDSecondPart AND "
        "t.tools_resNum=r.res_resNum AND t.tools_cUniqueIdentifier=1 AND t.tools_tuID=1 AND t.tools_spindleID=1%1) "
        "AND EXISTS (SELECT 1 FROM Controllers_table WHERE ctrl_uniqueIdentifier=r.res_cUniqueIdentifier) AND EXISTS "
        "(SELECT 1 FROM TighteningUnits_table WHERE tUnint_cUniqueIdentifier=r.res_cUniqueIdentifier AND "
        "tUnint_ID=r.res_tuID)");
    const QString curve = QStringLiteral(" AND EXISTS (SELECT 1 FROM CurvesResults_table WHERE "
                                         "curve_resGUIDFirstPart=r.res_GUIDFirstPart AND "
                                         "curve_resGUIDecondPart=r.res_GUIDSecondPart)");
    const QString ownUnit = QStringLiteral(" AND r.res_cUniqueIdentifier=1 AND r.res_tuID=1");
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("spindle_agreement"));
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    {
        struct Case {
            const char* name;
            int kind; // of the list
            int statistics; // the same selection's kind in the statistics
            QString tool; // the tool condition of the independent count
        };
        const Case cases[] = {
            {"spindle", ResultToolRowHybridFilterFactory::SELECTION_SPINDLE, 6, QString()},
            {"tool", ResultToolRowHybridFilterFactory::SELECTION_TOOL, 8,
             QStringLiteral(" AND t.tools_spindleSerial='%1'").arg(serial)},
        };
        const QVariantList values{QVariant(), QVariant(), QVariant(), 1, 1, 1, serial};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const int expected = apptest::selectColumn(path, named.arg(c.tool)).value(0).toInt();
            // The own unit's results are fewer: the file names five more through the spindle's tool rows.
            const int own = apptest::selectColumn(path, named.arg(c.tool) + ownUnit).value(0).toInt();
            ASSERT_EQ(expected, own + 5);
            ResultToolRowHybridFilterFactory factory;
            factory.setBatchDecrementsShown(false);
            for (const QString& sort : {QStringLiteral("res_resNum"), QStringLiteral(" date(res_date), res_date")}) {
                SCOPED_TRACE(sort.toStdString());
                QSqlQuery rows(db);
                factory.prepareRowQuery(c.kind, values, false, sort, false, &rows);
                EXPECT_EQ(rowsOf(rows, false), expected);
                QSqlQuery reversed(db);
                ASSERT_TRUE(reversed.prepare(ResultToolRowHybridFilterFactory::reversedRowStatement(rows.lastQuery())));
                const QMap<QString, QVariant> bound = rows.boundValues();
                for (auto it = bound.constBegin(); it != bound.constEnd(); ++it)
                    reversed.bindValue(it.key(), it.value());
                EXPECT_EQ(rowsOf(reversed, false), expected);
            }
            QSqlQuery count(db);
            factory.prepareCountQuery(c.kind, values, &count, QStringLiteral("res_resNum"), false, false);
            EXPECT_EQ(rowsOf(count, true), expected);
            // The curve form: those with a curve.
            const int withCurves = apptest::selectColumn(path, named.arg(c.tool) + curve).value(0).toInt();
            EXPECT_GT(withCurves, 0);
            EXPECT_LT(withCurves, expected);
            QSqlQuery curves(db);
            factory.prepareRowQuery(c.kind, values, true, QStringLiteral("res_resNum"), false, &curves);
            EXPECT_EQ(rowsOf(curves, false), withCurves);
            QSqlQuery curveCount(db);
            factory.prepareCountQuery(c.kind, values, &curveCount, QStringLiteral("res_resNum"), false, true);
            EXPECT_EQ(rowsOf(curveCount, true), withCurves);
            QSqlQuery statistics(db);
            StatisticsQueryThread::prepareFiltered(statistics, StatisticsStatements::results(c.statistics, values), {});
            EXPECT_EQ(rowsOf(statistics, false, true), expected);
        }
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("spindle_agreement"));
}

} // namespace spindleselectionagreementtest
