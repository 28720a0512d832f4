// CurveControlSensorCodec: the controlling sensor of a curve stored as a signed 16-bit integer. Reading
// starts from the tool's own sensor (so an absent value gives it); a stored value outside 0 to 3 is replaced
// by it and logged at ERROR. Stateless: thread-safe.
#pragma once

#include "results/Enum_SENSOR.h"
#include "serialization/SerializerForAttributes.h"
#include "serialization/UnserializerForAttributes.h"

#include <cstdint>

struct CurveControlSensorCodec {
    static bool write(SerializerForAttributes& s, uint32_t id, const char* name, const Enum_SENSOR& value, int)
    {
        return s.serializeAttribute(id, name, static_cast<int16_t>(value));
    }
    static bool read(UnserializerForAttributes& u, uint32_t id, const char* name, Enum_SENSOR& value);
    static bool equal(const Enum_SENSOR& a, const Enum_SENSOR& b) { return a == b; }
    // 0, 2 or 3: a valid sensor other than the default.
    static Enum_SENSOR sample(uint32_t seed)
    {
        static const int32_t others[] = {0, 2, 3};
        return static_cast<Enum_SENSOR>(others[seed % 3u]);
    }
};
