// BatteryToolVELU: the library-side facade through which the docking-station connection reaches the battery tool
// behind a docking station. Each operation forwards to the battery tool device manager and answers its status
// unchanged; before the manager is known it logs "getItsIBatteryToolManager() is NULL" (or its row's variant) and
// answers the failure value of its result (1, false, 4 for a program selection, 0 for the session number). As
// the manager's callback it answers the identity reads from its fields, asks the manager the two questions and
// passes the tool's reports on to its report receiver, logging when that is not set.
// Abstract: init and INIT_Subscription belong to the concrete library object.
// Thread rule: no lock of its own; operations run on the caller's thread and the callbacks on the manager's and
// its sessions' threads. The two relations are written only while the library object is set up and torn down.
#pragma once

#include "base/Loggable.h"
#include "batterytool/IBatteryToolManagerCallBack.h"
#include "batterytool/IBTMachineForBatteryToolVELU.h"
#include "batterytool/IBatteryToolManager.h"
#include "batterytool/IBatteryToolVELU_Common.h"
#include "tumgr/IBatteryToolTuning.h"
#include "tumgr/IDeviceMgmtForVELU.h"
#include "tumgr/IFirmwareUpgrade.h"
#include "tumgr/IToolLedsActivation.h"

#include <cstdint>

class AllLedsStatus;
class TUConfigBT;

namespace BatteryToolVELU_Implementation {

class BatteryToolVELU : public Loggable,
                        public IDeviceMgmtForVELU,
                        public IToolLedsActivation,
                        public BatteryToolTarnDeviceManagerSpecificationPkg::IBatteryToolVELU_Common,
                        public IBatteryToolTuning,
                        public IFirmwareUpgrade,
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
    IBTMachineForBatteryToolVELU* getItsIBTMachineForBatteryToolVELU() const
    {
        return itsIBTMachineForBatteryToolVELU;
    }
    virtual void setItsIBTMachineForBatteryToolVELU(IBTMachineForBatteryToolVELU* receiver)
    {
        itsIBTMachineForBatteryToolVELU = receiver;
    }
    void setToolId(int32_t toolId) override { unitIndex = toolId; }
    virtual bool INIT_Subscription() = 0;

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
    int getIdentifier(OMString& identifier);
    bool isFormatNANDneeded();
    virtual int sendIdentifier(const OMString& identifier);
    virtual int sendInitSynchronisation(uint8_t address);
    virtual int sendSetComm(uint8_t address, uint32_t speed);
    virtual int sendSetWirelessMode(bool standalone);
    virtual int sendToolEvent(const OMList<Enum_BTToolEvent>& first, const OMList<Enum_BTToolEvent>& second);

    // ---- Tool LEDs -------------------------------------------------------------------------------------------
    using IToolLedsActivation::flashTool;
    using IToolLedsActivation::setLed;
    using IToolLedsActivation::setMultipleLeds;
    bool flashTool() override;
    virtual void flashTool(int selector, double frequency, int first, int second, int third);
    bool setLed(int32_t led, int32_t state) override;
    virtual void setLed(int unusedFirst, int led, int state, int value1, int value2, double unusedSixth,
                        int unusedSeventh);
    bool setMultipleLeds(uint32_t ledMask, int32_t state) override;
    virtual void setMultipleLeds(int unused, AllLedsStatus* pattern);

    // ---- Common battery-tool operations ----------------------------------------------------------------------
    int getBatteryLevel(uint32_t& level) override;
    int getBatteryVoltage(uint32_t& voltage) override;
    int32_t getSessionNumber() override;
    int getGyroCalibrationStatus(uint32_t& first, uint32_t& second) override;
    bool getMinimumAPIForFunctions(int& tightCodeVersion, int& liveResultVersion, int& tightCodeCount,
                                   int& gyroVersion) override;
    int getResetFactoryStatus(uint32_t& first, uint32_t& second) override;
    int getUsrInfo(UsrInfoBT& info) override;
    bool isAPIHandled(int apiVersion) override;
    int readAPListGUID(UniqueIdentifier& identifier) override;
    int readAPStatus(uint16_t& value1, UniqueIdentifier& identifier, uint16_t& value2, uint16_t& value3,
                     uint16_t& value4, uint16_t& value5) override;
    int readCustomizedProtocol(RhpBinary& content) override;
    int readLocalProgramListGUID(UniqueIdentifier& identifier) override;
    int readPSetFromLunetAdvanced(RhpPositive programNumber, Cycle*& program) override;
    int readPSetFromLunetAdvanced(RhpPositive programNumber, Cycle*& program, ToolParameters& tool,
                                  RunReverseParam*& runReverse) override;
    int readPSetListGUID(UniqueIdentifier& identifier) override;
    int readRAListGUID(UniqueIdentifier& identifier) override;
    int readRemovableAcccessoryParameters(RhpPositive accessoryNumber, RemovableAccessoryForBT& accessory) override;
    int readStaticOrDynamicToolParameters(OMString& parameters) override;
    int readTUParameter(TUConfig& config) override;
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
    int sendDeleteLocalProgram(RhpPositive programNumber) override;
    int sendDeletePSet(RhpPositive psetNumber) override;
    int sendDeleteRemovableAccessory(RhpPositive accessoryNumber) override;
    int sendDeleteTightCode(OMList<uint32_t>& tightCodes) override;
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
    int sendInitModeForRemoteControl() override;
    int sendLastCurveAck(UniqueIdentifier* identifier, bool curveFlagSet) override;
    int sendLocalProgramListGUID(UniqueIdentifier* identifier) override;
    int sendNewTightCode(IdentifierInfo& info) override;
    int sendPSet(Cycle* pset, RunReverseParam* runReverse, ToolParameters* toolParameters,
                 RemovableAccessoryForBT* accessory) override;
    int sendPSetForLunetAdvanced(Cycle* pset, RunReverseParam* runReverse, ToolParameters* toolParameters,
                                 RemovableAccessoryForBT* accessory, CheckReport* report,
                                 APSelectBT* selection) override;
    int sendPSetListGUID(UniqueIdentifier* identifier) override;
    int sendRAListGUID(UniqueIdentifier* identifier) override;
    int sendReadADCDriver3(RhpBinary& readings) override;
    int sendReadAPIVersion(OMString& apiVersionText, OMString& versionByteText) override;
    int sendReadAPList(APListBT& list) override;
    int sendReadCurve(bool kindFlag, Curve& curve, uint32_t value) override;
    int sendReadCurveCorrupted(bool kindFlag, bool acknowledge) override;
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
    int sendTUParameterForLunetAdvanced(TUConfig* config) override;
    int sendUpdateTime() override;
    int sendUsrInfo(UsrInfoBT* info) override;

    // ---- Tuning and maintenance ------------------------------------------------------------------------------
    using IBatteryToolTuning::isTighteningRunning;
    using IBatteryToolTuning::isToolRunning;
    using IBatteryToolTuning::readSupervisorStatus;
    bool enterMaintenanceMode() override;
    bool exitMaintenanceMode() override;
    bool getLogsAfterMotorTuning() override;
    bool getStatusAfterMotorTuning() override;
    bool getTuningStatus() override;
    bool isCalibrationRunning() override;
    bool isTighteningRunning() override;
    int isTighteningRunning(bool& running) override;
    bool isToolRunning() override;
    int isToolRunning(bool& running) override;
    bool readDisplayButtonsStatus() override;
    bool readSupervisorStatus() override;
    virtual int readSupervisorStatus(uint32_t& value1, uint32_t& value2);
    bool readTransducerTorque() override;
    bool selectScreenTestImage(int32_t image) override;
    bool sendCheckToolProtection() override;
    bool sendFormatNANDVersion() override;
    bool sendMotorCalibration() override;
    bool sendRemoteControlPressTrigger() override;
    bool sendRemoteControlSelectMode(int32_t mode) override;
    bool sendRemoteControlUnpressTrigger() override;
    bool sendSelectPsetInMaintenanceMode(int32_t pset) override;
    bool sendSetClearTighteningCounter() override;
    bool sendSetPlayMsg(int32_t message) override;
    bool sendSetPlaySound(int32_t sound) override;
    bool sendSetResetFactory() override;
    bool sendSetStartStopMotorTuning() override;
    bool sendSetToolEepromErase() override;
    bool sendSetToolProtection() override;
    bool sendSetTorqueCalibration() override;
    bool sendToolReboot() override;
    bool sendTorqueCheck() override;
    bool updateAllChecksum() override;

    // ---- Firmware upgrade ------------------------------------------------------------------------------------
    using IFirmwareUpgrade::readBank;
    using IFirmwareUpgrade::readCommInfo;
    using IFirmwareUpgrade::sendCheckTask;
    using IFirmwareUpgrade::sendGetBankInfo;
    using IFirmwareUpgrade::sendGetSync;
    using IFirmwareUpgrade::writeBank;
    bool readBank(int32_t bank) override;
    virtual int readBank(uint8_t address, uint8_t bank, uint32_t bankAddress, uint8_t count, uint8_t* out);
    bool readCommInfo() override;
    virtual int readCommInfo(uint8_t address, uint8_t type, uint8_t* out);
    bool sendCheckTask() override;
    virtual int sendCheckTask(uint8_t address, uint8_t bankId);
    bool sendGetBankInfo(int32_t bank) override;
    virtual int sendGetBankInfo(uint8_t address, uint32_t& info);
    bool sendGetModelVariant() override;
    bool sendGetSync() override;
    virtual int sendGetSync(uint8_t address);
    bool sendGoToAppMode() override;
    bool sendGoToBootMode() override;
    bool sendLoadTMAFile(const OMString& path) override;
    bool sendSetBootOptions(uint32_t options) override;
    bool sendStartTask() override;
    bool writeBank(int32_t bank) override;
    virtual int writeBank(uint32_t first, uint32_t bank, bool flag, const uint8_t* data);

    // ---- The manager's callbacks -----------------------------------------------------------------------------
    using IBatteryToolManagerCallBack::reportIdentifier;
    using IBatteryToolManagerCallBack::reportTMAStatus;
    void adviseToolParameterChanged(int first, int second) override;
    void reportTarnDeviceStatus(Enum_DeviceStatusType state, const OMString& text) override;
    void reportScannedBarcode(const OMString& /*barcode*/, bool /*flag*/) override {}
    void reportShuntCalibration(int32_t first, int32_t second, int32_t third, int32_t fourth,
                                int32_t fifth) override;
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
    void resetToolCommunication() override {}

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
    // An operation the manager does not offer: the no-manager answer before it is known, else a failure.
    int notOffered(const char* operation);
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
