// ResultToolRowHybridFilterFactory: the row and count statements of every selection kind in both forms, text for
// text with their bound values, each run through QtSql and through the sqlite3 command line on a made results
// database with the same rows; every SQL-side filter the filter menus build, written, bound and run; the
// change detection of the row query; the storage of the filters by column group; the row check.
#include "ResultRowQueryTestSupport.h"
#include "ResultViewStatements.h"
#include "TimeZone.h"

#include "filtermenus/FilterControllerType.h"
#include "filtermenus/FilterDate.h"
#include "filtermenus/FilterDateAndTime.h"
#include "filtermenus/FilterIdentifierMenu.h"
#include "filtermenus/FilterNumberMenu.h"
#include "filtermenus/FilterResultType.h"
#include "filtermenus/FilterStatusMenu.h"
#include "filtermenus/FilterStopSrc.h"
#include "filtermenus/FilterTime.h"
#include "filtermenus/TrendFilter.h"
#include "filtermenus/filterAPStatus.h"
#include "resultitems/CommonResultDataStruct.h"
#include "resultmodels/ResultToolRow.h"
#include "resultmodels/ResultToolRowHybridFilterFactory.h"

#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>

#include <sqlite3.h>

#include <functional>

namespace resulttoolrowhybridfilterfactorytest {

using resultrowquerytest::boundText;
using resultrowquerytest::Connection;
using resultrowquerytest::MadeResults;
using resultrowquerytest::rowsViaQt;
using resultrowquerytest::rowsViaSqlite3;
using Factory = ResultToolRowHybridFilterFactory;

// Holds the factory's SQL to exact texts: the constants and helpers below are the pieces from
// which the tests put together the expected statements, blanks included. A test gives a factory
// its filters first, then has it prepare a query for a selection kind, and compares text and bound
// values. Most fixture tests then run the statement on the database file that the whole program
// shares, which they only read. Tests without the fixture look at statement texts, filter storage
// and the row check alone and need no database.
const QString kColumns = QStringLiteral(
    "res_tuID, res_date,res_GUIDFirstPart,res_GUIDSecondPart,res_resNum,tUnint_name,ctrl_factory,"
    "ctrl_assemblyLine,ctrl_workingArea,ctrl_name,ctrl_IP,ctrl_MAC,ctrl_serial,ctrl_type,ctrl_softVers,"
    "ctrl_isWorkgroup,ctrl_uniqueIdentifier,Result_table.rowid AS res_rowid");
// Each result once in the results form; the curve form joins the curves and keeps DISTINCT.
const QString kFromResults = QStringLiteral("SELECT ") + kColumns + QStringLiteral(" FROM Result_table");
const QString kFromCurves = QStringLiteral("SELECT DISTINCT ") + kColumns + QStringLiteral(" FROM CurvesResults_table");
const QString kCount = QStringLiteral("SELECT COUNT(res_resNum) FROM Result_table");
// The bracket opened here stays open; the expected curve count closes it after the ORDER BY
// clause. A result with several curve rows has one pair of GUID halves, so the inner DISTINCT
// makes it count once.
const QString kCurveCount = QStringLiteral(
    "SELECT COUNT(*) FROM (SELECT DISTINCT curve_resGUIDFirstPart, curve_resGUIDecondPart FROM CurvesResults_table");
// Unit numbers repeat from controller to controller, so the join needs the controller's identifier
// as well. With the number alone, each result would be listed once per controller that has a unit
// of that number.
const QString kUnitJoin = QStringLiteral(
    " JOIN TighteningUnits_table ON tUnint_ID=res_tuID AND tUnint_cUniqueIdentifier=res_cUniqueIdentifier");
const QString kCurveResultJoin = QStringLiteral(
    " JOIN Result_table ON curve_resGUIDFirstPart=res_GUIDFirstPart AND curve_resGUIDecondPart=res_GUIDSecondPart");
// The trailing blank is part of the expected text. Selection conditions follow it as "AND ..."
// without a blank of their own, while filter conditions start with " AND", which is why some
// expected statements hold two blanks in a row.
const QString kTypes = QStringLiteral(" WHERE ((res_type = 1) OR (res_type = 2) OR (res_type = 3) OR (res_type = 4)) ");
// A spindle's or a tool's results: those its tool rows name, each with the first of its tool rows (and, in the
// curve form, a curve), of any controller.
const QString kToolsOfResults = QStringLiteral(
    " FROM Tools_table CROSS JOIN Result_table ON tools_resGUIDFirstPart=res_GUIDFirstPart AND "
    "tools_resGUIDSecondPart=res_GUIDSecondPart AND tools_resNum=res_resNum");
// SQLite keeps the table order of a CROSS JOIN, so the tool rows are the outer loop and the
// results are looked up from them. Unlike the results form above, this one links by the two GUID
// halves and does not compare the result number.
const QString kToolsOfCurves = QStringLiteral(
    " FROM Tools_table CROSS JOIN Result_table ON tools_resGUIDFirstPart=res_GUIDFirstPart AND "
    "tools_resGUIDSecondPart=res_GUIDSecondPart");
// Same text as controllers() gives for an empty condition, including the blank before the bracket.
// The controller is narrowed on the tool rows instead, through tools_cUniqueIdentifier.
const QString kAnyController = QStringLiteral(
    " JOIN (SELECT * FROM Controllers_table ) ON res_cUniqueIdentifier=ctrl_uniqueIdentifier");
// The earlier tool rows of a result are looked for among the walked spindle's rows of its number.
const QString kFirstToolOfResult = QStringLiteral(
    " AND NOT EXISTS (SELECT 1 FROM Tools_table AS toolsBefore INDEXED BY IDX_TOOLS_SPINDLE_NUM WHERE "
    "toolsBefore.tools_resGUIDFirstPart=Tools_table.tools_resGUIDFirstPart AND "
    "toolsBefore.tools_resGUIDSecondPart=Tools_table.tools_resGUIDSecondPart AND "
    "toolsBefore.tools_resNum=Tools_table.tools_resNum AND toolsBefore.rowid<Tools_table.rowid AND ");
// Under a range of units: by the result's identity.
const QString kFirstToolOfResultByKey
    = QString(kFirstToolOfResult).replace(QStringLiteral(" INDEXED BY IDX_TOOLS_SPINDLE_NUM"), QString());
// Ends inside the open NOT EXISTS, as the results form does; toolRowsOf() adds the conditions and
// the closing bracket. Only the matching tool row with the lowest rowid survives, so a result
// comes once without DISTINCT: if one result has matching tool rows 10 and 14, row 14 finds row 10
// before it and drops out.
const QString kFirstToolOfCurve = QStringLiteral(
    " AND NOT EXISTS (SELECT 1 FROM Tools_table AS toolsBefore WHERE "
    "toolsBefore.tools_resGUIDFirstPart=Tools_table.tools_resGUIDFirstPart AND "
    "toolsBefore.tools_resGUIDSecondPart=Tools_table.tools_resGUIDSecondPart AND toolsBefore.rowid<Tools_table.rowid "
    "AND ");
// A test for existence rather than a join, so a result with three curves is still listed once and
// one without curves is left out.
const QString kCurveExists = QStringLiteral(
    " AND EXISTS (SELECT 1 FROM CurvesResults_table WHERE curve_resGUIDFirstPart=res_GUIDFirstPart AND "
    "curve_resGUIDecondPart=res_GUIDSecondPart)");
// Two blanks follow ORDER BY because the sort attribute the tests pass, " date(res_date)", starts
// with one itself. The count statements end here, without the row id.
const QString kNewestFirst = QStringLiteral(" ORDER BY  date(res_date) DESC");
// The row statements end with the row id, so that rows of the same date keep their places read either way.
const QString kNewestRows = kNewestFirst + QStringLiteral(",Result_table.rowid DESC");
// The results form of a spindle or tool walks the tool rows, so its tie-breakers are taken from
// them: first the tool's serial, then the tool row's id.
const QString kNewestToolRows = kNewestFirst + QStringLiteral(",tools_spindleSerial DESC,Tools_table.rowid DESC");

// The tool conditions of a spindle (and of its tool): on the walked tool rows, then on the earlier ones of the
// result.
QString toolRowsOf(bool tool, bool curve)
{
    // In SQLite a unary plus leaves the value as it is but keeps the term from being used for an
    // index lookup. The serial therefore only filters the rows that were found through the other
    // conditions.
    const QString serial = tool ? QStringLiteral(" AND +tools_spindleSerial=:toolSerial") : QString();
    const QString earlierSerial = tool ? QStringLiteral(" AND +toolsBefore.tools_spindleSerial=:toolSerial")
                                       : QString();
    // The same placeholder names appear on the walked rows and again inside NOT EXISTS, yet the
    // expected binds list each once, since a name stands for one value. Both places must carry the
    // same conditions: if the inner ones were wider, an earlier tool row of another spindle would
    // hide the result. Only the curve form marks the inner columns with a plus and adds the test
    // for a curve.
    return QStringLiteral(" AND tools_cUniqueIdentifier=:cid AND tools_tuID=:tuID AND tools_spindleID=:spID") + serial
           + (curve ? kFirstToolOfCurve
                          + QStringLiteral("+toolsBefore.tools_cUniqueIdentifier=:cid AND "
                                           "+toolsBefore.tools_tuID=:tuID AND "
                                           "+toolsBefore.tools_spindleID=:spID")
                    : kFirstToolOfResult
                          + QStringLiteral("toolsBefore.tools_cUniqueIdentifier=:cid AND "
                                           "toolsBefore.tools_tuID=:tuID AND "
                                           "toolsBefore.tools_spindleID=:spID"))
           + earlierSerial + QLatin1Char(')') + (curve ? kCurveExists : QString());
}

// Conditions must bring their own " WHERE", which gives two blanks after the table name. They sit
// inside the sub-select, so controllers are narrowed before the results are joined; conditions on
// results and units come later, after the result types.
QString controllers(const QString& conditions)
{
    return QStringLiteral(" JOIN (SELECT * FROM Controllers_table ") + conditions
           + QStringLiteral(") ON res_cUniqueIdentifier=ctrl_uniqueIdentifier");
}

// What the selections of the tests name in the made file: unit 1 of controller 1, its spindle 1 with its tool,
// and the PSet of its first result.
struct Place {
    // An empty serial or GUID half means that the lookup in madePlace() found no row, and SetUp()
    // stops the test on an empty serial or first half. The halves stay texts here because the
    // expected binds are written with them; selection() turns them into numbers.
    QString toolSerial;
    int psetNumber = 0;
    QString psetGuid1;
    QString psetGuid2;
    QList<QVariant> selection(int kind) const
    {
        // The list goes by position: the controller's identifier is fourth, the unit fifth, then
        // the PSet number and the two GUID halves. Places that a kind does not use stay invalid
        // variants and are not bound, so a controller selection yields :cid and nothing else.
        if (kind == 3)
            return {QVariant(), QVariant(), QVariant(), 1};
        if (kind >= 8) // The halves as the controllers tree holds them: unsigned 64-bit numbers.
            return {
                QVariant(), QVariant(), QVariant(), 1, 1, psetNumber, psetGuid1.toULongLong(), psetGuid2.toULongLong()};
        return resultviews::selectionOf(kind, psetGuid1, psetGuid2, psetNumber, toolSerial);
    }
};

// Reads the names back from the made file instead of assuming them, so the selections fit whatever
// the maker wrote. A query without rows ends in an empty text or 0 through value(0), with no
// failure at this point; the fixture checks for that.
Place madePlace(const QString& path)
{
    Place place;
    place.toolSerial = apptest::selectColumn(path, QStringLiteral("SELECT tools_spindleSerial FROM Tools_table WHERE "
                                                                  "tools_cUniqueIdentifier=1 AND tools_tuID=1 AND "
                                                                  "tools_spindleID=1 LIMIT 1"))
                           .value(0)
                           .toString();
    // Shared by the three lookups below. The fixed order by rowid makes all three read the same
    // result, so the number and both GUID halves belong to one PSet.
    const QString first = QStringLiteral(
        " FROM Result_table WHERE res_cUniqueIdentifier=1 AND res_tuID=1 ORDER BY rowid LIMIT 1");
    place.psetNumber = apptest::selectColumn(path, QStringLiteral("SELECT res_psetNum") + first).value(0).toInt();
    place.psetGuid1
        = apptest::selectColumn(path, QStringLiteral("SELECT res_psetGUIDFirstPart") + first).value(0).toString();
    place.psetGuid2
        = apptest::selectColumn(path, QStringLiteral("SELECT res_psetGUIDSecondPart") + first).value(0).toString();
    return place;
}

// Takes a copy, so the caller's list keeps its order. Repeated rows stay in the list, so comparing
// two sorted lists still notices a row that one side returns twice.
QStringList sorted(QStringList rows)
{
    rows.sort();
    return rows;
}

class ResultRowStatements : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The file is made on the first call in the program and reused afterwards, so a test that
        // changed it would affect the later ones. A fatal failure in SetUp() keeps the test body
        // from running, so the tests can rely on a path and a place that are filled.
        m_path = MadeResults::path();
        ASSERT_FALSE(m_path.isEmpty());
        m_place = madePlace(m_path);
        ASSERT_FALSE(m_place.toolSerial.isEmpty());
        ASSERT_FALSE(m_place.psetGuid1.isEmpty());
    }

    // Prepares a query of the file with the factory (row or count form), checks its text and bound values and
    // runs it through QtSql and the sqlite3 command line: the same rows. Returns the rows.
    QStringList check(Factory& factory, int kind, bool curve, bool count, const QString& sort, bool ascending,
                      const QString& expectedText, const QString& expectedBinds, const char* name)
    {
        SCOPED_TRACE(name);
        // Must be declared before the query. Locals are destroyed in reverse order, so the query
        // is gone when the connection closes and removes its database; QtSql expects no query to
        // be left on a connection that is removed.
        Connection connection(m_path);
        QSqlQuery query(connection.database());
        // The two calls order their arguments differently: the count form takes the query third
        // and the curve flag last, the row form the curve flag third and the query last. Direction
        // and curve flag are both bool, so swapping them would compile.
        if (count)
            factory.prepareCountQuery(kind, m_place.selection(kind), &query, sort, ascending, curve);
        else
            factory.prepareRowQuery(kind, m_place.selection(kind), curve, sort, ascending, &query);
        EXPECT_EQ(query.lastQuery(), expectedText);
        // boundText() walks a map, so expected binds are written in key order and not in the order
        // of the statement. Capitals sort before small letters: ":BeginDate" comes before ":cid",
        // and ":cid" before ":filterValue1".
        EXPECT_EQ(boundText(query.boundValues()), expectedBinds);
        const QStringList viaQt = rowsViaQt(query);
        const QStringList viaShell = rowsViaSqlite3(m_path, query.lastQuery(), query.boundValues());
        // Compared without regard to order here. The QtSql rows are returned as they came, so a
        // caller can check the order itself.
        EXPECT_EQ(sorted(viaQt), sorted(viaShell));
        return viaQt;
    }

    QString m_path;
    Place m_place;
};

// The worked example, and the same request oldest first.
TEST_F(ResultRowStatements, UnitSelectionNewestFirstIsTheWorkedExample)
{
    // Spelled out in full rather than built from the constants above, so a slip shared by those
    // constants and the other expected texts would still show up here.
    const QString example
        = QStringLiteral("SELECT res_tuID, res_date,res_GUIDFirstPart,res_GUIDSecondPart,res_resNum,"
                         "tUnint_name,ctrl_factory,ctrl_assemblyLine,ctrl_workingArea,ctrl_name,ctrl_IP,ctrl_MAC,"
                         "ctrl_serial,ctrl_type,ctrl_softVers,ctrl_isWorkgroup,ctrl_uniqueIdentifier,"
                         "Result_table.rowid AS res_rowid FROM Result_table")
          + QStringLiteral(" JOIN (") + QStringLiteral("SELECT * FROM Controllers_table") + QStringLiteral(" ")
          + QStringLiteral(" WHERE ") + QStringLiteral("ctrl_uniqueIdentifier=:cid") + QStringLiteral(")")
          + QStringLiteral(" ") + QStringLiteral("ON res_cUniqueIdentifier=ctrl_uniqueIdentifier")
          + QStringLiteral(" JOIN TighteningUnits_table ")
          + QStringLiteral("ON tUnint_ID=res_tuID AND tUnint_cUniqueIdentifier=res_cUniqueIdentifier")
          + QStringLiteral(" WHERE ")
          + QStringLiteral("((res_type = 1) OR (res_type = 2) OR (res_type = 3) OR (res_type = 4)) ")
          + QStringLiteral("AND ") + QStringLiteral("res_tuID=:tuID") + QStringLiteral(" ORDER BY ")
          + QStringLiteral(" date(res_date)");
    Factory factory;
    const QStringList newest = check(factory, 4, false, false, QStringLiteral(" date(res_date)"), false,
                                     example + QStringLiteral(" DESC,Result_table.rowid DESC"),
                                     QStringLiteral(":cid=1 :tuID=1"), "descending");
    // Unit 1 of controller 1 holds eight results. In the joined row texts, field 1 is res_date,
    // and its first ten characters are the day as year, month and day, so comparing the texts
    // compares the dates.
    ASSERT_EQ(newest.size(), 8);
    // Newest first by day: the date texts never go up.
    for (int i = 1; i < newest.size(); ++i)
        EXPECT_GE(newest.at(i - 1).section(QLatin1Char('|'), 1, 1).left(10),
                  newest.at(i).section(QLatin1Char('|'), 1, 1).left(10));
    const QStringList oldest = check(factory, 4, false, false, QStringLiteral(" date(res_date)"), true,
                                     example + QStringLiteral(" ASC,Result_table.rowid ASC"),
                                     QStringLiteral(":cid=1 :tuID=1"), "ascending");
    // The direction may only reorder rows, so both runs must list the same results.
    EXPECT_EQ(sorted(oldest), sorted(newest));
}

struct KindCase {
    const char* name;
    int kind;
    bool curve;
    bool count;
    QString text;
    QString binds;
    // Number of rows the statement returns, or -1 when the test only asks for at least one. A
    // count statement returns one row whatever it counts, so 1 there says nothing about the
    // counted value, which is compared separately.
    int rows;
};

// Every selection kind in the results form, the count form and the curve form of both targets; a count gives
// as many results as its row statement lists.
TEST_F(ResultRowStatements, EverySelectionKindInBothFormsAndTargets)
{
    const QString cidTu = QStringLiteral(" WHERE ctrl_uniqueIdentifier=:cid");
    // Neither DISTINCT nor FROM: the tool pieces bring their own FROM, and their NOT EXISTS
    // already keeps a result from coming twice.
    const QString toolsSelect = QStringLiteral("SELECT ") + kColumns;
    const QString pset = QStringLiteral(
        "AND res_tuID=:tuID AND res_psetNum=:psetID AND res_psetGUIDFirstPart=:psetGUID1 AND "
        "res_psetGUIDSecondPart=:psetGUID2");
    const QString psetNumber = QString::number(m_place.psetNumber);
    const QString psetBinds = QStringLiteral(":cid=1 :psetGUID1=%1 :psetGUID2=%2 :psetID=%3 :tuID=1")
                                  .arg(m_place.psetGuid1, m_place.psetGuid2, psetNumber);
    // Counted from the table, since how many of the unit's results use this PSet is up to the
    // maker. The assertion below rules out zero, so the PSet cases cannot pass on empty lists.
    const int psetRows = apptest::selectColumn(
                             m_path, QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE "
                                                    "res_cUniqueIdentifier=1 AND res_tuID=1 AND res_psetNum=%1")
                                         .arg(m_place.psetNumber))
                             .value(0)
                             .toInt();
    ASSERT_GT(psetRows, 0);
    const std::vector<KindCase> cases = {
        {"factory", 0, false, false,
         kFromResults + controllers(QStringLiteral(" WHERE ctrl_factory=:fact")) + kUnitJoin + kTypes + kNewestRows,
         QStringLiteral(":fact=Factory"), 48},
        {"assembly line", 1, false, false,
         kFromResults + controllers(QStringLiteral(" WHERE ctrl_factory=:fact AND ctrl_assemblyLine=:asLine"))
             + kUnitJoin + kTypes + kNewestRows,
         QStringLiteral(":asLine=Line 1 :fact=Factory"), 32},
        {"working area", 2, false, false,
         kFromResults
             + controllers(QStringLiteral(
                 " WHERE ctrl_factory=:fact AND ctrl_assemblyLine=:asLine AND ctrl_workingArea=:workingArea"))
             + kUnitJoin + kTypes + kNewestRows,
         QStringLiteral(":asLine=Line 1 :fact=Factory :workingArea=Area 1"), 16},
        {"controller", 3, false, false, kFromResults + controllers(cidTu) + kUnitJoin + kTypes + kNewestRows,
         QStringLiteral(":cid=1"), 16},
        {"spindle", 5, false, false,
         toolsSelect + kToolsOfResults + kAnyController + kUnitJoin + kTypes + toolRowsOf(false, false)
             + kNewestToolRows,
         QStringLiteral(":cid=1 :spID=1 :tuID=1"), 8},
        {"tool", 6, false, false,
         toolsSelect + kToolsOfResults + kAnyController + kUnitJoin + kTypes + toolRowsOf(true, false)
             + kNewestToolRows,
         QStringLiteral(":cid=1 :spID=1 :toolSerial=") + m_place.toolSerial + QStringLiteral(" :tuID=1"), -1},
        {"PSet number", 7, false, false,
         kFromResults + controllers(cidTu) + kUnitJoin + kTypes
             + QStringLiteral("AND res_tuID=:tuID AND res_psetNum=:psetID") + kNewestRows,
         QStringLiteral(":cid=1 :psetID=%1 :tuID=1").arg(psetNumber), psetRows},
        {"PSet", 8, false, false, kFromResults + controllers(cidTu) + kUnitJoin + kTypes + pset + kNewestRows,
         psetBinds, psetRows},
        {"count of a unit", 4, false, true,
         kCount + controllers(cidTu) + kUnitJoin + kTypes + QStringLiteral("AND res_tuID=:tuID") + kNewestFirst,
         QStringLiteral(":cid=1 :tuID=1"), 1},
        // Each result once, counted apart: no search for a result's earlier tool rows.
        {"count of a spindle", 5, false, true,
         QStringLiteral("SELECT COUNT(DISTINCT Result_table.rowid)") + kToolsOfResults + kAnyController + kUnitJoin
             + kTypes
             + QStringLiteral(" AND tools_cUniqueIdentifier=:cid AND tools_tuID=:tuID AND tools_spindleID=:spID")
             + kNewestFirst,
         QStringLiteral(":cid=1 :spID=1 :tuID=1"), 1},
        {"count of a PSet", 8, false, true, kCount + controllers(cidTu) + kUnitJoin + kTypes + pset + kNewestFirst,
         psetBinds, 1},
        {"curves of a unit", 4, true, false,
         kFromCurves + controllers(cidTu) + kUnitJoin + kCurveResultJoin + kTypes
             + QStringLiteral("AND curve_tuID=:tuID") + kNewestRows,
         QStringLiteral(":cid=1 :tuID=1"), 8},
        {"curve count of a unit", 4, true, true,
         kCurveCount + controllers(cidTu) + kUnitJoin + kCurveResultJoin + kTypes
             + QStringLiteral("AND curve_tuID=:tuID") + kNewestFirst + QStringLiteral(")"),
         QStringLiteral(":cid=1 :tuID=1"), 1},
        {"curves of a spindle", 5, true, false,
         toolsSelect + kToolsOfCurves + kAnyController + kUnitJoin + kTypes + toolRowsOf(false, true) + kNewestRows,
         QStringLiteral(":cid=1 :spID=1 :tuID=1"), -1},
        {"curves of a PSet", 8, true, false,
         kFromCurves + controllers(cidTu) + kUnitJoin + kCurveResultJoin + kTypes
             + QStringLiteral("AND curve_tuID=:tuID AND res_psetNum=:psetID AND res_psetGUIDFirstPart=:psetGUID1 AND "
                              "res_psetGUIDSecondPart=:psetGUID2")
             + kNewestRows,
         psetBinds, psetRows},
    };
    for (const KindCase& c : cases) {
        // A new factory for each case, because it remembers its last selection, statement and
        // filters.
        Factory factory;
        const QStringList rows = check(factory, c.kind, c.curve, c.count, QStringLiteral(" date(res_date)"), false,
                                       c.text, c.binds, c.name);
        // The tool case has no fixed number: it keeps only those of the spindle's results that
        // were made with the one serial found by madePlace().
        if (c.rows >= 0)
            EXPECT_EQ(rows.size(), c.rows) << c.name;
        else
            EXPECT_FALSE(rows.isEmpty()) << c.name;
        if (c.count) {
            // The count equals the number of rows of the matching row statement.
            Factory rowsFactory;
            // A second factory builds the row statement of the same selection, and its rows are
            // counted by running it. For unit 1 the count's single cell must read "8", the size of
            // that list. This ties the two forms together even where their joins differ, as for a
            // spindle.
            Connection connection(m_path);
            QSqlQuery query(connection.database());
            rowsFactory.prepareRowQuery(c.kind, m_place.selection(c.kind), c.curve, QStringLiteral(" date(res_date)"),
                                        false, &query);
            EXPECT_EQ(rows.value(0), QString::number(rowsViaQt(query).size())) << c.name;
        }
    }
}

// Every selection kind of the results form (and the spindle and tool of the curve form, which read the results
// too), by number and by date: the rows are those the same statement gives with DISTINCT.
TEST_F(ResultRowStatements, ResultsFormRowsAreTheDistinctRows)
{
    // Of the curve form only kinds 5 and 6 are listed: the others already start with SELECT
    // DISTINCT, so the comparison would say nothing about them.
    const struct {
        int kind;
        bool curve;
    } cases[] = {{0, false}, {1, false}, {2, false}, {3, false}, {4, false}, {5, false},
                 {6, false}, {7, false}, {8, false}, {5, true},  {6, true}};
    const QString select = QStringLiteral("SELECT ");
    for (const auto& c : cases) {
        for (const QString& sort : {QStringLiteral("res_resNum"), QStringLiteral(" date(res_date), res_date")}) {
            SCOPED_TRACE(c.kind);
            SCOPED_TRACE(c.curve);
            SCOPED_TRACE(sort.toStdString());
            Factory factory;
            Connection connection(m_path);
            QSqlQuery query(connection.database());
            factory.prepareRowQuery(c.kind, m_place.selection(c.kind), c.curve, sort, false, &query);
            const QString text = query.lastQuery();
            // Needed by the cut below, which drops the leading "SELECT " and puts "SELECT DISTINCT
            // " in its place. It also proves that the factory's own statement holds no DISTINCT
            // there.
            ASSERT_TRUE(text.startsWith(select + kColumns));
            const QStringList rows = rowsViaQt(query);
            const QStringList distinct = rowsViaSqlite3(
                m_path, QStringLiteral("SELECT DISTINCT ") + text.mid(select.size()), query.boundValues());
            EXPECT_FALSE(rows.isEmpty());
            // The columns include the result's rowid, so two equal rows can only be the same
            // result listed twice. Equal lists therefore mean that the plain statement repeats no
            // result and that DISTINCT has nothing to remove.
            EXPECT_EQ(sorted(rows), sorted(distinct));
        }
    }
}

// SQL-side filters in the statements: the PSet-number filter replaces the selection's PSet condition, the
// factory filter the selection's factory, and the unit filter the unit of the tool rows and of the results; a date filter binds
// its dates; a row-side filter leaves the text as it was.
TEST_F(ResultRowStatements, FiltersReplaceTheSelectionsConditionsTheyOverride)
{
    struct FilterCase {
        const char* name;
        int kind;
        bool count;
        // Puts the case's filter into a new factory before the statement is built.
        std::function<void(Factory&)> add;
        QString text;
        QString binds;
    };
    const QString psetNumber = QString::number(m_place.psetNumber);
    // Where a filter takes over, the selection's own condition disappears and can leave two blanks
    // behind, as in ":tuID  AND res_psetNum". Each place a filter value is written gets a
    // placeholder of its own: the unit filter appears on the unit, the walked tool rows and the
    // earlier tool rows, so the one value is bound as :filterValue1 to :filterValue3.
    const std::vector<FilterCase> cases = {
        {"PSet number filter under a PSet-number selection", 7, false,
         [&](Factory& f) { f.addFilter(PROFILE_COL_PSET_NUMBER, FilterNumberMenu::createFilter(psetNumber, 0)); },
         kFromResults + controllers(QStringLiteral(" WHERE ctrl_uniqueIdentifier=:cid")) + kUnitJoin + kTypes
             + QStringLiteral("AND res_tuID=:tuID  AND res_psetNum=:filterValue1") + kNewestRows,
         QStringLiteral(":cid=1 :filterValue1=%1 :tuID=1").arg(psetNumber)},
        {"factory filter under a factory selection", 0, false,
         [](Factory& f) {
             // A part of "Factory" is enough, as the value is matched with LIKE. The percent signs
             // travel in the bound value, two at each end here; a doubled sign matches any run of
             // characters just as one does.
             f.addFilter(PROFILE_COL_FACTORY, FilterIdentifierMenu::createFilter(QStringLiteral("actor")));
         },
         kFromResults + controllers(QStringLiteral(" WHERE ctrl_factory LIKE :filterValue1")) + kUnitJoin + kTypes
             + kNewestRows,
         QStringLiteral(":filterValue1=%%actor%%")},
        {"unit filter under a spindle selection", 5, false,
         [](Factory& f) {
             // Units are shown from 1 and stored from 0. The second argument is the shift, so the
             // typed 2 is bound as 1, the unit the selection names as well.
             f.addFilter(PROFILE_COL_TIGHTENING_UNIT, FilterNumberMenu::createFilter(QStringLiteral("2"), -1));
         },
         QStringLiteral("SELECT ") + kColumns + kToolsOfResults + kAnyController + kUnitJoin + kTypes
             + QStringLiteral(
                 " AND tUnint_ID=:filterValue1 AND tools_cUniqueIdentifier=:cid  AND tools_spindleID=:spID "
                 "AND tools_tuID=:filterValue2")
             + kFirstToolOfResultByKey
             + QStringLiteral("+toolsBefore.tools_cUniqueIdentifier=:cid  AND +toolsBefore.tools_spindleID=:spID AND "
                              "+toolsBefore.tools_tuID=:filterValue3)")
             + kNewestToolRows,
         // The selection's unit is bound all the same; the statement holds no place for it.
         QStringLiteral(":cid=1 :filterValue1=1 :filterValue2=1 :filterValue3=1 :spID=1")},
        {"date filter, count of a controller", 3, true,
         [](Factory& f) {
             // The range spans a century, so it lets all made results through and the check is
             // about the text and the binds. Both dates appear in year-month-day form among the
             // bound values.
             f.addFilter(PROFILE_COL_RESULT_DATE,
                         FilterDate::createFilter(QVariantList{QDate(2000, 1, 1), QDate(2099, 12, 31)}));
         },
         kCount + controllers(QStringLiteral(" WHERE ctrl_uniqueIdentifier=:cid")) + kUnitJoin + kTypes
             + QStringLiteral(" AND date(res_date)>=date(:BeginDate) AND date(res_date)<=date(:EndDate)")
             + kNewestFirst,
         QStringLiteral(":BeginDate=2000-01-01 :EndDate=2099-12-31 :cid=1")},
        {"row-side filter only", 4, false,
         [](Factory& f) { f.addFilter(PROFILE_COL_STEP, FilterNumberMenu::createFilter(QStringLiteral("1"), 0)); },
         kFromResults + controllers(QStringLiteral(" WHERE ctrl_uniqueIdentifier=:cid")) + kUnitJoin + kTypes
             + QStringLiteral("AND res_tuID=:tuID") + kNewestRows,
         QStringLiteral(":cid=1 :tuID=1")},
    };
    for (const FilterCase& c : cases) {
        Factory factory;
        c.add(factory);
        const QStringList rows = check(factory, c.kind, false, c.count, QStringLiteral(" date(res_date)"), false,
                                       c.text, c.binds, c.name);
        EXPECT_FALSE(rows.isEmpty()) << c.name;
    }
}

// A sort attribute that names no column of the results writes no ORDER BY clause; an empty one neither, nor one
// with such a term among its comma-separated terms. Each term of an attribute of several takes the direction.
TEST(ResultRowOrder, OnlyColumnsOfTheResultsAreSortedBy)
{
    EXPECT_EQ(Factory::orderByClause(QStringLiteral(" date(res_date)"), false),
              QStringLiteral(" ORDER BY  date(res_date) DESC"));
    // Every term needs its own ASC or DESC, since SQL applies a direction only to the term it
    // follows and sorts the others ascending.
    EXPECT_EQ(Factory::orderByClause(QStringLiteral(" date(res_date), res_date"), true),
              QStringLiteral(" ORDER BY  date(res_date) ASC, res_date ASC"));
    EXPECT_EQ(Factory::orderByClause(QStringLiteral("res_psetNum"), true), QStringLiteral(" ORDER BY res_psetNum ASC"));
    EXPECT_EQ(Factory::orderByClause(QStringLiteral("ctrl_factory"), true),
              QStringLiteral(" ORDER BY ctrl_factory ASC"));
    EXPECT_EQ(Factory::orderByClause(QStringLiteral(" time(res_date)"), true),
              QStringLiteral(" ORDER BY  time(res_date) ASC"));
    // A sort column cannot be a bound value and has to be written into the statement, so only
    // known terms are let through. One refused term drops the whole clause: "date(res_date),
    // (SELECT 1)" gives nothing although its first term is fine, and "res_date," fails on the
    // empty term after the comma. A familiar prefix is not enough either, as res_time and
    // ctrl_markup show.
    for (const char* refused :
         {"", "res_resNum; DROP TABLE Result_table", "(SELECT 1)", "Step", "ControllerName", "res_time", "ctrl_markup",
          "res_date,", "date(res_date), (SELECT 1)", "res_resNum, res_resNum; DROP TABLE Result_table"})
        EXPECT_EQ(Factory::orderByClause(QString::fromLatin1(refused), true), QString()) << refused;
}

// Every filter the filter menus build, in the row statement of the whole factory: an SQL-side one with its
// condition text and bound values (never in the text), a row-side one with neither, and the rows through QtSql
// and the sqlite3 command line against the number of results an independent statement finds.
// The steps SQLite's machine took for a prepared query run to its last row (its rows, for a count its value).
int machineSteps(QSqlQuery& query, bool count, int& rows)
{
    rows = 0;
    EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
    // The query has to be read to its end, because SQLite does its work, and counts its steps, as
    // the rows are fetched. For a count the single cell is taken as the number; otherwise the rows
    // are counted.
    while (query.next())
        rows = count ? query.value(0).toInt() : rows + 1;
    const QVariant handle = query.result()->handle();
    // The QtSql handle is a variant that holds the sqlite3_stmt pointer, so its data is a pointer
    // to that pointer. Without a valid handle the function returns -1, which the caller rejects
    // before it compares steps.
    sqlite3_stmt* statement = handle.isValid() ? *static_cast<sqlite3_stmt* const*>(handle.constData()) : nullptr;
    // The last argument 0 reads the counter without resetting it, so a statement that is run again
    // would report the sum of its runs. The test prepares a new query for each measurement.
    return statement ? sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_VM_STEP, 0) : -1;
}

// A time-of-day window that ends before it begins (a night shift typed as 22:00 to 05:59:59) holds no result: its
// list and count end before they walk a result, where a window of the morning walks them all.
TEST_F(ResultRowStatements, ATimeOfDayWindowEndingBeforeItBeginsReadsNoResult)
{
    const int results
        = apptest::selectColumn(m_path, QStringLiteral("SELECT COUNT(*) FROM Result_table")).value(0).toInt();
    // The window that is not empty is recognised by taking more steps than there are results. The
    // made file has 48, so that comparison means something.
    ASSERT_GT(results, 20);
    struct Window {
        QTime begin, end;
        bool empty;
    };
    for (const Window& window :
         {Window{QTime(22, 0), QTime(5, 59, 59), true}, Window{QTime(6, 0), QTime(12, 0), false}}) {
        SCOPED_TRACE(window.begin.toString().toStdString());
        Factory factory;
        // One factory serves the row form and the count form of a window; the filter stays in it
        // between the two.
        factory.addFilter(PROFILE_COL_RESULT_TIME, FilterTime::createFilter(QVariantList{window.begin, window.end}));
        for (bool count : {false, true}) {
            Connection connection(m_path);
            QSqlQuery query(connection.database());
            // Keeps QtSql from storing the rows it has passed, as they are read once from first to
            // last.
            query.setForwardOnly(true);
            if (count)
                factory.prepareCountQuery(0, m_place.selection(0), &query, QStringLiteral("res_resNum"), false, false);
            else
                factory.prepareRowQuery(0, m_place.selection(0), false, QStringLiteral("res_resNum"), false, &query);
            int rows = 0;
            const int steps = machineSteps(query, count, rows);
            ASSERT_GE(steps, 0);
            if (window.empty) {
                // For the count form this is the counted value and not the number of rows, so both
                // forms must report 0. The statement compares the begin with the end on their own,
                // without any column; 22:00 is not before 05:59:59, so SQLite can stop before the
                // first row, hence the small limit on steps below.
                EXPECT_EQ(rows, 0) << count;
                EXPECT_LT(steps, 50) << count;
            } else {
                // Walking the results costs at least one step for each, so a number above their
                // count shows that the loop was entered.
                EXPECT_GT(steps, results) << count;
            }
        }
    }
}

TEST_F(ResultRowStatements, EveryFilterTheMenusBuildIsWrittenBoundAndRun)
{
    TimeZone zone("UTC0");
    // The values to search for are read from the made file, so the text filters have something to
    // find.
    const QString name = apptest::selectColumn(
                             m_path,
                             QStringLiteral("SELECT ctrl_name FROM Controllers_table WHERE ctrl_uniqueIdentifier=1"))
                             .value(0)
                             .toString();
    const QString mac = apptest::selectColumn(
                            m_path,
                            QStringLiteral("SELECT ctrl_MAC FROM Controllers_table WHERE ctrl_uniqueIdentifier=2"))
                            .value(0)
                            .toString();
    const QString unitName = apptest::selectColumn(
                                 m_path, QStringLiteral("SELECT tUnint_name FROM TighteningUnits_table LIMIT 1"))
                                 .value(0)
                                 .toString();
    const QString code = apptest::selectColumn(
                             m_path,
                             QStringLiteral("SELECT res_tightCode1 FROM Result_table WHERE res_tightCode1<>'' LIMIT 1"))
                             .value(0)
                             .toString();
    const QString day = apptest::selectColumn(m_path, QStringLiteral("SELECT min(date(res_date)) FROM Result_table"))
                            .value(0)
                            .toString();
    ASSERT_FALSE(name.isEmpty());
    ASSERT_FALSE(day.isEmpty());
    const QDate date = QDate::fromString(day, Qt::ISODate);
    // One filter with what it should add to the statement. The condition is compared blank for
    // blank, and the binds are listed in key order; both are empty for filters that work on the
    // loaded rows.
    struct Row {
        const char* name;
        Enum_ProfileColumn column;
        Filter filter;
        QString condition;
        QString binds;
        QString expected; // the independent count of the results that pass
    };
    // Ends with an open WHERE that each case completes: "1" counts every result, "0" none.
    // Controllers and units are joined in, so a case can also count by their columns.
    const QString all = QStringLiteral("SELECT COUNT(*) FROM Result_table JOIN Controllers_table ON "
                                       "res_cUniqueIdentifier=ctrl_uniqueIdentifier JOIN TighteningUnits_table ON "
                                       "tUnint_ID=res_tuID AND tUnint_cUniqueIdentifier=res_cUniqueIdentifier WHERE ");
    // Typed numbers have several shapes: "3-7" becomes two inclusive bounds, "5-" a lower bound
    // only, and "3;5;9" a group joined with OR. The group needs its brackets, or the OR would
    // escape the AND conditions around it. The type mask 8 | 4 stands for types 2 and 1, bound in
    // that order. The expected counts use other SQL on purpose, such as BETWEEN, IN or instr, so
    // that they do not repeat the statement under test.
    const std::vector<Row> rows = {
        {"result number", PROFILE_COL_RESULT_NUMBER, FilterNumberMenu::createFilter(QStringLiteral("4"), 0),
         QStringLiteral(" AND (res_resNum=:filterValue1)"), QStringLiteral(":filterValue1=4"),
         all + QStringLiteral("res_resNum=4")},
        {"result number interval", PROFILE_COL_RESULT_NUMBER, FilterNumberMenu::createFilter(QStringLiteral("3-7"), 0),
         QStringLiteral(" AND (res_resNum>=:filterValue1 AND res_resNum<=:filterValue2)"),
         QStringLiteral(":filterValue1=3 :filterValue2=7"), all + QStringLiteral("res_resNum BETWEEN 3 AND 7")},
        {"result number from", PROFILE_COL_RESULT_NUMBER, FilterNumberMenu::createFilter(QStringLiteral("5-"), 0),
         QStringLiteral(" AND (res_resNum>=:filterValue1)"), QStringLiteral(":filterValue1=5"),
         all + QStringLiteral("res_resNum>=5")},
        {"result number list", PROFILE_COL_RESULT_NUMBER, FilterNumberMenu::createFilter(QStringLiteral("3;5;9"), 0),
         QStringLiteral(" AND ((res_resNum=:filterValue1 OR res_resNum=:filterValue2 OR res_resNum=:filterValue3))"),
         QStringLiteral(":filterValue1=3 :filterValue2=5 :filterValue3=9"),
         all + QStringLiteral("res_resNum IN (3, 5, 9)")},
        {"date", PROFILE_COL_RESULT_DATE, FilterDate::createFilter(QVariantList{date, date}),
         QStringLiteral(" AND date(res_date)>=date(:BeginDate) AND date(res_date)<=date(:EndDate)"),
         QStringLiteral(":BeginDate=%1 :EndDate=%1").arg(day), all + QStringLiteral("date(res_date)='%1'").arg(day)},
        {"time", PROFILE_COL_RESULT_TIME, FilterTime::createFilter(QVariantList{QTime(0, 0), QTime(11, 59, 59)}),
         QStringLiteral(" AND time(:BeginTime)<=time(:EndTime) AND +time(res_date)>=time(:BeginTime) AND "
                        "+time(res_date)<=time(:EndTime)"),
         QStringLiteral(":BeginTime=00:00:00 :EndTime=11:59:59"), all + QStringLiteral("time(res_date)<'12:00:00'")},
        {"date and time", PROFILE_COL_RESULT_DATE_TIME,
         FilterDateAndTime::makeFilter(QVariantList{QDateTime(date, QTime(0, 0)), QDateTime(date, QTime(23, 59, 59))}),
         QStringLiteral(" AND replace(datetime(res_date), ' ', 'T') BETWEEN :BeginDateTime AND :EndDateTime"),
         QStringLiteral(":BeginDateTime=%1T00:00:00 :EndDateTime=%1T23:59:59").arg(day),
         all + QStringLiteral("date(res_date)='%1'").arg(day)},
        {"result types", PROFILE_COL_RESULT_TYPE, FilterResultType::createFilter(8 | 4),
         QStringLiteral(" AND (res_type=:filterValue1 OR res_type=:filterValue2)"),
         QStringLiteral(":filterValue1=2 :filterValue2=1"), all + QStringLiteral("res_type IN (1, 2)")},
        {"status", PROFILE_COL_RESULT_STATUS, FilterStatusMenu::createFilter(1),
         QStringLiteral(" AND res_status=:filterValue1"), QStringLiteral(":filterValue1=1"),
         all + QStringLiteral("res_status=1")},
        {"assembly process number", PROFILE_COL_AP_NUMBER, FilterNumberMenu::createFilter(QStringLiteral("0"), 0),
         QStringLiteral(" AND res_apNum=:filterValue1"), QStringLiteral(":filterValue1=0"),
         all + QStringLiteral("res_apNum=0")},
        {"PSet number", PROFILE_COL_PSET_NUMBER, FilterNumberMenu::createFilter(QString::number(m_place.psetNumber), 0),
         QStringLiteral(" AND res_psetNum=:filterValue1"), QStringLiteral(":filterValue1=%1").arg(m_place.psetNumber),
         all + QStringLiteral("res_psetNum=%1").arg(m_place.psetNumber)},
        {"identifier 1", PROFILE_COL_IDENTIFIER_1, FilterIdentifierMenu::createFilter(code.mid(1, 3)),
         QStringLiteral(" AND res_tightCode1 LIKE :filterValue1 "),
         QStringLiteral(":filterValue1=%%1%").arg(code.mid(1, 3)),
         all + QStringLiteral("instr(lower(res_tightCode1), lower('%1'))>0").arg(code.mid(1, 3))},
        {"unit number (shown from 1)", PROFILE_COL_TIGHTENING_UNIT,
         FilterNumberMenu::createFilter(QStringLiteral("2"), -1), QStringLiteral(" AND tUnint_ID=:filterValue1"),
         QStringLiteral(":filterValue1=1"), all + QStringLiteral("res_tuID=1")},
        {"unit name", PROFILE_COL_TEXT_17, FilterIdentifierMenu::createFilter(unitName.left(3)),
         QStringLiteral(" AND tUnint_name LIKE :filterValue1"),
         QStringLiteral(":filterValue1=%%1%").arg(unitName.left(3)),
         all + QStringLiteral("instr(lower(tUnint_name), lower('%1'))>0").arg(unitName.left(3))},
    };
    // Controller filters, in the controllers' sub-select after the factory.
    const QString place = QStringLiteral(" WHERE ctrl_factory=:fact AND ");
    // These conditions are joined to the selection's factory, except for the factory filter, which
    // replaces it and so leaves :fact unbound. Controller 3 was flagged as a workgroup, so type 2
    // with flag 0 finds controllers 1 and 2 (32 results), and the workgroup filter finds the
    // remaining 16. A station is type 4, 6 or 9; none was made, so that case expects 0.
    const std::vector<Row> controllerRows = {
        {"factory", PROFILE_COL_FACTORY, FilterIdentifierMenu::createFilter(QStringLiteral("actor")),
         QStringLiteral(" WHERE ctrl_factory LIKE :filterValue1"), QStringLiteral(":filterValue1=%%actor%%"),
         all + QStringLiteral("1")},
        {"assembly line", PROFILE_COL_ASSEMBLY_LINE, FilterIdentifierMenu::createFilter(QStringLiteral("e 2")),
         place + QStringLiteral("ctrl_assemblyLine LIKE :filterValue1"),
         QStringLiteral(":fact=Factory :filterValue1=%%e 2%%"), all + QStringLiteral("ctrl_assemblyLine='Line 2'")},
        {"working area", PROFILE_COL_STATION, FilterIdentifierMenu::createFilter(QStringLiteral("area 3")),
         place + QStringLiteral("ctrl_workingArea LIKE :filterValue1"),
         QStringLiteral(":fact=Factory :filterValue1=%%area 3%%"), all + QStringLiteral("ctrl_workingArea='Area 3'")},
        {"controller name", PROFILE_COL_CONTROLLER_NAME, FilterIdentifierMenu::createFilter(name),
         place + QStringLiteral("ctrl_name LIKE :filterValue1"),
         QStringLiteral(":fact=Factory :filterValue1=%%%1%%").arg(name),
         all + QStringLiteral("instr(lower(ctrl_name), lower('%1'))>0").arg(name)},
        {"controller type", PROFILE_COL_CONTROLLER_TYPE, FilterControllerType::createFilter(2),
         place + QStringLiteral("ctrl_type=:filterValue1 AND ctrl_isWorkgroup=:filterValue2"),
         QStringLiteral(":fact=Factory :filterValue1=2 :filterValue2=0"),
         all + QStringLiteral("ctrl_uniqueIdentifier<>3")},
        {"stations", PROFILE_COL_CONTROLLER_TYPE, FilterControllerType::createFilter(4),
         place
             + QStringLiteral(
                 "ctrl_type IN (:filterValue1, :filterValue2, :filterValue3) AND ctrl_isWorkgroup=:filterValue4"),
         QStringLiteral(":fact=Factory :filterValue1=4 :filterValue2=6 :filterValue3=9 :filterValue4=0"),
         all + QStringLiteral("0")},
        {"workgroups", PROFILE_COL_CONTROLLER_TYPE, FilterControllerType::createFilter(-1),
         place + QStringLiteral("ctrl_isWorkgroup=:filterValue1"), QStringLiteral(":fact=Factory :filterValue1=1"),
         all + QStringLiteral("ctrl_uniqueIdentifier=3")},
        {"MAC address", PROFILE_COL_CONTROLLER_MAC, FilterIdentifierMenu::createFilter(mac),
         place + QStringLiteral("ctrl_MAC LIKE :filterValue1"),
         QStringLiteral(":fact=Factory :filterValue1=%%%1%%").arg(mac),
         all + QStringLiteral("ctrl_uniqueIdentifier=2")},
        {"IP address", PROFILE_COL_CONTROLLER_IP, FilterIdentifierMenu::createFilter(QStringLiteral("127.0.0.1")),
         place + QStringLiteral("ctrl_IP=:filterValue1"), QStringLiteral(":fact=Factory :filterValue1=127.0.0.1"),
         all + QStringLiteral("ctrl_IP='127.0.0.1'")},
    };
    // Row-side filters: nothing in the statement, nothing bound; the loaded rows are tested instead.
    const std::vector<Row> rowSideRows = {
        {"PSet name", PROFILE_COL_PSET_NAME, FilterIdentifierMenu::createFilter(QStringLiteral("x")), QString(),
         QString(), all + QStringLiteral("1")},
        {"controller serial", PROFILE_COL_CONTROLLER_SERIAL, FilterIdentifierMenu::createFilter(QStringLiteral("x")),
         QString(), QString(), all + QStringLiteral("1")},
        {"assembly process name", PROFILE_COL_AP_NAME, FilterIdentifierMenu::createFilter(QStringLiteral("x")),
         QString(), QString(), all + QStringLiteral("1")},
        {"assembly process status", PROFILE_COL_AP_STATUS, filterAPStatus::createFilter(1), QString(), QString(),
         all + QStringLiteral("1")},
        {"step", PROFILE_COL_STEP, FilterNumberMenu::createFilter(QStringLiteral("2"), 0), QString(), QString(),
         all + QStringLiteral("1")},
        {"spindle", PROFILE_COL_SPINDLE, FilterNumberMenu::createFilter(QStringLiteral("1;2"), -1), QString(),
         QString(), all + QStringLiteral("1")},
        {"tool", PROFILE_COL_TOOL, FilterIdentifierMenu::createFilter(QStringLiteral("x")), QString(), QString(),
         all + QStringLiteral("1")},
        {"step status", PROFILE_COL_STEP_STATUS, FilterStatusMenu::createFilter(1), QString(), QString(),
         all + QStringLiteral("1")},
        {"tool status", PROFILE_COL_TOOL_STATUS, FilterStatusMenu::createFilter(-1), QString(), QString(),
         all + QStringLiteral("1")},
        {"stop source", PROFILE_COL_INFORMATION, FilterStopSrc::createFilter(3), QString(), QString(),
         all + QStringLiteral("1")},
        {"torque trend", PROFILE_COL_TORQUE_TREND, TrendFilter::createFilter(8 | 4), QString(), QString(),
         all + QStringLiteral("1")},
        {"torque limit", PROFILE_COL_TORQUE_MAX, TrendFilter::createFilter(2), QString(), QString(),
         all + QStringLiteral("1")},
    };
    const auto run = [&](const Row& row, bool controller) {
        SCOPED_TRACE(row.name);
        Factory factory;
        // The filter must be in the factory before the query is prepared, as the text and the
        // binds are built from what is stored at that moment.
        factory.addFilter(row.column, row.filter);
        Connection connection(m_path);
        QSqlQuery query(connection.database());
        factory.prepareRowQuery(0, m_place.selection(0), false, QStringLiteral(" date(res_date)"), false, &query);
        const QString text = query.lastQuery();
        if (controller) {
            // Only the controllers' sub-select is compared here, closing bracket included, so
            // nothing may follow the filter inside it. The other filters are checked against the
            // whole statement below.
            EXPECT_TRUE(text.contains(QStringLiteral("(SELECT * FROM Controllers_table ") + row.condition
                                      + QStringLiteral(")")))
                << text.toStdString();
        } else {
            EXPECT_EQ(text, kFromResults + controllers(QStringLiteral(" WHERE ctrl_factory=:fact")) + kUnitJoin + kTypes
                                + row.condition + kNewestRows);
        }
        QMap<QString, QVariant> bound = query.boundValues();
        // The factory selection binds :fact in every statement of this branch, and the cases list
        // only what the filter itself binds. Controller cases name :fact themselves, because the
        // factory filter makes it disappear.
        if (!controller)
            bound.remove(QStringLiteral(":fact"));
        EXPECT_EQ(boundText(bound), row.binds);
        // No value is written into the text.
        for (const QVariant& value : query.boundValues()) {
            // Short values are passed over: a "1" or "4" also occurs in names such as
            // :filterValue1 or res_tightCode1 and would be found without having been written
            // there.
            if (value.toString().size() > 2) {
                EXPECT_FALSE(text.contains(value.toString())) << value.toString().toStdString();
            }
        }
        const QStringList viaQt = rowsViaQt(query);
        EXPECT_EQ(sorted(viaQt), sorted(rowsViaSqlite3(m_path, text, query.boundValues())));
        // Compares only the number of results with the independent count. For the row-side filters
        // that count is all 48, because the statement does not narrow anything for them.
        EXPECT_EQ(QString::number(viaQt.size()), apptest::selectColumn(m_path, row.expected).value(0).toString());
    };
    for (const Row& row : rows)
        run(row, false);
    for (const Row& row : controllerRows)
        run(row, true);
    for (const Row& row : rowSideRows)
        run(row, false);
}

// Change detection: the same sort and no filter change reports nothing; new dates keep the text but are
// bound and reported; another direction prepares and binds anew; a row-side filter changes nothing; a count
// operation does not disturb what the row query compares with.
TEST_F(ResultRowStatements, RebuildingTheRowQueryReportsWhatTheCallerMustRunAgain)
{
    Connection connection(m_path);
    // Two queries share the connection and one factory, as the row and the count of a view would.
    // Both are declared after the connection, so they are destroyed before it closes.
    QSqlQuery rows(connection.database());
    QSqlQuery count(connection.database());
    Factory factory;
    const QString sort = QStringLiteral(" date(res_date)");
    factory.prepareRowQuery(4, m_place.selection(4), false, sort, false, &rows);
    // Prepared between the row query and its rebuild, so the rebuild below also shows that a count
    // leaves the remembered row statement alone.
    factory.prepareCountQuery(4, m_place.selection(4), &count, sort, false, false);
    const QString first = rows.lastQuery();
    EXPECT_EQ(factory.lastStatement(), first);
    EXPECT_EQ(rowsViaQt(rows).size(), 8);
    // Starts as true, so the false after the call must have been written by it and is not just the
    // initial value.
    bool changed = true;
    factory.rebuildRowQuery(changed, sort, false, &rows);
    EXPECT_FALSE(changed);
    // Not prepared again: the executed query stays active.
    EXPECT_TRUE(rows.isActive());

    // This filter stays in the factory to the end of the test. The lists below still have eight
    // rows, because it never reaches the SQL and applyFilters() is not called here.
    factory.addFilter(PROFILE_COL_STEP, FilterNumberMenu::createFilter(QStringLiteral("2"), 0));
    factory.rebuildRowQuery(changed, sort, false, &rows);
    EXPECT_FALSE(changed) << "a row-side filter";

    factory.addFilter(PROFILE_COL_RESULT_DATE,
                      FilterDate::createFilter(QVariantList{QDate(2000, 1, 1), QDate(2000, 1, 2)}));
    factory.rebuildRowQuery(changed, sort, false, &rows);
    EXPECT_TRUE(changed);
    const QString dated = rows.lastQuery();
    // No made result falls on the first two days of 2000, so the new condition empties the list.
    // This also shows that the rebuilt query has its dates bound and can be run at once.
    EXPECT_TRUE(rowsViaQt(rows).isEmpty());
    // The same filter again: no change.
    factory.addFilter(PROFILE_COL_RESULT_DATE,
                      FilterDate::createFilter(QVariantList{QDate(2000, 1, 1), QDate(2000, 1, 2)}));
    factory.rebuildRowQuery(changed, sort, false, &rows);
    EXPECT_FALSE(changed);
    // Other dates: same text, not prepared again, the new dates bound, a change reported.
    factory.addFilter(PROFILE_COL_RESULT_DATE,
                      FilterDate::createFilter(QVariantList{QDate(2000, 1, 1), QDate(2099, 1, 2)}));
    // The flag goes up when a filter with other values is added and is cleared by the rebuild that
    // takes them over, not by reading it.
    EXPECT_TRUE(factory.sqlFiltersChanged());
    factory.rebuildRowQuery(changed, sort, false, &rows);
    EXPECT_TRUE(changed);
    EXPECT_FALSE(factory.sqlFiltersChanged());
    // The dates are placeholders, so moving the end from 2000-01-02 to 2099-01-02 leaves the text
    // as it was. The caller still has to run the query again, since the eight results now fall
    // inside the range; this is why a change is reported although nothing was prepared.
    EXPECT_EQ(rows.lastQuery(), dated);
    EXPECT_EQ(rows.boundValue(QStringLiteral(":EndDate")).toString(), QStringLiteral("2099-01-02"));
    EXPECT_EQ(rowsViaQt(rows).size(), 8);
    // Another direction: prepared and bound anew.
    ASSERT_TRUE(rows.isActive());
    // The direction is part of the text, so this time the query is prepared again. Preparing ends
    // the earlier run, which makes the query inactive, and drops its bound values, so the
    // selection and the filters must all be bound anew.
    factory.rebuildRowQuery(changed, sort, true, &rows);
    EXPECT_TRUE(changed);
    EXPECT_FALSE(rows.isActive());
    EXPECT_TRUE(rows.lastQuery().endsWith(QStringLiteral(" ASC")));
    EXPECT_EQ(rows.boundValue(QStringLiteral(":cid")).toInt(), 1);
    EXPECT_EQ(rowsViaQt(rows).size(), 8);
    // The count follows the stored selection and form.
    factory.rebuildCountQuery(sort, true, &count);
    EXPECT_EQ(rowsViaQt(count), QStringList{QStringLiteral("8")});
    factory.rebuildRowQuery(changed, sort, true, &rows);
    EXPECT_FALSE(changed);
    // Removing the date filter is a change of the SQL side.
    EXPECT_TRUE(factory.removeFilter(PROFILE_COL_RESULT_DATE));
    factory.rebuildRowQuery(changed, sort, true, &rows);
    EXPECT_TRUE(changed);
}

// An invalid selection value leaves its placeholder unbound; a kind outside 0 to 8 is the bare base piece and
// no prepared statement.
TEST(ResultRowSelection, InvalidValuesAndKindsAreNotBound)
{
    Factory factory;
    // The controller's place, the fourth, is invalid while the unit's is 2. The text still asks
    // for :cid, since it depends on the kind alone, but just one value is listed for binding. An
    // empty sort attribute leaves the ORDER BY clause out.
    const Factory::Statement statement = factory.rowStatement(4, {QVariant(), QVariant(), QVariant(), QVariant(), 2},
                                                              false, QString(), true);
    EXPECT_EQ(statement.text, kFromResults + controllers(QStringLiteral(" WHERE ctrl_uniqueIdentifier=:cid"))
                                  + kUnitJoin + kTypes + QStringLiteral("AND res_tuID=:tuID"));
    ASSERT_EQ(statement.selectionBinds.size(), 1);
    EXPECT_EQ(statement.selectionBinds.first().first, QStringLiteral(":tuID"));
    const Factory::Statement bare = factory.rowStatement(9, {1, 2, 3}, false, QStringLiteral(" date(res_date)"), false);
    EXPECT_EQ(bare.text, kFromResults);
    EXPECT_TRUE(bare.binds().isEmpty());
    bool changed = true;
    // Kind 9 prepares nothing, so no query object is touched and nullptr is accepted. The rebuild
    // afterwards must report no change, which the flag, initially true, makes visible.
    factory.prepareRowQuery(9, {}, false, QString(), true, nullptr);
    factory.rebuildRowQuery(changed, QString(), true, nullptr);
    EXPECT_FALSE(changed);
}

// Batch decrements are selected only while the views show them: rows and count alike.
TEST(ResultRowSelection, BatchDecrementsAreSelectedOnlyWhileShown)
{
    // Batch decrement is result type 4; without it the condition ends after type 3 and keeps its
    // trailing blank.
    const QString withoutDecrements = QStringLiteral(" WHERE ((res_type = 1) OR (res_type = 2) OR (res_type = 3)) ");
    const QString tail = controllers(QStringLiteral(" WHERE ctrl_uniqueIdentifier=:cid")) + kUnitJoin;
    Factory factory;
    EXPECT_TRUE(factory.batchDecrementsShown());
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "not shown");
        // The same factory is switched back and forth, so the setting has to act on the next
        // statement that is built, with no need to prepare or clear anything.
        factory.setBatchDecrementsShown(shown);
        const QString types = shown ? kTypes : withoutDecrements;
        EXPECT_EQ(factory.rowStatement(3, {QVariant(), QVariant(), QVariant(), 1}, false, QString(), true).text,
                  kFromResults + tail + types);
        // A controller's count reads each of its units' results.
        EXPECT_EQ(factory.countStatement(3, {QVariant(), QVariant(), QVariant(), 1}, false, QString(), true).text,
                  QStringLiteral("SELECT COUNT(res_resNum) FROM (SELECT * FROM Controllers_table  WHERE "
                                 "ctrl_uniqueIdentifier=:cid) CROSS JOIN TighteningUnits_table ON "
                                 "tUnint_cUniqueIdentifier=ctrl_uniqueIdentifier CROSS JOIN Result_table ON "
                                 "res_cUniqueIdentifier=tUnint_cUniqueIdentifier AND res_tuID=tUnint_ID")
                      + types);
        // A unit's count starts from the results table as usual. The controller's count above,
        // with neither filter nor sort, goes from the controller through its units to their
        // results instead, and CROSS JOIN makes SQLite keep that order. With a date filter, the
        // earlier test expects a controller's count in the usual shape.
        EXPECT_EQ(factory.countStatement(4, {QVariant(), QVariant(), QVariant(), 1, 2}, false, QString(), true).text,
                  kCount + tail + types + QStringLiteral("AND res_tuID=:tuID"));
    }
}

// Storage by column group: the change flag, removal answers, the filtered tests.
TEST(ResultRowFilterStorage, GroupsFlagsAndFilteredTests)
{
    Factory factory;
    const Filter lastStep = FilterStatusMenu::createFilter(1);
    factory.addFilter(PROFILE_COL_LAST_STEP, lastStep);
    // A filter on the last-step column alone does not count: the factory still says that it is
    // unfiltered and has no filter.
    EXPECT_FALSE(factory.isFiltered());
    EXPECT_TRUE(factory.hasNoFilter());
    factory.addFilter(PROFILE_COL_STEP, FilterNumberMenu::createFilter(QStringLiteral("1"), 0));
    EXPECT_TRUE(factory.isFiltered());
    EXPECT_FALSE(factory.hasNoFilter());
    EXPECT_FALSE(factory.sqlFiltersChanged()) << "row-side filters are not SQL-side";
    EXPECT_TRUE(factory.removeFilter(PROFILE_COL_STEP));

    const Filter dates = FilterDate::createFilter(QVariantList{QDate(2024, 1, 1), QDate(2024, 1, 2)});
    factory.addFilter(PROFILE_COL_RESULT_DATE, dates);
    EXPECT_TRUE(factory.hasFilter(PROFILE_COL_RESULT_DATE));
    // isFiltered() speaks of the row-side filters only, so a date filter leaves it false, while
    // hasNoFilter() looks at both sides. A caller that wants to know whether anything narrows the
    // list needs the second one.
    EXPECT_FALSE(factory.isFiltered());
    EXPECT_FALSE(factory.hasNoFilter());
    EXPECT_TRUE(factory.sqlFiltersChanged());
    // Called without a query, this still records the operation and takes over the filters, which
    // clears the change flag.
    factory.prepareRowQuery(3, {0, 0, 0, 1}, false, QString(), true, nullptr);
    EXPECT_FALSE(factory.sqlFiltersChanged());
    factory.addFilter(PROFILE_COL_RESULT_DATE, dates);
    // The flag depends on the values, not on the call: storing a filter equal to the present one
    // is no reason to run the query again.
    EXPECT_FALSE(factory.sqlFiltersChanged()) << "the same filter again";
    factory.addFilter(PROFILE_COL_RESULT_DATE,
                      FilterDate::createFilter(QVariantList{QDate(2024, 1, 3), QDate(2024, 1, 4)}));
    EXPECT_TRUE(factory.sqlFiltersChanged()) << "another BeginDate";
    Filter out;
    factory.getFilter(PROFILE_COL_RESULT_DATE, out);
    // Values are stored under the placeholder's name without the colon, so :BeginDate in the
    // statement is "BeginDate" here.
    EXPECT_EQ(out.values.value(QStringLiteral("BeginDate")).toDate(), QDate(2024, 1, 3));
    // Filled beforehand to show that getFilter() leaves its argument alone when the column has no
    // filter. A caller must therefore pass in a filter it can live with, or ask hasFilter() first.
    Filter untouched = lastStep;
    factory.getFilter(PROFILE_COL_TOOL, untouched);
    EXPECT_EQ(untouched.values, lastStep.values);

    // The answer to removing a filter that is not there depends on the column's group: true for
    // this controller column, false for the row-side one below. It cannot be read everywhere as
    // "there was a filter".
    EXPECT_TRUE(factory.removeFilter(PROFILE_COL_CONTROLLER_NAME)) << "a controller column without a filter";
    EXPECT_FALSE(factory.removeFilter(PROFILE_COL_TOOL)) << "a row-side column without a filter";
    // The curve selection column is stored without touching the flag and without a condition.
    factory.prepareRowQuery(3, {0, 0, 0, 1}, false, QString(), true, nullptr);
    factory.addFilter(PROFILE_COL_CURVES_SELECTION, lastStep);
    EXPECT_FALSE(factory.sqlFiltersChanged());
    EXPECT_FALSE(factory.hasFilter(PROFILE_COL_CURVES_SELECTION));
    EXPECT_FALSE(factory.rowStatement(3, {0, 0, 0, 1}, false, QString(), true).text.contains(QStringLiteral("curve")));
    factory.clear();
    EXPECT_TRUE(factory.hasNoFilter());
    EXPECT_FALSE(factory.hasFilter(PROFILE_COL_RESULT_DATE));
}

// The row check: scopes and the stop at the first rejecting filter.
int g_resultRowCheckCalls[96] = {};

// Counts its call and answers what the filter's own "pass" value says. There is one such function
// per tested column because the call does not tell it which column it serves; the counts are
// global, so each case sets them to 0 first.
bool resultRowCheckCounting23(const QVariant&, FilterParameters& parameters)
{
    ++g_resultRowCheckCalls[23];
    return parameters.value(QStringLiteral("pass")).toBool();
}

bool resultRowCheckCounting31(const QVariant&, FilterParameters& parameters)
{
    ++g_resultRowCheckCalls[31];
    return parameters.value(QStringLiteral("pass")).toBool();
}

// Builds a filter with a fixed answer and scope. Any column other than 23 gets the counter of 31,
// so only these two can be told apart.
Filter countingFilter(int column, bool pass, Enum_FilterApplication scope)
{
    Filter filter;
    filter.values[QStringLiteral("pass")] = pass;
    filter.applyType = scope;
    filter.match = column == 23 ? resultRowCheckCounting23 : resultRowCheckCounting31;
    return filter;
}

TEST(ResultRowCheck, ScopesAndTheFirstRejectingFilter)
{
    CommonResultDataStruct tightening;
    tightening.resultType = 1;
    CommonResultDataStruct loosening;
    loosening.resultType = 2;
    // The row keeps a pointer to the common part, so the two structures above must outlive it. A
    // spindle status of -3 marks the row as a step, and 1 makes it a summary row.
    const auto row = [](const CommonResultDataStruct* common, bool step) {
        ResultToolRow r;
        r.psCommonResultPart = common;
        r.spindleStatus = step ? -3 : 1;
        return r;
    };
    struct Case {
        const char* name;
        Enum_FilterApplication scope;
        bool pass;
        const CommonResultDataStruct* common;
        bool step;
        bool expected;
        // Tells apart a row that was tested and one that was decided by scope alone, which the
        // answer by itself cannot show.
        int calls;
    };
    // For the step scope, the result type is looked at before the kind of row: a loosening summary
    // is rejected, while a tightening summary passes, both with 0 calls. The filter's answer is
    // set against the expected one in the untested cases, so a test that ran by mistake would turn
    // the result around.
    const std::vector<Case> cases = {
        {"every row: a rejecting test rejects", FILTER_APPLY_RESULT, false, &tightening, false, false, 1},
        {"every row: a passing test passes", FILTER_APPLY_RESULT, true, &loosening, true, true, 1},
        {"steps of tightenings: a loosening row is rejected untested", FILTER_APPLY_STEP, true, &loosening, false,
         false, 0},
        {"steps of tightenings: a tightening's summary passes untested", FILTER_APPLY_STEP, false, &tightening, false,
         true, 0},
        {"steps of tightenings: a tightening's step is tested", FILTER_APPLY_STEP, false, &tightening, true, false, 1},
        {"steps of tightenings: a row without common part counts as a tightening", FILTER_APPLY_STEP, true, nullptr,
         true, true, 1},
        {"all but steps: a step passes untested", FILTER_APPLY_TOOL, false, &tightening, true, true, 0},
        {"all but steps: a summary is tested", FILTER_APPLY_TOOL, false, &loosening, false, false, 1},
    };
    for (const Case& c : cases) {
        Factory factory;
        factory.addFilter(PROFILE_COL_STEP, countingFilter(23, c.pass, c.scope));
        g_resultRowCheckCalls[23] = 0;
        ResultToolRow r = row(c.common, c.step);
        EXPECT_EQ(factory.applyFilters(r), c.expected) << c.name;
        EXPECT_EQ(g_resultRowCheckCalls[23], c.calls) << c.name;
    }
    // Columns 23 and 31: a row rejected at 23 never reaches the test of 31; an empty factory passes every row.
    Factory factory;
    // Column 31 is added before 23, yet 23 must be asked first: the check goes by column and not
    // by the order of adding. The filter on 23 rejects, so the one on 31, which would pass, is
    // never called.
    factory.addFilter(PROFILE_COL_INFORMATION, countingFilter(31, true, FILTER_APPLY_RESULT));
    factory.addFilter(PROFILE_COL_STEP, countingFilter(23, false, FILTER_APPLY_RESULT));
    g_resultRowCheckCalls[23] = g_resultRowCheckCalls[31] = 0;
    ResultToolRow r = row(&tightening, true);
    EXPECT_FALSE(factory.applyFilters(r));
    EXPECT_EQ(g_resultRowCheckCalls[23], 1);
    EXPECT_EQ(g_resultRowCheckCalls[31], 0);
    Factory empty;
    // The row that was just rejected passes here, since a factory without filters has nothing to
    // reject it with.
    EXPECT_TRUE(empty.applyFilters(r));
}

} // namespace resulttoolrowhybridfilterfactorytest
