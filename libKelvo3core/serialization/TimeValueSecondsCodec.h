// TimeValueSecondsCodec: a date (a TimeValue) stored as its seconds since 1970, an unsigned 32-bit integer.
// A stored form without the date leaves it as it was. Stateless: thread-safe.
#pragma once

#include "serialization/SerializerForAttributes.h"
#include "serialization/UnserializerForAttributes.h"
#include "utilities/TimeValue.h"

#include <cstdint>

struct TimeValueSecondsCodec {
    static bool write(SerializerForAttributes& s, uint32_t id, const char* name, const TimeValue& value, int)
    {
        return s.serializeAttribute(id, name, static_cast<uint32_t>(value.getTime()));
    }
    static bool read(UnserializerForAttributes& u, uint32_t id, const char* name, TimeValue& value)
    {
        uint32_t seconds = static_cast<uint32_t>(value.getTime());
        if (!u.unserializeAttribute(id, name, &seconds))
            return false;
        value = TimeValue(static_cast<int32_t>(seconds));
        return true;
    }
    static bool equal(const TimeValue& a, const TimeValue& b)
    {
        return a.getTime() == b.getTime() && a.getNanoseconds() == b.getNanoseconds();
    }
    static TimeValue sample(uint32_t seed) { return TimeValue(static_cast<int32_t>(seed * 37u + 11u)); }
};
