// BatteryMonitoringSettings: one battery-monitoring setting of a battery tool: an information and a warning
// threshold, each with its enable flag, and the quantity they apply to (tType: 0 state of charge, 1 state of
// health, -1 a reset object not yet read). Every object is built for a type; a copy is made by assignment.
// Not thread-safe: used with its unit part, on one thread at a time.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class BatteryMonitoringSettings : public SerializableTable<BatteryMonitoringSettings> {
public:
    // Flags false; thresholds 60 for type 1, otherwise 0.
    explicit BatteryMonitoringSettings(int32_t type);
    BatteryMonitoringSettings& operator=(const BatteryMonitoringSettings& other)
    {
        if (this != &other)
            copyAttributesFrom(other);
        return *this;
    }
    ~BatteryMonitoringSettings() override = default;

    static void declareTable(SerializableClassTable<BatteryMonitoringSettings>& table)
    {
        typedef BatteryMonitoringSettings C;
        table.name("BatteryMonitoringSettings")
            .attribute(1, "bInfoEnable", &C::bInfoEnable, false)
            .attribute(2, "bWarningEnable", &C::bWarningEnable, false)
            .attribute(3, "uiInfoThreshold", &C::uiInfoThreshold, 0u)
            .attribute(4, "uiWarningThreshold", &C::uiWarningThreshold, 0u)
            .attribute(5, "tType", &C::tType, -1);
    }

    // The reset before reading (the table's defaults): flags false, thresholds 0, type -1.

    int32_t getTType() const { return tType; }

    MODEL_ATTRIBUTE(bool, bInfoEnable, BInfoEnable)
    MODEL_ATTRIBUTE(bool, bWarningEnable, BWarningEnable)
    MODEL_ATTRIBUTE(uint32_t, uiInfoThreshold, UiInfoThreshold)
    MODEL_ATTRIBUTE(uint32_t, uiWarningThreshold, UiWarningThreshold)

private:
    int32_t tType;
};

SERIALIZABLE_TABLE_EXTERN(BatteryMonitoringSettings)
