#include "batterytool/BTManagerReads.h"

#include "batterytool/BatteryToolManagerTarnSession.h"
#include "batterytool/BatteryToolTarnDeviceManager.h"
#include "toolframes/ToolLockBT.h"
#include "toolframes/ToolLocksBT.h"
#include "toolparams/ToolError.h"
#include "toolparams/ToolParameters.h"
#include "toolstatus/Enum_Tool_Lock.h"

namespace BatteryToolTarnDeviceManagerImplementationPkg {

namespace {

// The text of the device-parameter operations when there is no tool session.
constexpr const char* noToolSessionText = " ItsBatteryToolManagerTarnSession is NULL !";
constexpr const char* noCallBackText = " ItsIBatteryToolManagerCallBack is null !";

bool isBatteryToolParameterType(Enum_DeviceType deviceType)
{
    return deviceType == Enum_DEVICE_TYPE_BATTERY_TOOL || deviceType == Enum_DEVICE_TYPE_BATTERY_TOOL_PARAMETERS;
}

} // namespace

BTManagerReads::BTManagerReads(BatteryToolTarnDeviceManager& manager) : itsManager(manager) {}

bool BTManagerReads::isApiVersionHandled(int version)
{
    return version == 1 || (version >= 32 && version <= 36) || (version >= 40 && version <= 62);
}

BTManagerReads::ToolIdleCheck BTManagerReads::checkToolIdle(const char* function, const char* callBackText)
{
    if (itsManager.itsBatteryToolManagerTarnSession == nullptr) {
        itsManager.logError(function, noToolSessionText);
        return ToolIdleCheck::noSession;
    }
    Manager::IBatteryToolManagerCallBack* callback = itsManager.itsIBatteryToolManagerCallBack;
    if (callback == nullptr) {
        itsManager.logError(function, callBackText);
        return ToolIdleCheck::noCallBack;
    }
    bool running = false;
    if (callback->isToolRunning(running) != 0)
        return ToolIdleCheck::runningUnknown;
    return running ? ToolIdleCheck::running : ToolIdleCheck::idle;
}

int BTManagerReads::idleCheckResult(ToolIdleCheck check)
{
    switch (check) {
    case ToolIdleCheck::noSession:
        return Manager::resultNoToolSession;
    case ToolIdleCheck::running:
        return Manager::resultToolRunning;
    default:
        return Manager::resultFailure;
    }
}

int BTManagerReads::readStaticOrDynamicToolParameters(OMString& parametersText)
{
    return itsManager.forward(
        "readStaticOrDynamicToolParameters", Manager::missingA,
        [&](Session& s) {
            const char* function = "readStaticOrDynamicToolParameters";
            TarnDeviceManagerImplementationPkg::ToolHistory& toolHistory = itsManager.toolHistory;
            OMString signature;
            int status = s.readToolSignature(signature);
            if (status != 0) {
                itsManager.logError(function, "readToolSignature returns an error(" + Manager::decimal(status) + ") !");
                return status;
            }
            // An empty signature tells no tool from another: whatever is kept for it, the tool is read in full.
            if (signature.empty() || signature != toolHistory.getSignature()) {
                itsManager.logError(function, "Previous signature is different " + toolHistory.getSignature()
                                                  + " thus, read all parameters...");
                status = s.readAllParameters(parametersText, false);
                if (status == 0)
                    toolHistory.setHistory(signature, parametersText);
            } else {
                itsManager.logError(function, "Previous signature is the same thus, read only dynamic parameters...");
                status = s.loadToolParameters(toolHistory.getParametersText());
                if (status == 0)
                    status = s.readDynamicToolParameters(parametersText);
            }
            if (status != 0) {
                itsManager.bToolParametersRead = false;
                if (itsManager.ItsToolError != nullptr)
                    itsManager.ItsToolError->setBToolMotorDataInvalid(true);
                itsManager.logError(function,
                                    "reading tool parameters returns an error(" + Manager::decimal(status) + ") !");
                return status;
            }
            itsManager.bToolHasBadData = false;
            s.logToolInfo();
            followUWBTracker(s);
            itsManager.bToolParametersRead = true;
            return 0;
        },
        Manager::resultNoToolSession);
}

void BTManagerReads::followUWBTracker(BatteryToolManagerTarnSession& session)
{
    const bool fitted = session.getToolParameters().isToolEquippedOfAUWBTracker();
    if (fitted && itsManager.itsUWBTrackerManagerTarnSession == nullptr)
        itsManager.processConnectUWBTracker(session.getItsITarnSession(), OMString(itsManager.sXmlBTFolder));
    else if (!fitted && itsManager.itsUWBTrackerManagerTarnSession != nullptr)
        itsManager.processDisconnectUWBTracker();
}

int BTManagerReads::readToolStatus()
{
    return itsManager.forward("readToolStatus", Manager::missingB, [&](Session& s) {
        uint16_t word = 0;
        const int status = s.readDeviceStatus(word);
        if (status != 0) {
            itsManager.logError("readToolStatus", "readDeviceStatus returns an error");
            return status;
        }
        itsManager.itsToolStatus.reportAllAgain(word);
        return 0;
    });
}

int BTManagerReads::readAllDeviceParameters(Enum_DeviceType deviceType, OMString& parameters, bool useHeldValues)
{
    if (!isBatteryToolParameterType(deviceType))
        return itsManager.TarnDeviceManager::readAllDeviceParameters(deviceType, parameters, useHeldValues);
    ScopeOMProtected guard(&itsManager.managerLock);
    guard.lock();
    const ToolIdleCheck check = checkToolIdle("readAllDeviceParameters", noCallBackText);
    if (check != ToolIdleCheck::idle)
        return idleCheckResult(check);
    const int status = itsManager.readStaticOrDynamicToolParameters(parameters);
    if (status == 0)
        itsManager.bToolHasBadData = false;
    return status;
}

int BTManagerReads::readDeviceParameter(Enum_DeviceType deviceType, const Enum_DeviceParameterId& id, OMString& value)
{
    if (!isBatteryToolParameterType(deviceType))
        return itsManager.TarnDeviceManager::readDeviceParameter(deviceType, id, value);
    ScopeOMProtected guard(&itsManager.managerLock);
    guard.lock();
    const ToolIdleCheck check = checkToolIdle("readDeviceParameter", noCallBackText);
    if (check != ToolIdleCheck::idle)
        return idleCheckResult(check);
    return itsManager.itsBatteryToolManagerTarnSession->readToolParameter(id, value);
}

int BTManagerReads::writeAllDeviceParameters(Enum_DeviceType deviceType, const OMString& parameters)
{
    if (!isBatteryToolParameterType(deviceType))
        return itsManager.TarnDeviceManager::writeAllDeviceParameters(deviceType, parameters);
    const char* function = "writeAllDeviceParameters";
    // Held to the end, over the reboot request too: the tool that rebooted is the one that was written.
    ScopeOMProtected guard(&itsManager.managerLock);
    guard.lock();
    const ToolIdleCheck check = checkToolIdle(function, noCallBackText);
    if (check != ToolIdleCheck::idle)
        return idleCheckResult(check);
    ToolLocksBT locks;
    locks.setLockMode(1);
    locks.addItsToolLockBT(new ToolLockBT(LCK_TOOL_WRITE_PARAMETER, 0));
    int status = itsManager.setToolLock(&locks);
    if (status == 0)
        status = itsManager.itsBatteryToolManagerTarnSession->writeAllParameters(OMString(parameters));
    else
        itsManager.logError(function, " Error when writing lock to tool !");
    if (status != 0) {
        itsManager.logError(function, " Error when writing parameters to tool !");
        return Manager::resultFailure;
    }
    if (itsManager.setToolReboot() != 0) {
        itsManager.logError(function, " Error when rebooting tool !");
        return Manager::resultRebootFailed;
    }
    return 0;
}

int BTManagerReads::writeDeviceParameter(Enum_DeviceType deviceType, const Enum_DeviceParameterId& id,
                                         const OMString& value)
{
    if (!isBatteryToolParameterType(deviceType))
        return itsManager.TarnDeviceManager::writeDeviceParameter(deviceType, id, value);
    const char* function = "writeDeviceParameter";
    ScopeOMProtected guard(&itsManager.managerLock);
    guard.lock();
    const ToolIdleCheck check = checkToolIdle(function, noCallBackText);
    if (check == ToolIdleCheck::runningUnknown)
        itsManager.logError(function, " Cannot read Tool Running Status!" + Manager::decimal(id));
    else if (check == ToolIdleCheck::running)
        itsManager.logError(function, " Cannot write tool parameter during a tightening !" + Manager::decimal(id));
    if (check != ToolIdleCheck::idle)
        return idleCheckResult(check);
    return itsManager.itsBatteryToolManagerTarnSession->writeToolParameter(id, OMString(value));
}

int BTManagerReads::readDeviceAlpRefHandler(OMString name, OctetData& data)
{
    const char* function = "readDeviceAlpRefHandler";
    ScopeOMProtected guard(&itsManager.managerLock);
    guard.lock();
    if (checkToolIdle(function, " getItsIBatteryToolManagerCallBack is null !") != ToolIdleCheck::idle)
        return 0;
    const bool read = itsManager.itsBatteryToolManagerTarnSession->readAlpReference(name, data, 0, 0);
    if (!read)
        itsManager.logError(function, " readAlpReference returned false !");
    return read ? 1 : 0;
}

int BTManagerReads::isTighteningRunning(bool& running)
{
    return deviceStatusBit("isTighteningRunning", "isTighteningRunning returns an error", 0x8000, running);
}

int BTManagerReads::isToolRunning(bool& running)
{
    return deviceStatusBit("isToolRunning", "isToolRunning returned an error", 0x4000, running);
}

int BTManagerReads::deviceStatusBit(const char* function, const char* failure, uint16_t mask, bool& set)
{
    set = false;
    return itsManager.forward(function, Manager::missingB, [&](Session& s) {
        uint16_t status = 0;
        const int result = s.readDeviceStatus(status);
        if (result != 0) {
            itsManager.logError(function, failure);
            return result;
        }
        set = (status & mask) != 0;
        return 0;
    });
}

int BTManagerReads::readToolTighteningCounter(uint32_t& tighteningCounter, uint32_t& partialCounter)
{
    ScopeOMProtected guard(&itsManager.managerLock);
    guard.lock();
    BatteryToolManagerTarnSession* session = itsManager.itsBatteryToolManagerTarnSession;
    if (session == nullptr) {
        itsManager.logError("readToolTighteningCounter", " no tool found");
        return Manager::resultFailure;
    }
    // The partial counter is that of the parameters held; only the tightening counter is read from the tool.
    partialCounter = session->getToolPartialCounter(2);
    const int status = session->readToolTighteningCounter(tighteningCounter);
    if (status != 0)
        itsManager.logError("readToolTighteningCounter", " readToolTighteningCounter returns Error");
    return status;
}

int BTManagerReads::prepareSession(BatteryToolManagerTarnSession& session, OMString& apiVersionText,
                                   OMString& versionByteText)
{
    int apiVersion = 0;
    const int status = session.readAPIVersion(apiVersion, versionByteText);
    apiVersionText = Manager::decimal(apiVersion);
    if (status != 0)
        return status;
    if (!isApiVersionHandled(apiVersion)) {
        itsManager.logError("readAPIVersion", "API " + Manager::decimal(apiVersion) + " Not handled");
        return BatteryToolManagerTarnSession::statusNotHandled;
    }
    session.instanciateBatteryToolAPIAdapter(apiVersion);
    session.updateAlpRefXMLFile(apiVersion);
    session.init();
    return 0;
}

int BTManagerReads::readAPIVersion(OMString& apiVersionText, OMString& versionByteText)
{
    return itsManager.forward("readAPIVersion", Manager::missingA,
                              [&](Session& s) { return prepareSession(s, apiVersionText, versionByteText); });
}

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
