/*
 * Converts raw little-endian bytes to text and back by a named format, and adds small helpers for
 * hex dumps, number lists, free ids, size splitting, port names, identifiers and dates. Reading
 * and writing share the same width rule: numbers take 1, 2 or 4 bytes, while "Buffer" and "Text"
 * take any length. Failures show in the return value, such as an empty string, 0, -1 or false; the
 * methods keep no state of their own.
 */
#include "utils/Utils.h"

#include "pset/PsetList.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// The unsigned number of a raw value of 1, 2 or 4 little-endian bytes.
quint32 utilsRawUnsigned(const QByteArray& value)
{
    const auto* bytes = reinterpret_cast<const uchar*>(value.constData());
    switch (value.size()) {
    case 1:
        return bytes[0];
    case 2:
        return qFromLittleEndian<quint16>(bytes);
    // Reads four bytes whatever the size, so the caller must have checked the size first.
    default:
        return qFromLittleEndian<quint32>(bytes);
    }
}

// Same widths as the unsigned version, but the top bit is the sign: the byte FF gives -1 here and
// 255 there.
qint32 utilsRawSigned(const QByteArray& value)
{
    const auto* bytes = reinterpret_cast<const uchar*>(value.constData());
    switch (value.size()) {
    case 1:
        return static_cast<qint8>(bytes[0]);
    case 2:
        return qFromLittleEndian<qint16>(bytes);
    default:
        return qFromLittleEndian<qint32>(bytes);
    }
}

bool utilsRawIsNumberSize(int size)
{
    return size == 1 || size == 2 || size == 4;
}

// Writes the number in size (1, 2 or 4) little-endian bytes; the number of bytes written.
template <typename Small, typename Large>
int utilsRawWrite(void* destination, int size, Large byte, Small twoBytes, Large fourBytes)
{
    // The caller parses the number once per width, and only the one that fits size is used. Any
    // other size writes nothing and returns 0.
    auto* bytes = static_cast<uchar*>(destination);
    switch (size) {
    case 1:
        // Keeps the low byte only: 300 is stored as 44.
        bytes[0] = static_cast<uchar>(byte & 0xFF);
        return 1;
    case 2:
        qToLittleEndian<Small>(twoBytes, bytes);
        return 2;
    case 4:
        qToLittleEndian<Large>(fourBytes, bytes);
        return 4;
    default:
        return 0;
    }
}

} // namespace

// The bytes 2C 01 read as "2C01" in "Buffer", "012C" in "Hexa" and "300" in "Deci". An unknown
// format or a size that doesn't suit it gives an empty string.
QString Utils::valueToString(const QByteArray& value, const QString& format)
{
    if (format == QLatin1String("Buffer"))
        return QString::fromLatin1(value.toHex().toUpper());
    if (format == QLatin1String("Text")) {
        if (value.isNull())
            return QString();
        // The text ends at the first zero byte, or at the end of the array if there is none.
        const int zero = value.indexOf('\0');
        return QString::fromLatin1(value.constData(), zero < 0 ? value.size() : zero);
    }
    const int size = value.size();
    if (format == QLatin1String("Float")) {
        if (size != 4)
            return QString();
        // Going through the integer makes the result independent of the machine's byte order;
        // memcpy then moves the bits without a pointer cast.
        const quint32 bits = utilsRawUnsigned(value);
        float number = 0.0f;
        std::memcpy(&number, &bits, sizeof number);
        return QString::number(static_cast<double>(number), 'g', 6);
    }
    if (!utilsRawIsNumberSize(size))
        return QString();
    // Two digits a byte, padded with zeros, so the width shows the size.
    if (format == QLatin1String("Hexa"))
        return QStringLiteral("%1").arg(utilsRawUnsigned(value), size * 2, 16, QLatin1Char('0')).toUpper();
    if (format == QLatin1String("Deci"))
        return QString::number(utilsRawUnsigned(value));
    if (format == QLatin1String("SignedDeci"))
        return QString::number(utilsRawSigned(value));
    return QString();
}

// Returns the number of bytes written, 0 if none. Text that isn't a number is written as 0 and
// still counts as written.
int Utils::stringToValue(void* destination, int size, const QString& text, const QString& format)
{
    if (!destination || size <= 0)
        return 0;
    if (format == QLatin1String("Buffer") || format == QLatin1String("Text")) {
        const QByteArray latin1 = text.toLatin1();
        const QByteArray bytes = format == QLatin1String("Buffer") ? QByteArray::fromHex(latin1) : latin1;
        // Longer input is cut to size; after shorter input the rest of the destination keeps its
        // old bytes.
        const int count = std::min(size, bytes.size());
        std::memcpy(destination, bytes.constData(), static_cast<std::size_t>(count));
        return count;
    }
    if (format == QLatin1String("Hexa") || format == QLatin1String("Deci")) {
        const int base = format == QLatin1String("Hexa") ? 16 : 10;
        return utilsRawWrite<quint16, quint32>(destination, size, text.toUInt(nullptr, base),
                                               text.toUShort(nullptr, base), text.toUInt(nullptr, base));
    }
    if (format == QLatin1String("SignedDeci"))
        return utilsRawWrite<qint16, qint32>(destination, size, text.toInt(), text.toShort(), text.toInt());
    if (format == QLatin1String("Float") && size == 4) {
        const float number = text.toFloat();
        quint32 bits = 0;
        std::memcpy(&bits, &number, sizeof bits);
        qToLittleEndian<quint32>(bits, destination);
        return 4;
    }
    return 0;
}

// True only if the whole array was filled. On false the start may already have changed: "AB" as
// "Text" into four bytes writes two.
bool Utils::setValueFromString(QByteArray& value, const QString& text, const QString& format)
{
    // data() detaches a shared array first.
    return stringToValue(value.data(), value.size(), text, format) == value.size();
}

// The bytes 0A and FF with '-' give "0A-FF".
QString Utils::getSHexDump(const unsigned char* bytes, int count, QChar separator)
{
    QString text;
    if (!bytes || count <= 0)
        return text;
    text.reserve(count * 3);
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += separator;
        text += QStringLiteral("%1").arg(bytes[i], 2, 16, QLatin1Char('0')).toUpper();
    }
    return text;
}

QString Utils::getLatin1WithoutNul(const char* bytes, int count)
{
    if (!bytes)
        return QString();
    // A negative count means the bytes end at the first zero.
    if (count < 0)
        return QString::fromLatin1(bytes);
    QString text;
    text.reserve(count);
    // Zeros are skipped, not taken as the end: 'A', 0, 'B' gives "AB".
    for (int i = 0; i < count; ++i)
        if (bytes[i] != '\0')
            text += QLatin1Char(bytes[i]);
    return text;
}

OMList<int> Utils::parseIntList(const QString& text)
{
    OMList<int> list;
    // Empty parts are dropped, but an unreadable one becomes 0: "1,,x" gives 1 and 0.
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        list.add(part.toInt());
    return list;
}

QString Utils::joinList(const OMList<unsigned int>& list)
{
    QStringList parts;
    for (unsigned int value : list)
        parts << QString::number(value);
    return parts.join(QLatin1Char(','));
}

// For 1 to 5 with 1, 2 and 4 used the result is 3; -1 means that no id is free or the range is
// reversed.
int Utils::getFirstFreeId(int first, int last, const QList<int>& used)
{
    if (last < first)
        return -1;
    const QSet<int> taken(used.cbegin(), used.cend());
    // The wide counter can pass last even when that is the largest int.
    for (qint64 id = first; id <= last; ++id)
        if (!taken.contains(static_cast<int>(id)))
            return static_cast<int>(id);
    return -1;
}

void Utils::sortUnique(QList<int>& list)
{
    // std::unique only drops equal neighbours, so the list has to be sorted first.
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

QHash<int, QString> Utils::getPsetNames(const PsetList* list)
{
    QHash<int, QString> names;
    if (!list)
        return names;
    for (const PsetInfo* info : list->getItsPsetInfo())
        if (info)
            names.insert(info->getIId(), QString::fromUtf8(info->getSDescription().c_str()));
    // When an id occurs twice, the later name has replaced the earlier one.
    return names;
}

// Scales both sizes to total in their old proportion: 1 and 2 with total 100 become 33 and 67.
// False means that they were left alone.
bool Utils::splitSizes(int total, int& first, int& second)
{
    const qint64 sum = static_cast<qint64>(first) + second;
    if (total == 0 || sum == total)
        return false;
    // There is no proportion to keep, and the division below would be by zero.
    if (sum == 0) {
        first = total / 2;
        second = total / 2;
        return true;
    }
    first = static_cast<int>(static_cast<qint64>(total) * first / sum);
    // Taken as the remainder, so rounding can't make the sum miss total.
    second = total - first;
    return true;
}

int Utils::getRandomInRange(int minimum, int maximum)
{
    if (minimum >= maximum)
        return maximum;
    // Both ends are included: 3 to 5 gives a span of 3 and offsets 0 to 2.
    const qint64 span = static_cast<qint64>(maximum) - minimum + 1;
    return static_cast<int>(minimum + std::rand() % span);
}

QString Utils::pickTextIfEqual(int a, const QString& ifEqual, const QString& otherwise, int b)
{
    return a == b ? ifEqual : otherwise;
}

QString Utils::getCOMPortName(const QString& portName)
{
    bool ok = false;
    const int number = portName.mid(3).toInt(&ok);
    if (ok && number > 9)
        return QStringLiteral("\\\\.\\COM") + QString::number(number);
    return portName;
}

// ASCII letters, digits and underscores, with no digit first: "_a1" passes, "1a" doesn't.
bool Utils::isValidIdentifier(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool letter = (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                            || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || c == QLatin1Char('_');
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!letter && !(digit && i > 0))
            return false;
    }
    return true;
}

bool Utils::isDateBeforeToday(const QString& date)
{
    if (date.isEmpty())
        return false;
    const QDate day = QDate::fromString(date, QStringLiteral("d/M/yyyy"));
    // A date that can't be read counts as past; today itself doesn't, nor does an empty text.
    return !day.isValid() || day < QDate::currentDate();
}

// Local time without colons, which Windows doesn't allow in file names. Two calls within one
// second give the same text.
QString Utils::getFileTimeStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
}

QString Utils::getTimeStampWithMs()
{
    return QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz"));
}
