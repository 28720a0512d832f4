// The data of the tool's parameter references and the readers of a single write's value text: texts, BCD dates,
// truncated numbers, LED bytes, temperature codes, alarm texts, the correction table and the tool type word.
#include "batterytool/BTSessionParameterRecords.h"

#include "toolparams/MotorTuneParameters.h"
#include "toolparams/TemperatureSupervision.h"
#include "toolparams/ToolAccessoryConfiguration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace sessionparameterrecordstest {

using BatteryToolTarnDeviceManagerImplementationPkg::BTSessionParameterRecords;

namespace {

// Copies the octets out so that a mismatch prints both byte lists. Data without a buffer becomes
// an empty vector, because a range built from a null pointer and a length would not be valid.
std::vector<uint8_t> bytes(const OctetData& data)
{
    return data.getData() == nullptr ? std::vector<uint8_t>()
                                     : std::vector<uint8_t>(data.getData(), data.getData() + data.getLength());
}

std::vector<uint16_t> hostWords(const OctetData& data)
{
    // An odd last byte is dropped by the division, so a test that cares about the exact length has
    // to compare through bytes() instead.
    std::vector<uint16_t> words(data.getLength() / 2);
    // Copying with memcpy keeps the host's byte order and does not need the octet buffer to be
    // aligned for 16-bit access. The empty check keeps possible null pointers away from memcpy.
    if (!words.empty())
        std::memcpy(words.data(), data.getData(), 2 * words.size());
    return words;
}

} // namespace

TEST(SessionParameterRecordsTest, NumbersAreTruncatedAndCutToTheirField)
{
    struct Case {
        double value;
        uint16_t tenths;
        uint32_t low32;
    };
    // The tenths are scaled first, then truncated towards zero and cut to 16 bits: 12.37 gives
    // 123.7 and so 123, -1.5 gives -15 and so 0xFFF1, and 6553.6 gives 65536, whose low 16 bits
    // are 0. NAN and 1e300 have no 64-bit integer value and are expected as 0.
    const Case cases[] = {
        {12.37, 123, 12}, {-1.5, 0xFFF1, 0xFFFFFFFF}, {6553.6, 0, 6553}, {NAN, 0, 0}, {1e300, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BTSessionParameterRecords::tenths(c.value), c.tenths) << c.value;
        EXPECT_EQ(BTSessionParameterRecords::low32(c.value), c.low32) << c.value;
    }
    // The 32-bit field takes the low bits of the 64-bit integer.
    EXPECT_EQ(BTSessionParameterRecords::low32(4294967296.0 + 5.0), 5u);
}

TEST(SessionParameterRecordsTest, TextsDatesAndRawBytes)
{
    // An empty text still yields its terminating zero, so the data has at least one byte.
    EXPECT_EQ(bytes(BTSessionParameterRecords::text("")), std::vector<uint8_t>({0}));
    EXPECT_EQ(bytes(BTSessionParameterRecords::text("ABC")), std::vector<uint8_t>({0x41, 0x42, 0x43, 0}));
    // Day and month take one byte, the year takes two with the century first. A text in another
    // form, such as year first, gives the time 0.
    EXPECT_EQ(bytes(BTSessionParameterRecords::bcdDate(BTSessionParameterRecords::date("31/12/2024"))),
              std::vector<uint8_t>({0x31, 0x12, 0x20, 0x24}));
    EXPECT_EQ(BTSessionParameterRecords::date("2024-12-31").getTime(), 0);
    const uint8_t three[3] = {1, 2, 3};
    std::vector<uint8_t> status = {1, 2, 3};
    status.resize(16, 0);
    // Shorter raw data is padded with zeros up to the requested length, here from 3 to 16 bytes.
    EXPECT_EQ(bytes(BTSessionParameterRecords::rawBytes(RhpBinary(three, 3), 16)), status);
    // 1.0 as a single is 0x3F800000, sent low byte first, whereas bigEndian32 sends the high byte
    // first.
    EXPECT_EQ(bytes(BTSessionParameterRecords::singleLittleEndian(1.0)), std::vector<uint8_t>({0, 0, 0x80, 0x3F}));
    EXPECT_EQ(bytes(BTSessionParameterRecords::bigEndian32({0x01020304, 5})),
              std::vector<uint8_t>({1, 2, 3, 4, 0, 0, 0, 5}));
}

TEST(SessionParameterRecordsTest, ValueTextsOfASingleWrite)
{
    struct Case {
        const char* text;
        int64_t integer;
        double real;
    };
    // Parsing stops at the first character that does not fit, and what was read until then counts:
    // "-12x" is -12. It is stricter than strtod: a leading blank is not skipped, and "inf" and the
    // hexadecimal "0x10" give 0.
    const Case cases[] = {
        {"300", 300, 300.0}, {"-12x", -12, -12.0}, {"+7", 7, 7.0},  {"12.37", 12, 12.37}, {".5", 0, 0.5},
        {"x5", 0, 0.0},      {" 5", 0, 0.0},       {"inf", 0, 0.0}, {"0x10", 0, 0.0},     {"", 0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BTSessionParameterRecords::leadingInteger(c.text), c.integer) << c.text;
        EXPECT_DOUBLE_EQ(BTSessionParameterRecords::leadingReal(c.text), c.real) << c.text;
    }
    // Both readers match one exact lower-case word, so an unknown text falls to opposite sides:
    // falseFlag takes "no" as true, trueFlag takes "TRUE" as false.
    EXPECT_FALSE(BTSessionParameterRecords::falseFlag("false"));
    EXPECT_TRUE(BTSessionParameterRecords::falseFlag("no"));
    EXPECT_TRUE(BTSessionParameterRecords::falseFlag("FALSE"));
    EXPECT_TRUE(BTSessionParameterRecords::trueFlag("true"));
    EXPECT_FALSE(BTSessionParameterRecords::trueFlag("TRUE"));
}

TEST(SessionParameterRecordsTest, AlarmTextsNeverLeaveTheirSlot)
{
    const std::string thirtyOne(31, 'a');
    const std::string forty(40, 'b');
    // Up to two zeros follow the text, within a limit of 32 bytes: 3 characters give 5 bytes, 31
    // give 32 with a single zero, and 40 are cut to 32 with no zero at all. A reader of the slot
    // must therefore stop at 32 by itself.
    EXPECT_EQ(bytes(BTSessionParameterRecords::alarmText("Oil")), std::vector<uint8_t>({0x4F, 0x69, 0x6C, 0, 0}));
    EXPECT_EQ(bytes(BTSessionParameterRecords::alarmText("Grease")),
              std::vector<uint8_t>({0x47, 0x72, 0x65, 0x61, 0x73, 0x65, 0, 0}));
    std::vector<uint8_t> full(thirtyOne.begin(), thirtyOne.end());
    full.push_back(0);
    EXPECT_EQ(bytes(BTSessionParameterRecords::alarmText(thirtyOne.c_str())), full);
    EXPECT_EQ(bytes(BTSessionParameterRecords::alarmText(forty.c_str())), std::vector<uint8_t>(32, 'b'));
    EXPECT_EQ(BTSessionParameterRecords::alarmTextAsSent(forty.c_str()), OMString(std::string(32, 'b')));

    uint8_t slot[BTSessionParameterRecords::alarmTextSlot];
    BTSessionParameterRecords::alarmSlot(forty.c_str(), slot);
    EXPECT_EQ(std::vector<uint8_t>(slot, slot + 32), std::vector<uint8_t>(32, 'b'));
    // The slot still holds 32 times 'b' from the call before, so this also proves that the bytes
    // behind a short text are cleared.
    BTSessionParameterRecords::alarmSlot("Chain", slot);
    std::vector<uint8_t> five = {'C', 'h', 'a', 'i', 'n'};
    five.resize(32, 0);
    EXPECT_EQ(std::vector<uint8_t>(slot, slot + 32), five);
}

TEST(SessionParameterRecordsTest, LedBytesAndTemperatureCodes)
{
    // Percent is scaled to 255 and rounded: 50 gives 127.5 and so 128, 1 gives 2.55 and so 3.
    EXPECT_EQ(BTSessionParameterRecords::ledByte(50), 128);
    EXPECT_EQ(BTSessionParameterRecords::ledByte(100), 255);
    EXPECT_EQ(BTSessionParameterRecords::ledByte(0), 0);
    EXPECT_EQ(BTSessionParameterRecords::ledByte(1), 3);
    // The degrees are rounded half up before the conversion.
    EXPECT_EQ(BTSessionParameterRecords::temperatureCode4096(84.4),
              TemperatureSupervision::convertTemperatureToRaw12(84.0));
    EXPECT_EQ(BTSessionParameterRecords::temperatureCode4096(84.5),
              TemperatureSupervision::convertTemperatureToRaw12(85.0));
    EXPECT_EQ(BTSessionParameterRecords::temperatureCode255(99.6),
              TemperatureSupervision::convertTemperatureToRaw8(100.0));
}

TEST(SessionParameterRecordsTest, CorrectionTableAndToolTypeWord)
{
    std::string digits;
    // Builds 32 groups of four hexadecimal digits, 128 in total, running from 00A0 to 00AF twice.
    // Entry 31 therefore ends in F.
    for (int i = 0; i < 32; ++i)
        digits += "00A" + std::string(1, "0123456789ABCDEF"[i % 16]);
    uint16_t table[BTSessionParameterRecords::correctionTableWords] = {};
    ASSERT_TRUE(BTSessionParameterRecords::correctionTable(digits.c_str(), table));
    EXPECT_EQ(table[0], 0x00A0);
    EXPECT_EQ(table[31], 0x00AF);
    // A marker value: the two refused texts, one digit short and one with non-hexadecimal
    // characters, must leave the caller's table as it was.
    table[0] = 7;
    EXPECT_FALSE(BTSessionParameterRecords::correctionTable(digits.substr(0, 127).c_str(), table));
    EXPECT_FALSE(BTSessionParameterRecords::correctionTable(("zz" + digits.substr(2)).c_str(), table));
    EXPECT_EQ(table[0], 7);

    // The family changes 0x44 to 0x45 and the other digits stay. A word of all ones is treated as
    // zero first, otherwise its remaining bits would survive in the result.
    EXPECT_EQ(BTSessionParameterRecords::toolTypeWithFamily(0x804400C3u, 5), 0x804500C3u);
    EXPECT_EQ(BTSessionParameterRecords::toolTypeWithFamily(0xFFFFFFFFu, 5), 0x00050000u);
}

TEST(SessionParameterRecordsTest, AccessoryAndMotorTuneWords)
{
    ToolAccessoryConfiguration accessories;
    accessories.setIsToolEquippedOfAFrontLight(true);
    accessories.setIsToolEquippedOfACrowfoot(true);
    accessories.setIsToolEquippedOfAQRRFID(true);
    accessories.setIsToolEquippedOfAFan(true);
    EXPECT_EQ(hostWords(BTSessionParameterRecords::accessoriesConfiguration(accessories, 0x0005)),
              std::vector<uint16_t>({0x0081, 0x0002, 0x0005, 0}));
    accessories.setRGearRatio(1.5);
    accessories.setBInverterModule(true);
    accessories.setREfficiencyCoeff(0.95);
    accessories.setRMaxTorque(12.37);
    accessories.setUiIndexTorque(0x12345);
    accessories.setRIndexSpeed(99.9);
    accessories.setUsRelease(3);
    // Big-endian fields with their own scales: the gear ratio 1.5 is sent times 10000 as 0x3A98,
    // the efficiency 0.95 likewise as 0x251C, the torque 12.37 in tenths as 0x7B. The torque index
    // keeps its low 16 bits, 0x2345, and the speed index 99.9 is truncated to 99.
    EXPECT_EQ(bytes(BTSessionParameterRecords::accessoriesParameters(accessories)),
              std::vector<uint8_t>({0, 0, 0x3A, 0x98, 0, 1, 0x25, 0x1C, 0, 0x7B, 0x23, 0x45, 0, 99, 0, 3}));

    MotorTuneParameters tune;
    tune.setRevisionMajor(0x10001);
    tune.setRevisionMinor(2);
    tune.setElectricalOffset(-3);
    tune.setZef3Check(4);
    tune.setMotorPolePairs(5);
    tune.setAngleDelay(6);
    const uint8_t table[4] = {0x11, 0x22, 0x33, 0x44};
    // The correction table is passed on as raw bytes behind the six head words, so 0x11, 0x22
    // reads back as 0x2211 on a little-endian host. The head values are cut to 16 bits: 0x10001
    // becomes 1 and -3 becomes 0xFFFD.
    tune.getCorrTable() = RhpBinary(table, 4);
    EXPECT_EQ(hostWords(BTSessionParameterRecords::motorTuneHead(tune)),
              std::vector<uint16_t>({1, 2, 0xFFFD, 4, 5, 6, 0x2211, 0x4433}));
}

} // namespace sessionparameterrecordstest
