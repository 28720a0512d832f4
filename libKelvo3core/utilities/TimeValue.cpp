#include "utilities/TimeValue.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

constexpr int64_t kSecondsPerDay = 86400;

// Appends value as printf's "%0<width>d" prints it: zeros up to width characters, a minus sign counted in.
void appendPadded(std::string& text, int64_t value, int width)
{
    char digits[24];
    int count = 0;
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) {
        text += '-';
        --width;
    }
    for (int i = count; i < width; ++i)
        text += '0';
    while (count > 0)
        text += digits[--count];
}

// No zone is further than this from UTC.
constexpr int64_t kWidestOffset = 26 * 3600;

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar; a day past the month's end counts on
// into the next months (31 April is 1 May).
int64_t daysFromCivil(int64_t year, uint32_t month, uint32_t day)
{
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<uint32_t>(year - era * 400);
    const uint32_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const uint32_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<int64_t>(dayOfEra) - 719468;
}

// The date of a count of days since 1970-01-01.
void civilFromDays(int64_t days, int64_t& year, uint32_t& month, uint32_t& day)
{
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<uint32_t>(days - era * 146097);
    const uint32_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const uint32_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const uint32_t shifted = (5 * dayOfYear + 2) / 153; // months from March
    day = dayOfYear - (153 * shifted + 2) / 5 + 1;
    month = shifted < 10 ? shifted + 3 : shifted - 9;
    year = static_cast<int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
}

// One stretch of a zone's history: from start (UTC seconds) on, local time is UTC + gmtOffset.
struct ZoneSegment {
    int64_t start;
    int32_t gmtOffset;
    bool daylight;
};

// The offsets of one zone from 1962 to 2046 (the years 32-bit seconds reach, and the distance mktime looks
// around a date for its standard time), read once from the C library.
class ZoneHistory {
public:
    // Reads the zone the C library has set up (call ::tzset() first).
    ZoneHistory();

    // Local standard time (seconds since 1970 read as UTC) to UTC seconds exactly as mktime does it with
    // tm_isdst 0; false where mktime fails.
    bool standardToUtc(int64_t local, int64_t& utc) const;

private:
    static constexpr int64_t kFirst = -252460800; // 1962-01-01
    static constexpr int64_t kLast = 2398291200; // 2046-01-01
    // Scan step: a change back and forth within one step would go unseen. mktime's own search for standard
    // time steps by the same amount on the same assumption, which the zone data of these years meets.
    static constexpr int64_t kStep = 601200;

    struct Reading {
        int32_t gmtOffset;
        bool daylight;
        bool operator!=(const Reading& o) const { return gmtOffset != o.gmtOffset || daylight != o.daylight; }
    };
    static Reading read(int64_t t);
    std::size_t indexAt(int64_t t) const;
    bool holds(std::size_t i, int64_t t) const
    {
        return itsSegments[i].start <= t && (i + 1 == itsSegments.size() || t < itsSegments[i + 1].start);
    }

    std::vector<ZoneSegment> itsSegments; // by start; the first reaches back without limit
};

ZoneHistory::Reading ZoneHistory::read(int64_t t)
{
    const auto value = static_cast<time_t>(t);
    struct tm fields {};
    if (::localtime_r(&value, &fields) == nullptr)
        return {0, false};
    return {static_cast<int32_t>(fields.tm_gmtoff), fields.tm_isdst > 0};
}

ZoneHistory::ZoneHistory()
{
    Reading current = read(kFirst);
    itsSegments.push_back({INT64_MIN, current.gmtOffset, current.daylight});
    for (int64_t from = kFirst; from < kLast; from += kStep) {
        const int64_t to = from + kStep;
        int64_t low = from;
        const Reading end = read(to);
        // Each change inside (low, to]: the first second of the new reading, found by halving.
        while (end != current) {
            int64_t high = to;
            while (high - low > 1) {
                const int64_t middle = low + (high - low) / 2;
                (read(middle) != current ? high : low) = middle;
            }
            current = read(high);
            itsSegments.push_back({high, current.gmtOffset, current.daylight});
            low = high;
        }
    }
}

std::size_t ZoneHistory::indexAt(int64_t t) const
{
    const auto after = std::upper_bound(itsSegments.begin(), itsSegments.end(), t,
                                        [](int64_t v, const ZoneSegment& s) { return v < s.start; });
    return static_cast<std::size_t>(after - itsSegments.begin()) - 1;
}

bool ZoneHistory::standardToUtc(int64_t local, int64_t& utc) const
{
    // The UTC times whose local reading is the asked one: at most one per segment near it.
    const std::size_t first = indexAt(local - kWidestOffset);
    const std::size_t last = indexAt(local + kWidestOffset);
    const ZoneSegment* standard = nullptr;
    const ZoneSegment* daylight = nullptr;
    for (std::size_t i = first; i <= last; ++i) {
        const ZoneSegment*& found = itsSegments[i].daylight ? daylight : standard;
        // Two of a kind (the clocks went back without a change of summer time): mktime's pick depends on its
        // previous call; the earlier one is what it gives for times converted in order.
        if (found == nullptr && holds(i, local - itsSegments[i].gmtOffset))
            found = &itsSegments[i];
    }
    if (standard != nullptr) {
        utc = local - standard->gmtOffset;
        return true;
    }
    if (daylight != nullptr) {
        // A summer-time reading: mktime looks a week at a time, back then forth, for a standard-time offset
        // and applies it; failing that, it takes summer time to be one hour ahead.
        const int64_t t = local - daylight->gmtOffset;
        constexpr int64_t kStride = 601200; // mktime's step and reach
        constexpr int64_t kBound = 457243200 / 2 + kStride;
        for (int64_t delta = kStride; delta < kBound; delta += kStride)
            for (const int64_t probe : {t - delta, t + delta}) {
                const ZoneSegment& s = itsSegments[indexAt(probe)];
                if (!s.daylight) {
                    utc = local - s.gmtOffset;
                    return true;
                }
            }
        utc = t + 3600;
        return true;
    }
    // A reading the clocks skipped: mktime settles on the side of the change that is summer time, read with
    // the offset of the other side; when neither side is summer time it fails.
    for (std::size_t i = first + 1; i <= last; ++i) {
        const ZoneSegment& before = itsSegments[i - 1];
        const ZoneSegment& after = itsSegments[i];
        if (local - before.gmtOffset < after.start || local - after.gmtOffset >= after.start)
            continue;
        if (before.daylight) {
            utc = local - after.gmtOffset;
            return true;
        }
        if (after.daylight) {
            utc = local - before.gmtOffset;
            return true;
        }
        return false;
    }
    return false;
}

// What the conversions need of the zone one TZ value names: the standard offset the C library's zone
// initialisation gives, read at once, and the zone's history, read on the first conversion that needs it
// (the calendar readers never do). Thread-safe.
class ZoneRules {
public:
    // Reads the zone the C library has set up (call ::tzset() first).
    ZoneRules() : itsStandardWest(static_cast<int32_t>(::timezone)) {}

    int32_t standardWest() const { return itsStandardWest; }
    const ZoneHistory& history() const
    {
        // Once read, one load: call_once costs more than the conversion that asks.
        if (const ZoneHistory* read = itsHistoryReady.load(std::memory_order_acquire))
            return *read;
        std::call_once(itsHistoryRead, [this] {
            ::tzset();
            itsHistory = std::make_unique<const ZoneHistory>();
            itsHistoryReady.store(itsHistory.get(), std::memory_order_release);
        });
        return *itsHistory;
    }

private:
    const int32_t itsStandardWest;
    mutable std::once_flag itsHistoryRead;
    mutable std::unique_ptr<const ZoneHistory> itsHistory;
    mutable std::atomic<const ZoneHistory*> itsHistoryReady{nullptr};
};

// The zone a thread keeps while it holds one (see TimeValue::ZoneHold): the rules its first check under the
// hold found, kept alive by that thread's ZoneCache entry, which no other check replaces meanwhile.
struct HeldZone {
    uint32_t holds = 0;
    const ZoneRules* rules = nullptr;
};
thread_local HeldZone t_heldZone __attribute__((tls_model("initial-exec")));

// The rules of the zone TZ names, built once per TZ value. Every thread remembers the value it last saw and
// its rules, so a conversion costs one getenv and one comparison; only a thread that sees a new value takes
// the lock, and then also calls ::tzset() so the C library's own local time follows the change as well.
class ZoneCache {
public:
    static const ZoneRules& current()
    {
        HeldZone& held = t_heldZone;
        if (held.rules != nullptr)
            return *held.rules;
        thread_local Seen seen __attribute__((tls_model("initial-exec")));
        const char* tz = std::getenv("TZ");
        if (seen.rules == nullptr || seen.isSet != (tz != nullptr) || (tz != nullptr && seen.value != tz)) {
            seen.isSet = tz != nullptr;
            seen.value = tz != nullptr ? tz : "";
            seen.rules = instance().rulesFor(seen.isSet, seen.value);
        }
        if (held.holds != 0) {
            // The zone's history read now, while TZ still names it: a conversion under the hold may need it
            // after TZ has changed.
            seen.rules->history();
            held.rules = seen.rules.get();
        }
        return *seen.rules;
    }

private:
    struct Seen {
        bool isSet = false;
        std::string value;
        std::shared_ptr<const ZoneRules> rules;
    };
    struct Entry {
        bool isSet;
        std::string value;
        std::shared_ptr<const ZoneRules> rules;
    };
    static constexpr std::size_t kZonesKept = 16;

    static ZoneCache& instance()
    {
        static ZoneCache* const cache = new ZoneCache(); // never destroyed: conversions may run at exit
        return *cache;
    }

    std::shared_ptr<const ZoneRules> rulesFor(bool isSet, const std::string& value)
    {
        const std::lock_guard<std::mutex> guard(itsLock);
        ::tzset();
        for (const Entry& e : itsZones)
            if (e.isSet == isSet && e.value == value)
                return e.rules;
        if (itsZones.size() == kZonesKept)
            itsZones.erase(itsZones.begin());
        itsZones.push_back({isSet, value, std::make_shared<const ZoneRules>()});
        return itsZones.back().rules;
    }

    std::mutex itsLock;
    std::vector<Entry> itsZones; // oldest first
};

// The C library's decimal conversion of count characters from pos: leading blanks and a sign accepted,
// stops at the first non-digit, 0 when there is no number.
// (Read in place: the callers' fields are a few characters long, well inside the text.)
int32_t leadingNumber(const OMString& text, std::size_t pos, std::size_t count)
{
    const std::string& whole = text.str();
    if (pos >= whole.size())
        return 0;
    const char* at = whole.data() + pos;
    const char* const end = at + std::min(count, whole.size() - pos);
    while (at < end && (*at == ' ' || (*at >= '\t' && *at <= '\r')))
        ++at;
    bool negative = false;
    if (at < end && (*at == '+' || *at == '-')) {
        negative = *at == '-';
        ++at;
    }
    int64_t value = 0;
    for (; at < end && *at >= '0' && *at <= '9' && value <= INT32_MAX; ++at)
        value = value * 10 + (*at - '0');
    return static_cast<int32_t>(negative ? -value : value);
}

uint8_t decodeBCD(uint8_t byte)
{
    return static_cast<uint8_t>((byte >> 4) * 10 + (byte & 0x0F));
}

uint8_t bcdDigits(uint32_t tens, uint32_t units)
{
    return static_cast<uint8_t>(((tens & 0x0F) << 4) | (units & 0x0F));
}

} // namespace

TimeValue::ZoneHold::ZoneHold()
{
    ++t_heldZone.holds;
}

TimeValue::ZoneHold::~ZoneHold()
{
    if (--t_heldZone.holds == 0)
        t_heldZone.rules = nullptr;
}

TimeValue::TimeValue(const TimeValue& other) : Loggable(other)
{
    nanoseconds = other.nanoseconds;
    seconds = other.seconds;
}

TimeValue& TimeValue::operator=(const TimeValue& other)
{
    if (this != &other) {
        nanoseconds = other.nanoseconds;
        seconds = other.seconds;
    }
    return *this;
}

int32_t TimeValue::field(Field which, int32_t west) const
{
    // 32-bit signed arithmetic, wrapping as on the device.
    const auto adjusted = static_cast<int32_t>(static_cast<uint32_t>(seconds) - static_cast<uint32_t>(west));
    if (adjusted < 0) {
        struct Reader {
            const char* method;
            int32_t line;
            int32_t fallback;
        };
        static const Reader kReaders[] = {
            {"TimeValue::GetCalendarYear", 744, 1900},  {"TimeValue::GetCalendarMonth", 562, 1},
            {"TimeValue::GetCalendarMonthDay", 622, 0}, {"TimeValue::GetCalendarHour", 429, 0},
            {"TimeValue::GetCalendarMin", 505, 0},      {"TimeValue::GetCalendarSec", 682, 0},
        };
        const Reader& reader = kReaders[static_cast<int>(which)];
        if (Loggable::getLogLevel() > 1)
            log(ERROR, "TimeValue", reader.line, true, reader.method, OMString("Invalid argument to gmtime"));
        return reader.fallback;
    }
    const int32_t ofDay = adjusted % static_cast<int32_t>(kSecondsPerDay);
    switch (which) {
    case Field::Hour:
        return ofDay / 3600;
    case Field::Minute:
        return ofDay / 60 % 60;
    case Field::Second:
        return ofDay % 60;
    default:
        break;
    }
    int64_t year = 0;
    uint32_t month = 0;
    uint32_t day = 0;
    civilFromDays(adjusted / kSecondsPerDay, year, month, day);
    if (which == Field::Year)
        return static_cast<int32_t>(year);
    return static_cast<int32_t>(which == Field::Month ? month : day);
}

uint32_t TimeValue::GetCalendarYear() const
{
    return yearIn(zoneWest());
}

uint32_t TimeValue::GetCalendarMonth() const
{
    return monthIn(zoneWest());
}

int32_t TimeValue::GetCalendarMonthDay() const
{
    return dayIn(zoneWest());
}

int32_t TimeValue::GetCalendarHour() const
{
    return hourIn(zoneWest());
}

int32_t TimeValue::GetCalendarMin() const
{
    return minuteIn(zoneWest());
}

int32_t TimeValue::GetCalendarSec() const
{
    return secondIn(zoneWest());
}

int32_t TimeValue::zoneWest()
{
    return ZoneCache::current().standardWest();
}

bool TimeValue::toSeconds(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                          int32_t& result)
{
    // The fields read as UTC; month 1..12 and day 1..31 are the callers' checks, a day past the month's end
    // and hour 24 roll over as mktime rolls them.
    const int64_t local = (daysFromCivil(year, static_cast<uint32_t>(month), 1) + day - 1) * kSecondsPerDay
                          + int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
    // Before 1970 or after 2038-01-19 in any zone: out of reach of 32-bit seconds.
    if (local < -kWidestOffset || local > int64_t{INT32_MAX} + kWidestOffset)
        return false;
    int64_t t = 0;
    if (!ZoneCache::current().history().standardToUtc(local, t) || t < 0 || t > INT32_MAX)
        return false;
    result = static_cast<int32_t>(t);
    return true;
}

void TimeValue::setFromCalendar(uint32_t day, uint32_t month, uint32_t year, uint32_t hour, uint32_t minute,
                                uint32_t second)
{
    if (static_cast<int32_t>(year) < 1900 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 24 || minute > 59
        || second > 59)
        return;
    int32_t result = 0;
    if (toSeconds(static_cast<int32_t>(year), static_cast<int32_t>(month), static_cast<int32_t>(day),
                  static_cast<int32_t>(hour), static_cast<int32_t>(minute), static_cast<int32_t>(second), result))
        seconds = result;
}

void TimeValue::setFromDateString(const OMString& text)
{
    seconds = 0;
    if (text.length() != 10)
        return;
    int32_t day = 0;
    int32_t month = 0;
    int32_t year = 0;
    const char* const t = text.data();
    const auto digit = [t](int i) { return static_cast<unsigned>(t[i] - '0') < 10u; };
    if (digit(0) && digit(1) && digit(3) && digit(4) && digit(6) && digit(7) && digit(8) && digit(9)) {
        // The usual text, digits only where the numbers are: what leadingNumber gives, at once.
        const auto value = [t](int i) { return t[i] - '0'; };
        day = value(0) * 10 + value(1);
        month = value(3) * 10 + value(4);
        year = ((value(6) * 10 + value(7)) * 10 + value(8)) * 10 + value(9);
    } else {
        day = leadingNumber(text, 0, 2);
        month = leadingNumber(text, 3, 2);
        year = leadingNumber(text, 6, 4);
    }
    if (year < 1900 || month < 1 || month > 12 || day < 1 || day > 31)
        return;
    int32_t result = 0;
    if (toSeconds(year, month, day, 0, 0, 0, result))
        seconds = result;
}

void TimeValue::setFromDateTimeString(const OMString& text)
{
    nanoseconds = 0;
    seconds = 0;
    if (text.length() != 19)
        return;
    const int32_t year = leadingNumber(text, 0, 4);
    const int32_t month = leadingNumber(text, 5, 2);
    const int32_t day = leadingNumber(text, 8, 2);
    const int32_t hour = leadingNumber(text, 11, 2);
    const int32_t minute = leadingNumber(text, 14, 2);
    const int32_t second = leadingNumber(text, 17, 2);
    if (year < 1900 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0
        || minute > 59 || second < 0 || second > 59)
        return;
    int32_t result = 0;
    if (toSeconds(year, month, day, hour, minute, second, result))
        seconds = result;
}

void TimeValue::setFromBCD(const uint8_t* bytes, bool withTime)
{
    if (bytes == nullptr)
        return;
    if (withTime)
        setFromCalendar(decodeBCD(bytes[4]), decodeBCD(bytes[5]), 2000u + decodeBCD(bytes[6]), decodeBCD(bytes[2]),
                        decodeBCD(bytes[1]), decodeBCD(bytes[0]));
    else
        setFromCalendar(decodeBCD(bytes[0]), decodeBCD(bytes[1]), 2000u + decodeBCD(bytes[3]), 0, 0, 0);
}

void TimeValue::toBCD(uint8_t*& bytes, bool withTime) const
{
    bytes = new uint8_t[8]();
    const int32_t west = zoneWest();
    // One reader call per digit.
    const uint8_t day = bcdDigits(static_cast<uint32_t>(dayIn(west)) / 10, static_cast<uint32_t>(dayIn(west)) % 10);
    const uint8_t month = bcdDigits(monthIn(west) / 10, monthIn(west) % 10);
    const uint8_t year = bcdDigits((yearIn(west) % 100) / 10, yearIn(west) % 10);
    if (!withTime) {
        bytes[0] = day;
        bytes[1] = month;
        bytes[2] = 0x20;
        bytes[3] = year;
        return;
    }
    bytes[0] = bcdDigits(static_cast<uint32_t>(secondIn(west)) / 10, static_cast<uint32_t>(secondIn(west)) % 10);
    bytes[1] = bcdDigits(static_cast<uint32_t>(minuteIn(west)) / 10, static_cast<uint32_t>(minuteIn(west)) % 10);
    bytes[2] = bcdDigits(static_cast<uint32_t>(hourIn(west)) / 10, static_cast<uint32_t>(hourIn(west)) % 10);
    bytes[3] = 1;
    bytes[4] = day;
    bytes[5] = month;
    bytes[6] = year;
    bytes[7] = 0;
}

uint32_t TimeValue::shortYear(int32_t west) const
{
    const uint32_t year = yearIn(west);
    return year > 1999 ? year - 2000 : year - 1900;
}

OMString TimeValue::toString(const uint32_t& form) const
{
    // Each field is read anew (a failed reading logs each time), in the order the form prints it.
    const int32_t west = zoneWest();
    switch (form) {
    case 0: {
        const uint32_t year = yearIn(west);
        const uint32_t month = monthIn(west);
        const int32_t day = dayIn(west);
        const int32_t hour = hourIn(west);
        const int32_t minute = minuteIn(west);
        return OMString::format("%04u-%02u-%02d:%02d:%02d:%02d", year, month, day, hour, minute, secondIn(west));
    }
    case 1: {
        // A time the calendar reads (from 1970 on): its date worked out once and its digits put in place.
        const auto adjusted = static_cast<int32_t>(static_cast<uint32_t>(seconds) - static_cast<uint32_t>(west));
        if (adjusted >= 0) {
            int64_t year = 0;
            uint32_t month = 0;
            uint32_t day = 0;
            civilFromDays(adjusted / kSecondsPerDay, year, month, day);
            const auto y = static_cast<uint32_t>(year); // 1970 to 2038
            const char text[10] = {static_cast<char>('0' + day / 10),
                                   static_cast<char>('0' + day % 10),
                                   '/',
                                   static_cast<char>('0' + month / 10),
                                   static_cast<char>('0' + month % 10),
                                   '/',
                                   static_cast<char>('0' + y / 1000),
                                   static_cast<char>('0' + y / 100 % 10),
                                   static_cast<char>('0' + y / 10 % 10),
                                   static_cast<char>('0' + y % 10)};
            return OMString(text, sizeof text);
        }
        const int32_t day = dayIn(west);
        const uint32_t month = monthIn(west);
        const uint32_t year = yearIn(west);
        std::string text;
        text.reserve(10);
        appendPadded(text, day, 2);
        text += '/';
        appendPadded(text, month, 2);
        text += '/';
        appendPadded(text, year, 4);
        return OMString(std::move(text));
    }
    case 2: {
        const int32_t hour = hourIn(west);
        const int32_t minute = minuteIn(west);
        return OMString::format("%02d:%02d:%02d", hour, minute, secondIn(west));
    }
    case 3: {
        const int32_t day = dayIn(west);
        const uint32_t month = monthIn(west);
        return OMString::format("%02d/%02u/%02u", day, month, shortYear(west));
    }
    case 4: {
        const uint32_t year = shortYear(west);
        const uint32_t month = monthIn(west);
        const int32_t day = dayIn(west);
        const int32_t hour = hourIn(west);
        const int32_t minute = minuteIn(west);
        return OMString::format("%02u%02u%02d%02d%02d%02d", year, month, day, hour, minute, secondIn(west));
    }
    case 5: {
        const uint32_t month = monthIn(west);
        const int32_t day = dayIn(west);
        return OMString::format("%02u/%02d/%02u", month, day, shortYear(west));
    }
    case 6: {
        const uint32_t year = shortYear(west);
        const int32_t day = dayIn(west);
        return OMString::format("%02u/%02d/%02u", year, day, monthIn(west));
    }
    case 7:
        return OMString::format("%02u", shortYear(west));
    case 8:
        return OMString::format("%02u", monthIn(west));
    case 9:
        return OMString::format("%02d", dayIn(west));
    case 10:
        return OMString::format("%04u", yearIn(west));
    case 11:
        return OMString::format("%02d", hourIn(west));
    case 12:
        return OMString::format("%02d", minuteIn(west));
    case 13:
        return OMString::format("%02d", secondIn(west));
    default:
        return OMString();
    }
}

OMString TimeValue::defaultTimeString(const uint32_t& form)
{
    return TimeValue().toString(form);
}

OMString TimeValue::getTimeStamp(const ISO8601Format& format) const
{
    if (!(format.time != 0 || (format.date != 0 && format.zone == 0))) {
        log(ERROR, "TimeValue", 427, Loggable::isLevelEnabled(ERROR), "TimeValue::getTimeStamp",
            OMString("Unsupported timestamp formatting combination"));
        return OMString();
    }
    const int32_t west = zoneWest();
    OMString stamp;
    char buffer[60];

    std::memset(buffer, 0, sizeof buffer);
    if (format.date >= 1 && format.date <= 3) {
        const uint32_t year = yearIn(west);
        const uint32_t month = monthIn(west);
        if (format.date == 3)
            std::snprintf(buffer, sizeof buffer, "%04u-%02u", year, month);
        else
            std::snprintf(buffer, sizeof buffer, format.date == 1 ? "%04u%02u%02d" : "%04u-%02u-%02d", year, month,
                          dayIn(west));
    } else if (format.date != 0) {
        log(ERROR, "TimeValue", 351, Loggable::isLevelEnabled(ERROR), "TimeValue::getTimeStamp",
            OMString("Unsupported date formatting"));
        stamp += "Error date formatting";
    }
    stamp += buffer;

    std::memset(buffer, 0, sizeof buffer);
    if (format.time >= 1 && format.time <= 7) {
        const int32_t hour = hourIn(west);
        const bool withMinute = format.time != 5;
        const bool withSecond = format.time != 3 && format.time != 4 && format.time != 5;
        const int32_t minute = withMinute ? minuteIn(west) : 0;
        const int32_t second = withSecond ? secondIn(west) : 0;
        const auto ms = static_cast<int32_t>(static_cast<uint32_t>(nanoseconds) / 1000000u);
        switch (format.time) {
        case 1:
            std::snprintf(buffer, sizeof buffer, "%02d%02d%02d", hour, minute, second);
            break;
        case 2:
            std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", hour, minute, second);
            break;
        case 3:
            std::snprintf(buffer, sizeof buffer, "%02d%02d", hour, minute);
            break;
        case 4:
            std::snprintf(buffer, sizeof buffer, "%02d:%02d", hour, minute);
            break;
        case 5:
            std::snprintf(buffer, sizeof buffer, "%02d", hour);
            break;
        case 6:
            std::snprintf(buffer, sizeof buffer, "%02d%02d%02d.%03d", hour, minute, second, ms);
            break;
        default:
            std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d.%03d", hour, minute, second, ms);
            break;
        }
    } else if (format.time != 0) {
        log(ERROR, "TimeValue", 386, Loggable::isLevelEnabled(ERROR), "TimeValue::getTimeStamp",
            OMString("Unsupported time formatting"));
        stamp += "Error time formatting";
    }
    if (buffer[0] != '\0') {
        stamp += "T";
        stamp += buffer;
    }

    switch (format.zone) {
    case 0:
        break;
    case 1: {
        // The offset of the current local time, not of the stored one.
        char zone[6] = {0};
        const time_t now = ::time(nullptr);
        struct tm local {};
        if (::localtime_r(&now, &local) != nullptr && std::strftime(zone, sizeof zone, "%z", &local) != 0)
            stamp += zone;
        break;
    }
    case 2:
        stamp += "Z";
        break;
    default:
        log(ERROR, "TimeValue", 419, Loggable::isLevelEnabled(ERROR), "TimeValue::getTimeStamp",
            OMString("Unsupported time zone formatting"));
        stamp += "Error time zone formatting";
        break;
    }
    return stamp;
}
