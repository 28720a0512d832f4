// BTFrameCurveV42, V47, V50 and V56 against curve records written by the battery tool's side: the merge of the
// extra point records, the unit id of every version, the calibration divisor and hostile records.
#include "CurveFrameFixture.h"
#include "LogCapture.h"

#include "utilities/NumberFunctions.h"

#include <gtest/gtest.h>

#include <random>

namespace {
class CurveV42 : public CurveFrameFixture {};

// These are the versions whose records carry the two extra points.
const int32_t kVersions[] = {42, 47, 50, 56};
} // namespace

TEST_F(CurveV42, UnitIdIsTheUnitNumberAsInV32)
{
    // The unit id of every version is the unit number and the spindle id the spindle number (the records of V42
    // and later used to store the spindle number as the unit id).
    for (const int32_t version : {32, 33, 36, 42, 47, 50, 56}) {
        SCOPED_TRACE(version);
        makeCurve(version, 5, 3);
        BTCurveRecordShape shape;
        shape.ring = {72, 72, 0, 0};
        std::vector<uint8_t> f;
        if (version == 32) {
            // V32 records go straight through the record writer, with the same seed 5 and 3 points
            // as the other versions.
            BTSeedModel(5, 32).makeCurve(model, tool, side, kUnit, kSpindle, 3);
            const RhpBinary written = BTRecordWriter(32).writeCurve(model, tool, side, shape.ring);
            f.assign(written.getData(), written.getData() + written.getLength());
        } else {
            f = write(version, shape);
        }
        // extract is called directly here and not through decode, so the tool parameters it works
        // on have to be set first.
        reading = tool;
        // Unit 7 and spindle 2 differ, so exchanging them would fail the checks below.
        ASSERT_EQ(codecFor(version)->extract(curve, RhpBinary(f.data(), uint32_t(f.size())), reading, 7, 2), 0);
        EXPECT_EQ(curve.getUiTUId(), 7u);
        EXPECT_EQ(curve.getIEvolutiveTUId(), 7);
        EXPECT_EQ(curve.getUiCurveSpindleId(), 2u);
    }
}

TEST_F(CurveV42, ExtraPointsArePlacedByTheirSampleIndex)
{
    // Ten ring samples (indices 0 to 9 unless the end says otherwise) and the two extra samples 10 and 11 of the
    // seeded curve; ring sample 5 (or 0) marked or not.
    const uint32_t M = 10;
    // Placement 1 puts an extra sample before the ring sample with the given index, placement 2
    // after it. An unmarked target gives up its place, a marked one stays. Samples beyond ten move
    // the first index up and leave the count at ten: both extras after a marked sample 5 make 12
    // samples with first index 2. With a start torque or a stored count of 11, the first index
    // stays 0 and the count is 11.
    const struct {
        const char* name;
        uint8_t placement0;
        uint16_t index0;
        uint8_t placement1;
        uint16_t index1;
        bool marked; // the target ring sample carries a control marker
        uint32_t target; // ring sample whose markers the case sets
        // The last ring sample has the index end - 2. An end of 11 gives the indices 0 to 9, and
        // 111 gives 100 to 109, so that index 105 means ring sample 5.
        int32_t indexEnd; // -1: M + 1
        int32_t storedPoints; // -1: M
        bool startTorque;
        // The numbers 10 and 11 are the extra samples: 4, 10, 6 means that extra sample 10 took
        // the place of ring sample 5. The list also includes the samples that lie before the first
        // index.
        std::vector<uint32_t> order; // the seeded samples at positions 0, 1, ...
        uint32_t first;
        uint32_t count;
    } cases[] = {
        {"no extra point", 0, 5, 0, 5, true, 5, -1, -1, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, 10},
        {"before a marked sample", 1, 5, 0, 0, true, 5, -1, -1, false, {0, 1, 2, 3, 4, 10, 5, 6, 7, 8, 9}, 1, 10},
        {"before an unmarked sample: in its place",
         1,
         5,
         0,
         0,
         false,
         5,
         -1,
         -1,
         false,
         {0, 1, 2, 3, 4, 10, 6, 7, 8, 9},
         0,
         10},
        {"after an unmarked sample: in its place",
         0,
         0,
         2,
         5,
         false,
         5,
         -1,
         -1,
         false,
         {0, 1, 2, 3, 4, 11, 6, 7, 8, 9},
         0,
         10},
        {"after a marked sample", 0, 0, 2, 5, true, 5, -1, -1, false, {0, 1, 2, 3, 4, 5, 11, 6, 7, 8, 9}, 1, 10},
        {"both after an unmarked sample",
         2,
         5,
         2,
         5,
         false,
         5,
         -1,
         -1,
         false,
         {0, 1, 2, 3, 4, 10, 11, 6, 7, 8, 9},
         1,
         10},
        {"both after a marked sample",
         2,
         5,
         2,
         5,
         true,
         5,
         -1,
         -1,
         false,
         {0, 1, 2, 3, 4, 5, 10, 11, 6, 7, 8, 9},
         2,
         10},
        {"both before the first, marked",
         1,
         0,
         1,
         0,
         true,
         0,
         -1,
         -1,
         false,
         {10, 11, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         2,
         10},
        {"a start torque keeps every sample",
         1,
         5,
         0,
         0,
         true,
         5,
         -1,
         -1,
         true,
         {0, 1, 2, 3, 4, 10, 5, 6, 7, 8, 9},
         0,
         11},
        {"a stored count that holds them",
         1,
         5,
         0,
         0,
         true,
         5,
         -1,
         11,
         false,
         {0, 1, 2, 3, 4, 10, 5, 6, 7, 8, 9},
         0,
         11},
        {"indices from the sample index end",
         1,
         105,
         0,
         0,
         true,
         5,
         111,
         -1,
         false,
         {0, 1, 2, 3, 4, 10, 5, 6, 7, 8, 9},
         1,
         10},
        {"an index no ring sample has", 1, 99, 2, 10, true, 5, -1, -1, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, 10},
        {"other placements are not used",
         3,
         5,
         0xFF,
         5,
         false,
         5,
         -1,
         -1,
         false,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         0,
         10},
    };
    for (const int32_t version : kVersions) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "V" << version << ": " << c.name);
            // Twelve samples are seeded. The ring gets the first ten, and the last two reach the
            // record only as extra points.
            makeCurve(version, 21, M + 2);
            const std::vector<double> seeded = torques(model, M + 2);
            // The target's markers as the case wants them, every other ring sample marked.
            std::vector<double> a(Curve::kBufferSize), cu(Curve::kBufferSize), o(Curve::kBufferSize),
                sp(Curve::kBufferSize), rate(Curve::kBufferSize);
            // setCurvePoint writes a whole sample, so the other channels are read out first and
            // passed back unchanged when the markers are set.
            model.getStepAngle(a.data(), -1);
            model.getStepCurrent(cu.data(), -1);
            model.getStepOverallAngle(o.data(), -1);
            model.getStepSpeed(sp.data(), -1);
            model.getStepTorqueRate(rate.data(), -1);
            for (uint32_t j = 0; j < M + 2; ++j) {
                // Only the target can be unmarked, so a replacement can happen at no other ring
                // sample.
                const bool marked = j != c.target || c.marked;
                model.setCurvePoint(a[j], cu[j], o[j], sp[j], seeded[j], rate[j], marked ? 15 : 0, 0, uint16_t(j), 0,
                                    0);
            }
            // A start torque other than zero keeps every sample in the count, so it is cleared for
            // the cases that expect a moved first index. The case that relies on it needs a seed
            // that supplies one.
            if (!c.startTorque)
                model.setRCurveSettingsStartTorque(0.0);
            else
                ASSERT_NE(model.getRCurveSettingsStartTorque(), 0.0);

            BTCurveRecordShape shape;
            shape.ringPoints = M;
            shape.storedPoints = c.storedPoints;
            shape.sampleIndexEnd = c.indexEnd;
            // Ten samples take 240 or 160 bytes, so a ring of 480 is larger than the curve in each
            // version, and with the end at 300 they do not wrap.
            shape.ring = {c.storedPoints > int32_t(M) ? 0u : 480u, 300, 0x4321, 0x66};
            shape.extra[0] = {10, c.index0, c.placement0};
            shape.extra[1] = {11, c.index1, c.placement1};
            ASSERT_EQ(decode(version, write(version, shape)), 0);

            const uint32_t n = static_cast<uint32_t>(c.order.size());
            // The copy keeps the model's header values. After an order of ten, its positions 10
            // and 11 still hold seeded samples, so the zero behind the merged samples is checked
            // on the decoded curve itself.
            Curve expected(model);
            for (uint32_t p = 0; p < n; ++p)
                expected.setCurvePoint(a[c.order[p]], cu[c.order[p]], o[c.order[p]], sp[c.order[p]], seeded[c.order[p]],
                                       rate[c.order[p]], c.order[p] != c.target || c.marked ? 15 : 0, 0, uint16_t(p), 0,
                                       0);
            // First index plus count equals the merged length in each case, for example 1 + 10 =
            // 11.
            expected.setUiFirstPointIndex(c.first);
            expected.setUiCurvePointCount(c.count);
            EXPECT_EQ(curve.getUiFirstPointIndex(), c.first);
            EXPECT_EQ(curve.getUiCurvePointCount(), c.count);
            EXPECT_TRUE(curve == expected);
            // The samples before the first-point index are kept, and nothing lies after the merged ones.
            const std::vector<double> merged = torques(curve, n + 1);
            // The loop starts at position 0 and not at the first index, so it also reaches samples
            // that the count leaves out.
            for (uint32_t p = 0; p < n; ++p)
                EXPECT_EQ(merged[p], seeded[c.order[p]]) << "position " << p;
            EXPECT_EQ(merged[n], 0.0);
        }
    }

    // No ring sample and no stored point: an empty curve.
    for (const int32_t version : kVersions) {
        makeCurve(version, 22, 0);
        BTCurveRecordShape shape;
        // The placements ask for positions around index 0, but there is no ring sample to attach
        // to, so neither extra point may appear.
        shape.extra[0] = {0, 0, 1};
        shape.extra[1] = {0, 0, 2};
        ASSERT_EQ(decode(version, write(version, shape)), 0);
        EXPECT_EQ(curve.getUiCurvePointCount(), 0u);
        EXPECT_EQ(curve.getUiFirstPointIndex(), 0u);
    }
}

TEST_F(CurveV42, CalibrationDivisorDividesTheTorqueCoefficient)
{
    // The same V56 record with a divisor of 2.0 and of 0: half the torques and the start torque.
    makeCurve(56, 31, 20);
    BTCurveRecordShape shape;
    shape.ring = {480, 480, 0, 0};
    std::vector<uint8_t> f = write(56, shape);
    // A divisor of 0 means no division, which gives the reference values.
    put32(f, 70, 0);
    ASSERT_EQ(decode(56, f), 0);
    const std::vector<double> undivided = torques(curve, 20);
    // The value is saved because the second decode overwrites the curve.
    const double startTorque = curve.getRCurveSettingsStartTorque();
    // In 16.16 fixed point, 131072 / 65536 = 2.0.
    put32(f, 70, 131072);
    ASSERT_EQ(decode(56, f), 0);
    const std::vector<double> halved = torques(curve, 20);
    for (uint32_t i = 0; i < 20; ++i)
        EXPECT_EQ(float(halved[i]), float(undivided[i] / 2)) << i;
    const int16_t rawStart = int16_t(f[150] << 8 | f[151]);
    // This coefficient leaves the divisor out, so the halved case below passes k / 2.
    const double k = uint32_t(get32(f, 66)) * 0.0000152587890625
                     * reading.getItsRemovableAccessory()->getRCalibrationValueCoeff();
    EXPECT_EQ(startTorque, roundHalfUpToDecimals(reading.getOSKATorque(rawStart, k), 3));
    // The division comes before the rounding. An undivided 1.0014 would round to 1.001 and halve
    // to 0.5005, while 0.5007 rounds to 0.501.
    EXPECT_EQ(curve.getRCurveSettingsStartTorque(), roundHalfUpToDecimals(reading.getOSKATorque(rawStart, k / 2), 3));
    // A start torque of zero would satisfy both checks above without showing any division.
    EXPECT_NE(startTorque, curve.getRCurveSettingsStartTorque());
}

TEST_F(CurveV42, HostileRecordsGiveAStatusAndNeverReadOutsideTheRecord)
{
    // Versions 33 to 56: sound envelopes around random bookkeeping, counts, indices and placements, cut or random
    // rings. Under the address sanitizer this also shows that no read leaves the record.
    std::mt19937 random(4256);
    // The versions share one generator with a fixed seed. A failing round therefore comes back
    // only if the versions before it run as well.
    for (const int32_t version : {33, 36, 42, 47, 50, 56}) {
        const Offsets at = offsetsOf(version);
        makeCurve(version, 51, 300);
        BTCurveRecordShape shape;
        // The 300 samples take 7200 or 4800 bytes. Both exceed the end position of 2000, so the
        // untouched record already wraps.
        shape.ring = {9000, 2000, 0x9999, 0x33};
        shape.extra[0] = {3, 100, 1};
        shape.extra[1] = {4, 200, 2};
        const std::vector<uint8_t> original = write(version, shape);
        // An extra record is a sample of 16 or 24 bytes, a 16-bit index and a placement byte. The
        // index thus starts 3 bytes before its end and the placement is its last byte.
        const uint32_t extraSize = version >= 50 ? 19 : 27;
        std::vector<uint32_t> words = {at.recordPos, at.recordPos + 2, at.recordPos + 4, at.measNb};
        std::vector<uint32_t> placements;
        // An offset of 0 means that the version has no such field. Without this test the rounds
        // would overwrite the start of the record.
        if (at.storedPoints != 0)
            words.push_back(at.storedPoints);
        if (at.extra0 != 0) {
            words.insert(words.end(), {at.sampleIndexEnd, at.extra0 + extraSize - 3, at.extra0 + 2 * extraSize - 3});
            placements = {at.extra0 + extraSize - 1, at.extra0 + 2 * extraSize - 1};
        }
        for (int round = 0; round < 150; ++round) {
            std::vector<uint8_t> f = original;
            // Each field changes in about half of the rounds, so damaged fields also meet sound
            // ones and the later checks can be reached.
            for (const uint32_t field : words)
                if (random() % 2)
                    put16(f, field, uint32_t(random()));
            // The values 0 to 3 cover no point, before, after and one placement that is not used.
            for (const uint32_t placement : placements)
                f[placement] = uint8_t(random() % 4);
            // The new length runs from 4 to the old size plus 3, so a record is usually cut but
            // can also gain up to three zero bytes.
            if (round % 4 == 0)
                f.resize(4 + random() % f.size());
            // After a cut to 512 bytes or fewer this loop does nothing.
            if (round % 7 == 0)
                for (uint32_t i = 512; i < f.size(); ++i)
                    f[i] = uint8_t(random());
            const LogCapture quiet;
            const int32_t status = decode(version, f);
            EXPECT_TRUE(status == 0 || status == 7 || status == 8 || status == 9) << status;
            // This must hold after a refusal too: the curve may never describe samples outside its
            // buffer.
            EXPECT_LE(curve.getUiFirstPointIndex() + curve.getUiCurvePointCount(), Curve::kBufferSize);
        }
    }
}
