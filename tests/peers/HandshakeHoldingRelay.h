// HandshakeHoldingRelay: a loopback port in front of a TLS controller that passes the bytes of each connection both
// ways, except that it holds what the controller sends from a point of the client's handshake on: from the client's
// first record (the controller then sends nothing at all), or from the client's change of cipher spec (the controller
// sends its first flight and keeps its last one back). Held bytes go on when released; the first flight can also be
// let go alone, the last one held again. Only the first connection is held; later ones pass whole.
// Loop thread only.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>

#include <functional>

class QTcpSocket;

class HandshakeHoldingRelay : public QObject {
    Q_OBJECT
public:
    enum HoldPoint { FromTheClientsHello, FromTheClientsCipherChange };

    HandshakeHoldingRelay(quint16 controllerPort, HoldPoint point, QObject* parent = nullptr);
    ~HandshakeHoldingRelay() override;

    bool listen();
    quint16 port() const { return itsServer.serverPort(); }
    // Called when the first of the controller's bytes is held, and again when the last flight is, once the first
    // was let go alone.
    void onHolding(std::function<void()> call) { itsOnHolding = std::move(call); }
    // Sends what is held and holds nothing more; the number of bytes sent.
    int release();
    // Sends what is held (held from the client's first record: the controller's first flight) and holds again from
    // the client's change of cipher spec on (the controller's last flight); the number of bytes sent.
    int releaseTheFirstFlight();
    // The controller's bytes held so far, released or not.
    int heldBytes() const { return itsHeldCount; }
    int acceptedConnections() const { return itsAccepted; }
    int openConnections() const;

private:
    struct Link {
        QPointer<QTcpSocket> client;
        QPointer<QTcpSocket> controller;
        bool held = false;
        // The client's bytes not yet cut into records, while its hold point is looked for.
        QByteArray clientRecords;
        bool holding = false;
    };

    void onNewConnection();
    void fromClient(Link& link);
    void fromController(Link& link);
    // True once the client's records reach the hold point.
    bool reachesHoldPoint(Link& link, const QByteArray& bytes) const;
    void close(Link& link);
    // Sends what is held to the client of the held connection; the number of bytes.
    int sendHeld();

    QTcpServer itsServer;
    quint16 itsControllerPort = 0;
    HoldPoint itsPoint = FromTheClientsHello;
    QList<Link*> itsLinks;
    QByteArray itsHeld;
    int itsHeldCount = 0;
    Link* itsHeldLink = nullptr;
    bool itsReleased = false;
    bool itsHoldingTold = false;
    int itsAccepted = 0;
    std::function<void()> itsOnHolding;
};
