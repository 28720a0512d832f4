// A test-only serializer factory that serves the markup form (type 4, also found by autodetection of
// "__Ident : 0") with the markup writer and reader, and refuses every other type.
#pragma once

#include "serialization/ISerializerFactory.h"
#include "serialization/markup/MarkupSerializer.h"
#include "serialization/markup/MarkupUnserializer.h"
#include "base/RhpBinary.h"

#include <cstring>
#include <string_view>

namespace markuptest {

// Writing calls go straight to a fresh MarkupSerializer, while reading calls funnel into the two
// overloads that take a raw pointer and size. The overloads for RhpBinary and RhpString first call
// range(), which leaves the chosen window in m_data and m_size, and go on only when it succeeds.
// That window points into the caller's buffer and is replaced by the next such call, so it has
// meaning only within one call.
class MarkupTestFactory : public ISerializerFactory {
public:
    // Autodetection is refused as well when writing; out is then left untouched, because && stops
    // before the serializer runs.
    bool serialize(const Serializable& object, RhpBinary& out, const Enum_SerializationType& type,
                   const OMString& mainName, const OMString&) override
    {
        return type == SERIALIZATION_MARKUP && MarkupSerializer().serialize(object, out, mainName);
    }
    bool serialize(const Serializable& object, RhpString& out, const Enum_SerializationType& type,
                   const OMString& mainName, const OMString&) override
    {
        return type == SERIALIZATION_MARKUP && MarkupSerializer().serialize(object, out, mainName);
    }
    bool unserialize(const RhpBinary& in, Serializable& object, Enum_SerializationType& type, OMString& mainName,
                     OMString& styleSheet, unsigned offset, unsigned count) override
    {
        return range(reinterpret_cast<const char*>(in.getData()), in.getLength(), offset, count)
               && unserialize(m_data, m_size, object, type, mainName, styleSheet);
    }
    bool unserialize(const RhpString& in, Serializable& object, Enum_SerializationType& type, OMString& mainName,
                     OMString& styleSheet, unsigned offset, unsigned count) override
    {
        return range(in.data(), static_cast<unsigned>(in.length()), offset, count)
               && unserialize(m_data, m_size, object, type, mainName, styleSheet);
    }
    bool unserialize(const char* data, unsigned size, Serializable& object, Enum_SerializationType& type,
                     OMString& mainName, OMString&) override
    {
        // Counted before the checks, so a refused text counts too; a call whose range() failed
        // does not get here, and reading a class name is not counted.
        ++reads;
        if (data == nullptr || size == 0 || !isMarkup(data, size, type))
            return false;
        return MarkupUnserializer().unserialize(data, size, object, mainName);
    }
    bool unserializeClassName(const char* data, unsigned size, OMString& className,
                              Enum_SerializationType& type) override
    {
        if (data == nullptr || size == 0 || !isMarkup(data, size, type))
            return false;
        return MarkupUnserializer().unserializeClassName(data, size, className);
    }
    bool unserializeClassName(const RhpBinary& in, OMString& className, Enum_SerializationType& type, unsigned offset,
                              unsigned count) override
    {
        return range(reinterpret_cast<const char*>(in.getData()), in.getLength(), offset, count)
               && unserializeClassName(m_data, m_size, className, type);
    }
    bool unserializeClassName(const RhpString& in, OMString& className, Enum_SerializationType& type, unsigned offset,
                              unsigned count) override
    {
        return range(in.data(), static_cast<unsigned>(in.length()), offset, count)
               && unserializeClassName(m_data, m_size, className, type);
    }

    int reads = 0;

private:
    // Selects count bytes from offset, where count 0 means all the rest: size 100 and offset 20
    // give 80 bytes, while count 90 fails because 90 > 80. The offset test must come first, or
    // size - offset would wrap around as unsigned. An offset equal to size with count 0 passes
    // with an empty window, which the raw overloads then refuse.
    bool range(const char* data, unsigned size, unsigned offset, unsigned count)
    {
        if (data == nullptr || offset > size)
            return false;
        m_data = data + offset;
        m_size = count == 0 ? size - offset : count;
        return m_size <= size - offset;
    }
    static bool isMarkup(const char* data, unsigned size, Enum_SerializationType type)
    {
        if (type == SERIALIZATION_MARKUP)
            return true;
        // The view bounds the search, so data needs no terminating zero. The marker has 11
        // characters, hence size > 10, and must lie wholly within the first 256: starting at 245
        // it is found, at 246 it is not.
        const std::string_view head(data, size < 256 ? size : 256);
        return type == SERIALIZATION_AUTODETECTION && size > 10 && head.find("__Ident : 0") != std::string_view::npos;
    }

    const char* m_data = nullptr;
    unsigned m_size = 0;
};

} // namespace markuptest
