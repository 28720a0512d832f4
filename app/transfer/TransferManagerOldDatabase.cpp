#include "transfer/TransferManagerOldDatabase.h"

#include "transfer/TransferOldDB.h"
#include "utils/AppLog.h"

namespace {
const char* const kUnit = "TransferManagerOldDatabase";
}

TransferManagerOldDatabase::TransferManagerOldDatabase(QObject* parent) : QObject(parent) {}

bool TransferManagerOldDatabase::isUpdatable(const QString& path) const
{
    return TransferOldDB::isUpdatable(path);
}

bool TransferManagerOldDatabase::openDataBase(const QString& path)
{
    if (!TransferOldDB::isUpdatable(path))
        return false;
    m_sSource = path;
    return true;
}

void TransferManagerOldDatabase::start()
{
    APP_WARNING(kUnit, QStringLiteral("no import of ") + m_sSource);
    emit sg_userDBLoaded(false, m_sSource);
}
