// ControllersTreeReader: the controllers tree's level statements on the building thread's connection.
#include "database/ControllersTreeReader.h"

#include "database/Datas.h"
#include "database/SqlQueryHelpers.h"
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
    QStringLiteral("SELECT DISTINCT res_psetGUIDFirstPart, res_psetGUIDSecondPart, res_psetNum, Pset_name,"
                   "Pset_version, Pset_nbStep, Pset_date FROM Result_table "
                   "LEFT OUTER JOIN PsetInfo_table ON res_psetGUIDFirstPart=Pset_GUIDFirstPart AND "
                   "res_psetGUIDSecondPart=Pset_GUIDSecondPart "
                   "WHERE res_cUniqueIdentifier=:cid AND res_tuID=:tuID ORDER BY res_psetNum ASC, Pset_date ASC, "
                   "res_date ASC")};

QString sqlErrorText(const QSqlQuery* query)
{
    return QStringLiteral("SQL Error ") + query->lastQuery() + QLatin1Char(' ') + query->lastError().text();
}

} // namespace ctr

bool ControllersTreeReader::prepare()
{
    Datas* datas = Datas::getInstance();
    for (int level = 0; level < LevelCount; ++level) {
        itsQueries[level] = datas->createQuery(true);
        if (!itsQueries[level])
            return false;
    }
    bool prepared = true;
    for (int level = 0; level < LevelCount; ++level) {
        if (!itsQueries[level]->prepare(ctr::kStatements[level])) {
            APP_CRITICAL(ctr::kBuilderUnit, ctr::sqlErrorText(itsQueries[level]));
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
    return ctr::sqlErrorText(itsQueries[level]);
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
