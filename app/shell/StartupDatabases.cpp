#include "shell/StartupDatabases.h"

#include "database/DatabaseCopy.h"
#include "database/DatabaseVersionChecker.h"
#include "database/Datas.h"
#include "database/GenericDataBase.h"
#include "database/LockedRename.h"
#include "database/ToolsResultIndex.h"
#include "maintenance/OptnDbUpdate.h"
#include "paths/AppFolders.h"
#include "settings/OldSettingsCopy.h"
#include "settings/Settings.h"
#include "shell/TerminationRequest.h"
#include "widgets/UserAsker.h"
#include "transfer/TransferManagerOldDatabase.h"
#include "utils/AppLog.h"
#include "utils/FileRename.h"
#include "widgets/LoadingWheel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace {

const char* const kStartupDatabasesUnit = "KelvoAnalyzerApp";
const QString kDriver = QStringLiteral("QSQLITE");
const QString kStampPattern = QStringLiteral("dd_MM_yyyy_hh_mm_ss");

QString appText(const char* key)
{
    return QCoreApplication::translate("KelvoAnalyzerApp", key);
}

// A GenericDataBase on file under the connection name, registered and opened (read-only when asked); both
// results are given.
struct OpenedDataBase {
    std::unique_ptr<GenericDataBase> database{new GenericDataBase(QString(), kDriver)};
    bool loaded = false;
    bool connected = false;

    OpenedDataBase(const QString& file, const QString& connectionName, bool readOnly = false)
    {
        GenericDataBase::closeAndRemoveConnection(connectionName);
        database->setReadOnly(readOnly);
        loaded = database->loadDataBase(file, connectionName);
        connected = database->connection();
    }
    bool ok() const { return loaded && connected; }
};

// What the update's worker found: whether the update failed, then the file compared again with the template.
struct WorkerOutcome {
    bool updateFailed = false;
    int code = DatabaseVersionChecker::DB_VERSION_SECOND_UNREADABLE;
    DatabaseVersionChecker checker;
};

// On the update's worker: the update, then the comparison of the file with the template, both opened read-only on
// connections of this thread.
void updateAndCompare(const StartupDatabases::ResultsFileUpdate& update, const QString& path, WorkerOutcome& outcome)
{
    outcome.updateFailed = !update(path);
    // Stopped by a termination request: the start-up ends, nothing is compared.
    if (QThread::currentThread()->isInterruptionRequested())
        return;
    const QString templateName = QStringLiteral("DBVirginUpdated");
    const QString updatedName = QStringLiteral("DBUpdated");
    {
        OpenedDataBase virgin(Datas::templateDataBasePath(), templateName, true);
        OpenedDataBase updated(path, updatedName, true);
        if (!updated.ok())
            outcome.code = DatabaseVersionChecker::DB_VERSION_SECOND_UNREADABLE;
        else if (!virgin.ok())
            outcome.code = DatabaseVersionChecker::DB_TABLES_UNREADABLE;
        else
            outcome.code = outcome.checker.compare(*virgin.database->getDataBase(), *updated.database->getDataBase());
        updated.database->disconnection();
        virgin.database->disconnection();
    }
    GenericDataBase::closeAndRemoveConnection(updatedName);
    GenericDataBase::closeAndRemoveConnection(templateName);
}

void copyWritable(const QString& from, const QString& to, bool& copied)
{
    // Read through SQLite: a connection of this process may be reading the template.
    copied = DatabaseCopy::toNewFile(from, to, DatabaseCopy::Watch());
    if (copied)
        QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

} // namespace

StartupDatabases::StartupDatabases(StartupStatus& status, UserAsker* asker, QObject* parent)
    : QObject(parent),
      m_status(status),
      m_pAsker(asker),
      m_pOldDatabaseManager(new TransferManagerOldDatabase),
      m_resultsFileUpdate(&OptnDbUpdate::updateThroughCopy)
{
    if (!m_pAsker) {
        m_pOwnAsker.reset(new UserAsker);
        m_pAsker = m_pOwnAsker.get();
    }
}

StartupDatabases::~StartupDatabases() = default;

void StartupDatabases::setResultsFileUpdate(ResultsFileUpdate update)
{
    m_resultsFileUpdate = update ? std::move(update) : ResultsFileUpdate(&OptnDbUpdate::updateThroughCopy);
}

void StartupDatabases::setOldDatabaseManager(TransferManagerOldDatabase* manager)
{
    m_pOldDatabaseManager.reset(manager);
    m_bOldDatabaseManagerWired = false;
}

QString StartupDatabases::settingsComparisonPath()
{
    return AppFolders::dataFile(QStringLiteral("settings_comparison.csv"));
}

QString StartupDatabases::resultsComparisonPath()
{
    return AppFolders::dataFile(QStringLiteral("datas_comparison.csv"));
}

QString StartupDatabases::movedAsideDefaultPath()
{
    return AppFolders::dataBasesFolder() + QStringLiteral("/datasOld_")
           + QDateTime::currentDateTime().toString(kStampPattern) + QStringLiteral(".db");
}

bool StartupDatabases::samePath(const QString& first, const QString& second)
{
    auto canonical = [](const QString& path) {
        const QFileInfo info(path);
        const QString resolved = info.canonicalFilePath();
        if (!resolved.isEmpty())
            return resolved;
        // A missing file: its folder made canonical when it exists, the cleaned absolute path otherwise.
        const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        return folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath())
                                : folder + QLatin1Char('/') + info.fileName();
    };
    if (first.isEmpty() || second.isEmpty())
        return first.isEmpty() && second.isEmpty();
    return canonical(first) == canonical(second);
}

// ---- settings database -------------------------------------------------------------------------------------

bool StartupDatabases::loadSettings()
{
    APP_DEBUG(kStartupDatabasesUnit, QString());
    if (!Settings::createSettingDBIfNotExists())
        return false;
    if (!checkSettingsDB())
        return false;
    // The take-over may have made the settings object already. Its later errors go to the application object.
    // What the take-over changed is in the file before the windows are made.
    loadedSettings()->flushWrites();
    return true;
}

Settings* StartupDatabases::loadedSettings()
{
    Settings* settings = Settings::getInstance();
    if (!m_bSettingsLoaded) {
        settings->load();
        m_bSettingsLoaded = true;
    }
    return settings;
}

bool StartupDatabases::checkSettingsDB()
{
    bool result = false;
    {
        // The template beside the program is only read.
        OpenedDataBase virgin(Settings::templatePath(), QStringLiteral("DBSettingsVirgin"), true);
        OpenedDataBase tested(Settings::dataBasePath(), QStringLiteral("DBSettingsToTest"));
        if (virgin.ok() && tested.ok()) {
            DatabaseVersionChecker checker;
            const int code = checker.compare(*virgin.database->getDataBase(), *tested.database->getDataBase());
            switch (code) {
            case DatabaseVersionChecker::DB_VERSION_SAME:
                result = true;
                break;
            case DatabaseVersionChecker::DB_VERSION_SECOND_UNREADABLE:
                m_status.settingsStatus = StartupStatus::SETTINGS_NO_VERSION;
                result = true;
                break;
            case DatabaseVersionChecker::DB_VERSION_FIRST_NEWER:
                if (updateAndCheckSettings(tested.database.get(), checker, *virgin.database))
                    m_status.settingsStatus |= StartupStatus::SETTINGS_UPDATED;
                else
                    m_status.settingsStatus = StartupStatus::SETTINGS_NOT_UPDATABLE;
                checker.writeStructureReport(settingsComparisonPath());
                result = true;
                break;
            default:
                m_status.settingsStatus = StartupStatus::SETTINGS_NOT_UPDATABLE;
                result = false;
                break;
            }
        }
        // Both files are closed before the file under test may be moved.
        tested.database->disconnection();
        virgin.database->disconnection();
    }
    GenericDataBase::closeAndRemoveConnection(QStringLiteral("DBSettingsToTest"));
    GenericDataBase::closeAndRemoveConnection(QStringLiteral("DBSettingsVirgin"));
    if (m_status.settingsStatus != 0 && m_status.settingsStatus != StartupStatus::SETTINGS_UPDATED)
        renameSetDefaultSettingDBAndRetrieveData();
    return result;
}

bool StartupDatabases::updateAndCheckSettings(GenericDataBase* tested, DatabaseVersionChecker& checker,
                                              GenericDataBase& templateDb)
{
    QString version = checker.getSecondDBVersion().toString();
    if (!Settings::updateSettingDatabase(tested, version))
        return false;
    if (checker.compare(*templateDb.getDataBase(), *tested->getDataBase()) == DatabaseVersionChecker::DB_VERSION_SAME)
        return checker.haveSameStructure();
    APP_DEBUG(kStartupDatabasesUnit, QStringLiteral("update failed"));
    return false;
}

bool StartupDatabases::renameSetDefaultSettingDBAndRetrieveData()
{
    APP_DEBUG(kStartupDatabasesUnit, QString());
    const QString path = Settings::dataBasePath();
    const QString kept = AppFolders::dataBasesFolder() + QStringLiteral("/settingsSave_")
                         + QDateTime::currentDateTime().toString(kStampPattern) + QStringLiteral(".db");
    QString why;
    if (LockedRename::toFreeName(path, kept, Datas::kHeldFileWaitMs, &why) != LockedRename::RENAMED) {
        APP_CRITICAL(kStartupDatabasesUnit, QStringLiteral("Can't rename old Settings database ") + why);
        m_status.settingsStatus = StartupStatus::SETTINGS_MISSING;
        return false;
    }
    m_status.settingsKeptAsPath = kept;
    bool copied = false;
    copyWritable(Settings::templatePath(), path, copied);
    if (!copied) {
        APP_CRITICAL(kStartupDatabasesUnit, QStringLiteral("Can't copy virgin DB"));
        m_status.settingsStatus = StartupStatus::SETTINGS_MISSING;
        return false;
    }
    m_status.settingsStatus |= StartupStatus::SETTINGS_REPLACED;
    APP_DEBUG(kStartupDatabasesUnit, QStringLiteral("Setting replaced"));
    if (!setSettingsFromOldSettingDB(kept))
        APP_WARNING(kStartupDatabasesUnit, QStringLiteral("Some data can't be copied"));
    return true;
}

bool StartupDatabases::setSettingsFromOldSettingDB(const QString& path)
{
    APP_DEBUG(kStartupDatabasesUnit, QString());
    return OldSettingsCopy::copyFrom(path, [this]() { return loadedSettings(); });
}

// ---- results database --------------------------------------------------------------------------------------

bool StartupDatabases::loadResultsDB()
{
    APP_DEBUG(kStartupDatabasesUnit, QString());
    if (!m_bSettingsLoaded)
        return true;
    const QString last = Settings::getInstance()->getLastLoadedDB();
    m_status.requestedDatabasePath = last;
    m_status.loadedDatabasePath = last;
    const QString defaultPath = Datas::defaultDataBasePath();
    // An erase killed before its end may have left the results aside, or the file it erased beside its empty one.
    if (!last.isEmpty() && !samePath(last, defaultPath))
        Datas::settleUnfinishedErase(last);
    Datas::settleUnfinishedErase(defaultPath);
    if (!last.isEmpty()) {
        checkResultsDatabase(last);
    } else {
        m_status.requestedDatabasePath = defaultPath;
        m_status.loadedDatabasePath = defaultPath;
        bool created = false;
        if (!Datas::createResultDBIfNotExists(created))
            m_status.databaseStatus = StartupStatus::DB_MISSING;
        else if (!created)
            checkResultsDatabase(defaultPath);
    }
    if (m_status.isFatal() || TerminationRequest::wasRequested())
        return false;
    const QString path = m_status.loadedDatabasePath.isEmpty() ? defaultPath : m_status.loadedDatabasePath;
    Datas* datas = Datas::getInstance(path);
    if (!datas->loadDataBase())
        return false;
    updateResultsIndexes(path);
    if (TerminationRequest::wasRequested() || !datas->connectDataBase(false))
        return false;
    return datas->initialize();
}

void StartupDatabases::updateResultsIndexes(const QString& path)
{
    // Whether there is anything to make is read here, at once; the making runs on a worker under the wait box.
    QStringList statements;
    {
        GenericDataBase file(path, kDriver);
        file.setReadOnly(true);
        if (!file.loadDataBase() || !file.connection() || !Datas::indexUpdateStatements(file, statements))
            statements.clear();
        file.disconnection();
    }
    if (statements.isEmpty())
        return;
    Datas::IndexesUpdate outcome = Datas::INDEXES_FAILED;
    runUnderWaitBox(appText("DCT_MOT_UPDATE_DATABASE_THREE_DOTS"), [&outcome, path] {
        GenericDataBase file(path, kDriver);
        if (file.loadDataBase() && file.connection())
            outcome = Datas::updateIndexesUnlessHeld(file);
        file.disconnection();
    });
    if (outcome == Datas::INDEXES_FILE_HELD)
        m_status.indexesPostponed = true;
    else if (outcome == Datas::INDEXES_FAILED)
        APP_WARNING(kStartupDatabasesUnit, QStringLiteral("Indexes not updated : ") + path);
}

bool StartupDatabases::checkResultsDatabase(const QString& path)
{
    m_status.requestedDatabasePath = path;
    m_status.loadedDatabasePath.clear();
    QString tested = path;
    if (QFileInfo::exists(path))
        return verifyResultDataDB(tested);
    APP_DEBUG(kStartupDatabasesUnit, path + QStringLiteral("does not exist"));
    const QString defaultPath = Datas::defaultDataBasePath();
    if (!samePath(path, defaultPath)) {
        bool result = false;
        if (QFileInfo::exists(defaultPath)) {
            m_status.databaseStatus = StartupStatus::DB_MISSING | StartupStatus::DB_REPLACED;
            QString fallback = defaultPath;
            result = verifyResultDataDB(fallback);
        } else {
            result = installVirginResultDB();
            m_status.databaseStatus = result ? StartupStatus::DB_MISSING | StartupStatus::DB_REPLACED
                                             : StartupStatus::DB_MISSING;
        }
        m_status.loadedDatabasePath = defaultPath;
        return result;
    }
    const bool result = installVirginResultDB();
    m_status.databaseStatus = result ? 0 : StartupStatus::DB_MISSING;
    return result;
}

bool StartupDatabases::verifyResultDataDB(QString& path)
{
    APP_DEBUG(kStartupDatabasesUnit, QString());
    bool result = false;
    bool foreign = false;
    bool locked = false;
    {
        // Both files are only read here: the template beside the program is never written, and the file under
        // test changes only through an update that replaces it once complete.
        OpenedDataBase virgin(Datas::templateDataBasePath(), QStringLiteral("DBVirgin"), true);
        OpenedDataBase tested(path, QStringLiteral("DBToTest"), true);
        QStringList objects;
        if (virgin.ok() && tested.ok() && heldLocked(*tested.database, path)) {
            APP_CRITICAL(kStartupDatabasesUnit, path + QStringLiteral(" refused, another program holds it locked"));
            locked = true;
        } else if (!virgin.ok() || !tested.ok()
                   || !DatabaseVersionChecker::foreignObjects(*virgin.database->getDataBase(),
                                                              *tested.database->getDataBase(), objects)) {
            // A journal left beside the file that could not be rolled back keeps it from being read: why, when
            // known.
            const GenericDataBase::JournalLeft journal = tested.database->journalLeft();
            m_status.databaseStatus |= journal == GenericDataBase::JOURNAL_LEFT_NOT_ITS_OWN
                                           ? StartupStatus::DB_FOREIGN_JOURNAL
                                       : journal == GenericDataBase::JOURNAL_LEFT_NOT_WRITABLE
                                           ? StartupStatus::DB_JOURNAL_NOT_WRITABLE
                                           : StartupStatus::DB_CANNOT_OPEN;
            m_status.loadedDatabasePath = path;
        } else if (!objects.isEmpty()) {
            // Its own triggers or views would run on the program's writes and reads: nothing of it is read further.
            APP_CRITICAL(kStartupDatabasesUnit,
                         path + QStringLiteral(" refused, it holds : ") + objects.join(QStringLiteral(", ")));
            foreign = true;
        } else {
            DatabaseVersionChecker checker;
            const int code = checker.compare(*virgin.database->getDataBase(), *tested.database->getDataBase());
            switch (code) {
            case DatabaseVersionChecker::DB_VERSION_SAME:
                m_status.loadedDatabasePath = path;
                result = true;
                break;
            case DatabaseVersionChecker::DB_VERSION_SECOND_UNREADABLE:
                m_status.databaseStatus = StartupStatus::DB_REPLACED;
                m_status.loadedDatabasePath = Datas::defaultDataBasePath();
                result = true;
                break;
            case DatabaseVersionChecker::DB_VERSION_FIRST_NEWER:
                if (updateResultDataDB(code, tested.database.get(), checker, *virgin.database, path)
                    == DatabaseVersionChecker::DB_VERSION_SAME)
                    m_status.loadedDatabasePath = path;
                result = true;
                break;
            default:
                m_status.databaseStatus = StartupStatus::DB_NOT_UPDATABLE;
                break;
            }
        }
    }
    GenericDataBase::closeAndRemoveConnection(QStringLiteral("DBToTest"));
    GenericDataBase::closeAndRemoveConnection(QStringLiteral("DBVirgin"));
    if (!foreign && !locked)
        return result;
    m_status.databaseStatus |= foreign ? StartupStatus::DB_FOREIGN_OBJECTS : StartupStatus::DB_LOCKED;
    const QString defaultPath = Datas::defaultDataBasePath();
    if (samePath(path, defaultPath))
        return false;
    // Another file is left as it is and the default database is used in its place.
    m_status.databaseStatus |= StartupStatus::DB_REPLACED;
    m_status.loadedDatabasePath = defaultPath;
    if (!QFileInfo::exists(defaultPath))
        return installVirginResultDB();
    QString fallback = defaultPath;
    const bool usable = verifyResultDataDB(fallback);
    // Without a default database to go on with, the start ends on the lock that kept the file out.
    if (locked && !usable)
        m_status.databaseStatus &= ~StartupStatus::DB_REPLACED;
    return usable;
}

bool StartupDatabases::heldLocked(GenericDataBase& db, const QString& path)
{
    if (Datas::firstReadOf(*db.getDataBase(), path, false) != DataBaseFileRefusal::REFUSAL_LOCKED)
        return false;
    // A lock held for a moment (another program writing a result) does not keep the file out: it is waited for,
    // up to the busy time-out, on a connection of the worker's own.
    APP_WARNING(kStartupDatabasesUnit, path + QStringLiteral(" locked by another program, waiting for it"));
    DataBaseFileRefusal::Kind kind = DataBaseFileRefusal::REFUSAL_UNREADABLE;
    runUnderWaitBox(appText("DCT_MOT_WAITING_FOR_LOCKED_DATABASE"), [&kind, path] {
        GenericDataBase waiting(path, kDriver);
        waiting.setReadOnly(true);
        if (waiting.loadDataBase() && waiting.connection())
            kind = Datas::firstReadOf(*waiting.getDataBase(), path, true);
    });
    return kind == DataBaseFileRefusal::REFUSAL_LOCKED;
}

int StartupDatabases::updateResultDataDB(const int& code, GenericDataBase* tested, DatabaseVersionChecker& checker,
                                         GenericDataBase& templateDb, QString& path)
{
    APP_DEBUG(kStartupDatabasesUnit, QString());
    int r = code;
    // Every file from 1.0.0.5 on takes the steps, one after the other, on a copy that replaces it once they all
    // succeeded; a file older than that is left for the import.
    const int before = tested->getVersion();
    bool stepFailed = false;
    if (before >= 1005) {
        tested->disconnection();
        r = updateOnWorker(path, checker, stepFailed);
    }
    // The files are closed before one of them may be moved.
    tested->disconnection();
    templateDb.getDataBase()->close();
    if (TerminationRequest::wasRequested()) {
        // The start-up ends here; the next one updates the file, which is as it was.
        APP_WARNING(kStartupDatabasesUnit, QStringLiteral("Update of ") + path
                                               + QStringLiteral(" stopped by a termination request, the file is as "
                                                                "it was"));
        return r;
    }
    switch (r) {
    case DatabaseVersionChecker::DB_VERSION_SAME:
        if (!checker.haveSameStructure()) {
            checker.writeStructureReport(resultsComparisonPath());
            m_status.databaseStatus = StartupStatus::DB_STRUCTURE_DIFFERS;
        }
        break;
    case DatabaseVersionChecker::DB_VERSION_SECOND_UNREADABLE:
        m_status.databaseStatus = StartupStatus::DB_REPLACED;
        m_status.loadedDatabasePath = Datas::defaultDataBasePath();
        break;
    case DatabaseVersionChecker::DB_VERSION_FIRST_NEWER:
        if (stepFailed) {
            // A failed step leaves the file as it is, reported; it is not handed to the import.
            APP_CRITICAL(kStartupDatabasesUnit, QStringLiteral("Error while updating ") + path);
            m_status.databaseStatus = StartupStatus::DB_NOT_UPDATABLE;
            break;
        }
        APP_DEBUG(kStartupDatabasesUnit, QStringLiteral("DB is too old need deep update"));
        if (copyDBToUpdate(path))
            m_bOldFormatUpdate = true;
        break;
    default:
        m_status.databaseStatus = StartupStatus::DB_NOT_UPDATABLE;
        break;
    }
    return r;
}

int StartupDatabases::updateOnWorker(const QString& path, DatabaseVersionChecker& checker, bool& updateFailed)
{
    // The copy of a large file and its steps take many seconds: the window system keeps being answered meanwhile.
    // The start-up is one walk that the program's entry reads the outcome of, so the walk waits here, in a loop
    // of its own, for the worker's end (delivered through the queue).
    WorkerOutcome outcome;
    const ResultsFileUpdate update = m_resultsFileUpdate;
    runUnderWaitBox(appText("DCT_MOT_UPDATE_DATABASE_THREE_DOTS"),
                    [&update, &path, &outcome] { updateAndCompare(update, path, outcome); });
    updateFailed = outcome.updateFailed;
    checker = outcome.checker;
    return outcome.code;
}

void StartupDatabases::runUnderWaitBox(const QString& text, const std::function<void()>& job)
{
    const std::unique_ptr<QThread> worker(QThread::create(job));
    LoadingWheel box(nullptr, false);
    box.setText(text);
    box.show();
    QEventLoop wait;
    connect(worker.get(), &QThread::finished, &wait, &QEventLoop::quit, Qt::QueuedConnection);
    worker->start();
    wait.exec();
    // A termination request read in the wait (which it ends) stops the job where it can (the update stops at its
    // next statement and leaves the file as it was).
    if (TerminationRequest::wasRequested())
        worker->requestInterruption();
    worker->wait();
    box.hide();
}

bool StartupDatabases::copyDBToUpdate(QString& path)
{
    APP_DEBUG(kStartupDatabasesUnit, QString());
    // Nothing is moved or made unless the import can take the file over.
    if (!m_pOldDatabaseManager || !m_pOldDatabaseManager->isUpdatable(path)) {
        APP_CRITICAL(kStartupDatabasesUnit, QStringLiteral("Database : ") + path + QStringLiteral(" is not updatable"));
        m_status.databaseStatus = StartupStatus::DB_NOT_UPDATABLE;
        return false;
    }
    const QString defaultPath = Datas::defaultDataBasePath();
    if (!samePath(path, defaultPath)) {
        if (createAutoDatabaseBackup(path, m_status.loadedDatabasePath)) {
            m_status.databaseStatus |= StartupStatus::DB_IMPORT_UPDATE | StartupStatus::DB_DATA_ELSEWHERE;
            return true;
        }
        m_status.databaseStatus = StartupStatus::DB_MISSING;
        return false;
    }
    m_status.loadedDatabasePath = defaultPath;
    const QString aside = movedAsideDefaultPath();
    QString why;
    if (LockedRename::toFreeName(defaultPath, aside, Datas::kHeldFileWaitMs, &why) != LockedRename::RENAMED) {
        // The file stays where it is; no template is copied.
        APP_CRITICAL(kStartupDatabasesUnit, QStringLiteral("Can't rename ") + defaultPath + QLatin1Char(' ') + why);
        m_status.databaseStatus = StartupStatus::DB_NOT_UPDATABLE;
        return false;
    }
    m_status.oldDatabaseCopyPath = aside;
    bool copied = false;
    copyWritable(Datas::templateDataBasePath(), defaultPath, copied);
    if (!copied) {
        APP_CRITICAL(kStartupDatabasesUnit, QStringLiteral("Can't copy virgin DB to ") + defaultPath);
        // The user's file goes back under its name.
        if (!QFileInfo::exists(defaultPath) && FileRename::toFreeName(aside, defaultPath))
            m_status.oldDatabaseCopyPath.clear();
        m_status.databaseStatus = StartupStatus::DB_MISSING;
        return false;
    }
    m_status.databaseStatus |= StartupStatus::DB_IMPORT_UPDATE | StartupStatus::DB_DATA_ELSEWHERE;
    return true;
}

bool StartupDatabases::createAutoDatabaseBackup(QString& path, QString& newPath)
{
    APP_DEBUG(kStartupDatabasesUnit, QString());
    const QString defaultPath = Datas::defaultDataBasePath();
    if (!samePath(path, defaultPath)) {
        const QString fresh = OptnDbUpdate::getBackupFilePath(path);
        bool copied = false;
        copyWritable(Datas::templateDataBasePath(), fresh, copied);
        newPath = copied ? fresh : QString();
        return copied;
    }
    newPath = movedAsideDefaultPath();
    if (LockedRename::toFreeName(defaultPath, newPath, Datas::kHeldFileWaitMs) != LockedRename::RENAMED)
        return false;
    bool copied = false;
    copyWritable(Datas::templateDataBasePath(), defaultPath, copied);
    if (!copied) {
        // The user's file goes back under its name: the folder is never left without it.
        APP_CRITICAL(kStartupDatabasesUnit, QStringLiteral("Can't copy virgin DB to ") + defaultPath);
        if (FileRename::toFreeName(newPath, defaultPath))
            newPath.clear();
        return false;
    }
    path = newPath;
    newPath = defaultPath;
    return true;
}

bool StartupDatabases::installVirginResultDB()
{
    const QString templatePath = Datas::templateDataBasePath();
    if (!QFileInfo::exists(templatePath))
        return false;
    APP_DEBUG(kStartupDatabasesUnit, QStringLiteral("copy virgin database"));
    bool copied = false;
    copyWritable(templatePath, Datas::defaultDataBasePath(), copied);
    return copied;
}

void StartupDatabases::updateDBIndex()
{
    QString error;
    if (!ToolsResultIndex::update(error))
        APP_DEBUG(kStartupDatabasesUnit, QStringLiteral("SQL Error ") + error);
}

// ---- old-format import --------------------------------------------------------------------------------------

QString StartupDatabases::oldDatabasePath() const
{
    if (m_bOldFormatUpdate && samePath(m_status.loadedDatabasePath, Datas::defaultDataBasePath()))
        return m_status.oldDatabaseCopyPath;
    return m_status.requestedDatabasePath;
}

bool StartupDatabases::startOldFormatUpdate()
{
    const QString path = oldDatabasePath();
    QString failure;
    if (!m_pOldDatabaseManager || !m_pOldDatabaseManager->isUpdatable(path))
        failure = QStringLiteral("Database : ") + path + QStringLiteral(" is not updatable");
    else if (!m_pOldDatabaseManager->openDataBase(path))
        failure = QStringLiteral("Can't update database : ") + path;
    if (!failure.isEmpty()) {
        APP_CRITICAL(kStartupDatabasesUnit, failure);
        // The user learns that the old data was not taken over and where it still is.
        m_pAsker->critical(UserAsker::boxOwner(nullptr), QStringLiteral("Kelvo Analyzer"),
                           appText("DCT_MOT_DB_PERCENT1_CANT_BE_UPDATED").arg(path));
        return false;
    }
    m_bOldFormatUpdate = false;
    m_pAsker->information(UserAsker::boxOwner(nullptr), appText("DCT_MOT_UPDATE"),
                          StartupMessage(m_status) + QLatin1Char('\n') + appText("DCT_MOT_UPDATE_OLD_DATABASE"));
    wireOldDatabaseManager();
    m_pOldDatabaseManager->start();
    return true;
}

void StartupDatabases::wireOldDatabaseManager()
{
    if (m_bOldDatabaseManagerWired || !m_pOldDatabaseManager)
        return;
    // Once, when the dialogs exist: the manager's dialogs, and the views learn of the converted database when its
    // run ends.
    m_bOldDatabaseManagerWired = true;
    m_pOldDatabaseManager->initConnections();
    connect(m_pOldDatabaseManager.get(), &AnalyzerTransferManager::sg_retrieveFinished, Datas::getInstance(),
            &Datas::dataBaseChange);
}

#include "moc_StartupDatabases.cpp"
