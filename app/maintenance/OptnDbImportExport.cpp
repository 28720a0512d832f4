#include "maintenance/OptnDbImportExport.h"

#include "database/DatabaseCopy.h"
#include "database/Datas.h"
#include "database/GenericDataBase.h"
#include "database/HeldFileWait.h"
#include "database/LockedRename.h"
#include "database/OpenDatabaseFiles.h"
#include "database/TransactionGuard.h"
#include "maintenance/ImportFileCheck.h"
#include "paths/AppFolders.h"
#include "utils/AppLog.h"
#include "utils/LockedTemporaryFile.h"
#include "utils/UncleanedPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {
const char* const kOptnDbImportExportUnit = "OptnDbImportExport";

// A failure of the job, noted as its end's cause where it is met (a stop asked after it leaves it told), and logged
// with the function that met it. In a member of the job only.
#define IE_FAILURE(message) \
    do { \
        failedHere(); \
        APP_CRITICAL(kOptnDbImportExportUnit, message); \
    } while (false)
// A failed statement that fails the job, logged with the driver's text.
#define IE_LOG_SQL_ERROR(query) IE_FAILURE(QStringLiteral("SQL Error : ") + (query).lastError().text())
const char* const kImportExportContext = "OptnDbImportExport";
const char* const kImportExportDriver = "QSQLITE";

// The page cache of the import's connection to the results file while the job writes into it, in KiB: every page the
// job changes stays in the cache until the commit. A page written out before (a spill) needs the file's exclusive
// lock, which another program's read keeps from it: each spill would wait the whole busy time-out, untold, and give
// up. The job changes about what it copies (the imported file holds it) and as much again of the indexes' pages;
// capped so that a huge file does not take the memory (the cache only fills with what the job reads and writes).
const qint64 kImportMinCacheKiB = 16 << 10;
const qint64 kImportMaxCacheKiB = 1 << 20;

const QString kIeFactoryTable = QStringLiteral("Factory_table");
const QString kIeAssemblyLineTable = QStringLiteral("AssemblyLine_table");
const QString kIeWorkingAreaTable = QStringLiteral("WorkingArea_table");
const QString kIeControllersTable = QStringLiteral("Controllers_table");
const QString kIeControllerToolTable = QStringLiteral("ControllerTool_table");
const QString kIeAssemblyProcessTable = QStringLiteral("AssemblyProcessResults_table");
const QString kIeCurvesTable = QStringLiteral("CurvesResults_table");
const QString kIePsetTable = QStringLiteral("PsetInfo_table");
const QString kIeResultTable = QStringLiteral("Result_table");
const QString kIeUnitsTable = QStringLiteral("TighteningUnits_table");
const QString kIeToolsTable = QStringLiteral("Tools_table");

// The tables of a job: key columns (in order), the owning controller's column and the question for an existing
// row. The question keys are those of the translation files, misspelt or not.
struct IeCopiedTable {
    const QString& table;
    const char* keys;
    const char* controllerColumn;
    const char* question;
};

const IeCopiedTable kIeCopiedTables[] = {
    {kIeFactoryTable, "fact_name", nullptr, nullptr},
    {kIeAssemblyLineTable, "as_name,as_factory", nullptr, nullptr},
    {kIeWorkingAreaTable, "wka_factory,wka_assemblyLine,wka_name", nullptr, nullptr},
    {kIeControllersTable, "ctrl_uniqueIdentifier", nullptr,
     QT_TRANSLATE_NOOP("OptnDbImportExport", "DCT_MOT_IMPORTEXPORT_QUESTION_REPLACE_SYSTEM")},
    {kIeControllerToolTable, "ctools_cUniqueIdentifier,ctools_tuID,ctools_spindleID,ctools_spindleSerial",
     "ctools_cUniqueIdentifier",
     QT_TRANSLATE_NOOP("OptnDbImportExport", "DCT_MOT_IMPORTEXPORT_QUESTION_REPLACE_SYSTEM")},
    {kIeAssemblyProcessTable, "ap_GUIDFirstPart,ap_GUIDSecondPart,ap_num", "ap_cUniqueIdentifier",
     QT_TRANSLATE_NOOP("OptnDbImportExport", "DCT_MOT_IMPORTEXPORT_QUESTION_REPLACE_ASSEMBLY_PROCESS")},
    {kIeCurvesTable, "curve_GUIDFirstPart,curve_GUIDSecondPart", "curve_cUniqueIdentifier",
     QT_TRANSLATE_NOOP("OptnDbImportExport", "DCT_MOT_IMPORTEXPORT_QUESTION_REPLACE_CURVES")},
    {kIePsetTable, "Pset_GUIDFirstPart,Pset_GUIDSecondPart", "Pset_cUniqueIdentifier",
     QT_TRANSLATE_NOOP("OptnDbImportExport", " DCT_MOT_IMPORTEXPORT_QUESTION_REPLACE_PSET")},
    {kIeResultTable, "res_GUIDFirstPart,res_GUIDSecondPart,res_resNum", "res_cUniqueIdentifier",
     QT_TRANSLATE_NOOP("OptnDbImportExport", "DCT_MOT_IMPORTEXPORT_QUESTION_REPLACE_RESULTS")},
    {kIeUnitsTable, "tUnint_cUniqueIdentifier,tUnint_ID", "tUnint_cUniqueIdentifier",
     QT_TRANSLATE_NOOP("OptnDbImportExport", "DCT_MOT_IMPORTEXPORT_QUESTION_REPLACE_TU")},
    {kIeToolsTable, "tools_spindleID,tools_resGUIDFirstPart,tools_resGUIDSecondPart,tools_resNum",
     "tools_cUniqueIdentifier",
     QT_TRANSLATE_NOOP("OptnDbImportExport", "DCT_MOT_IMPORTEXPORT_QUESTION_REPLACE_TOOLTABLE")},
};
const char* const kIeOtherTableQuestion = QT_TRANSLATE_NOOP("OptnDbImportExport",
                                                            "DCT_MOT_IMPORTEXPORT_QUESTION_REPLACE_INFORMATIONS");

// The tables whose key is no unique constraint of the schema: replacing a row there means deleting the rows of
// the same key first, or a second copy would add a duplicate.
bool ieKeyIsNoConstraint(const QString& table)
{
    return table == kIeControllerToolTable || table == kIeToolsTable;
}

const IeCopiedTable* ieCopiedTable(const QString& table)
{
    for (const IeCopiedTable& entry : kIeCopiedTables) {
        if (entry.table == table)
            return &entry;
    }
    return nullptr;
}

const char* const kIeModeNames[] = {"import", "export", "archive"};

// res_date holds "yyyy-MM-ddThh:mm:ss" text, compared as text: the limit is bound in the same form.
QString importExportDateText(const QDateTime& dateTime)
{
    return dateTime.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss"));
}

QString ieQuotedIdentifier(QString name)
{
    name.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// A name from a file shown in the log: printable and short.
QString ieLoggedName(const QString& name)
{
    QString shown;
    for (const QChar c : name.left(64))
        shown += c.isPrint() ? c : QLatin1Char('?');
    return shown;
}

// The template copied through SQLite into a new, hidden file in the target's folder (a connection of this process
// may be reading the template), removed with the object unless told otherwise; null (logged) when it failed, with
// why when the file could not be made.
std::unique_ptr<LockedTemporaryFile> ieMakeWorkingCopy(const QString& templatePath, const QString& target, QString& why)
{
    std::unique_ptr<LockedTemporaryFile> copy = DatabaseCopy::newFileBeside(target, why);
    if (!copy) {
        why = QStringLiteral("Can't create a file beside ") + target + QStringLiteral(": ") + why;
        APP_CRITICAL(kOptnDbImportExportUnit, why);
        return nullptr;
    }
    why.clear();
    DatabaseCopy::Watch watch;
    watch.unit = kOptnDbImportExportUnit;
    watch.shownTarget = target;
    if (!DatabaseCopy::copy(templatePath, copy->fileName(), watch))
        return nullptr;
    QFile::setPermissions(copy->fileName(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return copy;
}

// Whether the two paths name one existing file (through a link or another path too).
bool ieSameFile(const QString& first, const QString& second)
{
    const QFileInfo a(first);
    const QFileInfo b(second);
    if (!a.exists() || !b.exists())
        return false;
    if (a.canonicalFilePath() == b.canonicalFilePath())
        return true;
#ifdef Q_OS_WIN
    return false;
#else
    struct stat sa {};
    struct stat sb {};
    return ::stat(QFile::encodeName(first).constData(), &sa) == 0
           && ::stat(QFile::encodeName(second).constData(), &sb) == 0 && sa.st_dev == sb.st_dev
           && sa.st_ino == sb.st_ino;
#endif
}
} // namespace

struct OptnDbImportExport::PreparedWrite {
    QString table;
    QStringList columns;
    std::unique_ptr<QSqlQuery> remove; // the rows of the same key, for a table whose key is no constraint
    std::unique_ptr<QSqlQuery> insert;
    QList<int> removeFields; // the row's field of each key column of remove
    int controllerField = -1; // the field that takes the destination controller's id
};

OptnDbImportExport::OptnDbImportExport()
    : QObject(nullptr),
      m_srcPlacement{QString(), QString(), QString()},
      m_destPlacement{QString(), QString(), QString()}
{
    for (const IeCopiedTable& entry : kIeCopiedTables) {
        m_keyColumns.insert(entry.table, QString::fromLatin1(entry.keys).split(QLatin1Char(',')));
        if (entry.controllerColumn)
            m_ctrlIdColumns.insert(entry.table, QString::fromLatin1(entry.controllerColumn));
    }
    // ListInt reaches onArchiveController() queued.
    registerMaintenanceMetaTypes();
    m_countedTables.insert(kIeControllersTable, TABLE_CONTROLLERS);
    m_countedTables.insert(kIeCurvesTable, TABLE_CURVES_RESULTS);
    m_countedTables.insert(kIeResultTable, TABLE_RESULTS);
    m_countedTables.insert(kIeToolsTable, TABLE_TOOLS);
    clearCounters(0);
}

OptnDbImportExport::~OptnDbImportExport()
{
    APP_WARNING(kOptnDbImportExportUnit, QStringLiteral("~OptnDbImportExport"));
}

// ---- Job slots ----

void OptnDbImportExport::onImportController(QString p_sImportFileName, QStringList p_sDestPath)
{
    if (p_sDestPath.size() < 3) {
        APP_CRITICAL(kOptnDbImportExportUnit, QStringLiteral("Path must have three items."));
        emit controllerImportTerminated(OVERWRITE_CANCEL, false);
        return;
    }
    m_eOverwriteStatus = OVERWRITE_ASK;
    m_eMode = TRANSFER_IMPORT;
    m_destPlacement = p_sDestPath.mid(0, 3);
    const bool result = doTransfert(p_sImportFileName);
    emit controllerImportTerminated(endStatus(), result);
}

void OptnDbImportExport::onExportController(int iControllerId, QString p_sExportFileName)
{
    m_ctrlList.append(iControllerId);
    m_iDestCtrlId = 0;
    m_eMode = TRANSFER_EXPORT;
    m_eOverwriteStatus = OVERWRITE_YES_TO_ALL;
    const bool result = doTransfert(p_sExportFileName);
    emit controllerExportTerminated(endStatus(), result);
}

void OptnDbImportExport::onArchiveController(ListInt p_ctrlList, QString p_sExportFileName)
{
    m_ctrlList = p_ctrlList;
    m_iDestCtrlId = 0;
    m_eMode = TRANSFER_ARCHIVE;
    m_eOverwriteStatus = OVERWRITE_YES_TO_ALL;
    const bool result = doTransfert(p_sExportFileName);
    emit controllerExportTerminated(endStatus(), result);
}

void OptnDbImportExport::onOverwriteAnswer(int iOverwriteState)
{
    {
        std::lock_guard<std::mutex> lock(m_answerMutex);
        m_eOverwriteStatus = iOverwriteState;
        m_bAnswered = true;
    }
    m_answerCondition.notify_all();
    emit sg_overwriteConfirmation();
}

void OptnDbImportExport::onStopRequest()
{
    // A job that has ended (failed, or done) has nothing left to stop: its end is told as it was.
    int running = kJobRunning;
    if (m_endCause.compare_exchange_strong(running, kStopAsked) || running == kStopAsked)
        m_eOverwriteStatus = OVERWRITE_CANCEL;
}

namespace {
std::mutex s_endHookMutex;
std::function<void()> s_endHook;
} // namespace

void OptnDbImportExport::setEndHook(std::function<void()> hook)
{
    std::lock_guard<std::mutex> lock(s_endHookMutex);
    s_endHook = std::move(hook);
}

Enum_data_import_overwrite_status OptnDbImportExport::endStatus()
{
    int running = kJobRunning;
    // A job that failed first ends as it failed, whatever stop came after.
    const bool endedFirst = m_endCause.compare_exchange_strong(running, kJobEnded) || running == kJobFailed;
    std::function<void()> hook;
    {
        std::lock_guard<std::mutex> lock(s_endHookMutex);
        hook = s_endHook;
    }
    if (hook)
        hook();
    return endedFirst ? overwriteStatus() : OVERWRITE_CANCEL;
}

// ---- The archive's copy on one connection ----

bool OptnDbImportExport::copyAttached(QSqlDatabase& db, const QString& destSchema, const QList<int>& controllers,
                                      const QDateTime& limitDate, const QString& sourceSchema)
{
    m_eMode = TRANSFER_ARCHIVE;
    if (m_eOverwriteStatus != OVERWRITE_CANCEL)
        m_eOverwriteStatus = OVERWRITE_YES_TO_ALL;
    m_ctrlList = ListInt();
    m_ctrlList.append(controllers);
    m_archiveDate = limitDate;
    m_iSrcCtrlId = 0;
    m_iDestCtrlId = 0;
    clearCounters(0);
    m_srcDb = db;
    m_destDb = db;
    m_srcSchema = sourceSchema;
    m_destSchema = destSchema;
    m_destColumns.clear();
    m_destHadRows.clear();
    m_writes.clear();
    m_nbDataCount[TABLE_CONTROLLERS] = m_ctrlList.size();
    emit sg_nbDataCountChange(TABLE_CONTROLLERS, m_ctrlList.size());
    const bool result = copyControllers();
    m_writes.clear();
    m_srcDb = QSqlDatabase();
    m_destDb = QSqlDatabase();
    return result;
}

bool OptnDbImportExport::copyControllerRowsAttached(QSqlDatabase& db, const QString& destSchema,
                                                    const QList<int>& controllers, const QString& sourceSchema)
{
    m_bControllerRowsOnly = true;
    m_destCtrlIds.clear();
    const bool result = copyAttached(db, destSchema, controllers, QDateTime(), sourceSchema);
    m_bControllerRowsOnly = false;
    return result;
}

QList<QPair<QString, QString>> OptnDbImportExport::controllerRowsTables()
{
    // Those of transferController() but the results, tool rows and curves.
    return {{kIeControllersTable, QStringLiteral("ctrl_uniqueIdentifier")},
            {kIeFactoryTable, QString()},
            {kIeAssemblyLineTable, QString()},
            {kIeWorkingAreaTable, QString()},
            {kIeControllerToolTable, QStringLiteral("ctools_cUniqueIdentifier")},
            {kIeAssemblyProcessTable, QStringLiteral("ap_cUniqueIdentifier")},
            {kIePsetTable, QStringLiteral("Pset_cUniqueIdentifier")},
            {kIeUnitsTable, QStringLiteral("tUnint_cUniqueIdentifier")}};
}

bool OptnDbImportExport::copyOldResultsAttached(QSqlDatabase& db, const QString& destSchema,
                                                const QList<int>& controllers, const QDateTime& limitDate,
                                                std::atomic<int>* status)
{
    OptnDbImportExport job;
    job.m_pOutsideStatus = status;
    const bool result = job.copyAttached(db, destSchema, controllers, limitDate);
    if (status && job.overwriteStatus() == OVERWRITE_CANCEL)
        *status = OVERWRITE_CANCEL;
    return result;
}

// ---- Running a job ----

void OptnDbImportExport::keepHeldFailure(const QSqlError& error)
{
    if (HeldFileWait::isHeld(error) && !m_bStopEnded && failedFirst())
        m_sFailure = QStringLiteral("Another program holds the results file: ") + error.text();
}

bool OptnDbImportExport::failedFirst()
{
    int running = kJobRunning;
    return m_endCause.compare_exchange_strong(running, kJobFailed) || running == kJobFailed;
}

void OptnDbImportExport::failedHere()
{
    // The attached copies run many times on one object and have no end of their own; a failure a stop caused (the
    // wait it ended) is the stop's.
    if (m_bJobOfSlots && !m_bStopEnded)
        failedFirst();
}

bool OptnDbImportExport::waitStopped()
{
    const bool stop = status() == OVERWRITE_CANCEL || QThread::currentThread()->isInterruptionRequested();
    if (stop)
        m_bStopEnded = true;
    return stop;
}

bool OptnDbImportExport::doTransfert(const QString& fileName)
{
    m_sFailure.clear();
    m_bStopEnded = false;
    m_bJobOfSlots = true;
    m_iSrcCtrlId = 0;
    clearCounters(0);
    m_srcSchema = QStringLiteral("main");
    m_destSchema = QStringLiteral("main");
    m_destColumns.clear();
    m_destHadRows.clear();
    m_writes.clear();
    const QString templatePath = Datas::templateDataBasePath();

    // The job checks, reads and writes the loaded database on this thread's connection, taken once and held to its
    // end: a file loaded meanwhile leaves the whole job on the file it began with, and that file is not erased under
    // it.
    Datas* datas = Datas::getInstance();
    datas->holdThreadConnection();
    const auto release = qScopeGuard([datas] { datas->releaseThreadConnection(); });
    QSqlDatabase* loaded = datas->getDataBase();
    if (loaded && !loaded->isOpen())
        loaded = nullptr;
    const QString results = loaded ? loaded->databaseName() : datas->getDatabaseLocation();
    // The loaded database is never the file of a job: an export or an archive would replace it or write into it
    // under its own connections, an import would copy it into itself.
    if (m_eMode >= TRANSFER_IMPORT && m_eMode <= TRANSFER_ARCHIVE && ieSameFile(fileName, results)) {
        IE_FAILURE(QStringLiteral("The loaded database can't be the file of the %1: ")
                       .arg(QString::fromLatin1(kIeModeNames[m_eMode]))
                   + fileName);
        return false;
    }
    // Nor is a file that SQLite keeps beside a database the program holds the file of an import, and it is never
    // opened here: the close of a descriptor of a shared-memory file, SQLite's own too, drops the locks that the
    // program's connections in WAL mode hold in it, and another program could then write the file under their reads.
    if (m_eMode == TRANSFER_IMPORT && OpenDatabaseFiles::besideOneHeld(fileName)) {
        IE_FAILURE(QStringLiteral("Can't import a file that SQLite keeps beside a database the program has open: ")
                   + fileName);
        return false;
    }
    // Export and a new archive are built in a copy of the template beside the target, put in its place only
    // once complete: a failure leaves what was there.
    QString workFile = fileName;
    QString newFile;
    // Through a symbolic link, the new file takes the place of the file the link leads to (the link stays), as a file
    // opened for writing by that name does.
    const QString placed = UncleanedPath::throughLinks(fileName);
    // Held, with its lock, to the job's end: a later run sweeps it only once this one is dead.
    std::unique_ptr<LockedTemporaryFile> newCopy;
    if (m_eMode == TRANSFER_EXPORT || (m_eMode == TRANSFER_ARCHIVE && !QFileInfo::exists(fileName))) {
        if (!QFileInfo::exists(templatePath)) {
            IE_FAILURE(QStringLiteral("Default database does not exist :") + templatePath);
            return false;
        }
        const bool exporting = m_eMode == TRANSFER_EXPORT;
        const QString folder = exporting ? AppFolders::dataBasesFolder()
                                         : AppFolders::dataBasesFolder() + QStringLiteral("/Archives");
        const QString shown = exporting ? QStringLiteral("/DataBases") : QStringLiteral("/DataBases/Archives");
        if (!QFileInfo::exists(folder)) {
            APP_WARNING(kOptnDbImportExportUnit, shown + QStringLiteral(" does not exist"));
            if (!QDir().mkpath(folder)) {
                APP_CRITICAL(kOptnDbImportExportUnit, shown + QStringLiteral(" can not be created"));
                if (exporting) {
                    failedHere();
                    return false;
                }
            }
        }
        newCopy = ieMakeWorkingCopy(templatePath, placed, m_sFailure);
        if (!newCopy) {
            failedFirst();
            return false;
        }
        newFile = newCopy->fileName();
        if (!exporting && !Datas::setDbType(newFile, TYPE_DATABASE_ARCHIVE)) {
            failedHere();
            return false;
        }
        workFile = newFile;
    }
    // An import reads a copy of the user's file, made before anything of the results file is held: its transaction
    // then reads a file of its own only, which no other program holds, and so never waits for the user's file with
    // the results file's write lock held (every other writer of the results file would wait or be refused).
    std::unique_ptr<LockedTemporaryFile> importCopy;
    if (m_eMode == TRANSFER_IMPORT) {
        // Nothing of a user's file runs or is read before it checks: a refused file ends the job, nothing written.
        // Its kind and header are looked at before it is copied, the rest in the copy, which is what is imported.
        QString reason;
        int verdict = loaded ? ImportFileCheck::checkHeader(fileName, &reason)
                             : static_cast<int>(ImportFileCheck::FILE_DESTINATION_ERROR);
        if (verdict == ImportFileCheck::FILE_ACCEPTED) {
            importCopy = copyImportFile(fileName, results);
            if (!importCopy)
                return false;
            workFile = importCopy->fileName();
            // The copy's reasons name the user's file.
            verdict = ImportFileCheck::check(workFile, *loaded, &reason, ImportFileCheck::kValueLimit, fileName);
        }
        if (verdict != ImportFileCheck::FILE_ACCEPTED) {
            APP_CRITICAL(kOptnDbImportExportUnit, QStringLiteral("Import file refused (%1): ").arg(verdict) + reason);
            m_sFailure = reason;
            failedFirst();
            return false;
        }
    }

    bool result = false;
    {
        GenericDataBase file(workFile, QString::fromLatin1(kImportExportDriver));
        // An imported file is only read: nothing of it can write, itself included.
        file.setReadOnly(m_eMode == TRANSFER_IMPORT);
        bool open = false;
        if (!file.loadDataBase())
            IE_FAILURE(QStringLiteral("Can't load export database."));
        else if (!file.connection())
            IE_FAILURE(QStringLiteral("Can't connect to export database."));
        else
            open = true;
        if (open && m_eMode == TRANSFER_IMPORT) {
            // The file's schema is not trusted: no function of it runs outside the file's own statements.
            QSqlQuery untrusted(*file.getDataBase());
            open = untrusted.exec(QStringLiteral("PRAGMA trusted_schema = OFF"));
            if (!open)
                IE_LOG_SQL_ERROR(untrusted);
        }

        bool goOn = false;
        QString modeName;
        if (loaded && m_eMode >= TRANSFER_IMPORT && m_eMode <= TRANSFER_ARCHIVE) {
            modeName = QString::fromLatin1(kIeModeNames[m_eMode]);
            if (m_eMode == TRANSFER_IMPORT) {
                m_destDb = *loaded;
                m_srcDb = *file.getDataBase();
                QSqlRecord row;
                if (open && getFirstRecord(m_srcDb, kIeControllersTable, QString(), row)) {
                    m_ctrlList.append(row.value(QStringLiteral("ctrl_uniqueIdentifier")).toInt());
                    m_iDestCtrlId = 0;
                    goOn = true;
                }
            } else {
                m_srcDb = *loaded;
                m_destDb = *file.getDataBase();
                // The archive's factory, assembly line and working area rows are merged, never emptied.
                goOn = open;
            }
        }
        // An import's pages stay in the cache until its commit; the cache the connection had is given back after.
        QVariant hadCache;
        if (goOn && m_eMode == TRANSFER_IMPORT)
            hadCache = holdWritesInCache(m_destDb, QFileInfo(fileName).size());
        // The commit waits for another program that reads the results file, told, until it lets go or a stop, a few
        // busy time-outs at most (the import rolled back).
        HeldFileWait::Watch heldFile;
        heldFile.told = [this](bool held) { emit sg_resultsFileHeld(held); };
        heldFile.stopped = [this] { return waitStopped(); };
        // Given up past its bound, the wait has failed the job: a stop asked after that (the box closed before the
        // job's end) leaves the failure told.
        heldFile.gaveUp = [this](const QString&) { failedFirst(); };
        heldFile.firstTryBusyMs = HeldFileWait::kTellWithinMs;
        // An import reads the results file before it writes: its transaction takes the write lock first, waiting so
        // for another program's write transaction.
        heldFile.mostBusyTimeouts = kWriteLockBusyTimeouts;
        m_answers.clear();
        const int startStatus = m_eOverwriteStatus.load();
        while (goOn) {
            goOn = false;
            const int count = m_ctrlList.size();
            m_nbDataCount[TABLE_CONTROLLERS] = count;
            emit sg_nbDataCountChange(TABLE_CONTROLLERS, count);
            m_sPendingQuestion.clear();
            {
                TransactionGuard transaction(
                    m_destDb,
                    TRANSACTION_LOG(Loggable::CRITICAL, kOptnDbImportExportUnit, QStringLiteral("SQL Error : ")),
                    m_eMode == TRANSFER_IMPORT ? &heldFile : nullptr);
                if (transaction.beginWaitedMs() > 0)
                    APP_WARNING(kOptnDbImportExportUnit,
                                QStringLiteral("Another program held the results file: the %1 waited %2 ms for it")
                                    .arg(modeName)
                                    .arg(transaction.beginWaitedMs()));
                if (!transaction.began()) {
                    keepHeldFailure(transaction.lastError());
                    break;
                }
                const bool copied = copyControllers();
                // The prepared writes end before the transaction does.
                m_writes.clear();
                if (m_sPendingQuestion.isEmpty()) {
                    qint64 waitedMs = 0;
                    result = copied
                             && (m_eMode == TRANSFER_IMPORT ? transaction.commit(heldFile, waitedMs)
                                                            : transaction.commit());
                    if (!result) {
                        IE_FAILURE(QStringLiteral("Error during %1 - Rollback").arg(modeName));
                        if (copied)
                            keepHeldFailure(transaction.lastError());
                    }
                    break;
                }
            }
            // Rolled back, the source's reads ended: the question waits with neither file held.
            if (!waitForAnswer(m_sPendingQuestion))
                break;
            m_answers.insert(m_sPendingKey, m_eOverwriteStatus.load());
            m_eOverwriteStatus = startStatus;
            restartCopy();
            goOn = true;
        }
        if (hadCache.isValid())
            QSqlQuery(m_destDb).exec(QStringLiteral("PRAGMA cache_size=%1").arg(hadCache.toLongLong()));
        // A new file is put in place only when its contents check.
        if (result && !newFile.isEmpty()) {
            QSqlQuery check(m_destDb);
            result = check.exec(QStringLiteral("PRAGMA quick_check")) && check.next()
                     && check.value(0).toString() == QLatin1String("ok");
            if (!result)
                IE_FAILURE(QStringLiteral("Check failed: ") + workFile + QLatin1Char(' ') + check.lastError().text());
        }
        m_writes.clear();
        m_srcDb = QSqlDatabase();
        m_destDb = QSqlDatabase();
    }
    if (!newFile.isEmpty()) {
        // Never under another program's write transaction on the file replaced, whose journal would stay beside
        // the new file.
        QString why;
        if (result && LockedRename::replacing(newFile, placed, Datas::kHeldFileWaitMs, &why) != LockedRename::RENAMED) {
            m_sFailure = QStringLiteral("Can't replace ") + fileName + QStringLiteral(" : ") + why;
            failedFirst();
            APP_CRITICAL(kOptnDbImportExportUnit, m_sFailure);
            result = false;
        }
        // Removed with its object otherwise.
        if (result)
            newCopy->setAutoRemove(false);
    }
    return result;
}

std::unique_ptr<LockedTemporaryFile> OptnDbImportExport::copyImportFile(const QString& fileName, const QString& results)
{
    // In the folder of the file that the results file's links lead to (where the system resolves its name and SQLite
    // writes it), which the import makes about as much larger: on that file's disk, not on the disk of a link to it.
    QString why;
    std::unique_ptr<LockedTemporaryFile> copy = DatabaseCopy::newFileBeside(
        UncleanedPath::folderThroughLinks(results) + QLatin1Char('/') + QFileInfo(fileName).fileName(), why);
    if (!copy) {
        m_sFailure = QStringLiteral("Can't copy ") + fileName + QStringLiteral(" : ") + why;
        failedFirst();
        APP_CRITICAL(kOptnDbImportExportUnit, m_sFailure);
        return nullptr;
    }
    // The user's file is only read, as a read-only connection reads it: a journal a killed writer left is rolled
    // back first when it can be the file's own (a file with another one beside it is refused).
    GenericDataBase::recoverJournal(fileName);
    DatabaseCopy::Watch watch;
    watch.unit = kOptnDbImportExportUnit;
    watch.sourceReadOnly = true;
    watch.stopped = [this] { return waitStopped(); };
    watch.held = [this](bool held) { emit sg_importFileHeld(held); };
    // Held past the wait, the file is refused as the check refuses a file it finds locked.
    QString lockedError;
    watch.lockedError = &lockedError;
    if (!DatabaseCopy::copy(fileName, copy->fileName(), watch)) {
        if (!lockedError.isEmpty() && !m_bStopEnded && failedFirst())
            m_sFailure = ImportFileCheck::lockedReason(lockedError);
        IE_FAILURE(QStringLiteral("Can't copy ") + fileName);
        return nullptr;
    }
    return copy;
}

QVariant OptnDbImportExport::holdWritesInCache(QSqlDatabase& db, qint64 sourceBytes)
{
    return GenericDataBase::growCache(
        db,
        [sourceBytes](qint64, qint64) {
            return std::min(kImportMaxCacheKiB, kImportMinCacheKiB + 2 * std::max<qint64>(0, sourceBytes) / 1024);
        },
        QStringLiteral("import"));
}

bool OptnDbImportExport::copyControllers()
{
    const int count = m_ctrlList.size();
    if (count < 1 || status() == OVERWRITE_CANCEL)
        return true;
    for (int i = 0; i < count; ++i) {
        emit sg_nbDataChange(TABLE_CONTROLLERS, i);
        clearCounters(TABLE_CONTROLLER_TOOL);
        m_iSrcCtrlId = m_ctrlList.at(i);
        if (!transferController())
            return false;
        if (status() == OVERWRITE_CANCEL)
            break;
    }
    return true;
}

bool OptnDbImportExport::transferController()
{
    QSqlRecord row;
    if (!getFirstRecord(m_srcDb, kIeControllersTable, QStringLiteral(" WHERE ctrl_uniqueIdentifier = :srcCtrl"), row,
                        {{QStringLiteral(":srcCtrl"), m_iSrcCtrlId}}))
        return false;
    m_srcPlacement = QStringList{row.value(QStringLiteral("ctrl_factory")).toString(),
                                 row.value(QStringLiteral("ctrl_assemblyLine")).toString(),
                                 row.value(QStringLiteral("ctrl_workingArea")).toString()};
    bool result = copyController(row);
    m_destCtrlIds.insert(m_iSrcCtrlId, m_iDestCtrlId);

    struct Pair {
        const QString& table;
        QString condition;
        Bindings bindings;
    };
    const QVariant source = m_iSrcCtrlId;
    const Bindings byController{{QStringLiteral(":srcCtrl"), source}};
    std::vector<Pair> pairs;
    if (m_eMode == TRANSFER_EXPORT || m_eMode == TRANSFER_ARCHIVE) {
        pairs.push_back({kIeFactoryTable,
                         QStringLiteral(" WHERE fact_name = :factory"),
                         {{QStringLiteral(":factory"), m_srcPlacement.at(0)}}});
        pairs.push_back(
            {kIeAssemblyLineTable,
             QStringLiteral(" WHERE as_factory = :factory AND as_name = :line"),
             {{QStringLiteral(":factory"), m_srcPlacement.at(0)}, {QStringLiteral(":line"), m_srcPlacement.at(1)}}});
        pairs.push_back(
            {kIeWorkingAreaTable,
             QStringLiteral(" WHERE wka_factory = :factory AND wka_assemblyLine = :line AND wka_name = :area"),
             {{QStringLiteral(":factory"), m_srcPlacement.at(0)},
              {QStringLiteral(":line"), m_srcPlacement.at(1)},
              {QStringLiteral(":area"), m_srcPlacement.at(2)}}});
    }
    pairs.push_back(
        {kIeControllerToolTable, QStringLiteral(" WHERE ctools_cUniqueIdentifier = :srcCtrl"), byController});
    pairs.push_back({kIeAssemblyProcessTable, QStringLiteral(" WHERE ap_cUniqueIdentifier = :srcCtrl"), byController});
    if (!m_bControllerRowsOnly)
        pairs.push_back({kIeCurvesTable, QStringLiteral(" WHERE curve_cUniqueIdentifier = :srcCtrl"), byController});
    pairs.push_back({kIePsetTable, QStringLiteral(" WHERE Pset_cUniqueIdentifier = :srcCtrl"), byController});
    pairs.push_back({kIeUnitsTable, QStringLiteral(" WHERE tUnint_cUniqueIdentifier = :srcCtrl"), byController});
    if (m_bControllerRowsOnly) {
        // The results, their tool rows and curves go over in the archive's slices.
    } else if (m_eMode == TRANSFER_ARCHIVE) {
        const Bindings byDate{{QStringLiteral(":srcCtrl"), source},
                              {QStringLiteral(":archiveDate"), importExportDateText(m_archiveDate)}};
        pairs.push_back({kIeResultTable,
                         QStringLiteral(" WHERE res_cUniqueIdentifier = :srcCtrl AND res_date < :archiveDate"),
                         byDate});
        pairs.push_back({kIeToolsTable,
                         QStringLiteral(" JOIN ") + sourceTable(kIeResultTable)
                             + QStringLiteral(" ON tools_resGUIDFirstPart=res_GUIDFirstPart AND "
                                              "tools_resGUIDSecondPart=res_GUIDSecondPart AND tools_resNum=res_resNum "
                                              "AND tools_cUniqueIdentifier = :srcCtrl AND res_date < :archiveDate "),
                         byDate});
    } else {
        pairs.push_back({kIeResultTable, QStringLiteral(" WHERE res_cUniqueIdentifier = :srcCtrl"), byController});
        pairs.push_back({kIeToolsTable, QStringLiteral(" WHERE tools_cUniqueIdentifier = :srcCtrl"), byController});
    }

    for (int type = 0; type < TABLE_COUNT; ++type) {
        emit sg_nbDataCountChange(static_cast<TypeImportExportTable>(type), m_nbDataCount[type]);
        emit sg_nbDataChange(static_cast<TypeImportExportTable>(type), m_nbData[type]);
    }
    if (!result)
        return false;
    for (const Pair& pair : pairs) {
        result = countItems(pair.table, pair.condition, pair.bindings);
        if (!result)
            return false;
    }
    for (const Pair& pair : pairs) {
        result = copyAllRecord(pair.table, pair.condition, pair.bindings);
        if (!result)
            return false;
    }
    return result;
}

// ---- The controller row ----

bool OptnDbImportExport::copyController(const QSqlRecord& row)
{
    setCurrentTable(kIeControllersTable);
    if (!insertOrUpdateCtrlRecord(row, m_iDestCtrlId))
        return false;
    const int current = status();
    bool insert = false;
    if (m_iDestCtrlId == -1) {
        m_iDestCtrlId = getNextCtrlId(m_destDb);
        insert = true;
    } else if (current == OVERWRITE_ASK) {
        IE_FAILURE(QStringLiteral("Error!"));
        return false;
    } else if (current != OVERWRITE_YES && current != OVERWRITE_YES_TO_ALL) {
        // The destination's controller stays as it is; its records are still copied under its id.
        int expected = current;
        if (current == OVERWRITE_NO)
            m_eOverwriteStatus.compare_exchange_strong(expected, OVERWRITE_ASK);
        return true;
    }
    if (!checkColumns(kIeControllersTable, row))
        return false;

    QStringList columns;
    for (int i = 0; i < row.count(); ++i)
        columns.append(ieQuotedIdentifier(row.fieldName(i)));
    QSqlQuery write(m_destDb);
    QString statement;
    if (insert) {
        QStringList marks;
        for (int i = 0; i < row.count(); ++i)
            marks.append(QStringLiteral("?"));
        statement = QStringLiteral("INSERT INTO ") + destTable(kIeControllersTable) + QStringLiteral(" (")
                    + columns.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") + marks.join(QLatin1Char(','))
                    + QLatin1Char(')');
    } else {
        QStringList sets;
        for (const QString& column : columns)
            sets.append(column + QStringLiteral(" = ?"));
        statement = QStringLiteral("UPDATE ") + destTable(kIeControllersTable) + QStringLiteral(" SET ")
                    + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ctrl_uniqueIdentifier = ?");
    }
    bool ok = write.prepare(statement);
    if (ok) {
        for (int i = 0; i < row.count(); ++i) {
            const bool id = row.fieldName(i).compare(QLatin1String("ctrl_uniqueIdentifier"), Qt::CaseInsensitive) == 0;
            write.addBindValue(id ? QVariant(m_iDestCtrlId) : row.value(i));
        }
        if (!insert)
            write.addBindValue(m_iDestCtrlId);
        ok = write.exec();
    }
    if (ok && m_eMode == TRANSFER_IMPORT) {
        write.finish();
        ok = write.prepare(QStringLiteral("UPDATE ") + destTable(kIeControllersTable)
                           + QStringLiteral(" SET ctrl_factory = :valuectrl_factory, ctrl_assemblyLine = "
                                            ":valuectrl_assemblyLine, ctrl_workingArea = :valuectrl_workingArea "
                                            "WHERE ctrl_uniqueIdentifier = :valuectrl_uniqueIdentifier"));
        if (ok) {
            write.bindValue(QStringLiteral(":valuectrl_factory"), m_destPlacement.at(0));
            write.bindValue(QStringLiteral(":valuectrl_assemblyLine"), m_destPlacement.at(1));
            write.bindValue(QStringLiteral(":valuectrl_workingArea"), m_destPlacement.at(2));
            write.bindValue(QStringLiteral(":valuectrl_uniqueIdentifier"), m_iDestCtrlId);
            ok = write.exec();
        }
    }
    if (!ok) {
        IE_FAILURE(QStringLiteral("SQL Error : ") + write.lastError().text());
        APP_CRITICAL(kOptnDbImportExportUnit, QStringLiteral("Db Error : ") + m_destDb.lastError().text());
    }
    countHandledRecord();
    int expected = current;
    if (current == OVERWRITE_YES || current == OVERWRITE_NO)
        m_eOverwriteStatus.compare_exchange_strong(expected, OVERWRITE_ASK);
    return ok;
}

bool OptnDbImportExport::insertOrUpdateCtrlRecord(const QSqlRecord& row, int& destId)
{
    destId = -1;
    QSqlQuery query(m_destDb);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT * FROM ") + destTable(kIeControllersTable)
                       + QStringLiteral(" WHERE ctrl_MAC= :value_ctrl_MAC AND ctrl_serial= :value_ctrl_serial"))) {
        IE_LOG_SQL_ERROR(query);
        return false;
    }
    query.bindValue(QStringLiteral(":value_ctrl_MAC"), row.value(QStringLiteral("ctrl_MAC")).toString());
    query.bindValue(QStringLiteral(":value_ctrl_serial"), row.value(QStringLiteral("ctrl_serial")).toString());
    if (!query.exec()) {
        IE_LOG_SQL_ERROR(query);
        return false;
    }
    if (query.next()) {
        destId = query.value(QStringLiteral("ctrl_uniqueIdentifier")).toInt();
        query.finish();
        if (destId != -1 && status() == OVERWRITE_ASK)
            return askOverwrite(kIeControllersTable, row);
    }
    return true;
}

int OptnDbImportExport::getNextCtrlId(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + destTable(kIeControllersTable))) {
        APP_CRITICAL(kOptnDbImportExportUnit, QStringLiteral("SQL Error : ") + query.lastError().text());
        return 0;
    }
    if (!query.next() || query.value(0).toInt() == 0)
        return 0;
    if (!query.exec(QStringLiteral("SELECT MAX(ctrl_uniqueIdentifier) FROM ") + destTable(kIeControllersTable))
        || !query.next()) {
        APP_CRITICAL(kOptnDbImportExportUnit, QStringLiteral("SQL Error : ") + query.lastError().text());
        return 0;
    }
    return query.value(0).toInt() + 1;
}

// ---- The rows of a table ----

bool OptnDbImportExport::copyAllRecord(const QString& table, const QString& condition, const Bindings& bindings)
{
    setCurrentTable(table);
    // On two connections the source is read in pages along its row ids, each page's statement ended before its
    // rows are written: a write that waits for the destination (a spill of its cache, another program's lock)
    // keeps nothing of the source locked. A table without row ids is read in one statement.
    const bool twoFiles = m_srcDb.connectionName() != m_destDb.connectionName();
    const QString select = QStringLiteral("SELECT ") + table + QStringLiteral(".* FROM ") + sourceTable(table)
                           + condition;
    const QString paged = QStringLiteral("SELECT ") + table + QStringLiteral(".rowid, ") + table
                          + QStringLiteral(".* FROM ") + sourceTable(table) + condition
                          + (condition.contains(QLatin1String(" WHERE "), Qt::CaseInsensitive)
                                 ? QStringLiteral(" AND ")
                                 : QStringLiteral(" WHERE "))
                          + table + QStringLiteral(".rowid > :ieAfterRow ORDER BY ") + table
                          + QStringLiteral(".rowid LIMIT %1").arg(kSourcePageRows);
    QSqlQuery query(m_srcDb);
    query.setForwardOnly(true);
    const bool inPages = twoFiles && query.prepare(paged);
    bool ok = inPages || query.prepare(select);
    const auto run = [&](qint64 afterRow) {
        for (const auto& binding : bindings)
            query.bindValue(binding.first, binding.second);
        if (inPages)
            query.bindValue(QStringLiteral(":ieAfterRow"), afterRow);
        return query.exec();
    };
    ok = ok && run(std::numeric_limits<qint64>::min());
    if (!ok) {
        IE_LOG_SQL_ERROR(query);
        return false;
    }
    // The columns of the rows, checked against the destination once; the write is prepared for them once.
    QSqlRecord layout = query.record();
    if (inPages)
        layout.remove(0);
    if (!checkColumns(table, layout))
        return false;
    PreparedWrite* prepared = preparedWrite(table, layout);
    if (!prepared)
        return false;
    // On one connection (the archive's attached file) under a standing yes to all, where no row of the same key
    // needs removing first, the rows go over in one statement.
    if (!twoFiles && !prepared->remove && status() == OVERWRITE_YES_TO_ALL) {
        query.finish();
        return copyAllRecordAtOnce(table, condition, bindings, *prepared);
    }
    for (;;) {
        QList<QSqlRecord> rows;
        qint64 lastRow = 0;
        qint64 bytes = 0;
        bool full = false;
        while (!full && query.next()) {
            QSqlRecord row = query.record();
            if (inPages) {
                lastRow = row.value(0).toLongLong();
                row.remove(0);
                for (int i = 0; i < row.count(); ++i) {
                    const QVariant value = row.value(i);
                    bytes += value.type() == QVariant::ByteArray ? value.toByteArray().size()
                             : value.type() == QVariant::String  ? 2 * value.toString().size()
                                                                 : 8;
                }
                rows << row;
                full = rows.size() == kSourcePageRows || bytes >= kSourcePageBytes;
                continue;
            }
            if (status() == OVERWRITE_CANCEL)
                return true;
            if (!copyRow(table, row, *prepared))
                return false;
        }
        if (query.lastError().isValid()) {
            IE_LOG_SQL_ERROR(query);
            return false;
        }
        query.finish();
        for (const QSqlRecord& row : rows) {
            if (status() == OVERWRITE_CANCEL)
                return true;
            if (!copyRow(table, row, *prepared))
                return false;
        }
        if (!full)
            return true;
        if (!run(lastRow)) {
            IE_LOG_SQL_ERROR(query);
            return false;
        }
    }
}

bool OptnDbImportExport::copyRow(const QString& table, const QSqlRecord& row, PreparedWrite& prepared)
{
    bool result = true;
    bool write = true;
    // A standing yes writes without looking at the row; any other status decides on the row as a record.
    const int standing = status();
    if (standing != OVERWRITE_YES && standing != OVERWRITE_YES_TO_ALL)
        result = insertOrUpdateRecord(table, row, write);
    if (result && write)
        result = writeRow(prepared, row);
    int current = m_eOverwriteStatus.load();
    if (current == OVERWRITE_YES || current == OVERWRITE_NO)
        m_eOverwriteStatus.compare_exchange_strong(current, OVERWRITE_ASK);
    countHandledRecord();
    return result;
}

bool OptnDbImportExport::copyAllRecordAtOnce(const QString& table, const QString& condition, const Bindings& bindings,
                                             const PreparedWrite& write)
{
    QStringList columns;
    QStringList selected;
    for (int i = 0; i < write.columns.size(); ++i) {
        const QString column = ieQuotedIdentifier(write.columns.at(i));
        columns.append(column);
        selected.append(i == write.controllerField ? QStringLiteral(":ieDestController")
                                                   : table + QLatin1Char('.') + column);
    }
    QSqlQuery copy(m_destDb);
    bool ok = copy.prepare(QStringLiteral("INSERT OR REPLACE INTO ") + destTable(table) + QStringLiteral(" (")
                           + columns.join(QLatin1Char(',')) + QStringLiteral(") SELECT ")
                           + selected.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + sourceTable(table)
                           + condition);
    if (ok) {
        for (const auto& binding : bindings)
            copy.bindValue(binding.first, binding.second);
        if (write.controllerField >= 0)
            copy.bindValue(QStringLiteral(":ieDestController"), m_iDestCtrlId);
        ok = copy.exec();
    }
    if (!ok) {
        IE_LOG_SQL_ERROR(copy);
        return false;
    }
    if (m_eCurrentTable != -1) {
        m_nbData[m_eCurrentTable] += copy.numRowsAffected();
        emit sg_nbDataChange(static_cast<TypeImportExportTable>(m_eCurrentTable), m_nbData[m_eCurrentTable]);
    }
    return true;
}

bool OptnDbImportExport::insertOrUpdateRecord(const QString& table, const QSqlRecord& row, bool& write)
{
    write = false;
    switch (status()) {
    case OVERWRITE_ASK:
    case OVERWRITE_NO:
    case OVERWRITE_NO_TO_ALL: {
        bool exists = false;
        if (!requestExistingRecord(table, row, exists))
            return false;
        if (!exists) {
            write = true;
            return true;
        }
        if (status() == OVERWRITE_ASK && !askOverwrite(table, row))
            return false;
        const int now = status();
        if (now == OVERWRITE_ASK) {
            IE_FAILURE(QStringLiteral("Error!"));
            return false;
        }
        if (now == OVERWRITE_YES || now == OVERWRITE_YES_TO_ALL)
            write = true;
        return now != OVERWRITE_CANCEL;
    }
    case OVERWRITE_YES:
    case OVERWRITE_YES_TO_ALL:
        write = true;
        return true;
    default:
        return false;
    }
}

bool OptnDbImportExport::requestExistingRecord(const QString& table, const QSqlRecord& row, bool& exists)
{
    const QStringList keys = m_keyColumns.value(table);
    if (keys.isEmpty()) {
        IE_FAILURE(QStringLiteral("No primary key defined for table: ") + table);
        return false;
    }
    QStringList terms;
    for (const QString& key : keys)
        terms.append(ieQuotedIdentifier(key) + QStringLiteral(" = :value") + key);
    QSqlQuery query(m_destDb);
    query.setForwardOnly(true);
    bool ok = query.prepare(QStringLiteral("SELECT EXISTS ( SELECT 1 FROM ") + destTable(table)
                            + QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND "))
                            + QStringLiteral(" LIMIT 1 )"));
    if (ok) {
        const QString controllerColumn = m_ctrlIdColumns.value(table);
        for (const QString& key : keys)
            query.bindValue(QStringLiteral(":value") + key,
                            key == controllerColumn ? QVariant(m_iDestCtrlId) : row.value(key));
        ok = query.exec() && query.next();
    }
    if (!ok) {
        IE_LOG_SQL_ERROR(query);
        return false;
    }
    exists = query.value(0).toInt() == 1;
    return true;
}

bool OptnDbImportExport::askOverwrite(const QString& table, const QSqlRecord& row)
{
    if (table == kIeFactoryTable || table == kIeAssemblyLineTable || table == kIeWorkingAreaTable) {
        setStatus(OVERWRITE_NO);
        return true;
    }
    const IeCopiedTable* entry = ieCopiedTable(table);
    const char* key = entry && entry->question ? entry->question : kIeOtherTableQuestion;
    QString text = QCoreApplication::translate(kImportExportContext, key);
    // The controller's question names it; the same key asked for a controller tool names nothing.
    if (text.contains(QLatin1String("%1")) && text.contains(QLatin1String("%2"))) {
        if (table == kIeControllersTable)
            text = text.arg(row.value(QStringLiteral("ctrl_name")).toString(),
                            row.value(QStringLiteral("ctrl_IP")).toString());
        else
            text = text.arg(QString(), QString()).trimmed();
    }

    const QString place = answerKey(table, row);
    const auto given = m_answers.constFind(place);
    if (given != m_answers.constEnd()) {
        setStatus(given.value());
        return given.value() != OVERWRITE_CANCEL;
    }
    if (GenericDataBase::isInTransaction(m_destDb)) {
        // Asked once the transaction is rolled back (doTransfert); false unwinds the copy up to there.
        m_sPendingQuestion = text;
        m_sPendingKey = place;
        return false;
    }
    return waitForAnswer(text);
}

bool OptnDbImportExport::waitForAnswer(const QString& question)
{
    std::unique_lock<std::mutex> lock(m_answerMutex);
    m_bAnswered = false;
    lock.unlock();
    emit sg_overwriteRequest(question);
    lock.lock();
    // The answer comes from the GUI thread; a thread asked to end takes it as Cancel.
    while (!m_bAnswered) {
        if (QThread::currentThread()->isInterruptionRequested()) {
            m_eOverwriteStatus = OVERWRITE_CANCEL;
            break;
        }
        m_answerCondition.wait_for(lock, std::chrono::milliseconds(100));
    }
    lock.unlock();
    return status() != OVERWRITE_CANCEL;
}

QString OptnDbImportExport::answerKey(const QString& table, const QSqlRecord& row) const
{
    QStringList parts{table};
    for (const QString& key : m_keyColumns.value(table))
        parts << row.value(key).toString();
    return parts.join(QChar(0x1f));
}

void OptnDbImportExport::restartCopy()
{
    m_iSrcCtrlId = 0;
    m_iDestCtrlId = 0;
    m_destCtrlIds.clear();
    m_destHadRows.clear();
    m_writes.clear();
    clearCounters(0);
}

bool OptnDbImportExport::countItems(const QString& table, const QString& condition, const Bindings& bindings)
{
    const auto counted = m_countedTables.constFind(table);
    if (counted == m_countedTables.constEnd())
        return true;
    QSqlQuery query(m_srcDb);
    query.setForwardOnly(true);
    bool ok = query.prepare(QStringLiteral("SELECT COUNT(*) FROM ") + sourceTable(table) + condition);
    if (ok) {
        for (const auto& binding : bindings)
            query.bindValue(binding.first, binding.second);
        ok = query.exec();
    }
    if (!ok) {
        IE_LOG_SQL_ERROR(query);
        return false;
    }
    if (query.next()) {
        const int count = query.value(0).toInt();
        m_nbDataCount[counted.value()] = count;
        emit sg_nbDataCountChange(static_cast<TypeImportExportTable>(counted.value()), count);
    }
    return true;
}

bool OptnDbImportExport::getFirstRecord(QSqlDatabase& db, const QString& table, const QString& condition,
                                        QSqlRecord& row, const Bindings& bindings)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const QString schema = &db == &m_destDb ? m_destSchema : m_srcSchema;
    bool ok = query.prepare(QStringLiteral("SELECT * FROM ") + ieQuotedIdentifier(schema) + QLatin1Char('.') + table
                            + condition);
    if (ok) {
        for (const auto& binding : bindings)
            query.bindValue(binding.first, binding.second);
        ok = query.exec() && query.next();
    }
    if (!ok) {
        IE_FAILURE(QStringLiteral("SQL Error : ") + query.lastError().text());
        return false;
    }
    row = query.record();
    return true;
}

bool OptnDbImportExport::cleanTable(QSqlDatabase& db, const QString& table)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("DELETE FROM ") + table)) {
        IE_LOG_SQL_ERROR(query);
        return false;
    }
    return true;
}

bool OptnDbImportExport::cleanPlacementTables(QSqlDatabase& db)
{
    return cleanTable(db, kIeWorkingAreaTable) && cleanTable(db, kIeAssemblyLineTable)
           && cleanTable(db, kIeFactoryTable);
}

// ---- Writes ----

bool OptnDbImportExport::checkColumns(const QString& table, const QSqlRecord& row)
{
    auto known = m_destColumns.find(table);
    if (known == m_destColumns.end()) {
        QStringList names;
        QSqlQuery info(m_destDb);
        if (!info.exec(QStringLiteral("PRAGMA ") + ieQuotedIdentifier(m_destSchema) + QStringLiteral(".table_info(")
                       + table + QLatin1Char(')'))) {
            IE_LOG_SQL_ERROR(info);
            return false;
        }
        while (info.next())
            names.append(info.value(1).toString().toLower());
        known = m_destColumns.insert(table, names);
    }
    for (int i = 0; i < row.count(); ++i) {
        if (!known.value().contains(row.fieldName(i).toLower())) {
            IE_FAILURE(QStringLiteral("SQL Error : ") + table + QStringLiteral(" has no column ")
                       + ieLoggedName(row.fieldName(i)));
            return false;
        }
    }
    return true;
}

OptnDbImportExport::PreparedWrite* OptnDbImportExport::preparedWrite(const QString& table, const QSqlRecord& layout)
{
    QStringList columns;
    for (int i = 0; i < layout.count(); ++i)
        columns.append(layout.fieldName(i));
    for (const auto& candidate : m_writes) {
        if (candidate->table == table && candidate->columns == columns)
            return candidate.get();
    }
    auto made = std::make_unique<PreparedWrite>();
    made->table = table;
    made->columns = columns;
    const QString controllerColumn = m_ctrlIdColumns.value(table);
    QStringList quoted;
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i) {
        quoted.append(ieQuotedIdentifier(columns.at(i)));
        marks.append(QStringLiteral("?"));
        if (!controllerColumn.isEmpty() && columns.at(i).compare(controllerColumn, Qt::CaseInsensitive) == 0)
            made->controllerField = i;
    }
    made->insert.reset(new QSqlQuery(m_destDb));
    if (!made->insert->prepare(QStringLiteral("INSERT OR REPLACE INTO ") + destTable(table) + QStringLiteral(" (")
                               + quoted.join(QLatin1Char(',')) + QStringLiteral(") VALUES (")
                               + marks.join(QLatin1Char(',')) + QLatin1Char(')'))) {
        IE_LOG_SQL_ERROR(*made->insert);
        return nullptr;
    }
    // Rows of the same key are replaced in a table whose key the schema does not enforce; not needed while the
    // destination's table was empty when the job began.
    auto hadRows = m_destHadRows.find(table);
    if (hadRows == m_destHadRows.end()) {
        QSqlQuery any(m_destDb);
        const bool some = any.exec(QStringLiteral("SELECT EXISTS ( SELECT 1 FROM ") + destTable(table)
                                   + QStringLiteral(" )"))
                          && any.next() && any.value(0).toInt() == 1;
        hadRows = m_destHadRows.insert(table, some);
    }
    if (ieKeyIsNoConstraint(table) && hadRows.value()) {
        QStringList terms;
        for (const QString& key : m_keyColumns.value(table)) {
            const int field = layout.indexOf(key);
            if (field < 0) {
                IE_FAILURE(QStringLiteral("SQL Error : ") + table + QStringLiteral(" rows without ") + key);
                return nullptr;
            }
            terms.append(ieQuotedIdentifier(key) + QStringLiteral(" IS ?"));
            made->removeFields.append(field);
        }
        made->remove.reset(new QSqlQuery(m_destDb));
        if (!made->remove->prepare(QStringLiteral("DELETE FROM ") + destTable(table) + QStringLiteral(" WHERE ")
                                   + terms.join(QStringLiteral(" AND ")))) {
            IE_LOG_SQL_ERROR(*made->remove);
            return nullptr;
        }
    }
    m_writes.push_back(std::move(made));
    return m_writes.back().get();
}

bool OptnDbImportExport::writeRow(PreparedWrite& write, const QSqlRecord& row)
{
    const QVariant controller(m_iDestCtrlId);
    if (write.remove) {
        for (int i = 0; i < write.removeFields.size(); ++i) {
            const int field = write.removeFields.at(i);
            write.remove->bindValue(i, field == write.controllerField ? controller : row.value(field));
        }
        if (!write.remove->exec()) {
            IE_LOG_SQL_ERROR(*write.remove);
            return false;
        }
    }
    for (int i = 0; i < write.columns.size(); ++i)
        write.insert->bindValue(i, i == write.controllerField ? controller : row.value(i));
    if (!write.insert->exec()) {
        IE_LOG_SQL_ERROR(*write.insert);
        return false;
    }
    return true;
}

// ---- Counters, status and names ----

void OptnDbImportExport::setCurrentTable(const QString& table)
{
    m_eCurrentTable = m_countedTables.value(table, -1);
}

void OptnDbImportExport::clearCounters(int from)
{
    for (int type = from; type < TABLE_COUNT; ++type) {
        m_nbDataCount[type] = -1;
        m_nbData[type] = 0;
    }
    m_eCurrentTable = -1;
}

void OptnDbImportExport::countHandledRecord()
{
    if (m_eCurrentTable == -1)
        return;
    ++m_nbData[m_eCurrentTable];
    emit sg_nbDataChange(static_cast<TypeImportExportTable>(m_eCurrentTable), m_nbData[m_eCurrentTable]);
}

int OptnDbImportExport::status()
{
    // A stop asked ends the job: neither the job's slot, an answer given after it nor a table's own rule undoes it.
    if (m_endCause.load() == kStopAsked || (m_pOutsideStatus && m_pOutsideStatus->load() == OVERWRITE_CANCEL))
        m_eOverwriteStatus = OVERWRITE_CANCEL;
    return m_eOverwriteStatus.load();
}

void OptnDbImportExport::setStatus(int value)
{
    m_eOverwriteStatus = value;
}

QString OptnDbImportExport::sourceTable(const QString& table) const
{
    return ieQuotedIdentifier(m_srcSchema) + QLatin1Char('.') + table;
}

QString OptnDbImportExport::destTable(const QString& table) const
{
    return ieQuotedIdentifier(m_destSchema) + QLatin1Char('.') + table;
}

#undef IE_LOG_SQL_ERROR

#include "moc_OptnDbImportExport.cpp"
