/*
 * Builds the port list from Qt's enumeration and appends the ports named in an environment
 * variable, filled in so that isStationAdapter accepts them like real adapters.
 */
#include "berth/SerialPortInfo.h"

#include <QFileInfo>
#include <QSerialPortInfo>

const char* const SerialPortInfo::kExtraPortsVariable = "KELVO_EXTRA_SERIAL_PORTS";

QList<SerialPortInfo> SerialPortInfo::availablePorts()
{
    QList<SerialPortInfo> ports;
    for (const QSerialPortInfo& found : QSerialPortInfo::availablePorts()) {
        SerialPortInfo info;
        info.portName = found.portName();
        info.systemLocation = found.systemLocation();
        info.description = found.description();
        // Both ids must be present; with one missing, both stay 0 and isStationAdapter is false.
        info.hasUsbIds = found.hasVendorIdentifier() && found.hasProductIdentifier();
        if (info.hasUsbIds) {
            info.vendorId = found.vendorIdentifier();
            info.productId = found.productIdentifier();
        }
        ports << info;
    }
    return ports << extraPorts();
}

QList<SerialPortInfo> SerialPortInfo::extraPorts()
{
    QList<SerialPortInfo> ports;
    const QString named = qEnvironmentVariable(kExtraPortsVariable);
    // Empty parts are skipped: "/tmp/a::/tmp/b" gives two ports, and an unset variable gives none.
    for (const QString& path : named.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        SerialPortInfo info;
        // The name is the last part of the path: "/tmp/a" is listed as "a".
        info.portName = QFileInfo(path).fileName();
        info.systemLocation = path;
        info.description = QStringLiteral("extra serial port");
        info.hasUsbIds = true;
        info.vendorId = kStationVendorId;
        info.productId = kStationProductId;
        ports << info;
    }
    return ports;
}
