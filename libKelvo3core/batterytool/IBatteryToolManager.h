// IBatteryToolManager: what the battery-tool client calls on the battery tool device manager of one port: the
// connection operations of the device manager interfaces below it and the tool's own operations, most of which
// reach the session of the connected tool. Statuses: 0 done, 1 no tool (or the operation's own failure), any
// other value the session's code unchanged.
// Not thread-safe: an interface; the manager serialises its operations under its own lock.
#pragma once

#include "framework/OMList.h"
#include "framework/OMString.h"
#include "framework/RhpTypes.h"
#include "tarn/ITarnDeviceManager.h"
#include "toolframes/Enum_BTToolEvent.h"

#include <cstdint>

class ADCDriver3BT;
class APListBT;
class APSelectBT;
class AssemblyProcess;
class CheckReport;
class Curve;
class Cycle;
class IdentifierInfo;
class PSetBTForCalibrationList;
class PSetListBT;
class PSetSelectBT;
class RemovableAccessory;
class RemovableAccessoryForBT;
class Result;
class RhpBinary;
class RunReverseParam;
class TUConfig;
class ToolContextBT;
class ToolLocksBT;
class ToolParameters;
class UniqueIdentifier;
class UsrInfoBT;

namespace BatteryToolTarnDeviceManagerSpecificationPkg {

class IBatteryToolManagerCallBack;

class IBatteryToolManager : public TarnDeviceManagerSpecificationPkg::ITarnDeviceManager {
public:
    ~IBatteryToolManager() override = default;

    // Asks the tool whether its task answers on the address: 0 when it does, else 1.
    virtual int checkTask(uint8_t address, uint8_t task) = 0;
    virtual int checkToolProtection() = 0;
    virtual int deleteAP(RhpPositive apNumber) = 0;
    virtual int deleteAllTightCode() = 0;
    virtual int deleteCurves(uint8_t subKind, bool kindFlag, uint16_t count) = 0;
    virtual int deleteLocalProgram(RhpPositive programNumber) = 0;
    virtual int deletePSet(RhpPositive psetNumber) = 0;
    virtual int deleteRemovableAccessory(RhpPositive accessoryNumber) = 0;
    virtual int deleteTightCode(OMList<uint32_t>& tightCodes) = 0;
    virtual int flushAllCurve(uint16_t count) = 0;
    virtual int flushAllResult(uint16_t count) = 0;
    virtual int getAPList(APListBT& list) = 0;
    virtual int getAPListGUID(UniqueIdentifier& identifier) = 0;
    // Always 1: the tool offers no such read; the arguments are not touched.
    virtual int getBankInfo(uint8_t address, uint32_t& info) = 0;
    virtual int getBatteryLevel(uint32_t& level) = 0;
    // The connection tag the session took from its stack session; 0 without a tool.
    virtual int32_t getSessionNumber() = 0;
    virtual int getCurrentGicLength(uint32_t& length) = 0;
    virtual int getIdentifier(OMString& identifier) = 0;
    virtual int getLocalProgramListGUID(UniqueIdentifier& identifier) = 0;
    virtual int getMaxGicLength(uint32_t& length) = 0;
    virtual bool getMbMaintenanceMode() = 0;
    // True when the session's frame adapter filled the four values; false without a tool.
    virtual bool getMinimumAPIForFunctions(int& tightCodeVersion, int& liveResultVersion, int& tightCodeCount,
                                           int& gyroVersion)
        = 0;
    // Always 1, as getBankInfo.
    virtual int getModelVariant(uint8_t address, uint16_t& model, uint16_t& variant, uint8_t parameter) = 0;
    virtual int getPSetFromLunetAdvanced(RhpPositive programNumber, Cycle*& program, ToolParameters& tool,
                                         RunReverseParam*& runReverse)
        = 0;
    virtual int getPSetFromLunetAdvanced(RhpPositive programNumber, Cycle*& program) = 0;
    virtual int getPSetList(PSetListBT& list) = 0;
    virtual int getPSetListForCalibration(PSetBTForCalibrationList& list) = 0;
    virtual int getPSetListGUID(UniqueIdentifier& identifier) = 0;
    virtual int getRAListGUID(UniqueIdentifier& identifier) = 0;
    virtual int getSelectedPset(PSetSelectBT& selection) = 0;
    // Addresses 2 and 10 only (any other: 1).
    virtual int getSync(uint8_t address) = 0;
    virtual int getToolContext(ToolContextBT& context) = 0;
    virtual int getToolLock(ToolLocksBT& locks) = 0;
    virtual int getToolMutex(uint32_t& mutex) = 0;
    virtual int getUsrInfo(UsrInfoBT& info) = 0;
    virtual bool isFormatNANDneeded() = 0;
    // The interface version in decimal into apiVersionText; 0 once the session is prepared for a handled version,
    // 12 for a version that is not handled, else the session's code.
    virtual int readAPIVersion(OMString& apiVersionText, OMString& versionByteText) = 0;
    virtual int readAPStatus(uint16_t& value1, UniqueIdentifier& identifier, uint16_t& value2, uint16_t& value3,
                             uint16_t& value4, uint16_t& value5)
        = 0;
    virtual int readBank(uint8_t address, uint8_t bank, uint32_t bankAddress, uint8_t count, uint8_t* out) = 0;
    virtual int readCommInfo(uint8_t address, uint8_t type, uint8_t* out) = 0;
    virtual int readCurve(bool kindFlag, Curve& curve, uint32_t value) = 0;
    virtual int readCurveCorrupted(bool kindFlag, bool acknowledge) = 0;
    virtual int readResult(Result& result, uint32_t& corrupted, uint32_t index) = 0;
    virtual int readResultCorrupted(uint32_t resultNumber) = 0;
    virtual int readResultCount(uint32_t& uiNbResult, uint32_t& uiNbCurveOK, uint32_t& uiNbCurveKO, bool& bCurveByType,
                                uint32_t& uiNbTotalResult)
        = 0;
    virtual int readSupervisorStatus(uint32_t& value1, uint32_t& value2) = 0;
    virtual int readTUParameter(TUConfig& config) = 0;
    virtual int readToolEvent(OMList<Enum_BTToolEvent>& first, OMList<Enum_BTToolEvent>& second, uint32_t& counter1,
                              uint32_t& counter2, uint32_t& counter3, bool& hasThirdCounter)
        = 0;
    virtual int selectAP(APSelectBT* selection) = 0;
    virtual int selectPSet(PSetSelectBT* selection) = 0;
    virtual int selectScreenTestImage(uint32_t image) = 0;
    virtual int sendCustomizedProtocol(uint16_t protocolWord, UniqueIdentifier* guid, RhpBinary* content) = 0;
    virtual int sendRemovableAcccessoryParameters(RemovableAccessoryForBT* accessory) = 0;
    virtual int sendUsrInfo(UsrInfoBT* info) = 0;
    // inRam: the process goes to the tool's working memory only.
    virtual int setAP(AssemblyProcess* process, bool inRam) = 0;
    virtual int setAPListGUID(UniqueIdentifier* identifier) = 0;
    virtual int setBatchAction(uint16_t action, uint16_t value) = 0;
    virtual void setBatteryToolManagerCallBack(IBatteryToolManagerCallBack* callback) = 0;
    virtual int setClearTighteningCounter(uint16_t value) = 0;
    virtual int setCommSpeed(uint8_t address, uint32_t speed) = 0;
    virtual int setCurveAck(UniqueIdentifier* identifier) = 0;
    virtual int setCurveAckByIndex(int32_t curveIndex) = 0;
    virtual int setFormatNAND(uint16_t value) = 0;
    virtual int setLastCurveAck(UniqueIdentifier* identifier, bool curveFlagSet) = 0;
    virtual int setLocalProgramListGUID(UniqueIdentifier* identifier) = 0;
    virtual int setMaxGicLength(uint16_t length) = 0;
    virtual int setNewTightCode(IdentifierInfo& info) = 0;
    virtual int setPSet(Cycle* pset, RunReverseParam* runReverse, ToolParameters* toolParameters,
                        RemovableAccessoryForBT* accessory)
        = 0;
    virtual int setPSetForLunetAdvanced(Cycle* pset, RunReverseParam* runReverse, ToolParameters* toolParameters,
                                        RemovableAccessoryForBT* accessory, CheckReport* report)
        = 0;
    virtual int setPSetListGUID(UniqueIdentifier* identifier) = 0;
    virtual int setPlayMsg(uint16_t value) = 0;
    virtual int setPlaySound(uint16_t value) = 0;
    virtual int setRAListGUID(UniqueIdentifier* identifier) = 0;
    virtual int setResetFactory(uint16_t value) = 0;
    virtual int setResultAck(UniqueIdentifier* identifier) = 0;
    virtual int setStartAcknowledge(uint16_t first, uint16_t second) = 0;
    virtual int setStartStopMotorTuning(bool start) = 0;
    virtual int setTUParameter(TUConfig* config) = 0;
    virtual int setToolEepromErase(uint16_t value) = 0;
    virtual int setToolEvent(const OMList<Enum_BTToolEvent>& first, const OMList<Enum_BTToolEvent>& second) = 0;
    virtual int setToolLock(ToolLocksBT* locks) = 0;
    virtual int setToolMutex(uint16_t value) = 0;
    virtual int setToolProtection() = 0;
    virtual int setToolReboot() = 0;
    virtual int setTorqueCalibration() = 0;
    virtual int setWirelessMode(bool standalone) = 0;
    // Always 0.
    virtual int setXmlBTFolder(OMString& folder) = 0;
    virtual void setupSystemCLI(int unused) = 0;
    virtual void shutdown(bool unused) = 0;
    // Always 1.
    virtual int spareOperation1(int32_t unused) = 0;
    virtual int startGyroCalibration() = 0;
    // Always 1.
    virtual int spareOperation2(int32_t unused) = 0;
    virtual int startSubscription() = 0;
    virtual int stopSubscription() = 0;
    virtual int updateAllChecksum() = 0;
    virtual int updateTime() = 0;
    // The flag reaches the session as a byte, the first value nowhere.
    virtual int writeBank(uint32_t first, uint32_t bank, bool flag, const uint8_t* data) = 0;

    // ---- The operations of the modes, reads, remote-control, diagnostics and set-up sections ------------------------
    // Modes and firmware.
    virtual int activateLegacyMode(bool legacy) = 0;
    // services: the maintenance options 0 to 11; withLiveResult also subscribes the live result; fullMaintenance
    // marks the tool held in maintenance mode (with withLiveResult only).
    virtual int enterMaintenanceMode(const OMList<uint32_t>& services, bool withLiveResult, bool fullMaintenance) = 0;
    virtual int exitMaintenanceMode() = 0;
    virtual int goToAppMode(uint8_t address) = 0;
    virtual int goToBootMode(uint8_t address) = 0;
    // True for the interface versions 1, 32 to 36 and 40 to 62.
    virtual bool isAPIHandled(int apiVersion) = 0;
    virtual bool isCalibrationRunning() = 0;
    // The mark of a tool held in maintenance mode for remote control.
    virtual bool isInMaintenanceMode() = 0;
    // 0 loaded, 1 refused, 2 another program loaded, 5 no tool or no result loop, else the session's code.
    virtual int LoadPsetInCalibrationMode(RhpPositive psetNumber) = 0;
    // 0 loaded and ready, 1 load refused, 2 another program, 3 not ready, 4 no tool, else the read-back's code.
    virtual int loadPSet(RhpPositive psetNumber, uint8_t readBackFlag) = 0;
    // 0 when the image loader took the request; the outcome arrives through the loader's callbacks.
    virtual int loadTMAFile(const OMString& path, uint8_t address) = 0;
    // Parameter and status reads.
    virtual int readStaticOrDynamicToolParameters(OMString& parametersText) = 0;
    virtual int readToolStatus() = 0;
    // Remote control, outputs, boot options and tasks.
    virtual int remoteControlPressTrigger() = 0;
    virtual int remoteControlPressTriggerFixture() = 0;
    virtual int remoteControlSelectMode(uint32_t mode) = 0;
    virtual int remoteControlSelectModeFixture(uint32_t mode) = 0;
    virtual int remoteControlUnpressTrigger() = 0;
    virtual int remoteControlUnpressTriggerFixture() = 0;
    virtual int setBootOptions(uint8_t option, uint32_t value) = 0;
    virtual void setInitialModeForRemoteControl() = 0;
    // pattern: a serialised AllLedsStatus.
    using TarnDeviceManagerSpecificationPkg::ITarnDeviceManager::setMultipleLeds;
    virtual void setMultipleLeds(RhpBinary& pattern) = 0;
    virtual int setToolOutputsControl(uint32_t outputs) = 0;
    virtual int startTask(uint32_t channel, uint8_t task) = 0;
    // Diagnostics.
    virtual int flushAllTraceAndLog() = 0;
    virtual int flushAllUsrInfo() = 0;
    virtual int getBatteryVoltage(RhpPositive& voltage) = 0;
    virtual int getGyroCalibrationStatus(RhpPositive& status, RhpPositive& progression) = 0;
    virtual int getLogsAfterMotorTuning(RhpBoolean erase, OMString& text) = 0;
    virtual int getStatusAfterMotorTuning(OMString& text) = 0;
    virtual int getTuningStatus(RhpPositive& status, RhpPositive& progression) = 0;
    virtual int getWirelessMode(bool& standalone) = 0;
    virtual int readADCDriver3(ADCDriver3BT& readings) = 0;
    virtual int readBatteryInfos(RhpPositive& type, RhpPositive& version, RhpPositive& soc, RhpPositive& soh) = 0;
    virtual int readBatterySerialNumber(OMString& serial) = 0;
    virtual int readCustomizedProtocol(UniqueIdentifier& identifier) = 0;
    virtual int readDisplayButtonsStatus(bool& button1, bool& button2, bool& button3, bool& button4, bool& button5,
                                         bool& button6, bool& button7)
        = 0;
    virtual int readRemovableAcccessoryParameters(uint16_t number, RemovableAccessory& accessory) = 0;
    virtual int readTraces(OMString* text) = 0;
    virtual int readTransducerTorque(RhpPositive& raw, RhpPositive& zeroPoint) = 0;
};

} // namespace BatteryToolTarnDeviceManagerSpecificationPkg
