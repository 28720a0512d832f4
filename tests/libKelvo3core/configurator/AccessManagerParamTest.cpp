#include "access/AccessManagerParam.h"
#include "serialization/factory/SerializerFactory.h"

#include <gtest/gtest.h>

namespace {

TEST(AccessManagerParam, DiffersUnlessTextAndBothBytesAreEqual)
{
    AccessManagerParam a;
    EXPECT_EQ("AccessManager", a.getClassName().str());
    EXPECT_EQ("", a.sAccessText.str());
    EXPECT_EQ(0, a.ucAccessMode);
    EXPECT_EQ(0, a.ucAccessLevel);
    AccessManagerParam b(a);
    EXPECT_FALSE(a != b);
    b.sAccessText = "t";
    EXPECT_TRUE(a != b);
    b = a;
    b.ucAccessMode = 1;
    EXPECT_TRUE(a != b);
    b = a;
    b.ucAccessLevel = 1;
    EXPECT_TRUE(a != b);
    b.resetToDefault();
    EXPECT_FALSE(a != b);
}

TEST(AccessManagerParam, RoundTripInTheXmlMarkupForm)
{
    SerializerFactory factory;
    AccessManagerParam a;
    a.sAccessText = "a < b & c";
    a.ucAccessMode = 200;
    a.ucAccessLevel = 3;
    RhpString text;
    ASSERT_TRUE(a.serialize(text, SERIALIZATION_XMLMARKUP, OMString("ConfigFile")));
    AccessManagerParam b;
    Enum_SerializationType type = SERIALIZATION_AUTODETECTION;
    ASSERT_TRUE(b.unserialize(text, type));
    EXPECT_FALSE(a != b) << text.c_str();
}

} // namespace
