// GyroMonitoringParameters: the gyroscope (eCompass) monitoring of a spindle's program: whether it is on and
// the angle limit, 0 to 180.
// Not thread-safe: a plain value, used with the PSet that holds it.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class CheckReport;
class ToolParameters;

class GyroMonitoringParameters
    : public SerializableTable<GyroMonitoringParameters, SerializableCompatiblePersistentItem> {
public:
    static constexpr int32_t kNoGyroscope = 0x400000;

    GyroMonitoringParameters() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(GyroMonitoringParameters)
    ~GyroMonitoringParameters() override = default;

    static void declareTable(SerializableClassTable<GyroMonitoringParameters>& table);

    // The defaults a user's reset gives back: those of a new block.
    void restoreDefaults() { resetToDefault(); }
    // Only when the monitoring is on: a tool without gyroscope (by its accessory configuration or its model)
    // gives kNoGyroscope with one entry of that code, then the angle limit within 0..180. The OR of
    // the codes of the findings.
    int32_t check(const ToolParameters& tool, CheckReport& report, bool reportOk) const;

    MODEL_ATTRIBUTE(bool, bECompassEnabled, BECompassEnabled)
    MODEL_ATTRIBUTE(double, rGyroAngleLimit, RGyroAngleLimit)
};

SERIALIZABLE_TABLE_EXTERN(GyroMonitoringParameters)
