// BatteryToolVELU: the library-side facade through which the docking-station connection reaches the battery tool
// behind a docking station. Each operation forwards to the battery tool device manager and answers its status
// unchanged; before the manager is known it logs "getItsIBatteryToolManager() is NULL" (or its row's variant) and
// answers the failure value of its result (1, false, 4 for a program selection, 0 for the session number). As
// the manager's callback it answers the identity reads from its fields, asks the manager the two questions and
// passes the tool's reports on to its report receiver, logging when that is not set.
// Abstract: init, INIT_Subscription and the firmware-load report belong to the concrete library object.
// Thread rule: no lock of its own; operations run on the caller's thread and the callbacks on the manager's and
// its sessions' threads. The two relations are written only while the library object is set up and torn down.
#pragma once

#include "base/Loggable.h"
#include "batterytool/IBatteryToolManagerCallBack.h"
#include "batterytool/IBTMachineForBatteryToolVELU.h"
#include "batterytool/IBatteryToolManager.h"
#include "batterytool/IBatteryToolVELU.h"

#include <cstdint>

class TUConfigBT;

namespace BatteryToolVELU_Implementation {

class BatteryToolVELU : public Loggable,
                        public BatteryToolVELU_Interface::IBatteryToolVELU,
                        public BatteryToolTarnDeviceManagerSpecificationPkg::IBatteryToolManagerCallBack {
public:
    using IBatteryToolManager = BatteryToolTarnDeviceManagerSpecificationPkg::IBatteryToolManager;

    BatteryToolVELU() = default;
    ~BatteryToolVELU() override;
    BatteryToolVELU(const BatteryToolVELU&) = delete;
    BatteryToolVELU& operator=(const BatteryToolVELU&) = delete;

    // ---- Relations and fields --------------------------------------------------------------------------------
    IBatteryToolManager* getItsIBatteryToolManager() const { return itsIBatteryToolManager; }
    void setItsIBatteryToolManager(IBatteryToolManager* manager) { itsIBatteryToolManager = manager; }
    IBTMachineForBatteryToolVELU* getItsIBTMachineForBatteryToolVELU() const { return itsIBTMachineForBatteryToolVELU; }
    void setItsIBTMachineForBatteryToolVELU(IBTMachineForBatteryToolVELU* receiver) override
    {
        itsIBTMachineForBatteryToolVELU = receiver;
    }
    void setToolId(int32_t toolId) override { unitIndex = toolId; }
    bool INIT_Subscription() override = 0;

    // ---- Device management -----------------------------------------------------------------------------------
    void forceDisconnectTool() override;
    void forceToolDisconnectConnect() override;
    int readAllDeviceParameters(Enum_DeviceType deviceType, OMString& parameters, bool useHeldValues) override;
    int readDeviceParameter(Enum_DeviceType deviceType, const Enum_DeviceParameterId& id, OMString& value) override;
    // Also the manager's callback: both ask the manager to re-announce the tool.
    void reconnectTool() override;
    int writeAllDeviceParameters(Enum_DeviceType deviceType, const OMString& parameters) override;
    int writeDeviceParameter(Enum_DeviceType deviceType, const Enum_DeviceParameterId& id,
                             const OMString& value) override;

    // ---- Own operations of the tool platform -----------------------------------------------------------------
    // Also the manager's callback, with no effect.
    void resetToolCommunication() override {}
    int sendInitSynchronisation(Enum_FixAddressType address) override;
    int sendRemoteControlPressTriggerFixture() override;
    int sendRemoteControlSelectModeFixture(Enum_BTRemoteControlMode& mode) override;
    int sendRemoteControlUnpressTriggerFixture() override;
    int sendSetComm(Enum_FixAddressType address, Enum_BTCommInfoType speed) override;
    int sendToolOutputsControl(uint32_t outputs) override;
    void spareOperation1(int32_t) override {}
    void spareOperation2(int32_t, int32_t) override {}

    // ---- Operations of the facade alone ----------------------------------------------------------------------
    virtual int activateLegacyMode(bool legacy);
    virtual int getIdentifier(OMString& identifier);
    bool isFormatNANDneeded();
    virtual int sendGetWirelessMode(bool& standalone);
    // Not used: logs "Not Used" and answers 1.
    virtual int sendIdentifier(const OMString& identifier);
    virtual int sendSetWirelessMode(bool standalone);
    virtual int sendToolEvent(const OMList<Enum_BTToolEvent>& first, const OMList<Enum_BTToolEvent>& second);

    // ---- Tool LEDs -------------------------------------------------------------------------------------------
    void flashTool(int selector, double frequency, int first, int second, int third) override;
    void setLed(int unusedFirst, int led, int state, int value1, int value2, double unusedSixth,
                int unusedSeventh) override;
    void setMultipleLeds(int unused, RhpBinary& pattern) override;

    // ---- Common battery-tool operations ----------------------------------------------------------------------
    int getBatteryLevel(uint32_t& level) override;
    int getBatteryVoltage(RhpPositive& voltage) override;
    int32_t getSessionNumber() override;
    int getGyroCalibrationStatus(RhpPositive& status, RhpPositive& progression) override;
    bool getMinimumAPIForFunctions(int& tightCodeVersion, int& liveResultVersion, int& tightCodeCount,
                                   int& gyroVersion) override;
    int getResetFactoryStatus(RhpPositive& status, RhpPositive& progression) override;
    int getUsrInfo(UsrInfoBT& info) override;
    bool isAPIHandled(Enum_BTAPIVersion apiVersion) override;
    int readAPListGUID(UniqueIdentifier& identifier) override;
    int readAPStatus(uint16_t& value1, UniqueIdentifier& identifier, uint16_t& value2, uint16_t& value3,
                     uint16_t& value4, uint16_t& value5) override;
    int readCustomizedProtocol(UniqueIdentifier& identifier) override;
    int readLocalProgramListGUID(UniqueIdentifier& identifier) override;
    int readPSetFromLunetAdvanced(RhpPositive programNumber, Cycle*& program) override;
    int readPSetFromLunetAdvanced(RhpPositive programNumber, Cycle*& program, ToolParameters& tool,
                                  RunReverseParam*& runReverse) override;
    int readPSetListGUID(UniqueIdentifier& identifier) override;
    int readRAListGUID(UniqueIdentifier& identifier) override;
    int readRemovableAcccessoryParameters(uint16_t accessoryNumber, RemovableAccessory& accessory) override;
    int readStaticOrDynamicToolParameters(OMString& parameters) override;
    int readTUParameter(TUConfig& config) override;
    // The tool's torque unit, sound, power saving and run-reverse mode into config; nothing else of it changes.
    int readTUParameterForLunetAdvanced(TUConfig& config) override;
    int readToolStatus() override;
    int sendAP(AssemblyProcess* process, bool inRam) override;
    int sendAPListGUID(UniqueIdentifier* identifier) override;
    int sendBatchAction(uint16_t action, uint16_t value) override;
    int sendCurveAck(UniqueIdentifier* identifier) override;
    int sendCurveAckByIndex(int32_t curveIndex) override;
    int sendCustomizedProtocol(uint16_t protocolWord, UniqueIdentifier* guid, RhpBinary* content) override;
    int sendDeleteAP(RhpPositive apNumber) override;
    int sendDeleteAllTightCode() override;
    int sendDeleteCurves(uint8_t subKind, bool kindFlag, uint16_t count) override;
    // A deleted program gives the program list a new identifier.
    int sendDeleteLocalProgram(RhpPositive programNumber) override;
    int sendDeletePSet(RhpPositive psetNumber) override;
    int sendDeleteRemovableAccessory(RhpPositive accessoryNumber) override;
    int sendDeleteTightCode(OMList<uint32_t>& tightCodes) override;
    // Flushes as many results as the tool holds.
    int sendFlushAllResult() override;
    int sendGetBatteryInfos(uint32_t& batteryType, uint32_t& batteryVersion, uint32_t& third,
                            uint32_t& fourth) override;
    int sendGetBatterySerialNumber(OMString& serialNumber) override;
    int sendGetResultCount(uint32_t& uiNbResult, uint32_t& uiNbCurveOK, uint32_t& uiNbCurveKO, bool& bCurveByType,
                           uint32_t& uiNbTotalResult) override;
    int sendGetSelectedPset(PSetSelectBT& selection) override;
    int sendGetToolContext(ToolContextBT& context) override;
    int sendGetToolEvent(OMList<Enum_BTToolEvent>& first, OMList<Enum_BTToolEvent>& second, uint32_t& counter1,
                         uint32_t& counter2, uint32_t& counter3, bool& hasThirdCounter) override;
    int sendGetToolLock(ToolLocksBT& locks) override;
    int sendGetToolMutex(uint32_t& mutex) override;
    void sendInitModeForRemoteControl() override;
    int sendLastCurveAck(UniqueIdentifier* identifier, bool curveFlagSet) override;
    int sendLocalProgramListGUID(UniqueIdentifier* identifier) override;
    int sendNewTightCode(IdentifierInfo& info) override;
    int sendPSet(Cycle* pset, RunReverseParam* runReverse, ToolParameters* toolParameters,
                 RemovableAccessoryForBT* accessory) override;
    // A written program gives the program list a new identifier.
    int sendPSetForLunetAdvanced(Cycle* pset, RunReverseParam* runReverse, ToolParameters* toolParameters,
                                 RemovableAccessoryForBT* accessory, CheckReport* report) override;
    int sendPSetListGUID(UniqueIdentifier* identifier) override;
    int sendRAListGUID(UniqueIdentifier* identifier) override;
    int sendReadADCDriver3(RhpInteger& seventh, RhpInteger& fourth) override;
    int sendReadAPIVersion(OMString& apiVersionText, OMString& versionByteText) override;
    int sendReadAPList(APListBT& list) override;
    int sendReadCurve(bool kindFlag, Curve& curve, uint32_t value) override;
    int sendReadCurveCorrupted(bool kindFlag, uint8_t acknowledge) override;
    int sendReadPSetList(PSetListBT& list) override;
    int sendReadPSetListForCalibration(PSetBTForCalibrationList& list) override;
    int sendReadResult(Result& result, uint32_t& corrupted, uint32_t index) override;
    int sendReadResultCorrupted(uint32_t resultNumber) override;
    int sendReadTraces(OMString* traces) override;
    int sendRemovableAcccessoryParameters(RemovableAccessoryForBT* accessory) override;
    int sendResultAck(UniqueIdentifier* identifier) override;
    int sendSelectAP(APSelectBT* selection) override;
    int sendSelectPSet(PSetSelectBT* selection) override;
    int sendSelectPsetInCalibrationMode(RhpPositive psetNumber) override;
    int sendSetToolLock(ToolLocksBT* locks) override;
    int sendSetToolMutex(uint16_t value) override;
    int sendStartAcknowledge(uint16_t first, uint16_t second) override;
    int sendStartGyroCalibration() override;
    int sendStartSubscription() override;
    int sendStopSubscription() override;
    int sendTUParameter(TUConfig* config) override;
    // The tool's own configuration written back with the caller's torque unit, sound, power saving and
    // run-reverse mode; 1 when any step fails.
    int sendTUParameterForLunetAdvanced(TUConfig* config) override;
    int sendUpdateTime() override;
    int sendUsrInfo(UsrInfoBT* info) override;

    // ---- Tuning and maintenance ------------------------------------------------------------------------------
    int enterMaintenanceMode(const OMList<Enum_BTMaintenanceService>& services, RhpBoolean withLiveResult) override;
    int exitMaintenanceMode() override;
    int getLogsAfterMotorTuning(RhpBoolean erase, OMString& text) override;
    int getStatusAfterMotorTuning(OMString& text) override;
    int getTuningStatus(RhpPositive& status, RhpPositive& progression) override;
    RhpBoolean isCalibrationRunning() override;
    // Both also the manager's callbacks.
    int isTighteningRunning(bool& running) override;
    int isToolRunning(bool& running) override;
    int readDisplayButtonsStatus(RhpBoolean& button1, RhpBoolean& button2, RhpBoolean& button3, RhpBoolean& button4,
                                 RhpBoolean& button5, RhpBoolean& button6, RhpBoolean& button7) override;
    int readSupervisorStatus(uint32_t& value1, uint32_t& value2) override;
    int readTransducerTorque(RhpPositive& raw, RhpPositive& zeroPoint) override;
    int selectScreenTestImage(RhpPositive image) override;
    int sendCheckToolProtection() override;
    int sendFormatNANDVersion(uint16_t value) override;
    int sendMotorCalibration() override;
    int sendRemoteControlPressTrigger() override;
    int sendRemoteControlSelectMode(const Enum_BTRemoteControlMode& mode) override;
    int sendRemoteControlUnpressTrigger() override;
    int sendSelectPsetInMaintenanceMode(RhpPositive psetNumber) override;
    int sendSetClearTighteningCounter(uint16_t value) override;
    int sendSetPlayMsg(uint16_t value) override;
    int sendSetPlaySound(uint16_t value) override;
    int sendSetResetFactory(uint16_t value) override;
    int sendSetStartStopMotorTuning(RhpBoolean start) override;
    int sendSetToolEepromErase(uint16_t value) override;
    int sendSetToolProtection() override;
    int sendSetTorqueCalibration() override;
    int sendToolReboot() override;
    // 0 when the tool passed its torque check, else 1.
    int sendTorqueCheck() override;
    int updateAllChecksum() override;

    // ---- Firmware upgrade ------------------------------------------------------------------------------------
    int readBank(const Enum_FixAddressType& address, const Enum_BTBankType& bank, const uint32_t& bankAddress,
                 const uint8_t& count, uint8_t* out) override;
    int readCommInfo(const Enum_FixAddressType& address, const Enum_BTCommInfoType& kind, uint8_t* out) override;
    int sendCheckTask(const Enum_FixAddressType& address, uint8_t bankId) override;
    int sendGetBankInfo(const Enum_FixAddressType& address, uint32_t& info) override;
    int sendGetModelVariant(const Enum_FixAddressType& address, uint16_t& model, uint16_t& variant,
                            const uint8_t& parameter) override;
    int sendGetSync(const Enum_FixAddressType& address) override;
    int sendGoToAppMode(const Enum_FixAddressType& address) override;
    int sendGoToBootMode(const Enum_FixAddressType& address) override;
    int sendLoadTMAFile(const OMString& path, const Enum_FixAddressType& address) override;
    int sendSetBootOptions(RhpBoolean option, const uint32_t& value) override;
    int sendStartTask(const Enum_FixAddressType& address, uint8_t task) override;
    int writeBank(const Enum_FixAddressType& address, const Enum_BTBankType& bank, const uint8_t& flag,
                  const uint8_t* data) override;

    // ---- The manager's callbacks -----------------------------------------------------------------------------
    // reportTMAStatus of the callback interface stays with the concrete library object.
    using IBatteryToolManagerCallBack::reportIdentifier;
    using IBatteryToolManagerCallBack::reportTMAStatus;
    void adviseToolParameterChanged(int first, int second) override;
    void reportTarnDeviceStatus(Enum_DeviceStatusType state, const OMString& text) override;
    void reportScannedBarcode(const OMString& /*barcode*/, bool /*flag*/) override {}
    void reportShuntCalibration(int32_t first, int32_t second, int32_t third, int32_t fourth, int32_t fifth) override;
    void reportToolError(ToolError& error) override;
    void reportToolTriggerStatus(uint16_t status) override;
    int32_t getTUNumber() override { return tuNumber; }
    int32_t getToolId() override { return unitIndex; }
    void reportAPSelect(APSelectBT& selection) override;
    virtual void reportIdentifier(const OMString& identifier, uint8_t failed);
    void reportPSetSelect(PSetSelectBT& selection) override;
    void reportSpindleStatus(RhpBinary& status) override;
    void reportStartAcknowledge(uint16_t first, uint16_t second) override;
    void reportStartCondition(uint16_t source, uint16_t& data) override;
    void reportSupervisorStatus(RhpBinary status) override;
    void reportTighteningStatus(Enum_TighteningStatus status, RhpBoolean flag) override;
    // Not used: logs "Not Used".
    virtual void reportTMAStatus(int32_t status, RhpPositive progress, int32_t error);
    void reportToolConnectionRestart() override;
    void reportToolContext(int32_t context) override;
    void reportToolEvent(OMList<Enum_BTToolEvent>& first, OMList<Enum_BTToolEvent>& second, uint32_t counter1,
                         uint32_t counter2, uint32_t counter3, bool hasThirdCounter) override;
    void reportToolEventCounters(uint32_t counter1, uint32_t counter2, uint32_t counter3,
                                 bool hasThirdCounter) override;
    void reportToolLock(ToolLocksBT& locks) override;
    void reportToolMutex(int32_t mutex) override;
    void reportUsrInfo(UsrInfoBT& info) override;
    void reportUsrInfo(int32_t& code, int32_t first, int32_t second, int32_t third, const OMString& text,
                       int32_t fourth) override;

protected:
    // The log texts of the missing relations.
    static constexpr const char* kNoManager = "getItsIBatteryToolManager() is NULL";
    static constexpr const char* kNoManagerReturned = "getItsIBatteryToolManager() returned NULL";
    static constexpr const char* kNoManagerAccessor = "itsIBatteryToolManager() is NULL";
    static constexpr const char* kNoReceiver = "getItsIBTMachineForBatteryToolVELU() returned NULL";
    static constexpr const char* kNoReceiverField = "itsIBTMachineForBatteryToolVELU is NULL";

    int32_t unitIndex = 0;
    int32_t tuNumber = 0;

private:
    // The forwarding pattern: the manager's answer, or the row's failure value after its record (none when the
    // row's message is null).
    template <typename Result, typename Call>
    Result forward(const char* operation, Result noManager, Call call, const char* message = kNoManager)
    {
        if (itsIBatteryToolManager)
            return call(*itsIBatteryToolManager);
        logMissing(operation, message);
        return noManager;
    }
    template <typename Call>
    void forwardVoid(const char* operation, Call call, const char* message = kNoManager)
    {
        callOrLog(itsIBatteryToolManager, operation, call, message);
    }
    // The three remote-control operations: 1 without manager or while the tool is not held for them.
    template <typename Call>
    int remoteControl(Call call)
    {
        if (!itsIBatteryToolManager || !itsIBatteryToolManager->isInMaintenanceMode())
            return 1;
        return call(*itsIBatteryToolManager);
    }
    // The report pattern: the receiver's call, or the record of its absence.
    template <typename Call>
    void report(const char* operation, Call call, const char* message = kNoReceiver)
    {
        callOrLog(itsIBTMachineForBatteryToolVELU, operation, call, message);
    }
    template <typename Target, typename Call>
    void callOrLog(Target* target, const char* operation, Call call, const char* message)
    {
        if (target)
            call(*target);
        else
            logMissing(operation, message);
    }
    void logMissing(const char* operation, const char* message);
    // The tool's own tightening-unit configuration with its battery-tool part (null after a logged failure).
    TUConfigBT* readToolTUConfig(TUConfig& tool, const char* operation, const char* noPartMessage);
    int refreshLocalProgramListGUID(int status);

    IBTMachineForBatteryToolVELU* itsIBTMachineForBatteryToolVELU = nullptr;
    IBatteryToolManager* itsIBatteryToolManager = nullptr;
};

} // namespace BatteryToolVELU_Implementation
