// CBerthConnection: the object of one docking station on one serial port: its thread brings up the station's
// library object and the worker of its serial-port thread, and it offers the operations on the battery tool behind
// the station to the discovery, the result transfer and the GUI.
// Thread rule: the tool operations run on their caller's thread and go through the library object, of which each
// holds a lease while it runs (the thread deletes the object only once no lease is left); the thread itself only
// runs its event loop.
#pragma once

#include "berth/BerthConnection.h"

#include "berth/BerthBootLoader.h"
#include "berth/BerthEnums.h"
#include "berth/BerthLibHandle.h"
#include "berth/BerthOperation.h"
#include "berth/BerthPortHandle.h"
#include "berth/BerthToolDisplay.h"
#include "berth/BerthToolParameters.h"
#include "berth/BerthToolResults.h"
#include "berth/BerthToolTuning.h"
#include "client/ClientEnums.h"
#include "framework/OMList.h"
#include "framework/OMString.h"
#include "framework/RhpTypes.h"
#include "toolframes/Enum_BTAPIVersion.h"
#include "tumgr/Enum_BTBankType.h"
#include "tumgr/Enum_BTBatteryType.h"
#include "tumgr/Enum_BTBatteryVersion.h"
#include "tumgr/Enum_BTCommInfoType.h"
#include "tumgr/Enum_BTMaintenanceService.h"
#include "tumgr/Enum_BTRemoteControlMode.h"
#include "tumgr/Enum_DeviceParameterId.h"
#include "tumgr/Enum_FixAddressType.h"
#include "utils/AppLog.h"

#include <QByteArray>
#include <QString>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <mutex>

class CBerthLib;
class CBerthSerialPortThread;
class CBerthWorker;
class CheckReport;
class Cycle;
class IBerthWarningPresenter;
class PSetBTForCalibrationList;
class RemovableAccessoryForBT;
class Result;
class RunReverseParam;
class SerialPort;
class ToolParameters;
class TUConfig;
class UniqueIdentifier;

class CBerthConnection : public QThread, public BerthConnection {
    Q_OBJECT

public:
    // ---- Construction, thread, library object, serial link control, status relay, the operation pattern
    // The port object is handed on to the serial thread, which closes and deletes it; a null port is created by
    // run(). Checks the device description folder and warns through the presenter when it is missing.
    CBerthConnection(QObject* pParent, const QString& sPortName, bool bProductionMode, SerialPort* pSerialPort,
                     Enum_DeviceType eDeviceType);
    ~CBerthConnection() override;
    CBerthConnection(const CBerthConnection&) = delete;
    CBerthConnection& operator=(const CBerthConnection&) = delete;

    // Who shows the connection's warnings (process-wide, may be null: then the warning is only logged).
    static void setWarningPresenter(IBerthWarningPresenter* pPresenter);
    static IBerthWarningPresenter* warningPresenter();

    // The device description folder: "tarn" in the program's read-only folder, else "tarn" beside the monitor program that the
    // launcher's key store names ("KelvoMonitor_path", either separator), else "/tarn".
    static QString getSXmlBTFolder();

    bool isConnectionInProgress() const;
    void setConnectionInProgress(bool bInProgress);
    // The worker's serial thread, null without a worker.
    CBerthSerialPortThread* getSerialPortThread() const;

    // Serial link control: each emits its signal, which run() forwarded to the worker.
    void ConnectSignal();
    void DisconnectSignal();
    // With bWait, sleeps the unregister wait on the calling thread afterwards.
    void UnregisterConnection(bool bWait);
    void ChangeSerialPort(const QString& portName);
    void SetProductionMode(bool bMode);

    // Whether the port opens read-write (closed again in both cases); sig_berthSerialComFailed when it does not.
    bool initSerialConnection(SerialPort* port, const QString& portName);
    // The library object's tool-connected flag; false without a library object.
    bool IsConnected();

    // ---- Members, for the other operations and the tests
    // For a test only: the object may be deleted as soon as this returns.
    CBerthLib* berthLib() const { return m_pBerthLib.peek(); }
    CBerthWorker* berthWorker() const;
    QString portName() const { return m_sPortName; }
    bool productionMode() const { return m_bProductionMode; }
    Enum_DeviceType deviceType() const { return m_eDeviceType; }
    ToolParameters* toolParameters() const { return itsParameters.toolParameters(); }
    bool isRestartPending() const { return m_bRestartPending; }
    void setRestartPending(bool bPending) { m_bRestartPending = bPending; }
    QString nandRelease() const { return itsTuning.nandRelease(); }
    QString eepromRelease() const { return itsTuning.eepromRelease(); }
    QByteArray mainBootLoaderVersion() const { return itsBootLoader.mainBootLoaderVersion(); }
    QByteArray displayBootLoaderVersion() const { return itsBootLoader.displayBootLoaderVersion(); }

    // ---- The operation pattern that every tool operation follows (BerthOperation)
    using OperationTexts = BerthOperation::Texts;
    // One tool operation over this connection's library object; sSignature is the operation's
    // __PRETTY_FUNCTION__. Never throws; runs on the caller's thread and takes no lock of the connection.
    template <typename Result, typename Call>
    Result runOperation(const char* sSignature, const OperationTexts& texts, Call call)
    {
        return itsOperation.run<Result>(sSignature, texts, call);
    }
    static void logOperationLine(Loggable::Level eLevel, const QByteArray& baShortName, const QString& sText)
    {
        BerthOperation::logLine(eLevel, baShortName, sText);
    }
    static QString trueFalse(bool bValue) { return BerthOperation::trueFalse(bValue); }
    static QByteArray shortName(const char* sSignature) { return BerthOperation::shortName(sSignature); }

    // ---- Boot, firmware, memory, tool-parameter, calibration and tuning operations (BerthToolTuning, and
    // BerthToolParameters for the data items and the parameter set)
    // Every operation below is one logged facade call (or a short sequence of them) through the library object;
    // without it each answers at once: -1 for int, 1 for a status, false, an empty text, or nothing.

    // ---- Boot mode and firmware
    // The board's name in log lines: "main board" (2), "display board" (10), else the decimal number.
    static QString getBoardName(Enum_FixAddressType eAddress) { return BerthOperation::boardName(eAddress); }
    int GoToBootMode(Enum_FixAddressType uiDeviceAddress) { return itsTuning.GoToBootMode(uiDeviceAddress); }
    // The display board's answer at once; the main board is sent back to its application after the exit-boot
    // delay of BerthTimings, whatever the display board answered.
    int ExitBootMode() { return itsTuning.ExitBootMode(); }
    // The facade's status itself (0 on success); the second value sent is always 0.
    int sendSetBootOptions(RhpBoolean bOption) { return itsTuning.sendSetBootOptions(bOption); }
    int sendGetSync(Enum_FixAddressType eAddress) { return itsTuning.sendGetSync(eAddress); }
    Enum_DeviceRwResult ReadBank(const Enum_FixAddressType& eAddress, const Enum_BTBankType& eBank,
                                 const uint32_t& uiBankAddress, const uint8_t& uiCount, uint8_t* pOut)
    {
        return itsTuning.ReadBank(eAddress, eBank, uiBankAddress, uiCount, pOut);
    }
    Enum_DeviceRwResult WriteBank(const Enum_FixAddressType& eAddress, const Enum_BTBankType& eBank,
                                  const uint8_t& uiFlag, const uint8_t* pData)
    {
        return itsTuning.WriteBank(eAddress, eBank, uiFlag, pData);
    }
    int RebootTool() { return itsTuning.RebootTool(); }
    // The facade's status itself (0 on success).
    int UpdateAllCheckSum() { return itsTuning.UpdateAllCheckSum(); }

    // ---- Interface version, result count, memories
    // The two version texts are only logged.
    Enum_DeviceRwResult ReadAPIVersion() { return itsTuning.ReadAPIVersion(); }
    RhpBoolean isAPIHandled(Enum_BTAPIVersion eVersion) { return itsTuning.isAPIHandled(eVersion); }
    Enum_DeviceRwResult getResultCount(RhpPositive& uiNbResult, RhpPositive& uiNbCurveOk, RhpPositive& uiNbCurveNOK,
                                       RhpBoolean& bCurveByType, RhpPositive& uiNbTotalResult)
    {
        return itsTuning.getResultCount(uiNbResult, uiNbCurveOk, uiNbCurveNOK, bCurveByType, uiNbTotalResult);
    }
    // Read into nandRelease() / eepromRelease(); on a failure the text read before stays.
    bool ReadNANDRelease() { return itsTuning.ReadNANDRelease(); }
    bool ReadEEPROMRelease() { return itsTuning.ReadEEPROMRelease(); }
    // Exact, case-sensitive comparison of the release read last with the reference.
    bool CheckNAND(const QString& sReference) { return itsTuning.CheckNAND(sReference); }
    bool CheckEEPROM(const QString& sReference) { return itsTuning.CheckEEPROM(sReference); }
    bool isFormatNANDneeded() { return itsTuning.isFormatNANDneeded(); }
    // Sends the sum of the result and curve counts as confirmation; nothing is sent when the count cannot be read
    // (its status is returned). -1 without a library object.
    Enum_DeviceRwResult FormatNAND() { return itsTuning.FormatNAND(); }
    // Tool data item 29 as a number; *pbError (may be null) stays true and 0 is returned when it cannot be read.
    int ReadTighteningCounter(bool* pbError) { return itsTuning.ReadTighteningCounter(pbError); }
    // Both send the tightening counter; nothing is sent when it cannot be read (EraseEEPROM takes -1,
    // ClearTighteningCounter only 0 and more).
    int EraseEEPROM() { return itsTuning.EraseEEPROM(); }
    int ClearTighteningCounter() { return itsTuning.ClearTighteningCounter(); }
    // As FormatNAND, with 1 without a library object; the reset's progress through getResetToFactoryStatus.
    Enum_DeviceRwResult sendResetToFactory() { return itsTuning.sendResetToFactory(); }
    Enum_DeviceRwResult getResetToFactoryStatus(RhpPositive& uiStatus, RhpPositive& uiProgression)
    {
        return itsTuning.getResetToFactoryStatus(uiStatus, uiProgression);
    }

    // ---- Data items and the parameter set
    // The item's text, empty on any failure; *pbOk (may be null) tells whether it was read.
    QString ReadToolParameter(Enum_DeviceParameterId id, bool* pbOk = nullptr)
    {
        return itsParameters.ReadToolParameter(id, pbOk);
    }
    // Discards the bytes waiting on the serial port, then writes the whole set; with bFlag the device stack
    // drops all its connections afterwards.
    int WriteAllToolParameters(OMString& buffer, bool bFlag)
    {
        return itsParameters.WriteAllToolParameters(buffer, bFlag);
    }
    // The buffer that RestoreToolParameters writes back.
    void setSavedToolParameters(const OMString& sBuffer) { itsParameters.setSavedToolParameters(sBuffer); }
    const OMString& savedToolParameters() const { return itsParameters.savedToolParameters(); }
    // -2 (nothing written) when the saved buffer is empty.
    int RestoreToolParameters() { return itsParameters.RestoreToolParameters(); }
    // Hands what was read to the library object's parameter parser whatever the read answered.
    int ReadAllToolParameters() { return itsParameters.ReadAllToolParameters(); }
    ToolParameters* GetToolParameters() { return itsParameters.GetToolParameters(); }
    QString GetToolModel() { return itsParameters.GetToolModel(); }

    // ---- Protection, tuning and calibration
    int SetToolProtection() { return itsTuning.SetToolProtection(); }
    bool CheckToolProtection() { return itsTuning.CheckToolProtection(); }
    int RunMotorTuning(bool bStart) { return itsTuning.RunMotorTuning(bStart); }
    int StopMotorTuning() { return itsTuning.StopMotorTuning(); }
    Enum_DeviceRwResult getTuningStatus(RhpPositive& uiStatus, RhpPositive& uiProgression)
    {
        return itsTuning.getTuningStatus(uiStatus, uiProgression);
    }
    Enum_DeviceRwResult getGyroCalibrationStatus(RhpPositive& uiStatus, RhpPositive& uiProgression)
    {
        return itsTuning.getGyroCalibrationStatus(uiStatus, uiProgression);
    }
    int SetTorqueCalibration() { return itsTuning.SetTorqueCalibration(); }
    int SetTorqueCheck() { return itsTuning.SetTorqueCheck(); }

    // ---- Battery, trigger, outputs and remote control
    Enum_DeviceRwResult sendGetBatteryInfos(Enum_BTBatteryType& eBatteryType, Enum_BTBatteryVersion& eBatteryVersion)
    {
        return itsTuning.sendGetBatteryInfos(eBatteryType, eBatteryVersion);
    }
    Enum_DeviceRwResult getBatteryLevel(RhpPositive& uiBatteryLevel) override
    {
        return itsTuning.getBatteryLevel(uiBatteryLevel);
    }
    Enum_DeviceRwResult getBatteryVoltage(RhpPositive& uiBatteryVoltage)
    {
        return itsTuning.getBatteryVoltage(uiBatteryVoltage);
    }
    // Only asks; the trigger states come back through the library object's reports.
    void ReadToolTriggerStatus() { itsTuning.ReadToolTriggerStatus(); }
    int DisplayMessage() { return itsTuning.DisplayMessage(); }
    int PlaySound(int iValue) { return itsTuning.PlaySound(iValue); }
    void SwitchOnLed(int iLed) { itsTuning.SwitchOnLed(iLed); }
    void SwitchOffLed(int iLed) { itsTuning.SwitchOffLed(iLed); }
    // Selects the mode, then presses the trigger whatever the selection answered; the trigger's status. The
    // tool must be in maintenance mode.
    Enum_DeviceRwResult StartRemoteControl(Enum_BTRemoteControlMode eMode)
    {
        return itsTuning.StartRemoteControl(eMode);
    }
    Enum_DeviceRwResult StartTask(Enum_FixAddressType eAddress, uint8_t uiTask)
    {
        return itsTuning.StartTask(eAddress, uiTask);
    }
    Enum_DeviceRwResult ReadADCDriver3(RhpInteger& iSeventh, RhpInteger& iFourth)
    {
        return itsTuning.ReadADCDriver3(iSeventh, iFourth);
    }
    Enum_DeviceRwResult ToolOutputsControl(int iValue) { return itsTuning.ToolOutputsControl(iValue); }

    // ---- Link restart and connection check; tool parameters and scanner (BerthToolParameters), program selection
    // Restarts the port's link: the thread started when it is not running, else the link unregistered (a
    // connected tool) or registered again iDelay ms later; then the connection check is armed.
    void restartBerthConnection(int iDelay);
    // Reads the tool's parameter set into the connection's parameters and emits sig_newToolParameters. 0, or -1
    // when the tool or the text fails; the parameters are then dropped (null).
    int ReadStaticOrDynamicToolParameters() { return itsParameters.ReadStaticOrDynamicToolParameters(); }
    // Writes one named data item (0, or -1) and mirrors the identification items into the parameters.
    int WriteToolParameter(Enum_DeviceParameterId id, QString value)
    {
        return itsParameters.WriteToolParameter(id, value);
    }
    // Sends a scanner configuration as the tool's tightening-unit parameters.
    void configureBCR(RhpBoolean bStartWithHandleTrigger, RhpBoolean bStartWithScanButton, RhpPositive uiMaxScanTime)
    {
        itsParameters.configureBCR(bStartWithHandleTrigger, bStartWithScanButton, uiMaxScanTime);
    }
    // Switches the barcode reader on; true when the tool reads it back as on.
    bool activateBCR() { return itsParameters.activateBCR(); }
    // Selects program id on the tool (-1 without a library object).
    Enum_DeviceRwResult SelectPSet(int id) { return itsResults.SelectPSet(id); }

    // ---- Result reads, maintenance mode, program operations (BerthToolResults)
    // A stored record that the tool flags as corrupted: ReadResult answers this instead of success, and the
    // result must not be kept.
    static constexpr Enum_DeviceRwResult DEVICE_RW_RESULT_CORRUPTED = BerthToolResults::DEVICE_RW_RESULT_CORRUPTED;
    // The highest stored-result index the tool can address (its indexes have 16 bits).
    static constexpr RhpPositive kMaxResultIndex = BerthToolResults::kMaxResultIndex;

    // The stored result at index (0 the oldest); with bLogCounts the tool's counters are read and logged first,
    // whatever that read answers. An index above kMaxResultIndex is refused with 1, nothing read.
    Enum_DeviceRwResult ReadResult(Result& result, RhpPositive index, bool bLogCounts)
    {
        return itsResults.ReadResult(result, index, bLogCounts);
    }
    Enum_DeviceRwResult enterMaintenanceMode(const OMList<Enum_BTMaintenanceService>& aServices)
    {
        return itsResults.enterMaintenanceMode(aServices);
    }
    // The services of the result transfer: no start, front or function trigger, no reverse or action buttons,
    // maintenance left at the tool's disconnection, no sleep mode.
    Enum_DeviceRwResult enterMaintenanceMode() override { return itsResults.enterMaintenanceMode(); }
    // After a successful exit, sleeps iDelayMs on the calling thread (when above 0).
    Enum_DeviceRwResult exitMaintenanceMode(int iDelayMs) override { return itsResults.exitMaintenanceMode(iDelayMs); }
    // The number of stored results; the curve counters are read and dropped.
    Enum_DeviceRwResult getResultCount(RhpPositive& uiCount) override;
    // ReadResult(result, iOffset, true); a negative offset is refused with 1.
    Enum_DeviceRwResult readResult(int iOffset, Result& result) override
    {
        return itsResults.readResult(iOffset, result);
    }

    Enum_BTPsetSelectRwResult sendSelectPsetInMaintenanceMode(RhpPositive psetId)
    {
        return itsResults.sendSelectPsetInMaintenanceMode(psetId);
    }
    Enum_BTPsetSelectRwResult sendSelectPsetInCalibrationMode(RhpPositive psetId)
    {
        return itsResults.sendSelectPsetInCalibrationMode(psetId);
    }
    Enum_DeviceRwResult sendPSet(Cycle& cycle, RunReverseParam& runReverse, ToolParameters& params,
                                 RemovableAccessoryForBT& accessory)
    {
        return itsResults.sendPSet(cycle, runReverse, params, accessory);
    }
    Enum_DeviceRwResult sendPSetForLunetAdvanced(Cycle& cycle, RunReverseParam& runReverse, ToolParameters& params,
                                                 RemovableAccessoryForBT& accessory, CheckReport& report)
    {
        return itsResults.sendPSetForLunetAdvanced(cycle, runReverse, params, accessory, report);
    }
    // On success the caller owns the new program in cycle; on failure cycle stays as the library left it.
    Enum_DeviceRwResult readPSetFromLunetAdvanced(RhpPositive programId, Cycle*& cycle)
    {
        return itsResults.readPSetFromLunetAdvanced(programId, cycle);
    }
    Enum_DeviceRwResult readPSetFromLunetAdvanced(RhpPositive programId, Cycle*& cycle, ToolParameters& params,
                                                  RunReverseParam*& runReverse)
    {
        return itsResults.readPSetFromLunetAdvanced(programId, cycle, params, runReverse);
    }
    Enum_DeviceRwResult deleteLocalProgram(RhpPositive programId) { return itsResults.deleteLocalProgram(programId); }
    Enum_DeviceRwResult deletePset(RhpPositive psetId) { return itsResults.deletePset(psetId); }
    Enum_DeviceRwResult readLocalProgramListGUID(UniqueIdentifier& guid)
    {
        return itsResults.readLocalProgramListGUID(guid);
    }
    Enum_DeviceRwResult readTUParameter(TUConfig& config) { return itsResults.readTUParameter(config); }
    Enum_DeviceRwResult readTUParameterForLunetAdvanced(TUConfig& config)
    {
        return itsResults.readTUParameterForLunetAdvanced(config);
    }
    Enum_DeviceRwResult sendTUParameter(TUConfig& config) { return itsResults.sendTUParameter(config); }
    Enum_DeviceRwResult sendTUParameterForLunetAdvanced(TUConfig& config)
    {
        return itsResults.sendTUParameterForLunetAdvanced(config);
    }
    Enum_DeviceRwResult flushAllResults() { return itsResults.flushAllResults(); }
    // Plain forwards, without log lines; 1 without a library object.
    int ReadResultCorrupted(uint32_t uiResultNumber) { return itsResults.ReadResultCorrupted(uiResultNumber); }
    int ReadPSetListForCalibration(PSetBTForCalibrationList& list)
    {
        return itsResults.ReadPSetListForCalibration(list);
    }

    // ---- Display, remote control, tuning diagnostics, device parameters (BerthToolDisplay); boot loader, boot
    // mode, link settings (BerthBootLoader)
    // Each is one call of the library object's facade on the caller's thread, answering its status (bool: true
    // on 0); without a library object nothing is called and the answer is the failure of its kind.
    // The seven buttons of the tool's display, in the facade's order.
    Enum_DeviceRwResult readDisplayButtonsStatus(RhpBoolean& bButton1, RhpBoolean& bButton2, RhpBoolean& bButton3,
                                                 RhpBoolean& bButton4, RhpBoolean& bButton5, RhpBoolean& bButton6,
                                                 RhpBoolean& bButton7)
    {
        return itsDisplay.readDisplayButtonsStatus(bButton1, bButton2, bButton3, bButton4, bButton5, bButton6,
                                                   bButton7);
    }
    Enum_DeviceRwResult selectScreenTestImage(RhpPositive uiImage) { return itsDisplay.selectScreenTestImage(uiImage); }
    // The remote-control calls reach the tool only while its maintenance mode allows remote control.
    Enum_DeviceRwResult sendRemoteControlSelectMode(Enum_BTRemoteControlMode& eMode)
    {
        return itsDisplay.sendRemoteControlSelectMode(eMode);
    }
    // Waits iDelayMs first when positive, then presses up to seven times, waiting the retry time after each
    // failure; the last failure's status when none worked.
    Enum_DeviceRwResult sendRemoteControlPressTrigger(int iDelayMs)
    {
        return itsDisplay.sendRemoteControlPressTrigger(iDelayMs);
    }
    // Waits iDelayMs first when positive; one call.
    Enum_DeviceRwResult sendRemoteControlUnpressTrigger(int iDelayMs)
    {
        return itsDisplay.sendRemoteControlUnpressTrigger(iDelayMs);
    }
    Enum_DeviceRwResult sendStartGyroCalibration() { return itsDisplay.sendStartGyroCalibration(); }
    Enum_DeviceRwResult sendReadADCDriver3(RhpInteger& iValue1, RhpInteger& iValue2)
    {
        return itsDisplay.sendReadADCDriver3(iValue1, iValue2);
    }
    Enum_DeviceRwResult readSupervisorStatus(uint32_t& uiStatus1, uint32_t& uiStatus2)
    {
        return itsDisplay.readSupervisorStatus(uiStatus1, uiStatus2);
    }
    // The first supervisor status word; -1 when it cannot be read.
    int GetMotorAlignResult() { return itsDisplay.GetMotorAlignResult(); }
    // The manager's text (UTF-8); the caller's text is kept when the read fails.
    bool getStatusAfterMotorTuning(QString& sStatus) { return itsDisplay.getStatusAfterMotorTuning(sStatus); }
    // bErase asks the tool to erase its trace buffer once read.
    bool getLogsAfterMotorTuning(RhpBoolean bErase, QString& sLogs)
    {
        return itsDisplay.getLogsAfterMotorTuning(bErase, sLogs);
    }
    bool readTransducerTorque(RhpPositive& uiValue1, RhpPositive& uiValue2)
    {
        return itsDisplay.readTransducerTorque(uiValue1, uiValue2);
    }
    Enum_DeviceRwResult sendSetWirelessMode(RhpBoolean bWireless) { return itsDisplay.sendSetWirelessMode(bWireless); }
    Enum_DeviceRwResult sendGetWirelessMode(RhpBoolean& bWireless) { return itsDisplay.sendGetWirelessMode(bWireless); }
    // The device's named parameters as text (the battery tool's with device type 0x8005).
    Enum_DeviceRwResult readAllDeviceParameters(Enum_DeviceType eType, OMString& sText, RhpBoolean bFlag)
    {
        return itsDisplay.readAllDeviceParameters(eType, sText, bFlag);
    }
    Enum_DeviceRwResult readDeviceParameter(Enum_DeviceType eType, const Enum_DeviceParameterId& eId, OMString& sText)
    {
        return itsDisplay.readDeviceParameter(eType, eId, sText);
    }
    // After the write the device stack drops all its connections, whatever the write's result.
    Enum_DeviceRwResult writeAllDeviceParameters(Enum_DeviceType eType, const OMString& sText)
    {
        return itsDisplay.writeAllDeviceParameters(eType, sText);
    }
    Enum_DeviceRwResult writeDeviceParameter(Enum_DeviceType eType, const Enum_DeviceParameterId& eId,
                                             const OMString& sText)
    {
        return itsDisplay.writeDeviceParameter(eType, eId, sText);
    }
    // The facade's answer as it is; no log line.
    int GetIdentifier(OMString& sIdentifier) { return itsDisplay.GetIdentifier(sIdentifier); }

    // The 8-byte communication-information block of a board (pBuffer holds 8 bytes).
    Enum_DeviceRwResult ReadCommInfo(Enum_FixAddressType eAddress, Enum_BTCommInfoType eKind, uint8_t* pBuffer)
    {
        return itsBootLoader.ReadCommInfo(eAddress, eKind, pBuffer);
    }
    // The board's boot-loader version bytes: three (short form) or six (long form); baVersion is left as it was
    // when the read fails.
    bool ReadBootLoaderVersion(Enum_FixAddressType eAddress, QByteArray& baVersion, bool bLongVersion)
    {
        return itsBootLoader.ReadBootLoaderVersion(eAddress, baVersion, bLongVersion);
    }
    // "%x.%x.%x" of the version last kept by CheckBootLoader for the main (2) or display (10) board; empty for
    // another address or fewer than three bytes.
    QString GetBootLoaderVersionText(Enum_FixAddressType eAddress)
    {
        return itsBootLoader.GetBootLoaderVersionText(eAddress);
    }
    // Sends the check only when the main board's boot loader is above 262 (0 without sending otherwise); 1 when
    // its version cannot be read.
    Enum_DeviceRwResult sendCheckTask(Enum_FixAddressType eAddress, RhpPositive uiBankId)
    {
        return itsBootLoader.sendCheckTask(eAddress, uiBankId);
    }
    // Reads and keeps both boot-loader versions and checks that the display board's fits the main board's (a
    // tool without display needs the main board's only). bMainBoardUnread stays true when that read fails.
    bool CheckBootLoader(bool& bMainBoardUnread) { return itsBootLoader.CheckBootLoader(bMainBoardUnread); }
    // Whether ten bytes of the display board's memory can be read.
    bool CheckDisplayBoard() { return itsBootLoader.CheckDisplayBoard(); }
    // "version.revision.build" of the tool's application, empty before the tool's parameters are read.
    QString GetApplicationVersion() { return itsParameters.GetApplicationVersion(); }
    void OpenSerialPort() { itsBootLoader.OpenSerialPort(); }
    // Raw link frames written on the serial port, not through the device stack: the go-to-boot frames of the
    // display board (bDisplayBoard) and of the main board, each followed by the settle wait. With
    // bDisconnectSignals the serial link is switched off meanwhile.
    void goFastToBootMode(bool bDisconnectSignals, bool bDisplayBoard)
    {
        itsBootLoader.goFastToBootMode(bDisconnectSignals, bDisplayBoard);
    }
    // Asks the main board for its communication information with a raw frame and looks, at most five times, for
    // the answer its boot loader gives; bGoFastToBoot sends the main board to boot at the first silent look. The
    // serial link is switched off meanwhile.
    bool IsBootModeActivated(bool bGoFastToBoot) { return itsBootLoader.IsBootModeActivated(bGoFastToBoot); }
    Enum_DeviceRwResult sendSetCommunicationSpeed(Enum_BTCommInfoType eSpeed)
    {
        return itsBootLoader.sendSetCommunicationSpeed(eSpeed);
    }
    Enum_DeviceRwResult sendInitSynchronisation() { return itsBootLoader.sendInitSynchronisation(); }

    // The version number of three boot-loader version bytes: their six lower-case hexadecimal digits read as a
    // decimal number (00 03 01 gives 301); 0 when the digits hold a letter.
    static int bootLoaderVersionNumber(const QByteArray& baVersion)
    {
        return BerthBootLoader::bootLoaderVersionNumber(baVersion);
    }

    // The connection ends for good when its thread ends (the program ends): no new connection follows on its
    // port, so the tool's sessions end without waiting out the tool's reset time. Without it they wait it out; set
    // while they do, they end without the rest of it. endsForGood tells whether it was told so.
    void setEndsForGood() { m_bEndsForGood.store(true); }
    bool endsForGood() const { return m_bEndsForGood.load(); }

protected:
    // The tool's parameters as a parameter read leaves them, for a connection whose thread does not run: owned
    // from here on, the former ones deleted.
    void adoptToolParameters(ToolParameters* pToolParameters) { itsParameters.adoptToolParameters(pToolParameters); }

public slots:
    // Starts the thread; sig_startedConnection follows after the started-connection delay.
    void startConnection();
    // Ends the event loop and waits for the thread, which deletes the worker and the library object.
    void stopConnection();
    void RegisterConnection();
    void SetPortName(QString sPortName);
    // Relays a device status to the discovery; a restart's tool-disconnected report registers the link again.
    void reportComPortStatus(int iStatus);
    void handleTmaStatus(int iStatus, int iProgress);
    void handleTighteningFinished();
    void RestartConnection();
    // Without an argument: the main board.
    int GoToAppMode(Enum_FixAddressType uiDeviceAddress
                    = TarnDeviceManagerSpecificationPkg::Enum_FIX_ADDRESS_BATTERY_TOOL)
    {
        return itsTuning.GoToAppMode(uiDeviceAddress);
    }
    // caBuffer is the firmware file's path; progress and end come through the library object's load reports.
    int DownloadTMAFile(const char* caBuffer, Enum_FixAddressType uiAddress)
    {
        return itsTuning.DownloadTMAFile(caBuffer, uiAddress);
    }
    // A device status of the library object: a tool's connection passes its reads first (0 when one fails),
    // a disconnection unregisters the link; the status is re-emitted as sig_berthTarnDeviceStatusReported.
    void handleTarnDeviceStatus(int iStatus);
    // One step of the connection check after a restart; gives up with sig_toolDisconnected and status 5.
    void checkBerthConnection();
    // The tool status after a reboot, then a parameter read; emits sig_setToolStatusAfterReboot.
    int getToolStatusAfterReboot();
    // One queued action: 1 parameter read, 2 boot mode, 3 firmware load (sParam1 the file, sParam2 the processor
    // address), 4 parameter file write (sParam1 the file; an unreadable or empty file writes nothing).
    void ProcessAction(int iAction, QString sParam1, QString sParam2);

signals:
    void sig_actionRequested(int iAction, QString sParam1, QString sParam2);
    void sig_berthConnected();
    void sig_berthSerialComFailed(QString sCom);
    void sig_berthTarnDeviceStatusReported(int status);
    void sig_berthSerialComStatusReported(int status, QString sPortName);
    void sig_berthStatusReported(int status, int uiProgress);
    void sig_berthTighteningFinished();
    void sig_berthTmaSucceeded();
    void sig_berthTmaError();
    void sig_berthToolMainTriggerPushed(bool bPushed);
    void sig_berthToolDirectionTriggerPushed(bool bPushed);
    void sig_newLog(QString sLog);
    void sig_newToolParameters();
    void sig_toolReconnected();
    void sig_connectSerialPort();
    void sig_disconnectSerialPort();
    void sig_registerConnection();
    void sig_unregisterConnection();
    void sig_toolDisconnected();
    void sig_changeSerialPort(QString sPortName);
    void sig_setToolStatusAfterReboot(int rwResult);
    void sig_stoppingConnection();
    void sig_stoppedConnection();
    void sig_startedConnection();

protected:
    // Adopts pBerthLib as the library object of a connection whose thread is not running (the tool operations
    // over a library object of the test's making); deleted with the connection or by the next adoption.
    void setBerthLib(CBerthLib* pBerthLib);

private:
    void run() override;
    // Steps of run(): the library object set up (false after its log line and sig_newLog), the worker started.
    bool prepareBerthLib(CBerthLib& berthLib);
    void startWorker(CBerthLib* pBerthLib);
    void releaseBerthLibAndWorker();

    // The library object, owned; every tool operation holds a lease of it while it runs.
    BerthLibHandle m_pBerthLib;
    CBerthWorker* m_pBerthWorker = nullptr;
    SerialPort* m_pSerialPort;
    // The port in use (the one held here, then the serial thread's, across port changes): the raw port steps
    // go through it, never to a port that its thread has deleted.
    BerthPortHandle m_portHandle;
    QString m_sPortName;
    bool m_bProductionMode;
    std::atomic<bool> m_bEndsForGood{false};
    Enum_DeviceType m_eDeviceType;
    bool m_bRestartPending = false;
    int m_iConnectionCheckCount = 0;
    bool m_bConnectionInProgress = false;
    // Guards the in-progress flag and the worker's pointer (a standard mutex: the thread checker sees its waits).
    mutable std::mutex m_mutex;

    // The parts that serve the tool operations, over the library object and the port above.
    BerthOperation itsOperation{m_pBerthLib};
    BerthToolParameters itsParameters;
    BerthToolTuning itsTuning;
    BerthToolResults itsResults{itsOperation};
    BerthToolDisplay itsDisplay{itsOperation};
    BerthBootLoader itsBootLoader;
};
