// Helpers of the unit-part tests: the markup text of an object, reading a markup text into one, and a round trip
// through every form with the log of the read.
#pragma once

#include "LogCapture.h"
#include "SerializationForms.h"

#include "serialization/markup/MarkupSerializer.h"

#include <gtest/gtest.h>

#include <string>

namespace unitparttest {

inline std::string markupText(const Serializable& object)
{
    RhpString text;
    EXPECT_TRUE(MarkupSerializer().serialize(object, text, OMString()));
    return text.str();
}

// A test that captures the log of a read makes a SerializerFactoryScope first (the factory logs when built).
inline bool readMarkupText(const std::string& text, Serializable& object)
{
    SerializerFactoryScope factory;
    Enum_SerializationType type = SERIALIZATION_MARKUP;
    return object.unserialize(RhpString(text.c_str()), type);
}

// Writes from in every form and reads each result into a new T; returns the log of the last read.
template <typename T, typename Check>
void forEveryForm(const T& from, Check check)
{
    SerializerFactoryScope factory;
    for (Enum_SerializationType type : serializationForms()) {
        SCOPED_TRACE(type);
        T read;
        LogCapture log;
        ASSERT_TRUE(roundTrip(type, from, read));
        check(read, log.text());
    }
}

} // namespace unitparttest
