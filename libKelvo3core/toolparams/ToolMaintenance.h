// ToolMaintenance: a tool's usage counters, the validated and consumed life times of its wear parts, its
// warranty date and its three maintenance alarms (always present). Loading merges into what the record holds
// (the reset before reading does nothing); clear zeroes the values and leaves the alarms.
// Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"
#include "toolparams/MaintenanceAlarm.h"
#include "utilities/TimeValue.h"

#include <cstddef>
#include <cstdint>

class ToolMaintenance : public SerializableTable<ToolMaintenance, SerializableCompatiblePersistentItem> {
public:
    static constexpr uint32_t kAlarmCount = 3;
    static constexpr std::size_t kAlarmTextField = 32;

    ToolMaintenance() { classTable().reset(*this); }
    ~ToolMaintenance() override = default;

    static void declareTable(SerializableClassTable<ToolMaintenance>& table);

    // Loading merges into what the record holds.
    void resetToDefault() override {}
    // Counters and life times 0, warranty date time 0; the alarms are left as they are.
    void clear();
    // "ToolMaintenance", one line per value, then "MaintenanceAlarm number <i> :" and each alarm's dump.
    OMString dump() const;

    // The alarm at index 0 to 2; null above.
    MaintenanceAlarm* getItsMaintenanceAlarm(uint32_t index);
    const MaintenanceAlarm* getItsMaintenanceAlarm(uint32_t index) const;
    // The alarm texts from three consecutive 32-byte fields (kAlarmCount x kAlarmTextField bytes), each up to
    // its first zero byte or all 32 bytes.
    void setMaintenanceAlarmTexts(const uint8_t (&block)[kAlarmCount * kAlarmTextField]);

    TimeValue& getWarrantyDate() { return WarrantyDate; }
    const TimeValue& getWarrantyDate() const { return WarrantyDate; }

    MODEL_ATTRIBUTE(uint32_t, uiMaxNumberUpdates, UiMaxNumberUpdates)
    MODEL_ATTRIBUTE(uint32_t, uiNumberOfTights, UiNumberOfTights)
    MODEL_ATTRIBUTE(uint32_t, uiNumberOfPulses, UiNumberOfPulses)
    MODEL_ATTRIBUTE(uint32_t, uiTorqueMaxCounter, UiTorqueMaxCounter)
    MODEL_ATTRIBUTE(uint32_t, uiTorqueNominalCounter, UiTorqueNominalCounter)
    MODEL_ATTRIBUTE(uint32_t, uiValidatedLifeTimeForAngleHead, UiValidatedLifeTimeForAngleHead)
    MODEL_ATTRIBUTE(uint32_t, uiValidatedLifeTimeForElectricMotor, UiValidatedLifeTimeForElectricMotor)
    MODEL_ATTRIBUTE(uint32_t, uiValidatedLifeTimeForGearBox, UiValidatedLifeTimeForGearBox)
    MODEL_ATTRIBUTE(uint32_t, uiValidatedLifeTimeForTorqueTransducer, UiValidatedLifeTimeForTorqueTransducer)
    MODEL_ATTRIBUTE(uint16_t, usConsumedLifeTimeForAngleHead, UsConsumedLifeTimeForAngleHead)
    MODEL_ATTRIBUTE(uint16_t, usConsumedLifeTimeForElectricMotor, UsConsumedLifeTimeForElectricMotor)
    MODEL_ATTRIBUTE(uint16_t, usConsumedLifeTimeForGearBox, UsConsumedLifeTimeForGearBox)
    MODEL_ATTRIBUTE(uint16_t, usConsumedLifeTimeForTorqueTransducer, UsConsumedLifeTimeForTorqueTransducer)

private:
    TimeValue WarrantyDate;
    MaintenanceAlarm itsMaintenanceAlarm[kAlarmCount];
};

SERIALIZABLE_TABLE_EXTERN(ToolMaintenance)
