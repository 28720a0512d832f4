// The program records of the later layouts (BTFramePSetV42, V43, V47, V53, V56, BTFramePsetV57, V62) built from
// one program of every step kind, each against the positions its version states: record size, length word and
// CRC, head fields, step offsets and the overall fields of every step record, zero regions, the run-reverse and
// reindex blocks, the gyro angle limit, the torque coefficient and which torques each layout scales, the overall
// angle modes, the remove-fastener bound, the program-info extract and the refusals that append nothing.
#include "LogCapture.h"
#include "LogLevelScope.h"
#include "PSetFixture.h"

#include "../pubsub/FakeControllerCharacteristics.h"

#include "toolconfig/ReindexTubenutParam.h"
#include "toolframes/BTFrameEnvelope.h"
#include "toolframes/BTFramePSetV42.h"
#include "toolframes/BTFramePSetV43.h"
#include "toolframes/BTFramePSetV47.h"
#include "toolframes/BTFramePSetV53.h"
#include "toolframes/BTFramePSetV56.h"
#include "toolframes/BTFramePSetV62.h"
#include "toolframes/BTFramePsetV57.h"
#include "toolframes/PSetBTInfos.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {
// The positions each version states for its record (offsets from the record's first byte; step offsets from the
// step record's first byte), and its rules.
struct Version {
    const char* name;
    // A function and not a codec object, so that each Program gets a codec of its own.
    std::unique_ptr<BTPSetRecordBuilder> (*make)();
    // These have to add up: for V42 the ten step records end at 100 + 10 * 295 = 3050, where the
    // block starts, and 3050 + 20 = 3070 is where the CRC starts in a record of 3072 bytes.
    uint32_t size, steps, stepSize, block, blockSize;
    uint32_t gyro; // 0: none
    // The accessory offset also tells the tests whether the head has a torque coefficient: it is
    // 62 where four coefficient bytes lie at 58, and 58 where there are none.
    uint32_t accessory, rotation, stepCount, cycleStart, removeFastener, pulseThreshold, curveStart, offsetInCurves,
        reject;
    // Two of these open a run of fields. The minimum and maximum time follow timeThreshold at +2
    // and +4; the angle threshold follows angleMode at +1 and the maximum angle at +7.
    uint32_t timeOn, angleOn, timeThreshold, angleMode, target;
    // The first flag covers the cycle start, curve start, remove-fastener and overall time
    // thresholds, the second the torques of the steps. They are separate because V62 scales the
    // second group but not the first. With silentModeThree, angle mode 3 is switched off without a
    // message and mode 4 with a warning; without it both log an error.
    bool scalesProgram, scalesSteps, capsRemoveFastener, silentModeThree;
    // Where the extract reads the program number, with the 16 identifier bytes right behind it. It
    // is stated for each version and cannot be taken from the accessory offset: V56 and V57 have
    // 58 here and 62 there.
    uint32_t infoNumber;

    // For V42, slot 9 starts at 100 + 295 * 9 = 2755. Index 10 is allowed as well and gives the
    // end of the last slot, 3050.
    uint32_t stepAt(uint32_t index, uint32_t offset) const { return steps + stepSize * index + offset; }
    uint32_t crc() const { return size - 2; }
};

// Each instance has the same signature whatever the codec class, so its address fits the make
// pointer and a table row can name a class. The class needs a default constructor and has to
// derive from the builder.
template <typename Codec>
std::unique_ptr<BTPSetRecordBuilder> make()
{
    return std::make_unique<Codec>();
}

// The values are matched to the fields of Version by position alone, so two swapped offsets still
// compile. A field added to Version needs a value at the same place in each row. The rows can be
// cross-checked: from V47 to V53 the step record grows by 4 bytes, which makes 40 for ten slots
// and takes the size from 3074 to 3114.
const Version kVersions[] = {
    {"V42", make<BTFramePSetV42>,
     3072,  100,
     295,   3050,
     20,    0,
     58,    77,
     80,    84,
     86,    90,
     92,    98,
     99,    163,
     164,   264,
     270,   30,
     false, false,
     true,  false,
     58},
    {"V43", make<BTFramePSetV43>,
     3072,  100,
     295,   3050,
     20,    0,
     58,    77,
     80,    84,
     86,    90,
     92,    98,
     99,    163,
     164,   264,
     270,   30,
     false, false,
     false, false,
     58},
    {"V47", make<BTFramePSetV47>,
     3074,  100,
     295,   3050,
     22,    0,
     58,    77,
     80,    84,
     86,    90,
     92,    98,
     99,    163,
     164,   264,
     270,   30,
     false, false,
     false, false,
     58},
    {"V53", make<BTFramePSetV53>,
     3114,  100,
     299,   3090,
     22,    0,
     58,    77,
     80,    84,
     86,    90,
     92,    98,
     99,    164,
     165,   266,
     272,   31,
     false, false,
     false, false,
     58},
    {"V56", make<BTFramePSetV56>,
     3118,  104,
     299,   3094,
     22,    0,
     62,    81,
     84,    88,
     90,    94,
     96,    102,
     103,   164,
     165,   266,
     272,   31,
     true,  true,
     false, true,
     58},
    {"V57", make<BTFramePsetV57>,
     3122,  104,
     299,   3098,
     22,    3094,
     62,    81,
     84,    88,
     90,    94,
     96,    102,
     103,   164,
     165,   266,
     272,   31,
     true,  true,
     false, true,
     58},
    {"V62", make<BTFramePSetV62>,
     3222,  104,
     309,   3198,
     22,    3194,
     62,    81,
     84,    88,
     90,    94,
     96,    102,
     103,   174,
     175,   276,
     282,   41,
     false, true,
     false, false,
     62},
};

// A program of every step kind the later layouts build (the self-tap step is refused, see below), with overall
// time monitoring on, and a codec of one version.
struct Program : PSetFixture {
    // Keeps a reference to the version, so it has to come from something that outlives this
    // object, as the rows of kVersions do.
    explicit Program(const Version& v) : version(v), codec(v.make())
    {
        // The torques set here differ from one another (1.5, 4.0, 1.0, 2.0 and 3.0), so a value
        // that lands in the wrong field is noticed. Keep them distinct when changing one.
        program.setBRejectOnCycleAbort(true);
        spindle.getItsCurveParameters().setBOffsetInCurves(true);
        spindle.getItsCurveParameters().setRStartTorque(1.5);
        spindle.getItsMeasurementControl().setRCycleStartTorque(4.0);
        spindle.getItsMeasurementControl().setRRemoveFastenerTorqueLimit(1.0);
        // This coefficient is the one written into the head. The one that multiplies torques
        // belongs to the tool and is set with setTorqueCoefficient().
        spindle.getItsCalibrationFactorsParameters().setRTorqueCoefficient(1.0);
        spindle.getItsCalibrationFactorsParameters().setTRunReverseDirection(0);
        OverallTimeMonitoring& time = spindle.getItsOverallTimeMonitoring();
        // Mode 1 switches the overall time monitoring on, which the tests expect to see as a 1 in
        // each step record.
        time.setTOverallTimeMode(1);
        time.setROverallTimeThreshold(2.0);
        time.setRMinOverallTime(0.5);
        time.setRMaxOverallTime(5.0);
        runReverse.setRMinTorque(3.0);
        runReverse.setRCurveDuration(2.5);
    }
    // The order has to match kEveryKindCodes, which is compared by index. Nine calls leave one of
    // the ten slots free, so a test can check that an unused slot stays zero and then fill it.
    void everyKind()
    {
        tightening(0);
        loosening(0);
        jog();
        prevailing(0);
        looseningOnNok();
        socketRelease();
        vibrationOnNok();
        add(new ExternalToolStep(0));
        tightening(1);
    }
    // Gives the bare result, 0 for a built record and 1 for a refusal, for tests that expect a
    // refusal or need their own output buffer.
    int32_t build(RhpBinary& out) { return codec->build(out, program, runReverse, spindle, tool); }
    std::vector<uint8_t> built()
    {
        // Expects rather than asserts, because a fatal assertion cannot be used in a function that
        // returns a value. After a failed build the bytes may be too few, so callers assert the
        // size before they index.
        RhpBinary out;
        EXPECT_EQ(build(out), 0);
        return bytesOf(out);
    }
    // The torque as a two-byte field holds it, converted without a coefficient. Where a version
    // scales, the caller multiplies first, as in raw(4.0 * 2.0).
    uint32_t raw(double torque) const { return tool.getVELUTorqueAsUInt(torque) & 0xFFFF; }

    const Version& version;
    std::unique_ptr<BTPSetRecordBuilder> codec;
};

// The first byte of each step record, in the order of everyKind(). The two tightenings show that
// the code depends on the argument and not only on the kind: tightening(0) gives 5 and
// tightening(1) gives 6, and a later test step, tightening(2), gives 7.
const uint8_t kEveryKindCodes[9] = {5, 11, 0, 2, 13, 14, 15, 103, 6};

// The head fields of the record tables with their widths.
const struct {
    const char* name;
    // A pointer to member lets one loop read the same field from every version's table.
    uint16_t BTProgramLayout::*at;
    uint32_t width;
} kHead[] = {
    {"psetGuid", &BTProgramLayout::psetGuid, 16},
    {"lastChangeDate", &BTProgramLayout::lastChangeDate, 8},
    {"psetNumber", &BTProgramLayout::psetNumber, 2},
    {"description", &BTProgramLayout::description, 26},
    {"calibrationValue", &BTProgramLayout::calibrationValue, 4},
    {"torqueCoefficient", &BTProgramLayout::torqueCoefficient, 4},
    {"accessoryNumber", &BTProgramLayout::accessoryNumber, 2},
    {"accessoryGuid", &BTProgramLayout::accessoryGuid, 16},
    {"rotationDirection", &BTProgramLayout::rotationDirection, 1},
    {"stepCount", &BTProgramLayout::stepCount, 2},
    {"lastSpindleProgram", &BTProgramLayout::lastSpindleProgram, 1},
    {"externalStop", &BTProgramLayout::externalStop, 1},
    {"cycleStartTorque", &BTProgramLayout::cycleStartTorque, 2},
    {"removeFastenerLimit", &BTProgramLayout::removeFastenerLimit, 2},
    {"bandwidth", &BTProgramLayout::bandwidth, 2},
    {"pulseThreshold", &BTProgramLayout::pulseThreshold, 2},
    {"curveStartTorque", &BTProgramLayout::curveStartTorque, 2},
    {"curveStartStep", &BTProgramLayout::curveStartStep, 2},
    {"curveTime", &BTProgramLayout::curveTime, 2},
    {"offsetInCurves", &BTProgramLayout::offsetInCurves, 1},
    {"rejectOnCycleAbort", &BTProgramLayout::rejectOnCycleAbort, 1},
};
} // namespace

// Builds no record and compares only the static tables. V42 runs through the loop too: its offsets
// are compared with themselves there, but the range and overlap checks still count for it.
TEST(PSetRecordVersions, HeadTablesFollowTheShiftRuleAndEveryFieldLiesInsideItsPart)
{
    const BTProgramLayout* tables[] = {&BTFramePSetV42::layout(), &BTFramePSetV43::layout(), &BTFramePSetV47::layout(),
                                       &BTFramePSetV53::layout(), &BTFramePSetV56::layout(), &BTFramePsetV57::layout(),
                                       &BTFramePSetV62::layout()};
    const BTProgramLayout& v42 = *tables[0];
    for (const BTProgramLayout* table : tables) {
        const BTProgramLayout& l = *table;
        SCOPED_TRACE(l.file);
        // The head of 43 to 53 is the V42 head; 56 to 62 insert the torque coefficient at 58 and shift the rest
        // by 4 (the listing of the 56/57 head and its shift rule say the same).
        const bool shifted = BTRecordFields::isPresent(l.torqueCoefficient);
        // One flag for each byte ahead of the first step record. The second field to claim a byte
        // fails the test; bytes claimed by no field pass, since the head has reserved ones.
        std::vector<bool> used(l.steps, false);
        for (const auto& field : kHead) {
            SCOPED_TRACE(field.name);
            const uint16_t at = l.*field.at;
            const uint16_t old = v42.*field.at;
            // Handled apart because V42 has no such field and so offers no offset to shift.
            if (field.at == &BTProgramLayout::torqueCoefficient) {
                EXPECT_EQ(at, shifted ? 58 : BTRecordFields::kAbsent);
            } else {
                // The accessory number goes from 58 to 62 in a shifted head, while the calibration
                // value at 54 stays.
                EXPECT_EQ(at, shifted && old >= 58 ? old + 4 : old);
            }
            // Has to come before the range check and the loop, since the marker for an absent
            // field is no index.
            if (!BTRecordFields::isPresent(at))
                continue;
            // Asserted because the loop below uses these positions as indices into used, which
            // ends at the first step record.
            ASSERT_LE(at + field.width, l.steps);
            for (uint32_t b = at; b < at + field.width; ++b) {
                EXPECT_FALSE(used[b]) << "byte " << b << " twice";
                used[b] = true;
            }
        }
        // Steps, gyro field, block and CRC follow each other to the record's end.
        uint32_t end = l.steps + l.maxSteps * l.step.size;
        // The limit takes four bytes between the last slot and the block. With ten slots of 299
        // bytes from 104 on, the slots end at 3094: V56 has its block there, V57 has the limit
        // there and the block at 3098.
        if (BTRecordFields::isPresent(l.gyroAngleLimit)) {
            EXPECT_EQ(l.gyroAngleLimit, end);
            end += 4;
        }
        EXPECT_EQ(l.block, end);
        EXPECT_EQ(l.block + l.blockSize, l.crc());
        const uint16_t runReverse[] = {l.runReverse.maxTime,
                                       l.runReverse.minAngle,
                                       l.runReverse.minTorque,
                                       l.runReverse.speed,
                                       l.runReverse.maxAngle,
                                       l.runReverse.direction,
                                       l.runReverse.pulseThreshold,
                                       l.runReverse.pulseAmplitude,
                                       l.runReverse.curveDuration,
                                       l.reindex.maxTime,
                                       l.reindex.angle1,
                                       l.reindex.indexTorque,
                                       l.reindex.indexSpeed,
                                       l.reindex.angle2,
                                       l.reindex.direction,
                                       l.reindex.curveDuration};
        // These offsets count from the first byte of the block, so the block size bounds them. Run
        // reverse and reindex take turns in the same block, which is why the same offset in both
        // groups is no error. Only the start of a field is checked, not its width.
        for (uint16_t at : runReverse) {
            if (BTRecordFields::isPresent(at)) {
                EXPECT_LT(at, l.blockSize);
            }
        }
    }
}

TEST(PSetRecordVersions, EveryVersionBuildsEveryStepKindWithLengthCrcHeadAndZeroRegions)
{
    for (const Version& v : kVersions) {
        SCOPED_TRACE(v.name);
        Program p(v);
        p.everyKind();
        const std::vector<uint8_t> f = p.built();
        ASSERT_EQ(f.size(), v.size);
        EXPECT_EQ(p.be(f, 0, 2), v.size);
        // The CRC is computed over everything ahead of it, the length word included.
        EXPECT_EQ(p.be(f, v.crc(), 2), BTFrameEnvelope::crcOf(f.data(), v.crc()));
        EXPECT_EQ(p.be(f, v.stepCount, 2), 9u);

        // Head.
        EXPECT_EQ(p.be(f, 2, 4), 0x01234567u);
        EXPECT_EQ(p.be(f, 26, 2), 7u);
        // The nine characters fill bytes 28 to 36 of a 26-byte field, so byte 37 is the first one
        // of the padding and has to be 0.
        EXPECT_EQ(std::string(f.begin() + 28, f.begin() + 37), "Wheel nut");
        EXPECT_EQ(f[37], 0);
        EXPECT_EQ(p.be(f, 54, 4), static_cast<uint32_t>(p.tool.getVELUCalibrationValue(0)));
        // The program has no accessory here, and the record says so with all bits set in the
        // number and in the 16 identifier bytes behind it.
        EXPECT_EQ(p.be(f, v.accessory, 2), 0xFFFFu);
        for (uint32_t b = v.accessory + 2; b < v.accessory + 18; ++b)
            ASSERT_EQ(f[b], 0xFF) << b;
        // The coefficient is stored as a whole number of 1/65536 steps, so 1.0 becomes 65536.
        if (v.accessory == 62) {
            EXPECT_EQ(p.be(f, 58, 4), 65536u);
        }
        // Reserved bytes around the program's rotation direction.
        EXPECT_EQ(f[v.rotation - 1], 0);
        EXPECT_EQ(f[v.rotation], static_cast<uint32_t>(p.tool.convertRotationDirection(1) & 0xFF));
        EXPECT_EQ(p.be(f, v.rotation + 1, 2), 0u);
        EXPECT_EQ(p.be(f, v.cycleStart, 2), p.raw(4.0));
        EXPECT_EQ(p.be(f, v.removeFastener, 2), p.raw(1.0));
        EXPECT_EQ(p.be(f, v.pulseThreshold, 2), 0u);
        EXPECT_EQ(p.be(f, v.curveStart, 2), p.raw(1.5));
        EXPECT_EQ(f[v.offsetInCurves], 1);
        EXPECT_EQ(f[v.reject], 1);
        // The reject flag is the last byte of the head, directly ahead of the first step record:
        // 99 and 100 up to V53, 103 and 104 from V56 on.
        EXPECT_EQ(v.reject + 1, v.steps);

        // Every step record at its place with the overall fields of its layout; the tenth slot stays zero.
        for (uint32_t i = 0; i < 9; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(f[v.stepAt(i, 0)], kEveryKindCodes[i]);
            EXPECT_EQ(f[v.stepAt(i, v.timeOn)], 1);
            EXPECT_EQ(f[v.stepAt(i, v.angleOn)], 0);
            EXPECT_EQ(p.be(f, v.stepAt(i, v.timeThreshold), 2), p.raw(2.0));
            EXPECT_EQ(p.be(f, v.stepAt(i, v.timeThreshold + 2), 2), p.tool.getVELUTime(0.5));
            EXPECT_EQ(p.be(f, v.stepAt(i, v.timeThreshold + 4), 2), p.tool.getVELUTime(5.0));
        }
        // Step 0 was added without a torque argument, so this is the default of the fixture.
        EXPECT_EQ(p.be(f, v.stepAt(0, v.target), 2), p.raw(10.0));
        // Index 10 serves only as the end of the free slot; for V42 the loop covers bytes 2755 to
        // 3049.
        for (uint32_t b = v.stepAt(9, 0); b < v.stepAt(10, 0); ++b)
            ASSERT_EQ(f[b], 0) << b;
        // The gyro angle limit (the e-compass is off) and the block right after the step records.
        EXPECT_EQ(v.stepAt(10, 0) + (v.gyro != 0 ? 4 : 0), v.block);
        if (v.gyro != 0) {
            EXPECT_EQ(p.be(f, v.gyro, 4), 0u);
        }
        EXPECT_EQ(v.block + v.blockSize, v.crc());

        // The run-reverse block, the curve duration from the 22-byte blocks on, its reserved last byte.
        const uint32_t turn = static_cast<uint32_t>(p.tool.getVELUAngle(360.0));
        EXPECT_EQ(p.be(f, v.block, 2), p.tool.getVELUTime(2.0));
        EXPECT_EQ(p.be(f, v.block + 2, 4), static_cast<uint32_t>(p.tool.getVELUAngle(30.0)));
        EXPECT_EQ(p.be(f, v.block + 6, 2), p.raw(3.0));
        // Three times the converted single turn, which can differ from a conversion of 1080
        // degrees by rounding.
        EXPECT_EQ(p.be(f, v.block + 10, 4), 3 * turn);
        EXPECT_EQ(p.be(f, v.block + 15, 4), 0u) << "no pulse support";
        // In a 20-byte block the pulse values end at byte 18 and byte 19 is the reserved one. A
        // 22-byte block puts the two bytes of the curve duration at 19 and 20 and has its reserved
        // byte at 21.
        if (v.blockSize == 22) {
            EXPECT_EQ(p.be(f, v.block + 19, 2), p.tool.getVELUTime(2.5));
        }
        EXPECT_EQ(f[v.block + v.blockSize - 1], 0);

        // A tenth step fills the last slot.
        p.tightening(2);
        // Built a second time with the same codec, so a codec that carried anything over from the
        // first record would show here. The size must not change, since the slots are there
        // whether used or not.
        const std::vector<uint8_t> full = p.built();
        ASSERT_EQ(full.size(), v.size);
        EXPECT_EQ(p.be(full, v.stepCount, 2), 10u);
        EXPECT_EQ(full[v.stepAt(9, 0)], 7);
    }
}

TEST(PSetRecordVersions, TubeNutToolGetsTheReindexBlockInPlaceOfTheRunReverse)
{
    for (const Version& v : kVersions) {
        SCOPED_TRACE(v.name);
        Program p(v);
        p.tightening();
        p.tool.getItsToolAccessoryConfiguration().setIsToolEquippedOfATubeNut(true);
        ReindexTubenutParam reindex;
        reindex.setUiIndexTorque(20);
        reindex.setRIndexSpeed(30.0);
        // The spindle gets the address of a local object, so the record has to be built while
        // reindex is still alive.
        p.spindle.setItsReindexTubenutParam(&reindex);
        const std::vector<uint8_t> f = p.built();
        ASSERT_EQ(f.size(), v.size);
        const uint32_t angle370 = static_cast<uint32_t>(p.tool.getVELUAngle(370.0));
        EXPECT_EQ(p.be(f, v.block, 2), p.tool.getVELUTime(60.0));
        EXPECT_EQ(p.be(f, v.block + 2, 4), angle370);
        // The index torque is a percentage of the tool's maximum torque, here 20 percent of it,
        // and is turned into a torque before the conversion.
        EXPECT_EQ(p.be(f, v.block + 6, 2), p.raw(20 * p.tool.getToolMaximumTorque() / 100.0));
        EXPECT_EQ(p.be(f, v.block + 8, 2), p.tool.getVELUSpeed(30.0) & 0xFFFF);
        EXPECT_EQ(p.be(f, v.block + 10, 4), angle370);
        // Nothing of the run reverse (pulse values, curve duration) in the reindex block.
        for (uint32_t b = v.block + 15; b < v.block + v.blockSize; ++b)
            ASSERT_EQ(f[b], 0) << b;
    }
}

TEST(PSetRecordVersions, TorqueCoefficientFieldAndTheTorquesEachLayoutScales)
{
    for (const Version& v : kVersions) {
        SCOPED_TRACE(v.name);
        Program p(v);
        p.tightening();
        // Two different coefficients are in play: the 2.0 of the tool multiplies torques, while
        // the one of the spindle set below shows up only as a number in the head. Different values
        // keep the two from being confused.
        p.tool.setTorqueCoefficient(2.0);
        p.spindle.getItsMeasurementControl().setRRemoveFastenerTorqueLimit(0.5);
        // 65536.5 rounds up.
        p.spindle.getItsCalibrationFactorsParameters().setRTorqueCoefficient(1.0 + 0.5 / 65536.0);
        const std::vector<uint8_t> f = p.built();
        ASSERT_EQ(f.size(), v.size);
        if (v.accessory == 62) {
            EXPECT_EQ(p.be(f, 58, 4), 65537u);
        }
        // The factors differ between versions in three ways. For a cycle start of 4.0 and a target
        // of 10.0, V42 to V53 give 4.0 and 10.0, V56 and V57 give 8.0 and 20.0, and V62 gives 4.0
        // and 20.0.
        const double program = v.scalesProgram ? 2.0 : 1.0;
        const double steps = v.scalesSteps ? 2.0 : 1.0;
        EXPECT_EQ(p.be(f, v.cycleStart, 2), p.raw(4.0 * program));
        EXPECT_EQ(p.be(f, v.curveStart, 2), p.raw(1.5 * program));
        EXPECT_EQ(p.be(f, v.removeFastener, 2), p.raw(0.5 * program));
        EXPECT_EQ(p.be(f, v.stepAt(0, v.timeThreshold), 2), p.raw(2.0 * program));
        EXPECT_EQ(p.be(f, v.stepAt(0, v.target), 2), p.raw(10.0 * steps));
        // The run-reverse block is never scaled.
        EXPECT_EQ(p.be(f, v.block + 6, 2), p.raw(3.0));
    }
}

TEST(PSetRecordVersions, OverallAngleModesOutsideOneAndTwoSwitchItOffAsTheVersionSays)
{
    const struct {
        int32_t mode;
        bool on;
    } modes[] = {{0, false}, {1, true}, {2, true}, {3, false}, {4, false}};
    for (const Version& v : kVersions) {
        for (const auto& m : modes) {
            SCOPED_TRACE(std::string(v.name) + " mode " + std::to_string(m.mode));
            Program p(v);
            p.tightening();
            // The threshold and limits are set for every mode, so zeros in the record can only
            // come from the mode being treated as off.
            OverallAngleControl& angle = p.spindle.getItsOverallAngleControl();
            angle.setOverallAngleMode(m.mode);
            angle.setROverallAngleThreshold(2.5);
            angle.setRMinOverallAngle(10.0);
            angle.setRMaxOverallAngle(720.0);
            LogLevelScope level(Loggable::WARNING);
            // The capture starts right before the build, at a level that lets warnings through, so
            // the checks below see both the errors and the warnings of this build.
            LogCapture log;
            const std::vector<uint8_t> f = p.built();
            ASSERT_EQ(f.size(), v.size);
            EXPECT_EQ(f[v.stepAt(0, v.angleOn)], m.on ? 1 : 0);
            EXPECT_EQ(f[v.stepAt(0, v.angleMode)], m.on ? m.mode : 0);
            // The fields behind the mode are the threshold at +1 with two bytes, the minimum at +3
            // and the maximum at +7 with four bytes each.
            EXPECT_EQ(p.be(f, v.stepAt(0, v.angleMode + 1), 2), m.on ? p.raw(2.5) : 0u);
            EXPECT_EQ(p.be(f, v.stepAt(0, v.angleMode + 7), 4),
                      m.on ? static_cast<uint32_t>(p.tool.getVELUAngle(720.0)) : 0u);
            // Mode 3 logs an error or nothing and mode 4 an error or a warning, depending on the
            // version. Modes 0 to 2 are valid and log nothing.
            const bool error = m.mode > 2 && !v.silentModeThree;
            const bool warning = m.mode > 3 && v.silentModeThree;
            EXPECT_EQ(log.contains("OverallAngleControl incorrect value, set to default DISABLED"), error);
            EXPECT_EQ(log.contains("OverallAngleControl incorrect value (4) => DISABLE"), warning);
            // Catches a message about this control in any other wording, above all for mode 3
            // where the version is expected to be silent.
            EXPECT_EQ(log.contains("OverallAngleControl"), error || warning) << log.text();
        }
    }
}

TEST(PSetRecordVersions, RemoveFastenerLimitIsCappedOnlyInV42AndBoundedWholeByTheConverter)
{
    for (const Version& v : kVersions) {
        SCOPED_TRACE(v.name);
        Program p(v);
        p.tightening();
        // A tool whose 1.06 x maximum torque is about 1000 raw; asked for about 2500 raw.
        const double perRaw = 1.0 / p.tool.getVELUTorqueAsUInt(1.0);
        p.tool.getItsToolCharacteristics().setRToolMaximumTorque(1000.0 * perRaw / 1.06);
        const double cap = p.tool.getToolMaximumTorque() * 1.06 * p.tool.getCalibrationValueCoeff();
        // The cap has to stay under 2047, or the result could not show whether the cap or the
        // converter's bound had taken effect.
        ASSERT_LT(p.raw(cap), 2047u);
        p.spindle.getItsMeasurementControl().setRRemoveFastenerTorqueLimit(2500.0 * perRaw);
        {
            LogLevelScope level(Loggable::ERROR);
            LogCapture log;
            const std::vector<uint8_t> f = p.built();
            // With the cap, the request of about 2500 is down to about 1000 before it is
            // converted, so the bound of 2047 never comes into play and its message is missing.
            // Without the cap the converter cuts it to 2047 and says so.
            EXPECT_EQ(p.be(f, v.removeFastener, 2), v.capsRemoveFastener ? p.raw(cap) : 2047u);
            EXPECT_EQ(log.contains("MAX_BT_TOOL_ADC_VALUE(2047) --> Setting it to MAX_BT_TOOL_ADC_VALUE..."),
                      !v.capsRemoveFastener);
        }
        // A raw value whose low 16 bits read negative as a signed number, or that is wider than 16 bits, is
        // bounded too.
        for (double requested : {40000.0 * perRaw, 66000.0 * perRaw}) {
            // The tool's maximum is raised to twice the request, which lifts the V42 cap above it,
            // so every version reaches the converter's bound. 40000 would read as -25536 in a
            // signed 16-bit number, and 66000 leaves 464 in its low 16 bits; both would pass a
            // check made after narrowing.
            p.tool.getItsToolCharacteristics().setRToolMaximumTorque(requested * 2.0);
            p.spindle.getItsMeasurementControl().setRRemoveFastenerTorqueLimit(requested);
            LogLevelScope level(Loggable::ERROR);
            LogCapture log;
            const std::vector<uint8_t> f = p.built();
            EXPECT_EQ(p.be(f, v.removeFastener, 2), 2047u) << requested;
            // The message names the full converted value and not its low 16 bits, which shows that
            // the comparison is made before narrowing.
            EXPECT_TRUE(log.contains("removeFastenerTorqueLimit("
                                     + std::to_string(p.tool.getVELUTorqueAsUInt(requested))
                                     + ") > MAX_BT_TOOL_ADC_VALUE(2047)"));
        }
    }
}

TEST(PSetRecordVersions, GyroAngleLimitIsWrittenOnlyWithTheECompassAndTheBlockStaysInPlace)
{
    for (const Version& v : kVersions) {
        if (v.gyro == 0)
            continue;
        SCOPED_TRACE(v.name);
        // The limit of 45 degrees is set in both rounds, so the 0 in the first one comes from the
        // switch alone.
        for (bool enabled : {false, true}) {
            Program p(v);
            p.tightening();
            GyroMonitoringParameters& gyro = p.spindle.getItsGyroMonitoringParameters();
            gyro.setBECompassEnabled(enabled);
            gyro.setRGyroAngleLimit(45.0);
            const std::vector<uint8_t> f = p.built();
            ASSERT_EQ(f.size(), v.size);
            EXPECT_EQ(p.be(f, v.gyro, 4), enabled ? static_cast<uint32_t>(p.tool.getVELUAngle(45.0)) : 0u);
            // The first word of the block is read again to show that the four bytes of the limit
            // keep their place even when it is off.
            EXPECT_EQ(p.be(f, v.block, 2), p.tool.getVELUTime(2.0));
        }
    }
}

TEST(PSetRecordVersions, ProgramInfoIsReadLittleEndianWhereEachVersionPinsIt)
{
    for (const Version& v : kVersions) {
        SCOPED_TRACE(v.name);
        Program p(v);
        p.tightening();
        // The byte 0xE9 is not ASCII and comes out as a dot. The text is also longer than the
        // field, so it is cut after 26 characters, which leaves a space as the last one.
        p.program.setSDescription("Wheel nut \xE9tage 12 with a long tail");
        std::vector<uint8_t> f = p.built();
        ASSERT_EQ(f.size(), v.size);
        EXPECT_EQ(std::string(f.begin() + 28, f.begin() + 54), "Wheel nut .tage 12 with a ");
        // The two bytes differ, so the byte order can be seen: low byte first gives 0x3412, high
        // byte first would give 0x1234.
        f[v.infoNumber] = 0x12;
        f[v.infoNumber + 1] = 0x34;
        // The values 1 to 16 make each identifier byte recognizable: the first part takes bytes 1
        // to 4 and reads 0x04030201, the fourth takes 13 to 16 and reads 0x100F0E0D.
        for (uint32_t b = 0; b < 16; ++b)
            f[v.infoNumber + 2 + b] = static_cast<uint8_t>(b + 1);
        PSetBTInfos infos;
        EXPECT_EQ(p.codec->extractPsetInfos(RhpBinary(f.data(), static_cast<uint32_t>(f.size())), infos), 0);
        EXPECT_EQ(infos.getNumber(), 0x3412);
        EXPECT_EQ(infos.getItsUniqueIdentifier().getPart1(), 0x04030201u);
        EXPECT_EQ(infos.getItsUniqueIdentifier().getPart4(), 0x100F0E0Du);
        EXPECT_EQ(std::string(infos.getDescription().c_str()), "Wheel nut .tage 12 with a ");

        // Bytes beyond the record are not looked at; a short record reads as zero-filled.
        PSetBTInfos empty;
        // 28 bytes end right where the description begins and well ahead of the number and
        // identifier, so everything extracted lies beyond the data. The call still has to return
        // 0.
        EXPECT_EQ(p.codec->extractPsetInfos(RhpBinary(f.data(), 28), empty), 0);
        EXPECT_EQ(empty.getNumber(), 0);
        EXPECT_EQ(empty.getItsUniqueIdentifier().getPart1(), 0u);
        EXPECT_EQ(std::string(empty.getDescription().c_str()), "");
    }
}

TEST(PSetRecordVersions, RefusalsLogTheirTextUnderTheVersionAndAppendNothing)
{
    // The name selects the set-up below by comparing text, so a new row needs a branch with
    // exactly the same name. The text is a part of the message that has to be in the log.
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"no step", "No action found"},
        {"eleven steps", "Step Number:11 >= BTFRAME_PSET_V32_NB_MAX_STEP:10"},
        {"controller maximum first", "Step Number:11 >= Max Number:5"},
        {"self tap", "SelfTapStep is not yet implemented"},
        {"not a battery tool", "Tool parameters are not for BT"},
        {"tube nut", "No Reindex tubenut param in Pset Config. This should never happen as the check operation "
                     "called previously should fail first !"},
        {"accessory number", "Removable accessory number does not fit its field: 65535"},
        {"torque coefficient", "Torque coefficient does not fit its field: -1"},
        {"gyro angle", "Gyro angle limit does not fit its field: -"},
    };
    for (const Version& v : kVersions) {
        for (const auto& c : cases) {
            const std::string name = c.name;
            // Fields the layout does not have refuse nothing.
            if ((name == "torque coefficient" && v.accessory != 62) || (name == "gyro angle" && v.gyro == 0))
                continue;
            SCOPED_TRACE(std::string(v.name) + " " + name);
            Program p(v);
            // One valid step is added in every other case, so that the missing step is not what
            // gets the program refused.
            if (name != "no step")
                p.tightening();
            // Ten jogs after the one tightening make eleven steps, one more than the record has
            // slots.
            if (name == "eleven steps" || name == "controller maximum first")
                for (int i = 0; i < 10; ++i)
                    p.jog();
            // Declared out here so that the fake lives until the build has run and is gone before
            // the next case. It is passed to nothing; its mere existence is what the build
            // responds to.
            std::unique_ptr<FakeControllerCharacteristics> controller;
            if (name == "controller maximum first") {
                controller = std::make_unique<FakeControllerCharacteristics>();
                // Eleven steps exceed both this 5 and the ten slots of the record, so the message
                // tells which limit is checked first.
                controller->nbMaxStep = 5;
            }
            if (name == "self tap")
                p.add(new SelfTapStep(0));
            if (name == "not a battery tool")
                p.tool.getItsToolCharacteristics().setTToolFamily(0);
            // The tool has a tube nut but the spindle is given no reindex parameters, which is
            // what makes this case fail.
            if (name == "tube nut")
                p.tool.getItsToolAccessoryConfiguration().setIsToolEquippedOfATubeNut(true);
            // 65535 is 0xFFFF, the value a record holds when there is no accessory, so it cannot
            // stand for a real one.
            if (name == "accessory number")
                p.program.setIRemovableAccessoryId(65535);
            if (name == "torque coefficient")
                p.spindle.getItsCalibrationFactorsParameters().setRTorqueCoefficient(-1.0);
            // The e-compass has to be on, because the limit is only written then. The expected
            // text stops at the minus sign, since the converted value depends on the tool.
            if (name == "gyro angle") {
                p.spindle.getItsGyroMonitoringParameters().setBECompassEnabled(true);
                p.spindle.getItsGyroMonitoringParameters().setRGyroAngleLimit(-10.0);
            }
            RhpBinary out;
            // Bytes already in the buffer show that a refusal neither adds to the output nor
            // clears what the caller had put there.
            const uint8_t before[3] = {1, 2, 3};
            out.append(before, 3);
            LogLevelScope level(Loggable::WARNING);
            LogCapture log;
            EXPECT_EQ(p.build(out), 1);
            EXPECT_TRUE(log.contains(c.text)) << log.text();
            // The message about the record's own limit may appear only in its own case; for the
            // controller's maximum this proves that the second check was not reached.
            EXPECT_EQ(log.contains("BTFRAME_PSET_V32_NB_MAX_STEP"), name == "eleven steps");
            EXPECT_EQ(p.bytesOf(out), std::vector<uint8_t>(before, before + 3));
        }
    }
}
