// ToolCharacteristics: what a tool model is and can do: family, type and motor type, capability flags, gear
// ratios, torque, speed and acceleration limits (also at low battery voltage) and its motor records. The
// family selects the unit scales of the tool's conversions. Loading merges into what the record holds (the
// reset before reading does nothing); clear gives the cleared values, which differ from a new record's.
// Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"
#include "toolparams/MotorParameters.h"
#include "toolparams/MotorTuneParameters.h"
#include "toolparams/MotorTuneParametersCx4.h"

#include <cstddef>
#include <cstdint>

class ToolCharacteristics : public SerializableTable<ToolCharacteristics, SerializableCompatiblePersistentItem> {
public:
    ToolCharacteristics();
    ~ToolCharacteristics() override = default;

    static void declareTable(SerializableClassTable<ToolCharacteristics>& table);

    // Loading merges into what the record holds; after a load the record is no longer limited to 16 bits.
    void resetToDefault() override {}
    void unserializeAttributes(UnserializerForAttributes& u) override;
    // Every attribute to its cleared value (direction flag false, gear ratios 1.0, tool type 1, the rest 0),
    // the held values 0, not limited to 16 bits, the four motor records cleared.
    void clear();
    // "ToolCharacteristics", one "  <name> : <value>" line per attribute, then the dumps of the motor
    // parameters and of the two tuning records.
    OMString dump() const;

    // Equal tuning records, maximum speed and maximum acceleration divisor; nothing else takes part. Kept by
    // hand because the rule leaves two of the four composed records out, which no row option says; the
    // attribute rows left out are marked in the table.
    bool operator==(const ToolCharacteristics& other) const;
    bool operator!=(const ToolCharacteristics& other) const { return !(*this == other); }

    bool isBatteryFamily() const { return tToolFamily == 4 || tToolFamily == 5 || tToolFamily == 6; }
    bool isKelvo2Family() const { return tToolFamily == 2; }
    bool isWifiFamily() const { return tToolFamily == 7; }
    bool isDigitalWrenchFamily() const { return tToolFamily == 8; }
    bool isFamily9() const { return tToolFamily == 9; }
    bool isKelvo2WithWinch() const { return isKelvo2Family() && isToolKelvo2WithWinch; }
    bool isToolType3() const { return tToolType == 3; }
    bool isMotor400V() const { return tMotorType >= 401 && tMotorType <= 498; }

    double computeZarkoFinalMaxSpeed() const { return rToolMaximumSpeed / 6.888; }
    double computeZarkoRundownMaxTorque() const { return 7.5 * rToolMaximumTorque / 100.0; }
    // Pulse full speed x 1000000 / the pulse acceleration value; 0 when that value is 0.
    double getPulseAcceleration() const;

    // The 32-bit flags word: bit 0 the direction flag, family-specific flags in bits 1 to 5, the tool type
    // from bit 6, the family from bit 16, bits 22 and 31 set.
    uint32_t toFlagsWord() const;
    // Family (6 bits), tool type (6 bits), direction flag and the flags of the decoded family; other flags kept.
    void fromFlagsWord(uint32_t word);
    // Hands a packed motor-control record to the motor parameters; false when its length is wrong.
    bool setMotorParametersFromPackedData(const uint8_t* record, std::size_t length)
    {
        return itsMotorParameters.fromPackedData(record, length);
    }

    MotorParameters& getItsMotorParameters() { return itsMotorParameters; }
    const MotorParameters& getItsMotorParameters() const { return itsMotorParameters; }
    MotorParameters& getItsMotorParameters400V() { return itsMotorParameters400V; }
    const MotorParameters& getItsMotorParameters400V() const { return itsMotorParameters400V; }
    MotorTuneParameters& getItsMotorTuneParameters() { return itsMotorTuneParameters; }
    const MotorTuneParameters& getItsMotorTuneParameters() const { return itsMotorTuneParameters; }
    MotorTuneParametersCx4& getItsMotorTuneParametersCx4() { return itsMotorTuneParametersCx4; }
    const MotorTuneParametersCx4& getItsMotorTuneParametersCx4() const { return itsMotorTuneParametersCx4; }

    // Not stored: set by the tool's program checks; false after construction, clear and every load.
    MODEL_ATTRIBUTE(bool, isLimitedTo16BitValues, IsLimitedTo16BitValues)
    // Not stored: held by the merge of several tools; the stored attributes of these names are computed.
    MODEL_ATTRIBUTE(double, rZarkoFinalMaxSpeed, RZarkoFinalMaxSpeed)
    MODEL_ATTRIBUTE(double, rZarkoRundownMaxTorque, RZarkoRundownMaxTorque)

    MODEL_ATTRIBUTE(bool, isMotorAndOutputInSameDirection, IsMotorAndOutputInSameDirection)
    MODEL_ATTRIBUTE(bool, isToolKelvo2NotSupported, IsToolKelvo2NotSupported)
    MODEL_ATTRIBUTE(bool, isToolKelvo2WithNewReverse, IsToolKelvo2WithNewReverse)
    MODEL_ATTRIBUTE(bool, isToolKelvo2WithYellowLed, IsToolKelvo2WithYellowLed)
    MODEL_ATTRIBUTE(double, rGearRatio, RGearRatio)
    MODEL_ATTRIBUTE(double, rGearRatioAfterOutput, RGearRatioAfterOutput)
    MODEL_ATTRIBUTE(double, rSecondGearRatio, RSecondGearRatio)
    MODEL_ATTRIBUTE(double, rToolMinimumTorque, RToolMinimumTorque)
    MODEL_ATTRIBUTE(double, rToolMaximumTorque, RToolMaximumTorque)
    MODEL_ATTRIBUTE(double, rToolMaximumTorqueLowVoltage, RToolMaximumTorqueLowVoltage)
    MODEL_ATTRIBUTE(double, rToolNominalTorque, RToolNominalTorque)
    MODEL_ATTRIBUTE(double, rToolNominalTorqueLowVoltage, RToolNominalTorqueLowVoltage)
    MODEL_ATTRIBUTE(int32_t, tMotorType, TMotorType)
    MODEL_ATTRIBUTE(int32_t, tToolFamily, TToolFamily)
    MODEL_ATTRIBUTE(int32_t, tToolType, TToolType)
    MODEL_ATTRIBUTE(double, rToolMaximumSpeed, RToolMaximumSpeed)
    MODEL_ATTRIBUTE(double, rToolMaximumSpeedLowVoltage, RToolMaximumSpeedLowVoltage)
    MODEL_ATTRIBUTE(uint16_t, usToolMaximumAcceleration, UsToolMaximumAcceleration)
    MODEL_ATTRIBUTE(uint16_t, usToolMaximumAccelerationLowVoltage, UsToolMaximumAccelerationLowVoltage)
    MODEL_ATTRIBUTE(uint16_t, usToolParameterRelease, UsToolParameterRelease)
    MODEL_ATTRIBUTE(bool, isPulseSupported, IsPulseSupported)
    MODEL_ATTRIBUTE(double, rToolContinuousTorque, RToolContinuousTorque)
    MODEL_ATTRIBUTE(double, rToolContinuousTorqueLowVoltage, RToolContinuousTorqueLowVoltage)
    MODEL_ATTRIBUTE(uint32_t, uiToolMaximumAccelerationPulse, UiToolMaximumAccelerationPulse)
    MODEL_ATTRIBUTE(uint32_t, uiToolMaximumAccelerationPulseLowVoltage, UiToolMaximumAccelerationPulseLowVoltage)
    MODEL_ATTRIBUTE(double, rToolMinimumTorqueLowVoltage, RToolMinimumTorqueLowVoltage)
    MODEL_ATTRIBUTE(bool, isSoundSamplesNotSupported, IsSoundSamplesNotSupported)
    MODEL_ATTRIBUTE(bool, isToolDisplayNotSupported, IsToolDisplayNotSupported)
    MODEL_ATTRIBUTE(bool, isToolKelvo2WithWinch, IsToolKelvo2WithWinch)
    MODEL_ATTRIBUTE(double, rPulsePrevailingThreshold, RPulsePrevailingThreshold)
    MODEL_ATTRIBUTE(bool, isPulseToolWithMaxTorqueAlgo, IsPulseToolWithMaxTorqueAlgo)

private:
    MotorParameters itsMotorParameters;
    MotorParameters itsMotorParameters400V;
    MotorTuneParameters itsMotorTuneParameters;
    MotorTuneParametersCx4 itsMotorTuneParametersCx4;
};

SERIALIZABLE_TABLE_EXTERN(ToolCharacteristics)
