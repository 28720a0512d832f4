#include "toolconfig/TUConfigOpenProtocolForBrannic.h"

namespace {
constexpr SerializableEnumCheck kToolHardwareId{-1, 3, "Enum_TOOL_HARDWARE_ID", "Enum_TOOL_HARDWARE_ID_UNKNOWN"};
} // namespace

TUConfigOpenProtocolForBrannic::TUConfigOpenProtocolForBrannic()
{
    TUConfigOpenProtocolForBrannic::resetToDefault();
    bBlockIfResultFifoFull = true;
    tToolHardwareIdentification = kNewToolHardwareId;
}

void TUConfigOpenProtocolForBrannic::declareTable(SerializableClassTable<TUConfigOpenProtocolForBrannic>& table)
{
    typedef TUConfigOpenProtocolForBrannic C;
    // Written after the open-protocol settings, in this order, with the values of the reset before reading (the
    // constructor changes two of them).
    table.name("TUConfigOpenProtocolForBrannic")
        .readingLabel("unserializeAttributes")
        .attribute(1, "bBlockIfResultFifoFull", &C::bBlockIfResultFifoFull, false)
        .attribute(34, "bEnableEndFittingForAllPSet", &C::bEnableEndFittingForAllPSet, false)
        .attribute(35, "bEnableGyroscopeOverspeedDetection", &C::bEnableGyroscopeOverspeedDetection, true)
        .attribute(36, "bEnableRemoveFastenerTorqueLimit", &C::bEnableRemoveFastenerTorqueLimit, true)
        .attribute(5, "bTighteningOfflineProhibited", &C::bTighteningOfflineProhibited, false)
        .checked<int32_t>(40, "tToolHardwareIdentification", &C::tToolHardwareIdentification, kToolHardwareIdUnknown,
                          kToolHardwareId)
        .attribute(37, "uiNumberOfflineResults", &C::uiNumberOfflineResults, 500u)
        .attribute(38, "uiToolDisplaySwitchOff", &C::uiToolDisplaySwitchOff, 10u)
        .attribute(39, "uiToolPowerOffTime", &C::uiToolPowerOffTime, 30u)
        .attribute(3, "bEnableSound", &C::bEnableSound, false);
}

SERIALIZABLE_TABLE_INSTANCE(TUConfigOpenProtocolForBrannic)
