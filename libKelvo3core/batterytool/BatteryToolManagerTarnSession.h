// BatteryToolManagerTarnSession: the session of one connected battery tool, an active object with its own
// thread and event queue. The battery tool device manager creates one per connected tool and hands it every
// operation the application asks of the tool. The session identifies the tool's interface version, owns the frame
// adapter of that version, reads and writes the tool's named references through the reference handler and the
// stack session of the device (every read through readAlpReference, every write through writeAlpReference),
// decodes and builds the tool's records with the adapter and reports decoded items to the client callback.
// The operations of each kind are those of one part of the session, which keeps the state it uses and which the
// session forwards to: BTSessionReferenceChannel, BTSessionReads, BTSessionParameterReader,
// BTSessionParameterWriter, BTSessionPrograms, BTSessionCommands, BTSessionEvents and BTSessionDiagnostics. The
// session itself keeps the interface version and the frame adapter, the spindle-model attributes, the statechart
// and the log records.
// Operations return 0 for success or a positive status: 1 the session's own failure, 5 a program-loading failure
// or an index out of range, 7, 8, 9 and 12 passed through from the adapter (12 also for an operation the
// interface version does not handle), 21 a refused reference write. Failures are logged, never thrown.
// Thread rule: the operations run on the caller's thread, the device manager's, under the manager's lock; the
// session takes no lock of its own for them. Its own thread dispatches only its events (LED requests, the result
// watch, termination) and runs the destructor; it reaches the stack session too (the watch's reads and writes, the
// LED writes), under itsOwnEventLock, which leaveStackSession takes to wait for the event in hand before the stack
// session may go. The watch decodes with the frame adapter while the manager's thread may replace it: each
// operation decodes with the copy it took, which keeps that adapter alive until it lets the copy go.
// bDisconnecting may be set from any thread at any time. A reference read or write blocks while the stack session
// exchanges packets and sleeps between its attempts.
#pragma once

#include "framework/OMReactive.h"
#include "framework/OMThread.h"
#include "tarn/ToolManagerTarnSession.h"

#include "batterytool/BTSessionCommands.h"
#include "batterytool/BTSessionDiagnostics.h"
#include "batterytool/BTSessionEvents.h"
#include "batterytool/BTSessionParameterReader.h"
#include "batterytool/BTSessionParameterWriter.h"
#include "batterytool/BTSessionPrograms.h"
#include "batterytool/BTSessionReads.h"
#include "batterytool/BTSessionReferenceChannel.h"
#include "batterytool/IBatteryToolManagerCallBack.h"
#include "batterytool/IBatteryToolTarnDeviceManagerLogger.h"
#include "pset/SpindlePrgForBT.h"
#include "tarn/OctetData.h"
#include "toolparams/ToolProductionActionReport.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

class BatteryToolAPIAdapter;
class IOxfTimeout;
class MacStep;
class TimeMeasure;

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class BatteryToolManagerTarnSession : public OMThread,
                                      public OMReactive,
                                      public TarnDeviceManagerImplementationPkg::ToolManagerTarnSession {
public:
    // ---- Construction, attributes, interface version and frame adapter ----------------------------------------------
    using IBatteryToolManagerCallBack = BatteryToolTarnDeviceManagerSpecificationPkg::IBatteryToolManagerCallBack;
    using IBatteryToolTarnDeviceManagerLogger
        = BatteryToolTarnDeviceManagerSpecificationPkg::IBatteryToolTarnDeviceManagerLogger;

    // The source file name in the file field of every log record ("[TU:<n>]" in front).
    static constexpr const char* sourceName = "BatteryToolManagerTarnSession";
    // Flags of bArraySpindleStatus (the spindle states, index 25 without a name).
    static constexpr int spindleStatusCount = 26;
    // Maintenance alarms held per tool.
    static constexpr uint32_t maintenanceAlarmCount = 3;
    // Largest piece that readAlpReference asks of the reference handler at start-up.
    static constexpr uint32_t defaultMaxReadSize = BTSessionReferenceChannel::defaultMaxReadSize;
    // Attempts of one reference read or write.
    static constexpr int maxReferenceAttempts = 4;
    // Device address and length of the application version block.
    static constexpr uint8_t applicationVersionAddress = 201;
    static constexpr uint16_t applicationVersionWords = 8;
    // The native word written to "Debug" to reboot the tool.
    static constexpr uint16_t rebootWord = 0xBEAF;
    // Statuses of the write channel and of the session's operations.
    static constexpr uint8_t statusWriteRefused = 21;
    static constexpr int statusOk = 0;
    static constexpr int statusFailed = 1;
    static constexpr int statusNotHandled = 12;
    // Command words of "Command".
    enum CommandWord : uint16_t {
        commandMotorTuningStop = 0x0000,
        commandMotorTuningStart = 0x0001,
        commandTorqueCalibration = 0x0002,
        commandPlayMsg = 0x0004,
        commandPlaySound = 0x0008,
        commandResetFactory = 0x0010,
        commandClearTighteningCounter = 0x0100,
        commandTorqueCheck = 0x0200,
        commandToolProtection = 0x1000,
        commandGyroCalibration = 0x4000
    };
    // Kinds of the stored-data access requests ("AccessStoredData") and of the delete requests.
    enum StoredDataKind : uint16_t {
        kindReset = 0,
        kindAssemblyProcess = 65,
        kindCurveFlagClear = 66,
        kindCurveFlagSet = 67,
        kindLocalProgram = 68,
        kindRemovableAccessory = 70,
        kindTightCode = 73,
        kindListGUID = 77,
        kindPSet = 80,
        kindResult = 82,
        kindTraceAndLog = 84,
        kindUsrInfo = 85,
        kindFormatNAND = 88,
        kindEepromErase = 0xE1
    };

    // ---- Construction and teardown ----------------------------------------------------------------------------
    // Without callback, logger, stack session, measures or log lines.
    BatteryToolManagerTarnSession();
    // eventLog and session go to the tool session base with pollPeriod (the reference handler's checksum poll
    // period); the callback and the logger are not owned and may be null (logged); alpRefPath is the folder of
    // the reference description files; the last argument is not used.
    BatteryToolManagerTarnSession(IEventLog* eventLog,
                                  IBatteryToolTarnDeviceManagerLogger* pIBatteryToolTarnDeviceManagerLogger,
                                  IBatteryToolManagerCallBack* pIBatteryToolManagerCallBack,
                                  TarnStackSpecificationPkg::ITarnSession* session, int pollPeriod,
                                  const OMString& alpRefPath, void* unused);
    BatteryToolManagerTarnSession(const BatteryToolManagerTarnSession&) = delete;
    BatteryToolManagerTarnSession& operator=(const BatteryToolManagerTarnSession&) = delete;
    // Lets the frame adapter go; nothing else it refers to is owned.
    ~BatteryToolManagerTarnSession() override;
    // The attributes' initial values (the marker files of the dump folder, the spindle flags, the spindle program).
    void initAttributes();
    // All flags of bArraySpindleStatus false.
    void resetBArraySpindleStatus();
    // Creates the reference handler from the reference description file (the tool session base).
    void init() override;

    // ---- Interface version and frame adapter ------------------------------------------------------------------
    // Reads the application version block (8 words at address 201) straight from the stack session: fills the
    // tool identification's application version and mApplicationVersionLevel; apiVersion the interface version
    // (0 unsupported), subVersion the low byte of word 4 in hex. 0, or 1 without stack session or on a failed read.
    virtual int readAPIVersion(int& apiVersion, OMString& subVersion);
    // The level byte's two hex digits read as a decimal number for 0x31-0x36, 0x40-0x49, 0x50-0x59, 0x60-0x62;
    // 0 (logged "Unsupported API ") for any other byte.
    int convertAPIToEnum(uint8_t level);
    // Replaces the frame adapter by one for the version. The one replaced is deleted at once, unless an operation
    // still decodes with it (the result watch, on the session's thread): then when that operation lets it go.
    virtual void instanciateBatteryToolAPIAdapter(int apiVersion);
    // 36, 41, the tool's number of tight codes and 56; false (logged) without adapter.
    virtual bool getMinimumAPIForFunctions(int& tightCodeVersion, int& liveResultVersion, int& tightCodeCount,
                                           int& gyroVersion);
    // Three ERROR records: serial number, application version and FPGA version.
    void logToolInfo();
    // The frame adapter in use (null before the first), kept alive by the copy for as long as the caller holds it.
    std::shared_ptr<BatteryToolAPIAdapter> getItsBatteryToolAPIAdapter() const;

    // ---- Named references and the read pattern ----------------------------------------------------------------
    using ToolManagerTarnSession::readAlpReference;
    // byteCount bytes of the reference from byteOffset (both even; byteCount 0 the whole reference, offset 0),
    // in pieces of at most the read size, up to four attempts; the words put into the tool's order
    // (convertReferenceByteOrder). True when data holds the requested bytes; data is emptied by every attempt.
    virtual bool readAlpReference(const OMString& name, OctetData& data, uint16_t byteOffset, uint32_t byteCount);
    // The piece size of a read: uiMaxReadSize lowered to an even number, or (0) twice the current packet length
    // minus 8.
    uint32_t getReadPieceSize();
    // The stored-data read of the read pattern: the access request (kind, index), then readAlpReference (name,
    // data, 0, byteCount). 0 when data was read (no reset follows); else the failure is logged under operation
    // and the reset request sent: 1.
    int readStoredData(const char* operation, uint16_t kind, uint16_t index, const OMString& name, OctetData& data,
                       uint32_t byteCount = 0);
    // Boot-channel reads of the stack session: 0, or 1 (logged).
    virtual int readBank(uint8_t address, uint8_t bank, uint32_t bankAddress, uint8_t count, uint8_t* out);
    // out receives 8 bytes.
    virtual int readCommInfo(uint8_t address, uint8_t type, uint8_t* out);
    // The stack session's current packet length in words: 0, or 1 without a stack session.
    int getCurrentGicLength(uint32_t& length);
    // The device's largest packet length: 0, or 1 (length unchanged).
    int getMaxGicLength(uint32_t& length);
    // The stack session's request time-out and two zeros; unchanged without a stack session.
    void getTimeoutValues(uint32_t& timeout, uint32_t& second, uint32_t& third);

    // ---- Reference word order ---------------------------------------------------------------------------------
    // On a little-endian host swaps the bytes of every whole word unless the name is a numeric (host-word)
    // reference; nothing on a big-endian host. The same both ways (toWrite only tells the direction).
    void convertReferenceByteOrder(const OMString& name, OctetData& data, bool toWrite) const;
    // Whether the reference's words stay in host order (the names compare exactly).
    static bool isHostWordReference(const OMString& name);

    // ---- The write channel and simple commands ----------------------------------------------------------------
    using ToolManagerTarnSession::writeAlpReference;
    // Writes data (converted by convertReferenceByteOrder; an odd length padded with a zero byte) to the reference
    // from the even byte offset, length bytes (0 = the whole data), cut into pieces that fit one packet, up to
    // four attempts. 0 written; 21 refused (no handler or stack session, odd offset, beyond the reference, a name
    // the handler does not know, disconnecting); 50 written but its checksum group not updated; else the stack
    // session's status. Sets bParametersToRead first of all.
    virtual uint8_t writeAlpReference(const OMString& name, OctetData data, bool updateChecksum, uint16_t offset,
                                      uint32_t length);
    // One or two big-endian words to "Command".
    virtual uint8_t sendCommand(uint16_t command);
    uint8_t sendCommand(uint16_t command, uint16_t argument);
    // [kind][index], big-endian words, to "AccessStoredData" (kind 0, index 0: the reset request).
    uint8_t sendAccessStoredData(uint16_t kind, uint16_t index);
    // [kind][mode][index, big-endian] to "DeleteStoredData".
    uint8_t sendDeleteStoredData(uint8_t kind, uint8_t mode, uint16_t index);
    // One command each: 0, or 1 (logged).
    virtual int setPlayMsg(uint16_t value);
    virtual int setPlaySound(uint16_t value);
    virtual int setResetFactory(uint16_t value);
    virtual int setClearTighteningCounter(uint16_t value);
    virtual int setToolProtection();
    virtual int setTorqueCalibration();
    // The delete requests 0xE1 with modes 1 to 64: 0, or 1 at the first failure.
    virtual int setToolEepromErase(uint16_t value);
    // 0xBEAF to "Debug": 0, or 1 when the write failed.
    virtual int setToolReboot();
    int setCommSpeed(uint8_t address, uint32_t speed);
    // 0, or 1 without a stack session or when the stack session refuses the length.
    int setMaxGicLength(uint16_t length);
    void setTimeoutSession(uint32_t timeout);
    // Selects the bank and writes length bytes through the boot channel: 0, or 1 (logged).
    virtual int writeBank(uint32_t bank, uint8_t length, const uint8_t* data);
    // Queue an evActivateLed to the session's own thread (set an LED: kind 0; flash: kind 1).
    void setLed(int led, int state, int frequency, int dutyCycle) override;
    void flashTool(int led, double frequency, int count, int onTime, int offTime) override;
    // Queues evTerminate to the session's own thread.
    void requestTermination();
    // Before the stack session ends or the session is let go: sets bDisconnecting, waits until the session's own
    // thread has finished the event in hand, and from then on its events leave the stack session alone (the
    // result watch stops). From the session's own thread it does not wait (that event is the caller's).
    void leaveStackSession();
    // The text to the device manager's log history; nothing without a logger.
    void logToManager(const OMString& text);
    // The trigger equipment of the held parameters from bits 0 to 3.
    void setTriggerFlags(uint16_t flags);
    // The same four bits packed from the held parameters.
    uint16_t getTriggerConfigurationWord();

    // ---- Small operations -------------------------------------------------------------------------------------
    // The partial counter of maintenance alarm index of the held parameters; 0 for an index of 3 or more.
    uint32_t getToolPartialCounter(uint32_t index);
    // The four bytes at 4 x index as "%02X/%02X/%02X%02X" into text (empty when data is too short).
    void getBCDDate(const OctetData& data, uint32_t index, OMString& text) const;
    // The spindle-model attributes as text, one line each.
    OMString dumpSpindleState() const;
    // True when one of the first count bytes differs from value.
    bool isByteRangeDifferent(const uint8_t* bytes, uint8_t value, uint32_t count, bool unused) const;

    // ---- Log records ------------------------------------------------------------------------------------------
    // The file field "[TU:<mTUNumber>]BatteryToolManagerTarnSession".
    OMString getLogFileField() const;
    // One record under the operation's name, written when the process-wide level admits it; the line field is the
    // caller's line.
    void logError(const char* function, const OMString& message, int32_t line = __builtin_LINE()) const;
    void logWarning(const char* function, const OMString& message, int32_t line = __builtin_LINE()) const;

    // ---- Accessors --------------------------------------------------------------------------------------------
    bool getBDisconnecting() const { return bDisconnecting.load(); }
    void setBDisconnecting(bool value) { bDisconnecting.store(value); }
    bool getBParametersToRead() const { return bParametersToRead; }
    void setBParametersToRead(bool value) { bParametersToRead = value; }
    bool getBRemoteTriggerPressed() const { return bRemoteTriggerPressed.load(); }
    // A clear waits for a press of the result watch in hand.
    void setBRemoteTriggerPressed(bool value);
    int32_t getILastResultCount() const { return itsReads.getILastResultCount(); }
    void setILastResultCount(int32_t value) { itsReads.setILastResultCount(value); }
    OMString getMAlpRefPath() const { return mAlpRefPath; }
    void setMAlpRefPath(const OMString& value) { mAlpRefPath = value; }
    bool getBAcceptedForActionOnNok() const { return itsCommands.analysisState().bAcceptedForActionOnNok; }
    void setBAcceptedForActionOnNok(bool value) { itsCommands.analysisState().bAcceptedForActionOnNok = value; }
    // False for an index outside 0..25.
    bool getBArraySpindleStatus(int index) const;
    void setBArraySpindleStatus(int index, bool value);
    bool getBCheckToolVsPsetDone() const { return bCheckToolVsPsetDone; }
    void setBCheckToolVsPsetDone(bool value) { bCheckToolVsPsetDone = value; }
    bool getBCurveStarted() const { return itsCommands.analysisState().bCurveStarted; }
    void setBCurveStarted(bool value) { itsCommands.analysisState().bCurveStarted = value; }
    int32_t getIKeepOnlyLastCorruptedCurve() const { return itsReads.getIKeepOnlyLastCorruptedCurve(); }
    void setIKeepOnlyLastCorruptedCurve(int32_t value) { itsReads.setIKeepOnlyLastCorruptedCurve(value); }
    int32_t getIKeepOnlyLastCorruptedResult() const { return itsReads.getIKeepOnlyLastCorruptedResult(); }
    void setIKeepOnlyLastCorruptedResult(int32_t value) { itsReads.setIKeepOnlyLastCorruptedResult(value); }
    bool getBIsInvolved() const { return bIsInvolved; }
    void setBIsInvolved(bool value) { bIsInvolved = value; }
    bool getBPSetGenerated() const { return itsCommands.analysisState().bPSetGenerated; }
    void setBPSetGenerated(bool value) { itsCommands.analysisState().bPSetGenerated = value; }
    bool getBPrgFinished() const { return bPrgFinished; }
    void setBPrgFinished(bool value) { bPrgFinished = value; }
    bool getBPrgReport() const { return bPrgReport; }
    void setBPrgReport(bool value) { bPrgReport = value; }
    bool getBQuickStopState() const { return bQuickStopState; }
    void setBQuickStopState(bool value) { bQuickStopState = value; }
    bool getBRehitAdded() const { return itsCommands.analysisState().bRehitAdded; }
    void setBRehitAdded(bool value) { itsCommands.analysisState().bRehitAdded = value; }
    bool getBRunning() const { return bRunning; }
    void setBRunning(bool value) { bRunning = value; }
    bool getBSendingPSet() const { return bSendingPSet; }
    void setBSendingPSet(bool value) { bSendingPSet = value; }
    bool getBToolConnected() const { return bToolConnected; }
    void setBToolConnected(bool value) { bToolConnected = value; }
    bool getBDeviceStatusBit8() const { return bDeviceStatusBit8; }
    void setBDeviceStatusBit8(bool value) { bDeviceStatusBit8 = value; }
    bool getBTubeNut() const { return bTubeNut; }
    void setBTubeNut(bool value) { bTubeNut = value; }
    uint8_t getMApplicationVersionLevel() const { return mApplicationVersionLevel; }
    void setMApplicationVersionLevel(uint8_t value) { mApplicationVersionLevel = value; }
    uint8_t getApplicationVersionLevel() const { return mApplicationVersionLevel; }
    int32_t getICurrentStepIdent() const { return itsCommands.analysisState().iCurrentStepIdent; }
    void setICurrentStepIdent(int32_t value) { itsCommands.analysisState().iCurrentStepIdent = value; }
    int32_t getIMinStepIdent() const { return itsCommands.analysisState().iMinStepIdent; }
    void setIMinStepIdent(int32_t value) { itsCommands.analysisState().iMinStepIdent = value; }
    int32_t getIMaxStepIdent() const { return itsCommands.analysisState().iMaxStepIdent; }
    void setIMaxStepIdent(int32_t value) { itsCommands.analysisState().iMaxStepIdent = value; }
    int32_t getMSessionNumber() const { return mSessionNumber; }
    void setMSessionNumber(int32_t value) { mSessionNumber = value; }
    int32_t getMTUNumber() const { return mTUNumber; }
    void setMTUNumber(int32_t value) { mTUNumber = value; }
    int32_t getMToolId() const { return mToolId; }
    void setMToolId(int32_t value) { mToolId = value; }
    bool getBLiveResultMode() const { return bLiveResultMode; }
    void setBLiveResultMode(bool value) { bLiveResultMode = value; }
    bool getBLiveResultNotified() const { return bLiveResultNotified; }
    void setBLiveResultNotified(bool value) { bLiveResultNotified = value; }
    uint32_t getTCheckToolVsPset() const { return tCheckToolVsPset; }
    void setTCheckToolVsPset(uint32_t value) { tCheckToolVsPset = value; }
    int32_t getTPsetAnalysisResult() const { return itsCommands.getTPsetAnalysisResult(); }
    void setTPsetAnalysisResult(int32_t value) { itsCommands.setTPsetAnalysisResult(value); }
    uint32_t getUiMaxReadSize() const { return itsChannel.getUiMaxReadSize(); }
    void setUiMaxReadSize(uint32_t value) { itsChannel.setUiMaxReadSize(value); }
    uint32_t getUiCorruptedCurveCount() const { return itsReads.getUiCorruptedCurveCount(); }
    void setUiCorruptedCurveCount(uint32_t value) { itsReads.setUiCorruptedCurveCount(value); }
    uint32_t getUiSimulatedCurveCrcErrors() const { return itsReads.getUiSimulatedCurveCrcErrors(); }
    void setUiSimulatedCurveCrcErrors(uint32_t value) { itsReads.setUiSimulatedCurveCrcErrors(value); }
    uint32_t getUiCorruptedResultCount() const { return itsReads.getUiCorruptedResultCount(); }
    void setUiCorruptedResultCount(uint32_t value) { itsReads.setUiCorruptedResultCount(value); }
    uint32_t getUiSimulatedResultCrcErrors() const { return itsReads.getUiSimulatedResultCrcErrors(); }
    void setUiSimulatedResultCrcErrors(uint32_t value) { itsReads.setUiSimulatedResultCrcErrors(value); }
    int32_t getIDumpTimeStamp() const { return itsReads.getIDumpTimeStamp(); }
    void setIDumpTimeStamp(int32_t value) { itsReads.setIDumpTimeStamp(value); }
    IBatteryToolManagerCallBack* getItsIBatteryToolManagerCallBack() const { return itsIBatteryToolManagerCallBack; }
    void setItsIBatteryToolManagerCallBack(IBatteryToolManagerCallBack* value)
    {
        itsIBatteryToolManagerCallBack = value;
    }
    IBatteryToolTarnDeviceManagerLogger* getItsIBatteryToolTarnDeviceManagerLogger() const
    {
        return itsIBatteryToolTarnDeviceManagerLogger;
    }
    void setItsIBatteryToolTarnDeviceManagerLogger(IBatteryToolTarnDeviceManagerLogger* value)
    {
        itsIBatteryToolTarnDeviceManagerLogger = value;
    }
    MacStep* getItsCurrentMacStep() const { return itsCommands.analysisState().itsCurrentMacStep; }
    void setItsCurrentMacStep(MacStep* value) { itsCommands.analysisState().itsCurrentMacStep = value; }
    MacStep* getItsSecondMacStep() const { return itsCommands.getItsSecondMacStep(); }
    void setItsSecondMacStep(MacStep* value) { itsCommands.setItsSecondMacStep(value); }
    SpindlePrgForBT& getItsSpindlePrgForBT() { return itsCommands.getItsSpindlePrgForBT(); }
    ToolProductionActionReport& getItsToolProductionActionReport() { return itsToolProductionActionReport; }
    // The measures, by the order of their creation (null without a time-measurement manager).
    enum MeasureIndex {
        measureSetAP,
        measureSetPSet,
        measureDeleteAP,
        measureDeletePSet,
        measureFlushAllResult,
        measureGetToolLock,
        measureGetToolMutex,
        measureSetToolLock,
        measureSetToolMutex,
        measureReadCurve,
        measureSetCurveAck,
        measureReadResult,
        measureSetResultAck,
        measureSetStartAcknowledge,
        measureReadAllToolParameter,
        measureSynchroTime,
        measureCount
    };
    TimeMeasure* getTimeMeasure(MeasureIndex index) const;
    // TopStart / TopEnd of the measure when there is one.
    void startMeasure(MeasureIndex index) const;
    void endMeasure(MeasureIndex index) const;

    // ---- Device and supervisor status (numeric references, read as numbers) -----------------------------------
    // Word 0 of "DeviceStatus": 0, or 1 (logged) when the read fails or gives fewer than 2 bytes.
    virtual int readDeviceStatus(uint16_t& status);
    // Bit 15 (a tightening is running) and bit 11 (ready to run) of the device status; false when the read fails.
    bool isTighteningRunning();
    bool isToolReadyToRun();
    // value1 = word 0 + 65536 x word 1, value2 = word 2 & 0x1FFF of "SupervisorStatus" (at least 8 bytes): 0 or 1.
    virtual int readSupervisorStatus(uint32_t& value1, uint32_t& value2);
    // Bit 4 and bit 7 of the supervisor status value 1; false when the read fails.
    virtual bool isCalibrationRunning();
    bool isFormatNANDneeded();
    // Word index (0 to 42, else 5 without reading) of "SupervisorExtendedStatus" (at least 12 bytes): 0 or 1.
    virtual int readSupervisorExtendedStatus(int index, uint32_t& value);
    // The extended status value of index 22.
    int getBatteryLevel(uint32_t& level);
    // Notification of the supervisor status: 6 words (bytes in the tool's order) reported to the callback.
    void getSupervisorStatus(const uint8_t* data, uint16_t wordCount);

    // ---- Results ----------------------------------------------------------------------------------------------
    // The live result in live-result mode, else the stored result of the index (its low 16 bits are sent).
    virtual int readResult(Result& result, uint32_t& corrupted, uint32_t index);
    // Access request (82, index), the record's length word, the record, the adapter's check and decoding, the
    // completion from the tool's parameters; the reset request always follows once the relations are there.
    // The caller's result changes only on success; 9 while simulated CRC errors remain.
    virtual int readNANDResult(Result& result, uint32_t& corrupted, uint32_t index);
    // Whether "LiveResult" holds a decodable result with an action result (then given to the caller).
    virtual bool isThereALiveResult(Result& result);
    // The live result, then erased on the tool: 0, or 1 (also when the erase fails after the result was given).
    virtual int readLiveResult(Result& result);
    // The five counters of "ResultCount", decoded by the adapter: its status, or 1.
    virtual int readResultCount(uint32_t& uiNbResult, uint32_t& uiNbCurveOK, uint32_t& uiNbCurveKO, bool& bCurveByType,
                                uint32_t& uiNbTotalResult);
    // Notification of the result count: the counters (without the total) reported to the callback.
    void getResultCount(const uint8_t* data, uint16_t wordCount);
    // Notification of the live result: reports the counters (1, 0, 0, false) whatever it holds.
    void getLiveResult(const uint8_t* data, uint16_t wordCount);
    // One check of the result watch (printed on standard output); queues the end of the wait or an error.
    void checkResultProduction();
    // Whether the tool produced a result not yet announced; reports the end of the tightening program when so.
    bool hasAResultBeenProduced();
    // Deletes count stored results: 0, or 1.
    virtual int flushAllResult(uint16_t count);

    // ---- Curves -----------------------------------------------------------------------------------------------
    // The stored curve of the kind (flag set: 67, clear: 66) at index 0, decoded; the reset request always follows.
    virtual int readCurve(bool kindFlag, Curve& curve, uint32_t unused = 0);
    // Decodes a curve record (the tool id from the callback); a decoding error goes to the manager's history.
    int extractCurveAndNotify(const RhpBinary& record, Curve& curve);
    // Deletes count curves of kind 67: 0, or 1.
    virtual int flushAllCurve(uint16_t count);
    // Deletes count curves of the kind (flag set: 67, clear: 66) with the sub-kind: 0, or 1.
    virtual int deleteCurves(uint8_t subKind, bool kindFlag, uint16_t count);

    // ---- Unreadable records -----------------------------------------------------------------------------------
    // Dumps the stored result of index 0 and acknowledges resultNumber results: 0 when acknowledged, else 1.
    virtual int readResultCorrupted(uint32_t resultNumber);
    // Dumps the stored curve of the kind at index 0 and, when asked, acknowledges the kind's curves: 0 when
    // acknowledged, else 1 (also after a dump without acknowledgement).
    virtual int readCurveCorrupted(bool kindFlag, bool acknowledge);

    // ---- Remote trigger ---------------------------------------------------------------------------------------
    // Presses the trigger by remote control ("Mode": 0x0210, 950): 0, or 1.
    int remoteControlPressTrigger();
    // The result watch's press: written only while the pressed flag is still set, under the lock its clear takes,
    // so that no press of the watch reaches the tool after a release. 0 also when the flag was cleared (nothing
    // written), else 1.
    int pressRemoteTriggerWhilePressed();

    // ---- The tool's parameters --------------------------------------------------------------------------------
    // The held parameters as markup (root "ConfigFile"). When useHeldValues is false and the parameters must be
    // read again, both halves are read from the tool first; a failed read gives 1 (parameters unchanged, the
    // read-error flag set), and so does a set that cannot be written as markup; else 0.
    int readAllParameters(OMString& parameters, bool useHeldValues) override;
    // The full read of the base interface: readAllParametersFromBT.
    int readAllParameters() override;
    // Resets the held parameters and reads both halves; 0, or 1 when a half failed (logged).
    virtual int readAllParametersFromBT();
    // Reads the dynamic half (no reset), then the whole held set into parameters whatever the read gave;
    // the read's status.
    virtual int readDynamicToolParameters(OMString& parameters);
    // Resets the held parameters and loads them from the markup; 0, or 1 (logged) when it cannot be loaded.
    virtual int loadToolParameters(const OMString& parameters);
    // One parameter by its number as text: 0; 1 (value empty) for a failed read, a short reply or an unknown
    // number; 12 (value empty, nothing read) when the tool's interface version lacks it.
    virtual int readToolParameter(Enum_DeviceParameterId id, OMString& value);
    // The single-parameter read of the base interface: readToolParameter.
    int readParameter(int id, OMString& value) override;
    // The hex dump of the whole "EEPROMRevision" reference: 0, or 1 (signature unchanged).
    virtual int readToolSignature(OMString& signature);
    // The tightening-unit configuration stored in the tool: 1 without adapter or on a failed read (logged),
    // else the adapter's status.
    virtual int readTUParameter(TUConfig& config);
    // The tool context record: 1 without adapter or on a failed read (logged), else the adapter's status.
    int readToolContext(ToolContextBT& context);
    // The tightening counter (0 from a reply under 4 bytes): 0, or 1 (counter unchanged).
    virtual int readToolTighteningCounter(uint32_t& counter);

    // ---- Whole and single tool-parameter writes, checksum groups, reference file and tool clock ---------------------
    // Loads the markup into the held parameters, writes every parameter reference from them (no checksum
    // update) and then has the tool recompute its ten checksum groups. 0 when every record was built, written
    // and every group updated; else 1, the sequence going on to the end. Without reference handler or frame
    // adapter 1, nothing loaded or written.
    int writeAllParameters(const OMString& parametersMarkup) override;
    // Writes one parameter, given as text, to its reference with its checksum group updated, and on success
    // puts the value into the held parameters. 0 written; 1 failed or a number that is not handled; 3 a
    // parameter that is not written on its own; 12 one the interface version does not handle.
    virtual int writeToolParameter(Enum_DeviceParameterId parameterId, const OMString& value);
    int writeParameter(int id, const OMString& value) override;
    // The ten checksum groups in turn (a failed one logged, the next still updated): 0, or 1 when a group
    // failed or there is no reference handler.
    virtual int updateChecksum();
    // Names the reference description of the interface version in the reference-file folder.
    virtual void updateAlpRefXMLFile(int apiVersion);
    // Sets the tool's clock to the current time and reads it back: 0 when every write succeeded and the clock
    // read back shows the time set; else 1.
    virtual int updateTime();
    // Test aid: the clock whose time updateTime sets (seconds since 1970); the system time when none is set.
    void setToolClockSource(Clock clock) { itsParameterWriter.setToolClockSource(clock); }

    // ---- Program and assembly-process lists, selections and the PSet load ------------------------------------
    // The whole "PSetList" / "APList" / "PSetSelect" / "APSelect" / "APStatus" reference decoded into the
    // caller's object(s): the extract's status, or 1 (no adapter, failed read; logged).
    virtual int32_t getPSetList(PSetListBT& list);
    virtual int32_t getAPList(APListBT& list);
    int32_t readSelectedPset(PSetSelectBT& selection);
    int32_t readSelectedAP(APSelectBT& selection);
    // The AP status record in record order: value 1, the GUID, values 2 to 5.
    int32_t readAPStatus(uint16_t& value1, UniqueIdentifier& identifier, uint16_t& value2, uint16_t& value3,
                         uint16_t& value4, uint16_t& value5);
    // Selection notifications (the words in the tool's byte order): decoded and reported to the callback; a
    // notification that cannot be decoded is dropped (logged).
    virtual void getSelectPSet(const uint8_t* data, uint16_t wordCount);
    virtual void getSelectAP(const uint8_t* data, uint16_t wordCount);
    // Asks the tool by remote control to load the PSet: 0 when the request was written, else 5.
    virtual int32_t loadPSet(RhpPositive psetNumber);
    // The PSet the tool has loaded, into psetNumber (the request is built from its value on entry): 0, else 5.
    // Unless keepCalibrationNumber, a calibration number of a Lunet or LunetA tool is given back as the plain
    // PSet number.
    virtual int32_t getLoadedPSet(RhpPositive& psetNumber, bool keepCalibrationNumber);

    // ---- Stored-data access reads -----------------------------------------------------------------------------
    // A list GUID: 0 or the decoder's status; 12 (nothing sent) when the interface version has no such list
    // (the local-program list is always asked); 1 on failure (logged, reset request sent).
    virtual int32_t getAPListGUID(UniqueIdentifier& identifier);
    virtual int32_t getPSetListGUID(UniqueIdentifier& identifier);
    virtual int32_t getRAListGUID(UniqueIdentifier& identifier);
    virtual int32_t getLocalProgramListGUID(UniqueIdentifier& identifier);
    // The head of the stored PSet record (76 bytes of "PSet").
    virtual int32_t getPSetInfos(RhpPositive psetNumber, PSetBTInfos& infos);
    // A local program of a LunetA tool as a new Cycle the caller owns (program must be null on entry). The
    // four-argument form also gives its run-reverse settings, scaled with the tool's maximum speed: into the
    // caller's object, or (runReverse null) into a new one the caller then owns.
    virtual int32_t getPSetFromLunetAdvanced(RhpPositive programNumber, Cycle*& program, ToolParameters& tool,
                                             RunReverseParam*& runReverse);
    virtual int32_t getPSetFromLunetAdvanced(RhpPositive programNumber, Cycle*& program);

    // ---- Calibration-mode PSets -------------------------------------------------------------------------------
    // The PSets the tool's family offers for calibration: 0; 1 for a family without them; a failed read's status
    // (LunetCom tools).
    virtual int32_t getPSetListForCalibration(PSetBTForCalibrationList& list);
    // Loads the PSet in calibration mode (the family's numbering): 0 when the request was written, else 5.
    virtual int32_t LoadPsetInCalibrationMode(RhpPositive psetNumber);

    // ---- Deleting stored items --------------------------------------------------------------------------------
    // One delete request (the number's low 16 bits): 0, or 1 when it was not written.
    virtual int32_t deleteAP(RhpPositive apNumber);
    virtual int32_t deletePSet(RhpPositive psetNumber);
    virtual int32_t deleteLocalProgram(RhpPositive programNumber);
    virtual int32_t deleteRemovableAccessory(RhpPositive accessoryNumber);
    // Tight codes counted from 1, by the delete request or (interface versions 36 to 40) by clearing their slot:
    // 0; 12 when the version has no tight codes or a number is out of range; 1 on failure.
    virtual int32_t deleteTightCode(OMList<uint32_t>& tightCodes);
    int32_t deleteAllTightCode();

    // ---- List GUIDs and acknowledgements ----------------------------------------------------------------------
    // Writes a list GUID through the stored-data access: 0; 12 (nothing sent) when the interface version has no
    // such list; 1.
    virtual int32_t setAPListGUID(UniqueIdentifier* identifier);
    virtual int32_t setPSetListGUID(UniqueIdentifier* identifier);
    virtual int32_t setRAListGUID(UniqueIdentifier* identifier);
    virtual int32_t setLocalProgramListGUID(UniqueIdentifier* identifier);
    // Acknowledges a record to the tool by its GUID ("Result" / "Curve") or a curve by its index: 0, or 1.
    int32_t setResultAck(UniqueIdentifier* identifier);
    int32_t setCurveAck(UniqueIdentifier* identifier);
    int32_t setCurveAckByIndex(int32_t curveIndex);
    // The curve acknowledgement inside a stored-data access of the curve kind the flag chooses (set: 67).
    int32_t setLastCurveAck(UniqueIdentifier* identifier, bool curveFlagSet);

    // ---- Selections, modes and tool controls ------------------------------------------------------------------
    // Each builds its frame with the frame adapter of the tool's interface version and writes it to its
    // reference: 0 written, 1 failed (no adapter, not built, write failed; logged), or where said the build status
    // (12: the interface version has no such frame).
    virtual int selectAP(APSelectBT* selection);
    virtual int selectPSet(PSetSelectBT* selection);
    // The first 4 bytes of the frame to "Mode".
    virtual int selectRemoteControlMode(uint32_t mode);
    virtual int selectRemoteControlModeFixture(uint32_t mode);
    // 0, 1 or the build status.
    virtual int selectScreenTestImage(uint32_t image);
    // 12 without a message when the interface version has no legacy mode; else 0, 1 or the build status.
    virtual int setLegacyMode(bool legacy);
    virtual int setWirelessMode(bool standalone);
    // Sets the live-result mode (services holding 7) and clears the live-result flag first of all; entering
    // takes and drops a live result the tool may hold. 0, 1 or the build status.
    virtual int setMaintenanceMode(bool enter, const OMList<uint32_t>& services);
    virtual int setTUParameter(TUConfig* config);
    virtual int setToolEvent(const OMList<Enum_BTToolEvent>& first, const OMList<Enum_BTToolEvent>& second);
    // The frame is written only when built (1 for a value above 0xFFFF or an interface version without it).
    virtual int setToolOutputsControl(uint32_t outputs);
    // The lock frames in order; the first failed write ends it (those before stay written).
    virtual int setToolLock(ToolLocksBT* locks);
    // The format frames to "DeleteStoredData" in order; the first failed write ends it.
    virtual int setFormatNAND(uint16_t value);
    // The adapter only tells whether the interface version has the batch action; the two native words action
    // and value go to "BatchAction".
    virtual int setBatchAction(uint16_t action, uint16_t value);
    // The command word 1 (start) or 0 (stop) when the interface version has the frame: 0, 1 or the build status.
    virtual int setStartStopMotorTuning(bool start);
    // The command word 0x4000 when the interface version has the gyro calibration: 0, 1 or the build status.
    virtual int startGyroCalibration();
    // Native words to "StartAcknowledge" and "ToolMutex", inside their time measures; no adapter needed.
    virtual int setStartAcknowledge(uint16_t first, uint16_t second);
    virtual int setToolMutex(uint16_t value);

    // ---- Downloads ---------------------------------------------------------------------------------------------
    // The PSet converted for the tool, selected (80, its number), written to "PSet", selection closed:
    // 0, 1 or the PSet builder's code.
    virtual int setPSet(Cycle* pset, RunReverseParam* runReverse, ToolParameters* toolParameters,
                        RemovableAccessoryForBT* accessory);
    // The PSet as a local program (68, its number) to "AccessStoredData": 0, 1 or 12.
    virtual int setPSetForLunetAdvanced(Cycle* pset, RunReverseParam* runReverse, ToolParameters* toolParameters,
                                        RemovableAccessoryForBT* accessory, CheckReport* report);
    // Selected (65, its number), written to "AP", selection closed: 0 or 1.
    virtual int setAP(AssemblyProcess* process);
    // To "APInRAM", no selection: 0, 1 or the builder's code.
    virtual int setAPinRAM(AssemblyProcess* process);
    // The tight codes at the listed positions (number = position + 1), each selected (73, number - 1) and
    // written; one closing selection after them all. 0, 1, or 12 when a code cannot be stored (the others are
    // still written).
    virtual int setNewTightCode(IdentifierInfo& info);
    // Selected (70, its number; left selected) and written to "RAParameters": 0 or 1.
    int sendRemovableAcccessoryParameters(RemovableAccessoryForBT* accessory);
    int sendUsrInfo(UsrInfoBT* info);
    // 0, 1 or the builder's code (12: the interface version has no such record).
    int sendCustomizedProtocol(uint16_t protocolWord, UniqueIdentifier* guid, RhpBinary* content);

    // ---- Program conversion and analysis ----------------------------------------------------------------------
    // Fills the spindle program from a copy of the PSet (the caller's PSet is not changed); the tool parameters
    // given are not read (the session's own are). True when the program is ready; tPsetAnalysisResult keeps
    // the walk's code.
    virtual bool convertPSet(Cycle* pset, ToolParameters* toolParameters, RemovableAccessoryForBT* accessory);
    // The walk and its steps on the PSet given, which they change (see BTSessionPSetConversion): 1 done,
    // 0 go on, 3 end reached first, -2 a rotation step without the tool, -1 invalid.
    int psetAnalysisLoop(Cycle* pset);
    int psetAnalysisAddJog(Cycle* pset);
    int psetAnalysisCurrentMacStep(Cycle* pset);
    bool psetAnalysisIsLastStep(Cycle* pset);

    // ---- Tool events, locks, mutex, user information and protection -------------------------------------------
    // The reads: 0, 1 without the frame adapter or when the reference cannot be read, else the adapter's status.
    virtual int readToolEvent(OMList<Enum_BTToolEvent>& first, OMList<Enum_BTToolEvent>& second, uint32_t& counter1,
                              uint32_t& counter2, uint32_t& counter3, bool& hasThirdCounter);
    virtual int readToolLock(ToolLocksBT& locks);
    virtual int readUsrInfo(UsrInfoBT& info);
    // The first word of "ToolMutex" (bit 0 programs, bit 1 results, bit 2 curves): 0, or 1 (mutex 0) when the
    // reference cannot be read or holds under 2 bytes.
    virtual int getToolMutex(uint32_t& mutex);
    // Command 0x1000: 0 when the tool accepted it (its protection is present), else 1.
    virtual int checkToolProtection();
    // Notification handlers: data holds wordCount words, each word's high byte first. They decode with the frame
    // adapter and report to the callback; a failure drops the notification (logged).
    void getToolLock(const uint8_t* data, uint16_t wordCount);
    void getUsrInfo(const uint8_t* data, uint16_t wordCount);
    void getToolEventCounters(const uint8_t* data, uint16_t wordCount);
    void getToolEvent(const uint8_t* data, uint16_t wordCount);

    // ---- Scanned identifiers, start acknowledge and start condition --------------------------------------------
    // The identifier of "ReceiveFromScanEngine": 0, 1 without the frame adapter or when the read fails, else the
    // adapter's status (12 when the interface version has no identifier record).
    virtual int getIdentifier(OMString& identifier);
    // Reported also when decoding fails, flagged as failed.
    void getReceivedIdentifier(const uint8_t* data, uint16_t wordCount);
    // One word each; any other size is dropped (logged).
    void getStartAcknowledge(const uint8_t* data, uint16_t wordCount);
    void getStartCondition(const uint8_t* data, uint16_t wordCount);

    // ---- Subscriptions and event dispatch ---------------------------------------------------------------------
    // The standing subscriptions by the application-version level, in order: 0, or 1 at the first refused one
    // (the ones before it stay subscribed) or without a stack session.
    virtual int startSubscription(TarnStackSpecificationPkg::ITarnSubscriptionCallback* callback);
    virtual int stopSubscription();
    // The live result (reference 166, 11 words): 0; 1 without a stack session or frame adapter or when refused;
    // 12 when the interface version has no live result.
    virtual int startLiveResultSubscription(TarnStackSpecificationPkg::ITarnSubscriptionCallback* callback);
    virtual int stopLiveResultSubscription();
    // A notification of the tool: puts the count host-order words in place into the tool's byte order (high byte
    // first) and hands them to the reference's handler. An empty notification reaches no handler.
    virtual void subscriptionCallback(uint8_t reference, uint16_t* words, uint16_t count);

    // ---- LED requests (on the session's own thread) -----------------------------------------------------------
    // Kind 0: process_setLed (led, low and high half of value, phase); kind 1: process_flashTool (led, value as
    // the frequency, the three further values).
    void processLedActivation(uint32_t kind, uint32_t led, uint64_t value, uint32_t first, uint32_t second,
                              uint32_t third);
    // The LED's pattern into its slot of the table, then the table to "LEDpattern". An LED outside 0 to 10 is
    // refused (logged), the table left as it was.
    virtual void process_setLed(uint32_t led, uint32_t mode, uint32_t percentage, uint32_t phase);
    // One flash request to "FlashTool"; a frequency not above 0 sends nothing.
    virtual void process_flashTool(uint32_t led, double frequency, uint32_t dutyCycle, uint16_t repeat,
                                   uint16_t intensity);

    // ---- The statechart: idle, waiting for a result -----------------------------------------------------------
    enum ResultWatchState { watchNone = 0, watchIdle = 1, watchWaiting = 2 };
    // The adapter's function code of the live result.
    static constexpr uint32_t liveResultFunctionCode = 5;
    // Starts the statechart and, when it started, the session's thread.
    bool startBehavior() override;
    void enterDefaultState() override;
    TakeEventStatus processEvent() override;
    // Forgets the pending timeout when the framework frees it unseen (it came after the thread stopped taking
    // events).
    bool onTimeoutDestroyed(IOxfTimeout* timeout) override;
    ResultWatchState getResultWatchState() const { return watchState.load(); }

    // ---- Remote control through "Mode" ------------------------------------------------------------------------
    // Releases the trigger ("Mode": 0x0210, 0): 0, or 1. When a tightening was running, returns only once its
    // result has been found (or the session disconnects, or the wait's bound is reached).
    virtual int remoteControlUnpressTrigger();
    // The fixture's press and release ("Mode": 0x0610, 1 / 0): 0, or 1.
    virtual int remoteControlPressTriggerFixture();
    virtual int remoteControlUnpressTriggerFixture();
    // ---- Queries through "Mode" -------------------------------------------------------------------------------
    // The seven display-button flags (bits 4, 5, 6, 3, 2, 1, 0 of the answer's second word): 0, or 1.
    virtual int readDisplayButtonsStatus(bool& button1, bool& button2, bool& button3, bool& button4, bool& button5,
                                         bool& button6, bool& button7);
    // True: the tool works standalone; false: wireless. The extraction's status, or 1.
    virtual int getWirelessMode(bool& standalone);
    // ---- Stored records ---------------------------------------------------------------------------------------
    // The GUID of the tool's customized protocol (unchanged when it holds none): the adapter's status, or 1.
    virtual int readCustomizedProtocol(UniqueIdentifier& identifier);
    // The parameters of removable accessory number (access request 70): the adapter's status, or 1.
    virtual int readRemovableAcccessoryParameters(uint16_t number, RemovableAccessory& accessory);
    // ---- Motor tuning, gyro and shunt calibration -------------------------------------------------------------
    // Supervisor, maintenance-mode and display-button words as text: 0, or 1 (text unchanged).
    virtual int getStatusAfterMotorTuning(OMString& text);
    // The decoded trace buffer and its raw dump; erases the buffer when it records an error and erase is set.
    virtual int getLogsAfterMotorTuning(RhpBoolean erase, OMString& text);
    // The text of the 512 bytes of a trace buffer; errorEntry tells whether it holds an error entry.
    OMString decodeTraceBuffer(const uint8_t* buffer, bool& errorEntry);
    // Status and progression from "Command": 0, 1 or the adapter's status.
    virtual int getTuningStatus(RhpPositive& status, RhpPositive& progression);
    virtual int getGyroCalibrationStatus(RhpPositive& status, RhpPositive& progression);
    // Main transducer, then the second embedded one (0 without it): 0, or 1 (all 0).
    int getShuntCalibrationReport(int& first, int& second, int& third, int& fourth) override;
    // ---- Battery ----------------------------------------------------------------------------------------------
    // Type, version, SOC and SOH: 0, 1, 12 or the adapter's status.
    virtual int readBatteryInfos(RhpPositive& type, RhpPositive& version, RhpPositive& soc, RhpPositive& soh);
    // The battery's serial number through the SAP exchange: 0, 1, 12 or the adapter's status.
    virtual int readBatterySerialNumber(OMString& serial);
    // The supply measurement x 55 / 4096: 0, or 1 (voltage unchanged).
    virtual int getBatteryVoltage(RhpPositive& voltage);
    // ---- Version report, transducer, ADC, traces and flushes --------------------------------------------------
    // Appends the versions, error words, mutex, counters and selections: 0 when the version block was written.
    virtual int appendToolVersionReport(OMString* text);
    // Raw torque and zero point: 0, or 1 (unchanged).
    virtual int readTransducerTorque(RhpPositive& raw, RhpPositive& zeroPoint);
    // The driver ADC readings: 0, 1 or the adapter's status.
    virtual int readADCDriver3(ADCDriver3BT& readings);
    // Reads nothing: always 1 (the text emptied).
    virtual int readTraces(OMString* text);
    // The delete requests T and U: 0, or 1.
    virtual int flushAllTraceAndLog();
    virtual int flushAllUsrInfo();

private:
    void createTimeMeasures();
    void releaseTimeMeasures();

    std::atomic<bool> bDisconnecting{false};
    bool bParametersToRead = true;
    // Written by the manager on its caller's thread, read by the result watch on the session's thread; written,
    // and read for the watch's press, under itsRemoteTriggerLock.
    std::atomic<bool> bRemoteTriggerPressed{false};
    std::mutex itsRemoteTriggerLock;
    OMString mAlpRefPath;
    bool bArraySpindleStatus[spindleStatusCount] = {};
    bool bCheckToolVsPsetDone = false;
    bool bIsInvolved = false;
    bool bPrgFinished = false;
    bool bPrgReport = false;
    bool bQuickStopState = true;
    bool bRunning = false;
    bool bSendingPSet = false;
    bool bToolConnected = false;
    bool bDeviceStatusBit8 = false;
    bool bTubeNut = false;
    uint8_t mApplicationVersionLevel = 0;
    int32_t mSessionNumber = 0;
    int32_t mTUNumber = 0;
    int32_t mToolId = 0;
    bool bLiveResultMode = false;
    bool bLiveResultNotified = false;
    uint32_t tCheckToolVsPset = 0;
    // Spindle-model flags that nothing reads.
    bool bSpareFlags[4] = {};

    // Held by the session's own thread for each event it handles; leaveStackSession takes it to wait for the
    // event in hand. bStackSessionLeft is set under it.
    std::mutex itsOwnEventLock;
    bool bStackSessionLeft = false;
    // Read on the session's thread (the result watch) while the manager's thread replaces it: taken and replaced
    // under itsAdapterLock, and each reader's copy keeps the adapter it took.
    mutable std::mutex itsAdapterLock;
    std::shared_ptr<BatteryToolAPIAdapter> itsBatteryToolAPIAdapter;
    IBatteryToolManagerCallBack* itsIBatteryToolManagerCallBack = nullptr;
    IBatteryToolTarnDeviceManagerLogger* itsIBatteryToolTarnDeviceManagerLogger = nullptr;
    ToolProductionActionReport itsToolProductionActionReport;
    TimeMeasure* itsTimeMeasures[measureCount] = {};
    // The statechart's pending timeout (the result watch): armed and cleared by the statechart, forgotten when
    // freed unseen, cancelled by the destructor.
    IOxfTimeout* itsTimeout = nullptr;

    friend class BTSessionReferenceChannel;
    BTSessionReferenceChannel itsChannel{*this};

    friend class BTSessionReads;
    BTSessionReads itsReads{*this};

    friend class BTSessionParameterReader;
    BTSessionParameterReader itsParameterReader{*this};

    friend class BTSessionParameterWriter;
    BTSessionParameterWriter itsParameterWriter{*this};

    friend class BTSessionPrograms;
    BTSessionPrograms itsPrograms{*this};

    // The frame pattern: adapter check, build, trace, write (length 0 = whole), write-failure message with the
    // status. build answers whether the frame was built.
    int writeBuiltFrame(const char* function, const char* reference, uint32_t length, const char* trace,
                        const char* buildFailure, const char* writeFailure,
                        const std::function<bool(BatteryToolAPIAdapter&, RhpBinary&)>& build);
    // The frame adapter, or null after "itsBatteryToolAPIAdapter is NULL" logged under function: every part's
    // check of the adapter.
    std::shared_ptr<BatteryToolAPIAdapter> checkedAdapter(const char* function) const;
    friend class BTSessionCommands;
    BTSessionCommands itsCommands{*this};

    // The handlers of the status, result and selection notifications (22, 158, 161, 162, 166).
    virtual void forwardNotification(uint8_t reference, const uint8_t* data, uint16_t wordCount);
    // Tells the tool the events it is to report (before the tool-event subscription).
    virtual int announceToolEvents(const OMList<Enum_BTToolEvent>& first, const OMList<Enum_BTToolEvent>& second);
    void armResultWatch();
    // One result check of the watch.
    virtual void checkForResult();

    std::atomic<ResultWatchState> watchState{watchNone};
    // The composite state (1 while the behaviour runs).
    int32_t rootState_active = 0;
    friend class BTSessionEvents;
    BTSessionEvents itsEvents{*this};

    friend class BTSessionDiagnostics;
    BTSessionDiagnostics itsDiagnostics{*this};
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
