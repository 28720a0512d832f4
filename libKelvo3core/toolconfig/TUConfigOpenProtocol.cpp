#include "toolconfig/TUConfigOpenProtocol.h"

#include "toolconfig/ConfigEnumerationChecks.h"
#include "toolconfig/PairingSettings.h"

namespace {
const char* const kTUConfigOpenProtocolUnit = "TUConfigOpenProtocol.cpp";
} // namespace

void TUConfigOpenProtocol::declareTable(SerializableClassTable<TUConfigOpenProtocol>& table)
{
    typedef TUConfigOpenProtocol C;
    // Written in this order (the ids follow the numbering of the unit-kind parts); a missing or out-of-range
    // address mode reads as static.
    table.name("TUConfigOpenProtocol")
        .readingLabel("unserializeAttributes")
        .attribute(24, "sPairingIPAddress", &C::sPairingIPAddress, "192.168.7.221")
        .attribute(29, "uiPairingPort", &C::uiPairingPort, PairingSettings::kFirstPort)
        .attribute(25, "sPairingMask", &C::sPairingMask, "255.255.255.0")
        .attribute(26, "sPairingGateway", &C::sPairingGateway, "127.0.0.1")
        .checked<int32_t>(23, "tPairingIPAddressMode", &C::tPairingIPAddressMode, IP_ADDRESS_MODE_STATIC,
                          ConfigEnumerationChecks::kIPAddressMode)
        .attribute(30, "uiDisconnectionTimeout", &C::uiDisconnectionTimeout, 10u)
        .attribute(41, "sHostname", &C::sHostname, "");
}

int32_t TUConfigOpenProtocol::check(const void*, CheckReport& report) const
{
    OMString message;
    const int32_t code = PairingSettings::checkPort(uiPairingPort, "uiPairingPort", report, message);
    if (code != 0)
        KLOG(Loggable::ERROR, kTUConfigOpenProtocolUnit, "check", message);
    return code;
}

SERIALIZABLE_TABLE_INSTANCE(TUConfigOpenProtocol)
