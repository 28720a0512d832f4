#include "utils/RhpUtils.h"

#include "serialization/PersistentItem.h"
#include "serialization/Serializable.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/json/JSONSerializer.h"
#include "serialization/json/JSONUnserializer.h"
#include "serialization/markup/MarkUpPSBuffer.h"
#include "serialization/xml/XMLMarkUpPSBuffer.h"
#include "utils/AppLog.h"

#include <cstring>

namespace {
const char* const kRhpUtilsUnit = "RhpUtils";

// Whether data[0, length) begins with prefix.
bool rhpStartsWith(const char* data, int length, const char* prefix)
{
    const std::size_t size = std::strlen(prefix);
    return data != nullptr && length >= 0 && static_cast<std::size_t>(length) >= size
           && std::memcmp(data, prefix, size) == 0;
}

QString rhpInvalidFormat(int type)
{
    return QStringLiteral("invalid file format ") + RhpUtils::getSSerializationType(type);
}

// The text of a PersistentItem load: up to its first zero byte, never past length bytes.
OMString rhpTextOf(const char* text, int length)
{
    const void* zero = std::memchr(text, 0, static_cast<std::size_t>(length));
    const std::size_t size = zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - text)
                                  : static_cast<std::size_t>(length);
    return OMString(text, size);
}

// Loads item from buffer once it holds the text; the form on success, else SERIALIZATION_UNKNOWN.
template <class Buffer>
Enum_SerializationType rhpLoadFrom(Buffer& buffer, const OMString& text, PersistentItem& item,
                                   Enum_SerializationType type)
{
    buffer.setBuffer(text);
    const int mode = 0;
    const int result = item.Load(&buffer, mode);
    return RhpUtils::persitentError(static_cast<Enum_PersistenceError>(result)) ? type : SERIALIZATION_UNKNOWN;
}

template <class Buffer>
void rhpStoreInto(Buffer& buffer, PersistentItem& item, RhpBinary& out)
{
    const int result = item.Store(&buffer);
    if (RhpUtils::persitentError(static_cast<Enum_PersistenceError>(result)))
        out.assignString(buffer.getBuffer());
}
} // namespace

QString RhpUtils::getSSerializationType(int type)
{
    return QString::fromLatin1(serializationTypeText(type));
}

QString RhpUtils::getSPersistenceError(int error)
{
    switch (error) {
    case PERSISTENCE_NO_ERROR:
        return QStringLiteral("PERSISTENCE_NO_ERROR");
    case PERSISTENCE_OUT_OF_RANGE_HIGH:
        return QStringLiteral("PERSISTENCE_OUT_OF_RANGE_HIGH");
    case PERSISTENCE_OPENFILE_ERROR:
        return QStringLiteral("PERSISTENCE_OPENFILE_ERROR");
    case PERSISTENCE_PARSING_ERROR:
        return QStringLiteral("PERSISTENCE_PARSING_ERROR");
    case PERSISTENCE_STORE_ERROR:
        return QStringLiteral("PERSISTENCE_STORE_ERROR");
    case PERSISTENCE_WRITEFILE_ERROR:
        return QStringLiteral("PERSISTENCE_WRITEFILE_ERROR");
    case PERSISTENCE_READINGFILE_ERROR:
        return QStringLiteral("PERSISTENCE_READINGFILE_ERROR");
    case PERSISTENCE_OUT_OF_RANGE_LOW:
        return QStringLiteral("PERSISTENCE_OUT_OF_RANGE_LOW");
    default:
        return QStringLiteral("?");
    }
}

QString RhpUtils::getSPersistenceKind(int kind)
{
    switch (kind) {
    case 0:
        return QStringLiteral("none");
    case 1:
        return QStringLiteral("SerializableCompatiblePersistentItem");
    case 2:
        return QStringLiteral("PersistentItem");
    case 3:
        return QStringLiteral("Serializable");
    default:
        return QStringLiteral("?");
    }
}

QString RhpUtils::getIndent(int depth)
{
    return depth > 0 ? QString(depth, QLatin1Char('\t')) : QString();
}

QString RhpUtils::getSBoolLine(bool value, const QString& name, int depth)
{
    return getIndent(depth) + name + QLatin1Char(':') + (value ? QStringLiteral("true") : QStringLiteral("false"))
           + QLatin1Char('\n');
}

QString RhpUtils::getSIntLine(int value, const QString& name, int depth)
{
    // A negative value keeps its minus sign in hexadecimal too ("0x-1").
    const qlonglong wide = value;
    const QString hex = wide < 0 ? QLatin1Char('-') + QString::number(-wide, 16) : QString::number(wide, 16);
    return getIndent(depth) + name + QLatin1Char(':') + QString::number(value) + QStringLiteral(" (0x") + hex
           + QStringLiteral(")\n");
}

QString RhpUtils::getSStringLine(const QString& value, const QString& name, int depth)
{
    return getIndent(depth) + name + QStringLiteral(":\"") + value + QStringLiteral("\"\n");
}

bool RhpUtils::persitentError(Enum_PersistenceError error)
{
    if (error == PERSISTENCE_NO_ERROR)
        return true;
    const QString name = getSPersistenceError(error);
    if (name != QLatin1String("?"))
        APP_CRITICAL(kRhpUtilsUnit, name);
    return false;
}

Enum_SerializationType RhpUtils::detectFormat(const char* data, int length)
{
    if (rhpStartsWith(data, length, "<?xml"))
        return SERIALIZATION_XMLMARKUP;
    if (rhpStartsWith(data, length, "<data_encapsulated_in_xml>"))
        return SERIALIZATION_DATAOVERXML;
    if (rhpStartsWith(data, length, "<"))
        return SERIALIZATION_MARKUP;
    if (rhpStartsWith(data, length, "{"))
        return SERIALIZATION_JSON;
    return SERIALIZATION_BINARY;
}

Enum_SerializationType RhpUtils::detectFormat(const RhpBinary& data)
{
    return detectFormat(reinterpret_cast<const char*>(data.getData()), static_cast<int>(data.getLength()));
}

RhpString RhpUtils::toRhpString(const QString& text)
{
    return RhpString(text.toUtf8().constData());
}

QString RhpUtils::toQString(const RhpString& text)
{
    return QString::fromUtf8(text.c_str());
}

RhpBinary RhpUtils::toRhpBinary(const QByteArray& bytes)
{
    return RhpBinary(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<uint32_t>(bytes.size()));
}

QByteArray RhpUtils::toQByteArray(const RhpBinary& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.getData()), static_cast<int>(bytes.getLength()));
}

OMList<RhpString> RhpUtils::toRhpStringList(const QStringList& texts)
{
    OMList<RhpString> list;
    for (const QString& text : texts)
        list.add(toRhpString(text));
    return list;
}

QStringList RhpUtils::toQStringList(const OMList<RhpString>* texts)
{
    QStringList list;
    if (texts == nullptr)
        return list;
    for (const RhpString& text : *texts)
        list << toQString(text);
    return list;
}

Enum_SerializationType RhpUtils::loadMarkup(const char* text, int length, PersistentItem& item)
{
    if (text == nullptr || length <= 0) {
        APP_CRITICAL(kRhpUtilsUnit, QStringLiteral("inputRhpMarkup is empty"));
        return SERIALIZATION_UNKNOWN;
    }
    // The buffers read a zero-terminated text: the copy ends at the text's first zero byte, and at length
    // bytes when the text holds none.
    const OMString content = rhpTextOf(text, length);
    const RhpBinary copy(content.c_str());
    const Enum_SerializationType type = detectFormat(copy);
    if (type == SERIALIZATION_XMLMARKUP) {
        XMLMarkUpPSBuffer buffer;
        return rhpLoadFrom(buffer, content, item, type);
    }
    if (type == SERIALIZATION_MARKUP) {
        MarkUpPSBuffer buffer;
        return rhpLoadFrom(buffer, content, item, type);
    }
    APP_CRITICAL(kRhpUtilsUnit, rhpInvalidFormat(type));
    return SERIALIZATION_UNKNOWN;
}

Enum_SerializationType RhpUtils::loadMarkup(const char* text, int length, Serializable& object)
{
    return RhpUtils_loadMarkup(text, length, object);
}

Enum_SerializationType RhpUtils::loadMarkup(const char* text, int length, SerializableCompatiblePersistentItem& object)
{
    return RhpUtils_loadMarkup(text, length, object);
}

bool RhpUtils::saveMarkup(PersistentItem& item, RhpBinary& out, Enum_SerializationType type)
{
    out.clear();
    if (type == SERIALIZATION_XMLMARKUP) {
        XMLMarkUpPSBuffer buffer;
        rhpStoreInto(buffer, item, out);
    } else if (type == SERIALIZATION_MARKUP) {
        MarkUpPSBuffer buffer;
        rhpStoreInto(buffer, item, out);
    } else {
        APP_CRITICAL(kRhpUtilsUnit, rhpInvalidFormat(type));
        return false;
    }
    return !out.isEmpty();
}

bool RhpUtils::saveMarkup(const Serializable& object, RhpBinary& out, Enum_SerializationType type)
{
    return RhpUtils_saveMarkup(object, out, type);
}

bool RhpUtils::saveMarkup(const SerializableCompatiblePersistentItem& object, RhpBinary& out,
                          Enum_SerializationType type)
{
    return RhpUtils_saveMarkup(object, out, type);
}

template <class T>
Enum_SerializationType RhpUtils_loadMarkup(const char* text, int length, T& object)
{
    if (text == nullptr || length <= 0) {
        APP_CRITICAL(kRhpUtilsUnit, QStringLiteral("inputRhpMarkup is empty"));
        return SERIALIZATION_UNKNOWN;
    }
    Enum_SerializationType type = RhpUtils::detectFormat(text, length);
    switch (type) {
    case SERIALIZATION_BINARY:
    case SERIALIZATION_MARKUP:
    case SERIALIZATION_XMLMARKUP:
    case SERIALIZATION_DATAOVERXML: {
        const Enum_SerializationType detected = type;
        return static_cast<Serializable&>(object).unserialize(text, length, type) ? detected : SERIALIZATION_UNKNOWN;
    }
    case SERIALIZATION_JSON:
    case SERIALIZATION_OMBREL_JSON:
        return JSONUnserializer().unserialize(text, static_cast<unsigned>(length), object) ? type
                                                                                           : SERIALIZATION_UNKNOWN;
    default:
        APP_CRITICAL(kRhpUtilsUnit, rhpInvalidFormat(type));
        return SERIALIZATION_UNKNOWN;
    }
}

template <class T>
bool RhpUtils_saveMarkup(const T& object, RhpBinary& out, Enum_SerializationType type)
{
    out.clear();
    const Serializable& serializable = object;
    bool written = false;
    switch (type) {
    case SERIALIZATION_BINARY:
    case SERIALIZATION_MARKUP:
    case SERIALIZATION_XMLMARKUP:
        written = serializable.serialize(out, type, OMString(), OMString());
        break;
    case SERIALIZATION_DATAOVERXML: {
        RhpString text;
        written = serializable.serialize(text, type, OMString(), OMString());
        if (written)
            out.assignString(text);
        break;
    }
    case SERIALIZATION_JSON:
    case SERIALIZATION_OMBREL_JSON:
        written = JSONSerializer().serialize(serializable, out);
        break;
    default:
        break;
    }
    if (written && !out.isEmpty())
        return true;
    APP_CRITICAL(kRhpUtilsUnit, rhpInvalidFormat(type));
    return false;
}

template Enum_SerializationType RhpUtils_loadMarkup<Serializable>(const char*, int, Serializable&);
template Enum_SerializationType RhpUtils_loadMarkup<SerializableCompatiblePersistentItem>(
    const char*, int, SerializableCompatiblePersistentItem&);
template bool RhpUtils_saveMarkup<Serializable>(const Serializable&, RhpBinary&, Enum_SerializationType);
template bool RhpUtils_saveMarkup<SerializableCompatiblePersistentItem>(const SerializableCompatiblePersistentItem&,
                                                                        RhpBinary&, Enum_SerializationType);

#include "moc_RhpUtils.cpp"
