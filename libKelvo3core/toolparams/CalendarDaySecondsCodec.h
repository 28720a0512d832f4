// CalendarDaySecondsCodec: a date (a TimeValue) stored as its seconds since 1970, an unsigned 32-bit integer,
// whose equality is its calendar day: two times of the same local day ("dd/mm/yyyy") are equal.
// Stateless: thread-safe.
#pragma once

#include "serialization/TimeValueSecondsCodec.h"

struct CalendarDaySecondsCodec : TimeValueSecondsCodec {
    static bool equal(const TimeValue& a, const TimeValue& b) { return a.toString(1) == b.toString(1); }
    // Generated dates on days apart from one another and from the default's day.
    static TimeValue sample(uint32_t seed)
    {
        return TimeValue(static_cast<int32_t>((seed % 600u + 1u) * 37u * 86400u + seed % 3600u));
    }
};
