#include "berth/berthDiscovery.h"

#include "berth/CBerthConnection.h"
#include "berth/SerialPort.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace {
const char* const kBerthDiscoveryUnit = "berthDiscovery";
const Enum_DeviceType kBerthDeviceType = static_cast<Enum_DeviceType>(0x8001);
const int kToolLinkPollMs = 50;
const Enum_DeviceParameterId kItemSerialNumber = static_cast<Enum_DeviceParameterId>(7);
const Enum_DeviceParameterId kItemToolName = static_cast<Enum_DeviceParameterId>(8);
const Enum_DeviceParameterId kItemSoftwareVersion = static_cast<Enum_DeviceParameterId>(38);
const Enum_DeviceParameterId kItemToolFamily = static_cast<Enum_DeviceParameterId>(80);
}

berthDiscovery::berthDiscovery(QObject* parent) : QObject(parent), m_enumeration(&SerialPortInfo::availablePorts) {}

berthDiscovery::~berthDiscovery()
{
    for (const QString& port : m_connections.keys())
        dropConnection(port);
}

bool berthDiscovery::isToolVersionAccepted(const QString& sVersion)
{
    QString text = sVersion;
    const int rc = text.indexOf(QLatin1String("-rc"), 0, Qt::CaseInsensitive);
    if (rc >= 0)
        text.truncate(rc);
    const QStringList parts = text.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    const int reference[3] = {4, 4, 0};
    if (parts.size() != 3)
        return false;
    for (int i = 0; i < 3; ++i) {
        const int part = parts.at(i).toInt();
        if (part != reference[i])
            return part > reference[i];
    }
    return true;
}

int berthDiscovery::toolFamilyOf(const QString& sFamily)
{
    if (sFamily == QLatin1String("tool_family_battery_tamsel"))
        return 5;
    if (sFamily == QLatin1String("tool_family_battery_tamsel_advanced"))
        return 6;
    return 4;
}

CBerthConnection* berthDiscovery::startedConnection(const QString& port)
{
    if (CBerthConnection* pKnown = m_connections.value(port))
        return pKnown;
    auto* pPort = new SerialPort(port);
    auto* pConnection = new CBerthConnection(this, port, false, pPort, kBerthDeviceType);
    pPort->moveToThread(pConnection);
    m_connections.insert(port, pConnection);
    pConnection->startConnection();
    return pConnection;
}

void berthDiscovery::dropConnection(const QString& port)
{
    CBerthConnection* pConnection = m_connections.take(port);
    if (!pConnection)
        return;
    if (pConnection->isRunning())
        pConnection->stopConnection();
    delete pConnection;
}

QStringList berthDiscovery::serialPorts() const
{
    QStringList ports;
    if (!m_enumeration)
        return ports;
    for (const SerialPortInfo& found : m_enumeration()) {
        if (found.isStationAdapter() && !found.systemLocation.isEmpty() && !ports.contains(found.systemLocation))
            ports << found.systemLocation;
    }
    std::sort(ports.begin(), ports.end());
    return ports;
}

bool berthDiscovery::getBerthInfo(const QString& port, berthInfo& info) const
{
    const auto it = m_berths.constFind(port);
    if (it == m_berths.constEnd())
        return false;
    info = it.value();
    return true;
}

QString berthDiscovery::findPortOfSerial(const QString& serial) const
{
    for (const berthInfo& info : m_berths)
        if (!serial.isEmpty() && info.m_sToolSerialNumber == serial)
            return info.m_sPortName;
    return QString();
}

bool berthDiscovery::connectBerth(const QString& port)
{
    berthInfo info;
    info.m_sPortName = port;
    if (!probePort(port, info)) {
        APP_WARNING(kBerthDiscoveryUnit, QStringLiteral("BerthConnection found, but not connected. ") + port);
        // A port that no scan announced keeps no connection.
        if (!m_berths.contains(port))
            dropConnection(port);
        return false;
    }
    info.m_sPortName = port;
    setBerth(info);
    return true;
}

BerthConnection* berthDiscovery::getConnection(const QString& port)
{
    return m_connections.value(port);
}

bool berthDiscovery::probePort(const QString& port, berthInfo& info)
{
    CBerthConnection* pConnection = startedConnection(port);
    // The tool links on the connection's thread; the GUI thread keeps its events going meanwhile.
    QEventLoop loop;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [&]() {
        if (pConnection->IsConnected() && !pConnection->isConnectionInProgress())
            loop.quit();
    });
    QTimer::singleShot(m_iConnectWaitMs, &loop, &QEventLoop::quit);
    poll.start(kToolLinkPollMs);
    loop.exec();
    poll.stop();
    if (!pConnection->IsConnected())
        return false;
    info.m_sToolName = pConnection->ReadToolParameter(kItemToolName);
    info.m_sToolSerialNumber = pConnection->ReadToolParameter(kItemSerialNumber);
    info.m_iToolFamily = toolFamilyOf(pConnection->ReadToolParameter(kItemToolFamily));
    info.m_sToolVersion = pConnection->ReadToolParameter(kItemSoftwareVersion);
    info.m_bToolVersionOk = isToolVersionAccepted(info.m_sToolVersion);
    RhpBoolean bWireless = false;
    pConnection->sendGetWirelessMode(bWireless);
    info.m_bWirelessMode = bWireless;
    info.m_iDeviceState = Enum_DEVICE_STATE_TOOL_CONNECT;
    return !info.m_sToolSerialNumber.isEmpty();
}

void berthDiscovery::scanComPort()
{
    const QStringList ports = serialPorts();
    for (const QString& known : m_berths.keys())
        if (!ports.contains(known))
            removeBerth(known);
    for (const QString& port : ports) {
        berthInfo info;
        info.m_sPortName = port;
        if (probePort(port, info)) {
            info.m_sPortName = port;
            setBerth(info);
        } else {
            removeBerth(port);
            dropConnection(port);
        }
    }
    emit sg_scanTerminated();
}

void berthDiscovery::setBerth(const berthInfo& info)
{
    const bool known = m_berths.contains(info.m_sPortName);
    m_berths.insert(info.m_sPortName, info);
    if (known)
        emit sg_berthStatusChanged(info);
    else
        emit sg_addBerth(info);
}

void berthDiscovery::removeBerth(const QString& port)
{
    dropConnection(port);
    if (m_berths.remove(port) > 0) {
        APP_DEBUG(kBerthDiscoveryUnit, QStringLiteral("Removed docking station on port : ") + port);
        emit sg_deleteBerth(port);
    }
}
