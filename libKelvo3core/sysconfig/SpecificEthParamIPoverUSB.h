// SpecificEthParamIPoverUSB: the settings of a controller's IP-over-USB link: those of a network entry, with
// no address of its own until one is read or set (the link-local default is set by activateIpOverUsb). Its
// reset before reading keeps everything. Not thread-safe: a plain value used by one thread at a time.
#pragma once

#include "sysconfig/SpecificEthParam.h"

class SpecificEthParamIPoverUSB : public SerializableTable<SpecificEthParamIPoverUSB, SpecificEthParam> {
public:
    SpecificEthParamIPoverUSB() = default;
    explicit SpecificEthParamIPoverUSB(int32_t networkId) { setDefaultValues(networkId); }
    SERIALIZABLE_TABLE_COPY(SpecificEthParamIPoverUSB)

    static void declareTable(SerializableClassTable<SpecificEthParamIPoverUSB>& table)
    {
        table.name("SpecificEthParamIPoverUSB");
    }

    // Reading merges into the entry: nothing is reset.
    void resetToDefault() override {}

    SpecificEthParam* clone() const override { return new SpecificEthParamIPoverUSB(*this); }
    bool isEnabled() const override { return true; }

    // Activates the link on its link-local address.
    void activateIpOverUsb()
    {
        setBActive(true);
        setSIp(getDefaultIpOverUsbAddress());
    }
    static OMString getDefaultIpOverUsbAddress() { return OMString("169.254.0.1"); }
};

SERIALIZABLE_TABLE_EXTERN(SpecificEthParamIPoverUSB)
