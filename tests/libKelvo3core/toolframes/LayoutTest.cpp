// Layout tables run by the one decoder: fixed-point divisors, signedness, the tool's raw-unit conversions, and
// tables or nested records that do not fit their bytes.
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTLayoutDecoder.h"
#include "toolframes/BTLayoutRow.h"
#include "toolframes/BTRawUnits.h"
#include "toolparams/ToolParameters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace layouttest {

namespace {

using Type = BTFieldCodec::Type;
using Conversion = BTRawUnits::Conversion;

// A record shaped like the removable-accessory block: fixed-point and scaled fields and small flags.
struct Accessory {
    // The -99.0 start values match no expected result, so a row that was never applied shows up in
    // the checks.
    double calibrationCoeff = -99.0;
    double gearRatio = -99.0;
    double efficiency = -99.0;
    double maxInputTorque = -99.0;
    bool inverter = false;
    uint32_t reindexMaxTorque = 0;
    int32_t rotationDirection = 0;
};

// Each row gives a byte offset, a raw type, a conversion, a divisor and a setter. The setter gets
// both the raw integer and the scaled double: flags and whole numbers take the raw one, scaled
// fields take the double.
constexpr BTLayoutRow<Accessory> kAccessoryRows[] = {
    {0, Type::I32, Conversion::None, 65536.0, [](Accessory& a, int64_t, double v) { a.calibrationCoeff = v; }},
    {4, Type::I32, Conversion::None, 10000.0, [](Accessory& a, int64_t, double v) { a.gearRatio = v; }},
    {8, Type::I16, Conversion::None, 10000.0, [](Accessory& a, int64_t, double v) { a.efficiency = v; }},
    {10, Type::I16, Conversion::None, 10.0, [](Accessory& a, int64_t, double v) { a.maxInputTorque = v; }},
    {12, Type::U8, Conversion::None, 1.0, [](Accessory& a, int64_t raw, double) { a.inverter = raw != 0; }},
    {13, Type::U8, Conversion::None, 1.0,
     [](Accessory& a, int64_t raw, double) { a.reindexMaxTorque = static_cast<uint32_t>(raw); }},
    {14, Type::I8, Conversion::None, 1.0,
     [](Accessory& a, int64_t raw, double) { a.rotationDirection = static_cast<int32_t>(raw); }},
};
// The last row is one byte at offset 14, so the extent is 14 + 1 = 15. Adding or widening a row
// changes this number at compile time.
static_assert(BTLayoutDecoder::extentOf(kAccessoryRows) == 15, "the shortest record holding every row");

struct Step {
    double values[7] = {};
};

// Torque appears twice, unsigned at offset 4 and signed at offset 14, because the sign comes from
// the field type and not from the conversion. The last field ends at byte 16, which is the table's
// extent.
constexpr BTLayoutRow<Step> kStepRows[] = {
    {0, Type::I32, Conversion::Angle, 1.0, [](Step& s, int64_t, double v) { s.values[0] = v; }},
    {4, Type::U16, Conversion::Torque, 1.0, [](Step& s, int64_t, double v) { s.values[1] = v; }},
    {6, Type::I16, Conversion::Current, 1.0, [](Step& s, int64_t, double v) { s.values[2] = v; }},
    {8, Type::U16, Conversion::Time, 1.0, [](Step& s, int64_t, double v) { s.values[3] = v; }},
    {10, Type::I16, Conversion::Speed, 1.0, [](Step& s, int64_t, double v) { s.values[4] = v; }},
    {12, Type::I16, Conversion::TorqueRate, 1.0, [](Step& s, int64_t, double v) { s.values[5] = v; }},
    {14, Type::I16, Conversion::Torque, 1.0, [](Step& s, int64_t, double v) { s.values[6] = v; }},
};

// The fixed numbers expected further down, such as -180.0 for a raw angle of -4096 and -50.0 for a
// raw speed of -100, hold for these settings.
ToolParameters batteryTool()
{
    ToolParameters tool;
    tool.getItsToolCharacteristics().setTToolFamily(4);
    tool.getItsToolCharacteristics().setRGearRatio(2.0);
    tool.getItsEmbeddedTorqueTransducer(0)->setRCalibrationValue(1536.0);
    return tool;
}

} // namespace

TEST(BTLayoutDecoder, FixedPointAndScaledFieldsAreDividedOnceInDouble)
{
    // Big-endian fields: 0x00018000 is 98304, and 98304 / 65536 = 1.5; 0x0001E240 is 123456;
    // 0xFFFB is -5; 0x012D is 301. The final 0x77 lies past the 15-byte extent and no row reads
    // it.
    const std::vector<uint8_t> bytes = {0x00, 0x01, 0x80, 0x00, 0x00, 0x01, 0xE2, 0x40,
                                        0xFF, 0xFB, 0x01, 0x2D, 0x02, 0xC8, 0xFF, 0x77};
    const BTFieldCodec fields(bytes.data(), static_cast<uint32_t>(bytes.size()));
    Accessory accessory;
    ASSERT_EQ(BTLayoutDecoder::decode(fields, 0, kAccessoryRows, accessory), BTFrameStatus::SUCCESS);
    EXPECT_EQ(accessory.calibrationCoeff, 1.5);
    // EXPECT_EQ on doubles asks for the exact value, so the expectation repeats the same single
    // division. Multiplying by 0.0001 or passing through a float could change the last bits.
    EXPECT_EQ(accessory.gearRatio, 123456 / 10000.0);
    EXPECT_EQ(accessory.efficiency, -5 / 10000.0);
    EXPECT_EQ(accessory.maxInputTorque, 301 / 10.0);
    // The raw byte is 2: any non-zero value sets the flag, not just 1.
    EXPECT_TRUE(accessory.inverter);
    EXPECT_EQ(accessory.reindexMaxTorque, 200u);
    EXPECT_EQ(accessory.rotationDirection, -1);
}

TEST(BTLayoutDecoder, ConvertsRawToolUnitsThroughTheToolParameters)
{
    const ToolParameters tool = batteryTool();
    // The same 768.0 has to go into the expected torque and torque rate calls below, or the two
    // sides would not agree.
    const BTRawUnits units(tool, 768.0);
    // angle -4096, torque 1000, current 10905, time 150, speed -100, torque rate 40, signed torque -1000
    const std::vector<uint8_t> bytes = {0xFF, 0xFF, 0xF0, 0x00, 0x03, 0xE8, 0x2A, 0x99,
                                        0x00, 0x96, 0xFF, 0x9C, 0x00, 0x28, 0xFC, 0x18};
    const BTFieldCodec fields(bytes.data(), static_cast<uint32_t>(bytes.size()));
    Step step;
    ASSERT_EQ(BTLayoutDecoder::decode(fields, 0, kStepRows, step, &units), BTFrameStatus::SUCCESS);
    EXPECT_EQ(step.values[0], tool.getOSKAAngle(-4096));
    // The literal pins the angle itself; the line before only shows that the decoder and the tool
    // agree.
    EXPECT_EQ(step.values[0], -180.0);
    EXPECT_EQ(step.values[1], tool.getOSKATorque(1000, 768.0));
    EXPECT_EQ(step.values[2], tool.getOSKACurrent(10905));
    EXPECT_EQ(step.values[3], 1.5);
    EXPECT_EQ(step.values[4], -50.0);
    EXPECT_EQ(step.values[5], tool.getOSKATorqueRate(40, 768.0));
    // 0xFC18 is -1000 as a signed field and 64536 as an unsigned one. Read signed, it must mirror
    // the +1000 held in the unsigned torque field.
    EXPECT_EQ(step.values[6], -step.values[1]);
}

TEST(BTLayoutDecoder, ATableThatDoesNotFitItsRecordAppliesNothing)
{
    // The non-zero filler makes the time field 0x1111, so an applied row leaves a visible non-zero
    // time.
    std::vector<uint8_t> bytes(400, 0x11);
    const BTFieldCodec area(bytes.data(), static_cast<uint32_t>(bytes.size()));
    const ToolParameters tool = batteryTool();
    const BTRawUnits units(tool, 0.0);
    struct Case {
        const char* name;
        BTFieldCodec fields;
        uint32_t base;
        const BTRawUnits* units;
        int32_t status;
    };
    // The table needs 16 bytes. A 15-byte view misses by one, and 390 + 16 = 406 passes the
    // 400-byte area. 0xFFFFFFF8 + 16 wraps to 8 in 32 bits, so a plain sum would look as if it
    // fits. The view at 384 ends exactly at 400 and must be accepted.
    const Case cases[] = {
        {"record shorter than the table", area.view(0, 15), 0, &units, BTFrameStatus::INCORRECT_DATA_SIZE},
        {"base near the end of the area", area, 390, &units, BTFrameStatus::INCORRECT_DATA_SIZE},
        {"base that overflows an offset", area, 0xFFFFFFF8u, &units, BTFrameStatus::INCORRECT_DATA_SIZE},
        {"conversions without tool parameters", area, 0, nullptr, BTFrameStatus::INVALID_CONTENT},
        {"the record that fits", area.view(384, 16), 0, &units, BTFrameStatus::SUCCESS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Step step;
        EXPECT_EQ(BTLayoutDecoder::decode(c.fields, c.base, kStepRows, step, c.units), c.status);
        // The time field alone would fit in the first two cases (390 + 8 + 2 = 400), so a zero
        // here proves the whole table is checked before its first row is applied.
        EXPECT_EQ(step.values[3] != 0.0, c.status == BTFrameStatus::SUCCESS);
    }
}

TEST(BTLayoutDecoder, RepeatedRecordsStopAtTheFirstThatLeavesTheFrame)
{
    // Records of 16 bytes from offset 10 in a 60-byte frame: a count taken from the frame cannot steer a read
    // past it.
    std::vector<uint8_t> bytes(60, 0);
    // Byte 9 of a record is the low byte of its big-endian time field at offset 8, so the three
    // raw times are 100, 101 and 102.
    for (uint32_t k = 0; k < 3; ++k)
        bytes[10 + 16 * k + 9] = static_cast<uint8_t>(100 + k);
    bytes[58] = 0xFF; // the fourth record's first two bytes: it is cut by the frame's end
    const BTFieldCodec frame(bytes.data(), static_cast<uint32_t>(bytes.size()));
    const ToolParameters tool = batteryTool();
    const BTRawUnits units(tool, 0.0);
    std::vector<double> times;
    // The bound runs far past the frame on purpose: the decode status has to end the loop. Record
    // 3 starts at 10 + 48 = 58 and has 2 of its 16 bytes left.
    for (uint32_t k = 0; k < 255; ++k) {
        Step step;
        if (BTLayoutDecoder::decode(frame.view(10 + 16 * k, 16), 0, kStepRows, step, &units) != 0)
            break;
        times.push_back(step.values[3]);
    }
    EXPECT_EQ(times, (std::vector<double>{tool.getOSKATime(100u), tool.getOSKATime(101u), tool.getOSKATime(102u)}));
}

} // namespace layouttest
