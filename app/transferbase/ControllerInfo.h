// ControllerInfo: one controller (or battery tool behind a docking station, or exported controller database) that
// a transfer is to read: its database identifier, workgroup flag, tightening units, name, type, software version,
// address, serial numbers and MAC addresses (current ones and those it is looked up by), and what to read of it.
// Not thread-safe: a value, copied into queued signals (meta type "ControllerInfo").
#pragma once

#include "transferbase/RetrieveConfiguration.h"

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>

class ControllerInfo {
public:
    // A tightening unit: its number in the controller and its name.
    using TighteningUnit = QPair<int, QString>;

    ControllerInfo();
    ControllerInfo(const ControllerInfo& other);
    ControllerInfo& operator=(const ControllerInfo& other);
    ~ControllerInfo();

    // Keeps the text; a text that begins with six upper-case pairs separated by colons is cut after them.
    void setMacAddress(const QString& mac);

    // The database identifier (ctrl_uniqueIdentifier); -1 when not stored.
    int m_iId = -1;
    bool m_bWorkgroup = false;
    // In the order in which they are transferred; the current one first.
    QList<TighteningUnit> m_tighteningUnits;
    QString m_controllerName;
    // The controller type code as stored in ctrl_type.
    int m_iType = -1;
    QString m_softwareVersion;
    // IP address (optionally with ":port"), serial port name, or "0.0.0.0" for an unmatched export.
    QString m_address;
    QString m_serialNumber;
    // The serial number and the MAC address under which the controller is looked up in the results database.
    QString m_previousSerialNumber;
    QString m_macAddress;
    QString m_previousMacAddress;
    RetrieveConfiguration m_retrieveConfiguration;
};

Q_DECLARE_METATYPE(ControllerInfo)
