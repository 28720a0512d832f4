// Helpers of the serialisation tests: a hand-written object whose attributes are given by the test, byte
// fixtures built field by field in either byte order, and whole writes and reads through the binary form.
#pragma once

#include "serialization/binary/BinarySerializer.h"
#include "serialization/binary/BinaryUnserializer.h"
#include "base/RhpBinary.h"
#include "serialization/Serializable.h"
#include "serialization/SerializerForAttributes.h"
#include "serialization/UnserializerForAttributes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// An object of any class name whose attributes, compositions and links the test writes and reads by hand.
class ScriptedObject : public Serializable {
public:
    explicit ScriptedObject(const char* className = "S") : name(className) {}
    const OMString& getClassName() const override { return name; }
    // Counts the calls and clears nothing, so a test can check how often a read reset the object;
    // the functions set by the test stay in place.
    void resetToDefault() override { ++resets; }
    void serializeAttributes(SerializerForAttributes& s) const override
    {
        // Calling an empty std::function throws std::bad_function_call, so a function that the
        // test left unset is skipped and the object writes nothing for that part.
        if (writeAttributes)
            writeAttributes(s);
    }
    void serializeCompositions(SerializerForCompositions& s) const override
    {
        if (writeCompositions)
            writeCompositions(s);
    }
    void serializeLinks(SerializerForLinks& s) const override
    {
        if (writeLinks)
            writeLinks(s);
    }
    void unserializeAttributes(UnserializerForAttributes& u) override
    {
        if (readAttributes)
            readAttributes(u);
    }
    Serializable* unserializeGetCompositionPointer(const OMString& sCompName, const OMString& className, unsigned index,
                                                   bool& toBeFilled) override
    {
        // Without createMember the answer is a null pointer and toBeFilled keeps the value the
        // caller gave it.
        return createMember ? createMember(sCompName, className, index, toBeFilled) : nullptr;
    }

    // getClassName() returns a reference to this member, so a change here changes the class name
    // reported from then on.
    OMString name;
    int resets = 0;
    std::function<void(SerializerForAttributes&)> writeAttributes;
    std::function<void(SerializerForCompositions&)> writeCompositions;
    std::function<void(SerializerForLinks&)> writeLinks;
    std::function<void(UnserializerForAttributes&)> readAttributes;
    std::function<Serializable*(const OMString&, const OMString&, unsigned, bool&)> createMember;
};

// Bytes of a form built field by field; size fields are placeholders patched with the count of bytes after.
class FormBuilder {
public:
    // The byte order is fixed here for the whole form: put() and close() both follow it.
    explicit FormBuilder(bool bigEndian = false) : m_big(bigEndian) {}

    FormBuilder& u8(uint8_t v)
    {
        bytes.push_back(v);
        return *this;
    }
    FormBuilder& u16(uint16_t v) { return put(v, 2); }
    FormBuilder& u32(uint32_t v) { return put(v, 4); }
    FormBuilder& u64(uint64_t v) { return put(v, 8); }
    // Adds the characters alone, with neither a length before them nor a zero byte after them.
    FormBuilder& raw(const std::string& text)
    {
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    // An inline name (versions 1 and 2): u16 length and the characters.
    FormBuilder& name(const std::string& text) { return u16(static_cast<uint16_t>(text.size())).raw(text); }
    // Gives the placeholder's offset, not a pointer, because later appends may move the vector's
    // storage. Keep it for close(); blocks can nest, each with its own offset.
    std::size_t open()
    {
        const std::size_t at = bytes.size();
        u32(0);
        return at;
    }
    FormBuilder& close(std::size_t at)
    {
        // Counts up to the present end, without the 4 bytes of the size field itself, so close a
        // block before adding what follows it. Opened at 3 with 5 bytes added after the
        // placeholder, the form is 12 bytes long and the size is 12 - 3 - 4 = 5.
        const uint32_t size = static_cast<uint32_t>(bytes.size() - at - 4);
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<uint8_t>(m_big ? size >> (8 * (3 - i)) : size >> (8 * i));
        return *this;
    }
    RhpBinary binary() const { return RhpBinary(bytes.data(), static_cast<uint32_t>(bytes.size())); }
    // The pointer holds only until the next append, which may move the bytes.
    const char* data() const { return reinterpret_cast<const char*>(bytes.data()); }
    uint32_t size() const { return static_cast<uint32_t>(bytes.size()); }

    std::vector<uint8_t> bytes;

private:
    FormBuilder& put(uint64_t v, int width)
    {
        // Takes one byte per round, from the highest when big-endian, otherwise from the lowest:
        // 0x0102 at width 2 becomes 01 02 or 02 01.
        for (int i = 0; i < width; ++i)
            bytes.push_back(static_cast<uint8_t>(m_big ? v >> (8 * (width - 1 - i)) : v >> (8 * i)));
        return *this;
    }
    bool m_big;
};

inline std::vector<uint8_t> bytesOf(const RhpBinary& b)
{
    // A null data pointer gives an empty vector.
    return b.getData() ? std::vector<uint8_t>(b.getData(), b.getData() + b.getLength()) : std::vector<uint8_t>();
}

inline RhpBinary writeBinary(const Serializable& root, Enum_SerializationType type = SERIALIZATION_BINARY,
                             bool* ok = nullptr)
{
    RhpBinary out;
    BinarySerializer writer;
    // The result goes out through ok only when the caller passes it; out is returned even after a
    // failed write.
    const bool written = writer.serialize(root, out, type);
    if (ok != nullptr)
        *ok = written;
    return out;
}

inline bool readBinary(const RhpBinary& in, Serializable& root)
{
    BinaryUnserializer reader;
    return reader.unserialize(reinterpret_cast<const char*>(in.getData()), in.getLength(), root);
}

// Takes plain bytes, such as FormBuilder's, without wrapping them in an RhpBinary first.
inline bool readBinary(const std::vector<uint8_t>& in, Serializable& root)
{
    BinaryUnserializer reader;
    return reader.unserialize(reinterpret_cast<const char*>(in.data()), static_cast<uint32_t>(in.size()), root);
}
