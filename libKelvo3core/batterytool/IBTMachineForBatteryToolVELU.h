// IBTMachineForBatteryToolVELU: the receiver of the tool reports that the battery-tool facade passes on, each
// with the facade's unit index first (the identifier report with its tightening-unit number, the six-value user
// information without either). The facade neither creates nor owns it.
// Not thread-safe: an interface; called from the manager's and its sessions' threads.
#pragma once

#include "batterytool/Enum_TighteningStatus.h"
#include "framework/OMList.h"
#include "framework/OMString.h"
#include "framework/RhpTypes.h"
#include "tarn/Enum_DeviceStatusType.h"
#include "toolframes/Enum_BTToolEvent.h"

#include <cstdint>

class APSelectBT;
class PSetSelectBT;
class RhpBinary;
class ToolLocksBT;
class UsrInfoBT;

namespace BatteryToolVELU_Implementation {

using TarnDeviceManagerSpecificationPkg::Enum_DeviceStatusType;

class IBTMachineForBatteryToolVELU {
public:
    virtual ~IBTMachineForBatteryToolVELU() = default;

    virtual void reportAPSelect(int32_t unit, APSelectBT& selection) = 0;
    virtual void reportIdentifier(int32_t tuNumber, const OMString& identifier, uint8_t failed) = 0;
    virtual void reportPSetSelect(int32_t unit, PSetSelectBT& selection) = 0;
    virtual void reportSpindleStatus(int32_t unit, RhpBinary& status) = 0;
    virtual void reportStartAcknowledge(int32_t unit, uint16_t first, uint16_t second) = 0;
    virtual void reportStartCondition(int32_t unit, uint16_t source, uint16_t& data) = 0;
    virtual void reportSupervisorStatus(int32_t unit, RhpBinary& status) = 0;
    virtual void reportTarnDeviceStatus(int32_t unit, Enum_DeviceStatusType state, const OMString& text) = 0;
    virtual void reportTighteningStatus(int32_t unit, Enum_TighteningStatus status, RhpBoolean flag) = 0;
    virtual void reportToolConnectionRestart(int32_t unit) = 0;
    virtual void reportToolContext(int32_t unit, int32_t context) = 0;
    virtual void reportToolEvent(int32_t unit, OMList<Enum_BTToolEvent>& first, OMList<Enum_BTToolEvent>& second,
                                 uint32_t counter1, uint32_t counter2, uint32_t counter3, bool hasThirdCounter)
        = 0;
    virtual void reportToolEventCounters(int32_t unit, uint32_t counter1, uint32_t counter2, uint32_t counter3,
                                         bool hasThirdCounter)
        = 0;
    virtual void reportToolLock(int32_t unit, ToolLocksBT& locks) = 0;
    virtual void reportToolMutex(int32_t unit, int32_t mutex) = 0;
    virtual void reportUsrInfo(int32_t unit, UsrInfoBT& info) = 0;
    virtual void reportUsrInfo(int32_t& code, int32_t first, int32_t second, int32_t third, const OMString& text,
                               int32_t fourth)
        = 0;
};

} // namespace BatteryToolVELU_Implementation
