/*
 * Holds a tool's limits, gear ratios, type and capability flags together with its motor and tuning
 * records, and gives them three outer forms: stored attributes, a packed 32-bit flags word and a
 * text dump. The attribute table supplies the defaults and the stored layout, in which some rows
 * are calculated from other values instead of kept in a member. A few members are outside the
 * table, so the constructor, clear and loading handle them by hand. toFlagsWord and fromFlagsWord
 * are a pair whose low bits change meaning with the tool family, so they have to be changed
 * together.
 */
#include "toolparams/ToolCharacteristics.h"

#include "toolparams/DerivedAttributeRow.h"

namespace {
typedef ToolCharacteristics ToolChars;

// The older integer form of the maximum speed: truncated to 32 bits, then its low 16 bits.
uint16_t speedWord(const ToolChars& c)
{
    // Going through a signed integer keeps small negative speeds defined. 70000.9 becomes 70000
    // and then 70000 - 65536 = 4464, so the word is exact just for whole speeds from 0 to 65535.
    return static_cast<uint16_t>(static_cast<uint32_t>(static_cast<int32_t>(c.getRToolMaximumSpeed())));
}
void setSpeedFromWord(ToolChars& c, const uint16_t& word)
{
    // Gives a speed to records that hold the word alone; the fraction is already lost in that
    // form.
    c.setRToolMaximumSpeed(word);
}
// This function and the next are the getters of rows 30 and 31. The table gives those rows no
// setter, so the stored figures are calculated at writing time and are not taken from the members
// of the same names.
double zarkoFinalMaxSpeed(const ToolChars& c)
{
    return c.computeZarkoFinalMaxSpeed();
}
double zarkoRundownMaxTorque(const ToolChars& c)
{
    return c.computeZarkoRundownMaxTorque();
}
} // namespace

ToolCharacteristics::ToolCharacteristics()
{
    // Applies the table defaults, among them tool type 1, motor and output in the same direction,
    // and gear ratios of 0. The three members set below have no table attribute bound to them, so
    // the reset does not reach them.
    classTable().reset(*this);
    isLimitedTo16BitValues = false;
    rZarkoFinalMaxSpeed = 0.0;
    rZarkoRundownMaxTorque = 0.0;
}

// Each notCompared() belongs to the row just before it; a row inserted between the two would take
// the mark over and leave the earlier row compared. operator== names its own fields, so these
// marks do not alter its result. The speed word has to stay ahead of rToolMaximumSpeed: reading
// 4464 from the word and then 70000.9 from the attribute leaves 70000.9, while the reverse order
// would leave 4464.
void ToolCharacteristics::declareTable(SerializableClassTable<ToolCharacteristics>& table)
{
    // Written in this order (not the order of the numbers); the speed word is read before the speed, which
    // overrides it when present. Equality: only the maximum speed, the acceleration divisor and the two tuning
    // records take part (the comparison of the tool parameter set).
    table.name("ToolCharacteristics")
        .attribute(1, "isMotorAndOutputInSameDirection", &ToolChars::isMotorAndOutputInSameDirection, true)
        .notCompared()
        .attribute(2, "isToolKelvo2NotSupported", &ToolChars::isToolKelvo2NotSupported, false)
        .notCompared()
        .attribute(32, "isToolKelvo2WithWinch", &ToolChars::isToolKelvo2WithWinch, false)
        .notCompared()
        .attribute(3, "isToolKelvo2WithNewReverse", &ToolChars::isToolKelvo2WithNewReverse, false)
        .notCompared()
        .attribute(4, "isToolKelvo2WithYellowLed", &ToolChars::isToolKelvo2WithYellowLed, false)
        .notCompared()
        .attribute(22, "isPulseSupported", &ToolChars::isPulseSupported, false)
        .notCompared()
        .attribute(34, "isPulseToolWithMaxTorqueAlgo", &ToolChars::isPulseToolWithMaxTorqueAlgo, false)
        .notCompared()
        .attribute(28, "isSoundSamplesNotSupported", &ToolChars::isSoundSamplesNotSupported, false)
        .notCompared()
        .attribute(29, "isToolDisplayNotSupported", &ToolChars::isToolDisplayNotSupported, false)
        .notCompared()
        .row(new DerivedAttributeRow<ToolChars, double>(30, "rZarkoFinalMaxSpeed", &zarkoFinalMaxSpeed, nullptr))
        .notCompared()
        .row(new DerivedAttributeRow<ToolChars, double>(31, "rZarkoRundownMaxTorque", &zarkoRundownMaxTorque, nullptr))
        .notCompared()
        .attribute(5, "rGearRatio", &ToolChars::rGearRatio, 0.0)
        .notCompared()
        .attribute(6, "rGearRatioAfterOutput", &ToolChars::rGearRatioAfterOutput, 0.0)
        .notCompared()
        .attribute(7, "rSecondGearRatio", &ToolChars::rSecondGearRatio, 0.0)
        .notCompared()
        .attribute(8, "rToolMinimumTorque", &ToolChars::rToolMinimumTorque, 0.0)
        .notCompared()
        .attribute(27, "rToolMinimumTorqueLowVoltage", &ToolChars::rToolMinimumTorqueLowVoltage, 0.0)
        .notCompared()
        .attribute(9, "rToolMaximumTorque", &ToolChars::rToolMaximumTorque, 0.0)
        .notCompared()
        .attribute(10, "rToolMaximumTorqueLowVoltage", &ToolChars::rToolMaximumTorqueLowVoltage, 0.0)
        .notCompared()
        .attribute(23, "rToolContinuousTorque", &ToolChars::rToolContinuousTorque, 0.0)
        .notCompared()
        .attribute(24, "rToolContinuousTorqueLowVoltage", &ToolChars::rToolContinuousTorqueLowVoltage, 0.0)
        .notCompared()
        .attribute(11, "rToolNominalTorque", &ToolChars::rToolNominalTorque, 0.0)
        .notCompared()
        .attribute(12, "rToolNominalTorqueLowVoltage", &ToolChars::rToolNominalTorqueLowVoltage, 0.0)
        .notCompared()
        .attribute(33, "rPulsePrevailingThreshold", &ToolChars::rPulsePrevailingThreshold, 0.0)
        .notCompared()
        .attribute(13, "tMotorType", &ToolChars::tMotorType, 0)
        .notCompared()
        .attribute(14, "tToolFamily", &ToolChars::tToolFamily, 0)
        .notCompared()
        .attribute(15, "tToolType", &ToolChars::tToolType, 1)
        .notCompared()
        .row(new DerivedAttributeRow<ToolChars, uint16_t>(16, "usToolMaximumSpeed", &speedWord, &setSpeedFromWord))
        .notCompared()
        .attribute(17, "rToolMaximumSpeed", &ToolChars::rToolMaximumSpeed, 0.0)
        .attribute(18, "rToolMaximumSpeedLowVoltage", &ToolChars::rToolMaximumSpeedLowVoltage, 0.0)
        .notCompared()
        .attribute(19, "usToolMaximumAcceleration", &ToolChars::usToolMaximumAcceleration, uint16_t(0))
        .attribute(20, "usToolMaximumAccelerationLowVoltage", &ToolChars::usToolMaximumAccelerationLowVoltage,
                   uint16_t(0))
        .notCompared()
        .attribute(25, "uiToolMaximumAccelerationPulse", &ToolChars::uiToolMaximumAccelerationPulse, 0u)
        .notCompared()
        .attribute(26, "uiToolMaximumAccelerationPulseLowVoltage", &ToolChars::uiToolMaximumAccelerationPulseLowVoltage,
                   0u)
        .notCompared()
        .attribute(21, "usToolParameterRelease", &ToolChars::usToolParameterRelease, uint16_t(0))
        .notCompared()
        .compositionByValue("itsMotorParameters", &ToolChars::itsMotorParameters)
        .compositionByValue("itsMotorParameters400V", &ToolChars::itsMotorParameters400V)
        .compositionByValue("itsMotorTuneParameters", &ToolChars::itsMotorTuneParameters)
        .compositionByValue("itsMotorTuneParametersCx4", &ToolChars::itsMotorTuneParametersCx4);
}

void ToolCharacteristics::unserializeAttributes(UnserializerForAttributes& u)
{
    SerializableTable<ToolCharacteristics, SerializableCompatiblePersistentItem>::unserializeAttributes(u);
    // The flag is not stored, so a value set before loading must not survive into the newly read
    // characteristics.
    isLimitedTo16BitValues = false;
}

// Leaves a state different from a new object's: motor and output directions differ and the three
// gear ratios are 1 instead of 0, so that they have no effect as factors. Unlike
// ToolAccessoryConfiguration, the release number is not kept.
void ToolCharacteristics::clear()
{
    // Must come first, since it would put the direction flag back to true and the ratios back to
    // 0.
    classTable().reset(*this);
    isMotorAndOutputInSameDirection = false;
    rGearRatio = 1.0;
    rGearRatioAfterOutput = 1.0;
    rSecondGearRatio = 1.0;
    isLimitedTo16BitValues = false;
    rZarkoFinalMaxSpeed = 0.0;
    rZarkoRundownMaxTorque = 0.0;
    // The nested records are emptied through their own clear, which decides what empty means for
    // each of them.
    itsMotorParameters.clear();
    itsMotorParameters400V.clear();
    itsMotorTuneParameters.clear();
    itsMotorTuneParametersCx4.clear();
}

// Narrow on purpose of the parameter set comparison: two tools that differ in torque limits, gear
// ratios, family or type still compare equal. The speed is compared exactly, with no tolerance, so
// a speed that went through the 16-bit word can differ from its source.
bool ToolCharacteristics::operator==(const ToolCharacteristics& other) const
{
    return itsMotorTuneParameters.tableEquals(other.itsMotorTuneParameters)
           && itsMotorTuneParametersCx4.tableEquals(other.itsMotorTuneParametersCx4)
           && rToolMaximumSpeed == other.rToolMaximumSpeed
           && usToolMaximumAcceleration == other.usToolMaximumAcceleration;
}

double ToolCharacteristics::getPulseAcceleration() const
{
    // The stored value is used as a divisor, and 0 would give infinity or not-a-number; callers
    // get 0.0 instead.
    if (uiToolMaximumAccelerationPulse == 0)
        return 0.0;
    // Converted to double before multiplying, so the factor of a million cannot overflow an
    // integer. A full speed of 20000 with a stored value of 50000 gives 20000 * 1000000 / 50000 =
    // 400000.
    return static_cast<double>(itsMotorParameters.getPulseFullSpeed()) * 1000000.0
           / static_cast<double>(uiToolMaximumAccelerationPulse);
}

// Layout: bit 0 direction, bits 1 to 5 flags that depend on the family, bits 6 to 11 type, bits 16
// to 21 family. Family 3, type 5, same direction and pulse supported give 0x80430143.
uint32_t ToolCharacteristics::toFlagsWord() const
{
    // These two bits are set whatever the tool; fromFlagsWord does not look at them.
    uint32_t word = (1u << 22) | (1u << 31);
    if (isMotorAndOutputInSameDirection)
        word |= 1u;
    // Bits 1 and 4 are used by both groups with different meanings, so the branches must exclude
    // each other. For families outside 2 to 7, bits 1 to 5 stay 0.
    if (tToolFamily == 2) {
        if (isToolKelvo2WithWinch)
            word |= 1u << 1;
        if (isToolKelvo2WithNewReverse)
            word |= 1u << 4;
        if (isToolKelvo2WithYellowLed)
            word |= 1u << 5;
    } else if (tToolFamily >= 3 && tToolFamily <= 7) {
        if (isPulseSupported)
            word |= 1u << 1;
        if (isToolDisplayNotSupported)
            word |= 1u << 2;
        if (isSoundSamplesNotSupported)
            word |= 1u << 3;
        if (isPulseToolWithMaxTorqueAlgo)
            word |= 1u << 4;
    }
    // Type and family are shifted in without a mask, so each has to lie in 0 to 63 to come back
    // unchanged; type 64 would land on bit 12 and be read as 0.
    word |= static_cast<uint32_t>(tToolType) << 6;
    word |= static_cast<uint32_t>(tToolFamily) << 16;
    return word;
}

void ToolCharacteristics::fromFlagsWord(uint32_t word)
{
    // Read before the flags because the family decides how bits 1 to 5 are understood. The 6-bit
    // mask keeps bit 22, which is set in words from toFlagsWord, out of the family: 0x8043 & 0x3F
    // = 3.
    tToolFamily = static_cast<int32_t>((word >> 16) & 0x3Fu);
    tToolType = static_cast<int32_t>((word >> 6) & 0x3Fu);
    isMotorAndOutputInSameDirection = (word & 1u) != 0;
    const auto bit = [word](int n) { return (word & (1u << n)) != 0; };
    // Just the flags of the matching group are overwritten. Those of the other group, and both
    // groups for a family outside 2 to 7, keep their earlier values, so clear is needed first when
    // nothing old may remain.
    if (tToolFamily == 2) {
        isToolKelvo2WithWinch = bit(1);
        isToolKelvo2WithNewReverse = bit(4);
        isToolKelvo2WithYellowLed = bit(5);
    } else if (tToolFamily >= 3 && tToolFamily <= 7) {
        isPulseSupported = bit(1);
        isToolDisplayNotSupported = bit(2);
        isSoundSamplesNotSupported = bit(3);
        isPulseToolWithMaxTorqueAlgo = bit(4);
    }
}

OMString ToolCharacteristics::dump() const
{
    OMString text = "ToolCharacteristics\n";
    auto flag = [&text](const char* name, bool value) { text += OMString::format("  %s : %i\n", name, value ? 1 : 0); };
    auto real = [&text](const char* name, double value) { text += OMString::format("  %s : %.10g\n", name, value); };
    // 64 bits hold both the signed and the unsigned 32-bit members without changing their value,
    // so one helper prints them all.
    auto integer = [&text](const char* name, int64_t value) {
        text += OMString::format("  %s : %lli\n", name, static_cast<long long>(value));
    };
    flag("isMotorAndOutputInSameDirection", isMotorAndOutputInSameDirection);
    flag("isToolKelvo2NotSupported", isToolKelvo2NotSupported);
    flag("isToolKelvo2WithNewReverse", isToolKelvo2WithNewReverse);
    flag("isToolKelvo2WithWinch", isToolKelvo2WithWinch);
    flag("isToolKelvo2WithYellowLed", isToolKelvo2WithYellowLed);
    flag("isPulseSupported", isPulseSupported);
    flag("isPulseToolWithMaxTorqueAlgo", isPulseToolWithMaxTorqueAlgo);
    flag("isSoundSamplesNotSupported", isSoundSamplesNotSupported);
    flag("isToolDisplayNotSupported", isToolDisplayNotSupported);
    // Calculated at the time of the call, as in the stored rows, so the text follows the current
    // values and not the members of these names.
    real("rZarkoFinalMaxSpeed", computeZarkoFinalMaxSpeed());
    real("rZarkoRundownMaxTorque", computeZarkoRundownMaxTorque());
    real("rGearRatio", rGearRatio);
    real("rGearRatioAfterOutput", rGearRatioAfterOutput);
    real("rSecondGearRatio", rSecondGearRatio);
    real("rToolMinimumTorque", rToolMinimumTorque);
    real("rToolMinimumTorqueLowVoltage", rToolMinimumTorqueLowVoltage);
    real("rToolMaximumTorque", rToolMaximumTorque);
    real("rToolMaximumTorqueLowVoltage", rToolMaximumTorqueLowVoltage);
    real("rToolContinuousTorque", rToolContinuousTorque);
    real("rToolContinuousTorqueLowVoltage", rToolContinuousTorqueLowVoltage);
    real("rToolNominalTorque", rToolNominalTorque);
    real("rToolNominalTorqueLowVoltage", rToolNominalTorqueLowVoltage);
    real("rPulsePrevailingThreshold", rPulsePrevailingThreshold);
    integer("tMotorType", tMotorType);
    integer("tToolFamily", tToolFamily);
    integer("tToolType", tToolType);
    real("rToolMaximumSpeed", rToolMaximumSpeed);
    real("rToolMaximumSpeedLowVoltage", rToolMaximumSpeedLowVoltage);
    integer("usToolMaximumAcceleration", usToolMaximumAcceleration);
    integer("usToolMaximumAccelerationLowVoltage", usToolMaximumAccelerationLowVoltage);
    integer("uiToolMaximumAccelerationPulse", uiToolMaximumAccelerationPulse);
    integer("uiToolMaximumAccelerationPulseLowVoltage", uiToolMaximumAccelerationPulseLowVoltage);
    integer("usToolParameterRelease", usToolParameterRelease);
    // Nested records add their own text after the plain values.
    text += itsMotorParameters.dump();
    text += itsMotorTuneParameters.dump();
    text += itsMotorTuneParametersCx4.dump();
    return text;
}

SERIALIZABLE_TABLE_INSTANCE(ToolCharacteristics)
