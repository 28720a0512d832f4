// AttributesUnserializerForMarkup: the typed attribute reads of the text forms. The reader indexes the
// attribute values of the object being read (name to position and length in the text, which is read in
// place); each read looks its name up and converts a bounded copy of the value:
// integers as strtol / strtoul do (an empty value gives 0, "12abc" gives 12; a number outside the target's
// range fails and leaves the target as it was), floating point as strtof / strtod in the "C" locale, bool
// true exactly for "true", RhpBinary from pairs of hexadecimal digits, strings with each byte 0x07 turned
// back into a line feed. A single string or byte value replaces what the target held.
// C arrays are split at the separator character (after the first one when the separator comes before each
// element); std::vector and OMList are split at "," and their elements appended to the container.
// Thread rule: not thread-safe; one reader per call.
#pragma once

#include "base/Loggable.h"
#include "serialization/AttributesMngtForUnserialization.h"
#include "serialization/BufferMngtForUnserialization.h"
#include "serialization/UnserializerForAttributesAdapter.h"

class AttributesUnserializerForMarkup : public virtual Loggable,
                                        public AttributesMngtForUnserialization,
                                        public BufferMngtForUnserialization,
                                        public UnserializerForAttributesAdapter<AttributesUnserializerForMarkup> {
public:
    AttributesUnserializerForMarkup() = default;
    ~AttributesUnserializerForMarkup() override = default;

    // Copy one string value into target: the OMString form replaces the target, the other two append to it;
    // each byte 0x07 copied becomes a line feed.
    virtual void copyStringValue(const char* data, uint32_t length, OMString& target);
    virtual void copyStringValue(const char* data, uint32_t length, std::string& target);
    virtual void copyStringValue(const char* data, uint32_t length, Veltrane::VString& target);

protected:
    // The value text of the named attribute of the object being read; false when it has none.
    bool findValue(Name name, const char*& data, uint32_t& length) const;

private:
    friend class UnserializerForAttributesAdapter<AttributesUnserializerForMarkup>;
    // The attribute reads (see UnserializerForAttributesAdapter); the attribute number is not used. The 32-bit
    // unsigned long is read as uint32_t: values above 4294967295 are outside the range.
    template <typename T>
    bool readValue(Id, Name name, T* value);
    bool readValue(Id, Name name, RhpBinary* value);
    template <typename T>
    bool readArray(Id, Name name, T* values, uint32_t count, const int* sepPlacement, char separator);
    template <typename Container>
    bool readList(Id, Name name, Container* values);

    template <typename StringType>
    bool readStringList(Name name, std::vector<StringType>* values);
};

extern template class UnserializerForAttributesAdapter<AttributesUnserializerForMarkup>;
