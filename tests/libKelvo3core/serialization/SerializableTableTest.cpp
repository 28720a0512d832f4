#include "LogCapture.h"
#include "SerializationTestClasses.h"

#include "serialization/BinarySerializer.h"
#include "serialization/BinaryUnserializer.h"

#include <gtest/gtest.h>

using namespace SerializationTestPkg;

TEST(SerializableTable, Compiles)
{
    TestAllKinds a;
    a.fillWithGeneratedValues(3);
    RhpBinary bytes;
    BinarySerializer w;
    EXPECT_TRUE(w.serialize(a, bytes, SERIALIZATION_BINARY));
    TestAllKinds b;
    BinaryUnserializer r;
    EXPECT_TRUE(r.unserialize(reinterpret_cast<const char*>(bytes.getData()), bytes.getLength(), b));
    EXPECT_TRUE(a.tableEquals(b));
}
