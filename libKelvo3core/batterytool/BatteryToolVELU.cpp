#include "batterytool/BatteryToolVELU.h"

#include "serialization/UniqueIdentifier.h"
#include "toolframes/ADCDriver3BT.h"
#include "toolconfig/TUConfig.h"
#include "toolconfig/TUConfigBT.h"

#include <string>

namespace BatteryToolVELU_Implementation {

using Manager = BatteryToolTarnDeviceManagerSpecificationPkg::IBatteryToolManager;
using Receiver = IBTMachineForBatteryToolVELU;

namespace {
const char* const kUnit = "BatteryToolVELU";
const char* const kNotUsed = "Not Used";
// The answer of a program selection without manager.
const int kNoManagerSelection = 4;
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

// ---- Device management ---------------------------------------------------------------------------------------

void BatteryToolVELU::forceDisconnectTool()
{
    forwardVoid(
        "forceDisconnectTool", [](Manager& m) { m.forceDisconnectTool(); }, kNoManagerReturned);
}
void BatteryToolVELU::forceToolDisconnectConnect()
{
    forwardVoid(
        "forceToolDisconnectConnect", [](Manager& m) { m.forceToolDisconnectConnect(); }, kNoManagerReturned);
}
int BatteryToolVELU::readAllDeviceParameters(Enum_DeviceType deviceType, OMString& parameters, bool useHeldValues)
{
    return forward("readAllDeviceParameters", 1,
                   [&](Manager& m) { return m.readAllDeviceParameters(deviceType, parameters, useHeldValues); });
}
int BatteryToolVELU::readDeviceParameter(Enum_DeviceType deviceType, const Enum_DeviceParameterId& id, OMString& value)
{
    return forward("readDeviceParameter", 1, [&](Manager& m) { return m.readDeviceParameter(deviceType, id, value); });
}
void BatteryToolVELU::reconnectTool()
{
    forwardVoid(
        "reconnectTool", [](Manager& m) { m.reconnectTool(); }, kNoManagerReturned);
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

int BatteryToolVELU::sendInitSynchronisation(Enum_FixAddressType address)
{
    return forward("sendInitSynchronisation", 1, [address](Manager& m) { return m.getSync(address); });
}
int BatteryToolVELU::sendRemoteControlPressTriggerFixture()
{
    return forward(
        "sendRemoteControlPressTriggerFixture", 1, [](Manager& m) { return m.remoteControlPressTriggerFixture(); },
        nullptr);
}
int BatteryToolVELU::sendRemoteControlSelectModeFixture(Enum_BTRemoteControlMode& mode)
{
    return forward(
        "sendRemoteControlSelectModeFixture", 1, [&mode](Manager& m) { return m.remoteControlSelectModeFixture(mode); },
        nullptr);
}
int BatteryToolVELU::sendRemoteControlUnpressTriggerFixture()
{
    return forward(
        "sendRemoteControlUnpressTriggerFixture", 1, [](Manager& m) { return m.remoteControlUnpressTriggerFixture(); },
        nullptr);
}
int BatteryToolVELU::sendSetComm(Enum_FixAddressType address, Enum_BTCommInfoType speed)
{
    return forward("sendSetComm", 1, [=](Manager& m) { return m.setCommSpeed(address, speed); });
}
int BatteryToolVELU::sendToolOutputsControl(uint32_t outputs)
{
    return forward(
        "sendToolOutputsControl", 1, [outputs](Manager& m) { return m.setToolOutputsControl(outputs); }, nullptr);
}

int BatteryToolVELU::activateLegacyMode(bool legacy)
{
    return forward("activateLegacyMode", 1, [legacy](Manager& m) { return m.activateLegacyMode(legacy); });
}
int BatteryToolVELU::getIdentifier(OMString& identifier)
{
    return forward("getIdentifier", 1, [&](Manager& m) { return m.getIdentifier(identifier); });
}
bool BatteryToolVELU::isFormatNANDneeded()
{
    return forward("isFormatNANDneeded", false, [](Manager& m) { return m.isFormatNANDneeded(); });
}
int BatteryToolVELU::sendGetWirelessMode(bool& standalone)
{
    return forward("sendGetWirelessMode", 1, [&](Manager& m) { return m.getWirelessMode(standalone); });
}
int BatteryToolVELU::sendIdentifier(const OMString&)
{
    logMissing("sendIdentifier", kNotUsed);
    return 1;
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

void BatteryToolVELU::flashTool(int selector, double frequency, int first, int second, int third)
{
    forwardVoid("flashTool", [=](Manager& m) { m.flashTool(selector, frequency, first, second, third); });
}
void BatteryToolVELU::setLed(int, int led, int state, int value1, int value2, double, int)
{
    forwardVoid("setLed", [=](Manager& m) { m.setLed(led, state, value1, value2); });
}
void BatteryToolVELU::setMultipleLeds(int, RhpBinary& pattern)
{
    forwardVoid("setMultipleLeds", [&pattern](Manager& m) { m.setMultipleLeds(pattern); });
}

// ---- Common battery-tool operations --------------------------------------------------------------------------

int BatteryToolVELU::getBatteryLevel(uint32_t& level)
{
    return forward("getBatteryLevel", 1, [&](Manager& m) { return m.getBatteryLevel(level); });
}
int BatteryToolVELU::getBatteryVoltage(RhpPositive& voltage)
{
    return forward("getBatteryVoltage", 1, [&](Manager& m) { return m.getBatteryVoltage(voltage); });
}
int32_t BatteryToolVELU::getSessionNumber()
{
    return forward(
        "getSessionNumber", int32_t(0), [](Manager& m) { return m.getSessionNumber(); }, nullptr);
}
int BatteryToolVELU::getGyroCalibrationStatus(RhpPositive& status, RhpPositive& progression)
{
    return forward("getGyroCalibrationStatus", 1,
                   [&](Manager& m) { return m.getGyroCalibrationStatus(status, progression); });
}
bool BatteryToolVELU::getMinimumAPIForFunctions(int& tightCodeVersion, int& liveResultVersion, int& tightCodeCount,
                                                int& gyroVersion)
{
    return forward("getMinimumAPIForFunctions", false, [&](Manager& m) {
        return m.getMinimumAPIForFunctions(tightCodeVersion, liveResultVersion, tightCodeCount, gyroVersion);
    });
}
int BatteryToolVELU::getResetFactoryStatus(RhpPositive& status, RhpPositive& progression)
{
    return forward("getResetFactoryStatus", 1, [&](Manager& m) { return m.getTuningStatus(status, progression); });
}
int BatteryToolVELU::getUsrInfo(UsrInfoBT& info)
{
    return forward("getUsrInfo", 1, [&](Manager& m) { return m.getUsrInfo(info); });
}
bool BatteryToolVELU::isAPIHandled(Enum_BTAPIVersion apiVersion)
{
    return forward("isAPIHandled", false, [apiVersion](Manager& m) { return m.isAPIHandled(int(apiVersion)); });
}
int BatteryToolVELU::readAPListGUID(UniqueIdentifier& identifier)
{
    return forward("readAPListGUID", 1, [&](Manager& m) { return m.getAPListGUID(identifier); });
}
int BatteryToolVELU::readAPStatus(uint16_t& value1, UniqueIdentifier& identifier, uint16_t& value2, uint16_t& value3,
                                  uint16_t& value4, uint16_t& value5)
{
    return forward("readAPStatus", 1,
                   [&](Manager& m) { return m.readAPStatus(value1, identifier, value2, value3, value4, value5); });
}
int BatteryToolVELU::readCustomizedProtocol(UniqueIdentifier& identifier)
{
    return forward("readCustomizedProtocol", 1, [&](Manager& m) { return m.readCustomizedProtocol(identifier); });
}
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
int BatteryToolVELU::readRemovableAcccessoryParameters(uint16_t accessoryNumber, RemovableAccessory& accessory)
{
    return forward("readRemovableAcccessoryParameters", 1,
                   [&](Manager& m) { return m.readRemovableAcccessoryParameters(accessoryNumber, accessory); });
}
int BatteryToolVELU::readStaticOrDynamicToolParameters(OMString& parameters)
{
    return forward("readStaticOrDynamicToolParameters", 1,
                   [&](Manager& m) { return m.readStaticOrDynamicToolParameters(parameters); });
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
    TUConfigBT* toolBT = readToolTUConfig(tool, "readTUParameterForLunetAdvanced",
                                          "pTUConfigBTLunetAdvanced is NULL !");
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

int BatteryToolVELU::readToolStatus()
{
    return forward("readToolStatus", 1, [](Manager& m) { return m.readToolStatus(); });
}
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
int BatteryToolVELU::sendGetBatteryInfos(uint32_t& batteryType, uint32_t& batteryVersion, uint32_t& third,
                                         uint32_t& fourth)
{
    return forward("sendGetBatteryInfos", 1,
                   [&](Manager& m) { return m.readBatteryInfos(batteryType, batteryVersion, third, fourth); });
}
int BatteryToolVELU::sendGetBatterySerialNumber(OMString& serialNumber)
{
    return forward("sendGetBatterySerialNumber", 1,
                   [&](Manager& m) { return m.readBatterySerialNumber(serialNumber); });
}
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
                                      uint32_t& counter1, uint32_t& counter2, uint32_t& counter3, bool& hasThirdCounter)
{
    return forward(
        "sendGetToolEvent", 1,
        [&](Manager& m) { return m.readToolEvent(first, second, counter1, counter2, counter3, hasThirdCounter); },
        "itsIBatteryToolManager is NULL");
}
int BatteryToolVELU::sendGetToolLock(ToolLocksBT& locks)
{
    return forward("sendGetToolLock", 1, [&](Manager& m) { return m.getToolLock(locks); });
}
int BatteryToolVELU::sendGetToolMutex(uint32_t& mutex)
{
    return forward("sendGetToolMutex", 1, [&](Manager& m) { return m.getToolMutex(mutex); });
}
void BatteryToolVELU::sendInitModeForRemoteControl()
{
    forwardVoid("sendInitModeForRemoteControl", [](Manager& m) { m.setInitialModeForRemoteControl(); });
}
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
int BatteryToolVELU::sendPSetForLunetAdvanced(Cycle* pset, RunReverseParam* runReverse, ToolParameters* toolParameters,
                                              RemovableAccessoryForBT* accessory, CheckReport* report)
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
int BatteryToolVELU::sendReadADCDriver3(RhpInteger& seventh, RhpInteger& fourth)
{
    seventh = -1;
    fourth = -1;
    return forward(
        "sendReadADCDriver3", 1,
        [&](Manager& m) {
            ADCDriver3BT readings;
            const int status = m.readADCDriver3(readings);
            if (status == 0) {
                seventh = readings.getIAdcValue7();
                fourth = readings.getIAdcValue4();
            }
            return status;
        },
        kNoManagerAccessor);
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
int BatteryToolVELU::sendReadCurveCorrupted(bool kindFlag, uint8_t acknowledge)
{
    return forward(
        "sendReadCurveCorrupted", 1, [=](Manager& m) { return m.readCurveCorrupted(kindFlag, acknowledge != 0); },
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
int BatteryToolVELU::sendReadTraces(OMString* traces)
{
    return forward("sendReadTraces", 1, [traces](Manager& m) { return m.readTraces(traces); });
}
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
int BatteryToolVELU::sendSelectPsetInCalibrationMode(RhpPositive psetNumber)
{
    return forward("sendSelectPsetInCalibrationMode", kNoManagerSelection,
                   [psetNumber](Manager& m) { return m.LoadPsetInCalibrationMode(psetNumber); });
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

// The facade never asks for the remote-control mark with live results: only a plain entry with the remote-control
// services holds the tool for remote control.
int BatteryToolVELU::enterMaintenanceMode(const OMList<Enum_BTMaintenanceService>& services, RhpBoolean withLiveResult)
{
    return forward("enterMaintenanceMode", 1, [&](Manager& m) {
        OMList<uint32_t> values;
        for (const Enum_BTMaintenanceService service : services)
            values.add(static_cast<uint32_t>(service));
        return m.enterMaintenanceMode(values, withLiveResult, false);
    });
}
int BatteryToolVELU::exitMaintenanceMode()
{
    return forward("exitMaintenanceMode", 1, [](Manager& m) { return m.exitMaintenanceMode(); });
}
int BatteryToolVELU::getLogsAfterMotorTuning(RhpBoolean erase, OMString& text)
{
    return forward("getLogsAfterMotorTuning", 1, [&](Manager& m) { return m.getLogsAfterMotorTuning(erase, text); });
}
int BatteryToolVELU::getStatusAfterMotorTuning(OMString& text)
{
    return forward("getStatusAfterMotorTuning", 1, [&](Manager& m) { return m.getStatusAfterMotorTuning(text); });
}
int BatteryToolVELU::getTuningStatus(RhpPositive& status, RhpPositive& progression)
{
    return forward("getTuningStatus", 1, [&](Manager& m) { return m.getTuningStatus(status, progression); });
}
RhpBoolean BatteryToolVELU::isCalibrationRunning()
{
    return forward("isCalibrationRunning", false, [](Manager& m) { return m.isCalibrationRunning(); });
}
int BatteryToolVELU::isTighteningRunning(bool& running)
{
    return forward("isTighteningRunning", 1, [&](Manager& m) { return m.isTighteningRunning(running); });
}
int BatteryToolVELU::isToolRunning(bool& running)
{
    return forward("isToolRunning", 1, [&](Manager& m) { return m.isToolRunning(running); });
}
int BatteryToolVELU::readDisplayButtonsStatus(RhpBoolean& button1, RhpBoolean& button2, RhpBoolean& button3,
                                              RhpBoolean& button4, RhpBoolean& button5, RhpBoolean& button6,
                                              RhpBoolean& button7)
{
    return forward("readDisplayButtonsStatus", 1, [&](Manager& m) {
        return m.readDisplayButtonsStatus(button1, button2, button3, button4, button5, button6, button7);
    });
}
int BatteryToolVELU::readSupervisorStatus(uint32_t& value1, uint32_t& value2)
{
    return forward("readSupervisorStatus", 1, [&](Manager& m) { return m.readSupervisorStatus(value1, value2); });
}
int BatteryToolVELU::readTransducerTorque(RhpPositive& raw, RhpPositive& zeroPoint)
{
    return forward("readTransducerTorque", 1, [&](Manager& m) { return m.readTransducerTorque(raw, zeroPoint); });
}
int BatteryToolVELU::selectScreenTestImage(RhpPositive image)
{
    return forward("selectScreenTestImage", 1, [image](Manager& m) { return m.selectScreenTestImage(image); });
}
int BatteryToolVELU::sendCheckToolProtection()
{
    return forward("sendCheckToolProtection", 1, [](Manager& m) { return m.checkToolProtection(); });
}
int BatteryToolVELU::sendFormatNANDVersion(uint16_t value)
{
    return forward("sendFormatNANDVersion", 1, [value](Manager& m) { return m.setFormatNAND(value); });
}
int BatteryToolVELU::sendMotorCalibration()
{
    return forward("sendMotorCalibration", 1, [](Manager& m) { return m.setStartStopMotorTuning(true); });
}
int BatteryToolVELU::sendRemoteControlPressTrigger()
{
    return remoteControl([](Manager& m) { return m.remoteControlPressTrigger(); });
}
int BatteryToolVELU::sendRemoteControlSelectMode(const Enum_BTRemoteControlMode& mode)
{
    return remoteControl([&mode](Manager& m) { return m.remoteControlSelectMode(mode); });
}
int BatteryToolVELU::sendRemoteControlUnpressTrigger()
{
    return remoteControl([](Manager& m) { return m.remoteControlUnpressTrigger(); });
}
int BatteryToolVELU::sendSelectPsetInMaintenanceMode(RhpPositive psetNumber)
{
    return forward("sendSelectPsetInMaintenanceMode", kNoManagerSelection,
                   [psetNumber](Manager& m) { return m.loadPSet(psetNumber, true); });
}
int BatteryToolVELU::sendSetClearTighteningCounter(uint16_t value)
{
    return forward("sendSetClearTighteningCounter", 1,
                   [value](Manager& m) { return m.setClearTighteningCounter(value); });
}
int BatteryToolVELU::sendSetPlayMsg(uint16_t value)
{
    return forward("sendSetPlayMsg", 1, [value](Manager& m) { return m.setPlayMsg(value); });
}
int BatteryToolVELU::sendSetPlaySound(uint16_t value)
{
    return forward("sendSetPlaySound", 1, [value](Manager& m) { return m.setPlaySound(value); });
}
int BatteryToolVELU::sendSetResetFactory(uint16_t value)
{
    return forward("sendSetResetFactory", 1, [value](Manager& m) { return m.setResetFactory(value); });
}
int BatteryToolVELU::sendSetStartStopMotorTuning(RhpBoolean start)
{
    return forward("sendSetStartStopMotorTuning", 1, [start](Manager& m) { return m.setStartStopMotorTuning(start); });
}
int BatteryToolVELU::sendSetToolEepromErase(uint16_t value)
{
    return forward("sendSetToolEepromErase", 1, [value](Manager& m) { return m.setToolEepromErase(value); });
}
int BatteryToolVELU::sendSetToolProtection()
{
    return forward("sendSetToolProtection", 1, [](Manager& m) { return m.setToolProtection(); });
}
int BatteryToolVELU::sendSetTorqueCalibration()
{
    return forward("sendSetTorqueCalibration", 1, [](Manager& m) { return m.setTorqueCalibration(); });
}
int BatteryToolVELU::sendToolReboot()
{
    return forward("sendToolReboot", 1, [](Manager& m) { return m.setToolReboot(); });
}
int BatteryToolVELU::sendTorqueCheck()
{
    return forward("sendTorqueCheck", 1, [](Manager& m) { return m.setTorqueCheck(1, 0, 1, 7) == 0 ? 0 : 1; });
}
int BatteryToolVELU::updateAllChecksum()
{
    return forward("updateAllChecksum", 1, [](Manager& m) { return m.updateAllChecksum(); });
}

// ---- Firmware upgrade ----------------------------------------------------------------------------------------

int BatteryToolVELU::readBank(const Enum_FixAddressType& address, const Enum_BTBankType& bank,
                              const uint32_t& bankAddress, const uint8_t& count, uint8_t* out)
{
    return forward("readBank", 1, [&](Manager& m) { return m.readBank(address, bank, bankAddress, count, out); });
}
int BatteryToolVELU::readCommInfo(const Enum_FixAddressType& address, const Enum_BTCommInfoType& kind, uint8_t* out)
{
    return forward("readCommInfo", 1, [&](Manager& m) { return m.readCommInfo(address, kind, out); });
}
int BatteryToolVELU::sendCheckTask(const Enum_FixAddressType& address, uint8_t bankId)
{
    return forward("sendCheckTask", 1, [&](Manager& m) { return m.checkTask(address, bankId); });
}
int BatteryToolVELU::sendGetBankInfo(const Enum_FixAddressType& address, uint32_t& info)
{
    return forward("sendGetBankInfo", 1, [&](Manager& m) { return m.getBankInfo(address, info); });
}
int BatteryToolVELU::sendGetModelVariant(const Enum_FixAddressType& address, uint16_t& model, uint16_t& variant,
                                         const uint8_t& parameter)
{
    return forward("sendGetModelVariant", 1,
                   [&](Manager& m) { return m.getModelVariant(address, model, variant, parameter); });
}
int BatteryToolVELU::sendGetSync(const Enum_FixAddressType& address)
{
    return forward("sendGetSync", 1, [&](Manager& m) { return m.getSync(address); });
}
int BatteryToolVELU::sendGoToAppMode(const Enum_FixAddressType& address)
{
    return forward("sendGoToAppMode", 1, [&](Manager& m) { return m.goToAppMode(address); });
}
int BatteryToolVELU::sendGoToBootMode(const Enum_FixAddressType& address)
{
    return forward("sendGoToBootMode", 1, [&](Manager& m) { return m.goToBootMode(address); });
}
int BatteryToolVELU::sendLoadTMAFile(const OMString& path, const Enum_FixAddressType& address)
{
    return forward("sendLoadTMAFile", 1, [&](Manager& m) { return m.loadTMAFile(OMString(path), address); });
}
int BatteryToolVELU::sendSetBootOptions(RhpBoolean option, const uint32_t& value)
{
    return forward("sendSetBootOptions", 1, [&](Manager& m) { return m.setBootOptions(option, value); });
}
int BatteryToolVELU::sendStartTask(const Enum_FixAddressType& address, uint8_t task)
{
    return forward("sendStartTask", 1, [&](Manager& m) { return m.startTask(address, task); });
}
int BatteryToolVELU::writeBank(const Enum_FixAddressType& address, const Enum_BTBankType& bank, const uint8_t& flag,
                               const uint8_t* data)
{
    return forward("writeBank", 1, [&](Manager& m) { return m.writeBank(address, bank, flag != 0, data); });
}

// ---- The manager's callbacks ---------------------------------------------------------------------------------

void BatteryToolVELU::adviseToolParameterChanged(int, int)
{
    logMissing("adviseToolParameterChanged", kNotUsed);
}
void BatteryToolVELU::reportShuntCalibration(int32_t, int32_t, int32_t, int32_t, int32_t)
{
    logMissing("reportShuntCalibration", "Not used");
}
void BatteryToolVELU::reportToolError(ToolError&)
{
    logMissing("reportToolError", kNotUsed);
}
void BatteryToolVELU::reportToolTriggerStatus(uint16_t)
{
    logMissing("reportToolTriggerStatus", kNotUsed);
}
void BatteryToolVELU::reportTMAStatus(int32_t, RhpPositive, int32_t)
{
    logMissing("reportTMAStatus", kNotUsed);
}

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
    report(
        "reportToolEvent",
        [&](Receiver& r) {
            r.reportToolEvent(unitIndex, first, second, counter1, counter2, counter3, hasThirdCounter);
        },
        kNoReceiverField);
}
void BatteryToolVELU::reportToolEventCounters(uint32_t counter1, uint32_t counter2, uint32_t counter3,
                                              bool hasThirdCounter)
{
    report(
        "reportToolEventCounters",
        [&](Receiver& r) { r.reportToolEventCounters(unitIndex, counter1, counter2, counter3, hasThirdCounter); },
        kNoReceiverField);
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
void BatteryToolVELU::reportUsrInfo(int32_t& code, int32_t first, int32_t second, int32_t third, const OMString& text,
                                    int32_t fourth)
{
    report("reportUsrInfo", [&](Receiver& r) { r.reportUsrInfo(code, first, second, third, text, fourth); });
}

} // namespace BatteryToolVELU_Implementation
