#include "batterytool/BatteryToolTarnDeviceManager.h"

#include "batterytool/BatteryToolManagerTarnSession.h"
#include "batterytool/BatteryToolManagerTextCommands.h"
#include "batterytool/BatteryToolManagerTimings.h"
#include "framework/ScopeOMProtected.h"
#include "tarn/ITarnImageLoader.h"
#include "tarn/ITarnSession.h"
#include "tarn/ITarnStack.h"
#include "tarn/TarnLogLine.h"
#include "tarn/TarnSession.h"
#include "utilities/IEventLog.h"
#include "utilities/ISystemCLI.h"

#include <chrono>
#include <string>
#include <vector>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

namespace {

// The request time-out while the tool formats its memory.
constexpr uint32_t formatTimeoutMs = 5000;

} // namespace

OMString BatteryToolTarnDeviceManager::decimal(long long value)
{
    return OMString(std::to_string(value));
}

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
    guard.unlock();
    // The sessions let go end on their own threads and write to the manager until their last word.
    waitForLetGoSessions();
}

void BatteryToolTarnDeviceManager::waitForLetGoSessions()
{
    std::unique_lock<std::mutex> ending(endingSessionsLock);
    if (!endingSessionsGone.wait_for(ending, std::chrono::milliseconds(BatteryToolManagerTimings::terminationWaitMs()),
                                     [this] { return endingSessions.empty(); }))
        logError("~BatteryToolTarnDeviceManager", " a session let go did not end in time");
}

void BatteryToolTarnDeviceManager::sessionGone(const void* session)
{
    // Told under the lock: the manager's destructor cannot return before this call has left the manager.
    std::lock_guard<std::mutex> hold(endingSessionsLock);
    if (endingSessions.erase(session) != 0)
        endingSessionsGone.notify_all();
}

void BatteryToolTarnDeviceManager::letGo(BatteryToolManagerTarnSession* session)
{
    std::lock_guard<std::mutex> hold(endingSessionsLock);
    endingSessions.insert(session);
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
            letGo(ending);
            ending->leaveStackSession();
            ending->requestTermination();
        }
    }
    itsStatechart.endOwnThread();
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
    return itsCommErrorLog.counters();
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
    // Its own thread may be reading through the stack session (the result watch): the stack session goes once the
    // disconnection notice returns, so the session lets it go here.
    letGo(session);
    session->leaveStackSession();
    session->destroy();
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

int BatteryToolTarnDeviceManager::onStackSession(const char* function, const std::function<int(ITarnSession&)>& call)
{
    return forward(function, missingC, [&](Session& s) {
        ITarnSession* stackSession = s.getItsITarnSession();
        if (stackSession == nullptr) {
            logError(function, " no TarnSession");
            return 1;
        }
        return call(*stackSession);
    });
}

int BatteryToolTarnDeviceManager::checkTask(uint8_t address, uint8_t task)
{
    return onStackSession("checkTask",
                          [&](ITarnSession& stack) { return stack.checkTask(task, address) != 0 ? 0 : 1; });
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

bool BatteryToolTarnDeviceManager::isApiVersionSupported(uint32_t version)
{
    return version <= 62 && BTManagerReads::isApiVersionHandled(static_cast<int>(version));
}
bool BatteryToolTarnDeviceManager::isAPIHandled(int apiVersion)
{
    return apiVersion >= 0 && isApiVersionSupported(static_cast<uint32_t>(apiVersion));
}

int BatteryToolTarnDeviceManager::readDeviceAlpRefHandler(OMString name, OctetData& data, int /*option*/)
{
    return itsReads.readDeviceAlpRefHandler(name, data);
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
    const char* text = itsCommErrorLog.countError(code);
    if (text == nullptr)
        return;
    OMString entry(text);
    logToDeviceManager(entry);
}

// ---- Torque check -----------------------------------------------------------------------------------------------

int BatteryToolTarnDeviceManager::setTorqueCheck(int /*identifier*/, int checkType, int skipAnalysis, int /*extra*/)
{
    return itsTorqueCheck.setTorqueCheck(checkType, skipAnalysis);
}

// Endurancy mode, then maintenance with the options C, D, E, F, G, K and L (the triggers, the reverse and action
// buttons, exit at disconnection, no sleep) and the full maintenance flag; the commands' answers are dropped.
void BatteryToolTarnDeviceManager::setInitialModeForRemoteControl()
{
    ScopeOMProtected guard(&managerLock);
    guard.lock();
    BatteryToolManagerTextCommands::setEndurancyMode(*this, {OMString(), OMString("1")});
    BatteryToolManagerTextCommands::enterMaintenanceMode(*this, {OMString(), OMString("CDEFGKL")}, true);
}

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
