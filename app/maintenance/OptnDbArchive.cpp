#include "maintenance/OptnDbArchive.h"

#include "database/Datas.h"
#include "maintenance/OptnDbArchiveMove.h"
#include "utils/AppLog.h"
#include "utils/QueuedCall.h"
#include "utils/ThreadJoin.h"
#include "utils/UncleanedPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <algorithm>
#include <memory>

namespace {
const char* const kOptnDbArchiveUnit = "OptnDbArchive";
const QString kStampPattern = QStringLiteral("dd_MM_yyyy_hh_mm_ss");

// res_date holds "yyyy-MM-ddThh:mm:ss" text and is compared as text: the dates are bound in the same form.
QString isoText(const QDateTime& dateTime)
{
    return dateTime.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss"));
}
} // namespace

OptnDbArchive::OptnDbArchive(QObject* parent) : QObject(parent) {}

OptnDbArchive::~OptnDbArchive()
{
    // The check whether anything is due ends with its statement (a program's end interrupts its wait).
    if (m_pCheck) {
        m_pCheck->requestInterruption();
        ThreadJoin::join(*m_pCheck);
    }
    APP_WARNING(kOptnDbArchiveUnit, QStringLiteral("OptnDbArchive"));
}

QString OptnDbArchive::archiveFileNameFor(const QString& folder, const QString& databasePath,
                                          const QDateTime& startTime)
{
    return folder + QStringLiteral("/Archive_") + QFileInfo(databasePath).baseName() + QLatin1Char('_')
           + startTime.toString(kStampPattern) + QStringLiteral(".db");
}

void OptnDbArchive::processArchive()
{
    APP_DEBUG(kOptnDbArchiveUnit, QString());
    m_param.trace();
    m_bStopRequested = false;
    m_bSuccess = true;
    m_bTerminated = false;
    m_bStopped = false;
    m_iMoved = 0;
    m_iLeft = 0;
    m_sFailureReason.clear();
    m_bCheckHeld = false;
    Datas* datas = Datas::getInstance();
    if (datas->getCurrentDbType() == TYPE_DATABASE_ARCHIVE) {
        APP_DEBUG(kOptnDbArchiveUnit, QStringLiteral("Nothing to archive."));
        finish(m_bSuccess);
        return;
    }
    // Whether a result is due is read on a thread of its own, never on the window's: the file may be held by
    // another program for longer than the busy time-out. The run goes on when the answer comes back.
    m_pCheck.reset(QThread::create([this] {
        const bool due = getIsResultToArchive();
        QueuedCall::post(this, [this, due] { onDueChecked(due); });
    }));
    datas->adoptWorker(m_pCheck.get());
    m_pCheck->start();
}

void OptnDbArchive::onDueChecked(bool due)
{
    if (m_pCheck)
        ThreadJoin::join(*m_pCheck);
    m_pCheck.reset();
    // The hold outlasted what the check may wait: whether results are due is not known, which the user is told, also
    // when a stop came after the check gave its wait up.
    if (m_bCheckHeld) {
        m_bSuccess = false;
        m_sFailureReason = QCoreApplication::translate("OptnDbArchive", "DCT_MOT_ARCHIVE_CHECK_FILE_HELD");
        emit sg_archiveFailed();
        finish(m_bSuccess);
        return;
    }
    // Stopped while the check waited for a results file another program held: the run asks nothing.
    if (m_bStopRequested) {
        stopped();
        return;
    }
    if (!due) {
        APP_DEBUG(kOptnDbArchiveUnit, QStringLiteral("Nothing to archive."));
        finish(m_bSuccess);
        return;
    }
    // The question goes to the GUI by a queued connection; the run goes on when its answer arrives.
    m_bDoArchive = false;
    m_bAwaitingAnswer = true;
    emit sg_doArchiveRequest();
}

void OptnDbArchive::onDoArchiveAnswer(bool p_bDoArchive)
{
    if (!m_bAwaitingAnswer)
        return;
    m_bAwaitingAnswer = false;
    m_bDoArchive = p_bDoArchive;
    emit sg_doArchiveAnswer();
    if (!m_bDoArchive) {
        APP_DEBUG(kOptnDbArchiveUnit, QStringLiteral("Archive refused by user."));
        finish(m_bSuccess);
        return;
    }
    startMove();
}

void OptnDbArchive::startMove()
{
    if (m_bStopRequested) {
        stopped();
        return;
    }
    // One keep date for the controller list, the copy and the deletion.
    const QDateTime now = QDateTime::currentDateTime();
    m_keepDate = now.addMonths(-static_cast<int>(m_param.m_uiResultKeep));
    // The controllers are listed by the move on its thread (never on the window's), waiting as the move does for a
    // results file that another program holds; a failure there is the move's, and told.
    m_ctrlListToArchive.clear();
    m_iCurrentOptn = 0;
    // After a run that failed or was stopped, the next one goes on into its archive.
    // One stopped while its indexes were made is still under its unfinished name: the move's finishing names it.
    // The folders compared are where the system resolves them ("link/.." is the folder above the link's target).
    const bool goesOn = !m_sGoOnArchive.isEmpty()
                        && (QFileInfo::exists(m_sGoOnArchive)
                            || QFileInfo::exists(OptnDbArchiveMove::unfinishedName(m_sGoOnArchive)))
                        && QFileInfo(UncleanedPath::folder(m_sGoOnArchive)).canonicalFilePath()
                               == QFileInfo(m_param.m_sArchiveDirectory).canonicalFilePath();
    m_sDBFileName = goesOn ? m_sGoOnArchive
                           : archiveFileNameFor(m_param.m_sArchiveDirectory,
                                                Datas::getInstance()->getDatabaseLocation(), now);

    m_pMoveStop = std::make_shared<std::atomic<bool>>(false);
    auto* move = new OptnDbArchiveMove(m_keepDate, m_pMoveStop);
    move->setListsControllers(true);
    auto* thread = new QThread;
    m_pMoveThread = thread;
    move->moveToThread(thread);
    connect(this, &OptnDbArchive::sg_optnTerminated, thread, &QThread::quit);
    connect(move, &OptnDbArchiveMove::sg_failureReason, this,
            [this](const QString& reason) { m_sFailureReason = reason; });
    connect(move, &OptnDbArchiveMove::sg_movedResults, this, [this](int moved, int left) {
        m_iMoved = moved;
        m_iLeft = left;
    });
    connect(move, &OptnDbArchiveMove::sg_resultsFileHeld, this, &OptnDbArchive::sg_resultsFileHeld);
    connect(move, &OptnDbArchiveMove::sg_archiveFileHeld, this, &OptnDbArchive::sg_archiveFileHeld);
    connect(move, &OptnDbArchiveMove::sg_archiveIndexes, this, &OptnDbArchive::sg_archiveIndexes);
    connect(move, &OptnDbArchiveMove::sg_archiveIndexShare, this, &OptnDbArchive::sg_archiveIndexShare);
    connect(move, &OptnDbArchiveMove::controllerExportTerminated, this, &OptnDbArchive::onControllerExportTerminated);
    connect(move, &OptnDbArchiveMove::sg_nbDataCountChange, this, &OptnDbArchive::sg_nbDataCountChange);
    connect(move, &OptnDbArchiveMove::sg_nbDataChange, this, &OptnDbArchive::sg_nbDataChange);
    // The move deletes itself with its thread, which it ends after its report.
    connect(thread, &QThread::finished, move, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // A quit while the move runs stops it and waits for it before the database closes.
    Datas::getInstance()->adoptWorker(thread);
    thread->start(QThread::InheritPriority);
    // The work goes to the move queued; the connection is removed here at once, so that the move, destroyed on
    // its own thread, is no receiver of this object's.
    connect(this, &OptnDbArchive::sg_processController, move, &OptnDbArchiveMove::onArchiveController);
    emit sg_processController(m_ctrlListToArchive, m_sDBFileName);
    disconnect(this, &OptnDbArchive::sg_processController, move, nullptr);
}

void OptnDbArchive::onControllerExportTerminated(Enum_data_import_overwrite_status status, bool p_bResult)
{
    if (m_iCurrentOptn != 0 || m_bTerminated)
        return;
    m_bSuccess = p_bResult;
    emit sg_optnTerminated(status == OVERWRITE_CANCEL ? false : m_bSuccess);
    // The move has reported and ends its thread: waited for here (briefly), so that the move and its
    // connections to this object are gone before anyone deletes this object.
    if (m_pMoveThread)
        ThreadJoin::join(*m_pMoveThread);
    m_pMoveThread = nullptr;
    m_pMoveStop.reset();
    if (status == OVERWRITE_CANCEL) {
        stopped();
        return;
    }
    if (!m_bSuccess)
        emit sg_archiveFailed();
    finish(m_bSuccess);
}

void OptnDbArchive::stopped()
{
    m_bSuccess = false;
    m_bStopped = true;
    APP_WARNING(kOptnDbArchiveUnit, QStringLiteral("Archiving is stopped during process."));
    finish(m_bSuccess);
}

void OptnDbArchive::finish(bool success)
{
    if (m_bTerminated)
        return;
    m_bTerminated = true;
    emit sg_archiveTerminated(success);
}

QString OptnDbArchive::partialOutcomeText() const
{
    if (m_bSuccess || m_iMoved <= 0)
        return QString();
    const char* key = m_bStopped ? "DCT_MOT_CONTROLLER_ARCHIVE_STOPPED_PART" : "DCT_MOT_CONTROLLER_ARCHIVE_FAILED_PART";
    return QCoreApplication::translate("OptnDbArchive", key)
        .arg(m_iMoved)
        .arg(QDir::toNativeSeparators(m_sDBFileName))
        .arg(m_iLeft);
}

bool OptnDbArchive::getIsResultToArchive()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime archiveDate = now.addMonths(-static_cast<int>(m_param.m_uiResultArchive));
    APP_DEBUG(kOptnDbArchiveUnit, isoText(now) + QStringLiteral(" archive date ") + isoText(archiveDate));
    // Another program's hold of the file is waited for, told as the move's waits are, and given up as theirs are:
    // then whether results are due is not known, which the user is told (never "nothing due").
    HeldFileWait::Watch heldFile;
    QThread* thread = QThread::currentThread();
    heldFile.stopped = [thread] { return thread->isInterruptionRequested(); };
    heldFile.mostBusyTimeouts = OptnDbArchiveMove::kHeldFileBusyTimeouts;
    // Whether a stop was seen as a wait ended (-1: no wait's end told yet): a wait that ended without one was given
    // up, its hold the check's end whatever stop comes while that end is told.
    int stopAtEnd = -1;
    heldFile.told = [this, &stopAtEnd, thread](bool held) {
        if (!held)
            stopAtEnd = thread->isInterruptionRequested() ? 1 : 0;
        emit sg_resultsFileHeld(held);
    };
    const auto stoppedFirst = [&heldFile, &stopAtEnd] { return stopAtEnd >= 0 ? stopAtEnd == 1 : heldFile.stopped(); };
    // The calling thread's connection: its opening waits for the hold as well, for one busy time-out at most. Held
    // from its opening to the answer: a file loaded meanwhile (during that wait) does not replace it under the check.
    Datas* datas = Datas::getInstance();
    QSqlDatabase* db = nullptr;
    HeldFileWait::watchOpening(heldFile, [&db, datas] {
        datas->holdThreadConnection();
        db = datas->getDataBase();
    });
    const auto release = qScopeGuard([datas] { datas->releaseThreadConnection(); });
    if (db == nullptr)
        return false;
    const QSqlError openingError = datas->threadOpeningError();
    if (HeldFileWait::isHeld(openingError)) {
        if (stoppedFirst())
            APP_WARNING(kOptnDbArchiveUnit, QStringLiteral("The check for results to archive was stopped while "
                                                           "another program held the results file."));
        else {
            APP_CRITICAL(kOptnDbArchiveUnit,
                         QStringLiteral("Another program holds the results file: ") + openingError.text());
            m_bCheckHeld = true;
        }
        return false;
    }
    std::unique_ptr<QSqlQuery> query(new QSqlQuery(*db));
    query->setForwardOnly(true);
    query->prepare(QStringLiteral("SELECT 1 FROM Result_table where res_date < :ArchiveDate LIMIT 1"));
    query->bindValue(QStringLiteral(":ArchiveDate"), isoText(archiveDate));
    stopAtEnd = -1;
    if (!runWaitingForTheFile(*db, *query, heldFile)) {
        APP_CRITICAL(kOptnDbArchiveUnit, QStringLiteral("SQL Error : ") + query->lastQuery() + QLatin1Char(' ')
                                             + query->lastError().text());
        if (HeldFileWait::isHeld(query->lastError()) && !stoppedFirst())
            m_bCheckHeld = true;
        return false;
    }
    return query->next() && query->value(0).toInt() == 1;
}

bool OptnDbArchive::runWaitingForTheFile(QSqlDatabase& db, QSqlQuery& query, const HeldFileWait::Watch& heldFile)
{
    qint64 waitedMs = 0;
    const bool passed = HeldFileWait::run(
        db, [&query] { return query.exec(); }, [&query] { return query.lastError(); }, heldFile, waitedMs);
    if (waitedMs > 0)
        APP_WARNING(kOptnDbArchiveUnit,
                    QStringLiteral("Another program held the results file for %1 ms").arg(waitedMs));
    return passed;
}

bool OptnDbArchive::controllersWithResultsBefore(const QDateTime& keepDate, QList<int>& list,
                                                 const HeldFileWait::Watch& heldFile)
{
    QSqlDatabase* db = Datas::getInstance()->getDataBase();
    if (db == nullptr)
        return false;
    std::unique_ptr<QSqlQuery> query(new QSqlQuery(*db));
    query->setForwardOnly(true);
    // The distinct controllers of the results older than the keep date, found by seeks (a DISTINCT of the old
    // results, or a look at each controller's results for an old one, reads a whole index on the GUI thread:
    // seconds at millions of results). The controllers are walked from each to the next, the last step (no next
    // one) standing for the results without a controller; each controller's days of date(res_date) are walked the
    // same way, and a controller is kept when the first of its results of a day, or of those without a day, in the
    // order of their date texts, is old. Every result has one day or none, so no old result is passed over
    // whatever its text.
    query->prepare(QStringLiteral(
        "WITH RECURSIVE c(v) AS (SELECT (SELECT MIN(res_cUniqueIdentifier) FROM Result_table) UNION ALL SELECT "
        "(SELECT MIN(res_cUniqueIdentifier) FROM Result_table WHERE res_cUniqueIdentifier > c.v) FROM c WHERE c.v "
        "IS NOT NULL), d(v, day) AS (SELECT v, (SELECT MIN(date(res_date)) FROM Result_table WHERE "
        "res_cUniqueIdentifier IS c.v) FROM c UNION ALL SELECT v, (SELECT MIN(date(res_date)) FROM Result_table "
        "WHERE res_cUniqueIdentifier IS d.v AND date(res_date) > d.day) FROM d WHERE d.day IS NOT NULL) SELECT v "
        "FROM c WHERE EXISTS (SELECT 1 FROM Result_table WHERE res_cUniqueIdentifier IS c.v AND date(res_date) IS "
        "NULL AND res_date < :NullKeepDate) UNION SELECT v FROM d WHERE d.day IS NOT NULL AND EXISTS (SELECT 1 FROM "
        "Result_table WHERE res_cUniqueIdentifier IS d.v AND date(res_date) = d.day AND res_date < :ResultKeepDate)"));
    query->bindValue(QStringLiteral(":ResultKeepDate"), isoText(keepDate));
    query->bindValue(QStringLiteral(":NullKeepDate"), isoText(keepDate));
    if (!runWaitingForTheFile(*db, *query, heldFile)) {
        APP_CRITICAL(kOptnDbArchiveUnit, QStringLiteral("SQL Error : ") + query->lastQuery() + QLatin1Char(' ')
                                             + query->lastError().text());
        return false;
    }
    QSet<int> controllers;
    while (query->next())
        controllers.insert(query->value(0).toInt());
    list = controllers.values();
    return true;
}

void OptnDbArchive::onStopRequest()
{
    m_bStopRequested = true;
    // The check's wait for a held results file ends at its next look.
    if (m_pCheck)
        m_pCheck->requestInterruption();
    if (m_pMoveStop)
        *m_pMoveStop = true;
    emit sg_stopRequest();
}

QDateTime OptnDbArchive::archiveDateFromFileName(const QString& fileName)
{
    const QString baseName = QFileInfo(fileName).baseName();
    return QDateTime::fromString(baseName.right(19), kStampPattern);
}

void OptnDbArchive::sortArchiveFilesByDate(QStringList& fileNames)
{
    QList<QPair<QDateTime, QString>> dated;
    for (const QString& name : fileNames)
        dated.append(qMakePair(archiveDateFromFileName(name), name));
    std::stable_sort(dated.begin(), dated.end(), [](const auto& a, const auto& b) {
        if (a.first.isValid() != b.first.isValid())
            return a.first.isValid();
        return a.first > b.first;
    });
    fileNames.clear();
    for (const auto& entry : dated)
        fileNames.append(entry.second);
}

#include "moc_OptnDbArchive.cpp"
