#include "batterytool/BTManagerToolStatus.h"

#include "batterytool/BatteryToolTarnDeviceManager.h"
#include "toolparams/ToolError.h"

#include <string>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

namespace {

// The status register bits reported as tightening-status events, in their order, and their statuses.
struct StatusTighteningBit {
    uint32_t bit;
    int32_t status;
};
constexpr StatusTighteningBit statusTighteningBits[] = {
    {0x0400, 2}, {0x0800, 5}, {0x4000, 6}, {0x8000, 7}, {0x0040, 22},
};

// Battery level of each band: when the code rose (or on the first status), when it fell.
struct StatusBatteryBand {
    uint32_t code;
    uint32_t rising;
    uint32_t falling;
};
constexpr StatusBatteryBand statusBatteryBands[] = {
    {0x0000, 100, 75},
    {0x1000, 75, 50},
    {0x2000, 50, 25},
    {0x3000, 25, 25},
};

} // namespace

BTManagerToolStatus::BTManagerToolStatus(BatteryToolTarnDeviceManager& manager) : itsManager(manager)
{
    for (const StatusTighteningBit& entry : statusTighteningBits) {
        mStatusRegisterTypes.add(entry.bit);
        muiStatusRegisterMask += entry.bit;
    }
}

void BTManagerToolStatus::processBTStatus(TarnStackSpecificationPkg::ITarnSession* session, uint32_t statusRegister)
{
    if (session == nullptr) {
        itsManager.logError("processBTStatus", " tarnsession is null !");
        return;
    }
    if (Manager::typeOf(session) != Manager::typeBatteryTool) {
        itsManager.logError("processBTStatus", "DeviceType NOT TYPE_BATTERY_TOOL");
        return;
    }
    if (itsManager.bToolHasBadData) {
        itsManager.logError("processBTStatus", " Tool has bad Data");
        return;
    }
    checkTriggerStatus(statusRegister, false);
    checkTighteningStatus(statusRegister, false);
    checkBatteryLevelStatus(statusRegister);
}

void BTManagerToolStatus::checkTriggerStatus(uint32_t statusRegister, bool force)
{
    {
        std::lock_guard<std::recursive_mutex> hold(statusLock);
        const uint32_t bits = statusRegister & Manager::triggerMask;
        if (bits == muiTriggerBits && !force)
            return;
        VELUStatus& toolStatus = itsManager.toolStatus;
        toolStatus.setBToolMainTriggerStart((statusRegister & 0x0001) != 0);
        toolStatus.setBToolDirectionTrigger((statusRegister & 0x0100) != 0);
        toolStatus.setBToolFrontTriggerStart((statusRegister & 0x0200) != 0);
        if (itsManager.ItsToolError != nullptr)
            itsManager.ItsToolError->setBToolCommunicationError((statusRegister & 0x0080) != 0);
        muiTriggerBits = bits;
    }
    reportSpindleStatus();
}

void BTManagerToolStatus::checkTighteningStatus(uint32_t statusRegister, bool force)
{
    Manager::IBatteryToolManagerCallBack* callback = itsManager.itsIBatteryToolManagerCallBack;
    if (callback == nullptr)
        return;
    std::lock_guard<std::recursive_mutex> hold(statusLock);
    const uint32_t bits = statusRegister & muiStatusRegisterMask;
    if (bits == muiTighteningStatusBits)
        return;
    for (uint32_t bit : mStatusRegisterTypes) {
        const bool now = (bits & bit) != 0;
        const bool before = (muiTighteningStatusBits & bit) != 0;
        if (now && (!before || force))
            callback->reportTighteningStatus(convertBTStatusRegister2TighteningStatus(bit), true);
        else if (!now && (before || force))
            callback->reportTighteningStatus(convertBTStatusRegister2TighteningStatus(bit), false);
    }
    muiTighteningStatusBits = bits;
}

void BTManagerToolStatus::checkBatteryLevelStatus(uint32_t statusRegister)
{
    {
        std::lock_guard<std::recursive_mutex> hold(statusLock);
        const int32_t code = static_cast<int32_t>(statusRegister & Manager::batteryLevelMask);
        if (code == miBatteryLevelBits)
            return;
        for (const StatusBatteryBand& band : statusBatteryBands)
            if (static_cast<int32_t>(band.code) == code)
                itsManager.toolStatus.setUiBatteryLevel(miBatteryLevelBits < code ? band.rising : band.falling);
        miBatteryLevelBits = code;
    }
    reportSpindleStatus();
}

void BTManagerToolStatus::reportAllAgain(uint32_t statusRegister)
{
    {
        std::lock_guard<std::recursive_mutex> hold(statusLock);
        muiTighteningStatusBits = 0;
    }
    checkTighteningStatus(statusRegister, true);
    {
        std::lock_guard<std::recursive_mutex> hold(statusLock);
        muiTriggerBits = 0;
    }
    checkTriggerStatus(statusRegister, true);
    {
        std::lock_guard<std::recursive_mutex> hold(statusLock);
        miBatteryLevelBits = -1;
    }
    checkBatteryLevelStatus(statusRegister);
}

Enum_TighteningStatus BTManagerToolStatus::convertBTStatusRegister2TighteningStatus(uint32_t bit)
{
    for (const StatusTighteningBit& entry : statusTighteningBits)
        if (entry.bit == bit)
            return Enum_TighteningStatus(entry.status);
    itsManager.logError("convertBTStatusRegister2TighteningStatus",
                        " tStatusRegister(" + Manager::decimal(bit) + ") is out of range!");
    return Enum_TighteningStatus(0);
}

void BTManagerToolStatus::set24VStatus(bool status)
{
    {
        std::lock_guard<std::recursive_mutex> hold(statusLock);
        itsManager.toolStatus.setB24VStatus(status);
    }
    reportSpindleStatus();
}

void BTManagerToolStatus::reportSpindleStatus()
{
    RhpBinary binary;
    bool stored;
    {
        std::lock_guard<std::recursive_mutex> hold(statusLock);
        stored = itsManager.toolStatus.serialize(binary, SERIALIZATION_BINARY, OMString(), OMString());
    }
    if (!stored) {
        itsManager.logError("reportSpindleStatus", " store error");
        return;
    }
    if (itsManager.itsIBatteryToolManagerCallBack != nullptr)
        itsManager.itsIBatteryToolManagerCallBack->reportSpindleStatus(binary);
}

VELUStatus BTManagerToolStatus::getToolStatus() const
{
    std::lock_guard<std::recursive_mutex> hold(statusLock);
    return itsManager.toolStatus;
}

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
