// The table levels of the serialisation tests' classes, made once for the program (see the end of the header).
#include "SerializationTestClasses.h"

SERIALIZABLE_TABLE_INSTANCE(SerializationTestPkg::TestItem)
SERIALIZABLE_TABLE_INSTANCE(SerializationTestPkg::TestSpecialItem)
SERIALIZABLE_TABLE_INSTANCE(SerializationTestPkg::TestHeader)
SERIALIZABLE_TABLE_INSTANCE(SerializationTestPkg::TestShape)
SERIALIZABLE_TABLE_INSTANCE(SerializationTestPkg::TestCircle)
SERIALIZABLE_TABLE_INSTANCE(SerializationTestPkg::TestNode)
SERIALIZABLE_TABLE_INSTANCE(SerializationTestPkg::TestNodeMap)
SERIALIZABLE_TABLE_INSTANCE(SerializationTestPkg::TestAllKinds)
