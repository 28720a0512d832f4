/*
 * While the object lives, SQLite calls onProgress() during statements on the connection, and that
 * asks the caller's test; the destructor unregisters it.
 */
#include "database/StatementCancel.h"

#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

StatementCancel::StatementCancel(const QSqlDatabase& database, std::function<bool()> cancelled)
    : m_cancelled(std::move(cancelled))
{
    const QVariant handle = database.driver() ? database.driver()->handle() : QVariant();
    // The cast below is valid only for this exact type name; otherwise m_handle stays null and
    // nothing is registered.
    if (!m_cancelled || !handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return;
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    if (!connection)
        return;
    m_handle = connection;
    sqlite3_progress_handler(connection, kSteps, &StatementCancel::onProgress, this);
}

StatementCancel::~StatementCancel()
{
    if (m_handle)
        sqlite3_progress_handler(static_cast<sqlite3*>(m_handle), 0, nullptr, nullptr);
}

int StatementCancel::onProgress(void* cancel)
{
    // A non-zero return makes SQLite interrupt the statement.
    return static_cast<StatementCancel*>(cancel)->m_cancelled() ? 1 : 0;
}
