#include "utilities/TimeValue.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

// Seconds west of UTC of the zone's standard time, as the C library's zone initialisation sets it.
int32_t standardZoneOffset()
{
    ::tzset();
    return static_cast<int32_t>(::timezone);
}

// The C library's decimal conversion of count characters from pos: leading blanks and a sign accepted,
// stops at the first non-digit, 0 when there is no number.
int32_t leadingNumber(const OMString& text, std::size_t pos, std::size_t count)
{
    const std::string piece = text.str().substr(pos, count);
    return static_cast<int32_t>(std::strtol(piece.c_str(), nullptr, 10));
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

bool TimeValue::breakDown(struct tm& fields, const char* method, int32_t line) const
{
    // 32-bit signed arithmetic, wrapping as on the device.
    const auto adjusted =
        static_cast<int32_t>(static_cast<uint32_t>(seconds) - static_cast<uint32_t>(standardZoneOffset()));
    const time_t t = adjusted;
    if (adjusted >= 0 && ::gmtime_r(&t, &fields) != nullptr)
        return true;
    if (Loggable::getLogLevel() > 1)
        log(ERROR, "TimeValue", line, true, method, OMString("Invalid argument to gmtime"));
    return false;
}

uint32_t TimeValue::GetCalendarYear() const
{
    struct tm f{};
    return breakDown(f, "TimeValue::GetCalendarYear", 744) ? static_cast<uint32_t>(f.tm_year + 1900) : 1900u;
}

uint32_t TimeValue::GetCalendarMonth() const
{
    struct tm f{};
    return breakDown(f, "TimeValue::GetCalendarMonth", 562) ? static_cast<uint32_t>(f.tm_mon + 1) : 1u;
}

int32_t TimeValue::GetCalendarMonthDay() const
{
    struct tm f{};
    return breakDown(f, "TimeValue::GetCalendarMonthDay", 622) ? f.tm_mday : 0;
}

int32_t TimeValue::GetCalendarHour() const
{
    struct tm f{};
    return breakDown(f, "TimeValue::GetCalendarHour", 429) ? f.tm_hour : 0;
}

int32_t TimeValue::GetCalendarMin() const
{
    struct tm f{};
    return breakDown(f, "TimeValue::GetCalendarMin", 505) ? f.tm_min : 0;
}

int32_t TimeValue::GetCalendarSec() const
{
    struct tm f{};
    return breakDown(f, "TimeValue::GetCalendarSec", 682) ? f.tm_sec : 0;
}

bool TimeValue::toSeconds(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                          int32_t& result)
{
    struct tm f{};
    f.tm_year = year - 1900;
    f.tm_mon = month - 1;
    f.tm_mday = day;
    f.tm_hour = hour;
    f.tm_min = minute;
    f.tm_sec = second;
    f.tm_isdst = 0; // standard time, the inverse of the readers
    ::tzset();
    const time_t t = ::mktime(&f);
    // Negative: failed or before 1970. Above INT32_MAX: after 2038-01-19, out of reach of 32-bit seconds.
    if (t < 0 || t > INT32_MAX)
        return false;
    result = static_cast<int32_t>(t);
    return true;
}

void TimeValue::setFromCalendar(uint32_t day, uint32_t month, uint32_t year, uint32_t hour, uint32_t minute,
                                uint32_t second)
{
    if (static_cast<int32_t>(year) < 1900 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 24 ||
        minute > 59 || second > 59)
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
    const int32_t day = leadingNumber(text, 0, 2);
    const int32_t month = leadingNumber(text, 3, 2);
    const int32_t year = leadingNumber(text, 6, 4);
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
    if (year < 1900 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59)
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
    // One reader call per digit.
    const uint8_t day = bcdDigits(static_cast<uint32_t>(GetCalendarMonthDay()) / 10,
                                  static_cast<uint32_t>(GetCalendarMonthDay()) % 10);
    const uint8_t month = bcdDigits(GetCalendarMonth() / 10, GetCalendarMonth() % 10);
    const uint8_t year = bcdDigits((GetCalendarYear() % 100) / 10, GetCalendarYear() % 10);
    if (!withTime) {
        bytes[0] = day;
        bytes[1] = month;
        bytes[2] = 0x20;
        bytes[3] = year;
        return;
    }
    bytes[0] = bcdDigits(static_cast<uint32_t>(GetCalendarSec()) / 10, static_cast<uint32_t>(GetCalendarSec()) % 10);
    bytes[1] = bcdDigits(static_cast<uint32_t>(GetCalendarMin()) / 10, static_cast<uint32_t>(GetCalendarMin()) % 10);
    bytes[2] = bcdDigits(static_cast<uint32_t>(GetCalendarHour()) / 10, static_cast<uint32_t>(GetCalendarHour()) % 10);
    bytes[3] = 1;
    bytes[4] = day;
    bytes[5] = month;
    bytes[6] = year;
    bytes[7] = 0;
}

uint32_t TimeValue::shortYear() const
{
    const uint32_t year = GetCalendarYear();
    return year > 1999 ? year - 2000 : year - 1900;
}

OMString TimeValue::toString(const uint32_t& form) const
{
    // Each field is read anew, in the order the form prints it.
    switch (form) {
    case 0: {
        const uint32_t year = GetCalendarYear();
        const uint32_t month = GetCalendarMonth();
        const int32_t day = GetCalendarMonthDay();
        const int32_t hour = GetCalendarHour();
        const int32_t minute = GetCalendarMin();
        return OMString::format("%04u-%02u-%02d:%02d:%02d:%02d", year, month, day, hour, minute, GetCalendarSec());
    }
    case 1: {
        const int32_t day = GetCalendarMonthDay();
        const uint32_t month = GetCalendarMonth();
        return OMString::format("%02d/%02u/%04u", day, month, GetCalendarYear());
    }
    case 2: {
        const int32_t hour = GetCalendarHour();
        const int32_t minute = GetCalendarMin();
        return OMString::format("%02d:%02d:%02d", hour, minute, GetCalendarSec());
    }
    case 3: {
        const int32_t day = GetCalendarMonthDay();
        const uint32_t month = GetCalendarMonth();
        return OMString::format("%02d/%02u/%02u", day, month, shortYear());
    }
    case 4: {
        const uint32_t year = shortYear();
        const uint32_t month = GetCalendarMonth();
        const int32_t day = GetCalendarMonthDay();
        const int32_t hour = GetCalendarHour();
        const int32_t minute = GetCalendarMin();
        return OMString::format("%02u%02u%02d%02d%02d%02d", year, month, day, hour, minute, GetCalendarSec());
    }
    case 5: {
        const uint32_t month = GetCalendarMonth();
        const int32_t day = GetCalendarMonthDay();
        return OMString::format("%02u/%02d/%02u", month, day, shortYear());
    }
    case 6: {
        const uint32_t year = shortYear();
        const int32_t day = GetCalendarMonthDay();
        return OMString::format("%02u/%02d/%02u", year, day, GetCalendarMonth());
    }
    case 7:
        return OMString::format("%02u", shortYear());
    case 8:
        return OMString::format("%02u", GetCalendarMonth());
    case 9:
        return OMString::format("%02d", GetCalendarMonthDay());
    case 10:
        return OMString::format("%04u", GetCalendarYear());
    case 11:
        return OMString::format("%02d", GetCalendarHour());
    case 12:
        return OMString::format("%02d", GetCalendarMin());
    case 13:
        return OMString::format("%02d", GetCalendarSec());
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
    OMString stamp;
    char buffer[60];

    std::memset(buffer, 0, sizeof buffer);
    if (format.date >= 1 && format.date <= 3) {
        const uint32_t year = GetCalendarYear();
        const uint32_t month = GetCalendarMonth();
        if (format.date == 3)
            std::snprintf(buffer, sizeof buffer, "%04u-%02u", year, month);
        else
            std::snprintf(buffer, sizeof buffer, format.date == 1 ? "%04u%02u%02d" : "%04u-%02u-%02d", year, month,
                          GetCalendarMonthDay());
    } else if (format.date != 0) {
        log(ERROR, "TimeValue", 351, Loggable::isLevelEnabled(ERROR), "TimeValue::getTimeStamp",
            OMString("Unsupported date formatting"));
        stamp += "Error date formatting";
    }
    stamp += buffer;

    std::memset(buffer, 0, sizeof buffer);
    if (format.time >= 1 && format.time <= 7) {
        const int32_t hour = GetCalendarHour();
        const bool withMinute = format.time != 5;
        const bool withSecond = format.time != 3 && format.time != 4 && format.time != 5;
        const int32_t minute = withMinute ? GetCalendarMin() : 0;
        const int32_t second = withSecond ? GetCalendarSec() : 0;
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
        struct tm local{};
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
