/*
 * Reads attributes back from the buffer in pBuffer. findValue locates the value text of a name
 * inside the buffer without copying it, and the read methods then convert that text whole or cut
 * it up with forEachPiece. A missing attribute or a null destination gives false and changes
 * nothing. Arrays and lists go on after an element that fails to convert and report the failure at
 * the end, so false from them can come with partly updated data.
 */
#include "serialization/markup/AttributesUnserializerForMarkup.h"

#include "base/VString.h"
#include "serialization/markup/MarkupValueText.h"
#include "base/RhpBinary.h"

#include <cstring>
#include <type_traits>

namespace {

// Conversion of one value text into a value; false (out untouched) when it cannot be converted.
template <typename T>
bool convert(const char* data, std::size_t length, T& out)
{
    return MarkupValueText::toNumber(data, length, out);
}
bool convert(const char* data, std::size_t length, RhpBinary& out)
{
    // Decoded into a local first, so that text which fails to decode leaves out as it was.
    RhpBinary bytes;
    bytes.setGrowthMode();
    if (!MarkupValueText::hexToBytes(data, length, bytes))
        return false;
    out = bytes;
    return true;
}

template <typename T>
void addTo(std::vector<T>& container, const T& value)
{
    container.push_back(value);
}
template <typename T>
void addTo(OMList<T>& container, const T& value)
{
    container.add(value);
}

// Declared without a body, so a container other than std::vector or OMList fails to compile.
template <typename Container>
struct ElementOf;
template <typename T>
struct ElementOf<std::vector<T>> {
    typedef T type;
};
template <typename T>
struct ElementOf<OMList<T>> {
    typedef T type;
};

// Calls piece(start, length) for each part of [data, data + length) cut at separator; a separator at the
// very end opens no further part. Stops early when piece returns false.
template <typename Piece>
const char* forEachPiece(const char* data, const char* end, char separator, const Piece& piece)
{
    while (data < end) {
        const char* stop = static_cast<const char*>(std::memchr(data, separator, static_cast<std::size_t>(end - data)));
        if (stop == nullptr)
            stop = end;
        if (!piece(data, static_cast<std::size_t>(stop - data)))
            return data;
        // Stepping past the separator is safe only if one was found; at the last part stop is
        // already end.
        data = stop < end ? stop + 1 : end;
    }
    return data;
}

} // namespace

bool AttributesUnserializerForMarkup::findValue(Name name, const char*& data, uint32_t& length) const
{
    uint32_t offset = 0;
    uint32_t size = 0;
    if (!getAttributeLocation(name, offset, size))
        return false;
    // Compares with uiSize - offset because offset + size could wrap around in 32 bits. The test
    // of offset comes first so that the subtraction cannot wrap. With uiSize 100, offset 90 and
    // size 20, 20 exceeds 10 and the value is refused.
    if (pBuffer == nullptr || offset > uiSize || size > uiSize - offset)
        return false;
    data = reinterpret_cast<const char*>(pBuffer) + offset;
    length = size;
    return true;
}

template <typename T>
bool AttributesUnserializerForMarkup::readValue(Id, Name name, T* value)
{
    const char* data = nullptr;
    uint32_t length = 0;
    if (value == nullptr || !findValue(name, data, length))
        return false;
    if constexpr (std::is_same_v<T, OMString>) {
        copyStringValue(data, length, *value);
        return true;
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Veltrane::VString>) {
        // copyStringValue appends to these two string types, so the old content has to go first.
        // Its OMString overload assigns, which is why the branch above does not clear.
        value->clear();
        copyStringValue(data, length, *value);
        return true;
    } else {
        return convert(data, length, *value);
    }
}

bool AttributesUnserializerForMarkup::readValue(Id, Name name, RhpBinary* value)
{
    const char* data = nullptr;
    uint32_t length = 0;
    if (value == nullptr || !findValue(name, data, length))
        return false;
    RhpBinary bytes;
    if (!MarkupValueText::hexToBytes(data, length, bytes))
        return false;
    value->setGrowthMode();
    *value = bytes;
    return true;
}

template <typename T>
bool AttributesUnserializerForMarkup::readArray(Id, Name name, T* values, uint32_t count, const int* sepPlacement,
                                                char separator)
{
    const char* data = nullptr;
    uint32_t length = 0;
    if (values == nullptr || !findValue(name, data, length))
        return false;
    const char* end = data + length;
    // With the separator in front of each element, the first part would be empty. Starting after
    // the first separator turns ",1,2,3" into "1,2,3"; a text without one holds no elements and
    // leaves the array alone.
    if (sepPlacement != nullptr && *sepPlacement == 1) {
        const char* first = static_cast<const char*>(std::memchr(data, separator, length));
        if (first == nullptr)
            return true;
        data = first + 1;
    }
    bool result = true;
    uint32_t read = 0;
    const char* rest = forEachPiece(data, end, separator, [&](const char* piece, std::size_t pieceLength) {
        // A part beyond the capacity of the array is refused, so rest stays before end and the
        // warning below is logged. The extra data does not make the result false.
        if (read >= count)
            return false;
        // Works on a copy, so an element that does not convert keeps its old value while its
        // position is still used up. If the middle part of three fails on an array of 7, 8, 9, the
        // 8 stays and the third part still goes to index 2. Elements beyond the last part also
        // keep their values.
        T value = values[read];
        if (convert(piece, pieceLength, value))
            values[read] = value;
        else
            result = false;
        ++read;
        return true;
    });
    if (rest < end)
        KLOG(WARNING, "AttributesUnserializerForMarkup", "unserializeAttribute",
             "Serialized attribute has more data than available space in class array");
    return result;
}

template <typename Container>
bool AttributesUnserializerForMarkup::readList(Id, Name name, Container* values)
{
    typedef typename ElementOf<Container>::type Element;
    if constexpr (std::is_same_v<Element, std::string> || std::is_same_v<Element, Veltrane::VString>) {
        return readStringList(name, values);
    } else {
        const char* data = nullptr;
        uint32_t length = 0;
        if (values == nullptr || !findValue(name, data, length))
            return false;
        bool result = true;
        forEachPiece(data, data + length, ',', [&](const char* piece, std::size_t pieceLength) {
            Element value{};
            if (!convert(piece, pieceLength, value)) {
                result = false;
                // Unlike readArray, a failed element is added as a default value, which keeps
                // later elements at their positions: 1, a bad part, 3 adds 1, 0, 3 for a list of
                // integers.
                value = Element{};
            }
            // Elements are added to what the container already holds, since it is not cleared
            // here; readStringList does the same.
            addTo(*values, value);
            return true;
        });
        return result;
    }
}

template <typename StringType>
bool AttributesUnserializerForMarkup::readStringList(Name name, std::vector<StringType>* values)
{
    const char* data = nullptr;
    uint32_t length = 0;
    if (values == nullptr || !findValue(name, data, length))
        return false;
    forEachPiece(data, data + length, ',', [&](const char* piece, std::size_t pieceLength) {
        StringType value;
        copyStringValue(piece, static_cast<uint32_t>(pieceLength), value);
        // Has to follow the cutting: restored any earlier, a comma inside an element would be
        // taken for a separator. The stored text a, 0x1F, b, ",c," gives "a,b" and "c".
        MarkupValueText::replaceByte(value.data(), value.size(), MarkupValueText::kStoredListComma, ',');
        values->push_back(value);
        return true;
    });
    return true;
}

// String values.

void AttributesUnserializerForMarkup::copyStringValue(const char* data, uint32_t length, OMString& target)
{
    // Replaces the old content, while the two overloads below append to theirs.
    target = OMString(data, length);
    MarkupValueText::replaceByte(target.data(), target.length(), MarkupValueText::kStoredLineFeed, '\n');
}

void AttributesUnserializerForMarkup::copyStringValue(const char* data, uint32_t length, std::string& target)
{
    // Remembers the old end so that only the appended bytes are converted and earlier content of
    // target is left alone.
    const std::size_t start = target.size();
    target.append(data, length);
    MarkupValueText::replaceByte(target.data() + start, length, MarkupValueText::kStoredLineFeed, '\n');
}

void AttributesUnserializerForMarkup::copyStringValue(const char* data, uint32_t length, Veltrane::VString& target)
{
    const std::size_t start = target.size();
    target.append(data, length);
    MarkupValueText::replaceByte(target.data() + start, length, MarkupValueText::kStoredLineFeed, '\n');
}

// Instantiated here because the read templates that the adapter calls have their bodies in this
// file.
template class UnserializerForAttributesAdapter<AttributesUnserializerForMarkup>;
