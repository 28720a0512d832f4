#include "resultmodels/ResultToolRowHybridFilterFactory.h"

#include "resultitems/CommonResultDataStruct.h"
#include "resultmodels/ProfileColumns.h"
#include "resultmodels/ResultToolRow.h"
#include "utils/AppLog.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>
#include <QTime>

#include <algorithm>

// The results form reads each result once: the controller and unit joins are on their keys and the tool rows are
// looked up with EXISTS, so its rows need no DISTINCT (which would only delay the first page). Each row names the
// result's row id, from which the row thread reads its stored markup without a search of the key (the key is checked).
const char* const SQL_RESULT_ROW_COLUMNS
    = "SELECT res_tuID, res_date,res_GUIDFirstPart,res_GUIDSecondPart,res_resNum,tUnint_name,ctrl_factory,"
      "ctrl_assemblyLine,ctrl_workingArea,ctrl_name,ctrl_IP,ctrl_MAC,ctrl_serial,ctrl_type,ctrl_softVers,"
      "ctrl_isWorkgroup,ctrl_uniqueIdentifier,Result_table.rowid AS res_rowid";
const char* const SQL_RESULT_ROW_COUNT = "SELECT COUNT(res_resNum) FROM Result_table";
const char* const SQL_RESULT_ROWS_FROM_RESULTS
    = "SELECT res_tuID, res_date,res_GUIDFirstPart,res_GUIDSecondPart,res_resNum,tUnint_name,ctrl_factory,"
      "ctrl_assemblyLine,ctrl_workingArea,ctrl_name,ctrl_IP,ctrl_MAC,ctrl_serial,ctrl_type,ctrl_softVers,"
      "ctrl_isWorkgroup,ctrl_uniqueIdentifier,Result_table.rowid AS res_rowid FROM Result_table";
const char* const SQL_ALL_CONTROLLERS = "SELECT * FROM Controllers_table";
const char* const SQL_ON_RESULT_CONTROLLER = "ON res_cUniqueIdentifier=ctrl_uniqueIdentifier";
const char* const SQL_ON_RESULT_UNIT = "ON tUnint_ID=res_tuID AND tUnint_cUniqueIdentifier=res_cUniqueIdentifier";
const char* const SQL_ON_RESULT_TOOLS = "ON tools_resGUIDFirstPart=res_GUIDFirstPart AND "
                                        "tools_resGUIDSecondPart=res_GUIDSecondPart AND tools_resNum=res_resNum";
const char* const SQL_EXISTS_TOOL_CURVE
    = "EXISTS(SELECT * FROM CurvesResults_table WHERE curve_resGUIDFirstPart=tools_resGUIDFirstPart AND "
      "curve_resGUIDecondPart=tools_resGUIDSecondPart AND tools_cUniqueIdentifier=curve_cUniqueIdentifier)";
const char* const SQL_EXISTS_RESULT_CURVE
    = "EXISTS(SELECT * FROM CurvesResults_table WHERE curve_resGUIDFirstPart=res_GUIDFirstPart AND "
      "curve_resGUIDecondPart=res_GUIDSecondPart AND ctrl_uniqueIdentifier=curve_cUniqueIdentifier)";
const char* const SQL_CURVE_RESULT_COUNT
    = "SELECT COUNT(*) FROM (SELECT DISTINCT curve_resGUIDFirstPart, curve_resGUIDecondPart FROM CurvesResults_table";
const char* const SQL_RESULT_ROWS_FROM_CURVES
    = "SELECT DISTINCT res_tuID, res_date,res_GUIDFirstPart,res_GUIDSecondPart,res_resNum,tUnint_name,ctrl_factory,"
      "ctrl_assemblyLine,ctrl_workingArea,ctrl_name,ctrl_IP,ctrl_MAC,ctrl_serial,ctrl_type,ctrl_softVers,"
      "ctrl_isWorkgroup,ctrl_uniqueIdentifier,Result_table.rowid AS res_rowid FROM CurvesResults_table";
const char* const SQL_CURVE_ON_RESULT_CONTROLLER = "ON res_cUniqueIdentifier=ctrl_uniqueIdentifier";
const char* const SQL_CURVE_ON_RESULT_UNIT = "ON tUnint_ID=res_tuID AND tUnint_cUniqueIdentifier=res_cUniqueIdentifier";
const char* const SQL_ON_CURVE_TOOLS
    = " ON curve_resGUIDFirstPart=tools_resGUIDFirstPart AND curve_resGUIDecondPart=tools_resGUIDSecondPart";
const char* const SQL_JOIN_RESULT_ON_CURVE
    = " JOIN Result_table ON curve_resGUIDFirstPart=res_GUIDFirstPart AND curve_resGUIDecondPart=res_GUIDSecondPart";

namespace {

const char* const kResultToolRowHybridFilterFactoryUnit = "ResultToolRowHybridFilterFactory";

// Fixed fragments of the statements.
const char* const kResultToolRowHybridFilterFactoryTypes
    = "((res_type = 1) OR (res_type = 2) OR (res_type = 3) OR (res_type = 4)) ";
// Without the batch decrements, which then take no line in the views (and so no place in a count or a page).
const char* const kResultToolRowHybridFilterFactoryTypesShown = "((res_type = 1) OR (res_type = 2) OR (res_type = 3)) ";
// A spindle or a tool selects the results that a tool row of it names, whatever controller and unit the result
// itself names (a file brought from elsewhere may hold such rows; the storage never writes one): its tool rows are
// walked first, on IDX_TOOLS_SPINDLE_NUM in the order of their result numbers, and each result is found by its
// key, so the page in the order of the result numbers needs no sort. A result that several tool rows of the
// selection name comes once, with the first of them (the lowest row id). The curve form matches the tool rows and
// the curves by the result's GUID alone, as its joins always have.
const char* const kResultToolRowHybridFilterFactoryToolsOfResult
    = " FROM Tools_table CROSS JOIN Result_table ON tools_resGUIDFirstPart=res_GUIDFirstPart AND "
      "tools_resGUIDSecondPart=res_GUIDSecondPart AND tools_resNum=res_resNum";
const char* const kResultToolRowHybridFilterFactoryToolsOfCurve
    = " FROM Tools_table CROSS JOIN Result_table ON tools_resGUIDFirstPart=res_GUIDFirstPart AND "
      "tools_resGUIDSecondPart=res_GUIDSecondPart";
const char* const kResultToolRowHybridFilterFactoryFirstToolOfResult
    = " AND NOT EXISTS (SELECT 1 FROM Tools_table AS toolsBefore WHERE "
      "toolsBefore.tools_resGUIDFirstPart=Tools_table.tools_resGUIDFirstPart AND "
      "toolsBefore.tools_resGUIDSecondPart=Tools_table.tools_resGUIDSecondPart AND "
      "toolsBefore.tools_resNum=Tools_table.tools_resNum AND toolsBefore.rowid<Tools_table.rowid AND ";
const char* const kResultToolRowHybridFilterFactoryFirstToolOfCurve
    = " AND NOT EXISTS (SELECT 1 FROM Tools_table AS toolsBefore WHERE "
      "toolsBefore.tools_resGUIDFirstPart=Tools_table.tools_resGUIDFirstPart AND "
      "toolsBefore.tools_resGUIDSecondPart=Tools_table.tools_resGUIDSecondPart AND toolsBefore.rowid<Tools_table.rowid "
      "AND ";
// The sort's last term: rows equal in every term of the sort attribute stand in the order of their row ids, so
// that the statement read from its other end (reversedRowStatement) gives the same rows in the reverse order.
const char* const kResultToolRowHybridFilterFactoryResultRowOrder = ",Result_table.rowid";
// The tool rows of one result number stand in IDX_TOOLS_SPINDLE_NUM by serial, then row id.
const char* const kResultToolRowHybridFilterFactoryToolRowOrder = ",tools_spindleSerial%1,Tools_table.rowid";
const char* const kResultToolRowHybridFilterFactoryCurveExists
    = " AND EXISTS (SELECT 1 FROM CurvesResults_table WHERE curve_resGUIDFirstPart=res_GUIDFirstPart AND "
      "curve_resGUIDecondPart=res_GUIDSecondPart)";
const char* const kResultToolRowHybridFilterFactoryCountHead = "SELECT COUNT(res_resNum)";
// The count of a spindle or a tool: each result once, however many of its tool rows the selection holds. The
// results counted are kept apart in a temporary tree of their row ids, where looking for a result's earlier tool rows
// read the spindle's rows of its number (every unit's of a busy spindle) and their table rows for each tool row.
const char* const kResultToolRowHybridFilterFactoryToolsCountHead = "SELECT COUNT(DISTINCT Result_table.rowid)";
// The units of the selected controllers, then the results of each unit (the count of a place).
const char* const kResultToolRowHybridFilterFactoryUnitsOfControllers
    = " CROSS JOIN TighteningUnits_table ON tUnint_cUniqueIdentifier=ctrl_uniqueIdentifier CROSS JOIN Result_table ON "
      "res_cUniqueIdentifier=tUnint_cUniqueIdentifier AND res_tuID=tUnint_ID";
const char* const kResultToolRowHybridFilterFactoryResultCount
    = "SELECT COUNT(*) FROM (SELECT DISTINCT res_GUIDFirstPart, res_GUIDSecondPart";

// The time-of-day window as the walk of the selection's order tests it, and as IDX_RESULT_TIME searches it. Both
// select the same results: time() of the stored text against time() of the bounds (see the list's conditions).
const char* const kResultToolRowHybridFilterFactoryTimeWalked
    = "time(:BeginTime)<=time(:EndTime) AND +time(res_date)>=time(:BeginTime) AND +time(res_date)<=time(:EndTime)";
const char* const kResultToolRowHybridFilterFactoryTimeSearched
    = "time(:BeginTime)<=time(:EndTime) AND time(res_date)>=time(:BeginTime) AND time(res_date)<=time(:EndTime)";
// The date-and-time window, on the expression of IDX_RESULT_DATE_TIME_UTC (SQLite takes an index of an expression
// only for the same expression).
const char* const kResultToolRowHybridFilterFactoryDateTimeWindow
    = "replace(datetime(res_date), ' ', 'T') BETWEEN :BeginDateTime AND :EndDateTime";
// The window of days, on the expression of IDX_RESULT_DATE_ORDER.
const char* const kResultToolRowHybridFilterFactoryDateWindow
    = "date(res_date)>=date(:BeginDate) AND date(res_date)<=date(:EndDate)";
// The same, each result's day taken once: as the walk of a unit's range of IDX_RESULT_VIEW_COUNT tests it on the
// index, beyond the window too.
const char* const kResultToolRowHybridFilterFactoryDateBetween
    = "date(res_date) BETWEEN date(:BeginDate) AND date(:EndDate)";
// The same, only tested along the walk of the order (the unary "+": no date index).
const char* const kResultToolRowHybridFilterFactoryDateWalked
    = "+date(res_date)>=date(:BeginDate) AND +date(res_date)<=date(:EndDate)";
// The tool row names a result, and no result of its own controller and unit: its result is stored under another
// unit. Its result looked for among its own unit's first, in the order of a walk of the spindle's tool rows (as the
// walked window of days finds it), and only where it is not there by its key.
const char* const kResultToolRowHybridFilterFactoryResultOfAnotherUnit
    = " AND NOT EXISTS (SELECT 1 FROM Result_table AS ownResult INDEXED BY IDX_RESULT_UNIT_NUM WHERE "
      "ownResult.res_cUniqueIdentifier=Tools_table.tools_cUniqueIdentifier AND "
      "ownResult.res_tuID=Tools_table.tools_tuID AND ownResult.res_resNum=Tools_table.tools_resNum AND "
      "+ownResult.res_GUIDFirstPart=Tools_table.tools_resGUIDFirstPart AND "
      "+ownResult.res_GUIDSecondPart=Tools_table.tools_resGUIDSecondPart) AND EXISTS (SELECT 1 FROM Result_table AS "
      "keyResult WHERE keyResult.res_GUIDFirstPart=Tools_table.tools_resGUIDFirstPart AND "
      "keyResult.res_GUIDSecondPart=Tools_table.tools_resGUIDSecondPart AND "
      "keyResult.res_resNum=Tools_table.tools_resNum)";
// A searched window's results lead the tool rows of a spindle or a tool: each result's own tool rows, by its key.
const char* const kResultToolRowHybridFilterFactoryResultsOfTools
    = " FROM Result_table INDEXED BY %1 CROSS JOIN Tools_table ON tools_resGUIDFirstPart=res_GUIDFirstPart AND "
      "tools_resGUIDSecondPart=res_GUIDSecondPart AND tools_resNum=res_resNum";

// A spindle's or a tool's tool rows, each one's result found first among the results of the tool row's own controller
// and unit with its number (IDX_RESULT_UNIT_NUM: in the order of the walk, one page after the other) and only then by
// its key (a tool row stored under another unit than its result's). The key is the result's primary key: both find
// the same row, and the join's own conditions still hold on it. Found by the key alone, each tool row's result was a
// random page of the key's index.
const char* const kResultToolRowHybridFilterFactoryToolsOfOwnResult
    = " FROM Tools_table CROSS JOIN Result_table ON Result_table.rowid=COALESCE((SELECT ownResult.rowid FROM "
      "Result_table AS ownResult INDEXED BY IDX_RESULT_UNIT_NUM WHERE "
      "ownResult.res_cUniqueIdentifier=Tools_table.tools_cUniqueIdentifier AND "
      "ownResult.res_tuID=Tools_table.tools_tuID AND ownResult.res_resNum=Tools_table.tools_resNum AND "
      "+ownResult.res_GUIDFirstPart=Tools_table.tools_resGUIDFirstPart AND "
      "+ownResult.res_GUIDSecondPart=Tools_table.tools_resGUIDSecondPart), (SELECT keyResult.rowid FROM Result_table "
      "AS keyResult WHERE keyResult.res_GUIDFirstPart=Tools_table.tools_resGUIDFirstPart AND "
      "keyResult.res_GUIDSecondPart=Tools_table.tools_resGUIDSecondPart AND "
      "keyResult.res_resNum=Tools_table.tools_resNum)) AND tools_resGUIDFirstPart=res_GUIDFirstPart AND "
      "tools_resGUIDSecondPart=res_GUIDSecondPart AND tools_resNum=res_resNum";

QString resultToolRowHybridFilterFactoryText(const char* piece)
{
    return QString::fromLatin1(piece);
}

// A fresh placeholder for the next filter value of a statement: the fixed placeholders of the selection and
// the dates never end in a digit, so these never meet them.
QString resultToolRowHybridFilterFactoryBind(ResultToolRowHybridFilterFactory::Binds& binds, const QVariant& value)
{
    const QString name = QStringLiteral(":filterValue") + QString::number(binds.size() + 1);
    binds.append(qMakePair(name, value));
    return name;
}

// The dates as the conditions compare them: date() gives "yyyy-MM-dd", time() "HH:mm:ss", and the date-time
// condition the stored UTC date-time as "yyyy-MM-ddTHH:mm:ss". Other values go as the filter holds them.
QVariant resultToolRowHybridFilterFactoryDate(const QVariant& value)
{
    const int type = value.userType();
    if (type == QMetaType::QDate || type == QMetaType::QDateTime)
        return value.toDate().toString(Qt::ISODate);
    return value;
}

QVariant resultToolRowHybridFilterFactoryTime(const QVariant& value)
{
    const int type = value.userType();
    if (type == QMetaType::QTime || type == QMetaType::QDateTime)
        return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    return value;
}

QVariant resultToolRowHybridFilterFactoryDateTime(const QVariant& value)
{
    if (value.userType() == QMetaType::QDateTime)
        return value.toDateTime().toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    return value;
}

// A GUID half as the schema stores it: the decimal text of the unsigned 64-bit number.
QVariant resultToolRowHybridFilterFactoryGuidHalf(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
        return QString::number(value.toULongLong());
    default:
        return value.toString();
    }
}

// The sort attributes the statements may be ordered by: the date forms the paged model writes and the SQL
// columns of the result, controller and tightening-unit columns of a profile.
const QSet<QString>& resultToolRowHybridFilterFactorySortable()
{
    static const QSet<QString> sortable = [] {
        QSet<QString> names = {QStringLiteral("date(res_date)"), QStringLiteral("time(res_date)"),
                               QStringLiteral("res_date")};
        for (int column = 0; column <= PROFILE_COL_CURVES_SELECTION; ++column) {
            if (ResultToolRowHybridFilterFactory::groupOf(column) == ResultToolRowHybridFilterFactory::GROUP_ROW
                || column == PROFILE_COL_RESULT_TIME || column == PROFILE_COL_RESULT_DATE_TIME
                || column == PROFILE_COL_CURVES_SELECTION)
                continue;
            const QString key = ProfileColumns::keyOf(column);
            if (key.startsWith(QLatin1String("res_")) || key.startsWith(QLatin1String("ctrl_"))
                || key.startsWith(QLatin1String("tUnint_")))
                names.insert(key);
        }
        return names;
    }();
    return sortable;
}

bool resultToolRowHybridFilterFactorySameCondition(const Filter& a, const Filter& b)
{
    return a.values == b.values && a.operators == b.operators && a.functions == b.functions;
}

// The conditions of the statement's tool rows of one spindle of one unit (and one serial, a tool's) on the tool rows
// of Tools_table, searched; empty when its tool rows are not of one spindle of one unit (a range of units).
QString resultToolRowHybridFilterFactorySpindleRows(const QString& statement)
{
    // The walked tool rows' own conditions as build writes them.
    const QString spindle = QStringLiteral(" AND tools_cUniqueIdentifier=:cid AND tools_tuID=:tuID AND "
                                           "tools_spindleID=:spID");
    const int at = statement.indexOf(spindle);
    if (at < 0)
        return QString();
    const QString serial = QStringLiteral(" AND tools_spindleSerial=:toolSerial");
    const bool tool = statement.midRef(at + spindle.size()).startsWith(serial)
                      || statement.midRef(at + spindle.size()).startsWith(QStringLiteral(" AND +tools_spindleSerial"));
    return QStringLiteral("tools_cUniqueIdentifier=:cid AND tools_tuID=:tuID AND tools_spindleID=:spID")
           + (tool ? serial : QString());
}

// The direction of the first term of a spindle's or a tool's row statement sorted by the day first, as build writes
// it (" ASC" or " DESC"); empty for another text.
QString resultToolRowHybridFilterFactoryDayOrder(const QString& statement)
{
    static const QRegularExpression byDay(QStringLiteral(" ORDER BY +date\\(res_date\\)( ASC| DESC),"));
    const QString head = resultToolRowHybridFilterFactoryText(SQL_RESULT_ROW_COLUMNS)
                         + resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryToolsOfResult);
    const QRegularExpressionMatch order = byDay.match(statement);
    if (!statement.startsWith(head) || !order.hasMatch()
        || statement.indexOf(QLatin1String(" ORDER BY "), order.capturedEnd()) >= 0)
        return QString();
    return order.captured(1);
}

// The units of the controllers of a statement that controllersDateWindowLed wrote (controller, unit; its values are
// the statement's), in that order; empty for an empty text.
QString resultToolRowHybridFilterFactoryUnitsOf(const QString& searched)
{
    const int from = searched.indexOf(QLatin1String(" FROM ("));
    const int end = searched.indexOf(QLatin1String(" CROSS JOIN Result_table INDEXED BY IDX_RESULT_CTRL_DATE "));
    if (searched.isEmpty() || from < 0 || end < 0)
        return QString();
    return QStringLiteral("SELECT tUnint_cUniqueIdentifier, tUnint_ID") + searched.mid(from, end - from)
           + QStringLiteral(" CROSS JOIN TighteningUnits_table ON tUnint_cUniqueIdentifier=ctrl_uniqueIdentifier "
                            "ORDER BY tUnint_cUniqueIdentifier, tUnint_ID");
}

// A row statement's arm of placeDateWindowUnitsWalked, its unit's controller, its unit and its type %1, %2 and %3: the
// statement's rows of one unit and type (its conditions all kept, those of the index tested on it before the table row
// is read), without the statement's order.
QString resultToolRowHybridFilterFactoryWalkedArm(const QString& statement)
{
    const int order = statement.lastIndexOf(QLatin1String(" ORDER BY "));
    const int head = static_cast<int>(qstrlen(SQL_RESULT_ROWS_FROM_RESULTS));
    return statement.left(head) + QStringLiteral(" INDEXED BY IDX_RESULT_VIEW_COUNT")
           + QString(statement.mid(head, order - head))
                 .replace(resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryDateWindow),
                          resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryDateBetween))
           + QStringLiteral(" AND res_cUniqueIdentifier=%1 AND res_tuID=%2 AND res_type=%3");
}

} // namespace

QMap<QString, QVariant> ResultToolRowHybridFilterFactory::Statement::bindsByName() const
{
    QMap<QString, QVariant> named;
    for (const auto& bind : binds())
        named.insert(bind.first, bind.second);
    return named;
}

ResultToolRowHybridFilterFactory::ResultToolRowHybridFilterFactory() = default;

ResultToolRowHybridFilterFactory::~ResultToolRowHybridFilterFactory() = default;

ResultToolRowHybridFilterFactory::ColumnGroup ResultToolRowHybridFilterFactory::groupOf(int column)
{
    switch (column) {
    case PROFILE_COL_RESULT_NUMBER:
    case PROFILE_COL_RESULT_DATE:
    case PROFILE_COL_RESULT_TIME:
    case PROFILE_COL_RESULT_DATE_TIME:
    case PROFILE_COL_RESULT_TYPE:
    case PROFILE_COL_RESULT_STATUS:
    case PROFILE_COL_AP_NUMBER:
    case PROFILE_COL_PSET_NUMBER:
    case PROFILE_COL_CURVES_SELECTION:
        return GROUP_RESULT;
    case PROFILE_COL_FACTORY:
    case PROFILE_COL_ASSEMBLY_LINE:
    case PROFILE_COL_STATION:
    case PROFILE_COL_CONTROLLER_NAME:
    case PROFILE_COL_CONTROLLER_TYPE:
    case PROFILE_COL_CONTROLLER_MAC:
    case PROFILE_COL_CONTROLLER_IP:
        return GROUP_CONTROLLER;
    case PROFILE_COL_TIGHTENING_UNIT:
    case PROFILE_COL_TEXT_17:
        return GROUP_UNIT;
    default:
        if (column >= PROFILE_COL_IDENTIFIER_1 && column <= PROFILE_COL_IDENTIFIER_10)
            return GROUP_RESULT;
        return GROUP_ROW;
    }
}

bool ResultToolRowHybridFilterFactory::hasFilter(const Enum_ProfileColumn& column) const
{
    if (m_filters.contains(column))
        return true;
    const QMap<Enum_ProfileColumn, Filter>* map = sqlMap(groupOf(column));
    return map && column != PROFILE_COL_CURVES_SELECTION && map->contains(column);
}

void ResultToolRowHybridFilterFactory::addFilter(const Enum_ProfileColumn& column, const Filter& filter)
{
    QMap<Enum_ProfileColumn, Filter>* map = sqlMap(groupOf(column));
    if (!map) {
        m_filters.insert(column, filter);
        return;
    }
    if (column != PROFILE_COL_CURVES_SELECTION) {
        const auto held = map->constFind(column);
        if (held == map->constEnd() || !resultToolRowHybridFilterFactorySameCondition(held.value(), filter))
            m_sqlFiltersChanged = true;
    }
    map->insert(column, filter);
}

bool ResultToolRowHybridFilterFactory::removeFilter(const Enum_ProfileColumn& column)
{
    if (m_filters.remove(column) > 0)
        return true;
    QMap<Enum_ProfileColumn, Filter>* map = sqlMap(groupOf(column));
    if (!map)
        return false;
    if (map->remove(column) > 0 && column != PROFILE_COL_CURVES_SELECTION)
        m_sqlFiltersChanged = true;
    return true;
}

void ResultToolRowHybridFilterFactory::getFilter(const Enum_ProfileColumn& column, Filter& filter) const
{
    auto found = m_filters.constFind(column);
    if (found != m_filters.constEnd()) {
        filter = found.value();
        return;
    }
    const QMap<Enum_ProfileColumn, Filter>* map = sqlMap(groupOf(column));
    if (!map)
        return;
    found = map->constFind(column);
    if (found != map->constEnd())
        filter = found.value();
}

void ResultToolRowHybridFilterFactory::clear()
{
    m_filters.clear();
    m_resultFilters.clear();
    m_controllerFilters.clear();
    m_unitFilters.clear();
}

bool ResultToolRowHybridFilterFactory::applyFilters(ResultToolRow& row)
{
    // A step row carries no spindle status of its own.
    const bool stepRow = row.spindleStatus == -3;
    bool passes = true;
    for (auto it = m_filters.constBegin(); passes && it != m_filters.constEnd(); ++it) {
        const Filter& filter = it.value();
        const QVariant value = row.filterData(it.key());
        const auto check = [&filter, &value]() {
            if (!filter.match)
                return true;
            FilterParameters parameters = filter.values;
            return filter.match(value, parameters);
        };
        if (filter.applyType == FILTER_APPLY_STEP) {
            passes = !row.psCommonResultPart || row.psCommonResultPart->resultType == 1;
            if (passes && stepRow)
                passes = check();
        } else if (filter.applyType == FILTER_APPLY_TOOL && stepRow) {
            passes = true;
        } else {
            passes = check();
        }
    }
    return passes;
}

bool ResultToolRowHybridFilterFactory::isFiltered() const
{
    if (m_filters.isEmpty())
        return false;
    return !(m_filters.size() == 1 && m_filters.contains(PROFILE_COL_LAST_STEP));
}

bool ResultToolRowHybridFilterFactory::hasNoFilter() const
{
    const bool rowSide = m_filters.isEmpty() || (m_filters.size() == 1 && m_filters.contains(PROFILE_COL_LAST_STEP));
    return rowSide && m_resultFilters.isEmpty() && m_controllerFilters.isEmpty() && m_unitFilters.isEmpty();
}

void ResultToolRowHybridFilterFactory::prepareRowQuery(const int& kind, const QList<QVariant>& selection,
                                                       const bool& curveForm, const QString& sortColumn,
                                                       const bool& ascending, QSqlQuery* query)
{
    m_selectionKind = kind;
    m_selection = selection;
    m_curveMode = curveForm;
    const Statement statement = build(kind, selection, curveForm, TARGET_ROWS, sortColumn, ascending);
    if (query && kind >= SELECTION_FACTORY && kind <= SELECTION_PSET) {
        query->prepare(statement.text);
        bindAll(statement.binds(), query);
    } else if (query) {
        bindAll(statement.filterBinds, query);
    }
    m_sqlFiltersChanged = false;
    m_lastStatement = statement.text;
}

void ResultToolRowHybridFilterFactory::prepareCountQuery(const int& kind, const QList<QVariant>& selection,
                                                         QSqlQuery* query, const QString& sortColumn,
                                                         const bool& ascending, const bool& curveForm)
{
    m_selectionKind = kind;
    m_selection = selection;
    const Statement statement = build(kind, selection, curveForm, TARGET_COUNT, sortColumn, ascending);
    if (query && kind >= SELECTION_FACTORY && kind <= SELECTION_PSET) {
        query->prepare(statement.text);
        bindAll(statement.binds(), query);
    } else if (query) {
        bindAll(statement.filterBinds, query);
    }
}

void ResultToolRowHybridFilterFactory::rebuildRowQuery(bool& changed, const QString& sortColumn, const bool& ascending,
                                                       QSqlQuery* query)
{
    const Statement statement = build(m_selectionKind, m_selection, m_curveMode, TARGET_ROWS, sortColumn, ascending);
    const bool known = m_selectionKind >= SELECTION_FACTORY && m_selectionKind <= SELECTION_PSET;
    changed = known && (m_lastStatement.isEmpty() || statement.text != m_lastStatement);
    if (query) {
        if (changed) {
            query->prepare(statement.text);
            bindAll(statement.selectionBinds, query);
        }
        bindAll(statement.filterBinds, query);
    }
    changed = changed || m_sqlFiltersChanged;
    m_sqlFiltersChanged = false;
    m_lastStatement = statement.text;
}

void ResultToolRowHybridFilterFactory::rebuildCountQuery(const QString& sortColumn, const bool& ascending,
                                                         QSqlQuery* query)
{
    const QList<QVariant> selection = m_selection;
    prepareCountQuery(m_selectionKind, selection, query, sortColumn, ascending, m_curveMode);
}

ResultToolRowHybridFilterFactory::Statement ResultToolRowHybridFilterFactory::rowStatement(
    int kind, const QList<QVariant>& selection, bool curveForm, const QString& sortColumn, bool ascending) const
{
    return build(kind, selection, curveForm, TARGET_ROWS, sortColumn, ascending);
}

ResultToolRowHybridFilterFactory::Statement ResultToolRowHybridFilterFactory::countStatement(
    int kind, const QList<QVariant>& selection, bool curveForm, const QString& sortColumn, bool ascending) const
{
    return build(kind, selection, curveForm, TARGET_COUNT, sortColumn, ascending);
}

QString ResultToolRowHybridFilterFactory::resultConditions(int kind, bool curveMode, Binds& binds) const
{
    QString text = QStringLiteral(" WHERE ")
                   + resultToolRowHybridFilterFactoryText(m_batchDecrementsShown
                                                              ? kResultToolRowHybridFilterFactoryTypes
                                                              : kResultToolRowHybridFilterFactoryTypesShown);
    const QString unit = curveMode ? QStringLiteral("curve_tuID=:tuID") : QStringLiteral("res_tuID=:tuID");
    switch (kind) {
    case SELECTION_UNIT:
        text += QStringLiteral("AND ") + unit;
        break;
    case SELECTION_PSET_NUMBER:
        text += QStringLiteral("AND ") + unit + QStringLiteral(" AND res_psetNum=:psetID");
        break;
    case SELECTION_PSET:
        text += QStringLiteral("AND ") + unit
                + QStringLiteral(" AND res_psetNum=:psetID AND res_psetGUIDFirstPart=:psetGUID1 AND "
                                 "res_psetGUIDSecondPart=:psetGUID2");
        break;
    default:
        break;
    }
    for (auto it = m_unitFilters.constBegin(); it != m_unitFilters.constEnd(); ++it) {
        text += QStringLiteral(" AND ");
        if (it.key() == PROFILE_COL_TIGHTENING_UNIT)
            text += rangeCondition(QStringLiteral("tUnint_ID"), it.value(), binds);
        else
            text += QStringLiteral("tUnint_name LIKE ")
                    + resultToolRowHybridFilterFactoryBind(binds, it.value().values.value(QStringLiteral("Value")));
    }
    for (auto it = m_resultFilters.constBegin(); it != m_resultFilters.constEnd(); ++it) {
        const int column = it.key();
        const Filter& filter = it.value();
        if (column == PROFILE_COL_CURVES_SELECTION)
            continue;
        text += QStringLiteral(" AND ");
        switch (column) {
        case PROFILE_COL_RESULT_NUMBER:
            text += QLatin1Char('(') + rangeCondition(QStringLiteral("res_resNum"), filter, binds) + QLatin1Char(')');
            break;
        case PROFILE_COL_RESULT_DATE:
            // A spindle's or a tool's tool rows may be led by the window's results (dateWindowSearched).
            text += resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryDateWindow);
            break;
        case PROFILE_COL_RESULT_TIME:
            // Not through IDX_RESULT_TIME (the unary "+"): the same hours of every day are a share of the whole
            // selection that grows with the file, read out of every order; the selection's own index gives the
            // page's order, and the condition is tested along it. The bounds' own comparison comes first: it holds
            // whenever a row passes, and SQLite tests a condition on no column once before the walk, so a window
            // that ends before it begins (a night shift typed as 22:00 to 05:59) gives its empty answer at once.
            // A window that holds few results of the file is searched on the index instead, chosen by the
            // thread that runs the statement (timeWindowSearched).
            text += resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryTimeWalked);
            break;
        case PROFILE_COL_RESULT_DATE_TIME:
            // The normalised text, written as IDX_RESULT_DATE_TIME_UTC holds it (SQLite takes an index of an
            // expression only for the same expression): the window's results are read on it alone, whatever the
            // form of their stored text.
            // A window that holds few results of the file is searched on it, chosen by the thread that runs the
            // statement (dateTimeWindowSearched); otherwise the planner weighs it against the walk of the order.
            text += resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryDateTimeWindow);
            break;
        case PROFILE_COL_RESULT_TYPE:
            text += rangeCondition(QStringLiteral("res_type"), filter, binds);
            break;
        case PROFILE_COL_RESULT_STATUS:
            text += rangeCondition(QStringLiteral("res_status"), filter, binds);
            break;
        case PROFILE_COL_AP_NUMBER:
            text += rangeCondition(QStringLiteral("res_apNum"), filter, binds);
            break;
        case PROFILE_COL_PSET_NUMBER:
            text.remove(QStringLiteral("AND res_psetNum=:psetID"));
            text += rangeCondition(QStringLiteral("res_psetNum"), filter, binds);
            break;
        default:
            // The identifiers 1 to 10.
            text += QStringLiteral("res_tightCode") + QString::number(column - 84) + QStringLiteral(" LIKE ")
                    + resultToolRowHybridFilterFactoryBind(binds, filter.values.value(QStringLiteral("Value")))
                    + QLatin1Char(' ');
            break;
        }
    }
    return text;
}

QString ResultToolRowHybridFilterFactory::toolConditions(int kind, Binds& binds) const
{
    QString text = QStringLiteral(" WHERE ") + toolConditionsOf(kind, QString(), binds);
    if (text.startsWith(QLatin1String(" WHERE  AND")))
        text.replace(QStringLiteral("WHERE  AND"), QStringLiteral("WHERE"));
    else if (text == QLatin1String(" WHERE "))
        text.clear();
    return text;
}

QString ResultToolRowHybridFilterFactory::toolConditionsOf(int kind, const QString& alias, Binds& binds,
                                                           bool serialSearched, bool aliasSearched) const
{
    // The walked tool rows are found by the controller, unit and spindle on IDX_TOOLS_SPINDLE_NUM, whose order is
    // that of the result numbers; the serial is only tested (the unary "+"), on the index's own column, so that the
    // planner does not take IDX_TOOLS_SPINDLE for it and sort. A walk that needs no order of its own (serialSearched)
    // searches the serial too: on IDX_TOOLS_SPINDLE it reads the tool's rows alone, not every row of a busy spindle.
    // The tool rows of an alias are those of one result, found by its identity (IDX_TOOLS_RESULT): every condition
    // on them is only tested; or (aliasSearched) among the rows of its number on the walked spindle, next to the
    // walked row in IDX_TOOLS_SPINDLE_NUM (whose pages the walk has just read), the controller, unit and spindle
    // searched.
    const QString plus = alias.isEmpty() || aliasSearched ? QString() : QStringLiteral("+");
    const QString column = plus + (alias.isEmpty() ? QString() : alias + QLatin1Char('.'));
    QString text;
    if (kind == SELECTION_SPINDLE || kind == SELECTION_TOOL)
        text += column + QStringLiteral("tools_cUniqueIdentifier=:cid AND ") + column
                + QStringLiteral("tools_tuID=:tuID AND ") + column + QStringLiteral("tools_spindleID=:spID");
    if (kind == SELECTION_TOOL)
        text += QStringLiteral(" AND ") + (serialSearched && alias.isEmpty() ? QString() : QStringLiteral("+"))
                + (alias.isEmpty() ? QString() : alias + QLatin1Char('.'))
                + QStringLiteral("tools_spindleSerial=:toolSerial");
    const auto unit = m_unitFilters.constFind(PROFILE_COL_TIGHTENING_UNIT);
    if (unit != m_unitFilters.constEnd()) {
        text.remove(QStringLiteral("AND ") + column + QStringLiteral("tools_tuID=:tuID"));
        text += QStringLiteral(" AND ") + rangeCondition(column + QStringLiteral("tools_tuID"), unit.value(), binds);
    }
    return text;
}

QString ResultToolRowHybridFilterFactory::controllerConditions(int kind, Binds& binds) const
{
    QString text = QStringLiteral(" WHERE ");
    switch (kind) {
    case SELECTION_FACTORY:
        text += QStringLiteral("ctrl_factory=:fact");
        break;
    case SELECTION_ASSEMBLY_LINE:
        text += QStringLiteral("ctrl_factory=:fact AND ctrl_assemblyLine=:asLine");
        break;
    case SELECTION_WORKING_AREA:
        text += QStringLiteral("ctrl_factory=:fact AND ctrl_assemblyLine=:asLine AND ctrl_workingArea=:workingArea");
        break;
    case SELECTION_CONTROLLER:
    case SELECTION_UNIT:
    case SELECTION_PSET_NUMBER:
    case SELECTION_PSET:
        text += QStringLiteral("ctrl_uniqueIdentifier=:cid");
        break;
    default:
        break;
    }
    const auto contains = [&binds](const QString& column, const Filter& filter) {
        const QString pattern = QLatin1Char('%') + filter.values.value(QStringLiteral("Value")).toString()
                                + QLatin1Char('%');
        return column + QStringLiteral(" LIKE ") + resultToolRowHybridFilterFactoryBind(binds, pattern);
    };
    for (auto it = m_controllerFilters.constBegin(); it != m_controllerFilters.constEnd(); ++it) {
        const Filter& filter = it.value();
        text += QStringLiteral(" AND ");
        switch (it.key()) {
        case PROFILE_COL_FACTORY:
            text.remove(QStringLiteral("ctrl_factory=:fact"));
            text += contains(QStringLiteral("ctrl_factory"), filter);
            break;
        case PROFILE_COL_ASSEMBLY_LINE:
            text.remove(QStringLiteral("AND ctrl_assemblyLine=:asLine"));
            text += contains(QStringLiteral("ctrl_assemblyLine"), filter);
            break;
        case PROFILE_COL_STATION:
            text.remove(QStringLiteral("AND ctrl_workingArea=:workingArea"));
            text += contains(QStringLiteral("ctrl_workingArea"), filter);
            break;
        case PROFILE_COL_CONTROLLER_NAME:
            text += contains(QStringLiteral("ctrl_name"), filter);
            break;
        case PROFILE_COL_CONTROLLER_TYPE: {
            // The storage writes the workgroup flag as 1 or 0.
            const QVariant value = filter.values.value(QStringLiteral("Value"));
            const auto type = [&binds, &value]() {
                if (value.userType() != QMetaType::QVariantList && value.userType() != QMetaType::QStringList)
                    return QStringLiteral("ctrl_type=") + resultToolRowHybridFilterFactoryBind(binds, value);
                QStringList names;
                for (const QVariant& code : value.toList())
                    names << resultToolRowHybridFilterFactoryBind(binds, code);
                return QStringLiteral("ctrl_type IN (") + names.join(QStringLiteral(", ")) + QLatin1Char(')');
            };
            const auto workgroup = filter.values.constFind(QStringLiteral("workgroup"));
            if (workgroup != filter.values.constEnd() && workgroup.value().toBool()) {
                text += QStringLiteral("ctrl_isWorkgroup=") + resultToolRowHybridFilterFactoryBind(binds, 1);
            } else if (workgroup != filter.values.constEnd()) {
                text += type();
                text += QStringLiteral(" AND ctrl_isWorkgroup=") + resultToolRowHybridFilterFactoryBind(binds, 0);
            } else {
                text += type();
                text += QStringLiteral(" AND NOT ctrl_isWorkgroup=") + resultToolRowHybridFilterFactoryBind(binds, 0);
            }
            break;
        }
        case PROFILE_COL_CONTROLLER_MAC:
            text += contains(QStringLiteral("ctrl_MAC"), filter);
            break;
        default: {
            // The IP address.
            QString address = filter.values.value(QStringLiteral("Value")).toString();
            address.remove(QLatin1Char('%'));
            text += QStringLiteral("ctrl_IP=") + resultToolRowHybridFilterFactoryBind(binds, address);
            break;
        }
        }
    }
    if (text.startsWith(QLatin1String(" WHERE  AND")))
        text.replace(QStringLiteral("WHERE  AND"), QStringLiteral("WHERE"));
    else if (text == QLatin1String(" WHERE "))
        text.clear();
    return text;
}

QString ResultToolRowHybridFilterFactory::rangeCondition(const QString& column, const Filter& filter,
                                                         Binds& binds) const
{
    const QMap<QString, QVariant>& values = filter.values;
    const auto begin = values.constFind(QStringLiteral("Begin"));
    if (begin != values.constEnd()) {
        QString text = column + QStringLiteral(">=") + resultToolRowHybridFilterFactoryBind(binds, begin.value());
        const auto end = values.constFind(QStringLiteral("End"));
        if (end != values.constEnd())
            text += QStringLiteral(" AND ") + column + QStringLiteral("<=")
                    + resultToolRowHybridFilterFactoryBind(binds, end.value());
        return text;
    }
    if (values.size() == 1)
        return column + QLatin1Char('=') + resultToolRowHybridFilterFactoryBind(binds, values.first());
    QStringList equalities;
    for (const QVariant& value : values)
        equalities << column + QLatin1Char('=') + resultToolRowHybridFilterFactoryBind(binds, value);
    return QLatin1Char('(') + equalities.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

QString ResultToolRowHybridFilterFactory::orderByClause(const QString& sortColumn, bool ascending)
{
    if (sortColumn.isEmpty())
        return QString();
    const QString direction = ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    QStringList terms = sortColumn.split(QLatin1Char(','));
    for (QString& term : terms) {
        if (!resultToolRowHybridFilterFactorySortable().contains(term.trimmed())) {
            APP_WARNING(kResultToolRowHybridFilterFactoryUnit,
                        QStringLiteral("sort attribute of no column of the results left out: ") + sortColumn);
            return QString();
        }
        term += direction;
    }
    return QStringLiteral(" ORDER BY ") + terms.join(QLatin1Char(','));
}

ResultToolRowHybridFilterFactory::Statement ResultToolRowHybridFilterFactory::build(int kind,
                                                                                    const QList<QVariant>& selection,
                                                                                    bool curveForm, Target target,
                                                                                    const QString& sortColumn,
                                                                                    bool ascending) const
{
    Statement statement;
    const bool rows = target == TARGET_ROWS;
    const bool throughTools = kind == SELECTION_SPINDLE || kind == SELECTION_TOOL;
    // A count of a controller or of the places above it walks their controllers and units first and counts each
    // unit's results on its own ranges of IDX_RESULT_VIEW_COUNT (of each type shown), instead of joining the unit
    // to every result; under a window of dates the date index finds the window's results first, as before.
    const bool unitsFirst = !rows && !curveForm && kind >= SELECTION_FACTORY && kind <= SELECTION_CONTROLLER
                            && !m_resultFilters.contains(PROFILE_COL_RESULT_DATE)
                            && !m_resultFilters.contains(PROFILE_COL_RESULT_DATE_TIME);
    if (throughTools)
        statement.text = resultToolRowHybridFilterFactoryText(
                             rows ? SQL_RESULT_ROW_COLUMNS
                                  : (curveForm ? kResultToolRowHybridFilterFactoryResultCount
                                               : kResultToolRowHybridFilterFactoryToolsCountHead))
                         + resultToolRowHybridFilterFactoryText(curveForm
                                                                    ? kResultToolRowHybridFilterFactoryToolsOfCurve
                                                                    : kResultToolRowHybridFilterFactoryToolsOfResult);
    else if (curveForm)
        statement.text = resultToolRowHybridFilterFactoryText(rows ? SQL_RESULT_ROWS_FROM_CURVES
                                                                   : SQL_CURVE_RESULT_COUNT);
    else if (unitsFirst)
        statement.text = resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryCountHead);
    else
        statement.text = resultToolRowHybridFilterFactoryText(rows ? SQL_RESULT_ROWS_FROM_RESULTS
                                                                   : SQL_RESULT_ROW_COUNT);
    if (kind >= SELECTION_FACTORY && kind <= SELECTION_PSET) {
        statement.selectionBinds = selectionBinds(kind, selection);
        Binds& binds = statement.filterBinds;
        // The conditions in the order they stand in the text, so that the placeholders count up along it.
        QString& text = statement.text;
        // The spindle and tool statements read the tool rows first in both forms.
        const bool fromCurves = curveForm && !throughTools;
        const QString controllers = QLatin1Char('(') + resultToolRowHybridFilterFactoryText(SQL_ALL_CONTROLLERS)
                                    + QLatin1Char(' ') + controllerConditions(kind, binds) + QLatin1Char(')');
        if (unitsFirst) {
            text += QStringLiteral(" FROM ") + controllers
                    + resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryUnitsOfControllers);
        } else {
            text += QStringLiteral(" JOIN ") + controllers + QLatin1Char(' ')
                    + resultToolRowHybridFilterFactoryText(fromCurves ? SQL_CURVE_ON_RESULT_CONTROLLER
                                                                      : SQL_ON_RESULT_CONTROLLER);
            text += QStringLiteral(" JOIN TighteningUnits_table ")
                    + resultToolRowHybridFilterFactoryText(fromCurves ? SQL_CURVE_ON_RESULT_UNIT : SQL_ON_RESULT_UNIT);
        }
        if (fromCurves)
            text += resultToolRowHybridFilterFactoryText(SQL_JOIN_RESULT_ON_CURVE);
        text += resultConditions(kind, fromCurves, binds);
        if (throughTools) {
            // The count and the curve form (which sorts what it finds) take the tool rows in no order of theirs.
            text += QStringLiteral(" AND ") + toolConditionsOf(kind, QString(), binds, !rows || curveForm);
            // The tool rows before a result's first are looked for on the walked spindle's index, down to the
            // result's number, unless a range of units makes that a walk of the controller's rows. The count needs
            // them not: it counts the results apart (kResultToolRowHybridFilterFactoryToolsCountHead).
            const bool onSpindle = !curveForm && !m_unitFilters.contains(PROFILE_COL_TIGHTENING_UNIT);
            QString before = resultToolRowHybridFilterFactoryText(
                curveForm ? kResultToolRowHybridFilterFactoryFirstToolOfCurve
                          : kResultToolRowHybridFilterFactoryFirstToolOfResult);
            if (onSpindle)
                before.replace(QStringLiteral("toolsBefore WHERE"),
                               QStringLiteral("toolsBefore INDEXED BY IDX_TOOLS_SPINDLE_NUM WHERE"));
            if (rows || curveForm)
                text += before + toolConditionsOf(kind, QStringLiteral("toolsBefore"), binds, false, onSpindle)
                        + QLatin1Char(')');
            if (curveForm)
                text += resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryCurveExists);
        }
        QString order = orderByClause(sortColumn, ascending);
        if (rows && !order.isEmpty()) {
            const QString direction = ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
            // The tool rows' result numbers are their results' (the join): walked in their order on the index.
            const bool toolOrder = throughTools && !curveForm;
            if (toolOrder)
                order.replace(QRegularExpression(QStringLiteral("\\bres_resNum\\b")), QStringLiteral("tools_resNum"));
            order += (toolOrder ? resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryToolRowOrder)
                                      .arg(direction)
                                : resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryResultRowOrder))
                     + direction;
        }
        text += order;
        if (curveForm && !rows)
            text += QLatin1Char(')');
    }
    statement.filterBinds += dateBinds();
    return statement;
}

QString ResultToolRowHybridFilterFactory::reversedRowStatement(const QString& rowStatement)
{
    // The order clause is the statement's end (build): its terms, the tie-breaking row id last.
    const QString head = QStringLiteral(" ORDER BY ");
    const int at = rowStatement.lastIndexOf(head);
    if (at < 0)
        return QString();
    QStringList terms = rowStatement.mid(at + head.size()).split(QLatin1Char(','));
    const QString last = terms.last();
    if (!last.startsWith(QLatin1String("Result_table.rowid ")) && !last.startsWith(QLatin1String("Tools_table.rowid "))
        && !last.startsWith(QLatin1String("res_rowid ")))
        return QString();
    for (QString& term : terms) {
        if (term.endsWith(QLatin1String(" DESC")))
            term.replace(term.size() - 5, 5, QStringLiteral(" ASC"));
        else if (term.endsWith(QLatin1String(" ASC")))
            term.replace(term.size() - 4, 4, QStringLiteral(" DESC"));
        else
            return QString();
    }
    return rowStatement.left(at) + head + terms.join(QLatin1Char(','));
}

QString ResultToolRowHybridFilterFactory::windowSearchedOn(const QString& statement, const QString& index,
                                                           const QString& walked, const QString& searched)
{
    // The results form's rows and counts, and the spindle's and the tool's, whose tool rows the window's results
    // then lead; not the curve form, whose curves lead. The window stands once in the text, as build writes it.
    const int at = statement.indexOf(walked);
    if (at < 0 || statement.indexOf(walked, at + 1) >= 0)
        return QString();
    QString text = statement;
    text.replace(at, walked.size(), searched);
    // The index is named: the window's bounded count chose it, the planner would only guess the window's size.
    const QString indexed = QStringLiteral(" INDEXED BY ") + index;
    const QString rowsHead = resultToolRowHybridFilterFactoryText(SQL_RESULT_ROWS_FROM_RESULTS);
    const QString countHead = resultToolRowHybridFilterFactoryText(SQL_RESULT_ROW_COUNT);
    const QString toolsHeads[] = {
        resultToolRowHybridFilterFactoryText(SQL_RESULT_ROW_COLUMNS),
        resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryCountHead),
        resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryToolsCountHead)};
    const QString toolsFrom = resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryToolsOfResult);
    const QString unitsFrom = resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryUnitsOfControllers);
    for (const QString& head : {rowsHead, countHead}) {
        if (text.startsWith(head + QStringLiteral(" JOIN (")))
            return text.insert(head.size(), indexed);
    }
    for (const QString& head : toolsHeads) {
        if (text.startsWith(head + toolsFrom))
            return text.replace(
                head.size(), toolsFrom.size(),
                resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryResultsOfTools).arg(index));
    }
    // A place's count that walks its units: the window's results joined to their controllers and units instead.
    const QString placeHead = toolsHeads[1] + QStringLiteral(" FROM (");
    const int units = text.indexOf(unitsFrom);
    if (text.startsWith(placeHead) && units > 0) {
        const QString controllers = text.mid(placeHead.size() - 1, units - placeHead.size() + 1);
        return toolsHeads[1] + QStringLiteral(" FROM Result_table") + indexed + QStringLiteral(" JOIN ") + controllers
               + QLatin1Char(' ') + resultToolRowHybridFilterFactoryText(SQL_ON_RESULT_CONTROLLER)
               + QStringLiteral(" JOIN TighteningUnits_table ")
               + resultToolRowHybridFilterFactoryText(SQL_ON_RESULT_UNIT) + text.mid(units + unitsFrom.size());
    }
    return QString();
}

QString ResultToolRowHybridFilterFactory::timeWindowSearched(const QString& statement)
{
    return windowSearchedOn(statement, QStringLiteral("IDX_RESULT_TIME"),
                            resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryTimeWalked),
                            resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryTimeSearched));
}

QString ResultToolRowHybridFilterFactory::dateTimeWindowSearched(const QString& statement)
{
    const QString window = resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryDateTimeWindow);
    return windowSearchedOn(statement, QStringLiteral("IDX_RESULT_DATE_TIME_UTC"), window, window);
}

QString ResultToolRowHybridFilterFactory::dateWindowSearched(const QString& statement)
{
    // Only where the tool rows lead: the results form finds a window of days on the date indexes by itself.
    if (!statement.contains(resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryToolsOfResult)))
        return QString();
    const QString window = resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryDateWindow);
    return windowSearchedOn(statement, QStringLiteral("IDX_RESULT_DATE_ORDER"), window, window);
}

QString ResultToolRowHybridFilterFactory::dateWindowOwnResultsFirst(const QString& statement)
{
    // Where dateWindowSearched searches the window: the same statement, its tool rows still walked.
    if (dateWindowSearched(statement).isEmpty())
        return QString();
    const QString window = resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryDateWindow);
    const QString tools = resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryToolsOfResult);
    return QString(statement)
        .replace(statement.indexOf(tools), tools.size(),
                 resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryToolsOfOwnResult))
        .replace(window, resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryDateWalked));
}

QString ResultToolRowHybridFilterFactory::dateWindowToolsWalkProbe(const QString& statement, bool fromTheEnd)
{
    static const QRegularExpression numbers(
        QStringLiteral(" ORDER BY tools_resNum (ASC|DESC),tools_spindleSerial \\1,Tools_table\\.rowid \\1$"));
    const QRegularExpressionMatch order = numbers.match(statement);
    const QString rows = resultToolRowHybridFilterFactorySpindleRows(statement);
    if (dateWindowOwnResultsFirst(statement).isEmpty() || rows.isEmpty() || !order.hasMatch())
        return QString();
    const bool descending = (order.captured(1) == QLatin1String("DESC")) != fromTheEnd;
    // The types the statement shows tested with the window on each tool row's result, which the walk reads anyway.
    const QList<int> types = placeDateWindowTypes(statement);
    const QString shown = types.isEmpty()
                              ? QString()
                              : QStringLiteral(" AND res_type IN (%1)")
                                    .arg(types.size() == 3 ? QStringLiteral("1, 2, 3") : QStringLiteral("1, 2, 3, 4"));
    return QStringLiteral(
               "SELECT COUNT(*) FROM (SELECT 1 FROM (SELECT tools_resGUIDFirstPart, "
               "tools_resGUIDSecondPart, tools_resNum FROM Tools_table INDEXED BY IDX_TOOLS_SPINDLE_NUM "
               "WHERE %1 ORDER BY tools_resNum%2 LIMIT :timeWindowScan) AS walked WHERE EXISTS (SELECT 1 "
               "FROM Result_table WHERE res_GUIDFirstPart=walked.tools_resGUIDFirstPart AND "
               "res_GUIDSecondPart=walked.tools_resGUIDSecondPart AND res_resNum=walked.tools_resNum AND %3%4) "
               "LIMIT :timeWindowBound)")
        .arg(rows, descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC"),
             resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryDateWindow), shown);
}

QString ResultToolRowHybridFilterFactory::dateWindowOwnUnitSearched(const QString& statement)
{
    if (dateWindowSearched(statement).isEmpty() || resultToolRowHybridFilterFactorySpindleRows(statement).isEmpty())
        return QString();
    // The unit's results of the window on its own index of days (its controller and unit before the days), each
    // one's tool rows (and those before them) by its key: of a busy spindle, whose units number their results
    // alike, the spindle's tool rows of a number are those of every unit, each read to test its key. Not where the
    // tool's serial is searched (a count): its own rows are found on the spindle's and serial's index.
    const QString window = resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryDateWindow);
    QString text = windowSearchedOn(statement, QStringLiteral("IDX_RESULT_UNIT_DATE_ORDER"), window,
                                    QStringLiteral("res_cUniqueIdentifier=:cid AND res_tuID=:tuID AND ") + window);
    if (text.contains(QLatin1String(" AND tools_spindleSerial=:toolSerial")))
        return text;
    return text
        .replace(QStringLiteral(" CROSS JOIN Tools_table ON tools_resGUIDFirstPart="),
                 QStringLiteral(" CROSS JOIN Tools_table INDEXED BY IDX_TOOLS_RESULT ON tools_resGUIDFirstPart="))
        .replace(QStringLiteral(" toolsBefore INDEXED BY IDX_TOOLS_SPINDLE_NUM "),
                 QStringLiteral(" toolsBefore INDEXED BY IDX_TOOLS_RESULT "));
}

QString ResultToolRowHybridFilterFactory::dateWindowOwnUnitSearchedOnSpindle(const QString& statement)
{
    const QString text = dateWindowOwnUnitSearched(statement);
    const QString byKey = QStringLiteral(
        " CROSS JOIN Tools_table INDEXED BY IDX_TOOLS_RESULT ON tools_resGUIDFirstPart=");
    if (text.isEmpty() || text.count(byKey) != 1)
        return QString();
    return QString(text)
        .replace(byKey,
                 QStringLiteral(" CROSS JOIN Tools_table INDEXED BY IDX_TOOLS_SPINDLE_NUM ON "
                                "tools_cUniqueIdentifier=:cid AND tools_tuID=:tuID AND tools_spindleID=:spID AND "
                                "tools_resNum=res_resNum AND tools_resGUIDFirstPart="))
        .replace(QStringLiteral(" toolsBefore INDEXED BY IDX_TOOLS_RESULT "),
                 QStringLiteral(" toolsBefore INDEXED BY IDX_TOOLS_SPINDLE_NUM "));
}

QString ResultToolRowHybridFilterFactory::spindleNumberRows(const QString& statement)
{
    if (dateWindowOwnUnitSearchedOnSpindle(statement).isEmpty())
        return QString();
    const QString spindle = QStringLiteral(
        "tools_cUniqueIdentifier=:cid AND tools_tuID=:tuID AND tools_spindleID=:spID");
    return QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM Tools_table INDEXED BY IDX_TOOLS_SPINDLE_NUM WHERE ")
           + spindle
           + QStringLiteral(" AND tools_resNum=(SELECT MAX(tools_resNum) FROM Tools_table INDEXED BY "
                            "IDX_TOOLS_SPINDLE_NUM WHERE ")
           + spindle + QStringLiteral(") LIMIT :timeWindowBound)");
}

QString ResultToolRowHybridFilterFactory::toolRowAway(const QString& statement)
{
    const QString rows = resultToolRowHybridFilterFactorySpindleRows(statement);
    if (rows.isEmpty())
        return QString();
    return QStringLiteral("SELECT Tools_table.rowid FROM Tools_table INDEXED BY IDX_TOOLS_SPINDLE_NUM WHERE ") + rows
           + resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryResultOfAnotherUnit)
           + QStringLiteral(" LIMIT 1");
}

QString ResultToolRowHybridFilterFactory::toolRowAwayInWindow(const QString& statement)
{
    if (dateWindowOwnUnitSearched(statement).isEmpty())
        return QString();
    // A result of the window that the unit's search does not read (not of the unit, or of no unit at all: "IS NOT
    // 1" keeps those whose unit is unknown), with a tool row of the selection by its key.
    return QStringLiteral("SELECT Tools_table.rowid FROM Result_table INDEXED BY IDX_RESULT_DATE_ORDER CROSS JOIN "
                          "Tools_table INDEXED BY IDX_TOOLS_RESULT ON tools_resGUIDFirstPart=res_GUIDFirstPart AND "
                          "tools_resGUIDSecondPart=res_GUIDSecondPart AND tools_resNum=res_resNum WHERE ")
           + resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryDateWindow)
           + QStringLiteral(" AND (res_cUniqueIdentifier=:cid AND res_tuID=:tuID) IS NOT 1 AND ")
           + resultToolRowHybridFilterFactorySpindleRows(statement) + QStringLiteral(" LIMIT 1");
}

QString ResultToolRowHybridFilterFactory::toolRowStillAway(const QString& statement)
{
    const QString rows = resultToolRowHybridFilterFactorySpindleRows(statement);
    if (rows.isEmpty())
        return QString();
    return QStringLiteral("SELECT 1 FROM Tools_table WHERE Tools_table.rowid=:awayToolRow AND ") + rows
           + resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryResultOfAnotherUnit);
}

QString ResultToolRowHybridFilterFactory::toolRowAwaySince(const QString& statement)
{
    const QString rows = resultToolRowHybridFilterFactorySpindleRows(statement);
    if (rows.isEmpty())
        return QString();
    // Along the table from the row id on (the rows written since), not along the spindle's index.
    return QStringLiteral(
               "SELECT Tools_table.rowid FROM Tools_table NOT INDEXED WHERE Tools_table.rowid>:checkedToolRow "
               "AND ")
           + rows + resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryResultOfAnotherUnit)
           + QStringLiteral(" ORDER BY Tools_table.rowid LIMIT 1");
}

QString ResultToolRowHybridFilterFactory::resultNamedAwaySince(const QString& statement)
{
    const QString rows = resultToolRowHybridFilterFactorySpindleRows(statement);
    if (rows.isEmpty())
        return QString();
    return QStringLiteral(
               "SELECT 1 FROM Result_table NOT INDEXED WHERE Result_table.rowid>:checkedResultRow AND EXISTS "
               "(SELECT 1 FROM Tools_table INDEXED BY IDX_TOOLS_RESULT WHERE "
               "tools_resGUIDFirstPart=res_GUIDFirstPart AND tools_resGUIDSecondPart=res_GUIDSecondPart AND "
               "tools_resNum=res_resNum AND ")
           + rows
           + QStringLiteral(" AND NOT (tools_cUniqueIdentifier=res_cUniqueIdentifier AND tools_tuID=res_tuID)) "
                            "LIMIT 1");
}

QString ResultToolRowHybridFilterFactory::toolRowsWritten()
{
    // Each table's largest row id, and the values of its row of row id :toolRow or :resultRow (NULL: that largest).
    return QStringLiteral(
        "SELECT (SELECT MAX(rowid) FROM Tools_table), (SELECT quote(tools_cUniqueIdentifier)||','||quote(tools_tuID)"
        "||','||quote(tools_spindleID)||','||quote(tools_spindleSerial)||','||quote(tools_resNum)||','"
        "||quote(tools_resGUIDFirstPart)||','||quote(tools_resGUIDSecondPart) FROM Tools_table WHERE "
        "rowid=coalesce(:toolRow, (SELECT MAX(rowid) FROM Tools_table))), (SELECT MAX(rowid) FROM Result_table), "
        "(SELECT quote(res_cUniqueIdentifier)||','||quote(res_tuID)||','||quote(res_resNum)||','"
        "||quote(res_GUIDFirstPart)||','||quote(res_GUIDSecondPart) FROM Result_table WHERE "
        "rowid=coalesce(:resultRow, (SELECT MAX(rowid) FROM Result_table)))");
}

QString ResultToolRowHybridFilterFactory::resultEnds()
{
    const QString values = QStringLiteral(
        "(SELECT quote(res_cUniqueIdentifier)||','||quote(res_tuID)||','||quote(res_resNum)||','"
        "||quote(res_GUIDFirstPart)||','||quote(res_GUIDSecondPart)||','||quote(res_date) FROM Result_table WHERE "
        "rowid=coalesce(:%1Row, (SELECT %2(rowid) FROM Result_table)))");
    const QString day = QStringLiteral(
        "(SELECT date(res_date) FROM Result_table INDEXED BY IDX_RESULT_DATE_ORDER WHERE date(res_date) IS NOT NULL "
        "ORDER BY date(res_date)%1 LIMIT 1)");
    return QStringLiteral("SELECT (SELECT MAX(rowid) FROM Result_table), %1, (SELECT MIN(rowid) FROM Result_table), "
                          "%2, %3, %4")
        .arg(values.arg(QStringLiteral("last"), QStringLiteral("MAX")),
             values.arg(QStringLiteral("first"), QStringLiteral("MIN")), day.arg(QString()),
             day.arg(QStringLiteral(" DESC")));
}

QString ResultToolRowHybridFilterFactory::dateWindowWalked(const QString& statement)
{
    // The results form in the order of the result numbers only: its own index then gives the order.
    const QString head = resultToolRowHybridFilterFactoryText(SQL_RESULT_ROWS_FROM_RESULTS);
    const QString window = resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryDateWindow);
    const int at = statement.indexOf(window);
    if (!statement.startsWith(head + QStringLiteral(" JOIN (")) || at < 0 || statement.indexOf(window, at + 1) >= 0
        || !statement.contains(QLatin1String(" ORDER BY res_resNum ")))
        return QString();
    return QString(statement).replace(
        at, window.size(), resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryDateWalked));
}

QString ResultToolRowHybridFilterFactory::dateWindowNewer()
{
    return QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM Result_table INDEXED BY IDX_RESULT_DATE_ORDER WHERE "
                          "date(res_date)>date(:EndDate) LIMIT :timeWindowBound)");
}

QString ResultToolRowHybridFilterFactory::dateWindowCount()
{
    return QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM Result_table INDEXED BY IDX_RESULT_DATE_ORDER WHERE ")
           + resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryDateWindow)
           + QStringLiteral(" LIMIT :timeWindowBound)");
}

QString ResultToolRowHybridFilterFactory::toolRowsCount(const QString& statement)
{
    const QString rows = resultToolRowHybridFilterFactorySpindleRows(statement);
    if (rows.isEmpty())
        return QString();
    return QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM Tools_table WHERE ") + rows
           + QStringLiteral(" LIMIT :timeWindowBound)");
}

QString ResultToolRowHybridFilterFactory::unitDateWindowSearched(const QString& statement)
{
    // The results form of a unit: its number index leads the planner's walk in the order of the numbers, down to
    // the window; the unit's date index holds the window's results together.
    if (!statement.contains(QLatin1String(" AND res_tuID=:tuID")) || statement.contains(QLatin1String("res_psetNum"))
        || statement.contains(resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryToolsOfResult)))
        return QString();
    const QString window = resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryDateWindow);
    return windowSearchedOn(statement, QStringLiteral("IDX_RESULT_UNIT_DATE_ORDER"), window, window);
}

QString ResultToolRowHybridFilterFactory::unitDateWindowCount()
{
    return QStringLiteral(
               "SELECT COUNT(*) FROM (SELECT 1 FROM Result_table INDEXED BY IDX_RESULT_UNIT_DATE_ORDER WHERE "
               "res_cUniqueIdentifier=:cid AND res_tuID=:tuID AND ")
           + resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryDateWindow)
           + QStringLiteral(" LIMIT :timeWindowBound)");
}

QString ResultToolRowHybridFilterFactory::unitDateWindowBeyond(bool newer)
{
    return QStringLiteral(
               "SELECT COUNT(*) FROM (SELECT 1 FROM Result_table INDEXED BY IDX_RESULT_UNIT_DATE_ORDER WHERE "
               "res_cUniqueIdentifier=:cid AND res_tuID=:tuID AND ")
           + (newer ? QStringLiteral("date(res_date)>date(:EndDate)")
                    : QStringLiteral("date(res_date)<date(:BeginDate)"))
           + QStringLiteral(" LIMIT :timeWindowBound)");
}

QString ResultToolRowHybridFilterFactory::placeControllers(const QString& statement)
{
    // The place's controllers as the statement joins them: the results form, no window that a date index finds.
    const QString head = resultToolRowHybridFilterFactoryText(SQL_RESULT_ROWS_FROM_RESULTS) + QStringLiteral(" JOIN (");
    const QString controllers = resultToolRowHybridFilterFactoryText(SQL_ALL_CONTROLLERS) + QLatin1Char(' ');
    static const QRegularExpression numbers(
        QStringLiteral(" ORDER BY res_resNum (ASC|DESC),Result_table\\.rowid \\1$"));
    const int end = statement.indexOf(QStringLiteral(") ")
                                      + resultToolRowHybridFilterFactoryText(SQL_ON_RESULT_CONTROLLER));
    if (!statement.startsWith(head + controllers) || end < 0 || !numbers.match(statement).hasMatch()
        || statement.contains(QLatin1String("ctrl_uniqueIdentifier=:cid"))
        || statement.contains(resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryDateWindow))
        || statement.contains(resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryDateTimeWindow)))
        return QString();
    return QStringLiteral("SELECT ctrl_uniqueIdentifier FROM ")
           + statement.mid(head.size() - 1, end + 1 - head.size() + 1)
           + QStringLiteral(" ORDER BY ctrl_uniqueIdentifier");
}

QString ResultToolRowHybridFilterFactory::placeDateWindowSearched(const QString& statement)
{
    return statement.contains(QLatin1String("ctrl_uniqueIdentifier=:cid")) ? QString()
                                                                           : controllersDateWindowLed(statement);
}

QString ResultToolRowHybridFilterFactory::controllersDateWindowLed(const QString& statement)
{
    // The results form of a place above a controller: its controllers joined to the results, which the planner
    // reads on IDX_RESULT_DATE_ORDER (every controller's results of the window, each joined to its controller).
    const QString controllers = QStringLiteral(" JOIN (") + resultToolRowHybridFilterFactoryText(SQL_ALL_CONTROLLERS)
                                + QLatin1Char(' ');
    const QString rowsHead = resultToolRowHybridFilterFactoryText(SQL_RESULT_ROWS_FROM_RESULTS);
    const QString countHead = resultToolRowHybridFilterFactoryText(SQL_RESULT_ROW_COUNT);
    const bool rows = statement.startsWith(rowsHead + controllers);
    const QString& head = rows ? rowsHead : countHead;
    static const QRegularExpression numbers(
        QStringLiteral(" ORDER BY res_resNum (ASC|DESC),Result_table\\.rowid \\1$"));
    const QString joined = QStringLiteral(") ") + resultToolRowHybridFilterFactoryText(SQL_ON_RESULT_CONTROLLER);
    const int end = statement.indexOf(joined);
    const int order = statement.indexOf(QLatin1String(" ORDER BY "));
    const QString conditions = statement.left(order < 0 ? statement.size() : order);
    const QString window = resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryDateWindow);
    const int at = conditions.indexOf(window);
    // Rows in the order of the numbers, or the count in any order, under one window of days; not where another
    // index may find fewer results (a window of dates and times, a range of result numbers).
    if ((rows ? !numbers.match(statement).hasMatch() : !statement.startsWith(countHead + controllers)) || end < 0
        || at < end || conditions.indexOf(window, at + 1) >= 0 || conditions.contains(QLatin1String("res_tuID=:tuID"))
        || conditions.contains(resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryDateTimeWindow))
        || conditions.contains(QLatin1String("res_resNum>=")) || conditions.contains(QLatin1String("res_resNum=")))
        return QString();
    // The controllers first (CROSS JOIN keeps them the outer loop): each one's results of the window are a range of
    // the index; with the results first the planner may scan the whole index.
    const int table = head.size() - static_cast<int>(qstrlen("Result_table"));
    const int listed = head.size() + static_cast<int>(qstrlen(" JOIN "));
    return head.left(table) + statement.mid(listed, end + 1 - listed)
           + QStringLiteral(" CROSS JOIN Result_table INDEXED BY IDX_RESULT_CTRL_DATE ")
           + resultToolRowHybridFilterFactoryText(SQL_ON_RESULT_CONTROLLER) + statement.mid(end + joined.size());
}

QString ResultToolRowHybridFilterFactory::placeDateWindowUnitsCounted(const QString& statement)
{
    // The count of controllersDateWindowLed's statements only; the units of the place's controllers, then each unit's
    // results on its own ranges of IDX_RESULT_VIEW_COUNT (of each type shown), the window tested on the index's dates
    // (each result's day taken once).
    const QString countHead = resultToolRowHybridFilterFactoryText(SQL_RESULT_ROW_COUNT);
    const QString units = QStringLiteral(" JOIN TighteningUnits_table ")
                          + resultToolRowHybridFilterFactoryText(SQL_ON_RESULT_UNIT);
    const int unitsAt = statement.indexOf(units);
    if (!statement.startsWith(countHead) || controllersDateWindowLed(statement).isEmpty() || unitsAt < 0)
        return QString();
    const int listed = countHead.size() + static_cast<int>(qstrlen(" JOIN "));
    const int end = statement.indexOf(QStringLiteral(") ")
                                      + resultToolRowHybridFilterFactoryText(SQL_ON_RESULT_CONTROLLER));
    const int table = countHead.size() - static_cast<int>(qstrlen("Result_table"));
    return countHead.left(table) + statement.mid(listed, end + 1 - listed)
           + QStringLiteral(" CROSS JOIN TighteningUnits_table ON tUnint_cUniqueIdentifier=ctrl_uniqueIdentifier CROSS "
                            "JOIN Result_table INDEXED BY IDX_RESULT_VIEW_COUNT ON "
                            "res_cUniqueIdentifier=tUnint_cUniqueIdentifier AND res_tuID=tUnint_ID")
           + statement.mid(unitsAt + units.size())
                 .replace(resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryDateWindow),
                          resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryDateBetween));
}

QString ResultToolRowHybridFilterFactory::placeDateWindowCount(const QString& statement, int side, bool oneController)
{
    const QString searched = controllersDateWindowLed(statement);
    const QString on = QStringLiteral(" CROSS JOIN Result_table INDEXED BY IDX_RESULT_CTRL_DATE ")
                       + resultToolRowHybridFilterFactoryText(SQL_ON_RESULT_CONTROLLER);
    const int from = searched.indexOf(QLatin1String(" FROM ("));
    const int end = searched.indexOf(on);
    if (searched.isEmpty() || from < 0 || end < 0)
        return QString();
    const char* const sides[] = {"date(res_date)<date(:BeginDate)", kResultToolRowHybridFilterFactoryDateWindow,
                                 "date(res_date)>date(:EndDate)"};
    return QStringLiteral("SELECT COUNT(*) FROM (SELECT 1") + searched.mid(from, end + on.size() - from)
           + QStringLiteral(" WHERE ") + QLatin1String(sides[std::max(-1, std::min(1, side)) + 1])
           + (oneController ? QStringLiteral(" AND ctrl_uniqueIdentifier=:countedController") : QString())
           + QStringLiteral(" LIMIT :timeWindowBound)");
}

QString ResultToolRowHybridFilterFactory::placeDateWindowOwnCount(const QString& statement)
{
    const QString head = resultToolRowHybridFilterFactoryText(SQL_RESULT_ROW_COUNT);
    const QString searched = statement.startsWith(head) ? placeDateWindowSearched(statement) : QString();
    const int from = searched.indexOf(QLatin1String(" FROM ("));
    // The order of the count's rows (its last clause, none of a subquery) weighs on no count.
    const int order = searched.lastIndexOf(QLatin1String(" ORDER BY "));
    const int end = order < 0 || searched.indexOf(QLatin1Char(')'), order) >= 0 ? searched.size() : order;
    if (searched.isEmpty() || from < 0)
        return QString();
    return QStringLiteral("SELECT COUNT(*), COUNT(res_resNum) FROM (SELECT res_resNum") + searched.mid(from, end - from)
           + QStringLiteral(" LIMIT :timeWindowBound)");
}

QString ResultToolRowHybridFilterFactory::placeDateWindowDaysCount(const QString& statement)
{
    QString count = placeDateWindowCount(statement, 0, true);
    const QString window = resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryDateWindow);
    const int at = count.lastIndexOf(window);
    if (at < 0)
        return QString();
    return count.replace(at, window.size(), QStringLiteral("date(res_date)>=:daysFrom AND date(res_date)<:daysTo"));
}

QString ResultToolRowHybridFilterFactory::windowDayEnds()
{
    const QString end = QStringLiteral(
        "(SELECT date(res_date) FROM Result_table INDEXED BY IDX_RESULT_DATE_ORDER WHERE date(res_date) IS NOT NULL "
        "ORDER BY date(res_date)%1 LIMIT 1)");
    return QStringLiteral("SELECT date(:BeginDate), date(:EndDate), %1, %2")
        .arg(end.arg(QString()), end.arg(QStringLiteral(" DESC")));
}

QString ResultToolRowHybridFilterFactory::placeDateWindowControllers(const QString& statement)
{
    const QString searched = controllersDateWindowLed(statement);
    const int from = searched.indexOf(QLatin1String(" FROM ("));
    const int end = searched.indexOf(QLatin1String(" CROSS JOIN Result_table INDEXED BY IDX_RESULT_CTRL_DATE "));
    if (searched.isEmpty() || from < 0 || end < 0)
        return QString();
    return QStringLiteral("SELECT ctrl_uniqueIdentifier") + searched.mid(from, end - from)
           + QStringLiteral(" ORDER BY ctrl_uniqueIdentifier");
}

QString ResultToolRowHybridFilterFactory::placeDateWindowUnits(const QString& statement)
{
    if (!statement.startsWith(resultToolRowHybridFilterFactoryText(SQL_RESULT_ROWS_FROM_RESULTS)))
        return QString();
    return resultToolRowHybridFilterFactoryUnitsOf(controllersDateWindowLed(statement));
}

QString ResultToolRowHybridFilterFactory::placeDateWindowCountedUnits(const QString& statement)
{
    return placeDateWindowUnitsCounted(statement).isEmpty()
               ? QString()
               : resultToolRowHybridFilterFactoryUnitsOf(controllersDateWindowLed(statement));
}

QList<int> ResultToolRowHybridFilterFactory::placeDateWindowTypes(const QString& statement)
{
    if (statement.contains(resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryTypesShown)))
        return {1, 2, 3};
    if (statement.contains(resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryTypes)))
        return {1, 2, 3, 4};
    return {};
}

QString ResultToolRowHybridFilterFactory::placeDateWindowUnitsCountedArm(const QString& statement)
{
    if (placeDateWindowUnitsCounted(statement).isEmpty() || placeDateWindowTypes(statement).isEmpty())
        return QString();
    const int head = static_cast<int>(qstrlen(SQL_RESULT_ROW_COUNT));
    const int order = statement.indexOf(QLatin1String(" ORDER BY "));
    // The statement's results of one unit and type (its conditions all kept, those of the index tested on it before
    // the table row is read, if ever), on that unit's and type's range of the index.
    return statement.left(head) + QStringLiteral(" INDEXED BY IDX_RESULT_VIEW_COUNT")
           + QString(statement.mid(head, (order < 0 ? statement.size() : order) - head))
                 .replace(resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryDateWindow),
                          resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryDateBetween))
           + QStringLiteral(" AND res_cUniqueIdentifier=:armController AND res_tuID=:armUnit AND res_type=:armType AND "
                            "res_resNum>=:armFrom AND res_resNum<:armTo");
}

QString ResultToolRowHybridFilterFactory::placeDateWindowArmNumbers()
{
    const QString end = QStringLiteral(
        "(SELECT res_resNum FROM Result_table INDEXED BY IDX_RESULT_VIEW_COUNT WHERE "
        "res_cUniqueIdentifier=:armController AND res_tuID=:armUnit AND res_type=:armType AND res_resNum IS NOT NULL "
        "ORDER BY res_resNum%1 LIMIT 1)");
    return QStringLiteral("SELECT ") + end.arg(QString()) + QStringLiteral(", ") + end.arg(QStringLiteral(" DESC"));
}

QString ResultToolRowHybridFilterFactory::placeDateWindowUnitsWalked(const QString& statement,
                                                                     const QList<QPair<qlonglong, qlonglong>>& units)
{
    if (placeDateWindowUnits(statement).isEmpty() || units.isEmpty())
        return QString();
    // The types the statement shows, each a range of the index of its own.
    const QList<int> types = placeDateWindowTypes(statement);
    if (types.isEmpty() || units.size() * types.size() > kMostUnitsWalkArms)
        return QString();
    const int order = statement.lastIndexOf(QLatin1String(" ORDER BY "));
    const QString arm = resultToolRowHybridFilterFactoryWalkedArm(statement);
    QStringList arms;
    for (const auto& unit : units)
        for (const int type : types)
            arms << arm.arg(unit.first).arg(unit.second).arg(type);
    return arms.join(QStringLiteral(" UNION ALL "))
           + QString(statement.mid(order))
                 .replace(QStringLiteral(",Result_table.rowid "), QStringLiteral(",res_rowid "));
}

QString ResultToolRowHybridFilterFactory::placeDateWindowUnitsWalkedAhead(const QString& statement)
{
    if (placeDateWindowUnits(statement).isEmpty() || placeDateWindowTypes(statement).isEmpty())
        return QString();
    // One arm in the statement's order (of one arm: its own row ids), its first rows with their table rows; then
    // of them all, those with a number, and the number of the first one (the largest going down, the smallest going
    // up: max() and min() order values as ORDER BY does, but for an empty one, which they pass over), and whether
    // the arm holds a result without a number anywhere (an empty value, last going down).
    const QString order = statement.mid(statement.lastIndexOf(QLatin1String(" ORDER BY ")));
    const bool down = order.startsWith(QLatin1String(" ORDER BY res_resNum DESC"));
    return QStringLiteral("SELECT COUNT(res_GUIDFirstPart), COUNT(*), COUNT(res_resNum), %1(res_resNum), EXISTS "
                          "(SELECT 1 FROM Result_table INDEXED BY IDX_RESULT_VIEW_COUNT WHERE "
                          "res_cUniqueIdentifier=:armController AND res_tuID=:armUnit AND res_type=:armType AND "
                          "res_resNum IS NULL) FROM (")
               .arg(down ? QStringLiteral("max") : QStringLiteral("min"))
           + resultToolRowHybridFilterFactoryWalkedArm(statement).arg(
               QStringLiteral(":armController"), QStringLiteral(":armUnit"), QStringLiteral(":armType"))
           + order + QStringLiteral(" LIMIT :armRows)");
}

QString ResultToolRowHybridFilterFactory::dateWindowOlder()
{
    return QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM Result_table INDEXED BY IDX_RESULT_DATE_ORDER WHERE "
                          "date(res_date)<date(:BeginDate) LIMIT :timeWindowBound)");
}

QString ResultToolRowHybridFilterFactory::placeMerged(const QString& statement, const QList<qlonglong>& controllers)
{
    if (placeControllers(statement).isEmpty() || controllers.isEmpty())
        return QString();
    const int order = statement.lastIndexOf(QLatin1String(" ORDER BY "));
    const int head = static_cast<int>(qstrlen(SQL_RESULT_ROWS_FROM_RESULTS));
    // Each arm the statement's rows of one controller, on its index in the order of the numbers; the compound's
    // order is that of the statement, on the arms' columns (the row id as res_rowid), which SQLite merges.
    const QString arm = statement.left(head) + QStringLiteral(" INDEXED BY IDX_RESULT_CTRL_NUM")
                        + statement.mid(head, order - head) + QStringLiteral(" AND res_cUniqueIdentifier=");
    QStringList arms;
    for (const qlonglong controller : controllers)
        arms << arm + QString::number(controller);
    return arms.join(QStringLiteral(" UNION ALL "))
           + QString(statement.mid(order))
                 .replace(QStringLiteral(",Result_table.rowid "), QStringLiteral(",res_rowid "));
}

QString ResultToolRowHybridFilterFactory::placeTimeWindowWalkProbe(const QString& statement, bool fromTheEnd)
{
    static const QRegularExpression numbers(
        QStringLiteral(" ORDER BY res_resNum (ASC|DESC),Result_table\\.rowid \\1$"));
    const QRegularExpressionMatch order = numbers.match(statement);
    const int head = static_cast<int>(qstrlen(SQL_RESULT_ROWS_FROM_RESULTS));
    if (placeControllers(statement).isEmpty() || !order.hasMatch()
        || !statement.contains(resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryTimeWalked)))
        return QString();
    const bool descending = (order.captured(1) == QLatin1String("DESC")) != fromTheEnd;
    // The results walked on the number index alone, those of the window found among the time index's entries (one
    // set of them), then the statement's joins and conditions on each of these results.
    return QStringLiteral(
               "SELECT COUNT(*) FROM (SELECT 1 FROM (SELECT walkedRow FROM (SELECT rowid AS walkedRow FROM "
               "Result_table INDEXED BY IDX_RESULT_NUM ORDER BY res_resNum%1, rowid%1 LIMIT :timeWindowScan) "
               "WHERE walkedRow IN (SELECT rowid FROM Result_table INDEXED BY IDX_RESULT_TIME WHERE %2)) "
               "CROSS JOIN Result_table ON Result_table.rowid=walkedRow")
               .arg(descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC"),
                    resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryTimeSearched))
           + statement.mid(head, order.capturedStart() - head) + QStringLiteral(" LIMIT :timeWindowBound)");
}

QString ResultToolRowHybridFilterFactory::fileDaysAndControllers()
{
    const QString end = QStringLiteral(
        "(SELECT julianday(date(res_date)) FROM Result_table INDEXED BY "
        "IDX_RESULT_DATE_ORDER WHERE date(res_date) IS NOT NULL ORDER BY date(res_date)%1 "
        "LIMIT 1)");
    return QStringLiteral("SELECT %1 - %2 + 1, (SELECT COUNT(*) FROM Controllers_table)")
        .arg(end.arg(QStringLiteral(" DESC")), end.arg(QString()));
}

QString ResultToolRowHybridFilterFactory::windowDaysInFile()
{
    const QString end = QStringLiteral(
        "(SELECT julianday(date(res_date)) FROM Result_table INDEXED BY IDX_RESULT_DATE_ORDER WHERE date(res_date) IS "
        "NOT NULL ORDER BY date(res_date)%1 LIMIT 1)");
    return QStringLiteral(
               "SELECT max(0, julianday(date(:BeginDate)) - first), max(0, last - julianday(date(:EndDate))), "
               "min(last, julianday(date(:EndDate))) - max(first, julianday(date(:BeginDate))) + 1 FROM "
               "(SELECT %1 AS first, %2 AS last)")
        .arg(end.arg(QString()), end.arg(QStringLiteral(" DESC")));
}

QString ResultToolRowHybridFilterFactory::datesLed(const QString& statement)
{
    if (resultToolRowHybridFilterFactoryDayOrder(statement).isEmpty())
        return QString();
    const int head = static_cast<int>(qstrlen(SQL_RESULT_ROW_COLUMNS));
    return QString(statement).replace(
        head, static_cast<int>(qstrlen(kResultToolRowHybridFilterFactoryToolsOfResult)),
        resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryResultsOfTools)
            .arg(QStringLiteral("IDX_RESULT_DATE_ORDER")));
}

QString ResultToolRowHybridFilterFactory::datesLedProbe(const QString& statement, bool fromTheEnd, bool ownUnit)
{
    const QString direction = resultToolRowHybridFilterFactoryDayOrder(statement);
    const QString rows = resultToolRowHybridFilterFactorySpindleRows(statement);
    const QString window = resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryDateWindow);
    if (direction.isEmpty() || rows.isEmpty() || (ownUnit && !statement.contains(window)))
        return QString();
    const bool descending = (direction == QLatin1String(" DESC")) != fromTheEnd;
    const QString order = descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    const QString read = ownUnit ? QStringLiteral("IDX_RESULT_UNIT_DATE_ORDER WHERE res_cUniqueIdentifier=:cid AND "
                                                  "res_tuID=:tuID AND ")
                                       + window
                                 : QStringLiteral("IDX_RESULT_DATE_ORDER");
    return QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM (SELECT res_GUIDFirstPart, res_GUIDSecondPart, "
                          "res_resNum FROM Result_table INDEXED BY %3 ORDER BY date(res_date)%1, "
                          "res_date%1 LIMIT :timeWindowScan) AS led WHERE EXISTS (SELECT 1 FROM Tools_table WHERE %2 "
                          "AND tools_resNum=led.res_resNum AND tools_resGUIDFirstPart=led.res_GUIDFirstPart AND "
                          "tools_resGUIDSecondPart=led.res_GUIDSecondPart) LIMIT :timeWindowBound)")
        .arg(order, rows, read);
}

QString ResultToolRowHybridFilterFactory::timeWindowCount()
{
    // The window's entries of the index alone (the table is not read), at most :timeWindowBound of them. The bounds'
    // own comparison as in the statements: a window that ends before it begins holds none.
    return QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM Result_table INDEXED BY IDX_RESULT_TIME WHERE ")
           + resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryTimeSearched)
           + QStringLiteral(" LIMIT :timeWindowBound)");
}

QString ResultToolRowHybridFilterFactory::dateTimeWindowCount()
{
    return QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM Result_table INDEXED BY IDX_RESULT_DATE_TIME_UTC WHERE ")
           + resultToolRowHybridFilterFactoryText(kResultToolRowHybridFilterFactoryDateTimeWindow)
           + QStringLiteral(" LIMIT :timeWindowBound)");
}

ResultToolRowHybridFilterFactory::Binds ResultToolRowHybridFilterFactory::selectionBinds(
    int kind, const QList<QVariant>& selection) const
{
    // The placeholder of each position the kind uses; an empty name: the position is not used.
    static const char* const kNames[9][8] = {
        {":fact"},
        {":fact", ":asLine"},
        {":fact", ":asLine", ":workingArea"},
        {"", "", "", ":cid"},
        {"", "", "", ":cid", ":tuID"},
        {"", "", "", ":cid", ":tuID", ":spID"},
        {"", "", "", ":cid", ":tuID", ":spID", ":toolSerial"},
        {"", "", "", ":cid", ":tuID", ":psetID"},
        {"", "", "", ":cid", ":tuID", ":psetID", ":psetGUID1", ":psetGUID2"},
    };
    Binds binds;
    if (kind < SELECTION_FACTORY || kind > SELECTION_PSET)
        return binds;
    for (int position = 0; position < 8; ++position) {
        const char* name = kNames[kind][position];
        if (!name || !*name)
            continue;
        const QVariant value = selection.value(position);
        if (!value.isValid())
            continue;
        // The GUID halves are TEXT columns: compared with their stored text.
        const bool guidHalf = kind == SELECTION_PSET && position >= 6;
        binds.append(
            qMakePair(QString::fromLatin1(name), guidHalf ? resultToolRowHybridFilterFactoryGuidHalf(value) : value));
    }
    return binds;
}

ResultToolRowHybridFilterFactory::Binds ResultToolRowHybridFilterFactory::dateBinds() const
{
    Binds binds;
    const auto date = m_resultFilters.constFind(PROFILE_COL_RESULT_DATE);
    if (date != m_resultFilters.constEnd()) {
        binds.append(
            qMakePair(QStringLiteral(":BeginDate"),
                      resultToolRowHybridFilterFactoryDate(date.value().values.value(QStringLiteral("BeginDate")))));
        binds.append(qMakePair(QStringLiteral(":EndDate"), resultToolRowHybridFilterFactoryDate(
                                                               date.value().values.value(QStringLiteral("EndDate")))));
    }
    const auto dateTime = m_resultFilters.constFind(PROFILE_COL_RESULT_DATE_TIME);
    if (dateTime != m_resultFilters.constEnd()) {
        const QVariant begin = dateTime.value().values.value(QStringLiteral("BeginDateTime"));
        const QVariant end = dateTime.value().values.value(QStringLiteral("EndDateTime"));
        binds.append(qMakePair(QStringLiteral(":BeginDateTime"), resultToolRowHybridFilterFactoryDateTime(begin)));
        binds.append(qMakePair(QStringLiteral(":EndDateTime"), resultToolRowHybridFilterFactoryDateTime(end)));
    }
    const auto time = m_resultFilters.constFind(PROFILE_COL_RESULT_TIME);
    if (time != m_resultFilters.constEnd()) {
        binds.append(
            qMakePair(QStringLiteral(":BeginTime"),
                      resultToolRowHybridFilterFactoryTime(time.value().values.value(QStringLiteral("BeginTime")))));
        binds.append(qMakePair(QStringLiteral(":EndTime"), resultToolRowHybridFilterFactoryTime(
                                                               time.value().values.value(QStringLiteral("EndTime")))));
    }
    return binds;
}

void ResultToolRowHybridFilterFactory::bindAll(const Binds& binds, QSqlQuery* query)
{
    for (const auto& bind : binds)
        query->bindValue(bind.first, bind.second, QSql::In);
}

QMap<Enum_ProfileColumn, Filter>* ResultToolRowHybridFilterFactory::sqlMap(ColumnGroup group)
{
    switch (group) {
    case GROUP_RESULT:
        return &m_resultFilters;
    case GROUP_CONTROLLER:
        return &m_controllerFilters;
    case GROUP_UNIT:
        return &m_unitFilters;
    default:
        return nullptr;
    }
}

const QMap<Enum_ProfileColumn, Filter>* ResultToolRowHybridFilterFactory::sqlMap(ColumnGroup group) const
{
    return const_cast<ResultToolRowHybridFilterFactory*>(this)->sqlMap(group);
}
