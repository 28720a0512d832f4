// Enum_NetworkId: the network interfaces of a controller, carried as signed 32-bit integers in a network
// entry's tNetworkId and a Wi-Fi entry's tLinkedNetwork. Thread-safe: constants only.
#pragma once

enum Enum_NetworkId {
    NTWK_ETHERNET1 = 0,
    NTWK_ETHERNET2 = 1,
    NTWK_TSEC0_FRONT_PANEL = 2,
    NTWK_TSEC1 = 3,
    NTWK_UNDEFINED = 4,
    NTWK_WIFI = 5,
    NTWK_ID6 = 6,
    NTWK_ETHERNET3 = 7
};
