/*
 * Checks a time value of 32-bit seconds and separate nanoseconds in its conversions to and from
 * calendar fields, texts, BCD bytes and ISO 8601 stamps, which work in local standard time. One
 * parameterised suite compares with fixed UTC seconds shifted by the zone's offset, the other with
 * what mktime and gmtime_r give for thousands of times. Further tests cover failing reads, TZ
 * changes while the process runs and holds that freeze the zone. TZ belongs to the whole process,
 * so tests that depend on it set it through a scope object that restores it, and they cannot share
 * a process in parallel.
 */
#include "utilities/TimeValue.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// Sets TZ for the scope of a test and puts the earlier setting back afterwards.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz)
    {
        // The text has to be copied before setenv runs, because setenv may invalidate the pointer
        // that getenv returned.
        const char* old = std::getenv("TZ");
        m_had = old != nullptr;
        if (m_had)
            m_old = old;
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    ~ScopedTimeZone()
    {
        if (m_had)
            ::setenv("TZ", m_old.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    // Tells an unset TZ from one set to an empty text. The two mean different zones to the C
    // library, so the destructor has to restore the right one.
    bool m_had = false;
    std::string m_old;
};

struct Zone {
    const char* tz;
    // Has the sign of the number in a POSIX TZ text and of the C library's timezone variable: EST5
    // is 18000, JST-9 is -32400.
    int32_t westOffset; // seconds west of UTC of the standard time
};

// Seconds since 1970 (UTC) of some calendar points.
constexpr int32_t k20240305_130709 = 1709644029;
constexpr int32_t k20210501 = 1619827200;
constexpr int32_t k20240101 = 1704067200;
constexpr int32_t k20240301_1000 = 1709287200;
constexpr int32_t k20240302 = 1709337600;
constexpr int32_t k20240701_1200 = 1719835200;
constexpr int32_t k19991231_235959 = 946684799;

std::vector<uint8_t> bcd(const TimeValue& t, bool withTime)
{
    // toBCD hands back a new array through the reference and the caller has to free it with
    // delete[]. It holds eight bytes with the time and four with the date alone.
    uint8_t* bytes = nullptr;
    t.toBCD(bytes, withTime);
    std::vector<uint8_t> out(bytes, bytes + (withTime ? 8 : 4));
    delete[] bytes;
    return out;
}

class TimeValueInZone : public testing::TestWithParam<Zone> {
protected:
    // Kept by pointer so that the zone is set just before the test body and put back in TearDown,
    // which gtest also runs after a failed ASSERT.
    void SetUp() override { m_zone.reset(new ScopedTimeZone(GetParam().tz)); }
    void TearDown() override { m_zone.reset(); }
    // The seconds of a local standard time whose fields, read as UTC, give utcSeconds.
    int32_t local(int32_t utcSeconds) const { return utcSeconds + GetParam().westOffset; }

private:
    std::unique_ptr<ScopedTimeZone> m_zone;
};

} // namespace

namespace {
std::string zoneName(const testing::TestParamInfo<Zone>& info)
{
    // gtest needs names that are unique and made of letters, digits and underscores. The first
    // three letters suffice for the zones below; a further zone with the same three would clash.
    const std::string tz = info.param.tz;
    return tz.substr(0, 3);
}
} // namespace

// Covers UTC, summer-time zones east and west of it, an eastern zone without summer time, and an
// offset that is not a whole hour.
INSTANTIATE_TEST_SUITE_P(Zones, TimeValueInZone,
                         testing::Values(Zone{"UTC0", 0}, Zone{"CET-1CEST,M3.5.0,M10.5.0/3", -3600},
                                         Zone{"EST5EDT,M3.2.0,M11.1.0", 18000}, Zone{"JST-9", -32400},
                                         Zone{"IST-5:30", -19800}),
                         zoneName);

TEST_P(TimeValueInZone, CalendarFieldsAreLocalStandardTime)
{
    TimeValue t;
    // The arguments run day, month, year, hour, minute, second. In the EST zone the expected
    // seconds are 1709644029 + 18000 = 1709662029.
    t.setFromCalendar(5, 3, 2024, 13, 7, 9);
    EXPECT_EQ(t.getTime(), local(k20240305_130709));
    EXPECT_EQ(t.GetCalendarYear(), 2024u);
    EXPECT_EQ(t.GetCalendarMonth(), 3u);
    EXPECT_EQ(t.GetCalendarMonthDay(), 5);
    EXPECT_EQ(t.GetCalendarHour(), 13);
    EXPECT_EQ(t.GetCalendarMin(), 7);
    EXPECT_EQ(t.GetCalendarSec(), 9);

    // Summer time is never applied, in either direction.
    t.setFromCalendar(1, 7, 2024, 12, 0, 0);
    // July is summer time in the CET zone, yet the standard offset of one hour counts: 1719835200
    // - 3600 = 1719831600.
    EXPECT_EQ(t.getTime(), local(k20240701_1200));
    EXPECT_EQ(t.GetCalendarHour(), 12);
    EXPECT_EQ(t.toString(0), "2024-07-01:12:00:00");
}

TEST_P(TimeValueInZone, SetFromCalendarLimits)
{
    TimeValue t;
    // Set first so that the check below can tell that setting calendar fields keeps the
    // nanoseconds.
    t.setNanoseconds(123);
    t.setFromCalendar(31, 12, 2023, 24, 0, 0); // hour 24 rolls into the next day
    EXPECT_EQ(t.getTime(), local(k20240101));
    EXPECT_EQ(t.getNanoseconds(), 123);

    struct Bad {
        uint32_t d, m, y, h, n, s;
    } bad[] = {
        {31, 12, 2023, 25, 0, 0},     {1, 1, 2024, 0, 60, 0}, {1, 1, 2024, 0, 0, 60}, {0, 1, 2024, 0, 0, 0},
        {32, 1, 2024, 0, 0, 0},       {1, 0, 2024, 0, 0, 0},  {1, 13, 2024, 0, 0, 0}, {1, 1, 1899, 0, 0, 0},
        {1, 1, 0xFFFFFFFFu, 0, 0, 0}, {1, 1, 1900, 0, 0, 0}, // before 1970
        {1, 1, 2099, 0, 0, 0}, // beyond 32-bit seconds
    };
    // A refused call leaves the value as it was, so the same object serves for all rows and has to
    // stay at the time set above.
    for (const Bad& b : bad) {
        t.setFromCalendar(b.d, b.m, b.y, b.h, b.n, b.s);
        EXPECT_EQ(t.getTime(), local(k20240101)) << b.d << "/" << b.m << "/" << b.y << " " << b.h << ":" << b.n;
    }
    // Normalised dates.
    t.setFromCalendar(31, 4, 2021, 0, 0, 0);
    // The day is checked against 1 to 31 and not against the length of the month, so 31 April
    // passes and becomes 1 May.
    EXPECT_EQ(t.getTime(), local(k20210501));
}

TEST_P(TimeValueInZone, DateTexts)
{
    TimeValue t(77);
    t.setNanoseconds(5);
    // The text is day, month, year at fixed places in ten characters. This form keeps the
    // nanoseconds, unlike the date and time form below.
    t.setFromDateString("31/04/2021");
    EXPECT_EQ(t.getTime(), local(k20210501));
    EXPECT_EQ(t.getNanoseconds(), 5);
    t.setFromDateString("02-03-2024"); // separators are not examined
    EXPECT_EQ(t.getTime(), local(k20240302));
    // Each field reads as the C library reads a number: blanks and a sign may come before its digits.
    TimeValue calendar;
    calendar.setFromCalendar(5, 3, 2021, 0, 0, 0);
    // Still ten characters: the blank and the plus sign each take the place of a leading zero.
    t.setFromDateString(" 5/+3/2021");
    EXPECT_EQ(t.getTime(), calendar.getTime());
    for (const char* bad : {"1/1/2020", "01/13/2020", "00/01/2020", "01/01/1899", "aa/bb/cccc", "", "01/01/20200"}) {
        // Put back before each text, so that the expected 0 is known to be written by the failing
        // call. Bad text clears the seconds, where bad calendar fields leave them alone.
        t.setTime(77);
        t.setFromDateString(bad);
        EXPECT_EQ(t.getTime(), 0) << bad;
    }

    t.setFromDateTimeString("2024-02-30 10:00:00");
    EXPECT_EQ(t.getTime(), local(k20240301_1000));
    // The nanoseconds were 5 until here: the date and time form resets them, and does so for bad
    // text as well.
    EXPECT_EQ(t.getNanoseconds(), 0);
    t.setFromDateTimeString("2024/03/05T13.07.09");
    EXPECT_EQ(t.getTime(), local(k20240305_130709));
    // Hour 24 is refused in a text although setFromCalendar accepts it. The text has to be
    // nineteen characters long, so the forms with missing or extra digits fail too.
    for (const char* bad : {"2024-03-05 24:00:00", "2024-03-05 10:60:00", "2024-03-05 10:00:60", "2024-13-05 10:00:00",
                            "1899-03-05 10:00:00", "2024-03-05 10:00", "2024-03-05 10:00:000", "xxxx-xx-xx xx:xx:xx",
                            "2099-03-05 10:00:00"}) {
        t.setTime(77);
        t.setNanoseconds(9);
        t.setFromDateTimeString(bad);
        EXPECT_EQ(t.getTime(), 0) << bad;
        EXPECT_EQ(t.getNanoseconds(), 0) << bad;
    }
}

TEST_P(TimeValueInZone, TextForms)
{
    TimeValue t(local(k20240305_130709));
    // The place in the array is the form number, so the order matters. Form 5 puts the month first
    // and form 6 runs year, day, month. The last entry and the far form below stand for numbers
    // without a form, which give an empty text.
    const char* expected[] = {
        "2024-03-05:13:07:09",
        "05/03/2024",
        "13:07:09",
        "05/03/24",
        "240305130709",
        "03/05/24",
        "24/05/03",
        "24",
        "03",
        "05",
        "2024",
        "13",
        "07",
        "09",
        "",
    };
    for (uint32_t form = 0; form < sizeof expected / sizeof expected[0]; ++form)
        EXPECT_EQ(t.toString(form), expected[form]) << form;
    const uint32_t farForm = 1000;
    EXPECT_EQ(t.toString(farForm), "");

    t.setTime(local(k19991231_235959));
    const uint32_t shortDate = 3;
    EXPECT_EQ(t.toString(shortDate), "31/12/99");
    // One second later the year is 2000, whose two-digit form has to keep its leading zero.
    t.setTime(local(k19991231_235959 + 1));
    EXPECT_EQ(t.toString(shortDate), "01/01/00");
}

TEST_P(TimeValueInZone, BcdForms)
{
    const TimeValue t(local(k20240305_130709));
    // With the time, the bytes are second, minute, hour, 01, day, month, two-digit year and 00.
    // The date alone is day, month and the four-digit year in two bytes.
    EXPECT_EQ(bcd(t, true), (std::vector<uint8_t>{0x09, 0x07, 0x13, 0x01, 0x05, 0x03, 0x24, 0x00}));
    EXPECT_EQ(bcd(t, false), (std::vector<uint8_t>{0x05, 0x03, 0x20, 0x24}));

    TimeValue back;
    const std::vector<uint8_t> withTime = bcd(t, true);
    back.setFromBCD(withTime.data(), true);
    EXPECT_EQ(back.getTime(), t.getTime());

    const uint8_t dateOnly[4] = {0x31, 0x02, 0x20, 0x24}; // 31 February: normalised to 2 March
    back.setFromBCD(dateOnly, false);
    EXPECT_EQ(back.getTime(), local(k20240302));

    // Hour 24 is accepted here as in setFromCalendar and rolls 31 December 2023 into 2024. The
    // two-digit year 23 is read as 2023.
    const uint8_t hour24[8] = {0x00, 0x00, 0x24, 0x01, 0x31, 0x12, 0x23, 0x00};
    back.setFromBCD(hour24, true);
    EXPECT_EQ(back.getTime(), local(k20240101));
}

TEST_P(TimeValueInZone, BadBcdLeavesTheValueUnchanged)
{
    const uint8_t bad[][8] = {
        {0x00, 0x00, 0x25, 0x01, 0x05, 0x03, 0x24, 0x00}, // hour 25
        {0x60, 0x00, 0x10, 0x01, 0x05, 0x03, 0x24, 0x00}, // second 60
        {0x00, 0x00, 0x10, 0x01, 0x05, 0x13, 0x24, 0x00}, // month 13
        {0x00, 0x00, 0x10, 0x01, 0x00, 0x03, 0x24, 0x00}, // day 0
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, // no digits at all
        {0x00, 0x00, 0x10, 0x01, 0x05, 0x03, 0x99, 0x00}, // 2099: beyond 32-bit seconds
        {0x00, 0x0A, 0x10, 0x01, 0x05, 0x03, 0x24, 0x00}, // minute 0A reads 10 (a digit above 9 is not refused)
    };
    // Stops before the last row, which is not refused and is used below as bad[6]. A new refused
    // row has to go before it, and that index has to move along.
    for (std::size_t i = 0; i + 1 < sizeof bad / sizeof bad[0]; ++i) {
        TimeValue t(42);
        t.setFromBCD(bad[i], true);
        EXPECT_EQ(t.getTime(), 42) << i;
    }
    const uint8_t badDates[][4] = {
        {0x00, 0x03, 0x20, 0x24}, // day 0
        {0x32, 0x03, 0x20, 0x24}, // day 32
        {0x05, 0x13, 0x20, 0x24}, // month 13
        {0x05, 0x03, 0x20, 0x99}, // 2099
        {0xFF, 0xFF, 0xFF, 0xFF},
    };
    for (const auto& date : badDates) {
        TimeValue t(42);
        t.setFromBCD(date, false);
        EXPECT_EQ(t.getTime(), 42) << int(date[0]) << " " << int(date[1]) << " " << int(date[3]);
    }
    TimeValue t(42);
    t.setFromBCD(bad[6], true);
    EXPECT_EQ(t.GetCalendarMin(), 10);
    t.setTime(42);
    t.setFromBCD(nullptr, true);
    EXPECT_EQ(t.getTime(), 42);

    // The last full year that fits: 32-bit seconds end on 19 January 2038.
    const uint8_t lastYear[4] = {0x31, 0x12, 0x20, 0x37};
    t.setFromBCD(lastYear, false);
    EXPECT_EQ(t.GetCalendarYear(), 2037u);
}

TEST(TimeValue, DefaultValueEastAndWestOfGreenwich)
{
    {
        ScopedTimeZone zone("JST-9");
        // A default value holds 0 seconds, so east of Greenwich it reads as the morning of 1
        // January 1970: 0 + 32400 seconds is 09:00.
        const TimeValue t;
        testing::internal::CaptureStdout();
        EXPECT_EQ(t.toString(0), "1970-01-01:09:00:00");
        EXPECT_EQ(TimeValue::defaultTimeString(0), "1970-01-01:09:00:00");
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    }
    {
        ScopedTimeZone zone("EST5EDT,M3.2.0,M11.1.0");
        const TimeValue t;
        testing::internal::CaptureStdout();
        // West of Greenwich the adjusted seconds are 0 - 18000, below zero, and the breakdown
        // fails. Each field then reads as its fallback: year 1900, month 1 and zero for the rest.
        EXPECT_EQ(t.toString(0), "1900-01-00:00:00:00");
        const std::string out = testing::internal::GetCapturedStdout();
        // One line per field, in the order in which form 0 reads them. The whole output is
        // compared, so the numbers after L and the order are part of what is checked.
        const char* lines[] = {
            "ERROR | TimeValue|L744|TimeValue::GetCalendarYear|Invalid argument to gmtime\n",
            "ERROR | TimeValue|L562|TimeValue::GetCalendarMonth|Invalid argument to gmtime\n",
            "ERROR | TimeValue|L622|TimeValue::GetCalendarMonthDay|Invalid argument to gmtime\n",
            "ERROR | TimeValue|L429|TimeValue::GetCalendarHour|Invalid argument to gmtime\n",
            "ERROR | TimeValue|L505|TimeValue::GetCalendarMin|Invalid argument to gmtime\n",
            "ERROR | TimeValue|L682|TimeValue::GetCalendarSec|Invalid argument to gmtime\n",
        };
        std::string all;
        for (const char* line : lines)
            all += line;
        EXPECT_EQ(out, all);

        testing::internal::CaptureStdout();
        // The same fallbacks in BCD: day 00, month 01 and year 00, the last two digits of 1900.
        EXPECT_EQ(bcd(t, true), (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00}));
        EXPECT_EQ(t.toString(3), "00/01/00");
        testing::internal::GetCapturedStdout();
    }
}

TEST(TimeValue, HighestSecondsWrapInsteadOfOverflowing)
{
    ScopedTimeZone zone("JST-9");
    // INT32_MAX minus a negative offset wraps to a negative adjusted value: the breakdown fails.
    const TimeValue t(2147483647);
    testing::internal::CaptureStdout();
    // 2147483647 + 32400 wraps to -2147451249 in 32 bits, so the year is the fallback 1900.
    EXPECT_EQ(t.GetCalendarYear(), 1900u);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Invalid argument to gmtime"), std::string::npos);

    // Nested in the scope of the first zone. Destruction runs in reverse order, so the JST setting
    // comes back first and then the one from before the test.
    ScopedTimeZone utc("UTC0");
    EXPECT_EQ(TimeValue(2147483647).toString(0), "2038-01-19:03:14:07");
}

TEST(TimeValue, TimeStamps)
{
    ScopedTimeZone zone("JST-9");
    TimeValue t;
    t.setFromCalendar(5, 3, 2024, 13, 7, 9);
    t.setNanoseconds(250000000);
    // The three numbers choose the date, time and zone parts, and 0 leaves a part out. Time forms
    // 6 and 7 add milliseconds, so 250000000 nanoseconds become .250; zone form 1 appends the
    // current offset and form 2 a Z.
    struct Case {
        uint32_t date, time, zone;
        const char* expected;
    } cases[] = {
        {2, 7, 2, "2024-03-05T13:07:09.250Z"},
        {1, 0, 0, "20240305"},
        {3, 4, 0, "2024-03T13:07"},
        {0, 1, 0, "T130709"},
        {0, 2, 2, "T13:07:09Z"},
        {0, 3, 0, "T1307"},
        {0, 5, 0, "T13"},
        {1, 6, 0, "20240305T130709.250"},
        {2, 7, 1, "2024-03-05T13:07:09.250+0900"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t.getTimeStamp(TimeValue::ISO8601Format(c.date, c.time, c.zone)), c.expected)
            << c.date << c.time << c.zone;
    EXPECT_EQ(t.getTimeStamp(TimeValue::ISO8601Format(2)), "2024-03-05");

    // An unknown number for one part puts an error text in its place while the other parts are
    // still written. A zone without a time, or no parts at all, gives an empty result. Each
    // refusal logs exactly one line.
    struct Refused {
        TimeValue::ISO8601Format format;
        const char* expected;
        const char* log;
    } refused[] = {
        {TimeValue::ISO8601Format(2, 0, 1), "",
         "|L427|TimeValue::getTimeStamp|Unsupported timestamp formatting combination\n"},
        {TimeValue::ISO8601Format(), "",
         "|L427|TimeValue::getTimeStamp|Unsupported timestamp formatting combination\n"},
        {TimeValue::ISO8601Format(9, 2, 0), "Error date formattingT13:07:09",
         "|L351|TimeValue::getTimeStamp|Unsupported date formatting\n"},
        {TimeValue::ISO8601Format(2, 9, 0), "2024-03-05Error time formatting",
         "|L386|TimeValue::getTimeStamp|Unsupported time formatting\n"},
        {TimeValue::ISO8601Format(0, 2, 9), "T13:07:09Error time zone formatting",
         "|L419|TimeValue::getTimeStamp|Unsupported time zone formatting\n"},
    };
    for (const Refused& r : refused) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(t.getTimeStamp(r.format), r.expected);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out, std::string("ERROR | TimeValue") + r.log);
    }
}

TEST(TimeValue, CopyAndPlainAccess)
{
    TimeValue a(1000);
    // The nanoseconds are kept as given: a negative number is neither refused nor carried into the
    // seconds.
    a.setNanoseconds(-7);
    const TimeValue b(a);
    EXPECT_EQ(b.getTime(), 1000);
    EXPECT_EQ(b.getNanoseconds(), -7);
    TimeValue c;
    c = a;
    // Assigning an object to itself has to leave both fields intact.
    c = c;
    EXPECT_EQ(c.getTime(), 1000);
    EXPECT_EQ(c.getNanoseconds(), -7);
    c.setTime(5);
    // Neither setTime nor refresh touches the nanoseconds, and refresh keeps the seconds that were
    // just set.
    c.refresh();
    EXPECT_EQ(c.getTime(), 5);
    EXPECT_EQ(c.getNanoseconds(), -7);
}

namespace {

// What the C library makes of a calendar time read as local standard time: the seconds, or -1 where the
// conversion fails or leaves 0..INT32_MAX.
int64_t libraryStandardTime(int year, int month, int day, int hour, int minute, int second)
{
    struct tm fields {};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    // Zero tells mktime that the fields are standard time, even on a summer date. A negative value
    // would let the library decide and shift such times by the summer-time difference.
    fields.tm_isdst = 0;
    ::tzset();
    const time_t t = ::mktime(&fields);
    return t < 0 || t > INT32_MAX ? -1 : static_cast<int64_t>(t);
}

// The C library's breakdown of seconds in local standard time, in the text form 0; empty where it has none.
std::string libraryText(int32_t seconds)
{
    ::tzset();
    // The subtraction is done unsigned, because signed overflow is undefined; it wraps as the
    // tested class does near the end of the range. timezone holds the standard offset in seconds
    // west, without summer time, and is current only after tzset.
    const auto adjusted = static_cast<int32_t>(static_cast<uint32_t>(seconds) - static_cast<uint32_t>(::timezone));
    const time_t t = adjusted;
    struct tm f {};
    if (adjusted < 0 || ::gmtime_r(&t, &f) == nullptr)
        return std::string();
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d:%02d:%02d:%02d", f.tm_year + 1900, f.tm_mon + 1, f.tm_mday,
                  f.tm_hour, f.tm_min, f.tm_sec);
    return text;
}

struct CalendarTime {
    int year, month, day, hour, minute, second;
};

// Also used for wall-clock seconds: a UTC count with an offset already added is split here without
// any further shift.
CalendarTime utcFields(int64_t seconds)
{
    const time_t t = static_cast<time_t>(seconds);
    struct tm f {};
    ::gmtime_r(&t, &f);
    return {f.tm_year + 1900, f.tm_mon + 1, f.tm_mday, f.tm_hour, f.tm_min, f.tm_sec};
}

// The calendar times to compare in the current zone: a spread over 1969..2038 at odd hours and days (31 April,
// 30 February and hour 24 among them), every quarter of an hour of wall-clock time within three hours of each
// change of the zone's offset, and the minutes around both ends of 32-bit seconds.
std::vector<CalendarTime> comparedTimes(int& changes)
{
    changes = 0;
    std::vector<CalendarTime> times;
    for (int i = 0; i < 3000; ++i)
        times.push_back(
            {1969 + i % 70, 1 + (i * 7) % 12, 1 + (i * 13) % 31, (i * 5) % 25, (i * 17) % 60, (i * 29) % 60});
    ::tzset();
    // tm_gmtoff counts seconds east and includes summer time, so it is opposite in sign to
    // timezone. localtime_r need not read TZ itself, which is why tzset is called before.
    const auto offsetAt = [](int64_t t) {
        const time_t when = static_cast<time_t>(t);
        struct tm local {};
        ::localtime_r(&when, &local);
        return local.tm_gmtoff;
    };
    // Compares the offsets at both ends of each day, from two days before 1970 to two days past
    // the last 32-bit second. The 64-bit counter is needed to step beyond INT32_MAX.
    for (int64_t day = -86400 * 2; day < int64_t{INT32_MAX} + 86400 * 2; day += 86400) {
        int64_t low = day;
        int64_t high = day + 86400;
        const long offset = offsetAt(low);
        if (offsetAt(high) == offset)
            continue;
        // Halves the day while low keeps the old offset and high has a different one. 86400
        // seconds take about 17 steps until the two are neighbours, and high is then the moment of
        // the change.
        while (high - low > 1) { // the first second of the new offset
            const int64_t middle = low + (high - low) / 2;
            (offsetAt(middle) == offset ? low : high) = middle;
        }
        ++changes;
        // Adding the old offset gives the clock reading at which the change happens. The 24
        // quarter hours around it include times that the clock skips or shows twice.
        for (int64_t wall = high + offset - 3 * 3600; wall < high + offset + 3 * 3600; wall += 15 * 60)
            times.push_back(utcFields(wall));
    }
    // Fifteen hours exceed the offset of each zone in the suite, so times on both sides of the
    // limit occur in all of them. A step of 599 seconds, one short of ten minutes, also varies the
    // seconds.
    for (const int64_t edge : {int64_t{0}, int64_t{INT32_MAX}})
        for (int64_t wall = edge - 15 * 3600; wall <= edge + 15 * 3600; wall += 599)
            times.push_back(utcFields(wall));
    return times;
}

struct NamedZone {
    const char* tz;
    bool summerTime; // changes its offset twice a year (then the zone data must have been found)
};

class TimeValueAgainstCLibrary : public testing::TestWithParam<NamedZone> {};

} // namespace

INSTANTIATE_TEST_SUITE_P(Zones, TimeValueAgainstCLibrary,
                         testing::Values(NamedZone{"UTC", false}, NamedZone{"Europe/Paris", true},
                                         NamedZone{"America/New_York", true}, NamedZone{"Asia/Kolkata", false},
                                         NamedZone{"Australia/Lord_Howe", true},
                                         NamedZone{"EST5EDT,M3.2.0,M11.1.0", true}),
                         [](const testing::TestParamInfo<NamedZone>& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // "Europe/Paris" becomes "Europe_Paris".
                             std::string name = info.param.tz;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// Calendar fields to seconds and back, against mktime and gmtime, summer-time changes included.
TEST_P(TimeValueAgainstCLibrary, SameSecondsAndFieldsAsTheCLibrary)
{
    ScopedTimeZone zone(GetParam().tz);
    int changes = 0;
    const std::vector<CalendarTime> times = comparedTimes(changes);
    // For an unknown zone name the C library silently falls back to UTC, which has no changes.
    // Without this check the comparison would pass and say nothing about summer time.
    if (GetParam().summerTime) {
        ASSERT_GT(changes, 100) << "no zone data for " << GetParam().tz;
    }
    int mismatches = 0;
    for (const CalendarTime& c : times) {
        const int64_t expected = libraryStandardTime(c.year, c.month, c.day, c.hour, c.minute, c.second);
        // An accepted time is never negative, so a value still at -5 means that the call was
        // refused, which has to happen exactly where the library gives no result.
        TimeValue t(-5);
        t.setFromCalendar(static_cast<uint32_t>(c.day), static_cast<uint32_t>(c.month), static_cast<uint32_t>(c.year),
                          static_cast<uint32_t>(c.hour), static_cast<uint32_t>(c.minute),
                          static_cast<uint32_t>(c.second));
        EXPECT_EQ(t.getTime(), expected < 0 ? -5 : expected)
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":" << c.second;
        if (expected < 0)
            continue;
        const std::string text = libraryText(t.getTime());
        if (text.empty()) { // the local standard time wraps below 0 near an end of the range
            testing::internal::CaptureStdout();
            EXPECT_EQ(t.GetCalendarYear(), 1900u) << t.getTime();
            EXPECT_NE(testing::internal::GetCapturedStdout().find("Invalid argument to gmtime"), std::string::npos);
            continue;
        }
        EXPECT_EQ(t.toString(0), text);
        if (t.getTime() != expected || t.toString(0) != text) {
            // The EXPECT checks report a mismatch and go on; this stops the test at the tenth one,
            // so a general error does not print thousands of lines.
            ASSERT_LT(++mismatches, 10) << "more mismatches not shown";
        }
    }
}

// Seconds across the whole 32-bit range and their neighbours, read back field by field.
TEST_P(TimeValueAgainstCLibrary, SameFieldsAsTheCLibraryOverTheWholeRange)
{
    ScopedTimeZone zone(GetParam().tz);
    // About 4300 steps cover the range. The step is not a multiple of 60, so the time of day
    // shifts each time, and the 64-bit counter can pass INT32_MAX and end the loop.
    for (int64_t s = INT32_MIN; s <= INT32_MAX; s += 999983) {
        for (const int64_t near : {s, s + 1, s + 86399}) {
            if (near > INT32_MAX)
                continue;
            const TimeValue t(static_cast<int32_t>(near));
            const std::string expected = libraryText(t.getTime());
            if (expected.empty())
                continue; // the failing reads are the subject of DefaultValueEastAndWestOfGreenwich
            ASSERT_EQ(t.toString(0), expected) << near;
            // Form 1 rebuilt from the library's text, which has the year at 0, the month at 5 and
            // the day at 8.
            ASSERT_EQ(t.toString(1), expected.substr(8, 2) + "/" + expected.substr(5, 2) + "/" + expected.substr(0, 4))
                << near;
        }
    }
}

// TZ changed with setenv alone, no tzset: the next conversion follows it, on this thread and on a thread that
// converted before the change, and the current-offset suffix of the time stamps follows too.
TEST(TimeValue, ChangingTzInTheProcessIsNoticed)
{
    ScopedTimeZone zone("UTC0");
    const TimeValue noon(k20240701_1200);
    ASSERT_EQ(noon.toString(0), "2024-07-01:12:00:00");

    // Guards the two flags, which put the steps in order: the other thread converts, this one
    // changes TZ, the other converts again. setenv therefore never runs while a conversion may be
    // reading the environment.
    std::mutex lock;
    std::condition_variable changed;
    bool tzChanged = false;
    bool converted = false;
    std::string before;
    std::string after;
    std::thread other([&] {
        before = noon.toString(0).str();
        std::unique_lock<std::mutex> guard(lock);
        converted = true;
        changed.notify_all();
        // The condition is tested before waiting, so a notification sent earlier is not lost.
        changed.wait(guard, [&] { return tzChanged; });
        after = noon.toString(0).str();
    });
    {
        std::unique_lock<std::mutex> guard(lock);
        changed.wait(guard, [&] { return converted; });
        ::setenv("TZ", "JST-9", 1);
        tzChanged = true;
        changed.notify_all();
    }
    // Both texts are written by the other thread and may be read only after this join.
    other.join();
    EXPECT_EQ(before, "2024-07-01:12:00:00");
    EXPECT_EQ(after, "2024-07-01:21:00:00");

    EXPECT_EQ(noon.toString(0), "2024-07-01:21:00:00");
    EXPECT_EQ(noon.getTimeStamp(TimeValue::ISO8601Format(0, 5, 1)), "T21+0900");
    TimeValue written;
    written.setFromCalendar(1, 7, 2024, 21, 0, 0);
    // 21:00 at nine hours east is 12:00 UTC, so writing fields follows the new zone just as
    // reading does.
    EXPECT_EQ(written.getTime(), k20240701_1200);

    // Back to a zone seen before, and on to an empty TZ (UTC for the C library).
    ::setenv("TZ", "UTC0", 1);
    EXPECT_EQ(noon.toString(0), "2024-07-01:12:00:00");
    EXPECT_EQ(noon.getTimeStamp(TimeValue::ISO8601Format(0, 5, 1)), "T12+0000");
    ::setenv("TZ", "IST-5:30", 1);
    // 12:00 UTC plus five and a half hours; the offset is followed to the minute.
    EXPECT_EQ(noon.toString(2), "17:30:00");
    written.setFromCalendar(1, 7, 2024, 17, 30, 0);
    EXPECT_EQ(written.getTime(), k20240701_1200);
    ::setenv("TZ", "", 1);
    EXPECT_EQ(noon.toString(2), "12:00:00");
}

// Under a hold the zone is read at the first conversion that needs it and kept by every later one, nested
// holds included; the conversion after the outermost hold follows TZ again. Another thread is not held.
TEST(TimeValue, AZoneHoldKeepsTheZoneOfItsFirstConversion)
{
    ScopedTimeZone zone("UTC0");
    const TimeValue noon(k20240701_1200);
    {
        // Needs a name: an unnamed temporary would end at once, and the hold with it.
        const TimeValue::ZoneHold hold;
        ::setenv("TZ", "JST-9", 1); // before the first conversion under the hold: followed
        EXPECT_EQ(noon.toString(2), "21:00:00");
        ::setenv("TZ", "UTC0", 1);
        // TZ is UTC0 again, but the conversion above has already fixed JST for this hold.
        EXPECT_EQ(noon.toString(2), "21:00:00");
        {
            const TimeValue::ZoneHold inner;
            EXPECT_EQ(noon.toString(2), "21:00:00");
        }
        TimeValue written;
        // The inner hold has ended and the outer one still applies, to writing as well. Read in
        // UTC0, these fields would give 1719867600, nine hours more.
        written.setFromCalendar(1, 7, 2024, 21, 0, 0);
        EXPECT_EQ(written.getTime(), k20240701_1200);
        std::string elsewhere;
        // The hold belongs to the thread that made it, so this one reads TZ for itself and finds
        // UTC0.
        std::thread other([&] { elsewhere = noon.toString(2).str(); });
        other.join();
        EXPECT_EQ(elsewhere, "12:00:00");
    }
    EXPECT_EQ(noon.toString(2), "12:00:00");
}
