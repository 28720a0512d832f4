// IFirmwareUpgrade: the boot, memory-bank and firmware-load operations of a device's boards. Statuses: 0 done,
// else the implementation's failure code.
// Not thread-safe: an interface; its implementations state their own rule.
#pragma once

#include "framework/OMString.h"
#include "framework/RhpTypes.h"
#include "tumgr/Enum_BTBankType.h"
#include "tumgr/Enum_BTCommInfoType.h"
#include "tumgr/Enum_FixAddressType.h"

#include <cstdint>

class IFirmwareUpgrade {
public:
    using Enum_FixAddressType = TarnDeviceManagerSpecificationPkg::Enum_FixAddressType;

    IFirmwareUpgrade() = default;
    virtual ~IFirmwareUpgrade() = default;

    // Reads count bytes of a memory bank of the board at address into out.
    virtual int readBank(const Enum_FixAddressType& address, const Enum_BTBankType& bank, const uint32_t& bankAddress,
                         const uint8_t& count, uint8_t* out)
        = 0;
    // Fills the 8-byte communication-information block of the board at address.
    virtual int readCommInfo(const Enum_FixAddressType& address, const Enum_BTCommInfoType& kind, uint8_t* out) = 0;
    virtual int sendCheckTask(const Enum_FixAddressType& address, uint8_t bankId) = 0;
    virtual int sendGetBankInfo(const Enum_FixAddressType& address, uint32_t& info) = 0;
    virtual int sendGetModelVariant(const Enum_FixAddressType& address, uint16_t& model, uint16_t& variant,
                                    const uint8_t& parameter)
        = 0;
    virtual int sendGetSync(const Enum_FixAddressType& address) = 0;
    virtual int sendGoToAppMode(const Enum_FixAddressType& address) = 0;
    virtual int sendGoToBootMode(const Enum_FixAddressType& address) = 0;
    // 0 when the load started; its progress is reported apart.
    virtual int sendLoadTMAFile(const OMString& path, const Enum_FixAddressType& address) = 0;
    virtual int sendSetBootOptions(RhpBoolean option, const uint32_t& value) = 0;
    virtual int sendStartTask(const Enum_FixAddressType& address, uint8_t task) = 0;
    virtual int writeBank(const Enum_FixAddressType& address, const Enum_BTBankType& bank, const uint8_t& flag,
                          const uint8_t* data)
        = 0;
};
