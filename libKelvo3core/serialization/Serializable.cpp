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
// The process-wide factory, or null after logging why the object cannot be written or read.
ISerializerFactory* factoryFor(const Serializable& object, bool writing)
{
    ISerializerFactory* factory = ISerializerFactory::GetInstance();
    if (factory == nullptr && Loggable::isLevelEnabled(Loggable::ERROR)) {
        const char* what = writing ? "serialize" : "unserialize";
        object.log(Loggable::ERROR, "Serializable", __LINE__, true, what,
                   OMString("SerializerFactory singleton is not instanciated, not possible to ") + what + " class " +
                       object.getClassName());
    }
    return factory;
}
} // namespace

bool Serializable::serialize(RhpBinary& out, const Enum_SerializationType& tSerializationType,
                             const OMString& mainName, const OMString& styleSheet) const
{
    ISerializerFactory* factory = factoryFor(*this, true);
    return factory != nullptr && factory->serialize(*this, out, tSerializationType, mainName, styleSheet);
}

bool Serializable::serialize(RhpString& out, const Enum_SerializationType& tSerializationType,
                             const OMString& mainName, const OMString& styleSheet) const
{
    ISerializerFactory* factory = factoryFor(*this, true);
    return factory != nullptr && factory->serialize(*this, out, tSerializationType, mainName, styleSheet);
}

bool Serializable::unserialize(const RhpBinary& in, Enum_SerializationType& tSerializationType,
                               unsigned uiParseFromOffset, unsigned uiNbBytesToParse)
{
    ISerializerFactory* factory = factoryFor(*this, false);
    OMString mainName;
    OMString styleSheet;
    return factory != nullptr && factory->unserialize(in, *this, tSerializationType, mainName, styleSheet,
                                                      uiParseFromOffset, uiNbBytesToParse);
}

bool Serializable::unserialize(const RhpString& in, Enum_SerializationType& tSerializationType,
                               unsigned uiParseFromOffset, unsigned uiNbBytesToParse)
{
    ISerializerFactory* factory = factoryFor(*this, false);
    OMString mainName;
    OMString styleSheet;
    return factory != nullptr && factory->unserialize(in, *this, tSerializationType, mainName, styleSheet,
                                                      uiParseFromOffset, uiNbBytesToParse);
}

bool Serializable::unserialize(const char* data, int size, Enum_SerializationType& tSerializationType)
{
    ISerializerFactory* factory = factoryFor(*this, false);
    OMString mainName;
    OMString styleSheet;
    // A negative size is refused like an empty buffer rather than read as a huge one.
    return factory != nullptr && factory->unserialize(data, size < 0 ? 0u : static_cast<unsigned>(size), *this,
                                                      tSerializationType, mainName, styleSheet);
}
