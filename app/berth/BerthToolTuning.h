// BerthToolTuning: the docking-station connection's boot, firmware, memory, calibration, tuning, battery and
// remote-control operations on the tool, and the two memory releases that the connection reads of each new tool.
// Every operation is one logged facade call (or a short sequence of them) through the library object; without it
// each answers at once: -1 for int, 1 for a status, false, an empty text, or nothing.
// Thread rule: the operations run on their caller's thread; the releases are read and written by the caller of the
// operations that name them (the connection's thread when a tool connects).
#pragma once

#include "berth/BerthEnums.h"
#include "berth/BerthOperation.h"
#include "framework/RhpTypes.h"
#include "toolframes/Enum_BTAPIVersion.h"
#include "tumgr/Enum_BTBankType.h"
#include "tumgr/Enum_BTBatteryType.h"
#include "tumgr/Enum_BTBatteryVersion.h"
#include "tumgr/Enum_BTRemoteControlMode.h"
#include "tumgr/Enum_DeviceParameterId.h"
#include "tumgr/Enum_FixAddressType.h"

#include <QString>

#include <cstdint>

class BerthToolParameters;
class QObject;

class BerthToolTuning {
public:
    // pTimerContext is the object on whose thread ExitBootMode's delayed step runs; it outlives this object.
    BerthToolTuning(const BerthOperation& operation, BerthToolParameters& parameters, QObject* pTimerContext);
    BerthToolTuning(const BerthToolTuning&) = delete;
    BerthToolTuning& operator=(const BerthToolTuning&) = delete;

    // ---- Boot mode and firmware
    int GoToBootMode(Enum_FixAddressType uiDeviceAddress);
    int GoToAppMode(Enum_FixAddressType uiDeviceAddress);
    int ExitBootMode();
    int sendSetBootOptions(RhpBoolean bOption);
    int sendGetSync(Enum_FixAddressType eAddress);
    int DownloadTMAFile(const char* caBuffer, Enum_FixAddressType uiAddress);
    // The queued firmware load: sAddress is the processor address as a decimal text (one byte).
    void loadFirmwareFile(const QString& sPath, const QString& sAddress);
    Enum_DeviceRwResult ReadBank(const Enum_FixAddressType& eAddress, const Enum_BTBankType& eBank,
                                 const uint32_t& uiBankAddress, const uint8_t& uiCount, uint8_t* pOut);
    Enum_DeviceRwResult WriteBank(const Enum_FixAddressType& eAddress, const Enum_BTBankType& eBank,
                                  const uint8_t& uiFlag, const uint8_t* pData);
    int RebootTool();
    int UpdateAllCheckSum();

    // ---- Interface version, result count, memories
    Enum_DeviceRwResult ReadAPIVersion();
    RhpBoolean isAPIHandled(Enum_BTAPIVersion eVersion);
    Enum_DeviceRwResult getResultCount(RhpPositive& uiNbResult, RhpPositive& uiNbCurveOk, RhpPositive& uiNbCurveNOK,
                                       RhpBoolean& bCurveByType, RhpPositive& uiNbTotalResult);
    bool ReadNANDRelease();
    bool ReadEEPROMRelease();
    bool CheckNAND(const QString& sReference);
    bool CheckEEPROM(const QString& sReference);
    QString nandRelease() const { return itsNANDRelease; }
    QString eepromRelease() const { return itsEEPROMRelease; }
    // Forgets both releases (a restarted link reads them again).
    void clearReleases();
    bool isFormatNANDneeded();
    Enum_DeviceRwResult FormatNAND();
    int ReadTighteningCounter(bool* pbError);
    int EraseEEPROM();
    int ClearTighteningCounter();
    Enum_DeviceRwResult sendResetToFactory();
    Enum_DeviceRwResult getResetToFactoryStatus(RhpPositive& uiStatus, RhpPositive& uiProgression);

    // ---- Protection, tuning and calibration
    int SetToolProtection();
    bool CheckToolProtection();
    int RunMotorTuning(bool bStart);
    int StopMotorTuning();
    Enum_DeviceRwResult getTuningStatus(RhpPositive& uiStatus, RhpPositive& uiProgression);
    Enum_DeviceRwResult getGyroCalibrationStatus(RhpPositive& uiStatus, RhpPositive& uiProgression);
    int SetTorqueCalibration();
    int SetTorqueCheck();

    // ---- Battery, trigger, outputs and remote control
    Enum_DeviceRwResult sendGetBatteryInfos(Enum_BTBatteryType& eBatteryType, Enum_BTBatteryVersion& eBatteryVersion);
    Enum_DeviceRwResult getBatteryLevel(RhpPositive& uiBatteryLevel);
    Enum_DeviceRwResult getBatteryVoltage(RhpPositive& uiBatteryVoltage);
    void ReadToolTriggerStatus();
    int DisplayMessage();
    int PlaySound(int iValue);
    void SwitchOnLed(int iLed);
    void SwitchOffLed(int iLed);
    Enum_DeviceRwResult StartRemoteControl(Enum_BTRemoteControlMode eMode);
    Enum_DeviceRwResult StartTask(Enum_FixAddressType eAddress, uint8_t uiTask);
    Enum_DeviceRwResult ReadADCDriver3(RhpInteger& iSeventh, RhpInteger& iFourth);
    Enum_DeviceRwResult ToolOutputsControl(int iValue);

private:
    bool readRelease(const char* sSignature, Enum_DeviceParameterId id, const QString& sOkText,
                     const BerthOperation::StatusTexts& texts, QString& sRelease);
    bool checkRelease(const char* sSignature, const QString& sRelease, const QString& sReference,
                      const QString& sOkText, const QString& sNokText);
    // The result count of FormatNAND and sendResetToFactory: the confirmation value, or the count's status.
    int readConfirmationValue(uint32_t& uiValue);
    // The status and progression read of a long-running tool action, both logged after the read.
    template <typename Call>
    Enum_DeviceRwResult readProgress(const char* sSignature, RhpPositive& uiStatus, RhpPositive& uiProgression,
                                     Call call);

    const BerthOperation& itsOperation;
    BerthToolParameters& itsParameters;
    QObject* itsTimerContext;
    QString itsNANDRelease;
    QString itsEEPROMRelease;
};
