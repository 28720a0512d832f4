// berthInfo: one docking-station port and the battery tool sitting on it, as the docking-station discovery knows
// them: the port's name (the station's address, compared as text), the device state, and the tool's system name,
// serial number, software version, whether that version is accepted, and whether its wireless mode is on.
// Not thread-safe: a value, copied into queued signals (meta type "berthInfo").
#pragma once

#include <QMetaType>
#include <QString>

struct berthInfo {
    // Device states of a docking station.
    enum EDeviceState : int { DEVICE_STATE_UNKNOWN = 0, DEVICE_STATE_TOOL_CONNECTED = 1, DEVICE_STATE_TOOL_DISCONNECTED = 5 };

    // The serial port's name, e.g. "/dev/ttyUSB0".
    QString sPortName;
    int iDeviceState = DEVICE_STATE_UNKNOWN;
    QString sSystemName;
    QString sSerialNumber;
    QString sSoftwareVersion;
    // The discovery's version check accepted the tool's software version.
    bool bVersionAccepted = false;
    bool bWirelessMode = false;
    // The tool's family code as the station reports it (6 a battery tool on its station; 0 unknown).
    int iToolFamily = 0;
};

Q_DECLARE_METATYPE(berthInfo)
