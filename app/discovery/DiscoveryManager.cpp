#include "discovery/DiscoveryManager.h"

#include "discovery/DiscoveryAnswerParser.h"
#include "discovery/DiscoveryClient.h"
#include "discovery/DiscoveryDevice.h"
#include "utils/AppLog.h"

#include <QCoreApplication>
#include <QNetworkInterface>
#include <QStringList>
#include <QTimer>

namespace {
const char* const kDiscoveryManagerUnit = "DiscoveryManager";
const char* const kStartScanName = "DiscoveryManager::startScan()";
} // namespace

DiscoveryManager::DiscoveryManager(QObject* parent, int emitPort, int answerPort, int timeout, const QString& product,
                                   const QString& version, const QString& serialNumber, const QByteArray& signingKey)
    : QObject(parent),
      m_pTimeoutTimer(new QTimer(this)),
      m_pProgressTimer(new QTimer(this)),
      m_iTimeout(timeout),
      m_signingKey(signingKey),
      m_request(signingKey, answerPort, product, version, serialNumber),
      m_iAnswerPort(answerPort),
      m_iEmitPort(emitPort),
      m_addressProvider(&DiscoveryManager::machineAddresses)
{
    connect(m_pTimeoutTimer, &QTimer::timeout, this, &DiscoveryManager::onTimeout);
    connect(m_pProgressTimer, &QTimer::timeout, this, &DiscoveryManager::updateProgress);
}

DiscoveryManager::~DiscoveryManager() = default;

void DiscoveryManager::setSigningKey(const QByteArray& key)
{
    m_signingKey = key;
    m_request.setKey(key);
}

void DiscoveryManager::setAddressProvider(DiscoveryAddressProvider provider)
{
    m_addressProvider = provider ? std::move(provider) : DiscoveryAddressProvider(&DiscoveryManager::machineAddresses);
}

QList<DiscoveryLocalAddress> DiscoveryManager::machineAddresses()
{
    QList<DiscoveryLocalAddress> addresses;
    for (const QNetworkInterface& networkInterface : QNetworkInterface::allInterfaces()) {
        const QNetworkInterface::InterfaceFlags flags = networkInterface.flags();
        if (!networkInterface.isValid() || !(flags & QNetworkInterface::IsUp)
            || (flags & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : networkInterface.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (address.protocol() != QAbstractSocket::IPv4Protocol || address.toIPv4Address() == 0)
                continue;
            addresses.append({networkInterface.humanReadableName(), networkInterface.index(), address});
        }
    }
    return addresses;
}

bool DiscoveryManager::isScanning() const
{
    return m_pTimeoutTimer->isActive();
}

void DiscoveryManager::startScan()
{
    APP_DEBUG(kDiscoveryManagerUnit, QStringLiteral("emit port: ") + QString::number(m_iEmitPort)
                                         + QStringLiteral(", answer port: ") + QString::number(m_iAnswerPort));
    m_iProgress = 0;
    m_pTimeoutTimer->start(qMax(m_iTimeout, 0));
    m_pProgressTimer->start(qMax(m_iTimeout / 50, 0));
    updateProgress();
    // The receiver starts a new list with each scan.
    m_foundInterfaces.clear();
    // A scan that runs goes on with its socket: the answers to its request that wait there are read as this scan's.
    const bool bListening = m_pClient && m_pClient->isListening();
    if (!bListening) {
        m_pClient.reset(new DiscoveryClient(m_iEmitPort));
        connect(m_pClient.get(), &DiscoveryClient::sg_datagramReceived, this, &DiscoveryManager::onDatagramReceived);
    }
    if (m_signingKey.isEmpty()) {
        failScan(QStringLiteral("no signing key"));
        return;
    }
    if (!bListening && !m_pClient->listen(m_iAnswerPort)) {
        failScan(QStringLiteral("failed to start listening"));
        return;
    }
    bool sent = false;
    bool tried = false;
    QStringList failures; // per address that could not send, what the system said
    for (const DiscoveryLocalAddress& local : m_addressProvider()) {
        if (local.address.protocol() != QAbstractSocket::IPv4Protocol || local.address.toIPv4Address() == 0)
            continue;
        const QString text = local.address.toString();
        APP_DEBUG(kDiscoveryManagerUnit,
                  QStringLiteral("Interface: ") + local.sInterfaceName + QStringLiteral(" Ip Address: ") + text);
        emit sg_displayComLog(QLatin1String(kStartScanName) + QStringLiteral("(from ipaddress =") + text
                              + QStringLiteral(")"));
        emit sg_displayInfoLog(QCoreApplication::translate("DiscoveryManager", "DCT_MOT_SEARCHING_ON")
                               + QStringLiteral(" ") + text);
        tried = true;
        QString failure;
        if (m_pClient->sendMessage(local.address, m_request.build(text), local.iInterfaceIndex, m_destination,
                                   &failure))
            sent = true;
        else
            failures << QStringLiteral("from %1: %2").arg(text, failure);
    }
    if (sent)
        return;
    const QString reason = tried ? QStringLiteral("failed to send the request ") + failures.join(QStringLiteral("; "))
                                 : QStringLiteral("no valid network interface");
    failScan(reason);
    emit sg_requestNotSent(reason);
}

void DiscoveryManager::failScan(const QString& message)
{
    APP_CRITICAL(kDiscoveryManagerUnit, QStringLiteral("error -> ") + message);
    emit sg_displayComLog(QLatin1String(kStartScanName) + QStringLiteral(": error -> ") + message);
    emit sg_broadcastDone();
}

void DiscoveryManager::updateProgress()
{
    m_iProgress += 2;
    emit sg_sendProgress(m_iProgress);
}

void DiscoveryManager::onTimeout()
{
    APP_DEBUG(kDiscoveryManagerUnit, QStringLiteral("scan time over"));
    // Answers that came within the scan time and wait in the socket still count.
    if (m_pClient)
        m_pClient->receive();
    emit sg_broadcastDone();
    emit sg_sendProgress(100);
    m_pTimeoutTimer->stop();
    m_pProgressTimer->stop();
    m_pClient.reset();
}

bool DiscoveryManager::listsSender(const QMap<int, DiscoveryNetworkInterface>& interfaces, const QHostAddress& sender)
{
    bool isIPv4 = false;
    const quint32 senderIPv4 = sender.toIPv4Address(&isIPv4);
    if (!isIPv4)
        return false;
    for (const DiscoveryNetworkInterface& networkInterface : interfaces) {
        const QString host = networkInterface.sIpAddress.section(QLatin1Char(':'), 0, 0);
        bool listedIPv4 = false;
        const quint32 listed = QHostAddress(host).toIPv4Address(&listedIPv4);
        if (listedIPv4 && listed == senderIPv4)
            return true;
    }
    return false;
}

void DiscoveryManager::onDatagramReceived(QByteArray baDatagram, QHostAddress sender)
{
    APP_DEBUG(kDiscoveryManagerUnit, QString::fromLatin1(baDatagram.toHex()));
    const int end = baDatagram.indexOf('\0');
    emit sg_displayComLog(QString::fromLatin1(end < 0 ? baDatagram : baDatagram.left(end)));
    DiscoveryAnswerParser parser;
    parser.parse(baDatagram);
    if (!parser.isValid())
        emit sg_displayComLog(QStringLiteral("Error to decode controller xml answer !!"));
    QMap<int, DiscoveryNetworkInterface> interfaces = parser.networkInterfaces();
    // Answers carry no signature: one counts only when it comes from an address it gives for the controller.
    if (!listsSender(interfaces, sender)) {
        APP_WARNING(kDiscoveryManagerUnit,
                    QStringLiteral("answer from an address it does not list, dropped: ") + sender.toString());
        emit sg_displayComLog(QStringLiteral("answer from ") + sender.toString()
                              + QStringLiteral(" does not list that address: dropped"));
        return;
    }
    if (!interfaces.contains(0))
        interfaces.insert(0, DiscoveryNetworkInterface());
    DiscoveryNetworkInterface key = interfaces.value(0);
    if (m_foundInterfaces.contains(key)) {
        APP_WARNING(kDiscoveryManagerUnit, QStringLiteral("device already discovered: ") + parser.name());
        return;
    }
    APP_DEBUG(kDiscoveryManagerUnit, parser.product() + QStringLiteral(" ") + parser.name());
    m_foundInterfaces.append(key);
    auto* device = new DiscoveryDevice(parser.name(), parser.product(), parser.module(), parser.version(),
                                       parser.serialNumber(), interfaces, parser.activeNetworkType(),
                                       parser.numberOfTighteningUnits(), parser.isWorkgroupPrimary(), parser.isValid());
    emit sg_deviceFound(device);
}

#include "moc_DiscoveryManager.cpp"
