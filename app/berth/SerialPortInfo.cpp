#include "berth/SerialPortInfo.h"

#include <QSerialPortInfo>

QList<SerialPortInfo> SerialPortInfo::availablePorts()
{
    QList<SerialPortInfo> ports;
    for (const QSerialPortInfo& found : QSerialPortInfo::availablePorts()) {
        SerialPortInfo info;
        info.portName = found.portName();
        info.systemLocation = found.systemLocation();
        info.description = found.description();
        info.hasUsbIds = found.hasVendorIdentifier() && found.hasProductIdentifier();
        if (info.hasUsbIds) {
            info.vendorId = found.vendorIdentifier();
            info.productId = found.productIdentifier();
        }
        ports << info;
    }
    return ports;
}
