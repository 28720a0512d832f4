// BTSessionDiagnostics: remote control, display buttons, wireless mode, customized protocol, removable accessories,
// motor tuning diagnostics, trace buffer, gyro and shunt calibration status, battery information, version report,
// transducer torque, ADC readings, traces and flushes.
// Part of the battery tool's session (BatteryToolManagerTarnSession), which forwards these operations to it; it
// reaches the tool through the session's reference channel and logs under the session's name.
// Thread rule: as the session's operations: the caller's thread, under the device manager's lock.
#pragma once

#include "framework/OMString.h"
#include "framework/RhpTypes.h"

#include <cstdint>

class ADCDriver3BT;
class UniqueIdentifier;
class RemovableAccessory;

namespace BatteryToolTarnDeviceManagerImplementationPkg {

class BatteryToolManagerTarnSession;

class BTSessionDiagnostics {
public:
    explicit BTSessionDiagnostics(BatteryToolManagerTarnSession& session);
    BTSessionDiagnostics(const BTSessionDiagnostics&) = delete;
    BTSessionDiagnostics& operator=(const BTSessionDiagnostics&) = delete;

    // ---- Remote control through "Mode" ------------------------------------------------------------------------
    // Releases the trigger ("Mode": 0x0210, 0): 0, or 1. When a tightening was running, returns only once its
    // result has been found (or the session disconnects, or the wait's bound is reached).
    int remoteControlUnpressTrigger();
    // The fixture's press and release ("Mode": 0x0610, 1 / 0): 0, or 1.
    int remoteControlPressTriggerFixture();
    int remoteControlUnpressTriggerFixture();
    // ---- Queries through "Mode" -------------------------------------------------------------------------------
    // The seven display-button flags (bits 4, 5, 6, 3, 2, 1, 0 of the answer's second word): 0, or 1.
    int readDisplayButtonsStatus(bool& button1, bool& button2, bool& button3, bool& button4, bool& button5,
                                 bool& button6, bool& button7);
    // True: the tool works standalone; false: wireless. The extraction's status, or 1.
    int getWirelessMode(bool& standalone);
    // ---- Stored records ---------------------------------------------------------------------------------------
    // The GUID of the tool's customized protocol (unchanged when it holds none): the adapter's status, or 1.
    int readCustomizedProtocol(UniqueIdentifier& identifier);
    // The parameters of removable accessory number (access request 70): the adapter's status, or 1.
    int readRemovableAcccessoryParameters(uint16_t number, RemovableAccessory& accessory);
    // ---- Motor tuning, gyro and shunt calibration -------------------------------------------------------------
    // Supervisor, maintenance-mode and display-button words as text: 0, or 1 (text unchanged).
    int getStatusAfterMotorTuning(OMString& text);
    // The decoded trace buffer and its raw dump; erases the buffer when it records an error and erase is set.
    int getLogsAfterMotorTuning(RhpBoolean erase, OMString& text);
    // The text of the 512 bytes of a trace buffer; errorEntry tells whether it holds an error entry.
    OMString decodeTraceBuffer(const uint8_t* buffer, bool& errorEntry);
    // Status and progression from "Command": 0, 1 or the adapter's status.
    int getTuningStatus(RhpPositive& status, RhpPositive& progression);
    int getGyroCalibrationStatus(RhpPositive& status, RhpPositive& progression);
    // Main transducer, then the second embedded one (0 without it): 0, or 1 (all 0).
    int getShuntCalibrationReport(int& first, int& second, int& third, int& fourth);
    // ---- Battery ----------------------------------------------------------------------------------------------
    // Type, version, SOC and SOH: 0, 1, 12 or the adapter's status.
    int readBatteryInfos(RhpPositive& type, RhpPositive& version, RhpPositive& soc, RhpPositive& soh);
    // The battery's serial number through the SAP exchange: 0, 1, 12 or the adapter's status.
    int readBatterySerialNumber(OMString& serial);
    // The supply measurement x 55 / 4096: 0, or 1 (voltage unchanged).
    int getBatteryVoltage(RhpPositive& voltage);
    // ---- Version report, transducer, ADC, traces and flushes --------------------------------------------------
    // Appends the versions, error words, mutex, counters and selections: 0 when the version block was written.
    int appendToolVersionReport(OMString* text);
    // Raw torque and zero point: 0, or 1 (unchanged).
    int readTransducerTorque(RhpPositive& raw, RhpPositive& zeroPoint);
    // The driver ADC readings: 0, 1 or the adapter's status.
    int readADCDriver3(ADCDriver3BT& readings);
    // Reads nothing: always 1 (the text emptied).
    int readTraces(OMString* text);
    // The delete requests T and U: 0, or 1.
    int flushAllTraceAndLog();
    int flushAllUsrInfo();

private:
    // Pause after each result check of a release while a tightening runs, and the longest wait for its result.
    static constexpr uint32_t defaultReleasePollPauseMs = 100;
    static constexpr uint32_t defaultReleaseWaitLimitMs = 60000;
    // A remote-control frame (normal or fixture, press or release) to "Mode": 0, or 1.
    int diagRemoteControl(const char* function, bool fixture, bool release);
    // Checks for the result of the tightening a release ended until it is found, the session disconnects, the
    // stack session is gone or defaultReleaseWaitLimitMs have passed.
    void diagWaitForReleaseResult();
    // The frame adapter's test (and, for a functionCode not 0, whether the adapter serves it: else 12), then the
    // whole reference into record: 0, or 1 (logged; readFailure for the read).
    int diagReadRecord(const char* function, uint32_t functionCode, const char* reference, const char* readFailure,
                       RhpBinary& record);
    // The tuning or gyro status from "Command".
    int diagCommandStatus(const char* function, bool gyro, RhpPositive& status, RhpPositive& progression);
    // One delete request (kind, 0, 0): 0, or 1 (logged).
    int diagFlush(const char* function, uint8_t kind);

    BatteryToolManagerTarnSession& itsSession;
};

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
