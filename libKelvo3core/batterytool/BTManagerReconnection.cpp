#include "batterytool/BTManagerReconnection.h"

#include "batterytool/BatteryToolManagerTarnSession.h"
#include "batterytool/BatteryToolTarnDeviceManager.h"
#include "batterytool/msgStartWaitingForAResult.h"
#include "serialization/markup/MarkUpPSBuffer.h"
#include "toolparams/ToolParameters.h"

namespace BatteryToolTarnDeviceManagerImplementationPkg {

BTManagerReconnection::BTManagerReconnection(BatteryToolTarnDeviceManager& manager) : itsManager(manager) {}

void BTManagerReconnection::reconnectTool()
{
    ScopeOMProtected guard(&itsManager.managerLock);
    guard.lock();
    BatteryToolManagerTarnSession* session = itsManager.itsBatteryToolManagerTarnSession;
    if (session == nullptr) {
        itsManager.logError("reconnectTool", " no tool connected");
        return;
    }
    Manager::IBatteryToolManagerCallBack* callback = itsManager.itsIBatteryToolManagerCallBack;
    if (callback == nullptr) {
        itsManager.logError("reconnectTool", " IBatteryToolManagerCallBack is null !");
        return;
    }
    bool running = false;
    if (callback->isToolRunning(running) != 0) {
        itsManager.logError("reconnectTool", "Cannot read Tool Running Status!");
        return;
    }
    if (running) {
        itsManager.logError("reconnectTool", " Cannot reconnect tool during a tightening !");
        return;
    }
    itsManager.bToolParametersRead = false;
    MarkUpPSBuffer buffer;
    if (session->getToolParameters().Store(&buffer) == 0) {
        const OMString text = buffer.getBuffer();
        callback->reportTarnDeviceStatus(TarnDeviceManagerSpecificationPkg::Enum_DEVICE_STATE_TOOL_DISCONNECT, text);
        callback->reportTarnDeviceStatus(TarnDeviceManagerSpecificationPkg::Enum_DEVICE_STATE_TOOL_CONNECT, text);
    } else {
        itsManager.logError("reconnectTool", " Error when loading ToolParameters from TarnSession");
    }
    itsManager.bToolParametersRead = true;
}

int BTManagerReconnection::startLoopWaitingForAResult()
{
    ScopeOMProtected guard(&itsManager.managerLock);
    guard.lock();
    BatteryToolManagerTarnSession* session = itsManager.itsBatteryToolManagerTarnSession;
    if (session == nullptr) {
        itsManager.logError("startLoopWaitingForAResult", Manager::missingSessionText(Manager::missingA));
        return 1;
    }
    uint32_t results = 0, curvesOk = 0, curvesNok = 0, total = 0;
    bool curveByType = false;
    const int status = session->readResultCount(results, curvesOk, curvesNok, curveByType, total);
    if (status != 0) {
        itsManager.logError("startLoopWaitingForAResult", " readResultCount NOK!");
        return status;
    }
    // Stored before the start is queued, so that the watch's first check compares with this count.
    session->setILastResultCount(static_cast<int32_t>(results));
    session->send(new msgStartWaitingForAResult());
    return 0;
}

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
