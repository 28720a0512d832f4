/*
 * Rebuilds a tree of objects from a form in memory, of version 1 to 3 and either byte order, both
 * told by the magic number. A cursor moves through the data, and where it ends after an object or
 * a section is compared with the size stored in front. From version 2 on, an object's attributes
 * are read at the cursor while its rows ask in the stored order; after a miss the section is
 * indexed by id and searched. Links are noted during the walk and set once the tree is complete.
 */
#include "serialization/binary/BinaryUnserializer.h"

#include "serialization/InputExcerpt.h"
#include "base/VString.h"
#include "serialization/binary/BinarySerializer.h"
#include "base/ByteOrder.h"
#include "serialization/DummySerializable.h"
#include "base/RhpBinary.h"
#include "serialization/Serializable.h"
#include "serialization/SerializablePlainAttribute.h"
#include "serialization/SerializablePlainSpan.h"
#include "utilities/TimeValue.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

namespace {

const char* const kBinaryUnserializerUnit = "BinaryUnserializer";
const char* const kInto = " while unserialize into class ";

uint32_t swap32(uint32_t v)
{
    return reverseByteOrder(v);
}

// The names tables of the last form read on this thread whose names were all interned: their bytes (the
// three tables with their size fields), the names, and by class id the lasting class names that objects of
// forms with these tables showed the entries to spell. Tables of more bytes than this are not kept.
constexpr uint32_t kMaxKeptNamesTables = 64 * 1024;
// Empty bytes mean that nothing is kept. confirmed runs parallel to the class names and holds null
// where no lasting name was confirmed.
struct LastNamesTables {
    std::vector<uint8_t> bytes;
    std::vector<const OMString*> names[3];
    std::vector<const OMString*> confirmed;
};

LastNamesTables& lastNamesTables()
{
    // One entry per thread needs no lock. The TLS model is that of the writer's tables and gives
    // the same direct access.
    static thread_local LastNamesTables last __attribute__((tls_model("initial-exec")));
    return last;
}

// The unsigned value stored at `at`, in the host's order.
template <typename U>
inline U loadStored(const uint8_t* at, bool swap)
{
    U value;
    // The data may be unaligned at this point, so the value is copied out and not read through a
    // cast pointer.
    std::memcpy(&value, at, sizeof(U));
    return swap ? reverseByteOrder(value) : value;
}

// The plain number of n bytes (1, 2, 4 or 8) stored at `at`, in the host's order.
inline uint64_t loadPlain(const uint8_t* at, uint32_t n, bool swap)
{
    // The default branch stands for 8, so a width other than 1, 2, 4 and 8 must not come here: 8
    // bytes would be read for it.
    switch (n) {
    case 1:
        return at[0];
    case 2:
        return loadStored<uint16_t>(at, swap);
    case 4:
        return loadStored<uint32_t>(at, swap);
    default:
        return loadStored<uint64_t>(at, swap);
    }
}

} // namespace

// Reports and does nothing more: the caller decides whether the attribute is refused or, as in
// readArray, shortened.
void BinaryUnserializer::warn(const OMString& message)
{
    KLOG(WARNING, kBinaryUnserializerUnit, "unserializeAttribute", message);
}

// ---------------------------------------------------------------------------------------------------------
// Whole reads

bool BinaryUnserializer::unserialize(const char* data, uint32_t size, Serializable& root)
{
    // State is reset before the read and dropped after it, whether it succeeds or not, so one
    // unserializer can take several forms in turn.
    result = true;
    if (!initBuffer(reinterpret_cast<const uint8_t*>(data), size)) {
        result = false;
        return false;
    }
    LinksMngtForUnserialization::clear();
    NamesTablesForBinaryUnserialization::clear();
    clearAttributes();
    // These pointers come from objects of the previous form and may be dead by now, and a class id
    // means another name in another form. Both arrays must be empty before the first lookup.
    std::fill(std::begin(confirmedClassNames), std::end(confirmedClassNames), nullptr);
    std::fill(std::begin(confirmedNameLasts), std::end(confirmedNameLasts), false);
    // Set by unserializeNamesTables when the tables kept for the thread are those of this form.
    tablesAreLast = false;
    nesting = 0;
    // (a form reads its dates within microseconds: the zone is looked up once for all of them)
    const TimeValue::ZoneHold zone;
    result = unserializeMainObject(root) && result;
    if (tablesAreLast) {
        // The lasting names confirmed here hold for the next form with the same tables.
        std::vector<const OMString*>& kept = lastNamesTables().confirmed;
        // Capped twice: by the fixed size of the arrays and by the number of class names in this
        // form.
        const std::size_t count = std::min<std::size_t>(kConfirmedClassIds, getNames(CLASS_NAMES).size());
        kept.resize(count);
        // A name that does not outlive its object becomes null here; if it were kept, the next
        // form on this thread would follow a dangling pointer.
        for (std::size_t id = 0; id < count; ++id)
            kept[id] = confirmedNameLasts[id] ? confirmedClassNames[id] : nullptr;
    }
    // Has to come after the block above, which still needs the number of class names.
    LinksMngtForUnserialization::clear();
    NamesTablesForBinaryUnserialization::clear();
    clearAttributes();
    releaseBuffer();
    return result;
}

// Runs a normal read with classNameOnly set, so that unserializeObject stops behind the root's
// class name and reads no attribute into the placeholder. className is changed on success alone.
bool BinaryUnserializer::unserializeClassName(const char* data, uint32_t size, OMString& className)
{
    classNameOnly = true;
    unserializedClassName.clear();
    DummySerializable placeholder;
    const bool ok = unserialize(data, size, placeholder);
    if (ok)
        className = unserializedClassName;
    // Reset on both outcomes, otherwise the next full read would stop at the class name as well.
    classNameOnly = false;
    return ok;
}

bool BinaryUnserializer::unserializeMainObject(Serializable& root)
{
    hostIsBigEndian = isBigEndianHost();
    // The magic number is read as it lies in the data, so no swap may be left over from a former
    // form.
    swapBytes = false;
    formatVersion = 0;
    uint32_t magic = 0;
    if (!readOne(magic)) {
        KLOG(ERROR, kBinaryUnserializerUnit, "unserializeMainObject",
             OMString("Magic number not found") + kInto + root.getClassName());
        return false;
    }
    // A direct match means that the form is in the host's order; a match of the reversed number
    // turns on swapBytes for the rest of the read. On a little-endian host a big-endian form of
    // version 3 begins with 85 AD CB 9A, which loads as 0x9ACBAD85, the reverse of kMagicVersion3.
    switch (magic) {
    case BinarySerializer::kMagicVersion1:
        formatVersion = 1;
        break;
    case BinarySerializer::kMagicVersion2:
        formatVersion = 2;
        break;
    case BinarySerializer::kMagicVersion3:
        formatVersion = 3;
        break;
    default:
        if (magic == swap32(BinarySerializer::kMagicVersion1))
            formatVersion = 1;
        else if (magic == swap32(BinarySerializer::kMagicVersion2))
            formatVersion = 2;
        else if (magic == swap32(BinarySerializer::kMagicVersion3))
            formatVersion = 3;
        swapBytes = formatVersion != 0;
        break;
    }
    if (formatVersion == 0) {
        KLOG(ERROR, kBinaryUnserializerUnit, "unserializeMainObject",
             OMString("Incorrect magic number found") + kInto + root.getClassName());
        return false;
    }
    // The earlier versions spell names out where they are used and have no tables.
    if (formatVersion == 3 && !unserializeNamesTables())
        return false;

    uint32_t linkId = kNoLinkId;
    if (!readOne(linkId)) {
        KLOG(ERROR, kBinaryUnserializerUnit, "unserializeMainObject",
             OMString("Link if of main object not found") + kInto + root.getClassName());
        return false;
    }
    // The root is registered before its content is read, so that links inside the tree can refer
    // to it by this id.
    if (!registerObject(linkId, &root)) {
        KLOG(ERROR, kBinaryUnserializerUnit, "unserializeMainObject",
             OMString("Failed to register link id of main object") + kInto + root.getClassName());
        return false;
    }
    // The readers leave a member alone when its attribute is missing from the form, so this reset
    // decides what such a member holds.
    root.resetToDefault();
    bool ok = unserializeObject(root);
    if (ok) {
        // A link can point to an object read after it, so links are set when the whole tree is
        // there. The done callbacks run if that succeeded.
        ok = callSetLinkCallbacks();
        if (ok)
            callIsDoneCallbacks();
    }
    return ok;
}

// Jumps over the root record by its size, reads the three tables behind it and puts the cursor
// back, because the records refer to names by id and cannot be read without the tables.
bool BinaryUnserializer::unserializeNamesTables()
{
    uint32_t mainSize = 0;
    if (!readOne(mainSize)) {
        KLOG(ERROR, kBinaryUnserializerUnit, "unserializeNamesTables", "Position of names tables not found");
        return false;
    }
    // The test is >= because at least one byte must follow the main part. The 64-bit sum cannot
    // wrap on a huge stored size. With the cursor at 8 and a size of 22, the tables start at 30.
    if (static_cast<uint64_t>(uiPosition) + mainSize >= uiSize) {
        KLOG(ERROR, kBinaryUnserializerUnit, "unserializeNamesTables", "Incorect position of names tables");
        return false;
    }
    const uint32_t rootStart = uiPosition;
    uiPosition += mainSize;
    // Forms of one kind of tree carry the same tables: the bytes of the last tables read on this thread, when
    // the data holds them here, give the same names without reading them again.
    LastNamesTables& last = lastNamesTables();
    const uint32_t tablesStart = uiPosition;
    // The size test comes first and keeps memcmp inside the data. The compared bytes include the
    // size fields, so a match covers the extent of the tables as well as their names.
    if (!last.bytes.empty() && last.bytes.size() <= uiSize - tablesStart
        && std::memcmp(pBuffer + tablesStart, last.bytes.data(), last.bytes.size()) == 0) {
        for (const Table table : {CLASS_NAMES, COMPOSITION_NAMES, LINK_NAMES})
            setNames(table, last.names[table]);
        // With these preset, unserializeObject can recognise an object's own name by address and
        // compare no text, even for the first object of a class in this form.
        for (uint32_t id = 0; id < kConfirmedClassIds && id < last.confirmed.size(); ++id) {
            confirmedClassNames[id] = last.confirmed[id];
            confirmedNameLasts[id] = last.confirmed[id] != nullptr;
        }
        tablesAreLast = true;
        uiPosition = rootStart;
        return true;
    }
    for (const Table table : {CLASS_NAMES, COMPOSITION_NAMES, LINK_NAMES}) {
        uint32_t tableSize = 0;
        if (!readOne(tableSize)) {
            KLOG(ERROR, kBinaryUnserializerUnit, "unserializeNamesTables", "Table size not found");
            return false;
        }
        // A table is a run of names without a count and ends where its size says. The sum is in 64
        // bits, so that a large size cannot wrap to a place before the cursor.
        const uint64_t end = static_cast<uint64_t>(uiPosition) + tableSize;
        while (uiPosition < end) {
            const char* chars = nullptr;
            uint32_t length = 0;
            if (!readNameText(chars, length)) {
                KLOG(ERROR, kBinaryUnserializerUnit, "unserializeNamesTables", "Name not found");
                return false;
            }
            addName(table, chars, length);
        }
        // A last name that is longer than the rest of the table carries the cursor past end, which
        // is refused here.
        if (uiPosition != end) {
            KLOG(ERROR, kBinaryUnserializerUnit, "unserializeNamesTables",
                 "Number of parsed bytes is not coherent with declared table size");
            return false;
        }
    }
    // A name that is not interned would not outlast this read, so such tables are not kept. Tables
    // left out here are still used for this form, and the older entry stays in place.
    if (allNamesInterned() && uiPosition - tablesStart <= kMaxKeptNamesTables) {
        last.bytes.assign(pBuffer + tablesStart, pBuffer + uiPosition);
        for (const Table table : {CLASS_NAMES, COMPOSITION_NAMES, LINK_NAMES})
            last.names[table] = getNames(table);
        // The confirmations belong to the ids of the replaced tables, where the same id may mean
        // another class.
        last.confirmed.clear();
        tablesAreLast = true;
    }
    uiPosition = rootStart;
    return true;
}

// Gives the class name at the cursor for a negative offset, or at the given place without moving
// the cursor. In version 3 it is a 2-byte id looked up in the tables; in the earlier ones it is
// text copied into storage, which must then outlive the returned pointer. classId stays UINT32_MAX
// for such text, and unserializeObject notes no confirmation for it.
const OMString* BinaryUnserializer::readObjectClassName(OMString& storage, int64_t offset, uint32_t& classId)
{
    classId = UINT32_MAX;
    if (formatVersion != 3)
        return readName(storage, offset) ? &storage : nullptr;
    uint16_t id = 0;
    if (offset < 0) {
        if (!readOne(id))
            return nullptr;
    } else {
        // (peeked: the cursor stays)
        uint32_t position = 0;
        if (!claim(2, offset, position))
            return nullptr;
        std::memcpy(&id, pBuffer + position, 2);
        if (swapBytes)
            id = reverseByteOrder(id);
    }
    classId = id;
    // A confirmed name is one that an object of this class returned as its own, so the comparison
    // by address in unserializeObject can succeed.
    if (id < kConfirmedClassIds && confirmedClassNames[id] != nullptr)
        return confirmedClassNames[id];
    return getClassName(id);
}

bool BinaryUnserializer::unserializeObject(Serializable& object)
{
    return unserializeObject(object, nullptr, UINT32_MAX);
}

// Reads the size, the class name and the three sections of an object in the stored order. The
// composition reader passes peekedName when it has already looked up the version 3 class id; null
// means that the name is still to be read. A false return makes the enclosing objects fail too.
bool BinaryUnserializer::unserializeObject(Serializable& object, const OMString* peekedName, uint32_t peekedId)
{
    uint32_t objectSize = 0;
    if (!readOne(objectSize)) {
        KLOG_COLD(ERROR, kBinaryUnserializerUnit, "unserializeObject",
                  OMString("Object size not found") + kInto + object.getClassName());
        return false;
    }
    // The object size counts from here, class name included: in version 3 an object with three
    // empty sections has 2 + 4 + 4 + 4 = 14.
    const uint32_t start = uiPosition;
    OMString storedName;
    uint32_t classId = peekedId;
    const OMString* found = peekedName;
    if (found != nullptr)
        uiPosition += 2; // (the class id, which the caller read in place)
    else
        found = readObjectClassName(storedName, -1, classId);
    if (found == nullptr) {
        KLOG_COLD(ERROR, kBinaryUnserializerUnit, "unserializeObject",
                  OMString("Class name not found") + kInto + object.getClassName());
        return false;
    }
    const OMString& className = *found;
    // Set by unserializeClassName: the sections stay unread, and so no end is checked.
    if (classNameOnly) {
        unserializedClassName = className;
        return true;
    }
    const OMString& ownName = object.getClassName();
    // The same address means the same name. The text is compared when the addresses differ, and a
    // match is noted under the class id for the objects that follow.
    if (&className != &ownName) {
        if (className != ownName) {
            KLOG_COLD(ERROR, kBinaryUnserializerUnit, "unserializeObject",
                      "Class name of serialized object is different than persistent item : "
                          + InputExcerpt::of(className) + " != " + ownName);
            return false;
        }
        // Larger ids are not noted, and their objects go on being compared by text.
        if (classId < kConfirmedClassIds) {
            confirmedClassNames[classId] = &ownName;
            confirmedNameLasts[classId] = object.classNameLasts(ownName);
        }
    }
    // (most objects hold no composition, and most no link: an empty section, whose size field is 0 in either
    // byte order, is stepped over here as its reader would)
    const auto emptySectionNext = [this] {
        // The sum is in 64 bits, as a cursor near the 32-bit limit plus 4 would wrap.
        if (pBuffer == nullptr || uint64_t{uiPosition} + 4 > uiSize)
            return false;
        uint32_t size;
        std::memcpy(&size, pBuffer + uiPosition, 4);
        if (size != 0)
            return false;
        uiPosition += 4;
        return true;
    };
    // The operands run from left to right, so the sections are read in stored order and the first
    // failure stops the rest. Attributes have no shortcut: an empty section still goes through the
    // object's unserializeAttributes.
    if (!unserializeSectionAttributes(object) || !(emptySectionNext() || unserializeSectionCompositions(object))
        || !(emptySectionNext() || unserializeSectionLinks(object)))
        return false;
    // Compared exactly: bytes left over and bytes read too far both mean that the sections do not
    // add up to the object size.
    if (static_cast<uint64_t>(uiPosition) != static_cast<uint64_t>(start) + objectSize) {
        KLOG_COLD(ERROR, kBinaryUnserializerUnit, "unserializeObject",
                  OMString("Number of parsed bytes is not coherent with declared object size") + kInto
                      + object.getClassName());
        return false;
    }
    return true;
}

// Reads the attributes in one of two ways. A version 1 section is indexed first, and the object's
// rows are answered from the index. Otherwise the rows are answered from a stream over the
// section, and the index is built when a row asks out of turn or something is left at the end.
// Both ways finish with the cursor at the section's end, or the read fails.
bool BinaryUnserializer::unserializeSectionAttributes(Serializable& object)
{
    uint64_t end = 0;
    if (!readSectionEnd("unserializeSectionAttributes", object, end))
        return false;
    // (The attribute locations are empty here: cleared when the form's read starts, and left so by each section
    // read before, which indexes only through indexSection, itself clearing first, and clears at its end.)
    const uint32_t start = uiPosition;
    // Version 1 records start with their size and not with a kind byte, so peekStream could not
    // decode them.
    if (formatVersion == 1 || pBuffer == nullptr) {
        if (!indexSection(start, end, object))
            return false;
        object.unserializeAttributes(*this);
    } else {
        stream.active = true;
        stream.failed = false;
        stream.start = start;
        stream.cursor = start;
        stream.end = end;
        // end is what the form declares; limit also respects how much data there is, and reads in
        // place stop at it.
        stream.limit = static_cast<uint32_t>(std::min<uint64_t>(end, uiSize));
        stream.object = &object;
        object.unserializeAttributes(*this);
        // Read in place up to the section's end: the cursor ends there. Otherwise attributes that no row asked
        // for (or a section that ends elsewhere) are checked as any others, and the cursor ends where the
        // index of the section left it.
        const bool inPlaceToTheEnd = stream.active && stream.cursor == end;
        if (stream.active && !inPlaceToTheEnd)
            leaveStream();
        stream.active = false;
        stream.object = nullptr;
        // The rows cannot report a malformed section themselves, so the flag set by leaveStream is
        // turned into a failure here.
        if (stream.failed) {
            clearAttributes();
            return false;
        }
        if (inPlaceToTheEnd) {
            // Nothing was indexed: the attribute locations are still empty.
            uiPosition = static_cast<uint32_t>(end);
            return checkSectionEnd(end, "unserializeSectionAttributes", object);
        }
    }
    clearAttributes();
    return checkSectionEnd(end, "unserializeSectionAttributes", object);
}

// Notes the place and size of each attribute between start and end and leaves the cursor behind
// the last one. The quick pass takes the simple headers, and the loop goes on where it stopped, so
// one unusual header hands over the rest of the section. On failure the index is emptied, so that
// a half-read section is not searched.
bool BinaryUnserializer::indexSection(uint32_t start, uint64_t end, const Serializable& object)
{
    clearAttributes();
    uiPosition = start;
    if (formatVersion != 1 && pBuffer != nullptr)
        indexUsualAttributes(end, object);
    while (uiPosition < end) {
        uint32_t id = 0;
        uint32_t size = 0;
        const bool head = formatVersion == 1 ? unserializeAttributeVersion1(id, size)
                                             : unserializeAttributeVersionOver1(id, size);
        if (!head) {
            clearAttributes();
            return false;
        }
        // Measured against the data, not the section: an attribute that overruns just the section
        // puts the cursor past end, and checkSectionEnd refuses that.
        if (size > remaining()) {
            KLOG(ERROR, kBinaryUnserializerUnit, "unserializeSectionAttributes",
                 OMString::format("Attribute value of %u bytes exceeds the data, NameId=%u", size, id) + kInto
                     + object.getClassName());
            clearAttributes();
            return false;
        }
        // A repeated id is reported and the reading goes on; the value is stepped over either way.
        if (!addAttributeLocation(id, uiPosition, size)) {
            KLOG(WARNING, kBinaryUnserializerUnit, "unserializeSectionAttributes",
                 OMString::format("Duplicated attribute name id %u", id) + kInto + object.getClassName());
        }
        uiPosition += size;
    }
    return true;
}

// Changes from reading in place to the index. It goes back to the section's start, so attributes
// already read are indexed too and can be asked for again. With active cleared, later rows are
// answered by getAttributeLocation.
void BinaryUnserializer::leaveStream()
{
    stream.active = false;
    if (!indexSection(stream.start, stream.end, *stream.object))
        stream.failed = true;
}

// Recognises two headers with a one-byte id: 0x16, where a size byte follows, and 0x11, an empty
// value. For id 5 and the text abc the bytes are 16 05 03 61 62 63, so offset becomes cursor + 3
// and size 3. The cursor does not move, and the outputs are set on success alone.
inline bool BinaryUnserializer::usualTextAtCursor(uint32_t id, uint32_t& offset, uint32_t& size) const
{
    const uint32_t cursor = stream.cursor;
    const uint32_t limit = stream.limit;
    if (cursor >= limit)
        return false;
    const uint8_t header = pBuffer[cursor];
    if (header != 0x16u && header != 0x11u)
        return false;
    const uint32_t headerSize = header == 0x16u ? 3u : 2u;
    // An id above 255 cannot equal the single byte, so the test fails for it as it should for a
    // header with a one-byte id.
    if (limit - cursor < headerSize || pBuffer[cursor + 1] != id)
        return false;
    const uint32_t valueSize = header == 0x16u ? pBuffer[cursor + 2] : 0u;
    // The test above has shown that limit - cursor is at least headerSize, so this difference
    // cannot wrap.
    if (valueSize > limit - cursor - headerSize)
        return false;
    offset = cursor + headerSize;
    size = valueSize;
    return true;
}

// Decodes the attribute at the cursor and succeeds if it has the id asked for and lies wholly
// before the limit; next is the position behind its value. Nothing is moved or logged: after a
// miss locate turns to the index, whose building reports a malformed header.
bool BinaryUnserializer::peekStream(uint32_t id, uint32_t& offset, uint32_t& size, uint32_t& next)
{
    // High nibble of the header: width of the id (codes 1, 2, 3). Low nibble: a fixed value size (codes 1 to
    // 5) or the width of a size field after the id (codes 6, 7, 8).
    static const uint8_t idWidths[16] = {0, 1, 2, 4};
    static const uint8_t fixedSizes[16] = {0, 0, 1, 2, 4, 8};
    static const uint8_t sizeWidths[16] = {0, 0, 0, 0, 0, 0, 1, 2, 4};
    const uint32_t cursor = stream.cursor;
    const uint32_t limit = stream.limit;
    if (cursor >= limit)
        return false;
    const uint8_t header = pBuffer[cursor];
    if (header == 0x16u || header == 0x11u) {
        if (!usualTextAtCursor(id, offset, size))
            return false;
        next = offset + size;
        return true;
    }
    const uint32_t idWidth = idWidths[header >> 4];
    const uint32_t sizeCode = header & 0x0Fu;
    const uint32_t sizeWidth = sizeWidths[sizeCode];
    // Nibbles that are not listed have width 0 in the tables. cursor < limit was tested, so limit
    // - cursor - 1 cannot wrap. Header 0x27 needs 2 + 2 more bytes, an id and a size of two bytes
    // each.
    if (idWidth == 0 || sizeCode == 0 || sizeCode > 8 || limit - cursor - 1 < idWidth + sizeWidth)
        return false;
    uint32_t at = cursor + 1;
    if (static_cast<uint32_t>(readStored(at, idWidth)) != id)
        return false;
    at += idWidth;
    uint32_t valueSize = fixedSizes[sizeCode];
    if (sizeWidth != 0) {
        valueSize = static_cast<uint32_t>(readStored(at, sizeWidth));
        at += sizeWidth;
    }
    // The header was shown to fit, so at is not past limit and the difference is right.
    if (valueSize > limit - at)
        return false;
    offset = at;
    size = valueSize;
    next = at + valueSize;
    return true;
}

// Finds the place of an attribute's value for the readers below. While the stream is active, the
// next attribute is tried first, and a miss ends the stream for this section. With 1, 2, 3 stored
// and rows asking for 1 and 3, the second request meets 2, the section is indexed, and 3 comes
// from the index. An attribute absent from the form causes the same change.
bool BinaryUnserializer::locate(uint32_t id, uint32_t& offset, uint32_t& size)
{
    if (stream.active) {
        uint32_t next = 0;
        if (peekStream(id, offset, size, next)) {
            stream.cursor = next;
            return true;
        }
        leaveStream();
    }
    // A malformed section has no index: nothing more is read from it (its object's read fails).
    if (stream.failed)
        return false;
    return getAttributeLocation(id, offset, size);
}

void BinaryUnserializer::indexUsualAttributes(uint64_t end, const Serializable& object)
{
    // The cursor and the data in locals: the slots written below could otherwise be taken for them.
    static const uint8_t fixedSizes[16] = {0, 0, 1, 2, 4, 8};
    const uint8_t* const data = pBuffer;
    const uint32_t total = uiSize;
    const uint32_t stop = static_cast<uint32_t>(std::min<uint64_t>(end, total));
    uint32_t position = uiPosition;
    while (position < stop && total - position >= 2) {
        const uint8_t header = data[position];
        // Subtracting 1 as unsigned tests both ends at once: codes 1 to 5 become 0 to 4, while
        // code 0 wraps to a huge number and fails like 6 and above.
        if ((header >> 4) != 1 || (header & 0x0Fu) - 1u >= 5u)
            break;
        const uint32_t id = data[position + 1];
        const uint32_t size = fixedSizes[header & 0x0Fu];
        // position has not moved yet, so an attribute that does not fit is left, header included,
        // to the loop in indexSection, which reports it.
        if (size > total - position - 2)
            break;
        position += 2;
        if (!addAttributeLocation(id, position, size)) {
            KLOG(WARNING, kBinaryUnserializerUnit, "unserializeSectionAttributes",
                 OMString::format("Duplicated attribute name id %u", id) + kInto + object.getClassName());
        }
        position += size;
    }
    uiPosition = position;
}

// Version 1 stores a 4-byte record size, a 2-byte id and the value. The record size includes the
// id, so 6 means a value of 4 bytes.
bool BinaryUnserializer::unserializeAttributeVersion1(uint32_t& id, uint32_t& size)
{
    uint32_t recordSize = 0;
    if (!readOne(recordSize)) {
        KLOG(ERROR, kBinaryUnserializerUnit, "unserializeAttributeVersion1", "Attribute size not found");
        return false;
    }
    // Without this test recordSize - 2 would wrap to a size of about 4 billion.
    if (recordSize < 2) {
        KLOG(ERROR, kBinaryUnserializerUnit, "unserializeAttributeVersion1", "Attribute size is not coherent (< 2)");
        return false;
    }
    uint16_t id16 = 0;
    if (!readUInt16(&id16, 1)) {
        KLOG(ERROR, kBinaryUnserializerUnit, "unserializeAttributeVersion1", "Attribute name id not found");
        return false;
    }
    id = id16;
    size = recordSize - 2;
    return true;
}

// Reads the kind byte, the id and, for codes 6 to 8, the size field, and leaves the cursor at the
// value. Unlike peekStream it moves the cursor and logs what it cannot decode. Header 0x27 takes a
// 2-byte id and a 2-byte size from the data; 0x14 takes a 1-byte id, and the size 4 comes from the
// table.
bool BinaryUnserializer::unserializeAttributeVersionOver1(uint32_t& id, uint32_t& size)
{
    if (pBuffer == nullptr || uiPosition >= uiSize) {
        KLOG(ERROR, kBinaryUnserializerUnit, "unserializeAttributeVersionOver1", "Attribute type not found");
        return false;
    }
    const uint8_t header = pBuffer[uiPosition++];
    // High nibble: width of the id (codes 1, 2, 3). Low nibble: a fixed value size (codes 1 to 5) or the width
    // of a size field that follows the id (codes 6, 7, 8).
    static const uint32_t idWidths[16] = {0, 1, 2, 4};
    static const uint32_t fixedSizes[16] = {0, 0, 1, 2, 4, 8};
    static const uint32_t sizeWidths[16] = {0, 0, 0, 0, 0, 0, 1, 2, 4};
    const uint32_t idWidth = idWidths[header >> 4];
    const uint32_t sizeCode = header & 0x0Fu;
    if (idWidth == 0) {
        KLOG(ERROR, kBinaryUnserializerUnit, "unserializeAttributeVersionOver1", "Unknown attribute type");
        return false;
    }
    if (!readVariableWidth(idWidth, id)) {
        KLOG(ERROR, kBinaryUnserializerUnit, "unserializeAttributeVersionOver1", "Attribute name id not found");
        return false;
    }
    if (sizeCode == 0 || sizeCode > 8) {
        KLOG(ERROR, kBinaryUnserializerUnit, "unserializeAttributeVersionOver1", "Unknown attribute type");
        return false;
    }
    // For codes 6 to 8 this gives 0, which the size field then replaces.
    size = fixedSizes[sizeCode];
    if (sizeWidths[sizeCode] != 0 && !readVariableWidth(sizeWidths[sizeCode], size)) {
        KLOG(ERROR, kBinaryUnserializerUnit, "unserializeAttributeVersionOver1", "Attribute size not found");
        return false;
    }
    return true;
}

bool BinaryUnserializer::readVariableWidth(uint32_t width, uint32_t& value)
{
    // min keeps the difference from wrapping should the cursor lie past the end of the data.
    if (pBuffer == nullptr || width > uiSize - std::min(uiPosition, uiSize))
        return false;
    value = static_cast<uint32_t>(readStored(uiPosition, width));
    uiPosition += width;
    return true;
}

// Inlined into each section's reader: a call more per object shows in the reading of a whole tree.
template <typename ReadMember>
__attribute__((always_inline)) inline bool BinaryUnserializer::readSectionRecords(Serializable& object,
                                                                                  bool compositions, const char* method,
                                                                                  ReadMember readMember)
{
    // One loop serves compositions and links, which differ in the table of names, the wording of
    // the messages and what readMember reads. readMember must take its bytes at the cursor and
    // move it, since the inner loop runs until the record's end is reached.
    uint64_t end = 0;
    if (!readSectionEnd(method, object, end))
        return false;
    const char* const record = compositions ? "Composition" : "Link";
    while (uiPosition < end) {
        uint32_t recordSize = 0;
        if (!readOne(recordSize)) {
            KLOG_COLD(ERROR, kBinaryUnserializerUnit, method,
                      OMString(record) + " size not found" + kInto + object.getClassName());
            return false;
        }
        // Computed before the name is read, because the record size includes it: a version 3 link
        // record with two targets has 2 + 4 + 4 = 10.
        const uint64_t recordEnd = static_cast<uint64_t>(uiPosition) + recordSize;
        OMString storedName;
        const OMString* name = readRecordName(storedName, compositions);
        if (name == nullptr) {
            KLOG_COLD(ERROR, kBinaryUnserializerUnit, method,
                      OMString(record) + " name not found" + kInto + object.getClassName());
            return false;
        }
        // No count is stored. index is the member's position in the record and starts again at 0
        // with the next one; a record that holds a name alone runs the loop zero times.
        for (unsigned index = 0; uiPosition < recordEnd; ++index)
            if (!readMember(*name, index))
                return false;
    }
    return checkSectionEnd(end, method, object);
}

bool BinaryUnserializer::unserializeSectionCompositions(Serializable& object)
{
    // Reads one member: its link id, then its object. The parent is asked for the object to read
    // into, and toBeFilled tells that it is still owned here until unserializeFillMap takes it.
    // That is why the failing paths below delete such a member and leave the others to the parent.
    const auto readMember = [this, &object](const OMString& compName, unsigned index) {
        uint32_t linkId = kNoLinkId;
        if (!readOne(linkId)) {
            KLOG_COLD(ERROR, kBinaryUnserializerUnit, "unserializeSectionCompositions",
                      OMString("Link if of object not found") + kInto + object.getClassName());
            return false;
        }
        OMString storedClassName;
        uint32_t classId = UINT32_MAX;
        // The cursor stands at the object size, and the class name follows 4 bytes later. It is
        // peeked because the parent needs it to supply an object, while unserializeObject still
        // has to read the size in front of it.
        const OMString* foundClassName = readObjectClassName(storedClassName, static_cast<int64_t>(uiPosition) + 4,
                                                             classId);
        if (foundClassName == nullptr) {
            KLOG_COLD(ERROR, kBinaryUnserializerUnit, "unserializeSectionCompositions",
                      OMString("Class name not found") + kInto + object.getClassName());
            return false;
        }
        const OMString& className = *foundClassName;
        bool toBeFilled = false;
        Serializable* member = object.unserializeGetCompositionPointer(compName, className, index, toBeFilled);
        if (member == nullptr) {
            KLOG_COLD(ERROR, kBinaryUnserializerUnit, "unserializeSectionCompositions",
                      "Refused object of type " + InputExcerpt::of(className) + kInto + object.getClassName());
            // A refused type does not fail the form: its object is stepped over by its size, and
            // the next member is read.
            if (!unserializeFlushNextObject()) {
                KLOG_COLD(ERROR, kBinaryUnserializerUnit, "unserializeSectionCompositions",
                          OMString("Failed to parse dummy data") + kInto + object.getClassName());
                return false;
            }
            return true;
        }
        // Taken before the member is registered, so that forgetSince(before) covers the member
        // itself along with what is registered inside it.
        const Mark before = mark();
        // When the id is refused the member was not registered, so it can be deleted without
        // forgetSince.
        if (!registerObject(linkId, member)) {
            if (toBeFilled)
                delete member;
            KLOG_COLD(ERROR, kBinaryUnserializerUnit, "unserializeSectionCompositions",
                      OMString::format("Duplicated composition, failed to register LinkId=%u", linkId)
                          + " of composition " + InputExcerpt::of(compName) + kInto + object.getClassName());
            return false;
        }
        // Nested objects recurse through this function, so the limit bounds the stack that a
        // deeply nested form can use.
        if (nesting >= kMaxNesting) {
            forgetSince(before);
            if (toBeFilled)
                delete member;
            KLOG_COLD(ERROR, kBinaryUnserializerUnit, "unserializeSectionCompositions",
                      OMString("Composition nesting too deep") + kInto + object.getClassName());
            return false;
        }
        ++nesting;
        // In the third version the class id was read in place above: its name is not looked up again.
        const bool read = formatVersion == 3 ? unserializeObject(*member, &className, classId)
                                             : unserializeObject(*member);
        --nesting;
        if (!read) {
            if (toBeFilled) {
                // Has to come before the delete: what was noted for the member or its content
                // would otherwise point to freed memory when the links are set.
                forgetSince(before);
                delete member;
            }
            return false;
        }
        // A refusal by the map is a warning and no failure: the object was read to its end, so the
        // cursor is right for the members that follow.
        if (toBeFilled && !object.unserializeFillMap(compName, member)) {
            KLOG_COLD(WARNING, kBinaryUnserializerUnit, "unserializeSectionCompositions",
                      "Object of map " + InputExcerpt::of(compName) + " has been refused, object deleted" + kInto
                          + object.getClassName());
            forgetSince(before);
            delete member;
        }
        return true;
    };
    return readSectionRecords(object, true, "unserializeSectionCompositions", readMember);
}

// Version 3 stores an id, looked up in the table for the record's kind. The earlier versions store
// the text, which goes into storage, so storage must live as long as the pointer is used.
const OMString* BinaryUnserializer::readRecordName(OMString& storage, bool composition)
{
    if (formatVersion != 3)
        return readName(storage) ? &storage : nullptr;
    return composition ? readCompName() : readLinkName();
}

// Gives the section's end as a position, in 64 bits because a large size could carry it past 32.
// It is not compared with the data here; the reads inside the section make their own bounds tests.
bool BinaryUnserializer::readSectionEnd(const char* method, const Serializable& object, uint64_t& end)
{
    // (the reports out of line: each object reads three sections)
    uint32_t sectionSize = 0;
    if (__builtin_expect(!readOne(sectionSize), 0)) {
        KLOG_COLD(ERROR, kBinaryUnserializerUnit, method,
                  OMString("Section size not found") + kInto + object.getClassName());
        return false;
    }
    end = static_cast<uint64_t>(uiPosition) + sectionSize;
    return true;
}

// Stopping short and running over are both refused, so a wrong size does not shift the reading of
// what comes next.
bool BinaryUnserializer::checkSectionEnd(uint64_t end, const char* method, const Serializable& object)
{
    if (__builtin_expect(uiPosition == end, 1))
        return true;
    KLOG_COLD(ERROR, kBinaryUnserializerUnit, method,
              OMString("Number of parsed bytes is not coherent with declared section size") + kInto
                  + object.getClassName());
    return false;
}

// Steps over an object for which the parent supplied no member. The cursor must stand at the
// object size, as it does once the link id was read. Nothing inside the object is registered.
bool BinaryUnserializer::unserializeFlushNextObject()
{
    uint32_t objectSize = 0;
    if (!readOne(objectSize)) {
        KLOG(ERROR, kBinaryUnserializerUnit, "unserializeFlushNextObject", "Object size not found");
        return false;
    }
    // Tested before the cursor moves, so that it stays within the data.
    if (objectSize > remaining())
        return false;
    uiPosition += objectSize;
    return true;
}

bool BinaryUnserializer::unserializeSectionLinks(Serializable& object)
{
    // A link is noted and not set here, since its target may lie further on in the form;
    // callSetLinkCallbacks takes over when the tree is complete. index passes on the target's
    // position in the record.
    const auto readMember = [this, &object](const OMString& linkName, unsigned index) {
        uint32_t target = kNoLinkId;
        if (!readOne(target)) {
            KLOG_COLD(ERROR, kBinaryUnserializerUnit, "unserializeSectionLinks",
                      OMString("Link id not found") + kInto + object.getClassName());
            return false;
        }
        addLink(&object, linkName, static_cast<int>(index), target);
        return true;
    };
    return readSectionRecords(object, false, "unserializeSectionLinks", readMember);
}

// ---------------------------------------------------------------------------------------------------------
// Read operations

bool BinaryUnserializer::readBytes(void* destination, uint32_t count, int64_t offset)
{
    uint32_t position = 0;
    // claim makes the bounds test and gives the position to copy from. A negative offset stands
    // for the cursor, which then advances; another offset leaves the cursor where it is.
    if (!claim(count, offset, position))
        return false;
    // memcpy does not accept a null pointer even for 0 bytes, so an empty read skips it.
    if (count != 0)
        std::memcpy(destination, pBuffer + position, count);
    return true;
}

template <typename U>
bool BinaryUnserializer::readNative(U* destination, uint32_t count, int64_t offset)
{
    // Computed in 64 bits: 0x40000000 elements of 4 bytes make 0x100000000, which in 32 bits would
    // be 0 and pass the bounds test.
    const uint64_t bytes = static_cast<uint64_t>(count) * sizeof(U);
    uint32_t position = 0;
    if (bytes > 0xFFFFFFFFu || !claim(static_cast<uint32_t>(bytes), offset, position))
        return false;
    // For a single value the constant size lets the compiler replace the call with a plain load.
    if (count == 1)
        std::memcpy(destination, pBuffer + position, sizeof(U));
    else if (count != 0)
        std::memcpy(destination, pBuffer + position, static_cast<std::size_t>(bytes));
    if (swapBytes) {
        for (uint32_t i = 0; i < count; ++i)
            destination[i] = reverseByteOrder(destination[i]);
    }
    return true;
}

bool BinaryUnserializer::readUInt16(uint16_t* destination, uint32_t count, int64_t offset)
{
    return readNative(destination, count, offset);
}
bool BinaryUnserializer::readUInt32(uint32_t* destination, uint32_t count, int64_t offset)
{
    return readNative(destination, count, offset);
}
bool BinaryUnserializer::readUInt64(uint64_t* destination, uint32_t count, int64_t offset)
{
    return readNative(destination, count, offset);
}

// Returns the text as a pointer into the data, usable while the buffer is held and without a
// terminator, hence the length. Stored are a 2-byte length and the characters; a zero among them
// ends the text early, yet the cursor passes the full stored length. A stored length of 5 with a,
// b and three zeros gives length 2 and moves the cursor by 7.
bool BinaryUnserializer::readNameText(const char*& chars, uint32_t& length, int64_t offset)
{
    uint16_t stored = 0;
    if (!readUInt16(&stored, 1, offset))
        return false;
    uint32_t position = 0;
    // -1 goes on from the cursor, which already stands behind the length; for a fixed offset its 2
    // bytes are added here.
    if (!claim(stored, offset < 0 ? -1 : offset + 2, position))
        return false;
    chars = reinterpret_cast<const char*>(pBuffer + position);
    const void* zero = std::memchr(chars, 0, stored);
    length = zero ? static_cast<uint32_t>(static_cast<const char*>(zero) - chars) : stored;
    return true;
}

// Copies the characters, so text stays valid after the buffer is released.
bool BinaryUnserializer::readName(OMString& text, int64_t offset)
{
    const char* chars = nullptr;
    uint32_t length = 0;
    if (!readNameText(chars, length, offset))
        return false;
    text.str().assign(chars, length);
    return true;
}

// This reader and the two after it differ in the table where the 2-byte id is looked up.
const OMString* BinaryUnserializer::readClassName(int64_t offset)
{
    uint16_t id = 0;
    return readUInt16(&id, 1, offset) ? getClassName(id) : nullptr;
}
const OMString* BinaryUnserializer::readCompName(int64_t offset)
{
    uint16_t id = 0;
    return readUInt16(&id, 1, offset) ? getCompName(id) : nullptr;
}
const OMString* BinaryUnserializer::readLinkName(int64_t offset)
{
    uint16_t id = 0;
    return readUInt16(&id, 1, offset) ? getLinkName(id) : nullptr;
}

// Reads at a position without touching the cursor. Out of range and for a width of 0 the result is
// 0; readInteger relies on the latter to read an empty value as 0. Callers that must tell a
// missing value from 0 have to test the range first.
uint64_t BinaryUnserializer::readStored(uint32_t position, uint32_t width)
{
    if (pBuffer == nullptr || position > uiSize || width > uiSize - position)
        return 0;
    const uint8_t* at = pBuffer + position;
    switch (width) {
    case 1:
        return at[0];
    case 2:
        return loadStored<uint16_t>(at, swapBytes);
    case 4:
        return loadStored<uint32_t>(at, swapBytes);
    case 8:
        return loadStored<uint64_t>(at, swapBytes);
    default:
        return 0;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Attribute readers

namespace {
// The stored value of width bytes, widened to 64 bits (sign-extended for signed destinations).
template <typename T>
T convertInteger(uint64_t stored, uint32_t width)
{
    // Extends the sign of a narrow value: for width 1 and 0xFF, sign is 0x80, the bits above the
    // low 8 are set, and an int gets -1, while an unsigned destination gets 255. Width 0 has no
    // sign bit, and the shift count 8 * 0 - 1 would be out of range; width 8 is complete as it is.
    if (std::is_signed_v<T> && width > 0 && width < 8) {
        const uint64_t sign = uint64_t(1) << (8 * width - 1);
        if (stored & sign)
            stored |= ~((sign << 1) - 1);
    }
    return static_cast<T>(stored);
}

bool isIntegerWidth(uint32_t n)
{
    // 0 is allowed, so that an empty value reads as the number 0.
    return n == 0 || n == 1 || n == 2 || n == 4 || n == 8;
}

template <typename T>
uint32_t elementWidth()
{
    // The writer stores a bool in one byte, whatever its size in memory.
    return std::is_same_v<T, bool> ? 1u : static_cast<uint32_t>(sizeof(T));
}
} // namespace

// The stored width need not be the member's: a number stored in 2 bytes can be read into an 8-byte
// member. On false the member keeps what it had.
template <typename T>
bool BinaryUnserializer::readInteger(Id id, T* value, const char* typeText)
{
    uint32_t offset = 0;
    uint32_t n = 0;
    if (value == nullptr || !locate(id, offset, n))
        return false;
    if (!isIntegerWidth(n)) {
        warn(OMString::format("Wrong size of data for %s attribute, size=%u", typeText, n));
        return false;
    }
    *value = convertInteger<T>(readStored(offset, n), n);
    return true;
}

// Takes a 4-byte or an 8-byte real into either real type, converting between them. Unlike an
// integer, an empty value is refused.
template <typename T>
bool BinaryUnserializer::readReal(Id id, T* value, const char* typeText)
{
    uint32_t offset = 0;
    uint32_t n = 0;
    if (value == nullptr || !locate(id, offset, n))
        return false;
    if (n == 4) {
        const uint32_t bits = static_cast<uint32_t>(readStored(offset, 4));
        float f;
        // The bits travel as an integer because the byte swap works on integers; memcpy turns them
        // back into a real.
        std::memcpy(&f, &bits, 4);
        *value = static_cast<T>(f);
        return true;
    }
    if (n == 8) {
        const uint64_t bits = readStored(offset, 8);
        double d;
        std::memcpy(&d, &bits, 8);
        *value = static_cast<T>(d);
        return true;
    }
    warn(OMString::format("Wrong size of data for %s attribute, size=%u", typeText, n));
    return false;
}

// Accepts whichever header the text's length gave it, so one of 4 characters is found behind the
// kind byte of a 4-byte number. The characters end at the first zero if there is one, but the
// stream moves past the full stored size.
template <typename T>
bool BinaryUnserializer::readText(Id id, T* value)
{
    uint32_t offset = 0;
    uint32_t n = 0;
    if (value == nullptr)
        return false;
    // The two headers known to usualTextAtCursor are tried without the general decoding. After a
    // miss locate looks at the cursor again and then turns to the index.
    if (stream.active && usualTextAtCursor(id, offset, n))
        stream.cursor = offset + n;
    else if (!locate(id, offset, n))
        return false;
    uint32_t position = 0;
    if (!claim(n, offset, position))
        return false;
    const char* chars = reinterpret_cast<const char*>(pBuffer + position);
    const void* zero = n ? std::memchr(chars, 0, n) : nullptr;
    const uint32_t length = zero ? static_cast<uint32_t>(static_cast<const char*>(zero) - chars) : n;
    // (A text longer than the room of a short string is copied into the room the destination has; a short
    // one is made apart and moved in, which costs less than a replacement in place.)
    if constexpr (std::is_same_v<T, OMString> || std::is_same_v<T, std::string>) {
        // Gives OMString and std::string one std::string to work on, so the choice of how to copy
        // is written once.
        std::string& text = [value]() -> std::string& {
            if constexpr (std::is_same_v<T, OMString>)
                return value->str();
            else
                return *value;
        }();
        if (length == 0)
            text.clear();
        else if (length > 15 && length <= text.capacity())
            text.assign(chars, length);
        else
            text = std::string(chars, length);
    } else {
        *value = T(chars, length);
    }
    return true;
}

namespace {
// An integer of the stored type read into a member of Member's width, as SerializablePlainAttribute::store()
// reads it: widened by the stored sign, refused (member untouched) outside the check's range.
template <typename Stored, typename Member>
inline bool storeInteger(unsigned char* at, const SerializablePlainAttribute& entry, const uint8_t* value)
{
    Stored bits;
    std::memcpy(&bits, value, sizeof(Stored));
    // Read as signed, 0xFFFE becomes -2 and is stored in a 4-byte member as 0xFFFFFFFE; read as
    // unsigned it becomes 65534.
    const int64_t read = entry.storedSigned ? static_cast<int64_t>(static_cast<std::make_signed_t<Stored>>(bits))
                                            : static_cast<int64_t>(bits);
    // Tested before the copy, which is what leaves the member untouched on a refusal.
    if (entry.checked && (read < entry.lo || read > entry.hi))
        return false;
    const Member member = static_cast<Member>(read);
    std::memcpy(at, &member, sizeof(Member));
    return true;
}

// Moves a value read in the machine's byte order into its member as the description says; false, with the
// member untouched, when its check refuses it.
__attribute__((always_inline)) inline bool storePlain(unsigned char* object, const SerializablePlainAttribute& entry,
                                                      const uint8_t* value)
{
    unsigned char* at = object + entry.offset;
    const uint8_t transfer = entry.transfer;
    // The usual kinds through two-way branches, which follow a class's pattern of kinds better than a jump
    // through a table: a copy of 1 or 2 bytes as two single bytes, of 4 or 8 as two 4-byte words (the same
    // bytes twice when they overlap).
    if (transfer <= SerializablePlainAttribute::COPY8) {
        // This branch relies on the plain copies having the transfer values up to COPY8. For n = 8
        // the two words are bytes 0 to 3 and 4 to 7, for 4 they are the same word twice, and for 1
        // the single byte is stored twice.
        const uint32_t n = entry.storedSize;
        if (n >= 4) {
            uint32_t head;
            uint32_t tail;
            std::memcpy(&head, value, 4);
            std::memcpy(&tail, value + n - 4, 4);
            std::memcpy(at, &head, 4);
            std::memcpy(at + n - 4, &tail, 4);
        } else {
            at[0] = value[0];
            at[n - 1] = value[n - 1];
        }
        return true;
    }
    if (transfer == SerializablePlainAttribute::BOOL_BYTE) {
        *reinterpret_cast<bool*>(at) = value[0] != 0;
        return true;
    }
    // (the kind of the enumerations that most classes hold many of, in a row)
    if (transfer == SerializablePlainAttribute::INT4_IN2)
        return storeInteger<uint16_t, uint32_t>(at, entry, value);
    // In these calls the first type gives the stored width and the second the member's width.
    switch (transfer) {
    case SerializablePlainAttribute::CHECKED1:
        return storeInteger<uint8_t, uint8_t>(at, entry, value);
    case SerializablePlainAttribute::CHECKED2:
        return storeInteger<uint16_t, uint16_t>(at, entry, value);
    case SerializablePlainAttribute::CHECKED4:
        return storeInteger<uint32_t, uint32_t>(at, entry, value);
    case SerializablePlainAttribute::CHECKED8:
        return storeInteger<uint64_t, uint64_t>(at, entry, value);
    case SerializablePlainAttribute::INT4_IN1:
        return storeInteger<uint8_t, uint32_t>(at, entry, value);
    default:
        // The remaining kinds are converted by their description, from a value already in the
        // host's order.
        return entry.store(object, loadPlain(value, entry.storedSize, false));
    }
}

// The value read at `value` stored into its member: in the other byte order every value goes through the
// conversion.
__attribute__((always_inline)) inline bool storeRead(unsigned char* object, const SerializablePlainAttribute& entry,
                                                     const uint8_t* value, bool swap)
{
    // Swapped data cannot go through storePlain, because that copies the bytes as they lie.
    return swap ? entry.store(object, loadPlain(value, entry.storedSize, true)) : storePlain(object, entry, value);
}

// Moves the values of a span whose headers lie at `at` as expected, the ones a check may refuse first; false
// when one is refused (the values before it may be moved, none after it).
inline bool readSpan(unsigned char* object, const SerializablePlainAttribute* plain, const SerializablePlainSpan& span,
                     const uint8_t* at)
{
    // A refusal here is not final: the caller then starts again with the first attribute, one at a
    // time, and writes the values already moved once more.
    for (const SerializablePlainSpan::Checked& value : span.checked()) {
        if (value.direct) {
            // (as storeInteger reads it, with what the span keeps of its description)
            uint16_t bits;
            std::memcpy(&bits, at + value.stream, 2);
            // Extends the sign without a branch: with a bias of 0x8000, 0xFFFE gives 0x7FFE -
            // 0x8000 = -2; with a bias of 0 the number stays as it is.
            const int64_t read = int64_t{bits ^ value.bias} - value.bias;
            // One unsigned comparison tests both bounds. With lo = -1 and width = 10, the value 9
            // gives 10 and passes, 10 gives 11 and is refused, and -2 wraps to a huge number and
            // is refused too.
            if (static_cast<uint64_t>(read) - static_cast<uint64_t>(value.lo) > value.width)
                return false;
            const uint32_t member = static_cast<uint32_t>(read);
            std::memcpy(object + value.member, &member, 4);
        } else if (!storePlain(object, plain[value.index], at + value.stream)) {
            return false;
        }
    }
    for (const SerializablePlainSpan::Move& move : span.copies4())
        std::memcpy(object + move.member, at + move.stream, 4);
    for (const SerializablePlainSpan::Move& move : span.copies8())
        std::memcpy(object + move.member, at + move.stream, 8);
    for (const SerializablePlainSpan::Move& move : span.bools())
        *reinterpret_cast<bool*>(object + move.member) = at[move.stream] != 0;
    for (const SerializablePlainSpan::Move& move : span.copies1())
        object[move.member] = at[move.stream];
    for (const SerializablePlainSpan::Move& move : span.copies2())
        std::memcpy(object + move.member, at + move.stream, 2);
    return true;
}

// The two bytes at `at` as a little-endian number.
inline uint32_t headerAt(const uint8_t* at)
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    // The kind byte ends up low and the id high on hosts of either byte order: 0x14 0x05 gives
    // 0x0514.
    uint16_t pair;
    std::memcpy(&pair, at, 2);
    return pair;
#else
    return at[0] | (uint32_t{at[1]} << 8);
#endif
}
} // namespace

// Reads a run of fixed-size numbers and returns how many were done, counted from the first, so the
// result is also the index of the one whose own row has to go on.
int32_t BinaryUnserializer::readPlainAttributes(unsigned char* object, const SerializablePlainAttribute* plain,
                                                uint32_t count)
{
    // The data, the cursor and the byte order in locals: the members written below could otherwise be taken
    // for them.
    const uint8_t* const data = pBuffer;
    const bool swap = swapBytes;
    uint32_t i = 0;
    if (stream.active) {
        // In place while each is the next attribute, with a one-byte id and its fixed size: its two header
        // bytes, read as one little-endian number, are the description's short header.
        uint32_t cursor = stream.cursor;
        // The bytes left before the limit.
        uint32_t left = cursor <= stream.limit ? stream.limit - cursor : 0;
        // The header comparison holds in both byte orders, since kind and id are single bytes; the
        // value alone needs the conversion.
        if (swap) {
            for (; i < count; ++i) {
                const SerializablePlainAttribute& entry = plain[i];
                const uint32_t step = 2u + entry.storedSize;
                // left is tested first, so that header and value are read inside the section. The
                // cursor moves after the value was accepted and otherwise stays at the header.
                if (left < step || headerAt(data + cursor) != entry.binaryHeader
                    || !entry.store(object, loadPlain(data + cursor + 2, entry.storedSize, true)))
                    break; // (refused: the row reads it in its own way, still at the cursor)
                cursor += step;
                left -= step;
            }
        } else {
            // A span whose headers all lie where the table expects them: the values by kind, at their places.
            if (const SerializablePlainSpan* span = plain[0].span) {
                // The span must fit in the run asked for and before the limit, and the data must
                // go on for kReadPast bytes behind it. If a test fails or a value is refused, i
                // and cursor are unchanged, and the loop below starts with the first attribute.
                if (span->count() <= count && span->bytes() <= left
                    && static_cast<uint64_t>(cursor) + span->bytes() + SerializablePlainSpan::kReadPast <= uiSize
                    && span->headersMatch(data + cursor) && readSpan(object, plain, *span, data + cursor)) {
                    i = span->count();
                    cursor += span->bytes();
                    left -= span->bytes();
                }
            }
            for (; i < count; ++i) {
                const SerializablePlainAttribute& entry = plain[i];
                const uint32_t step = 2u + entry.storedSize;
                if (left < step || headerAt(data + cursor) != entry.binaryHeader
                    || !storePlain(object, entry, data + cursor + 2))
                    break;
                cursor += step;
                left -= step;
            }
        }
        // Written back for locate and readText, which go on from here.
        stream.cursor = cursor;
        // All read, or one that is not the next attribute as expected (or refused): its row asks in its own way
        // (which reads another kind of header in place, or indexes the section).
        return static_cast<int32_t>(i);
    }
    // Reports the whole run as done, so that its rows are not tried on a malformed section;
    // unserializeSectionAttributes then fails the object.
    if (stream.failed)
        return static_cast<int32_t>(count);
    // Reached once the section has been indexed: the numbers are found by id, in whatever order
    // they were stored.
    const DirectLocations locations = directLocations();
    const uint32_t total = uiSize;
    for (; i < count; ++i) {
        const SerializablePlainAttribute& entry = plain[i];
        uint32_t offset = 0;
        uint32_t n = 0;
        // A number stored in another width ends the run, and its row can read it through
        // readInteger or readReal, which accept more widths. offset is tested before it is
        // subtracted from total, so the difference cannot wrap.
        if (!locations.find(entry.number, offset, n) || n != entry.storedSize || offset > total || n > total - offset)
            return static_cast<int32_t>(i);
        if (!storeRead(object, entry, data + offset, swap))
            return static_cast<int32_t>(i);
    }
    return static_cast<int32_t>(count);
}

// Fills values from the front and leaves the elements beyond the stored count as they were. For
// 4-byte elements, 10 bytes are refused, while 12 bytes with a capacity of 2 give the first two
// elements and a warning.
template <typename T>
bool BinaryUnserializer::readArray(Id id, Name, T* values, uint32_t capacity, const int*, char)
{
    uint32_t offset = 0;
    uint32_t n = 0;
    if (values == nullptr || !locate(id, offset, n))
        return false;
    const uint32_t width = elementWidth<T>();
    if (n % width != 0) {
        warn(OMString::format("Data found in binary is not multiple of %u", width));
        return false;
    }
    uint32_t count = n / width;
    if (count > capacity) {
        warn("More data in binary than available space in class");
        count = capacity;
    }
    for (uint32_t i = 0; i < count; ++i) {
        const uint64_t stored = readStored(offset + i * width, width);
        if constexpr (std::is_same_v<T, bool>) {
            values[i] = stored != 0;
        } else if constexpr (std::is_floating_point_v<T>) {
            std::memcpy(&values[i], &stored, sizeof(T));
        } else {
            values[i] = static_cast<T>(stored);
        }
    }
    return true;
}

// Appends to what the list already holds and does not replace it. The byte length gives the count:
// 12 bytes of 4-byte elements are 3.
template <typename T, typename Container>
bool BinaryUnserializer::readContainer(Id id, Container* values)
{
    uint32_t offset = 0;
    uint32_t n = 0;
    if (values == nullptr || !locate(id, offset, n))
        return false;
    const uint32_t width = elementWidth<T>();
    if (n % width != 0) {
        warn(OMString::format("Data found in binary is not multiple of %u", width));
        return false;
    }
    const uint32_t count = n / width;
    // An OMList takes its elements one by one through add in the loop at the end; the other
    // containers get their storage in one step.
    if constexpr (!std::is_same_v<Container, OMList<T>>) {
        // Curves hold thousands of samples: one allocation, and one copy when the stored order is ours.
        const size_t before = values->size();
        // bool is left out because std::vector<bool> has no array of elements to copy into.
        if constexpr (!std::is_same_v<T, bool>) {
            // readStored tests the range for single elements; the block copy does not pass through
            // it and needs the test here.
            if (!swapBytes && pBuffer != nullptr && offset <= uiSize && n <= uiSize - offset) {
                values->resize(before + count);
                if (n != 0) // (an empty list may have no storage to copy into)
                    std::memcpy(values->data() + before, pBuffer + offset, n);
                return true;
            }
        }
        values->reserve(before + count);
    }
    for (uint32_t i = 0; i < count; ++i) {
        const uint64_t stored = readStored(offset + i * width, width);
        T element;
        if constexpr (std::is_same_v<T, bool>) {
            element = stored != 0;
        } else if constexpr (std::is_floating_point_v<T>) {
            std::memcpy(&element, &stored, sizeof(T));
        } else {
            element = static_cast<T>(stored);
        }
        if constexpr (std::is_same_v<Container, OMList<T>>)
            values->add(element);
        else
            values->push_back(element);
    }
    return true;
}

namespace {
// These overloads hide how the list types take an element, so that readVariableElements needs one
// form of call.
void appendElement(OMList<RhpBinary>& list, const uint8_t* bytes, uint32_t n)
{
    list.add(RhpBinary(bytes, n));
}
void appendElement(std::vector<RhpBinary>& list, const uint8_t* bytes, uint32_t n)
{
    list.emplace_back(bytes, n);
}
void appendElement(std::vector<std::string>& list, const uint8_t* bytes, uint32_t n)
{
    list.emplace_back(reinterpret_cast<const char*>(bytes), n);
}
void appendElement(std::vector<Veltrane::VString>& list, const uint8_t* bytes, uint32_t n)
{
    list.emplace_back(reinterpret_cast<const char*>(bytes), n);
}
} // namespace

// Reads elements that each carry a 4-byte length. With ab and an empty element stored,
// remainingBytes goes from 10 to 6 after the first length, to 4 after ab and to 0 after the second
// length. A false return leaves the elements read so far in the list.
template <typename Container>
bool BinaryUnserializer::readVariableElements(Id id, Container* values)
{
    uint32_t offset = 0;
    uint32_t n = 0;
    if (values == nullptr || !locate(id, offset, n))
        return false;
    uint32_t remainingBytes = n;
    uint32_t position = offset;
    // A length takes 4 bytes, so 1 to 3 leftover bytes end the loop and are reported behind it.
    while (remainingBytes > 3) {
        uint32_t length = 0;
        readUInt32(&length, 1, position);
        position += 4;
        remainingBytes -= 4;
        uint32_t at = 0;
        // Two limits apply: the first test keeps the element inside its attribute, the second
        // inside the data.
        if (remainingBytes < length || !claim(length, position, at)) {
            warn("Not able to restore correctly the list of RhpBinary (size of element too long)");
            return false;
        }
        appendElement(*values, pBuffer + at, length);
        position += length;
        remainingBytes -= length;
    }
    if (remainingBytes != 0) {
        warn("Not able to restore correctly the list of RhpBinary (all data not parsed)");
        return false;
    }
    return true;
}

// Picks the reader at compile time. bool is an integral type as well, but its overload below is
// not a template and is preferred for it.
template <typename T>
bool BinaryUnserializer::readValue(Id id, Name, T* value)
{
    if constexpr (std::is_floating_point_v<T>)
        return readReal(id, value, attributeKindName<T>());
    else if constexpr (std::is_integral_v<T>)
        return readInteger(id, value, attributeKindName<T>());
    else
        return readText(id, value);
}

bool BinaryUnserializer::readValue(Id id, Name, bool* value)
{
    uint32_t offset = 0;
    uint32_t n = 0;
    if (value == nullptr || !locate(id, offset, n))
        return false;
    // A size of 0 reads as false and a size of 1 by its byte. Wider values are refused, although
    // readInteger accepts them for the other integral types.
    if (n > 1) {
        warn(OMString::format("Wrong size of data for bool attribute, size=%u", n));
        return false;
    }
    *value = n == 1 && readStored(offset, 1) != 0;
    return true;
}
bool BinaryUnserializer::readValue(Id id, Name, RhpBinary* value)
{
    uint32_t offset = 0;
    uint32_t n = 0;
    if (value == nullptr || !locate(id, offset, n))
        return false;
    uint32_t position = 0;
    // Done before clear, so that a range outside the data leaves the old content.
    if (!claim(n, offset, position))
        return false;
    value->clear();
    value->append(pBuffer + position, n);
    return true;
}

// The counterpart of writeList: numbers are packed without lengths, and other elements carry their
// own.
template <typename Container>
bool BinaryUnserializer::readList(Id id, Name, Container* values)
{
    typedef typename Container::value_type T;
    if constexpr (std::is_arithmetic_v<T>)
        return readContainer<T>(id, values);
    else
        return readVariableElements(id, values);
}

// Instantiates the adapter at the end, where the member templates it calls have been defined.
template class UnserializerForAttributesAdapter<BinaryUnserializer>;
