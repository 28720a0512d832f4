// Datas: the purge of every result of the loaded database.
#include "database/Datas.h"

#include "utils/AppLog.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>

bool Datas::deleteAllResults(bool vacuum)
{
    static const char* const statements[] = {
        "DELETE FROM TighteningUnits_table",
        "DELETE FROM ControllerTool_table",
        "DELETE FROM AssemblyProcessResults_table",
        "DELETE FROM PsetInfo_table",
        "DELETE FROM CurvesResults_table",
        "DELETE FROM Tools_table",
        "DELETE FROM Result_table",
        "DELETE FROM Controllers_table WHERE NOT EXISTS (SELECT 1 FROM WorkingArea_table WHERE "
        "wka_factory=ctrl_factory AND wka_assemblyLine=ctrl_assemblyLine AND wka_name=ctrl_workingArea)",
    };
    endKeptReads();
    QSqlDatabase* db = getDataBase();
    std::unique_ptr<QSqlQuery> query(createQuery(false));
    if (!db || !query || !db->transaction()) {
        APP_CRITICAL("Datas", QStringLiteral("cannot purge ") + getDatabaseLocation());
        return false;
    }
    for (const char* statement : statements) {
        if (!query->exec(QLatin1String(statement))) {
            APP_CRITICAL("Datas", QStringLiteral("SQL Error : ") + query->lastError().text());
            query->finish();
            db->rollback();
            return false;
        }
    }
    query->finish();
    if (!db->commit()) {
        APP_CRITICAL("Datas", QStringLiteral("SQL Error : ") + db->lastError().text());
        db->rollback();
        return false;
    }
    if (vacuum && !query->exec(QStringLiteral("VACUUM")))
        APP_CRITICAL("Datas", QStringLiteral("SQL Error : ") + query->lastError().text());
    return true;
}
