/*
 * Holds the SQL texts for controllers, tightening units, psets, curves and results, with values
 * left as named placeholders for the caller to bind. GUIDs are stored as two columns, so the
 * lookups by GUID compare both halves. The statistics texts at the end are put together from a
 * base (columns and tables) and a clause that narrows it to a factory, a controller, a spindle and
 * so on. As they are objects built at program start, a static object of another unit must not rely
 * on them in its own initialisation.
 */
#include "database/SqlStatements.h"

#include <QStringList>

// Defined in this order in one unit, so that each constant is built after the texts it extends.

const QString SQL_SELECT_MAX_DISPLAY_ORDER = QStringLiteral(
    "SELECT MAX(ctrl_displayOrder) FROM Controllers_table WHERE ctrl_factory=:fact AND ctrl_assemblyLine=:asline "
    "AND ctrl_workingArea=:workingArea");
// The key is bound as :cuid here but as :cid in SQL_UPDATE_CONTROLLER_BY_ID: the placeholder names
// are each statement's own.
const QString SQL_UPDATE_WORKGROUP_FLAG = QStringLiteral(
    "UPDATE Controllers_table SET ctrl_isWorkgroup=:isWkgrp WHERE ctrl_uniqueIdentifier=:cuid");
// Readers by position get the identifier at 0, the name at 1, then the place from the inside out
// (working area, assembly line, factory) and the IP at 5. SQLite ignores case in column names, so
// ctrl_ip is ctrl_IP.
const QString SQL_SELECT_CONTROLLER_BY_MAC_SERIAL = QStringLiteral(
    "SELECT ctrl_uniqueIdentifier,ctrl_name,ctrl_workingArea,ctrl_assemblyLine,ctrl_factory,ctrl_ip  FROM "
    "Controllers_table WHERE ctrl_MAC=:mac AND ctrl_serial=:sn");
// Names eleven columns and leaves out ctrl_uniqueIdentifier; SQL_SELECT_CONTROLLER_ID finds the
// new row's identifier by the same eleven values.
const QString SQL_INSERT_CONTROLLER = QStringLiteral(
    "INSERT INTO Controllers_table (ctrl_factory, ctrl_assemblyLine, ctrl_workingArea, ctrl_MAC, ctrl_serial, "
    "ctrl_name, ctrl_IP, ctrl_type, ctrl_softVers, ctrl_isWorkgroup, ctrl_displayOrder) VALUES(:fact, :asline, "
    ":workingArea, :mac, :sn, :name, :ip, :type, :softVersion, :isWkgrp, :iorder)");
// MAC and serial together pick the row. The workgroup flag and the display order are not touched.
const QString SQL_UPDATE_CONTROLLER_WITH_IP = QStringLiteral(
    "UPDATE Controllers_table SET ctrl_factory=:fact, ctrl_assemblyLine=:asline, ctrl_workingArea=:workingArea, "
    "ctrl_name=:name, ctrl_IP=:ip, ctrl_softVers=:softVersion, ctrl_type=:type WHERE ctrl_MAC=:mac AND "
    "ctrl_serial=:sn");
// Leaves the controller's place, its IP, MAC and serial as they are.
const QString SQL_UPDATE_CONTROLLER_BY_ID = QStringLiteral(
    "UPDATE Controllers_table SET ctrl_name=:name, ctrl_softVers=:softVersion, ctrl_type=:type WHERE "
    "ctrl_uniqueIdentifier=:cid");
// The same update as SQL_UPDATE_CONTROLLER_WITH_IP but for the address: the stored IP stays, and
// there is no :ip to bind.
const QString SQL_UPDATE_CONTROLLER_WITHOUT_IP = QStringLiteral(
    "UPDATE Controllers_table SET ctrl_factory=:fact, ctrl_assemblyLine=:asline, ctrl_workingArea=:workingArea, "
    "ctrl_name=:name, ctrl_softVers=:softVersion, ctrl_type=:type WHERE ctrl_MAC=:mac AND ctrl_serial=:sn");
// Takes the placeholders of SQL_INSERT_CONTROLLER, so both can be bound alike. An = comparison is
// never true for NULL: a row with a NULL among these columns is not found.
const QString SQL_SELECT_CONTROLLER_ID = QStringLiteral(
    "SELECT ctrl_uniqueIdentifier FROM Controllers_table WHERE ctrl_factory = :fact AND ctrl_assemblyLine = "
    ":asline AND ctrl_workingArea = :workingArea AND ctrl_MAC = :mac AND ctrl_serial = :sn AND ctrl_name = :name "
    "AND ctrl_IP = :ip AND ctrl_type = :type AND ctrl_softVers = :softVersion AND ctrl_isWorkgroup = :isWkgrp AND "
    "ctrl_displayOrder = :iorder");
// Gives one row in any case, with 0 when the unit is unknown: the caller must look at the value,
// not at whether a row came.
const QString SQL_COUNT_TIGHTENING_UNIT = QStringLiteral(
    "SELECT COUNT(*) FROM TighteningUnits_table WHERE tUnint_cUniqueIdentifier=:cIdentifier AND tUnint_ID=:place");
// Without a column list the values go in by position: the table must have exactly these three
// columns in this order. The unit's number is :idInController here and :place in the two
// statements around it.
const QString SQL_INSERT_TIGHTENING_UNIT = QStringLiteral(
    "INSERT INTO TighteningUnits_table VALUES(:cIdentifier , :idInController, :name)");
const QString SQL_UPDATE_TIGHTENING_UNIT_NAME = QStringLiteral(
    "UPDATE TighteningUnits_table SET tUnint_name=:name WHERE tUnint_cUniqueIdentifier=:cIdentifier AND "
    "tUnint_ID=:place");

// Ten values by position; a column added to or moved in PsetInfo_table needs the same change here.
const QString SQL_INSERT_PSET = QStringLiteral(
    "INSERT INTO PsetInfo_table VALUES (:cId, :tuId, :num, :guid1, :guid2, :psetVers, :stepNum, :psetName, "
    ":pDate, :markup)");
// Tells by the presence of a row: none means that the pset is not stored.
const QString SQL_SELECT_PSET_EXISTS = QStringLiteral(
    "SELECT 1 FROM PsetInfo_table WHERE Pset_GUIDFirstPart=:guid1 AND Pset_GUIDSecondPart=:guid2");
// Eight values by position, the curve's own GUID first, then the GUID of the result it belongs to.
const QString SQL_INSERT_CURVE = QStringLiteral(
    "INSERT INTO CurvesResults_table VALUES(:guid1, :guid2, :resGUID1, :resGUID2, :cIdentifier, :tuID, "
    ":spindleID, :markup)");

// The result number must match as well as the GUID; the row's value is the number that was bound,
// so only its presence tells something.
const QString SQL_SELECT_RESULT_EXISTS = QStringLiteral(
    "SELECT res_resNum FROM Result_table WHERE res_GUIDFirstPart=:resGUID1 AND res_GUIDSecondPart=:resGUID2 AND "
    "res_resNum=:resID");
const QString SQL_SELECT_AP_RESULT_EXISTS = QStringLiteral(
    "SELECT ap_num FROM AssemblyProcessResults_table WHERE ap_GUIDFirstPart=:APGUID1 AND "
    "ap_GUIDSecondPart=:APGUID2 AND ap_num=:resID");
const QString SQL_SELECT_CURVE_EXISTS = QStringLiteral(
    "SELECT curve_cUniqueIdentifier FROM CurvesResults_table WHERE curve_GUIDFirstPart=:guid1 AND "
    "curve_GUIDSecondPart=:guid2");
// Asks for many curves in one statement and gives back the :index values of those stored. For a
// count of 2 the list is (:index0, :guid1_0, :guid2_0), (:index1, :guid1_1, :guid2_1); with the
// second curve alone stored, the answer is the value bound to :index1. The count must be at least
// 1, since SQLite takes no empty VALUES list, and three placeholders a row keep it below a third
// of SQLite's limit on parameters.
QString sqlSelectStoredCurves(int count)
{
    // Each GUID half is compared with the column as in SQL_SELECT_CURVE_EXISTS, through the primary key.
    QStringList rows;
    rows.reserve(count);
    // One arg() call fills each %1 of the row with the same number.
    for (int i = 0; i < count; ++i)
        rows << QStringLiteral("(:index%1, :guid1_%1, :guid2_%1)").arg(i);
    // SQLite names the columns of a VALUES list column1, column2 and column3. EXISTS gives an
    // index at most once, whatever the number of matching curves.
    return QStringLiteral("SELECT v.column1 FROM (VALUES %1) AS v WHERE EXISTS (SELECT 1 FROM CurvesResults_table "
                          "WHERE curve_GUIDFirstPart=v.column2 AND curve_GUIDSecondPart=v.column3)")
        .arg(rows.join(QStringLiteral(", ")));
}
// A result is listed when it has fewer curves than spindles: 4 spindles with 3 curves stored are
// listed, with 4 they are not. Both ends of the number range are included. The column name
// curve_resGUIDecondPart is used as it is spelled here.
const QString SQL_SELECT_RESULTS_MISSING_CURVES = QStringLiteral(
    "SELECT r.res_markup FROM Result_table r WHERE r.res_cUniqueIdentifier=:cid AND r.res_tuID=:tuId AND "
    "r.res_resNum BETWEEN :first AND :last AND r.res_spindleCount > (SELECT COUNT(*) FROM CurvesResults_table c "
    "WHERE c.curve_resGUIDFirstPart=r.res_GUIDFirstPart AND c.curve_resGUIDecondPart=r.res_GUIDSecondPart)");
// Without the IS NOT NULL test each result without a pset GUID would be listed, as NULL equals no
// stored GUID. DISTINCT works on all three columns: one GUID under two pset numbers gives two
// rows.
const QString SQL_SELECT_RESULTS_MISSING_PSETS = QStringLiteral(
    "SELECT DISTINCT r.res_psetGUIDFirstPart, r.res_psetGUIDSecondPart, r.res_psetNum FROM Result_table r WHERE "
    "r.res_cUniqueIdentifier=:cid AND r.res_tuID=:tuId AND r.res_psetGUIDFirstPart IS NOT NULL AND NOT EXISTS "
    "(SELECT 1 FROM PsetInfo_table p WHERE p.Pset_GUIDFirstPart=r.res_psetGUIDFirstPart AND "
    "p.Pset_GUIDSecondPart=r.res_psetGUIDSecondPart)");

namespace {
// The clauses that start with a space can be put right behind a base. The inner join drops results
// whose controller is not in Controllers_table.
const QString kFactoryClause = QStringLiteral(
    " JOIN Controllers_table ON res_cUniqueIdentifier=ctrl_uniqueIdentifier WHERE ctrl_factory=:fact");
// Each clause extends the one before, so its placeholders add up: here :fact and :asLine. The
// latter has a capital L, unlike :asline in the controller statements, and Qt tells the two apart.
const QString kAssemblyLineClause = kFactoryClause + QStringLiteral(" AND ctrl_assemblyLine=:asLine");
const QString kWorkingAreaClause = kAssemblyLineClause + QStringLiteral(" AND ctrl_workingArea=:workingArea");
// The result row carries the controller's identifier itself, so no join is needed from here down.
const QString kControllerClause = QStringLiteral(" WHERE res_cUniqueIdentifier=:cid");
const QString kTighteningUnitClause = kControllerClause + QStringLiteral(" AND res_tuID=:tuID");
// A pset number is looked up within one tightening unit of one controller, so :cid and :tuID must
// be bound too.
const QString kPsetNumberClause = kTighteningUnitClause + QStringLiteral(" AND res_psetNum=:psetID");
// Has no leading space, unlike the clauses above; a text that ends in a name needs one put before
// it.
const QString kPsetGuidClause = QStringLiteral(
    "WHERE res_psetGUIDFirstPart=:psetGUID1 AND res_psetGUIDSecondPart=:psetGUID2");
// Closes the parenthesis that " JOIN (" opens and ends inside the ON condition, which the spindle
// statements extend by the result number.
const QString kSpindleJoinTail = QStringLiteral(
    ")AS Tools ON res_GUIDFirstPart=tools_resGUIDFirstPart AND res_GUIDSecondPart=tools_resGUIDSecondPart");
} // namespace

// The status is column 0 and the date column 1 in the statements built on this.
const QString SQL_RESULT_STATS_BASE = QStringLiteral("SELECT ") + QStringLiteral("res_status, res_date")
                                      + QStringLiteral(" FROM Result_table");
// Columns by position: status 0, pset GUID 1, number 2, date 3, version 4, name 5. The inner join
// leaves out results whose pset is not stored. The parentheses make the pair one source, behind
// which a clause can join a further table.
const QString SQL_PSET_STATS_BASE
    = QStringLiteral("SELECT ") + QStringLiteral("res_status, ") + QStringLiteral("res_psetGUID,")
      + QStringLiteral("res_psetNum,") + QStringLiteral("Pset_date,") + QStringLiteral("Pset_version,")
      + QStringLiteral("Pset_name")
      + QStringLiteral(" FROM (Result_table JOIN PsetInfo_table ON res_psetGUIDFirstPart=Pset_GUIDFirstPart AND "
                       "res_psetGUIDSecondPart=Pset_GUIDSecondPart)");
// The filter by controller, unit and spindle sits inside the subquery, so the statements around it
// need no WHERE; :cid, :tuID and :sID are bound in the finished text.
const QString SQL_SPINDLE_RESULTS_SUBQUERY = QStringLiteral(
    "SELECT tools_resGUIDFirstPart, tools_resGUIDSecondPart, tools_resNum FROM Tools_table WHERE "
    "tools_cUniqueIdentifier=:cid AND tools_tuID=:tuID AND tools_spindleID=:sID");
// Can be extended by a plain AND because the subquery ends in its WHERE condition.
const QString SQL_SPINDLE_SERIAL_RESULTS_SUBQUERY = SQL_SPINDLE_RESULTS_SUBQUERY
                                                    + QStringLiteral(" AND tools_spindleSerial=:toolSerial");

// Reads in full: SELECT res_status, res_date FROM Result_table JOIN Controllers_table ON
// res_cUniqueIdentifier=ctrl_uniqueIdentifier WHERE ctrl_factory=:fact.
const QString SQL_RESULT_STATS_BY_FACTORY = SQL_RESULT_STATS_BASE + kFactoryClause;
const QString SQL_RESULT_STATS_BY_ASSEMBLY_LINE = SQL_RESULT_STATS_BASE + kAssemblyLineClause;
const QString SQL_RESULT_STATS_BY_WORKING_AREA = SQL_RESULT_STATS_BASE + kWorkingAreaClause;
const QString SQL_RESULT_STATS_BY_CONTROLLER = SQL_RESULT_STATS_BASE + kControllerClause;
const QString SQL_RESULT_STATS_BY_TIGHTENING_UNIT = SQL_RESULT_STATS_BASE + kTighteningUnitClause;
// The subquery becomes the table Tools, matched by both GUID halves and the result number. Each
// matching tools row gives a row, so a result with two of them would count twice.
const QString SQL_RESULT_STATS_BY_SPINDLE = SQL_RESULT_STATS_BASE + QStringLiteral(" JOIN (")
                                            + SQL_SPINDLE_RESULTS_SUBQUERY + kSpindleJoinTail
                                            + QStringLiteral("  AND res_resNum=tools_resNum");
const QString SQL_RESULT_STATS_BY_SPINDLE_SERIAL = SQL_RESULT_STATS_BASE + QStringLiteral(" JOIN (")
                                                   + SQL_SPINDLE_SERIAL_RESULTS_SUBQUERY + kSpindleJoinTail
                                                   + QStringLiteral(" AND res_resNum=tools_resNum");
const QString SQL_RESULT_STATS_BY_PSET_NUMBER = SQL_RESULT_STATS_BASE + kPsetNumberClause;
// The space keeps Result_table and WHERE apart.
const QString SQL_RESULT_STATS_BY_PSET_GUID = SQL_RESULT_STATS_BASE + QStringLiteral(" ") + kPsetGuidClause;

// The same clauses as for the result statistics, with the same placeholders to bind; only the base
// differs.
const QString SQL_PSET_STATS_BY_FACTORY = SQL_PSET_STATS_BASE + kFactoryClause;
const QString SQL_PSET_STATS_BY_ASSEMBLY_LINE = SQL_PSET_STATS_BASE + kAssemblyLineClause;
const QString SQL_PSET_STATS_BY_WORKING_AREA = SQL_PSET_STATS_BASE + kWorkingAreaClause;
const QString SQL_PSET_STATS_BY_CONTROLLER = SQL_PSET_STATS_BASE + kControllerClause;
const QString SQL_PSET_STATS_BY_TIGHTENING_UNIT = SQL_PSET_STATS_BASE + kTighteningUnitClause;
const QString SQL_PSET_STATS_BY_SPINDLE = SQL_PSET_STATS_BASE + QStringLiteral(" JOIN (") + SQL_SPINDLE_RESULTS_SUBQUERY
                                          + kSpindleJoinTail + QStringLiteral(" AND res_resNum=tools_resNum");
// Needs :toolSerial besides the three placeholders of the statement by spindle.
const QString SQL_PSET_STATS_BY_SPINDLE_SERIAL = SQL_PSET_STATS_BASE + QStringLiteral(" JOIN (")
                                                 + SQL_SPINDLE_SERIAL_RESULTS_SUBQUERY + kSpindleJoinTail
                                                 + QStringLiteral(" AND res_resNum=tools_resNum");
const QString SQL_PSET_STATS_BY_PSET_NUMBER = SQL_PSET_STATS_BASE + kPsetNumberClause;
// No space is needed here: the base ends in a closing parenthesis, after which SQLite reads WHERE
// as a word of its own.
const QString SQL_PSET_STATS_BY_PSET_GUID = SQL_PSET_STATS_BASE + kPsetGuidClause;
