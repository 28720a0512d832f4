/*
 * Asks SQLite to open the file, then works on the file handle beneath the connection through its
 * own I/O methods, never by SQL. A null handle marks a failed open.
 */
#include "database/DatabaseFileBytes.h"

#include <QFile>

#include <sqlite3.h>

#include <algorithm>

DatabaseFileBytes::DatabaseFileBytes(const QString& path) : m_held(path)
{
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_connection, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK
        || sqlite3_file_control(m_connection, "main", SQLITE_FCNTL_FILE_POINTER, &m_file) != SQLITE_OK || !m_file
        || !m_file->pMethods)
        m_file = nullptr;
}

DatabaseFileBytes::~DatabaseFileBytes()
{
    // The handle belongs to the connection, so the lock is given back before the close frees it.
    if (m_bShared)
        m_file->pMethods->xUnlock(m_file, SQLITE_LOCK_NONE);
    sqlite3_close(m_connection);
}

bool DatabaseFileBytes::lockShared()
{
    if (!m_file)
        return false;
    if (!m_bShared)
        m_bShared = m_file->pMethods->xLock(m_file, SQLITE_LOCK_SHARED) == SQLITE_OK;
    return m_bShared;
}

bool DatabaseFileBytes::writeLockHeld() const
{
    int held = 1;
    return !m_file || m_file->pMethods->xCheckReservedLock(m_file, &held) != SQLITE_OK || held != 0;
}

qint64 DatabaseFileBytes::size() const
{
    sqlite3_int64 bytes = 0;
    return m_file && m_file->pMethods->xFileSize(m_file, &bytes) == SQLITE_OK ? bytes : 0;
}

QByteArray DatabaseFileBytes::read(int bytes, qint64 at) const
{
    if (!m_file || bytes <= 0 || at < 0)
        return QByteArray();
    // Clamped to the bytes left after at, since xRead reports a short read as an error: in a file
    // of 100 bytes, read(16, 90) gives 10 bytes and read(16, 120) none.
    QByteArray data(static_cast<int>(std::max<qint64>(0, std::min<qint64>(bytes, size() - at))), '\0');
    if (data.isEmpty() || m_file->pMethods->xRead(m_file, data.data(), data.size(), at) != SQLITE_OK)
        return QByteArray();
    return data;
}
