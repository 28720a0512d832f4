// The frame exchange of the controller client: building and writing request frames, the session frames
// (start, echo, end, write token, ping) and the receive loop that cuts the byte stream into frames.
#include "client/CommClient.h"

#include "protocol/FrameFromKelvo3.h"
#include "protocol/Kelvo3FrameHeader.h"
#include "protocol/PingReadingReplyData.h"
#include "protocol/PingReadingRequestData.h"
#include "protocol/RequestForKelvo3.h"
#include "protocol/StartSessionAcknowledgeData.h"
#include "utils/AppLog.h"
#include "utils/FunctionName.h"

#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSslSocket>
#include <QTimer>

#include <algorithm>

namespace {
const char* const kCommClientSessionUnit = "CommClientSession.cpp";
constexpr int kHeaderLength = Kelvo3FrameHeader::kHeaderLength;
// Frame ids of the session.
constexpr int kStartSession = 1;
constexpr int kStartSessionAck = 2;
constexpr int kEndSession = 3;
constexpr int kEndSessionAck = 4;
constexpr int kEcho = 5;
constexpr int kEchoAnswer = 6;
constexpr int kTakeWriteTokenFrame = 7;
constexpr int kReleaseWriteTokenFrame = 8;
constexpr int kPingRequest = 341;
constexpr int kPingReply = 342;

QByteArray toBytes(const RhpBinary& binary)
{
    return QByteArray(reinterpret_cast<const char*>(binary.getData()), static_cast<int>(binary.getLength()));
}
} // namespace

RequestForKelvo3* CommClient::createRequest(int iFrameId)
{
    Kelvo3FrameHeader header;
    header.setSenderId(m_iSenderId);
    header.setClientId(m_iClientId);
    header.setProtocolVersion(m_iProtocolVersion);
    header.setFrameId(iFrameId);
    return new RequestForKelvo3(header);
}

void CommClient::sendData(RequestForKelvo3* request)
{
    if (request == nullptr)
        return;
    writeFrame(toBytes(request->encodeBinary()));
    // The echo is not watched (the controller does not have to answer it); the end of the session closes
    // the socket right after.
    const int iFrameId = request->getFrameHeader().getFrameId();
    if (m_eConnectionState == ConnectedState && m_pSocket && iFrameId != kEcho && iFrameId != kEndSession)
        awaitReply();
}

void CommClient::awaitReply()
{
    ++m_iAwaitedReplies;
    if (m_iReplyTimeoutMs > 0 && !m_pReplyTimer->isActive())
        m_pReplyTimer->start(m_iReplyTimeoutMs);
}

void CommClient::frameReceived(int iFrameId)
{
    // Answers are not matched to their requests (a frame id tells it only roughly): a controller that asks
    // nothing answers one request per frame, so each whole frame, decoded or not, counts as one answer, and
    // the time starts anew for what is still awaited. The echo's answer is no answer to a request: a
    // controller that only answers echoes is silent all the same.
    if (iFrameId == kEchoAnswer || m_iAwaitedReplies <= 0)
        return;
    --m_iAwaitedReplies;
    ++m_uAnswersCounted;
    if (m_iAwaitedReplies > 0 && m_iReplyTimeoutMs > 0)
        m_pReplyTimer->start(m_iReplyTimeoutMs);
    else
        m_pReplyTimer->stop();
}

void CommClient::handshakeWentOn()
{
    // Each flight of the controller's side of the handshake answers the client's side: it counts as an answer, and
    // the time starts anew for what follows (the start of the session leaves only at the end). A thread held up past
    // the time-out while the controller sent a flight reads it before its timers fire, or finds it taken, and finds
    // the handshake or the session's start to await.
    ++m_uAnswersCounted;
    m_handshakeClock.start();
    if (m_iAwaitedReplies > 0 && m_iReplyTimeoutMs > 0)
        m_pReplyTimer->start(m_iReplyTimeoutMs);
}

void CommClient::stopReplyWatch()
{
    m_iAwaitedReplies = 0;
    if (m_pReplyTimer)
        m_pReplyTimer->stop();
}

void CommClient::writeFrame(const QByteArray& bytes)
{
    if (m_eConnectionState != ConnectedState) {
        APP_CRITICAL(kCommClientSessionUnit, QStringLiteral(" cannot emit : Connection state != ConnectedState"));
        return;
    }
    if (QSslSocket* socket = m_pSocket) {
        const qint64 written = socket->write(bytes);
        // The frame leaves now rather than from the event loop's next pass: the controller answers one request
        // at a time, so each round trip would otherwise wait for that pass, and the work the loop does first.
        if (written != -1)
            socket->flush();
        // A write that fails at once reports its error right away (displayError): the connection is then down, or
        // another socket took its place, and the echo timer that the error stopped stays stopped.
        if (m_pSocket != socket || m_eConnectionState != ConnectedState)
            return;
        if (m_pEchoTimer)
            m_pEchoTimer->start(m_iEchoIntervalMs);
        if (written != -1)
            return;
    }
    APP_CRITICAL(kCommClientSessionUnit, QStringLiteral("!"));
}

void CommClient::connexion_OK()
{
    APP_DEBUG(kCommClientSessionUnit, QString());
    RequestForKelvo3* request = createRequest(kStartSession);
    const QByteArray bytes = toBytes(request->encodeBinary());
    if (m_pSocket) {
        if (m_pSocket->write(bytes) == -1) {
            APP_CRITICAL(kCommClientSessionUnit, QStringLiteral(": erreur de connexion"));
        } else {
            if (!m_pEchoTimer) {
                m_pEchoTimer = new QTimer(this);
                m_pEchoTimer->setInterval(m_iEchoIntervalMs);
                connect(m_pEchoTimer, &QTimer::timeout, this, &CommClient::sendEcho);
            }
            QTimer::singleShot(m_iFirstEchoDelayMs, this, &CommClient::sendEcho);
            // The start of the session awaits its acknowledgement like any request.
            awaitReply();
        }
    }
    delete request;
}

void CommClient::sendEcho()
{
    RequestForKelvo3* request = createRequest(kEcho);
    sendData(request);
    delete request;
}

void CommClient::endSession(bool)
{
    APP_DEBUG(kCommClientSessionUnit, QStringLiteral(": send frame Enum_END_SESSION"));
    RequestForKelvo3* request = createRequest(kEndSession);
    sendData(request);
    delete request;
}

void CommClient::takeWriteToken()
{
    APP_DEBUG(kCommClientSessionUnit, QString());
    RequestForKelvo3* request = createRequest(kTakeWriteTokenFrame);
    sendData(request);
    delete request;
}

void CommClient::releaseWriteToken()
{
    if (!m_bWriteTokenTaken)
        return;
    APP_DEBUG(kCommClientSessionUnit, QString());
    RequestForKelvo3* request = createRequest(kReleaseWriteTokenFrame);
    sendData(request);
    delete request;
}

void CommClient::pingReadingRequest(PingCommand eCommand, const QString& sText)
{
    RequestForKelvo3* request = createRequest(kPingRequest);
    auto* data = dynamic_cast<PingReadingRequestData*>(request->getPayload());
    if (data) {
        data->setECommand(static_cast<int32_t>(eCommand));
        data->setSIPAddr(qStringToRhpString(sText));
        sendData(request);
    } else {
        APP_CRITICAL(kCommClientSessionUnit, QStringLiteral(": pData error"));
    }
    delete request;
}

void CommClient::receiveClientData()
{
    if (m_eConnectionState != ConnectedState)
        return;
    if (!m_pSocket) {
        APP_CRITICAL(kCommClientSessionUnit, QStringLiteral(": tcpSocketClient is NULL !"));
        return;
    }
    if (!m_pSocket->isOpen())
        return;
    // Bytes read while a frame is being handled (its handler ran the event loop, and a time-out took what had
    // arrived) wait for the loop that handles it: it goes on with them once that handler is over.
    if (m_bInReceiveLoop)
        return;
    // A session made again while a frame was being handled may have had its first bytes read meanwhile: no
    // readyRead comes for them, so they are handled as soon as that handling is over.
    for (QSslSocket* socket = m_pSocket; socket;) {
        receiveFrames(*socket);
        if (m_pSocket == socket || !m_pSocket || m_eConnectionState != ConnectedState || !m_pSocket->isOpen()
            || m_pSocket->bytesAvailable() == 0)
            return;
        socket = m_pSocket;
    }
}

bool CommClient::takeArrivedFrames()
{
    QSslSocket* socket = m_pSocket;
    if (!socket || m_eConnectionState != ConnectedState || socket->state() != QAbstractSocket::ConnectedState)
        return false;
    const quint64 counted = m_uAnswersCounted;
    {
        const QScopedValueRollback<bool> taking(m_bTakingArrived, true);
        // Reads what the system holds for the socket and hands it to the receive loop (through readyRead); a TLS
        // socket also decrypts what its raw socket holds, which the read may leave there while the receive loop is
        // handling a frame. A handshake under way goes on with what arrived: each flight of the controller taken counts
        // as an answer, and the flush sends the client's answer to it, or, at the end, the start of the session that
        // waited for it.
        socket->waitForReadyRead(0);
        if (m_pSocket == socket && socket->mode() != QSslSocket::UnencryptedMode)
            socket->flush();
    }
    if (m_uAnswersCounted != counted)
        return true;
    return m_bInReceiveLoop && m_pSocket == socket && m_eConnectionState == ConnectedState && answerWaits(*socket);
}

bool CommClient::answerWaits(QIODevice& device)
{
    const QByteArray bytes = device.peek(device.bytesAvailable());
    Kelvo3FrameHeader header;
    for (int at = 0; bytes.size() - at >= kHeaderLength;) {
        if (header.decode(bytes.constData() + at, kHeaderLength) != 0)
            return false;
        const int length = header.getPayloadLength();
        if (bytes.size() - at - kHeaderLength < length)
            return false;
        if (header.getFrameId() != kEchoAnswer)
            return true;
        at += kHeaderLength + length;
    }
    return false;
}

void CommClient::receiveFrames(QIODevice& device)
{
    // Every complete frame already received is handled, in order, before the call returns; a frame whose
    // payload does not decode is reported and the loop goes on with the next one. The loop stops as soon as
    // the device is no longer the one being received from (a receiver disconnected the client).
    m_pReceiving = &device;
    const bool outermost = !m_bInReceiveLoop;
    m_bInReceiveLoop = true;
    const auto unwind = qScopeGuard([this, outermost] {
        if (!outermost)
            return;
        m_bInReceiveLoop = false;
        deleteRetiredSockets();
    });
    for (;;) {
        if (iStatus == 0) {
            if (device.bytesAvailable() < kHeaderLength)
                return;
            iStatus = device.read(headerRecv, kHeaderLength);
            headerRecv[kHeaderLength] = '\0';
            if (iStatus != kHeaderLength) {
                const QString message
                    = QString::fromLatin1(getShortFunctionName(__PRETTY_FUNCTION__))
                      + QStringLiteral(": error : impossible to read the tcpSocketClient. iStatus = %1").arg(-1);
                APP_CRITICAL(kCommClientSessionUnit, message);
                tcpSocketClientError(message);
                return;
            }
        }
        if (!m_pFrameFromKelvo3) {
            APP_CRITICAL(kCommClientSessionUnit, QStringLiteral(": error with pFrameFromKelvo3"));
            return;
        }
        // A header that does not decode, or announces a length its version cannot carry, leaves no way to
        // find the next frame: the connection is dropped.
        if (m_pFrameFromKelvo3->decodeHeader(headerRecv, kHeaderLength) != 0) {
            const QString text = QStringLiteral(": error : cannot deserialise header !! headerRecv = %1 / iStatus = %2")
                                     .arg(QString::fromLatin1(headerRecv, kHeaderLength))
                                     .arg(iStatus);
            APP_CRITICAL(kCommClientSessionUnit, text);
            tcpSocketClientError(QString::fromLatin1(getShortFunctionName(__PRETTY_FUNCTION__)) + text);
            return;
        }
        const Kelvo3FrameHeader& header = m_pFrameFromKelvo3->getFrameHeader();
        m_iClientId = header.getClientId();
        const int length = header.getPayloadLength();
        if (device.bytesAvailable() < length)
            return;
        m_iProtocolVersion = std::min(header.getProtocolVersion(), 10);
        // The buffer is as long as the header announced, which the header's decoding bounded.
        QByteArray payload = device.read(length);
        iStatus = 0;
        const int iFrameId = header.getFrameId();
        frameReceived(iFrameId);
        if (payload.size() != length
            || m_pFrameFromKelvo3->decodeData(payload.data(), static_cast<int32_t>(length)) != 0) {
            APP_CRITICAL(kCommClientSessionUnit, QStringLiteral(": iFrameId = %1 : cannot deserialise data : %2")
                                                     .arg(iFrameId)
                                                     .arg(QString::fromLatin1(headerRecv, kHeaderLength)));
            emit deserialisationError(iFrameId);
        } else {
            decode();
        }
        if (m_pReceiving != &device) {
            APP_CRITICAL(kCommClientSessionUnit, QStringLiteral(": tcpSocketClient has been deleted"));
            return;
        }
    }
}

bool CommClient::decodeSessionFrame(int iFrameId)
{
    Kelvo3FrameData* payload = m_pFrameFromKelvo3->getPayload();
    switch (iFrameId) {
    case kStartSessionAck: {
        auto* data = dynamic_cast<StartSessionAcknowledgeData*>(payload);
        // A running session: the next broken stream waits the first delay again, and the plain fall-backs are
        // counted anew. (A TLS socket reports its connection before its handshake, so counting from there
        // would never reach the limit.)
        m_iReconnectionDelayMs = m_iFirstReconnectionDelayMs;
        m_iNbRetry = 0;
        emit startSessionAck(m_iClientId, data != nullptr && data->getBWrite());
        return true;
    }
    case kEndSessionAck:
        emit sgEndSessionAck(m_iClientId);
        return true;
    case kEchoAnswer:
        return true;
    case kPingReply:
        emit sg_pingReplyData(dynamic_cast<PingReadingReplyData*>(payload));
        return true;
    default:
        return false;
    }
}
