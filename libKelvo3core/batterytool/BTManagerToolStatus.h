// BTManagerToolStatus: the battery tool's live status as the device manager follows it from the tool's status
// register: the triggers (main, direction, front; the communication error flag of the tool-fault record), the
// tightening-status bits reported one by one to the client as they change, the battery level band, and the 24 V
// status; the live status serialised for the client after each change of the triggers or battery level.
// Thread rule: runs on the stack session's thread (and the operations that report the status again) without the
// manager lock; statusLock (re-entrant) guards the state here, the live status and the tool-fault record's flags.
#pragma once

#include "batterytool/Enum_TighteningStatus.h"
#include "framework/OMList.h"
#include "tarn/ITarnSession.h"
#include "toolparams/VELUStatus.h"

#include <cstdint>
#include <mutex>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class BatteryToolTarnDeviceManager;

class BTManagerToolStatus {
public:
    explicit BTManagerToolStatus(BatteryToolTarnDeviceManager& manager);
    BTManagerToolStatus(const BTManagerToolStatus&) = delete;
    BTManagerToolStatus& operator=(const BTManagerToolStatus&) = delete;

    // A battery tool's status register (ignored for other devices and while the tool has bad data).
    void processBTStatus(TarnStackSpecificationPkg::ITarnSession* session, uint32_t statusRegister);
    void checkTriggerStatus(uint32_t statusRegister, bool force);
    void checkTighteningStatus(uint32_t statusRegister, bool force);
    void checkBatteryLevelStatus(uint32_t statusRegister);
    // Every status of a freshly read register reported again, as if nothing had been seen before.
    void reportAllAgain(uint32_t statusRegister);
    Enum_TighteningStatus convertBTStatusRegister2TighteningStatus(uint32_t bit);
    void set24VStatus(bool status);
    // Serialises the live tool status for the client (" store error" when it cannot).
    void reportSpindleStatus();
    VELUStatus getToolStatus() const;
    uint32_t getMuiStatusRegisterMask() const { return muiStatusRegisterMask; }
    OMList<uint32_t> getMStatusRegisterTypes() const { return mStatusRegisterTypes; }
    std::recursive_mutex& lock() const { return statusLock; }

private:
    using Manager = BatteryToolTarnDeviceManager;

    BatteryToolTarnDeviceManager& itsManager;
    int32_t miBatteryLevelBits = -1;
    uint32_t muiTighteningStatusBits = 0;
    uint32_t muiTriggerBits = 0;
    OMList<uint32_t> mStatusRegisterTypes;
    uint32_t muiStatusRegisterMask = 0;
    mutable std::recursive_mutex statusLock;
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
