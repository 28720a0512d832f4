// LedConfig: how one LED of a battery tool blinks: frequency, duty cycle (percent), delay (milliseconds) and
// duration, with a LED identity of its own. A serialisable record, and a parameter block ("LedConfig") of a
// persistence support, whose lines go in the order tLed, ucFrequency, uiDutyCycle, uiDelay, iDuration.
// Not thread-safe: a plain value used by one thread at a time.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/PersistentItem.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"
#include "toolstatus/Enum_LED.h"

#include <cstdint>

class LedConfig : public SerializableTable<LedConfig, SerializableCompatiblePersistentItem>, public PersistentItem {
public:
    LedConfig() { resetToDefault(); }
    explicit LedConfig(Enum_LED led) : LedConfig() { tLed = led; }
    SERIALIZABLE_TABLE_COPY(LedConfig)

    static void declareTable(SerializableClassTable<LedConfig>& table);

    const OMString& getClassName() const override { return classTable().getClassName(); }

    // Mode 0 reads the values and completes the support's second pass, 1 reads the values only, 2 makes the
    // second pass only, any other mode does nothing. 0, or the support's code (-1, -2, -5), logged.
    int Load(PersistenceSupport* support, const int& mode) override;
    // 0, or the support's code (-1, -3, -4 logged; any other passed on).
    int Store(PersistenceSupport* support) override;
    void clearContent() override {}
    void newLink(const OMString&, const OMString&) override {}

    MODEL_ATTRIBUTE(uint32_t, iDuration, IDuration)
    MODEL_ATTRIBUTE(Enum_LED, tLed, TLed)
    MODEL_ATTRIBUTE(uint32_t, ucFrequency, UcFrequency)
    MODEL_ATTRIBUTE(uint32_t, uiDelay, UiDelay)
    MODEL_ATTRIBUTE(uint32_t, uiDutyCycle, UiDutyCycle)

private:
    // Logs a failed opening of the block and answers whether the code is such a failure.
    bool loadFailed(int result) const;
};

SERIALIZABLE_TABLE_EXTERN(LedConfig)
