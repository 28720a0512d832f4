// The program records of 3060 bytes (BTFramePSetV40, BTFramePSetV41) built from programs of every step kind:
// record size, step offsets, length and CRC positions, the pulse fields with and without pulse support, the
// loosening abort angle two bytes further, external-tool and jog-rehit steps, and the head shared with V32.
#include "LogCapture.h"
#include "LogLevelScope.h"
#include "PSetFixture.h"

#include "conditions/MonitoringRehit.h"
#include "toolframes/BTFrameEnvelope.h"
#include "toolframes/BTFramePSetV32.h"
#include "toolframes/BTFramePSetV40.h"
#include "toolframes/BTFramePSetV41.h"

#include <gtest/gtest.h>

namespace {
// The 98-byte head and ten slots of 294 bytes end at 3038; a 20-byte block and the 2-byte CRC fill
// the rest: 3038 + 20 + 2 = 3060.
const uint32_t kV40Record = 3060;
const uint32_t kV40StepSize = 294;

// Byte position of a field in a step slot, the index counted from 0: step 1, offset 35 is 98 + 294
// + 35 = 427.
uint32_t stepV40(uint32_t index, uint32_t offset)
{
    return 98 + kV40StepSize * index + offset;
}

// Holds no codec, so that one program can go through several layouts and the records be compared.
struct V40Program : PSetFixture {
    int32_t build(BTFramePSet& codec, RhpBinary& out) { return codec.build(out, program, runReverse, spindle, tool); }
    std::vector<uint8_t> built(BTFramePSet& codec)
    {
        RhpBinary out;
        EXPECT_EQ(build(codec, out), 0);
        return bytesOf(out);
    }
    // The two thresholds differ so that a codec mixing them up would fail. Nothing here is undone
    // afterwards.
    void pulseTool()
    {
        tool.getItsToolCharacteristics().setIsPulseSupported(true);
        tool.getItsToolCharacteristics().getItsMotorParameters().setPulseFullSpeedLowVoltage(3000);
        runReverse.setRPulseThreshold(2.0);
        runReverse.setUiPulseAmplitude(40);
        spindle.getItsMeasurementControl().setRPulseThreshold(3.0);
    }
};

class PSetV40 : public testing::Test, public V40Program {
protected:
    BTFramePSetV40 v40;
    BTFramePSetV41 v41;
};
} // namespace

TEST_F(PSetV40, EveryStepKindBuildsOneRecordWithLengthCrcAndPulseFields)
{
    everyKind();
    // Set on every step, so the zeros expected for other kinds show that the codec drops the
    // value. The fraction goes before scaling: 99.9 counts as 99 and gives 2970, where scaling
    // first would give 2997.
    for (SpindleAction* action : program.getItsSpindleAction())
        action->setRPulseAmplitude(99.9);
    // Without pulse support first, because pulseTool() changes the tool for good.
    for (bool pulse : {false, true}) {
        SCOPED_TRACE(pulse);
        if (pulse)
            pulseTool();
        for (BTFramePSet* codec : {static_cast<BTFramePSet*>(&v40), static_cast<BTFramePSet*>(&v41)}) {
            const std::vector<uint8_t> f = built(*codec);
            // Fatal on a wrong size, since the checks below index fixed offsets up to the last
            // byte.
            ASSERT_EQ(f.size(), kV40Record);
            EXPECT_EQ(be(f, 0, 2), kV40Record);
            EXPECT_EQ(be(f, 3058, 2), BTFrameEnvelope::crcOf(f.data(), 3058));
            EXPECT_EQ(be(f, 79, 2), 10u);
            // The codes in the order of the slots. Slot 1 holds code 11, the loosening step
            // checked after the loop.
            const uint8_t codes[10] = {5, 11, 0, 2, 13, 14, 15, 6, 7, 8};
            for (uint32_t i = 0; i < 10; ++i) {
                SCOPED_TRACE(i);
                EXPECT_EQ(f[stepV40(i, 0)], codes[i]);
                // Only tightening steps carry the pulse target: 99 x 3000 / 100.
                const bool tightening = codes[i] >= 5 && codes[i] <= 8;
                EXPECT_EQ(be(f, stepV40(i, 15), 2), pulse && tightening ? 2970u : 0u);
                for (uint32_t b = 61; b <= 94; ++b)
                    ASSERT_EQ(f[stepV40(i, b)], 0) << "unused byte " << b;
            }
            EXPECT_EQ(be(f, 89, 2), pulse ? static_cast<uint32_t>(tool.getVELUTorqueAsUInt(3.0)) : 0u);
            EXPECT_EQ(be(f, 3038 + 15, 2), pulse ? static_cast<uint32_t>(tool.getVELUTorqueAsUInt(2.0)) : 0u);
            EXPECT_EQ(be(f, 3038 + 17, 2), pulse ? 40u * 3000 / 100 : 0u);
            EXPECT_EQ(f[3038 + 19], 0);
            // The loosening abort angle: 1.2 x the raw maximum monitoring angle, now at 176.
            EXPECT_EQ(be(f, stepV40(1, 35), 4), static_cast<uint32_t>(be(f, stepV40(1, 176), 4) * 1.2));
            EXPECT_EQ(f[stepV40(1, 166)], 1);
        }
    }
}

TEST_F(PSetV40, HeadIsTheV32HeadAndExternalToolAndJogRehitFollowTheVersion)
{
    tightening();
    program.setSDescription("A description longer than the field");
    program.setIRemovableAccessoryId(12);
    program.setSRemovableAccessoryGuid("00112233445566778899AABBCCDDEEFF");
    BTFramePSetV32 v32;
    const std::vector<uint8_t> a = built(v32);
    const std::vector<uint8_t> b = built(v40);
    // Bytes 2 to 88 only: the length field before them differs with the record size, and at 89
    // this layout has the pulse threshold. The steps therefore start at 98 here and at 96 in V32.
    EXPECT_EQ(std::vector<uint8_t>(a.begin() + 2, a.begin() + 89), std::vector<uint8_t>(b.begin() + 2, b.begin() + 89));

    add(new ExternalToolStep(0));
    RhpBinary out;
    {
        LogLevelScope level(Loggable::WARNING);
        LogCapture log;
        // The refusal covers the whole record: the valid tightening step before it is not written
        // either.
        EXPECT_EQ(build(v40, out), 12);
        EXPECT_TRUE(log.contains("External Tool Step not handled in current API"));
        EXPECT_EQ(out.getLength(), 0u);
    }
    const std::vector<uint8_t> f = built(v41);
    EXPECT_EQ(f[stepV40(1, 0)], 103);
    // Byte 0 is the step code checked above; the excluded offsets are left unchecked.
    for (uint32_t b = 1; b < kV40StepSize; ++b) {
        if (b != 162 && b != 163 && !(b >= 263 && b < 280)) {
            ASSERT_EQ(f[stepV40(1, b)], 0) << b;
        }
    }

    // A jog step with a rehit monitoring: only the oldest layout writes it.
    V40Program jogged;
    jogged.jog()->setItsMonitoringRehit(new MonitoringRehit());
    BTFramePSetV32 old;
    // V32 steps start at 96, so this is offset 159 of the first step.
    EXPECT_EQ(jogged.built(old)[96 + 159], 1);
    LogLevelScope level(Loggable::WARNING);
    LogCapture log;
    RhpBinary refused;
    EXPECT_EQ(jogged.build(v40, refused), 1);
    EXPECT_EQ(jogged.build(v41, refused), 1);
    EXPECT_EQ(refused.getLength(), 0u);
    // The refusal shows in the status, with no log entry under this method's name.
    EXPECT_FALSE(log.contains("|buildJogStep|"));
}
