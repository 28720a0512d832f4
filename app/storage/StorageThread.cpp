#include "storage/StorageThread.h"

#include "database/Datas.h"
#include "database/HeldFileWait.h"
#include "database/SqlStatements.h"
#include "database/StorageStatements.h"
#include "database/StoredForms.h"
#include "serialization/ISerializerFactory.h"
#include "serialization/factory/SerializerFactory.h"
#include "storage/CompressionStage.h"
#include "storage/StorageStack.h"
#include "storage/StorageWakeRelay.h"
#include "transferbase/TransferContext.h"
#include "transferbase/ContextErrorTexts.h"
#include "transferbase/TransferMetaTypes.h"
#include "utils/FreeDisk.h"
#include "utils/ThreadJoin.h"
#include "utils/UncleanedPath.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

namespace {
const char* const kStorageThreadUnit = "StorageThread";
// The commits tried at the end of a run before its transaction is given up.
constexpr int kRunEndCommitAttempts = 3;

// The first four bytes of a count payload, least significant first; 0 for a shorter payload.
int countPayload(const QByteArray& data)
{
    if (data.size() < 4)
        return 0;
    return static_cast<int>(quint32(uchar(data.at(0))) | (quint32(uchar(data.at(1))) << 8)
                            | (quint32(uchar(data.at(2))) << 16) | (quint32(uchar(data.at(3))) << 24));
}

// A text payload: UTF-8 up to the first NUL byte.
QString textPayload(const QByteArray& data)
{
    const int zero = data.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? data : data.left(zero));
}

QStringList pathPayload(const QByteArray& data)
{
    QStringList list;
    QDataStream stream(data);
    stream >> list;
    return list;
}

QString phase(const char* key)
{
    return QObject::tr(key);
}

const QStringList kApColumns = {QStringLiteral("ap_cUniqueIdentifier"),
                                QStringLiteral("ap_num"),
                                QStringLiteral("ap_name"),
                                QStringLiteral("ap_date"),
                                QStringLiteral("ap_tightCode1"),
                                QStringLiteral("ap_tightCode2"),
                                QStringLiteral("ap_tightCode3"),
                                QStringLiteral("ap_tightCode4"),
                                QStringLiteral("ap_tightCode5"),
                                QStringLiteral("ap_tightCode6"),
                                QStringLiteral("ap_tightCode7"),
                                QStringLiteral("ap_tightCode8"),
                                QStringLiteral("ap_tightCode9"),
                                QStringLiteral("ap_tightCode10"),
                                QStringLiteral("ap_status"),
                                QStringLiteral("ap_GUIDFirstPart"),
                                QStringLiteral("ap_GUIDSecondPart"),
                                QStringLiteral("ap_markup")};
} // namespace

StorageThread::StorageThread(QObject* parent) : QThread(parent)
{
    ThreadJoin::markEnd(*this);
    // The application object belongs to the GUI thread: each controller type told becomes its property there,
    // in the order told. The receiving function is made here, on the owner's thread, before the thread runs;
    // the thread's signal only carries the number.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        connect(
            this, &StorageThread::sg_controllerType, app,
            [app](int type) { app->setProperty("eControllerType", type); }, Qt::QueuedConnection);
    }
    qRegisterMetaType<sLoadInfo>("sLoadInfo");
    registerTransferMetaTypes();
    // Results, curves and assembly processes arrive in their serialised forms, which need the process's
    // serialisers: made here, once, when nothing made them before.
    SerializerFactory::ensureInstance();
}

StorageThread::~StorageThread()
{
    m_bCanceled = true;
    ThreadJoin::join(*this);
}

QSqlDatabase* StorageThread::database() const
{
    return Datas::getInstance()->getDataBase();
}

QByteArray StorageThread::storedForm(const StorageObject& object)
{
    return object.baStored.isEmpty() ? m_compressor.compress(object.baData) : object.baStored;
}

void StorageThread::run()
{
    APP_DEBUG(kStorageThreadUnit, QString());
    if (!m_pStorageStack) {
        APP_CRITICAL(kStorageThreadUnit, QStringLiteral("Storage stack is empty"));
        return;
    }
    // The run's rows and kept queries stay on the file loaded at its start, whatever file is loaded meanwhile.
    Datas::getInstance()->holdThreadConnection();
    const auto release = qScopeGuard([] { Datas::getInstance()->releaseThreadConnection(); });
    // Deflate at level 9 is about half of this thread's work: done ahead of it, on the objects while they wait in
    // the queue.
    CompressionStage compression(*m_pStorageStack);
    compression.start();
    // What ends the waits reaches them through this one receiver of the run (see StorageWakeRelay).
    StorageWakeRelay wakes(*m_pStorageStack, m_pContext);
    initModels();
    resetLoadInfo();
    m_controllerTools.clear();
    m_bCanceled = false;
    m_bTransferEnded = false;
    m_sStopCause.clear();
    m_sResultsFileGivenUp.clear();
    noteCommitted();
    beginTransaction();
    // A disk already short of room stops the transfer before anything is read.
    checkDiskRoom();

    emit sg_controllerType(-1);
    m_iLastSource = 3;
    m_iLastControllerType = -1;
    m_iControllersSeen = 0;
    m_bControllerRecorded = false;
    m_sinceOthersTurn.start();

    for (;;) {
        const bool canceled = m_pContext && m_pContext->isCanceled();
        const bool finished = !m_pContext || m_pContext->isTransferFinished();
        if (!canceled && transferWriteWaits()) {
            giveWayToTransferWrite(wakes);
            continue;
        }
        if (!canceled && m_pStorageStack->isEmpty() && !finished) {
            waitForWork(wakes);
            continue;
        }
        if (!canceled && !m_pStorageStack->isEmpty()) {
            const StorageObject next = m_pStorageStack->pop();
            // The write lock comes with the first row to write: a mark of the walk keeps nobody from the file.
            if (mayWriteRows(next))
                openTransaction();
            handleObject(next);
            transactionLost();
            if (m_bInTransaction && m_sinceOthersTurn.elapsed() > kBusyCommitIntervalMs) {
                commitTransaction();
                beginTransaction();
                giveWayToOtherWriters(wakes);
                m_sinceOthersTurn.start();
            }
            continue;
        }
        if (canceled || finished)
            break;
    }

    if (hasPendingRows())
        openTransaction();
    storeControllerTools();
    submitToolResult(true);
    submitTighteningResults(true);
    submitAssemblyProcessResults(true);
    // A commit refused for a busy database is tried again (each try waits out the busy time-out); one still
    // refused is rolled back and counted as not stored, so that the connection leaves the run outside any
    // transaction. The last summary is sent once its rows landed or were counted back.
    for (int attempt = 0; attempt < kRunEndCommitAttempts && m_bInTransaction; ++attempt)
        commitTransaction();
    if (m_bInTransaction)
        stopStorage(QStringLiteral("another program kept the results file in %1").arg(resultsFolder()));
    flushUnit(true);
    if (m_pContext)
        emit sg_setErrors(m_pContext->getTransferErrors(), m_pContext->getStorageErrors());
    if (m_bCurveWarning)
        emit sg_warningCurveAndResultCountAreNotTheSame(
            QCoreApplication::translate("StorageThread", "DCT_MOT_WARNING_ALL_CURVES_CANNOT_BE_IMPORTED"));
    releaseModels();
    compression.stop();
    m_pStorageStack->clear();
    if (m_pContext)
        m_pContext->setRetrievedFinished(true);
}

void StorageThread::waitForWork(StorageWakeRelay& wakes)
{
    const auto transferGoesOn = [this] {
        return !transferWriteWaits() && !(m_pContext && (m_pContext->isCanceled() || m_pContext->isTransferFinished()));
    };
    QEventLoop loop;
    bool gathering = false;
    // The relay also passes on what was announced while the thread was busy: only an object in the queue, or an
    // end, a cancel or a write of the transfer, ends the wait (only the latter three the gathering).
    connect(
        &wakes, &StorageWakeRelay::sg_workWake, &loop,
        [&] {
            if (!transferGoesOn() || (!gathering && !m_pStorageStack->isEmpty()))
                loop.quit();
        },
        Qt::DirectConnection);
    bool idle = false;
    QTimer idleTimer;
    if (m_bDirty || m_bInTransaction) {
        idleTimer.setSingleShot(true);
        connect(&idleTimer, &QTimer::timeout, &loop, [&loop, &idle] {
            idle = true;
            loop.quit();
        });
        idleTimer.start(kIdleCommitDelayMs);
    }
    // A wake-up announced between the emptiness test and here waits, queued to the relay, until the loop runs.
    if (m_pStorageStack->isEmpty() && transferGoesOn()) {
        APP_DEBUG(kStorageThreadUnit, QStringLiteral("Wait"));
        loop.exec();
        // Woken by the first object after the queue ran dry, the thread lets more of them gather: one that keeps
        // up with the transfer would otherwise be woken for each object, and each wake-up takes the transfer
        // worker's processor for a while. An end, a cancel or a write of the transfer cut the gathering short.
        if (!idle && !m_pStorageStack->isEmpty() && transferGoesOn()) {
            idleTimer.stop();
            gathering = true;
            QTimer::singleShot(kGatherDelayMs, &loop, &QEventLoop::quit);
            loop.exec();
        }
    }
    if (idle && m_pStorageStack->isEmpty()) {
        // Nothing came for a while: the rows written so far are committed, so that the transfer never waits on
        // this thread's write lock to store its controller and unit rows.
        commitTransaction();
        beginTransaction();
    }
}

bool StorageThread::transferWriteWaits() const
{
    return m_pContext && m_pContext->isTransferWriteWaiting()
           && m_pContext->transferWriteTurn() != m_iTransferWriteTurnGiven;
}

void StorageThread::giveWayToTransferWrite(StorageWakeRelay& wakes)
{
    m_iTransferWriteTurnGiven = m_pContext->transferWriteTurn();
    commitTransaction();
    // A commit refused for a busy database keeps the lock: waiting would only keep the transfer waiting too.
    if (m_bInTransaction)
        return;
    beginTransaction();
    QEventLoop loop;
    // Only the end of this wait's write (or of a later one's), or a cancel, ends it: not what the relay passes on
    // of an earlier write.
    connect(
        &wakes, &StorageWakeRelay::sg_writeWake, &loop,
        [this, &loop] {
            if (!m_pContext->isTransferWriteWaiting() || m_pContext->isCanceled()
                || m_pContext->transferWriteTurn() != m_iTransferWriteTurnGiven)
                loop.quit();
        },
        Qt::DirectConnection);
    // Bounded: a transfer that never ends its write would otherwise stop the storage for good.
    QTimer::singleShot(kTransferWriteWaitMs, &loop, &QEventLoop::quit);
    if (m_pContext->isTransferWriteWaiting() && !m_pContext->isCanceled())
        loop.exec();
}

void StorageThread::giveWayToOtherWriters(StorageWakeRelay& wakes)
{
    // A commit refused for a busy database keeps the lock: there is nothing to give way with.
    if (m_bInTransaction || (m_pContext && m_pContext->isCanceled()))
        return;
    QEventLoop loop;
    connect(
        &wakes, &StorageWakeRelay::sg_workWake, &loop,
        [this, &loop] {
            if (m_pContext && m_pContext->isCanceled())
                loop.quit();
        },
        Qt::DirectConnection);
    QTimer::singleShot(kOtherWritersTurnMs, &loop, &QEventLoop::quit);
    loop.exec();
}

void StorageThread::beginTransaction()
{
    // The transaction itself opens with the next row to write (openTransaction): a thread waiting for work, or
    // handling the marks of the walk, holds no lock.
    m_bDirty = false;
}

HeldFileWait::Watch StorageThread::resultsFileWatch()
{
    HeldFileWait::Watch watch;
    if (m_pContext)
        watch = m_pContext->resultsFileWatch();
    watch.stopped = [this] { return m_bCanceled || (m_pContext && m_pContext->isCanceled()); };
    watch.mostBusyTimeouts = HeldFileWait::kHeldFileBusyTimeouts;
    // Told by the stop, with what it counts back, in place of the run's own telling. The run ends at once, before
    // the wait's end is told: a stop the user asks from then on comes after the give-up.
    watch.gaveUp = [this](const QString& file) {
        m_sResultsFileGivenUp = file;
        if (m_pContext)
            m_pContext->setCanceled(true);
    };
    return watch;
}

bool StorageThread::stopsForTheHeldFile()
{
    if (m_sResultsFileGivenUp.isEmpty())
        return false;
    stopStorage(TransferContext::heldFileCause(m_sResultsFileGivenUp));
    m_sResultsFileGivenUp.clear();
    return true;
}

void StorageThread::noteResultsFileWait(qint64 waitedMs)
{
    if (waitedMs <= 0 || !m_pContext)
        return;
    // Before the first unit of a controller, the wait is the controller's the transfer is at.
    if (m_loadInfo.sAddress.isEmpty())
        m_pContext->addResultsFileWait(waitedMs, -1, m_pContext->getCurrentControllerName(),
                                       m_pContext->getCurrentControllerAddress());
    else
        m_pContext->addResultsFileWait(waitedMs, m_loadInfo.iTuId, m_loadInfo.sControllerName, m_loadInfo.sAddress);
}

void StorageThread::openTransaction()
{
    if (m_bInTransaction || stopped())
        return;
    QSqlDatabase* db = database();
    if (!db || !checkDiskRoom())
        return;
    // The write lock is taken at the start: a transaction that has only read cannot wait for the transfer's
    // writes on another connection (SQLite refuses it at once to avoid a deadlock), so its next insert would
    // fail as "database is locked". Begun this way, each side waits out the other's short writes; a lock that
    // another program keeps longer than the busy time-out is waited for.
    QSqlQuery begin(*db);
    qint64 waitedMs = 0;
    m_bInTransaction = HeldFileWait::run(
        *db, [&begin] { return begin.exec(StorageStatements::beginWriting()); }, [&begin] { return begin.lastError(); },
        resultsFileWatch(), waitedMs);
    noteResultsFileWait(waitedMs);
    if (!m_bInTransaction) {
        APP_CRITICAL(kStorageThreadUnit, QStringLiteral("SQL Error ") + begin.lastError().text());
        // Nothing of the objects still to come could be written inside a transaction.
        stopsForTheHeldFile();
    }
}

bool StorageThread::hasPendingRows() const
{
    return (m_pResults && m_pResults->size() > 0) || (m_pTools && m_pTools->size() > 0)
           || (m_pApResults && m_pApResults->size() > 0) || !m_pendingCurves.isEmpty() || !m_controllerTools.isEmpty();
}

bool StorageThread::mayWriteRows(const StorageObject& object) const
{
    switch (object.eType) {
    case 0:
    case 2:
    case 11:
    case STORAGE_TU_PARAMETERS:
    case STORAGE_CONTROLLER_BEGIN:
    case STORAGE_TU_COUNT:
    case STORAGE_CONTROLLER_PATH_STORED:
    case STORAGE_CONTROLLER_PATH_GIVEN:
    case STORAGE_CONTROLLER_TYPE:
    case STORAGE_CONTROLLER_WORKGROUP:
    case STORAGE_PSET_TARGET:
    case STORAGE_AP_RESULT_TARGET:
    case STORAGE_CURVE_TARGET:
    case STORAGE_CONNECTION_ERROR:
    case STORAGE_CONTROLLER_ADDRESS:
    case STORAGE_RETRIEVED_COUNT:
        return false;
    case STORAGE_NEXT_CONTROLLER:
    case STORAGE_NEW_TU:
    case STORAGE_UPDATED_TU:
    case STORAGE_RESULT_TARGET:
        // These write the rows still waiting in the batches, and nothing of their own.
        return hasPendingRows();
    default:
        return true;
    }
}

void StorageThread::commitTransaction()
{
    if (!m_bInTransaction)
        return;
    QSqlDatabase* db = database();
    qint64 waitedMs = 0;
    // Another program reading the file keeps the commit from writing it: the commit waits until the read ends.
    const bool committed = !db
                           || HeldFileWait::run(
                               *db, [db] { return db->commit(); }, [db] { return db->lastError(); }, resultsFileWatch(),
                               waitedMs);
    noteResultsFileWait(waitedMs);
    if (!committed) {
        const QSqlError error = db->lastError();
        APP_CRITICAL(kStorageThreadUnit, QStringLiteral("SQL Error ") + error.text());
        // A commit whose wait was given up: the rows it held are rolled back and counted as not stored, and the
        // transfer ends, so that nothing lands above them and the next update reads them again.
        if (stopsForTheHeldFile())
            return;
        // A commit refused for a busy database leaves the transaction open: the thread stays in it and its rows
        // go with the next commit, instead of every later BEGIN failing inside it and the rows being lost. Any
        // other refusal (SQLite rolled the transaction back, or the file cannot be written) ends the storage.
        if (!RowBatch::endsWriting(error) && GenericDataBase::isInTransaction(*db))
            return;
        stopStorage(writeFailure(error));
        return;
    }
    m_bInTransaction = false;
    m_bDirty = false;
    noteCommitted();
}

QString StorageThread::resultsDiskFolder() const
{
    QSqlDatabase* db = database();
    if (!db)
        return QString();
    // Where SQLite writes the file: the folder of the file its links lead to (a results file that is itself a link
    // to one on another disk), where the system resolves it (a ".." after a link to a folder leads above the link's
    // target), not the folder that its name or a cleaned name shows; told by its real path where it is there.
    const QString folder = UncleanedPath::folderThroughLinks(db->databaseName());
    const QString real = QFileInfo(folder).canonicalFilePath();
    return real.isEmpty() ? folder : real;
}

QString StorageThread::resultsFolder() const
{
    return QDir::toNativeSeparators(resultsDiskFolder());
}

bool StorageThread::checkDiskRoom()
{
    if (stopped())
        return false;
    QSqlDatabase* db = database();
    if (!db)
        return true;
    QString text;
    if (FreeDisk::hasRoom(QStringLiteral("transfer"), resultsDiskFolder(), kDiskMarginBytes, text))
        return true;
    stopStorage(text);
    return false;
}

QString StorageThread::writeFailure(const QSqlError& error) const
{
    // The cause as the user can act on it: a disk without room is named so, with the folder.
    QString text;
    QSqlDatabase* db = database();
    const bool room = !db || FreeDisk::hasRoom(QStringLiteral("transfer"), resultsDiskFolder(), kDiskMarginBytes, text);
    // A statement's error tells a full disk by its code (SQLITE_FULL): its text may be a trigger's own, with any
    // word in it. A refused commit comes without a code, and then SQLite's text tells it.
    bool number = false;
    const int code = error.nativeErrorCode().toInt(&number) & 0xff;
    const bool full = number ? code == 13 : error.text().contains(QStringLiteral("full"), Qt::CaseInsensitive);
    if (!room || full)
        return QStringLiteral("the disk is full in %1 (%2)").arg(resultsFolder(), error.text());
    return QStringLiteral("the results file in %1 could not be written (%2)").arg(resultsFolder(), error.text());
}

bool StorageThread::stopsStorage(const QSqlError& error)
{
    if (stopped())
        return true;
    if (RowBatch::endsWriting(error)) {
        stopStorage(writeFailure(error));
        return true;
    }
    return transactionLost(error);
}

bool StorageThread::transactionLost(const QSqlError& cause)
{
    QSqlDatabase* db = database();
    if (stopped() || !m_bInTransaction || !db || GenericDataBase::isInTransaction(*db))
        return stopped();
    // SQLite rolled the transaction back (a full disk, an I/O error within a statement, a trigger of the file that
    // raised ROLLBACK). The statement's own error tells why: the connection's is that of its last transaction
    // command, empty here.
    stopStorage(writeFailure(cause.type() != QSqlError::NoError ? cause : db->lastError()));
    return true;
}

void StorageThread::stopStorage(const QString& cause)
{
    if (stopped())
        return;
    // The run ends here, before the rollback (which may take a while on a full disk): a stop the user asks during
    // it finds the run ended, and the summary tells this cause rather than the stop.
    if (m_pContext)
        m_pContext->setCanceled(true);
    if (m_stopHook)
        m_stopHook();
    QSqlDatabase* db = database();
    if (db && GenericDataBase::isInTransaction(*db))
        db->rollback();
    m_bInTransaction = false;
    m_bDirty = false;
    m_sStopCause = cause;
    APP_CRITICAL(kStorageThreadUnit, QStringLiteral("Storage stopped: ") + m_sStopCause);
    // What the rolled-back transaction and the pending rows held is not counted as stored (the summary shows the
    // results stored less the result errors: the lost ones are told by the cause, not as errors of their own).
    // The errors since the last commit go too: their results are read again with the others.
    m_loadInfo.iResultsStored = m_committedInfo.iResultsStored;
    m_loadInfo.iResultErrors = m_committedInfo.iResultErrors;
    const auto curvesStored = [](const sLoadInfo& info) {
        return info.iCurvesHandled - info.iCurveErrors - info.iCurvesMissing;
    };
    m_loadInfo.iCurveErrors += curvesStored(m_loadInfo) - curvesStored(m_committedInfo);
    const auto psetsStored = [](const sLoadInfo& info) {
        return info.iPsetsHandled - info.iPsetErrors - info.iPsetsMissing;
    };
    m_loadInfo.iPsetErrors += psetsStored(m_loadInfo) - psetsStored(m_committedInfo);
    m_loadInfo.iApStored = m_committedInfo.iApStored;
    if (m_pResults)
        m_pResults->clear();
    if (m_pTools)
        m_pTools->clear();
    if (m_pApResults)
        m_pApResults->clear();
    m_pendingResultKeys.clear();
    m_pendingResultGuids.clear();
    m_pendingCurves.clear();
    m_uiPendingResultBytes = 0;
    m_controllerTools.clear();
    noteCommitted();
    if (m_pContext) {
        m_pContext->addTransferError(ContextError(
            TRANSFER_ERROR_RESULTS_NOT_STORED, m_loadInfo.iTuId,
            m_loadInfo.sAddress.isEmpty() ? m_pContext->getCurrentControllerName() : m_loadInfo.sControllerName,
            m_loadInfo.sAddress.isEmpty() ? m_pContext->getCurrentControllerAddress() : m_loadInfo.sAddress,
            m_sStopCause));
    }
}

void StorageThread::noteCommitted()
{
    m_committedInfo = m_loadInfo;
    if (m_pResults)
        m_committedInfo.iResultsStored -= m_pResults->size();
    if (m_pApResults)
        m_committedInfo.iApStored -= m_pApResults->size();
    // The curves that wait with their results are not in the file either.
    m_committedInfo.iCurvesHandled -= m_pendingCurves.size();
}

void StorageThread::resetUnitCounters()
{
    m_loadInfo.resetCounters();
    noteCommitted();
}

void StorageThread::resetLoadInfo()
{
    m_loadInfo = sLoadInfo();
}

void StorageThread::flushUnit(bool force)
{
    if (m_loadInfo.iTuId == -1 && !force)
        return;
    submitToolResult(true);
    submitTighteningResults(true);
    submitAssemblyProcessResults(true);
    storeControllerTools();
    // The summary counts what the file holds: the unit's rows are committed (or counted back) first.
    commitTransaction();
    beginTransaction();
    if (m_bControllerRecorded || m_iControllersSeen == 0)
        emit sg_addUnitInfo(m_loadInfo);
}

void StorageThread::endOfUnit()
{
    // The end of a tightening unit: what it stored becomes permanent; a crash later loses nothing of it.
    commitTransaction();
    beginTransaction();
}

void StorageThread::handleObject(const StorageObject& object)
{
    if (object.eSource != m_iLastSource) {
        if (object.eSource == STORAGE_SOURCE_ETHERNET)
            emit sg_DownloadFromNetWork();
        else if (object.eSource == STORAGE_SOURCE_BERTH)
            emit sg_DownloadFromBerth();
    }
    m_iLastSource = object.eSource;
    // After the storage stopped, what still comes is neither stored nor counted.
    if (stopped()) {
        if (object.eType == STORAGE_RESULT || object.eType == STORAGE_CURVE || object.eType == STORAGE_PSET
            || object.eType == STORAGE_AP_RESULT || object.eType == STORAGE_UNREAD_RECORDS
            || object.eType == STORAGE_CURVE_NOT_FOUND || object.eType == STORAGE_PSET_NOT_FOUND)
            return;
    }

    switch (object.eType) {
    // The reserved codes 0, 2 and 11 have no name.
    case 0:
    case 2:
    case 11:
    case STORAGE_TU_PARAMETERS:
        break;
    case STORAGE_CONTROLLER_BEGIN:
        m_bControllerRecorded = true;
        resetUnitCounters();
        m_loadInfo.iControllerId = object.iId;
        m_loadInfo.iTuId = -1;
        m_loadInfo.sControllerName = textPayload(object.baData);
        emit sg_setControllerName(m_loadInfo.sControllerName);
        break;
    case STORAGE_TU_COUNT:
        emit sg_setTighteningUnitCount(countPayload(object.baData));
        break;
    case STORAGE_CONTROLLER_PATH_STORED:
        m_loadInfo.slStoredPath = pathPayload(object.baData);
        break;
    case STORAGE_CONTROLLER_PATH_GIVEN:
        m_loadInfo.slGivenPath = pathPayload(object.baData);
        break;
    case STORAGE_CONTROLLER_TYPE: {
        const int type = countPayload(object.baData);
        m_loadInfo.iControllerType = type;
        if (type != m_iLastControllerType) {
            emit sg_controllerType(type);
            APP_DEBUG(kStorageThreadUnit, QStringLiteral("Storage test save controller type = %1").arg(type));
            if ((type >= 0 && type <= 4) || type == 6 || type == 9)
                emit sg_DownloadFromNetWork();
            else if (type == 50 || type == 51)
                emit sg_DownloadFromBerth();
            m_iLastControllerType = type;
        }
        break;
    }
    case STORAGE_CONTROLLER_WORKGROUP:
        m_loadInfo.bWorkgroup = true;
        emit sg_controllerWorkgroup();
        break;
    case STORAGE_NEW_TU:
    case STORAGE_UPDATED_TU:
        submitToolResult(true);
        submitTighteningResults(true);
        submitAssemblyProcessResults(true);
        if (object.eType == STORAGE_UPDATED_TU)
            storeControllerTools();
        flushUnit(false);
        endOfUnit();
        emit sg_setNextTighteningUnit(object.eType == STORAGE_UPDATED_TU);
        resetUnitCounters();
        m_loadInfo.iTuId = object.iTuId;
        break;
    case STORAGE_RESULT_TARGET:
        storeControllerTools();
        emit sg_displayCurrentRetrieve(phase("DCT_MOT_TIGHT_RESULTS"));
        emit sg_displayCurrentRetrieve_Aux(phase("DCT_MOT_TIGHT_RESULTS_RETRIEVED"));
        emit sg_retrieveTarget(countPayload(object.baData));
        break;
    case STORAGE_RESULT:
        storeResult(object);
        break;
    case STORAGE_PSET_TARGET:
        emit sg_displayCurrentRetrieve(phase("DCT_MOT_PSETS"));
        emit sg_displayCurrentRetrieve_Aux(phase("DCT_MOT_PSETS_RETRIEVED"));
        emit sg_retrieveTarget(countPayload(object.baData));
        break;
    case STORAGE_PSET:
    case STORAGE_PSET_NOT_FOUND:
        storePset(object);
        emit sg_setResultRetrievedCount(m_loadInfo.iPsetErrors + m_loadInfo.iPsetsHandled + m_loadInfo.iPsetsMissing);
        break;
    case STORAGE_AP_RESULT_TARGET:
        emit sg_displayCurrentRetrieve(phase("DCT_MOT_ASSEMBLY_PROCESS_RESULTS"));
        emit sg_displayCurrentRetrieve_Aux(phase("DCT_MOT_ASSEMBLY_PROCESS_RESULTS_RETRIEVED"));
        emit sg_retrieveTarget(countPayload(object.baData));
        break;
    case STORAGE_AP_RESULT:
        storeAPResult(object);
        emit sg_setResultRetrievedCount(m_loadInfo.iApErrors + m_loadInfo.iApStored);
        break;
    case STORAGE_CURVE_TARGET:
        emit sg_displayCurrentRetrieve(phase("DCT_MOT_CURVES"));
        emit sg_displayCurrentRetrieve_Aux(phase("DCT_MOT_CURVES_RETRIEVED"));
        emit sg_retrieveTarget(m_loadInfo.iCurvesHandled + m_loadInfo.iCurveErrors + m_loadInfo.iCurvesMissing
                               + countPayload(object.baData));
        break;
    case STORAGE_CURVE:
    case STORAGE_CURVE_NOT_FOUND:
        storeCurve(object);
        emit sg_setResultRetrievedCount(m_loadInfo.iCurvesHandled + m_loadInfo.iCurveErrors
                                        + m_loadInfo.iCurvesMissing);
        break;
    case STORAGE_NEXT_CONTROLLER:
        submitToolResult(true);
        submitTighteningResults(true);
        submitAssemblyProcessResults(true);
        if (m_iControllersSeen > 0)
            flushUnit(true);
        m_bControllerRecorded = false;
        endOfUnit();
        ++m_iControllersSeen;
        emit sg_setNextController();
        m_loadInfo.iTuId = -1;
        m_loadInfo.sAddress = textPayload(object.baData);
        m_loadInfo.slStoredPath.clear();
        m_loadInfo.slGivenPath.clear();
        emit sg_waitForConnection(m_loadInfo.sAddress);
        break;
    case STORAGE_CONNECTION_ERROR:
        emit sg_connectionError();
        break;
    case STORAGE_CONTROLLER_ADDRESS:
        m_loadInfo.sAddress = textPayload(object.baData);
        break;
    case STORAGE_RETRIEVED_COUNT:
        emit sg_setResultRetrievedCount(countPayload(object.baData));
        break;
    case STORAGE_UNREAD_RECORDS:
        storeUnreadRecords(object);
        break;
    default:
        APP_CRITICAL(kStorageThreadUnit, QStringLiteral("Storage object type not managed"));
        break;
    }
}

bool StorageThread::initModels()
{
    APP_DEBUG(kStorageThreadUnit, QString());
    m_uiPendingResultBytes = 0;
    m_pQuery = Datas::getInstance()->createQuery(true);
    if (m_pQuery && !m_pQuery->exec(StorageStatements::cacheSize(kWriteCacheKiB)))
        APP_WARNING(kStorageThreadUnit, QStringLiteral("SQL Error ") + m_pQuery->lastError().text());
    m_pResultExists = Datas::getInstance()->createQuery(true);
    if (m_pResultExists)
        m_pResultExists->prepare(SQL_SELECT_RESULT_EXISTS);
    m_pCurveInsert = Datas::getInstance()->createQuery(true);
    if (m_pCurveInsert)
        m_pCurveInsert->prepare(SQL_INSERT_CURVE);
    m_pendingResultKeys.clear();
    m_pendingResultGuids.clear();
    m_pendingCurves.clear();
    m_refusedResultGuids.clear();
    m_pResults.reset(new RowBatch(QStringLiteral("Result_table"), storedResultColumns()));
    m_pTools.reset(new RowBatch(QStringLiteral("Tools_table"), storedToolColumns()));
    m_pApResults.reset(new RowBatch(QStringLiteral("AssemblyProcessResults_table"), kApColumns));
    if (!m_pQuery)
        APP_CRITICAL(kStorageThreadUnit, QStringLiteral("No results database open"));
    return m_pQuery != nullptr;
}

void StorageThread::releaseModels()
{
    m_pResults.reset();
    m_pTools.reset();
    m_pApResults.reset();
    m_pQuery = nullptr;
    m_pResultExists = nullptr;
    m_pCurveInsert = nullptr;
    m_pendingResultKeys.clear();
    m_pendingResultGuids.clear();
    m_pendingCurves.clear();
    m_refusedResultGuids.clear();
    m_bCurveWarning = false;
    m_bImportFromZip = false;
}

void StorageThread::resetResultTable()
{
    APP_DEBUG(kStorageThreadUnit, QString());
    if (m_pResults)
        m_pResults->clear();
    m_pendingResultKeys.clear();
    m_pendingResultGuids.clear();
    APP_DEBUG(kStorageThreadUnit, QStringLiteral("------------------------------------------"));
}

void StorageThread::resetToolResultTable()
{
    APP_DEBUG(kStorageThreadUnit, QString());
    if (m_pTools)
        m_pTools->clear();
    APP_DEBUG(kStorageThreadUnit, QStringLiteral("size %1").arg(m_pTools ? m_pTools->size() : 0));
    APP_DEBUG(kStorageThreadUnit, QStringLiteral("------------------------------------------"));
}

void StorageThread::resetApResultTable()
{
    APP_DEBUG(kStorageThreadUnit, QString());
    if (m_pApResults)
        m_pApResults->clear();
    APP_DEBUG(kStorageThreadUnit, QStringLiteral("------------------------------------------"));
}

void StorageThread::reportRefusedRows(const QList<QVariant>& numbers, int code, const QString& error, const char* what)
{
    if (!numbers.isEmpty() && m_pContext) {
        m_pContext->addStorageError(ContextError(code, m_loadInfo.iTuId, m_loadInfo.sControllerName,
                                                 m_loadInfo.sAddress,
                                                 QVariant(QVariantList{numbers.first(), numbers.last()})));
    }
    APP_CRITICAL(kStorageThreadUnit, QStringLiteral("Error nothing stored in ") + QLatin1String(what));
    APP_CRITICAL(kStorageThreadUnit, QStringLiteral("SQL Error ") + error);
}

void StorageThread::submitAssemblyProcessResults(bool force)
{
    if (!m_pApResults || (m_pApResults->size() < kApBatchRows && !force))
        return;
    if (stopped()) {
        resetApResultTable();
        return;
    }
    const int n = m_pApResults->size();
    APP_DEBUG(kStorageThreadUnit, QStringLiteral("%1").arg(n));
    QList<QVariant> numbers;
    for (int i = 0; i < n; ++i)
        numbers << m_pApResults->value(m_pApResults->row(i), QStringLiteral("ap_num"));
    QString error;
    QSqlDatabase* db = database();
    const QList<int> refused = db ? m_pApResults->write(*db, error) : QList<int>();
    if (n > 0)
        m_bDirty = true;
    if (!m_pApResults->skipped().isEmpty()) {
        // A trigger of the file skipped them: not stored, and no error of this program.
        APP_WARNING(kStorageThreadUnit, QStringLiteral("%1 assembly process results not stored: the results file "
                                                       "skipped them")
                                            .arg(m_pApResults->skipped().size()));
        m_loadInfo.iApStored -= m_pApResults->skipped().size();
    }
    if (!refused.isEmpty()) {
        m_loadInfo.iApErrors += refused.size();
        m_loadInfo.iApStored -= refused.size();
        QList<QVariant> refusedNumbers;
        for (int index : refused)
            refusedNumbers << numbers.at(index);
        if (!stopsStorage(m_pApResults->lastRefusal()))
            reportRefusedRows(refusedNumbers, 19, error, "assembly process result");
    }
    resetApResultTable();
}

#include "moc_StorageThread.cpp"
