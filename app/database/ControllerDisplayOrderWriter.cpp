// ControllerDisplayOrderWriter: the display orders of the controllers' alphabetical sort.
#include "database/ControllerDisplayOrderWriter.h"

#include "database/Datas.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace cdow {

const char* const kDisplayOrderStatement
    = "UPDATE Controllers_table SET ctrl_displayOrder=:iOrder WHERE ctrl_uniqueIdentifier=:iUID";

} // namespace cdow

void ControllerDisplayOrderWriter::write(const QVariant& controllerId, int order)
{
    m_orders.append({controllerId, order});
}

bool ControllerDisplayOrderWriter::store(QStringList& errors)
{
    m_failures = 0;
    QSqlDatabase* database = Datas::getInstance()->getDataBase();
    if (!database || !database->isOpen()) {
        errors << QStringLiteral("no database is open");
        return false;
    }
    QSqlQuery query(*database);
    if (!query.prepare(QLatin1String(cdow::kDisplayOrderStatement))) {
        errors << QLatin1String(cdow::kDisplayOrderStatement) + QLatin1Char(' ') + query.lastError().text();
        return false;
    }
    if (!database->transaction()) {
        errors << QStringLiteral("BEGIN ") + database->lastError().text();
        return false;
    }
    for (const Order& order : m_orders) {
        query.bindValue(QStringLiteral(":iOrder"), order.order);
        query.bindValue(QStringLiteral(":iUID"), order.controllerId);
        if (!query.exec()) {
            ++m_failures;
            errors << query.lastQuery() + QLatin1Char(' ') + query.lastError().text();
        }
    }
    query.finish();
    if (m_failures == 0 && database->commit())
        return true;
    if (m_failures == 0)
        errors << QStringLiteral("COMMIT ") + database->lastError().text();
    database->rollback();
    return false;
}
