// ControllersTreeReader: the controllers tree's level statements on the building thread's connection.
#include "database/ControllersTreeReader.h"

#include "database/Datas.h"
#include "database/SqlQueryHelpers.h"
#include "database/StatementRun.h"
#include "utils/AppLog.h"

#include <QSqlError>
#include <QSqlQuery>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace ctr {

const char* const kBuilderUnit = "ControllersTree";

const QString kStatements[] = {
    QStringLiteral("SELECT fact_name, fact_description FROM Factory_table"),
    QStringLiteral("SELECT as_name, as_description FROM AssemblyLine_table WHERE as_factory=:factory"),
    QStringLiteral("SELECT wka_name, wka_description FROM WorkingArea_table WHERE wka_factory=:factory AND "
                   "wka_assemblyLine=:asLine"),
    QStringLiteral("SELECT ctrl_name, ctrl_MAC, ctrl_serial, ctrl_type, ctrl_IP, ctrl_softVers, ctrl_isWorkgroup, "
                   "ctrl_uniqueIdentifier, ctrl_displayOrder "
                   "FROM Controllers_table WHERE ctrl_factory=:factory AND ctrl_assemblyLine=:asLine AND "
                   "ctrl_workingArea=:workingArea ORDER BY ctrl_displayOrder ASC"),
    QStringLiteral("SELECT tUnint_ID, tUnint_name FROM TighteningUnits_table WHERE tUnint_cUniqueIdentifier=:cId"),
    QStringLiteral("SELECT DISTINCT ctools_spindleID, ctools_spindleSerial FROM ControllerTool_table "
                   "WHERE ctools_cUniqueIdentifier=:cid AND ctools_tuID=:tuID ORDER BY ctools_spindleID ASC"),
    // The PSets (number, GUID) that the unit's results were run with, one row each, without reading the results:
    // "used" steps through IDX_RESULT_UNIT_PSET from one PSet of the unit to the next. The index orders by
    // res_psetNum+0 so that only statements written with it use the index: a view of one PSet reads the unit's
    // results in date order through its own index instead of sorting the PSet's results. Rows by number, then PSet
    // date (a PSet no longer stored first), then the date of the PSet's first result by result number: each step
    // lands on that result (the index orders a PSet's results by number), so its row gives the date. A PSet
    // without a second GUID part sorts before the others of its first part: the step after it takes the first of
    // those (no second part is greater than a missing one). Every unit is stepped on the building thread's own
    // connection: opening a connection on another thread and reading the schema there cost as much as the steps
    // of all the units of a million results.
    QStringLiteral(
        "WITH RECURSIVE used(num, guid1, guid2, firstDate) AS ("
        "SELECT * FROM (SELECT res_psetNum, res_psetGUIDFirstPart, res_psetGUIDSecondPart, res_date "
        "FROM Result_table WHERE res_cUniqueIdentifier=:cid AND res_tuID=:tuID AND res_psetGUIDFirstPart IS NOT NULL "
        "ORDER BY res_psetNum+0, res_psetGUIDFirstPart, res_psetGUIDSecondPart, res_resNum, rowid LIMIT 1) "
        "UNION ALL "
        "SELECT r.res_psetNum, r.res_psetGUIDFirstPart, r.res_psetGUIDSecondPart, r.res_date FROM used "
        "JOIN Result_table AS r ON r.rowid=COALESCE("
        "(SELECT rowid FROM Result_table WHERE res_cUniqueIdentifier=:cid AND res_tuID=:tuID "
        "AND res_psetNum+0 IS used.num+0 AND res_psetGUIDFirstPart=used.guid1 AND res_psetGUIDSecondPart>used.guid2 "
        "ORDER BY res_psetGUIDSecondPart, res_resNum, rowid LIMIT 1), "
        "(SELECT rowid FROM Result_table WHERE used.guid2 IS NULL AND res_cUniqueIdentifier=:cid AND res_tuID=:tuID "
        "AND res_psetNum+0 IS used.num+0 AND res_psetGUIDFirstPart=used.guid1 AND res_psetGUIDSecondPart IS NOT NULL "
        "ORDER BY res_psetGUIDSecondPart, res_resNum, rowid LIMIT 1), "
        "(SELECT rowid FROM Result_table WHERE res_cUniqueIdentifier=:cid AND res_tuID=:tuID "
        "AND res_psetNum+0 IS used.num+0 AND res_psetGUIDFirstPart>used.guid1 "
        "ORDER BY res_psetGUIDFirstPart, res_psetGUIDSecondPart, res_resNum, rowid LIMIT 1), "
        "(SELECT rowid FROM Result_table WHERE res_cUniqueIdentifier=:cid AND res_tuID=:tuID "
        "AND res_psetNum+0>coalesce(used.num+0, -1e999) AND res_psetGUIDFirstPart IS NOT NULL "
        "ORDER BY res_psetNum+0, res_psetGUIDFirstPart, res_psetGUIDSecondPart, res_resNum, rowid LIMIT 1))) "
        "SELECT guid1, guid2, num, Pset_name, Pset_version, Pset_nbStep, Pset_date FROM used "
        "LEFT OUTER JOIN PsetInfo_table ON guid1=Pset_GUIDFirstPart AND guid2=Pset_GUIDSecondPart "
        "ORDER BY num ASC, Pset_date ASC, firstDate ASC")};

// The same rows read from every result of the unit, for a file made before IDX_RESULT_UNIT_PSET: without that
// index the steps above would each read the unit's results again.
const QString kEveryResultPsets = QStringLiteral(
    "SELECT DISTINCT res_psetGUIDFirstPart, res_psetGUIDSecondPart, res_psetNum, Pset_name,"
    "Pset_version, Pset_nbStep, Pset_date FROM Result_table "
    "LEFT OUTER JOIN PsetInfo_table ON res_psetGUIDFirstPart=Pset_GUIDFirstPart AND "
    "res_psetGUIDSecondPart=Pset_GUIDSecondPart "
    "WHERE res_cUniqueIdentifier=:cid AND res_tuID=:tuID ORDER BY res_psetNum ASC, Pset_date ASC, "
    "res_date ASC");

} // namespace ctr

QString ControllersTreeReader::statement(Level level, bool psetIndex)
{
    if (level == Psets && !psetIndex)
        return ctr::kEveryResultPsets;
    return level >= 0 && level < LevelCount ? ctr::kStatements[level] : QString();
}

bool ControllersTreeReader::hasPsetIndex(QSqlQuery& query)
{
    return query.exec(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='index' AND name='IDX_RESULT_UNIT_PSET'"))
           && query.next();
}

bool ControllersTreeReader::prepare()
{
    Datas* datas = Datas::getInstance();
    for (int level = 0; level < LevelCount; ++level) {
        itsQueries[level] = datas->createQuery(true);
        if (!itsQueries[level])
            return false;
    }
    const bool psetIndex = hasPsetIndex(*itsQueries[Psets]);
    bool prepared = true;
    for (int level = 0; level < LevelCount; ++level) {
        if (!itsQueries[level]->prepare(statement(Level(level), psetIndex))) {
            APP_CRITICAL(ctr::kBuilderUnit, StatementRun::errorText(*itsQueries[level]));
            prepared = false;
        }
    }
    return prepared;
}

void ControllersTreeReader::bind(Level level, const QString& name, const QVariant& value)
{
    itsQueries[level]->bindValue(name, value);
}

bool ControllersTreeReader::run(Level level)
{
    return execSqlQuery(itsQueries[level], QStringLiteral("ControllersTreeBuilder"));
}

bool ControllersTreeReader::next(Level level)
{
    return itsQueries[level]->next();
}

QVariant ControllersTreeReader::value(Level level, int column) const
{
    return itsQueries[level]->value(column);
}

QVariant ControllersTreeReader::value(Level level, const QString& column) const
{
    return itsQueries[level]->value(column);
}

bool ControllersTreeReader::failed(Level level) const
{
    return itsQueries[level]->lastError().isValid();
}

QString ControllersTreeReader::errorText(Level level) const
{
    return StatementRun::errorText(*itsQueries[level]);
}

void ControllersTreeReader::finish(Level level)
{
    itsQueries[level]->finish();
}

void ControllersTreeReader::finishAll()
{
    for (QSqlQuery*& query : itsQueries) {
        if (query)
            query->finish();
        query = nullptr;
    }
}
