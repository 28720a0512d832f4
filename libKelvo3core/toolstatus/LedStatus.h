// LedStatus: one LED of a battery tool switched on or off, with its blinking configuration (held by value).
// Its reset before reading clears the state and the LED and keeps the configuration, which only the read
// "itsLedConfig" replaces. Not thread-safe: a plain value used by one thread at a time.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableTable.h"
#include "toolstatus/Enum_LED.h"
#include "toolstatus/LedConfig.h"

class LedStatus : public SerializableTable<LedStatus> {
public:
    LedStatus() { resetToDefault(); }
    explicit LedStatus(Enum_LED led) : LedStatus() { tLed = led; }
    SERIALIZABLE_TABLE_COPY(LedStatus)

    static void declareTable(SerializableClassTable<LedStatus>& table);

    void resetToDefault() override;

    LedConfig* getItsLedConfig() { return &itsLedConfig; }
    const LedConfig* getItsLedConfig() const { return &itsLedConfig; }

    MODEL_ATTRIBUTE(bool, bState, BState)
    MODEL_ATTRIBUTE(Enum_LED, tLed, TLed)

private:
    LedConfig itsLedConfig;
};

SERIALIZABLE_TABLE_EXTERN(LedStatus)
