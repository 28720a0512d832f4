// Datas: file operations on results databases (template copies, erase with rollback, checks, type, sizes).
#include "database/Datas.h"

#include "database/DatabaseCopy.h"
#include "database/DatabaseVersionChecker.h"
#include "database/GenericDataBase.h"
#include "database/LockedRename.h"
#include "database/StatementCancel.h"
#include "paths/AppFolders.h"
#include "utils/AppLog.h"
#include "utils/FileRename.h"
#include "utils/LockedTemporaryFile.h"
#include "utils/UncleanedPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QPair>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include <sys/stat.h>

namespace {
const char* const kDatasFilesUnit = "Datas";
const QString kDatasFilesDriver = QStringLiteral("QSQLITE");
// The program's own indexes of a file (those of the template and their former ones), by name.
const QString kProgramIndexes = QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type='index' AND sql IS NOT "
                                               "NULL AND name LIKE 'IDX!_%' ESCAPE '!' ORDER BY name");

// A file made from a template is the user's to write, whatever the template's permissions.
void makeWritable(const QString& file)
{
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

// Copies the template to target through SQLite and makes the copy writable (the template itself may be read-only).
bool copyTemplate(const QString& target)
{
    if (!DatabaseCopy::toNewFile(Datas::templateDataBasePath(), target, DatabaseCopy::Watch()))
        return false;
    makeWritable(target);
    return true;
}

// Whether the file open on db has a version table (BDDVersion_table), whatever it holds.
bool hasVersionTable(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    return query.exec(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'BDDVersion_table'"))
           && query.next();
}
} // namespace

QString Datas::tempDataBasePath()
{
    return AppFolders::dataBasesFolder() + QStringLiteral("/datas_2321440532_8446548541.db");
}

QString Datas::userComparisonReportPath()
{
    return AppFolders::dataFile(QStringLiteral("datas_UserDBcomparison.csv"));
}

bool Datas::createResultDBIfNotExists(bool& created)
{
    created = false;
    APP_DEBUG(kDatasFilesUnit, QString());
    bool result = true;
    const QString path = defaultDataBasePath();
    if (QFileInfo::exists(path))
        return true;
    APP_WARNING(kDatasFilesUnit, path + QStringLiteral(" does not exist"));
    const QString templatePath = templateDataBasePath();
    if (!QFileInfo::exists(templatePath)) {
        APP_CRITICAL(kDatasFilesUnit, templatePath + QStringLiteral(" does not exist"));
        return false;
    }
    const QString folder = AppFolders::dataBasesFolder();
    if (!QFileInfo::exists(folder) && !QDir().mkpath(folder)) {
        APP_CRITICAL(kDatasFilesUnit, folder + QStringLiteral(" can't be created"));
        result = false;
    }
    if (copyTemplate(path)) {
        created = true;
    } else {
        APP_CRITICAL(kDatasFilesUnit, path + QStringLiteral(" can't be created"));
        result = false;
    }
    return result;
}

bool Datas::copyVirginDb(QString& target)
{
    const QString templatePath = templateDataBasePath();
    if (!QFileInfo::exists(templatePath)) {
        APP_CRITICAL(kDatasFilesUnit, templatePath + QStringLiteral(" does not exist"));
        return false;
    }
    bool result = true;
    const QString folder = QFileInfo(target).absolutePath();
    if (!QFileInfo::exists(folder) && !QDir().mkpath(folder)) {
        APP_CRITICAL(kDatasFilesUnit, folder + QStringLiteral(" can't be created"));
        result = false;
    }
    if (QFileInfo::exists(target))
        QFile::remove(target);
    if (!copyTemplate(target)) {
        APP_CRITICAL(kDatasFilesUnit, target + QStringLiteral(" can't be created"));
        result = false;
    }
    return result;
}

bool Datas::eraseDBFile(int heldWaitMs, bool* held)
{
    if (held != nullptr)
        *held = false;
    QString current = getDatabaseLocation();
    QString temp = tempDataBasePath();
    // Through a symbolic link, the file emptied is the one the link leads to, as SQLite opens it: it is set aside
    // beside it, its empty file takes its name there, and the link stays a link.
    const QString placed = UncleanedPath::throughLinks(current);
    const QString saved = placed + QStringLiteral("old");
    if (!QFileInfo::exists(current)) {
        APP_CRITICAL(kDatasFilesUnit, current + QStringLiteral(" does not exist."));
        return false;
    }
    // A transfer, an import, an archive's move or a deletion writes its run into the file it began with: erased
    // under it, its results would be told as stored into (or moved out of) a file that is gone. One that begins
    // while the erase is under way waits for its end.
    if (!beginEraseUnlessHeld()) {
        APP_CRITICAL(kDatasFilesUnit,
                     current
                         + QStringLiteral(" not erased, a transfer, an import, an archive or a deletion writes "
                                          "into it"));
        if (held != nullptr)
            *held = true;
        return false;
    }
    const auto erased = qScopeGuard([this] { endErase(); });
    // What an earlier erase of the program set aside and could not remove would keep this one from setting the file
    // aside: tried again first.
    std::vector<LeftAside> earlier;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        earlier.swap(m_leftAside);
    }
    if (!removedAside(earlier, saved, true)) {
        APP_CRITICAL(kDatasFilesUnit, current + QStringLiteral(" not erased, ") + saved
                                          + QStringLiteral(" left by an earlier erase cannot be removed"));
        return false;
    }
    // Other threads' connections may still hold the file: it is renamed, never copied, and never under another
    // connection's write transaction, whose journal would stay beside the empty file. Its lock is taken before the
    // connections leave the file: a transaction of the program's own (the storage of a transfer) then goes on, on
    // its connection, when the erase is refused.
    LockedRename aside(placed, heldWaitMs);
    if (aside.held()) {
        APP_CRITICAL(kDatasFilesUnit,
                     current + QStringLiteral(" not erased, another connection holds it : ") + aside.refusal());
        if (held != nullptr)
            *held = true;
        return false;
    }
    if (!copyVirginDb(temp)) {
        APP_CRITICAL(kDatasFilesUnit, QStringLiteral("unable to copy virgin db to ") + temp);
        return false;
    }
    if (!loadUserDataBase(temp)) {
        APP_CRITICAL(kDatasFilesUnit, QStringLiteral("unable to load tmp database ") + temp);
        if (!QFile::remove(temp))
            APP_CRITICAL(kDatasFilesUnit, QStringLiteral("unable to remove tmp base file ") + temp);
        return false;
    }
    std::function<void(EraseStep)> hook;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        hook = m_eraseHook;
    }
    const auto reached = [&hook](EraseStep step) {
        if (hook)
            hook(step);
    };
    reached(ERASE_EMPTY_LOADED);
    // The empty file is made beside the file before anything is moved: a disk too full for it leaves the file where
    // it is. The file set aside takes its log and shared memory with it, so that a file put back, before or after the
    // empty file had the name, finds them as the program's connections still on it use them (in WAL mode).
    bool renamedAway = false;
    bool stranded = false; // set aside, and its name taken by something else meanwhile
    std::vector<LeftAside> setAside; // what went aside, as it was then
    bool ok = false;
    QString why;
    const std::unique_ptr<LockedTemporaryFile> fresh = DatabaseCopy::newFileBeside(placed, why);
    const bool made = fresh && DatabaseCopy::copy(templateDataBasePath(), fresh->fileName(), DatabaseCopy::Watch());
    if (made)
        makeWritable(fresh->fileName());
    if (!made) {
        APP_CRITICAL(kDatasFilesUnit,
                     QStringLiteral("unable to copy virgin db beside ") + current + QStringLiteral(" : ") + why);
    } else if (const LockedRename::Outcome outcome = aside.setAside(saved, &why); outcome != LockedRename::RENAMED) {
        APP_CRITICAL(kDatasFilesUnit,
                     QStringLiteral("unable to rename current db to ") + saved + QStringLiteral(" : ") + why);
        // Another program that opened the file in WAL mode after the lock was taken holds it all the same.
        if (outcome == LockedRename::HELD && held != nullptr)
            *held = true;
    } else {
        setAside = setAsideFiles(saved);
        reached(ERASE_SET_ASIDE);
        if (!FileRename::toFreeName(fresh->fileName(), placed, &why)) {
            APP_CRITICAL(kDatasFilesUnit,
                         QStringLiteral("unable to give ") + current + QStringLiteral(" the new db : ") + why);
            stranded = !aside.putBack(&why);
            if (stranded)
                APP_CRITICAL(kDatasFilesUnit, QStringLiteral("roll back error : unable to rename file ") + saved
                                                  + QStringLiteral(" : ") + why);
        } else {
            fresh->setAutoRemove(false);
            renamedAway = true;
            reached(ERASE_SWAPPED);
        }
    }
    // Renamed, the file is out of the new one's way; not renamed, it is loaded again below.
    aside.letGo();
    if (renamedAway) {
        ok = loadUserDataBase(current);
        if (!ok)
            APP_CRITICAL(kDatasFilesUnit, QStringLiteral("unable to load new current db"));
    }
    if (ok) {
        removedAside(setAside, saved, false);
        if (!QFile::remove(temp))
            APP_CRITICAL(kDatasFilesUnit, QStringLiteral("unable to remove tmp base file ") + temp);
        endErase();
        emit dataBaseChange();
        return true;
    }
    // Rollback: the first file goes back under its path, with the log and shared memory the program's connections
    // still on it use, and is loaded again.
    if (renamedAway) {
        if (!QFile::remove(placed))
            APP_CRITICAL(kDatasFilesUnit, QStringLiteral("roll back error : unable to remove file ") + placed);
        stranded = !aside.putBack(&why);
        if (stranded)
            APP_CRITICAL(kDatasFilesUnit, QStringLiteral("roll back error : unable to rename file ") + saved
                                              + QStringLiteral(" : ") + why);
    }
    // A file that could not go back under its name is loaded where it lies: whatever took its name is not the
    // user's, and the empty file loaded meanwhile is removed below.
    const QString back = stranded ? saved : current;
    if (!loadUserDataBase(back))
        APP_CRITICAL(kDatasFilesUnit, QStringLiteral("roll back error : unable to reload database ") + back);
    if (!QFile::remove(temp))
        APP_CRITICAL(kDatasFilesUnit, QStringLiteral("unable to remove tmp base file ") + temp);
    endErase();
    emit dataBaseChange();
    return false;
}

namespace {
// The device and inode of the file under name (not followed), or none; read by stat(), no descriptor opened.
std::optional<QPair<quint64, quint64>> fileIdentity(const QString& name)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(name).constData(), &info) != 0)
        return std::nullopt;
    return qMakePair(static_cast<quint64>(info.st_dev), static_cast<quint64>(info.st_ino));
}
} // namespace

std::vector<Datas::LeftAside> Datas::setAsideFiles(const QString& saved)
{
    std::vector<LeftAside> files;
    for (const char* beside : {"", "-wal", "-shm"}) {
        const QString name = saved + QLatin1String(beside);
        if (const auto identity = fileIdentity(name))
            files.push_back(LeftAside{name, saved, identity->first, identity->second});
    }
    return files;
}

bool Datas::removedAside(const std::vector<LeftAside>& files, const QString& saved, bool earlier)
{
    bool free = true;
    for (const LeftAside& aside : files) {
        const auto identity = fileIdentity(aside.name);
        if (!identity)
            continue;
        // Another file under the name (moved there since, or over the file by a mount) is not removed, and the name
        // is looked at again by the next erase. Removed by name: a connection still on the file keeps it until its
        // close.
        QFile file(aside.name);
        if (*identity != qMakePair(aside.device, aside.inode)) {
            APP_CRITICAL(kDatasFilesUnit, aside.name
                                              + QStringLiteral(" left as it is: it is not the file an "
                                                               "erase set aside, the next erase looks again"));
        } else if (file.remove()) {
            if (earlier)
                APP_WARNING(kDatasFilesUnit, aside.name + QStringLiteral(" removed, left by an earlier erase"));
            continue;
        } else {
            APP_CRITICAL(kDatasFilesUnit, QStringLiteral("unable to remove current tmp base file ") + aside.name
                                              + QStringLiteral(" : ") + file.errorString()
                                              + QStringLiteral(", the next erase removes it"));
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_leftAside.push_back(aside);
        }
        for (const char* beside : {"", "-wal", "-shm"})
            if (aside.name == saved + QLatin1String(beside))
                free = false;
    }
    return free;
}

void Datas::settleUnfinishedErase(const QString& named)
{
    // Through a symbolic link, the erase set aside the file the link leads to, beside it.
    const QString path = UncleanedPath::throughLinks(named);
    const QString saved = path + QStringLiteral("old");
    const QFileInfo aside(saved);
    if (!aside.exists() || !aside.isFile())
        return;
    // Whether a file holds results, read through SQLite (never a descriptor of ours on a file another program may
    // hold); none when it cannot be read as a results database.
    const auto holdsResults = [](const QString& file) -> std::optional<bool> {
        std::optional<bool> holds;
        GenericDataBase db(file, kDatasFilesDriver);
        db.setReadOnly(true);
        if (db.loadDataBase() && db.connection()) {
            QSqlQuery query(*db.getDataBase());
            if (query.exec(QStringLiteral("SELECT EXISTS (SELECT 1 FROM Result_table)")) && query.next())
                holds = query.value(0).toBool();
        }
        db.disconnection();
        return holds;
    };
    // Only a results database is the erase's: anything else under that name is kept, whatever lies under the name.
    if (!holdsResults(saved)) {
        APP_WARNING(kDatasFilesUnit, saved + QStringLiteral(" left as it is: it is not a results database"));
        return;
    }
    QString why;
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
        // Stopped between the set-aside and the empty file taking the name (or the roll-back's put-back): the
        // results are aside, and their log and shared memory are still under the name, as the set-aside left them.
        // Put back under its lock: a file another program holds is not renamed under it.
        if (LockedRename::toFreeName(saved, path, kHeldFileWaitMs, &why) == LockedRename::RENAMED)
            APP_WARNING(kDatasFilesUnit, saved + QStringLiteral(" put back under its name, its erase did not end"));
        else
            APP_CRITICAL(kDatasFilesUnit,
                         QStringLiteral("unable to put ") + saved + QStringLiteral(" back under its name : ") + why);
        return;
    }
    // The erase's empty file holds no result: no run writes into it before the erase has ended.
    if (holdsResults(path) != std::optional<bool>(false)) {
        APP_WARNING(kDatasFilesUnit, saved + QStringLiteral(" left as it is: ") + path
                                         + QStringLiteral(" is not the empty file of an erase"));
        return;
    }
    if (LockedRename(saved, kHeldFileWaitMs).removed(&why) == LockedRename::RENAMED)
        APP_WARNING(kDatasFilesUnit, saved + QStringLiteral(" removed, left by an erase that did not end"));
    else
        APP_CRITICAL(kDatasFilesUnit,
                     QStringLiteral("unable to remove current tmp base file ") + saved + QStringLiteral(" : ") + why);
}

int Datas::checkUserDatabase(QSqlDatabase& userDb)
{
    APP_DEBUG(kDatasFilesUnit, QString());
    DatabaseVersionChecker checker;
    int result = checker.compare(*getDataBase(), userDb);
    if (result == DatabaseVersionChecker::DB_VERSION_SAME) {
        if (checker.haveSameStructure()) {
            APP_DEBUG(kDatasFilesUnit, QStringLiteral("Same database structure"));
        } else {
            APP_DEBUG(kDatasFilesUnit, QStringLiteral("NOT SAME STRUCTURE"));
            checker.writeStructureReport(userComparisonReportPath());
            result = DB_CHECK_SAME_VERSION_OTHER_STRUCTURE;
        }
    }
    APP_DEBUG(kDatasFilesUnit, QStringLiteral("check result ") + QString::number(result));
    return result;
}

bool Datas::foreignObjectsOf(QSqlDatabase& db, QStringList& objects)
{
    objects.clear();
    GenericDataBase templateDb(templateDataBasePath(), kDatasFilesDriver);
    templateDb.setReadOnly(true);
    if (!templateDb.loadDataBase() || !templateDb.connection())
        return false;
    const bool read = DatabaseVersionChecker::foreignObjects(*templateDb.getDataBase(), db, objects);
    templateDb.disconnection();
    return read;
}

bool Datas::foreignObjectsIn(const QString& path, QStringList& objects)
{
    objects.clear();
    GenericDataBase candidate(path, kDatasFilesDriver);
    candidate.setReadOnly(true);
    if (!candidate.loadDataBase() || !candidate.connection())
        return false;
    const bool read = foreignObjectsOf(*candidate.getDataBase(), objects);
    candidate.disconnection();
    return read;
}

bool Datas::holdsOnlyOwnObjects(const QString& path)
{
    QStringList objects;
    return foreignObjectsIn(path, objects) && objects.isEmpty();
}

bool Datas::templateIndexes(QList<QPair<QString, QString>>& indexes, int* version)
{
    indexes.clear();
    const QString create = QStringLiteral("CREATE INDEX ");
    GenericDataBase templateDb(templateDataBasePath(), kDatasFilesDriver);
    templateDb.setReadOnly(true);
    if (!templateDb.loadDataBase() || !templateDb.connection())
        return false;
    if (version)
        *version = templateDb.getVersion();
    QSqlQuery query(*templateDb.getDataBase());
    if (!query.exec(kProgramIndexes)) {
        APP_CRITICAL(kDatasFilesUnit, QStringLiteral("SQL Error : ") + query.lastError().text());
        query.finish();
        templateDb.disconnection();
        return false;
    }
    while (query.next()) {
        const QString statement = query.value(1).toString();
        if (statement.startsWith(create))
            indexes.append({query.value(0).toString(), statement});
    }
    query.finish();
    templateDb.disconnection();
    return true;
}

bool Datas::indexUpdateStatements(GenericDataBase& database, QStringList& statements)
{
    // The program's indexes of earlier builds that the template dropped: they repeated a primary key, led the
    // planner away from the ordered indexes of the result views, or counted without the status (a view's
    // most common filter) and so read every counted row. The whole base's and a unit's date indexes on the day
    // alone are each the leading columns of its successor, which holds the stored date after the day and serves
    // every search they served the same way: kept, they would only cost every stored result two more index
    // entries (and an earlier build that opens the file again makes its own back).
    static const char* const kFormerIndexes[] = {"IDX_CTRL_UNIQ_ID",    "IDX_RESULT_GUID",  "IDX_RESULT_TYPE",
                                                 "IDX_TU_ID",           "IDX_RESULT_COUNT", "IDX_RESULT_DATE",
                                                 "IDX_RESULT_UNIT_DATE"};
    statements.clear();
    const QString create = QStringLiteral("CREATE INDEX ");
    QList<QPair<QString, QString>> wanted; // name and statement of each index of the template
    int templateVersion = 0;
    if (!templateIndexes(wanted, &templateVersion))
        return false;
    if (templateVersion == 0 || database.getVersion() != templateVersion)
        return true;
    QSqlDatabase* db = database.getDataBase();
    if (!db)
        return false;
    QStringList present;
    {
        QSqlQuery query(*db);
        if (!query.exec(kProgramIndexes)) {
            APP_CRITICAL(kDatasFilesUnit, QStringLiteral("SQL Error : ") + query.lastError().text());
            return false;
        }
        while (query.next())
            present << query.value(0).toString();
    }
    for (const auto& index : wanted)
        if (!present.contains(index.first))
            statements << QString(index.second).insert(create.size(), QStringLiteral("IF NOT EXISTS "));
    for (const char* name : kFormerIndexes)
        if (present.contains(QLatin1String(name)))
            statements << QStringLiteral("DROP INDEX IF EXISTS ") + QLatin1String(name);
    return true;
}

Datas::IndexesUpdate Datas::updateIndexesUnlessHeld(GenericDataBase& database)
{
    QStringList statements;
    if (!indexUpdateStatements(database, statements))
        return INDEXES_FAILED;
    if (statements.isEmpty())
        return INDEXES_UPDATED;
    QSqlDatabase& db = *database.getDataBase();
    QSqlQuery query(db);
    // The whole file is taken before the first index is made, so that a file another program holds is known at
    // once, not after the minutes an index of many results takes; that program is waited for a moment only.
    const int had = GenericDataBase::swapBusyTimeout(db, kHeldFileWaitMs);
    const bool taken = query.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    const QSqlError refusal = query.lastError();
    GenericDataBase::swapBusyTimeout(db, had);
    if (!taken) {
        const QString code = refusal.nativeErrorCode();
        const bool held = code == QLatin1String("5") || code == QLatin1String("6");
        APP_WARNING(kDatasFilesUnit, database.fileName()
                                         + (held ? QStringLiteral(" held by another program, indexes left for a "
                                                                  "later opening: ")
                                                 : QStringLiteral(" indexes not updated: "))
                                         + refusal.text());
        return held ? INDEXES_FILE_HELD : INDEXES_FAILED;
    }
    bool done = true;
    {
        // A thread asked to stop (a termination request during the start) leaves the file as it was, also in the
        // middle of an index of many results.
        const auto stopped = [] { return QThread::currentThread()->isInterruptionRequested(); };
        const StatementCancel stop(db, stopped);
        for (const QString& statement : statements) {
            if (stopped()) {
                done = false;
                break;
            }
            if (!query.exec(statement)) {
                if (!stopped())
                    APP_CRITICAL(kDatasFilesUnit, QStringLiteral("SQL Error : ") + query.lastError().text()
                                                      + QStringLiteral(" from query ") + statement);
                done = false;
                break;
            }
        }
        query.finish();
    }
    if (done && !query.exec(QStringLiteral("COMMIT"))) {
        APP_CRITICAL(kDatasFilesUnit,
                     QStringLiteral("SQL Error : ") + query.lastError().text() + QStringLiteral(" from query COMMIT"));
        done = false;
    }
    if (!done)
        query.exec(QStringLiteral("ROLLBACK"));
    return done ? INDEXES_UPDATED : INDEXES_FAILED;
}

bool Datas::updateIndexes(GenericDataBase& database)
{
    return updateIndexesUnlessHeld(database) == INDEXES_UPDATED;
}

bool Datas::checkDataBaseFile(const QString& path, bool& needsUpdate, QStringList* foreignObjects)
{
    DataBaseFileRefusal refusal;
    const bool accepted = checkDataBaseFile(path, needsUpdate, refusal, true);
    if (foreignObjects)
        *foreignObjects = refusal.foreignObjects;
    return accepted;
}

DataBaseFileRefusal::Kind Datas::firstReadOf(QSqlDatabase& db, const QString& path, bool waitForLocks)
{
    // The first read takes the file's shared lock: a file that another program holds locked is told as such,
    // at once when the caller does not wait for the lock, after the busy time-out otherwise.
    const int had = waitForLocks ? -1 : GenericDataBase::swapBusyTimeout(db, 0);
    QSqlQuery query(db);
    const bool read = query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    const QSqlError error = query.lastError();
    query.finish();
    if (had >= 0)
        GenericDataBase::swapBusyTimeout(db, had);
    if (read)
        return DataBaseFileRefusal::REFUSAL_NONE;
    APP_WARNING(kDatasFilesUnit, path + QStringLiteral(" not readable: ") + error.text());
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("5") || code == QLatin1String("6") ? DataBaseFileRefusal::REFUSAL_LOCKED
                                                                    : DataBaseFileRefusal::REFUSAL_UNREADABLE;
}

bool Datas::checkDataBaseFile(const QString& path, bool& needsUpdate, DataBaseFileRefusal& refusal, bool waitForLocks)
{
    needsUpdate = false;
    refusal = DataBaseFileRefusal();
    refusal.kind = DataBaseFileRefusal::REFUSAL_UNREADABLE;
    // A file that is only checked is opened read-only: nothing of it runs and nothing is written to it.
    GenericDataBase candidate(path, kDatasFilesDriver);
    candidate.setReadOnly(true);
    if (!candidate.loadDataBase() || !candidate.connection())
        return false;
    QSqlDatabase& db = *candidate.getDataBase();
    refusal.kind = firstReadOf(db, path, waitForLocks);
    // A journal left beside the file that could not be rolled back keeps the file from being read: why, when known.
    if (refusal.kind == DataBaseFileRefusal::REFUSAL_UNREADABLE) {
        if (candidate.journalLeft() == GenericDataBase::JOURNAL_LEFT_NOT_ITS_OWN)
            refusal.kind = DataBaseFileRefusal::REFUSAL_FOREIGN_JOURNAL;
        else if (candidate.journalLeft() == GenericDataBase::JOURNAL_LEFT_NOT_WRITABLE)
            refusal.kind = DataBaseFileRefusal::REFUSAL_JOURNAL_NOT_WRITABLE;
    }
    if (refusal.kind != DataBaseFileRefusal::REFUSAL_NONE)
        return false;
    refusal.kind = DataBaseFileRefusal::REFUSAL_UNREADABLE;
    // Its own triggers and views are looked for first, before any of its tables is read.
    QStringList objects;
    if (!foreignObjectsOf(db, objects))
        return false;
    if (!objects.isEmpty()) {
        APP_CRITICAL(kDatasFilesUnit,
                     path + QStringLiteral(" refused, it holds : ") + objects.join(QStringLiteral(", ")));
        refusal.kind = DataBaseFileRefusal::REFUSAL_FOREIGN_OBJECTS;
        refusal.foreignObjects = objects;
        return false;
    }
    switch (checkUserDatabase(db)) {
    case DatabaseVersionChecker::DB_VERSION_SAME:
    case DatabaseVersionChecker::VERSION_EQUAL:
        refusal.kind = DataBaseFileRefusal::REFUSAL_NONE;
        return true;
    case DatabaseVersionChecker::DB_VERSION_FIRST_OLDER: {
        // The loaded database has the newest schema this program knows: a file above it cannot be brought to it.
        s_version newest;
        s_version file;
        DatabaseVersionChecker::getDBVersion(*getDataBase(), newest);
        DatabaseVersionChecker::getDBVersion(db, file);
        APP_CRITICAL(kDatasFilesUnit, path + QStringLiteral(" refused, its version ") + file.toString()
                                          + QStringLiteral(" is newer than ") + newest.toString());
        refusal.kind = DataBaseFileRefusal::REFUSAL_NEWER;
        refusal.fileVersion = file.toString();
        refusal.newestVersion = newest.toString();
        return false;
    }
    case DatabaseVersionChecker::DB_VERSION_FIRST_NEWER:
    case DatabaseVersionChecker::SOFTWARE_VERSION_FIRST_NEWER:
    case DatabaseVersionChecker::SOFTWARE_VERSION_SECOND_NEWER:
        needsUpdate = true;
        refusal.kind = DataBaseFileRefusal::REFUSAL_NONE;
        return true;
    case DatabaseVersionChecker::DB_VERSION_SECOND_UNREADABLE:
        // Neither current nor older: a version record that makes no version is neither loaded nor updated nor
        // converted. A file without one is no results database at all.
        if (!hasVersionTable(db))
            return false;
        APP_CRITICAL(kDatasFilesUnit, path + QStringLiteral(" refused, its version record makes no version"));
        refusal.kind = DataBaseFileRefusal::REFUSAL_NO_VERSION;
        return false;
    default:
        return false;
    }
}

TypeDatabase Datas::getDbTypeFromQuery(QSqlQuery& query)
{
    if (!query.prepare(QStringLiteral("SELECT info_value FROM InfoBase_table WHERE info_name=\"BaseType\";"))
        || !query.exec()) {
        APP_DEBUG(kDatasFilesUnit,
                  QStringLiteral("SQL Error ") + query.lastQuery() + QLatin1Char(' ') + query.lastError().text());
        return TYPE_DATABASE_UNKNOWN;
    }
    if (!query.next())
        return TYPE_DATABASE_UNKNOWN;
    const QString text = query.value(0).toString();
    if (text == QLatin1String("Current"))
        return TYPE_DATABASE_CURRENT;
    if (text == QLatin1String("Archive"))
        return TYPE_DATABASE_ARCHIVE;
    return TYPE_DATABASE_UNKNOWN;
}

TypeDatabase Datas::getDbTypeFromFile(const QString& path)
{
    GenericDataBase db(path, kDatasFilesDriver);
    db.setReadOnly(true);
    if (!db.loadDataBase() || !db.connection()) {
        APP_CRITICAL(kDatasFilesUnit, QStringLiteral("Error while loading db ") + path);
        return TYPE_DATABASE_UNKNOWN;
    }
    TypeDatabase type = TYPE_DATABASE_UNKNOWN;
    {
        QSqlQuery query(*db.getDataBase());
        type = getDbTypeFromQuery(query);
    }
    db.disconnection();
    return type;
}

bool Datas::setDbType(const QString& path, TypeDatabase type)
{
    GenericDataBase db(path, kDatasFilesDriver);
    if (!db.loadDataBase() || !db.connection()) {
        APP_CRITICAL(kDatasFilesUnit, QStringLiteral("Error while loading db ") + path);
        return false;
    }
    bool ok = true;
    {
        QSqlQuery query(*db.getDataBase());
        query.prepare(
            QStringLiteral("UPDATE InfoBase_table SET  info_value=:set_info_value WHERE info_name=\"BaseType\";"));
        query.bindValue(QStringLiteral(":set_info_value"), dbTypeToString(type));
        if (!query.exec()) {
            APP_CRITICAL(kDatasFilesUnit, QStringLiteral("SQL Error : ") + query.lastError().text());
            ok = false;
        }
    }
    db.disconnection();
    if (ok)
        noteTypeWritten(path, type);
    return ok;
}

QString Datas::dbTypeToString(TypeDatabase type)
{
    switch (type) {
    case TYPE_DATABASE_CURRENT:
        return QStringLiteral("Current");
    case TYPE_DATABASE_ARCHIVE:
        return QStringLiteral("Archive");
    default:
        return QStringLiteral("N/A");
    }
}

QString Datas::sizeToMegaBytesText(qint64 bytes)
{
    // Tenths of a mebibyte, cut towards zero: a size is never written as more than it is, so a size under a limit
    // never reads as the limit, and every size of a message reads alike ("1885.9" against "1024.0").
    // No size is negative.
    const qint64 size = qMax<qint64>(bytes, 0);
    return QString::number(size / 1048576) + QLatin1Char('.') + QString::number(size % 1048576 * 10 / 1048576);
}
