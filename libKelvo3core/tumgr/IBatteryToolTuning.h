// IBatteryToolTuning: maintenance mode, motor tuning, calibration, remote control, tests and resets of a battery
// tool. Statuses: 0 done, else the implementation's failure code; a program selection answers 0 selected, 1 load
// failed, 2 another program selected, 4 no tool.
// Not thread-safe: an interface; its implementations state their own rule.
#pragma once

#include "framework/OMList.h"
#include "framework/OMString.h"
#include "framework/RhpTypes.h"
#include "tumgr/Enum_BTMaintenanceService.h"
#include "tumgr/Enum_BTRemoteControlMode.h"

#include <cstdint>

class IBatteryToolTuning {
public:
    IBatteryToolTuning() = default;
    virtual ~IBatteryToolTuning() = default;

    // withLiveResult: the tool's results also arrive as they are made.
    virtual int enterMaintenanceMode(const OMList<Enum_BTMaintenanceService>& services, RhpBoolean withLiveResult) = 0;
    virtual int exitMaintenanceMode() = 0;
    virtual int getLogsAfterMotorTuning(RhpBoolean erase, OMString& text) = 0;
    virtual int getStatusAfterMotorTuning(OMString& text) = 0;
    virtual int getTuningStatus(RhpPositive& status, RhpPositive& progression) = 0;
    virtual RhpBoolean isCalibrationRunning() = 0;
    virtual int isTighteningRunning(RhpBoolean& running) = 0;
    virtual int isToolRunning(RhpBoolean& running) = 0;
    virtual int readDisplayButtonsStatus(RhpBoolean& button1, RhpBoolean& button2, RhpBoolean& button3,
                                         RhpBoolean& button4, RhpBoolean& button5, RhpBoolean& button6,
                                         RhpBoolean& button7)
        = 0;
    virtual int readSupervisorStatus(uint32_t& value1, uint32_t& value2) = 0;
    virtual int readTransducerTorque(RhpPositive& raw, RhpPositive& zeroPoint) = 0;
    virtual int selectScreenTestImage(RhpPositive image) = 0;
    virtual int sendCheckToolProtection() = 0;
    virtual int sendFormatNANDVersion(uint16_t value) = 0;
    virtual int sendMotorCalibration() = 0;
    // The three remote-control operations reach the tool only while it is held in maintenance mode for them.
    virtual int sendRemoteControlPressTrigger() = 0;
    virtual int sendRemoteControlSelectMode(const Enum_BTRemoteControlMode& mode) = 0;
    virtual int sendRemoteControlUnpressTrigger() = 0;
    virtual int sendSelectPsetInMaintenanceMode(RhpPositive psetNumber) = 0;
    virtual int sendSetClearTighteningCounter(uint16_t value) = 0;
    virtual int sendSetPlayMsg(uint16_t value) = 0;
    virtual int sendSetPlaySound(uint16_t value) = 0;
    virtual int sendSetResetFactory(uint16_t value) = 0;
    virtual int sendSetStartStopMotorTuning(RhpBoolean start) = 0;
    virtual int sendSetToolEepromErase(uint16_t value) = 0;
    virtual int sendSetToolProtection() = 0;
    virtual int sendSetTorqueCalibration() = 0;
    virtual int sendToolReboot() = 0;
    virtual int sendTorqueCheck() = 0;
    virtual int updateAllChecksum() = 0;
};
