#include "transfer/TransferManagerOldDatabase.h"

#include "transfer/TransferOldDB.h"

namespace {
const char* const kUnit = "TransferManagerOldDatabase";
}

TransferManagerOldDatabase::TransferManagerOldDatabase(QObject* parent)
    : QObject(parent), m_pTransfer(new TransferOldDB(nullptr, nullptr, nullptr, nullptr))
{
}

TransferManagerOldDatabase::~TransferManagerOldDatabase() = default;

bool TransferManagerOldDatabase::isUpdatable(const QString& path) const
{
    return m_pTransfer ? m_pTransfer->isUpdatable(path) : false;
}

bool TransferManagerOldDatabase::openDataBase(const QString& path)
{
    if (!m_pTransfer)
        return false;
    m_sSource = path;
    return m_pTransfer->openDataBase(path);
}

void TransferManagerOldDatabase::start()
{
    APP_WARNING(kUnit, QStringLiteral("no import of ") + m_sSource);
    emit sg_userDBLoaded(false, m_sSource);
}
