// The motor-controller record in its three layouts (fields, truncation, the lowest value for what a signed field
// cannot hold, signed read-back, the current limit in tool units, the full speed) and the ADC driver readings.
#include "LogCapture.h"
#include "base/RhpBinary.h"
#include "toolframes/ADCDriver3BT.h"
#include "toolframes/BTFrameADCDriver3V32.h"
#include "toolframes/BTFrameMotorParametersV32.h"
#include "toolframes/BTFrameMotorParametersV40.h"
#include "toolframes/BTFrameMotorParametersV57.h"
#include "toolparams/MotorParameters.h"
#include "toolparams/ToolParameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace motorparameterstest {

// Copies the bytes out, so they stay valid when the buffer is built again or goes away.
std::vector<uint8_t> contentOf(const RhpBinary& buffer)
{
    return std::vector<uint8_t>(buffer.getData(), buffer.getData() + buffer.getLength());
}

// Most significant byte first. The casts come before the shifts because a byte is promoted to a
// signed int, where a high byte of 0x80 shifted by 24 would reach the sign bit. The index is not
// checked, so the record's size has to be verified first.
uint32_t be32(const std::vector<uint8_t>& r, uint32_t offset)
{
    return (uint32_t(r[offset]) << 24) | (uint32_t(r[offset + 1]) << 16) | (uint32_t(r[offset + 2]) << 8)
           | r[offset + 3];
}

// Gives the raw unsigned word, so signed fields are compared by their bit pattern: -5 appears as
// 0xFFFB.
uint16_t be16(const std::vector<uint8_t>& r, uint32_t offset)
{
    return static_cast<uint16_t>((r[offset] << 8) | r[offset + 1]);
}

// The family decides how the current limit is scaled: 4 stands for the battery tool in these
// tests, and 1 is used for the other factor.
ToolParameters toolOfFamily(int32_t family)
{
    ToolParameters tool;
    tool.getItsToolCharacteristics().setTToolFamily(family);
    return tool;
}

// One record layout: its version, its size in bytes and a function that creates its codec. make is
// a plain function pointer, which works because the lambdas below capture nothing.
struct Layout {
    int version;
    uint32_t size;
    std::unique_ptr<BTFrameMotorParameters> (*make)();
};

// The wrong-size test picks rows by index, so their order matters: 0 is V32, 1 is V40, 2 is V57.
// V32 and V57 have the same size of 120 bytes, so the size alone does not tell these two apart.
const Layout kLayouts[] = {
    {32, 120, [] { return std::unique_ptr<BTFrameMotorParameters>(new BTFrameMotorParametersV32()); }},
    {40, 116, [] { return std::unique_ptr<BTFrameMotorParameters>(new BTFrameMotorParametersV40()); }},
    {57, 120, [] { return std::unique_ptr<BTFrameMotorParameters>(new BTFrameMotorParametersV57()); }},
};

// Gives each kind of conversion a value that shows it; both the field test and the round trip
// expect the results of exactly these numbers.
void fillSample(MotorParameters& m)
{
    m.setRevision(3);
    m.setRevisionMinor(1);
    // 12.9 and -12.9 become 12 and -12. Rounding would give 13 and -13, and rounding down would
    // give -13 for the second.
    m.setPosPGain(12.9);
    m.setPosIGain(-12.9);
    // Above the 32-bit maximum of 2147483647, and the next value is below the minimum; both end up
    // as 0x80000000, so the written word does not show on which side the value lay.
    m.setSpeedDGain(3e9);
    m.setRotorInertia(-3e9);
    m.setIQSetLimit(10.0);
    m.setTorqueControllerLimit(std::numeric_limits<double>::quiet_NaN());
    // The lowest value itself, which fits. Its bytes equal those of a value that does not fit.
    m.setTuneCurrent(-2147483648.0);
    m.setFullSpeed(100.0);
    m.setPulseAngularShift(40000.0);
    // Needs more than 16 bits; the field keeps the low ones, 0x2345. Unlike the signed fields, it
    // does not fall back to a lowest value.
    m.setPulseFullSpeed(0x12345);
    m.setPulseFullSpeedLowVoltage(7);
    m.setPulseBackwardPower(-5.5);
    // The lowest value a signed 16-bit field holds, while 32767.9 below is cut to 32767, the
    // highest, and therefore still fits.
    m.setPulsePrevailingBackwardPower(-32768.0);
    m.setPulsePrevailingAngularShift(32767.9);
}

// Reals are truncated toward zero into signed fields; what a field cannot hold (3e9, NaN, 40000 in 16 bits) is
// written as its lowest value explicitly; each layout writes only its own fields.
TEST(MotorParametersTest, FieldsOfEachLayout)
{
    const ToolParameters battery = toolOfFamily(4);
    MotorParameters motor;
    fillSample(motor);
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.version);
        // Starts with other content to show that build replaces it: the record has exactly the
        // layout's size afterwards, not three bytes more.
        RhpBinary buffer(reinterpret_cast<const uint8_t*>("old"), 3);
        ASSERT_TRUE(layout.make()->build(buffer, motor, battery));
        const std::vector<uint8_t> r = contentOf(buffer);
        // Has to stop the test on failure, as the reads below do not check their index.
        ASSERT_EQ(r.size(), layout.size);
        EXPECT_EQ(be16(r, 0), 3);
        EXPECT_EQ(be16(r, 2), 1);
        EXPECT_EQ(be32(r, 4), 12u);
        // -12 in two's complement.
        EXPECT_EQ(be32(r, 8), 0xFFFFFFF4u);
        EXPECT_EQ(be32(r, 12), 0u);
        EXPECT_EQ(be32(r, 24), 0x80000000u);
        EXPECT_EQ(be32(r, 28), 0x80000000u);
        EXPECT_EQ(be32(r, 36), 109u); // 10 A x 10.905
        EXPECT_EQ(be32(r, 96), 0x80000000u);
        EXPECT_EQ(be32(r, 100), 0x80000000u);
        EXPECT_EQ(be32(r, 104), 100u); // revision 3.1: unscaled
        if (layout.version == 32) {
            // V32 is longer than V40 but has no pulse fields; its last 12 bytes are 0 although the
            // sample sets pulse values.
            EXPECT_EQ(std::vector<uint8_t>(r.begin() + 108, r.end()), std::vector<uint8_t>(12, 0));
            continue;
        }
        EXPECT_EQ(be16(r, 108), 0x8000);
        EXPECT_EQ(be16(r, 110), 0x2345);
        EXPECT_EQ(be16(r, 112), 7);
        EXPECT_EQ(be16(r, 114), 0xFFFB);
        // V57 is V40 with two more words at the end, both from the prevailing pulse values.
        if (layout.version == 57) {
            EXPECT_EQ(be16(r, 116), 0x8000);
            EXPECT_EQ(be16(r, 118), 0x7FFF);
        }
    }
}

// What was written signed reads back signed: -12 stays -12, the lowest values come back as themselves; a layout
// leaves the attributes it does not carry as they were.
TEST(MotorParametersTest, RoundTripReadsSignedFieldsSigned)
{
    const ToolParameters battery = toolOfFamily(4);
    MotorParameters motor;
    fillSample(motor);
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.version);
        auto codec = layout.make();
        RhpBinary buffer;
        ASSERT_TRUE(codec->build(buffer, motor, battery));
        MotorParameters back;
        // Markers that no extracted value equals, so a field that extract leaves alone can be
        // recognised. The pulse period is in none of the three layouts and has to stay 5
        // throughout.
        back.setPulseAngularShift(77.0);
        back.setPulsePrevailingAngularShift(77.0);
        back.setPulsePeriod(5);
        ASSERT_EQ(codec->extract(buffer, back, battery), 0);
        EXPECT_EQ(back.getRevision(), 3);
        EXPECT_EQ(back.getPosPGain(), 12.0);
        EXPECT_EQ(back.getPosIGain(), -12.0);
        EXPECT_EQ(back.getSpeedDGain(), -2147483648.0);
        EXPECT_EQ(back.getTuneCurrent(), -2147483648.0);
        // The word 109 divided by 10.905 is about 9.995; extract returns exactly 10.0, so the
        // division's remainder is rounded away.
        EXPECT_EQ(back.getIQSetLimit(), 10.0);
        EXPECT_EQ(back.getFullSpeed(), 100.0);
        EXPECT_EQ(back.getPulsePeriod(), 5u);
        if (layout.version == 32) {
            EXPECT_EQ(back.getPulseAngularShift(), 77.0);
            continue;
        }
        EXPECT_EQ(back.getPulseAngularShift(), -32768.0);
        // The high part of 0x12345 is gone for good; the value does not survive the round trip.
        EXPECT_EQ(back.getPulseFullSpeed(), 0x2345u);
        EXPECT_EQ(back.getPulseBackwardPower(), -5.0);
        // V40 does not carry this field, so there the marker remains.
        EXPECT_EQ(back.getPulsePrevailingAngularShift(), layout.version == 57 ? 32767.0 : 77.0);
    }
}

// The current limit in tool units (battery tool x 10.905, other tools x 32767 / 90, half up), the full speed of
// revision 3.2 scaled by 9.55.
TEST(MotorParametersTest, CurrentLimitAndFullSpeed)
{
    struct Case {
        int32_t family;
        double amperes;
        uint32_t raw;
        double back;
    };
    // 10 A x 10.905 is 109.05, written as 109; 45 A x 32767 / 90 is 16383.5, which goes up to
    // 16384. A negative limit is written as the lowest value just like one that is too large, and
    // reads back as a huge negative current.
    const Case cases[] = {{4, 10.0, 109, 10.0},
                          {1, 45.0, 16384, 45.0},
                          {4, -1.0, 0x80000000u, -196926515.0},
                          {1, 1e12, 0x80000000u, -5898420.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amperes);
        const ToolParameters tool = toolOfFamily(c.family);
        MotorParameters motor;
        motor.setRevision(3);
        motor.setIQSetLimit(c.amperes);
        RhpBinary buffer;
        ASSERT_TRUE(BTFrameMotorParametersV40().build(buffer, motor, tool));
        EXPECT_EQ(be32(contentOf(buffer), 36), c.raw);
        MotorParameters back;
        // Extract needs the same tool family as the build, since the record does not say which
        // factor was used: 109 read for a family 1 tool would be about 0.3 A instead of 10.
        ASSERT_EQ(BTFrameMotorParametersV40().extract(buffer, back, tool), 0);
        // The tolerance covers the rounding to whole tool units.
        EXPECT_NEAR(back.getIQSetLimit(), c.back, 1.0);
    }
    MotorParameters motor;
    motor.setRevision(3);
    motor.setRevisionMinor(2);
    motor.setFullSpeed(100.0);
    RhpBinary buffer;
    const ToolParameters battery = toolOfFamily(4);
    ASSERT_TRUE(BTFrameMotorParametersV57().build(buffer, motor, battery));
    EXPECT_EQ(be32(contentOf(buffer), 104), 955u);
    MotorParameters back;
    ASSERT_EQ(BTFrameMotorParametersV57().extract(buffer, back, battery), 0);
    // With the minor revision at 0 the scaling of revision 3.2 no longer applies, so the getter
    // shows the number as it came from the record.
    back.setRevisionMinor(0);
    EXPECT_EQ(back.getFullSpeed(), 955.0);
}

// A record of another size clears the motor parameters; the message of V57 is its own.
TEST(MotorParametersTest, WrongSizesClearTheParameters)
{
    const ToolParameters battery = toolOfFamily(4);
    struct Case {
        size_t layout;
        uint32_t size;
    };
    // The layout is an index into kLayouts, not a version. Besides sizes off by one, each layout
    // is given the size of another one, which a mix-up of versions would produce.
    const Case cases[] = {{0, 0}, {0, 119}, {0, 121}, {0, 116}, {1, 120}, {1, 115}, {2, 116}, {2, 4096}};
    // Bytes other than 0, so that fields read from a refused record would show up as values. It
    // must be as long as the largest size in the cases.
    const std::vector<uint8_t> junk(4096, 0x5A);
    for (const Case& c : cases) {
        const Layout& layout = kLayouts[c.layout];
        SCOPED_TRACE(std::to_string(layout.version) + " given " + std::to_string(c.size));
        MotorParameters motor;
        // Filled beforehand, so the zeros checked below prove that extract cleared the old values
        // and did not just leave a new object alone.
        fillSample(motor);
        LogCapture log;
        EXPECT_EQ(layout.make()->extract(RhpBinary(junk.data(), c.size), motor, battery), 8);
        EXPECT_EQ(motor.getRevision(), 0);
        EXPECT_EQ(motor.getPosPGain(), 0.0);
        EXPECT_EQ(motor.getPulseFullSpeed(), 0u);
        const std::string expected = layout.version == 57 ? "Data size is not the expected one: "
                                                          : "Data size is not the expected one, aBuffer.getSize()=";
        EXPECT_TRUE(log.contains(expected + std::to_string(c.size)));
    }
}

TEST(MotorParametersTest, ADCDriverWordsInTheirOrder)
{
    std::vector<uint8_t> record;
    // Each word holds its own position, 1 to 8, high byte first, so each value read back names the
    // word it came from.
    for (uint8_t word = 1; word <= 8; ++word) {
        record.push_back(0);
        record.push_back(word);
    }
    record[14] = 0xFF; // word 8 becomes 0xFF08: stored zero-extended
    ADCDriver3BT adc;
    ASSERT_EQ(BTFrameADCDriver3V32().extract(adc, RhpBinary(record.data(), 16)), 0);
    // The words do not follow the numbering of the values: the record's order is 2, 8, 1, 3, 4, 7,
    // 6, 5. Sorting the reads by number would assign readings to the wrong channels.
    EXPECT_EQ(adc.getIAdcValue2(), 1);
    EXPECT_EQ(adc.getIAdcValue8(), 2);
    EXPECT_EQ(adc.getIAdcValue1(), 3);
    EXPECT_EQ(adc.getIAdcValue3(), 4);
    EXPECT_EQ(adc.getIAdcValue4(), 5);
    EXPECT_EQ(adc.getIAdcValue7(), 6);
    EXPECT_EQ(adc.getIAdcValue6(), 7);
    // 65288, where a signed 16-bit read would give -248.
    EXPECT_EQ(adc.getIAdcValue5(), 0xFF08);

    // One byte more, so that the size of 17 below stays within the vector.
    record.push_back(0);
    for (uint32_t size : {0u, 15u, 17u}) {
        ADCDriver3BT fresh;
        LogCapture log;
        EXPECT_EQ(BTFrameADCDriver3V32().extract(fresh, RhpBinary(record.data(), size)), 8);
        // -1 marks a reading that was not taken. A zero-extended word lies between 0 and 65535, so
        // it cannot be mistaken for one.
        EXPECT_EQ(fresh.getIAdcValue1(), -1);
        EXPECT_EQ(fresh.getIAdcValue5(), -1);
        EXPECT_TRUE(log.contains("Data size is not the expected one : " + std::to_string(size)));
    }
}

} // namespace motorparameterstest
