// berthInfo: one docking-station port and the battery tool sitting on it, as the docking-station discovery knows
// them: the tool's name, serial number and family, the last device state reported for the port (a value of
// Enum_DeviceStatusType, -1 before the first report), the port's name (the key of the discovery's maps), the tool's
// software version, whether that version passed the version gate, and whether its wireless mode is on. The tool
// fields keep their last values when the tool leaves; the next tool connection overwrites them.
// Not thread-safe: a value, copied into queued signals (meta type "berthInfo").
#pragma once

#include "tarn/Enum_DeviceStatusType.h"

#include <QMetaType>
#include <QString>

using TarnDeviceManagerSpecificationPkg::Enum_DEVICE_STATE_CABLE_DISCONNECT;
using TarnDeviceManagerSpecificationPkg::Enum_DEVICE_STATE_SCANNER_CONNECT;
using TarnDeviceManagerSpecificationPkg::Enum_DEVICE_STATE_SCANNER_DISCONNECT;
using TarnDeviceManagerSpecificationPkg::Enum_DEVICE_STATE_TOOL_CONNECT;
using TarnDeviceManagerSpecificationPkg::Enum_DEVICE_STATE_TOOL_DISCONNECT;

class berthInfo {
public:
    // The device state before anything was reported for the port.
    static constexpr int DEVICE_STATE_NONE = -1;

    berthInfo() = default;
    berthInfo(const berthInfo&) = default;
    berthInfo& operator=(const berthInfo&) = default;
    virtual ~berthInfo() = default;

    // "Port : <port>, Tool <serial number>, Status : <device state>."
    QString toString() const
    {
        return QStringLiteral("Port : %1, Tool %2, Status : %3.")
            .arg(m_sPortName, m_sToolSerialNumber, QString::number(m_iDeviceState));
    }

    // Device parameter 8 of the tool.
    QString m_sToolName;
    // Device parameter 7.
    QString m_sToolSerialNumber;
    // 4, 5 or 6, from device parameter 80.
    int m_iToolFamily = 0;
    int m_iDeviceState = DEVICE_STATE_NONE;
    // The serial port's name as the port enumeration reports it, e.g. "/dev/ttyUSB0".
    QString m_sPortName;
    // Device parameter 38.
    QString m_sToolVersion;
    // The software version is at least 4.4.0.
    bool m_bToolVersionOk = true;
    bool m_bWirelessMode = false;
};

Q_DECLARE_METATYPE(berthInfo)
