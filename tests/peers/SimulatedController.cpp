// The protocol's headers come first: their logger has a member named emit, which Qt's keyword would rewrite.
#include "protocol/AcknowledgeData.h"
#include "protocol/FrameFromKelvo3.h"
#include "protocol/IdentificationAcknowledgeData.h"
#include "protocol/Kelvo3FrameHeader.h"
#include "protocol/ReplyFrameTable.h"
#include "protocol/RequestFrameTable.h"
#include "protocol/ResultListByIDReadingRequestData.h"
#include "protocol/StartSessionAcknowledgeData.h"

#include "SimulatedController.h"

#include "SimulatedControllerAnswers.h"
#include "SimulatedControllerData.h"
#include "SimulatedControllerServer.h"

#include <QFile>
#include <QSslSocket>
#include <QTimer>

#include <algorithm>

namespace {
constexpr int kHeaderLength = Kelvo3FrameHeader::kHeaderLength;

// Yields an empty array when the file can't be opened, so that listenTls notices a missing file by
// the certificate list or key that comes out empty.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// Incoming bytes travel from onNewConnection's handlers to onReadyRead, which cuts them into
// frames, then to answer, which picks a reply, and to deliver, which sends or spoils it according
// to itsBehaviour. The server is a QObject child and goes with this object.
SimulatedController::SimulatedController(QObject* parent)
    : QObject(parent), itsServer(new SimulatedControllerServer(this))
{
    connect(itsServer, &QTcpServer::newConnection, this, &SimulatedController::onNewConnection);
}

// The sockets are cut off from this object first: a disconnected signal raised while they are torn
// down later would otherwise run a handler that searches itsConnections and deletes the same
// entries again.
SimulatedController::~SimulatedController()
{
    for (Connection* connection : itsConnections) {
        if (connection->socket)
            connection->socket->disconnect(this);
        delete connection;
    }
}

// Takes the first certificate of each file and an RSA key in PEM form. The TLS material is set
// before listening starts, so that no client can arrive without it. On failure itsError holds the
// reason, either the load message or the server's own.
bool SimulatedController::listenTls(const QString& certificateFile, const QString& keyFile, const QString& caFile,
                                    const QHostAddress& address, quint16 port)
{
    const QList<QSslCertificate> certificates = QSslCertificate::fromData(readAll(certificateFile), QSsl::Pem);
    const QList<QSslCertificate> cas = QSslCertificate::fromData(readAll(caFile), QSsl::Pem);
    const QSslKey key(readAll(keyFile), QSsl::Rsa, QSsl::Pem, QSsl::PrivateKey);
    if (certificates.isEmpty() || cas.isEmpty() || key.isNull()) {
        itsError = QStringLiteral("certificate, key or CA does not load");
        return false;
    }
    itsServer->setTls(certificates.first(), key, cas.first());
    if (!itsServer->listen(address, port)) {
        itsError = itsServer->errorString();
        return false;
    }
    return true;
}

// Plain mode changes only the server's setting; onNewConnection casts to QSslSocket here too, so
// the server has to hand out that type in both modes.
bool SimulatedController::listenPlain(const QHostAddress& address, quint16 port)
{
    itsServer->setPlain();
    if (!itsServer->listen(address, port)) {
        itsError = itsServer->errorString();
        return false;
    }
    return true;
}

void SimulatedController::setTlsCiphers(const QString& ciphers)
{
    itsServer->setCiphers(ciphers);
}

// After listening on port 0 this gives the port the system chose; it is 0 while the server isn't
// listening.
quint16 SimulatedController::port() const
{
    return itsServer->serverPort();
}

// Ends the listening only. Connections already accepted stay open until dropConnections or the
// client closes them.
void SimulatedController::close()
{
    itsServer->close();
}

// Created at first use, so a test that never sets data still gets answers. The reference lasts
// until setData puts another object in its place.
SimulatedControllerData& SimulatedController::data()
{
    if (!itsData)
        itsData = std::make_unique<SimulatedControllerData>();
    return *itsData;
}

// A null pointer is ignored and the present data stays.
void SimulatedController::setData(std::unique_ptr<SimulatedControllerData> data)
{
    if (data)
        itsData = std::move(data);
}

// Error code 0 lifts the refusal; any other code replaces an earlier one for the same frame id.
// Answer looks here before its fixed replies, so session frames can be refused as well.
void SimulatedController::refuse(int frameId, int errorCode)
{
    if (errorCode == 0)
        itsRefusals.remove(frameId);
    else
        itsRefusals.insert(frameId, errorCode);
}

// Ignored and refused frames count too, because onReadyRead records a frame before answering it.
int SimulatedController::countReceived(int frameId) const
{
    int count = 0;
    for (const ReceivedFrame& frame : itsReceived)
        count += frame.frameId == frameId ? 1 : 0;
    return count;
}

// A socket that is still closing remains in itsConnections but is not counted.
int SimulatedController::openConnections() const
{
    int count = 0;
    for (const Connection* connection : itsConnections)
        count += connection->socket && connection->socket->state() == QAbstractSocket::ConnectedState ? 1 : 0;
    return count;
}

// Doubles as a test of life: once the disconnected handler has removed the entry the result is
// null, so callers look the socket up again instead of keeping a Connection pointer.
SimulatedController::Connection* SimulatedController::find(QSslSocket* socket)
{
    for (Connection* connection : itsConnections) {
        if (connection->socket == socket)
            return connection;
    }
    return nullptr;
}

void SimulatedController::onNewConnection()
{
    // One signal may stand for several waiting clients, hence the loop.
    while (QTcpSocket* pending = itsServer->nextPendingConnection()) {
        auto* socket = static_cast<QSslSocket*>(pending);
        ++itsAccepted;
        // The client sees its connection accepted and then reset. It counts in itsAccepted but
        // gets no Connection entry.
        if (itsBehaviour == DropOnConnect) {
            socket->abort();
            socket->deleteLater();
            emit connectionAccepted();
            continue;
        }
        auto* connection = new Connection;
        connection->socket = socket;
        // The timer is the socket's child and disappears with it, so deleting a Connection need
        // not touch it.
        connection->drip = new QTimer(socket);
        // Without this the system could gather the small pieces written by dripOut into larger
        // packets.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(connection->drip, &QTimer::timeout, this, [this, socket] {
            if (Connection* c = find(socket))
                dripOut(*c);
        });
        connect(socket, &QSslSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QSslSocket::disconnected, this, [this, socket] {
            for (int i = 0; i < itsConnections.size(); ++i) {
                if (itsConnections[i]->socket == socket) {
                    delete itsConnections.takeAt(i);
                    break;
                }
            }
            // Deletion waits for the event loop because the socket is still emitting this very
            // signal.
            socket->deleteLater();
            emit connectionClosed();
        });
        itsConnections.append(connection);
        emit connectionAccepted();
    }
}

// TCP keeps no frame borders, so input gathers until a whole frame is there. With a payload of 10
// bytes, header plus 4 waits for more, while header plus 13 gives one frame and leaves 3 bytes for
// the next round.
void SimulatedController::onReadyRead(QSslSocket* socket)
{
    Connection* connection = find(socket);
    if (!connection)
        return;
    connection->input += socket->readAll();
    while (connection->input.size() >= kHeaderLength) {
        Kelvo3FrameHeader header;
        if (header.decode(connection->input.constData(), kHeaderLength) != 0) {
            emit badFrame();
            socket->disconnectFromHost();
            return;
        }
        const int length = header.getPayloadLength();
        if (connection->input.size() < kHeaderLength + length)
            return;
        ReceivedFrame frame;
        frame.frameId = header.getFrameId();
        frame.senderId = header.getSenderId();
        frame.clientId = header.getClientId();
        frame.protocolVersion = header.getProtocolVersion();
        frame.header = connection->input.left(kHeaderLength);
        frame.payload = connection->input.mid(kHeaderLength, length);
        // Taken out of the buffer before answering: a flush inside deliver may enter onReadyRead
        // again for this socket, which would then handle the same frame twice.
        connection->input.remove(0, kHeaderLength + length);
        itsReceived.append(frame);
        answer(*connection, frame);
        emit frameReceived(frame.frameId);
        // Answering or a receiver of the signal may have closed the link and deleted the
        // Connection, so the pointer must not be used before this check.
        if (!find(socket))
            return;
    }
}

// The frame id decides the payload's type, and the fill functions cast to it unchecked, so id and
// cast must agree (101 with AcknowledgeData, for instance). Fill runs before this returns, which
// answerFromData relies on for its error. The bytes are copied, as the encoded buffer is local.
QByteArray SimulatedController::frameBytes(int frameId, const std::function<void(Kelvo3FrameData*)>& fill) const
{
    FrameFromKelvo3 frame(itsClientId, itsProtocolVersion, frameId);
    if (fill)
        fill(frame.getPayload());
    const RhpBinary bytes = frame.encodeBinary();
    return QByteArray(reinterpret_cast<const char*>(bytes.getData()), static_cast<int>(bytes.getLength()));
}

// The first match wins: ignored ids get nothing, refused ids a 101 with status 0 and their error,
// then come the fixed session replies, the data's answers and finally a default reply.
void SimulatedController::answer(Connection& connection, const ReceivedFrame& frame)
{
    if (itsIgnored.value(frame.frameId, false))
        return;
    const auto acknowledge = [&](int status, int error) {
        deliver(connection, frameBytes(101, [&](Kelvo3FrameData* payload) {
                    auto* data = static_cast<AcknowledgeData*>(payload);
                    data->setIStatus(status);
                    data->setIErrorId(error);
                    data->setIAcknowledgedFrameId(frame.frameId);
                }));
    };
    if (itsRefusals.contains(frame.frameId)) {
        acknowledge(0, itsRefusals.value(frame.frameId));
        return;
    }
    switch (frame.frameId) {
    case 1:
        deliver(connection, frameBytes(2, [&](Kelvo3FrameData* payload) {
                    auto* data = static_cast<StartSessionAcknowledgeData*>(payload);
                    data->setSText("Simulated controller");
                    data->setBRead(true);
                    data->setBWrite(itsWriteRight);
                    data->setBExecute(true);
                }));
        return;
    case 3:
        deliver(connection, frameBytes(4));
        return;
    case 5:
        deliver(connection, frameBytes(6));
        return;
    case 7:
    case 8:
        acknowledge(1, 0);
        return;
    case 1005:
        deliver(connection, frameBytes(1006, [&](Kelvo3FrameData* payload) {
                    auto* reply = static_cast<IdentificationAcknowledgeData*>(payload);
                    reply->setBRead(true);
                    reply->setBWrite(itsWriteRight);
                    reply->setBExecute(true);
                    reply->setSFirstText(data().description().getSTighteningSystemDescription());
                    reply->setSSecondText(data().description().getSSerialNumber());
                }));
        return;
    default:
        break;
    }
    if (answerFromData(connection, frame))
        return;
    // Any other read is answered by the reply of the next frame id, with the reply's default content.
    const ReplyFrameTable::Row* row = ReplyFrameTable::find(frame.frameId + 1);
    // A frame without such a reply row gets no answer at all.
    if (row != nullptr && row->use == ReplyFrameTable::kDecoded && row->make != nullptr)
        deliver(connection, frameBytes(frame.frameId + 1));
}

// False means only that no row exists for this id. A refusal returns true as well, otherwise
// answer would send a default reply after it.
bool SimulatedController::answerFromData(Connection& connection, const ReceivedFrame& frame)
{
    const SimulatedControllerAnswers::Row* row = SimulatedControllerAnswers::find(frame.frameId);
    if (row == nullptr)
        return false;
    // A request that does not decode is refused as a controller does: error 4, decoding.
    constexpr int32_t kDecodingError = 4;
    int32_t error = 0;
    // When the table has no request for this id the pointer is null, error stays 0 and the row's
    // fill function receives null.
    std::unique_ptr<Kelvo3RequestData> request(RequestFrameTable::create(frame.frameId, RequestFrameTable::kDecoding));
    if (request) {
        request->setProtocolVersion(frame.protocolVersion);
        // Calling data() on this copy detaches it, so decoding can't alter the payload kept in
        // itsReceived.
        QByteArray payload = frame.payload;
        if (request->decode(payload.data(), payload.size()) != 0)
            error = kDecodingError;
    }
    // A controller in production may overwrite results between two package reads.
    if (error == 0) {
        // Runs before the fill, so that what the hook changes already shows in this reply.
        if (const auto* read = dynamic_cast<const ResultListByIDReadingRequestData*>(request.get()))
            data().beforeResultRead(static_cast<uint32_t>(read->getITUId()));
    }
    QByteArray bytes;
    if (error == 0) {
        // The fill sets error while the frame is being built; if it is not 0 the encoded bytes are
        // dropped and a 101 goes out instead.
        bytes = frameBytes(row->replyFrameId, [&](Kelvo3FrameData* payload) {
            error = payload != nullptr ? row->fill(data(), request.get(), *payload) : kDecodingError;
        });
    }
    if (error == 0) {
        deliver(connection, bytes);
        return true;
    }
    deliver(connection, frameBytes(101, [&](Kelvo3FrameData* payload) {
                auto* data = static_cast<AcknowledgeData*>(payload);
                data->setIStatus(0);
                data->setIErrorId(error);
                data->setIAcknowledgedFrameId(frame.frameId);
            }));
    return true;
}

void SimulatedController::sendBytes(const QByteArray& bytes)
{
    // Loops over a copy, since a link that closes during delivery is taken out of itsConnections
    // by its disconnected handler.
    const QList<Connection*> connections = itsConnections;
    for (Connection* connection : connections)
        deliver(*connection, bytes);
}

// Encodes once and sends the same bytes to every connection, through deliver, so the set behaviour
// also applies to unsolicited frames.
void SimulatedController::sendFrame(int frameId, const std::function<void(Kelvo3FrameData*)>& fill)
{
    sendBytes(frameBytes(frameId, fill));
}

void SimulatedController::dropConnections()
{
    const QList<Connection*> connections = itsConnections;
    for (Connection* connection : connections) {
        if (connection->socket)
            connection->socket->disconnectFromHost();
    }
}

// The behaviour is read at each delivery, so a change also affects connections already open. Bytes
// come by value because Garbage and WrongLength overwrite them in place.
void SimulatedController::deliver(Connection& connection, QByteArray bytes)
{
    if (!connection.socket || connection.muted)
        return;
    switch (itsBehaviour) {
    case Normal:
    // Reached by connections accepted before the behaviour was switched to DropOnConnect; they are
    // still answered normally.
    case DropOnConnect:
        connection.socket->write(bytes);
        return;
    case Silent:
        return;
    // A cut frame mutes its connection before it is written: the flush of a TLS socket may read what came in
    // meanwhile and hand it to onReadyRead at once, and the answers to that would follow the cut frame.
    case Truncated:
        connection.muted = true;
        connection.socket->write(bytes.left(bytes.size() / 2));
        connection.socket->flush();
        return;
    case Undecodable:
    case UnknownFrameId: {
        Kelvo3FrameHeader header;
        // Bytes from sendBytes that don't begin with a valid header are not sent in these two
        // modes.
        if (bytes.size() < kHeaderLength || header.decode(bytes.constData(), kHeaderLength) != 0)
            return;
        QByteArray payload = bytes.mid(kHeaderLength);
        if (itsBehaviour == Undecodable)
            payload = QByteArray(1, '\0');
        else
            header.setFrameId(kUnknownFrameId);
        // The header is encoded anew for the payload's size, so its length still fits: Undecodable
        // announces and sends one byte, UnknownFrameId keeps the payload and changes only the id.
        connection.socket->write(QByteArray(header.encode(payload.size()).c_str()) + payload);
        return;
    }
    case Slow:
    case ByteByByte:
    case Trickle:
        // Answers queue up behind each other, so frames stay in order and whole; a running timer
        // simply carries on. Slow sends 7 bytes per 2 ms, Trickle 1 byte per 100 ms, ByteByByte 1
        // byte per pass of the event loop. A 70-byte answer thus takes about 20 ms in Slow and 7 s
        // in Trickle.
        connection.output += bytes;
        connection.piece = itsBehaviour == Slow ? 7 : 1;
        if (!connection.drip->isActive()) {
            connection.dripClock.start();
            connection.piecesSent = 0;
            connection.drip->start(itsBehaviour == Slow ? 2 : itsBehaviour == Trickle ? 100 : 0);
        }
        return;
    // Half a frame as in Truncated, but here the link closes after it instead of staying open and
    // silent.
    case CutMidFrame:
        connection.muted = true;
        connection.socket->write(bytes.left(bytes.size() / 2));
        connection.socket->flush();
        connection.socket->disconnectFromHost();
        return;
    case Garbage:
        for (char& byte : bytes) {
            // A repeatable number sequence: the remainder 0 to 89 gives printable characters from
            // '!' to 'z', and the frame keeps its size.
            itsGarbageState = itsGarbageState * 1103515245u + 12345u;
            byte = static_cast<char>('!' + (itsGarbageState >> 16) % 90);
        }
        connection.socket->write(bytes);
        return;
    case WrongLength: {
        // The length field starts at offset 16 and is 6 characters wide up to protocol version 3,
        // 8 from then on. Each text fills its field exactly with -1, so the rest of the header
        // stays in place.
        const bool shortLength = itsProtocolVersion <= 3;
        const QByteArray length = shortLength ? QByteArray("-00001") : QByteArray("-0000001");
        if (bytes.size() >= kHeaderLength)
            bytes.replace(16, length.size(), length);
        connection.socket->write(bytes);
        return;
    }
    }
}

void SimulatedController::dripOut(Connection& connection)
{
    if (!connection.socket || connection.output.isEmpty()) {
        // Stopping lets deliver see an inactive timer and start clock and count afresh with the
        // next answer.
        connection.drip->stop();
        return;
    }
    // Slow: the pieces due by the clock, each written on its own.
    qint64 due = 1;
    if (itsBehaviour == Slow) {
        // Makes up for late timer ticks: at 20 ms with 3 pieces sent, 20 / 2 + 1 - 3 = 8 pieces
        // are due. At least one goes out per tick, so the queue always moves on.
        due = std::max<qint64>(1, connection.dripClock.elapsed() / 2 + 1 - connection.piecesSent);
        connection.piecesSent += due;
    }
    for (; due > 0 && !connection.output.isEmpty(); --due) {
        connection.socket->write(connection.output.left(connection.piece));
        connection.output.remove(0, connection.piece);
    }
    // Has to stay the last use of the connection, since a flush may bring in input whose handling
    // closes the link and deletes it.
    connection.socket->flush();
}
