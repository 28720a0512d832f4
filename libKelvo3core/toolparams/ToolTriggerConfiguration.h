// ToolTriggerConfiguration: which triggers a tool has (front, handle, push start, safety guard, bistable
// reverse, function trigger) and the raw thresholds of its trigger sensor and its working mode. Loading merges
// into what the record holds (the reset before reading does nothing); clear sets every flag to false and
// every number to 0 (not the construction thresholds).
// Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"
#include "utilities/ModelEnumerations.h"

#include <cstdint>

class ToolTriggerConfiguration
    : public SerializableTable<ToolTriggerConfiguration, SerializableCompatiblePersistentItem> {
public:
    static constexpr int32_t kDefaultNegativeThreshold = 248;
    static constexpr int32_t kDefaultPositiveThreshold = 620;

    ToolTriggerConfiguration() { classTable().reset(*this); }
    ~ToolTriggerConfiguration() override = default;
    SERIALIZABLE_TABLE_COPY(ToolTriggerConfiguration)

    static void declareTable(SerializableClassTable<ToolTriggerConfiguration>& table);

    // Loading merges into what the record holds.
    void resetToDefault() override {}
    // Every flag false, every number 0.
    void clear();
    // Whether the fitted triggers allow the unit's trigger configuration: 0 always, 1 the handle trigger, 2 the
    // front trigger, 3 push start, 4 and 5 handle and front triggers. Any other value is false; it is logged
    // as an ERROR unless the tool has none of handle, front and push start.
    bool isValid(TRIGGER_CONFIG triggerConfig) const;
    // "ToolTriggerConfiguration" and one "  <name> : <value>" line per attribute, in the stored order.
    OMString dump() const;

    MODEL_ATTRIBUTE(bool, isToolEquippedOfAFrontTrigger, IsToolEquippedOfAFrontTrigger)
    MODEL_ATTRIBUTE(bool, isToolEquippedOfAHandleTrigger, IsToolEquippedOfAHandleTrigger)
    MODEL_ATTRIBUTE(bool, isToolEquippedOfAPushStart, IsToolEquippedOfAPushStart)
    MODEL_ATTRIBUTE(bool, isToolEquippedOfASafetyTriggerGuard, IsToolEquippedOfASafetyTriggerGuard)
    MODEL_ATTRIBUTE(bool, isToolEquippedOfABistableReverse, IsToolEquippedOfABistableReverse)
    MODEL_ATTRIBUTE(bool, isToolEquippedOfAFunctionTrigger, IsToolEquippedOfAFunctionTrigger)
    // Raw tool values from 16-bit fields, held as 32-bit signed despite their prefix.
    MODEL_ATTRIBUTE(int32_t, usMiddleCourseNegativeThreshold, UsMiddleCourseNegativeThreshold)
    MODEL_ATTRIBUTE(int32_t, usMiddleCoursePositiveThreshold, UsMiddleCoursePositiveThreshold)
    MODEL_ATTRIBUTE(int32_t, usMiddleCourseReleaseHysteresis, UsMiddleCourseReleaseHysteresis)
    MODEL_ATTRIBUTE(int32_t, usMiddleCourseNegativeBistableThreshold, UsMiddleCourseNegativeBistableThreshold)
    MODEL_ATTRIBUTE(int32_t, usMiddleCoursePositiveBistableThreshold, UsMiddleCoursePositiveBistableThreshold)
    MODEL_ATTRIBUTE(int32_t, usMiddleCourseReleaseBistableHysteresis, UsMiddleCourseReleaseBistableHysteresis)
    MODEL_ATTRIBUTE(int32_t, usToolWorkingMode, UsToolWorkingMode)
};

SERIALIZABLE_TABLE_EXTERN(ToolTriggerConfiguration)
