// TUConfigOpenProtocolForKorrin: the unit-kind part of a unit of the Korrin tool line (unit type 4): the
// open-protocol pairing settings and the tool's behaviour: FIFO blocking, configuration by trigger, results
// only after the clutch, sound, offline tightening and the power-saving time.
// Not thread-safe: used with its unit configuration, on one thread at a time.
#pragma once

#include "toolconfig/TUConfigOpenProtocolForWifi.h"

class TUConfigOpenProtocolForKorrin
    : public SerializableTable<TUConfigOpenProtocolForKorrin, TUConfigOpenProtocolForWifi> {
public:
    TUConfigOpenProtocolForKorrin() { TUConfigOpenProtocolForKorrin::resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(TUConfigOpenProtocolForKorrin)
    ~TUConfigOpenProtocolForKorrin() override = default;

    static void declareTable(SerializableClassTable<TUConfigOpenProtocolForKorrin>& table)
    {
        typedef TUConfigOpenProtocolForKorrin C;
        // Written after the open-protocol settings, in this order.
        table.name("TUConfigOpenProtocolForKorrin")
            .attribute(1, "bBlockIfResultFifoFull", &C::bBlockIfResultFifoFull, true)
            .attribute(31, "bConfigurationUsingTrigger", &C::bConfigurationUsingTrigger, true)
            .attribute(32, "bResultOnlyAfterClutch", &C::bResultOnlyAfterClutch, true)
            .attribute(3, "bSoundEnabled", &C::bSoundEnabled, true)
            .attribute(5, "bTighteningOfflineProhibited", &C::bTighteningOfflineProhibited, false)
            .attribute(33, "uiToolPowerSavingTime", &C::uiToolPowerSavingTime, 120u);
    }

    MODEL_ATTRIBUTE(bool, bBlockIfResultFifoFull, BBlockIfResultFifoFull)
    MODEL_ATTRIBUTE(bool, bConfigurationUsingTrigger, BConfigurationUsingTrigger)
    MODEL_ATTRIBUTE(bool, bResultOnlyAfterClutch, BResultOnlyAfterClutch)
    MODEL_ATTRIBUTE(bool, bSoundEnabled, BSoundEnabled)
    MODEL_ATTRIBUTE(bool, bTighteningOfflineProhibited, BTighteningOfflineProhibited)
    MODEL_ATTRIBUTE(uint32_t, uiToolPowerSavingTime, UiToolPowerSavingTime)
};

SERIALIZABLE_TABLE_EXTERN(TUConfigOpenProtocolForKorrin)
