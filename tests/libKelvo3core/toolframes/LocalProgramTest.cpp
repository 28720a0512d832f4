// The local program records of every version (V40, V48, V49, V54, V58, V62): each field at its offset with its
// scaled value, the zero regions, length word and CRC; the rounding of the fields (halves away from zero); the
// final speed, speed-control map, pulse amplitude, its half and ramp; round trips build -> extract; refused builds
// append nothing; extracts check size, length word and CRC; a value whose scaled form does not fit its field
// refuses the build with its entry instead of being written as 0.
#include "LocalProgramFixture.h"
#include "LogCapture.h"

#include "toolframes/BTFrameEnvelope.h"
#include "toolframes/BTFrameLocalProgramV40.h"
#include "toolframes/BTFrameLocalProgramV48.h"
#include "toolframes/BTFrameLocalProgramV49.h"
#include "toolframes/BTFrameLocalProgramV54.h"
#include "toolframes/BTFrameLocalProgramV58.h"
#include "toolframes/BTFrameLocalProgramV62.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>

namespace localprogramtest {

using F = LocalProgramFixture;

// Indexes both the offsets in Version::at and the expected values of the field test, which are
// positional lists. A new field therefore has to go in at the same place in each of them, before
// kFields, which is the number of fields and not a field itself.
enum Field {
    Control,
    Clockwise,
    TargetTorque,
    TargetAngle,
    MinAngle,
    MaxAngle,
    MinTorque,
    MaxTorque,
    AbortAngle,
    AbortTorque,
    RemoveFastener,
    CycleStart,
    Threshold,
    Rundown,
    Transition,
    Downshift,
    DownshiftTorque,
    ErgoEnabled,
    ErgoTime,
    MaxTime,
    PulseThreshold,
    PulseAmplitude,
    kFields
};

// What differs between the record versions, as the tests need it. size counts the whole record
// with its two CRC bytes; torqueWidth is the byte count of a torque field; speedFactor scales the
// rundown and downshift speeds, so 600 rpm is 600 up to V49 and 6000 from V54. An offset left out
// of a row would become 0 and point at the length word.
struct Version {
    const char* name;
    std::function<std::unique_ptr<BTLocalProgramCodec>()> make;
    uint32_t size;
    uint32_t torqueWidth;
    uint32_t speedFactor;
    uint16_t at[kFields];
};

// The offsets as the record listings of each version give them.
const std::vector<Version>& versions()
{
    // Built once on first use, while make returns a new codec at each call, so no codec state
    // passes between tests. The V48 offsets are those of V40 plus 8, and those of V49 are V40 plus
    // 26. V54 and V58 share their offsets; V62 moves the pulse amplitude from 130 to 134.
    static const std::vector<Version> table = {
        {"V40", [] { return std::make_unique<BTFrameLocalProgramV40>(); }, 90, 2, 1, {48, 49, 50, 52, 54, 56, 58, 60,
                                                                                      62, 64, 66, 68, 70, 72, 74, 76,
                                                                                      78, 80, 81, 82, 84, 86}},
        {"V48", [] { return std::make_unique<BTFrameLocalProgramV48>(); }, 98, 2, 1, {56, 57, 58, 60, 62, 64, 66, 68,
                                                                                      70, 72, 74, 76, 78, 80, 82, 84,
                                                                                      86, 88, 89, 90, 92, 94}},
        {"V49", [] { return std::make_unique<BTFrameLocalProgramV49>(); }, 116, 2, 1, {74,  75,  76,  78,  80,  82,
                                                                                       84,  86,  88,  90,  92,  94,
                                                                                       96,  98,  100, 102, 104, 106,
                                                                                       107, 108, 110, 112}},
        {"V54", [] { return std::make_unique<BTFrameLocalProgramV54>(); }, 134, 4, 10, {74,  75,  76,  80,  82,  84,
                                                                                        86,  90,  94,  96,  100, 104,
                                                                                        108, 112, 114, 116, 118, 122,
                                                                                        123, 124, 126, 130}},
        {"V58", [] { return std::make_unique<BTFrameLocalProgramV58>(); }, 138, 4, 10, {74,  75,  76,  80,  82,  84,
                                                                                        86,  90,  94,  96,  100, 104,
                                                                                        108, 112, 114, 116, 118, 122,
                                                                                        123, 124, 126, 130}},
        {"V62", [] { return std::make_unique<BTFrameLocalProgramV62>(); }, 142, 4, 10, {74,  75,  76,  80,  82,  84,
                                                                                        86,  90,  94,  96,  100, 104,
                                                                                        108, 112, 114, 116, 118, 122,
                                                                                        123, 124, 126, 134}},
    };
    return table;
}

// The width in bytes of a field in the given version. Torques follow the version, 2 or 4 bytes;
// the angle threshold is among them because it is stored as a torque, 2.5 as 250. A field missing
// from the cases counts as 2 bytes wide, so a new one-byte or torque field has to be listed here.
uint32_t widthOf(const Version& v, int field)
{
    switch (field) {
    case Control:
    case Clockwise:
    case ErgoEnabled:
    case ErgoTime:
    case PulseAmplitude:
        return 1;
    case TargetTorque:
    case MinTorque:
    case MaxTorque:
    case AbortTorque:
    case RemoveFastener:
    case CycleStart:
    case Threshold:
    case DownshiftTorque:
    case PulseThreshold:
        return v.torqueWidth;
    default:
        return 2;
    }
}

// Builds the record of spindle 1 from the fixture and returns its bytes. runReverse picks the
// overload that also receives the run-reverse settings. The fixture is not const because the build
// writes to its report and may give the program an identifier.
std::vector<uint8_t> built(BTLocalProgramCodec& codec, F& f, bool runReverse = true)
{
    RhpBinary out;
    const bool ok = runReverse ? codec.build(out, *f.program, f.tool, F::kSpindle, f.report, f.runReverse)
                               : codec.build(out, *f.program, f.tool, F::kSpindle, f.report);
    // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
    // value. After a refused build the caller gets an empty vector, so it should check the size
    // before indexing.
    EXPECT_TRUE(ok);
    return F::bytesOf(out);
}

// Writes the CRC of a changed record again.
void reseal(std::vector<uint8_t>& r)
{
    // The CRC covers everything but its own two bytes and is stored high byte first. A test that
    // changes a byte needs this to get past the CRC check and reach the check it is about.
    const uint16_t crc = BTFrameEnvelope::crcOf(r.data(), static_cast<uint32_t>(r.size() - 2));
    r[r.size() - 2] = static_cast<uint8_t>(crc >> 8);
    r[r.size() - 1] = static_cast<uint8_t>(crc);
}

// Reads a record into program and returns the status, 0 for success. With runReverseOf the
// overload that also reads the run-reverse speed is used, with that fixture's tool as the
// reference and its runReverse as the destination.
int32_t extracted(BTLocalProgramCodec& codec, const std::vector<uint8_t>& r, std::unique_ptr<Cycle>& program,
                  F* runReverseOf = nullptr)
{
    // Has to start as null: extract refuses a place that already holds a program and returns 1.
    Cycle* out = nullptr;
    const RhpBinary in(r.data(), static_cast<uint32_t>(r.size()));
    const int32_t status = runReverseOf != nullptr
                               ? codec.extract(out, F::kSpindle, in, runReverseOf->tool, runReverseOf->runReverse)
                               : codec.extract(out, F::kSpindle, in);
    // Takes ownership of the extracted program and drops the one held before. A refusal that
    // stored nothing leaves program null, even if it held a program from an earlier call.
    program.reset(out);
    return status;
}

// Checks each version's record byte by byte: the fields against their expected numbers, then each
// byte not claimed by a check against 0. A field written at a wrong place thus fails twice, at its
// own offset and as a non-zero byte elsewhere.
TEST(LocalProgram, EveryVersionWritesEachFieldAtItsOffsetWithLengthCrcAndZeroes)
{
    for (const Version& v : versions()) {
        SCOPED_TRACE(v.name);
        F f;
        auto codec = v.make();
        const std::vector<uint8_t> r = built(*codec, f);
        ASSERT_EQ(r.size(), v.size);
        const uint32_t s = v.speedFactor;
        // In the order of Field. Torques and times are in hundredths (20.0 N·m is 2000, 0.2 s is
        // 20), angles in whole degrees. The target angle is 0 because the step is torque
        // controlled, and the abort torque is 2200 because the maximum torque of 22.0 goes there
        // instead of the abort torque of 23.0.
        const uint32_t expected[kFields] = {5,   1,   2000,    0,  30,      360,  1800, 2200, 720,  2200, 300,
                                            150, 250, 600 * s, 20, 150 * s, 1000, 1,    75,   1000, 400,  75};
        // The offsets already accounted for; a byte that a version legitimately fills must be
        // taken here, or the zero check at the end reports it.
        std::set<uint32_t> written;
        auto take = [&](uint32_t at, uint32_t width) {
            for (uint32_t i = 0; i < width; ++i)
                written.insert(at + i);
        };
        for (int field = 0; field < kFields; ++field) {
            EXPECT_EQ(F::be(r, v.at[field], widthOf(v, field)), expected[field]) << "field " << field;
            take(v.at[field], widthOf(v, field));
        }
        EXPECT_EQ(F::be(r, 0, 2), v.size);
        EXPECT_EQ(F::be(r, 2, 4), 0x01234567u);
        EXPECT_EQ(F::be(r, 14, 4), 0xCAFEF00Du);
        EXPECT_EQ(F::be(r, 18, 2), 12u);
        EXPECT_EQ(std::string(r.begin() + 20, r.begin() + 29), "Wheel nut");
        EXPECT_EQ(r[46], 1);
        EXPECT_EQ(F::be(r, v.size - 2, 2), BTFrameEnvelope::crcOf(r.data(), v.size - 2));
        // Length word, identifier, program number and the nine characters of the name. The bytes
        // from 29 to 45 stay unclaimed, so they must be 0 after a name this short.
        take(0, 29);
        take(46, 1);
        take(v.size - 2, 2);
        if (v.size == 138) {
            // Final speed 12.25 -> 123 at an odd offset, speed-control mode 0 -> code 3, run reverse 50 % of 800.
            EXPECT_EQ(F::be(r, 131, 2), 123u);
            EXPECT_EQ(r[133], 3);
            EXPECT_EQ(F::be(r, 134, 2), 4000u);
            // Bytes 131 to 135: final speed, speed-control code and run-reverse speed, directly
            // before the CRC at 136.
            take(131, 5);
        }
        if (v.size == 142) {
            EXPECT_EQ(F::be(r, 130, 2), 123u);
            EXPECT_EQ(r[132], 3);
            EXPECT_EQ(r[133], 2); // pulse control mode 1
            // The half is rounded like the other fields: 37.5 becomes 38.
            EXPECT_EQ(r[135], 38); // half of 75, rounded up
            EXPECT_EQ(r[136], 44); // ramp 300, its low byte
            EXPECT_EQ(F::be(r, 138, 2), 4000u);
            // Bytes 130 to 136. Byte 137 is left out, so it has to be 0 ahead of the run-reverse
            // speed at 138.
            take(130, 7);
            take(138, 2);
        }
        for (uint32_t i = 0; i < v.size; ++i) {
            if (written.count(i) == 0) {
                EXPECT_EQ(r[i], 0) << "byte " << i;
            }
        }
        // Up to V54 the run-reverse form writes the plain record; V58 and V62 build the V54 record in plain form.
        F g;
        // A second fixture of the same values, so the comparison does not depend on what the first
        // build left in f.
        const std::vector<uint8_t> plain = built(*codec, g, false);
        if (v.size <= 134) {
            EXPECT_EQ(plain, r);
        } else {
            // The plain form of V58 and V62 is 134 bytes long, the size of V54, and not the size
            // given in their table rows.
            F h;
            BTFrameLocalProgramV54 v54;
            EXPECT_EQ(plain, built(v54, h));
        }
    }
}

// Tests the rounding functions on their own first, then their effect in a built record. A value
// out of range gives 0 from these functions; the refusal of such values is a matter of the build
// and has its own test.
TEST(LocalProgram, FieldsRoundHalvesAwayFromZeroAndAmplitudesKeepTheirLowByte)
{
    // Expected results of the three functions for one value. The types of u16 and u32 are wider
    // than the fields so that a negative result and the largest unsigned one can both be written
    // down, such as -3 and 4294967295.
    struct R {
        double value;
        int32_t u16;
        int16_t i16;
        int64_t u32;
    };
    // The rows sit on the limits after rounding: 32767.4 rounds to 32767 and fits a signed 16-bit
    // field, 32767.5 rounds to 32768 and fits just the unsigned one. Negative values pass the
    // unsigned functions as negative numbers, -2.5 as -3, and are not turned into 0.
    for (const R& c : std::vector<R>{{2.5, 3, 3, 3},
                                     {2.49, 2, 2, 2},
                                     {-2.5, -3, -3, -3},
                                     {12.5, 13, 13, 13},
                                     {32767.4, 32767, 32767, 32767},
                                     {32767.5, 32768, 0, 32768},
                                     {65535.5, 0, 0, 65536},
                                     {4294967295.4, 0, 0, 4294967295LL},
                                     {4294967295.5, 0, 0, 0},
                                     {std::nan(""), 0, 0, 0}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(BTFrameLocalProgramV40::roundToUInt16(c.value), c.u16);
        EXPECT_EQ(BTFrameLocalProgramV40::roundToInt16(c.value), c.i16);
        EXPECT_EQ(BTFrameLocalProgramV54::roundToUInt32(c.value), c.u32);
    }
    // In the record: 0.125 N·m is 13 hundredths and reads back 0.13; -1.5 is written 0xFF6A and reads 653.86.
    F f;
    // 0.125 has an exact binary form, so the scaled value is exactly 12.5 and the test does not
    // hang on a floating-point error next to the half.
    f.torqueControl()->setRTargetTorque(0.125);
    // -150 hundredths in 16 bits is 65536 - 150 = 65386, which the reader takes as unsigned, hence
    // 653.86.
    f.spindle->getItsMeasurementControl().setRPulseThreshold(-1.5);
    f.step->setRPulseAmplitude(300.9);
    BTFrameLocalProgramV40 v40;
    const std::vector<uint8_t> r = built(v40, f);
    EXPECT_EQ(F::be(r, 50, 2), 13u);
    EXPECT_EQ(F::be(r, 84, 2), 0xFF6Au);
    EXPECT_EQ(r[86], 44); // 300 truncated, its low byte
    std::unique_ptr<Cycle> back;
    ASSERT_EQ(extracted(v40, r, back), 0);
    EXPECT_DOUBLE_EQ(dynamic_cast<ControlTorque*>(back->getStopCondition(0, 1))->getRTargetTorque(), 0.13);
    EXPECT_DOUBLE_EQ(back->getCycleParameterPerSpindle(1)->getItsMeasurementControl().getRPulseThreshold(), 653.86);
    // Pulse amplitude 100 gives a half of 50 (V62).
    F g;
    g.step->setRPulseAmplitude(100.0);
    BTFrameLocalProgramV62 v62;
    const std::vector<uint8_t> p = built(v62, g);
    EXPECT_EQ(p[134], 100);
    EXPECT_EQ(p[135], 50);
}

// Builds and reads back each version with torque control and with angle control. It fixes which
// values return as they were, which return changed by the record's resolution, and which a version
// does not carry at all.
TEST(LocalProgram, RoundTripsBuildToExtractForEveryVersionAndBothControls)
{
    for (const Version& v : versions()) {
        for (int32_t kind : {0, 1}) {
            SCOPED_TRACE(std::string(v.name) + (kind == 0 ? " torque" : " angle"));
            F f(kind);
            f.tool = F::makeTool(25.0, 800.0);
            auto codec = v.make();
            const std::vector<uint8_t> r = built(*codec, f);
            std::unique_ptr<Cycle> back;
            F out;
            // A marker different from the 50 that the newer records yield, so an extract that does
            // not touch the run-reverse speed can be told from one that sets it.
            out.runReverse.setRRunReverseSpeed(7.0);
            ASSERT_EQ(extracted(*codec, r, back, &out), 0);
            EXPECT_EQ(back->getIId(), 12);
            EXPECT_TRUE(back->getBEnabled());
            EXPECT_EQ(back->getSDescription(), OMString("Wheel nut"));
            EXPECT_EQ(back->getItsUniqueId().getUUIDString(), f.program->getItsUniqueId().getUUIDString());
            ASSERT_EQ(back->getItsMacStep().getCount(), 1u);
            auto* rotation = dynamic_cast<RotationMacStep*>(back->getMacStep(0));
            ASSERT_NE(rotation, nullptr);
            EXPECT_EQ(rotation->getSEnabledSpindle(), OMString("1"));
            // The fixture adds no group of tools; extract creates one that holds the tool of the
            // spindle.
            ASSERT_EQ(back->getItsGroupOfTools().getCount(), 1u);
            EXPECT_TRUE(back->getItsGroupOfTools().getAt(0)->containsTool(1));
            auto* step = dynamic_cast<TighteningStep*>(back->getSpindleAction(0, 1));
            ASSERT_NE(step, nullptr);
            StopCondition* c = step->getItsTighteningStrategy()->getItsStopCondition();
            // The control code in the record decides the class of the stop condition, so this must
            // hold before the casts below can be dereferenced.
            ASSERT_EQ(c->getType(), kind);
            if (kind == 0) {
                EXPECT_DOUBLE_EQ(dynamic_cast<ControlTorque*>(c)->getRTargetTorque(), 20.0);
                EXPECT_DOUBLE_EQ(c->getRAbortAngle(), 720.0);
                EXPECT_DOUBLE_EQ(c->getRAbortTorque(), 22.0); // the former maximum torque
            } else {
                // Under angle control the roles swap: the abort angle of 720 gives way to the
                // maximum angle of 360, while the abort torque of 23.0 is kept.
                EXPECT_DOUBLE_EQ(dynamic_cast<ControlAngle*>(c)->getRTargetAngle(), 90.0);
                EXPECT_DOUBLE_EQ(c->getRAbortAngle(), 360.0); // the former maximum angle
                EXPECT_DOUBLE_EQ(c->getRAbortTorque(), 23.0);
            }
            EXPECT_DOUBLE_EQ(c->getItsMonitoringTorque()->getRMinTorque(), 18.0);
            EXPECT_DOUBLE_EQ(c->getItsMonitoringTorque()->getRMaxTorque(), 22.0);
            EXPECT_DOUBLE_EQ(c->getItsMonitoringAngle()->getRMinAngle(), 30.0);
            EXPECT_DOUBLE_EQ(c->getItsMonitoringAngle()->getRMaxAngle(), 360.0);
            EXPECT_DOUBLE_EQ(c->getItsMonitoringAngle()->getRAngleThreshold(), 2.5);
            TighteningMotorCtrl* m = step->getItsTighteningMotorCtrl();
            EXPECT_DOUBLE_EQ(m->getRRundownSpeed(), 600.0);
            EXPECT_DOUBLE_EQ(m->getRDownshiftSpeed(), 150.0);
            EXPECT_DOUBLE_EQ(m->getRDownshiftTorque(), 10.0);
            EXPECT_DOUBLE_EQ(m->getRTransitionTime(), 0.2);
            EXPECT_DOUBLE_EQ(step->getRMaximumTime(), 10.0);
            EXPECT_DOUBLE_EQ(step->getRPulseAmplitude(), 75.0);
            const CycleParameterPerSpindle* s = back->getCycleParameterPerSpindle(1);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->getItsCalibrationFactorsParameters().getTRunReverseDirection(), 0);
            EXPECT_TRUE(s->getItsErgoStopParameters().getBErgoStopEnabled());
            EXPECT_DOUBLE_EQ(s->getItsErgoStopParameters().getRErgoStopTime(), 0.75);
            EXPECT_DOUBLE_EQ(s->getItsMeasurementControl().getRCycleStartTorque(), 1.5);
            EXPECT_DOUBLE_EQ(s->getItsMeasurementControl().getRRemoveFastenerTorqueLimit(), 3.0);
            EXPECT_DOUBLE_EQ(s->getItsMeasurementControl().getRPulseThreshold(), 4.0);
            // True for V58 and V62, the versions with final speed, speed-control mode and
            // run-reverse speed.
            const bool newer = v.size >= 138;
            // 12.25 is stored as 123 tenths and returns as 12.3. An older record has no such
            // field, so the value is that of a newly constructed motor control.
            EXPECT_DOUBLE_EQ(m->getRFinalSpeed(), newer ? 12.3 : TighteningMotorCtrl().getRFinalSpeed());
            // The record holds a speed and the parameter a percentage: 4000 tenths are 400 rpm,
            // which is 50 % of the tool's 800.
            EXPECT_DOUBLE_EQ(out.runReverse.getRRunReverseSpeed(), newer ? 50.0 : 7.0);
            if (newer) {
                EXPECT_EQ(m->getTEnumSpeedControl(), 0);
            }
            if (v.size == 142) {
                EXPECT_EQ(step->getTPulseControlMode(), 1);
                // The ramp of 300 loses its high byte in the one-byte field, so a build and
                // extract do not preserve durations above 255.
                EXPECT_EQ(step->getUiPulseAmplitudeRampDuration(), 44u);
            }
        }
    }
}

// Uses V62 because its record has both code bytes, the speed control at 132 and the pulse mode at
// 133.
TEST(LocalProgram, SpeedControlAndPulseModeCodesMapBothWays)
{
    struct M {
        int32_t mode;
        uint8_t code;
        int32_t back;
    };
    // Modes 0 and 3 trade places in the record, 0 as code 3 and 3 as code 0, while 1 and 2 keep
    // their number. A mode outside 0 to 3 is written as 255 and read back as -1, so the original
    // number, such as 4, is lost.
    for (const M& c : std::vector<M>{{0, 3, 0}, {1, 1, 1}, {2, 2, 2}, {3, 0, 3}, {4, 255, -1}, {-1, 255, -1}}) {
        SCOPED_TRACE(c.mode);
        F f;
        f.motorCtrl()->setTEnumSpeedControl(c.mode);
        f.step->setTPulseControlMode(c.mode);
        BTFrameLocalProgramV62 v62;
        const std::vector<uint8_t> r = built(v62, f);
        EXPECT_EQ(r[132], c.code);
        // The pulse mode has two codes: mode 1 gives 2 and every other mode tried here gives 1.
        // Modes 2, 3, 4 and -1 therefore come back as 0.
        EXPECT_EQ(r[133], c.mode == 1 ? 2 : 1);
        std::unique_ptr<Cycle> back;
        ASSERT_EQ(extracted(v62, r, back), 0);
        auto* step = dynamic_cast<TighteningStep*>(back->getSpindleAction(0, 1));
        EXPECT_EQ(step->getItsTighteningMotorCtrl()->getTEnumSpeedControl(), c.back);
        EXPECT_EQ(step->getTPulseControlMode(), c.mode == 1 ? 1 : 0);
    }
}

// Damages a good record in one way at a time and checks status and log: 8 for a wrong size or
// length word, 9 for a wrong CRC, 7 for content that is not a program, 1 for a place already in
// use.
TEST(LocalProgram, ExtractChecksSizeLengthWordAndCrcBeforeReadingAndStoresNothingOnRefusal)
{
    struct X {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> change;
        int32_t status;
        const char* message;
    };
    // The changes to the length word and the identifier are followed by reseal, so that the CRC
    // matches again and the expected message can come just from the changed field. The CRC case
    // leaves that out on purpose of its check, and its flipped bit lies in the name, which has no
    // check of its own here.
    const std::vector<X> cases = {
        {"one byte short", [](std::vector<uint8_t>& r) { r.pop_back(); }, 8, "Incorrect data size ! BufferSize="},
        {"one byte long", [](std::vector<uint8_t>& r) { r.push_back(0); }, 8, "Incorrect data size ! BufferSize="},
        {"wrong length word",
         [](std::vector<uint8_t>& r) {
             // Turns the length word into a neighbour of the true size, such as 91 for 90, while
             // the buffer keeps the right size. This separates the length-word check from the
             // buffer-size check, which gives the same status.
             r[1] ^= 1;
             reseal(r);
         },
         8, "uiDataSize="},
        {"wrong CRC", [](std::vector<uint8_t>& r) { r[20] ^= 0x20; }, 9, "Incorrect CRC, uiCRC="},
        {"empty GUID",
         [](std::vector<uint8_t>& r) {
             std::fill(r.begin() + 2, r.begin() + 18, 0);
             reseal(r);
         },
         7, "Missing GUID : invalid LocalProgram"},
    };
    for (const Version& v : versions()) {
        F f;
        auto codec = v.make();
        const std::vector<uint8_t> good = built(*codec, f);
        for (const X& c : cases) {
            SCOPED_TRACE(std::string(v.name) + " " + c.name);
            // Each case starts from a copy of the good record, so changes do not add up.
            std::vector<uint8_t> r = good;
            c.change(r);
            std::unique_ptr<Cycle> back;
            LogCapture log;
            EXPECT_EQ(extracted(*codec, r, back), c.status);
            EXPECT_EQ(back, nullptr);
            EXPECT_TRUE(log.contains(c.message)) << log.text();
        }
        SCOPED_TRACE(v.name);
        std::vector<uint8_t> r = good;
        // Kept out of the table above because the offset of the control code depends on the
        // version: 48 in V40, 56 in V48, 74 from V49 on.
        r[v.at[Control]] = 7;
        reseal(r);
        std::unique_ptr<Cycle> back;
        LogCapture log;
        EXPECT_EQ(extracted(*codec, r, back), 7);
        EXPECT_TRUE(log.contains("ControlType unknown"));
        EXPECT_TRUE(log.contains("LocalProgram invalid"));
        // A place that already holds a program is left alone.
        Cycle held;
        // Points at an object on the stack, so extract may neither delete nor replace it.
        Cycle* place = &held;
        EXPECT_EQ(codec->extract(place, 1, RhpBinary(good.data(), static_cast<uint32_t>(good.size()))), 1);
        EXPECT_EQ(place, &held);
    }
    // A V58 record is not a V54 or a V62 one.
    F f;
    BTFrameLocalProgramV58 v58;
    const std::vector<uint8_t> r58 = built(v58, f);
    std::unique_ptr<Cycle> back;
    BTFrameLocalProgramV54 v54;
    BTFrameLocalProgramV62 v62;
    // The sizes decide: 138 bytes are neither the 134 of V54 nor the 142 of V62, although V54 has
    // the same field offsets.
    EXPECT_EQ(extracted(v54, r58, back), 8);
    EXPECT_EQ(extracted(v62, r58, back), 8);
}

// The run-reverse speed is converted to a percentage of the tool's maximum speed, which has no
// result for a maximum of 0. The program itself does not depend on that and is still handed over,
// so a caller that gets 7 may own a program and has to free it.
TEST(LocalProgram, RunReverseExtractOnAToolWithoutSpeedKeepsTheProgramAndGivesSeven)
{
    F f;
    BTFrameLocalProgramV58 v58;
    const std::vector<uint8_t> r = built(v58, f);
    F reader;
    reader.tool = F::makeTool(25.0, 0.0);
    reader.runReverse.setRRunReverseSpeed(7.0);
    std::unique_ptr<Cycle> back;
    EXPECT_EQ(extracted(v58, r, back, &reader), 7);
    EXPECT_NE(back, nullptr);
    // The parameter falls back to its constructed default; the 7.0 set before is not kept.
    EXPECT_DOUBLE_EQ(reader.runReverse.getRRunReverseSpeed(), RunReverseParam().getRRunReverseSpeed());
    // On a tool of 400 rpm the same 400 rpm are 100 %.
    reader.tool = F::makeTool(25.0, 400.0);
    EXPECT_EQ(extracted(v58, r, back, &reader), 0);
    EXPECT_DOUBLE_EQ(reader.runReverse.getRRunReverseSpeed(), 100.0);
}

// Each row makes one build fail and names the message that must be logged. Some are stopped
// because a part is absent, some by the coherency check, some later when a scaled value exceeds
// its field. The result for the caller is the same in each: false, and an output buffer as it was.
TEST(LocalProgram, RefusedBuildsAppendNothingAndValuesThatDoNotFitTheirFieldAreReported)
{
    struct B {
        const char* name;
        std::function<std::unique_ptr<BTLocalProgramCodec>()> make;
        std::function<void(F&)> change;
        const char* message;
        // The parameter id and range of the last entry (0: no entry expected).
        int32_t parameterId;
        double maximum;
    };
    auto v40 = [] { return std::make_unique<BTFrameLocalProgramV40>(); };
    auto v48 = [] { return std::make_unique<BTFrameLocalProgramV48>(); };
    auto v58 = [] { return std::make_unique<BTFrameLocalProgramV58>(); };
    // The maximum is the field's limit divided by its scale: 65535 hundredths give 655.35 N·m, 255
    // hundredths give 2.55 s, 65535 tenths give 6553.5 rpm. The V40 rundown speed stops at 32767,
    // the limit of a signed 16-bit field, so 32768 is refused.
    const std::vector<B> cases = {
        {"no step", v40, [](F& f) { f.program->deleteAllMacSteps(); }, "Coherency check error", 0, 0},
        {"coherency refusal", v40, [](F& f) { f.torqueControl()->setRTargetTorque(70000.0); }, "rTargetTorque invalid",
         414, 65535.0},
        {"no spindle block", v40,
         [](F& f) {
             // Removing the block does not destroy it, so the test deletes it; f.spindle must not
             // be used afterwards.
             f.program->removeItsCycleParameterPerSpindle(f.spindle);
             delete f.spindle;
         },
         "CycleParameterPerSpindle is NULL", 0, 0},
        // Passed by the check, but 70000 hundredths do not fit 16 bits (written 0 before).
        {"torque beyond its field", v48, [](F& f) { f.torqueControl()->setRTargetTorque(700.0); },
         "rTargetTorque does not fit its field: 700", 414, 655.35},
        {"speed beyond its field", v40, [](F& f) { f.motorCtrl()->setRRundownSpeed(32768.0); },
         "rRundownSpeed does not fit its field", 216, 32767.0},
        {"ergo-stop time beyond its byte", v40,
         [](F& f) { f.spindle->getItsErgoStopParameters().setRErgoStopTime(2.56); },
         "rErgoStopTime does not fit its field", 101, 2.55},
        {"final speed beyond its field", v58, [](F& f) { f.motorCtrl()->setRFinalSpeed(6553.6); },
         "rFinalSpeed does not fit its field", 215, 6553.5},
        {"run-reverse speed beyond its field", v58,
         [](F& f) {
             // Half of 70000 rpm is 35000 rpm, or 350000 tenths, far beyond 16 bits. The rundown
             // speed stays small, so it is the run-reverse conversion that fails.
             f.tool = F::makeTool(25.0, 70000.0);
             f.motorCtrl()->setRRundownSpeed(600.0);
         },
         "Conversion RunReverse to LocalProgram failed", 0, 6553.5},
    };
    for (const B& c : cases) {
        SCOPED_TRACE(c.name);
        F f;
        c.change(f);
        auto codec = c.make();
        // A build appends to its output, so a buffer that already has content shows both a partial
        // record left behind and earlier bytes lost.
        const uint8_t before[] = {1, 2, 3};
        RhpBinary out(before, 3);
        LogCapture log;
        EXPECT_FALSE(codec->build(out, *f.program, f.tool, F::kSpindle, f.report, f.runReverse));
        EXPECT_EQ(F::bytesOf(out), std::vector<uint8_t>(before, before + 3));
        EXPECT_TRUE(log.contains(c.message)) << log.text();
        const std::size_t n = f.report.getItsCheckMsg().getCount();
        // Rows with id 0 are judged by the return value, the bytes and the log. For the others the
        // entry looked at is the last one, since the report may hold earlier entries.
        if (c.parameterId != 0) {
            ASSERT_GT(n, 0u);
            const CheckMsg* last = F::entry(f.report, n - 1);
            EXPECT_EQ(last->getIParameterId(), c.parameterId);
            EXPECT_DOUBLE_EQ(last->getRMaxValue(), c.maximum);
            EXPECT_EQ(last->getECheckInfo(), 18);
        }
    }
    // The 32-bit torques of V54 hold 700 N·m.
    F f;
    // The value refused for V48 above: 70000 hundredths fit the four bytes at offset 76.
    f.torqueControl()->setRTargetTorque(700.0);
    BTFrameLocalProgramV54 v54;
    EXPECT_EQ(F::be(built(v54, f), 76, 4), 70000u);
}

// The build changes the program it is given: the identifier is assigned before the refusal and
// stays. A caller cannot take a false result to mean that the program is untouched.
TEST(LocalProgram, AProgramWithoutIdentifierGetsOneEvenWhenRefused)
{
    F f;
    f.program->getItsUniqueId().setFromHexString("");
    // A negative target makes the build refuse, so the identifier cannot depend on a record having
    // been written.
    f.torqueControl()->setRTargetTorque(-1.0);
    BTFrameLocalProgramV40 v40;
    RhpBinary out;
    LogCapture log;
    EXPECT_FALSE(v40.build(out, *f.program, f.tool, F::kSpindle, f.report));
    EXPECT_FALSE(f.program->getItsUniqueId().isNull());
    EXPECT_EQ(out.getLength(), 0u);
}

// The codec works from a layout table, so a wrong offset in a table must end in a refusal and not
// in a write past the record.
TEST(LocalProgram, NoBuildWritesBeyondItsRecord)
{
    // A table whose pulse amplitude lies past the end of its 90 bytes.
    BTLocalProgramLayout broken = BTFrameLocalProgramV40::layout();
    // Valid offsets in this record run from 0 to 89. The change is made to a copy of the table, so
    // V40 codecs in other tests keep theirs.
    broken.pulseAmplitude = 95;
    // The base codec takes any layout directly, without a class for the version.
    BTLocalProgramCodec codec(broken);
    F f;
    RhpBinary out;
    LogCapture log;
    EXPECT_FALSE(codec.build(out, *f.program, f.tool, F::kSpindle, f.report));
    EXPECT_EQ(out.getLength(), 0u);
    EXPECT_TRUE(log.contains("Field outside the record: offset=95")) << log.text();
}

} // namespace localprogramtest
