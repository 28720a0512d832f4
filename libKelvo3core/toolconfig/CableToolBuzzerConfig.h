// CableToolBuzzerConfig: a buzzer entry of the unit part TUConfigCabledTool (see BuzzerConfig).
// Not thread-safe: used with its owner, on one thread at a time.
#pragma once

#include "toolconfig/BuzzerConfig.h"

class CableToolBuzzerConfig : public SerializableTable<CableToolBuzzerConfig, BuzzerConfig> {
public:
    // The entry of result type 0.
    CableToolBuzzerConfig() { setDefaultForResultType(0); }
    // The entry of a result type with its defaults.
    explicit CableToolBuzzerConfig(int32_t resultType) { setDefaultForResultType(resultType); }
    CableToolBuzzerConfig(const CableToolBuzzerConfig& other) : CableToolBuzzerConfig() { assignEntry(other); }
    CableToolBuzzerConfig& operator=(const BuzzerConfig& other)
    {
        assignEntry(other);
        return *this;
    }
    CableToolBuzzerConfig& operator=(const CableToolBuzzerConfig& other)
    {
        assignEntry(other);
        return *this;
    }
    ~CableToolBuzzerConfig() override = default;

    static void declareTable(SerializableClassTable<CableToolBuzzerConfig>& table)
    {
        table.name("CableToolBuzzerConfig");
    }

    // The entry of result type 0 (a reset before reading it as the main object).
    void resetToDefault() override { setDefaultForResultType(0); }
};

SERIALIZABLE_TABLE_EXTERN(CableToolBuzzerConfig)
