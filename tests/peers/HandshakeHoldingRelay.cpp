/*
 * Joins each accepted client to a controller connection of its own and forwards bytes as socket
 * signals arrive. fromClient watches the first connection for the hold point; from then on
 * fromController gathers the controller's bytes in itsHeld instead of writing them. Both release
 * methods empty that buffer through sendHeld. close drops a link's sockets but leaves the Link
 * itself to the destructor, because the connected lambdas refer to it.
 */
#include "HandshakeHoldingRelay.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace {
// A TLS record starts with one byte of type, two of version and two of body length.
constexpr int kRecordHeaderLength = 5;
constexpr char kChangeCipherSpec = 20;
constexpr char kHandshake = 22;
} // namespace

HandshakeHoldingRelay::HandshakeHoldingRelay(quint16 controllerPort, HoldPoint point, QObject* parent)
    : QObject(parent), itsControllerPort(controllerPort), itsPoint(point)
{
    connect(&itsServer, &QTcpServer::newConnection, this, &HandshakeHoldingRelay::onNewConnection);
}

HandshakeHoldingRelay::~HandshakeHoldingRelay()
{
    for (Link* link : qAsConst(itsLinks)) {
        close(*link);
        delete link;
    }
}

bool HandshakeHoldingRelay::listen()
{
    return itsServer.listen(QHostAddress::LocalHost);
}

int HandshakeHoldingRelay::openConnections() const
{
    int open = 0;
    for (const Link* link : itsLinks)
        if (link->client && link->client->state() == QAbstractSocket::ConnectedState)
            ++open;
    return open;
}

int HandshakeHoldingRelay::release()
{
    itsReleased = true;
    return sendHeld();
}

int HandshakeHoldingRelay::releaseTheFirstFlight()
{
    if (itsHeldLink) {
        // The client has sent nothing since its first record: it waits for the flight held.
        itsHeldLink->holding = false;
        // The scan stops without removing the record it matched, so that record must go before a
        // new hold point is looked for.
        itsHeldLink->clientRecords.clear();
    }
    itsPoint = FromTheClientsCipherChange;
    itsHoldingTold = false;
    return sendHeld();
}

int HandshakeHoldingRelay::sendHeld()
{
    const QByteArray bytes = itsHeld;
    itsHeld.clear();
    if (itsHeldLink && itsHeldLink->client && !bytes.isEmpty()) {
        itsHeldLink->client->write(bytes);
        itsHeldLink->client->flush();
    }
    return bytes.size();
}

void HandshakeHoldingRelay::onNewConnection()
{
    while (QTcpSocket* client = itsServer.nextPendingConnection()) {
        auto* link = new Link;
        link->client = client;
        link->controller = new QTcpSocket(this);
        link->held = itsAccepted == 0;
        ++itsAccepted;
        itsLinks << link;
        connect(client, &QTcpSocket::readyRead, this, [this, link] { fromClient(*link); });
        connect(client, &QTcpSocket::disconnected, this, [this, link] { close(*link); });
        connect(link->controller, &QTcpSocket::readyRead, this, [this, link] { fromController(*link); });
        // Client bytes that came before this connection stood are still in the client socket; this
        // call forwards them.
        connect(link->controller, &QTcpSocket::connected, this, [this, link] { fromClient(*link); });
        connect(link->controller, &QTcpSocket::disconnected, this, [this, link] { close(*link); });
        link->controller->connectToHost(QHostAddress::LocalHost, itsControllerPort);
    }
}

void HandshakeHoldingRelay::fromClient(Link& link)
{
    if (!link.client || !link.controller || link.controller->state() != QAbstractSocket::ConnectedState)
        return;
    const QByteArray bytes = link.client->readAll();
    // The hold starts before the controller can see what it answers.
    if (link.held && !link.holding && !itsReleased && reachesHoldPoint(link, bytes))
        link.holding = true;
    link.controller->write(bytes);
    link.controller->flush();
}

bool HandshakeHoldingRelay::reachesHoldPoint(Link& link, const QByteArray& bytes) const
{
    // A record can be split over several reads, so the bytes are gathered across calls.
    link.clientRecords += bytes;
    const char wanted = itsPoint == FromTheClientsHello ? kHandshake : kChangeCipherSpec;
    while (link.clientRecords.size() >= kRecordHeaderLength) {
        // The type alone decides, so the hold starts even if the record's body has not arrived.
        if (link.clientRecords.at(0) == wanted)
            return true;
        // The length is big-endian: bytes 0x02 and 0x05 give 517, and 522 bytes are removed with
        // the header.
        const int length = (static_cast<unsigned char>(link.clientRecords.at(3)) << 8)
                           | static_cast<unsigned char>(link.clientRecords.at(4));
        if (link.clientRecords.size() < kRecordHeaderLength + length)
            return false;
        link.clientRecords.remove(0, kRecordHeaderLength + length);
    }
    return false;
}

void HandshakeHoldingRelay::fromController(Link& link)
{
    if (!link.controller || !link.client)
        return;
    const QByteArray bytes = link.controller->readAll();
    if (link.holding && !itsReleased) {
        itsHeld += bytes;
        itsHeldCount += bytes.size();
        itsHeldLink = &link;
        if (!itsHoldingTold && itsOnHolding) {
            // Set before the call, because the callback may call releaseTheFirstFlight, which
            // clears the flag for the second hold. The bytes are already in itsHeld, so the
            // callback can release them at once.
            itsHoldingTold = true;
            itsOnHolding();
        }
        return;
    }
    link.client->write(bytes);
    link.client->flush();
}

void HandshakeHoldingRelay::close(Link& link)
{
    // Bytes held for a closed connection are dropped; a later release then returns 0.
    if (&link == itsHeldLink) {
        itsHeldLink = nullptr;
        itsHeld.clear();
    }
    for (QTcpSocket* socket : {link.client.data(), link.controller.data()}) {
        if (socket) {
            // abort can emit disconnected, which would enter close again for the same link.
            socket->disconnect(this);
            socket->abort();
            // Deletion is deferred because close may be running in a slot called by this very
            // socket.
            socket->deleteLater();
        }
    }
    link.client = nullptr;
    link.controller = nullptr;
}
