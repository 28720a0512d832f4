// The program record of 3072 bytes of interface version 42 (BTFramePSetV42): its worked examples that the later
// layouts do not share or that show on its byte map: a short program's zero regions, the overall fields off, the
// pulse fields with and without pulse support, and the remove-fastener limit capped by the removable accessory's
// factor before the converter's bound.
#include "LogCapture.h"
#include "LogLevelScope.h"
#include "PSetFixture.h"

#include "toolframes/BTFrameEnvelope.h"
#include "toolframes/BTFramePSetV42.h"

#include <gtest/gtest.h>

namespace {
const uint32_t kRecord = 3072;

uint32_t stepAt(uint32_t index, uint32_t offset)
{
    return 100 + 295 * index + offset;
}

struct V42Program : PSetFixture {
    int32_t build(RhpBinary& out) { return codec.build(out, program, runReverse, spindle, tool); }
    std::vector<uint8_t> built()
    {
        RhpBinary out;
        EXPECT_EQ(build(out), 0);
        return bytesOf(out);
    }
    void pulseTool()
    {
        tool.getItsToolCharacteristics().setIsPulseSupported(true);
        tool.getItsToolCharacteristics().getItsMotorParameters().setPulseFullSpeedLowVoltage(3000);
        runReverse.setRPulseThreshold(2.0);
        runReverse.setUiPulseAmplitude(40);
        spindle.getItsMeasurementControl().setRPulseThreshold(3.0);
    }

    BTFramePSetV42 codec;
};

class PSetV42 : public testing::Test, public V42Program {};
} // namespace

TEST_F(PSetV42, ShortProgramLeavesLaterSlotsAndOverallFieldsOffZeroAndPulseFieldsFollowTheTool)
{
    tightening();
    loosening();
    jog();
    for (bool pulse : {false, true}) {
        SCOPED_TRACE(pulse);
        if (pulse)
            pulseTool();
        const std::vector<uint8_t> f = built();
        ASSERT_EQ(f.size(), kRecord);
        EXPECT_EQ(be(f, 0, 2), kRecord);
        EXPECT_EQ(be(f, 3070, 2), BTFrameEnvelope::crcOf(f.data(), 3070));
        EXPECT_EQ(be(f, 80, 2), 3u);
        for (uint32_t b = 985; b < 3050; ++b)
            ASSERT_EQ(f[b], 0) << b;
        for (uint32_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(f[stepAt(i, 163)], 0);
            EXPECT_EQ(f[stepAt(i, 164)], 0);
            for (uint32_t b = 264; b <= 280; ++b)
                ASSERT_EQ(f[stepAt(i, b)], 0) << b;
        }
        EXPECT_EQ(be(f, 90, 2), pulse ? tool.getVELUTorqueAsUInt(3.0) & 0xFFFF : 0u);
        EXPECT_EQ(be(f, 3050 + 15, 2), pulse ? tool.getVELUTorqueAsUInt(2.0) & 0xFFFF : 0u);
        // The pulse amplitude: 40 % of the tool's full pulse speed, truncated.
        EXPECT_EQ(be(f, 3050 + 17, 2), pulse ? 40u * 3000 / 100 : 0u);
        EXPECT_EQ(f[3050 + 19], 0);
    }
    // Any byte changed before the CRC changes it.
    const std::vector<uint8_t> before = built();
    program.setIPsetId(8);
    EXPECT_NE(be(built(), 3070, 2), be(before, 3070, 2));
}

TEST_F(PSetV42, RemoveFastenerLimitIsCappedByTheAccessoryFactorThenBoundedWhole)
{
    tightening();
    RemovableAccessory accessory;
    accessory.setRCalibrationValueCoeff(0.5);
    accessory.setREfficiencyCoeff(1.0);
    accessory.setRGearRatio(1.0);
    accessory.setRMaxInputTorque(1.0e6);
    tool.setItsRemovableAccessory(accessory);
    const double perRaw = 1.0 / tool.getVELUTorqueAsUInt(1.0);
    tool.getItsToolCharacteristics().setRToolMaximumTorque(1500.0 * perRaw);
    const double cap = tool.getToolMaximumTorque() * 1.06 * 0.5;
    const struct {
        double requested;
        uint32_t written;
        bool logged;
    } cases[] = {
        {100.0 * perRaw, tool.getVELUTorqueAsUInt(100.0 * perRaw), false},
        // Above the cap (1.06 x the tool's maximum torque x 0.5): the cap, below the converter's bound.
        {1000.0 * perRaw, tool.getVELUTorqueAsUInt(cap), false},
    };
    ASSERT_LT(tool.getVELUTorqueAsUInt(cap), 2047u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.requested);
        spindle.getItsMeasurementControl().setRRemoveFastenerTorqueLimit(c.requested);
        LogLevelScope level(Loggable::ERROR);
        LogCapture log;
        RhpBinary out;
        const int32_t status = build(out);
        const bool logged = log.contains("MAX_BT_TOOL_ADC_VALUE");
        ASSERT_EQ(status, 0) << log.text();
        const std::vector<uint8_t> f = bytesOf(out);
        EXPECT_EQ(be(f, 86, 2), c.written);
        EXPECT_EQ(logged, c.logged);
    }
}
