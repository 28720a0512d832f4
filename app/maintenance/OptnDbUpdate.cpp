#include "maintenance/OptnDbUpdate.h"

#include "database/DatabaseCopy.h"
#include "database/Datas.h"
#include "database/EmptyLogLock.h"
#include "database/GenericDataBase.h"
#include "database/OldResultsDatabase.h"
#include "database/StatementCancel.h"
#include "paths/AppFolders.h"
#include "settings/Settings.h"
#include "utils/AppLog.h"
#include "utils/UncleanedPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <cstdio>
#include <memory>

#include <sqlite3.h>

namespace {
const char* const kOptnDbUpdateUnit = "OptnDbUpdate";
const QString kDriver = QStringLiteral("QSQLITE");

// Whether the thread that runs the update was asked to stop (a termination request during the start-up): the
// update gives up at its next statement and leaves the file as it was.
bool stopRequested()
{
    return QThread::currentThread()->isInterruptionRequested();
}

bool runStatement(GenericDataBase& database, const QString& statement, bool withStatement)
{
    QSqlQuery query(*database.getDataBase());
    if (query.prepare(statement) && query.exec())
        return true;
    if (stopRequested()) {
        APP_WARNING(kOptnDbUpdateUnit, QStringLiteral("Stopped : ") + query.lastError().text());
        return false;
    }
    QString line = QStringLiteral("SQL Error : ") + query.lastError().text();
    if (withStatement)
        line += QStringLiteral(" from query ") + statement;
    APP_CRITICAL(kOptnDbUpdateUnit, line);
    return false;
}

// A consistent copy of the file at path, written by SQLite from a read-only connection (what a write-ahead log
// still holds included); the copy keeps the file's page size and auto-vacuum mode.
bool snapshot(const QString& path, const QString& copy)
{
    GenericDataBase source(path, kDriver);
    source.setReadOnly(true);
    if (!source.loadDataBase() || !source.connection())
        return false;
    bool copied = false;
    {
        const StatementCancel stop(*source.getDataBase(), &stopRequested);
        // The file itself stays closed to writes (it is opened read-only); only the copy is written.
        QSqlQuery query(*source.getDataBase());
        copied = query.exec(QStringLiteral("PRAGMA query_only = OFF"))
                 && query.prepare(QStringLiteral("VACUUM INTO ?"));
        if (copied) {
            query.addBindValue(copy);
            copied = query.exec();
        }
        if (!copied && !stopRequested())
            APP_CRITICAL(kOptnDbUpdateUnit, QStringLiteral("SQL Error : ") + query.lastError().text());
    }
    source.disconnection();
    return copied;
}

// The file at path as it is, copied page by page by SQLite into a new file at copy: written under a hidden name
// beside it and given its name only once complete, so that a copy that fails leaves nothing (told); false then.
bool keepCopy(const QString& path, const QString& copy)
{
    DatabaseCopy::Watch watch;
    watch.unit = kOptnDbUpdateUnit;
    watch.shownTarget = copy;
    watch.stopped = &stopRequested;
    if (!DatabaseCopy::toNewFile(path, copy, watch))
        return false;
    // The copy may be read and written as the file could.
    QFile::setPermissions(copy, QFile::permissions(path));
    return true;
}

// Takes the write lock of the file on holder, a connection of its own, inside a transaction that writes nothing: no
// other program commits into the file until holder lets it go. Another program's lock is waited for up to the busy
// time-out, a stop ending the wait at once. False, told, when the lock was not taken.
bool holdWrites(GenericDataBase& holder)
{
    if (!holder.loadDataBase() || !holder.connection()) {
        APP_CRITICAL(kOptnDbUpdateUnit, QStringLiteral("Error while loading db ") + holder.fileName());
        return false;
    }
    QSqlDatabase& db = *holder.getDataBase();
    GenericDataBase::LockWaits waits;
    waits.steppedAsSQLite = true;
    waits.looking = [] { return !stopRequested(); };
    const bool watched = GenericDataBase::watchLockWaits(db, &waits);
    // The updated copy takes the file's name: a log of the file's (WAL mode) is played into it first, as it would
    // stay under the name, to be read as the copy's own, and no other program may have it open (it would write its
    // log there again).
    QString why;
    sqlite3* connection = GenericDataBase::sqliteHandle(db);
    const bool taken = connection && EmptyLogLock::take(connection, &why, true) == SQLITE_OK;
    if (watched)
        GenericDataBase::swapBusyTimeout(db, GenericDataBase::busyTimeoutMs());
    if (taken)
        return true;
    if (stopRequested())
        APP_WARNING(kOptnDbUpdateUnit, QStringLiteral("Stopped : ") + why);
    else
        APP_CRITICAL(kOptnDbUpdateUnit, QStringLiteral("Not updated, another program holds ") + holder.fileName()
                                            + QStringLiteral(" : ") + why);
    return false;
}

} // namespace

OptnDbUpdate::OptnDbUpdate(QObject* parent) : QObject(parent) {}

OptnDbUpdate::~OptnDbUpdate()
{
    APP_WARNING(kOptnDbUpdateUnit, QStringLiteral("OptnDbUpdate"));
}

bool OptnDbUpdate::update1006To1007(GenericDataBase& database)
{
    const QString create = QStringLiteral("CREATE TABLE InfoBase_table(")
                           + QStringLiteral("info_name\t\t\tTEXT NOT NULL,") + QStringLiteral("info_value\t\tTEXT,")
                           + QStringLiteral("PRIMARY KEY(info_name)") + QStringLiteral(");");
    if (!runStatement(database, create, false))
        return false;
    const QString insert = QStringLiteral("INSERT INTO InfoBase_table values (\"BaseType\", \"")
                           + QStringLiteral("Current") + QStringLiteral("\");");
    if (!runStatement(database, insert, false))
        return false;
    Settings::updateVersion(&database, 1, 0, 0, 7);
    return true;
}

bool OptnDbUpdate::update1007To1008(GenericDataBase& database)
{
    if (!runStatement(
            database,
            QStringLiteral("ALTER TABLE Result_table ADD COLUMN res_GUIDCreatedByAnalyzer BOOLEAN DEFAULT FALSE"),
            false))
        return false;
    Settings::updateVersion(&database, 1, 0, 0, 8);
    return true;
}

bool OptnDbUpdate::update1008To1009(GenericDataBase& database)
{
    static const char* const kIndexes[] = {
        "CREATE INDEX IDX_CURVES_GUID ON CurvesResults_table (curve_resGUIDFirstPart,curve_resGUIDecondPart)",
        "CREATE INDEX IDX_RESULT_ID ON Result_table (res_tuID,res_cUniqueIdentifier)",
        "CREATE INDEX IDX_RESULT_DATE_ORDER ON Result_table (date(res_date),res_date)",
        "CREATE INDEX IDX_RESULT_CTRL_DATE ON Result_table (res_cUniqueIdentifier,date(res_date))",
        "CREATE INDEX IDX_RESULT_CTRL_DATE_ORDER ON Result_table (res_cUniqueIdentifier,date(res_date),res_date)",
        "CREATE INDEX IDX_RESULT_UNIT_DATE_ORDER ON Result_table (res_cUniqueIdentifier,res_tuID,date(res_date),res_date)",
        "CREATE INDEX IDX_RESULT_NUM ON Result_table (res_resNum)",
        "CREATE INDEX IDX_RESULT_CTRL_NUM ON Result_table (res_cUniqueIdentifier,res_resNum)",
        "CREATE INDEX IDX_RESULT_UNIT_NUM ON Result_table (res_cUniqueIdentifier,res_tuID,res_resNum)",
        "CREATE INDEX IDX_RESULT_DATE_TIME ON Result_table (res_date)",
        "CREATE INDEX IDX_RESULT_DATE_TIME_UTC ON Result_table (replace(datetime(res_date),' ','T'))",
        "CREATE INDEX IDX_RESULT_TIME ON Result_table (time(res_date))",
        "CREATE INDEX IDX_RESULT_VIEW_COUNT ON Result_table "
        "(res_cUniqueIdentifier,res_tuID,res_type,res_resNum,res_date,res_status)",
        "CREATE INDEX IDX_RESULT_UNIT_PSET ON Result_table (res_cUniqueIdentifier,res_tuID,res_psetNum+0,"
        "res_psetGUIDFirstPart,res_psetGUIDSecondPart,res_resNum) WHERE res_psetGUIDFirstPart IS NOT NULL",
        "CREATE INDEX IDX_TOOLS_RESULT ON Tools_table (tools_resGUIDFirstPart,tools_resGUIDSecondPart,tools_resNum)",
        "CREATE INDEX IDX_TOOLS_SPINDLE ON Tools_table "
        "(tools_cUniqueIdentifier,tools_tuID,tools_spindleID,tools_spindleSerial)",
    };
    bool ok = true;
    for (const char* statement : kIndexes)
        ok = runStatement(database, QString::fromLatin1(statement), true) && ok;
    if (ok)
        Settings::updateVersion(&database, 1, 0, 0, 9);
    return ok;
}

bool OptnDbUpdate::updateInPlace(GenericDataBase& database, const QString& path)
{
    const int target = templateVersion();
    bool ok = true;
    int version = database.getVersion();
    while (ok && version >= 1005 && version < target) {
        OptnDbUpdate update;
        switch (version) {
        case 1005:
            APP_DEBUG(kOptnDbUpdateUnit, QStringLiteral("() try update 1.0.0.5 to 1.0.0.6"));
            ok = OldResultsDatabase::update1005To1006(database);
            break;
        case 1006:
            APP_DEBUG(kOptnDbUpdateUnit, QStringLiteral(" try update to 1.0.0.7"));
            ok = update.update1006To1007(database);
            break;
        case 1007:
            APP_DEBUG(kOptnDbUpdateUnit, QStringLiteral(" try update to 1.0.0.8"));
            ok = update.update1007To1008(database);
            break;
        case 1008:
            APP_DEBUG(kOptnDbUpdateUnit, QStringLiteral(" try update to 1.0.0.9"));
            ok = update.update1008To1009(database);
            break;
        default:
            ok = false;
            break;
        }
        const int reached = database.getVersion();
        if (!ok || reached <= version) {
            APP_WARNING(kOptnDbUpdateUnit, QStringLiteral("Error while updating ") + path);
            return false;
        }
        version = reached;
    }
    // The last step of every walk, also for a file that is at the template's version already: the indexes of
    // the template that an earlier build of this version did not make.
    return version == target && Datas::updateIndexes(database);
}

bool OptnDbUpdate::updateThroughCopy(const QString& named)
{
    // Through a symbolic link, the file updated is the one the link leads to, as SQLite opens it: its copy is made
    // beside it and takes its name there, and the link stays a link.
    const QString path = UncleanedPath::throughLinks(named);
    // Nothing is copied from a file that would run statements of its own on the steps' writes.
    if (!Datas::holdsOnlyOwnObjects(path)) {
        APP_CRITICAL(kOptnDbUpdateUnit,
                     QStringLiteral("Not updated, the file holds triggers or views of its own : ") + path);
        return false;
    }
    const QString work = path + QStringLiteral(".updating");
    if (stopRequested())
        return false;
    // The file's write lock, from before its copy is taken to after the updated copy took its name: a commit of
    // another program in between would be in the file that the rename throws away. The copy's name is touched only
    // under that lock: another program's update of the file (another user's, on a shared folder) holds it all along
    // its copy's life.
    GenericDataBase holder(path, kDriver);
    const auto letGo = [&holder] {
        if (holder.getDataBase()->isOpen())
            QSqlQuery(*holder.getDataBase()).exec(QStringLiteral("ROLLBACK"));
        holder.disconnection();
    };
    if (!holdWrites(holder)) {
        letGo();
        return false;
    }
    // A copy left by an update that did not end is made again.
    if (QFileInfo::exists(work) && !QFile::remove(work)) {
        APP_CRITICAL(kOptnDbUpdateUnit,
                     QStringLiteral("Not updated, cannot remove the copy left by an earlier update ") + work);
        letGo();
        return false;
    }
    if (!snapshot(path, work)) {
        if (stopRequested())
            APP_WARNING(kOptnDbUpdateUnit, QStringLiteral("Update stopped, ") + path + QStringLiteral(" as it was"));
        else
            APP_CRITICAL(kOptnDbUpdateUnit, QStringLiteral("Can't copy ") + path + QStringLiteral(" to ") + work);
        QFile::remove(work);
        letGo();
        return false;
    }
    QFile::setPermissions(work, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    bool result = false;
    {
        GenericDataBase database(work, kDriver);
        if (database.loadDataBase() && database.connection()) {
            // The copy is checked again: the file may have changed since it was checked.
            QStringList objects;
            {
                const StatementCancel stop(*database.getDataBase(), &stopRequested);
                if (Datas::foreignObjectsOf(*database.getDataBase(), objects) && objects.isEmpty())
                    result = updateInPlace(database, path);
            }
            database.disconnection();
        } else {
            APP_CRITICAL(kOptnDbUpdateUnit, QStringLiteral("Error while loading db ") + work);
        }
    }
    // A stop asked for meanwhile keeps the file as it was.
    result = result && !stopRequested();
    // Nor may another program have opened it in WAL mode since the lock was taken.
    if (result && EmptyLogLock::openElsewhere(GenericDataBase::sqliteHandle(*holder.getDataBase()))) {
        APP_CRITICAL(kOptnDbUpdateUnit, QStringLiteral("Not updated, another program has opened ") + path
                                            + QStringLiteral(" in WAL mode"));
        result = false;
    }
    // One rename replaces the file by its updated copy: the file is either as it was or updated.
    if (result && std::rename(QFile::encodeName(work).constData(), QFile::encodeName(path).constData()) != 0) {
        APP_CRITICAL(kOptnDbUpdateUnit,
                     QStringLiteral("Can't replace ") + path + QStringLiteral(" by its updated copy"));
        result = false;
    }
    if (!result)
        QFile::remove(work);
    letGo();
    if (!result) {
        APP_WARNING(kOptnDbUpdateUnit, QStringLiteral("Error while updating ") + path);
        return false;
    }
    // A program that had the file open before the rename reads and writes the file as it was, under no name.
    APP_WARNING(kOptnDbUpdateUnit, path
                                       + QStringLiteral(" replaced by its updated copy: a program that had it open "
                                                        "goes on with the file as it was until it opens it again"));
    return true;
}

bool OptnDbUpdate::processDb(const QString& path, bool load)
{
    if (!Datas::holdsOnlyOwnObjects(path)) {
        APP_CRITICAL(kOptnDbUpdateUnit,
                     QStringLiteral("Not updated, the file holds triggers or views of its own : ") + path);
        return false;
    }
    const QString backup = getBackupFilePath(path);
    if (!keepCopy(path, backup))
        return false;
    if (!updateThroughCopy(path)) {
        // The file is as it was: its copy would only stand for a change that did not happen.
        QFile::remove(backup);
        return false;
    }
    if (load)
        Datas::getInstance()->loadUserDataBaseInBackground(path);
    return true;
}

QString OptnDbUpdate::getBackupFilePath(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = slash < 0 ? path : path.mid(slash + 1);
    const QString folder = AppFolders::dataFile(QStringLiteral("Backup"));
    if (!QFileInfo::exists(folder))
        QDir().mkpath(folder);
    const int dot = name.indexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? name : name.left(dot);
    QString candidate = folder + QLatin1Char('/') + base + QStringLiteral("_Updated.db");
    for (int n = 1; QFileInfo::exists(candidate); ++n)
        candidate = folder + QLatin1Char('/') + base + QStringLiteral("_Updated_") + QString::number(n)
                    + QStringLiteral(".db");
    return candidate;
}

int OptnDbUpdate::templateVersion()
{
    GenericDataBase database(Datas::templateDataBasePath(), kDriver);
    database.setReadOnly(true);
    if (!database.loadDataBase() || !database.connection())
        return 0;
    const int version = database.getVersion();
    database.disconnection();
    return version;
}

#include "moc_OptnDbUpdate.cpp"
