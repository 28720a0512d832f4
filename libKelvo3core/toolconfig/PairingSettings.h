// PairingSettings: what the unit-kind parts that pair tools over Wi-Fi share: the default pairing address and
// port given to a new tool, and the check of a pairing port. The parts log the problems found, under their own
// source file.
// Thread-safe: no state.
#pragma once

#include "framework/OMString.h"

#include <cstdint>
#include <vector>

class CheckReport;
class Kelvo3EthernetConfig;

class PairingSettings {
public:
    // The check code of a port outside 1024..65535, and the finding's parameter id.
    static constexpr int32_t kPortCheckCode = 32;
    static constexpr int32_t kPortParameterId = 20001;
    static constexpr uint32_t kFirstPort = 7477;

    // The address for a new tool: the prefix of the address of the network that the Wi-Fi network (5) is linked
    // to, followed by the first of 221..254 that is neither that address nor one of usedAddresses.
    // "192.168.7.212" when the network configuration lacks either network or every number is taken; problem is
    // then the message to log, and null otherwise.
    static OMString defaultAddress(const std::vector<OMString>& usedAddresses, const Kelvo3EthernetConfig& network,
                                   const char*& problem);
    // The first port from 7477 that is not in usedPorts.
    static uint32_t firstFreePort(const std::vector<uint32_t>& usedPorts);

    // A port within 1024..65535: 0 and an empty message. Otherwise one finding in report, the message to log
    // ("<label>: <port> should be ...", the port as a signed number) and 32.
    static int32_t checkPort(uint32_t port, const char* label, CheckReport& report, OMString& message);
};
