#include "ReportTestSupport.h"

#include "report/ReportStatements.h"
#include "report/StopSrcReportThread.h"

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

// The statement, extra appended, with its values written in for the sqlite3 program.
QString writtenIn(const ReportStatements::Statement& statement, const QString& extra = QString())
{
    QString text = statement.text + extra;
    for (auto it = statement.boundValues.constBegin(); it != statement.boundValues.constEnd(); ++it) {
        const QString value = it.value().userType() == QMetaType::QString ? reporttest::quoted(it.value().toString())
                                                                          : it.value().toString();
        text.replace(QRegularExpression(QRegularExpression::escape(it.key()) + QStringLiteral("\\b")), value);
    }
    return text;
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
    const int several
        = reporttest::sqlite3Value(
              file, QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM Tools_table GROUP BY tools_resGUIDFirstPart, "
                                   "tools_resGUIDSecondPart, tools_resNum HAVING COUNT(*) > 1)"))
              .toInt();
    const int twins = reporttest::sqlite3Value(
                          file,
                          QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM Result_table GROUP BY res_GUIDFirstPart, "
                                         "res_GUIDSecondPart HAVING COUNT(*) > 1)"))
                          .toInt();
    EXPECT_EQ(results, 200);
    EXPECT_EQ(twins, 40);
    const int nokTwins = reporttest::sqlite3Value(
                             file,
                             QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE res_status=-1 AND res_resNum > %1")
                                 .arg(reporttest::kTwinOffset))
                             .toInt();
    EXPECT_GT(nokTwins, 0);
    EXPECT_GT(toolRows, results);
    EXPECT_GT(several, 0);
    EXPECT_GT(
        reporttest::sqlite3Value(file, QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE res_status=1")).toInt(),
        0);
    EXPECT_GT(
        reporttest::sqlite3Value(file, QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE res_status=-1")).toInt(),
        0);
}

// Every kind of selection: the statements bind every placeholder they name and nothing else, the GUID halves as
// text; kinds 5, 7 and 9 give the same statements; a kind of no statement, or too few values, gives none.
TEST(ReportStatementsTest, EachKindBindsWhatItNames)
{
    const QVariantList values = {QStringLiteral("F"),
                                 QStringLiteral("L"),
                                 QStringLiteral("W"),
                                 4,
                                 2,
                                 3,
                                 QVariant(qulonglong(1234567890123ULL)),
                                 QVariant(qulonglong(98765ULL))};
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
        EXPECT_EQ(ReportStatements::results(kind, values, 1).boundValues,
                  ReportStatements::results(5, values, 1).boundValues);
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
                            file,
                            QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(reporttest::selectedResults(controller, 1)))
                            .toInt();
    const int toolRows = reporttest::sqlite3Value(
                             file,
                             QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(reporttest::selectedToolRows(controller)))
                             .toInt();
    EXPECT_GT(reporttest::sqlite3Value(file, formerCount).toInt(), results);
    EXPECT_GT(reporttest::sqlite3Value(file, formerStops).toInt(), toolRows);

    // The report's statements with their values written in, run by sqlite3.
    const auto written = [](const ReportStatements::Statement& statement) {
        return ReportStatements::countOf(writtenIn(statement));
    };
    EXPECT_EQ(reporttest::sqlite3Value(file, written(ReportStatements::results(controller.kind, controller.values, 1)))
                  .toInt(),
              results);
    EXPECT_EQ(reporttest::sqlite3Value(file, written(ReportStatements::stopSources(controller.kind, controller.values)))
                  .toInt(),
              toolRows);
    EXPECT_EQ(
        reporttest::sqlite3Value(file, written(ReportStatements::stopSourceRows(controller.kind, controller.values)))
            .toInt(),
        toolRows);
}

// Every kind of selection, plain and filtered on spindle 1 (the second tool): the counts of one pass over the statuses and the
// stop-source weights summed from the result rows of the tool rows are those of the former shapes, a count per
// status and a window over each result's tool rows, as sqlite3 gives them.
TEST(ReportStatementsTest, OnePassGivesTheFiguresOfTheFormerStatements)
{
    const QString file = reporttest::madeResults();
    ASSERT_FALSE(file.isEmpty());
    const auto written = [](const ReportStatements::Statement& statement, const QString& extra) {
        return writtenIn(statement, extra);
    };
    const QList<reporttest::Selection> selections = reporttest::selections(file);
    ASSERT_EQ(selections.size(), 11);
    for (const QString& extra : {QString(), QStringLiteral(" AND (tools_spindleID=1)")}) {
        for (const reporttest::Selection& selection : selections) {
            SCOPED_TRACE((selection.name + extra).toStdString());
            QMap<int, int> byStatus;
            for (const QString& row : reporttest::sqlite3Rows(
                     file, ReportStatements::countByStatusOf(
                               written(ReportStatements::statuses(selection.kind, selection.values), extra))))
                byStatus.insert(row.section(QLatin1Char('|'), 0, 0).toInt(), row.section(QLatin1Char('|'), 1).toInt());
            for (const int status : {-1, 1})
                EXPECT_EQ(byStatus.value(status),
                          reporttest::sqlite3Value(
                              file, ReportStatements::countOf(written(
                                        ReportStatements::results(selection.kind, selection.values, status), extra)))
                              .toInt())
                    << status;

            ReportStatements::Statement stops = ReportStatements::stopSources(selection.kind, selection.values);
            std::vector<std::pair<qint64, int>> rows;
            for (const QString& row : reporttest::sqlite3Rows(file, written(stops, extra))) {
                const QStringList cells = row.split(QLatin1Char('|'));
                ASSERT_EQ(cells.size(), 2);
                rows.emplace_back(cells[1].toLongLong(), cells[0].toInt());
            }
            const QMap<int, double> weights = StopSrcReportThread::weights(rows);
            // The former statement: the number of tool rows of each result by a window over them.
            stops.text.replace(QStringLiteral(", Result_table.rowid AS ResultRow"),
                               QStringLiteral(", COUNT(*) OVER (PARTITION BY res_GUIDFirstPart, res_GUIDSecondPart, "
                                              "res_resNum) AS ToolRows"));
            const QStringList formerWeights = reporttest::sqlite3Rows(
                file, QStringLiteral("SELECT ResNumber, SUM(1.0/ToolRows) FROM (%1) GROUP BY ResNumber")
                          .arg(written(stops, extra)));
            if (extra.isEmpty()) {
                ASSERT_FALSE(formerWeights.isEmpty());
            }
            ASSERT_EQ(formerWeights.size(), weights.size());
            for (const QString& row : formerWeights) {
                const QStringList cells = row.split(QLatin1Char('|'));
                EXPECT_NEAR(weights.value(cells[0].toInt(), -1.0), cells[1].toDouble(), 1e-9) << cells[0].toStdString();
            }
        }
    }
}
