#include "ReportTestSupport.h"

#include "report/ReportStatements.h"

#include <QRegularExpression>
#include <QSet>

namespace {

QSet<QString> placeholdersOf(const QString& text)
{
    QSet<QString> names;
    static const QRegularExpression placeholder(QStringLiteral(":[A-Za-z0-9_]+"));
    for (auto match = placeholder.globalMatch(text); match.hasNext();)
        names.insert(match.next().captured(0));
    return names;
}

} // namespace

// The made database is what the report's counting tests need: tightening results of several tool rows each, OK
// and NOK ones, more tool rows than results, and results that share their GUID halves with another.
TEST(ReportMadeDatabaseTest, HoldsOkAndNokResultsOfSeveralToolRowsAndTwins)
{
    const QString file = reporttest::madeResults();
    ASSERT_FALSE(file.isEmpty());
    const int results = reporttest::sqlite3Value(file, QStringLiteral("SELECT COUNT(*) FROM Result_table")).toInt();
    const int toolRows = reporttest::sqlite3Value(file, QStringLiteral("SELECT COUNT(*) FROM Tools_table")).toInt();
    const int several = reporttest::sqlite3Value(
        file, QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM Tools_table GROUP BY tools_resGUIDFirstPart, "
                             "tools_resGUIDSecondPart, tools_resNum HAVING COUNT(*) > 1)")).toInt();
    const int twins = reporttest::sqlite3Value(
        file, QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM Result_table GROUP BY res_GUIDFirstPart, "
                             "res_GUIDSecondPart HAVING COUNT(*) > 1)")).toInt();
    EXPECT_EQ(results, 200);
    EXPECT_EQ(twins, 40);
    const int nokTwins = reporttest::sqlite3Value(
        file, QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE res_status=-1 AND res_resNum > %1")
                  .arg(reporttest::kTwinOffset)).toInt();
    EXPECT_GT(nokTwins, 0);
    EXPECT_GT(toolRows, results);
    EXPECT_GT(several, 0);
    EXPECT_GT(reporttest::sqlite3Value(file, QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE res_status=1")).toInt(), 0);
    EXPECT_GT(reporttest::sqlite3Value(file, QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE res_status=-1")).toInt(), 0);
}

// Every kind of selection: the statements bind every placeholder they name and nothing else, the GUID halves as
// text; kinds 5, 7 and 9 give the same statements; a kind of no statement, or too few values, gives none.
TEST(ReportStatementsTest, EachKindBindsWhatItNames)
{
    const QVariantList values = {QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W"), 4, 2, 3,
                                 QVariant(qulonglong(1234567890123ULL)), QVariant(qulonglong(98765ULL))};
    for (int kind = -1; kind <= 12; ++kind) {
        SCOPED_TRACE(kind);
        const bool hasStatement = kind >= 1 && kind <= 11;
        const ReportStatements::Statement results = ReportStatements::results(kind, values, -1);
        const ReportStatements::Statement stops = ReportStatements::stopSources(kind, values);
        const ReportStatements::Statement stopRows = ReportStatements::stopSourceRows(kind, values);
        ASSERT_EQ(stopRows.isValid(), hasStatement);
        ASSERT_EQ(results.isValid(), hasStatement);
        ASSERT_EQ(stops.isValid(), hasStatement);
        if (!hasStatement)
            continue;
        const QStringList resultNames = results.boundValues.keys();
        const QStringList stopNames = stops.boundValues.keys();
        EXPECT_EQ(placeholdersOf(results.text), QSet<QString>(resultNames.begin(), resultNames.end()));
        EXPECT_EQ(placeholdersOf(stops.text), QSet<QString>(stopNames.begin(), stopNames.end()));
        EXPECT_EQ(stopRows.boundValues, stops.boundValues);
        EXPECT_EQ(placeholdersOf(stopRows.text), placeholdersOf(stops.text));
        EXPECT_EQ(results.boundValues.value(QStringLiteral(":status")), QVariant(-1));
        EXPECT_FALSE(stops.boundValues.contains(QStringLiteral(":status")));
        for (const ReportStatements::Statement* statement : {&results, &stops}) {
            for (const char* half : {":psetGUID1", ":psetGUID2"}) {
                if (statement->boundValues.contains(QLatin1String(half))) {
                    EXPECT_EQ(statement->boundValues.value(QLatin1String(half)).userType(), QMetaType::QString);
                }
            }
        }
        // One value short of what the kind reads: no statement.
        static const int valuesRead[12] = {0, 1, 2, 3, 4, 5, 6, 5, 7, 5, 6, 8};
        const int needed = valuesRead[kind];
        EXPECT_FALSE(ReportStatements::results(kind, values.mid(0, needed - 1), 1).isValid());
        EXPECT_TRUE(ReportStatements::results(kind, values.mid(0, needed), 1).isValid());
    }
    EXPECT_EQ(ReportStatements::results(11, values, 1).boundValues.value(QStringLiteral(":psetGUID1")),
              QVariant(QStringLiteral("1234567890123")));
    for (const int kind : {7, 9}) {
        EXPECT_EQ(ReportStatements::results(kind, values, 1).text, ReportStatements::results(5, values, 1).text);
        EXPECT_EQ(ReportStatements::results(kind, values, 1).boundValues, ReportStatements::results(5, values, 1).boundValues);
        EXPECT_EQ(ReportStatements::stopSources(kind, values).text, ReportStatements::stopSources(5, values).text);
    }
}

// On the made database the former statements (joined rows counted; the stop sources' tool rows joined on the
// GUID halves only) count a result once per tool row and a tool row once per twin: the report's own statements
// give each result once and each tool row once, as sqlite3 counts them independently.
TEST(ReportStatementsTest, CountResultsAndToolRowsOnceWhereTheFormerStatementsDidNot)
{
    const QString file = reporttest::madeResults();
    ASSERT_FALSE(file.isEmpty());
    const QString formerCount = QStringLiteral(
        "SELECT COUNT(res_status) AS ResNumber FROM Result_table JOIN Controllers_table ON "
        "ctrl_uniqueIdentifier=res_cUniqueIdentifier JOIN Tools_table ON tools_resGUIDFirstPart=res_GUIDFirstPart AND "
        "tools_resGUIDSecondPart=res_GUIDSecondPart AND tools_resNum=res_resNum WHERE ctrl_uniqueIdentifier=1 AND "
        "res_status=1");
    const QString formerStops = QStringLiteral(
        "SELECT COUNT(*) FROM Controllers_table JOIN Tools_table ON ctrl_uniqueIdentifier=tools_cUniqueIdentifier JOIN "
        "Result_table ON ctrl_uniqueIdentifier=res_cUniqueIdentifier AND res_GUIDFirstPart=tools_resGUIDFirstPart AND "
        "res_GUIDSecondPart=tools_resGUIDSecondPart WHERE ctrl_uniqueIdentifier=1");
    const QList<reporttest::Selection> selections = reporttest::selections(file);
    ASSERT_GE(selections.size(), 4);
    const reporttest::Selection& controller = selections.at(3);
    const int results = reporttest::sqlite3Value(
        file, QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(reporttest::selectedResults(controller, 1))).toInt();
    const int toolRows = reporttest::sqlite3Value(
        file, QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(reporttest::selectedToolRows(controller))).toInt();
    EXPECT_GT(reporttest::sqlite3Value(file, formerCount).toInt(), results);
    EXPECT_GT(reporttest::sqlite3Value(file, formerStops).toInt(), toolRows);

    // The report's statements with their values written in, run by sqlite3.
    const auto written = [](ReportStatements::Statement statement) {
        QString text = statement.text;
        for (auto it = statement.boundValues.constBegin(); it != statement.boundValues.constEnd(); ++it) {
            const QString value = it.value().userType() == QMetaType::QString ? reporttest::quoted(it.value().toString())
                                                                               : it.value().toString();
            text.replace(QRegularExpression(QRegularExpression::escape(it.key()) + QStringLiteral("\\b")), value);
        }
        return ReportStatements::countOf(text);
    };
    EXPECT_EQ(reporttest::sqlite3Value(file, written(ReportStatements::results(controller.kind, controller.values, 1))).toInt(),
              results);
    EXPECT_EQ(reporttest::sqlite3Value(file, written(ReportStatements::stopSources(controller.kind, controller.values))).toInt(),
              toolRows);
    EXPECT_EQ(reporttest::sqlite3Value(file, written(ReportStatements::stopSourceRows(controller.kind, controller.values))).toInt(),
              toolRows);
}
