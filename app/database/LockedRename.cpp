#include "database/LockedRename.h"

#include "utils/AppLog.h"
#include "utils/FileRename.h"

#include <QFile>

#include <sqlite3.h>

namespace {
const char* const kLockedRenameUnit = "LockedRename";
} // namespace

LockedRename::Outcome LockedRename::toFreeName(const QString& from, const QString& to, int waitMs, QString* why)
{
    return underLockOf(from, waitMs, why, [&](QString& error) { return FileRename::toFreeName(from, to, &error); });
}

LockedRename::Outcome LockedRename::replacing(const QString& from, const QString& to, int waitMs, QString* why)
{
    return underLockOf(to, waitMs, why, [&](QString& error) {
        const bool renamed = FileRename::replacing(from, to);
        if (!renamed)
            error = QStringLiteral("cannot replace ") + to;
        return renamed;
    });
}

LockedRename::Outcome LockedRename::underLockOf(const QString& file, int waitMs, QString* why,
                                                const std::function<bool(QString& error)>& rename)
{
    sqlite3* handle = nullptr;
    // No file is made where there is none.
    const bool opened = sqlite3_open_v2(QFile::encodeName(file).constData(), &handle, SQLITE_OPEN_READWRITE, nullptr)
                        == SQLITE_OK;
    bool locked = false;
    if (opened) {
        sqlite3_busy_timeout(handle, waitMs);
        const int rc = sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        locked = rc == SQLITE_OK;
        if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) {
            const QString refusal = QString::fromUtf8(sqlite3_errmsg(handle));
            sqlite3_close(handle);
            APP_WARNING(kLockedRenameUnit, file + QStringLiteral(" not renamed, another program holds it: ") + refusal);
            if (why)
                *why = refusal;
            return HELD;
        }
        if (!locked)
            APP_WARNING(kLockedRenameUnit, file + QStringLiteral(" renamed without its lock, not read as a database: ")
                                               + QString::fromUtf8(sqlite3_errmsg(handle)));
    }
    QString error;
    const bool renamed = rename(error);
    if (locked)
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(handle);
    if (renamed)
        return RENAMED;
    if (why)
        *why = error;
    return NOT_RENAMED;
}
