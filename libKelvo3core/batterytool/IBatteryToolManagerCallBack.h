// IBatteryToolManagerCallBack: the reports and questions of the battery tool device manager and of its sessions
// to the battery-tool client. The client implements it; every object argument is valid only during the call.
// Thread rule: called from the client's thread (manager operations), from the stack's threads (notifications)
// and from the sessions' own threads (the result watch); an implementation must accept calls from several
// threads.
#pragma once

#include "batterytool/Enum_TighteningStatus.h"
#include "framework/OMList.h"
#include "framework/OMString.h"
#include "framework/RhpTypes.h"
#include "tarn/Enum_TMALoadError.h"
#include "tarn/Enum_TMAStatus.h"
#include "tarn/ITarnDeviceManagerCallBack.h"
#include "toolframes/Enum_BTToolEvent.h"

#include <cstdint>

class APSelectBT;
class PSetSelectBT;
class RhpBinary;
class ToolError;
class ToolLocksBT;
class UsrInfoBT;

namespace BatteryToolTarnDeviceManagerSpecificationPkg {

class IBatteryToolManagerCallBack : public TarnDeviceManagerSpecificationPkg::ITarnDeviceManagerCallBack {
public:
    ~IBatteryToolManagerCallBack() override = default;

    // ---- Device reports ----------------------------------------------------------------------------------------
    virtual void reportDeviceNotification(int32_t /*notification*/) {}
    virtual void reportIdentifier(const OMString& /*identifier*/, bool /*failed*/) {}
    virtual void reportShuntCalibration(int32_t first, int32_t second, int32_t third, int32_t fourth, int32_t fifth)
        = 0;
    virtual void reportTMAStatus(TarnDeviceManagerSpecificationPkg::Enum_TMAStatus& status, RhpPositive progress,
                                 TarnDeviceManagerSpecificationPkg::Enum_TMALoadError& error)
        = 0;
    virtual void reportToolError(ToolError& error) = 0;
    virtual void reportToolTriggerStatus(uint16_t status) = 0;

    // ---- The client's identification -------------------------------------------------------------------------
    virtual int32_t getTUNumber() = 0;
    virtual int32_t getToolId() = 0;

    // ---- Battery tool reports ----------------------------------------------------------------------------------
    virtual void reconnectTool() = 0;
    virtual void reportAPSelect(APSelectBT& selection) = 0;
    virtual void reportPSetSelect(PSetSelectBT& selection) = 0;
    virtual void reportSpindleStatus(RhpBinary& status) = 0;
    virtual void reportStartAcknowledge(uint16_t first, uint16_t second) = 0;
    virtual void reportStartCondition(uint16_t source, uint16_t& data) = 0;
    virtual void reportSupervisorStatus(RhpBinary status) = 0;
    virtual void reportTighteningStatus(Enum_TighteningStatus status, RhpBoolean flag) = 0;
    virtual void reportToolConnectionRestart() = 0;
    virtual void reportToolContext(int32_t context) = 0;
    virtual void reportToolEvent(OMList<Enum_BTToolEvent>& first, OMList<Enum_BTToolEvent>& second, uint32_t counter1,
                                 uint32_t counter2, uint32_t counter3, bool hasThirdCounter)
        = 0;
    virtual void reportToolEventCounters(uint32_t counter1, uint32_t counter2, uint32_t counter3, bool hasThirdCounter)
        = 0;
    virtual void reportToolLock(ToolLocksBT& locks) = 0;
    virtual void reportToolMutex(int32_t mutex) = 0;
    virtual void reportUsrInfo(UsrInfoBT& info) = 0;
    virtual void reportUsrInfo(int32_t& code, int32_t first, int32_t second, int32_t third, const OMString& text,
                               int32_t fourth)
        = 0;
    virtual void resetToolCommunication() = 0;
};

} // namespace BatteryToolTarnDeviceManagerSpecificationPkg
