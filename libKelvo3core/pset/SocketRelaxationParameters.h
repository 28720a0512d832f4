// SocketRelaxationParameters: the socket relaxation of a spindle after its program: whether it is on, the
// acceleration time, release angle, speed, torque limit, release threshold and timeout of the move.
// Not thread-safe: a plain value, used with the PSet that holds it.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class CheckReport;
class CycleParameterPerSpindle;
class ToolParameters;

class SocketRelaxationParameters
    : public SerializableTable<SocketRelaxationParameters, SerializableCompatiblePersistentItem> {
public:
    SocketRelaxationParameters() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(SocketRelaxationParameters)
    ~SocketRelaxationParameters() override = default;

    static void declareTable(SerializableClassTable<SocketRelaxationParameters>& table);

    // The defaults a user's reset gives back: a new block's, with a release timeout of 0.
    void restoreDefaults();
    // Defaults for the tool: on, 5 degrees in 0.4 at 10 % of the tool's speed up to 5 % of its torque, no
    // threshold or timeout; the winch tool slower and weaker with a timeout of 2; a pulse tool up to 5 % of
    // its continuous torque.
    void setDefault(const ToolParameters& tool);
    // Only when the relaxation is on: refused with a tube nut, then the ranges; the torques are bounded by the
    // spindle's remove-fastener torque limit too, the angle by 9999 when wideAngle holds (else 180 for the
    // winch tool, 60 for others). The OR of the codes of the findings.
    int32_t check(const ToolParameters& tool, const CycleParameterPerSpindle& spindle, CheckReport& report,
                  bool reportOk, bool wideAngle) const;

    MODEL_ATTRIBUTE(bool, bSocketRelaxationEnabled, BSocketRelaxationEnabled)
    MODEL_ATTRIBUTE(double, rAccelerationTime, RAccelerationTime)
    MODEL_ATTRIBUTE(double, rReleaseAngle, RReleaseAngle)
    MODEL_ATTRIBUTE(double, rReleaseThreshold, RReleaseThreshold)
    MODEL_ATTRIBUTE(double, rReleaseTimeout, RReleaseTimeout)
    MODEL_ATTRIBUTE(double, rSpeed, RSpeed)
    MODEL_ATTRIBUTE(double, rTorqueLimit, RTorqueLimit)
};

SERIALIZABLE_TABLE_EXTERN(SocketRelaxationParameters)
