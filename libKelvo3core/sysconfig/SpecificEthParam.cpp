#include "sysconfig/SpecificEthParam.h"

#include "sysconfig/IpAddressCodec.h"

namespace {
struct NetworkDefaults {
    int32_t networkId;
    const char* name;
    const char* ip;
};
const NetworkDefaults kNetworkDefaults[] = {
    {NTWK_ETHERNET1, "Kelvo3", "192.168.5.212"},
    {NTWK_ETHERNET2, "Kelvo3", "192.168.6.212"},
    {NTWK_WIFI, "WIFI", "192.168.7.212"},
    {NTWK_ETHERNET3, "Kelvo3", "192.168.4.212"},
};
} // namespace

SpecificEthParam::SpecificEthParam(int32_t networkId) : SpecificEthParam()
{
    SpecificEthParam::setDefaultValues(networkId);
}

void SpecificEthParam::declareTable(SerializableClassTable<SpecificEthParam>& table)
{
    typedef SpecificEthParam C;
    table.name("SpecificEthParam")
        .attribute(0, "bActive", &C::bActive, false)
        .attribute(1, "bIsDhcpClientEnabled", &C::bIsDhcpClientEnabled, false)
        .attribute(2, "bIsDhcpServerEnabled", &C::bIsDhcpServerEnabled, false)
        .attribute(3, "sDhcpServerEndAddress", &C::sDhcpServerEndAddress, OMString())
        .attribute(4, "sDhcpServerStartAddress", &C::sDhcpServerStartAddress, OMString())
        // Copied as held: only the stored form is normalised.
        .row(new SerializableValueRow<C, OMString, IpAddressCodec>(5, "sIp", &C::sIp, OMString(), -1))
        .copiedAs(&C::sIp)
        .attribute(6, "sIpMask", &C::sIpMask, OMString())
        // The interface's own address: never copied, compared or reset.
        .attribute(7, "sMacAddress", &C::sMacAddress, OMString())
        .notCompared()
        .notCopied()
        .notReset()
        .attribute(8, "sName", &C::sName, OMString("NetworkUserName"))
        .attribute(9, "tNetworkId", &C::tNetworkId, static_cast<int32_t>(NTWK_UNDEFINED));
}

void SpecificEthParam::setDefaultValues(int32_t networkId)
{
    bActive = false;
    bIsDhcpClientEnabled = false;
    bIsDhcpServerEnabled = false;
    sDhcpServerEndAddress = OMString();
    sDhcpServerStartAddress = OMString();
    sName = "NetworkUserName";
    sIp = OMString();
    sIpMask = OMString();
    tNetworkId = networkId;
    for (const NetworkDefaults& defaults : kNetworkDefaults) {
        if (defaults.networkId == networkId) {
            sName = defaults.name;
            sIp = defaults.ip;
            sIpMask = "255.255.255.0";
        }
    }
}

void SpecificEthParam::activateEthernetPort()
{
    bActive = true;
    if (tNetworkId == NTWK_ETHERNET3)
        sName = "Ethernet3";
    else
        activateEthernetPortOfTwo();
}

void SpecificEthParam::activateEthernetPortOfTwo()
{
    bActive = true;
    if (tNetworkId == NTWK_ETHERNET1)
        sName = "Ethernet1";
    else if (tNetworkId == NTWK_ETHERNET2)
        sName = "Ethernet2";
}

SERIALIZABLE_TABLE_INSTANCE(SpecificEthParam)
