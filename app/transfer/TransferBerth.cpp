/*
 * Works through the first entry of m_controllerToRetrieve by a chain of requests: processRequest
 * runs one step, and that step leads to a further request, a finished notice or an error notice.
 * Opening the link is asynchronous, so the chain goes on from the client's signals or from the
 * connection timer. The signal handlers judge an event by m_iCurrentRequest, which is therefore
 * set before the client is called. m_bWaiting and m_bRetried decide whether a discovery report may
 * connect again and whether a failure may start a rescan. setBerthDiscovery belongs before the
 * run, because it also wires these signals.
 */
#include "transfer/TransferBerth.h"

#include "base/RepeatedLogRecords.h"
#include "berth/BerthClient.h"
#include "berth/berthDiscovery.h"
#include "settings/Settings.h"
#include "storage/RetrieverBerthTighteningResult.h"
#include "storage/StorageStack.h"
#include "transferbase/ContextError.h"
#include "transferbase/ContextErrorTexts.h"
#include "transferbase/RequestObject.h"
#include "transferbase/TransferContext.h"

#include <QEventLoop>
#include <QTimer>

namespace {
const char* const kTransferBerthUnit = "TransferBerth";
}

TransferBerth::TransferBerth(CommunicationStack* communicationStack, TransferContext* context,
                             StorageStack* storageStack, ItemRetriever** retrievers, QObject* parent)
    : Transfer(communicationStack, context, storageStack, retrievers, parent),
      m_pBerthClient(new BerthClient(this)),
      m_pConnectionTimer(new QTimer(this))
{
    // Single shot: one attempt gives at most one time-out, and each new attempt has to start the
    // timer again.
    m_pConnectionTimer->setSingleShot(true);
    // The setting is read once, here; a value changed later does not reach this object's timer.
    m_pConnectionTimer->setInterval(Settings::getInstance()->getConnectTimeOut());
    // A canceled run asks nothing more of the discovery's thread: at the program's quit, that thread cancels the
    // run and then waits for this one.
    m_pBerthClient->setCallsGiveUpWhen([context] { return context && context->isCanceled(); });
    // Direct, so onRunCanceled runs in the thread that cancels, even while this object's thread is
    // held inside a client call. A queued call would wait until that call had returned.
    if (context)
        connect(context, &TransferContext::sg_canceled, m_pBerthClient, &BerthClient::onRunCanceled,
                Qt::DirectConnection);
}

// Defined here and not in the header, because destroying the unique_ptr needs the complete
// RepeatedLogRecords type, which the header only declares.
TransferBerth::~TransferBerth() = default;

void TransferBerth::setBerthDiscovery(berthDiscovery* discovery)
{
    // The client gets the pointer even when it is null; only the discovery's own connections
    // depend on it, and connectSourceSignals runs in both cases.
    m_pBerthClient->setBerthDiscovery(discovery);
    if (discovery) {
        // Queued even in one thread: a connection made from onAddBerth changes the station's state again.
        const auto queued = static_cast<Qt::ConnectionType>(Qt::UniqueConnection | Qt::QueuedConnection);
        // Both signals lead to the same slot, so a station that is newly found and one that merely
        // changes state are treated alike; onAddBerth filters by port and state.
        connect(discovery, &berthDiscovery::sg_berthStatusChanged, this, &TransferBerth::onAddBerth, queued);
        connect(discovery, &berthDiscovery::sg_addBerth, this, &TransferBerth::onAddBerth, queued);
    }
    connectSourceSignals();
}

// May be called repeatedly: Qt::UniqueConnection refuses a second identical connection, so no slot
// runs twice for one signal. It works because the slots are member functions; Qt cannot compare
// lambdas.
void TransferBerth::connectSourceSignals()
{
    connect(m_pConnectionTimer, &QTimer::timeout, this, &TransferBerth::onConnectionTimeout, Qt::UniqueConnection);
    // Null when the retriever table is missing or its entry has another type; the connections to
    // the retriever are then left out and the rest still work.
    RetrieverBerthTighteningResult* retriever = resultRetriever();
    if (retriever)
        connect(retriever, &RetrieverBerthTighteningResult::sg_stopReadingResult, m_pBerthClient,
                &BerthClient::onStopReading,
                static_cast<Qt::ConnectionType>(Qt::UniqueConnection | Qt::DirectConnection));
    // Direct, so the error is handled before the failing client call returns. m_iCurrentRequest
    // then still names the step that failed, which onBerthClientError relies on.
    connect(m_pBerthClient, &BerthClient::sg_error, this, &TransferBerth::onBerthClientError,
            static_cast<Qt::ConnectionType>(Qt::UniqueConnection | Qt::DirectConnection));
    // The client tells of the connection from the discovery's status change: always after the request that asked
    // for it has returned.
    connect(m_pBerthClient, &BerthClient::sg_connected, this, &TransferBerth::onBerthClientConnected,
            static_cast<Qt::ConnectionType>(Qt::UniqueConnection | Qt::QueuedConnection));
    connect(m_pBerthClient, &BerthClient::sg_disconnected, this, &TransferBerth::onBerthClientDisconnected,
            static_cast<Qt::ConnectionType>(Qt::UniqueConnection | Qt::QueuedConnection));
    if (retriever) {
        connect(m_pBerthClient, &BerthClient::sg_resultRead, retriever,
                &RetrieverBerthTighteningResult::onBerthClientResultRead, Qt::UniqueConnection);
        // A record that the client steps past is the retriever's to tell (and, in the search, to step past too).
        connect(m_pBerthClient, &BerthClient::sg_recordNotRead, retriever,
                &RetrieverBerthTighteningResult::onBerthClientRecordNotRead,
                static_cast<Qt::ConnectionType>(Qt::UniqueConnection | Qt::DirectConnection));
        connect(m_pBerthClient, &BerthClient::sg_readingRecord, retriever,
                &RetrieverBerthTighteningResult::onBerthClientReadingRecord,
                static_cast<Qt::ConnectionType>(Qt::UniqueConnection | Qt::DirectConnection));
    }
}

// Looked up at each use and not stored. The qobject_cast turns an entry of another class into
// null, so callers have to test the result.
RetrieverBerthTighteningResult* TransferBerth::resultRetriever() const
{
    return m_retrievers
               ? qobject_cast<RetrieverBerthTighteningResult*>(m_retrievers[TRANSFER_ACTION_TIGHTENING_RESULTS])
               : nullptr;
}

void TransferBerth::doTransfer()
{
    // With no tool in the list, the run ends at once, before any run state is set up.
    if (m_controllerToRetrieve.isEmpty()) {
        transferFinished();
        return;
    }
    m_bWaiting = true;
    m_pRepeatedLogRecords.reset(new RepeatedLogRecords);
    // The retriever is reset before the base class starts the run, so that no request meets the
    // state of an earlier one.
    if (RetrieverBerthTighteningResult* retriever = resultRetriever())
        retriever->beginRun();
    Transfer::doTransfer();
}

// Puts the flags back to their idle values: with m_bWaiting false a late discovery report is
// ignored, and with m_bRetried true a late failure starts no rescan. Stopping the timer prevents a
// time-out after the end.
void TransferBerth::transferFinished()
{
    m_pRepeatedLogRecords.reset();
    m_bWaiting = false;
    m_bRetried = true;
    m_pConnectionTimer->stop();
    Transfer::transferFinished();
}

void TransferBerth::processRequest(RequestObject* request)
{
    // Stored before the switch, because client calls made below can raise sg_error directly, and
    // its handler reads this value to decide whether to push a notice.
    m_iCurrentRequest = request->getKind();
    // The meaning depends on the request: for reads and the battery check these are the first and
    // last offsets, with negative values of the first as special cases. Other kinds ignore them.
    const int first = request->getFirstParameter().toInt();
    const int second = request->getSecondParameter().toInt();
    switch (m_iCurrentRequest) {
    case REQUEST_CONTROLLER:
        APP_DEBUG(kTransferBerthUnit, QStringLiteral("Request controller general parameters"));
        readControllerParameter();
        break;
    case REQUEST_RESULT_COUNT:
        APP_DEBUG(kTransferBerthUnit,
                  QStringLiteral("Request tightening result count : ") + QString::number(request->getValue()));
        // Without a retriever nobody would carry the chain on after the count, so the error notice
        // is pushed here.
        if (RetrieverBerthTighteningResult* retriever = resultRetriever())
            retriever->initResultCount(m_pBerthClient);
        else
            pushError(ERROR_CONTROLLER);
        break;
    case REQUEST_READ_RESULTS:
        processTighteningResultRequest(first, second);
        break;
    case REQUEST_TEST_READ:
        processTighteningResultRequestTest(first, second);
        break;
    case REQUEST_NEXT_CONTROLLER:
        APP_DEBUG(kTransferBerthUnit, QStringLiteral("Request connection to controller"));
        requestConnection();
        break;
    case REQUEST_CHECK_BATTERY:
        APP_DEBUG(kTransferBerthUnit, QStringLiteral("Check battery level : ") + QString::number(first)
                                          + QLatin1Char(' ') + QString::number(second));
        checkBatteryLevel(first, second);
        break;
    default:
        APP_CRITICAL(kTransferBerthUnit, QStringLiteral("Case not managed :") + QString::number(m_iCurrentRequest));
        pushError(ERROR_CONTROLLER);
        break;
    }
}

void TransferBerth::requestConnection()
{
    if (m_controllerToRetrieve.isEmpty())
        return;
    const ControllerInfo& controller = m_controllerToRetrieve.first();
    // A fresh attempt may rescan once. The ids go back to -1 so that the ids of the tool before
    // are not used for this one; pushReadRequest, for example, sends iTuId with each read.
    m_bRetried = false;
    m_storageObject.iId = -1;
    m_storageObject.iTuId = -1;
    QString port = controller.m_address;
    // The timer runs before the client is asked, so that a failure it reports at once stops it.
    m_pConnectionTimer->start();
    m_pBerthClient->connection(port, controller.m_serialNumber);
    pushStorage(STORAGE_NEXT_CONTROLLER, port.toUtf8());
}

// Second half of the rescan: when the wanted port reports a connected tool, the client is asked
// again. Reports for other ports, other states, a canceled run or a run that is not waiting are
// dropped.
void TransferBerth::onAddBerth(const berthInfo& berth)
{
    if (m_context->isCanceled() || m_controllerToRetrieve.isEmpty() || !m_bWaiting)
        return;
    ControllerInfo& controller = m_controllerToRetrieve.first();
    if (berth.m_sPortName != controller.m_address || berth.m_iDeviceState != Enum_DEVICE_STATE_TOOL_CONNECT)
        return;
    // Set here too, since a tool can show up without a rescan having been asked for; a failure of
    // this attempt then ends in an error and not in another scan.
    m_bRetried = true;
    // Starting a running timer restarts it, so this attempt has the full interval, whatever the
    // earlier one used up.
    m_pConnectionTimer->start();
    m_pBerthClient->connection(controller.m_address, controller.m_serialNumber);
}

void TransferBerth::onBerthClientConnected()
{
    APP_DEBUG(kTransferBerthUnit, QStringLiteral("onBerthClientConnected"));
    // Stopped before the checks below, so that even a connection that is otherwise ignored cannot
    // be followed by a time-out.
    m_pConnectionTimer->stop();
    m_bWaiting = false;
    if (m_controllerToRetrieve.isEmpty()) {
        APP_CRITICAL(kTransferBerthUnit, QStringLiteral("connection but transfer is not running !!!"));
        return;
    }
    // Only a connection that was asked for starts the registration. A tool report that comes
    // during a read, with m_iCurrentRequest at 13, stops here. During a rescan the value is still
    // REQUEST_NEXT_CONTROLLER, so a successful second try passes.
    if (m_iCurrentRequest != REQUEST_NEXT_CONTROLLER)
        return;
    emit sg_connectionAck();
    m_controllerToRetrieve.first().m_retrieveConfiguration.iSource = STORAGE_SOURCE_BERTH;
    pushRequest(REQUEST_CONTROLLER);
    // The station reports its tool again while the link settles (a scan still running, the tool's parameters
    // read again): each report comes here, often before the request above is taken. The tool is registered
    // once; a second registration would find the system the first had just stored and ask about it.
    m_iCurrentRequest = REQUEST_CONTROLLER;
}

void TransferBerth::onBerthClientDisconnected()
{
    APP_CRITICAL(kTransferBerthUnit, QStringLiteral("onBerthClientDisconnected"));
}

// Ends an attempt that brought neither a connection nor an error within the interval. It does not
// look at m_bRetried: a time-out goes straight to the error notice, without a rescan.
void TransferBerth::onConnectionTimeout()
{
    if (m_controllerToRetrieve.isEmpty()) {
        APP_CRITICAL(kTransferBerthUnit, QStringLiteral("connection timeout but transfer is not running !!!"));
        return;
    }
    const ControllerInfo& controller = m_controllerToRetrieve.first();
    APP_DEBUG(kTransferBerthUnit, QStringLiteral("Timeout ") + controller.m_address);
    pushStorage(STORAGE_CONNECTION_ERROR, controller.m_address.toUtf8());
    m_context->addTransferError(
        ContextError(TRANSFER_ERROR_CONNECTION_TIMEOUT, controller.m_controllerName, controller.m_address));
    pushError(ERROR_CONTROLLER);
}

// The list must not be empty, since first() is taken unchecked; onBerthClientError calls this only
// when its running flag is true. The code goes to the context's error, while eResult appears only
// in the log.
void TransferBerth::addDeviceError(int code, Enum_DeviceRwResult eResult)
{
    const ControllerInfo& controller = m_controllerToRetrieve.first();
    m_context->addTransferError(ContextError(code, controller.m_controllerName, controller.m_address));
    APP_CRITICAL(kTransferBerthUnit, QStringLiteral("Error : ") + QString::number(eResult));
}

void TransferBerth::onBerthClientError(Enum_BerthClientErrorType eType, Enum_DeviceRwResult eResult)
{
    m_pConnectionTimer->stop();
    // Decides only whether an error is recorded and a rescan allowed. A canceled or empty run can
    // still get its notice below.
    const bool running = !m_context->isCanceled() && !m_controllerToRetrieve.isEmpty();
    if (eType == BERTH_CLIENT_ERROR_DEVICE || eType == BERTH_CLIENT_ERROR_READ
        || eType == BERTH_CLIENT_ERROR_LOW_BATTERY) {
        if (running)
            addDeviceError(eType == BERTH_CLIENT_ERROR_LOW_BATTERY ? TRANSFER_ERROR_LOW_BATTERY
                                                                   : TRANSFER_ERROR_CONNECTION_REFUSED,
                           eResult);
        // A count or a read posts its own notice when the client call returns; a second one would skip the
        // next tool as well.
        const bool stepReportsItself = m_iCurrentRequest == REQUEST_RESULT_COUNT
                                       || m_iCurrentRequest == REQUEST_READ_RESULTS
                                       || m_iCurrentRequest == REQUEST_TEST_READ;
        if (!stepReportsItself)
            pushError(ERROR_CONTROLLER);
        return;
    }
    // This comparison relies on the order of the enum: a value placed after
    // BERTH_CLIENT_ERROR_LOW_BATTERY is logged and pushes no notice.
    if (eType > BERTH_CLIENT_ERROR_LOW_BATTERY) {
        APP_DEBUG(kTransferBerthUnit, QStringLiteral("Error type : ") + QString::number(eType));
        return;
    }
    // One rescan per attempt: requestConnection clears m_bRetried, the first failure sets it and
    // scans, onAddBerth connects again, and a second failure falls through to the error below.
    // Without a discovery the first failure falls through as well.
    if (!m_bRetried && running) {
        m_bRetried = true;
        APP_WARNING(kTransferBerthUnit, QStringLiteral("Connection first try : make a scan"));
        if (berthDiscovery* discovery = m_pBerthClient->getBerthDiscovery()) {
            // The timer was stopped on entry; it is started again so that a scan that never finds
            // the port still ends, through onConnectionTimeout.
            m_pConnectionTimer->start();
            // Called by name, so scanComPort has to stay a slot or Q_INVOKABLE. If the discovery
            // lives in another thread, the call is queued there.
            QMetaObject::invokeMethod(discovery, "scanComPort");
            return;
        }
    }
    if (running)
        addDeviceError(TRANSFER_ERROR_CONNECTION_REFUSED, eResult);
    pushError(ERROR_CONTROLLER);
}

void TransferBerth::pushReadRequest(const int& first, const int& last)
{
    pushRequest(REQUEST_READ_RESULTS, m_storageObject.iTuId, first, last);
}

void TransferBerth::checkBatteryLevel(const int& first, const int& last)
{
    RetrieverBerthTighteningResult* retriever = resultRetriever();
    // A negative first is no real offset, so the retriever gives the number; otherwise it is the
    // difference, for example 1500 for first 1 and last 1501.
    const quint16 count = first < 0 ? (retriever ? retriever->getNumberOfResultsToRead() : 0)
                                    : static_cast<quint16>(last - first);
    // Exactly 1000 still reads without asking the tool for its level; 1001 is the first count that
    // checks.
    if (count <= kBatteryCheckAbove) {
        pushReadRequest(first, last);
        return;
    }
    RhpPositive level = 0;
    const Enum_DeviceRwResult status = m_pBerthClient->getBatteryLevel(level);
    if (status != DEVICE_RW_SUCCESS) {
        // Without a level the tool is skipped like after a failed read, rather than left waiting.
        APP_CRITICAL(kTransferBerthUnit, QStringLiteral("getBatteryLevel error : ") + QString::number(status));
        pushError(kErrorRead);
        return;
    }
    // A level of 25 reads at once, while 24 goes on to the question.
    if (level > kLowBatteryLevel) {
        pushReadRequest(first, last);
        return;
    }
    berthInfo berth;
    if (!m_pBerthClient->getBerthInfo(berth)) {
        APP_CRITICAL(kTransferBerthUnit, QStringLiteral("getBerthInfo error"));
        pushError(kErrorRead);
        return;
    }
    // Cleared before the signal, because a directly connected receiver may answer during the emit.
    // The loop is then not entered: a quit sent before exec() has no effect, and the wait would
    // not end.
    m_bLowBatteryAnswered = false;
    QEventLoop loop;
    connect(this, &TransferBerth::sg_lowBatteryAnswer, &loop, &QEventLoop::quit);
    emit sg_lowBattery(berth);
    if (!m_bLowBatteryAnswered)
        loop.exec();
    // A refusal finishes the results action without a read and without an error notice.
    if (m_bContinue)
        pushReadRequest(first, last);
    else
        pushRetrieveFinished(TRANSFER_ACTION_TIGHTENING_RESULTS);
}

void TransferBerth::onLowBatteryAnswer(bool p_bContinue)
{
    // Both members are set before the signal, since it ends the loop in checkBatteryLevel, which
    // then reads m_bContinue.
    m_bContinue = p_bContinue;
    m_bLowBatteryAnswered = true;
    emit sg_lowBatteryAnswer();
}

bool TransferBerth::readResults(const int& first, const int& last)
{
    // The planned read is a marker and not an offset: the offsets come from the retriever, and
    // last is ignored.
    if (first == RetrieverBerthTighteningResult::kPlannedRead) {
        RetrieverBerthTighteningResult* retriever = resultRetriever();
        return retriever && m_pBerthClient->readResultOffsets(retriever->offsetsToRead());
    }
    // Tested before the comparisons below: -1 with last -1 would otherwise be taken for the single
    // record -1. Afterwards 5 and 5 read one record, 5 and 9 a package, and 9 and 5 are refused.
    if (first == -1)
        return m_pBerthClient->readAllResult(static_cast<int>(Settings::getInstance()->getNumberToRetrieve()));
    if (first == last)
        return m_pBerthClient->readResult(first);
    if (first < last)
        return m_pBerthClient->readResultPackage(first, last);
    APP_CRITICAL(kTransferBerthUnit, QString::number(first) + QLatin1Char('>') + QString::number(last));
    return false;
}

void TransferBerth::processTighteningResultRequest(const int& first, const int& last)
{
    const bool read = readResults(first, last);
    // The retriever learns the outcome before the notice is pushed, so its state is settled when
    // the next step starts.
    if (RetrieverBerthTighteningResult* retriever = resultRetriever())
        retriever->endOfRead(read);
    if (read)
        pushRetrieveFinished(TRANSFER_ACTION_TIGHTENING_RESULTS);
    else
        pushError(kErrorRead);
}

void TransferBerth::processTighteningResultRequestTest(const int& first, const int& last)
{
    // A record that cannot be read reaches the retriever as the client skips it; its next step is pushed then.
    if (readResults(first, last))
        return;
    // Only the failed read is closed here. After a successful one this method pushes nothing, as
    // the retriever drives the search from the client's signals.
    if (RetrieverBerthTighteningResult* retriever = resultRetriever())
        retriever->endOfRead(false);
    pushError(kErrorRead);
}

#include "moc_TransferBerth.cpp"
