// SerializerForAttributes: the typed attribute writer a model object calls while it is written.
// Every operation takes the attribute number (binary form) and name (text forms), then the value.
// Floating-point values carry a precision (decimals used by text forms; <= 0 lets the form choose).
// Arrays take the element count, then where text forms place the separator (*sepPlacement: 1 before each
// element, 0 after each element, other: none) and the separator character.
// The 32-bit "unsigned long" kind has its own name, serializeAttributeULong: on this platform unsigned long
// is the 64-bit type and would clash with uint64_t; its value is written as 4 bytes.
// Thread rule: one writer per call, used on the caller's thread only.
#pragma once

#include "serialization/AttributeKinds.h"

#include <cstdint>

struct SerializablePlainAttribute;

class SerializerForAttributes {
public:
    SerializerForAttributes() = default;
    virtual ~SerializerForAttributes() = default;

    typedef uint32_t Id;
    typedef const char* Name;

    // One pure virtual per operation of the attribute kinds (AttributeKinds.h); the forms implement them
    // through SerializerForAttributesAdapter.
#define KELVO_SERIALIZER_PURE_(FUNCTION, PARAMETERS, CALL) virtual bool FUNCTION PARAMETERS = 0;
#define KELVO_SERIALIZER_KIND_(T, NAME, SHAPE) KELVO_ATTRIBUTE_WRITES_##SHAPE(KELVO_SERIALIZER_PURE_, T)
    KELVO_ATTRIBUTE_KINDS(KELVO_SERIALIZER_KIND_)
#undef KELVO_SERIALIZER_KIND_
#undef KELVO_SERIALIZER_PURE_

    // Writes count plain numbers of the object at object (see SerializablePlainAttribute), in order, as the
    // typed operations would; false when the form does not take them (nothing written: the rows write them).
    virtual bool writePlainAttributes(const unsigned char* object, const SerializablePlainAttribute* plain,
                                      uint32_t count)
    {
        (void)object, (void)plain, (void)count;
        return false;
    }
};
