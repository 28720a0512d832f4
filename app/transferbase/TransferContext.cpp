#include "transferbase/TransferContext.h"

#include "database/GenericDataBase.h"
#include "transferbase/ContextErrorTexts.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <mutex>

namespace {
const char* const kTransferContextUnit = "TransferContext";
} // namespace

TransferContext::TransferContext(QObject* parent) : QObject(parent) {}

TransferContext::~TransferContext() = default;

void TransferContext::setCurrentController(const QString& name, const QString& address)
{
    std::lock_guard<std::mutex> lock(m_controllerMutex);
    m_sCurrentControllerName = name;
    m_sCurrentControllerAddress = address;
}

QString TransferContext::getCurrentControllerName() const
{
    std::lock_guard<std::mutex> lock(m_controllerMutex);
    return m_sCurrentControllerName;
}

QString TransferContext::getCurrentControllerAddress() const
{
    std::lock_guard<std::mutex> lock(m_controllerMutex);
    return m_sCurrentControllerAddress;
}

void TransferContext::setResultsFileHeld(bool held)
{
    // Counted and told in one step: the signals of two threads leave in the order of their counts, so the last
    // one told is the file's state.
    std::lock_guard<std::mutex> lock(m_resultsFileWaitsMutex);
    const int before = held ? m_iResultsFileWaits++ : m_iResultsFileWaits--;
    if ((held && before == 0) || (!held && before == 1))
        emit sg_resultsFileHeld(held);
}

bool TransferContext::isResultsFileHeld() const
{
    std::lock_guard<std::mutex> lock(m_resultsFileWaitsMutex);
    return m_iResultsFileWaits > 0;
}

HeldFileWait::Watch TransferContext::resultsFileWatch()
{
    HeldFileWait::Watch watch{[this] { return isCanceled(); }, [this](bool held) { setResultsFileHeld(held); }};
    watch.mostBusyTimeouts = HeldFileWait::kHeldFileBusyTimeouts;
    watch.gaveUp = [this](const QString& file) {
        failRun(ContextError(TRANSFER_ERROR_RESULTS_NOT_STORED, -1, getCurrentControllerName(),
                             getCurrentControllerAddress(), heldFileCause(file)));
    };
    return watch;
}

QString TransferContext::heldFileCause(const QString& file)
{
    const qint64 seconds = (qint64(HeldFileWait::kHeldFileBusyTimeouts) * GenericDataBase::busyTimeoutMs() + 999)
                           / 1000;
    return QStringLiteral("another program held the results file %1 for more than %2 s")
        .arg(QDir::toNativeSeparators(file))
        .arg(seconds);
}

void TransferContext::addResultsFileWait(qint64 waitedMs, int tighteningUnit, const QString& name,
                                         const QString& address)
{
    if (waitedMs <= 0)
        return;
    APP_WARNING(kTransferContextUnit, QStringLiteral("Another program held the results file for %1 ms").arg(waitedMs));
    const qint64 seconds = (waitedMs + 999) / 1000;
    addTransferError(ContextError(TRANSFER_WARNING_RESULTS_FILE_HELD, tighteningUnit, name, address,
                                  QVariant(static_cast<int>(seconds))));
}

void TransferContext::addTransferError(const ContextError& error)
{
    std::lock_guard<std::mutex> lock(m_transferErrorsMutex);
    appendTransferError(error);
}

void TransferContext::appendTransferError(const ContextError& error)
{
    // The storage thread and the transfer's look-ups may both end the run for one held file (or the one stop after
    // the other's cancel): the results of a controller not stored are told once a run, the first telling kept.
    if (error.getCode() == TRANSFER_ERROR_RESULTS_NOT_STORED
        && std::any_of(m_transferErrors.cbegin(), m_transferErrors.cend(), [&error](const ContextError& told) {
               return told.getCode() == TRANSFER_ERROR_RESULTS_NOT_STORED
                      && told.getControllerAddress() == error.getControllerAddress();
           }))
        return;
    m_transferErrors.append(error);
}

void TransferContext::failRun(const ContextError& error)
{
    // One step under the errors' mutex, which stopFirst takes too: a stop finds the run either going on or ended
    // with the failure told, and whoever sees the cancel (the storage thread hands the errors over as it ends) finds
    // the failure among the errors.
    {
        std::lock_guard<std::mutex> lock(m_transferErrorsMutex);
        appendTransferError(error);
        m_bCanceled = true;
    }
    if (m_failRunHook)
        m_failRunHook();
    emit sg_canceled();
}

void TransferContext::addStorageError(const ContextError& error)
{
    std::lock_guard<std::mutex> lock(m_storageErrorsMutex);
    m_storageErrors.append(error);
}

QList<ContextError> TransferContext::getTransferErrors() const
{
    std::lock_guard<std::mutex> lock(m_transferErrorsMutex);
    return m_transferErrors;
}

QList<ContextError> TransferContext::getStorageErrors() const
{
    std::lock_guard<std::mutex> lock(m_storageErrorsMutex);
    return m_storageErrors;
}

void TransferContext::clearErrors()
{
    {
        std::lock_guard<std::mutex> lock(m_transferErrorsMutex);
        m_transferErrors.clear();
    }
    std::lock_guard<std::mutex> lock(m_storageErrorsMutex);
    m_storageErrors.clear();
}

void TransferContext::setCanceled(bool canceled)
{
    m_bCanceled = canceled;
    if (canceled)
        emit sg_canceled();
}

bool TransferContext::stopFirst()
{
    {
        std::lock_guard<std::mutex> lock(m_transferErrorsMutex);
        bool canceled = false;
        if (!m_bCanceled.compare_exchange_strong(canceled, true))
            return false;
    }
    emit sg_canceled();
    return true;
}

void TransferContext::setTransferFinished(bool finished)
{
    m_bTransferFinished = finished;
    if (finished)
        emit sg_transferFinished();
}

void TransferContext::setTransferWriteWaiting(bool waiting)
{
    if (waiting)
        ++m_iTransferWriteTurn;
    m_bTransferWriteWaiting = waiting;
    if (waiting)
        emit sg_transferWriteWaiting();
    else
        emit sg_transferWriteDone();
}

void TransferContext::setRetrievedFinished(bool finished)
{
    m_bRetrieveFinished = finished;
    if (finished)
        emit sg_retrieveFinished();
}

void TransferContext::setUpdateAccepted(bool accepted)
{
    m_bUpdateAccepted = accepted;
    m_bUpdateAnswered = true;
    if (sender() && sender() == QCoreApplication::instance())
        emit sg_updateControllerAnswer();
}

#include "moc_TransferContext.cpp"
