#include "transfer/TransferOldDB.h"

#include "database/GenericDataBase.h"
#include "settings/Settings.h"
#include "utils/AppLog.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
const char* const kUnit = "TransferOldDB";
}

bool TransferOldDB::isUpdatable(const QString& path)
{
    APP_DEBUG(kUnit, path + QStringLiteral(" : no import of older databases"));
    return false;
}

bool TransferOldDB::update1005To1006(GenericDataBase& database)
{
    QSqlQuery query(*database.getDataBase());
    if (!query.prepare(QStringLiteral("ALTER TABLE Controllers_table ADD COLUMN ctrl_displayOrder INTEGER DEFAULT 0"))
        || !query.exec()) {
        APP_CRITICAL(kUnit, QStringLiteral("SQL Error : ") + query.lastError().text());
        return false;
    }
    return Settings::updateVersion(&database, 1, 0, 0, 6);
}
