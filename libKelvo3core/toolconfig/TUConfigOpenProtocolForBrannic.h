// TUConfigOpenProtocolForBrannic: the unit-kind part of a Brannic wrench unit (unit type 8): the open-protocol
// pairing settings and the wrench's behaviour: FIFO blocking, end fitting for every PSet, gyroscope overspeed
// detection, the remove-fastener torque limit, offline tightening and the number of offline results, the tool
// hardware identification, the display and power-off times and sound.
// A new part and a part reset before reading differ: a new one blocks when the result FIFO is full and says
// hardware identification 2, a reset one neither (false, 0).
// Not thread-safe: used with its unit configuration, on one thread at a time.
#pragma once

#include "toolconfig/TUConfigOpenProtocolForWifi.h"

class TUConfigOpenProtocolForBrannic
    : public SerializableTable<TUConfigOpenProtocolForBrannic, TUConfigOpenProtocolForWifi> {
public:
    // Enum_TOOL_HARDWARE_ID, 0 to 2; 0 unknown, also the value of a missing or out-of-range stored one.
    static constexpr int32_t kToolHardwareIdUnknown = 0;
    static constexpr int32_t kNewToolHardwareId = 2;

    TUConfigOpenProtocolForBrannic();
    SERIALIZABLE_TABLE_COPY(TUConfigOpenProtocolForBrannic)
    ~TUConfigOpenProtocolForBrannic() override = default;

    static void declareTable(SerializableClassTable<TUConfigOpenProtocolForBrannic>& table);

    MODEL_ATTRIBUTE(bool, bBlockIfResultFifoFull, BBlockIfResultFifoFull)
    MODEL_ATTRIBUTE(bool, bEnableEndFittingForAllPSet, BEnableEndFittingForAllPSet)
    MODEL_ATTRIBUTE(bool, bEnableGyroscopeOverspeedDetection, BEnableGyroscopeOverspeedDetection)
    MODEL_ATTRIBUTE(bool, bEnableRemoveFastenerTorqueLimit, BEnableRemoveFastenerTorqueLimit)
    MODEL_ATTRIBUTE(bool, bEnableSound, BEnableSound)
    MODEL_ATTRIBUTE(bool, bTighteningOfflineProhibited, BTighteningOfflineProhibited)
    MODEL_ATTRIBUTE(int32_t, tToolHardwareIdentification, TToolHardwareIdentification)
    MODEL_ATTRIBUTE(uint32_t, uiNumberOfflineResults, UiNumberOfflineResults)
    MODEL_ATTRIBUTE(uint32_t, uiToolDisplaySwitchOff, UiToolDisplaySwitchOff)
    MODEL_ATTRIBUTE(uint32_t, uiToolPowerOffTime, UiToolPowerOffTime)
};

SERIALIZABLE_TABLE_EXTERN(TUConfigOpenProtocolForBrannic)
