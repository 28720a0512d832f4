// JogParametersPerSpindle: the jog of a spindle: whether it is on, its external stop and direction, the angle,
// speed and stop torque of a move, and how often and how fast it repeats.
// Not thread-safe: a plain value, used with the PSet that holds it.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class CheckReport;
class CycleParameterPerSpindle;
class ToolParameters;

class JogParametersPerSpindle
    : public SerializableTable<JogParametersPerSpindle, SerializableCompatiblePersistentItem> {
public:
    JogParametersPerSpindle() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(JogParametersPerSpindle)
    ~JogParametersPerSpindle() override = default;

    static void declareTable(SerializableClassTable<JogParametersPerSpindle>& table);

    // The defaults a user's reset gives back: a new block's, with the jog on.
    void restoreDefaults();
    // Defaults for the tool: the jog on, 1 move of 30 degrees clockwise every 0.1, a transition of 0.4 (0.3
    // for the winch tool), 10 % of the tool's speed and 5 % of its maximum (pulse: continuous) torque.
    void setDefault(const ToolParameters& tool);
    // Only when the jog is on: the direction a tube nut or the winch tool needs, then the ranges; the stop
    // torque is bounded by the spindle's remove-fastener torque limit too. The OR of the codes of the findings.
    int32_t check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, CheckReport& report,
                  bool reportOk) const;

    MODEL_ATTRIBUTE(int32_t, ExternalStop, ExternalStop)
    MODEL_ATTRIBUTE(int32_t, RotationDirection, RotationDirection)
    MODEL_ATTRIBUTE(bool, bJogEnabled, BJogEnabled)
    MODEL_ATTRIBUTE(double, rRepetitionDelay, RRepetitionDelay)
    MODEL_ATTRIBUTE(double, rRotationAngle, RRotationAngle)
    MODEL_ATTRIBUTE(double, rSpeed, RSpeed)
    MODEL_ATTRIBUTE(double, rStopTorque, RStopTorque)
    MODEL_ATTRIBUTE(double, rTransitionTime, RTransitionTime)
    MODEL_ATTRIBUTE(uint32_t, uiNumberOfRepetition, UiNumberOfRepetition)
};

SERIALIZABLE_TABLE_EXTERN(JogParametersPerSpindle)
