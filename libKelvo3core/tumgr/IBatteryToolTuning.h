// IBatteryToolTuning: maintenance mode, motor tuning, calibration, tests and resets of a battery tool.
// Not thread-safe: an interface; its implementations state their own rule.
#pragma once

#include <cstdint>

class IBatteryToolTuning {
public:
    IBatteryToolTuning() = default;
    virtual ~IBatteryToolTuning() = default;

    virtual bool enterMaintenanceMode() = 0;
    virtual bool exitMaintenanceMode() = 0;
    virtual bool getLogsAfterMotorTuning() = 0;
    virtual bool getStatusAfterMotorTuning() = 0;
    virtual bool getTuningStatus() = 0;
    virtual bool isCalibrationRunning() = 0;
    virtual bool isTighteningRunning() = 0;
    virtual bool isToolRunning() = 0;
    virtual bool readDisplayButtonsStatus() = 0;
    virtual bool readSupervisorStatus() = 0;
    virtual bool readTransducerTorque() = 0;
    virtual bool selectScreenTestImage(int32_t image) = 0;
    virtual bool sendCheckToolProtection() = 0;
    virtual bool sendFormatNANDVersion() = 0;
    virtual bool sendMotorCalibration() = 0;
    virtual bool sendRemoteControlPressTrigger() = 0;
    virtual bool sendRemoteControlSelectMode(int32_t mode) = 0;
    virtual bool sendRemoteControlUnpressTrigger() = 0;
    virtual bool sendSelectPsetInMaintenanceMode(int32_t pset) = 0;
    virtual bool sendSetClearTighteningCounter() = 0;
    virtual bool sendSetPlayMsg(int32_t message) = 0;
    virtual bool sendSetPlaySound(int32_t sound) = 0;
    virtual bool sendSetResetFactory() = 0;
    virtual bool sendSetStartStopMotorTuning() = 0;
    virtual bool sendSetToolEepromErase() = 0;
    virtual bool sendSetToolProtection() = 0;
    virtual bool sendSetTorqueCalibration() = 0;
    virtual bool sendToolReboot() = 0;
    virtual bool sendTorqueCheck() = 0;
    virtual bool updateAllChecksum() = 0;
};
