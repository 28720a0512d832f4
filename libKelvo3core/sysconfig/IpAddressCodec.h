// IpAddressCodec: a dotted IPv4 address text stored in its normal form: when the text begins with four
// decimal numbers separated by dots, they are printed back without leading zeros (at most 15 characters, what
// follows the fourth number dropped); any other text, the empty one included, is stored as it is. Writing
// leaves the member as it was; reading keeps the normal form. Stateless: thread-safe.
#pragma once

#include "serialization/SerializableAttributeCodec.h"

struct IpAddressCodec : SerializableAttributeCodec<OMString> {
    // The normal form of an address text.
    static OMString normalise(const OMString& address);

    static bool write(SerializerForAttributes& s, uint32_t id, const char* name, const OMString& value, int)
    {
        return s.serializeAttribute(id, name, normalise(value));
    }
    static bool read(UnserializerForAttributes& u, uint32_t id, const char* name, OMString& value)
    {
        if (!u.unserializeAttribute(id, name, &value))
            return false;
        value = normalise(value);
        return true;
    }
};
