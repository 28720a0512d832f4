// BTFrameCurveV32 against curve records written by the battery tool's side (BTRecordWriter), their sample ring laid
// out as the cases need.
#include "BTRecordWriter.h"
#include "BTSeedModel.h"
#include "LogCapture.h"

#include "results/Curve.h"
#include "utilities/NumberFunctions.h"
#include "toolframes/BTFrameCurveV32.h"
#include "toolparams/ToolParameters.h"
#include "utilities/Crc16CCITTNimbra.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {
const int32_t kUnit = 4;
const int32_t kSpindle = 1;

std::vector<uint8_t> bytesOf(const RhpBinary& frame)
{
    return {frame.getData(), frame.getData() + frame.getLength()};
}
RhpBinary sealed(std::vector<uint8_t> frame)
{
    BTRecordWriter::seal(frame);
    return RhpBinary(frame.data(), static_cast<uint32_t>(frame.size()));
}
void put16(std::vector<uint8_t>& f, uint32_t at, uint32_t v)
{
    f[at] = uint8_t(v >> 8);
    f[at + 1] = uint8_t(v);
}
uint16_t get16(const std::vector<uint8_t>& f, uint32_t at)
{
    return uint16_t(f[at] << 8 | f[at + 1]);
}

class CurveV32 : public testing::Test {
protected:
    CurveV32() : tool(BTSeedModel::batteryTool()), seed(32, 32), side(seed.toolSide()) {}

    // A record of a seeded curve of pointCount samples in the ring described.
    std::vector<uint8_t> curveFrame(uint32_t pointCount, const BTCurveRing& ring)
    {
        seed.makeCurve(model, tool, side, kUnit, kSpindle, pointCount);
        return bytesOf(BTRecordWriter(32).writeCurve(model, tool, side, ring));
    }
    int32_t decode(const RhpBinary& frame)
    {
        reading = tool;
        return codec.extract(curve, frame, reading, kUnit, kSpindle);
    }

    ToolParameters tool;
    ToolParameters reading;
    BTSeedModel seed;
    BTToolSide side;
    BTFrameCurveV32 codec;
    Curve model;
    Curve curve;
};
} // namespace

TEST_F(CurveV32, CurvesRoundTripThroughTheWriterWhereverTheRingHoldsThem)
{
    const struct {
        uint32_t points;
        BTCurveRing ring;
    } cases[] = {
        {0, {0, 0, 0x1234, 0}}, // empty ring
        {1, {24, 24, 0xBEEF, 0}}, // the ring is the curve
        {200, {4800, 4800, 0x0F0F, 0x55}},
        {200, {4800, 1000, 0x0F0F, 0x55}}, // wraps, first byte in the end position's block
        {150, {3600, 2000, 0x1111, 0xAA}}, // wraps, first byte in the end position's block
        // A ring above 48000 bytes keeps the 48000 before the end: in one piece, wrapped with the first byte in
        // the end position's block, and wrapped with it in the next block.
        {2000, {48128, 48128, 0x3333, 0x99}},
        {2000, {48128, 100, 0x4444, 0x01}},
        {2000, {48128, 500, 0x2222, 0x77}},
        {2000, {48000, 300, 0x4444, 0x01}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " points, ring " << c.ring.size << " ending at "
                                        << c.ring.recordPos);
        const RhpBinary frame = sealed(curveFrame(c.points, c.ring));
        ASSERT_TRUE(codec.checkSize(frame.getLength()));
        ASSERT_EQ(decode(frame), 0);
        EXPECT_TRUE(curve == model);
        EXPECT_EQ(curve.getUiCurvePointCount(), c.points);
        if (c.points > 0) {
            // The comparison reaches the samples: another torque in the last one makes the curves differ.
            curve.setCurvePoint(0, 0, 0, 0, 1e6, 0, 0, 0, static_cast<uint16_t>(c.points - 1), 0, 0);
            EXPECT_FALSE(curve == model);
        }
        EXPECT_EQ(curve.getIEvolutiveTUId(), kUnit);
        ASSERT_NE(reading.getItsRemovableAccessory(), nullptr);
        EXPECT_TRUE(*reading.getItsRemovableAccessory() == side.accessory);
    }
}

TEST_F(CurveV32, WrappedCurveCrcSkipsToTheNextBlockBoundary)
{
    // 200 samples in a ring of 4800 bytes ending at 1000: ring bytes 1000 to 4799 come first, then 0 to 999; bytes
    // 1000 to 1023 are copied but are not part of the curve CRC, which runs from the start-block CRC over 1024 to
    // 4799 and then 0 to 999.
    std::vector<uint8_t> f = curveFrame(200, {4800, 1000, 0xC0DE, 0x5A});
    const uint8_t* ring = f.data() + 512;
    uint16_t crc = Crc16CCITTNimbra::compute(0xC0DE, ring + 1024, 4800 - 1024);
    crc = Crc16CCITTNimbra::compute(crc, ring, 1000);
    EXPECT_EQ(get16(f, 96), crc);
    ASSERT_EQ(decode(sealed(f)), 0);

    // A byte that is copied but not checked changes the first sample only; one that is checked is refused.
    std::vector<uint8_t> unchecked = f;
    unchecked[512 + 1000] ^= 0x01;
    ASSERT_EQ(decode(sealed(unchecked)), 0);
    double before[Curve::kBufferSize];
    double after[Curve::kBufferSize];
    double maximum = 0;
    model.getStepTorque(before, -1, maximum);
    curve.getStepTorque(after, -1, maximum);
    EXPECT_NE(before[0], after[0]);
    EXPECT_EQ(before[1], after[1]);

    std::vector<uint8_t> checked = f;
    checked[512 + 1024] ^= 0x01;
    LogCapture log;
    EXPECT_EQ(decode(sealed(checked)), 9);
    EXPECT_TRUE(log.contains(OMString::format("[TU:%d]BTFrameCurveV32.cpp|L", kUnit).c_str())) << log.text();
    EXPECT_TRUE(log.contains("|convert|FinalCRC=" + std::to_string(get16(f, 96)) + " != CRC=")) << log.text();
    EXPECT_EQ(curve.getUiCurvePointCount(), 0u);
    EXPECT_EQ(curve.getUiCurveNb(), model.getUiCurveNb()) << "the header and settings were decoded";

    // In one piece (ending at 4800) the CRC runs over the whole curve from the start of its block.
    std::vector<uint8_t> whole = curveFrame(200, {4800, 4800, 0xC0DE, 0x5A});
    EXPECT_EQ(get16(whole, 96), Crc16CCITTNimbra::compute(0xC0DE, whole.data() + 512, 4800));
}

TEST_F(CurveV32, BookkeepingAndSizesThatDoNotAddUpAreRefused)
{
    const struct {
        const char* name;
        uint32_t ringSize; // bytes between 512 and the CRC
        uint32_t recordPos;
        uint32_t measNb;
        int32_t status;
        const char* message;
    } cases[] = {
        {"L 513", 0, 0, 0, 8, "|convert|Incorrect calculated RawCurveSize=-1"},
        {"ring not a multiple of 24", 4801, 4801, 200, 7,
         "|convert|BytesCount=4801 not multiple of sizeof(CurveBTPoint_st)=24"},
        {"count differs", 4800, 4800, 199, 7, "|convert|pExtractedCurve->PointCount=200 != measNb=199"},
        {"count above the limit", 4800, 4800, 2001, 7,
         "|convert|Limit number of point to BTFRAME_CURVE_V32_NB_MAX_BT_CURVE_MEASURE - receive 2000"},
        {"end beyond the ring", 4800, 4801, 200, 7, "|convert|Pos=4801 != uiRecordPos=4801 && != RawCurveSize=4800"},
        {"end far beyond the ring", 24, 0xFFFF, 1, 7, "|convert|Pos=65535 != uiRecordPos=65535 && != RawCurveSize=24"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> f = curveFrame(200, {4800, 4800, 0x1357, 0});
        f.resize(512 + c.ringSize + 2, 0);
        if (c.ringSize == 0)
            f.resize(513);
        put16(f, 92, c.recordPos);
        put16(f, 98, c.measNb);
        if (c.recordPos <= c.ringSize && c.ringSize > 0) {
            std::vector<uint8_t> ring(f.begin() + 512, f.begin() + 512 + c.ringSize);
            put16(f, 96, BTRecordWriter::curveFinalCrc(ring, std::min(c.ringSize, 48000u), c.recordPos, 0x1357));
        }
        LogCapture log;
        EXPECT_EQ(decode(sealed(f)), c.status);
        EXPECT_TRUE(log.contains(c.message)) << log.text();
        EXPECT_EQ(curve.getUiCurvePointCount(), 0u);
        EXPECT_EQ(curve.getUiCurveNb(), model.getUiCurveNb());
    }

    // An empty ring with no sample and a final CRC equal to the start-block CRC decodes to the header alone.
    std::vector<uint8_t> empty = curveFrame(0, {0, 0, 0x2468, 0});
    ASSERT_EQ(empty.size(), 514u);
    EXPECT_EQ(get16(empty, 96), 0x2468);
    EXPECT_EQ(decode(sealed(empty)), 0);
    EXPECT_EQ(curve.getUiCurvePointCount(), 0u);
    EXPECT_EQ(curve.getSToolModel(), OMString("BT-45"));
}

TEST_F(CurveV32, ChannelsAreScaledSignedByTheToolsDirectionAndRoundedHalfUp)
{
    // One sample: torque 100, angle 1000, current 109, speed 300, overall angle -2000, torque rate 50, markers.
    std::vector<uint8_t> f = curveFrame(1, {24, 24, 0, 0});
    uint8_t* s = f.data() + 512;
    const uint8_t sample[24] = {0x00, 0x64, 0x00, 0x00, 0x03, 0xE8, 0x00, 0x00, 0x00, 0x6D, 0x00, 0x00,
                                0x01, 0x2C, 0xFF, 0xFF, 0xF8, 0x30, 0x00, 0x00, 0x00, 0x32, 0x0F, 0x1A};
    std::copy(sample, sample + 24, s);
    put16(f, 96, Crc16CCITTNimbra::compute(0, s, 24));
    std::vector<double> angles;
    for (const bool inverter : {false, true}) {
        SCOPED_TRACE(inverter);
        f[68 + 16] = inverter ? 1 : 0;
        ASSERT_EQ(decode(sealed(f)), 0);
        const ToolParameters& t = reading;
        const double sign = t.convertRotationDirection(0) != 0 ? -1.0 : 1.0;
        const double k = (uint32_t(f[64]) << 24 | uint32_t(f[65]) << 16 | uint32_t(f[66]) << 8 | f[67])
                         * 0.0000152587890625 * t.getItsRemovableAccessory()->getRCalibrationValueCoeff();
        double angle[Curve::kBufferSize], overall[Curve::kBufferSize], torque[Curve::kBufferSize],
            current[Curve::kBufferSize], speed[Curve::kBufferSize], rate[Curve::kBufferSize];
        int32_t ctrl[Curve::kBufferSize], mntr[Curve::kBufferSize];
        double maximum = 0;
        curve.getStepAngle(angle, -1);
        curve.getStepOverallAngle(overall, -1);
        curve.getStepTorque(torque, -1, maximum);
        curve.getStepCurrent(current, -1);
        curve.getStepSpeed(speed, -1);
        curve.getStepTorqueRate(rate, -1);
        curve.getStepCtrlMarker(ctrl, -1);
        curve.getStepMntrMarker(mntr, -1);
        EXPECT_EQ(float(angle[0]), float(roundHalfUpToDecimals(1000 * sign * t.getOSKAAngle(1), 1)));
        EXPECT_EQ(float(overall[0]), float(roundHalfUpToDecimals(-2000 * sign * t.getOSKAAngle(1), 1)));
        EXPECT_EQ(float(torque[0]), float(roundHalfUpToDecimals(100 * t.getOSKATorque(1, k), 4)));
        EXPECT_EQ(float(current[0]), float(roundHalfUpToDecimals(109 * t.getOSKACurrent(1), 3)));
        EXPECT_EQ(float(speed[0]), float(roundHalfUpToDecimals(300 * t.getOSKASpeed(1), 2)));
        EXPECT_EQ(float(rate[0]), float(roundHalfUpToDecimals(50 * t.getOSKATorqueRate(1, k), 4)));
        EXPECT_EQ(ctrl[0], 15);
        EXPECT_EQ(mntr[0], 26);
        angles.push_back(angle[0]);
    }
    // The accessory's inverter flips the direction: the same raw angle comes out with the other sign.
    EXPECT_NE(angles[0], 0.0);
    EXPECT_EQ(angles[0], -angles[1]);
}

TEST(CurveDecimals, DisplayDecimalsAndHalfUpRounding)
{
    const struct {
        double magnitude;
        uint32_t decimals;
    } shown[] = {{-1, 2}, {0, 2}, {9.99, 3}, {10, 2}, {99.9, 2}, {100, 1}, {999, 1}, {1000, 0}};
    for (const auto& c : shown)
        EXPECT_EQ(decimalsForMagnitude(c.magnitude), c.decimals) << c.magnitude;
    const struct {
        double value;
        int32_t decimals;
        float expected;
    } rounded[] = {{12.34567, 4, 12.3457f}, {-1.23456, 4, -1.2346f}, {0.25, 1, 0.3f}, {-0.25, 1, -0.2f},
                   {5.0, -1, 0.0f},         {0.0, 3, 0.0f},          {2.5, 0, 3.0f},  {-2.5, 0, -2.0f}};
    for (const auto& c : rounded)
        EXPECT_EQ(static_cast<float>(roundHalfUpToDecimals(c.value, c.decimals)), c.expected)
            << c.value << " to " << c.decimals;
}

TEST_F(CurveV32, HostileRecordsGiveAStatusAndNeverReadOutsideTheRing)
{
    // Sound envelopes around mutated bookkeeping and cut or random rings: each decode ends with one of the statuses.
    std::mt19937 random(3252);
    const std::vector<uint8_t> original = curveFrame(200, {4800, 1000, 0x9999, 0x33});
    for (int round = 0; round < 200; ++round) {
        std::vector<uint8_t> f = original;
        for (const uint32_t at : {92u, 94u, 96u, 98u})
            if (random() % 2)
                put16(f, at, uint32_t(random()));
        if (round % 4 == 0)
            f.resize(4 + random() % f.size());
        if (round % 7 == 0)
            for (uint32_t i = 512; i < f.size(); ++i)
                f[i] = uint8_t(random());
        LogCapture log;
        const int32_t status = decode(sealed(f));
        EXPECT_TRUE(status == 0 || status == 7 || status == 8 || status == 9) << status;
        EXPECT_LE(curve.getUiCurvePointCount(), BTFrameCurveV32::MAX_SAMPLES);
    }
}
