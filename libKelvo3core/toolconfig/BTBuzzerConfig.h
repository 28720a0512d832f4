// BTBuzzerConfig: a buzzer entry of the unit part TUConfigBT (see BuzzerConfig).
// Not thread-safe: used with its owner, on one thread at a time.
#pragma once

#include "toolconfig/BuzzerConfig.h"

class BTBuzzerConfig : public SerializableTable<BTBuzzerConfig, BuzzerConfig> {
public:
    // The entry of result type 0.
    BTBuzzerConfig() { setDefaultForResultType(0); }
    // The entry of a result type with its defaults.
    explicit BTBuzzerConfig(int32_t resultType) { setDefaultForResultType(resultType); }
    BTBuzzerConfig(const BTBuzzerConfig& other) : BTBuzzerConfig() { assignEntry(other); }
    BTBuzzerConfig& operator=(const BuzzerConfig& other)
    {
        assignEntry(other);
        return *this;
    }
    BTBuzzerConfig& operator=(const BTBuzzerConfig& other)
    {
        assignEntry(other);
        return *this;
    }
    ~BTBuzzerConfig() override = default;

    static void declareTable(SerializableClassTable<BTBuzzerConfig>& table) { table.name("BTBuzzerConfig"); }

    // The entry of result type 0 (a reset before reading it as the main object).
    void resetToDefault() override { setDefaultForResultType(0); }
};

SERIALIZABLE_TABLE_EXTERN(BTBuzzerConfig)
