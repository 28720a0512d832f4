// IFirmwareUpgrade: the boot and memory-bank operations of a device's firmware upgrade.
// Not thread-safe: an interface; its implementations state their own rule.
#pragma once

#include "framework/OMString.h"

#include <cstdint>

class IFirmwareUpgrade {
public:
    IFirmwareUpgrade() = default;
    virtual ~IFirmwareUpgrade() = default;

    virtual bool readBank(int32_t bank) = 0;
    virtual bool readCommInfo() = 0;
    virtual bool sendCheckTask() = 0;
    virtual bool sendGetBankInfo(int32_t bank) = 0;
    virtual bool sendGetModelVariant() = 0;
    virtual bool sendGetSync() = 0;
    virtual bool sendGoToAppMode() = 0;
    virtual bool sendGoToBootMode() = 0;
    virtual bool sendLoadTMAFile(const OMString& path) = 0;
    virtual bool sendSetBootOptions(uint32_t options) = 0;
    virtual bool sendStartTask() = 0;
    virtual bool writeBank(int32_t bank) = 0;
};
