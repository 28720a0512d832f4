// DiscoveryLocalAddress: one local IPv4 address that a discovery request is sent from, with the interface it
// belongs to (name for the log, index for the way out; 0 lets the routing table choose).
// Not thread-safe: a value.
#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>

#include <functional>

struct DiscoveryLocalAddress {
    QString sInterfaceName;
    int iInterfaceIndex = 0;
    QHostAddress address;
};

// Gives the local addresses of a scan, in order.
using DiscoveryAddressProvider = std::function<QList<DiscoveryLocalAddress>()>;
