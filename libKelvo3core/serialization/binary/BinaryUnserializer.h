// BinaryUnserializer: reads a binary form (versions 1, 2 and 3, either byte order) into an object tree whose
// root the caller supplies, or reads only the root's class name. Every read is checked against the end of
// the data. Not thread-safe: one reader per call.
#pragma once

#include "base/ByteOrder.h"
#include "serialization/AttributesMngtForUnserialization.h"
#include "serialization/BufferMngtForUnserialization.h"
#include "serialization/LinksMngtForUnserialization.h"
#include "serialization/binary/NamesTablesForBinaryUnserialization.h"
#include "serialization/UnserializerForAttributesAdapter.h"

#include <cstdint>
#include <cstring>

class Serializable;

class BinaryUnserializer : public AttributesMngtForUnserialization,
                           public UnserializerForAttributesAdapter<BinaryUnserializer>,
                           public virtual Loggable,
                           public BufferMngtForUnserialization,
                           public LinksMngtForUnserialization,
                           public NamesTablesForBinaryUnserialization {
public:
    // Deepest nesting of composed objects read; deeper data is refused rather than exhausting the stack.
    static constexpr uint32_t kMaxNesting = 256;
    static constexpr uint32_t kNoLinkId = 999999u;

    // (A text read fails before it changes its destination: see readText.)
    BinaryUnserializer() { setReadsTextsInPlace(); }
    ~BinaryUnserializer() override = default;

    bool unserialize(const char* data, uint32_t size, Serializable& root);
    bool unserializeClassName(const char* data, uint32_t size, OMString& className);

    bool unserializeMainObject(Serializable& root);
    bool unserializeNamesTables();
    bool unserializeObject(Serializable& object);
    bool unserializeSectionAttributes(Serializable& object);
    bool unserializeSectionCompositions(Serializable& object);
    bool unserializeSectionLinks(Serializable& object);
    bool unserializeFlushNextObject();
    // Indexes the attributes from the cursor on while their headers are the usual ones (a one-byte id and a
    // value of fixed size that lies inside the data), stopping before the first other one or at end.
    void indexUsualAttributes(uint64_t end, const Serializable& object);
    bool unserializeAttributeVersion1(uint32_t& id, uint32_t& size);
    bool unserializeAttributeVersionOver1(uint32_t& id, uint32_t& size);
    int32_t readPlainAttributes(unsigned char* object, const SerializablePlainAttribute* plain,
                                uint32_t count) override;

    // Reads at offset, or at the cursor (advancing it) when offset is -1; false when the bytes do not lie
    // wholly inside the data. Integers arrive in the host's order.
    bool readBytes(void* destination, uint32_t count, int64_t offset = -1);
    bool readUInt16(uint16_t* destination, uint32_t count, int64_t offset = -1);
    bool readUInt32(uint32_t* destination, uint32_t count, int64_t offset = -1);
    bool readUInt64(uint64_t* destination, uint32_t count, int64_t offset = -1);
    // A u16 length and that many characters, cut at the first zero byte.
    bool readName(OMString& text, int64_t offset = -1);
    // The same in place: the characters in the data, and their count.
    bool readNameText(const char*& chars, uint32_t& length, int64_t offset = -1);
    // A u16 name id and its entry in the table, or null.
    const OMString* readClassName(int64_t offset = -1);
    const OMString* readCompName(int64_t offset = -1);
    const OMString* readLinkName(int64_t offset = -1);

private:
    friend class UnserializerForAttributesAdapter<BinaryUnserializer>;
    // The attribute reads (see UnserializerForAttributesAdapter); the name and the separator are not used.
    template <typename T>
    bool readValue(Id id, Name, T* value);
    bool readValue(Id id, Name, bool* value);
    bool readValue(Id id, Name, RhpBinary* value);
    template <typename T>
    bool readArray(Id id, Name, T* values, uint32_t capacity, const int*, char);
    template <typename Container>
    bool readList(Id id, Name, Container* values);

    // unserializeObject of an object whose class id (third version) the caller has read in place after its
    // size, with the name it gave.
    bool unserializeObject(Serializable& object, const OMString* peekedName, uint32_t peekedId);
    // Resolves offset -1 to the cursor; false when count bytes from there leave the data.
    bool claim(uint32_t count, int64_t offset, uint32_t& position)
    {
        const int64_t from = offset < 0 ? static_cast<int64_t>(uiPosition) : offset;
        if (pBuffer == nullptr || static_cast<uint64_t>(from) + count > uiSize) // (from is never negative)
            return false;
        position = static_cast<uint32_t>(from);
        if (offset < 0)
            uiPosition = position + count;
        return true;
    }
    template <typename U>
    bool readNative(U* destination, uint32_t count, int64_t offset);
    // One value at the cursor, which moves past it; false, the cursor unchanged, when the data ends before.
    template <typename U>
    bool readOne(U& value)
    {
        // (without data the size is 0, so no value fits)
        if (uint64_t{uiPosition} + sizeof(U) > uiSize)
            return false;
        std::memcpy(&value, pBuffer + uiPosition, sizeof(U));
        if (swapBytes)
            value = reverseByteOrder(value);
        uiPosition += static_cast<uint32_t>(sizeof(U));
        return true;
    }
    // The stored value of a fixed-width element or scalar (width 1, 2, 4 or 8) at position, host order.
    uint64_t readStored(uint32_t position, uint32_t width);
    // A 1-, 2- or 4-byte unsigned field at the cursor.
    bool readVariableWidth(uint32_t width, uint32_t& value);
    // The name of a composition or link record: by id (version 3) or inline.
    const OMString* readRecordName(OMString& storage, bool composition);
    // Reads a section's size field; end is where the section stops.
    bool readSectionEnd(const char* method, const Serializable& object, uint64_t& end);
    // True when the cursor ended exactly at the section's end; logged otherwise.
    bool checkSectionEnd(uint64_t end, const char* method, const Serializable& object);
    // A compositions or links section: its size, then per record its size, its name and its members up to the
    // record's end, each read by readMember(name, index in the record) (false ends the reading); then its end
    // checked.
    template <typename ReadMember>
    bool readSectionRecords(Serializable& object, bool compositions, const char* method, ReadMember readMember);
    // The class name of an object: the names table's entry (version 3) or storage, filled from the data. An
    // entry that an object of this document has shown to spell its class's name gives that name itself (the
    // same text at an address the class's own checks recognise). classId is the entry's id (version 3).
    const OMString* readObjectClassName(OMString& storage, int64_t offset, uint32_t& classId);
    template <typename T>
    bool readInteger(Id id, T* value, const char* typeText);
    template <typename T>
    bool readReal(Id id, T* value, const char* typeText);
    template <typename T>
    bool readText(Id id, T* value);
    template <typename T, typename Container>
    bool readContainer(Id id, Container* values);
    template <typename Container>
    bool readVariableElements(Id id, Container* values);
    void warn(const OMString& message);

    // An object's attributes are mostly asked for in the order they were written. While each one asked for is
    // the next in the section, it is read where it lies and the section is not indexed; the first one asked
    // for out of that order makes the whole section indexed (indexSection), as it is for the first format.
    struct Stream {
        bool active = false;
        // Indexing the section found it malformed: the object's read fails.
        bool failed = false;
        uint32_t start = 0;
        uint32_t cursor = 0;
        // The section's end, and where reading in place stops (the end, or the data's end before it).
        uint64_t end = 0;
        uint32_t limit = 0;
        const Serializable* object = nullptr;
    };
    // Where the attribute lies: the next one of the section in place, or through the index.
    bool locate(uint32_t id, uint32_t& offset, uint32_t& size);
    // The usual text header at the stream's cursor (defined in the source file, where the texts are read):
    // the next attribute has that one-byte id and a one-byte size (0x16), or none for an empty text (0x11),
    // and lies before the limit. Its value's place and size; the cursor stays.
    inline bool usualTextAtCursor(uint32_t id, uint32_t& offset, uint32_t& size) const;
    // The attribute at the stream's cursor, when it has that id and lies wholly before the limit: its value's
    // place and size, and where the next one starts.
    bool peekStream(uint32_t id, uint32_t& offset, uint32_t& size, uint32_t& next);
    // Indexes the rest of the attributes: the whole section, from its start.
    void leaveStream();
    // Indexes every attribute of the section [start, end) (the cursor ends at end); false, logged, when the
    // section is malformed.
    bool indexSection(uint32_t start, uint64_t end, const Serializable& object);

    bool hostIsBigEndian = false;
    bool result = true;
    bool swapBytes = false;
    bool classNameOnly = false;
    OMString unserializedClassName;
    int formatVersion = 0;
    uint32_t nesting = 0;
    // By class id of this document (the first kConfirmedClassIds ids): the class name that an object read
    // showed the entry to spell, or null. (Class names are lasting texts: a class's table or a constant of its
    // own.)
    static constexpr uint32_t kConfirmedClassIds = 64;
    const OMString* confirmedClassNames[kConfirmedClassIds] = {};
    // Whether each confirmed name is a lasting text (see Serializable::classNameLasts): only those are kept
    // for the next form with the same names tables.
    bool confirmedNameLasts[kConfirmedClassIds] = {};
    // The names tables are the thread's last ones (see unserializeNamesTables).
    bool tablesAreLast = false;
    Stream stream;
};

extern template class UnserializerForAttributesAdapter<BinaryUnserializer>;
