// GuidTextCodec: a GUID stored as its 32-digit text (empty for a null GUID). Any stored
// text other than 32 characters, an absent one included, reads as the null GUID; the key is not stored.
// Stateless: thread-safe.
#pragma once

#include "serialization/SerializerForAttributes.h"
#include "serialization/UniqueIdentifier.h"
#include "serialization/UnserializerForAttributes.h"

#include <cstdint>

struct GuidTextCodec {
    static bool write(SerializerForAttributes& s, uint32_t id, const char* name, const UniqueIdentifier& value, int)
    {
        return s.serializeAttribute(id, name, value.getUUIVString());
    }
    static bool read(UnserializerForAttributes& u, uint32_t id, const char* name, UniqueIdentifier& value)
    {
        OMString text;
        u.unserializeAttribute(id, name, &text);
        value.setFromHexString(text);
        return true;
    }
    static bool equal(const UniqueIdentifier& a, const UniqueIdentifier& b) { return a == b; }
    static UniqueIdentifier sample(uint32_t seed)
    {
        UniqueIdentifier value;
        value.setPart1(seed * 37u + 11u);
        value.setPart2(0x80000000u | seed);
        value.setPart3(~seed);
        value.setPart4(seed ^ 0x5A5A5A5Au);
        return value;
    }
};
