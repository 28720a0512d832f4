// SimulatedDiscoveryResponder: the discovery side of a simulated controller: it listens for discovery requests on
// an address and the emit port, checks each request's HMAC-SHA1 signature (body followed by the sender's address
// text) with its key, and answers a valid one with its "discoveryanswer" XML, sent from the address the answer
// lists to the sender's address and the answer port the request names. Requests with a wrong signature get no
// answer and are counted.
// Loop thread only.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

class QUdpSocket;
class SimulatedControllerData;

class SimulatedDiscoveryResponder : public QObject {
    Q_OBJECT
public:
    struct Identity {
        QString name = QStringLiteral("SimCtrl");
        QString product = QStringLiteral("KELVO3 VISION");
        QString module;
        QString serialNumber = QStringLiteral("SIM0001");
        QString version = QStringLiteral("3.2.1");
        QString macAddress = QStringLiteral("00:11:22:33:44:55");
        // The address the answer lists and is sent from.
        QHostAddress address{QHostAddress::LocalHost};
        // The controller's communication port (0: none in the answer).
        int communicationPort = 0;
        int tighteningUnits = 1;
        QString workgroupRole;
    };
    struct Request {
        QByteArray bytes;
        QHostAddress sender;
        quint16 senderPort = 0;
        bool signatureValid = false;
    };

    explicit SimulatedDiscoveryResponder(const QByteArray& key, QObject* parent = nullptr);
    // The identity of a simulated controller as it describes itself (name, serial number, MAC address, software
    // version, tightening units), reached on 127.0.0.1 at the port.
    static Identity identityOf(const SimulatedControllerData& data, quint16 port);
    ~SimulatedDiscoveryResponder() override;

    // Listens for requests (the port shared with the other sockets on it, as the analyzer's own request socket
    // may be); false when the address and port cannot be bound.
    bool listen(const QHostAddress& address, quint16 emitPort);
    void setIdentity(const Identity& identity) { itsIdentity = identity; }
    const Identity& identity() const { return itsIdentity; }
    // The answer it sends for its identity.
    QByteArray answer() const;

    const QList<Request>& requests() const { return itsRequests; }
    int answered() const { return itsAnswered; }
    int refused() const { return itsRefused; }

    // Whether the request carries the signature of its body and the sender's address under the key.
    static bool verify(const QByteArray& request, const QString& senderAddress, const QByteArray& key);

signals:
    void requestReceived();

private:
    void onReadyRead();

    QByteArray itsKey;
    QUdpSocket* itsSocket = nullptr;
    Identity itsIdentity;
    QList<Request> itsRequests;
    int itsAnswered = 0;
    int itsRefused = 0;
};
