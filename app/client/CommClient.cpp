// The connection of the controller client: construction, address and port, the socket and its TLS settings,
// the state machine, socket errors, fall-back, reconnection and disconnection.
#include "client/CommClient.h"

#include "access/User.h"
#include "protocol/FrameFromKelvo3.h"
#include "serialization/ISerializerFactory.h"
#include "serialization/factory/SerializerFactory.h"
#include "utils/AppLog.h"

#include <QNetworkProxy>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QStringList>
#include <QTimer>

#include <algorithm>

namespace {
const char* const kCommClientUnit = "CommClient.cpp";

QString yesNo(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString number(qint64 value)
{
    return QString::number(value);
}
} // namespace

CommClient::CommClient(QObject* parent) : QObject(parent), m_pParent(parent)
{
    qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");
    qRegisterMetaType<QAbstractSocket::SocketState>("QAbstractSocket::SocketState");
    qRegisterMetaType<QList<QSslError>>("QList<QSslError>");
    qRegisterMetaType<CommClient::Enum_ConnectionState>("CommClient::Enum_ConnectionState");
    qRegisterMetaType<TUMgrConfig>("TUMgrConfig");
    // Several payloads travel in their binary serialised form, which needs the process's serialisers: made here,
    // once, when nothing made them before.
    SerializerFactory::ensureInstance();
    m_pFrameFromKelvo3 = new FrameFromKelvo3();
    m_pReconnectionTimer = new QTimer(this);
    m_pReconnectionTimer->setSingleShot(true);
    connect(m_pReconnectionTimer, &QTimer::timeout, this, &CommClient::onReconnectionTimeout);
    m_pReplyTimer = new QTimer(this);
    m_pReplyTimer->setSingleShot(true);
    connect(m_pReplyTimer, &QTimer::timeout, this, &CommClient::onReplyTimeout);
    setObjectName(QStringLiteral("CommClient"));
}

CommClient::~CommClient()
{
    APP_DEBUG(kCommClientUnit, QString());
    if (m_pEchoTimer)
        m_pEchoTimer->deleteLater();
    m_pEchoTimer = nullptr;
    delete m_pFrameFromKelvo3;
    m_pFrameFromKelvo3 = nullptr;
    delete m_pUser;
    m_pUser = nullptr;
    if (m_pSocket)
        disconnectCommClient(false);
    deleteRetiredSockets();
    releaseInboundState();
}

void CommClient::deleteClientLater()
{
    APP_DEBUG(kCommClientUnit, QString());
    if (m_pSocket && m_pSocket->isOpen()) {
        QSslSocket* socket = m_pSocket;
        socket->close();
        connect(socket, &QObject::destroyed, this, &CommClient::deleteClient);
        disconnectCommClient(false);
        return;
    }
    delete this;
}

void CommClient::deleteClient()
{
    delete this;
}

void CommClient::setTlsSettings(const ClientTlsSettings& settings)
{
    itsTlsSettings = settings;
    m_bTlsSettingsGiven = true;
}

void CommClient::setDefaultPorts(int tlsPort, int plainPort)
{
    m_iDefaultTlsPort = tlsPort;
    m_iDefaultPlainPort = plainPort;
}

void CommClient::setEchoIntervals(int firstEchoDelayMs, int echoIntervalMs)
{
    m_iFirstEchoDelayMs = firstEchoDelayMs;
    m_iEchoIntervalMs = echoIntervalMs;
    if (m_pEchoTimer)
        m_pEchoTimer->setInterval(echoIntervalMs);
}

void CommClient::setReconnectionDelays(int firstMs, int maxMs)
{
    m_iFirstReconnectionDelayMs = firstMs;
    m_iMaxReconnectionDelayMs = std::max(firstMs, maxMs);
    m_iReconnectionDelayMs = firstMs;
}

void CommClient::setReplyTimeout(int timeoutMs)
{
    m_iReplyTimeoutMs = timeoutMs;
    if (timeoutMs <= 0)
        m_pReplyTimer->stop();
}

void CommClient::connectionSlot(QString sIpAddress, int iSenderId, int iPort)
{
    connection(sIpAddress, iSenderId, true, iPort);
}

void CommClient::connectionSlot(QString sIpAddress, int iSenderId)
{
    connection(sIpAddress, iSenderId, true, -1);
}

void CommClient::connection(const QString& sIpAddress, int iSenderId, bool bEncrypt, int iPort)
{
    APP_DEBUG(kCommClientUnit, QStringLiteral(": sIpAddress = %1 / iSenderId = %2 / bEncrypt = %3")
                                   .arg(sIpAddress, number(iSenderId), yesNo(bEncrypt)));
    m_iPort = iPort;
    m_iSenderId = iSenderId;
    m_sIpAddress = sIpAddress;

    // "host:port" names the port of a TLS connection; a plain connection always goes to its own port. Any
    // other text (an IPv6 address among them) is the host itself.
    int iPortNo = -1;
    QString host = sIpAddress;
    if (sIpAddress.contains(QLatin1Char(':'))) {
        const QStringList parts = sIpAddress.split(QLatin1Char(':'));
        bool ok = false;
        const int value = parts.value(1).toInt(&ok, 10);
        if (ok && value >= 1 && value <= 65534) {
            host = parts.first();
            iPortNo = bEncrypt ? value : m_iDefaultPlainPort;
        }
    }
    APP_DEBUG(kCommClientUnit, QStringLiteral("iPortNo = %1").arg(iPortNo));
    if (iPortNo >= 0)
        connectionPort(host, iPortNo, iSenderId, bEncrypt);
    else
        connectionPort(sIpAddress, -1, iSenderId, bEncrypt);
}

void CommClient::connectionPort(const QString& host, int port, int, bool bEncrypt)
{
    if (port < 0)
        port = bEncrypt ? m_iDefaultTlsPort : m_iDefaultPlainPort;
    // The socket of the previous attempt may be the one whose signal is being handled right now: it is cut
    // off from the client and deleted once that handling is over.
    if (m_pSocket) {
        QSslSocket* old = m_pSocket;
        m_pSocket = nullptr;
        m_pReceiving = nullptr;
        old->disconnect(this);
        old->abort();
        retireSocket(old);
    }
    stopReplyWatch();
    m_pSocket = new QSslSocket(m_pParent);
    ++m_uSocketsMade;
    m_handshakeClock.invalidate();
    m_bEncrypted = bEncrypt;
    m_bTlsEstablished = false;
    m_bPeerVerificationFailed = false;
    m_sCertificateRefusal.clear();
    m_iHandshakeFlights = 0;
    m_bHandshakeFlightLeaving = false;
    m_bPlainFallbackRefused = false;
    if (bEncrypt) {
        // Without its certificate, key and CA a TLS connection is not made at all: neither one without a
        // client certificate nor a plain one.
        QString error;
        if (!encryptSocket(error)) {
            reportUnusableTlsSettings(m_pSocket, error);
            iStatus = 0;
            return;
        }
    }
    // No proxy for controller connections, so that any address, IPv6 included, is reached directly; no raw
    // socket handle is given to the socket.
    if (m_bSetNoProxy)
        APP_DEBUG(kCommClientUnit, QStringLiteral("#89024 - 0010 ; ; m_bSetNoProxy = true"));
    m_pSocket->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));

    connect(m_pSocket, &QSslSocket::connected, this, &CommClient::connexion_OK);
    connect(m_pSocket, &QSslSocket::readyRead, this, &CommClient::receiveClientData);
    connect(m_pSocket, &QSslSocket::stateChanged, this, &CommClient::displayStateChanged);
    connect(m_pSocket, &QSslSocket::errorOccurred, this, &CommClient::displayError);
    m_pSocket->abort();

    APP_DEBUG(kCommClientUnit, QStringLiteral(": connectToHost(sIpAddress) = %1").arg(m_sIpAddress));
    const quint16 port16 = static_cast<quint16>(port);
    if (bEncrypt) {
        const QString peerName = itsTlsSettings.peerName;
        m_pSocket->connectToHostEncrypted(host, port16, peerName, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    } else {
        m_pSocket->connectToHost(host, port16, QIODevice::ReadWrite);
    }
    APP_DEBUG(kCommClientUnit, QStringLiteral(" waiting connection_OK ..."));
    iStatus = 0;
}

bool CommClient::encryptSocket(QString& error)
{
    if (!m_pSocket) {
        error = QStringLiteral("no socket");
        return false;
    }
    if (!m_bTlsSettingsGiven)
        itsTlsSettings = ClientTlsSettings::load();
    QSslConfiguration configuration = m_pSocket->sslConfiguration();
    if (!itsTlsSettings.applyTo(configuration, error)) {
        APP_CRITICAL(kCommClientUnit, QStringLiteral(": TLS settings not usable: %1").arg(error));
        return false;
    }
    configuration.setProtocol(QSsl::TlsV1_2);
    // Every certificate error fails the handshake, a peer name that does not match included: the controller
    // must present a certificate of the CA for the fixed peer name (or, without one, for the address).
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    configuration.setPeerVerifyDepth(2);
    m_pSocket->setSslConfiguration(configuration);
    connect(m_pSocket, qOverload<const QList<QSslError>&>(&QSslSocket::sslErrors), this, &CommClient::sslErrors);
    connect(m_pSocket, &QSslSocket::peerVerifyError, this, [this](const QSslError& error) {
        m_bPeerVerificationFailed = true;
        if (m_sCertificateRefusal.isEmpty())
            m_sCertificateRefusal = error.errorString();
    });
    // The client writes its hello, and then, until the handshake ends, only in answer to a flight of the controller
    // that it has taken. A flight larger than the system takes at once leaves in several writes, as the controller
    // reads it: it counts once, at its first write.
    connect(m_pSocket, &QSslSocket::encryptedBytesWritten, this, [this] {
        if (m_bTlsEstablished || !m_pSocket)
            return;
        const bool flightGoesOn = m_bHandshakeFlightLeaving;
        m_bHandshakeFlightLeaving = m_pSocket->encryptedBytesToWrite() > 0;
        if (!flightGoesOn && ++m_iHandshakeFlights > 1)
            handshakeWentOn();
    });
    connect(m_pSocket, &QSslSocket::encrypted, this, [this] {
        m_bTlsEstablished = true;
        handshakeWentOn();
    });
    return true;
}

void CommClient::reportUnusableTlsSettings(QSslSocket* socket, const QString& error)
{
    const QString message = QStringLiteral("TLS settings not usable: ") + error;
    // Reported from the event loop, as a socket reports its errors, so that the caller of connection() has
    // finished with it first; nothing when another connection has replaced that socket meanwhile.
    const QPointer<QSslSocket> attempt(socket);
    QTimer::singleShot(0, this, [this, attempt, message] {
        if (!attempt || m_pSocket != attempt)
            return;
        APP_CRITICAL(kCommClientUnit, QStringLiteral(": Q_EMIT clientError() : sMsgError = %1 / socketError = %2")
                                          .arg(message)
                                          .arg(static_cast<int>(QAbstractSocket::SslInvalidUserDataError)));
        emit clientError(message, QAbstractSocket::SslInvalidUserDataError);
    });
}

void CommClient::sslErrors(QList<QSslError> errors)
{
    APP_DEBUG(kCommClientUnit, QStringLiteral("%1").arg(errors.size()));
    if (!m_pSocket)
        return;
    if (errors.isEmpty()) {
        m_pSocket->ignoreSslErrors();
        return;
    }
    // None is ignored: the handshake fails, and the socket's error (the first certificate error's text) is
    // what the connection reports.
    m_bPeerVerificationFailed = true;
    if (m_sCertificateRefusal.isEmpty())
        m_sCertificateRefusal = errors.first().errorString();
    for (const QSslError& error : errors) {
        APP_WARNING(kCommClientUnit, QStringLiteral("TLS error (critical): ") + error.errorString());
        APP_DEBUG(kCommClientUnit, QStringLiteral("    VerifyName = ") + m_pSocket->peerVerifyName());
        APP_DEBUG(kCommClientUnit,
                  QStringLiteral("    CommonName = ")
                      + error.certificate().subjectInfo(QSslCertificate::CommonName).join(QLatin1Char(' ')));
        QStringList alternatives;
        const auto names = error.certificate().subjectAlternativeNames();
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            alternatives << it.value();
        APP_DEBUG(kCommClientUnit, QStringLiteral("    AlternativeNames = ") + alternatives.join(QLatin1Char(' ')));
    }
}

void CommClient::displayStateChanged(QAbstractSocket::SocketState socketState)
{
    APP_DEBUG(kCommClientUnit, QStringLiteral(" socketState : %1").arg(static_cast<int>(socketState)));
    Enum_ConnectionState state = DisconnectedState;
    if (socketState == QAbstractSocket::ConnectedState)
        state = ConnectedState;
    else if (socketState == QAbstractSocket::ConnectingState)
        state = ConnectingState;
    if (state != m_eConnectionState)
        setConnectionState(state);
}

void CommClient::setConnectionState(Enum_ConnectionState eState)
{
    m_eConnectionState = eState;
    if (eState != ConnectedState)
        m_pReceiving = nullptr;
    emit sg_connectionStateChange(eState);
    if (m_eConnectionState == DisconnectedState)
        emit releaseTokenOk(m_iClientId);
}

bool CommClient::needToRetryUnencrypted(const QAbstractSocket::SocketError& socketError, const QSslSocket* socket)
{
    const bool tls = socket != nullptr && m_bEncrypted && socket->protocol() == QSsl::TlsV1_2;
    APP_DEBUG(kCommClientUnit, QStringLiteral("bReturn : %1").arg(yesNo(tls)));
    // Only a controller that does not speak TLS at all: the TLS port refuses the connection or closes it
    // before any handshake came to an end. A controller that presented a certificate (refused or not), or a
    // failed handshake, speaks TLS: going plain then would hand the session to whoever sits in between.
    const bool notTls = socketError == QAbstractSocket::ConnectionRefusedError
                        || socketError == QAbstractSocket::RemoteHostClosedError;
    const bool result = tls && notTls && !m_bTlsEstablished && !m_bPeerVerificationFailed;
    APP_DEBUG(kCommClientUnit, QStringLiteral("bReturn : %1").arg(yesNo(result)));
    if (!result)
        APP_DEBUG(kCommClientUnit, QStringLiteral("socketError %1").arg(static_cast<int>(socketError)));
    return result;
}

void CommClient::displayError(QAbstractSocket::SocketError socketError)
{
    if (m_bTakingArrived && socketError == QAbstractSocket::SocketTimeoutError)
        return;
    APP_DEBUG(kCommClientUnit, QStringLiteral("#89024 - 1002 ; : socketError = %1").arg(static_cast<int>(socketError)));
    if (m_pEchoTimer)
        m_pEchoTimer->stop();
    stopReplyWatch();
    QString sMsgError;
    if (!m_pSocket) {
        APP_CRITICAL(kCommClientUnit, QStringLiteral(": error : tcpSocketClient doesn't exist !"));
    } else if (socketError == QAbstractSocket::UnsupportedSocketOperationError) {
        APP_DEBUG(kCommClientUnit, QStringLiteral("#89024 - 1010 ; ; m_bSetNoProxy = %1").arg(yesNo(m_bSetNoProxy)));
        if (m_bSetNoProxy) {
            m_bSetNoProxy = false;
            sMsgError = m_pSocket->errorString();
        } else {
            m_bSetNoProxy = true;
            APP_DEBUG(kCommClientUnit, QStringLiteral("#89024 - 1020 ; ; m_bSetNoProxy = true"));
            tryReconnection();
        }
    } else {
        m_bSetNoProxy = false;
        APP_DEBUG(kCommClientUnit, QStringLiteral("#89024 - 1030 ; ; m_bSetNoProxy = false"));
        sMsgError = m_pSocket->errorString();
    }
    APP_CRITICAL(kCommClientUnit, QStringLiteral(": error : sIpAddress = %1 / socketError = %2")
                                      .arg(m_sIpAddress)
                                      .arg(static_cast<int>(socketError)));
    if (m_eConnectionState != DisconnectedState)
        setConnectionState(DisconnectedState);

    // A fall-back to plain text is never silent: only with the user's switch on, and each one is reported.
    m_bPlainFallbackRefused = false;
    if (needToRetryUnencrypted(socketError, m_pSocket) && m_iNbRetry < kMaxPlainRetries) {
        if (itsTlsSettings.allowPlainFallback) {
            ++m_iNbRetry;
            const QString warning = QLatin1String(kPlainFallbackWarning);
            APP_WARNING(kCommClientUnit, warning + QStringLiteral(" (%1)").arg(sMsgError));
            emit clientSSLWarning(warning + QStringLiteral(": ") + sMsgError, socketError);
            disconnectCommClient(false);
            connection(m_sIpAddress, m_iSenderId, false, m_iPort);
            return;
        }
        m_bPlainFallbackRefused = true;
        APP_CRITICAL(kCommClientUnit,
                     QStringLiteral(": TLS connection failed; plain fall-back not allowed by the settings"));
    }
    if (m_bSetNoProxy) {
        APP_DEBUG(kCommClientUnit, QStringLiteral("m_bSetNoProxy : true"));
        return;
    }
    APP_CRITICAL(kCommClientUnit, QStringLiteral(": Q_EMIT clientError() : sMsgError = %1 / socketError = %2")
                                      .arg(sMsgError)
                                      .arg(static_cast<int>(socketError)));
    emit clientError(sMsgError, socketError);
}

void CommClient::tryReconnection()
{
    const bool bEncrypt = m_pSocket ? m_bEncrypted && m_pSocket->protocol() == QSsl::TlsV1_2 : m_bEncrypted;
    disconnectCommClient(false);
    APP_DEBUG(kCommClientUnit, QStringLiteral(": restart connection ..."));
    connection(m_sIpAddress, m_iSenderId, bEncrypt, m_iPort);
}

void CommClient::tcpSocketClientError(QString sMsg)
{
    APP_DEBUG(kCommClientUnit, QStringLiteral(": sMsg = %1").arg(sMsg));
    // The stream can no longer be cut into frames: drop the connection now and come back after a wait that
    // grows with each broken stream, so that a controller sending nonsense is not hammered.
    const bool bEncrypt = m_pSocket ? m_bEncrypted && m_pSocket->protocol() == QSsl::TlsV1_2 : m_bEncrypted;
    disconnectCommClient(false);
    m_bEncrypted = bEncrypt;
    scheduleReconnection();
}

void CommClient::scheduleReconnection()
{
    APP_DEBUG(kCommClientUnit, QStringLiteral(": restart connection in %1 ms").arg(m_iReconnectionDelayMs));
    m_pReconnectionTimer->start(m_iReconnectionDelayMs);
    m_iReconnectionDelayMs = std::min(m_iReconnectionDelayMs * 2, m_iMaxReconnectionDelayMs);
}

void CommClient::onReconnectionTimeout()
{
    APP_DEBUG(kCommClientUnit, QStringLiteral(": restart connection ..."));
    connection(m_sIpAddress, m_iSenderId, m_bEncrypted, m_iPort);
}

void CommClient::onReplyTimeout()
{
    if (m_iAwaitedReplies <= 0 || !m_pSocket)
        return;
    // The timer may fire late, after this thread was held up while the controller answered: an answer waiting
    // unread came in time, and what else the bytes there end is reported as itself.
    const QSslSocket* socket = m_pSocket;
    const bool took = takeArrivedFrames();
    if (m_pSocket != socket || m_eConnectionState != ConnectedState || endRefusedHandshake() || took)
        return;
    const QString message = QStringLiteral("no answer from the controller within %1 ms").arg(m_iReplyTimeoutMs);
    APP_CRITICAL(kCommClientUnit, QStringLiteral(": error : sIpAddress = %1 / %2").arg(m_sIpAddress, message));
    // The session is over: the controller is closed, not reconnected, and the owner hears why.
    disconnectCommClient(false);
    emit clientError(message, QAbstractSocket::SocketTimeoutError);
}

bool CommClient::endRefusedHandshake()
{
    if (!m_pSocket || m_bTlsEstablished || m_sCertificateRefusal.isEmpty())
        return false;
    // The handshake would fail at its end all the same, with this reason.
    const QString message = m_sCertificateRefusal;
    APP_CRITICAL(kCommClientUnit,
                 QStringLiteral(": error : sIpAddress = %1 / certificate refused: %2").arg(m_sIpAddress, message));
    disconnectCommClient(false);
    emit clientError(message, QAbstractSocket::SslHandshakeFailedError);
    return true;
}

void CommClient::disconnectCommClient(bool bFlag)
{
    m_pReconnectionTimer->stop();
    QSslSocket* socket = m_pSocket;
    if (!socket) {
        // Closed already (the end of a transfer closes, and so does the client's owner): nothing to do.
        APP_DEBUG(kCommClientUnit, QStringLiteral(": tcpSocketClient is NULL, nothing to close"));
    } else {
        if (m_eConnectionState == ConnectedState)
            endSession(bFlag);
        if (m_pEchoTimer)
            m_pEchoTimer->stop();
    }
    // The end-session frame is written at once, and a write that fails reports its error at once too: what
    // handled that error may have closed this socket already.
    if (socket && m_pSocket == socket) {
        m_pSocket = nullptr;
        m_pReceiving = nullptr;
        socket->disconnect(this);
        APP_DEBUG(kCommClientUnit, QStringLiteral(": close tcpSocketClient"));
        // The end-session frame leaves before the socket closes.
        socket->flush();
        socket->disconnectFromHost();
        socket->close();
        APP_DEBUG(kCommClientUnit, QStringLiteral(": delete tcpSocketClient"));
        retireSocket(socket);
    }
    stopReplyWatch();
    if (m_eConnectionState != DisconnectedState)
        setConnectionState(DisconnectedState);
}

void CommClient::retireSocket(QSslSocket* socket)
{
    // The receive loop is handling one of the socket's frames, and the session ended in an event loop that its
    // handler ran: deleted from there, the socket would go on emitting from freed memory once the handler is over.
    if (m_bInReceiveLoop) {
        m_retiredSockets << socket;
        return;
    }
    socket->deleteLater();
}

void CommClient::deleteRetiredSockets()
{
    for (const QPointer<QSslSocket>& socket : qAsConst(m_retiredSockets))
        if (socket)
            socket->deleteLater();
    m_retiredSockets.clear();
}

bool CommClient::getNATConnectionInfo(int, QString& sAddress, int& iPortNo)
{
    sAddress.clear();
    iPortNo = -1;
    APP_DEBUG(kCommClientUnit, QStringLiteral("nat is false : iPortNo = -1"));
    return false;
}

#include "moc_CommClient.cpp"
