// The connection to each controller, the requests of the walk, and what happens when the connection or a
// request fails.
#include "transfer/TransferEthernet.h"

#include "settings/Settings.h"
#include "storage/ItemRetriever.h"
#include "storage/StorageStack.h"
#include "transferbase/ContextError.h"
#include "transferbase/ContextErrorTexts.h"
#include "transferbase/RequestObject.h"
#include "transferbase/TransferContext.h"
#include "utils/FunctionName.h"

#include <QMetaObject>
#include <QTimer>

namespace {
const char* const kTransferEthernetUnit = "TransferEthernet";

// The client's answers that go to a retriever, by the retriever's slot.
struct RetrieverRoute {
    int slot;
    const char* signal;
    const char* method;
};
const RetrieverRoute kRetrieverRoutes[] = {
    {TRANSFER_ACTION_TIGHTENING_RESULTS, SIGNAL(resultInfoReadingReply(ResultInfoReadingReplyData*)),
     SLOT(ethernetAnswer(ResultInfoReadingReplyData*))},
    {TRANSFER_ACTION_TIGHTENING_RESULTS, SIGNAL(resultListByIdReply(ResultListByIDReadingReplyData*)),
     SLOT(ethernetAnswer(ResultListByIDReadingReplyData*))},
    {TRANSFER_ACTION_PSETS, SIGNAL(psetReply(PSetReadingReplyData*)), SLOT(ethernetAnswer(PSetReadingReplyData*))},
    {TRANSFER_ACTION_CURVES, SIGNAL(curveReadingReply(CurveReadingReplyData*)),
     SLOT(ethernetAnswer(CurveReadingReplyData*))},
    {TRANSFER_ACTION_CURVES, SIGNAL(curveListReadingReply(CurveListsReadingReplyData*)),
     SLOT(ethernetAnswer(CurveListsReadingReplyData*))},
};

// Socket errors and the transfer errors they are recorded as (the others from -1 to 18: 9).
int socketErrorCode(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return TRANSFER_ERROR_CONNECTION_REFUSED;
    case QAbstractSocket::RemoteHostClosedError:
        return TRANSFER_ERROR_CONNECTION_CLOSED;
    case QAbstractSocket::HostNotFoundError:
        return TRANSFER_ERROR_HOST_NOT_FOUND;
    case QAbstractSocket::NetworkError:
        return TRANSFER_ERROR_NETWORK;
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInvalidUserDataError:
        return TRANSFER_ERROR_TLS;
    case QAbstractSocket::SocketTimeoutError:
        // The client's watch: a request unanswered within the connection time-out.
        return TRANSFER_ERROR_NO_RESPONSE;
    default:
        return error >= -1 && error <= 18 ? TRANSFER_ERROR_SOCKET : 0;
    }
}

QString socketErrorText(const QString& message, QAbstractSocket::SocketError error)
{
    return QStringLiteral("%1 (socket error %2)").arg(message).arg(static_cast<int>(error));
}
} // namespace

TransferEthernet::TransferEthernet(CommunicationStack* communicationStack, TransferContext* context,
                                   StorageStack* storageStack, ItemRetriever** retrievers, QObject* parent)
    : Transfer(communicationStack, context, storageStack, retrievers, parent), m_commClient(this)
{
    m_storageObject.eSource = STORAGE_SOURCE_ETHERNET;
    connectSourceSignals();
}

TransferEthernet::~TransferEthernet()
{
    delete m_connectionTimer;
    m_connectionTimer = nullptr;
}

void TransferEthernet::connectSourceSignals()
{
    CommClient* client = &m_commClient;
    connect(client, &CommClient::startSessionAck, this, &TransferEthernet::onControllerConnected);
    connect(client, &CommClient::deconnection, this, &TransferEthernet::onTransferError);
    connect(client, &CommClient::clientError, this, &TransferEthernet::onEthernetError);
    connect(client, &CommClient::clientSSLWarning, this, &TransferEthernet::onSSLWarning);
    connect(client, &CommClient::sg_connectionStateChange, this, &TransferEthernet::onConnectionStateChanged);
    connect(client, &CommClient::deserialisationError, this, &TransferEthernet::onUndecodableFrame);
    connect(client, &CommClient::ctrlGenParamReply, this, &TransferEthernet::onControllerParameterAnswer);
    connect(client, &CommClient::unitParamReply, this,
            qOverload<UnitParamReadingReplyData*>(&TransferEthernet::onTighteningUnitParameterAnswer));
    connect(client, &CommClient::sgTuConfig, this,
            qOverload<TuConfigReadingReplyData*>(&TransferEthernet::onTighteningUnitParameterAnswer));
    connect(client, &CommClient::networkConfigReply, this, &TransferEthernet::onControllerEthernetInfoAnswer);
    connect(client, &CommClient::sgTuManagerConfig, this, &TransferEthernet::onTighteningUnitManagerAnswer);
    connect(client, &CommClient::workgroupInfoReadingReply, this, &TransferEthernet::onWorkgroupConfigurationAnswer);
    // The retrievers are reached by their slots' names: each kind of retriever declares its own answers.
    for (const RetrieverRoute& route : kRetrieverRoutes) {
        QObject* retriever = m_retrievers ? m_retrievers[route.slot] : nullptr;
        if (!retriever)
            continue;
        const QByteArray method = QMetaObject::normalizedSignature(route.method + 1);
        if (retriever->metaObject()->indexOfMethod(method.constData()) < 0) {
            APP_CRITICAL(kTransferEthernetUnit,
                         QStringLiteral("%1 has no %2")
                             .arg(QLatin1String(retriever->metaObject()->className()), QLatin1String(method)));
            continue;
        }
        connect(client, route.signal, retriever, route.method);
    }
}

void TransferEthernet::doTransfer()
{
    APP_DEBUG(kTransferEthernetUnit, QStringLiteral("TransferEthernet::doTransfer"));
    delete m_connectionTimer;
    m_connectionTimer = new QTimer();
    // A time-out of 0 (settings not read) would give up on every controller at once.
    const int timeOut = Settings::getInstance()->getConnectTimeOut();
    m_iConnectTimeOutMs = timeOut > 0 ? timeOut : kDefaultConnectTimeOutMs;
    m_connectionTimer->setInterval(m_iConnectTimeOutMs);
    // The same time for each answer of an open session.
    m_commClient.setReplyTimeout(m_iConnectTimeOutMs);
    connect(m_connectionTimer, &QTimer::timeout, this, &TransferEthernet::onConnectionTimeout);
    if (m_controllerToRetrieve.isEmpty()) {
        transferFinished();
        return;
    }
    Transfer::doTransfer();
    closeClient();
}

void TransferEthernet::transferFinished()
{
    closeClient();
    if (m_connectionTimer)
        m_connectionTimer->stop();
    Transfer::transferFinished();
}

void TransferEthernet::processRequest(RequestObject* request)
{
    const int value = request->getValue();
    const QVariant first = request->getFirstParameter();
    const QVariant second = request->getSecondParameter();
    const QString unit = QString::number(value);
    switch (request->getKind()) {
    case REQUEST_GENERAL_PARAMETERS:
        APP_DEBUG(kTransferEthernetUnit, QStringLiteral("Request controller general parameters"));
        m_commClient.ctrlGenParamReading();
        break;
    case REQUEST_NETWORK_SETTINGS:
        APP_DEBUG(kTransferEthernetUnit, QStringLiteral("Request network parameters"));
        m_commClient.networkConfigReading();
        break;
    case REQUEST_TIGHTENING_UNIT_LIST:
        APP_DEBUG(kTransferEthernetUnit, QStringLiteral("Resquest All tightening unit information"));
        m_commClient.tuManagerConfigReading();
        break;
    case REQUEST_TIGHTENING_UNIT:
        // Recent controllers told their units in the unit list already.
        if (!m_controllerToRetrieve.isEmpty()
            && !isOldSoftwareVersion(m_controllerToRetrieve.first().m_softwareVersion)) {
            storeCurrentTighteningUnit();
            break;
        }
        APP_DEBUG(kTransferEthernetUnit, QStringLiteral("Resquest tightening unit information for TU : ") + unit);
        m_commClient.unitParamReading(value);
        break;
    case REQUEST_WORKGROUP:
        APP_DEBUG(kTransferEthernetUnit, QStringLiteral("Resquest workgroup information"));
        m_commClient.workingGroupInfoRequest();
        break;
    case REQUEST_RESULT_INFO:
        APP_DEBUG(kTransferEthernetUnit, QStringLiteral("Resquest tightening result information for TU : ") + unit);
        m_commClient.resultInfoReading(value);
        break;
    case REQUEST_RESULT_PACKAGE:
        APP_DEBUG(kTransferEthernetUnit, QStringLiteral("Resquest tightening result package for TU : %1[%2,%3]")
                                             .arg(unit, first.toString(), second.toString()));
        // Unsigned ids: the client writes the bounds back as unsigned values.
        m_commClient.resultListByIdRequest(value, static_cast<int>(first.toUInt()), static_cast<int>(second.toUInt()));
        break;
    case REQUEST_READ_PSET:
        APP_DEBUG(kTransferEthernetUnit, QStringLiteral("Resquest pset :%1 for TU : %2").arg(second.toString(), unit));
        m_commClient.psetInfoReading(value, second.toInt(), qStringToRhpString(first.toString()));
        break;
    case REQUEST_AP_RESULT_INFO:
        APP_DEBUG(kTransferEthernetUnit, QStringLiteral("Resquest AP result information for TU : ") + unit);
        m_commClient.apResultsInfoRequest(static_cast<uint>(value));
        break;
    case REQUEST_AP_RESULT_PACKAGE:
        APP_DEBUG(kTransferEthernetUnit, QStringLiteral("Resquest AP result package for TU : %1[%2,%3]")
                                             .arg(unit, first.toString(), second.toString()));
        m_commClient.apResultsByIDRequest(static_cast<uint>(value), first.toUInt(), second.toUInt());
        break;
    case REQUEST_CURVE_INFO:
        APP_DEBUG(kTransferEthernetUnit,
                  QStringLiteral("Resquest Curve information for TU : %1 for tool :%2").arg(unit, first.toString()));
        m_commClient.curveListReadingRequest(value, first.toInt());
        break;
    case REQUEST_CURVE:
        APP_DEBUG(kTransferEthernetUnit, QStringLiteral("Resquest Curve for TU : %1 for tool :%2 GUID :%3")
                                             .arg(unit, first.toString(), second.toString()));
        m_commClient.curveReadingRequest(value, first.toUInt(), second.toString());
        break;
    case REQUEST_NEXT_CONTROLLER: {
        APP_DEBUG(kTransferEthernetUnit, QStringLiteral("Request connection to controller"));
        if (m_controllerToRetrieve.isEmpty())
            break;
        const QString address = m_controllerToRetrieve.first().m_address;
        m_bSessionOpen = false;
        m_commClient.connection(address, 0, true, -1);
        m_uSocketsAtStart = m_commClient.socketsMade();
        m_bPutOff = false;
        if (m_connectionTimer)
            m_connectionTimer->start(m_iConnectTimeOutMs);
        m_storageObject.iId = -1;
        m_storageObject.iTuId = -1;
        pushStorage(STORAGE_NEXT_CONTROLLER, address.toUtf8());
        break;
    }
    default:
        APP_CRITICAL(kTransferEthernetUnit, QStringLiteral("Case not managed"));
        break;
    }
}

void TransferEthernet::onControllerConnected(int /*iClientId*/, bool /*bWriteToken*/)
{
    APP_DEBUG(kTransferEthernetUnit, QStringLiteral("TransferEthernet::onControllerConnected"));
    if (m_connectionTimer)
        m_connectionTimer->stop();
    emit sg_connectionAck();
    if (m_controllerToRetrieve.isEmpty())
        return;
    m_bSessionOpen = true;
    ControllerInfo& controller = m_controllerToRetrieve.first();
    controller.m_retrieveConfiguration.iSource = STORAGE_SOURCE_ETHERNET;
    if (!controller.m_macAddress.isEmpty()) {
        APP_DEBUG(kTransferEthernetUnit, QStringLiteral("Get controller general parameters"));
        pushRequest(REQUEST_GENERAL_PARAMETERS, -1);
    } else {
        APP_DEBUG(kTransferEthernetUnit, QStringLiteral("MAC address missing"));
        pushRequest(REQUEST_NETWORK_SETTINGS, -1);
    }
}

void TransferEthernet::onConnectionTimeout()
{
    // The timer may fire late, after this thread was held up while the controller answered: what it sent
    // meanwhile is taken first. A start of the session found there came in time, and an error found there is
    // recorded as itself (either stops the timer); so is a certificate the handshake has refused, though the
    // handshake's end, which would tell it, has not come. The time-out runs from the last flight of the handshake
    // on the socket the connection began with (taken now or before): a handshake that goes on is not cut, one that
    // stands still for a time-out ends then. Its flights are few (the client answers each with one of its own), and
    // so are the time-outs they give; those of the sockets the client makes again by itself are not counted (a
    // controller that ends a handshake on each of them and never starts the session would put the verdict off for
    // ever). A frame, taken now or waiting for a busy receive loop, puts it off once, by another time-out: frames
    // other than the start of the session may come for ever (events, each acknowledged by the client).
    const bool took = m_commClient.takeArrivedFrames();
    if (m_connectionTimer && !m_connectionTimer->isActive())
        return;
    if (m_commClient.endRefusedHandshake())
        return;
    const qint64 quietMs = m_commClient.socketsMade() == m_uSocketsAtStart ? m_commClient.msSinceHandshakeWentOn() : -1;
    if (m_connectionTimer && quietMs >= 0 && quietMs < m_iConnectTimeOutMs) {
        m_connectionTimer->start(static_cast<int>(m_iConnectTimeOutMs - quietMs));
        return;
    }
    if (m_connectionTimer && took && !m_bPutOff) {
        m_bPutOff = true;
        m_connectionTimer->start(m_iConnectTimeOutMs);
        return;
    }
    APP_DEBUG(kTransferEthernetUnit, QStringLiteral("Timeout "));
    closeClient();
    if (m_connectionTimer)
        m_connectionTimer->stop();
    if (!m_controllerToRetrieve.isEmpty())
        recordConnectionTimeout();
    pushError(ERROR_CONTROLLER);
}

void TransferEthernet::recordConnectionTimeout()
{
    m_storageObject.iId = -1;
    m_storageObject.iTuId = -1;
    pushStorage(STORAGE_CONNECTION_ERROR, m_controllerToRetrieve.first().m_address.toUtf8());
    addControllerError(TRANSFER_ERROR_CONNECTION_TIMEOUT);
}

void TransferEthernet::onEthernetError(QString strMsg, QAbstractSocket::SocketError error)
{
    APP_WARNING(kTransferEthernetUnit, QStringLiteral("Host :%1 Socket error :%2 Message :%3")
                                           .arg(m_commClient.ipAddress())
                                           .arg(static_cast<int>(error))
                                           .arg(socketErrorText(strMsg, error)));
    APP_DEBUG(kTransferEthernetUnit, QStringLiteral("Cancel current controller connection"));
    m_bSessionOpen = false;
    const bool connecting = m_connectionTimer && m_connectionTimer->isActive();
    if (m_connectionTimer)
        m_connectionTimer->stop();
    if (m_context->isCanceled() || m_controllerToRetrieve.isEmpty())
        return;
    // Until the session is accepted, the client's watch on its start and the connection timer watch the same
    // connection, and whichever tells first tells the connection's time-out.
    if (connecting && error == QAbstractSocket::SocketTimeoutError) {
        APP_CRITICAL(kTransferEthernetUnit, QStringLiteral("Timeout : ") + strMsg);
        recordConnectionTimeout();
        pushError(ERROR_CONTROLLER);
        return;
    }
    // A controller whose TLS port closed the connection before any handshake, with no plain fall-back allowed,
    // is told as one that may have no TLS, with what the socket said (a refused port stays refused: the
    // controller may as well be off).
    const bool noTls = m_commClient.isPlainFallbackRefused() && error == QAbstractSocket::RemoteHostClosedError;
    const int code = noTls ? int(TRANSFER_ERROR_NO_TLS) : socketErrorCode(error);
    if (code != 0) {
        // The TLS layer's own words go with a failed handshake or unusable TLS settings, so that the user sees
        // why.
        const bool worded = code == TRANSFER_ERROR_TLS || code == TRANSFER_ERROR_NO_TLS;
        addControllerError(code, worded ? QVariant(strMsg) : QVariant());
        APP_CRITICAL(kTransferEthernetUnit, QStringLiteral("%1 : %2").arg(transferErrorText(code, {}), strMsg));
    }
    APP_DEBUG(kTransferEthernetUnit, QStringLiteral("Go to next Controller"));
    pushError(ERROR_CONTROLLER);
}

void TransferEthernet::onUndecodableFrame(int iFrameId)
{
    // What the controller sent cannot be read (an unknown frame id or a payload that does not decode): the
    // walk cannot know what was answered, so the controller ends here.
    APP_CRITICAL(kTransferEthernetUnit,
                 QStringLiteral("Frame %1 from %2 does not decode").arg(iFrameId).arg(m_commClient.ipAddress()));
    if (m_commClient.connectionState() != CommClient::ConnectedState)
        return;
    closeClient();
    if (m_connectionTimer)
        m_connectionTimer->stop();
    if (m_context->isCanceled() || m_controllerToRetrieve.isEmpty())
        return;
    addControllerError(TRANSFER_ERROR_NO_RESPONSE, QStringLiteral("frame %1 does not decode").arg(iFrameId));
    pushError(ERROR_CONTROLLER);
}

void TransferEthernet::onSSLWarning(QString strMsg, QAbstractSocket::SocketError /*error*/)
{
    APP_WARNING(kTransferEthernetUnit, QStringLiteral("TransferEthernet::onSSLWarning ") + strMsg);
    // The plain fall-back is not a failure: it is recorded as a warning, with what the socket said.
    const QString prefix = QLatin1String(CommClient::kPlainFallbackWarning) + QStringLiteral(": ");
    addControllerError(TRANSFER_WARNING_PLAIN_FALLBACK, strMsg.startsWith(prefix) ? strMsg.mid(prefix.size()) : strMsg);
}

void TransferEthernet::onTransferError(int iClientId, int iErrorId, int iIdFrame)
{
    APP_WARNING(kTransferEthernetUnit, QStringLiteral("Frame :%1 Error :%2").arg(iIdFrame).arg(iErrorId));
    if (m_context->isCanceled())
        return;
    switch (iErrorId) {
    case 5:
        handToRetriever(TRANSFER_ACTION_PSETS, iClientId, iErrorId, iIdFrame);
        return;
    case 6:
        APP_CRITICAL(kTransferEthernetUnit, QStringLiteral("No response"));
        addControllerError(TRANSFER_ERROR_NO_RESPONSE);
        break;
    case 12:
        APP_CRITICAL(kTransferEthernetUnit, QStringLiteral("Acces denied"));
        addControllerError(TRANSFER_ERROR_ACCESS_DENIED);
        break;
    case 16:
        if (iIdFrame >= 217 && iIdFrame <= 220) {
            handToRetriever(TRANSFER_ACTION_CURVES, iClientId, iErrorId, iIdFrame);
            return;
        }
        if (iIdFrame == 240 || iIdFrame == 241 || iIdFrame == 243 || iIdFrame == 244) {
            handToRetriever(TRANSFER_ACTION_TIGHTENING_RESULTS, iClientId, iErrorId, iIdFrame);
            return;
        }
        if (iIdFrame == 271 || iIdFrame == 272 || iIdFrame == 275 || iIdFrame == 276) {
            handToRetriever(TRANSFER_ACTION_AP_RESULTS, iClientId, iErrorId, iIdFrame);
            return;
        }
        APP_CRITICAL(kTransferEthernetUnit, QStringLiteral("Tool not connected"));
        break;
    case 22:
        APP_CRITICAL(kTransferEthernetUnit, QStringLiteral("Kelvo3 internal error"));
        addControllerError(TRANSFER_ERROR_INTERNAL);
        break;
    case 23:
        handToRetriever(TRANSFER_ACTION_CURVES, iClientId, iErrorId, iIdFrame);
        return;
    default:
        APP_CRITICAL(kTransferEthernetUnit, QStringLiteral("Undefined error"));
        addControllerError(TRANSFER_ERROR_ACCESS_DENIED);
        break;
    }
    pushError(ERROR_CONTROLLER);
}

void TransferEthernet::closeClient()
{
    m_bSessionOpen = false;
    m_commClient.disconnectCommClient(false);
}

void TransferEthernet::onConnectionStateChanged(CommClient::Enum_ConnectionState eState)
{
    if (eState != CommClient::DisconnectedState || !m_bSessionOpen)
        return;
    // A socket error is reported right after the state change; only a session that ends without one is lost.
    QTimer::singleShot(0, this, &TransferEthernet::checkLostSession);
}

void TransferEthernet::checkLostSession()
{
    if (!m_bSessionOpen || m_commClient.connectionState() == CommClient::ConnectedState)
        return;
    closeClient();
    if (m_context->isCanceled() || m_controllerToRetrieve.isEmpty())
        return;
    APP_CRITICAL(kTransferEthernetUnit, QStringLiteral("Connection lost"));
    addControllerError(TRANSFER_ERROR_CONNECTION_LOST);
    pushError(ERROR_CONTROLLER);
}

void TransferEthernet::addControllerError(int code, const QVariant& value)
{
    if (m_controllerToRetrieve.isEmpty())
        return;
    const ControllerInfo& controller = m_controllerToRetrieve.first();
    m_context->addTransferError(ContextError(code, controller.m_controllerName, controller.m_address, value));
}

void TransferEthernet::handToRetriever(int slot, int iClientId, int iErrorId, int iIdFrame)
{
    QObject* retriever = m_retrievers ? m_retrievers[slot] : nullptr;
    if (!retriever) {
        // No retriever reads that kind here: the error ends the unit as any other would.
        APP_CRITICAL(kTransferEthernetUnit, QStringLiteral("No retriever for frame %1").arg(iIdFrame));
        pushError(ERROR_TIGHTENING_UNIT);
        return;
    }
    if (!QMetaObject::invokeMethod(retriever, "ethernetError", Qt::DirectConnection, Q_ARG(int, iClientId),
                                   Q_ARG(int, iErrorId), Q_ARG(int, iIdFrame))) {
        APP_CRITICAL(kTransferEthernetUnit,
                     QStringLiteral("%1 takes no errors").arg(QLatin1String(retriever->metaObject()->className())));
        pushError(ERROR_TIGHTENING_UNIT);
    }
}

#include "moc_TransferEthernet.cpp"
