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
#include "serialization/UnserializerForAttributes.h"

class AttributesUnserializerForMarkup : public virtual Loggable,
                                        public AttributesMngtForUnserialization,
                                        public BufferMngtForUnserialization,
                                        public UnserializerForAttributes {
public:
    AttributesUnserializerForMarkup() = default;
    ~AttributesUnserializerForMarkup() override = default;

    bool unserializeAttribute(Id id, Name name, int32_t* value) override;
    bool unserializeAttribute(Id id, Name name, uint32_t* value) override;
    bool unserializeAttribute(Id id, Name name, OMString* value) override;
    bool unserializeAttribute(Id id, Name name, double* value) override;
    bool unserializeAttribute(Id id, Name name, bool* value) override;
    bool unserializeAttribute(Id id, Name name, float* value) override;
    bool unserializeAttribute(Id id, Name name, int16_t* value) override;
    bool unserializeAttribute(Id id, Name name, uint16_t* value) override;
    bool unserializeAttribute(Id id, Name name, int64_t* value) override;
    bool unserializeAttribute(Id id, Name name, uint64_t* value) override;
    bool unserializeAttribute(Id id, Name name, int16_t* values, uint32_t count, const int* sepPlacement,
                              char separator) override;
    bool unserializeAttribute(Id id, Name name, RhpBinary* value) override;
    bool unserializeAttribute(Id id, Name name, int8_t* value) override;
    bool unserializeAttribute(Id id, Name name, uint8_t* value) override;
    bool unserializeAttribute(Id id, Name name, uint16_t* values, uint32_t count, const int* sepPlacement,
                              char separator) override;
    bool unserializeAttribute(Id id, Name name, int32_t* values, uint32_t count, const int* sepPlacement,
                              char separator) override;
    bool unserializeAttribute(Id id, Name name, double* values, uint32_t count, const int* sepPlacement,
                              char separator) override;
    bool unserializeAttribute(Id id, Name name, uint32_t* values, uint32_t count, const int* sepPlacement,
                              char separator) override;
    bool unserializeAttribute(Id id, Name name, bool* values, uint32_t count, const int* sepPlacement,
                              char separator) override;
    bool unserializeAttribute(Id id, Name name, float* values, uint32_t count, const int* sepPlacement,
                              char separator) override;
    bool unserializeAttribute(Id id, Name name, int8_t* values, uint32_t count, const int* sepPlacement,
                              char separator) override;
    bool unserializeAttribute(Id id, Name name, uint8_t* values, uint32_t count, const int* sepPlacement,
                              char separator) override;
    bool unserializeAttribute(Id id, Name name, int64_t* values, uint32_t count, const int* sepPlacement,
                              char separator) override;
    bool unserializeAttribute(Id id, Name name, uint64_t* values, uint32_t count, const int* sepPlacement,
                              char separator) override;
    bool unserializeAttribute(Id id, Name name, OMList<bool>* values) override;
    bool unserializeAttribute(Id id, Name name, OMList<int8_t>* values) override;
    bool unserializeAttribute(Id id, Name name, OMList<uint8_t>* values) override;
    bool unserializeAttribute(Id id, Name name, OMList<int64_t>* values) override;
    bool unserializeAttribute(Id id, Name name, OMList<int16_t>* values) override;
    bool unserializeAttribute(Id id, Name name, OMList<uint64_t>* values) override;
    bool unserializeAttribute(Id id, Name name, OMList<uint16_t>* values) override;
    bool unserializeAttribute(Id id, Name name, OMList<float>* values) override;
    bool unserializeAttribute(Id id, Name name, OMList<int32_t>* values) override;
    bool unserializeAttribute(Id id, Name name, OMList<double>* values) override;
    bool unserializeAttribute(Id id, Name name, OMList<uint32_t>* values) override;
    bool unserializeAttribute(Id id, Name name, OMList<RhpBinary>* values) override;
    // The 32-bit "unsigned long": values above 4294967295 are outside the range.
    bool unserializeAttributeULong(Id id, Name name, unsigned long* value) override;
    bool unserializeAttribute(Id id, Name name, std::vector<bool>* values) override;
    bool unserializeAttribute(Id id, Name name, std::vector<int8_t>* values) override;
    bool unserializeAttribute(Id id, Name name, std::vector<uint8_t>* values) override;
    bool unserializeAttribute(Id id, Name name, std::vector<int64_t>* values) override;
    bool unserializeAttribute(Id id, Name name, std::vector<int16_t>* values) override;
    bool unserializeAttribute(Id id, Name name, std::vector<uint64_t>* values) override;
    bool unserializeAttribute(Id id, Name name, std::vector<uint16_t>* values) override;
    bool unserializeAttribute(Id id, Name name, std::vector<float>* values) override;
    bool unserializeAttribute(Id id, Name name, std::vector<int32_t>* values) override;
    bool unserializeAttribute(Id id, Name name, std::vector<double>* values) override;
    bool unserializeAttribute(Id id, Name name, std::vector<uint32_t>* values) override;
    bool unserializeAttribute(Id id, Name name, std::vector<RhpBinary>* values) override;
    bool unserializeAttribute(Id id, Name name, std::vector<std::string>* values) override;
    bool unserializeAttribute(Id id, Name name, std::vector<Veltrane::VString>* values) override;
    bool unserializeAttribute(Id id, Name name, Veltrane::VString* value) override;
    bool unserializeAttribute(Id id, Name name, std::string* value) override;

    // Copy one string value into target: the OMString form replaces the target, the other two append to it;
    // each byte 0x07 copied becomes a line feed.
    virtual void copyStringValue(const char* data, uint32_t length, OMString& target);
    virtual void copyStringValue(const char* data, uint32_t length, std::string& target);
    virtual void copyStringValue(const char* data, uint32_t length, Veltrane::VString& target);

protected:
    // The value text of the named attribute of the object being read; false when it has none.
    bool findValue(Name name, const char*& data, uint32_t& length) const;

private:
    template <typename T>
    bool readSingle(Name name, T* target);
    template <typename T>
    bool readArray(Name name, T* values, uint32_t count, const int* sepPlacement, char separator);
    template <typename Container>
    bool readList(Name name, Container* values);
    template <typename StringType>
    bool readStringList(Name name, std::vector<StringType>* values);
};
