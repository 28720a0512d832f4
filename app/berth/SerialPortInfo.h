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

    // USB ids of the serial adapter of a docking station.
    static constexpr quint16 kStationVendorId = 0x0403;
    static constexpr quint16 kStationProductId = 0x6001;
    // The variable naming extra ports (device paths separated by ':'), e.g. pseudo-terminals of a simulated
    // station, which have no USB ids of their own.
    static const char* const kExtraPortsVariable;

    // True for a port with the USB ids of a docking station's adapter.
    bool isStationAdapter() const
    {
        return hasUsbIds && vendorId == kStationVendorId && productId == kStationProductId;
    }

    // The serial ports present now, in the order the system lists them, followed by the extra ports named in
    // KELVO_EXTRA_SERIAL_PORTS, which are listed with the station adapter's ids.
    static QList<SerialPortInfo> availablePorts();
    // The extra ports named in KELVO_EXTRA_SERIAL_PORTS, in their order.
    static QList<SerialPortInfo> extraPorts();
};
