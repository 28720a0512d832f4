// BTFrameCurveV33 and BTFrameCurveV36 against curve records written by the battery tool's side, and what every
// curve version shares: round trips through the writer and the sign of the angles.
#include "CurveFrameFixture.h"

#include "utilities/NumberFunctions.h"

#include <gtest/gtest.h>

namespace {
class CurveV33 : public CurveFrameFixture {};
class CurveRecords : public CurveFrameFixture {};
} // namespace

TEST_F(CurveRecords, EveryVersionRoundTripsThroughTheWriterWhereverTheRingHoldsThem)
{
    // Ring sizes are in bytes. 200 samples of 24 bytes fill 4800 exactly, and an end position of
    // 1000 makes them wrap. From V50 on a sample takes 16 bytes, so the same curve needs 3200 and
    // leaves part of the ring unused.
    const struct {
        uint32_t points;
        BTCurveRing ring;
    } cases[] = {
        {0, {0, 0, 0x1234, 0}},
        {1, {24, 24, 0xBEEF, 0}},
        {200, {4800, 1000, 0x0F0F, 0x55}}, // wraps, first byte in the end position's block
        {150, {4800, 4000, 0x1111, 0xAA}}, // a ring larger than the curve
        {2000, {48128, 700, 0x2222, 0x77}}, // above 48000 bytes
    };
    for (const int32_t version : {33, 36, 42, 47, 50, 56}) {
        for (uint32_t seed = 1; seed <= 3; ++seed) {
            for (const auto& c : cases) {
                // V33 keeps min(ring, 48000) bytes, so a ring larger than the curve holds that many samples; the
                // later versions keep the stored point count's.
                const uint32_t points = version == 33 && c.ring.size > c.points * 24 ? c.ring.size / 24 : c.points;
                // In V33 the last case would hold 48128 / 24 = 2005 samples, above the limit of
                // 2000, so only the later versions run it. The 150-point case does run in V33,
                // with 4800 / 24 = 200 samples.
                if (points > 2000)
                    continue;
                SCOPED_TRACE(testing::Message()
                             << "V" << version << " seed " << seed << ", " << points << " points, ring " << c.ring.size
                             << " ending at " << c.ring.recordPos);
                // The divisor is 16.16 fixed point, so seeds 1 to 3 stand for 1.0, 2.0 and 3.0.
                // The model and the record must get the same value, or the decoded torques would
                // not match.
                const uint32_t divisor = version == 56 ? 65536u * seed : 0u;
                makeCurve(version, seed, points, divisor);
                BTCurveRecordShape shape;
                shape.ring = c.ring;
                shape.rawDivisor = divisor;
                ASSERT_EQ(decode(version, write(version, shape)), 0);
                EXPECT_TRUE(curve == model);
                EXPECT_EQ(curve.getUiCurvePointCount(), points);
                EXPECT_EQ(curve.getTResultType(), model.getTResultType());
                EXPECT_EQ(curve.getRCurveTimeElapsed(), model.getRCurveTimeElapsed());
                // The next check dereferences the accessory, so a null pointer has to end the test
                // here.
                ASSERT_NE(reading.getItsRemovableAccessory(), nullptr);
                EXPECT_TRUE(*reading.getItsRemovableAccessory() == side.accessory);
                // Without points, points - 1 would wrap and address sample 65535.
                if (points > 0) {
                    // The comparison reaches the samples: another torque in the last one makes the curves differ.
                    curve.setCurvePoint(0, 0, 0, 0, 1e6, 0, 0, 0, static_cast<uint16_t>(points - 1), 0, 0);
                    EXPECT_FALSE(curve == model);
                }
            }
        }
    }
}

TEST_F(CurveV33, CurveNumberIs32BitsAndValuesAreNotRounded)
{
    for (const int32_t version : {33, 36}) {
        SCOPED_TRACE(version);
        makeCurve(version, 7, 1);
        std::vector<uint8_t> f = write(version, BTCurveRecordShape());
        // V36 stores both the curve number and the start torque two bytes later than V33.
        const uint32_t curveNumberAt = version == 33 ? 110 : 112;
        // Big-endian 0x00010002 is 65538. A reader that took only 16 bits would return 1 or 2.
        const uint8_t number[4] = {0x00, 0x01, 0x00, 0x02};
        std::copy(number, number + 4, f.begin() + curveNumberAt);
        ASSERT_EQ(decode(version, f), 0);
        EXPECT_EQ(curve.getUiCurveNb(), 65538u);

        // Samples are the float nearest the product; the start torque is rounded to 3 decimals.
        const ToolParameters& t = reading;
        // The factor is 1/65536, so a stored 65536 is a coefficient of 1.0. The cast takes the
        // word as unsigned, so that a value with its top bit set does not turn negative.
        const double k = uint32_t(get32(f, 64)) * 0.0000152587890625
                         * t.getItsRemovableAccessory()->getRCalibrationValueCoeff();
        // The raw torque is a signed 16-bit big-endian value at the start of the first sample: the
        // bytes FF FE give -2.
        const int32_t rawTorque = int16_t(f[512] << 8 | f[513]);
        const double torque = rawTorque * t.getOSKATorque(1, k);
        EXPECT_EQ(float(torques(curve, 1)[0]), float(torque));
        const uint32_t startTorqueAt = version == 33 ? 102 : 104;
        const int32_t rawStart = int16_t(f[startTorqueAt] << 8 | f[startTorqueAt + 1]);
        EXPECT_EQ(curve.getRCurveSettingsStartTorque(), roundHalfUpToDecimals(t.getOSKATorque(rawStart, k), 3));
    }
    // A torque whose product has more than four decimals keeps them.
    makeCurve(33, 8, 1);
    BTCurveRecordShape oneSample;
    oneSample.ring = {24, 24, 0, 0};
    std::vector<uint8_t> f = write(33, oneSample);
    bool unrounded = false;
    // Whether a product has more than four decimals depends on the seeded calibration, so raw
    // torques from 1 to 199 are tried until one has.
    for (int32_t raw = 1; raw < 200 && !unrounded; ++raw) {
        put16(f, 512, uint32_t(raw));
        // The CRC covers the 24 ring bytes that were just patched, so it is computed again for
        // each raw value.
        put16(f, 96, BTRecordWriter::curveFinalCrc({f.begin() + 512, f.begin() + 536}, 24, 24, 0));
        ASSERT_EQ(decode(33, f), 0);
        const double value = torques(curve, 1)[0];
        // Both sides are narrowed to float, so a difference comes from the rounding to four
        // decimals and not from the precision of the stored sample.
        unrounded = float(value) != float(roundHalfUpToDecimals(value, 4));
    }
    EXPECT_TRUE(unrounded);
}

TEST_F(CurveRecords, StoredPointCountAndSizesThatDoNotAddUpAreRefused)
{
    // 2001 points need 48024 bytes at 24 per sample, or 32016 at 16. That exceeds the point array
    // although the ring is large enough. A ring of 2424 bytes holds 101 samples of 24 bytes, which
    // contradicts a measured count of 100. The two V50 rows with the same record look for two
    // messages of one refusal.
    const struct {
        const char* name;
        int32_t version;
        uint32_t points; // samples written into the ring
        int32_t storedPoints; // -1: as written
        uint32_t ringSize;
        int32_t measNb; // -1: as written
        // The first row combines this with a wrong stored count. Status 8 instead of 9 shows that
        // the count is checked before the CRC.
        bool breakCrc;
        int32_t status;
        // The CRC rows give only the start of the text, because the numbers after it depend on the
        // data.
        const char* message;
    } cases[] = {
        {"stored 99 of 100, checked before the ring", 36, 100, 99, 2400, -1, true, 8,
         "|convert|Incorrect Point Count =100 / 99"},
        {"stored 2001 with a full ring", 36, 2000, 2001, 48128, -1, false, 7,
         "|convert|BytesCount=48024 > sizeof(pExtractedCurve->Points)=48000"},
        {"V33 count above the limit", 33, 2000, -1, 48000, 2001, false, 7,
         "|convert|Limit number of point to BTFRAME_CURVE_V32_NB_MAX_BT_CURVE_MEASURE - receive 2000"},
        {"V36 count above the limit", 36, 2000, 2001, 48000, 2001, false, 7,
         "|convert|uiCurvePointCount > BTFRAME_CURVE_V32_NB_MAX_BT_CURVE_MEASURE , limit number of point to "
         "BTFRAME_CURVE_V32_NB_MAX_BT_CURVE_MEASURE"},
        {"V33 ring not a multiple of 24", 33, 200, -1, 4801, -1, false, 7,
         "|convert|BytesCount=4801 not multiple of sizeof(st_CurveBTPoint_V32)=24"},
        {"V36 count differs", 36, 100, 101, 2424, -1, false, 7,
         "|convert|pExtractedCurve->PointCount=101 != measNb=100"},
        {"V36 curve CRC", 36, 100, -1, 2400, -1, true, 9, "|convert|FinalCRC="},
        {"V42 stored below the count", 42, 50, 49, 1200, -1, false, 8, "|convert|Incorrect Point Count =50 / 49"},
        {"V47 stored 2001 with a full ring", 47, 2000, 2001, 48128, -1, false, 7,
         "|convert|BytesCount=48024 > sizeof(pExtractedCurve->Points)=48000"},
        {"V50 stored 2001 above 32000 bytes", 50, 2000, 2001, 33000, -1, false, 7,
         "|convert|BytesCount=32016 > sizeof(pExtractedCurve->Points)=32000"},
        {"V56 stored 2001 above 32000 bytes", 56, 2000, 2001, 48128, -1, false, 7,
         "|convert|BytesCount=32016 > sizeof(pExtractedCurve->Points)=32000"},
        {"V50 count above the limit", 50, 2000, 2001, 32000, 2001, false, 7,
         "|convert|uiCurvePointCount > BTFRAME_CURVE_V32_NB_MAX_BT_CURVE_MEASURE , limit number of point to "
         "BTFRAME_CURVE_V32_NB_MAX_BT_CURVE_MEASURE"},
        {"V50 count above the limit, refused by the point count", 50, 2000, 2001, 32000, 2001, false, 7,
         "|convert|pExtractedCurve->PointCount=2000 != measNb=2001"},
        {"V50 ring not a multiple of 16", 50, 10, 11, 170, -1, false, 7,
         "|convert|BytesCount=170 not multiple of sizeof(st_CurveBTPoint_V50)=16"},
        {"V42 ring not a multiple of 24", 42, 10, 11, 250, -1, false, 7,
         "|convert|BytesCount=250 not multiple of sizeof(st_CurveBTPoint_V32)=24"},
        {"V56 count differs", 56, 10, 11, 176, -1, false, 7, "|convert|pExtractedCurve->PointCount=11 != measNb=10"},
        {"V56 curve CRC", 56, 10, -1, 160, -1, true, 9, "|convert|FinalCRC="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makeCurve(c.version, 11, c.points);
        BTCurveRecordShape shape;
        // An end position equal to the ring size is valid: the last sample ends at the last ring
        // byte and nothing wraps.
        shape.ring = {c.ringSize, c.ringSize, 0x1357, 0};
        shape.storedPoints = c.storedPoints;
        std::vector<uint8_t> f = write(c.version, shape);
        // The count is patched in the finished record, so it can contradict the ring and the
        // stored point count the writer laid out.
        if (c.measNb >= 0)
            put16(f, offsetsOf(c.version).measNb, uint32_t(c.measNb));
        // The ring starts at 512 and byte 13 lies in its first sample at either sample size. The
        // stored CRC stays that of the unchanged bytes.
        if (c.breakCrc)
            f[512 + 13] ^= 0x40;
        expectRefused(c.version, f, c.status, c.message);
    }

    // An end position beyond the ring is refused before any ring byte is read, in every version.
    for (const int32_t version : {33, 36, 42, 47, 50, 56}) {
        // With a ring of 240 bytes, 241 is the first position beyond it and 0xFFFF the largest
        // that the 16-bit field can hold.
        for (const uint32_t recordPos : {241u, 0xFFFFu}) {
            SCOPED_TRACE(testing::Message() << "V" << version << " ending at " << recordPos);
            makeCurve(version, 14, 10);
            BTCurveRecordShape shape;
            shape.ring = {240, 240, 0, 0};
            std::vector<uint8_t> f = write(version, shape);
            put16(f, offsetsOf(version).recordPos, recordPos);
            const std::string pos = std::to_string(recordPos);
            expectRefused(version, f, 7, "|convert|Pos=" + pos + " != uiRecordPos=" + pos + " && != RawCurveSize=240");
        }
    }

    // A length field beyond the largest record (a longer buffer) cannot make the ring reach past the work area of
    // 48642 bytes: 48644 is the longest whose ring lies inside it.
    for (const int32_t version : {33, 36}) {
        // The ring starts at 512 and its size is the record length less 514. A length of 48644
        // gives 48130 bytes ending at 48642, the end of the work area; 48645 gives 48131, one byte
        // too many.
        for (const uint32_t length : {48645u, 49038u, 49039u, 60000u}) {
            SCOPED_TRACE(testing::Message() << "V" << version << " L " << length);
            makeCurve(version, 12, 0);
            std::vector<uint8_t> f = write(version, BTCurveRecordShape());
            f.resize(length, 0);
            expectRefused(version, f, 8, "|convert|Incorrect calculated RawCurveSize=" + std::to_string(length - 514));
        }
    }
}

TEST_F(CurveRecords, EveryVersionSignsAnglesAsItsRecordsDo)
{
    // V32 to V36 negate the angles of a tool whose rotation direction is inverted; V42 and later keep the sign of
    // the raw values.
    for (const int32_t version : {33, 36, 42, 47, 50, 56}) {
        for (const bool inverter : {false, true}) {
            SCOPED_TRACE(testing::Message() << "V" << version << (inverter ? " inverted" : ""));
            // This has to come before makeCurve, so that the tool and the record are built from
            // the changed accessory.
            side.accessory.setBInverter(inverter);
            makeCurve(version, 13, 1);
            std::vector<uint8_t> f = write(version, BTCurveRecordShape());
            ASSERT_EQ(decode(version, f), 0);
            // This proves that the decoded tool really reports the direction under test. Otherwise
            // both passes could check the same case.
            ASSERT_EQ(reading.convertRotationDirection(0) != 0, inverter);
            const double sign = inverter && version < 42 ? -1.0 : 1.0;
            Curve all(curve);
            // The getters receive only a pointer, so each array has room for a full curve buffer
            // although one sample is compared.
            std::vector<double> angle(Curve::kBufferSize), overall(Curve::kBufferSize);
            all.getStepAngle(angle.data(), -1);
            all.getStepOverallAngle(overall.data(), -1);
            // The overall angle lies at byte 10 of a 16-byte sample and at byte 14 of a 24-byte
            // one. The step angle is at byte 2 in both.
            const uint32_t overallAt = version >= 50 ? 10 : 14;
            // A raw angle of zero would match with either sign and prove nothing.
            ASSERT_NE(get32(f, 514), 0);
            EXPECT_EQ(float(angle[0]), float(get32(f, 514) * sign * reading.getOSKAAngle(1)));
            EXPECT_EQ(float(overall[0]), float(get32(f, 512 + overallAt) * sign * reading.getOSKAAngle(1)));
        }
    }
}
