// The partial frames that many battery-tool records share: the 8-byte clock image, the 16-byte GUID and the
// fixed-length description text, written into and read from a record buffer with guard bytes around the field.

#include "toolframes/BTPartialFrameDateTimeV32.h"
#include "toolframes/BTPartialFrameDescriptionV32.h"
#include "toolframes/BTPartialFrameGUIDV32.h"

#include "LogCapture.h"
#include "LogLevelScope.h"
#include "TimeZone.h"
#include "serialization/UniqueIdentifier.h"
#include "utilities/TimeValue.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <type_traits>
#include <vector>

// Each test file of the program keeps its helpers in a namespace of its own (the files are compiled together).
namespace partialframetest {

// A record codec as the frame codecs are: all three partial frames over one shared logger.
class RecordCodec : public BTPartialFrameDateTimeV32,
                    public BTPartialFrameDescriptionV32,
                    public BTPartialFrameGUIDV32 {};
// One logger for all: with a non-virtual Loggable base the conversion would be ambiguous.
static_assert(std::is_convertible<RecordCodec*, Loggable*>::value, "the partial frames share one Loggable");
static_assert(std::is_polymorphic<BTPartialFrameDescriptionV32>::value, "a codec may replace a partial frame");

constexpr uint8_t kGuard = 0xA5;

// A record of guard bytes with room for a field of size bytes at offset 4.
std::vector<uint8_t> guardedRecord(std::size_t size)
{
    return std::vector<uint8_t>(size + 8, kGuard);
}

std::vector<uint8_t> field(const std::vector<uint8_t>& record, std::size_t size)
{
    return std::vector<uint8_t>(record.begin() + 4, record.begin() + 4 + static_cast<std::ptrdiff_t>(size));
}

bool guardsKept(const std::vector<uint8_t>& record, std::size_t size)
{
    for (std::size_t i = 0; i < record.size(); ++i)
        if ((i < 4 || i >= 4 + size) && record[i] != kGuard)
            return false;
    return true;
}

TimeValue localTime(uint32_t day, uint32_t month, uint32_t year, uint32_t hour, uint32_t minute, uint32_t second)
{
    TimeValue time;
    time.setFromCalendar(day, month, year, hour, minute, second);
    return time;
}

TEST(PartialFrameDateTime, WritesTheClockImageInLocalStandardTimeAndReadsItBack)
{
    // Standard time one hour east of UTC, summer time two: the clock image is in standard time all year.
    const TimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    const RecordCodec codec;
    struct Case {
        TimeValue time;
        std::vector<uint8_t> image;
        int32_t yearRead;
    };
    const std::vector<Case> cases = {
        {localTime(9, 3, 2024, 14, 5, 7), {0x07, 0x05, 0x14, 0x01, 0x09, 0x03, 0x24, 0x00}, 2024},
        // A July time: summer time is not applied, the fields are those of standard time.
        {localTime(1, 7, 2023, 23, 59, 59), {0x59, 0x59, 0x23, 0x01, 0x01, 0x07, 0x23, 0x00}, 2023},
        {localTime(31, 12, 2030, 0, 0, 0), {0x00, 0x00, 0x00, 0x01, 0x31, 0x12, 0x30, 0x00}, 2030},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> record = guardedRecord(8);
        EXPECT_EQ(codec.buildDateTime(record.data() + 4, &c.time), 1);
        EXPECT_EQ(field(record, 8), c.image);
        EXPECT_TRUE(guardsKept(record, 8));

        TimeValue back;
        EXPECT_EQ(codec.extractDateTime(&back, record.data() + 4), 0);
        EXPECT_EQ(back.GetCalendarYear(), static_cast<uint32_t>(c.yearRead));
        EXPECT_EQ(back.GetCalendarMonth(), c.time.GetCalendarMonth());
        EXPECT_EQ(back.GetCalendarMonthDay(), c.time.GetCalendarMonthDay());
        EXPECT_EQ(back.GetCalendarHour(), c.time.GetCalendarHour());
        EXPECT_EQ(back.GetCalendarMin(), c.time.GetCalendarMin());
        EXPECT_EQ(back.GetCalendarSec(), c.time.GetCalendarSec());
    }
}

TEST(PartialFrameDateTime, ReadingIgnoresTheWeekdayAndControlBytesAndKeepsTheTimeOnAnInvalidField)
{
    const TimeZone zone("UTC0");
    const RecordCodec codec;
    const TimeValue expected = localTime(9, 3, 2024, 14, 5, 7);
    struct Case {
        std::array<uint8_t, 8> image;
        bool changes;
    };
    const std::vector<Case> cases = {
        {{0x07, 0x05, 0x14, 0x01, 0x09, 0x03, 0x24, 0x00}, true},
        {{0x07, 0x05, 0x14, 0x07, 0x09, 0x03, 0x24, 0xFF}, true},
        // Day 0 and month 0, a 13th month, minute 60: the time keeps its value and the status is still 0.
        {{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, false},
        {{0x07, 0x05, 0x14, 0x01, 0x09, 0x13, 0x24, 0x00}, false},
        {{0x07, 0x60, 0x14, 0x01, 0x09, 0x03, 0x24, 0x00}, false},
    };
    for (const Case& c : cases) {
        TimeValue time(123456);
        EXPECT_EQ(codec.extractDateTime(&time, c.image.data()), 0);
        EXPECT_EQ(time.getTime(), c.changes ? expected.getTime() : 123456);
    }
    // The year byte is the year within the century, always read in the 2000s.
    const std::array<uint8_t, 8> year05 = {0x00, 0x00, 0x12, 0x01, 0x15, 0x06, 0x05, 0x00};
    TimeValue time;
    EXPECT_EQ(codec.extractDateTime(&time, year05.data()), 0);
    EXPECT_EQ(time.GetCalendarYear(), 2005u);
}

TEST(PartialFrameGUID, WritesEachPartMostSignificantByteFirstAndReadsOnlyTheParts)
{
    const RecordCodec codec;
    UniqueIdentifier identifier;
    identifier.setPart1(1);
    identifier.setPart2(2);
    identifier.setPart3(3);
    identifier.setPart4(4);
    const std::vector<uint8_t> golden = {0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4};

    std::vector<uint8_t> byPointer = guardedRecord(16);
    std::vector<uint8_t> byReference = guardedRecord(16);
    EXPECT_EQ(codec.buildGUID(byPointer.data() + 4, &identifier), 1);
    EXPECT_EQ(codec.buildGUID(byReference.data() + 4, identifier), 1);
    EXPECT_EQ(field(byPointer, 16), golden);
    EXPECT_EQ(byReference, byPointer);
    EXPECT_TRUE(guardsKept(byPointer, 16));

    const std::vector<uint8_t> mixed = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0,
                                        0x0F, 0xED, 0xCB, 0xA9, 0x87, 0x65, 0x43, 0x21};
    UniqueIdentifier back;
    back.setIKey(42);
    EXPECT_EQ(codec.extractGUID(&back, mixed.data()), 0);
    EXPECT_EQ(back.getPart1(), 0x12345678u);
    EXPECT_EQ(back.getPart2(), 0x9ABCDEF0u);
    EXPECT_EQ(back.getPart3(), 0x0FEDCBA9u);
    EXPECT_EQ(back.getPart4(), 0x87654321u);
    EXPECT_EQ(back.getIKey(), 42);
}

TEST(PartialFrameGUID, WritesAGUIDTextOfExactly32DigitsAndZerosForAnyOtherLength)
{
    const RecordCodec codec;
    const std::string digits = "123456789ABCDEF00FEDCBA987654321";
    struct Case {
        std::string text;
        std::vector<uint8_t> written;
    };
    const std::vector<uint8_t> zeros(16, 0);
    const std::vector<Case> cases = {
        {digits, {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0, 0x0F, 0xED, 0xCB, 0xA9, 0x87, 0x65, 0x43, 0x21}},
        {digits.substr(0, 31), zeros},
        {digits + "0", zeros},
        {"", zeros},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> record = guardedRecord(16);
        EXPECT_EQ(codec.buildGUID(record.data() + 4, OMString(c.text)), 1) << c.text;
        EXPECT_EQ(field(record, 16), c.written) << c.text;
        EXPECT_TRUE(guardsKept(record, 16));
    }
}

TEST(PartialFrameDescription, WritesAtMostTheFieldAndDotsForBytesOutsideAscii)
{
    const RecordCodec codec;
    struct Case {
        std::string text;
        uint32_t fieldLength;
        std::string field; // what the field holds afterwards; '#' is a byte the call left alone
    };
    const std::vector<Case> cases = {
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", 26, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {"", 26, std::string(26, '#')},
        {"Short", 8, "Short###"},
        // "é" takes two bytes of 0x80 or above: two dots.
        {"Caf\xC3\xA9 1", 8, "Caf.. 1#"},
        {"\x7F~", 2, "\x7F~"},
        // The whole field, also for a text longer than 255 characters (no length kept in a byte).
        {std::string(300, 'x'), 100, std::string(100, 'x')},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> record(c.fieldLength + 8, '#');
        EXPECT_EQ(codec.buildDescription(record.data() + 4, c.fieldLength, OMString(c.text)), 1);
        EXPECT_EQ(std::string(record.begin() + 4, record.begin() + 4 + c.fieldLength), c.field) << c.text;
        EXPECT_EQ(std::string(record.begin(), record.begin() + 4), "####");
        EXPECT_EQ(std::string(record.end() - 4, record.end()), "####");
    }
}

TEST(PartialFrames, MissingObjectsAreLoggedWithTheClassAndMethodAndNothingIsWritten)
{
    const LogLevelScope level(Loggable::ERROR);
    const RecordCodec codec;
    struct Case {
        const char* unit;
        const char* method;
        const char* message;
        int32_t expected;
        int32_t (*call)(const RecordCodec&, uint8_t*);
    };
    const std::vector<Case> cases = {
        {"BTPartialFrameDateTimeV32", "buildDateTime", "pTimeValue is NULL", 0,
         [](const RecordCodec& c, uint8_t* p) { return c.buildDateTime(p, nullptr); }},
        {"BTPartialFrameDateTimeV32", "extractDateTime", "pTimeValue is NULL", 7,
         [](const RecordCodec& c, uint8_t* p) { return c.extractDateTime(nullptr, p); }},
        {"BTPartialFrameGUIDV32", "buildGUID", "pUniqueIdentifier is NULL", 0,
         [](const RecordCodec& c, uint8_t* p) {
             return c.buildGUID(p, static_cast<const UniqueIdentifier*>(nullptr));
         }},
        {"BTPartialFrameGUIDV32", "extractGUID", "pUniqueIdentifier is NULL", 7,
         [](const RecordCodec& c, uint8_t* p) { return c.extractGUID(nullptr, p); }},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> record = guardedRecord(16);
        LogCapture log;
        EXPECT_EQ(c.call(codec, record.data() + 4), c.expected) << c.method;
        const std::string& text = log.text();
        EXPECT_NE(text.find("ERROR"), std::string::npos) << text;
        EXPECT_NE(text.find(c.unit), std::string::npos) << text;
        EXPECT_NE(text.find(std::string("|") + c.method + "|" + c.message), std::string::npos) << text;
        EXPECT_EQ(record, guardedRecord(16)) << c.method;
    }
}

} // namespace partialframetest
