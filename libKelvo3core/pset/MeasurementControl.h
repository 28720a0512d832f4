// MeasurementControl: the measurement settings of a spindle's program: the torque at which a cycle starts,
// the torque limit of fastener removal, the pulse threshold, the bandwidth and the report condition. The stop
// and monitoring conditions and the motor controls take their limits from it.
// Not thread-safe: a plain value, used with the PSet that holds it.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class CheckReport;
class ToolParameters;

class MeasurementControl : public SerializableTable<MeasurementControl, SerializableCompatiblePersistentItem> {
public:
    MeasurementControl() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(MeasurementControl)
    ~MeasurementControl() override = default;

    static void declareTable(SerializableClassTable<MeasurementControl>& table);

    // The defaults a user's reset gives back: a new block's, with a remove-fastener torque limit of 50.
    void restoreDefaults();
    // The cycle start torque within m..T (m: 1 % of T on a digital wrench, else 0), the remove-fastener torque
    // limit within 0..M (3720 on a battery tool, 110 % of T on a digital wrench, else 999999) and, on a pulse
    // tool, the pulse threshold within 0..the continuous torque. The OR of the codes of the findings.
    int32_t check(const ToolParameters& tool, CheckReport& report, bool reportOk) const;
    // Defaults from the tool: bandwidth 10, report condition 0, cycle start torque 1 (10 % of T on a digital
    // wrench), pulse threshold 0 unless kept (1 on a pulse tool), remove-fastener limit 120 % of T (100 % on a
    // digital wrench; at most 3720 on a battery tool).
    virtual void setDefault(const ToolParameters& tool, bool keep);

    MODEL_ATTRIBUTE(double, rCycleStartTorque, RCycleStartTorque)
    MODEL_ATTRIBUTE(double, rPulseThreshold, RPulseThreshold)
    MODEL_ATTRIBUTE(double, rRemoveFastenerTorqueLimit, RRemoveFastenerTorqueLimit)
    MODEL_ATTRIBUTE(int32_t, tEnumBandwidth, TEnumBandwidth)
    MODEL_ATTRIBUTE(int32_t, tReportCondition, TReportCondition)
};

SERIALIZABLE_TABLE_EXTERN(MeasurementControl)
