// TUConfigOpenProtocol: the unit-kind part of a unit whose tools are driven over the open protocol through a
// Wi-Fi pairing: the pairing network settings given to a tool (address, mask, gateway, address mode, port), the
// disconnection timeout and the host name. The tool-line parts derive from it through
// TUConfigOpenProtocolForWifi.
// Not thread-safe: used with its unit configuration, on one thread at a time.
#pragma once

#include "base/ModelAttribute.h"
#include "framework/OMString.h"
#include "toolconfig/TUConfigSpecific.h"
#include "utilities/ModelEnumerations.h"

#include <cstdint>

class CheckReport;

class TUConfigOpenProtocol : public SerializableTable<TUConfigOpenProtocol, TUConfigSpecific> {
public:
    TUConfigOpenProtocol() { TUConfigOpenProtocol::resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(TUConfigOpenProtocol)
    ~TUConfigOpenProtocol() override = default;

    static void declareTable(SerializableClassTable<TUConfigOpenProtocol>& table);

    // The pairing port within 1024..65535: 0; otherwise one finding in report (logged) and 32. The context is
    // not used.
    int32_t check(const void* context, CheckReport& report) const;

    MODEL_ATTRIBUTE(OMString, sHostname, SHostname)
    MODEL_ATTRIBUTE(OMString, sPairingGateway, SPairingGateway)
    MODEL_ATTRIBUTE(OMString, sPairingIPAddress, SPairingIPAddress)
    MODEL_ATTRIBUTE(OMString, sPairingMask, SPairingMask)
    MODEL_ATTRIBUTE(IP_ADDRESS_MODE, tPairingIPAddressMode, TPairingIPAddressMode)
    MODEL_ATTRIBUTE(uint32_t, uiDisconnectionTimeout, UiDisconnectionTimeout)
    MODEL_ATTRIBUTE(uint32_t, uiPairingPort, UiPairingPort)
};

SERIALIZABLE_TABLE_EXTERN(TUConfigOpenProtocol)
