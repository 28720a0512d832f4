// TUConfigOpenProtocolForWifi: the common base of the open-protocol tool-line parts (Korrin, Brannic, VORTEL MC):
// the open-protocol part with the calculation of a default pairing address and port. It stores nothing of its
// own and has no class name of its own: it answers "TUConfigOpenProtocol" (its table's name is only the key
// under which the class registry knows the level). Only ever made as the base of a tool-line part.
// Not thread-safe: used with its unit configuration, on one thread at a time.
#pragma once

#include "toolconfig/TUConfigOpenProtocol.h"

#include <vector>

class Kelvo3EthernetConfig;

class TUConfigOpenProtocolForWifi : public SerializableTable<TUConfigOpenProtocolForWifi, TUConfigOpenProtocol> {
public:
    ~TUConfigOpenProtocolForWifi() override = default;

    static void declareTable(SerializableClassTable<TUConfigOpenProtocolForWifi>& table)
    {
        table.name("TUConfigOpenProtocolForWifi");
    }

    const OMString& getClassName() const override { return TUConfigOpenProtocol::classTable().getClassName(); }

    // A pairing address of the Wi-Fi network's linked network (its prefix and the first of 221..254 that is
    // neither its own address nor one of usedAddresses; "192.168.7.212" when the network configuration lacks
    // them or all are taken) and the first pairing port from 7477 not in usedPorts. Always true.
    bool calculateDefaultPairingValue(const std::vector<OMString>& usedAddresses,
                                      const std::vector<uint32_t>& usedPorts,
                                      const Kelvo3EthernetConfig& networkConfig);

protected:
    TUConfigOpenProtocolForWifi() = default;
};

SERIALIZABLE_TABLE_EXTERN(TUConfigOpenProtocolForWifi)
