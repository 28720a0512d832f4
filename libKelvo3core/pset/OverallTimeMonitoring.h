// OverallTimeMonitoring: the limits of the time of a whole spindle program: the mode (0 off), the minimum and
// maximum time and the torque from which the time counts.
// Not thread-safe: a plain value, used with the PSet that holds it.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class CheckReport;
class ToolParameters;

class OverallTimeMonitoring : public SerializableTable<OverallTimeMonitoring, SerializableCompatiblePersistentItem> {
public:
    OverallTimeMonitoring() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(OverallTimeMonitoring)
    ~OverallTimeMonitoring() override = default;

    static void declareTable(SerializableClassTable<OverallTimeMonitoring>& table);

    // The defaults a user's reset gives back: those of a new block.
    void restoreDefaults() { resetToDefault(); }
    // Only when the mode is not 0: the minimum within 0..min(maximum, Lt), the maximum within
    // max(minimum, 0)..Lt (Lt 99 on a battery tool, else 999.99), the threshold within 0..T. The OR of the
    // codes of the findings.
    int32_t check(const ToolParameters& tool, CheckReport& report, bool reportOk) const;

    MODEL_ATTRIBUTE(double, rMaxOverallTime, RMaxOverallTime)
    MODEL_ATTRIBUTE(double, rMinOverallTime, RMinOverallTime)
    MODEL_ATTRIBUTE(double, rOverallTimeThreshold, ROverallTimeThreshold)
    MODEL_ATTRIBUTE(int32_t, tOverallTimeMode, TOverallTimeMode)
};

SERIALIZABLE_TABLE_EXTERN(OverallTimeMonitoring)
