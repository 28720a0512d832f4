// DiscoveryClient: the UDP layer of one discovery scan: a socket that listens for answers on the answer port,
// and the sending of one request from a local address and the emit port. On Linux the request leaves through
// the interface of that address (IP_PKTINFO with the interface index and the address), so that the limited
// broadcast reaches every network and not only the one of the default route.
// GUI thread only.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>

class QUdpSocket;

class DiscoveryClient : public QObject {
    Q_OBJECT

public:
    explicit DiscoveryClient(int emitPort, QObject* parent = nullptr);
    ~DiscoveryClient() override;

    // Opens the answer socket on the any-address and the port.
    bool listen(int port);
    // Whether the answer socket is open and bound.
    bool isListening() const;
    // Sends one datagram from the local address and the emit port to the destination (the limited broadcast
    // unless a test gives another) through the interface of that index (0: as routed). False when it could not be
    // sent, with why in failure (the system's words) when it is given.
    bool sendMessage(const QHostAddress& localAddress, const QByteArray& message, int interfaceIndex = 0,
                     const QHostAddress& destination = QHostAddress(QHostAddress::Broadcast),
                     QString* failure = nullptr);

signals:
    // One answer datagram and the address it came from.
    void sg_datagramReceived(QByteArray baDatagram, QHostAddress sender);

public slots:
    void receive();

private:
    QUdpSocket* m_pSocket = nullptr;
    int m_iEmitPort;
};
