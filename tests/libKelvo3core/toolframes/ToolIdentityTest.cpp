// The tool's identity, limit and counter records: the tool-type word per version, the torque, acceleration and
// filter words (host-order 16-bit words), the tightening counters, the communication-module bit fields and the
// battery information; values that do not fit their fields are refused, never cut.
#include "LogCapture.h"
#include "base/RhpBinary.h"
#include "toolframes/BTFrameBatteryInfoV49.h"
#include "toolframes/BTFrameCommModuleV32.h"
#include "toolframes/BTFrameTighteningCounterV32.h"
#include "toolframes/BTFrameTighteningCounterV40.h"
#include "toolframes/BTFrameToolMaxAccelerationV32.h"
#include "toolframes/BTFrameToolMaxAccelerationV40.h"
#include "toolframes/BTFrameToolMaxTorqueV32.h"
#include "toolframes/BTFrameToolMaxTorqueV40.h"
#include "toolframes/BTFrameToolMinTorqueV40.h"
#include "toolframes/BTFrameToolTypeV32.h"
#include "toolframes/BTFrameToolTypeV40.h"
#include "toolframes/BTFrameToolTypeV46.h"
#include "toolframes/BTFrameTorqueFilterFrequencyV32.h"
#include "toolframes/BTFrameTorqueFilterFrequencyV40.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace toolidentitytest {

RhpBinary bytes(const std::vector<uint8_t>& values)
{
    return RhpBinary(values.data(), static_cast<uint32_t>(values.size()));
}

// Comparing the full content also shows that a build replaced the 0xEE put in the buffer
// beforehand, unlike a build that appends.
std::vector<uint8_t> contentOf(const RhpBinary& buffer)
{
    return std::vector<uint8_t>(buffer.getData(), buffer.getData() + buffer.getLength());
}

// Host-order (least significant byte first) 16-bit words.
std::vector<uint8_t> words(const std::vector<uint16_t>& values)
{
    std::vector<uint8_t> out;
    for (uint16_t v : values) {
        // The bytes are split by shifts, so the expectation does not depend on the machine running
        // the test: 300 is 0x012C and becomes 2C 01.
        out.push_back(static_cast<uint8_t>(v & 0xFF));
        out.push_back(static_cast<uint8_t>(v >> 8));
    }
    return out;
}

// The members stand in the argument order of build and extract, which the positional initializers
// in the case tables rely on.
struct ToolTypeValues {
    uint32_t family;
    uint32_t type;
    bool sameDirection;
    bool pulse;
    bool noSoundSamples;
    bool noDisplay;
    bool maxTorqueAlgo;
};

// Any version other than 32 and 40 falls through to V46.
std::unique_ptr<BTFrameToolType> toolTypeCodec(int version)
{
    if (version == 32)
        return std::make_unique<BTFrameToolTypeV32>();
    if (version == 40)
        return std::make_unique<BTFrameToolTypeV40>();
    return std::make_unique<BTFrameToolTypeV46>();
}

// Each version writes the flags it carries and reads back only those; the constant bits are set and not checked.
TEST(ToolIdentityTest, ToolTypeWordsPerVersion)
{
    struct Case {
        int version;
        ToolTypeValues in;
        std::vector<uint8_t> word;
        // Kept apart from the input because a version silently drops the flags it has no bit for,
        // and the read then gives false for them.
        ToolTypeValues back;
    };
    // Read as one big-endian word, the family starts at bit 16, the type at bit 6, same direction
    // is bit 0 and pulse bit 1; bits 31 and 22 are constant. Family 4 and type 3 with both flags
    // give 0x80400000 + 0x40000 + 0xC0 + 3 = 0x804400C3. Type 63 reaches into the third byte as
    // 0x0F. In V46 the two "no" flags together add 0x0C, and the maximum-torque flag leaves no
    // trace in the word.
    const Case cases[] = {
        {40,
         {4, 3, true, true, false, false, false},
         {0x80, 0x44, 0x00, 0xC3},
         {4, 3, true, true, false, false, false}},
        {32, {4, 3, true, false, true, true, true}, {0x80, 0x44, 0x00, 0xC1}, {4, 3, true, false, false, false, false}},
        {46,
         {63, 63, false, true, true, true, true},
         {0x80, 0x7F, 0x0F, 0xCE},
         {63, 63, false, true, true, true, false}},
        {46,
         {5, 3, true, true, false, false, false},
         {0x80, 0x45, 0x00, 0xC3},
         {5, 3, true, true, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version) + " family " + std::to_string(c.in.family));
        auto codec = toolTypeCodec(c.version);
        RhpBinary buffer = bytes({0xEE});
        ASSERT_TRUE(codec->build(buffer, c.in.family, c.in.type, c.in.sameDirection, c.in.pulse, c.in.noSoundSamples,
                                 c.in.noDisplay, c.in.maxTorqueAlgo));
        EXPECT_EQ(contentOf(buffer), c.word);
        // The start values differ from what the rows expect in the numbers and in the last flag,
        // so an output that extract fails to write is noticed.
        ToolTypeValues out{9, 9, false, false, true, true, true};
        EXPECT_EQ(codec->extract(buffer, out.family, out.type, out.sameDirection, out.pulse, out.noSoundSamples,
                                 out.noDisplay, out.maxTorqueAlgo),
                  0);
        EXPECT_EQ(out.family, c.back.family);
        EXPECT_EQ(out.type, c.back.type);
        EXPECT_EQ(out.sameDirection, c.back.sameDirection);
        EXPECT_EQ(out.pulse, c.back.pulse);
        EXPECT_EQ(out.noSoundSamples, c.back.noSoundSamples);
        EXPECT_EQ(out.noDisplay, c.back.noDisplay);
        EXPECT_EQ(out.maxTorqueAlgo, c.back.maxTorqueAlgo);
    }

    // The pulse word of V40 read by V32: pulse false; a word without the constant bits still decodes.
    ToolTypeValues out{};
    BTFrameToolTypeV32 v32;
    EXPECT_EQ(v32.extract(bytes({0x80, 0x44, 0x00, 0xC3}), out.family, out.type, out.sameDirection, out.pulse,
                          out.noSoundSamples, out.noDisplay, out.maxTorqueAlgo),
              0);
    EXPECT_TRUE(out.sameDirection);
    EXPECT_FALSE(out.pulse);
    BTFrameToolTypeV46 v46;
    // An all-zero word lacks both constant bits and is still accepted as family 0, type 0, so the
    // status alone does not prove that the bytes came from a tool-type record.
    EXPECT_EQ(v46.extract(bytes({0, 0, 0, 0}), out.family, out.type, out.sameDirection, out.pulse, out.noSoundSamples,
                          out.noDisplay, out.maxTorqueAlgo),
              0);
    EXPECT_EQ(out.family, 0u);
    EXPECT_EQ(out.type, 0u);
    EXPECT_FALSE(out.sameDirection || out.pulse || out.noSoundSamples || out.noDisplay || out.maxTorqueAlgo);
}

// A family or type above 63 would spill into the neighbouring bits: refused, like a pulse tool for V32.
TEST(ToolIdentityTest, ToolTypeRefusesWhatTheWordCannotCarry)
{
    struct Case {
        int version;
        uint32_t family;
        uint32_t type;
        bool pulse;
    };
    // Both numbers have six bits. Family 64 would land on the constant bit 22 and be lost there,
    // type 64 on bit 12 above its field. V32 has no pulse bit and refuses the flag, while it drops
    // the others without a word.
    const Case cases[] = {{46, 64, 3, false}, {46, 4, 64, false}, {40, 0xFFFFFFFFu, 0, false}, {32, 4, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + "/" + std::to_string(c.family) + "/" + std::to_string(c.type));
        LogCapture log;
        auto codec = toolTypeCodec(c.version);
        RhpBinary buffer = bytes({0xEE});
        EXPECT_FALSE(codec->build(buffer, c.family, c.type, false, c.pulse, false, false, false));
        // A refused build also empties the buffer, so a caller that ignores the result does not
        // send the old bytes.
        EXPECT_EQ(buffer.getLength(), 0u);
        EXPECT_TRUE(log.contains("Parameters values are not correct"));
    }
    for (uint32_t size : {0u, 3u, 5u}) {
        ToolTypeValues out{7, 7, true, true, true, true, true};
        LogCapture log;
        EXPECT_EQ(toolTypeCodec(46)->extract(RhpBinary(size), out.family, out.type, out.sameDirection, out.pulse,
                                             out.noSoundSamples, out.noDisplay, out.maxTorqueAlgo),
                  8);
        EXPECT_EQ(out.family, 0u);
        // Type 0 can be decoded from a valid word, so a refused read gives all ones instead, a
        // value that six bits cannot produce.
        EXPECT_EQ(out.type, 0xFFFFFFFFu);
        EXPECT_FALSE(out.sameDirection || out.pulse || out.noSoundSamples || out.noDisplay || out.maxTorqueAlgo);
        EXPECT_TRUE(log.contains("Data size is not the expected one, aBuffer.getSize()=" + std::to_string(size)));
    }
}

// The order follows the codec's arguments, not the record, where the V40 pulse layout puts the
// continuous pair first.
struct Torques {
    double maximum;
    double maximumLow;
    double continuous;
    double continuousLow;
};

// Tenths rounded half up, host-order words; the order of the V40 record follows the pulse flag.
TEST(ToolIdentityTest, TorqueWordsAndTheirOrder)
{
    struct Case {
        int version;
        bool pulse;
        Torques in;
        std::vector<uint16_t> record;
        Torques back;
    };
    // 12.34 is 123.4 tenths and becomes 123, 2.25 is 22.5 and becomes 23, so a value read back can
    // differ by half a tenth. 6553.5 fills the word with 65535. With pulse, V40 writes the
    // continuous pair 300, 250 before the maximum pair; without it the maximum pair comes first
    // and two zero words follow, whatever continuous values were given.
    const Case cases[] = {
        {32, false, {12.34, 2.25, 99.0, 99.0}, {123, 23}, {12.3, 2.3, 0.0, 0.0}},
        {32, true, {6553.5, 0.0, 0.0, 0.0}, {65535, 0}, {6553.5, 0.0, 0.0, 0.0}},
        {40, true, {50.0, 45.0, 30.0, 25.0}, {300, 250, 500, 450}, {50.0, 45.0, 30.0, 25.0}},
        {40, false, {50.0, 45.0, 30.0, 25.0}, {500, 450, 0, 0}, {50.0, 45.0, 0.0, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version) + (c.pulse ? " pulse" : ""));
        std::unique_ptr<BTFrameToolMaxTorque> codec;
        if (c.version == 32)
            codec = std::make_unique<BTFrameToolMaxTorqueV32>();
        else
            codec = std::make_unique<BTFrameToolMaxTorqueV40>();
        RhpBinary buffer = bytes({0xEE});
        ASSERT_TRUE(codec->build(buffer, c.pulse, c.in.maximum, c.in.maximumLow, c.in.continuous, c.in.continuousLow));
        EXPECT_EQ(contentOf(buffer), words(c.record));
        // The marks are negative, so the 0.0 expected for a torque the record does not carry has
        // to be written by extract.
        Torques out{-1, -1, -1, -1};
        ASSERT_EQ(codec->extract(buffer, c.pulse, out.maximum, out.maximumLow, out.continuous, out.continuousLow), 0);
        EXPECT_NEAR(out.maximum, c.back.maximum, 1e-9);
        EXPECT_NEAR(out.maximumLow, c.back.maximumLow, 1e-9);
        EXPECT_NEAR(out.continuous, c.back.continuous, 1e-9);
        EXPECT_NEAR(out.continuousLow, c.back.continuousLow, 1e-9);
    }
    // The pulse record read as a tool without pulse mode.
    Torques out{};
    BTFrameToolMaxTorqueV40 v40;
    // The record does not tell its own order. With the wrong pulse flag the read succeeds and
    // gives the continuous 30.0 as the maximum, so the caller must pass the flag the record was
    // built with.
    ASSERT_EQ(v40.extract(bytes(words({300, 250, 500, 450})), false, out.maximum, out.maximumLow, out.continuous,
                          out.continuousLow),
              0);
    EXPECT_NEAR(out.maximum, 30.0, 1e-9);
    EXPECT_NEAR(out.maximumLow, 25.0, 1e-9);
    EXPECT_EQ(out.continuous, 0.0);

    BTFrameToolMinTorqueV40 minimum;
    RhpBinary buffer;
    ASSERT_TRUE(minimum.build(buffer, 1.25, 0.04));
    // 1.25 is 12.5 tenths and rounds up to 13; 0.04 is 0.4 of a tenth and becomes 0, which is
    // accepted.
    EXPECT_EQ(contentOf(buffer), words({13, 0}));
    double low = -1;
    double lowVoltage = -1;
    ASSERT_EQ(minimum.extract(bytes(words({65535, 7})), low, lowVoltage), 0);
    EXPECT_NEAR(low, 6553.5, 1e-9);
    EXPECT_NEAR(lowVoltage, 0.7, 1e-9);
}

// A torque above 6553.5 (7000 would leave 4464 of its 70000 tenths), negative or not a number: refused.
TEST(ToolIdentityTest, TorqueBuildsRefuseValuesOutsideTheWord)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 6553.56 lies just above the limit: its 65535.6 tenths would round to 65536. NaN fails every
    // ordered comparison, so a check that only asks whether a value is too small or too large
    // would let it through. 3e9 gives more tenths than 32 bits hold, so the range must be checked
    // before any conversion to an integer.
    const double bad[] = {7000.0, 6553.56, -0.1, nan, 3e9, std::numeric_limits<double>::infinity()};
    for (double value : bad) {
        SCOPED_TRACE(value);
        LogCapture log;
        RhpBinary buffer = bytes({0xEE});
        EXPECT_FALSE(BTFrameToolMaxTorqueV32().build(buffer, false, value, 1.0, 0.0, 0.0));
        EXPECT_EQ(buffer.getLength(), 0u);
        // The buffer is filled again because the refused build before it has emptied it.
        buffer = bytes({0xEE});
        EXPECT_FALSE(BTFrameToolMaxTorqueV32().build(buffer, false, 1.0, value, 0.0, 0.0));
        buffer = bytes({0xEE});
        // Every torque of V40 counts, even the continuous ones a tool without pulse mode does not send.
        EXPECT_FALSE(BTFrameToolMaxTorqueV40().build(buffer, false, 1.0, 1.0, value, 1.0));
        EXPECT_FALSE(BTFrameToolMaxTorqueV40().build(buffer, true, 1.0, 1.0, 1.0, value));
        EXPECT_EQ(buffer.getLength(), 0u);
        EXPECT_FALSE(BTFrameToolMinTorqueV40().build(buffer, value, 1.0));
        EXPECT_FALSE(BTFrameToolMinTorqueV40().build(buffer, 1.0, value));
        EXPECT_EQ(buffer.getLength(), 0u);
        EXPECT_TRUE(log.contains("Parameters values are not correct"));
    }
    // V32 does not carry the continuous torques: they are not checked.
    RhpBinary buffer;
    EXPECT_TRUE(BTFrameToolMaxTorqueV32().build(buffer, false, 1.0, 1.0, -5.0, nan));
}

// Accelerations are unscaled words: 70000 has no word and is refused; the filter frequencies keep their low
// 16 bits as they always have.
TEST(ToolIdentityTest, AccelerationAndFilterWords)
{
    BTFrameToolMaxAccelerationV40 v40;
    RhpBinary buffer = bytes({0xEE});
    ASSERT_TRUE(v40.build(buffer, 1, 65535, 3, 4));
    EXPECT_EQ(contentOf(buffer), words({1, 65535, 3, 4}));
    uint32_t a[4] = {9, 9, 9, 9};
    ASSERT_EQ(v40.extract(buffer, a[0], a[1], a[2], a[3]), 0);
    EXPECT_EQ(std::vector<uint32_t>(a, a + 4), (std::vector<uint32_t>{1, 65535, 3, 4}));

    BTFrameToolMaxAccelerationV32 v32;
    // V32 sends only the first two accelerations, so 70000 in the last two is ignored and not
    // refused; reading back gives 0 for them.
    ASSERT_TRUE(v32.build(buffer, 500, 400, 70000, 70000));
    EXPECT_EQ(contentOf(buffer), words({500, 400}));
    ASSERT_EQ(v32.extract(buffer, a[0], a[1], a[2], a[3]), 0);
    EXPECT_EQ(std::vector<uint32_t>(a, a + 4), (std::vector<uint32_t>{500, 400, 0, 0}));

    // One slot at a time is out of range, so each of the four must be checked by itself; cut to 16
    // bits, 70000 would be sent as 4464.
    for (int slot = 0; slot < 4; ++slot) {
        uint32_t values[4] = {1, 2, 3, 4};
        values[slot] = 70000;
        LogCapture log;
        buffer = bytes({0xEE});
        EXPECT_FALSE(v40.build(buffer, values[0], values[1], values[2], values[3])) << slot;
        EXPECT_EQ(buffer.getLength(), 0u);
        EXPECT_TRUE(log.contains("Parameters values are not correct"));
        // Slots 2 and 3 are not in the V32 record, so only the first two can make its build fail.
        if (slot < 2) {
            EXPECT_FALSE(v32.build(buffer, values[0], values[1], values[2], values[3])) << slot;
        }
    }

    BTFrameTorqueFilterFrequencyV40 filter;
    // 0x12345 loses its upper part and is sent as 0x2345 with success reported, so a caller has to
    // check the range of a frequency itself.
    ASSERT_TRUE(filter.build(buffer, 0x12345, 250));
    EXPECT_EQ(contentOf(buffer), words({0x2345, 250}));
    uint32_t f[2] = {9, 9};
    ASSERT_EQ(filter.extract(buffer, f[0], f[1]), 0);
    EXPECT_EQ(f[0], 0x2345u);
    EXPECT_EQ(f[1], 250u);
    BTFrameTorqueFilterFrequencyV32 filter32;
    // The V32 record is a single word: the second frequency is dropped on writing and set to 0 on
    // reading.
    ASSERT_TRUE(filter32.build(buffer, 500, 250));
    EXPECT_EQ(contentOf(buffer), words({500}));
    ASSERT_EQ(filter32.extract(buffer, f[0], f[1]), 0);
    EXPECT_EQ(f[0], 500u);
    EXPECT_EQ(f[1], 0u);
}

TEST(ToolIdentityTest, CountersCommModuleAndBattery)
{
    uint32_t tights = 9;
    uint32_t pulses = 9;
    // These counters are big-endian 32-bit values, unlike the torque words: 00 01 00 00 is 65536
    // and 0x2A is 42.
    const RhpBinary counter = bytes({0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2A});
    ASSERT_EQ(BTFrameTighteningCounterV40().extract(counter, tights, pulses), 0);
    EXPECT_EQ(tights, 65536u);
    EXPECT_EQ(pulses, 42u);
    // V32 takes exactly 4 bytes and does not read the first counter out of a V40 record; the
    // refusal also clears both outputs left from the read before.
    EXPECT_EQ(BTFrameTighteningCounterV32().extract(counter, tights, pulses), 8);
    EXPECT_EQ(tights, 0u);
    EXPECT_EQ(pulses, 0u);
    ASSERT_EQ(BTFrameTighteningCounterV32().extract(bytes({0xFF, 0xFF, 0xFF, 0xFE}), tights, pulses), 0);
    EXPECT_EQ(tights, 0xFFFFFFFEu);

    BTFrameCommModuleV32 module;
    CommModuleInfo all;
    // With every bit set, each member shows the width of its field: 15 is 4 bits, 63 is 6, 4194303
    // is 22, and so on. The widths add up to 64, so the fields fill the 8 bytes without a gap and
    // building gives the same bytes again.
    ASSERT_EQ(module.extract(bytes(std::vector<uint8_t>(8, 0xFF)), all), 0);
    EXPECT_EQ(all.moduleType, 15);
    EXPECT_EQ(all.moduleInfo1, 63);
    EXPECT_EQ(all.moduleInfo2, 4194303);
    EXPECT_EQ(all.moduleInfo3, 31);
    EXPECT_EQ(all.moduleInfo4, 15);
    EXPECT_EQ(all.moduleInfo5, 15);
    EXPECT_EQ(all.moduleInfo6, 31);
    EXPECT_TRUE(all.moduleFlag);
    EXPECT_EQ(all.moduleInfo7, 255);
    EXPECT_EQ(all.moduleInfo8, 31);
    RhpBinary buffer;
    ASSERT_TRUE(module.build(buffer, all));
    EXPECT_EQ(contentOf(buffer), std::vector<uint8_t>(8, 0xFF));

    CommModuleInfo one;
    // Few bits are set so that each one shows its place. Type 4 fills the top four bits as 0x40,
    // and 0x1234 ends the first four bytes. In the other four, moduleInfo6 = 1 is 0x4000 and the
    // flag 0x2000, together the 0x60, and moduleInfo8 gives the final 2.
    one.moduleType = 4;
    one.moduleInfo2 = 0x1234;
    one.moduleInfo6 = 1;
    one.moduleFlag = true;
    one.moduleInfo8 = 2;
    ASSERT_TRUE(module.build(buffer, one));
    EXPECT_EQ(contentOf(buffer), (std::vector<uint8_t>{0x40, 0x00, 0x12, 0x34, 0x00, 0x00, 0x60, 0x02}));
    CommModuleInfo back;
    ASSERT_EQ(module.extract(buffer, back), 0);
    EXPECT_EQ(back, one);
    LogCapture log;
    EXPECT_EQ(module.extract(bytes(std::vector<uint8_t>(7, 0xFF)), back), 8);
    // A refused read resets the structure to its defaults, so nothing of the module read before
    // remains.
    EXPECT_EQ(back, CommModuleInfo());

    uint32_t battery[4] = {9, 9, 9, 9};
    BTFrameBatteryInfoV49 info;
    // Only the first four bytes are given out, one per value; 0xAA and 0xBB must be present for
    // the length to be right but are not returned.
    ASSERT_EQ(info.extract(bytes({0x02, 0x05, 0x81, 0x07, 0xAA, 0xBB}), battery[0], battery[1], battery[2], battery[3]),
              0);
    EXPECT_EQ(std::vector<uint32_t>(battery, battery + 4), (std::vector<uint32_t>{2, 5, 0x81, 7}));
    EXPECT_EQ(info.extract(bytes({1, 2, 3, 4}), battery[0], battery[1], battery[2], battery[3]), 8);
    // A refused read clears only the first two values. The last two still hold 0x81 and 7 from the
    // read before, so they may be used only after a status of 0.
    EXPECT_EQ(std::vector<uint32_t>(battery, battery + 4), (std::vector<uint32_t>{0, 0, 0x81, 7}));
    EXPECT_TRUE(log.contains("Data size (4) is not the expected one (6)"));
}

// Every extract of these records refuses any other length and reads nothing outside the buffer.
TEST(ToolIdentityTest, WrongSizesAreRefused)
{
    const std::vector<uint8_t> big(64, 0xA5);
    LogCapture log;
    // The range takes in the valid lengths 2, 4, 6 and 8 with their neighbours on both sides, and
    // 0 for an empty buffer. The source holds 64 bytes, so each size is a true prefix of it.
    for (uint32_t size = 0; size <= 12; ++size) {
        const RhpBinary buffer(big.data(), size);
        double t[4];
        uint32_t u[4] = {1, 1, 1, 1};
        // These two results serve the codecs with 8-byte and 4-byte records; the filter of V32
        // with 2 bytes and the battery information with 6 are worked out in their own lines.
        const int32_t expected8 = size == 8 ? 0 : 8;
        const int32_t expected4 = size == 4 ? 0 : 8;
        EXPECT_EQ(BTFrameToolMaxTorqueV32().extract(buffer, false, t[0], t[1], t[2], t[3]), expected4);
        EXPECT_EQ(BTFrameToolMaxTorqueV40().extract(buffer, true, t[0], t[1], t[2], t[3]), expected8);
        EXPECT_EQ(BTFrameToolMinTorqueV40().extract(buffer, t[0], t[1]), expected4);
        EXPECT_EQ(BTFrameToolMaxAccelerationV32().extract(buffer, u[0], u[1], u[2], u[3]), expected4);
        EXPECT_EQ(BTFrameToolMaxAccelerationV40().extract(buffer, u[0], u[1], u[2], u[3]), expected8);
        EXPECT_EQ(BTFrameTorqueFilterFrequencyV32().extract(buffer, u[0], u[1]), size == 2 ? 0 : 8);
        EXPECT_EQ(BTFrameTorqueFilterFrequencyV40().extract(buffer, u[0], u[1]), expected4);
        EXPECT_EQ(BTFrameTighteningCounterV40().extract(buffer, u[0], u[1]), expected8);
        EXPECT_EQ(BTFrameBatteryInfoV49().extract(buffer, u[0], u[1], u[2], u[3]), size == 6 ? 0 : 8);
    }
}

} // namespace toolidentitytest
