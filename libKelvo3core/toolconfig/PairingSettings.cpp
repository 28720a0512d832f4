/*
 * Picks an address and a port for a newly paired tool and checks a pairing port. The functions
 * keep no state: the caller passes in what is already used, and gets problems back as text to log
 * itself.
 */
#include "toolconfig/PairingSettings.h"

#include "conditions/CheckReport.h"
#include "sysconfig/Kelvo3EthernetConfig.h"
#include "sysconfig/SpecificEthParamWifi.h"

#include <algorithm>
#include <string>

namespace {
const char* const kFallbackAddress = "192.168.7.212";
constexpr int32_t kWifiNetwork = 5;
constexpr int32_t kFirstHost = 221;
constexpr int32_t kLastHost = 254;
constexpr uint32_t kLowestPort = 1024;
constexpr uint32_t kHighestPort = 65535;
} // namespace

OMString PairingSettings::defaultAddress(const std::vector<OMString>& usedAddresses,
                                         const Kelvo3EthernetConfig& network, const char*& problem)
{
    // Cleared first, so a pointer left from an earlier call is not mistaken for a new problem.
    problem = nullptr;
    const SpecificEthParamWifi* wifi = network.getItsSpecificEthParamWifi(kWifiNetwork);
    if (wifi == nullptr) {
        problem = "pSpecificEthParamWifi is NULL";
        return kFallbackAddress;
    }
    const SpecificEthParam* linked = network.getItsSpecificEthParam(wifi->getTLinkedNetwork());
    if (linked == nullptr) {
        problem = "aLinkedNetworkEthParam is NULL";
        return kFallbackAddress;
    }
    const std::string own = linked->getSIp().str();
    const std::size_t dot = own.rfind('.');
    // Keeps everything up to and including the last dot, so only the host number is replaced.
    const std::string prefix = dot == std::string::npos ? std::string() : own.substr(0, dot + 1);
    for (int32_t n = kFirstHost; n <= kLastHost; ++n) {
        const OMString address(prefix + std::to_string(n));
        // With 221 and 222 used and 223 as the network's own number, the result ends in 224. The
        // range offers 34 numbers.
        if (address.str() != own
            && std::find(usedAddresses.begin(), usedAddresses.end(), address) == usedAddresses.end())
            return address;
    }
    problem = "Exceeding planned number of BT for ip assignation";
    return kFallbackAddress;
}

uint32_t PairingSettings::firstFreePort(const std::vector<uint32_t>& usedPorts)
{
    uint32_t port = kFirstPort;
    // Gaps are filled: with 7477, 7478 and 7480 used, the result is 7479.
    while (std::find(usedPorts.begin(), usedPorts.end(), port) != usedPorts.end())
        ++port;
    return port;
}

int32_t PairingSettings::checkPort(uint32_t port, const char* label, CheckReport& report, OMString& message)
{
    message = OMString();
    const char* bound = nullptr;
    // Both limits are themselves accepted: 1024 and 65535 pass, 1023 and 65536 do not.
    if (port > kHighestPort)
        bound = " should be < 65535";
    else if (port < kLowestPort)
        bound = " should be > 1024";
    if (bound == nullptr)
        return 0;
    message = OMString::format("%s: %d", label, static_cast<int32_t>(port)) + bound;
    report.addMsg(CheckMsg(0, -1, kPortCheckCode, kPortParameterId, 18, static_cast<double>(kLowestPort),
                           static_cast<double>(kHighestPort), -1));
    return kPortCheckCode;
}
