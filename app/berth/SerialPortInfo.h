// SerialPortInfo: one serial port of the machine as the enumeration finds it: its name, its device path, its
// description and, for a USB adapter, the vendor and product ids.
// Thread-safe: a value; availablePorts() may be called from any thread.
#pragma once

#include <QList>
#include <QString>

struct SerialPortInfo {
    QString portName;
    QString systemLocation;
    QString description;
    bool hasUsbIds = false;
    quint16 vendorId = 0;
    quint16 productId = 0;

    // The serial ports present now, in the order the system lists them.
    static QList<SerialPortInfo> availablePorts();
};
