// A program that runs one database maintenance job on the results database of a data folder, so that a test can
// kill it at any point. Arguments: the job, the data folder, the destination (a file, or the archive folder) and
// the pause in milliseconds after each announced step.
//   purge   deletes every result of the default results database (the controller deletion job, with VACUUM);
//   backup  copies the default results database to the destination, then purges it; a database in WAL mode
//           first gets a transaction in its log that no checkpoint takes into the file (LoggedRenumbering.h);
//   export  exports the controller with the lowest identifier of the default results database to the
//           destination (the copy job on a worker thread of its own, as the controllers tree starts it);
//   import  imports the file that the destination names into the default results database (the copy job on a
//           worker thread of its own, every question answered "Yes to All");
//   hold    makes the hidden file that a copy into the destination is written in before it takes its name, and
//           holds it until the standard input closes, as a job of another running program does; announced as the
//           step "held <its path>";
//   unzip   takes the two database files of the controller export zip file that the destination names out into a
//           private folder of the data folder, as the import of such a file does first, and keeps them there
//           until the program exits; announced as the step "extracted <the folder>";
//   archive the archive move of the results older than a month into a new archive file in the destination
//           folder, or into the existing archive file that the destination names (ending in ".db");
//   finish  the finishing of what a killed archive move left in the destination folder, as the start runs it
//           (on a worker thread of its own); it succeeds when nothing is left unfinished there. Its wait for a
//           results file that another program holds is announced as the steps "held" and "free".
//   update  brings the default results database of an older version up to the template's through its copy beside
//           it, as the start updates it (before anything loads the file).
//   erase   erases the default results database (Datas::eraseDBFile); the program kills itself
//           (SIGKILL) at the erase's step that the destination numbers (Datas::EraseStep), announced as the line
//           "killed at <step>".
// The archive's indexes that the move or the finishing makes are announced as the steps "indexes <made> <total>".
// KELVO_CHILD_BUSY_TIMEOUT_MS, when set, is the busy time-out of the job's connections.
// KELVO_CHILD_ARCHIVE_SLICE_RESULTS, when set, sizes the archive's slices, batches and deletions by that count instead
// of by time (OptnDbArchivePace::setFixedSize()), so that the job takes the same steps in every run.
// The kill hook of KillPointVfs.h is installed when its variables are set, so that a test may also kill the job
// at a step of a commit.
// Each progress report of the job is announced on stdout as "step <n> <what>" before the pause, the job's start
// as "begin" and its end as "end <1|0>", each line followed by " @<milliseconds since the begin>". Once the job
// has ended the program waits for its standard input to close, so that a kill may also come after the end; it
// then exits with 0 when the job succeeded, 1 when it failed, 2 on wrong arguments and 3 when the database does
// not load.
#include "base/APIAdapterToConsoleForLoggable.h"
#include "base/APIAdapterToOSForLoggable.h"
#include "base/ProcessLogOutput.h"
#include "database/BackupDBThread.h"
#include "database/DatabaseCopy.h"
#include "database/Datas.h"
#include "database/GenericDataBase.h"
#include "database/HeldFileWait.h"
#include "database/OptnDbDeleteControllers.h"
#include "maintenance/ImportExportTypes.h"
#include "maintenance/OptnDbArchive.h"
#include "maintenance/OptnDbArchiveMove.h"
#include "maintenance/OptnDbArchivePace.h"
#include "maintenance/OptnDbImportExport.h"
#include "maintenance/OptnDbUpdate.h"
#include "transfer/ExportArchive.h"
#include "utils/LockedTemporaryFile.h"

#include "KillPointVfs.h"
#include "LoggedRenumbering.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace {

// The log goes to standard error, so that standard output carries the steps alone.
class LogOnStandardError : public APIAdapterToOSForLoggable {
public:
    bool write(const OMString& record, const int32_t& level) override
    {
        std::string line(APIAdapterToConsoleForLoggable::logLevelName(level));
        line += " | ";
        line.append(record.data(), record.length());
        line += '\n';
        std::fputs(line.c_str(), stderr);
        return true;
    }
};

int g_pauseMs = 0;
std::mutex g_outputMutex;
int g_steps = 0;
QElapsedTimer g_clock;

// Writes the line with the milliseconds since the job began.
void say(const QString& line)
{
    std::lock_guard<std::mutex> lock(g_outputMutex);
    std::fputs(line.toUtf8().constData(), stdout);
    std::fprintf(stdout, " @%lld\n", static_cast<long long>(g_clock.elapsed()));
    std::fflush(stdout);
}

// Called on the job's thread: tells the step, then lets the parent act while the job waits.
void step(const QString& what)
{
    int n = 0;
    {
        std::lock_guard<std::mutex> lock(g_outputMutex);
        n = ++g_steps;
    }
    say(QStringLiteral("step %1 %2").arg(n).arg(what));
    if (g_pauseMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(g_pauseMs));
}

// The purge of the controller deletion job on a worker thread of its own, as the purge dialog runs it.
bool runPurge(QCoreApplication& app)
{
    auto* thread = new QThread;
    auto* job = new OptnDbDeleteControllers;
    job->initFullDelete(true);
    job->moveToThread(thread);
    bool succeeded = false;
    QObject::connect(thread, &QThread::started, job, &OptnDbDeleteControllers::processDelete);
    QObject::connect(
        job, &OptnDbDeleteControllers::sg_recordCount, job, [](int n) { step(QStringLiteral("count %1").arg(n)); },
        Qt::DirectConnection);
    QObject::connect(
        job, &OptnDbDeleteControllers::sg_recordDeleted, job, [](int n) { step(QStringLiteral("deleted %1").arg(n)); },
        Qt::DirectConnection);
    QObject::connect(
        job, &OptnDbDeleteControllers::sg_deleteTerminated, job, [&succeeded](bool success) { succeeded = success; },
        Qt::DirectConnection);
    QObject::connect(job, &OptnDbDeleteControllers::sg_deleteTerminated, thread, &QThread::quit);
    QObject::connect(thread, &QThread::finished, &app, &QCoreApplication::quit);
    thread->start();
    app.exec();
    thread->wait();
    delete job;
    delete thread;
    return succeeded;
}

// The backup followed by the purge, as the results window runs it.
bool runBackup(QCoreApplication& app, const QString& destination)
{
    // The program's own connection stays open until the end: what it commits stays in the log.
    Datas* datas = Datas::getInstance();
    if (datas->getJournalMode() == SQLITE_JOURNAL_MODE_WAL) {
        QSqlDatabase* db = datas->getDataBase();
        QSqlQuery query(*db);
        bool written = db->transaction();
        for (const char* statement : crashtest::kLoggedRenumbering)
            written = written && query.exec(QString::fromLatin1(statement));
        if (!written || !db->commit())
            return false;
        say(QStringLiteral("logged"));
    }
    BackupDBThread backup;
    backup.setBackupParameters(destination, true);
    QObject::connect(
        &backup, &BackupDBThread::sendPercentage, &backup,
        [](int percentage, int) { step(QStringLiteral("copied %1").arg(percentage)); }, Qt::DirectConnection);
    QObject::connect(
        &backup, &BackupDBThread::databasePurged, &backup, [] { step(QStringLiteral("purged")); },
        Qt::DirectConnection);
    QObject::connect(&backup, &QThread::finished, &app, &QCoreApplication::quit);
    backup.start();
    app.exec();
    backup.wait();
    return backup.succeeded() && !backup.purgeFailed();
}

// A copy's progress as steps: each table's count, and every 1000th row of a table.
template <typename Job>
void announceCopy(Job* job)
{
    QObject::connect(
        job, &Job::sg_nbDataCountChange, job,
        [](TypeImportExportTable table, int count) {
            step(QStringLiteral("count %1 %2").arg(static_cast<int>(table)).arg(count));
        },
        Qt::DirectConnection);
    QObject::connect(
        job, &Job::sg_nbDataChange, job,
        [](TypeImportExportTable table, int count) {
            if (count > 0 && count % 1000 == 0)
                step(QStringLiteral("copied %1 %2").arg(static_cast<int>(table)).arg(count));
        },
        Qt::DirectConnection);
}

// A copy job on a worker thread of its own, as the controllers tree starts it, its progress announced and each of its
// questions answered "Yes to All": request asks it (queued) to run; whether its end, told by ended, says it
// succeeded.
using CopyJobEnd = void (OptnDbImportExport::*)(Enum_data_import_overwrite_status, bool);
bool runCopyJob(QCoreApplication& app, CopyJobEnd ended, const std::function<void(OptnDbImportExport*)>& request)
{
    auto* thread = new QThread;
    auto* job = new OptnDbImportExport;
    job->moveToThread(thread);
    bool succeeded = false;
    announceCopy(job);
    QObject::connect(
        job, &OptnDbImportExport::sg_overwriteRequest, job,
        [job](const QString&) { job->onOverwriteAnswer(OVERWRITE_YES_TO_ALL); }, Qt::DirectConnection);
    QObject::connect(
        job, ended, job, [&succeeded](Enum_data_import_overwrite_status, bool success) { succeeded = success; },
        Qt::DirectConnection);
    QObject::connect(job, ended, thread, &QThread::quit);
    QObject::connect(thread, &QThread::finished, &app, &QCoreApplication::quit);
    thread->start();
    request(job);
    app.exec();
    thread->wait();
    delete job;
    delete thread;
    return succeeded;
}

// The export of one controller.
bool runExport(QCoreApplication& app, const QString& destination)
{
    QSqlQuery first(*Datas::getInstance()->getDataBase());
    if (!first.exec(QStringLiteral("SELECT MIN(ctrl_uniqueIdentifier) FROM Controllers_table")) || !first.next())
        return false;
    const int controller = first.value(0).toInt();
    first.finish();
    return runCopyJob(app, &OptnDbImportExport::controllerExportTerminated, [&](OptnDbImportExport* job) {
        QMetaObject::invokeMethod(job, "onExportController", Qt::QueuedConnection, Q_ARG(int, controller),
                                  Q_ARG(QString, destination));
    });
}

// The import of the file into the default results database, as the import dialog starts it.
bool runImport(QCoreApplication& app, const QString& file)
{
    return runCopyJob(app, &OptnDbImportExport::controllerImportTerminated, [&](OptnDbImportExport* job) {
        QMetaObject::invokeMethod(job, "onImportController", Qt::QueuedConnection, Q_ARG(QString, file),
                                  Q_ARG(QStringList, (QStringList{QStringLiteral("Imported"), QStringLiteral("Line"),
                                                                  QStringLiteral("Area")})));
    });
}

// The hidden file of a copy into the destination, held until the standard input closes.
bool runHold(const QString& destination)
{
    QString why;
    const std::unique_ptr<LockedTemporaryFile> file = DatabaseCopy::newFileBeside(destination, why);
    if (!file)
        return false;
    step(QStringLiteral("held ") + file->fileName());
    while (std::fgetc(stdin) != EOF) {}
    return true;
}

// The erase of the default results database, killed at the step killAt (none: no kill).
bool runErase(Datas& datas, const QString& killAt)
{
    bool numbered = false;
    const int at = killAt.toInt(&numbered);
    datas.setEraseHook([numbered, at](Datas::EraseStep step) {
        if (!numbered || step != at)
            return;
        say(QStringLiteral("killed at %1").arg(at));
        std::raise(SIGKILL);
    });
    return datas.eraseDBFile();
}

// The export zip file's databases taken out as its import takes them, into archive.
bool runUnzip(const QString& zipFile, ExportArchive& archive)
{
    if (archive.extract(zipFile) != ExportArchive::ARCHIVE_EXTRACTED)
        return false;
    step(QStringLiteral("extracted ") + archive.folder());
    return true;
}

// The archive move as the automatic archive starts it, the user having said yes: the results older than a
// month of every controller that has any go into a new archive file in the destination folder, named as the
// archive names it, or into the archive file that the destination names, on a worker thread of its own.
bool runArchive(QCoreApplication& app, const QString& destination)
{
    Datas* datas = Datas::getInstance();
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime keepDate = now.addMonths(-1);
    QSqlQuery old(*datas->getDataBase());
    old.prepare(QStringLiteral("SELECT DISTINCT res_cUniqueIdentifier FROM Result_table WHERE res_date < :keep"));
    old.bindValue(QStringLiteral(":keep"), keepDate.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")));
    if (!old.exec())
        return false;
    ListInt controllers;
    while (old.next())
        controllers.append(old.value(0).toInt());
    old.finish();
    auto* thread = new QThread;
    auto* move = new OptnDbArchiveMove(keepDate);
    move->moveToThread(thread);
    announceCopy(move);
    QObject::connect(
        move, &OptnDbArchiveMove::sg_archiveIndexes, move,
        [](int made, int total) { step(QStringLiteral("indexes %1 %2").arg(made).arg(total)); }, Qt::DirectConnection);
    bool succeeded = false;
    QObject::connect(
        move, &OptnDbArchiveMove::controllerExportTerminated, move,
        [&succeeded](Enum_data_import_overwrite_status, bool success) { succeeded = success; }, Qt::DirectConnection);
    QObject::connect(thread, &QThread::finished, &app, &QCoreApplication::quit);
    thread->start();
    // A destination that names a file is an archive file already there.
    const QString file = destination.endsWith(QLatin1String(".db"))
                             ? destination
                             : OptnDbArchive::archiveFileNameFor(destination, datas->getDatabaseLocation(), now);
    QMetaObject::invokeMethod(move, "onArchiveController", Qt::QueuedConnection, Q_ARG(ListInt, controllers),
                              Q_ARG(QString, file));
    app.exec();
    thread->wait();
    delete move;
    delete thread;
    return succeeded;
}

// The start's finishing of the archives that killed moves left in the folder; a wait for the results file that another
// program holds is told as a step ("held", then "free").
bool runFinishing(const QString& folder)
{
    HeldFileWait::Watch heldFile;
    heldFile.told = [](bool held) { step(held ? QStringLiteral("held") : QStringLiteral("free")); };
    const auto indexing = [](int made, int total) { step(QStringLiteral("indexes %1 %2").arg(made).arg(total)); };
    std::unique_ptr<QThread> thread(QThread::create([folder, heldFile, indexing] {
        OptnDbArchiveMove::finishUnfinishedArchives(folder, {}, QString(), heldFile, indexing);
    }));
    thread->start();
    thread->wait();
    return OptnDbArchiveMove::unfinishedArchives(folder).isEmpty();
}

} // namespace

int main(int argc, char** argv)
{
    killpoint::installFromEnvironment();
    static LogOnStandardError logOutput;
    setProcessLogOutput(&logOutput);
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5)
        return 2;
    const QString job = args.at(1);
    qputenv("KELVO_DATA_DIR", args.at(2).toUtf8());
    const QString destination = args.at(3);
    bool numeric = false;
    g_pauseMs = args.at(4).toInt(&numeric);
    if (!numeric || g_pauseMs < 0)
        return 2;

    registerMaintenanceMetaTypes();
    // KELVO_CHILD_BUSY_TIMEOUT_MS: the busy time-out of the job's connections, shortened for a test.
    bool shortened = false;
    const int busyTimeoutMs = qEnvironmentVariableIntValue("KELVO_CHILD_BUSY_TIMEOUT_MS", &shortened);
    if (shortened)
        GenericDataBase::setBusyTimeoutMs(busyTimeoutMs);
    bool fixed = false;
    const int sliceResults = qEnvironmentVariableIntValue("KELVO_CHILD_ARCHIVE_SLICE_RESULTS", &fixed);
    if (fixed)
        OptnDbArchivePace::setFixedSize(sliceResults);
    Datas* datas = Datas::getInstance();
    const bool update = job == QLatin1String("update");
    if (!update && (!datas->loadDataBase() || !datas->connectDataBase() || !datas->initialize()))
        return 3;
    g_clock.start();
    say(QStringLiteral("begin"));
    bool succeeded = false;
    // What the unzip job took out stays until the program exits.
    ExportArchive extracted;
    if (job == QLatin1String("purge")) {
        succeeded = runPurge(app);
    } else if (job == QLatin1String("backup")) {
        succeeded = runBackup(app, destination);
    } else if (job == QLatin1String("export")) {
        succeeded = runExport(app, destination);
    } else if (job == QLatin1String("import")) {
        succeeded = runImport(app, destination);
    } else if (job == QLatin1String("hold")) {
        succeeded = runHold(destination);
    } else if (job == QLatin1String("unzip")) {
        succeeded = runUnzip(destination, extracted);
    } else if (job == QLatin1String("archive")) {
        succeeded = runArchive(app, destination);
    } else if (job == QLatin1String("finish")) {
        succeeded = runFinishing(destination);
    } else if (job == QLatin1String("erase")) {
        succeeded = runErase(*datas, destination);
    } else if (update) {
        succeeded = OptnDbUpdate::updateThroughCopy(Datas::defaultDataBasePath());
    } else {
        Datas::deleteInstance();
        return 2;
    }
    say(QStringLiteral("end %1").arg(succeeded ? 1 : 0));
    // The parent may kill the program here too; it lets it go by closing its standard input.
    while (std::fgetc(stdin) != EOF) {}
    Datas::deleteInstance();
    return succeeded ? 0 : 1;
}
