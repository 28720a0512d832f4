// BatteryToolTarnDeviceManager: the device manager of one docking-station port. It takes over the battery tool
// device types from the generic device manager (0x8001 and 0x8003 tools, 0x8002 the tool's display, which is
// ignored), admits one tool per port (a second tool with another serial number is refused), holds that tool's
// session, follows the tool's status register and hands the client's operations on the tool to the session.
// Every other device type goes to TarnDeviceManager.
// Operations return 0 for success, 1 without a tool (or the operation's own failure), else the session's code
// unchanged; failures are logged, never thrown. Log records carry "[TU:<n>]BatteryToolTarnDeviceManager".
// Thread rule: operations run on the caller's thread (the client's, the stack's, the image loader's). managerLock
// (re-entrant) is held around every use of the session, for the whole session call; the status processing runs
// on the stack session's thread without it and keeps its own state apart (BTManagerToolStatus). The log history's
// lock (BTManagerCommErrorLog) guards only the history and is always taken last; sessionPointerLock only the
// session pointer, for the stack's disconnection notice, which must not wait for managerLock. The manager's own
// thread runs only its statechart (BTManagerStatechart).
#pragma once

#include "batterytool/BTManagerCommErrorLog.h"
#include "batterytool/BTManagerConnection.h"
#include "batterytool/BTManagerModes.h"
#include "batterytool/BTManagerReads.h"
#include "batterytool/BTManagerReconnection.h"
#include "batterytool/BTManagerRemoteControl.h"
#include "batterytool/BTManagerStatechart.h"
#include "batterytool/BTManagerTorqueCheck.h"
#include "batterytool/BTManagerToolStatus.h"
#include "batterytool/IBatteryToolManager.h"
#include "batterytool/IBatteryToolManagerCallBack.h"
#include "batterytool/IBatteryToolTarnDeviceManagerLogger.h"
#include "framework/OMList.h"
#include "framework/OMProtected.h"
#include "framework/OMReactive.h"
#include "framework/OMString.h"
#include "framework/OMThread.h"
#include "framework/ScopeOMProtected.h"
#include "tarn/ITarnSubscriptionCallback.h"
#include "tarn/OctetData.h"
#include "tarn/TarnDeviceManager.h"

#include <array>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <set>

class IEventLog;

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class BatteryToolManagerTarnSession;
class BatteryToolManagerTextCommandsAccess;

class BatteryToolTarnDeviceManager
    : public OMThread,
      public OMReactive,
      public TarnDeviceManagerImplementationPkg::TarnDeviceManager,
      public BatteryToolTarnDeviceManagerSpecificationPkg::IBatteryToolManager,
      public TarnStackSpecificationPkg::ITarnSubscriptionCallback,
      public BatteryToolTarnDeviceManagerSpecificationPkg::IBatteryToolTarnDeviceManagerLogger {
public:
    using IBatteryToolManagerCallBack = BatteryToolTarnDeviceManagerSpecificationPkg::IBatteryToolManagerCallBack;
    using ITarnSession = TarnStackSpecificationPkg::ITarnSession;
    using Session = BatteryToolManagerTarnSession;

    // The source name in the file field of every log record ("[TU:<n>]" in front).
    static constexpr const char* sourceName = "BatteryToolTarnDeviceManager";
    // Device types served here.
    static constexpr uint16_t typeBatteryTool = 0x8001;
    static constexpr uint16_t typeBatteryToolDisplay = 0x8002;
    static constexpr uint16_t typeBatteryToolOther = 0x8003;
    // Entries of the log history, and communication error counters.
    static constexpr int maxLogEntries = BTManagerCommErrorLog::maxEntries;
    static constexpr int commErrorCounterCount = BTManagerCommErrorLog::counterCount;
    // The reports of the connection and of the refused tool.
    static constexpr int32_t infoPortConflict = 61;
    // The status register's fields.
    static constexpr uint32_t triggerMask = 0x0381;
    static constexpr uint32_t batteryLevelMask = 0x3000;

    // The texts logged when an operation finds no session.
    enum MissingSessionText {
        missingA, // " itsBatteryToolManagerTarnSession is NULL !"
        missingB, // "itsBatteryToolManagerTarnSession is NULL !"
        missingC, // " itsBatteryToolManagerTarnSession is NULL ! no tool found !"
        missingD, // "No BatteryToolManagerTarnSession"
        missingE, // " itsBatteryToolManagerTarnSession is NULL ! "
        missingF // "itsBatteryToolManagerTarnSession is NULL"
    };
    static const char* missingSessionText(MissingSessionText variant);

    explicit BatteryToolTarnDeviceManager(unsigned tighteningUnitNumber);
    BatteryToolTarnDeviceManager(const BatteryToolTarnDeviceManager&) = delete;
    BatteryToolTarnDeviceManager& operator=(const BatteryToolTarnDeviceManager&) = delete;
    ~BatteryToolTarnDeviceManager() override;

    // ---- Set-up -----------------------------------------------------------------------------------------------
    using TarnDeviceManager::setupRelations;
    // Stores the four relations; registers the manager with the stack (logged when there is none); then the
    // 24 V status true.
    void setupRelations(IEventLog* eventLog, TarnStackSpecificationPkg::ITarnStack* stack,
                        SystemCLISpecificationPkg::ISystemCLI* registry,
                        TarnImageLoaderSpecificationPkg::ITarnImageLoader* imageLoader);
    void setupSystemCLI(int unused) override;
    int setXmlBTFolder(OMString& folder) override;
    // Ends the session (under the lock) and then the manager's own behaviour.
    void shutdown(bool unused) override;
    void setBatteryToolManagerCallBack(IBatteryToolManagerCallBack* callback) override;
    int spareOperation1(int32_t unused) override;
    int spareOperation2(int32_t unused) override;
    // "BatteryToolTarnDeviceManager" followed by the TU number.
    OMString getCliName() const;
    void set24VStatus(bool status) { itsToolStatus.set24VStatus(status); }
    // Serialises the live tool status for the client (" store error" when it cannot).
    void reportSpindleStatus() { itsToolStatus.reportSpindleStatus(); }

    // ---- Log history --------------------------------------------------------------------------------------------
    // "[hh:mm:ss] " and the text, appended; the oldest goes beyond 100 entries.
    void logToDeviceManager(OMString& text) override { itsCommErrorLog.add(text); }
    // A session let go (endSession, shutdown) is no longer waited for.
    void sessionGone(const void* session) override;
    OMList<OMString> getLogEntries() const { return itsCommErrorLog.entries(); }

    // ---- Connection and status ----------------------------------------------------------------------------------
    void processConnect(ITarnSession* session) override { itsConnection.processConnect(session); }
    void processDisconnect(ITarnSession* session) override { itsConnection.processDisconnect(session); }
    // The one-tool check (under the lock): false for a tool with another serial number than the docked one.
    bool isConnectionAllowed(ITarnSession* session) { return itsConnection.isConnectionAllowed(session); }
    void forceToolDisconnectConnect() override { itsConnection.forceToolDisconnectConnect(); }
    void forceDisconnectTool() override { itsConnection.forceDisconnectTool(); }
    void processBTStatus(ITarnSession* session, uint32_t statusRegister)
    {
        itsToolStatus.processBTStatus(session, statusRegister);
    }
    void checkTriggerStatus(uint32_t statusRegister, bool force)
    {
        itsToolStatus.checkTriggerStatus(statusRegister, force);
    }
    void checkTighteningStatus(uint32_t statusRegister, bool force)
    {
        itsToolStatus.checkTighteningStatus(statusRegister, force);
    }
    void checkBatteryLevelStatus(uint32_t statusRegister) { itsToolStatus.checkBatteryLevelStatus(statusRegister); }
    Enum_TighteningStatus convertBTStatusRegister2TighteningStatus(uint32_t bit)
    {
        return itsToolStatus.convertBTStatusRegister2TighteningStatus(bit);
    }
    int checkTask(uint8_t address, uint8_t task) override;
    int checkToolProtection() override;
    // Ends the current session (its reads give up at once) and forgets it.
    void deleteBatteryToolTarnSession();
    // Sets bit 0 of the tool's mutex word (the other bits as read).
    void lockBTBeforeSendingProgram() { itsModes.lockBTBeforeSendingProgram(); }

    // ---- Session callbacks ------------------------------------------------------------------------------------
    void commErrorCallback(int code) override;
    void setBDisconnectingCallback(bool disconnecting) override;
    void statusCallback(ITarnSession* session, uint32_t status) override;
    void backFromBootCallback(ITarnSession* session) override;
    void subscriptionCallback(ITarnSession* session, uint8_t reference, const uint16_t* words, uint16_t count) override;

    // ---- Forwarded operations -----------------------------------------------------------------------------------
    int deleteAP(RhpPositive apNumber) override;
    int deleteAllTightCode() override;
    int deleteCurves(uint8_t subKind, bool kindFlag, uint16_t count) override;
    int deleteLocalProgram(RhpPositive programNumber) override;
    int deletePSet(RhpPositive psetNumber) override;
    int deleteRemovableAccessory(RhpPositive accessoryNumber) override;
    int deleteTightCode(OMList<uint32_t>& tightCodes) override;
    int flushAllCurve(uint16_t count) override;
    int flushAllResult(uint16_t count) override;
    int getAPList(APListBT& list) override;
    int getAPListGUID(UniqueIdentifier& identifier) override;
    int getBankInfo(uint8_t address, uint32_t& info) override;
    int getBatteryLevel(uint32_t& level) override;
    int32_t getSessionNumber() override;
    int getCurrentGicLength(uint32_t& length) override;
    int getIdentifier(OMString& identifier) override;
    int getLocalProgramListGUID(UniqueIdentifier& identifier) override;
    int getMaxGicLength(uint32_t& length) override;
    bool getMbMaintenanceMode() override { return itsModes.getMbMaintenanceMode(); }
    bool getMinimumAPIForFunctions(int& tightCodeVersion, int& liveResultVersion, int& tightCodeCount,
                                   int& gyroVersion) override;
    int getModelVariant(uint8_t address, uint16_t& model, uint16_t& variant, uint8_t parameter) override;
    int getPSetFromLunetAdvanced(RhpPositive programNumber, Cycle*& program, ToolParameters& tool,
                                 RunReverseParam*& runReverse) override;
    int getPSetFromLunetAdvanced(RhpPositive programNumber, Cycle*& program) override;
    int getPSetList(PSetListBT& list) override;
    int getPSetListForCalibration(PSetBTForCalibrationList& list) override;
    int getPSetListGUID(UniqueIdentifier& identifier) override;
    int getRAListGUID(UniqueIdentifier& identifier) override;
    int getSelectedPset(PSetSelectBT& selection) override;
    int getStackSessionValue();
    int getSync(uint8_t address) override;
    int getToolContext(ToolContextBT& context) override;
    int getToolLock(ToolLocksBT& locks) override;
    int getToolMutex(uint32_t& mutex) override;
    int getUsrInfo(UsrInfoBT& info) override;
    bool isFormatNANDneeded() override;
    int readAPIVersion(OMString& apiVersionText, OMString& versionByteText) override
    {
        return itsReads.readAPIVersion(apiVersionText, versionByteText);
    }
    int readAPStatus(uint16_t& value1, UniqueIdentifier& identifier, uint16_t& value2, uint16_t& value3,
                     uint16_t& value4, uint16_t& value5) override;
    int readBank(uint8_t address, uint8_t bank, uint32_t bankAddress, uint8_t count, uint8_t* out) override;
    int readCommInfo(uint8_t address, uint8_t type, uint8_t* out) override;
    int readCurve(bool kindFlag, Curve& curve, uint32_t value) override;
    int readCurveCorrupted(bool kindFlag, bool acknowledge) override;
    int readResult(Result& result, uint32_t& corrupted, uint32_t index) override;
    int readResultCorrupted(uint32_t resultNumber) override;
    int readResultCount(uint32_t& uiNbResult, uint32_t& uiNbCurveOK, uint32_t& uiNbCurveKO, bool& bCurveByType,
                        uint32_t& uiNbTotalResult) override;
    int readSupervisorStatus(uint32_t& value1, uint32_t& value2) override;
    int readTUParameter(TUConfig& config) override;
    int readToolEvent(OMList<Enum_BTToolEvent>& first, OMList<Enum_BTToolEvent>& second, uint32_t& counter1,
                      uint32_t& counter2, uint32_t& counter3, bool& hasThirdCounter) override;
    int selectAP(APSelectBT* selection) override;
    int selectPSet(PSetSelectBT* selection) override;
    int selectScreenTestImage(uint32_t image) override;
    int sendCustomizedProtocol(uint16_t protocolWord, UniqueIdentifier* guid, RhpBinary* content) override;
    int sendRemovableAcccessoryParameters(RemovableAccessoryForBT* accessory) override;
    int sendUsrInfo(UsrInfoBT* info) override;
    int setAP(AssemblyProcess* process, bool inRam) override;
    int setAPListGUID(UniqueIdentifier* identifier) override;
    int setBatchAction(uint16_t action, uint16_t value) override;
    int setClearTighteningCounter(uint16_t value) override;
    int setCommSpeed(uint8_t address, uint32_t speed) override;
    int setCurveAck(UniqueIdentifier* identifier) override;
    int setCurveAckByIndex(int32_t curveIndex) override;
    int setFormatNAND(uint16_t value) override;
    int setLastCurveAck(UniqueIdentifier* identifier, bool curveFlagSet) override;
    int setLocalProgramListGUID(UniqueIdentifier* identifier) override;
    int setMaxGicLength(uint16_t length) override;
    int setNewTightCode(IdentifierInfo& info) override;
    int setPSet(Cycle* pset, RunReverseParam* runReverse, ToolParameters* toolParameters,
                RemovableAccessoryForBT* accessory) override;
    int setPSetForLunetAdvanced(Cycle* pset, RunReverseParam* runReverse, ToolParameters* toolParameters,
                                RemovableAccessoryForBT* accessory, CheckReport* report) override;
    int setPSetListGUID(UniqueIdentifier* identifier) override;
    int setPlayMsg(uint16_t value) override;
    int setPlaySound(uint16_t value) override;
    int setRAListGUID(UniqueIdentifier* identifier) override;
    int setResetFactory(uint16_t value) override;
    int setResultAck(UniqueIdentifier* identifier) override;
    int setStartAcknowledge(uint16_t first, uint16_t second) override;
    int setStartStopMotorTuning(bool start) override;
    int setTUParameter(TUConfig* config) override;
    int setToolEepromErase(uint16_t value) override;
    int setToolEvent(const OMList<Enum_BTToolEvent>& first, const OMList<Enum_BTToolEvent>& second) override;
    int setToolLock(ToolLocksBT* locks) override;
    int setToolMutex(uint16_t value) override;
    int setToolProtection() override;
    int setToolReboot() override;
    int setTorqueCalibration() override;
    int setWirelessMode(bool standalone) override;
    int startGyroCalibration() override;
    int startSubscription() override;
    int stopSubscription() override;
    int updateAllChecksum() override;
    int updateTime() override;
    int writeBank(uint32_t first, uint32_t bank, bool flag, const uint8_t* data) override;

    // ---- Device status ----------------------------------------------------------------------------------------
    int isTighteningRunning(bool& running) override { return itsReads.isTighteningRunning(running); }
    int isToolRunning(bool& running) override { return itsReads.isToolRunning(running); }
    int readToolTighteningCounter(uint32_t& tighteningCounter, uint32_t& partialCounter) override
    {
        return itsReads.readToolTighteningCounter(tighteningCounter, partialCounter);
    }

    // ---- Operations of the device manager interfaces served elsewhere ---------------------------------------
    void flashTool(int selector, double frequency, int first, int second, int third) override
    {
        itsModes.flashTool(selector, frequency, first, second, third);
    }
    void setLed(int first, int second, int third, int fourth) override
    {
        itsRemoteControl.setLed(first, second, third, fourth);
    }
    void setMultipleLeds(AllLedsStatus* leds) override { itsRemoteControl.setMultipleLeds(leds); }
    int setTorqueCheck(int identifier, int checkType, int skipAnalysis, int extra) override;
    void reportScannedBarcode(const OMString& barcode, bool flag) override;
    void reportTMAStatus(const TarnDeviceManagerSpecificationPkg::Enum_TMAStatus& status, int progress,
                         const TarnDeviceManagerSpecificationPkg::Enum_TMALoadError& error) override;
    void loadTMAFileBusy() override { itsModes.loadTMAFileBusy(); }
    void loadTMAFileFailure() override { itsModes.loadTMAFileFailure(); }
    void loadTMAFileProgress(int percent) override { itsModes.loadTMAFileProgress(percent); }
    void loadTMAFileSuccess() override { itsModes.loadTMAFileSuccess(); }
    OMString executeCommand(const std::vector<OMString>& arguments, void* context) override;
    OMString getHelp() override;

    // ---- Maintenance, legacy and calibration modes, boot and application modes, firmware load, program load ---------
    int activateLegacyMode(bool legacy) override { return itsModes.activateLegacyMode(legacy); }
    int enterMaintenanceMode(const OMList<uint32_t>& services, bool withLiveResult, bool fullMaintenance) override
    {
        return itsModes.enterMaintenanceMode(services, withLiveResult, fullMaintenance);
    }
    int exitMaintenanceMode() override { return itsModes.exitMaintenanceMode(); }
    int goToAppMode(uint8_t address) override { return itsModes.goToAppMode(address); }
    int goToBootMode(uint8_t address) override { return itsModes.goToBootMode(address); }
    bool isAPIHandled(int apiVersion) override;
    bool isCalibrationRunning() override { return itsModes.isCalibrationRunning(); }
    bool isInMaintenanceMode() override { return itsModes.getMbMaintenanceMode(); }
    int LoadPsetInCalibrationMode(RhpPositive psetNumber) override
    {
        return itsModes.LoadPsetInCalibrationMode(psetNumber);
    }
    int loadPSet(RhpPositive psetNumber, uint8_t readBackFlag) override
    {
        return itsModes.loadPSet(psetNumber, readBackFlag);
    }
    int loadTMAFile(const OMString& path, uint8_t address) override { return itsModes.loadTMAFile(path, address); }
    // The interface versions the manager serves: 1, 32 to 36 and 40 to 62.
    static bool isApiVersionSupported(uint32_t version);

    // ---- Parameter and status reads, parameter writes ---------------------------------------------------------------
    // The device-parameter operations serve the battery tool types 0x8001 and 0x8005 and hand every other type
    // to TarnDeviceManager. Their results: 0 done; 1 failure (no client callback, the client cannot tell whether
    // the tool runs, a refused or failed write); 2 no tool session; 4 the tool is running; 3 the whole parameter
    // set was written but the tool's reboot request failed (the new parameters are not active yet).
    static constexpr int resultNoToolSession = 2;
    static constexpr int resultRebootFailed = 3;
    static constexpr int resultToolRunning = 4;
    // The tool's parameters after a connection: all of them when the tool's signature differs from the one read
    // in full last (toolHistory then keeps the new pair), else the kept text reloaded and the values that change
    // during use read. On success the UWB tracker session follows the tool's accessory. 0, 2 without a session,
    // else the session's code (bToolParametersRead cleared, the motor data flagged invalid).
    int readStaticOrDynamicToolParameters(OMString& parametersText) override
    {
        return itsReads.readStaticOrDynamicToolParameters(parametersText);
    }
    // Reports every status of the status register again from a fresh read: 0, 1 without a tool, else the read's
    // code.
    int readToolStatus() override { return itsReads.readToolStatus(); }
    // flag is not used for the battery tool types.
    int readAllDeviceParameters(Enum_DeviceType deviceType, OMString& parameters, bool useHeldValues) override
    {
        return itsReads.readAllDeviceParameters(deviceType, parameters, useHeldValues);
    }
    int readDeviceParameter(Enum_DeviceType deviceType, const Enum_DeviceParameterId& id, OMString& value) override
    {
        return itsReads.readDeviceParameter(deviceType, id, value);
    }
    // The parameter set between the parameter-write lock of the tool and its reboot request, all under the lock.
    int writeAllDeviceParameters(Enum_DeviceType deviceType, const OMString& parameters) override
    {
        return itsReads.writeAllDeviceParameters(deviceType, parameters);
    }
    int writeDeviceParameter(Enum_DeviceType deviceType, const Enum_DeviceParameterId& id,
                             const OMString& value) override
    {
        return itsReads.writeDeviceParameter(deviceType, id, value);
    }
    // One named device data item of an idle tool into data (option is not used): 1 read, 0 on any failure.
    virtual int readDeviceAlpRefHandler(OMString name, OctetData& data, int option);

    // ---- Remote control, outputs, LEDs, boot options, tasks, reconnection, result wait, subscriptions ---------------
    int remoteControlPressTrigger() override { return itsRemoteControl.remoteControlPressTrigger(); }
    int remoteControlPressTriggerFixture() override { return itsRemoteControl.remoteControlPressTriggerFixture(); }
    int remoteControlSelectMode(uint32_t mode) override { return itsRemoteControl.remoteControlSelectMode(mode); }
    int remoteControlSelectModeFixture(uint32_t mode) override
    {
        return itsRemoteControl.remoteControlSelectModeFixture(mode);
    }
    int remoteControlUnpressTrigger() override { return itsRemoteControl.remoteControlUnpressTrigger(); }
    int remoteControlUnpressTriggerFixture() override { return itsRemoteControl.remoteControlUnpressTriggerFixture(); }
    int setBootOptions(uint8_t option, uint32_t value) override
    {
        return itsRemoteControl.setBootOptions(option, value);
    }
    using TarnDeviceManagerSpecificationPkg::ITarnDeviceManager::setMultipleLeds;
    void setMultipleLeds(RhpBinary& pattern) override { itsRemoteControl.setMultipleLeds(pattern); }
    int setToolOutputsControl(uint32_t outputs) override { return itsRemoteControl.setToolOutputsControl(outputs); }
    int startTask(uint32_t channel, uint8_t task) override { return itsRemoteControl.startTask(channel, task); }
    void reconnectTool() override { itsReconnection.reconnectTool(); }
    // Reads the tool's result count into the session and starts the session's result watch: 0, 1 without a
    // tool, else the count read's code.
    int startLoopWaitingForAResult() { return itsReconnection.startLoopWaitingForAResult(); }
    // The scanned identifier to the client (nothing without a client).
    void reportIdentifier(const OMString& identifier, bool flag);
    // No effect.
    void reportDeviceNotification(int32_t notification);
    void saveToolHistory();
    // Plain setters.
    void setECommSpeed(uint32_t speed) { eCommSpeed = speed; }
    void setMComErrors(const std::array<uint32_t, commErrorCounterCount>& counters)
    {
        itsCommErrorLog.setCounters(counters);
    }
    void setMbEndurancyMode(bool mode) { itsModes.setMbEnduranceMode(mode); }
    void setMbMaintenanceMode(bool mode) { itsModes.setMbMaintenanceMode(mode); }
    void setMbLiveResultMode(bool mode) { itsModes.setMbLiveResultSubscribed(mode); }
    // The statechart: topState 0 not started, 1 active; activeLeaf and activeSubState 0 none, 2 idle, 3 starting
    // (activeSubState 0 again once terminated).
    enum StatechartState : int32_t { stateNone = 0, stateActive = 1, stateIdle = 2, stateStarting = 3 };
    int32_t getTopState() const { return itsStatechart.getTopState(); }
    int32_t getActiveLeaf() const { return itsStatechart.getActiveLeaf(); }
    int32_t getActiveSubState() const { return itsStatechart.getActiveSubState(); }
    // The framework's end of the terminated behaviour: the manager belongs to its owner, so its thread ends in
    // shutdown (or the destructor), never by itself.
    void destroy() override { itsStatechart.destroy(); }

    // ---- Diagnostics forwards, torque check, communication errors and event log -------------------------------------
    int flushAllTraceAndLog() override;
    int flushAllUsrInfo() override;
    int getBatteryVoltage(RhpPositive& voltage) override;
    int getGyroCalibrationStatus(RhpPositive& status, RhpPositive& progression) override;
    int getLogsAfterMotorTuning(RhpBoolean erase, OMString& text) override;
    int getStatusAfterMotorTuning(OMString& text) override;
    int getTuningStatus(RhpPositive& status, RhpPositive& progression) override;
    int getWirelessMode(bool& standalone) override;
    int readADCDriver3(ADCDriver3BT& readings) override;
    int readBatteryInfos(RhpPositive& type, RhpPositive& version, RhpPositive& soc, RhpPositive& soh) override;
    int readBatterySerialNumber(OMString& serial) override;
    int readCustomizedProtocol(UniqueIdentifier& identifier) override;
    int readDisplayButtonsStatus(bool& button1, bool& button2, bool& button3, bool& button4, bool& button5,
                                 bool& button6, bool& button7) override;
    int readRemovableAcccessoryParameters(uint16_t number, RemovableAccessory& accessory) override;
    int readTraces(OMString* text) override;
    int readTransducerTorque(RhpPositive& raw, RhpPositive& zeroPoint) override;
    // The text of the communication error counters and times ("readComErr").
    OMString getCommErrorReport() const { return itsCommErrorLog.report(); }
    // Both times and every counter back to 0 ("resetComErr"); the answer text.
    OMString resetCommErrors() { return itsCommErrorLog.reset(); }
    // The event log, oldest first ("log").
    OMString getLogListing() const { return itsCommErrorLog.listing(); }

    // ---- The set-up for remote control through the text commands ----------------------------------------------------
    void setInitialModeForRemoteControl() override;

    // ---- Accessors (no lock) ------------------------------------------------------------------------------------
    bool isToolParametersRead() override { return bToolParametersRead; }
    int getDeviceManagerValue() override { return TarnDeviceManager::getDeviceManagerValue(); }
    uint32_t getECommSpeed() const { return eCommSpeed; }
    std::array<uint32_t, commErrorCounterCount> getTCommErrorCounters() const;
    bool getMbEnduranceMode() const { return itsModes.getMbEnduranceMode(); }
    bool getMbLiveResultSubscribed() const { return itsModes.getMbLiveResultSubscribed(); }
    bool isLiveResultSubscribed() const { return itsModes.getMbLiveResultSubscribed(); }
    int32_t getMDeviceIdConnectionNotAllowed() const { return itsConnection.getMDeviceIdConnectionNotAllowed(); }
    uint32_t getMuiSessionNb() const { return itsConnection.getMuiSessionNb(); }
    uint32_t getMuiStatusRegisterMask() const { return itsToolStatus.getMuiStatusRegisterMask(); }
    OMList<uint32_t> getMStatusRegisterTypes() const { return itsToolStatus.getMStatusRegisterTypes(); }
    const OMString& getSXmlBTFolder() const { return sXmlBTFolder; }
    VELUStatus getToolStatus() const { return itsToolStatus.getToolStatus(); }
    ToolError* getItsToolError() const { return ItsToolError; }
    BatteryToolManagerTarnSession* getItsBatteryToolManagerTarnSession() const;
    void setItsBatteryToolManagerTarnSession(BatteryToolManagerTarnSession* session);
    IBatteryToolManagerCallBack* getItsIBatteryToolManagerCallBack() const { return itsIBatteryToolManagerCallBack; }
    void setItsIBatteryToolManagerCallBack(IBatteryToolManagerCallBack* callback);
    void setMuiTestCrcCurveCount(uint32_t count) { muiTestCrcCurveCount = count; }
    void setMuiTestCrcResultCount(uint32_t count) { muiTestCrcResultCount = count; }
    void setBToolHasBadData(bool bad) { bToolHasBadData = bad; }

    // ---- Statechart -------------------------------------------------------------------------------------------
    bool startBehavior() override { return itsStatechart.startBehavior(); }
    void enterDefaultState() override { itsStatechart.enterDefaultState(); }
    TakeEventStatus processEvent() override { return itsStatechart.processEvent(); }

protected:
    // Makes the session object for a stack session (a test puts a recording session in its place).
    virtual BatteryToolManagerTarnSession* createSession(ITarnSession* session);
    // Waits for the sessions let go to have told their end (terminationWaitMs at most, logged): the destructor's
    // last step, and that of a derived class's destructor first, whose sessions' last call still reaches it.
    void waitForLetGoSessions();

private:
    // The text commands hold the manager lock around their session calls.
    friend class BatteryToolManagerTextCommandsAccess;
    // The parts of the manager work on its session, lock, client and records.
    friend class BTManagerConnection;
    friend class BTManagerModes;
    friend class BTManagerReads;
    friend class BTManagerReconnection;
    friend class BTManagerRemoteControl;
    friend class BTManagerStatechart;
    friend class BTManagerToolStatus;
    friend class BTManagerTorqueCheck;

    // The forwarding skeleton: 1 (or failure), the lock for the whole call, the session test, the call, the
    // row's text when there is no session.
    template <typename Call>
    int forward(const char* operation, MissingSessionText variant, Call call, int failure = 1,
                int line = __builtin_LINE());
    static OMString decimal(long long value);
    OMString logFileField() const;
    void logError(const char* function, const OMString& message, int line = __builtin_LINE()) const;
    void logWarning(const char* function, const OMString& message, int line = __builtin_LINE()) const;
    void eventLogError(const OMString& message) const;
    // The stack session's device type and id.
    static uint16_t typeOf(ITarnSession* session);
    static int32_t idOf(ITarnSession* session);
    // A new, started session for the stack session; null when none could be made.
    BatteryToolManagerTarnSession* startNewSession(ITarnSession* session);
    // Lets the session go: it ends and deletes itself on its own thread, and the manager is not deleted before.
    void endSession(BatteryToolManagerTarnSession* session);
    // The session ends on its own thread from now on; the manager's destructor waits for its end.
    void letGo(BatteryToolManagerTarnSession* session);
    // Under the lock, the call on the tool's stack session and its answer; 1 without a tool or stack session
    // (logged under the function's name).
    int onStackSession(const char* function, const std::function<int(ITarnSession&)>& call);
    // Replaces the session pointer under sessionPointerLock; the previous session.
    BatteryToolManagerTarnSession* takeSession(BatteryToolManagerTarnSession* replacement);

    uint32_t eCommSpeed = 2;
    OMString sXmlBTFolder;
    uint32_t muiTestCrcCurveCount = 0;
    uint32_t muiTestCrcResultCount = 0;
    BatteryToolManagerTarnSession* itsBatteryToolManagerTarnSession = nullptr;
    // Guards only the session pointer's changes (always made under managerLock too) against the disconnection
    // notice, which reads it without managerLock.
    mutable std::mutex sessionPointerLock;
    // The sessions let go that are still ending: they write to the manager until their destructor's last word
    // (sessionGone), so the manager's destructor waits for them (terminationWaitMs at most).
    std::mutex endingSessionsLock;
    std::condition_variable endingSessionsGone;
    std::set<const void*> endingSessions;
    IBatteryToolManagerCallBack* itsIBatteryToolManagerCallBack = nullptr;
    // The parts that own their state; each works on the manager through its friendship.
    BTManagerCommErrorLog itsCommErrorLog;
    BTManagerConnection itsConnection{*this};
    BTManagerModes itsModes{*this};
    BTManagerReads itsReads{*this};
    BTManagerRemoteControl itsRemoteControl{*this};
    BTManagerReconnection itsReconnection{*this};
    // The status processing's state and the live tool status, apart from the locked operations.
    BTManagerToolStatus itsToolStatus{*this};
    BTManagerTorqueCheck itsTorqueCheck{*this};
    BTManagerStatechart itsStatechart{*this};
};

// The parts of the manager forward through it too.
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

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
