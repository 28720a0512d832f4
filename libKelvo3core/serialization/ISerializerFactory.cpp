/*
 * Forwards class-name look-ups to the registered factory, one function for each form of input.
 * Each empties the output before it looks for the factory, so a call made while none is registered
 * returns false with className empty and type untouched.
 */
#include "serialization/ISerializerFactory.h"

bool unserializeClassName(const RhpBinary& in, OMString& className, Enum_SerializationType& type,
                          unsigned uiParseFromOffset, unsigned uiNbBytesToParse)
{
    className.clear();
    ISerializerFactory* factory = ISerializerFactory::GetInstance();
    return factory != nullptr
           && factory->unserializeClassName(in, className, type, uiParseFromOffset, uiNbBytesToParse);
}

bool unserializeClassName(const RhpString& in, OMString& className, Enum_SerializationType& type,
                          unsigned uiParseFromOffset, unsigned uiNbBytesToParse)
{
    className.clear();
    ISerializerFactory* factory = ISerializerFactory::GetInstance();
    return factory != nullptr
           && factory->unserializeClassName(in, className, type, uiParseFromOffset, uiNbBytesToParse);
}

bool unserializeClassName(const char* data, unsigned size, OMString& className, Enum_SerializationType& type)
{
    // The data must not point into className, whose text is dropped before the factory reads the
    // input.
    className.clear();
    ISerializerFactory* factory = ISerializerFactory::GetInstance();
    return factory != nullptr && factory->unserializeClassName(data, size, className, type);
}
