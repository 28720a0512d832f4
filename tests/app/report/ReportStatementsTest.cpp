#include "ReportTestSupport.h"

#include "report/ReportRequestThread.h"
#include "report/ReportStatements.h"
#include "report/StopSrcReportThread.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <algorithm>

namespace {

QSet<QString> placeholdersOf(const QString& text)
{
    QSet<QString> names;
    static const QRegularExpression placeholder(QStringLiteral(":[A-Za-z0-9_]+"));
    for (auto match = placeholder.globalMatch(text); match.hasNext();)
        names.insert(match.next().captured(0));
    return names;
}

// The statement, extra appended, with its values written in for the sqlite3 program. A condition on the tool rows
// goes where the statement takes the tool rows' filters, when it holds their mark, as the report thread writes it.
QString writtenIn(const ReportStatements::Statement& statement, const QString& extra = QString())
{
    QString text = statement.text;
    if (text.contains(ReportStatements::toolRowFiltersMark()) && extra.contains(QLatin1String("tools_")))
        text.replace(ReportStatements::toolRowFiltersMark(), extra);
    else
        text += extra;
    for (auto it = statement.boundValues.constBegin(); it != statement.boundValues.constEnd(); ++it) {
        const QString value = it.value().userType() == QMetaType::QString ? reporttest::quoted(it.value().toString())
                                                                          : it.value().toString();
        text.replace(QRegularExpression(QRegularExpression::escape(it.key()) + QStringLiteral("\\b")), value);
    }
    return text;
}

// The report threads' own preparation of a filtered statement.
class ReportBuilder : public ReportRequestThread {
public:
    using ReportRequestThread::prepareFiltered;
};

// The rows the statement gives with the request's filters as the report threads prepare them, each row's columns
// joined by "|", sorted.
QStringList preparedRows(QSqlDatabase& db, const ReportStatements::Statement& statement, const ReportRequest& request)
{
    QSqlQuery query(db);
    EXPECT_TRUE(ReportBuilder::prepareFiltered(query, statement, request));
    EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString() << "\n" << query.lastQuery().toStdString();
    QStringList rows;
    while (query.next()) {
        QStringList cells;
        for (int i = 0; i < query.record().count(); ++i)
            cells << query.value(i).toString();
        rows << cells.join(QLatin1Char('|'));
    }
    std::sort(rows.begin(), rows.end());
    return rows;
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

// A spindle's and a tool's results, statuses, NOK results and stop sources, and those of the places and PSets, give
// row for row what the join over their tool rows gives, the profile's filters on the results and on the tool rows
// with them, on a file whose tool rows are not all as the storage writes them: tool rows of the spindle stored under
// another unit or controller than their result's, a second tool row of the spindle for a result, the spindle's
// serial changed midway, and results without a tool row.
TEST(ReportStatementsTest, SpindleAndToolResultsAgreeWithTheJoinOverForeignToolRows)
{
    QTemporaryDir folder;
    const reporttest::ForeignToolRows made = reporttest::madeForeignToolRows(folder);
    ASSERT_FALSE(made.serial.isEmpty());
    const QString foreignRows = QStringLiteral(
        "INSERT INTO Tools_table (tools_resGUIDFirstPart, tools_resGUIDSecondPart, tools_resNum, "
        "tools_cUniqueIdentifier, tools_tuID, tools_spindleID, tools_spindleSerial) SELECT res_GUIDFirstPart, "
        "res_GUIDSecondPart, res_resNum, 1, 2, 1, 'FOREIGN' FROM Result_table WHERE res_cUniqueIdentifier=1 AND "
        "res_tuID=1 ORDER BY res_resNum DESC LIMIT 7");
    apptest::runSql(
        made.path,
        {// Spindle 1 of unit 2 with a serial of its own for results of unit 1: only these name that serial.
         foreignRows,
         // A second tool row of the spindle for one of its own results.
         QStringLiteral("INSERT INTO Tools_table SELECT * FROM Tools_table WHERE tools_cUniqueIdentifier=1 AND "
                        "tools_tuID=1 AND tools_spindleID=1 ORDER BY tools_resNum LIMIT 1"),
         // The serial of spindle 1 of unit 1 changed midway.
         QStringLiteral("UPDATE Tools_table SET tools_spindleSerial='CHANGED' WHERE tools_cUniqueIdentifier=1 AND "
                        "tools_tuID=1 AND tools_spindleID=1 AND tools_resNum>(SELECT AVG(tools_resNum) FROM "
                        "Tools_table WHERE tools_cUniqueIdentifier=1 AND tools_tuID=1 AND tools_spindleID=1)"),
         // Results of controller 2 without a tool row.
         QStringLiteral("DELETE FROM Tools_table WHERE tools_cUniqueIdentifier=2 AND tools_tuID=2 AND "
                        "tools_resNum IN (SELECT res_resNum FROM Result_table WHERE res_cUniqueIdentifier=2 AND "
                        "res_tuID=2 ORDER BY res_resNum LIMIT 4)")});

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign_tool_rows"));
    db.setDatabaseName(made.path);
    ASSERT_TRUE(db.open());
    {
        const QVariant head = QVariant(QString());
        struct Case {
            const char* name;
            int kind;
            QVariantList values;
        };
        QList<Case> cases = {
            {"spindle 1 of unit 1", 6, {head, head, head, 1, 1, 1}},
            {"spindle 1 of unit 2", 6, {head, head, head, 1, 2, 1}},
            {"tool of unit 1, first serial", 8, {head, head, head, 1, 1, 1, made.serial}},
            {"tool of unit 1, changed serial", 8, {head, head, head, 1, 1, 1, QStringLiteral("CHANGED")}},
            {"tool of unit 1, serial of unit 2's rows", 8, {head, head, head, 1, 1, 1, QStringLiteral("FOREIGN")}},
            {"tool of controller 2", 8, {head, head, head, 2, 2, 1, made.serial}},
        };
        // The places and PSets of controller 1, and controller 2 (whose results have tool rows of controller 1's
        // spindle, and some none).
        QSqlQuery place(db);
        ASSERT_TRUE(place.exec(QStringLiteral(
                        "SELECT ctrl_factory, ctrl_assemblyLine, ctrl_workingArea, res_psetNum, "
                        "res_psetGUIDFirstPart, res_psetGUIDSecondPart FROM Result_table JOIN Controllers_table ON "
                        "ctrl_uniqueIdentifier=res_cUniqueIdentifier WHERE res_cUniqueIdentifier=1 AND res_tuID=1 AND "
                        "res_psetGUIDFirstPart IS NOT NULL LIMIT 1"))
                    && place.next());
        QVariantList of1;
        for (int column = 0; column < 3; ++column)
            of1 << place.value(column);
        of1 << 1 << 1 << place.value(3) << place.value(4) << place.value(5);
        QVariantList of2 = of1;
        of2[3] = 2;
        cases.append({{"factory", 1, of1},
                      {"assembly line", 2, of1},
                      {"working area", 3, of1},
                      {"controller 1", 4, of1},
                      {"controller 2", 4, of2},
                      {"unit 1", 5, of1},
                      {"unit 2 of controller 2", 9, {head, head, head, 2, 2}},
                      {"PSet number", 10, of1},
                      {"PSet", 11, of1}});
        Filter foreignSerial;
        foreignSerial.values.insert(QStringLiteral("Value"), QStringLiteral("FOREIGN"));
        Filter nok;
        nok.values.insert(QStringLiteral("Value"), -1);
        Filter spindles;
        spindles.values.insert(QStringLiteral("Value"), QVariantList{1, 2});
        const QList<QPair<const char*, QMap<QString, Filter>>> profiles = {
            {"no filter", {}},
            {"serial filter", {{QStringLiteral("tools_spindleSerial"), foreignSerial}}},
            {"spindles and status filters",
             {{QStringLiteral("tools_spindleID"), spindles}, {QStringLiteral("res_status"), nok}}},
        };
        // The join's statements as the report wrote them before: each result once by DISTINCT.
        const QString join = QStringLiteral(
            " FROM Result_table JOIN Controllers_table ON ctrl_uniqueIdentifier=res_cUniqueIdentifier JOIN Tools_table "
            "ON tools_resGUIDFirstPart=res_GUIDFirstPart AND tools_resGUIDSecondPart=res_GUIDSecondPart AND "
            "tools_resNum=res_resNum");
        int found = 0;
        int stopsFound = 0;
        for (const Case& c : cases) {
            for (const auto& profile : profiles) {
                SCOPED_TRACE(std::string(c.name) + ", " + profile.first);
                ReportRequest request;
                request.selectionKind = c.kind;
                request.selectionValues = c.values;
                request.filters = profile.second;
                ReportStatements::Statement statuses = ReportStatements::statuses(c.kind, c.values);
                ReportStatements::Statement nokRows = ReportStatements::resultRows(c.kind, c.values, -1);
                ReportStatements::Statement okResults = ReportStatements::results(c.kind, c.values, 1);
                ASSERT_TRUE(statuses.text.contains(ReportStatements::toolRowFiltersMark()));
                const QStringList statusesNow = preparedRows(db, statuses, request);
                const QStringList nokNow = preparedRows(db, nokRows, request);
                const QStringList okNow = preparedRows(db, okResults, request);
                found += statusesNow.size();
                statuses.text = QStringLiteral("SELECT DISTINCT Result_table.rowid AS ResultRow, res_status, res_type")
                                + join + ReportStatements::resultCondition(c.kind);
                nokRows.text = QStringLiteral("SELECT DISTINCT Result_table.rowid AS ResultRow") + join
                               + ReportStatements::statusCondition(c.kind);
                okResults.text = QStringLiteral("SELECT DISTINCT res_GUIDFirstPart, res_GUIDSecondPart, res_resNum")
                                 + join + ReportStatements::statusCondition(c.kind);
                EXPECT_EQ(statusesNow, preparedRows(db, statuses, request));
                EXPECT_EQ(nokNow, preparedRows(db, nokRows, request));
                EXPECT_EQ(okNow, preparedRows(db, okResults, request));
                // The stop sources' tool rows with their results, as the join on the result's key found them.
                ReportStatements::Statement stops = ReportStatements::stopSources(c.kind, c.values);
                const QStringList stopsNow = preparedRows(db, stops, request);
                stopsFound += stopsNow.size();
                stops.text = QStringLiteral("SELECT tools_stopReason AS ResNumber, Result_table.rowid AS ResultRow "
                                            "FROM Controllers_table JOIN Tools_table ON "
                                            "ctrl_uniqueIdentifier=tools_cUniqueIdentifier CROSS JOIN Result_table ON "
                                            "ctrl_uniqueIdentifier=res_cUniqueIdentifier AND "
                                            "res_GUIDFirstPart=tools_resGUIDFirstPart AND "
                                            "res_GUIDSecondPart=tools_resGUIDSecondPart AND res_resNum=tools_resNum")
                             + ReportStatements::toolCondition(c.kind);
                EXPECT_EQ(stopsNow, preparedRows(db, stops, request));
                // A place's read by its controllers: the same rows.
                if (c.kind <= 3) {
                    EXPECT_EQ(stopsNow,
                              preparedRows(db, ReportStatements::stopSources(c.kind, c.values, true), request));
                }
            }
        }
        EXPECT_GT(found, 0);
        EXPECT_GT(stopsFound, 0);
    }
    db.close();
    QSqlDatabase::removeDatabase(QStringLiteral("foreign_tool_rows"));
}
