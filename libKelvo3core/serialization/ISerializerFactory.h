// ISerializerFactory: the process-wide factory through which every object is serialised and unserialised.
// Thread rule: thread-safe (the factory holds no data; each call builds its own writer or reader).
#pragma once

#include "framework/OMString.h"
#include "serialization/Enum_SerializationType.h"
#include "serialization/GenericSingleton.h"

class RhpBinary;
class Serializable;

class ISerializerFactory : public GenericSingleton<ISerializerFactory> {
public:
    ~ISerializerFactory() override = default;

    virtual bool serialize(const Serializable& object, RhpBinary& out, const Enum_SerializationType& type,
                           const OMString& mainName, const OMString& styleSheet)
        = 0;
    virtual bool serialize(const Serializable& object, RhpString& out, const Enum_SerializationType& type,
                           const OMString& mainName, const OMString& styleSheet)
        = 0;
    virtual bool unserialize(const RhpBinary& in, Serializable& object, Enum_SerializationType& type,
                             OMString& mainName, OMString& styleSheet, unsigned uiParseFromOffset,
                             unsigned uiNbBytesToParse)
        = 0;
    virtual bool unserialize(const RhpString& in, Serializable& object, Enum_SerializationType& type,
                             OMString& mainName, OMString& styleSheet, unsigned uiParseFromOffset,
                             unsigned uiNbBytesToParse)
        = 0;
    virtual bool unserialize(const char* data, unsigned size, Serializable& object, Enum_SerializationType& type,
                             OMString& mainName, OMString& styleSheet)
        = 0;
    virtual bool unserializeClassName(const char* data, unsigned size, OMString& className,
                                      Enum_SerializationType& type)
        = 0;
    virtual bool unserializeClassName(const RhpBinary& in, OMString& className, Enum_SerializationType& type,
                                      unsigned uiParseFromOffset, unsigned uiNbBytesToParse)
        = 0;
    virtual bool unserializeClassName(const RhpString& in, OMString& className, Enum_SerializationType& type,
                                      unsigned uiParseFromOffset, unsigned uiNbBytesToParse)
        = 0;
};

// Empty the class-name output, then ask the factory for the class name of the main object held by the data;
// false when no factory exists.
bool unserializeClassName(const RhpBinary& in, OMString& className, Enum_SerializationType& type,
                          unsigned uiParseFromOffset = 0, unsigned uiNbBytesToParse = 0);
bool unserializeClassName(const RhpString& in, OMString& className, Enum_SerializationType& type,
                          unsigned uiParseFromOffset = 0, unsigned uiNbBytesToParse = 0);
bool unserializeClassName(const char* data, unsigned size, OMString& className, Enum_SerializationType& type);
