// BerthToolDisplay: the docking-station connection's operations on the tool's display, its remote control, the
// diagnostics after a motor tuning and the device parameters by name. Each is one call of the library object's
// facade, answering its status (bool: true on 0); without a library object nothing is called and the answer is
// the failure of its kind.
// Thread rule: the operations run on their caller's thread; the object holds no state of its own.
#pragma once

#include "berth/BerthEnums.h"
#include "berth/BerthOperation.h"
#include "client/ClientEnums.h"
#include "framework/OMString.h"
#include "framework/RhpTypes.h"
#include "tumgr/Enum_BTRemoteControlMode.h"
#include "tumgr/Enum_DeviceParameterId.h"

#include <QString>

#include <cstdint>
#include <functional>

class BerthToolDisplay {
public:
    explicit BerthToolDisplay(const BerthOperation& operation);
    BerthToolDisplay(const BerthToolDisplay&) = delete;
    BerthToolDisplay& operator=(const BerthToolDisplay&) = delete;

    Enum_DeviceRwResult readDisplayButtonsStatus(RhpBoolean& bButton1, RhpBoolean& bButton2, RhpBoolean& bButton3,
                                                 RhpBoolean& bButton4, RhpBoolean& bButton5, RhpBoolean& bButton6,
                                                 RhpBoolean& bButton7);
    Enum_DeviceRwResult selectScreenTestImage(RhpPositive uiImage);
    Enum_DeviceRwResult sendRemoteControlSelectMode(Enum_BTRemoteControlMode& eMode);
    Enum_DeviceRwResult sendRemoteControlPressTrigger(int iDelayMs);
    Enum_DeviceRwResult sendRemoteControlUnpressTrigger(int iDelayMs);
    Enum_DeviceRwResult sendStartGyroCalibration();
    Enum_DeviceRwResult sendReadADCDriver3(RhpInteger& iValue1, RhpInteger& iValue2);
    Enum_DeviceRwResult readSupervisorStatus(uint32_t& uiStatus1, uint32_t& uiStatus2);
    int GetMotorAlignResult();
    bool getStatusAfterMotorTuning(QString& sStatus);
    bool getLogsAfterMotorTuning(RhpBoolean bErase, QString& sLogs);
    bool readTransducerTorque(RhpPositive& uiValue1, RhpPositive& uiValue2);
    Enum_DeviceRwResult sendSetWirelessMode(RhpBoolean bWireless);
    Enum_DeviceRwResult sendGetWirelessMode(RhpBoolean& bWireless);
    Enum_DeviceRwResult readAllDeviceParameters(Enum_DeviceType eType, OMString& sText, RhpBoolean bFlag);
    Enum_DeviceRwResult readDeviceParameter(Enum_DeviceType eType, const Enum_DeviceParameterId& eId, OMString& sText);
    Enum_DeviceRwResult writeAllDeviceParameters(Enum_DeviceType eType, const OMString& sText);
    Enum_DeviceRwResult writeDeviceParameter(Enum_DeviceType eType, const Enum_DeviceParameterId& eId,
                                             const OMString& sText);
    int GetIdentifier(OMString& sIdentifier);

private:
    // The manager's text after a motor tuning, common to its status and its logs.
    bool readTuningText(const char* sSignature, QString& sText, const std::function<int(CBerthLib&, OMString&)>& read);

    const BerthOperation& itsOperation;
};
