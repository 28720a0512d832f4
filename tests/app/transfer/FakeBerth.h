// Docking stations for the tests: a tool that holds consecutive results (GUID from the number) and can fail its
// count, a read at one offset (after which it answers no more), the reads of records at several offsets (with a
// status of choice) or its battery level, a discovery that knows such tools by port name, announces
// a station as connected when asked to connect it, and can forget a port's station after some look-ups, and the
// controller entry that the scan widget makes of a station's tool.
// GUI thread (the discovery) and the reading thread (the tool), one at a time.
#pragma once

#include "berth/BerthConnection.h"
#include "berth/berthDiscovery.h"

#include "../storage/StorageTestSupport.h"

#include "results/Result.h"
#include "storage/StorageObject.h"
#include "transferbase/ControllerInfo.h"

#include <QMap>

#include <atomic>
#include <functional>
#include <memory>
#include <set>

namespace berthtest {

inline QString guidOf(quint32 number)
{
    return storagetest::guidHex(number, 0xB0, 0xC0, 0xD0);
}

// The controller entry of the tool with that serial number in the station on port.
inline ControllerInfo stationEntry(const QString& port, const QString& serial)
{
    ControllerInfo info;
    info.m_address = port;
    info.m_controllerName = QStringLiteral("Tool ") + serial;
    info.m_serialNumber = info.m_previousSerialNumber = serial;
    info.m_retrieveConfiguration.iSource = STORAGE_SOURCE_BERTH;
    return info;
}

class FakeTool : public BerthConnection {
public:
    FakeTool(quint32 oldest, int count) : m_uiOldest(oldest), m_iCount(count) {}

    Enum_DeviceRwResult enterMaintenanceMode() override { return DEVICE_RW_SUCCESS; }
    Enum_DeviceRwResult exitMaintenanceMode(int) override { return DEVICE_RW_SUCCESS; }
    Enum_DeviceRwResult getResultCount(RhpPositive& uiCount) override
    {
        if (countFails || m_bGone)
            return static_cast<Enum_DeviceRwResult>(7);
        uiCount = static_cast<RhpPositive>(m_iCount);
        return DEVICE_RW_SUCCESS;
    }
    Enum_DeviceRwResult readResult(int iOffset, Result& result) override
    {
        if (iOffset == failReadAt)
            m_bGone = true;
        if (m_bGone || iOffset < 0 || iOffset >= m_iCount)
            return static_cast<Enum_DeviceRwResult>(9);
        if (unreadable.count(iOffset))
            return unreadableStatus;
        ++reads;
        if (onRead)
            onRead(reads);
        const quint32 number = m_uiOldest + static_cast<quint32>(iOffset);
        storagetest::readBinary(storagetest::tighteningResult(number, guidOf(number), {1}, 0), result);
        return DEVICE_RW_SUCCESS;
    }
    Enum_DeviceRwResult getBatteryLevel(RhpPositive& uiLevel) override
    {
        ++batteryReads;
        if (batteryFails)
            return static_cast<Enum_DeviceRwResult>(5);
        uiLevel = batteryLevel;
        return DEVICE_RW_SUCCESS;
    }

    bool countFails = false;
    // The read at this offset fails and the tool answers nothing from then on.
    int failReadAt = -1;
    // Records that cannot be read while the tool goes on answering, and the status their reads give.
    std::set<int> unreadable;
    Enum_DeviceRwResult unreadableStatus = static_cast<Enum_DeviceRwResult>(9);
    bool batteryFails = false;
    RhpPositive batteryLevel = 80;
    std::atomic<int> reads{0};
    // Called on the reading thread after each successful read with the number of reads so far.
    std::function<void(int)> onRead;
    std::atomic<int> batteryReads{0};

private:
    quint32 m_uiOldest;
    int m_iCount;
    bool m_bGone = false;
};

class FakeDiscovery : public berthDiscovery {
    Q_OBJECT

public:
    // A station on port with a tool; the tool's berthInfo is made from the serial number.
    FakeTool* addTool(const QString& port, const QString& serial, quint32 oldest, int count, bool wireless = false)
    {
        berthInfo info;
        info.m_sPortName = port;
        info.m_iDeviceState = Enum_DEVICE_STATE_TOOL_DISCONNECT;
        info.m_sToolName = QStringLiteral("Tool ") + serial;
        info.m_sToolSerialNumber = serial;
        info.m_sToolVersion = QStringLiteral("3.1.0");
        info.m_bToolVersionOk = true;
        info.m_bWirelessMode = wireless;
        m_infos.insert(port, info);
        m_tools[port].reset(new FakeTool(oldest, count));
        announce(info);
        return m_tools[port].get();
    }
    // The station on port is unplugged: announced gone, then its link is closed.
    void removeTool(const QString& port)
    {
        if (m_mapBerthInfo.remove(port) > 0)
            emit sg_deleteBerth(port);
        m_tools.erase(port);
    }
    // Changes what the station on port tells of its tool.
    template <typename Change>
    void changeTool(const QString& port, Change change)
    {
        change(m_infos[port]);
        announce(m_infos[port]);
    }
    // Per port, how many more look-ups of its berthInfo succeed; ports not listed have no limit.
    mutable QMap<QString, int> infoLookUps;

    bool getBerthInfo(berthInfo& info, const QString& port) const override
    {
        if (infoLookUps.contains(port) && infoLookUps[port]-- <= 0)
            return false;
        return berthDiscovery::getBerthInfo(info, port);
    }

    bool connectBerth(const QString& port) override
    {
        ++connects;
        if (!m_tools.count(port))
            return false;
        berthInfo connected = m_infos.value(port);
        connected.m_iDeviceState = Enum_DEVICE_STATE_TOOL_CONNECT;
        announce(connected);
        return true;
    }
    BerthConnection* getConnection(const QString& port) override
    {
        auto it = m_tools.find(port);
        return it == m_tools.end() ? nullptr : it->second.get();
    }
    // The port of the station whose tool has that serial number, as a rescan finds it.
    QString scanComPortSerialNumber(const QString& serial) override
    {
        for (const berthInfo& info : m_infos)
            if (!serial.isEmpty() && info.m_sToolSerialNumber == serial && m_tools.count(info.m_sPortName))
                return info.m_sPortName;
        return QString();
    }
    void scanComPort() override { ++scans; }

    int connects = 0;
    int scans = 0;

private:
    // Records the port's berthInfo: sg_addBerth for a new port, sg_berthStatusChanged for a known one.
    void announce(const berthInfo& info)
    {
        const bool known = m_mapBerthInfo.contains(info.m_sPortName);
        m_mapBerthInfo.insert(info.m_sPortName, info);
        if (known)
            emit sg_berthStatusChanged(info);
        else
            emit sg_addBerth(info);
    }

    QMap<QString, berthInfo> m_infos;
    std::map<QString, std::unique_ptr<FakeTool>> m_tools;
};

} // namespace berthtest
