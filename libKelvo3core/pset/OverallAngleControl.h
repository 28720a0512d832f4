// OverallAngleControl: the limits of the angle turned over a whole spindle program: the mode (0 off), the
// minimum and maximum angle and the torque from which the angle counts.
// Not thread-safe: a plain value, used with the PSet that holds it.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class CheckReport;
class ToolParameters;

class OverallAngleControl : public SerializableTable<OverallAngleControl, SerializableCompatiblePersistentItem> {
public:
    OverallAngleControl() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(OverallAngleControl)
    ~OverallAngleControl() override = default;

    static void declareTable(SerializableClassTable<OverallAngleControl>& table);

    // The defaults a user's reset gives back: those of a new block.
    void restoreDefaults() { resetToDefault(); }
    // Only when the mode is not 0: the minimum within 0..min(maximum, L), the maximum within max(minimum, 0)..L
    // (L 65535 on a 16-bit tool, else 99999), the threshold within 0..T. The OR of the codes of the findings.
    int32_t check(const ToolParameters& tool, CheckReport& report, bool reportOk) const;

    MODEL_ATTRIBUTE(int32_t, OverallAngleMode, OverallAngleMode)
    MODEL_ATTRIBUTE(double, rMaxOverallAngle, RMaxOverallAngle)
    MODEL_ATTRIBUTE(double, rMinOverallAngle, RMinOverallAngle)
    MODEL_ATTRIBUTE(double, rOverallAngleThreshold, ROverallAngleThreshold)
};

SERIALIZABLE_TABLE_EXTERN(OverallAngleControl)
