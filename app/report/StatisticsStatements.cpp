#include "report/StatisticsStatements.h"

#include "report/ReportStatements.h"

namespace {

// The PSet's selection (kind 11) read through the walk of its units and numbers.
const int kStatsPsetByUnits = 111;

struct StatsPlaceholder {
    const char* name;
    int index; // in the selection's values
    bool text; // bound as text (the stored GUID halves)
};

const char* const kStatsResultsHead = "SELECT res_status, res_type, res_date FROM Result_table";
// The storage leaves res_psetGUID empty: the PSet's GUID halves follow the selected columns and key the PSets;
// the result's row id orders them as they were first stored (a word of its own: the filters take a qualified word
// of the statement that names their column for the table's alias). Only the filters read the PSet's columns here:
// the counts join the stored PSet and its unit once per PSet, after the results are summed.
const char* const kStatsPsetsHead
    = "SELECT res_status, res_type, res_psetGUID,res_psetNum,Pset_date,Pset_version,Pset_name,res_psetGUIDFirstPart,"
      "res_psetGUIDSecondPart, Result_table.rowid AS res_rowid FROM (Result_table JOIN PsetInfo_table ON "
      "res_psetGUIDFirstPart=Pset_GUIDFirstPart AND res_psetGUIDSecondPart=Pset_GUIDSecondPart)";

// The counts over the filtered rows, counted by the database, per status counted (%1: the report's expression of
// what a result counts as, over its status and type).
const char* const kStatsResultsCountHead = "SELECT %1 AS counted, COUNT(*) FROM (";
const char* const kStatsResultsCountTail = ") GROUP BY counted";
// The OK and NOK tightenings are summed per PSet over narrow rows; with the one MIN() the number is that of the
// PSet's first stored result. Only then is each PSet joined to its stored date, version and name and to its unit
// (its place in its controller and its stored name), which follow the counts.
const char* const kStatsPsetsCountHead
    = "SELECT g1, g2, firstRow, number, Pset_date, Pset_version, Pset_name, ok, nok, Pset_tuID, tUnint_name FROM "
      "(SELECT res_psetGUIDFirstPart AS g1, res_psetGUIDSecondPart AS g2, MIN(res_rowid) AS firstRow, res_psetNum "
      "AS number, SUM((%1)=1) AS ok, SUM((%1)=-1) AS nok FROM (";
const char* const kStatsPsetsCountTail
    = ") GROUP BY res_psetGUIDFirstPart, res_psetGUIDSecondPart) JOIN PsetInfo_table ON g1=Pset_GUIDFirstPart AND "
      "g2=Pset_GUIDSecondPart LEFT JOIN TighteningUnits_table ON tUnint_cUniqueIdentifier=Pset_cUniqueIdentifier AND "
      "tUnint_ID=Pset_tuID ORDER BY firstRow";

// The results of a spindle (and of a tool of it, %1: the tool row's serial) that its tool rows name, each once
// (an IN list of row ids), read in the order of their rows. The spindle's tool rows are walked on their index,
// and each one's result is looked for first among the results of the tool row's own controller and unit with its
// number (IDX_RESULT_UNIT_NUM: in the order of the walk, one page after the other; the unary "+" keeps the key's
// index out of it) and only then by its key alone (a tool row stored under another unit than its result's). The
// key is the result's primary key: both find the same row. Joined to the tool rows grouped by their results' keys,
// the results were read in the order of their GUIDs, a random page of the file per result.
const char* const kStatsSpindleResults
    = " WHERE Result_table.rowid IN (SELECT COALESCE((SELECT rowid FROM Result_table WHERE "
      "res_cUniqueIdentifier=tools_cUniqueIdentifier AND res_tuID=tools_tuID AND res_resNum=tools_resNum AND "
      "+res_GUIDFirstPart=tools_resGUIDFirstPart AND +res_GUIDSecondPart=tools_resGUIDSecondPart), (SELECT rowid FROM "
      "Result_table WHERE res_GUIDFirstPart=tools_resGUIDFirstPart AND res_GUIDSecondPart=tools_resGUIDSecondPart AND "
      "res_resNum=tools_resNum)) FROM Tools_table WHERE tools_cUniqueIdentifier=:cid AND tools_tuID=:tuID AND "
      "tools_spindleID=:sID%1)";

// The units and PSet numbers that results naming a PSet were stored with, one row each (c, u, n), walked through
// IDX_RESULT_UNIT_PSET one step a row as the controllers tree walks it: a PSet's results are then found by the
// whole of that index's key in each unit and number, wherever they were stored, where no index leads by the PSet's
// GUID alone. A missing controller, unit or number sorts first in the index and is stepped over as the others.
// The CROSS JOIN keeps the walk outermost: the planner, without statistics of the file, would walk the index.
const char* const kStatsPsetUnits
    = "(WITH RECURSIVE psetUnits(c, u, n) AS (SELECT * FROM (SELECT res_cUniqueIdentifier, res_tuID, res_psetNum+0 FROM "
      "Result_table WHERE res_psetGUIDFirstPart IS NOT NULL ORDER BY res_cUniqueIdentifier, res_tuID, res_psetNum+0 "
      "LIMIT 1) UNION ALL SELECT r.res_cUniqueIdentifier, r.res_tuID, r.res_psetNum+0 FROM psetUnits JOIN Result_table "
      "AS r ON r.rowid=COALESCE((SELECT rowid FROM Result_table WHERE res_cUniqueIdentifier IS c AND res_tuID IS u "
      "AND res_psetNum+0>coalesce(n, -1e999) AND res_psetGUIDFirstPart IS NOT NULL ORDER BY res_psetNum+0 LIMIT 1), "
      "(SELECT rowid FROM Result_table WHERE res_cUniqueIdentifier IS c AND res_tuID>coalesce(u, -1e999) AND "
      "res_psetGUIDFirstPart IS NOT NULL ORDER BY res_tuID, res_psetNum+0 LIMIT 1), (SELECT rowid FROM Result_table "
      "WHERE res_cUniqueIdentifier>coalesce(c, -1e999) AND res_psetGUIDFirstPart IS NOT NULL ORDER BY "
      "res_cUniqueIdentifier, res_tuID, res_psetNum+0 LIMIT 1))) SELECT c, u, n FROM psetUnits) AS psetUnits CROSS JOIN ";

// The part after the head for the kind, empty for a kind without a statement; hasWhere: it ends in a WHERE
// clause of its own.
QString statsContinuation(int kind, bool& hasWhere)
{
    // The place's controllers are found first and their results through the indexes that lead by controller:
    // walking every result and looking up its controller reads the whole file for one place.
    const QString place = QStringLiteral(" WHERE res_cUniqueIdentifier IN (SELECT ctrl_uniqueIdentifier FROM "
                                         "Controllers_table WHERE ctrl_factory=:fact%1)");
    hasWhere = true;
    switch (kind) {
    case 1:
        return place.arg(QString());
    case 2:
        return place.arg(QStringLiteral(" AND ctrl_assemblyLine=:asLine"));
    case 3:
        return place.arg(QStringLiteral(" AND ctrl_assemblyLine=:asLine AND ctrl_workingArea=:workingArea"));
    case 4:
        return QStringLiteral(" WHERE res_cUniqueIdentifier=:cid");
    case 5:
        return QStringLiteral(" WHERE res_cUniqueIdentifier=:cid AND res_tuID=:tuID");
    case 6:
        return QString::fromLatin1(kStatsSpindleResults).arg(QString());
    case 8:
        return QString::fromLatin1(kStatsSpindleResults).arg(QStringLiteral(" AND tools_spindleSerial=:toolSerial"));
    case 10:
        return QStringLiteral(" WHERE res_cUniqueIdentifier=:cid AND res_tuID=:tuID AND res_psetNum=:psetID");
    case 11:
        return QStringLiteral(" WHERE res_psetGUIDFirstPart=:psetGUID1 AND res_psetGUIDSecondPart=:psetGUID2");
    case kStatsPsetByUnits:
        return QStringLiteral(" WHERE res_cUniqueIdentifier IS c AND res_tuID IS u AND res_psetNum+0 IS n AND "
                              "res_psetGUIDFirstPart=:psetGUID1 AND res_psetGUIDSecondPart=:psetGUID2");
    default:
        hasWhere = false;
        return QString();
    }
}

QList<StatsPlaceholder> statsPlaceholders(int kind)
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
        return {{":cid", 3, false}, {":tuID", 4, false}};
    case 6:
        return {{":cid", 3, false}, {":tuID", 4, false}, {":sID", 5, false}};
    case 8:
        return {{":cid", 3, false}, {":tuID", 4, false}, {":sID", 5, false}, {":toolSerial", 6, false}};
    case 10:
        return {{":cid", 3, false}, {":tuID", 4, false}, {":psetID", 5, false}};
    case 11:
    case kStatsPsetByUnits:
        return {{":psetGUID1", 6, true}, {":psetGUID2", 7, true}};
    default:
        return {};
    }
}

StatisticsStatements::Statement statsStatement(const char* head, int kind, const QVariantList& values,
                                               const char* countHead, const char* countTail, bool psetIndex)
{
    StatisticsStatements::Statement made;
    if (kind == 11 && psetIndex)
        kind = kStatsPsetByUnits;
    const QString tail = statsContinuation(kind, made.hasWhere);
    if (tail.isEmpty())
        return made;
    made.text = QLatin1String(head) + tail;
    if (kind == kStatsPsetByUnits) {
        // The walk leads the head's tables (inside their parentheses: a parenthesised join after another table
        // would hide the results' row id).
        const QString from = QStringLiteral(" FROM ");
        int at = made.text.indexOf(from) + from.size();
        if (made.text.at(at) == QLatin1Char('('))
            ++at;
        made.text.insert(at, QLatin1String(kStatsPsetUnits));
    }
    made.countHead = QString::fromLatin1(countHead).arg(ReportStatements::countedStatus());
    made.countTail = QLatin1String(countTail);
    for (const StatsPlaceholder& placeholder : statsPlaceholders(kind)) {
        // A value missing from the list binds a null, which equals nothing.
        const QVariant value = values.value(placeholder.index);
        made.boundValues.insert(QLatin1String(placeholder.name),
                                placeholder.text && value.isValid() ? QVariant(value.toString()) : value);
    }
    return made;
}

} // namespace

StatisticsStatements::Statement StatisticsStatements::results(int kind, const QVariantList& values, bool psetIndex)
{
    return statsStatement(kStatsResultsHead, kind, values, kStatsResultsCountHead, kStatsResultsCountTail, psetIndex);
}

StatisticsStatements::Statement StatisticsStatements::psets(int kind, const QVariantList& values, bool psetIndex)
{
    return statsStatement(kStatsPsetsHead, kind, values, kStatsPsetsCountHead, kStatsPsetsCountTail, psetIndex);
}

StatisticsStatements::Statement StatisticsStatements::ofUnit(const Statement& controllers, const QVariant& unit)
{
    Statement part = controllers;
    if (part.text.isEmpty())
        return part;
    part.text += QStringLiteral(" AND res_tuID IS :partUnit");
    part.boundValues.insert(QStringLiteral(":partUnit"), unit);
    return part;
}
