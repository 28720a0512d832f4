// TimeValue: a point in time as whole seconds since 1970 (UTC) and nanoseconds, read as local standard time
// (the C library's zone offset, never daylight saving). Calendar readers, date texts, fourteen text forms,
// ISO 8601 time stamps and the BCD date-time bytes of the device frames. The zone is read from the C library
// once per value of TZ (checked on every conversion, so a change within the process is followed, or once for
// all the conversions of a thread while a ZoneHold lives there); with TZ
// unset, a change of the system's zone file is seen only after TZ has changed. The date arithmetic is done
// here, with the results of the C library's mktime and gmtime.
// Plain value: not thread-safe per object; different objects may be used on different threads.
#pragma once

#include "base/Loggable.h"
#include "framework/OMString.h"

#include <cstdint>

class TimeValue : public Loggable {
public:
    // Form numbers of getTimeStamp; 0 means the part is absent.
    class ISO8601Format {
    public:
        ISO8601Format() = default;
        explicit ISO8601Format(uint32_t dateForm) : date(dateForm) {}
        ISO8601Format(uint32_t dateForm, uint32_t timeForm, uint32_t zoneForm)
            : date(dateForm), time(timeForm), zone(zoneForm)
        {
        }
        virtual ~ISO8601Format() = default;

        uint32_t date = 0;
        uint32_t time = 0;
        uint32_t zone = 0;
    };

    TimeValue() = default;
    TimeValue(int32_t value) : seconds(value) {}
    TimeValue(const TimeValue& other);
    TimeValue& operator=(const TimeValue& other);
    ~TimeValue() override = default;

    int32_t getTime() const { return seconds; }
    void setTime(int32_t value) { seconds = value; }
    int32_t getNanoseconds() const { return nanoseconds; }
    void setNanoseconds(int32_t value) { nanoseconds = value; }
    // Nothing to refresh: the calendar fields are computed on each read.
    void refresh() {}

    // Calendar fields in local standard time. A time that cannot be broken down (before 1970 once the zone
    // offset is applied) logs "Invalid argument to gmtime" and gives year 1900, month 1, everything else 0.
    uint32_t GetCalendarYear() const;
    uint32_t GetCalendarMonth() const;
    int32_t GetCalendarMonthDay() const;
    int32_t GetCalendarHour() const;
    int32_t GetCalendarMin() const;
    int32_t GetCalendarSec() const;

    // Local standard time from fields (hour 24 rolls into the next day; 31 April becomes 1 May). Invalid
    // fields, or a time that 32-bit seconds cannot hold, leave the value unchanged. nanoseconds never change.
    void setFromCalendar(uint32_t day, uint32_t month, uint32_t year, uint32_t hour, uint32_t minute, uint32_t second);
    // "dd/mm/yyyy" at 00:00:00; any failure gives 0 seconds.
    void setFromDateString(const OMString& text);
    // "yyyy-mm-dd hh:mm:ss" (separators not examined); any failure gives the zero time.
    void setFromDateTimeString(const OMString& text);
    // Device BCD bytes: with time sec, min, hour, -, day, month, year, -; without: day, month, -, year.
    void setFromBCD(const uint8_t* bytes, bool withTime);
    // A new 8-byte array (release with delete[]) holding the BCD layout of setFromBCD.
    void toBCD(uint8_t*& bytes, bool withTime) const;

    // Text forms 0 to 13; the empty text for any other form.
    OMString toString(const uint32_t& form) const;
    static OMString defaultTimeString(const uint32_t& form);
    OMString getTimeStamp(const ISO8601Format& format) const;

    // While one lives on a thread, the conversions of that thread check TZ once, at the first one that needs
    // the zone, instead of at each: a form's writer or reader converts many values within microseconds. The
    // outermost of nested holds lets the zone go. Made and destroyed on one thread.
    class ZoneHold {
    public:
        ZoneHold();
        ~ZoneHold();
        ZoneHold(const ZoneHold&) = delete;
        ZoneHold& operator=(const ZoneHold&) = delete;
    };

private:
    enum class Field { Year, Month, MonthDay, Hour, Minute, Second };
    // The current zone's standard offset, seconds west of UTC.
    static int32_t zoneWest();
    // One calendar field in local standard time for the zone offset west; when the time cannot be broken
    // down, the reader's log line and its fallback value.
    int32_t field(Field which, int32_t west) const;
    uint32_t yearIn(int32_t west) const { return static_cast<uint32_t>(field(Field::Year, west)); }
    uint32_t monthIn(int32_t west) const { return static_cast<uint32_t>(field(Field::Month, west)); }
    int32_t dayIn(int32_t west) const { return field(Field::MonthDay, west); }
    int32_t hourIn(int32_t west) const { return field(Field::Hour, west); }
    int32_t minuteIn(int32_t west) const { return field(Field::Minute, west); }
    int32_t secondIn(int32_t west) const { return field(Field::Second, west); }
    // Local standard time to seconds; false when the conversion fails or does not fit 0..INT32_MAX.
    static bool toSeconds(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                          int32_t& result);
    uint32_t shortYear(int32_t west) const;

    int32_t nanoseconds = 0;
    int32_t seconds = 0;
};
