#include "report/ReportStatements.h"

#include <QStringList>

namespace {

// The results of a statement, each once without DISTINCT (the controller is one row by its key). A spindle's or a
// tool's results of the unit are walked on an index of the unit in the order of their numbers, and each is tested
// for a tool row of the selection (kReportToolRowOfResult). Probing every result's tool rows by its GUID, as the
// join does, reads one random page of IDX_TOOLS_RESULT per result.
const char* const kReportUnitResultsFrom
    = " FROM Result_table JOIN Controllers_table ON ctrl_uniqueIdentifier=res_cUniqueIdentifier";

// Whether the result has a tool row of the spindle (%1: the tool row's own conditions, the serial's included, and
// the mark of the profile's filters on tool rows). Looked for first among the tool rows of the result's own
// controller, unit and spindle with its number (IDX_TOOLS_SPINDLE_NUM: in the order of the walk, one page after
// the other; the unary "+" keeps IDX_TOOLS_RESULT out of it), and only then among all the tool rows of the result
// by its identity (a tool row stored under another unit than its result's, say from an imported file). The first
// are a part of the second: the result is taken exactly when it has such a tool row.
const char* const kReportToolRowOfResult
    = " AND (EXISTS (SELECT 1 FROM Tools_table WHERE tools_cUniqueIdentifier=res_cUniqueIdentifier AND "
      "tools_tuID=res_tuID AND %1 AND tools_resNum=res_resNum AND +tools_resGUIDFirstPart=res_GUIDFirstPart AND "
      "+tools_resGUIDSecondPart=res_GUIDSecondPart) OR EXISTS (SELECT 1 FROM Tools_table WHERE "
      "tools_resGUIDFirstPart=res_GUIDFirstPart AND tools_resGUIDSecondPart=res_GUIDSecondPart AND "
      "tools_resNum=res_resNum AND %1))";

// Whether the result has a tool row (%1: the mark of the profile's filters on tool rows): the results of a place,
// a controller, a unit or a PSet, each once without DISTINCT. Joined over their tool rows, with DISTINCT, the rows
// came in the order of Result_table's row ids, which made the DISTINCT free: the planner read every result rather
// than those of a window of dates through its index.
const char* const kReportAnyToolRowOfResult
    = " AND EXISTS (SELECT 1 FROM Tools_table WHERE tools_resGUIDFirstPart=res_GUIDFirstPart AND "
      "tools_resGUIDSecondPart=res_GUIDSecondPart AND tools_resNum=res_resNum %1)";

// Where the profile's filters on the tool rows go in a spindle's or a tool's statement (a comment: the statement
// runs as it is without them).
const char* const kReportToolRowFiltersMark = "/*tool-row-filters*/";

// What a result is counted as, from the res_status and res_type of a statement's rows: 1 an OK tightening, -1 a
// NOK tightening, -2 a loosening, 3 a batch increment, 4 a batch decrement, anything else nowhere. The storage
// writes -2 for a batch row as for no status and the general status for a loosening: the type tells them apart. A
// row without a type (stored before the type was) is counted by its status alone.
const char* const kReportCountedStatus
    = "CASE WHEN res_type IS NULL OR res_type=1 THEN res_status WHEN res_type=2 THEN -2 WHEN res_type IN (3, 4) THEN "
      "res_type END";

// The tool rows of the results, joined on the result's GUID halves and number, each with the row of its result
// (the result column: counting the rows goes without it).
const char* const kReportStopSourcesSelect = "SELECT tools_stopReason AS ResNumber";
const char* const kReportStopSourcesResult = ", Result_table.rowid AS ResultRow";
const char* const kReportStopSourcesFrom
    = " FROM Controllers_table JOIN Tools_table ON ctrl_uniqueIdentifier=tools_cUniqueIdentifier "
      "JOIN Result_table ON ctrl_uniqueIdentifier=res_cUniqueIdentifier AND res_GUIDFirstPart=tools_resGUIDFirstPart "
      "AND res_GUIDSecondPart=tools_resGUIDSecondPart AND res_resNum=tools_resNum";
// A spindle's or a tool's: its tool rows first (CROSS JOIN: left to choose, the planner takes the results of a date
// filter first and walks all of the spindle's tool rows for each of them, as it rates four equal columns of
// IDX_TOOLS_SPINDLE above the three of IDX_TOOLS_RESULT), and each one's result by its row, looked for first among
// the results of the tool row's own controller and unit with its number (IDX_RESULT_UNIT_NUM: in the order of the
// walk, one page after the other; the unary "+" keeps the key's index out of it) and only then by its key (a tool
// row stored under another unit than its result's). The key is the result's primary key: both find the same row,
// and the join's own conditions still hold on it. Found by the key alone, the results of a tool at ten million
// results were random pages of the key's index, one per tool row.
const char* const kReportStopSourcesFromTools
    = " FROM Controllers_table JOIN Tools_table ON ctrl_uniqueIdentifier=tools_cUniqueIdentifier "
      "CROSS JOIN Result_table ON Result_table.rowid=COALESCE((SELECT rowid FROM Result_table WHERE "
      "res_cUniqueIdentifier=tools_cUniqueIdentifier AND res_tuID=tools_tuID AND res_resNum=tools_resNum AND "
      "+res_GUIDFirstPart=tools_resGUIDFirstPart AND +res_GUIDSecondPart=tools_resGUIDSecondPart), (SELECT rowid "
      "FROM Result_table WHERE res_GUIDFirstPart=tools_resGUIDFirstPart AND res_GUIDSecondPart=tools_resGUIDSecondPart "
      "AND res_resNum=tools_resNum)) AND ctrl_uniqueIdentifier=res_cUniqueIdentifier AND "
      "res_GUIDFirstPart=tools_resGUIDFirstPart AND res_GUIDSecondPart=tools_resGUIDSecondPart AND "
      "res_resNum=tools_resNum";

// The tool rows of the selection without their results: counted for the progress of the stop sources.
const char* const kReportStopSourceEstimate
    = "SELECT COUNT(*) AS ResNumber FROM Controllers_table JOIN Tools_table ON ctrl_uniqueIdentifier=tools_cUniqueIdentifier";

// A placeholder of a kind's condition and the index of its value in the selection's values.
struct ReportPlaceholder {
    const char* name;
    int index;
    bool text; // bound as text (the stored GUID halves)
};

// The placeholders of a kind, in the order its conditions name them; empty for a kind of no statement.
QList<ReportPlaceholder> reportPlaceholders(int kind)
{
    switch (kind) {
    case 1:
        return {{":fact", 0, false}};
    case 2:
        return {{":fact", 0, false}, {":asLine", 1, false}};
    case 3:
        return {{":fact", 0, false}, {":asLine", 1, false}, {":workingArea", 2, false}};
    case 4:
        return {{":cid", 3, false}};
    case 5:
    case 7:
    case 9:
        return {{":cid", 3, false}, {":tuID", 4, false}};
    case 6:
        return {{":cid", 3, false}, {":tuID", 4, false}, {":sID", 5, false}};
    case 8:
        return {{":cid", 3, false}, {":tuID", 4, false}, {":sID", 5, false}, {":toolSerial", 6, false}};
    case 10:
        return {{":cid", 3, false}, {":tuID", 4, false}, {":psetID", 5, false}};
    case 11:
        return {{":cid", 3, false}, {":psetGUID1", 6, true}, {":psetGUID2", 7, true}};
    default:
        return {};
    }
}

// The kind's condition on the result or on the tool row, without its " WHERE " and the status.
QString reportCondition(int kind, bool onTools)
{
    const QString unit = onTools ? QStringLiteral("tools_tuID=:tuID") : QStringLiteral("res_tuID=:tuID");
    switch (kind) {
    case 1:
        return QStringLiteral("ctrl_factory=:fact");
    case 2:
        return QStringLiteral("ctrl_factory=:fact AND ctrl_assemblyLine=:asLine");
    case 3:
        return QStringLiteral("ctrl_factory=:fact AND ctrl_assemblyLine=:asLine AND ctrl_workingArea=:workingArea");
    case 4:
        return QStringLiteral("ctrl_uniqueIdentifier=:cid");
    case 5:
    case 7:
    case 9:
        return QStringLiteral("ctrl_uniqueIdentifier=:cid AND ") + unit;
    case 6:
        return QStringLiteral("ctrl_uniqueIdentifier=:cid AND ") + unit + QStringLiteral(" AND tools_spindleID=:sID");
    case 8:
        return QStringLiteral("ctrl_uniqueIdentifier=:cid AND ") + unit
               + QStringLiteral(" AND tools_spindleID=:sID AND tools_spindleSerial=:toolSerial");
    case 10:
        return QStringLiteral("ctrl_uniqueIdentifier=:cid AND ") + unit
               + (onTools ? QStringLiteral(" AND tools_psetNum=:psetID") : QStringLiteral(" AND res_psetNum=:psetID"));
    case 11:
        return onTools ? QStringLiteral("ctrl_uniqueIdentifier=:cid AND tools_psetGUIDFirstPart=:psetGUID1 AND "
                                        "tools_psetGUIDSecondPart=:psetGUID2")
                       : QStringLiteral("ctrl_uniqueIdentifier=:cid AND res_psetGUIDFirstPart=:psetGUID1 AND "
                                        "res_psetGUIDSecondPart=:psetGUID2");
    default:
        return QString();
    }
}

// The condition of a place's (kinds 1 to 3) tool rows, its controllers named by their keys: each controller's tool
// rows are then a range of IDX_TOOLS_SPINDLE_NUM (under a window of dates, each one's results a range of its date
// index), where the join's condition on the controllers' names reads every tool row of the file in the table's
// order. The join stays (the profile's filters on the controller); it selects the same rows. Empty for another kind.
QString reportPlaceToolRows(int kind)
{
    if (kind < 1 || kind > 3)
        return QString();
    return QStringLiteral(" WHERE tools_cUniqueIdentifier IN (SELECT ctrl_uniqueIdentifier FROM Controllers_table "
                          "WHERE ")
           + reportCondition(kind, false) + QLatin1Char(')');
}

// Whether the kind's results are those of one spindle (6) or tool (8) of a unit.
bool reportOfOneSpindle(int kind)
{
    return kind == 6 || kind == 8;
}

// The results of the kind, each once, with the select list (e.g. "Result_table.rowid AS ResultRow"), of the status
// :status when withStatus: those of the kind's condition that have a tool row (a result with several is one row), a
// spindle's or a tool's those of its unit that have a tool row of it.
QString reportResultsText(int kind, const QString& selectList, bool withStatus)
{
    const QString status = withStatus ? QStringLiteral(" AND res_status=:status") : QString();
    if (!reportOfOneSpindle(kind)) {
        // A place's results are those of its controllers, named by their keys: the planner can then walk the
        // controllers' indexes (their dates, say) one controller after the other, which it did not do from the
        // join's condition on the controllers' names. The join stays for the profile's filters on the controller.
        QString condition = reportCondition(kind, false);
        if (kind >= 1 && kind <= 3)
            condition = QStringLiteral(
                            "res_cUniqueIdentifier IN (SELECT ctrl_uniqueIdentifier FROM Controllers_table WHERE ")
                        + condition + QLatin1Char(')');
        return QStringLiteral("SELECT ") + selectList + QLatin1String(kReportUnitResultsFrom)
               + QStringLiteral(" WHERE ") + condition + status
               + QString::fromLatin1(kReportAnyToolRowOfResult).arg(QLatin1String(kReportToolRowFiltersMark));
    }
    QString toolRow = QStringLiteral("tools_spindleID=:sID");
    if (kind == 8)
        toolRow += QStringLiteral(" AND tools_spindleSerial=:toolSerial");
    toolRow += QLatin1Char(' ') + QLatin1String(kReportToolRowFiltersMark);
    return QStringLiteral("SELECT ") + selectList + QLatin1String(kReportUnitResultsFrom)
           + QStringLiteral(" WHERE ctrl_uniqueIdentifier=:cid AND res_tuID=:tuID") + status
           + QString::fromLatin1(kReportToolRowOfResult).arg(toolRow);
}

} // namespace

QString ReportStatements::toolRowFiltersMark()
{
    return QLatin1String(kReportToolRowFiltersMark);
}

QString ReportStatements::resultCondition(int kind)
{
    const QString condition = reportCondition(kind, false);
    return condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition;
}

QString ReportStatements::statusCondition(int kind)
{
    const QString condition = resultCondition(kind);
    return condition.isEmpty() ? QString() : condition + QStringLiteral(" AND res_status=:status");
}

QString ReportStatements::toolCondition(int kind)
{
    const QString condition = reportCondition(kind, true);
    return condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition;
}

QMap<QString, QVariant> ReportStatements::conditionValues(int kind, const QVariantList& values)
{
    QMap<QString, QVariant> bound;
    for (const ReportPlaceholder& placeholder : reportPlaceholders(kind)) {
        if (placeholder.index >= values.size())
            return {};
        const QVariant& value = values.at(placeholder.index);
        bound.insert(QLatin1String(placeholder.name), placeholder.text ? QVariant(value.toString()) : value);
    }
    return bound;
}

ReportStatements::Statement ReportStatements::results(int kind, const QVariantList& values, int status)
{
    Statement statement;
    statement.boundValues = conditionValues(kind, values);
    if (statement.boundValues.isEmpty())
        return {};
    statement.text = reportResultsText(kind, QStringLiteral("res_GUIDFirstPart, res_GUIDSecondPart, res_resNum"), true);
    statement.boundValues.insert(QStringLiteral(":status"), status);
    return statement;
}

ReportStatements::Statement ReportStatements::resultRows(int kind, const QVariantList& values, int status)
{
    Statement statement = results(kind, values, status);
    if (statement.isValid())
        statement.text = reportResultsText(kind, QStringLiteral("Result_table.rowid AS ResultRow"), true);
    return statement;
}

ReportStatements::Statement ReportStatements::statuses(int kind, const QVariantList& values)
{
    Statement statement;
    statement.boundValues = conditionValues(kind, values);
    if (statement.boundValues.isEmpty())
        return {};
    statement.text = reportResultsText(kind, QStringLiteral("Result_table.rowid AS ResultRow, res_status, res_type"),
                                       false);
    return statement;
}

ReportStatements::Statement ReportStatements::stopSources(int kind, const QVariantList& values, bool byControllers)
{
    Statement statement = stopSourceStatement(kind, values, true);
    if (statement.isValid() && byControllers && !reportPlaceToolRows(kind).isEmpty())
        statement.text.replace(statement.text.size() - toolCondition(kind).size(), toolCondition(kind).size(),
                               reportPlaceToolRows(kind));
    return statement;
}

ReportStatements::Statement ReportStatements::stopSourceRows(int kind, const QVariantList& values)
{
    return stopSourceStatement(kind, values, false);
}

ReportStatements::Statement ReportStatements::stopSourceEstimate(int kind, const QVariantList& values)
{
    Statement statement = stopSourceRows(kind, values);
    if (statement.isValid()) {
        const QString place = reportPlaceToolRows(kind);
        statement.text = QLatin1String(kReportStopSourceEstimate) + (place.isEmpty() ? toolCondition(kind) : place);
    }
    return statement;
}

ReportStatements::Statement ReportStatements::fileToolRows()
{
    Statement statement;
    statement.text = QStringLiteral("SELECT MAX(rowid) AS ResNumber FROM Tools_table");
    return statement;
}

ReportStatements::Statement ReportStatements::stopSourceStatement(int kind, const QVariantList& values, bool toolRows)
{
    Statement statement;
    statement.boundValues = conditionValues(kind, values);
    if (statement.boundValues.isEmpty())
        return {};
    statement.text = QLatin1String(kReportStopSourcesSelect)
                     + (toolRows ? QLatin1String(kReportStopSourcesResult) : QLatin1String())
                     + QLatin1String(reportOfOneSpindle(kind) ? kReportStopSourcesFromTools : kReportStopSourcesFrom)
                     + toolCondition(kind);
    return statement;
}

ReportStatements::Statement ReportStatements::placeControllers(int kind, const QVariantList& values)
{
    if (kind < 1 || kind > 3)
        return {};
    Statement statement;
    statement.boundValues = conditionValues(kind, values);
    if (statement.boundValues.isEmpty())
        return {};
    statement.text = QStringLiteral("SELECT ctrl_uniqueIdentifier FROM Controllers_table WHERE ")
                     + reportCondition(kind, false) + QStringLiteral(" ORDER BY ctrl_uniqueIdentifier");
    return statement;
}

QVariantList ReportStatements::controllerValues(const QVariantList& placeValues, const QVariant& controller)
{
    return {placeValues.value(0), placeValues.value(1), placeValues.value(2), controller};
}

ReportStatements::Statement ReportStatements::resultUnits(const QVariant& controller)
{
    // Each step seeks the next unit above the last on IDX_RESULT_VIEW_COUNT or IDX_RESULT_UNIT_NUM: a DISTINCT
    // would walk every result of the controller. -1e999 is below every number; a text sorts above them all.
    Statement statement;
    statement.text = QStringLiteral(
        "WITH RECURSIVE resultUnits(unit) AS (SELECT (SELECT res_tuID FROM Result_table WHERE res_cUniqueIdentifier=:cid "
        "AND res_tuID>=-1e999 ORDER BY res_tuID LIMIT 1) UNION ALL SELECT (SELECT res_tuID FROM Result_table WHERE "
        "res_cUniqueIdentifier=:cid AND res_tuID>unit ORDER BY res_tuID LIMIT 1) FROM resultUnits WHERE unit IS NOT NULL) "
        "SELECT unit FROM resultUnits WHERE unit IS NOT NULL");
    statement.boundValues.insert(QStringLiteral(":cid"), controller);
    return statement;
}

ReportStatements::Statement ReportStatements::numberBounds(const QVariant& controller, const QVariant& unit)
{
    Statement statement;
    const QString numbers = QStringLiteral(
        "SELECT res_resNum FROM Result_table WHERE res_cUniqueIdentifier=:cid AND res_tuID IS :unit AND res_resNum "
        "BETWEEN -1e999 AND 1e999 ORDER BY res_resNum");
    statement.text = QStringLiteral("SELECT (") + numbers + QStringLiteral(" LIMIT 1) AS lowest, (") + numbers
                     + QStringLiteral(" DESC LIMIT 1) AS highest");
    statement.boundValues.insert(QStringLiteral(":cid"), controller);
    statement.boundValues.insert(QStringLiteral(":unit"), unit);
    return statement;
}

ReportStatements::Statement ReportStatements::dayBounds(const QVariant& controller, bool ofUnit, const QVariant& unit)
{
    Statement statement;
    const QString days = QStringLiteral("SELECT date(res_date) FROM Result_table WHERE res_cUniqueIdentifier=:cid")
                         + (ofUnit ? QStringLiteral(" AND res_tuID IS :unit") : QString());
    statement.text = QStringLiteral("SELECT (") + days
                     + QStringLiteral(" AND date(res_date)>=:first ORDER BY date(res_date) LIMIT 1) AS lowest, (")
                     + days
                     + QStringLiteral(" AND date(res_date)<=:last ORDER BY date(res_date) DESC LIMIT 1) AS highest");
    statement.boundValues.insert(QStringLiteral(":cid"), controller);
    if (ofUnit)
        statement.boundValues.insert(QStringLiteral(":unit"), unit);
    return statement;
}

ReportStatements::Statement ReportStatements::numberPart(const Statement& statuses, const QVariant& unit,
                                                         bool nullNumbers, const QVariant& from, const QVariant& below)
{
    Statement part = statuses;
    if (!part.isValid())
        return part;
    if (unit.isValid()) {
        part.text += QStringLiteral(" AND res_tuID IS :partUnit");
        part.boundValues.insert(QStringLiteral(":partUnit"), unit);
    }
    if (nullNumbers) {
        part.text += QStringLiteral(" AND res_resNum IS NULL");
        return part;
    }
    if (from.isValid()) {
        part.text += QStringLiteral(" AND res_resNum>=:partFrom");
        part.boundValues.insert(QStringLiteral(":partFrom"), from);
    }
    if (below.isValid()) {
        part.text += QStringLiteral(" AND res_resNum<:partBelow");
        part.boundValues.insert(QStringLiteral(":partBelow"), below);
    }
    return part;
}

QString ReportStatements::countedStatus()
{
    return QLatin1String(kReportCountedStatus);
}

QString ReportStatements::countByStatusOf(const QString& statement)
{
    return QStringLiteral("SELECT ") + countedStatus()
           + QStringLiteral(" AS CountedStatus, COUNT(*) AS ResNumber FROM (") + statement
           + QStringLiteral(") GROUP BY CountedStatus");
}

QString ReportStatements::countOf(const QString& statement)
{
    return QStringLiteral("SELECT COUNT(*) AS ResNumber FROM (") + statement + QLatin1Char(')');
}
