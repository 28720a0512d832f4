#include "serialization/factory/SerializerFactory.h"

#include "serialization/json/JSONSerializer.h"
#include "serialization/json/JSONUnserializer.h"
#include "serialization/json/OmbrelJSONSerializer.h"
#include "serialization/binary/BinarySerializer.h"
#include "serialization/binary/BinaryUnserializer.h"
#include "serialization/xml/DataOverXMLSerializer.h"
#include "serialization/xml/DataOverXMLUnserializer.h"
#include "serialization/markup/MarkupSerializer.h"
#include "serialization/markup/MarkupUnserializer.h"
#include "base/ByteOrder.h"
#include "base/RhpBinary.h"
#include "serialization/Serializable.h"
#include "serialization/xml/XMLMarkupSerializer.h"
#include "serialization/xml/XMLMarkupUnserializer.h"

#include <cstring>

namespace {
const char* const kSerializerFactoryUnit = "SerializerFactory";

OMString unexpectedType(int type)
{
    return OMString::format("Unexpected value of tSerializationType = %d", type);
}

// The two JSON writers, into either buffer.
template <typename Out>
bool serializeJSON(const Serializable& object, Out& out, Enum_SerializationType type)
{
    if (type == SERIALIZATION_JSON) {
        JSONSerializer writer;
        return writer.serialize(object, out);
    }
    OmbrelJSONSerializer writer;
    return writer.serialize(object, out);
}

bool findWithin(const char* data, unsigned size, unsigned window, const char* pattern)
{
    const unsigned span = size < window ? size : window;
    return findBytes(reinterpret_cast<const uint8_t*>(data), span, reinterpret_cast<const uint8_t*>(pattern),
                     static_cast<uint32_t>(std::strlen(pattern)))
           >= 0;
}
} // namespace

SerializerFactory::SerializerFactory()
{
    KLOG(WARNING, kSerializerFactoryUnit, "SerializerFactory", "libkelvo3core: Flag TEST_FLAG disabled");
    KLOG(WARNING, kSerializerFactoryUnit, "SerializerFactory", "libkelvo3core: Flag TEST_FLAG1 disabled");
}

void SerializerFactory::ensureInstance()
{
    if (ISerializerFactory::GetInstance() != nullptr)
        return;
    // A function-local static: threads that find no factory at once make it once between them.
    static SerializerFactory processFactory;
}

Enum_SerializationType SerializerFactory::autodetectSerializationType(const char* data, unsigned size)
{
    if (data == nullptr)
        return SERIALIZATION_UNKNOWN;
    if (size > 4) {
        static const uint8_t magics[6][4] = {{0x9A, 0xCB, 0xAD, 0x85}, {0x85, 0xAD, 0xCB, 0x9A},
                                             {0x99, 0xCB, 0xAD, 0x85}, {0x85, 0xAD, 0xCB, 0x99},
                                             {0x98, 0xCB, 0xAD, 0x85}, {0x85, 0xAD, 0xCB, 0x98}};
        for (const auto& magic : magics) {
            if (std::memcmp(data, magic, 4) == 0)
                return SERIALIZATION_BINARY;
        }
    }
    if (size > 10 && findWithin(data, size, 256, "__Ident : 0"))
        return SERIALIZATION_MARKUP;
    if (size > 11 && findWithin(data, size, 512, "pers_support"))
        return SERIALIZATION_XMLMARKUP;
    static const char xmlStart[] = "<data_encapsulated_in_xml>";
    if (size > 25 && std::memcmp(data, xmlStart, sizeof xmlStart - 1) == 0)
        return SERIALIZATION_DATAOVERXML;
    if (size > 1 && data[0] == '{' && data[size - 1] == '}')
        return SERIALIZATION_JSON;
    return SERIALIZATION_UNKNOWN;
}

// Writing. The forms are dispatched in one switch each; the JSON writers replace the buffer's content.
bool SerializerFactory::serialize(const Serializable& object, RhpBinary& out, const Enum_SerializationType& type,
                                  const OMString& mainName, const OMString& styleSheet)
{
    switch (type) {
    case SERIALIZATION_BINARY:
    case SERIALIZATION_BINARY_BIGENDIAN:
    case SERIALIZATION_BINARY_LITTLEENDIAN: {
        BinarySerializer writer;
        return writer.serialize(object, out, type);
    }
    case SERIALIZATION_MARKUP: {
        MarkupSerializer writer;
        return writer.serialize(object, out, mainName);
    }
    case SERIALIZATION_XMLMARKUP: {
        XMLMarkupSerializer writer;
        return writer.serialize(object, out, mainName, styleSheet);
    }
    case SERIALIZATION_JSON:
    case SERIALIZATION_OMBREL_JSON:
        return serializeJSON(object, out, type);
    default:
        KLOG(ERROR, kSerializerFactoryUnit, "serialize", unexpectedType(type));
        return false;
    }
}

bool SerializerFactory::serialize(const Serializable& object, RhpString& out, const Enum_SerializationType& type,
                                  const OMString& mainName, const OMString& styleSheet)
{
    switch (type) {
    case SERIALIZATION_BINARY:
    case SERIALIZATION_BINARY_BIGENDIAN:
    case SERIALIZATION_BINARY_LITTLEENDIAN:
        KLOG(ERROR, kSerializerFactoryUnit, "serialize", "RhpString is not allowed for binary serialization");
        return false;
    case SERIALIZATION_MARKUP: {
        MarkupSerializer writer;
        return writer.serialize(object, out, mainName);
    }
    case SERIALIZATION_XMLMARKUP: {
        XMLMarkupSerializer writer;
        return writer.serialize(object, out, mainName, styleSheet);
    }
    case SERIALIZATION_DATAOVERXML: {
        DataOverXMLSerializer writer;
        return writer.serialize(object, out);
    }
    case SERIALIZATION_JSON:
    case SERIALIZATION_OMBREL_JSON:
        return serializeJSON(object, out, type);
    default:
        KLOG(ERROR, kSerializerFactoryUnit, "serialize", unexpectedType(type));
        return false;
    }
}

// Reading.
bool SerializerFactory::unserialize(const char* data, unsigned size, Serializable& object, Enum_SerializationType& type,
                                    OMString& mainName, OMString& styleSheet)
{
    if (size == 0) {
        KLOG(ERROR, kSerializerFactoryUnit, "unserialize",
             "Size NUL provided to unserialize class " + object.getClassName());
        return false;
    }
    if (data == nullptr) {
        KLOG(ERROR, kSerializerFactoryUnit, "unserialize",
             "NULL data pointer provided to unserialize class " + object.getClassName());
        return false;
    }
    Enum_SerializationType local = type;
    if (local == SERIALIZATION_AUTODETECTION) {
        local = autodetectSerializationType(data, size);
        if (local == SERIALIZATION_UNKNOWN) {
            KLOG(ERROR, kSerializerFactoryUnit, "unserialize",
                 "Not able to autodetect serialization type to unserialize class " + object.getClassName());
            return false;
        }
    }
    switch (local) {
    case SERIALIZATION_BINARY:
    case SERIALIZATION_BINARY_BIGENDIAN:
    case SERIALIZATION_BINARY_LITTLEENDIAN: {
        BinaryUnserializer reader;
        return reader.unserialize(data, size, object);
    }
    case SERIALIZATION_MARKUP: {
        MarkupUnserializer reader;
        return reader.unserialize(data, size, object, mainName);
    }
    case SERIALIZATION_XMLMARKUP: {
        XMLMarkupUnserializer reader;
        return reader.unserialize(data, size, object, mainName, styleSheet);
    }
    case SERIALIZATION_DATAOVERXML: {
        DataOverXMLUnserializer reader;
        return reader.unserialize(data, size, object);
    }
    case SERIALIZATION_JSON: {
        JSONUnserializer reader;
        return reader.unserialize(data, size, object);
    }
    default:
        KLOG(ERROR, kSerializerFactoryUnit, "unserialize",
             OMString::format("Unexpected value %d during unserialization of class ", static_cast<int>(local))
                 + object.getClassName());
        return false;
    }
}

bool SerializerFactory::unserializeClassName(const char* data, unsigned size, OMString& className,
                                             Enum_SerializationType& type)
{
    if (size == 0) {
        KLOG(ERROR, kSerializerFactoryUnit, "unserializeClassName", "Data with size=0 provided");
        return false;
    }
    if (data == nullptr) {
        KLOG(ERROR, kSerializerFactoryUnit, "unserializeClassName", "NULL data pointer provided");
        return false;
    }
    Enum_SerializationType local = type;
    if (local == SERIALIZATION_AUTODETECTION) {
        local = autodetectSerializationType(data, size);
        if (local == SERIALIZATION_UNKNOWN) {
            KLOG(ERROR, kSerializerFactoryUnit, "unserializeClassName", "Not able to autodetect serialization type");
            return false;
        }
    }
    switch (local) {
    case SERIALIZATION_BINARY:
    case SERIALIZATION_BINARY_BIGENDIAN:
    case SERIALIZATION_BINARY_LITTLEENDIAN: {
        BinaryUnserializer reader;
        return reader.unserializeClassName(data, size, className);
    }
    case SERIALIZATION_MARKUP: {
        MarkupUnserializer reader;
        return reader.unserializeClassName(data, size, className);
    }
    case SERIALIZATION_XMLMARKUP: {
        XMLMarkupUnserializer reader;
        return reader.unserializeClassName(data, size, className);
    }
    case SERIALIZATION_DATAOVERXML: {
        DataOverXMLUnserializer reader;
        return reader.unserializeClassName(data, size, className);
    }
    default:
        KLOG(ERROR, kSerializerFactoryUnit, "unserializeClassName",
             OMString::format("Unexpected value of tSerializationTypeLocal = %d", static_cast<int>(local)));
        return false;
    }
}

bool SerializerFactory::unserialize(const RhpBinary& in, Serializable& object, Enum_SerializationType& type,
                                    OMString& mainName, OMString& styleSheet, unsigned uiParseFromOffset,
                                    unsigned uiNbBytesToParse)
{
    if (in.getLength() == 0) {
        KLOG(ERROR, kSerializerFactoryUnit, "unserialize",
             "Empty RhpBinary provided to unserialize class " + object.getClassName());
        return false;
    }
    if (in.getData() == nullptr) {
        KLOG(ERROR, kSerializerFactoryUnit, "unserialize",
             "RhpBinary with NULL data pointer provided to unserialize class " + object.getClassName());
        return false;
    }
    return unserialize(reinterpret_cast<const char*>(in.getData()), in.getLength(), object, type, mainName, styleSheet,
                       uiParseFromOffset, uiNbBytesToParse);
}

bool SerializerFactory::unserialize(const RhpString& in, Serializable& object, Enum_SerializationType& type,
                                    OMString& mainName, OMString& styleSheet, unsigned uiParseFromOffset,
                                    unsigned uiNbBytesToParse)
{
    if (in.length() == 0) {
        KLOG(ERROR, kSerializerFactoryUnit, "unserialize",
             "Empty RhpString provided to unserialize class " + object.getClassName());
        return false;
    }
    return unserialize(in.data(), static_cast<unsigned>(in.length()), object, type, mainName, styleSheet,
                       uiParseFromOffset, uiNbBytesToParse);
}

bool SerializerFactory::unserializeClassName(const RhpBinary& in, OMString& className, Enum_SerializationType& type,
                                             unsigned uiParseFromOffset, unsigned uiNbBytesToParse)
{
    if (in.getLength() == 0) {
        KLOG(ERROR, kSerializerFactoryUnit, "unserializeClassName", "Empty RhpBinary provided");
        return false;
    }
    if (in.getData() == nullptr) {
        KLOG(ERROR, kSerializerFactoryUnit, "unserializeClassName", "RhpBinary with NULL data pointer provided");
        return false;
    }
    return unserializeClassName(reinterpret_cast<const char*>(in.getData()), in.getLength(), className, type,
                                uiParseFromOffset, uiNbBytesToParse);
}

bool SerializerFactory::unserializeClassName(const RhpString& in, OMString& className, Enum_SerializationType& type,
                                             unsigned uiParseFromOffset, unsigned uiNbBytesToParse)
{
    if (in.length() == 0) {
        KLOG(ERROR, kSerializerFactoryUnit, "unserializeClassName", "Empty RhpString provided");
        return false;
    }
    return unserializeClassName(in.data(), static_cast<unsigned>(in.length()), className, type, uiParseFromOffset,
                                uiNbBytesToParse);
}

bool SerializerFactory::checkRange(const char* method, const char* data, unsigned size, unsigned offset,
                                   unsigned& count, const OMString& suffix) const
{
    if (data == nullptr) {
        KLOG(ERROR, kSerializerFactoryUnit, method, "Buffer pointer is NULL");
        return false;
    }
    if (size < offset) {
        KLOG(ERROR, kSerializerFactoryUnit, method,
             OMString::format("Incorrect values, uiDataSize=%u, uiParseFromOffset=%u", size, offset) + suffix);
        return false;
    }
    if (count == 0)
        count = size - offset;
    if (static_cast<uint64_t>(offset) + count > size) {
        KLOG(ERROR, kSerializerFactoryUnit, method,
             OMString::format("Incorrect values, uiDataSize=%u, uiParseFromOffset=%u, uiNbBytesToParse=%u", size,
                              offset, count)
                 + suffix);
        return false;
    }
    return true;
}

bool SerializerFactory::unserialize(const char* data, unsigned size, Serializable& object, Enum_SerializationType& type,
                                    OMString& mainName, OMString& styleSheet, unsigned uiParseFromOffset,
                                    unsigned uiNbBytesToParse)
{
    unsigned count = uiNbBytesToParse;
    if (!checkRange("unserialize", data, size, uiParseFromOffset, count,
                    " provided to unserialize class " + object.getClassName()))
        return false;
    return unserialize(data + uiParseFromOffset, count, object, type, mainName, styleSheet);
}

bool SerializerFactory::unserializeClassName(const char* data, unsigned size, OMString& className,
                                             Enum_SerializationType& type, unsigned uiParseFromOffset,
                                             unsigned uiNbBytesToParse)
{
    unsigned count = uiNbBytesToParse;
    if (!checkRange("unserializeClassName", data, size, uiParseFromOffset, count, " provided"))
        return false;
    return unserializeClassName(data + uiParseFromOffset, count, className, type);
}
