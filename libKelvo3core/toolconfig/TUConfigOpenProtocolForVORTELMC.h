// TUConfigOpenProtocolForVORTELMC: the unit-kind part of a VORTEL MC multi-head unit (unit type 11): the
// open-protocol pairing settings, FIFO blocking and offline tightening.
// Not thread-safe: used with its unit configuration, on one thread at a time.
#pragma once

#include "toolconfig/TUConfigOpenProtocolForWifi.h"

class TUConfigOpenProtocolForVORTELMC
    : public SerializableTable<TUConfigOpenProtocolForVORTELMC, TUConfigOpenProtocolForWifi> {
public:
    TUConfigOpenProtocolForVORTELMC() { TUConfigOpenProtocolForVORTELMC::resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(TUConfigOpenProtocolForVORTELMC)
    ~TUConfigOpenProtocolForVORTELMC() override = default;

    static void declareTable(SerializableClassTable<TUConfigOpenProtocolForVORTELMC>& table)
    {
        typedef TUConfigOpenProtocolForVORTELMC C;
        // Written after the open-protocol settings, in this order.
        table.name("TUConfigOpenProtocolForVORTELMC")
            .attribute(1, "bBlockIfResultFifoFull", &C::bBlockIfResultFifoFull, true)
            .attribute(5, "bTighteningOfflineProhibited", &C::bTighteningOfflineProhibited, false);
    }

    MODEL_ATTRIBUTE(bool, bBlockIfResultFifoFull, BBlockIfResultFifoFull)
    MODEL_ATTRIBUTE(bool, bTighteningOfflineProhibited, BTighteningOfflineProhibited)
};

SERIALIZABLE_TABLE_EXTERN(TUConfigOpenProtocolForVORTELMC)
