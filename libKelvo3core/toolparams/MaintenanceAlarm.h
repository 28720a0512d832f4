// MaintenanceAlarm: one maintenance alarm of a tool: a text, a date, a base counter value and a threshold
// counted from that base. Loading merges into what the record holds (the reset before reading does nothing).
// Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"
#include "utilities/TimeValue.h"

#include <cstdint>

class MaintenanceAlarm : public SerializableTable<MaintenanceAlarm, SerializableCompatiblePersistentItem> {
public:
    MaintenanceAlarm() { classTable().reset(*this); }
    ~MaintenanceAlarm() override = default;

    static void declareTable(SerializableClassTable<MaintenanceAlarm>& table);

    // Loading merges into what the record holds.
    void resetToDefault() override {}
    // Empty text, date time 0, counters 0.
    void clear();
    // The lines "  Date : ", "  sText : ", "  uiPartialCounter : ", "  uiThreshold : " (no heading).
    OMString dump() const;

    // Due when a threshold is set and the counter has gone at least the threshold past the base value.
    bool isDue(uint32_t counter) const;

    // Equal texts and counters, and dates on the same calendar day (the stored form keeps only the day).
    bool operator==(const MaintenanceAlarm& other) const;
    bool operator!=(const MaintenanceAlarm& other) const { return !(*this == other); }

    TimeValue& getDate() { return Date; }
    const TimeValue& getDate() const { return Date; }

    MODEL_ATTRIBUTE(OMString, sText, SText)
    MODEL_ATTRIBUTE(uint32_t, uiPartialCounter, UiPartialCounter)
    MODEL_ATTRIBUTE(uint32_t, uiThreshold, UiThreshold)

private:
    TimeValue Date;
};

SERIALIZABLE_TABLE_EXTERN(MaintenanceAlarm)
