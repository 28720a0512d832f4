#include "database/LockedRename.h"

#include "database/EmptyLogLock.h"
#include "utils/AppLog.h"
#include "utils/FileRename.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sqlite3.h>

namespace {
const char* const kLockedRenameUnit = "LockedRename";
} // namespace

LockedRename::LockedRename(const QString& file, int waitMs) : m_sFile(file), m_held(file)
{
    // No file is made where there is none.
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &m_pHandle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return;
    sqlite3_busy_timeout(m_pHandle, waitMs);
    // In WAL mode the file's log is played into it first, and no other connection may have the file open: the log
    // stays under the name.
    QString why;
    const int rc = EmptyLogLock::take(m_pHandle, &why, true);
    m_bLocked = rc == SQLITE_OK;
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) {
        m_bHeld = true;
        m_sRefusal = why;
        APP_WARNING(kLockedRenameUnit,
                    file + QStringLiteral(" not renamed, another connection holds it: ") + m_sRefusal);
    } else if (!m_bLocked) {
        APP_WARNING(kLockedRenameUnit,
                    file + QStringLiteral(" renamed without its lock, not read as a database: ") + why);
    }
}

LockedRename::~LockedRename()
{
    letGo();
}

void LockedRename::letGo()
{
    if (m_bLocked)
        sqlite3_exec(m_pHandle, "ROLLBACK", nullptr, nullptr, nullptr);
    m_bLocked = false;
    sqlite3_close(m_pHandle);
    m_pHandle = nullptr;
    m_bLetGo = true;
}

LockedRename::Outcome LockedRename::toFreeName(const QString& to, QString* why)
{
    const Outcome outcome = renamed(
        why, [&](QString& error) { return clearFreeName(to, &error) && FileRename::toFreeName(m_sFile, to, &error); });
    if (outcome == RENAMED)
        leaveName();
    return outcome;
}

LockedRename::Outcome LockedRename::setAside(const QString& to, QString* why)
{
    const Outcome outcome = renamed(why, [&](QString& error) {
        if (!clearFreeName(to, &error) || !FileRename::toFreeName(m_sFile, to, &error))
            return false;
        if (companionsMoved(m_sFile, to, error))
            return true;
        QString back;
        if (!FileRename::toFreeName(to, m_sFile, &back))
            APP_CRITICAL(kLockedRenameUnit, QStringLiteral("cannot put ") + m_sFile
                                                + QStringLiteral(" back beside its log and shared memory: ") + back);
        return false;
    });
    if (outcome == RENAMED)
        m_sAside = to;
    return outcome;
}

bool LockedRename::putBack(QString* why)
{
    QString error;
    if (m_sAside.isEmpty()) {
        error = QStringLiteral("the file was not set aside");
    } else if (QFileInfo::exists(m_sFile) || QFileInfo(m_sFile).isSymLink()) {
        error = QStringLiteral("a file has the name ") + m_sFile;
    } else if (clearFreeName(m_sFile, &error) && companionsMoved(m_sAside, m_sFile, error)) {
        // The log and shared memory first: the file is never under its name without those its connections use.
        if (FileRename::toFreeName(m_sAside, m_sFile, &error)) {
            m_sAside.clear();
            return true;
        }
        QString again;
        if (!companionsMoved(m_sFile, m_sAside, again))
            APP_CRITICAL(kLockedRenameUnit, QStringLiteral("cannot put the log and shared memory of ") + m_sFile
                                                + QStringLiteral(" back beside ") + m_sAside + QStringLiteral(": ")
                                                + again);
    }
    if (why)
        *why = error;
    return false;
}

bool LockedRename::companionsMoved(const QString& from, const QString& to, QString& why)
{
    QStringList moved;
    for (const char* beside : {"-wal", "-shm"}) {
        const QString name = from + QLatin1String(beside);
        if (!QFileInfo::exists(name) && !QFileInfo(name).isSymLink())
            continue;
        if (!FileRename::toFreeName(name, to + QLatin1String(beside), &why)) {
            for (const QString& done : moved)
                FileRename::toFreeName(to + done, from + done);
            return false;
        }
        moved << QLatin1String(beside);
    }
    return true;
}

LockedRename::Outcome LockedRename::replacedBy(const QString& from, QString* why)
{
    return renamed(why, [&](QString& error) {
        if (!clearFreeName(m_sFile, &error))
            return false;
        const bool done = FileRename::replacing(from, m_sFile);
        if (!done)
            error = QStringLiteral("cannot replace ") + m_sFile;
        return done;
    });
}

LockedRename::Outcome LockedRename::removed(QString* why)
{
    return renamed(why, [&](QString& error) {
        QFile file(m_sFile);
        if (!file.remove()) {
            error = QStringLiteral("cannot remove ") + m_sFile + QStringLiteral(": ") + file.errorString();
            return false;
        }
        const QString journal = m_sFile + QStringLiteral("-journal");
        if (QFileInfo::exists(journal) && !QFile::remove(journal)) {
            error = QStringLiteral("cannot remove ") + journal;
            return false;
        }
        leaveName();
        return true;
    });
}

void LockedRename::leaveName()
{
    // A file in WAL mode leaves its log (emptied under the lock) and its shared memory under the name: SQLite's
    // close removes them only while the name is still the file's. Another program that keeps the file open would
    // go on committing into that log, and, holding that shared memory, keep the next file in WAL mode under the
    // name from beginning its index anew; SQLite plays a log that is not empty into any file that finds it beside
    // it. Unlinked by name (no descriptor of ours on them): who has them open keeps them, the name is free of them.
    for (const char* beside : {"-wal", "-shm"}) {
        const QString name = m_sFile + QLatin1String(beside);
        if (QFileInfo::exists(name) && !QFile::remove(name))
            APP_WARNING(kLockedRenameUnit, QStringLiteral("cannot remove ") + name);
    }
}

bool LockedRename::clearFreeName(const QString& name, QString* why)
{
    const auto refused = [why](const QString& failure) {
        APP_CRITICAL(kLockedRenameUnit, failure);
        if (why)
            *why = failure;
        return false;
    };
    // Looked at by the name itself: a link that leads nowhere is something there, which a rename to a free name
    // refuses.
    const QFileInfo there(name);
    if (there.exists() || there.isSymLink())
        return true;
    // A program that opened the file in WAL mode under this name before it was moved away keeps its log and shared
    // memory here as long as it has the file open: the log holds its commits not yet played into the file (SQLite
    // plays no log into a file moved away, not even at its last close), and both are that program's live state.
    // Nothing is removed while any connection holds that shared memory (this program's too).
    const QString memory = name + QStringLiteral("-shm");
    if (EmptyLogLock::lockedByAnyProcess(memory))
        return refused(QStringLiteral("a program has open in WAL mode the file that was named ") + name
                       + QStringLiteral(" before it was moved away (it holds ") + memory
                       + QStringLiteral("; its last commits are in ") + name
                       + QStringLiteral("-wal, read only once that file is back under the name): close that "
                                        "program, then try again"));
    QList<QFileInfo> leftovers;
    for (const char* beside : {"-journal", "-wal", "-shm"}) {
        const QFileInfo info(name + QLatin1String(beside));
        if (!info.exists() && !info.isSymLink())
            continue;
        // SQLite cannot open a folder as any of them; nothing is removed but the three names themselves.
        if (info.isDir() && !info.isSymLink())
            return refused(QStringLiteral("cannot remove ") + info.filePath()
                           + QStringLiteral(", a folder where a database file's journal, log or shared memory goes"));
        leftovers.append(info);
    }
    for (const QFileInfo& left : leftovers) {
        // A link is removed, never what it leads to.
        if (!QFile::remove(left.filePath()))
            return refused(QStringLiteral("cannot remove ") + left.filePath()
                           + QStringLiteral(", left without its file"));
        APP_WARNING(kLockedRenameUnit, QStringLiteral("removed %1 (%2 bytes), left without its file under a name "
                                                      "a file is given")
                                           .arg(left.filePath())
                                           .arg(left.size()));
    }
    return true;
}

LockedRename::Outcome LockedRename::toFreeName(const QString& from, const QString& to, int waitMs, QString* why)
{
    return LockedRename(from, waitMs).toFreeName(to, why);
}

LockedRename::Outcome LockedRename::replacing(const QString& from, const QString& to, int waitMs, QString* why)
{
    return LockedRename(to, waitMs).replacedBy(from, why);
}

LockedRename::Outcome LockedRename::renamed(QString* why, const std::function<bool(QString& error)>& rename)
{
    if (m_bHeld) {
        if (why)
            *why = m_sRefusal;
        return HELD;
    }
    if (m_bLetGo) {
        if (why)
            *why = QStringLiteral("the lock of ") + m_sFile + QStringLiteral(" was let go");
        return NOT_RENAMED;
    }
    // The lock keeps no reader out: another program may have opened the file in WAL mode since it was taken.
    if (m_bLocked && EmptyLogLock::openElsewhere(m_pHandle)) {
        m_sRefusal = EmptyLogLock::openElsewhereRefusal();
        APP_WARNING(kLockedRenameUnit, m_sFile + QStringLiteral(" not renamed: ") + m_sRefusal);
        if (why)
            *why = m_sRefusal;
        return HELD;
    }
    QString error;
    if (rename(error))
        return RENAMED;
    if (why)
        *why = error;
    return NOT_RENAMED;
}
