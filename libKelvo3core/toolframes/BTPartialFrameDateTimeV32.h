// BTPartialFrameDateTimeV32: writes and reads the 8-byte date-time field of the battery tool's records, the
// register image of the tool's real-time clock: BCD seconds, minutes, hours, day of week (written 01, ignored),
// BCD day, month, year within the century (read as 2000 plus it), control byte (written 00, ignored); local
// standard time. No data; a record codec inherits it beside its interface and shares the virtual Loggable base.
// The caller guarantees 8 bytes at the pointer.
// Not thread-safe: used on the thread of the record codec that inherits it.
#pragma once

#include "base/Loggable.h"

#include <cstdint>

class TimeValue;

class BTPartialFrameDateTimeV32 : public virtual Loggable {
public:
    static constexpr uint32_t kFieldSize = 8;

    BTPartialFrameDateTimeV32() = default;
    ~BTPartialFrameDateTimeV32() override = default;

    // 1 when written; 0, nothing written, without a time or without its clock image.
    virtual int32_t buildDateTime(uint8_t* out, const TimeValue* time) const;
    // 0, also when a field is out of range and the time keeps its value; 7 without a time.
    virtual int32_t extractDateTime(TimeValue* time, const uint8_t* in) const;
};
