// VibratorConfig: a vibrator entry of the cabled-tool unit part: for one result type, whether the tool vibrates
// and how (number of vibrations, vibration type). Every enumeration is taken as stored.
// Not thread-safe: used with its owner, on one thread at a time.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class VibratorConfig : public SerializableTable<VibratorConfig> {
public:
    // The entry of result type 0.
    VibratorConfig() { setDefaultForResultType(0); }
    // The entry of a result type with its defaults.
    explicit VibratorConfig(int32_t resultType) { setDefaultForResultType(resultType); }
    SERIALIZABLE_TABLE_COPY(VibratorConfig)
    ~VibratorConfig() override = default;

    static void declareTable(SerializableClassTable<VibratorConfig>& table)
    {
        table.name("VibratorConfig")
            .attribute(1, "bVibratorEnabled", &VibratorConfig::bVibratorEnabled, false)
            .attribute(2, "tVibratorResultType", &VibratorConfig::tVibratorResultType, 0)
            .attribute(3, "uiVibrationCount", &VibratorConfig::uiVibrationCount, 0u)
            .attribute(4, "tVibrationType", &VibratorConfig::tVibrationType, 0);
    }

    // The entry of result type 0 (a reset before reading it as the main object).
    void resetToDefault() override { setDefaultForResultType(0); }

    // The result type and its defaults: for result type 1 enabled, 1 vibration of type 1; for any other,
    // disabled, 0 vibrations of type 0.
    void setDefaultForResultType(int32_t resultType)
    {
        tVibratorResultType = resultType;
        const bool first = resultType == 1;
        bVibratorEnabled = first;
        uiVibrationCount = first ? 1u : 0u;
        tVibrationType = first ? 1 : 0;
    }

    MODEL_ATTRIBUTE(bool, bVibratorEnabled, BVibratorEnabled)
    MODEL_ATTRIBUTE(int32_t, tVibrationType, TVibrationType)
    MODEL_ATTRIBUTE(int32_t, tVibratorResultType, TVibratorResultType)
    MODEL_ATTRIBUTE(uint32_t, uiVibrationCount, UiVibrationCount)
};

SERIALIZABLE_TABLE_EXTERN(VibratorConfig)
