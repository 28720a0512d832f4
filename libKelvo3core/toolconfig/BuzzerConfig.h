// BuzzerConfig: the base of the buzzer entries of a unit part: for one result type, whether the tool beeps and
// how (number of beeps, beep type, beep frequency). Every enumeration is taken as stored. The two entry classes
// differ only in their class name and owner.
// Not thread-safe: used with its owner, on one thread at a time.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class BuzzerConfig : public SerializableTable<BuzzerConfig> {
public:
    ~BuzzerConfig() override = default;

    static void declareTable(SerializableClassTable<BuzzerConfig>& table)
    {
        table.name("BuzzerConfig")
            .attribute(1, "bIsEntryEnabled", &BuzzerConfig::bIsEntryEnabled, false)
            .attribute(2, "tBuzzerResultType", &BuzzerConfig::tBuzzerResultType, 0)
            .attribute(3, "uiBuzzerBeepCount", &BuzzerConfig::uiBuzzerBeepCount, 0u)
            .attribute(4, "tBuzzerBeepType", &BuzzerConfig::tBuzzerBeepType, 0)
            .attribute(5, "tBuzzerBeepFreq", &BuzzerConfig::tBuzzerBeepFreq, 1);
    }

    // The result type and its defaults: for result type 2 enabled, 1 beep of type 1 at frequency 0; for any
    // other, disabled, 0 beeps of type 0 at frequency 1.
    void setDefaultForResultType(int32_t resultType);

    // Two entries of either class with equal attributes are equal.
    bool operator==(const BuzzerConfig& other) const { return this == &other || attributesEqual(other); }
    bool operator!=(const BuzzerConfig& other) const { return !(*this == other); }

    MODEL_ATTRIBUTE(bool, bIsEntryEnabled, BIsEntryEnabled)
    MODEL_ATTRIBUTE(int32_t, tBuzzerBeepFreq, TBuzzerBeepFreq)
    MODEL_ATTRIBUTE(int32_t, tBuzzerBeepType, TBuzzerBeepType)
    MODEL_ATTRIBUTE(int32_t, tBuzzerResultType, TBuzzerResultType)
    MODEL_ATTRIBUTE(uint32_t, uiBuzzerBeepCount, UiBuzzerBeepCount)

protected:
    BuzzerConfig() { classTable().reset(*this); }
    // The five attributes of other.
    void assignEntry(const BuzzerConfig& other)
    {
        if (this != &other)
            copyAttributesFrom(other);
    }
};

SERIALIZABLE_TABLE_EXTERN(BuzzerConfig)
