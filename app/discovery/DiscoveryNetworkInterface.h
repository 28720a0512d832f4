// DiscoveryNetworkInterface: one network interface of a controller as its discovery answer gives it: the network
// type number (0 the default network, 6 the service port, -1 in a default record), the IP address text (with
// ":" and the communication port when the answer gives a port above 0) and the MAC address text.
// Not thread-safe: a value.
#pragma once

#include <QString>

struct DiscoveryNetworkInterface {
    int iNetworkType = -1;
    QString sIpAddress;
    QString sMacAddress;

    bool operator==(const DiscoveryNetworkInterface& other) const
    {
        return iNetworkType == other.iNetworkType && sIpAddress == other.sIpAddress && sMacAddress == other.sMacAddress;
    }
    bool operator!=(const DiscoveryNetworkInterface& other) const { return !(*this == other); }
};
