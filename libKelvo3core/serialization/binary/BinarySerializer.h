// BinarySerializer: writes one object tree in the binary form (version 3), in the host's, big-endian or
// little-endian byte order, appending it to a byte buffer. Not thread-safe: one writer per call.
#pragma once

#include "serialization/Enum_SerializationType.h"
#include "serialization/LinksMngtForSerialization.h"
#include "serialization/binary/NamesTablesForBinarySerialization.h"
#include "serialization/SerializerForAttributes.h"
#include "serialization/SerializerForCompositions.h"
#include "serialization/SerializerForLinks.h"

#include <cstdint>

class RhpBinary;
class Serializable;

class BinarySerializer : public SerializerForAttributes,
                         public SerializerForCompositions,
                         public SerializerForLinks,
                         public LinksMngtForSerialization,
                         public virtual Loggable,
                         public NamesTablesForBinarySerialization {
public:
    // Magic numbers of the three versions of the form, as read in the form's own byte order.
    static constexpr uint32_t kMagicVersion1 = 0x85ADCB98u;
    static constexpr uint32_t kMagicVersion2 = 0x85ADCB99u;
    static constexpr uint32_t kMagicVersion3 = 0x85ADCB9Au;
    // Link id written when the link manager refuses an object.
    static constexpr uint32_t kNoLinkId = 999999u;

    BinarySerializer() = default;
    ~BinarySerializer() override = default;

    // Appends the whole form of the tree rooted at root; false when any step failed (the bytes must then
    // not be used) or for a type other than 1, 2, 3 (nothing appended).
    bool serialize(const Serializable& root, RhpBinary& buffer, const Enum_SerializationType& tSerializationType);
    bool detectSwap(const Enum_SerializationType& tSerializationType);
    bool serializeObject(const Serializable& object);
    bool serializeNamesTables();

    using SerializerForCompositions::serializeComposition;
    using SerializerForLinks::serializeLink;
    bool serializeCompositionList(const char* sCompName, const std::vector<const Serializable*>& objects) override;
    bool serializeLinkList(const char* linkName, const std::vector<const Serializable*>& targets) override;

    bool serializeAttribute(Id id, Name name, bool value) override;
    bool serializeAttribute(Id id, Name name, int16_t value) override;
    bool serializeAttribute(Id id, Name name, uint16_t value) override;
    bool serializeAttribute(Id id, Name name, int32_t value) override;
    bool serializeAttribute(Id id, Name name, uint32_t value) override;
    bool serializeAttribute(Id id, Name name, int64_t value) override;
    bool serializeAttribute(Id id, Name name, uint64_t value) override;
    bool serializeAttribute(Id id, Name name, float value, int precision) override;
    bool serializeAttribute(Id id, Name name, double value, int precision) override;
    bool serializeAttribute(Id id, Name name, const OMString& value) override;
    bool serializeAttribute(Id id, Name name, const RhpBinary& value) override;
    bool serializeAttribute(Id id, Name name, const int16_t* values, uint32_t count, const int* sepPlacement,
                            char separator) override;
    bool serializeAttribute(Id id, Name name, const float* values, uint32_t count, int precision,
                            const int* sepPlacement, char separator) override;
    bool serializeAttribute(Id id, Name name, int8_t value) override;
    bool serializeAttribute(Id id, Name name, uint8_t value) override;
    bool serializeAttribute(Id id, Name name, const uint16_t* values, uint32_t count, const int* sepPlacement,
                            char separator) override;
    bool serializeAttribute(Id id, Name name, const int32_t* values, uint32_t count, const int* sepPlacement,
                            char separator) override;
    bool serializeAttribute(Id id, Name name, const uint32_t* values, uint32_t count, const int* sepPlacement,
                            char separator) override;
    bool serializeAttribute(Id id, Name name, const bool* values, uint32_t count, const int* sepPlacement,
                            char separator) override;
    bool serializeAttribute(Id id, Name name, const double* values, uint32_t count, int precision,
                            const int* sepPlacement, char separator) override;
    bool serializeAttribute(Id id, Name name, const int64_t* values, uint32_t count, const int* sepPlacement,
                            char separator) override;
    bool serializeAttribute(Id id, Name name, const uint64_t* values, uint32_t count, const int* sepPlacement,
                            char separator) override;
    bool serializeAttribute(Id id, Name name, const int8_t* values, uint32_t count, const int* sepPlacement,
                            char separator) override;
    bool serializeAttribute(Id id, Name name, const uint8_t* values, uint32_t count, const int* sepPlacement,
                            char separator) override;
    bool serializeAttribute(Id id, Name name, const OMList<bool>& values) override;
    bool serializeAttribute(Id id, Name name, const OMList<int8_t>& values) override;
    bool serializeAttribute(Id id, Name name, const OMList<uint8_t>& values) override;
    bool serializeAttribute(Id id, Name name, const OMList<int16_t>& values) override;
    bool serializeAttribute(Id id, Name name, const OMList<int64_t>& values) override;
    bool serializeAttribute(Id id, Name name, const OMList<uint16_t>& values) override;
    bool serializeAttribute(Id id, Name name, const OMList<uint64_t>& values) override;
    bool serializeAttribute(Id id, Name name, const OMList<int32_t>& values) override;
    bool serializeAttribute(Id id, Name name, const OMList<float>& values, int precision) override;
    bool serializeAttribute(Id id, Name name, const OMList<uint32_t>& values) override;
    bool serializeAttribute(Id id, Name name, const OMList<double>& values, int precision) override;
    bool serializeAttribute(Id id, Name name, const OMList<RhpBinary>& values) override;
    bool serializeAttributeULong(Id id, Name name, unsigned long value) override;
    bool serializeAttribute(Id id, Name name, const std::vector<bool>& values) override;
    bool serializeAttribute(Id id, Name name, const std::vector<int8_t>& values) override;
    bool serializeAttribute(Id id, Name name, const std::vector<uint8_t>& values) override;
    bool serializeAttribute(Id id, Name name, const std::vector<int16_t>& values) override;
    bool serializeAttribute(Id id, Name name, const std::vector<int64_t>& values) override;
    bool serializeAttribute(Id id, Name name, const std::vector<uint16_t>& values) override;
    bool serializeAttribute(Id id, Name name, const std::vector<uint64_t>& values) override;
    bool serializeAttribute(Id id, Name name, const std::vector<int32_t>& values) override;
    bool serializeAttribute(Id id, Name name, const std::vector<float>& values, int precision) override;
    bool serializeAttribute(Id id, Name name, const std::vector<uint32_t>& values) override;
    bool serializeAttribute(Id id, Name name, const std::vector<double>& values, int precision) override;
    bool serializeAttribute(Id id, Name name, const std::vector<RhpBinary>& values) override;
    bool serializeAttribute(Id id, Name name, const std::string& value) override;
    bool serializeAttribute(Id id, Name name, const std::vector<std::string>& values) override;
    bool serializeAttribute(Id id, Name name, const Veltrane::VString& value) override;
    bool serializeAttribute(Id id, Name name, const std::vector<Veltrane::VString>& values) override;

private:
    void appendBytes(const void* data, uint32_t count);
    template <typename U> void appendValue(U value);
    // Appends a 4-byte placeholder and returns its position; patchSize writes the count of bytes after it.
    uint32_t appendPlaceholder();
    void patchSize(uint32_t position);
    void appendAttributeHeader(Id id, uint64_t valueLength);
    // Writes an attribute's header (kind byte, id, size field when needed) at out; returns its length (<= 9).
    uint32_t encodeAttributeHeader(Id id, uint64_t valueLength, uint8_t* out) const;
    // Writes value at out in the form's byte order.
    template <typename U> void storeValue(uint8_t* out, U value) const;
    // Starts a composition or link record: its size placeholder and its name id.
    bool openNamedRecord(const char* name, bool composition, uint32_t& sizePosition);
    template <typename T> bool writeScalar(Id id, T value);
    template <typename T> bool writeElements(Id id, const T* values, uint32_t count);
    template <typename Container> bool writeContainer(Id id, const Container& values);
    template <typename Container> bool writeVariableElements(Id id, const Container& values);
    bool writeText(Id id, const char* data, std::size_t length);

    bool result = true;
    bool swapBytes = false;
    RhpBinary* serializeBinaryContainer = nullptr;
};
