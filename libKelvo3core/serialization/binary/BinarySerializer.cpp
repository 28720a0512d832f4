/*
 * Writes a tree of objects into a byte buffer as a magic number, the size of the main part, the
 * root record and, last, three tables of names. Records refer to classes, compositions and links
 * by 16-bit ids handed out while the tree is walked, so the tables have to follow it. Sizes are
 * not known in advance: a 4-byte placeholder is appended, the content written, then the
 * placeholder patched. The calls share the target buffer, the swap flag and a result flag that,
 * once false, stays so until the next form. serialize must set the first two before the other
 * writes run.
 */
#include "serialization/binary/BinarySerializer.h"

#include "base/VString.h"
#include "base/ByteOrder.h"
#include "base/RhpBinary.h"
#include "serialization/Serializable.h"
#include "serialization/SerializablePlainAttribute.h"
#include "serialization/SerializablePlainSpan.h"
#include "utilities/TimeValue.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <type_traits>

namespace {

const char* const kBinarySerializerUnit = "BinarySerializer";

// The primary template has no definition, so an element whose width is not 1, 2, 4 or 8 bytes
// stops the compilation in bitsOf.
template <std::size_t W>
struct UIntOfWidth;
template <>
struct UIntOfWidth<1> {
    typedef uint8_t type;
};
template <>
struct UIntOfWidth<2> {
    typedef uint16_t type;
};
template <>
struct UIntOfWidth<4> {
    typedef uint32_t type;
};
template <>
struct UIntOfWidth<8> {
    typedef uint64_t type;
};

// The element's bit pattern as an unsigned integer of its width (bool as 0 or 1).
template <typename T>
typename UIntOfWidth<sizeof(T)>::type bitsOf(const T& value)
{
    typedef typename UIntOfWidth<sizeof(T)>::type U;
    // A bool is mapped by its value, not by its bytes, so that the form holds exactly 0 or 1.
    if constexpr (std::is_same_v<T, bool>) {
        return static_cast<U>(value ? 1 : 0);
    } else {
        static_assert(std::is_trivially_copyable_v<T>, "fixed-width element expected");
        U bits;
        // memcpy takes the bit pattern without breaking the aliasing rules: the float 1.0f gives
        // 0x3F800000, which can then be byte-swapped like an integer.
        std::memcpy(&bits, &value, sizeof(T));
        return bits;
    }
}

// Reals go out as their raw 4 or 8 bytes, so their sizes are part of the form.
static_assert(sizeof(float) == 4 && sizeof(double) == 8, "IEEE single and double expected");

// Writes value at out, its bytes reversed when swap.
template <typename U>
inline void storeBits(uint8_t* out, U value, bool swap)
{
    if (swap)
        value = reverseByteOrder(value);
    // out need not be aligned for U: headers of 2 to 9 bytes can put values at odd positions.
    std::memcpy(out, &value, sizeof(U));
}

// The size of the last form written (by any writer), reserved at the start of the next one: forms of one
// kind of tree have much the same size, so the buffer seldom grows while being written.
std::atomic<uint32_t> lastFormSize{0};
// The reservation is never larger than this, so that a single huge form does not swell the later ones.
constexpr uint32_t kMaxReservation = 1u << 24;

} // namespace

// Appends at the buffer's end and may make it grow, so a pointer got from roomFor before this call
// must not be used after it.
inline void BinarySerializer::appendBytes(const void* data, uint32_t count)
{
    serializeBinaryContainer->append(static_cast<const uint8_t*>(data), count);
}

template <typename U>
inline void BinarySerializer::appendValue(U value)
{
    if (swapBytes)
        value = reverseByteOrder(value);
    appendBytes(&value, static_cast<uint32_t>(sizeof(U)));
}

// Sets swapBytes, on which the later writes rely, from the order asked for and the host's. On a
// little-endian host big-endian output swaps and little-endian output does not; plain binary keeps
// the host's order, which the reader recognises by the magic number. An unexpected type leaves the
// flag false.
bool BinarySerializer::detectSwap(const Enum_SerializationType& tSerializationType)
{
    swapBytes = false;
    switch (tSerializationType) {
    case SERIALIZATION_BINARY:
        return true;
    case SERIALIZATION_BINARY_BIGENDIAN:
        swapBytes = !isBigEndianHost();
        return true;
    case SERIALIZATION_BINARY_LITTLEENDIAN:
        swapBytes = isBigEndianHost();
        return true;
    default:
        KLOG(ERROR, kBinarySerializerUnit, "detectSwap",
             OMString::format("Unexpected value of tSerializationType = %d", static_cast<int>(tSerializationType)));
        return false;
    }
}

// Starts with result true, so one serializer can write several forms in turn, and appends after
// what the buffer already holds. Link ids and names are cleared before and after the walk, so that
// those of one form do not run into another.
bool BinarySerializer::serialize(const Serializable& root, RhpBinary& buffer,
                                 const Enum_SerializationType& tSerializationType)
{
    result = true;
    if (!detectSwap(tSerializationType)) {
        result = false;
        return false;
    }
    buffer.setGrowthMode();
    const uint32_t start = buffer.getLength();
    const uint32_t expected = std::min(lastFormSize.load(std::memory_order_relaxed), kMaxReservation);
    // The test keeps start + expected within 32 bits. Reserving merely saves growth, so it can be
    // skipped when the sum would wrap.
    if (expected > 0 && expected <= 0xFFFFFFFFu - start)
        buffer.reserve(start + expected);
    serializeBinaryContainer = &buffer;
    // (a form writes its dates within microseconds: the zone is looked up once for all of them)
    const TimeValue::ZoneHold zone;
    // The magic number is swapped like the rest of the form; that is how a reader finds the byte
    // order.
    appendValue<uint32_t>(kMagicVersion3);
    // Counts the bytes of the root record, so that a reader can jump over it to the names tables.
    // A root with three empty sections gives 4 + 4 + 14 = 22.
    const uint32_t mainSize = appendPlaceholder();
    LinksMngtForSerialization::clear();
    NamesTablesForBinarySerialization::clear();
    result = serializeObject(root) && result;
    patchSize(mainSize);
    // The call stands on the left of && so that the tables are written even after a failed object;
    // with the operands exchanged it would be skipped.
    result = serializeNamesTables() && result;
    result = checkObjectsInstanciation() && result;
    LinksMngtForSerialization::clear();
    NamesTablesForBinarySerialization::clear();
    // With the pointer null again, serializeObject and openNamedRecord refuse a call made outside
    // serialize.
    serializeBinaryContainer = nullptr;
    // This form's bytes count, not those the buffer held before. Relaxed order is enough, since
    // the value is a hint and guards no other data.
    lastFormSize.store(buffer.getLength() - start, std::memory_order_relaxed);
    return result;
}

// Writes the link id (4 bytes), the object size (4), the class id (2), then attributes,
// compositions and links, each behind its own 4-byte size. The object size counts what follows it,
// so three empty sections give 2 + 4 + 4 + 4 = 14. Members come back here through
// serializeCompositionList, so the recursion is as deep as the tree. A refused link id or class
// name clears result, but the record is still written whole.
bool BinarySerializer::serializeObject(const Serializable& object)
{
    if (serializeBinaryContainer == nullptr) {
        KLOG_COLD(ERROR, kBinarySerializerUnit, "serializeObject", "serializeBinaryContainer is NULL");
        return false;
    }
    uint32_t linkId = kNoLinkId;
    result = getLinkIdForSerialization(&object, true, linkId) && result;
    uint16_t classId = 0xFFFF;
    const OMString& className = object.getClassName();
    result = (object.classNameLasts(className) ? getLastingClassNameId(className, classId)
                                               : getClassNameId(className, classId))
             && result;

    // The link id, the object's size, the class id and the attributes' size, written at once.
    RhpBinary& buffer = *serializeBinaryContainer;
    // The 14 bytes are filled in place and count as data after commit. head must not be used past
    // that point, since the attribute writes may make the buffer grow.
    uint8_t* const head = roomFor(14, "serializeObject");
    if (head == nullptr)
        return false;
    // Taken before commit, while the length is still the record's start. For a record at 8 the
    // link id lies at 8, the object size at 12, the class id at 16, the attributes' size at 12 + 6
    // = 18 and the first attribute at 22.
    const uint32_t objectSize = buffer.getLength() + 4;
    storeValue<uint32_t>(head, linkId);
    storeValue<uint32_t>(head + 4, 0);
    storeValue<uint16_t>(head + 8, classId);
    storeValue<uint32_t>(head + 10, 0);
    buffer.commit(14);

    const uint32_t attributes = objectSize + 6;
    // The object drives its own writing by calling back into this serializer; what it appends
    // before patchSize is what the size counts.
    object.serializeAttributes(*this);
    patchSize(attributes);
    const uint32_t compositions = appendPlaceholder();
    object.serializeCompositions(*this);
    patchSize(compositions);
    const uint32_t links = appendPlaceholder();
    object.serializeLinks(*this);
    patchSize(links);

    patchSize(objectSize);
    return result;
}

// Writes one record for the whole list: size, name id, then the objects one after the other
// without a count, so a reader goes on until the record's bytes are used up.
bool BinarySerializer::serializeCompositionList(const char* sCompName, const std::vector<const Serializable*>& objects)
{
    if (objects.empty())
        return result;
    uint32_t size = 0;
    if (!openNamedRecord(sCompName, true, size))
        return false;
    for (const Serializable* member : objects) {
        if (member == nullptr) {
            // A null member cannot be written; the form stays complete without it.
            KLOG_COLD(ERROR, kBinarySerializerUnit, "serializeCompositionList",
                      OMString("NULL object in composition ") + sCompName);
            result = false;
            continue;
        }
        result = serializeObject(*member) && result;
    }
    // The size starts behind its own field and so includes the 2 bytes of the name id.
    patchSize(size);
    return result;
}

// The record has the shape of a composition, with a 4-byte link id in place of an object: two
// targets give a size of 2 + 4 + 4 = 10.
bool BinarySerializer::serializeLinkList(const char* linkName, const std::vector<const Serializable*>& targets)
{
    if (targets.empty())
        return result;
    uint32_t size = 0;
    if (!openNamedRecord(linkName, false, size))
        return false;
    for (const Serializable* target : targets) {
        uint32_t linkId = kNoLinkId;
        // The flag is false where serializeObject passes true: here the object is pointed at, not
        // written. An id is appended even after a refusal, so that the ids behind it keep their
        // index.
        result = getLinkIdForSerialization(target, false, linkId) && result;
        appendValue<uint32_t>(linkId);
    }
    patchSize(size);
    return result;
}

// Returns false when there is no buffer or no room, in which case nothing was written. A refused
// name clears result yet still opens the record, and the caller goes on to patch the size at
// sizePosition.
bool BinarySerializer::openNamedRecord(const char* name, bool composition, uint32_t& sizePosition)
{
    if (serializeBinaryContainer == nullptr) {
        KLOG_COLD(ERROR, kBinarySerializerUnit, "serializeObject", "serializeBinaryContainer is NULL");
        return false;
    }
    uint16_t nameId = 0xFFFF;
    bool entered = false;
    if (composition)
        entered = listNameLasts(name) ? getLastingCompNameId(name, nameId) : getCompNameId(name, nameId);
    else
        entered = linkNameLasts(name) ? getLastingLinkNameId(name, nameId) : getLinkNameId(name, nameId);
    result = entered && result;
    // The size placeholder and the name id at once.
    RhpBinary& buffer = *serializeBinaryContainer;
    uint8_t* const head = roomFor(6, "openNamedRecord");
    if (head == nullptr)
        return false;
    // An offset and not a pointer, so that it stays right if the data moves while the members are
    // appended.
    sizePosition = buffer.getLength();
    storeValue<uint32_t>(head, 0);
    storeValue<uint16_t>(head + 4, nameId);
    buffer.commit(6);
    return true;
}

namespace {
// The names tables the thread's last binary form wrote, with their bytes: forms of one kind of tree carry the
// same tables. Kept only when every name is one of the thread's interned names, which last as long as the
// thread and are unique to their text, so that equal lists of them are equal tables.
constexpr std::size_t kMaxKeptTablesBytes = 16384;

// Empty bytes mean that nothing is kept. swapped is part of the key, because sizes and name
// lengths are stored in the form's byte order.
struct LastWrittenTables {
    std::vector<const OMString*> names[3];
    bool swapped = false;
    std::vector<uint8_t> bytes;
};

LastWrittenTables& lastWrittenTables()
{
    // The initial-exec model reaches the variable at a fixed offset from the thread pointer,
    // without the lookup call of the general model; in a shared library it takes static TLS space.
    static thread_local LastWrittenTables last __attribute__((tls_model("initial-exec")));
    return last;
}
} // namespace

// Writes the class, composition and link tables in the order in which the reader expects them.
// When the thread's last form had the same names and byte order, its bytes are copied instead of
// being built again.
bool BinarySerializer::serializeNamesTables()
{
    RhpBinary& buffer = *serializeBinaryContainer;
    const std::vector<const OMString*>* const tables[3] = {&classNames(), &compositionNames(), &linkNames()};
    LastWrittenTables& last = lastWrittenTables();
    // The vectors compare pointers, not text, and in order: the same names in another order are
    // another table.
    if (!last.bytes.empty() && last.swapped == swapBytes && *tables[0] == last.names[0] && *tables[1] == last.names[1]
        && *tables[2] == last.names[2]) {
        uint8_t* at = roomFor(last.bytes.size(), "serializeNamesTables");
        if (at == nullptr)
            return false;
        std::memcpy(at, last.bytes.data(), last.bytes.size());
        buffer.commit(static_cast<uint32_t>(last.bytes.size()));
        return result;
    }
    const uint32_t start = buffer.getLength();
    for (const std::vector<const OMString*>* table : tables) {
        // Each table in place: its size, then each name's u16 length and characters (names are at most
        // kMaxNameLength long, tables at most kMaxNames names).
        uint64_t size = 0;
        // A table with the single name Abc has a size of 2 + 3 = 5 and takes 9 bytes; an empty one
        // is just a size of 0.
        for (const OMString* name : *table)
            size += 2 + name->length();
        uint8_t* at = roomFor(size + 4, "serializeNamesTables");
        if (at == nullptr)
            return false;
        storeValue<uint32_t>(at, static_cast<uint32_t>(size));
        at += 4;
        for (const OMString* name : *table) {
            const uint32_t length = static_cast<uint32_t>(name->length());
            storeValue<uint16_t>(at, static_cast<uint16_t>(length));
            if (length != 0)
                std::memcpy(at + 2, name->data(), length);
            at += 2 + length;
        }
        buffer.commit(static_cast<uint32_t>(size + 4));
    }
    // Cleared before the test, so a form whose tables cannot be kept also drops the older entry.
    // bytes is filled last, which is what makes the entry valid.
    last.bytes.clear();
    if (namesAreInterned() && buffer.getLength() - start <= kMaxKeptTablesBytes) {
        for (int i = 0; i < 3; ++i)
            last.names[i] = *tables[i];
        last.swapped = swapBytes;
        last.bytes.assign(buffer.getData() + start, buffer.getData() + buffer.getLength());
    }
    return result;
}

// Clears result, so that serialize fails in the end even where the caller merely returns, and
// hands back null for roomFor to pass on.
uint8_t* BinarySerializer::noRoom(const char* method)
{
    KLOG(ERROR, kBinarySerializerUnit, method, "The form would pass 4 GiB");
    result = false;
    return nullptr;
}

uint32_t BinarySerializer::appendPlaceholder()
{
    const uint32_t position = serializeBinaryContainer->getLength();
    appendValue<uint32_t>(0);
    return position;
}

// The count starts behind the 4-byte field: a placeholder at 4 with the buffer at 30 gives 30 - 4
// - 4 = 22. It must be called before anything that does not belong to the content is appended.
void BinarySerializer::patchSize(uint32_t position)
{
    uint32_t size = serializeBinaryContainer->getLength() - position - 4;
    if (swapBytes)
        size = reverseByteOrder(size);
    std::memcpy(serializeBinaryContainer->getData() + position, &size, 4);
}

template <typename U>
inline void BinarySerializer::storeValue(uint8_t* out, U value) const
{
    storeBits(out, value, swapBytes);
}

// The first byte holds the width of the id in its high nibble and the size of the value in its low
// one; lengths 0, 1, 2, 4 and 8 have codes of their own and need no size field. Id 5 with 4 bytes
// gives 0x14 0x05, with 3 bytes 0x16 0x05 0x03, and id 300 with 300 bytes gives 0x27 and two
// 2-byte fields.
inline uint32_t BinarySerializer::encodeAttributeHeader(Id id, uint64_t valueLength, uint8_t* out) const
{
    const uint8_t idCode = id < 256u ? 0x10 : (id < 65536u ? 0x20 : 0x30);
    uint8_t sizeCode;
    switch (valueLength) {
    case 0:
        sizeCode = 1;
        break;
    case 1:
        sizeCode = 2;
        break;
    case 2:
        sizeCode = 3;
        break;
    case 4:
        sizeCode = 4;
        break;
    case 8:
        sizeCode = 5;
        break;
    default:
        sizeCode = valueLength < 256u ? 6 : (valueLength < 65536u ? 7 : 8);
        break;
    }
    out[0] = static_cast<uint8_t>(idCode | sizeCode);
    uint32_t length = 1;
    if (idCode == 0x10) {
        out[length++] = static_cast<uint8_t>(id);
    } else if (idCode == 0x20) {
        storeValue<uint16_t>(out + length, static_cast<uint16_t>(id));
        length += 2;
    } else {
        storeValue<uint32_t>(out + length, id);
        length += 4;
    }
    if (sizeCode == 6) {
        out[length++] = static_cast<uint8_t>(valueLength);
    } else if (sizeCode == 7) {
        storeValue<uint16_t>(out + length, static_cast<uint16_t>(valueLength));
        length += 2;
    } else if (sizeCode == 8) {
        storeValue<uint32_t>(out + length, static_cast<uint32_t>(valueLength));
        length += 4;
    }
    return length;
}

void BinarySerializer::appendAttributeHeader(Id id, uint64_t valueLength)
{
    uint8_t header[9];
    // The arguments are evaluated before the call, so header is filled by the time appendBytes
    // reads it.
    appendBytes(header, encodeAttributeHeader(id, valueLength, header));
}

template <typename T>
bool BinarySerializer::writeValue(Id id, Name, const T& value, int)
{
    if constexpr (std::is_arithmetic_v<T>) {
        // Header and value in one append.
        const auto bits = bitsOf(value);
        // Nine bytes are the longest header, so the value fits behind it whatever the id.
        uint8_t bytes[9 + sizeof bits];
        const uint32_t length = encodeAttributeHeader(id, sizeof(T), bytes);
        storeValue(bytes + length, bits);
        if (length == 2)
            appendBytes(bytes, 2 + static_cast<uint32_t>(sizeof bits)); // a one-byte id: a length known here
        else
            appendBytes(bytes, length + static_cast<uint32_t>(sizeof bits));
        return true;
    } else if constexpr (std::is_same_v<T, RhpBinary>) {
        return writeText(id, reinterpret_cast<const char*>(value.getData()), value.getLength());
    } else if constexpr (std::is_same_v<T, OMString>) {
        return writeText(id, value.data(), value.length());
    } else {
        return writeText(id, value.data(), value.size());
    }
}

namespace {
// The low 2 bytes of the value of a 4-byte integer member (an enumeration written in 2 bytes).
inline void writeLow2Of4(uint8_t* out, const unsigned char* member)
{
    uint32_t value;
    std::memcpy(&value, member, 4);
    // Narrowing the number, instead of copying its first two bytes, gives the low half on a host
    // of either byte order: 70000 (0x11170) leaves 0x1170, and -1 leaves 0xFFFF.
    const uint16_t low = static_cast<uint16_t>(value);
    std::memcpy(out, &low, 2);
}

// The value of a plain number written at out as its description says (its header already written).
inline void writePlainValue(uint8_t* out, const SerializablePlainAttribute& entry, const unsigned char* object,
                            bool swap)
{
    const unsigned char* const at = object + entry.offset;
    // When swapping, the kind is replaced by CONVERT, which has no case of its own below, so the
    // value takes the default branch, where storeBits reverses it.
    const uint8_t transfer = swap ? uint8_t{SerializablePlainAttribute::CONVERT} : entry.transfer;
    switch (transfer) {
    case SerializablePlainAttribute::COPY1:
    // A checked kind is copied like an unchecked one: its range is tested when reading, in
    // storeInteger.
    case SerializablePlainAttribute::CHECKED1:
        out[0] = at[0];
        break;
    case SerializablePlainAttribute::COPY2:
    case SerializablePlainAttribute::CHECKED2:
        std::memcpy(out, at, 2);
        break;
    case SerializablePlainAttribute::COPY4:
    case SerializablePlainAttribute::CHECKED4:
        std::memcpy(out, at, 4);
        break;
    case SerializablePlainAttribute::COPY8:
    case SerializablePlainAttribute::CHECKED8:
        std::memcpy(out, at, 8);
        break;
    case SerializablePlainAttribute::INT4_IN2:
        writeLow2Of4(out, at);
        break;
    case SerializablePlainAttribute::INT4_IN1: {
        uint32_t member;
        std::memcpy(&member, at, 4);
        out[0] = static_cast<uint8_t>(member);
        break;
    }
    case SerializablePlainAttribute::BOOL_BYTE:
        out[0] = *reinterpret_cast<const bool*>(at) ? 1 : 0;
        break;
    default: {
        const uint64_t bits = entry.storedBits(object);
        switch (entry.storedSize) {
        case 1:
            out[0] = static_cast<uint8_t>(bits);
            break;
        case 2:
            storeBits<uint16_t>(out, static_cast<uint16_t>(bits), swap);
            break;
        case 4:
            storeBits<uint32_t>(out, static_cast<uint32_t>(bits), swap);
            break;
        default:
            storeBits<uint64_t>(out, bits, swap);
            break;
        }
    }
    }
}

// A span in the machine's byte order: its image (every header, values 0), then each value by kind at its place.
inline void writeSpan(uint8_t* out, const SerializablePlainAttribute* plain, const SerializablePlainSpan& span,
                      const unsigned char* object)
{
    // This copy must come first: the image has zeros at the places of the values and would wipe
    // those already stored.
    std::memcpy(out, span.image(), span.bytes());
    for (const SerializablePlainSpan::Move& move : span.copies4())
        std::memcpy(out + move.stream, object + move.member, 4);
    for (const SerializablePlainSpan::Checked& value : span.checked()) {
        // direct marks a value that needs nothing but its low two bytes. The others go by their
        // description, with swap false, since a span is used in the host's order alone.
        if (value.direct)
            writeLow2Of4(out + value.stream, object + value.member);
        else
            writePlainValue(out + value.stream, plain[value.index], object, false);
    }
    for (const SerializablePlainSpan::Move& move : span.copies8())
        std::memcpy(out + move.stream, object + move.member, 8);
    for (const SerializablePlainSpan::Move& move : span.bools())
        out[move.stream] = *reinterpret_cast<const bool*>(object + move.member) ? 1 : 0;
    for (const SerializablePlainSpan::Move& move : span.copies1())
        out[move.stream] = object[move.member];
    for (const SerializablePlainSpan::Move& move : span.copies2())
        std::memcpy(out + move.stream, object + move.member, 2);
}
} // namespace

// Fills a run of fixed-size numbers straight into the buffer's free room and commits them together
// at the end. A false return has committed nothing, so the buffer's length is unchanged.
bool BinarySerializer::writePlainAttributes(const unsigned char* object, const SerializablePlainAttribute* plain,
                                            uint32_t count)
{
    // Written in place: room for the longest header and value of each, and 8 bytes for a copy of low bytes.
    // (The description's fields and the byte order are read into locals: the bytes written could otherwise be
    // taken for them.)
    if (count > (1u << 20))
        return false;
    RhpBinary& buffer = *serializeBinaryContainer;
    // 17 is the longest header, 9, plus the widest value, 8. The cap on count keeps the sum within
    // 32 bits: at most 1048576 * 17 + 8 = 17825800.
    uint8_t* const start = buffer.room(count * 17 + 8);
    if (start == nullptr)
        return false;
    uint8_t* out = start;
    const bool swap = swapBytes;
    for (uint32_t i = 0; i < count; ++i) {
        // A span of short headers in the machine's byte order, at once (2 + storedSize <= 10 bytes a number,
        // inside the room).
        if (!swap && plain[i].span != nullptr && plain[i].span->count() <= count - i) {
            // A run that ends inside the span does not come here, since the image would add
            // attributes that were not asked for.
            const SerializablePlainSpan& span = *plain[i].span;
            writeSpan(out, plain + i, span, object);
            out += span.bytes();
            // The loop's own ++i takes the last step: a span of 5 met at i = 2 sets i to 6, and
            // the next turn starts at 7.
            i += span.count() - 1;
            continue;
        }
        const SerializablePlainAttribute& entry = plain[i];
        const uint32_t storedSize = entry.storedSize;
        const uint32_t header = entry.binaryHeader;
        // The short header packs the kind in its low byte and the id in its high one: number 5
        // with 4 bytes is 0x0514, written as 0x14 0x05, the bytes encodeAttributeHeader would
        // give.
        if (header != SerializablePlainAttribute::kNoShortHeader) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
            const uint16_t pair = static_cast<uint16_t>(header);
            std::memcpy(out, &pair, 2);
#else
            out[0] = static_cast<uint8_t>(header);
            out[1] = static_cast<uint8_t>(header >> 8);
#endif
            out += 2;
        } else {
            out += encodeAttributeHeader(entry.number, storedSize, out);
        }
        // One fixed 8-byte copy replaces the choice by kind. It reads 8 bytes from the member's
        // offset on, so the object must reach that far.
        if (entry.lowBytes && !swap) {
            // The member's first 8 bytes; the next attribute's header or the room's end covers the rest.
            std::memcpy(out, object + entry.offset, 8);
            out += storedSize;
            continue;
        }
        writePlainValue(out, entry, object, swap);
        out += storedSize;
    }
    buffer.commit(static_cast<uint32_t>(out - start));
    return true;
}

// A null pointer is written as an empty array: the attribute is present with length 0. The header
// gives the length in bytes, not elements, so three 2-byte values are announced as 6.
template <typename T>
bool BinarySerializer::writeArray(Id id, Name, const T* values, uint32_t count, int, const int*, char)
{
    if (values == nullptr)
        count = 0;
    appendAttributeHeader(id, static_cast<uint64_t>(count) * sizeof(T));
    if (count == 0)
        return true;
    // One copy does when no element needs changing; bools go one by one because bitsOf makes each
    // 0 or 1.
    if (!swapBytes && !std::is_same_v<T, bool>) {
        appendBytes(values, static_cast<uint32_t>(count * sizeof(T)));
    } else {
        for (uint32_t i = 0; i < count; ++i)
            appendValue(bitsOf(values[i]));
    }
    return true;
}

// Needs no size() of the container: the elements are counted in a first walk, since the header
// with their length precedes them.
template <typename Container>
bool BinarySerializer::writeContainer(Id id, const Container& values)
{
    typedef typename Container::value_type T;
    std::size_t count = 0;
    for (auto it = values.begin(); it != values.end(); ++it)
        ++count;
    appendAttributeHeader(id, static_cast<uint64_t>(count) * sizeof(T));
    // The cast turns what the iterator yields into a real T, also where it is a proxy, as with
    // std::vector<bool>.
    for (auto it = values.begin(); it != values.end(); ++it)
        appendValue(bitsOf(static_cast<T>(*it)));
    return true;
}

namespace {
// These overloads give the three element types one pair of calls for writeVariableElements.
const uint8_t* bytesOf(const RhpBinary& b)
{
    return b.getData();
}
uint32_t lengthOf(const RhpBinary& b)
{
    return b.getLength();
}
const char* bytesOf(const std::string& s)
{
    return s.data();
}
uint32_t lengthOf(const std::string& s)
{
    return static_cast<uint32_t>(s.size());
}
const char* bytesOf(const Veltrane::VString& s)
{
    return s.data();
}
uint32_t lengthOf(const Veltrane::VString& s)
{
    return s.size();
}
} // namespace

// The total is summed first because it stands in the header: an element ab and an empty one take
// (4 + 2) + (4 + 0) = 10 bytes.
template <typename Container>
bool BinarySerializer::writeVariableElements(Id id, const Container& values)
{
    uint64_t total = 0;
    for (const auto& element : values)
        total += 4u + lengthOf(element);
    appendAttributeHeader(id, total);
    for (const auto& element : values) {
        appendValue<uint32_t>(lengthOf(element));
        appendBytes(bytesOf(element), lengthOf(element));
    }
    return true;
}

// No terminator is written, as the header carries the length. A text of 4 characters gets the same
// kind byte as a 4-byte number, so the form does not tell the type; the reader has to know it.
bool BinarySerializer::writeText(Id id, const char* data, std::size_t length)
{
    appendAttributeHeader(id, length);
    appendBytes(data, static_cast<uint32_t>(length));
    return true;
}

// Chosen at compile time: numbers are packed without lengths, while other elements carry their
// own.
template <typename Container>
bool BinarySerializer::writeList(Id id, Name, const Container& values, int)
{
    if constexpr (std::is_arithmetic_v<typename Container::value_type>)
        return writeContainer(id, values);
    else
        return writeVariableElements(id, values);
}

// Instantiates the adapter where the member templates above are defined. The header declares it
// extern, so other files link to this instance.
template class SerializerForAttributesAdapter<BinarySerializer>;
