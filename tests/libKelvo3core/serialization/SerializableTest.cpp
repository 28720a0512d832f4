#include "serialization/DummySerializable.h"
#include "base/RhpBinary.h"

#include <gtest/gtest.h>

TEST(Serializable, EntryPointsRefuseWithoutFactory)
{
    DummySerializable dummy;
    RhpBinary out;
    Enum_SerializationType type = SERIALIZATION_BINARY;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(dummy.serialize(out, type));
    EXPECT_FALSE(dummy.unserialize("x", -5, type));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("|serialize|SerializerFactory singleton is not instanciated, not possible to serialize class "
                       "DummySerializable\n"),
              std::string::npos);
    EXPECT_NE(log.find("|unserialize|SerializerFactory singleton is not instanciated, not possible to unserialize "
                       "class DummySerializable\n"),
              std::string::npos);
    EXPECT_TRUE(out.isEmpty());

    OMString meta;
    dummy.serializeTypeSpecificMetadata(meta);
    EXPECT_EQ(meta, "\t\tnone");
}
