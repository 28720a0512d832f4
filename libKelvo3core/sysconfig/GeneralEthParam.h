// GeneralEthParam: the network settings a controller's interfaces share: host name, domain, default gateway,
// the two DNS server addresses, the DNS mode, power over Ethernet and the communication port.
// Not thread-safe: a plain value used by one thread at a time.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class GeneralEthParam : public SerializableTable<GeneralEthParam, SerializableCompatiblePersistentItem> {
public:
    GeneralEthParam() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(GeneralEthParam)

    static void declareTable(SerializableClassTable<GeneralEthParam>& table)
    {
        typedef GeneralEthParam C;
        table.name("GeneralEthParam")
            .attribute(0, "sDefaultGateway", &C::sDefaultGateway, OMString("127.0.0.1"))
            .attribute(1, "sDNSAuxiliaryAddress", &C::sDNSAuxiliaryAddress, OMString())
            .attribute(2, "sDNSPreferedAddress", &C::sDNSPreferedAddress, OMString())
            .attribute(3, "sDomain", &C::sDomain, OMString())
            .attribute(4, "sHostname", &C::sHostname, OMString())
            .attribute(5, "tDNSMode", &C::tDNSMode, 0)
            .attribute(6, "bIsPowerOverEthernetEnabled", &C::bIsPowerOverEthernetEnabled, false)
            .attribute(7, "uiCommunicationPort", &C::uiCommunicationPort, 443u);
    }

    MODEL_ATTRIBUTE(OMString, sDefaultGateway, SDefaultGateway)
    MODEL_ATTRIBUTE(OMString, sDNSAuxiliaryAddress, SDNSAuxiliaryAddress)
    MODEL_ATTRIBUTE(OMString, sDNSPreferedAddress, SDNSPreferedAddress)
    MODEL_ATTRIBUTE(OMString, sDomain, SDomain)
    MODEL_ATTRIBUTE(OMString, sHostname, SHostname)
    MODEL_ATTRIBUTE(int32_t, tDNSMode, TDNSMode)
    MODEL_ATTRIBUTE(bool, bIsPowerOverEthernetEnabled, BIsPowerOverEthernetEnabled)
    MODEL_ATTRIBUTE(uint32_t, uiCommunicationPort, UiCommunicationPort)
};

SERIALIZABLE_TABLE_EXTERN(GeneralEthParam)
