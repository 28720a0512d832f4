/*
 * Passes an object's writing and reading to the process-wide serializer factory, which is looked
 * up on each call; without one the call logs an error and returns false. The data-over-XML pair
 * builds on these entry points. Writing makes the binary form, turns it into zero-free text and
 * computes a CRC over that text; reading checks the CRC before it decodes anything. The
 * composition and link hooks refuse by default, so a class with such content overrides them.
 */
#include "serialization/Serializable.h"

#include "serialization/DataOverXMLBytes.h"
#include "serialization/ISerializerFactory.h"
#include "base/RhpBinary.h"

#include "utilities/Crc16CCITT.h"
#include "utilities/TextListFunctions.h"

bool Serializable::unserializeFillMap(const OMString&, Serializable*)
{
    return false;
}

// The default leaves toBeFilled as the caller set it.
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
        // __LINE__ is taken here, so the log shows this helper for every caller; the what text
        // tells writing from reading.
        object.log(Loggable::ERROR, "Serializable", __LINE__, true, what,
                   OMString("SerializerFactory singleton is not instanciated, not possible to ") + what + " class "
                       + object.getClassName());
    }
    return factory;
}
} // namespace

bool Serializable::serialize(RhpBinary& out, const Enum_SerializationType& tSerializationType, const OMString& mainName,
                             const OMString& styleSheet) const
{
    ISerializerFactory* factory = factoryFor(*this, true);
    // The null test must come first: && then skips the call through a missing factory.
    return factory != nullptr && factory->serialize(*this, out, tSerializationType, mainName, styleSheet);
}

bool Serializable::serialize(RhpString& out, const Enum_SerializationType& tSerializationType, const OMString& mainName,
                             const OMString& styleSheet) const
{
    ISerializerFactory* factory = factoryFor(*this, true);
    return factory != nullptr && factory->serialize(*this, out, tSerializationType, mainName, styleSheet);
}

bool Serializable::unserialize(const RhpBinary& in, Enum_SerializationType& tSerializationType,
                               unsigned uiParseFromOffset, unsigned uiNbBytesToParse)
{
    ISerializerFactory* factory = factoryFor(*this, false);
    // The factory call needs somewhere to put both names; they are dropped on return.
    OMString mainName;
    OMString styleSheet;
    return factory != nullptr
           && factory->unserialize(in, *this, tSerializationType, mainName, styleSheet, uiParseFromOffset,
                                   uiNbBytesToParse);
}

bool Serializable::unserialize(const RhpString& in, Enum_SerializationType& tSerializationType,
                               unsigned uiParseFromOffset, unsigned uiNbBytesToParse)
{
    ISerializerFactory* factory = factoryFor(*this, false);
    OMString mainName;
    OMString styleSheet;
    return factory != nullptr
           && factory->unserialize(in, *this, tSerializationType, mainName, styleSheet, uiParseFromOffset,
                                   uiNbBytesToParse);
}

// Without the clamp, a size of -1 would convert to 4294967295; it is passed as 0.
bool Serializable::unserialize(const char* data, int size, Enum_SerializationType& tSerializationType)
{
    ISerializerFactory* factory = factoryFor(*this, false);
    OMString mainName;
    OMString styleSheet;
    // A negative size is refused like an empty buffer rather than read as a huge one.
    return factory != nullptr
           && factory->unserialize(data, size < 0 ? 0u : static_cast<unsigned>(size), *this, tSerializationType,
                                   mainName, styleSheet);
}

namespace {
// Writer and reader share this helper, so both start the CRC at 0 and cover the same length()
// bytes.
uint16_t checksumOf(const OMString& text)
{
    return Crc16CCITT::compute(0, reinterpret_cast<const uint8_t*>(text.data()), text.length());
}
} // namespace

bool Serializable::serializeDataOverXML(OMString& out, unsigned short& checksum) const
{
    RhpBinary binary;
    if (!serialize(binary, SERIALIZATION_BINARY, OMString(), OMString())) {
        KLOG(ERROR, "Serializable", "serializeDataOverXML", "Failed to serialize in binary format " + getClassName());
        return false;
    }
    // Kept apart from out, which may already hold text: with 10 characters there and 40 new ones,
    // the checksum covers only the 40, and the reader must be given exactly those.
    const OMString text = binaryToZeroFreeText(binary);
    out += text;
    checksum = checksumOf(text);
    return true;
}

bool Serializable::unserializeDataOverXML(const OMString& data, unsigned short checksum, OMString& className,
                                          bool classNameOnly)
{
    const char* const method = "unserializeDataOverXML";
    // Computed on the text as received, so even one added space normally fails the check.
    const uint16_t computed = checksumOf(data);
    if (computed != checksum) {
        KLOG(ERROR, "Serializable", method,
             OMString::format("Checksum are different ! %u vs %u (size=%zu)", static_cast<unsigned>(computed),
                              static_cast<unsigned>(checksum), data.length()));
        // Neither the object nor className has been changed at this point.
        return false;
    }
    const RhpBinary binary = decodeDataOverXMLBytes(data);
    // The text comes without its serialization type, so detection is left to the reader; a
    // variable is needed because the parameter is a non-const reference.
    Enum_SerializationType type = SERIALIZATION_AUTODETECTION;
    if (classNameOnly) {
        // The leading :: selects the free function, which is not handed this object, so only
        // className is filled.
        if (!::unserializeClassName(binary, className, type)) {
            KLOG(ERROR, "Serializable", method,
                 "Failed to unserialize class name from binary format " + getClassName());
            return false;
        }
        return true;
    }
    // Full reading leaves className untouched.
    if (!unserialize(binary, type)) {
        KLOG(ERROR, "Serializable", method, "Failed to unserialize from binary format " + getClassName());
        return false;
    }
    return true;
}
