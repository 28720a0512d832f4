// RehitMonitoringParameters: the rehit monitoring of a spindle (a fastener tightened again): whether it is on,
// the angle, the threshold and the torque.
// Not thread-safe: a plain value, used with the PSet that holds it.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class CheckReport;
class ToolParameters;

class RehitMonitoringParameters
    : public SerializableTable<RehitMonitoringParameters, SerializableCompatiblePersistentItem> {
public:
    RehitMonitoringParameters() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(RehitMonitoringParameters)
    ~RehitMonitoringParameters() override = default;

    static void declareTable(SerializableClassTable<RehitMonitoringParameters>& table);

    // The defaults a user's reset gives back: those of a new block.
    void restoreDefaults() { resetToDefault(); }
    // The defaults of a new block, whatever the tool.
    void setDefault(const ToolParameters&) { resetToDefault(); }
    // Only when the monitoring is on: the angle (ranges by tool kind), the threshold within 0..the rehit torque
    // or T (not on a digital wrench), the torque within the threshold..T. The OR of the codes of the findings.
    int32_t check(const ToolParameters& tool, CheckReport& report, bool reportOk) const;

    MODEL_ATTRIBUTE(bool, bRehitEnabled, BRehitEnabled)
    MODEL_ATTRIBUTE(double, rRehitAngle, RRehitAngle)
    MODEL_ATTRIBUTE(double, rRehitThreshold, RRehitThreshold)
    MODEL_ATTRIBUTE(double, rRehitTorque, RRehitTorque)
};

SERIALIZABLE_TABLE_EXTERN(RehitMonitoringParameters)
