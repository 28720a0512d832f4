// BTAdapterExtracts: every extract operation of the battery tool's API adapter under one number, for the fuzz
// target, its corpus writer and the hostile-record test. run() hands a record to the adapter's operation of that
// number on fresh objects (results and curves with the tool parameters given, unit and spindle 1) and gives the
// operation's status; the adapter chooses the codec of its interface version, or answers that it has none.
// The numbers are the first byte of the fuzz corpus' files: new operations go at the end, before Count.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class BatteryToolAPIAdapter;
class ToolParameters;

enum class BTAdapterOperation : uint8_t {
    Result,
    Curve,
    LiveResult,
    ResultCount,
    DataMarker,
    ToolEvent,
    ToolEventCounters,
    PsetInfos,
    LocalProgram,
    LocalProgramWithRunReverse,
    AP,
    APInRAM,
    APStatus,
    APList,
    APSelect,
    PSetList,
    PSetSelect,
    TightCode,
    RemoteControlPsetLoad,
    TUConfig,
    UsrInfo,
    ToolContext,
    MotorParameters,
    ADCDriver3,
    ToolType,
    ToolMaxTorque,
    ToolMaxTorquePulse,
    ToolMinTorque,
    ToolMaxAcceleration,
    TorqueFilterFrequency,
    TighteningCounter,
    CommModule,
    BatteryInfos,
    ToolLocks,
    RemovableAccessory,
    Identifier,
    CustomizedProtocolInfo,
    SAPProtocol,
    DisplayButtonsStatus,
    TuningStatus,
    GyroCalibrationStatus,
    WirelessMode,
    APListGUID,
    LocalProgramListGUID,
    PSetListGUID,
    RAListGUID,
    Count
};

class BTAdapterExtracts {
public:
    BTAdapterExtracts() = delete;

    static constexpr uint8_t count = static_cast<uint8_t>(BTAdapterOperation::Count);
    // The operation's status for the record; 1 for a number outside the operations.
    static int32_t run(BatteryToolAPIAdapter& adapter, BTAdapterOperation operation, const RhpBinary& record,
                       ToolParameters& tool);
    // The adapter operation's name ("extractFrameResult", ...); "?" outside the operations.
    static const char* name(BTAdapterOperation operation);
};
