// DiscoveryManager: runs the LAN discovery scans. A scan sends one signed request from each local IPv4 address
// (of the interfaces that are up and not loopback), listens on the answer port for the scan time, reads each
// answer (those still waiting in the socket when the scan time is over too), drops an answer that does not come
// from an address it lists and one of a controller already reported in the scan, and emits every new controller as
// a DiscoveryDevice (owned by the receiver). A progress value (2 every fiftieth of the scan time, 100 at the end)
// and an end signal frame the scan. Without a signing key no request is sent: the scan fails at once. A scan that
// sends no request at all (no address to send from, or every sending failed) fails at once too and says why with
// sg_requestNotSent. A scan started while one runs goes on listening with the running one's socket, so that the
// answers waiting there are read, as the new scan's; its list of reported controllers starts anew.
// GUI thread only: datagrams and timers arrive through the event loop.
#pragma once

#include "discovery/DiscoveryLocalAddress.h"
#include "discovery/DiscoveryNetworkInterface.h"
#include "discovery/DiscoveryRequest.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class DiscoveryClient;
class DiscoveryDevice;
class QTimer;

class DiscoveryManager : public QObject {
    Q_OBJECT

public:
    // The product, the version and the serial number make the request body (each cut to 30 bytes); the key signs
    // it (empty: no scan starts).
    DiscoveryManager(QObject* parent, int emitPort, int answerPort, int timeout, const QString& product,
                     const QString& version, const QString& serialNumber, const QByteArray& signingKey);
    ~DiscoveryManager() override;

    // The local addresses the requests leave from (the machine's by default).
    void setAddressProvider(DiscoveryAddressProvider provider);
    // Where the requests go (the limited broadcast by default).
    void setDestination(const QHostAddress& destination) { m_destination = destination; }
    // The machine's valid, up, non-loopback interfaces and their nonzero IPv4 addresses, in the network
    // library's order.
    static QList<DiscoveryLocalAddress> machineAddresses();

    const DiscoveryRequest& request() const { return m_request; }
    // Replaces the signing key for the next scans (empty: none starts).
    void setSigningKey(const QByteArray& key);
    bool hasSigningKey() const { return !m_signingKey.isEmpty(); }
    bool isScanning() const;
    int progress() const { return m_iProgress; }

signals:
    void sg_deviceFound(DiscoveryDevice* pDevice);
    void sg_sendProgress(int uiProgress);
    void sg_broadcastDone();
    void sg_displayComLog(QString sText);
    void sg_displayInfoLog(QString sText);
    // The scan's request left from none of the local addresses: the reason.
    void sg_requestNotSent(QString sReason);

public slots:
    void startScan();
    void onTimeout();
    void onDatagramReceived(QByteArray baDatagram, QHostAddress sender);
    void updateProgress();

private:
    void failScan(const QString& message);
    // Whether the sender is one of the addresses the answer lists (ports aside).
    static bool listsSender(const QMap<int, DiscoveryNetworkInterface>& interfaces, const QHostAddress& sender);

    std::unique_ptr<DiscoveryClient> m_pClient;
    QList<DiscoveryNetworkInterface> m_foundInterfaces;
    QTimer* m_pTimeoutTimer;
    QTimer* m_pProgressTimer;
    int m_iTimeout;
    int m_iProgress = 0;
    QByteArray m_signingKey;
    DiscoveryRequest m_request;
    int m_iAnswerPort;
    int m_iEmitPort;
    DiscoveryAddressProvider m_addressProvider;
    QHostAddress m_destination{QHostAddress::Broadcast};
};
