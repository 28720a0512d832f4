#include "batterytool/BatteryToolTarnDeviceManager.h"

#include "base/BaseClassesPkg.h"
#include "batterytool/BatteryToolManagerTarnSession.h"
#include "batterytool/BatteryToolManagerTextCommands.h"
#include "batterytool/BatteryToolManagerTimings.h"
#include "batterytool/evTerminate.h"
#include "framework/ScopeOMProtected.h"
#include "tarn/ITarnImageLoader.h"
#include "tarn/ITarnSession.h"
#include "tarn/ITarnStack.h"
#include "tarn/TarnLogLine.h"
#include "tarn/TarnSession.h"
#include "toolparams/ToolError.h"
#include "toolparams/ToolIdentification.h"
#include "utilities/IEventLog.h"
#include "utilities/ISystemCLI.h"

// ==== modes includes
#include "batterytool/msgStopWaitingForAResult.h"
// ==== end modes includes
// ==== reads includes
#include "toolframes/ToolLockBT.h"
#include "toolframes/ToolLocksBT.h"
#include "toolparams/ToolParameters.h"
#include "toolstatus/Enum_Tool_Lock.h"
// ==== end reads includes
// ==== remote includes
#include "batterytool/msgStartWaitingForAResult.h"
#include "batterytool/msgStopWaitingForAResult.h"
#include "framework/IOxfEvent.h"
#include "serialization/markup/MarkUpPSBuffer.h"
#include "toolparams/ToolParameters.h"
#include "toolstatus/AllLedsStatus.h"

#include <chrono>
#include <vector>
// ==== end remote includes
// ==== diag includes
#include "batterytool/BTManagerCommErrorReport.h"
// ==== end diag includes
// ==== text includes
// ==== end text includes

#include <cstdio>
#include <ctime>
#include <iostream>
#include <string>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

namespace {

OMString decimal(long long value)
{
    return OMString(std::to_string(value));
}

// The status register bits reported as tightening-status events, in their order, and their statuses.
struct TighteningBit {
    uint32_t bit;
    int32_t status;
};
constexpr TighteningBit tighteningBits[] = {
    {0x0400, 2}, {0x0800, 5}, {0x4000, 6}, {0x8000, 7}, {0x0040, 22},
};

// Battery level of each band: when the code rose (or on the first status), when it fell.
struct BatteryBand {
    uint32_t code;
    uint32_t rising;
    uint32_t falling;
};
constexpr BatteryBand batteryBands[] = {
    {0x0000, 100, 75},
    {0x1000, 75, 50},
    {0x2000, 50, 25},
    {0x3000, 25, 25},
};

// The single parameters that identify a tool.
constexpr int32_t parameterSerialNumber = 7;
constexpr int32_t parameterModel = 8;

// Interface versions the manager prepares a session for.
bool isApiVersionHandled(int version)
{
    return version == 1 || (version >= 32 && version <= 36) || (version >= 40 && version <= 62);
}

// The request time-out while the tool formats its memory.
constexpr uint32_t formatTimeoutMs = 5000;

} // namespace

const char* BatteryToolTarnDeviceManager::missingSessionText(MissingSessionText variant)
{
    switch (variant) {
    case missingA:
        return " itsBatteryToolManagerTarnSession is NULL !";
    case missingB:
        return "itsBatteryToolManagerTarnSession is NULL !";
    case missingC:
        return " itsBatteryToolManagerTarnSession is NULL ! no tool found !";
    case missingD:
        return "No BatteryToolManagerTarnSession";
    case missingE:
        return " itsBatteryToolManagerTarnSession is NULL ! ";
    case missingF:
        return "itsBatteryToolManagerTarnSession is NULL";
    }
    return "";
}

// ---- Construction and set-up -----------------------------------------------------------------------------------

BatteryToolTarnDeviceManager::BatteryToolTarnDeviceManager(unsigned tighteningUnitNumber)
    : OMThread(sourceName, 0, 0, 100, true), OMReactive()
{
    setThread(this, true);
    uiTUNumber = tighteningUnitNumber;
    uiToolPollPeriod = BatteryToolManagerTimings::toolPollPeriodMs();
    for (const TighteningBit& entry : tighteningBits) {
        mStatusRegisterTypes.add(entry.bit);
        muiStatusRegisterMask += entry.bit;
    }
}

BatteryToolTarnDeviceManager::~BatteryToolTarnDeviceManager()
{
    // The manager's own thread ends before anything of the manager goes (its loop dispatches to it).
    cleanupThread();
    logError("~BatteryToolTarnDeviceManager", "~BatteryToolTarnDeviceManager called");
    if (ItsISystemCLI != nullptr) {
        ItsISystemCLI->unregisterCallback(getCliName());
        logError("~BatteryToolTarnDeviceManager", "CLI BatteryToolTarnDeviceManager unregistered");
    }
    if (itsIBatteryToolManagerCallBack != nullptr) {
        itsIBatteryToolManagerCallBack = nullptr;
        logError("~BatteryToolTarnDeviceManager", "BatteryToolManagerCallBack set to NULL");
    }
    // The session ends by its own termination; it must not write to this manager or its client afterwards.
    ScopeOMProtected guard(&managerLock);
    guard.lock();
    if (itsBatteryToolManagerTarnSession != nullptr) {
        itsBatteryToolManagerTarnSession->setItsIBatteryToolTarnDeviceManagerLogger(nullptr);
        itsBatteryToolManagerTarnSession->setItsIBatteryToolManagerCallBack(nullptr);
    }
    takeSession(nullptr);
}

void BatteryToolTarnDeviceManager::setupRelations(IEventLog* eventLog, TarnStackSpecificationPkg::ITarnStack* stack,
                                                  SystemCLISpecificationPkg::ISystemCLI* registry,
                                                  TarnImageLoaderSpecificationPkg::ITarnImageLoader* imageLoader)
{
    itsIEventLog = eventLog;
    itsITarnStack = stack;
    ItsISystemCLI = registry;
    ItsITarnImageLoader = imageLoader;
    if (itsITarnStack != nullptr)
        itsITarnStack->setStackCallback(this);
    else
        logError("setupRelations", " ItsITarnStack is NULL !");
    set24VStatus(true);
}

void BatteryToolTarnDeviceManager::setupSystemCLI(int /*unused*/)
{
    if (ItsISystemCLI != nullptr)
        ItsISystemCLI->registerCallback(getCliName(), this);
    else
        logError("setupSystemCLI", " ItsISystemCLI is NULL !");
}

int BatteryToolTarnDeviceManager::setXmlBTFolder(OMString& folder)
{
    sXmlBTFolder = folder;
    return 0;
}

void BatteryToolTarnDeviceManager::shutdown(bool /*unused*/)
{
    {
        ScopeOMProtected guard(&managerLock);
        guard.lock();
        if (itsBatteryToolManagerTarnSession != nullptr) {
            // The session deletes itself once terminated: nothing may reach it afterwards.
            BatteryToolManagerTarnSession* ending = takeSession(nullptr);
            ending->setBDisconnecting(true);
            ending->requestTermination();
        }
    }
    endOwnThread();
}

void BatteryToolTarnDeviceManager::setBatteryToolManagerCallBack(IBatteryToolManagerCallBack* callback)
{
    setItsIBatteryToolManagerCallBack(callback);
}

void BatteryToolTarnDeviceManager::setItsIBatteryToolManagerCallBack(IBatteryToolManagerCallBack* callback)
{
    itsIBatteryToolManagerCallBack = callback;
    setItsITarnDeviceManagerCallBack(callback);
}

int BatteryToolTarnDeviceManager::spareOperation1(int32_t /*unused*/)
{
    return 1;
}

int BatteryToolTarnDeviceManager::spareOperation2(int32_t /*unused*/)
{
    return 1;
}

OMString BatteryToolTarnDeviceManager::getCliName() const
{
    return OMString(sourceName) + decimal(static_cast<int32_t>(uiTUNumber));
}

void BatteryToolTarnDeviceManager::set24VStatus(bool status)
{
    {
        std::lock_guard<std::recursive_mutex> hold(statusLock);
        toolStatus.setB24VStatus(status);
    }
    reportSpindleStatus();
}

void BatteryToolTarnDeviceManager::reportSpindleStatus()
{
    RhpBinary binary;
    bool stored;
    {
        std::lock_guard<std::recursive_mutex> hold(statusLock);
        stored = toolStatus.serialize(binary, SERIALIZATION_BINARY, OMString(), OMString());
    }
    if (!stored) {
        logError("reportSpindleStatus", " store error");
        return;
    }
    if (itsIBatteryToolManagerCallBack != nullptr)
        itsIBatteryToolManagerCallBack->reportSpindleStatus(binary);
}

VELUStatus BatteryToolTarnDeviceManager::getToolStatus() const
{
    std::lock_guard<std::recursive_mutex> hold(statusLock);
    return toolStatus;
}

BatteryToolManagerTarnSession* BatteryToolTarnDeviceManager::getItsBatteryToolManagerTarnSession() const
{
    ScopeOMProtected guard(&managerLock);
    guard.lock();
    return itsBatteryToolManagerTarnSession;
}

void BatteryToolTarnDeviceManager::setItsBatteryToolManagerTarnSession(BatteryToolManagerTarnSession* session)
{
    ScopeOMProtected guard(&managerLock);
    guard.lock();
    takeSession(session);
}

BatteryToolManagerTarnSession* BatteryToolTarnDeviceManager::takeSession(BatteryToolManagerTarnSession* replacement)
{
    std::lock_guard<std::mutex> hold(sessionPointerLock);
    BatteryToolManagerTarnSession* previous = itsBatteryToolManagerTarnSession;
    itsBatteryToolManagerTarnSession = replacement;
    return previous;
}

std::array<uint32_t, BatteryToolTarnDeviceManager::commErrorCounterCount> BatteryToolTarnDeviceManager::
    getTCommErrorCounters() const
{
    std::array<uint32_t, commErrorCounterCount> copy{};
    for (int i = 0; i < commErrorCounterCount; ++i)
        copy[static_cast<size_t>(i)] = tCommErrorCounters[static_cast<size_t>(i)].load();
    return copy;
}

// ---- Log history -------------------------------------------------------------------------------------------------

void BatteryToolTarnDeviceManager::logToDeviceManager(OMString& text)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[16];
    std::snprintf(stamp, sizeof stamp, "[%02d:%02d:%02d] ", local.tm_hour, local.tm_min, local.tm_sec);
    std::lock_guard<std::mutex> hold(logLock);
    logEntries.push_back(OMString(stamp) + text);
    while (logEntries.size() > static_cast<size_t>(maxLogEntries))
        logEntries.pop_front();
}

OMList<OMString> BatteryToolTarnDeviceManager::getLogEntries() const
{
    std::lock_guard<std::mutex> hold(logLock);
    OMList<OMString> copy;
    for (const OMString& entry : logEntries)
        copy.add(entry);
    return copy;
}

// ---- Records -----------------------------------------------------------------------------------------------------

OMString BatteryToolTarnDeviceManager::logFileField() const
{
    return "[TU:" + decimal(uiTUNumber) + "]" + sourceName;
}

void BatteryToolTarnDeviceManager::logError(const char* function, const OMString& message, int line) const
{
    if (Loggable::isLevelEnabled(Loggable::ERROR))
        log(Loggable::ERROR, logFileField().c_str(), line, true, function, message);
}

void BatteryToolTarnDeviceManager::logWarning(const char* function, const OMString& message, int line) const
{
    if (Loggable::isLevelEnabled(Loggable::WARNING))
        log(Loggable::WARNING, logFileField().c_str(), line, true, function, message);
}

void BatteryToolTarnDeviceManager::eventLogError(const OMString& message) const
{
    if (itsIEventLog != nullptr)
        itsIEventLog->logEvent(IEventLog::CATEGORY_DEFAULT, IEventLog::SEVERITY_EMERGENCY, "%s: %s", sourceName,
                               message.c_str());
}

template <typename Call>
int BatteryToolTarnDeviceManager::forward(const char* operation, MissingSessionText variant, Call call, int failure,
                                          int line)
{
    ScopeOMProtected guard(&managerLock);
    guard.lock();
    if (itsBatteryToolManagerTarnSession == nullptr) {
        logError(operation, missingSessionText(variant), line);
        return failure;
    }
    return call(*itsBatteryToolManagerTarnSession);
}

// ---- Connection and status ---------------------------------------------------------------------------------------

uint16_t BatteryToolTarnDeviceManager::typeOf(ITarnSession* session)
{
    return session->getDeviceType();
}

int32_t BatteryToolTarnDeviceManager::idOf(ITarnSession* session)
{
    TarnStackImplementationPkg::TarnSession* stackSession = session->getTarnSession();
    return stackSession != nullptr ? stackSession->getDeviceId() : 0;
}

BatteryToolManagerTarnSession* BatteryToolTarnDeviceManager::createSession(ITarnSession* session)
{
    return new BatteryToolManagerTarnSession(itsIEventLog, this, itsIBatteryToolManagerCallBack, session,
                                             static_cast<int>(uiToolPollPeriod), OMString(sXmlBTFolder), nullptr);
}

BatteryToolManagerTarnSession* BatteryToolTarnDeviceManager::startNewSession(ITarnSession* session)
{
    BatteryToolManagerTarnSession* created = createSession(session);
    if (created != nullptr)
        created->startBehavior();
    return created;
}

void BatteryToolTarnDeviceManager::endSession(BatteryToolManagerTarnSession* session)
{
    session->setBDisconnecting(true);
    session->destroy();
}

void BatteryToolTarnDeviceManager::processConnect(ITarnSession* session)
{
    if (session == nullptr) {
        logError("processConnect", " pTarnSession is null !");
        return;
    }
    const uint16_t type = typeOf(session);
    const int32_t id = idOf(session);
    logError("processConnect",
             "muiSessionNb=" + decimal(muiSessionNb) + " mDeviceType=" + decimal(type) + " mDeviceId=" + decimal(id));
    std::cout << "[BatteryToolTarnDeviceManager::processConnect()] Device CONNECT , muiSessionNb = " << muiSessionNb
              << ", mDeviceType = " << type << ", mDeviceId = " << id << std::endl;
    if (type == typeBatteryToolDisplay)
        logError("processConnect", " processConnect() BATTERY TOOL DISPLAY Type not used for now!");
    else if (type == typeBatteryToolOther)
        connectOtherBatteryTool(session);
    else if (type == typeBatteryTool)
        connectBatteryTool(session);
    else
        TarnDeviceManager::processConnect(session);
}

void BatteryToolTarnDeviceManager::connectOtherBatteryTool(ITarnSession* session)
{
    ScopeOMProtected guard(&managerLock);
    guard.lock();
    deleteBatteryToolTarnSession();
    takeSession(startNewSession(session));
    if (itsBatteryToolManagerTarnSession == nullptr) {
        logError("processConnect", " allocate a new BatteryToolManagerTarnSession");
        return;
    }
    ++muiSessionNb;
    if (itsIBatteryToolManagerCallBack != nullptr)
        itsIBatteryToolManagerCallBack->reportTarnDeviceStatus(
            TarnDeviceManagerSpecificationPkg::Enum_DEVICE_STATE_TOOL_CONNECT, OMString());
    if (ItsITarnImageLoader != nullptr)
        ItsITarnImageLoader->addTarnSession(session);
}

void BatteryToolTarnDeviceManager::connectBatteryTool(ITarnSession* session)
{
    ScopeOMProtected guard(&managerLock);
    guard.lock();
    if (!isConnectionAllowed(session)) {
        session->setCallback(nullptr);
        session->closeSession();
        return;
    }
    deleteBatteryToolTarnSession();
    BatteryToolManagerTarnSession* created = createSession(session);
    if (created == nullptr) {
        logError("processConnect", " allocate a new BatteryToolManagerTarnSession");
        return;
    }
    created->setUiSimulatedCurveCrcErrors(muiTestCrcCurveCount);
    created->setUiSimulatedResultCrcErrors(muiTestCrcResultCount);
    created->startBehavior();
    takeSession(created);
    ++muiSessionNb;
    if (itsIBatteryToolManagerCallBack != nullptr)
        itsIBatteryToolManagerCallBack->reportTarnDeviceStatus(
            TarnDeviceManagerSpecificationPkg::Enum_DEVICE_STATE_TOOL_CONNECT, OMString());
    std::cout << "[BatteryToolTarnDeviceManager::processConnect()] reportTarnDeviceStatus "
                 "Enum_DEVICE_STATE_TOOL_CONNECT "
              << std::endl;
    if (ItsITarnImageLoader != nullptr) {
        ItsITarnImageLoader->clearTarnSessions();
        ItsITarnImageLoader->addTarnSession(session);
    }
}

bool BatteryToolTarnDeviceManager::isConnectionAllowed(ITarnSession* session)
{
    ScopeOMProtected guard(&managerLock);
    guard.lock();
    BatteryToolManagerTarnSession* docked = itsBatteryToolManagerTarnSession;
    if (docked == nullptr)
        return true;
    logWarning("isConnectionAllowed",
               "new connection while another is in progress, read tool parameters and refuse tool if it's another "
               "one.");
    // Only the candidate's serial number and model are read, on a session of its own: the docked tool's
    // parameters, history and session stay as they are.
    bool allowed = true;
    OMString newModel;
    OMString newSerialNumber;
    BatteryToolManagerTarnSession* candidate = startNewSession(session);
    if (candidate != nullptr) {
        OMString apiVersion;
        OMString versionByte;
        if (prepareSession(*candidate, apiVersion, versionByte) == 0
            && candidate->readToolParameter(Enum_DeviceParameterId(parameterSerialNumber), newSerialNumber) == 0
            && newSerialNumber != docked->getItsToolIdentification().getSSerialNumber()) {
            allowed = false;
            candidate->readToolParameter(Enum_DeviceParameterId(parameterModel), newModel);
            mDeviceIdConnectionNotAllowed = idOf(session);
            mbRefusedToolPresent = true;
            lockProgramMutex(*candidate);
        }
        endSession(candidate);
    }
    if (!allowed && itsIBatteryToolManagerCallBack != nullptr) {
        int32_t code = infoPortConflict;
        const int32_t unit = static_cast<int32_t>(uiTUNumber);
        itsIBatteryToolManagerCallBack->reportUsrInfo(
            code, unit, unit, 0, "Port conflict with new tool " + newModel + " " + newSerialNumber, -1);
    }
    return allowed;
}

void BatteryToolTarnDeviceManager::processDisconnect(ITarnSession* session)
{
    if (session == nullptr) {
        logError("processDisconnect", " pTarnSession is null !");
        return;
    }
    const uint16_t type = typeOf(session);
    const int32_t id = idOf(session);
    logError("processDisconnect",
             "muiSessionNb= " + decimal(muiSessionNb) + " mDeviceType=" + decimal(type) + " mDeviceId=" + decimal(id));
    if (type == typeBatteryToolDisplay)
        logError("processDisconnect", "BATTERY TOOL DISPLAY session deleted");
    else if (type == typeBatteryToolOther)
        disconnectOtherBatteryTool(session);
    else if (type == typeBatteryTool)
        disconnectBatteryTool(session, id);
    else
        TarnDeviceManager::processDisconnect(session);
}

void BatteryToolTarnDeviceManager::disconnectOtherBatteryTool(ITarnSession* session)
{
    ScopeOMProtected guard(&managerLock);
    guard.lock();
    if (muiSessionNb == 0) {
        eventLogError("BatteryToolTarnDeviceManager::processDisconnect() All sessions are already disconnected ! "
                      "Enum_DEVICE_STATE_TOOL_DISCONNECT not reported");
        return;
    }
    if (--muiSessionNb == 0)
        teardown(session);
    if (itsIBatteryToolManagerCallBack != nullptr)
        itsIBatteryToolManagerCallBack->reportTarnDeviceStatus(
            TarnDeviceManagerSpecificationPkg::Enum_DEVICE_STATE_TOOL_DISCONNECT, OMString());
}

void BatteryToolTarnDeviceManager::disconnectBatteryTool(ITarnSession* session, int32_t id)
{
    ScopeOMProtected guard(&managerLock);
    guard.lock();
    if (mbRefusedToolPresent && id == mDeviceIdConnectionNotAllowed) {
        logWarning("processDisconnect",
                   "mDeviceIdConnectionNotAllowed:" + decimal(id) + ", thus don't disconnect current BTTarnSession.");
        // The refused tool has gone: a later tool with its id is handled in full.
        mDeviceIdConnectionNotAllowed = 0;
        mbRefusedToolPresent = false;
        return;
    }
    if (muiSessionNb == 0) {
        eventLogError("BatteryToolTarnDeviceManager::processDisconnect() All sessions are already disconnected ! "
                      "Enum_DEVICE_STATE_TOOL_DISCONNECT not reported");
        return;
    }
    stopSubscription();
    if (--muiSessionNb == 0) {
        teardown(session);
    } else if (itsBatteryToolManagerTarnSession != nullptr) {
        ITarnSession* current = itsBatteryToolManagerTarnSession->getItsITarnSession();
        if (current != nullptr && idOf(current) == id) {
            itsBatteryToolManagerTarnSession->setItsITarnSession(nullptr);
            eventLogError("[BatteryToolTarnDeviceManager::processDisconnect()] Current session disconnected => set "
                          "itsITarnSession = NULL");
        }
    }
    processDisconnectUWBTracker();
    if (itsIBatteryToolManagerCallBack != nullptr) {
        itsIBatteryToolManagerCallBack->reportTarnDeviceStatus(
            TarnDeviceManagerSpecificationPkg::Enum_DEVICE_STATE_TOOL_DISCONNECT, OMString());
        std::cout << "[BatteryToolTarnDeviceManager::processDisconnect()] reportTarnDeviceStatus "
                     "Enum_DEVICE_STATE_TOOL_DISCONNECT "
                  << std::endl;
    }
}

void BatteryToolTarnDeviceManager::teardown(ITarnSession* session)
{
    if (ItsITarnImageLoader != nullptr)
        ItsITarnImageLoader->removeTarnSession(session);
    deleteBatteryToolTarnSession();
    bToolParametersRead = false;
    clearToolError();
}

void BatteryToolTarnDeviceManager::clearToolError()
{
    if (ItsToolError != nullptr)
        ItsToolError->resetToDefault();
    if (itsIBatteryToolManagerCallBack != nullptr && ItsToolError != nullptr)
        itsIBatteryToolManagerCallBack->reportToolError(*ItsToolError);
}

void BatteryToolTarnDeviceManager::forceToolDisconnectConnect()
{
    ScopeOMProtected guard(&managerLock);
    guard.lock();
    if (itsBatteryToolManagerTarnSession == nullptr) {
        logError("forceToolDisconnectConnect", " ItsBatteryToolManagerTarnSession is null !");
        return;
    }
    if (itsIBatteryToolManagerCallBack == nullptr) {
        logError("forceToolDisconnectConnect", " ItsIBatteryToolManagerCallBack is null !");
        return;
    }
    bToolParametersRead = false;
    clearToolError();
    toolHistory.clearSignature();
    ITarnSession* session = itsBatteryToolManagerTarnSession->getItsITarnSession();
    processDisconnect(session);
    const uint32_t pause = BatteryToolManagerTimings::reconnectPauseMs();
    BaseClassesPkg::sleepFor(static_cast<int32_t>(pause / 1000), static_cast<int32_t>(pause % 1000) * 1000000);
    processConnect(session);
}

void BatteryToolTarnDeviceManager::forceDisconnectTool()
{
    ScopeOMProtected guard(&managerLock);
    guard.lock();
    if (itsBatteryToolManagerTarnSession == nullptr)
        return;
    bToolParametersRead = false;
    processDisconnect(itsBatteryToolManagerTarnSession->getItsITarnSession());
}

void BatteryToolTarnDeviceManager::deleteBatteryToolTarnSession()
{
    ScopeOMProtected guard(&managerLock);
    guard.lock();
    if (itsBatteryToolManagerTarnSession == nullptr) {
        logError("deleteBatteryToolTarnSession", missingSessionText(missingE));
        return;
    }
    // Forgotten first: the disconnection notice must not reach a session that is ending.
    endSession(takeSession(nullptr));
}

void BatteryToolTarnDeviceManager::processBTStatus(ITarnSession* session, uint32_t statusRegister)
{
    if (session == nullptr) {
        logError("processBTStatus", " tarnsession is null !");
        return;
    }
    if (typeOf(session) != typeBatteryTool) {
        logError("processBTStatus", "DeviceType NOT TYPE_BATTERY_TOOL");
        return;
    }
    if (bToolHasBadData) {
        logError("processBTStatus", " Tool has bad Data");
        return;
    }
    checkTriggerStatus(statusRegister, false);
    checkTighteningStatus(statusRegister, false);
    checkBatteryLevelStatus(statusRegister);
}

void BatteryToolTarnDeviceManager::checkTriggerStatus(uint32_t statusRegister, bool force)
{
    {
        std::lock_guard<std::recursive_mutex> hold(statusLock);
        const uint32_t bits = statusRegister & triggerMask;
        if (bits == muiTriggerBits && !force)
            return;
        toolStatus.setBToolMainTriggerStart((statusRegister & 0x0001) != 0);
        toolStatus.setBToolDirectionTrigger((statusRegister & 0x0100) != 0);
        toolStatus.setBToolFrontTriggerStart((statusRegister & 0x0200) != 0);
        if (ItsToolError != nullptr)
            ItsToolError->setBToolCommunicationError((statusRegister & 0x0080) != 0);
        muiTriggerBits = bits;
    }
    reportSpindleStatus();
}

void BatteryToolTarnDeviceManager::checkTighteningStatus(uint32_t statusRegister, bool force)
{
    if (itsIBatteryToolManagerCallBack == nullptr)
        return;
    std::lock_guard<std::recursive_mutex> hold(statusLock);
    const uint32_t bits = statusRegister & muiStatusRegisterMask;
    if (bits == muiTighteningStatusBits)
        return;
    for (uint32_t bit : mStatusRegisterTypes) {
        const bool now = (bits & bit) != 0;
        const bool before = (muiTighteningStatusBits & bit) != 0;
        if (now && (!before || force))
            itsIBatteryToolManagerCallBack->reportTighteningStatus(convertBTStatusRegister2TighteningStatus(bit), true);
        else if (!now && (before || force))
            itsIBatteryToolManagerCallBack->reportTighteningStatus(convertBTStatusRegister2TighteningStatus(bit),
                                                                   false);
    }
    muiTighteningStatusBits = bits;
}

void BatteryToolTarnDeviceManager::checkBatteryLevelStatus(uint32_t statusRegister)
{
    {
        std::lock_guard<std::recursive_mutex> hold(statusLock);
        const int32_t code = static_cast<int32_t>(statusRegister & batteryLevelMask);
        if (code == miBatteryLevelBits)
            return;
        for (const BatteryBand& band : batteryBands)
            if (static_cast<int32_t>(band.code) == code)
                toolStatus.setUiBatteryLevel(miBatteryLevelBits < code ? band.rising : band.falling);
        miBatteryLevelBits = code;
    }
    reportSpindleStatus();
}

Enum_TighteningStatus BatteryToolTarnDeviceManager::convertBTStatusRegister2TighteningStatus(uint32_t bit)
{
    for (const TighteningBit& entry : tighteningBits)
        if (entry.bit == bit)
            return Enum_TighteningStatus(entry.status);
    logError("convertBTStatusRegister2TighteningStatus", " tStatusRegister(" + decimal(bit) + ") is out of range!");
    return Enum_TighteningStatus(0);
}

int BatteryToolTarnDeviceManager::checkTask(uint8_t address, uint8_t task)
{
    return forward("checkTask", missingC, [&](Session& session) {
        ITarnSession* stackSession = session.getItsITarnSession();
        if (stackSession == nullptr) {
            logError("checkTask", " no TarnSession");
            return 1;
        }
        return stackSession->checkTask(task, address) != 0 ? 0 : 1;
    });
}

int BatteryToolTarnDeviceManager::checkToolProtection()
{
    return forward("checkToolProtection", missingA, [](Session& s) { return s.checkToolProtection(); });
}

void BatteryToolTarnDeviceManager::backFromBootCallback(ITarnSession* /*session*/) {}

// ---- Forwarded operations: one row each (operation, text without a session, session call) -----------------------

#define KELVO_FORWARD(operation, variant, call) forward(#operation, variant, [&](Session& s) { return s.call; })

int BatteryToolTarnDeviceManager::deleteAP(RhpPositive apNumber)
{
    return KELVO_FORWARD(deleteAP, missingE, deleteAP(apNumber));
}
int BatteryToolTarnDeviceManager::deleteAllTightCode()
{
    return KELVO_FORWARD(deleteAllTightCode, missingA, deleteAllTightCode());
}
int BatteryToolTarnDeviceManager::deleteCurves(uint8_t subKind, bool kindFlag, uint16_t count)
{
    return KELVO_FORWARD(deleteCurves, missingB, deleteCurves(subKind, kindFlag, count));
}
int BatteryToolTarnDeviceManager::deleteLocalProgram(RhpPositive programNumber)
{
    return KELVO_FORWARD(deleteLocalProgram, missingB, deleteLocalProgram(programNumber));
}
int BatteryToolTarnDeviceManager::deletePSet(RhpPositive psetNumber)
{
    return KELVO_FORWARD(deletePSet, missingA, deletePSet(psetNumber));
}
int BatteryToolTarnDeviceManager::deleteRemovableAccessory(RhpPositive accessoryNumber)
{
    return KELVO_FORWARD(deleteRemovableAccessory, missingB, deleteRemovableAccessory(accessoryNumber));
}
int BatteryToolTarnDeviceManager::deleteTightCode(OMList<uint32_t>& tightCodes)
{
    return KELVO_FORWARD(deleteTightCode, missingA, deleteTightCode(tightCodes));
}
int BatteryToolTarnDeviceManager::flushAllCurve(uint16_t count)
{
    return KELVO_FORWARD(flushAllCurve, missingA, flushAllCurve(count));
}
int BatteryToolTarnDeviceManager::flushAllResult(uint16_t count)
{
    return KELVO_FORWARD(flushAllResult, missingA, flushAllResult(count));
}
int BatteryToolTarnDeviceManager::getAPList(APListBT& list)
{
    return KELVO_FORWARD(getAPList, missingA, getAPList(list));
}
int BatteryToolTarnDeviceManager::getAPListGUID(UniqueIdentifier& identifier)
{
    return KELVO_FORWARD(getAPListGUID, missingB, getAPListGUID(identifier));
}
int BatteryToolTarnDeviceManager::getBatteryLevel(uint32_t& level)
{
    return KELVO_FORWARD(getBatteryLevel, missingA, getBatteryLevel(level));
}
int BatteryToolTarnDeviceManager::getCurrentGicLength(uint32_t& length)
{
    return KELVO_FORWARD(getCurrentGicLength, missingA, getCurrentGicLength(length));
}
int BatteryToolTarnDeviceManager::getIdentifier(OMString& identifier)
{
    return KELVO_FORWARD(getIdentifier, missingA, getIdentifier(identifier));
}
int BatteryToolTarnDeviceManager::getLocalProgramListGUID(UniqueIdentifier& identifier)
{
    return KELVO_FORWARD(getLocalProgramListGUID, missingB, getLocalProgramListGUID(identifier));
}
int BatteryToolTarnDeviceManager::getMaxGicLength(uint32_t& length)
{
    return KELVO_FORWARD(getMaxGicLength, missingA, getMaxGicLength(length));
}
int BatteryToolTarnDeviceManager::getPSetFromLunetAdvanced(RhpPositive programNumber, Cycle*& program,
                                                           ToolParameters& tool, RunReverseParam*& runReverse)
{
    return KELVO_FORWARD(getPSetFromLunetAdvanced, missingB,
                         getPSetFromLunetAdvanced(programNumber, program, tool, runReverse));
}
int BatteryToolTarnDeviceManager::getPSetFromLunetAdvanced(RhpPositive programNumber, Cycle*& program)
{
    return KELVO_FORWARD(getPSetFromLunetAdvanced, missingB, getPSetFromLunetAdvanced(programNumber, program));
}
int BatteryToolTarnDeviceManager::getPSetList(PSetListBT& list)
{
    return KELVO_FORWARD(getPSetList, missingA, getPSetList(list));
}
int BatteryToolTarnDeviceManager::getPSetListForCalibration(PSetBTForCalibrationList& list)
{
    return KELVO_FORWARD(getPSetListForCalibration, missingB, getPSetListForCalibration(list));
}
int BatteryToolTarnDeviceManager::getPSetListGUID(UniqueIdentifier& identifier)
{
    return KELVO_FORWARD(getPSetListGUID, missingB, getPSetListGUID(identifier));
}
int BatteryToolTarnDeviceManager::getRAListGUID(UniqueIdentifier& identifier)
{
    return KELVO_FORWARD(getRAListGUID, missingB, getRAListGUID(identifier));
}
int BatteryToolTarnDeviceManager::getSelectedPset(PSetSelectBT& selection)
{
    return KELVO_FORWARD(getSelectedPset, missingC, readSelectedPset(selection));
}
int BatteryToolTarnDeviceManager::getToolContext(ToolContextBT& context)
{
    return KELVO_FORWARD(getToolContext, missingC, readToolContext(context));
}
int BatteryToolTarnDeviceManager::getToolLock(ToolLocksBT& locks)
{
    return KELVO_FORWARD(getToolLock, missingA, readToolLock(locks));
}
int BatteryToolTarnDeviceManager::getToolMutex(uint32_t& mutex)
{
    return KELVO_FORWARD(getToolMutex, missingA, getToolMutex(mutex));
}
int BatteryToolTarnDeviceManager::getUsrInfo(UsrInfoBT& info)
{
    return KELVO_FORWARD(getUsrInfo, missingC, readUsrInfo(info));
}
int BatteryToolTarnDeviceManager::readAPStatus(uint16_t& value1, UniqueIdentifier& identifier, uint16_t& value2,
                                               uint16_t& value3, uint16_t& value4, uint16_t& value5)
{
    return KELVO_FORWARD(readAPStatus, missingF, readAPStatus(value1, identifier, value2, value3, value4, value5));
}
int BatteryToolTarnDeviceManager::readBank(uint8_t address, uint8_t bank, uint32_t bankAddress, uint8_t count,
                                           uint8_t* out)
{
    return KELVO_FORWARD(readBank, missingA, readBank(address, bank, bankAddress, count, out));
}
int BatteryToolTarnDeviceManager::readCommInfo(uint8_t address, uint8_t type, uint8_t* out)
{
    return KELVO_FORWARD(readCommInfo, missingA, readCommInfo(address, type, out));
}
int BatteryToolTarnDeviceManager::readCurve(bool kindFlag, Curve& curve, uint32_t value)
{
    return KELVO_FORWARD(readCurve, missingA, readCurve(kindFlag, curve, value));
}
int BatteryToolTarnDeviceManager::readCurveCorrupted(bool kindFlag, bool acknowledge)
{
    return KELVO_FORWARD(readCurveCorrupted, missingA, readCurveCorrupted(kindFlag, acknowledge));
}
int BatteryToolTarnDeviceManager::readResult(Result& result, uint32_t& corrupted, uint32_t index)
{
    return KELVO_FORWARD(readResult, missingA, readResult(result, corrupted, index));
}
int BatteryToolTarnDeviceManager::readResultCorrupted(uint32_t resultNumber)
{
    return KELVO_FORWARD(readResultCorrupted, missingA, readResultCorrupted(resultNumber));
}
int BatteryToolTarnDeviceManager::readResultCount(uint32_t& uiNbResult, uint32_t& uiNbCurveOK, uint32_t& uiNbCurveKO,
                                                  bool& bCurveByType, uint32_t& uiNbTotalResult)
{
    return KELVO_FORWARD(readResultCount, missingC,
                         readResultCount(uiNbResult, uiNbCurveOK, uiNbCurveKO, bCurveByType, uiNbTotalResult));
}
int BatteryToolTarnDeviceManager::readSupervisorStatus(uint32_t& value1, uint32_t& value2)
{
    return KELVO_FORWARD(readSupervisorStatus, missingA, readSupervisorStatus(value1, value2));
}
int BatteryToolTarnDeviceManager::readTUParameter(TUConfig& config)
{
    return KELVO_FORWARD(readTUParameter, missingB, readTUParameter(config));
}
int BatteryToolTarnDeviceManager::readToolEvent(OMList<Enum_BTToolEvent>& first, OMList<Enum_BTToolEvent>& second,
                                                uint32_t& counter1, uint32_t& counter2, uint32_t& counter3,
                                                bool& hasThirdCounter)
{
    return KELVO_FORWARD(readToolEvent, missingF,
                         readToolEvent(first, second, counter1, counter2, counter3, hasThirdCounter));
}
int BatteryToolTarnDeviceManager::selectAP(APSelectBT* selection)
{
    return KELVO_FORWARD(selectAP, missingA, selectAP(selection));
}
int BatteryToolTarnDeviceManager::selectPSet(PSetSelectBT* selection)
{
    return KELVO_FORWARD(selectPSet, missingA, selectPSet(selection));
}
int BatteryToolTarnDeviceManager::selectScreenTestImage(uint32_t image)
{
    return KELVO_FORWARD(selectScreenTestImage, missingB, selectScreenTestImage(image));
}
int BatteryToolTarnDeviceManager::sendCustomizedProtocol(uint16_t protocolWord, UniqueIdentifier* guid,
                                                         RhpBinary* content)
{
    return KELVO_FORWARD(sendCustomizedProtocol, missingC, sendCustomizedProtocol(protocolWord, guid, content));
}
int BatteryToolTarnDeviceManager::sendRemovableAcccessoryParameters(RemovableAccessoryForBT* accessory)
{
    return KELVO_FORWARD(sendRemovableAcccessoryParameters, missingC, sendRemovableAcccessoryParameters(accessory));
}
int BatteryToolTarnDeviceManager::sendUsrInfo(UsrInfoBT* info)
{
    return KELVO_FORWARD(sendUsrInfo, missingC, sendUsrInfo(info));
}
int BatteryToolTarnDeviceManager::setAP(AssemblyProcess* process, bool inRam)
{
    return forward("setAP", missingA, [&](Session& s) { return inRam ? s.setAPinRAM(process) : s.setAP(process); });
}
int BatteryToolTarnDeviceManager::setAPListGUID(UniqueIdentifier* identifier)
{
    return KELVO_FORWARD(setAPListGUID, missingB, setAPListGUID(identifier));
}
int BatteryToolTarnDeviceManager::setBatchAction(uint16_t action, uint16_t value)
{
    return KELVO_FORWARD(setBatchAction, missingA, setBatchAction(action, value));
}
int BatteryToolTarnDeviceManager::setClearTighteningCounter(uint16_t value)
{
    return KELVO_FORWARD(setClearTighteningCounter, missingA, setClearTighteningCounter(value));
}
int BatteryToolTarnDeviceManager::setCurveAck(UniqueIdentifier* identifier)
{
    return KELVO_FORWARD(setCurveAck, missingA, setCurveAck(identifier));
}
int BatteryToolTarnDeviceManager::setCurveAckByIndex(int32_t curveIndex)
{
    return KELVO_FORWARD(setCurveAckByIndex, missingA, setCurveAckByIndex(curveIndex));
}
int BatteryToolTarnDeviceManager::setLastCurveAck(UniqueIdentifier* identifier, bool curveFlagSet)
{
    return KELVO_FORWARD(setLastCurveAck, missingA, setLastCurveAck(identifier, curveFlagSet));
}
int BatteryToolTarnDeviceManager::setLocalProgramListGUID(UniqueIdentifier* identifier)
{
    return KELVO_FORWARD(setLocalProgramListGUID, missingB, setLocalProgramListGUID(identifier));
}
int BatteryToolTarnDeviceManager::setMaxGicLength(uint16_t length)
{
    return KELVO_FORWARD(setMaxGicLength, missingA, setMaxGicLength(length));
}
int BatteryToolTarnDeviceManager::setNewTightCode(IdentifierInfo& info)
{
    return KELVO_FORWARD(setNewTightCode, missingA, setNewTightCode(info));
}
int BatteryToolTarnDeviceManager::setPSet(Cycle* pset, RunReverseParam* runReverse, ToolParameters* toolParameters,
                                          RemovableAccessoryForBT* accessory)
{
    return KELVO_FORWARD(setPSet, missingA, setPSet(pset, runReverse, toolParameters, accessory));
}
int BatteryToolTarnDeviceManager::setPSetForLunetAdvanced(Cycle* pset, RunReverseParam* runReverse,
                                                          ToolParameters* toolParameters,
                                                          RemovableAccessoryForBT* accessory, CheckReport* report)
{
    return KELVO_FORWARD(setPSetForLunetAdvanced, missingB,
                         setPSetForLunetAdvanced(pset, runReverse, toolParameters, accessory, report));
}
int BatteryToolTarnDeviceManager::setPSetListGUID(UniqueIdentifier* identifier)
{
    return KELVO_FORWARD(setPSetListGUID, missingB, setPSetListGUID(identifier));
}
int BatteryToolTarnDeviceManager::setPlayMsg(uint16_t value)
{
    return KELVO_FORWARD(setPlayMsg, missingA, setPlayMsg(value));
}
int BatteryToolTarnDeviceManager::setPlaySound(uint16_t value)
{
    return KELVO_FORWARD(setPlaySound, missingA, setPlaySound(value));
}
int BatteryToolTarnDeviceManager::setRAListGUID(UniqueIdentifier* identifier)
{
    return KELVO_FORWARD(setRAListGUID, missingB, setRAListGUID(identifier));
}
int BatteryToolTarnDeviceManager::setResetFactory(uint16_t value)
{
    return KELVO_FORWARD(setResetFactory, missingA, setResetFactory(value));
}
int BatteryToolTarnDeviceManager::setResultAck(UniqueIdentifier* identifier)
{
    return KELVO_FORWARD(setResultAck, missingA, setResultAck(identifier));
}
int BatteryToolTarnDeviceManager::setStartAcknowledge(uint16_t first, uint16_t second)
{
    return KELVO_FORWARD(setStartAcknowledge, missingA, setStartAcknowledge(first, second));
}
int BatteryToolTarnDeviceManager::setStartStopMotorTuning(bool start)
{
    return KELVO_FORWARD(setStartStopMotorTuning, missingA, setStartStopMotorTuning(start));
}
int BatteryToolTarnDeviceManager::setTUParameter(TUConfig* config)
{
    return KELVO_FORWARD(setTUParameter, missingA, setTUParameter(config));
}
int BatteryToolTarnDeviceManager::setToolEepromErase(uint16_t value)
{
    return KELVO_FORWARD(setToolEepromErase, missingA, setToolEepromErase(value));
}
int BatteryToolTarnDeviceManager::setToolEvent(const OMList<Enum_BTToolEvent>& first,
                                               const OMList<Enum_BTToolEvent>& second)
{
    return KELVO_FORWARD(setToolEvent, missingA, setToolEvent(first, second));
}
int BatteryToolTarnDeviceManager::setToolLock(ToolLocksBT* locks)
{
    return KELVO_FORWARD(setToolLock, missingA, setToolLock(locks));
}
int BatteryToolTarnDeviceManager::setToolMutex(uint16_t value)
{
    return KELVO_FORWARD(setToolMutex, missingA, setToolMutex(value));
}
int BatteryToolTarnDeviceManager::setToolProtection()
{
    return KELVO_FORWARD(setToolProtection, missingA, setToolProtection());
}
int BatteryToolTarnDeviceManager::setToolReboot()
{
    return KELVO_FORWARD(setToolReboot, missingA, setToolReboot());
}
int BatteryToolTarnDeviceManager::setTorqueCalibration()
{
    return KELVO_FORWARD(setTorqueCalibration, missingA, setTorqueCalibration());
}
int BatteryToolTarnDeviceManager::setWirelessMode(bool standalone)
{
    return KELVO_FORWARD(setWirelessMode, missingA, setWirelessMode(standalone));
}
int BatteryToolTarnDeviceManager::startGyroCalibration()
{
    return KELVO_FORWARD(startGyroCalibration, missingB, startGyroCalibration());
}
int BatteryToolTarnDeviceManager::startSubscription()
{
    return KELVO_FORWARD(startSubscription, missingD, startSubscription(this));
}
int BatteryToolTarnDeviceManager::stopSubscription()
{
    return KELVO_FORWARD(stopSubscription, missingD, stopSubscription());
}
int BatteryToolTarnDeviceManager::updateAllChecksum()
{
    return KELVO_FORWARD(updateAllChecksum, missingA, updateChecksum());
}
int BatteryToolTarnDeviceManager::updateTime()
{
    return KELVO_FORWARD(updateTime, missingA, updateTime());
}
int BatteryToolTarnDeviceManager::writeBank(uint32_t /*first*/, uint32_t bank, bool flag, const uint8_t* data)
{
    return KELVO_FORWARD(writeBank, missingA, writeBank(bank, static_cast<uint8_t>(flag), data));
}

#undef KELVO_FORWARD

// ---- Forwarded operations with an addition of their own ----------------------------------------------------------

int BatteryToolTarnDeviceManager::setCommSpeed(uint8_t address, uint32_t speed)
{
    return forward("setCommSpeed", missingA, [&](Session& s) {
        const int status = s.setCommSpeed(address, speed);
        if (status == 0)
            eCommSpeed = speed;
        return status;
    });
}

int BatteryToolTarnDeviceManager::setFormatNAND(uint16_t value)
{
    return forward("setFormatNAND", missingA, [&](Session& s) {
        uint32_t timeout = 0;
        uint32_t second = 0;
        uint32_t third = 0;
        s.getTimeoutValues(timeout, second, third);
        s.setTimeoutSession(formatTimeoutMs);
        const int status = s.setFormatNAND(value);
        s.setTimeoutSession(timeout);
        return status;
    });
}

int BatteryToolTarnDeviceManager::getBankInfo(uint8_t /*address*/, uint32_t& /*info*/)
{
    return forward("getBankInfo", missingA, [](Session&) { return 1; });
}

int BatteryToolTarnDeviceManager::getModelVariant(uint8_t /*address*/, uint16_t& /*model*/, uint16_t& /*variant*/,
                                                  uint8_t /*parameter*/)
{
    return forward("getModelVariant", missingA, [](Session&) { return 1; });
}

bool BatteryToolTarnDeviceManager::getMinimumAPIForFunctions(int& tightCodeVersion, int& liveResultVersion,
                                                             int& tightCodeCount, int& gyroVersion)
{
    // Under the lock: a disconnection on another thread may end the session meanwhile.
    ScopeOMProtected guard(&managerLock);
    guard.lock();
    if (itsBatteryToolManagerTarnSession == nullptr) {
        logError("getMinimumAPIForFunctions", missingSessionText(missingB));
        return false;
    }
    return itsBatteryToolManagerTarnSession->getMinimumAPIForFunctions(tightCodeVersion, liveResultVersion,
                                                                       tightCodeCount, gyroVersion);
}

int BatteryToolTarnDeviceManager::getStackSessionValue()
{
    ScopeOMProtected guard(&managerLock);
    guard.lock();
    return itsBatteryToolManagerTarnSession != nullptr ? itsBatteryToolManagerTarnSession->getMSessionNumber() : 0;
}

int32_t BatteryToolTarnDeviceManager::getSessionNumber()
{
    return getStackSessionValue();
}

int BatteryToolTarnDeviceManager::getSync(uint8_t address)
{
    if (address != 2 && address != 10)
        return 1;
    return forward("getSync", missingC, [&](Session& s) { return s.TarnDeviceManagerTarnSession::getSync(address); });
}

bool BatteryToolTarnDeviceManager::isFormatNANDneeded()
{
    ScopeOMProtected guard(&managerLock);
    guard.lock();
    return itsBatteryToolManagerTarnSession != nullptr && itsBatteryToolManagerTarnSession->isFormatNANDneeded();
}

// ---- Reports and text commands ------------------------------------------------------------------------------------

void BatteryToolTarnDeviceManager::reportScannedBarcode(const OMString& barcode, bool flag)
{
    if (itsIBatteryToolManagerCallBack != nullptr)
        itsIBatteryToolManagerCallBack->reportScannedBarcode(barcode, flag);
}

void BatteryToolTarnDeviceManager::reportTMAStatus(const TarnDeviceManagerSpecificationPkg::Enum_TMAStatus& status,
                                                   int progress,
                                                   const TarnDeviceManagerSpecificationPkg::Enum_TMALoadError& error)
{
    if (itsIBatteryToolManagerCallBack == nullptr)
        return;
    TarnDeviceManagerSpecificationPkg::Enum_TMAStatus reported = status;
    TarnDeviceManagerSpecificationPkg::Enum_TMALoadError loadError = error;
    itsIBatteryToolManagerCallBack->reportTMAStatus(reported, static_cast<RhpPositive>(progress), loadError);
}

OMString BatteryToolTarnDeviceManager::executeCommand(const std::vector<OMString>& arguments, void* /*context*/)
{
    return BatteryToolManagerTextCommands::execute(*this, arguments);
}

OMString BatteryToolTarnDeviceManager::getHelp()
{
    return BatteryToolManagerTextCommands::helpText();
}

// ==== modes ---------------------------------------------------------------------------------------------------

namespace {

// The maintenance options whose entry without live result leaves the tool under remote control.
constexpr uint32_t remoteControlOptions[] = {1, 2, 3, 5, 10, 11};

bool isSuccessOrNotHandled(int status)
{
    return status == 0 || status == BatteryToolManagerTarnSession::statusNotHandled;
}

bool isMainDeviceAddress(uint8_t address)
{
    return address == 2 || address == 10;
}

} // namespace

int BatteryToolTarnDeviceManager::activateLegacyMode(bool legacy)
{
    return forward("activateLegacyMode", missingB, [&](Session& s) { return s.setLegacyMode(legacy); });
}

int BatteryToolTarnDeviceManager::enterMaintenanceMode(const OMList<uint32_t>& services, bool withLiveResult,
                                                       bool fullMaintenance)
{
    static const char* const operation = "enterMaintenanceMode";
    return forward(operation, missingB, [&](Session& s) {
        if (withLiveResult) {
            mbLiveResultSubscribed = true;
            int status = activateLegacyMode(true);
            if (!isSuccessOrNotHandled(status)) {
                logError(operation, "setMaintenanceMode Error = " + decimal(status));
                return status;
            }
            status = s.setMaintenanceMode(true, services);
            if (status != 0)
                return status;
            status = s.startLiveResultSubscription(this);
            if (!isSuccessOrNotHandled(status))
                logError(operation, "startLiveResultSubscription Error = " + decimal(status));
            if (status == 0 && fullMaintenance)
                mbMaintenanceMode = true;
            return status;
        }
        const int status = s.setMaintenanceMode(true, services);
        if (status != 0) {
            logError(operation, "setMaintenanceMode Error = " + decimal(status));
            return status;
        }
        bool remoteControl = true;
        for (uint32_t option : remoteControlOptions)
            remoteControl = remoteControl && services.find(option);
        if (remoteControl)
            mbMaintenanceMode = true;
        return status;
    });
}

int BatteryToolTarnDeviceManager::exitMaintenanceMode()
{
    static const char* const operation = "exitMaintenanceMode";
    return forward(operation, missingB, [&](Session& s) {
        const OMList<uint32_t> noOptions;
        if (mbLiveResultSubscribed) {
            mbLiveResultSubscribed = false;
            int status = s.stopLiveResultSubscription();
            if (!isSuccessOrNotHandled(status)) {
                logError(operation, "stopLiveResultSubscription Error = " + decimal(status));
                return status;
            }
            status = activateLegacyMode(false);
            if (isSuccessOrNotHandled(status))
                status = s.setMaintenanceMode(false, noOptions);
            else
                logError(operation, "setMaintenanceMode Error = " + decimal(status));
            return status;
        }
        const int status = s.setMaintenanceMode(false, noOptions);
        if (status != 0)
            logError(operation, "setMaintenanceMode Error !");
        mbMaintenanceMode = false;
        s.send(new msgStopWaitingForAResult());
        return status;
    });
}

int BatteryToolTarnDeviceManager::LoadPsetInCalibrationMode(RhpPositive psetNumber)
{
    static const char* const operation = "LoadPsetInCalibrationMode";
    return forward(
        operation, missingB,
        [&](Session& s) {
            if (!mbLiveResultSubscribed)
                s.send(new msgStopWaitingForAResult());
            int result = 0;
            if (s.LoadPsetInCalibrationMode(psetNumber) != 0) {
                logError(operation, " unable to load PSet");
                result = 1;
            } else if (s.getApplicationVersionLevel() > 65) {
                RhpPositive loaded = 0;
                const int status = s.getLoadedPSet(loaded, false);
                if (status != 0) {
                    logError(operation, " unable to check PSet!");
                    result = status;
                } else if (loaded != psetNumber) {
                    result = 2;
                }
            }
            if (mbLiveResultSubscribed || result != 0)
                return result;
            std::cout << "virtual Enum_BTPsetSelectRwResult BatteryToolTarnDeviceManagerImplementationPkg::"
                         "BatteryToolTarnDeviceManager::LoadPsetInCalibrationMode(RhpPositive)start loop..."
                      << std::endl;
            // The watch that follows reports every new result without pressing the trigger again.
            s.setBRemoteTriggerPressed(false);
            if (startLoopWaitingForAResult() != 0)
                result = 5;
            return result;
        },
        5);
}

bool BatteryToolTarnDeviceManager::isCalibrationRunning()
{
    ScopeOMProtected guard(&managerLock);
    guard.lock();
    return itsBatteryToolManagerTarnSession != nullptr && itsBatteryToolManagerTarnSession->isCalibrationRunning();
}

bool BatteryToolTarnDeviceManager::isApiVersionSupported(uint32_t version)
{
    return version <= 62 && isApiVersionHandled(static_cast<int>(version));
}

bool BatteryToolTarnDeviceManager::isAPIHandled(int apiVersion)
{
    return apiVersion >= 0 && isApiVersionSupported(static_cast<uint32_t>(apiVersion));
}

bool BatteryToolTarnDeviceManager::isInMaintenanceMode()
{
    return mbMaintenanceMode;
}

int BatteryToolTarnDeviceManager::withStackSession(const char* operation,
                                                   const std::function<uint8_t(ITarnSession&)>& call)
{
    return forward(operation, missingC, [&](Session& s) {
        ITarnSession* stackSession = s.getItsITarnSession();
        if (stackSession == nullptr) {
            logError(operation, " no TarnSession");
            return 1;
        }
        return static_cast<int>(call(*stackSession));
    });
}

int BatteryToolTarnDeviceManager::goToAppMode(uint8_t address)
{
    if (!isMainDeviceAddress(address))
        return TarnDeviceManager::goToAppMode(address);
    return withStackSession("goToAppMode", [address](ITarnSession& t) { return t.completeLoad(address); });
}

int BatteryToolTarnDeviceManager::goToBootMode(uint8_t address)
{
    return withStackSession("goToBootMode", [address](ITarnSession& t) { return t.prepareLoad(address); });
}

int BatteryToolTarnDeviceManager::loadTMAFile(const OMString& path, uint8_t address)
{
    static const char* const operation = "loadTMAFile";
    if (ItsITarnImageLoader == nullptr) {
        logError(operation, " ItsITarnImageLoader is NULL !");
        return 1;
    }
    if (!isMainDeviceAddress(address))
        return TarnDeviceManager::loadTMAFile(path, address);
    return forward(operation, missingC, [&](Session& s) {
        ITarnSession* stackSession = s.getItsITarnSession();
        if (stackSession == nullptr) {
            logError(operation, " ITarnSession is NULL ! no tool found !");
            return 1;
        }
        if (!ItsITarnImageLoader->selectActiveTarnSession(stackSession->getDeviceType())) {
            logError(operation, "unable to select device to loadTMAFile");
            return 1;
        }
        return ItsITarnImageLoader->load(OMString(path), this, address, false, false) == 0 ? 0 : 1;
    });
}

int BatteryToolTarnDeviceManager::loadPSet(RhpPositive psetNumber, uint8_t readBackFlag)
{
    static const char* const operation = "loadPSet";
    return forward(
        operation, missingA,
        [&](Session& s) {
            if (s.loadPSet(psetNumber) != 0) {
                logError(operation, " unable to load PSet");
                return 1;
            }
            RhpPositive loaded = 0;
            const int status = s.getLoadedPSet(loaded, readBackFlag == 1);
            if (status != 0) {
                logError(operation, " unable to check PSet!");
                return status;
            }
            if (loaded != psetNumber)
                return 2;
            return s.isToolReadyToRun() ? 0 : 3;
        },
        4);
}

void BatteryToolTarnDeviceManager::flashTool(int selector, double frequency, int first, int second, int third)
{
    // Under the lock: a disconnection on another thread may end the session meanwhile. The request only queues
    // an event to the session's thread.
    forward("flashTool", missingE, [&](Session& s) {
        s.flashTool(selector, frequency, first, second, third);
        return 0;
    });
}

void BatteryToolTarnDeviceManager::reportLoaderStatus(const char* operation,
                                                      TarnDeviceManagerSpecificationPkg::Enum_TMAStatus status,
                                                      int progress, int loadError)
{
    if (itsIBatteryToolManagerCallBack == nullptr) {
        logError(operation, " IBatteryToolManagerCallBack is NULL !");
        return;
    }
    reportTMAStatus(status, progress, static_cast<TarnDeviceManagerSpecificationPkg::Enum_TMALoadError>(loadError));
}

void BatteryToolTarnDeviceManager::loadTMAFileBusy()
{
    reportLoaderStatus("loadTMAFileBusy", TarnDeviceManagerSpecificationPkg::Enum_TMA_STATUS_BUSY, 0, 0);
}

void BatteryToolTarnDeviceManager::loadTMAFileFailure()
{
    reportLoaderStatus("loadTMAFileFailure", TarnDeviceManagerSpecificationPkg::Enum_TMA_STATUS_FAILURE, 0, 1);
}

void BatteryToolTarnDeviceManager::loadTMAFileProgress(int percent)
{
    reportLoaderStatus("loadTMAFileProgress", TarnDeviceManagerSpecificationPkg::Enum_TMA_STATUS_PROGRESS, percent, 0);
}

void BatteryToolTarnDeviceManager::loadTMAFileSuccess()
{
    // The tool is back at the link's standard speed.
    eCommSpeed = 2;
    reportLoaderStatus("loadTMAFileSuccess", TarnDeviceManagerSpecificationPkg::Enum_TMA_STATUS_SUCCESS, 0, 0);
}

void BatteryToolTarnDeviceManager::lockBTBeforeSendingProgram()
{
    uint32_t mutex = 0;
    const int status = getToolMutex(mutex);
    if (status != 0) {
        logError("lockBTBeforeSendingProgram", "Error " + decimal(status) + " sendGetToolMutex");
        return;
    }
    setToolMutex(static_cast<uint16_t>(mutex | 0x1u));
}

void BatteryToolTarnDeviceManager::lockProgramMutex(BatteryToolManagerTarnSession& session)
{
    uint32_t mutex = 0;
    const int status = session.getToolMutex(mutex);
    if (status != 0) {
        logError("lockBTBeforeSendingProgram", "Error " + decimal(status) + " sendGetToolMutex");
        return;
    }
    session.setToolMutex(static_cast<uint16_t>(mutex | 0x1u));
}

// ==== end modes

// ==== reads -----------------------------------------------------------------------------------------------------

namespace {

// The text of the device-parameter operations when there is no tool session.
constexpr const char* noToolSessionText = " ItsBatteryToolManagerTarnSession is NULL !";
constexpr const char* noCallBackText = " ItsIBatteryToolManagerCallBack is null !";

bool isBatteryToolParameterType(Enum_DeviceType deviceType)
{
    return deviceType == Enum_DEVICE_TYPE_BATTERY_TOOL || deviceType == Enum_DEVICE_TYPE_BATTERY_TOOL_PARAMETERS;
}

} // namespace

BatteryToolTarnDeviceManager::ToolIdleCheck BatteryToolTarnDeviceManager::checkToolIdle(const char* function,
                                                                                        const char* callBackText)
{
    if (itsBatteryToolManagerTarnSession == nullptr) {
        logError(function, noToolSessionText);
        return ToolIdleCheck::noSession;
    }
    if (itsIBatteryToolManagerCallBack == nullptr) {
        logError(function, callBackText);
        return ToolIdleCheck::noCallBack;
    }
    bool running = false;
    if (itsIBatteryToolManagerCallBack->isToolRunning(running) != 0)
        return ToolIdleCheck::runningUnknown;
    return running ? ToolIdleCheck::running : ToolIdleCheck::idle;
}

int BatteryToolTarnDeviceManager::idleCheckResult(ToolIdleCheck check)
{
    switch (check) {
    case ToolIdleCheck::noSession:
        return resultNoToolSession;
    case ToolIdleCheck::running:
        return resultToolRunning;
    default:
        return resultFailure;
    }
}

int BatteryToolTarnDeviceManager::readStaticOrDynamicToolParameters(OMString& parametersText)
{
    return forward(
        "readStaticOrDynamicToolParameters", missingA,
        [&](Session& s) {
            const char* function = "readStaticOrDynamicToolParameters";
            OMString signature;
            int status = s.readToolSignature(signature);
            if (status != 0) {
                logError(function, "readToolSignature returns an error(" + decimal(status) + ") !");
                return status;
            }
            if (signature != toolHistory.getSignature()) {
                logError(function, "Previous signature is different " + toolHistory.getSignature()
                                       + " thus, read all parameters...");
                status = s.readAllParameters(parametersText, false);
                if (status == 0)
                    toolHistory.setHistory(signature, parametersText);
            } else {
                logError(function, "Previous signature is the same thus, read only dynamic parameters...");
                status = s.loadToolParameters(toolHistory.getParametersText());
                if (status == 0)
                    status = s.readDynamicToolParameters(parametersText);
            }
            if (status != 0) {
                bToolParametersRead = false;
                if (ItsToolError != nullptr)
                    ItsToolError->setBToolMotorDataInvalid(true);
                logError(function, "reading tool parameters returns an error(" + decimal(status) + ") !");
                return status;
            }
            bToolHasBadData = false;
            s.logToolInfo();
            followUWBTracker(s);
            bToolParametersRead = true;
            return 0;
        },
        resultNoToolSession);
}

void BatteryToolTarnDeviceManager::followUWBTracker(BatteryToolManagerTarnSession& session)
{
    const bool fitted = session.getToolParameters().isToolEquippedOfAUWBTracker();
    if (fitted && itsUWBTrackerManagerTarnSession == nullptr)
        processConnectUWBTracker(session.getItsITarnSession(), OMString(sXmlBTFolder));
    else if (!fitted && itsUWBTrackerManagerTarnSession != nullptr)
        processDisconnectUWBTracker();
}

int BatteryToolTarnDeviceManager::readToolStatus()
{
    return forward("readToolStatus", missingB, [&](Session& s) {
        uint16_t word = 0;
        const int status = s.readDeviceStatus(word);
        if (status != 0) {
            logError("readToolStatus", "readDeviceStatus returns an error");
            return status;
        }
        {
            std::lock_guard<std::recursive_mutex> hold(statusLock);
            muiTighteningStatusBits = 0;
        }
        checkTighteningStatus(word, true);
        {
            std::lock_guard<std::recursive_mutex> hold(statusLock);
            muiTriggerBits = 0;
        }
        checkTriggerStatus(word, true);
        {
            std::lock_guard<std::recursive_mutex> hold(statusLock);
            miBatteryLevelBits = -1;
        }
        checkBatteryLevelStatus(word);
        return 0;
    });
}

int BatteryToolTarnDeviceManager::readAllDeviceParameters(Enum_DeviceType deviceType, OMString& parameters,
                                                          bool useHeldValues)
{
    if (!isBatteryToolParameterType(deviceType))
        return TarnDeviceManager::readAllDeviceParameters(deviceType, parameters, useHeldValues);
    ScopeOMProtected guard(&managerLock);
    guard.lock();
    const ToolIdleCheck check = checkToolIdle("readAllDeviceParameters", noCallBackText);
    if (check != ToolIdleCheck::idle)
        return idleCheckResult(check);
    const int status = readStaticOrDynamicToolParameters(parameters);
    if (status == 0)
        bToolHasBadData = false;
    return status;
}

int BatteryToolTarnDeviceManager::readDeviceParameter(Enum_DeviceType deviceType, const Enum_DeviceParameterId& id,
                                                      OMString& value)
{
    if (!isBatteryToolParameterType(deviceType))
        return TarnDeviceManager::readDeviceParameter(deviceType, id, value);
    ScopeOMProtected guard(&managerLock);
    guard.lock();
    const ToolIdleCheck check = checkToolIdle("readDeviceParameter", noCallBackText);
    if (check != ToolIdleCheck::idle)
        return idleCheckResult(check);
    return itsBatteryToolManagerTarnSession->readToolParameter(id, value);
}

int BatteryToolTarnDeviceManager::writeAllDeviceParameters(Enum_DeviceType deviceType, const OMString& parameters)
{
    if (!isBatteryToolParameterType(deviceType))
        return TarnDeviceManager::writeAllDeviceParameters(deviceType, parameters);
    const char* function = "writeAllDeviceParameters";
    // Held to the end, over the reboot request too: the tool that rebooted is the one that was written.
    ScopeOMProtected guard(&managerLock);
    guard.lock();
    const ToolIdleCheck check = checkToolIdle(function, noCallBackText);
    if (check != ToolIdleCheck::idle)
        return idleCheckResult(check);
    ToolLocksBT locks;
    locks.setLockMode(1);
    locks.addItsToolLockBT(new ToolLockBT(LCK_TOOL_WRITE_PARAMETER, 0));
    int status = setToolLock(&locks);
    if (status == 0)
        status = itsBatteryToolManagerTarnSession->writeAllParameters(OMString(parameters));
    else
        logError(function, " Error when writing lock to tool !");
    if (status != 0) {
        logError(function, " Error when writing parameters to tool !");
        return resultFailure;
    }
    if (setToolReboot() != 0) {
        logError(function, " Error when rebooting tool !");
        return resultRebootFailed;
    }
    return 0;
}

int BatteryToolTarnDeviceManager::writeDeviceParameter(Enum_DeviceType deviceType, const Enum_DeviceParameterId& id,
                                                       const OMString& value)
{
    if (!isBatteryToolParameterType(deviceType))
        return TarnDeviceManager::writeDeviceParameter(deviceType, id, value);
    const char* function = "writeDeviceParameter";
    ScopeOMProtected guard(&managerLock);
    guard.lock();
    const ToolIdleCheck check = checkToolIdle(function, noCallBackText);
    if (check == ToolIdleCheck::runningUnknown)
        logError(function, " Cannot read Tool Running Status!" + decimal(id));
    else if (check == ToolIdleCheck::running)
        logError(function, " Cannot write tool parameter during a tightening !" + decimal(id));
    if (check != ToolIdleCheck::idle)
        return idleCheckResult(check);
    return itsBatteryToolManagerTarnSession->writeToolParameter(id, OMString(value));
}

int BatteryToolTarnDeviceManager::readDeviceAlpRefHandler(OMString name, OctetData& data, int /*option*/)
{
    const char* function = "readDeviceAlpRefHandler";
    ScopeOMProtected guard(&managerLock);
    guard.lock();
    if (checkToolIdle(function, " getItsIBatteryToolManagerCallBack is null !") != ToolIdleCheck::idle)
        return 0;
    const bool read = itsBatteryToolManagerTarnSession->readAlpReference(name, data, 0, 0);
    if (!read)
        logError(function, " readAlpReference returned false !");
    return read ? 1 : 0;
}

int BatteryToolTarnDeviceManager::isTighteningRunning(bool& running)
{
    return deviceStatusBit("isTighteningRunning", "isTighteningRunning returns an error", 0x8000, running);
}

int BatteryToolTarnDeviceManager::isToolRunning(bool& running)
{
    return deviceStatusBit("isToolRunning", "isToolRunning returned an error", 0x4000, running);
}

int BatteryToolTarnDeviceManager::deviceStatusBit(const char* function, const char* failure, uint16_t mask, bool& set)
{
    set = false;
    return forward(function, missingB, [&](Session& s) {
        uint16_t status = 0;
        const int result = s.readDeviceStatus(status);
        if (result != 0) {
            logError(function, failure);
            return result;
        }
        set = (status & mask) != 0;
        return 0;
    });
}

int BatteryToolTarnDeviceManager::readToolTighteningCounter(uint32_t& tighteningCounter, uint32_t& partialCounter)
{
    ScopeOMProtected guard(&managerLock);
    guard.lock();
    if (itsBatteryToolManagerTarnSession == nullptr) {
        logError("readToolTighteningCounter", " no tool found");
        return resultFailure;
    }
    // The partial counter is that of the parameters held; only the tightening counter is read from the tool.
    partialCounter = itsBatteryToolManagerTarnSession->getToolPartialCounter(2);
    const int status = itsBatteryToolManagerTarnSession->readToolTighteningCounter(tighteningCounter);
    if (status != 0)
        logError("readToolTighteningCounter", " readToolTighteningCounter returns Error");
    return status;
}

int BatteryToolTarnDeviceManager::prepareSession(BatteryToolManagerTarnSession& session, OMString& apiVersionText,
                                                 OMString& versionByteText)
{
    int apiVersion = 0;
    const int status = session.readAPIVersion(apiVersion, versionByteText);
    apiVersionText = decimal(apiVersion);
    if (status != 0)
        return status;
    if (!isApiVersionHandled(apiVersion)) {
        logError("readAPIVersion", "API " + decimal(apiVersion) + " Not handled");
        return BatteryToolManagerTarnSession::statusNotHandled;
    }
    session.instanciateBatteryToolAPIAdapter(apiVersion);
    session.updateAlpRefXMLFile(apiVersion);
    session.init();
    return 0;
}

int BatteryToolTarnDeviceManager::readAPIVersion(OMString& apiVersionText, OMString& versionByteText)
{
    return forward("readAPIVersion", missingA,
                   [&](Session& s) { return prepareSession(s, apiVersionText, versionByteText); });
}

// ==== end reads

// ==== remote ----------------------------------------------------------------------------------------------------

int BatteryToolTarnDeviceManager::logFailure(const char* function, const char* message, int status, int line) const
{
    if (status != 0)
        logError(function, message, line);
    return status;
}

// ---- Remote control and outputs ---------------------------------------------------------------------------------

int BatteryToolTarnDeviceManager::remoteControlPressTrigger()
{
    ScopeOMProtected guard(&managerLock);
    guard.lock();
    if (itsBatteryToolManagerTarnSession != nullptr)
        itsBatteryToolManagerTarnSession->setBRemoteTriggerPressed(true);
    else
        logError("remoteControlPressTrigger", missingSessionText(missingA));
    // The session's result watch presses the trigger on every check that finds no new result.
    return startLoopWaitingForAResult();
}

int BatteryToolTarnDeviceManager::remoteControlUnpressTrigger()
{
    ScopeOMProtected guard(&managerLock);
    guard.lock();
    if (itsBatteryToolManagerTarnSession == nullptr) {
        logError("remoteControlUnpressTrigger", missingSessionText(missingA));
        return 1;
    }
    itsBatteryToolManagerTarnSession->setBRemoteTriggerPressed(false);
    // The session's wait for a running tightening's result is bounded and ends when the tool disconnects.
    const int status = itsBatteryToolManagerTarnSession->remoteControlUnpressTrigger();
    if (status == 0)
        itsBatteryToolManagerTarnSession->send(new msgStopWaitingForAResult());
    else
        logError("remoteControlUnpressTrigger", " remoteControlUnpressTrigger NOK!");
    return status;
}

int BatteryToolTarnDeviceManager::remoteControlPressTriggerFixture()
{
    return forward("remoteControlPressTriggerFixture", missingA, [this](Session& s) {
        return logFailure("remoteControlPressTriggerFixture", " remoteControlPressTriggerFixture NOK!",
                          s.remoteControlPressTriggerFixture());
    });
}

int BatteryToolTarnDeviceManager::remoteControlUnpressTriggerFixture()
{
    return forward("remoteControlUnpressTriggerFixture", missingA, [this](Session& s) {
        return logFailure("remoteControlUnpressTriggerFixture", " remoteControlUnpressTriggerFixture NOK!",
                          s.remoteControlUnpressTriggerFixture());
    });
}

int BatteryToolTarnDeviceManager::remoteControlSelectMode(uint32_t mode)
{
    return forward("remoteControlSelectMode", missingA, [&](Session& s) {
        return logFailure("remoteControlSelectMode", " selectRemoteControlMode NOK!", s.selectRemoteControlMode(mode));
    });
}

int BatteryToolTarnDeviceManager::remoteControlSelectModeFixture(uint32_t mode)
{
    return forward("remoteControlSelectModeFixture", missingA, [&](Session& s) {
        return logFailure("remoteControlSelectModeFixture", " selectRemoteControlMode NOK!",
                          s.selectRemoteControlModeFixture(mode));
    });
}

int BatteryToolTarnDeviceManager::setToolOutputsControl(uint32_t outputs)
{
    ScopeOMProtected guard(&managerLock);
    guard.lock();
    if (itsBatteryToolManagerTarnSession == nullptr) {
        logError("setToolOutputsControl", " setToolOutputsControl is NULL !");
        return 1;
    }
    return logFailure("setToolOutputsControl", " setToolOutputsControl NOK!",
                      itsBatteryToolManagerTarnSession->setToolOutputsControl(outputs));
}

// ---- LEDs ---------------------------------------------------------------------------------------------------------

void BatteryToolTarnDeviceManager::setLed(int first, int second, int third, int fourth)
{
    // Under the lock: a disconnection on another thread may end the session meanwhile.
    ScopeOMProtected guard(&managerLock);
    guard.lock();
    if (itsBatteryToolManagerTarnSession != nullptr)
        itsBatteryToolManagerTarnSession->setLed(first, second, third, fourth);
    else
        logError("setLed", missingSessionText(missingA));
}

void BatteryToolTarnDeviceManager::setMultipleLeds(RhpBinary& pattern)
{
    ScopeOMProtected guard(&managerLock);
    guard.lock();
    AllLedsStatus leds;
    Enum_SerializationType form = SERIALIZATION_AUTODETECTION;
    if (!leds.unserialize(pattern, form)) {
        logError("setMultipleLeds", " LedsPattern persistence error !");
        return;
    }
    if (itsBatteryToolManagerTarnSession != nullptr)
        itsBatteryToolManagerTarnSession->setMultipleLeds(&leds);
}

void BatteryToolTarnDeviceManager::setMultipleLeds(AllLedsStatus* leds)
{
    ScopeOMProtected guard(&managerLock);
    guard.lock();
    if (leds != nullptr && itsBatteryToolManagerTarnSession != nullptr)
        itsBatteryToolManagerTarnSession->setMultipleLeds(leds);
}

// ---- Boot options and tasks ---------------------------------------------------------------------------------------

int BatteryToolTarnDeviceManager::onStackSession(const char* function, const std::function<int(ITarnSession&)>& call)
{
    return forward(function, missingC, [&](Session& s) {
        ITarnSession* stack = s.getItsITarnSession();
        if (stack == nullptr) {
            logError(function, " no TarnSession");
            return 1;
        }
        return call(*stack);
    });
}

int BatteryToolTarnDeviceManager::setBootOptions(uint8_t option, uint32_t value)
{
    // The boot options are the stack session's own settings for the next load: setting them cannot fail.
    return onStackSession("setBootOptions", [&](ITarnSession& stack) {
        stack.setBootOptions(option, value);
        return 0;
    });
}

int BatteryToolTarnDeviceManager::startTask(uint32_t channel, uint8_t task)
{
    return onStackSession("startTask",
                          [&](ITarnSession& stack) { return stack.startTask(task, static_cast<uint8_t>(channel)); });
}

// ---- Reconnection -------------------------------------------------------------------------------------------------

void BatteryToolTarnDeviceManager::reconnectTool()
{
    ScopeOMProtected guard(&managerLock);
    guard.lock();
    if (itsBatteryToolManagerTarnSession == nullptr) {
        logError("reconnectTool", " no tool connected");
        return;
    }
    if (itsIBatteryToolManagerCallBack == nullptr) {
        logError("reconnectTool", " IBatteryToolManagerCallBack is null !");
        return;
    }
    bool running = false;
    if (itsIBatteryToolManagerCallBack->isToolRunning(running) != 0) {
        logError("reconnectTool", "Cannot read Tool Running Status!");
        return;
    }
    if (running) {
        logError("reconnectTool", " Cannot reconnect tool during a tightening !");
        return;
    }
    bToolParametersRead = false;
    MarkUpPSBuffer buffer;
    if (itsBatteryToolManagerTarnSession->getToolParameters().Store(&buffer) == 0) {
        const OMString text = buffer.getBuffer();
        itsIBatteryToolManagerCallBack->reportTarnDeviceStatus(
            TarnDeviceManagerSpecificationPkg::Enum_DEVICE_STATE_TOOL_DISCONNECT, text);
        itsIBatteryToolManagerCallBack->reportTarnDeviceStatus(
            TarnDeviceManagerSpecificationPkg::Enum_DEVICE_STATE_TOOL_CONNECT, text);
    } else {
        logError("reconnectTool", " Error when loading ToolParameters from TarnSession");
    }
    bToolParametersRead = true;
}

// ---- The result watch ---------------------------------------------------------------------------------------------

int BatteryToolTarnDeviceManager::startLoopWaitingForAResult()
{
    ScopeOMProtected guard(&managerLock);
    guard.lock();
    if (itsBatteryToolManagerTarnSession == nullptr) {
        logError("startLoopWaitingForAResult", missingSessionText(missingA));
        return 1;
    }
    uint32_t results = 0, curvesOk = 0, curvesNok = 0, total = 0;
    bool curveByType = false;
    const int status = itsBatteryToolManagerTarnSession->readResultCount(results, curvesOk, curvesNok, curveByType,
                                                                         total);
    if (status != 0) {
        logError("startLoopWaitingForAResult", " readResultCount NOK!");
        return status;
    }
    // Stored before the start is queued, so that the watch's first check compares with this count.
    itsBatteryToolManagerTarnSession->setILastResultCount(static_cast<int32_t>(results));
    itsBatteryToolManagerTarnSession->send(new msgStartWaitingForAResult());
    return 0;
}

// ---- Reports and plain setters ------------------------------------------------------------------------------------

void BatteryToolTarnDeviceManager::reportIdentifier(const OMString& identifier, bool flag)
{
    if (itsIBatteryToolManagerCallBack != nullptr)
        itsIBatteryToolManagerCallBack->reportIdentifier(identifier, flag);
}

void BatteryToolTarnDeviceManager::reportDeviceNotification(int32_t /*notification*/) {}

void BatteryToolTarnDeviceManager::saveToolHistory()
{
    toolHistory.refresh();
}

void BatteryToolTarnDeviceManager::setMComErrors(const std::array<uint32_t, commErrorCounterCount>& counters)
{
    for (size_t i = 0; i < counters.size(); ++i)
        tCommErrorCounters[i] = counters[i];
}

// ---- Subscriptions and device callbacks ---------------------------------------------------------------------------

void BatteryToolTarnDeviceManager::subscriptionCallback(ITarnSession* session, uint8_t reference, const uint16_t* words,
                                                        uint16_t count)
{
    if (session == nullptr) {
        logError("subscriptionCallback", " pTarnSession is null !");
        return;
    }
    if (typeOf(session) != typeBatteryTool) {
        logError("subscriptionCallback", " DEVICE TYPE UNKNOW Type device detected");
        return;
    }
    ScopeOMProtected guard(&managerLock);
    guard.lock();
    if (itsBatteryToolManagerTarnSession == nullptr) {
        logError("subscriptionCallback", " TYPE_BATTERY_TOOL ItsBatteryToolManagerTarnSession is NULL !");
        return;
    }
    // The session puts the words into the tool's byte order in place: the stack's buffer stays untouched.
    std::vector<uint16_t> copy(words, words + count);
    itsBatteryToolManagerTarnSession->subscriptionCallback(reference, copy.data(), count);
}

void BatteryToolTarnDeviceManager::statusCallback(ITarnSession* session, uint32_t status)
{
    if (session == nullptr) {
        logError("statusCallback", " tarnsession is null !");
        return;
    }
    const uint16_t type = typeOf(session);
    if (type == typeBatteryTool || type == typeBatteryToolDisplay)
        processBTStatus(session, status);
}

void BatteryToolTarnDeviceManager::setBDisconnectingCallback(bool disconnecting)
{
    // Not under managerLock, which an operation holds for its whole session call: the notice must reach the
    // session's reads and writes while they retry. The pointer lock keeps a session that is ending out of reach.
    std::lock_guard<std::mutex> hold(sessionPointerLock);
    if (itsBatteryToolManagerTarnSession != nullptr)
        itsBatteryToolManagerTarnSession->setBDisconnecting(disconnecting);
    else
        logError("setBDisconnectingCallback",
                 " itsBatteryToolManagerTarnSession is NULL (Disconnecting status will not be set)!");
}

// ---- Statechart ---------------------------------------------------------------------------------------------------

bool BatteryToolTarnDeviceManager::startBehavior()
{
    if (isBehaviorStarted())
        return false;
    // The manager belongs to its owner: its thread never deletes it.
    setShouldDeleteThread(false);
    const bool started = OMReactive::startBehavior();
    if (started)
        start();
    return started;
}

void BatteryToolTarnDeviceManager::enterDefaultState()
{
    topState = stateActive;
    pushNullConfig();
    activeSubState = stateStarting;
    activeLeaf = stateStarting;
}

IOxfReactive::TakeEventStatus BatteryToolTarnDeviceManager::processEvent()
{
    IOxfEvent* event = getCurrentEvent();
    if (event == nullptr)
        return NotConsumed;
    const int32_t leaf = activeLeaf.load();
    if (leaf == stateStarting && event->getId() == OMNullEventId) {
        popNullConfig();
        activeSubState = stateIdle;
        activeLeaf = stateIdle;
        return Consumed;
    }
    if (leaf != stateStarting && leaf != stateIdle)
        return NotConsumed;
    if (event->getId() != evTerminate::Id)
        return NotConsumed;
    if (activeSubState.load() == stateStarting)
        popNullConfig();
    activeSubState = stateNone;
    markTerminated();
    return Consumed;
}

void BatteryToolTarnDeviceManager::destroy()
{
    std::lock_guard<std::mutex> hold(terminationLock);
    behaviourTerminated = true;
    terminationDone.notify_all();
}

void BatteryToolTarnDeviceManager::endOwnThread()
{
    if (ownThreadEnded.exchange(true))
        return;
    if (isBehaviorStarted()) {
        send(new evTerminate());
        std::unique_lock<std::mutex> hold(terminationLock);
        if (!terminationDone.wait_for(hold, std::chrono::milliseconds(BatteryToolManagerTimings::terminationWaitMs()),
                                      [this] { return behaviourTerminated; }))
            logError("shutdown", " the manager's behaviour did not terminate in time");
    }
    // Ends the loop and waits for the thread: nothing of the manager runs on it afterwards.
    cleanupThread();
}

// ==== end remote

// ==== diag ------------------------------------------------------------------------------------------------------

#define KELVO_FORWARD(operation, variant, call) forward(#operation, variant, [&](Session& s) { return s.call; })

int BatteryToolTarnDeviceManager::flushAllTraceAndLog()
{
    return KELVO_FORWARD(flushAllTraceAndLog, missingA, flushAllTraceAndLog());
}
int BatteryToolTarnDeviceManager::flushAllUsrInfo()
{
    return KELVO_FORWARD(flushAllUsrInfo, missingA, flushAllUsrInfo());
}
int BatteryToolTarnDeviceManager::getBatteryVoltage(RhpPositive& voltage)
{
    return KELVO_FORWARD(getBatteryVoltage, missingA, getBatteryVoltage(voltage));
}
int BatteryToolTarnDeviceManager::getGyroCalibrationStatus(RhpPositive& status, RhpPositive& progression)
{
    return KELVO_FORWARD(getGyroCalibrationStatus, missingA, getGyroCalibrationStatus(status, progression));
}
int BatteryToolTarnDeviceManager::getLogsAfterMotorTuning(RhpBoolean erase, OMString& text)
{
    return KELVO_FORWARD(getLogsAfterMotorTuning, missingA, getLogsAfterMotorTuning(erase, text));
}
int BatteryToolTarnDeviceManager::getStatusAfterMotorTuning(OMString& text)
{
    return KELVO_FORWARD(getStatusAfterMotorTuning, missingA, getStatusAfterMotorTuning(text));
}
int BatteryToolTarnDeviceManager::getTuningStatus(RhpPositive& status, RhpPositive& progression)
{
    return KELVO_FORWARD(getTuningStatus, missingA, getTuningStatus(status, progression));
}
int BatteryToolTarnDeviceManager::getWirelessMode(bool& standalone)
{
    return KELVO_FORWARD(getWirelessMode, missingA, getWirelessMode(standalone));
}
int BatteryToolTarnDeviceManager::readADCDriver3(ADCDriver3BT& readings)
{
    return KELVO_FORWARD(readADCDriver3, missingB, readADCDriver3(readings));
}
int BatteryToolTarnDeviceManager::readBatteryInfos(RhpPositive& type, RhpPositive& version, RhpPositive& soc,
                                                   RhpPositive& soh)
{
    return KELVO_FORWARD(readBatteryInfos, missingC, readBatteryInfos(type, version, soc, soh));
}
int BatteryToolTarnDeviceManager::readBatterySerialNumber(OMString& serial)
{
    return KELVO_FORWARD(readBatterySerialNumber, missingC, readBatterySerialNumber(serial));
}
int BatteryToolTarnDeviceManager::readCustomizedProtocol(UniqueIdentifier& identifier)
{
    return KELVO_FORWARD(readCustomizedProtocol, missingA, readCustomizedProtocol(identifier));
}
int BatteryToolTarnDeviceManager::readDisplayButtonsStatus(bool& button1, bool& button2, bool& button3, bool& button4,
                                                           bool& button5, bool& button6, bool& button7)
{
    return KELVO_FORWARD(readDisplayButtonsStatus, missingB,
                         readDisplayButtonsStatus(button1, button2, button3, button4, button5, button6, button7));
}
int BatteryToolTarnDeviceManager::readRemovableAcccessoryParameters(uint16_t number, RemovableAccessory& accessory)
{
    return KELVO_FORWARD(readRemovableAcccessoryParameters, missingC,
                         readRemovableAcccessoryParameters(number, accessory));
}
int BatteryToolTarnDeviceManager::readTraces(OMString* text)
{
    return KELVO_FORWARD(readTraces, missingA, readTraces(text));
}
int BatteryToolTarnDeviceManager::readTransducerTorque(RhpPositive& raw, RhpPositive& zeroPoint)
{
    return KELVO_FORWARD(readTransducerTorque, missingA, readTransducerTorque(raw, zeroPoint));
}

#undef KELVO_FORWARD

// ---- Communication errors and the event log -------------------------------------------------------------------

void BatteryToolTarnDeviceManager::commErrorCallback(int code)
{
    const char* text = BTManagerCommErrorReport::eventText(code);
    if (text == nullptr)
        return;
    ++tCommErrorCounters[static_cast<size_t>(code)];
    OMString entry(text);
    logToDeviceManager(entry);
}

OMString BatteryToolTarnDeviceManager::getCommErrorReport() const
{
    return BTManagerCommErrorReport::report(getTCommErrorCounters(), lastConnectionTime, lastDisconnectionTime);
}

OMString BatteryToolTarnDeviceManager::resetCommErrors()
{
    lastConnectionTime = 0;
    lastDisconnectionTime = 0;
    for (std::atomic<uint32_t>& counter : tCommErrorCounters)
        counter = 0;
    return BTManagerCommErrorReport::resetText();
}

OMString BatteryToolTarnDeviceManager::getLogListing() const
{
    return BTManagerCommErrorReport::listing(getLogEntries(), maxLogEntries);
}

// ---- Torque check -----------------------------------------------------------------------------------------------

namespace {

// The failed checks of a calibration answer (bit 7 with one bit each), in the order they are tested.
struct TorqueCheckFailure {
    uint8_t mask;
    bool span; // else the offset
    const char* message;
};
constexpr TorqueCheckFailure torqueCheckFailures[] = {
    {0x81, false, " Torque calibration error code : min > offset "},
    {0x82, false, " Torque calibration error code : offset > max "},
    {0x84, false, " Torque calibration error code : Offset change is greater than 15% "},
    {0x88, true, " Torque calibration error code : Min > span value "},
    {0x90, true, " Torque calibration error code : Span value > max "},
    {0xA0, true, " Torque calibration error code : Span change is greater than 15% "},
};

constexpr uint16_t commandTorqueCheck = 0x0200;
constexpr uint16_t commandTorqueCalibration = 0x0002;

bool hasTransducerFailure(const ToolError& record)
{
    return record.getBToolOffsetFailure() || record.getBToolSpanFailure();
}

} // namespace

int BatteryToolTarnDeviceManager::setTorqueCheck(int /*identifier*/, int checkType, int skipAnalysis, int /*extra*/)
{
    uint8_t answer = 0;
    ScopeOMProtected guard(&managerLock);
    guard.lock();
    bool sent = false;
    if (checkType == 0 || checkType == 4) {
        if (itsBatteryToolManagerTarnSession != nullptr) {
            answer = itsBatteryToolManagerTarnSession->sendCommand(checkType == 0 ? commandTorqueCheck
                                                                                  : commandTorqueCalibration);
            sent = true;
        }
    } else if (checkType != 2) {
        logError("setTorqueCheck", " Torque Check with unknow value :" + decimal(checkType));
    }
    if (itsIBatteryToolManagerCallBack == nullptr) {
        logError("setTorqueCheck", " ItsIBatteryToolManagerCallBack is NULL !");
        return answer;
    }
    if (!sent)
        return answer;
    int offset = 0;
    int span = 0;
    int sensorOffset = 0;
    int sensorSpan = 0;
    if (itsBatteryToolManagerTarnSession->getShuntCalibrationReport(offset, span, sensorOffset, sensorSpan) != 0)
        logError("setTorqueCheck", " - Unable to read calibration report");
    if (skipAnalysis == 0)
        analyseTorqueCheckAnswer(answer, offset, span);
    return answer;
}

void BatteryToolTarnDeviceManager::analyseTorqueCheckAnswer(uint8_t answer, int32_t offset, int32_t span)
{
    if (ItsToolError == nullptr)
        return;
    ToolError working;
    {
        // The status processing writes other flags of the same record.
        std::lock_guard<std::recursive_mutex> hold(statusLock);
        working = *ItsToolError;
    }
    const bool hadFailure = hasTransducerFailure(working);
    if (answer == 0 && !hadFailure)
        return;
    if (answer == 0) {
        working.setBToolOffsetFailure(false);
        working.setBToolSpanFailure(false);
    } else {
        if ((answer & 0x80) == 0) {
            logError("setTorqueCheck", " Unexpected returned value : " + decimal(answer));
            working.setBToolOffsetFailure(true);
        }
        for (const TorqueCheckFailure& failure : torqueCheckFailures) {
            if ((answer & failure.mask) != failure.mask)
                continue;
            logError("setTorqueCheck", failure.message);
            if (failure.span)
                working.setBToolSpanFailure(true);
            else
                working.setBToolOffsetFailure(true);
        }
        if (hasTransducerFailure(working)) {
            working.setIToolOffsetValue(offset);
            working.setIToolSpanValue(span);
        }
        if (hadFailure) {
            // The client first sees the earlier failures end.
            ToolError cleared;
            {
                std::lock_guard<std::recursive_mutex> hold(statusLock);
                cleared = *ItsToolError;
            }
            cleared.setBToolOffsetFailure(false);
            cleared.setBToolSpanFailure(false);
            itsIBatteryToolManagerCallBack->reportToolError(cleared);
        }
    }
    {
        std::lock_guard<std::recursive_mutex> hold(statusLock);
        *ItsToolError = working;
    }
    // The record as stored (a copy: the status processing may change the stored one meanwhile).
    itsIBatteryToolManagerCallBack->reportToolError(working);
}

// ==== end diag

// ==== text ------------------------------------------------------------------------------------------------------

// Endurancy mode, then maintenance with the options C, D, E, F, G, K and L (the triggers, the reverse and action
// buttons, exit at disconnection, no sleep) and the full maintenance flag; the commands' answers are dropped.
void BatteryToolTarnDeviceManager::setInitialModeForRemoteControl()
{
    ScopeOMProtected guard(&managerLock);
    guard.lock();
    BatteryToolManagerTextCommands::setEndurancyMode(*this, {OMString(), OMString("1")});
    BatteryToolManagerTextCommands::enterMaintenanceMode(*this, {OMString(), OMString("CDEFGKL")}, true);
}

// ==== end text

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
