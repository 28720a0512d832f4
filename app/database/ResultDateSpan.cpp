// ResultDateSpan: the stored date range on the GUI thread's connection.
#include "database/ResultDateSpan.h"

#include "database/Datas.h"
#include "utils/AppLog.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace rds {

QString firstValue(const QString& statement)
{
    Datas* datas = Datas::getInstance();
    QSqlDatabase* db = datas ? datas->getDataBase() : nullptr;
    if (!db)
        return QString();
    QSqlQuery query(*db);
    if (!query.exec(statement)) {
        APP_CRITICAL("DbArchiveConfigurationDialog",
                     QStringLiteral("displayInfo() SQL Error : %1 %2").arg(statement, query.lastError().text()));
        return QString();
    }
    return query.next() ? query.value(0).toString() : QString();
}

} // namespace rds

QString ResultDateSpan::oldest()
{
    return rds::firstValue(QStringLiteral("SELECT MIN(res_date) FROM Result_table"));
}

QString ResultDateSpan::latest()
{
    return rds::firstValue(QStringLiteral("SELECT MAX(res_date) FROM Result_table"));
}
