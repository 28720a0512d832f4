#include "toolconfig/TUConfigOpenProtocolForWifi.h"

#include "toolconfig/PairingSettings.h"

namespace {
const char* const kTUConfigOpenProtocolForWifiUnit = "TUConfigOpenProtocolForWifi.cpp";
} // namespace

bool TUConfigOpenProtocolForWifi::calculateDefaultPairingValue(const std::vector<OMString>& usedAddresses,
                                                               const std::vector<uint32_t>& usedPorts,
                                                               const Kelvo3EthernetConfig& networkConfig)
{
    const char* problem = nullptr;
    setSPairingIPAddress(PairingSettings::defaultAddress(usedAddresses, networkConfig, problem));
    if (problem != nullptr)
        KLOG(Loggable::ERROR, kTUConfigOpenProtocolForWifiUnit, "calculateDefaultPairingValue", problem);
    setUiPairingPort(PairingSettings::firstFreePort(usedPorts));
    return true;
}

SERIALIZABLE_TABLE_INSTANCE(TUConfigOpenProtocolForWifi)
