// UnserializerForAttributes: the typed attribute reader a model object calls while it is read.
// Each operation looks the attribute up by number (binary form) or name (text forms); true when it was found
// and converted, the destination being left untouched otherwise. Arrays take the destination's capacity.
// The 32-bit "unsigned long" kind is unserializeAttributeULong (see SerializerForAttributes).
// Thread rule: one reader per call, used on the caller's thread only.
#pragma once

#include "serialization/AttributeKinds.h"

#include <cstdint>

struct SerializablePlainAttribute;

class UnserializerForAttributes {
public:
    UnserializerForAttributes() = default;
    virtual ~UnserializerForAttributes() = default;

    typedef uint32_t Id;
    typedef const char* Name;

    // One pure virtual per operation of the attribute kinds (AttributeKinds.h); the forms implement them
    // through UnserializerForAttributesAdapter.
#define KELVO_UNSERIALIZER_PURE_(FUNCTION, PARAMETERS, CALL) virtual bool FUNCTION PARAMETERS = 0;
#define KELVO_UNSERIALIZER_KIND_(T, NAME, SHAPE) KELVO_ATTRIBUTE_READS_##SHAPE(KELVO_UNSERIALIZER_PURE_, T)
    KELVO_ATTRIBUTE_KINDS(KELVO_UNSERIALIZER_KIND_)
#undef KELVO_UNSERIALIZER_KIND_
#undef KELVO_UNSERIALIZER_PURE_

    // Reads plain numbers of the object at object (see SerializablePlainAttribute) in order, as long as each
    // is found with its written width and accepted; returns how many it read (the row of the next one reads
    // it in its own way), or -1 when the form does not take plain numbers (the rows read them all).
    virtual int32_t readPlainAttributes(unsigned char* object, const SerializablePlainAttribute* plain, uint32_t count)
    {
        (void)object, (void)plain, (void)count;
        return -1;
    }

    // True when a text read fails before any change of its destination (a row may then read it straight
    // into its member).
    bool readsTextsInPlace() const
    {
        return m_textsInPlace;
    }

protected:
    void setReadsTextsInPlace()
    {
        m_textsInPlace = true;
    }

private:
    bool m_textsInPlace = false;
};
