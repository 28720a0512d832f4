#include "berth/berthDiscovery.h"

#include <algorithm>

namespace {
const char* const kBerthDiscoveryUnit = "berthDiscovery";
}

berthDiscovery::berthDiscovery(QObject* parent) : QObject(parent), m_enumeration(&SerialPortInfo::availablePorts) {}

berthDiscovery::~berthDiscovery() = default;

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
        if (!serial.isEmpty() && info.sSerialNumber == serial)
            return info.sPortName;
    return QString();
}

bool berthDiscovery::connectBerth(const QString& port)
{
    APP_WARNING(kBerthDiscoveryUnit, QStringLiteral("No docking-station link for port : ") + port);
    return false;
}

BerthConnection* berthDiscovery::getConnection(const QString&)
{
    return nullptr;
}

bool berthDiscovery::probePort(const QString&, berthInfo&)
{
    return false;
}

void berthDiscovery::scanComPort()
{
    const QStringList ports = serialPorts();
    for (const QString& known : m_berths.keys())
        if (!ports.contains(known))
            removeBerth(known);
    for (const QString& port : ports) {
        berthInfo info;
        info.sPortName = port;
        if (probePort(port, info)) {
            info.sPortName = port;
            setBerth(info);
        } else if (m_berths.contains(port)) {
            removeBerth(port);
        }
    }
    emit sg_scanTerminated();
}

void berthDiscovery::setBerth(const berthInfo& info)
{
    const bool known = m_berths.contains(info.sPortName);
    m_berths.insert(info.sPortName, info);
    if (known)
        emit sg_berthStatusChanged(info);
    else
        emit sg_addBerth(info);
}

void berthDiscovery::removeBerth(const QString& port)
{
    if (m_berths.remove(port) > 0) {
        APP_DEBUG(kBerthDiscoveryUnit, QStringLiteral("Removed docking station on port : ") + port);
        emit sg_deleteBerth(port);
    }
}
