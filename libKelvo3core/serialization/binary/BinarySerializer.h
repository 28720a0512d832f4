// BinarySerializer: writes one object tree in the binary form (version 3), in the host's, big-endian or
// little-endian byte order, appending it to a byte buffer. Not thread-safe: one writer per call.
#pragma once

#include "base/RhpBinary.h"
#include "serialization/Enum_SerializationType.h"
#include "serialization/LinksMngtForSerialization.h"
#include "serialization/binary/NamesTablesForBinarySerialization.h"
#include "serialization/SerializerForAttributesAdapter.h"
#include "serialization/SerializerForCompositions.h"
#include "serialization/SerializerForLinks.h"

#include <cstdint>

class Serializable;

class BinarySerializer : public SerializerForAttributesAdapter<BinarySerializer>,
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

    // (An empty composition writes nothing in this form.)
    BinarySerializer() { skipEmptyRowCompositions(); }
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
    bool writePlainAttributes(const unsigned char* object, const SerializablePlainAttribute* plain,
                              uint32_t count) override;

private:
    friend class SerializerForAttributesAdapter<BinarySerializer>;
    // The attribute writes (see SerializerForAttributesAdapter); the name and the precision are not used.
    // A value, or each element of an array or list, is its bytes in the form's order (bool as one byte 0 or 1);
    // a text or RhpBinary is its bytes, and each element of a list of them a u32 length and its bytes.
    template <typename T>
    bool writeValue(Id id, Name, const T& value, int);
    template <typename T>
    bool writeArray(Id id, Name, const T* values, uint32_t count, int, const int*, char);
    template <typename Container>
    bool writeList(Id id, Name, const Container& values, int);

    void appendBytes(const void* data, uint32_t count);
    template <typename U>
    void appendValue(U value);
    // Room for count bytes after the buffer's data (see RhpBinary::room); null, logged and the write failed,
    // when the form would pass 4 GiB.
    uint8_t* roomFor(uint64_t count, const char* method)
    {
        uint8_t* at = count < 0xFFFFFFFFu ? serializeBinaryContainer->room(static_cast<uint32_t>(count)) : nullptr;
        return at != nullptr ? at : noRoom(method);
    }
    __attribute__((cold, noinline)) uint8_t* noRoom(const char* method);
    // Appends a 4-byte placeholder and returns its position; patchSize writes the count of bytes after it.
    uint32_t appendPlaceholder();
    void patchSize(uint32_t position);
    void appendAttributeHeader(Id id, uint64_t valueLength);
    // Writes an attribute's header (kind byte, id, size field when needed) at out; returns its length (<= 9).
    uint32_t encodeAttributeHeader(Id id, uint64_t valueLength, uint8_t* out) const;
    // Writes value at out in the form's byte order.
    template <typename U>
    void storeValue(uint8_t* out, U value) const;
    // Starts a composition or link record: its size placeholder and its name id.
    bool openNamedRecord(const char* name, bool composition, uint32_t& sizePosition);
    template <typename Container>
    bool writeContainer(Id id, const Container& values);
    template <typename Container>
    bool writeVariableElements(Id id, const Container& values);
    bool writeText(Id id, const char* data, std::size_t length);

    bool result = true;
    bool swapBytes = false;
    RhpBinary* serializeBinaryContainer = nullptr;
};

extern template class SerializerForAttributesAdapter<BinarySerializer>;
