#include "batterytool/BTManagerConnection.h"

#include "base/BaseClassesPkg.h"
#include "batterytool/BatteryToolManagerTarnSession.h"
#include "batterytool/BatteryToolManagerTimings.h"
#include "batterytool/BatteryToolTarnDeviceManager.h"
#include "tarn/ITarnImageLoader.h"
#include "toolparams/ToolError.h"
#include "toolparams/ToolIdentification.h"

#include <iostream>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

namespace {

// The single parameters that identify a tool.
constexpr int32_t parameterSerialNumber = 7;
constexpr int32_t parameterModel = 8;

} // namespace

BTManagerConnection::BTManagerConnection(BatteryToolTarnDeviceManager& manager) : itsManager(manager) {}

void BTManagerConnection::processConnect(ITarnSession* session)
{
    if (session == nullptr) {
        itsManager.logError("processConnect", " pTarnSession is null !");
        return;
    }
    const uint16_t type = Manager::typeOf(session);
    const int32_t id = Manager::idOf(session);
    itsManager.logError("processConnect", "muiSessionNb=" + Manager::decimal(muiSessionNb) + " mDeviceType="
                                              + Manager::decimal(type) + " mDeviceId=" + Manager::decimal(id));
    std::cout << "[BatteryToolTarnDeviceManager::processConnect()] Device CONNECT , muiSessionNb = " << muiSessionNb
              << ", mDeviceType = " << type << ", mDeviceId = " << id << std::endl;
    if (type == Manager::typeBatteryToolDisplay)
        itsManager.logError("processConnect", " processConnect() BATTERY TOOL DISPLAY Type not used for now!");
    else if (type == Manager::typeBatteryToolOther)
        connectOtherBatteryTool(session);
    else if (type == Manager::typeBatteryTool)
        connectBatteryTool(session);
    else
        itsManager.TarnDeviceManager::processConnect(session);
}

void BTManagerConnection::connectOtherBatteryTool(ITarnSession* session)
{
    ScopeOMProtected guard(&itsManager.managerLock);
    guard.lock();
    itsManager.deleteBatteryToolTarnSession();
    itsManager.takeSession(itsManager.startNewSession(session));
    if (itsManager.itsBatteryToolManagerTarnSession == nullptr) {
        itsManager.logError("processConnect", " allocate a new BatteryToolManagerTarnSession");
        return;
    }
    ++muiSessionNb;
    if (itsManager.itsIBatteryToolManagerCallBack != nullptr)
        itsManager.itsIBatteryToolManagerCallBack->reportTarnDeviceStatus(
            TarnDeviceManagerSpecificationPkg::Enum_DEVICE_STATE_TOOL_CONNECT, OMString());
    if (itsManager.ItsITarnImageLoader != nullptr)
        itsManager.ItsITarnImageLoader->addTarnSession(session);
}

void BTManagerConnection::connectBatteryTool(ITarnSession* session)
{
    ScopeOMProtected guard(&itsManager.managerLock);
    guard.lock();
    if (!isConnectionAllowed(session)) {
        session->setCallback(nullptr);
        session->closeSession();
        return;
    }
    itsManager.deleteBatteryToolTarnSession();
    BatteryToolManagerTarnSession* created = itsManager.createSession(session);
    if (created == nullptr) {
        itsManager.logError("processConnect", " allocate a new BatteryToolManagerTarnSession");
        return;
    }
    created->setUiSimulatedCurveCrcErrors(itsManager.muiTestCrcCurveCount);
    created->setUiSimulatedResultCrcErrors(itsManager.muiTestCrcResultCount);
    created->startBehavior();
    itsManager.takeSession(created);
    ++muiSessionNb;
    if (itsManager.itsIBatteryToolManagerCallBack != nullptr)
        itsManager.itsIBatteryToolManagerCallBack->reportTarnDeviceStatus(
            TarnDeviceManagerSpecificationPkg::Enum_DEVICE_STATE_TOOL_CONNECT, OMString());
    std::cout << "[BatteryToolTarnDeviceManager::processConnect()] reportTarnDeviceStatus "
                 "Enum_DEVICE_STATE_TOOL_CONNECT "
              << std::endl;
    if (itsManager.ItsITarnImageLoader != nullptr) {
        itsManager.ItsITarnImageLoader->clearTarnSessions();
        itsManager.ItsITarnImageLoader->addTarnSession(session);
    }
}

bool BTManagerConnection::isConnectionAllowed(ITarnSession* session)
{
    ScopeOMProtected guard(&itsManager.managerLock);
    guard.lock();
    BatteryToolManagerTarnSession* docked = itsManager.itsBatteryToolManagerTarnSession;
    if (docked == nullptr)
        return true;
    itsManager.logWarning("isConnectionAllowed",
                          "new connection while another is in progress, read tool parameters and refuse tool if it's "
                          "another one.");
    // Only the candidate's serial number and model are read, on a session of its own: the docked tool's
    // parameters, history and session stay as they are.
    bool allowed = true;
    OMString newModel;
    OMString newSerialNumber;
    BatteryToolManagerTarnSession* candidate = itsManager.startNewSession(session);
    if (candidate != nullptr) {
        OMString apiVersion;
        OMString versionByte;
        if (itsManager.itsReads.prepareSession(*candidate, apiVersion, versionByte) == 0
            && candidate->readToolParameter(Enum_DeviceParameterId(parameterSerialNumber), newSerialNumber) == 0
            && newSerialNumber != docked->getItsToolIdentification().getSSerialNumber()) {
            allowed = false;
            candidate->readToolParameter(Enum_DeviceParameterId(parameterModel), newModel);
            mDeviceIdConnectionNotAllowed = Manager::idOf(session);
            mbRefusedToolPresent = true;
            itsManager.itsModes.lockProgramMutex(*candidate);
        }
        itsManager.endSession(candidate);
    }
    if (!allowed && itsManager.itsIBatteryToolManagerCallBack != nullptr) {
        int32_t code = Manager::infoPortConflict;
        const int32_t unit = static_cast<int32_t>(itsManager.uiTUNumber);
        itsManager.itsIBatteryToolManagerCallBack->reportUsrInfo(
            code, unit, unit, 0, "Port conflict with new tool " + newModel + " " + newSerialNumber, -1);
    }
    return allowed;
}

void BTManagerConnection::processDisconnect(ITarnSession* session)
{
    if (session == nullptr) {
        itsManager.logError("processDisconnect", " pTarnSession is null !");
        return;
    }
    const uint16_t type = Manager::typeOf(session);
    const int32_t id = Manager::idOf(session);
    itsManager.logError("processDisconnect", "muiSessionNb= " + Manager::decimal(muiSessionNb) + " mDeviceType="
                                                 + Manager::decimal(type) + " mDeviceId=" + Manager::decimal(id));
    if (type == Manager::typeBatteryToolDisplay)
        itsManager.logError("processDisconnect", "BATTERY TOOL DISPLAY session deleted");
    else if (type == Manager::typeBatteryToolOther)
        disconnectOtherBatteryTool(session);
    else if (type == Manager::typeBatteryTool)
        disconnectBatteryTool(session, id);
    else
        itsManager.TarnDeviceManager::processDisconnect(session);
}

void BTManagerConnection::disconnectOtherBatteryTool(ITarnSession* session)
{
    ScopeOMProtected guard(&itsManager.managerLock);
    guard.lock();
    if (muiSessionNb == 0) {
        itsManager.eventLogError("BatteryToolTarnDeviceManager::processDisconnect() All sessions are already "
                                 "disconnected ! Enum_DEVICE_STATE_TOOL_DISCONNECT not reported");
        return;
    }
    if (--muiSessionNb == 0)
        teardown(session);
    if (itsManager.itsIBatteryToolManagerCallBack != nullptr)
        itsManager.itsIBatteryToolManagerCallBack->reportTarnDeviceStatus(
            TarnDeviceManagerSpecificationPkg::Enum_DEVICE_STATE_TOOL_DISCONNECT, OMString());
}

void BTManagerConnection::disconnectBatteryTool(ITarnSession* session, int32_t id)
{
    ScopeOMProtected guard(&itsManager.managerLock);
    guard.lock();
    if (mbRefusedToolPresent && id == mDeviceIdConnectionNotAllowed) {
        itsManager.logWarning("processDisconnect", "mDeviceIdConnectionNotAllowed:" + Manager::decimal(id)
                                                       + ", thus don't disconnect current BTTarnSession.");
        // The refused tool has gone: a later tool with its id is handled in full.
        mDeviceIdConnectionNotAllowed = 0;
        mbRefusedToolPresent = false;
        return;
    }
    if (muiSessionNb == 0) {
        itsManager.eventLogError("BatteryToolTarnDeviceManager::processDisconnect() All sessions are already "
                                 "disconnected ! Enum_DEVICE_STATE_TOOL_DISCONNECT not reported");
        return;
    }
    itsManager.stopSubscription();
    if (--muiSessionNb == 0) {
        teardown(session);
    } else if (itsManager.itsBatteryToolManagerTarnSession != nullptr) {
        BatteryToolManagerTarnSession* docked = itsManager.itsBatteryToolManagerTarnSession;
        ITarnSession* current = docked->getItsITarnSession();
        if (current != nullptr && Manager::idOf(current) == id) {
            docked->setItsITarnSession(nullptr);
            itsManager.eventLogError("[BatteryToolTarnDeviceManager::processDisconnect()] Current session "
                                     "disconnected => set itsITarnSession = NULL");
        }
    }
    itsManager.processDisconnectUWBTracker();
    if (itsManager.itsIBatteryToolManagerCallBack != nullptr) {
        itsManager.itsIBatteryToolManagerCallBack->reportTarnDeviceStatus(
            TarnDeviceManagerSpecificationPkg::Enum_DEVICE_STATE_TOOL_DISCONNECT, OMString());
        std::cout << "[BatteryToolTarnDeviceManager::processDisconnect()] reportTarnDeviceStatus "
                     "Enum_DEVICE_STATE_TOOL_DISCONNECT "
                  << std::endl;
    }
}

void BTManagerConnection::teardown(ITarnSession* session)
{
    if (itsManager.ItsITarnImageLoader != nullptr)
        itsManager.ItsITarnImageLoader->removeTarnSession(session);
    itsManager.deleteBatteryToolTarnSession();
    itsManager.bToolParametersRead = false;
    clearToolError();
}

void BTManagerConnection::clearToolError()
{
    if (itsManager.ItsToolError != nullptr)
        itsManager.ItsToolError->resetToDefault();
    if (itsManager.itsIBatteryToolManagerCallBack != nullptr && itsManager.ItsToolError != nullptr)
        itsManager.itsIBatteryToolManagerCallBack->reportToolError(*itsManager.ItsToolError);
}

void BTManagerConnection::forceToolDisconnectConnect()
{
    ScopeOMProtected guard(&itsManager.managerLock);
    guard.lock();
    if (itsManager.itsBatteryToolManagerTarnSession == nullptr) {
        itsManager.logError("forceToolDisconnectConnect", " ItsBatteryToolManagerTarnSession is null !");
        return;
    }
    if (itsManager.itsIBatteryToolManagerCallBack == nullptr) {
        itsManager.logError("forceToolDisconnectConnect", " ItsIBatteryToolManagerCallBack is null !");
        return;
    }
    itsManager.bToolParametersRead = false;
    clearToolError();
    itsManager.toolHistory.clearSignature();
    ITarnSession* session = itsManager.itsBatteryToolManagerTarnSession->getItsITarnSession();
    itsManager.processDisconnect(session);
    const uint32_t pause = BatteryToolManagerTimings::reconnectPauseMs();
    BaseClassesPkg::sleepFor(static_cast<int32_t>(pause / 1000), static_cast<int32_t>(pause % 1000) * 1000000);
    itsManager.processConnect(session);
}

void BTManagerConnection::forceDisconnectTool()
{
    ScopeOMProtected guard(&itsManager.managerLock);
    guard.lock();
    if (itsManager.itsBatteryToolManagerTarnSession == nullptr)
        return;
    itsManager.bToolParametersRead = false;
    itsManager.processDisconnect(itsManager.itsBatteryToolManagerTarnSession->getItsITarnSession());
}

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
