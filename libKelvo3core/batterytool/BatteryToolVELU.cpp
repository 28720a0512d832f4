#include "batterytool/BatteryToolVELU.h"

#include "serialization/UniqueIdentifier.h"
#include "toolconfig/TUConfig.h"
#include "toolconfig/TUConfigBT.h"

#include <string>

namespace BatteryToolVELU_Implementation {

using Manager = BatteryToolTarnDeviceManagerSpecificationPkg::IBatteryToolManager;
using Receiver = IBTMachineForBatteryToolVELU;

namespace {
const char* const kUnit = "BatteryToolVELU";
const char* const kNotUsed = "Not Used";
// A manager answer as the true-on-success answer of the device-management interfaces.
bool done(int status) { return status == 0; }
} // namespace

BatteryToolVELU::~BatteryToolVELU()
{
    itsIBTMachineForBatteryToolVELU = nullptr;
    itsIBatteryToolManager = nullptr;
}

void BatteryToolVELU::logMissing(const char* operation, const char* message)
{
    if (message && Loggable::isLevelEnabled(Loggable::ERROR))
        log(Loggable::ERROR, kUnit, __LINE__, true, operation, OMString(message));
}

int BatteryToolVELU::notOffered(const char* operation)
{
    return forward(operation, 1, [](Manager&) { return 1; });
}

// ---- Device management ---------------------------------------------------------------------------------------

void BatteryToolVELU::forceDisconnectTool()
{
    forwardVoid("forceDisconnectTool", [](Manager& m) { m.forceDisconnectTool(); }, kNoManagerReturned);
}
void BatteryToolVELU::forceToolDisconnectConnect()
{
    forwardVoid("forceToolDisconnectConnect", [](Manager& m) { m.forceToolDisconnectConnect(); },
                kNoManagerReturned);
}
int BatteryToolVELU::readAllDeviceParameters(Enum_DeviceType deviceType, OMString& parameters, bool useHeldValues)
{
    return forward("readAllDeviceParameters", 1,
                   [&](Manager& m) { return m.readAllDeviceParameters(deviceType, parameters, useHeldValues); });
}
int BatteryToolVELU::readDeviceParameter(Enum_DeviceType deviceType, const Enum_DeviceParameterId& id,
                                         OMString& value)
{
    return forward("readDeviceParameter", 1, [&](Manager& m) { return m.readDeviceParameter(deviceType, id, value); });
}
void BatteryToolVELU::reconnectTool()
{
    forwardVoid("reconnectTool", [](Manager& m) { m.reconnectTool(); }, kNoManagerReturned);
}
int BatteryToolVELU::writeAllDeviceParameters(Enum_DeviceType deviceType, const OMString& parameters)
{
    return forward("writeAllDeviceParameters", 1,
                   [&](Manager& m) { return m.writeAllDeviceParameters(deviceType, parameters); });
}
int BatteryToolVELU::writeDeviceParameter(Enum_DeviceType deviceType, const Enum_DeviceParameterId& id,
                                          const OMString& value)
{
    return forward("writeDeviceParameter", 1,
                   [&](Manager& m) { return m.writeDeviceParameter(deviceType, id, value); });
}

// ---- Own operations ------------------------------------------------------------------------------------------

int BatteryToolVELU::getIdentifier(OMString& identifier)
{
    return forward("getIdentifier", 1, [&](Manager& m) { return m.getIdentifier(identifier); });
}
bool BatteryToolVELU::isFormatNANDneeded()
{
    return forward("isFormatNANDneeded", false, [](Manager& m) { return m.isFormatNANDneeded(); });
}
int BatteryToolVELU::sendIdentifier(const OMString&)
{
    logMissing("sendIdentifier", kNotUsed);
    return 1;
}
int BatteryToolVELU::sendInitSynchronisation(uint8_t address)
{
    return forward("sendInitSynchronisation", 1, [address](Manager& m) { return m.getSync(address); });
}
int BatteryToolVELU::sendSetComm(uint8_t address, uint32_t speed)
{
    return forward("sendSetComm", 1, [=](Manager& m) { return m.setCommSpeed(address, speed); });
}
int BatteryToolVELU::sendSetWirelessMode(bool standalone)
{
    return forward("sendSetWirelessMode", 1, [standalone](Manager& m) { return m.setWirelessMode(standalone); });
}
int BatteryToolVELU::sendToolEvent(const OMList<Enum_BTToolEvent>& first, const OMList<Enum_BTToolEvent>& second)
{
    return forward("sendToolEvent", 1, [&](Manager& m) { return m.setToolEvent(first, second); });
}

// ---- Tool LEDs -----------------------------------------------------------------------------------------------

bool BatteryToolVELU::flashTool() { return done(notOffered("flashTool")); }
void BatteryToolVELU::flashTool(int selector, double frequency, int first, int second, int third)
{
    forwardVoid("flashTool", [=](Manager& m) { m.flashTool(selector, frequency, first, second, third); });
}
bool BatteryToolVELU::setLed(int32_t led, int32_t state)
{
    return forward("setLed", false, [=](Manager& m) {
        m.setLed(led, state, 0, 0);
        return true;
    });
}
void BatteryToolVELU::setLed(int, int led, int state, int value1, int value2, double, int)
{
    forwardVoid("setLed", [=](Manager& m) { m.setLed(led, state, value1, value2); });
}
bool BatteryToolVELU::setMultipleLeds(uint32_t, int32_t) { return done(notOffered("setMultipleLeds")); }
void BatteryToolVELU::setMultipleLeds(int, AllLedsStatus* pattern)
{
    forwardVoid("setMultipleLeds", [pattern](Manager& m) { m.setMultipleLeds(pattern); });
}

// ---- Common battery-tool operations --------------------------------------------------------------------------

int BatteryToolVELU::getBatteryLevel(uint32_t& level)
{
    return forward("getBatteryLevel", 1, [&](Manager& m) { return m.getBatteryLevel(level); });
}
int BatteryToolVELU::getBatteryVoltage(uint32_t&) { return notOffered("getBatteryVoltage"); }
int32_t BatteryToolVELU::getSessionNumber()
{
    return forward("getSessionNumber", int32_t(0), [](Manager& m) { return m.getSessionNumber(); }, nullptr);
}
int BatteryToolVELU::getGyroCalibrationStatus(uint32_t&, uint32_t&) { return notOffered("getGyroCalibrationStatus"); }
bool BatteryToolVELU::getMinimumAPIForFunctions(int& tightCodeVersion, int& liveResultVersion, int& tightCodeCount,
                                                int& gyroVersion)
{
    return forward("getMinimumAPIForFunctions", false, [&](Manager& m) {
        return m.getMinimumAPIForFunctions(tightCodeVersion, liveResultVersion, tightCodeCount, gyroVersion);
    });
}
int BatteryToolVELU::getResetFactoryStatus(uint32_t&, uint32_t&) { return notOffered("getResetFactoryStatus"); }
int BatteryToolVELU::getUsrInfo(UsrInfoBT& info)
{
    return forward("getUsrInfo", 1, [&](Manager& m) { return m.getUsrInfo(info); });
}
bool BatteryToolVELU::isAPIHandled(int) { return done(notOffered("isAPIHandled")); }
int BatteryToolVELU::readAPListGUID(UniqueIdentifier& identifier)
{
    return forward("readAPListGUID", 1, [&](Manager& m) { return m.getAPListGUID(identifier); });
}
int BatteryToolVELU::readAPStatus(uint16_t& value1, UniqueIdentifier& identifier, uint16_t& value2,
                                  uint16_t& value3, uint16_t& value4, uint16_t& value5)
{
    return forward("readAPStatus", 1, [&](Manager& m) {
        return m.readAPStatus(value1, identifier, value2, value3, value4, value5);
    });
}
int BatteryToolVELU::readCustomizedProtocol(RhpBinary&) { return notOffered("readCustomizedProtocol"); }
int BatteryToolVELU::readLocalProgramListGUID(UniqueIdentifier& identifier)
{
    return forward("readLocalProgramListGUID", 1, [&](Manager& m) { return m.getLocalProgramListGUID(identifier); });
}
int BatteryToolVELU::readPSetFromLunetAdvanced(RhpPositive programNumber, Cycle*& program)
{
    return forward("readPSetFromLunetAdvanced", 1,
                   [&](Manager& m) { return m.getPSetFromLunetAdvanced(programNumber, program); });
}
int BatteryToolVELU::readPSetFromLunetAdvanced(RhpPositive programNumber, Cycle*& program, ToolParameters& tool,
                                               RunReverseParam*& runReverse)
{
    return forward("readPSetFromLunetAdvanced", 1,
                   [&](Manager& m) { return m.getPSetFromLunetAdvanced(programNumber, program, tool, runReverse); });
}
int BatteryToolVELU::readPSetListGUID(UniqueIdentifier& identifier)
{
    return forward("readPSetListGUID", 1, [&](Manager& m) { return m.getPSetListGUID(identifier); });
}
int BatteryToolVELU::readRAListGUID(UniqueIdentifier& identifier)
{
    return forward("readRAListGUID", 1, [&](Manager& m) { return m.getRAListGUID(identifier); });
}
int BatteryToolVELU::readRemovableAcccessoryParameters(RhpPositive, RemovableAccessoryForBT&)
{
    return notOffered("readRemovableAcccessoryParameters");
}
int BatteryToolVELU::readStaticOrDynamicToolParameters(OMString&)
{
    return notOffered("readStaticOrDynamicToolParameters");
}
int BatteryToolVELU::readTUParameter(TUConfig& config)
{
    if (itsIBatteryToolManager)
        return itsIBatteryToolManager->readTUParameter(config);
    if (Loggable::isLevelEnabled(Loggable::ERROR)) {
        const std::string unit = "[TU:" + std::to_string(tuNumber) + "]" + kUnit;
        log(Loggable::ERROR, unit.c_str(), __LINE__, true, "readTUParameter", OMString(kNoManager));
    }
    return 1;
}

namespace {
// The four settings the application sets on top of the tool's own tightening-unit configuration.
void copyCallerSettings(const TUConfig& from, const TUConfigBT& fromBT, TUConfig& to, TUConfigBT& toBT)
{
    toBT.setTTorqueUnit(fromBT.getTTorqueUnit());
    toBT.setBSoundEnabled(fromBT.getBSoundEnabled());
    toBT.setIToolPowerSavingMode(fromBT.getIToolPowerSavingMode());
    to.setTRunReverseMode(from.getTRunReverseMode());
}
} // namespace

TUConfigBT* BatteryToolVELU::readToolTUConfig(TUConfig& tool, const char* operation, const char* noPartMessage)
{
    const int status = readTUParameter(tool);
    if (status != 0) {
        logMissing(operation, ("readTUParamater ERROR " + std::to_string(status)).c_str());
        return nullptr;
    }
    TUConfigBT* toolBT = tool.getItsTUConfigBT();
    if (!toolBT)
        logMissing(operation, noPartMessage);
    return toolBT;
}

int BatteryToolVELU::readTUParameterForLunetAdvanced(TUConfig& config)
{
    TUConfig tool;
    TUConfigBT* toolBT = readToolTUConfig(tool, "readTUParameterForLunetAdvanced", "pTUConfigBTLunetAdvanced is NULL !");
    if (!toolBT)
        return 1;
    if (!config.getItsTUConfigBT())
        config.newItsTUConfigBT();
    TUConfigBT* configBT = config.getItsTUConfigBT();
    if (!configBT) {
        logMissing("readTUParameterForLunetAdvanced", "pTUConfigBTConfig is NULL !");
        return 1;
    }
    copyCallerSettings(tool, *toolBT, config, *configBT);
    return 0;
}

int BatteryToolVELU::sendTUParameterForLunetAdvanced(TUConfig* config)
{
    TUConfig tool;
    TUConfigBT* toolBT = readToolTUConfig(tool, "sendTUParameterForLunetAdvanced", "TUConfigBT received is NULL !");
    if (!toolBT)
        return 1;
    TUConfigBT* configBT = config ? config->getItsTUConfigBT() : nullptr;
    if (!configBT) {
        logMissing("sendTUParameterForLunetAdvanced", "TUConfigBT to send is NULL !");
        return 1;
    }
    copyCallerSettings(*config, *configBT, tool, *toolBT);
    const int written = sendTUParameter(&tool);
    if (written != 0) {
        logMissing("sendTUParameterForLunetAdvanced", ("sendTUParameter ERROR " + std::to_string(written)).c_str());
        return 1;
    }
    return 0;
}

int BatteryToolVELU::readToolStatus() { return notOffered("readToolStatus"); }
int BatteryToolVELU::sendAP(AssemblyProcess* process, bool inRam)
{
    return forward("sendAP", 1, [=](Manager& m) { return m.setAP(process, inRam); });
}
int BatteryToolVELU::sendAPListGUID(UniqueIdentifier* identifier)
{
    return forward("sendAPListGUID", 1, [=](Manager& m) { return m.setAPListGUID(identifier); });
}
int BatteryToolVELU::sendBatchAction(uint16_t action, uint16_t value)
{
    return forward("sendBatchAction", 1, [=](Manager& m) { return m.setBatchAction(action, value); });
}
int BatteryToolVELU::sendCurveAck(UniqueIdentifier* identifier)
{
    return forward("sendCurveAck", 1, [=](Manager& m) { return m.setCurveAck(identifier); });
}
int BatteryToolVELU::sendCurveAckByIndex(int32_t curveIndex)
{
    return forward("sendCurveAckByIndex", 1, [=](Manager& m) { return m.setCurveAckByIndex(curveIndex); });
}
int BatteryToolVELU::sendCustomizedProtocol(uint16_t protocolWord, UniqueIdentifier* guid, RhpBinary* content)
{
    return forward("sendCustomizedProtocol", 1,
                   [=](Manager& m) { return m.sendCustomizedProtocol(protocolWord, guid, content); });
}
int BatteryToolVELU::sendDeleteAP(RhpPositive apNumber)
{
    return forward("sendDeleteAP", 1, [=](Manager& m) { return m.deleteAP(apNumber); });
}
int BatteryToolVELU::sendDeleteAllTightCode()
{
    return forward("sendDeleteAllTightCode", 1, [](Manager& m) { return m.deleteAllTightCode(); });
}
int BatteryToolVELU::sendDeleteCurves(uint8_t subKind, bool kindFlag, uint16_t count)
{
    return forward("sendDeleteCurves", 1, [=](Manager& m) { return m.deleteCurves(subKind, kindFlag, count); });
}

// A changed program list gets a new list identifier; a failure to send it is the operation's failure.
int BatteryToolVELU::refreshLocalProgramListGUID(int status)
{
    if (status != 0)
        return status;
    UniqueIdentifier identifier;
    identifier.generate();
    return sendLocalProgramListGUID(&identifier);
}

int BatteryToolVELU::sendDeleteLocalProgram(RhpPositive programNumber)
{
    if (!itsIBatteryToolManager) {
        logMissing("sendDeleteLocalProgram", kNoManagerAccessor);
        return 1;
    }
    return refreshLocalProgramListGUID(itsIBatteryToolManager->deleteLocalProgram(programNumber));
}
int BatteryToolVELU::sendDeletePSet(RhpPositive psetNumber)
{
    return forward("sendDeletePSet", 1, [=](Manager& m) { return m.deletePSet(psetNumber); });
}
int BatteryToolVELU::sendDeleteRemovableAccessory(RhpPositive accessoryNumber)
{
    return forward("sendDeleteRemovableAccessory", 1,
                   [=](Manager& m) { return m.deleteRemovableAccessory(accessoryNumber); });
}
int BatteryToolVELU::sendDeleteTightCode(OMList<uint32_t>& tightCodes)
{
    return forward("sendDeleteTightCode", 1, [&](Manager& m) { return m.deleteTightCode(tightCodes); });
}
int BatteryToolVELU::sendFlushAllResult()
{
    return forward("sendFlushAllResult", 1, [](Manager& m) {
        uint32_t results = 0, curvesOK = 0, curvesKO = 0, total = 0;
        bool byType = false;
        const int status = m.readResultCount(results, curvesOK, curvesKO, byType, total);
        if (status != 0)
            return status;
        return m.flushAllResult(static_cast<uint16_t>(results));
    });
}
int BatteryToolVELU::sendGetBatteryInfos(uint32_t&, uint32_t&, uint32_t&, uint32_t&)
{
    return notOffered("sendGetBatteryInfos");
}
int BatteryToolVELU::sendGetBatterySerialNumber(OMString&) { return notOffered("sendGetBatterySerialNumber"); }
int BatteryToolVELU::sendGetResultCount(uint32_t& uiNbResult, uint32_t& uiNbCurveOK, uint32_t& uiNbCurveKO,
                                        bool& bCurveByType, uint32_t& uiNbTotalResult)
{
    return forward("sendGetResultCount", 1, [&](Manager& m) {
        return m.readResultCount(uiNbResult, uiNbCurveOK, uiNbCurveKO, bCurveByType, uiNbTotalResult);
    });
}
int BatteryToolVELU::sendGetSelectedPset(PSetSelectBT& selection)
{
    return forward("sendGetSelectedPset", 1, [&](Manager& m) { return m.getSelectedPset(selection); });
}
int BatteryToolVELU::sendGetToolContext(ToolContextBT& context)
{
    return forward("sendGetToolContext", 1, [&](Manager& m) { return m.getToolContext(context); });
}
int BatteryToolVELU::sendGetToolEvent(OMList<Enum_BTToolEvent>& first, OMList<Enum_BTToolEvent>& second,
                                      uint32_t& counter1, uint32_t& counter2, uint32_t& counter3,
                                      bool& hasThirdCounter)
{
    return forward("sendGetToolEvent", 1, [&](Manager& m) {
        return m.readToolEvent(first, second, counter1, counter2, counter3, hasThirdCounter);
    }, "itsIBatteryToolManager is NULL");
}
int BatteryToolVELU::sendGetToolLock(ToolLocksBT& locks)
{
    return forward("sendGetToolLock", 1, [&](Manager& m) { return m.getToolLock(locks); });
}
int BatteryToolVELU::sendGetToolMutex(uint32_t& mutex)
{
    return forward("sendGetToolMutex", 1, [&](Manager& m) { return m.getToolMutex(mutex); });
}
int BatteryToolVELU::sendInitModeForRemoteControl() { return notOffered("sendInitModeForRemoteControl"); }
int BatteryToolVELU::sendLastCurveAck(UniqueIdentifier* identifier, bool curveFlagSet)
{
    return forward("sendLastCurveAck", 1, [=](Manager& m) { return m.setLastCurveAck(identifier, curveFlagSet); });
}
int BatteryToolVELU::sendLocalProgramListGUID(UniqueIdentifier* identifier)
{
    return forward("sendLocalProgramListGUID", 1, [=](Manager& m) { return m.setLocalProgramListGUID(identifier); });
}
int BatteryToolVELU::sendNewTightCode(IdentifierInfo& info)
{
    return forward("sendNewTightCode", 1, [&](Manager& m) { return m.setNewTightCode(info); });
}
int BatteryToolVELU::sendPSet(Cycle* pset, RunReverseParam* runReverse, ToolParameters* toolParameters,
                              RemovableAccessoryForBT* accessory)
{
    return forward("sendPSet", 1, [=](Manager& m) { return m.setPSet(pset, runReverse, toolParameters, accessory); });
}
int BatteryToolVELU::sendPSetForLunetAdvanced(Cycle* pset, RunReverseParam* runReverse,
                                              ToolParameters* toolParameters, RemovableAccessoryForBT* accessory,
                                              CheckReport* report, APSelectBT*)
{
    if (!itsIBatteryToolManager) {
        logMissing("sendPSetForLunetAdvanced", kNoManager);
        return 1;
    }
    return refreshLocalProgramListGUID(
        itsIBatteryToolManager->setPSetForLunetAdvanced(pset, runReverse, toolParameters, accessory, report));
}
int BatteryToolVELU::sendPSetListGUID(UniqueIdentifier* identifier)
{
    return forward("sendPSetListGUID", 1, [=](Manager& m) { return m.setPSetListGUID(identifier); });
}
int BatteryToolVELU::sendRAListGUID(UniqueIdentifier* identifier)
{
    return forward("sendRAListGUID", 1, [=](Manager& m) { return m.setRAListGUID(identifier); });
}
int BatteryToolVELU::sendReadADCDriver3(RhpBinary&)
{
    if (!itsIBatteryToolManager) {
        logMissing("sendReadADCDriver3", kNoManagerAccessor);
        return 1;
    }
    return 1;
}
int BatteryToolVELU::sendReadAPIVersion(OMString& apiVersionText, OMString& versionByteText)
{
    return forward("sendReadAPIVersion", 1,
                   [&](Manager& m) { return m.readAPIVersion(apiVersionText, versionByteText); });
}
int BatteryToolVELU::sendReadAPList(APListBT& list)
{
    return forward("sendReadAPList", 1, [&](Manager& m) { return m.getAPList(list); });
}
int BatteryToolVELU::sendReadCurve(bool kindFlag, Curve& curve, uint32_t value)
{
    return forward("sendReadCurve", 1, [&](Manager& m) { return m.readCurve(kindFlag, curve, value); });
}
int BatteryToolVELU::sendReadCurveCorrupted(bool kindFlag, bool acknowledge)
{
    return forward("sendReadCurveCorrupted", 1, [=](Manager& m) { return m.readCurveCorrupted(kindFlag, acknowledge); },
                   "ItsIBatteryToolManager() is NULL");
}
int BatteryToolVELU::sendReadPSetList(PSetListBT& list)
{
    return forward("sendReadPSetList", 1, [&](Manager& m) { return m.getPSetList(list); });
}
int BatteryToolVELU::sendReadPSetListForCalibration(PSetBTForCalibrationList& list)
{
    return forward("sendReadPSetListForCalibration", 1, [&](Manager& m) { return m.getPSetListForCalibration(list); });
}
int BatteryToolVELU::sendReadResult(Result& result, uint32_t& corrupted, uint32_t index)
{
    return forward("sendReadResult", 1, [&](Manager& m) { return m.readResult(result, corrupted, index); });
}
int BatteryToolVELU::sendReadResultCorrupted(uint32_t resultNumber)
{
    return forward("sendReadResultCorrupted", 1, [=](Manager& m) { return m.readResultCorrupted(resultNumber); });
}
int BatteryToolVELU::sendReadTraces(OMString*) { return notOffered("sendReadTraces"); }
int BatteryToolVELU::sendRemovableAcccessoryParameters(RemovableAccessoryForBT* accessory)
{
    return forward("sendRemovableAcccessoryParameters", 1,
                   [=](Manager& m) { return m.sendRemovableAcccessoryParameters(accessory); });
}
int BatteryToolVELU::sendResultAck(UniqueIdentifier* identifier)
{
    return forward("sendResultAck", 1, [=](Manager& m) { return m.setResultAck(identifier); });
}
int BatteryToolVELU::sendSelectAP(APSelectBT* selection)
{
    return forward("sendSelectAP", 1, [=](Manager& m) { return m.selectAP(selection); });
}
int BatteryToolVELU::sendSelectPSet(PSetSelectBT* selection)
{
    return forward("sendSelectPSet", 1, [=](Manager& m) { return m.selectPSet(selection); });
}
int BatteryToolVELU::sendSelectPsetInCalibrationMode(RhpPositive)
{
    return forward("sendSelectPsetInCalibrationMode", 4, [](Manager&) { return 4; });
}
int BatteryToolVELU::sendSetToolLock(ToolLocksBT* locks)
{
    return forward("sendSetToolLock", 1, [=](Manager& m) { return m.setToolLock(locks); });
}
int BatteryToolVELU::sendSetToolMutex(uint16_t value)
{
    return forward("sendSetToolMutex", 1, [=](Manager& m) { return m.setToolMutex(value); });
}
int BatteryToolVELU::sendStartAcknowledge(uint16_t first, uint16_t second)
{
    return forward("sendStartAcknowledge", 1, [=](Manager& m) { return m.setStartAcknowledge(first, second); });
}
int BatteryToolVELU::sendStartGyroCalibration()
{
    return forward("sendStartGyroCalibration", 1, [](Manager& m) { return m.startGyroCalibration(); });
}
int BatteryToolVELU::sendStartSubscription()
{
    return forward("sendStartSubscription", 1, [](Manager& m) { return m.startSubscription(); });
}
int BatteryToolVELU::sendStopSubscription()
{
    return forward("sendStopSubscription", 1, [](Manager& m) { return m.stopSubscription(); });
}
int BatteryToolVELU::sendTUParameter(TUConfig* config)
{
    return forward("sendTUParameter", 1, [=](Manager& m) { return m.setTUParameter(config); });
}
int BatteryToolVELU::sendUpdateTime()
{
    return forward("sendUpdateTime", 1, [](Manager& m) { return m.updateTime(); });
}
int BatteryToolVELU::sendUsrInfo(UsrInfoBT* info)
{
    return forward("sendUsrInfo", 1, [=](Manager& m) { return m.sendUsrInfo(info); });
}

// ---- Tuning and maintenance ----------------------------------------------------------------------------------

bool BatteryToolVELU::enterMaintenanceMode() { return done(notOffered("enterMaintenanceMode")); }
bool BatteryToolVELU::exitMaintenanceMode() { return done(notOffered("exitMaintenanceMode")); }
bool BatteryToolVELU::getLogsAfterMotorTuning() { return done(notOffered("getLogsAfterMotorTuning")); }
bool BatteryToolVELU::getStatusAfterMotorTuning() { return done(notOffered("getStatusAfterMotorTuning")); }
bool BatteryToolVELU::getTuningStatus() { return done(notOffered("getTuningStatus")); }
bool BatteryToolVELU::isCalibrationRunning() { return done(notOffered("isCalibrationRunning")); }
bool BatteryToolVELU::isTighteningRunning()
{
    bool running = false;
    return isTighteningRunning(running) == 0 && running;
}
int BatteryToolVELU::isTighteningRunning(bool& running)
{
    return forward("isTighteningRunning", 1, [&](Manager& m) { return m.isTighteningRunning(running); });
}
bool BatteryToolVELU::isToolRunning()
{
    bool running = false;
    return isToolRunning(running) == 0 && running;
}
int BatteryToolVELU::isToolRunning(bool& running)
{
    return forward("isToolRunning", 1, [&](Manager& m) { return m.isToolRunning(running); });
}
bool BatteryToolVELU::readDisplayButtonsStatus() { return done(notOffered("readDisplayButtonsStatus")); }
bool BatteryToolVELU::readSupervisorStatus()
{
    uint32_t value1 = 0, value2 = 0;
    return done(readSupervisorStatus(value1, value2));
}
int BatteryToolVELU::readSupervisorStatus(uint32_t& value1, uint32_t& value2)
{
    return forward("readSupervisorStatus", 1, [&](Manager& m) { return m.readSupervisorStatus(value1, value2); });
}
bool BatteryToolVELU::readTransducerTorque() { return done(notOffered("readTransducerTorque")); }
bool BatteryToolVELU::selectScreenTestImage(int32_t image)
{
    return done(forward("selectScreenTestImage", 1,
                        [=](Manager& m) { return m.selectScreenTestImage(static_cast<uint32_t>(image)); }));
}
bool BatteryToolVELU::sendCheckToolProtection()
{
    return done(forward("sendCheckToolProtection", 1, [](Manager& m) { return m.checkToolProtection(); }));
}
bool BatteryToolVELU::sendFormatNANDVersion() { return done(notOffered("sendFormatNANDVersion")); }
bool BatteryToolVELU::sendMotorCalibration()
{
    return done(forward("sendMotorCalibration", 1, [](Manager& m) { return m.setStartStopMotorTuning(true); }));
}
// Remote control needs the tool held in maintenance mode, which the manager cannot tell yet: nothing reaches
// the tool, without a record.
bool BatteryToolVELU::sendRemoteControlPressTrigger() { return false; }
bool BatteryToolVELU::sendRemoteControlSelectMode(int32_t) { return false; }
bool BatteryToolVELU::sendRemoteControlUnpressTrigger() { return false; }
bool BatteryToolVELU::sendSelectPsetInMaintenanceMode(int32_t)
{
    return forward("sendSelectPsetInMaintenanceMode", 4, [](Manager&) { return 4; }) == 0;
}
bool BatteryToolVELU::sendSetClearTighteningCounter() { return done(notOffered("sendSetClearTighteningCounter")); }
bool BatteryToolVELU::sendSetPlayMsg(int32_t message)
{
    return done(forward("sendSetPlayMsg", 1, [=](Manager& m) { return m.setPlayMsg(static_cast<uint16_t>(message)); }));
}
bool BatteryToolVELU::sendSetPlaySound(int32_t sound)
{
    return done(
        forward("sendSetPlaySound", 1, [=](Manager& m) { return m.setPlaySound(static_cast<uint16_t>(sound)); }));
}
bool BatteryToolVELU::sendSetResetFactory() { return done(notOffered("sendSetResetFactory")); }
bool BatteryToolVELU::sendSetStartStopMotorTuning() { return done(notOffered("sendSetStartStopMotorTuning")); }
bool BatteryToolVELU::sendSetToolEepromErase() { return done(notOffered("sendSetToolEepromErase")); }
bool BatteryToolVELU::sendSetToolProtection()
{
    return done(forward("sendSetToolProtection", 1, [](Manager& m) { return m.setToolProtection(); }));
}
bool BatteryToolVELU::sendSetTorqueCalibration()
{
    return done(forward("sendSetTorqueCalibration", 1, [](Manager& m) { return m.setTorqueCalibration(); }));
}
bool BatteryToolVELU::sendToolReboot()
{
    return done(forward("sendToolReboot", 1, [](Manager& m) { return m.setToolReboot(); }));
}
bool BatteryToolVELU::sendTorqueCheck()
{
    return done(forward("sendTorqueCheck", 1, [](Manager& m) { return m.setTorqueCheck(1, 0, 1, 7) == 0 ? 0 : 1; }));
}
bool BatteryToolVELU::updateAllChecksum()
{
    return done(forward("updateAllChecksum", 1, [](Manager& m) { return m.updateAllChecksum(); }));
}

// ---- Firmware upgrade ----------------------------------------------------------------------------------------

bool BatteryToolVELU::readBank(int32_t) { return done(notOffered("readBank")); }
int BatteryToolVELU::readBank(uint8_t address, uint8_t bank, uint32_t bankAddress, uint8_t count, uint8_t* out)
{
    return forward("readBank", 1, [=](Manager& m) { return m.readBank(address, bank, bankAddress, count, out); });
}
bool BatteryToolVELU::readCommInfo() { return done(notOffered("readCommInfo")); }
int BatteryToolVELU::readCommInfo(uint8_t address, uint8_t type, uint8_t* out)
{
    return forward("readCommInfo", 1, [=](Manager& m) { return m.readCommInfo(address, type, out); });
}
bool BatteryToolVELU::sendCheckTask() { return done(notOffered("sendCheckTask")); }
int BatteryToolVELU::sendCheckTask(uint8_t address, uint8_t bankId)
{
    return forward("sendCheckTask", 1, [=](Manager& m) { return m.checkTask(address, bankId); });
}
bool BatteryToolVELU::sendGetBankInfo(int32_t) { return done(notOffered("sendGetBankInfo")); }
int BatteryToolVELU::sendGetBankInfo(uint8_t address, uint32_t& info)
{
    return forward("sendGetBankInfo", 1, [&](Manager& m) { return m.getBankInfo(address, info); });
}
bool BatteryToolVELU::sendGetModelVariant() { return done(notOffered("sendGetModelVariant")); }
bool BatteryToolVELU::sendGetSync() { return done(notOffered("sendGetSync")); }
int BatteryToolVELU::sendGetSync(uint8_t address)
{
    return forward("sendGetSync", 1, [=](Manager& m) { return m.getSync(address); });
}
bool BatteryToolVELU::sendGoToAppMode() { return done(notOffered("sendGoToAppMode")); }
bool BatteryToolVELU::sendGoToBootMode() { return done(notOffered("sendGoToBootMode")); }
bool BatteryToolVELU::sendLoadTMAFile(const OMString&) { return done(notOffered("sendLoadTMAFile")); }
bool BatteryToolVELU::sendSetBootOptions(uint32_t) { return done(notOffered("sendSetBootOptions")); }
bool BatteryToolVELU::sendStartTask() { return done(notOffered("sendStartTask")); }
bool BatteryToolVELU::writeBank(int32_t) { return done(notOffered("writeBank")); }
int BatteryToolVELU::writeBank(uint32_t first, uint32_t bank, bool flag, const uint8_t* data)
{
    return forward("writeBank", 1, [=](Manager& m) { return m.writeBank(first, bank, flag, data); });
}

// ---- The manager's callbacks ---------------------------------------------------------------------------------

void BatteryToolVELU::adviseToolParameterChanged(int, int) { logMissing("adviseToolParameterChanged", kNotUsed); }
void BatteryToolVELU::reportShuntCalibration(int32_t, int32_t, int32_t, int32_t, int32_t)
{
    logMissing("reportShuntCalibration", "Not used");
}
void BatteryToolVELU::reportToolError(ToolError&) { logMissing("reportToolError", kNotUsed); }
void BatteryToolVELU::reportToolTriggerStatus(uint16_t) { logMissing("reportToolTriggerStatus", kNotUsed); }
void BatteryToolVELU::reportTMAStatus(int32_t, RhpPositive, int32_t) { logMissing("reportTMAStatus", kNotUsed); }

void BatteryToolVELU::reportTarnDeviceStatus(Enum_DeviceStatusType state, const OMString& text)
{
    report("reportTarnDeviceStatus", [&](Receiver& r) { r.reportTarnDeviceStatus(unitIndex, state, text); });
}
void BatteryToolVELU::reportAPSelect(APSelectBT& selection)
{
    report("reportAPSelect", [&](Receiver& r) { r.reportAPSelect(unitIndex, selection); });
}
void BatteryToolVELU::reportIdentifier(const OMString& identifier, uint8_t failed)
{
    report("reportIdentifier", [&](Receiver& r) { r.reportIdentifier(tuNumber, identifier, failed); });
}
void BatteryToolVELU::reportPSetSelect(PSetSelectBT& selection)
{
    report("reportPSetSelect", [&](Receiver& r) { r.reportPSetSelect(unitIndex, selection); });
}
void BatteryToolVELU::reportSpindleStatus(RhpBinary& status)
{
    report("reportSpindleStatus", [&](Receiver& r) { r.reportSpindleStatus(unitIndex, status); });
}
void BatteryToolVELU::reportStartAcknowledge(uint16_t first, uint16_t second)
{
    report("reportStartAcknowledge", [&](Receiver& r) { r.reportStartAcknowledge(unitIndex, first, second); });
}
void BatteryToolVELU::reportStartCondition(uint16_t source, uint16_t& data)
{
    report("reportStartCondition", [&](Receiver& r) { r.reportStartCondition(unitIndex, source, data); });
}
void BatteryToolVELU::reportSupervisorStatus(RhpBinary status)
{
    report("reportSupervisorStatus", [&](Receiver& r) { r.reportSupervisorStatus(unitIndex, status); });
}
void BatteryToolVELU::reportTighteningStatus(Enum_TighteningStatus status, RhpBoolean flag)
{
    report("reportTighteningStatus", [&](Receiver& r) { r.reportTighteningStatus(unitIndex, status, flag); });
}
void BatteryToolVELU::reportToolConnectionRestart()
{
    report("reportToolConnectionRestart", [&](Receiver& r) { r.reportToolConnectionRestart(unitIndex); });
}
void BatteryToolVELU::reportToolContext(int32_t context)
{
    report("reportToolContext", [&](Receiver& r) { r.reportToolContext(unitIndex, context); });
}
void BatteryToolVELU::reportToolEvent(OMList<Enum_BTToolEvent>& first, OMList<Enum_BTToolEvent>& second,
                                      uint32_t counter1, uint32_t counter2, uint32_t counter3, bool hasThirdCounter)
{
    report("reportToolEvent", [&](Receiver& r) {
        r.reportToolEvent(unitIndex, first, second, counter1, counter2, counter3, hasThirdCounter);
    }, kNoReceiverField);
}
void BatteryToolVELU::reportToolEventCounters(uint32_t counter1, uint32_t counter2, uint32_t counter3,
                                              bool hasThirdCounter)
{
    report("reportToolEventCounters", [&](Receiver& r) {
        r.reportToolEventCounters(unitIndex, counter1, counter2, counter3, hasThirdCounter);
    }, kNoReceiverField);
}
void BatteryToolVELU::reportToolLock(ToolLocksBT& locks)
{
    report("reportToolLock", [&](Receiver& r) { r.reportToolLock(unitIndex, locks); });
}
void BatteryToolVELU::reportToolMutex(int32_t mutex)
{
    report("reportToolMutex", [&](Receiver& r) { r.reportToolMutex(unitIndex, mutex); });
}
void BatteryToolVELU::reportUsrInfo(UsrInfoBT& info)
{
    report("reportUsrInfo", [&](Receiver& r) { r.reportUsrInfo(unitIndex, info); });
}
void BatteryToolVELU::reportUsrInfo(int32_t& code, int32_t first, int32_t second, int32_t third,
                                    const OMString& text, int32_t fourth)
{
    report("reportUsrInfo", [&](Receiver& r) { r.reportUsrInfo(code, first, second, third, text, fourth); });
}

} // namespace BatteryToolVELU_Implementation
