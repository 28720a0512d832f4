#include "serialization/Serializable.h"

#include "serialization/ISerializerFactory.h"
#include "serialization/RhpBinary.h"

bool Serializable::unserializeFillMap(const OMString&, Serializable*)
{
    return false;
}

Serializable* Serializable::unserializeGetCompositionPointer(const OMString&, const OMString&, unsigned, bool&)
{
    return nullptr;
}

bool Serializable::unserializeSetLink(const OMString&, unsigned, Serializable*)
{
    return false;
}

namespace {
const char* const kNoFactoryWrite = "SerializerFactory singleton is not instanciated, not possible to serialize class ";
const char* const kNoFactoryRead =
    "SerializerFactory singleton is not instanciated, not possible to unserialize class ";
} // namespace

bool Serializable::serialize(RhpBinary& out, const Enum_SerializationType& tSerializationType,
                             const OMString& mainName, const OMString& styleSheet) const
{
    ISerializerFactory* factory = ISerializerFactory::GetInstance();
    if (factory == nullptr) {
        KLOG(ERROR, "Serializable", "serialize", kNoFactoryWrite + getClassName());
        return false;
    }
    return factory->serialize(*this, out, tSerializationType, mainName, styleSheet);
}

bool Serializable::serialize(RhpString& out, const Enum_SerializationType& tSerializationType,
                             const OMString& mainName, const OMString& styleSheet) const
{
    ISerializerFactory* factory = ISerializerFactory::GetInstance();
    if (factory == nullptr) {
        KLOG(ERROR, "Serializable", "serialize", kNoFactoryWrite + getClassName());
        return false;
    }
    return factory->serialize(*this, out, tSerializationType, mainName, styleSheet);
}

bool Serializable::unserialize(const RhpBinary& in, Enum_SerializationType& tSerializationType,
                               unsigned uiParseFromOffset, unsigned uiNbBytesToParse)
{
    ISerializerFactory* factory = ISerializerFactory::GetInstance();
    if (factory == nullptr) {
        KLOG(ERROR, "Serializable", "unserialize", kNoFactoryRead + getClassName());
        return false;
    }
    OMString mainName;
    OMString styleSheet;
    return factory->unserialize(in, *this, tSerializationType, mainName, styleSheet, uiParseFromOffset,
                                uiNbBytesToParse);
}

bool Serializable::unserialize(const RhpString& in, Enum_SerializationType& tSerializationType,
                               unsigned uiParseFromOffset, unsigned uiNbBytesToParse)
{
    ISerializerFactory* factory = ISerializerFactory::GetInstance();
    if (factory == nullptr) {
        KLOG(ERROR, "Serializable", "unserialize", kNoFactoryRead + getClassName());
        return false;
    }
    OMString mainName;
    OMString styleSheet;
    return factory->unserialize(in, *this, tSerializationType, mainName, styleSheet, uiParseFromOffset,
                                uiNbBytesToParse);
}

bool Serializable::unserialize(const char* data, int size, Enum_SerializationType& tSerializationType)
{
    ISerializerFactory* factory = ISerializerFactory::GetInstance();
    if (factory == nullptr) {
        KLOG(ERROR, "Serializable", "unserialize", kNoFactoryRead + getClassName());
        return false;
    }
    OMString mainName;
    OMString styleSheet;
    // A negative size is refused like an empty buffer rather than read as a huge one.
    return factory->unserialize(data, size < 0 ? 0u : static_cast<unsigned>(size), *this, tSerializationType, mainName,
                                styleSheet);
}
