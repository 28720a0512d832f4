// Helpers of the workgroup and network configuration tests: markup text of an object, reading a markup text,
// golden files.
#pragma once

#include "serialization/factory/SerializerFactory.h"
#include "serialization/markup/MarkupSerializer.h"
#include "serialization/markup/MarkupUnserializer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace sysconfigtest {

// The process-wide factory, built before the tests run (the whole-object loads go through it).
inline SerializerFactory& factory()
{
    static SerializerFactory theFactory;
    return theFactory;
}
inline const bool kFactoryBuilt = (factory(), true);

inline std::string markupOf(const Serializable& object)
{
    RhpString text;
    EXPECT_TRUE(MarkupSerializer().serialize(object, text, OMString()));
    return text.str();
}

inline bool readMarkup(const std::string& text, Serializable& object)
{
    OMString mainName;
    return MarkupUnserializer().unserialize(text.c_str(), static_cast<unsigned>(text.size()), object, mainName);
}

inline std::string readGolden(const std::string& name)
{
    std::ifstream in(std::string(KELVO_TEST_SOURCE_DIR) + "/golden/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace sysconfigtest
