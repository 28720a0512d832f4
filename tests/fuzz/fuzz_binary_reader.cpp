// Feeds arbitrary bytes to the factory's reading with autodetection (into trees of test classes with every
// composition and link kind) and to its class-name reading. Log lines go to /dev/null.
#include "SerializationTestClasses.h"

#include "serialization/factory/SerializerFactory.h"

#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (std::freopen("/dev/null", "w", stdout) == nullptr)
        return 0;
    static SerializerFactory factory;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace SerializationTestPkg;
    const char* bytes = reinterpret_cast<const char*>(data);
    const int length = static_cast<int>(size);
    Enum_SerializationType type = SERIALIZATION_AUTODETECTION;
    {
        TestAllKinds root;
        root.unserialize(bytes, length, type);
    }
    {
        TestNodeMap root;
        root.unserialize(bytes, length, type);
    }
    {
        TestNode root;
        root.unserialize(bytes, length, type);
    }
    OMString className;
    unserializeClassName(bytes, static_cast<unsigned>(size), className, type);
    return 0;
}
