// SpecificEthParam: the settings of one network interface of a controller: network id, name, activation,
// IP address (stored in its normal form, see IpAddressCodec) and mask, MAC address and DHCP client and server.
// The MAC address belongs to the interface itself: copies and clones leave it empty (a copy assignment keeps
// the target's), equality ignores it and the defaults keep it.
// Not thread-safe: a plain value used by one thread at a time.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"
#include "sysconfig/Enum_NetworkId.h"

#include <cstdint>

class SpecificEthParam : public SerializableTable<SpecificEthParam, SerializableCompatiblePersistentItem> {
public:
    SpecificEthParam() { resetToDefault(); }
    // The defaults of that network id (name and addresses for the Ethernet ports and the Wi-Fi interface).
    explicit SpecificEthParam(int32_t networkId);
    SERIALIZABLE_TABLE_COPY(SpecificEthParam)

    static void declareTable(SerializableClassTable<SpecificEthParam>& table);

    // A new entry of this entry's own class with its values (the MAC address left empty).
    virtual SpecificEthParam* clone() const { return new SpecificEthParam(*this); }
    virtual bool isEnabled() const { return bActive; }
    // Every setting of this level takes its default for the network id; the MAC address is kept.
    virtual void setDefaultValues(int32_t networkId);

    // The equality of this level's settings alone, whatever the kind of the two entries (the MAC address left
    // out).
    bool sameNetworkSettings(const SpecificEthParam& other) const
    {
        const SerializableTreeComparison comparison(*this, other);
        return levelEqual(*this, other, comparison);
    }

    // Activates the interface and names an Ethernet port after its number (ports 1 to 3, or 1 and 2).
    void activateEthernetPort();
    void activateEthernetPortOfTwo();

    MODEL_ATTRIBUTE(bool, bActive, BActive)
    MODEL_ATTRIBUTE(bool, bIsDhcpClientEnabled, BIsDhcpClientEnabled)
    MODEL_ATTRIBUTE(bool, bIsDhcpServerEnabled, BIsDhcpServerEnabled)
    MODEL_ATTRIBUTE(OMString, sDhcpServerEndAddress, SDhcpServerEndAddress)
    MODEL_ATTRIBUTE(OMString, sDhcpServerStartAddress, SDhcpServerStartAddress)
    MODEL_ATTRIBUTE(OMString, sIp, SIp)
    MODEL_ATTRIBUTE(OMString, sIpMask, SIpMask)
    MODEL_ATTRIBUTE(OMString, sMacAddress, SMacAddress)
    MODEL_ATTRIBUTE(OMString, sName, SName)
    MODEL_ATTRIBUTE(int32_t, tNetworkId, TNetworkId)
};

SERIALIZABLE_TABLE_EXTERN(SpecificEthParam)
