// MotorParameters: the gains and limits of a tool motor's position, speed, current (d and q axes) and torque
// controllers, its constants, its full speed (read as the revision pair says: getFullSpeed) and its pulse-mode
// parameters. Converts to and from the 108-byte packed motor-control record that tools exchange. Reading a
// stored form into an existing record overwrites only what the form holds (the reset before reading does
// nothing); clear sets everything to 0. Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <array>
#include <cstddef>
#include <cstdint>

class MotorParameters : public SerializableTable<MotorParameters, SerializableCompatiblePersistentItem> {
public:
    static constexpr std::size_t kPackedSize = 108;
    typedef std::array<uint8_t, kPackedSize> PackedRecord;

    MotorParameters() { clear(); }
    ~MotorParameters() override = default;

    static void declareTable(SerializableClassTable<MotorParameters>& table);

    // Loading merges into what the record holds.
    void resetToDefault() override {}
    // Every value 0.
    void clear() { classTable().reset(*this); }
    // The heading line and one "  <name> : <value>" line per value.
    OMString dump() const;

    // The full speed in rpm: fullSpeed for the revision pairs (3, 0), (3, 1) and (1, 4), fullSpeed x 9.55 for
    // (3, 2); 0 and a logged message for any other pair.
    double getFullSpeed() const;
    void setFullSpeed(const double& value) { fullSpeed = value; }

    // The packed record: revision pair, then the 26 values from posPGain to fullSpeed as single-precision
    // floats, little-endian. The pulse values are not part of it.
    void toPackedData(PackedRecord& record) const;
    // Sets the revision pair and the 26 values from a record of exactly kPackedSize bytes (the pulse values
    // are left); false, nothing changed, for any other length.
    bool fromPackedData(const uint8_t* record, std::size_t length);

    MODEL_ATTRIBUTE(uint16_t, revision, Revision)
    MODEL_ATTRIBUTE(uint16_t, revisionMinor, RevisionMinor)
    MODEL_ATTRIBUTE(double, posPGain, PosPGain)
    MODEL_ATTRIBUTE(double, posIGain, PosIGain)
    MODEL_ATTRIBUTE(double, posControllerLimit, PosControllerLimit)
    MODEL_ATTRIBUTE(double, speedPGain, SpeedPGain)
    MODEL_ATTRIBUTE(double, speedIGain, SpeedIGain)
    MODEL_ATTRIBUTE(double, speedDGain, SpeedDGain)
    MODEL_ATTRIBUTE(double, rotorInertia, RotorInertia)
    MODEL_ATTRIBUTE(double, speedControllerLimit, SpeedControllerLimit)
    MODEL_ATTRIBUTE(double, iQSetLimit, IQSetLimit)
    MODEL_ATTRIBUTE(double, iQPGain, IQPGain)
    MODEL_ATTRIBUTE(double, iQIGain, IQIGain)
    MODEL_ATTRIBUTE(double, psiM, PsiM)
    MODEL_ATTRIBUTE(double, rConst, RConst)
    MODEL_ATTRIBUTE(double, fRConst, FRConst)
    MODEL_ATTRIBUTE(double, uQOutputLimit, UQOutputLimit)
    MODEL_ATTRIBUTE(double, iDPGain, IDPGain)
    MODEL_ATTRIBUTE(double, iDIGain, IDIGain)
    MODEL_ATTRIBUTE(double, uDDecoup, UDDecoup)
    MODEL_ATTRIBUTE(double, uDOutputLimit, UDOutputLimit)
    MODEL_ATTRIBUTE(double, angleSensorDelay, AngleSensorDelay)
    MODEL_ATTRIBUTE(double, torquePGain, TorquePGain)
    MODEL_ATTRIBUTE(double, torqueIGain, TorqueIGain)
    MODEL_ATTRIBUTE(double, torqueDGain, TorqueDGain)
    MODEL_ATTRIBUTE(double, torqueControllerLimit, TorqueControllerLimit)
    MODEL_ATTRIBUTE(double, tuneCurrent, TuneCurrent)
    MODEL_ATTRIBUTE(double, pulseAngularShift, PulseAngularShift)
    MODEL_ATTRIBUTE(uint32_t, pulseFullSpeed, PulseFullSpeed)
    MODEL_ATTRIBUTE(uint32_t, pulseFullSpeedLowVoltage, PulseFullSpeedLowVoltage)
    MODEL_ATTRIBUTE(double, pulseBackwardPower, PulseBackwardPower)
    MODEL_ATTRIBUTE(double, pulsePrevailingBackwardPower, PulsePrevailingBackwardPower)
    MODEL_ATTRIBUTE(double, pulsePrevailingAngularShift, PulsePrevailingAngularShift)
    MODEL_ATTRIBUTE(uint32_t, pulsePeriod, PulsePeriod)
    MODEL_ATTRIBUTE(uint32_t, pulseModeCapable, PulseModeCapable)
    MODEL_ATTRIBUTE(uint32_t, pulseForcedReverseDelay, PulseForcedReverseDelay)

private:
    // The 26 packed values in record order (posPGain to fullSpeed).
    std::array<double*, 26> packedValues();

    double fullSpeed;
};

SERIALIZABLE_TABLE_EXTERN(MotorParameters)
