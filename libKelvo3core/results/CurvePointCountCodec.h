// CurvePointCountCodec: the number of counted samples of a curve, an unsigned 32-bit integer. A stored
// number larger than a curve can hold is bounded to its buffer size. Stateless: thread-safe.
#pragma once

#include "serialization/SerializerForAttributes.h"
#include "serialization/UnserializerForAttributes.h"

#include <cstdint>

template <uint32_t Capacity>
struct CurvePointCountCodec {
    static bool write(SerializerForAttributes& s, uint32_t id, const char* name, const uint32_t& value, int)
    {
        return s.serializeAttribute(id, name, value);
    }
    static bool read(UnserializerForAttributes& u, uint32_t id, const char* name, uint32_t& value)
    {
        if (!u.unserializeAttribute(id, name, &value))
            return false;
        if (value > Capacity)
            value = Capacity;
        return true;
    }
    static bool equal(const uint32_t& a, const uint32_t& b) { return a == b; }
    static uint32_t sample(uint32_t seed) { return 1u + seed % Capacity; }
};
