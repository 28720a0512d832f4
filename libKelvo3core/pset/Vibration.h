// Vibration: the vibration thresholds of a spindle's program, given as percentages (selection 1) or as
// torques (selection 2), with an optional rundown threshold (mode 1). The torques are also held in their
// older whole-number form, from which a stored block of the older form takes them.
// Not thread-safe: a plain value, used with the PSet that holds it.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class CheckReport;
class ToolParameters;

class Vibration : public SerializableTable<Vibration, SerializableCompatiblePersistentItem> {
public:
    Vibration() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(Vibration)
    ~Vibration() override = default;

    static void declareTable(SerializableClassTable<Vibration>& table);

    // A stored block without the real-valued torques takes them from their whole-number form.
    void unserializeAttributes(UnserializerForAttributes& u) override;

    // The defaults a user's reset gives back: those of a new block.
    void restoreDefaults() { resetToDefault(); }
    // By the selection: percentages (threshold within the rundown threshold in mode 1 .. 100, rundown at most
    // the threshold) or torques (the same within 0..9999); any other selection is not checked. The OR of the
    // codes of the findings.
    int32_t check(const ToolParameters& tool, CheckReport& report, bool reportOk) const;

    // The real-valued torque when above 0, else the whole-number one.
    double getEffectiveThresholdTorque() const;
    double getEffectiveRundownThresholdTorque() const;
    // Store the torque and its whole part (0 for a value not above 0, the largest 32-bit value above it).
    void setThresholdTorque(double value);
    void setRundownThresholdTorque(double value);

    MODEL_ATTRIBUTE(double, rRundownThresholdTorque, RRundownThresholdTorque)
    MODEL_ATTRIBUTE(double, rThresholdTorque, RThresholdTorque)
    MODEL_ATTRIBUTE(int32_t, tVibrationEnabled, TVibrationEnabled)
    MODEL_ATTRIBUTE(int32_t, tVibrationMode, TVibrationMode)
    MODEL_ATTRIBUTE(uint32_t, uiRundownThresholdPercentage, UiRundownThresholdPercentage)
    MODEL_ATTRIBUTE(uint32_t, uiRundownThresholdTorque, UiRundownThresholdTorque)
    MODEL_ATTRIBUTE(uint32_t, uiThresholdPercentage, UiThresholdPercentage)
    MODEL_ATTRIBUTE(uint32_t, uiThresholdTorque, UiThresholdTorque)
};

SERIALIZABLE_TABLE_EXTERN(Vibration)
