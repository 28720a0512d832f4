// The serialisation forms that model objects round-trip through in the tests: every form the serializer
// factory writes and reads. Each entry writes the object through the object's own entry points and reads the
// output into another object; the text forms are read back by autodetection. A form joins with one line.
#pragma once

#include "serialization/Enum_SerializationType.h"
#include "base/RhpBinary.h"
#include "serialization/Serializable.h"
#include "serialization/factory/SerializerFactory.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

inline std::vector<Enum_SerializationType> serializationForms()
{
    return {
        SERIALIZATION_BINARY, SERIALIZATION_BINARY_BIGENDIAN, SERIALIZATION_BINARY_LITTLEENDIAN,
        SERIALIZATION_MARKUP, SERIALIZATION_XMLMARKUP,        SERIALIZATION_DATAOVERXML,
        SERIALIZATION_JSON,
    };
}

inline bool isBinaryForm(Enum_SerializationType type)
{
    return type == SERIALIZATION_BINARY || type == SERIALIZATION_BINARY_BIGENDIAN
           || type == SERIALIZATION_BINARY_LITTLEENDIAN;
}

// A serializer factory for the scope when none exists yet (a test that captures the log makes one first:
// the factory's construction logs).
class SerializerFactoryScope {
public:
    SerializerFactoryScope()
    {
        if (ISerializerFactory::GetInstance() == nullptr)
            m_factory.emplace();
    }

private:
    std::optional<SerializerFactory> m_factory;
};

// Writes from in the form and reads the result into to; false when either step fails.
inline bool roundTrip(Enum_SerializationType type, const Serializable& from, Serializable& to)
{
    SerializerFactoryScope factory;
    if (isBinaryForm(type)) {
        RhpBinary bytes;
        Enum_SerializationType read = type;
        return from.serialize(bytes, type) && to.unserialize(bytes, read);
    }
    RhpString text;
    Enum_SerializationType detect = SERIALIZATION_AUTODETECTION;
    return from.serialize(text, type) && to.unserialize(text, detect);
}

namespace serializationforms {

// The markup text of an object, written through the factory.
inline std::string markupOf(const Serializable& object)
{
    SerializerFactoryScope factory;
    RhpString text;
    EXPECT_TRUE(object.serialize(text, SERIALIZATION_MARKUP));
    return text.str();
}

// Reads a markup text into object through the factory, its form found by autodetection.
inline bool readMarkup(const std::string& text, Serializable& object)
{
    SerializerFactoryScope factory;
    Enum_SerializationType type = SERIALIZATION_AUTODETECTION;
    return object.unserialize(RhpString(text.c_str()), type);
}

} // namespace serializationforms
