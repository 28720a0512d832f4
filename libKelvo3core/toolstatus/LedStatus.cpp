#include "toolstatus/LedStatus.h"

void LedStatus::declareTable(SerializableClassTable<LedStatus>& table)
{
    typedef LedStatus C;
    table.name("LedStatus")
        .attribute(1, "bState", &C::bState, false)
        .checked<int32_t>(2, "tLed", &C::tLed, Enum_LED_GREEN,
                          SerializableEnumCheck{kLedLowerBound, kLedUpperBound, "Enum_LED", "Enum_LED_GREEN"})
        .compositionByValue("itsLedConfig", &C::itsLedConfig);
}

void LedStatus::resetToDefault()
{
    const LedConfig kept(itsLedConfig);
    SerializableTable<LedStatus>::resetToDefault();
    itsLedConfig = kept;
}

SERIALIZABLE_TABLE_INSTANCE(LedStatus)
