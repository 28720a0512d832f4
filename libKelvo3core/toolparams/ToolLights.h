// ToolLights: the brightness of a tool's LEDs, one PWM ratio in percent per LED. Loading merges into what the
// record holds (the reset before reading does nothing); clear sets every ratio to 0.
// Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class ToolLights : public SerializableTable<ToolLights, SerializableCompatiblePersistentItem> {
public:
    ToolLights() { classTable().reset(*this); }
    ~ToolLights() override = default;
    SERIALIZABLE_TABLE_COPY(ToolLights)

    static void declareTable(SerializableClassTable<ToolLights>& table);

    // Loading merges into what the record holds.
    void resetToDefault() override {}
    // Every ratio 0.
    void clear() { classTable().reset(*this); }
    // "ToolLights" and one "  <name> : <value>" line per ratio.
    OMString dump() const;

    MODEL_ATTRIBUTE(uint32_t, uiPWMRatioForGreenLed, UiPWMRatioForGreenLed)
    MODEL_ATTRIBUTE(uint32_t, uiPWMRatioForRedLed, UiPWMRatioForRedLed)
    MODEL_ATTRIBUTE(uint32_t, uiPWMRatioForWhiteLed, UiPWMRatioForWhiteLed)
    MODEL_ATTRIBUTE(uint32_t, uiPWMRatioForYellowLed, UiPWMRatioForYellowLed)
    MODEL_ATTRIBUTE(uint32_t, uiPWMRatioForBlueLed, UiPWMRatioForBlueLed)
    MODEL_ATTRIBUTE(uint32_t, uiPWMRatioForFrontGreenLed, UiPWMRatioForFrontGreenLed)
    MODEL_ATTRIBUTE(uint32_t, uiPWMRatioForFrontRedLed, UiPWMRatioForFrontRedLed)
};

SERIALIZABLE_TABLE_EXTERN(ToolLights)
