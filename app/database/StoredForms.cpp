/*
 * Turns GUIDs and markup texts into the forms kept in the database and back. On the way in, a text
 * becomes UTF-8, then hexadecimal digits, then a compressed blob; uncompressMarkup takes the same
 * steps in reverse through uncompressBounded and decodeHexText. Input that cannot be read gives a
 * zero half or an empty result instead of an error, so a caller cannot tell a damaged value from
 * an empty one. No function keeps state apart from the two column lists, which are built once and
 * shared.
 */
#include "database/StoredForms.h"

#include "serialization/UniqueIdentifier.h"

#include <limits>

#include <zlib.h>

namespace {

// An empty text, a character that is no base-16 digit or a value over 64 bits clears ok, and the
// half becomes 0. A half that really is zero gives the same result.
quint64 parseHalf(const QString& digits)
{
    bool ok = false;
    const quint64 value = digits.toULongLong(&ok, 16);
    return ok ? value : 0;
}

// The cut is made on the bytes, before decoding, so that it does not depend on how fromUtf8 treats
// a zero byte inside the array: the bytes 61 62 00 63 give "ab".
QString textUpToZero(const QByteArray& bytes)
{
    const int zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
}

} // namespace

// The halves are the two separate parts of the text only when it has exactly 32 digits. Dashes or
// braces are not removed first: one of them inside the 16 characters makes that half 0.
void splitGUID(const QString& text, quint64& first, quint64& second)
{
    first = parseHalf(text.left(16));
    second = parseHalf(text.right(16));
}

void splitGUID(const UniqueIdentifier& uid, quint64& first, quint64& second)
{
    splitGUID(guidTextOf(uid), first, second);
}

QString joinGUID(const quint64& first, const quint64& second)
{
    // The halves are not padded: 0x1A and 0x2 give "1a2". Such a text is therefore not the one
    // guidTextOf writes, and splitGUID cannot in general take it apart again.
    return QString::number(first, 16) + QString::number(second, 16);
}

QString guidTextOf(quint64 first, quint64 second)
{
    // Two zero halves are also what splitGUID gives for an empty text, so an absent GUID goes to
    // two halves and back unchanged. A single zero half is still written, as 16 zeros.
    if (first == 0 && second == 0)
        return QString();
    // Each half is padded to 16 digits, so 0x1A becomes 000000000000001A; without the zeros
    // splitGUID would cut the text at the wrong digit.
    return QStringLiteral("%1%2").arg(first, 16, 16, QLatin1Char('0')).arg(second, 16, 16, QLatin1Char('0')).toUpper();
}

QString guidTextOf(const UniqueIdentifier& uid)
{
    return QString::fromLatin1(uid.getUUIVString().c_str());
}

QByteArray encodeHexText(const QString& text)
{
    return text.toUtf8().toHex();
}

// Compression works on the digits, not on the text itself: "é" is C3 A9 in UTF-8, so the four
// characters "c3a9" are compressed. An empty text gives only a header of four zero bytes, which
// uncompressBounded turns back into an empty array.
QByteArray compressMarkup(const QString& text)
{
    return qCompress(encodeHexText(text), 9);
}

QString decodeHexText(const QByteArray& hex)
{
    if (hex.isEmpty())
        return QString();
    // fromHex passes over characters that are no hexadecimal digits, so a damaged text gives other
    // bytes, not a failure.
    return textUpToZero(QByteArray::fromHex(hex));
}

// The claim is checked before anything is allocated, and the stream's end and its real length are
// checked afterwards. With the default limit the first comparison refuses nothing, since four
// bytes cannot claim more than 0xFFFFFFFF; the two other bounds still hold.
QByteArray uncompressBounded(const QByteArray& blob, quint32 limit)
{
    // The header is read byte by byte below, and blob.size() - 4 must not be negative: cast to
    // quint64 it would become a huge number and let a false claim pass.
    if (blob.size() < 4)
        return QByteArray();
    // The blob starts with the big-endian length of the uncompressed data. zlib cannot expand data more than
    // about 1032 times, so a larger claim marks a damaged blob; it is refused before any memory is taken.
    const quint64 claimed = (quint64(uchar(blob.at(0))) << 24) | (quint64(uchar(blob.at(1))) << 16)
                            | (quint64(uchar(blob.at(2))) << 8) | quint64(uchar(blob.at(3)));
    // A blob of 104 bytes has 100 bytes of stream and may claim at most 100 * 1032 + 64 = 103264.
    // The last comparison keeps claimed + 1 within an int for the buffer's size.
    if (claimed > limit || claimed > quint64(blob.size() - 4) * 1032u + 64u
        || claimed >= quint64(std::numeric_limits<int>::max()))
        return QByteArray();
    // One byte more than claimed, so that a stream yielding more is seen: unlike qUncompress, which grows its
    // buffer past a claim that is too small, nothing here takes more than the claim.
    QByteArray data(static_cast<int>(claimed) + 1, Qt::Uninitialized);
    // The braces zero the allocator fields, which makes zlib use its own allocation functions;
    // inflateInit reads them, so they must be set before it.
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return QByteArray();
    // The four header bytes belong to qCompress and not to the zlib stream, so the input starts
    // after them. The cast only suits zlib's signature: inflate does not write to its input.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(blob.constData() + 4));
    stream.avail_in = static_cast<uInt>(blob.size() - 4);
    stream.next_out = reinterpret_cast<Bytef*>(data.data());
    stream.avail_out = static_cast<uInt>(data.size());
    // Z_FINISH asks for the whole stream in one call, so there is no loop. With a claim of 10 the
    // buffer holds 11 bytes: a stream of 11 ends normally and is caught by produced > claimed,
    // while a longer one runs out of room and does not reach Z_STREAM_END.
    const int result = inflate(&stream, Z_FINISH);
    const uLong produced = stream.total_out;
    // Placed before the check so that zlib's state is freed on both outcomes.
    inflateEnd(&stream);
    if (result != Z_STREAM_END || produced > claimed)
        return QByteArray();
    // A stream shorter than its claim is accepted and the array cut to what it gave; the cut also
    // drops the spare byte, which was never initialized.
    data.truncate(static_cast<int>(produced));
    return data;
}

QString uncompressMarkup(const QByteArray& blob)
{
    if (blob.size() < 4)
        return QString();
    return decodeHexText(uncompressBounded(blob));
}

const QStringList& storedResultColumns()
{
    // Built on the first call, which C++ makes safe between threads, and kept until the program
    // ends, so callers may hold the reference.
    static const QStringList columns = {QStringLiteral("res_cUniqueIdentifier"),
                                        QStringLiteral("res_tuID"),
                                        QStringLiteral("res_date"),
                                        QStringLiteral("res_type"),
                                        QStringLiteral("res_stopReason"),
                                        QStringLiteral("res_apNum"),
                                        QStringLiteral("res_resNum"),
                                        QStringLiteral("res_tightCode1"),
                                        QStringLiteral("res_tightCode2"),
                                        QStringLiteral("res_tightCode3"),
                                        QStringLiteral("res_tightCode4"),
                                        QStringLiteral("res_tightCode5"),
                                        QStringLiteral("res_tightCode6"),
                                        QStringLiteral("res_tightCode7"),
                                        QStringLiteral("res_tightCode8"),
                                        QStringLiteral("res_tightCode9"),
                                        QStringLiteral("res_tightCode10"),
                                        QStringLiteral("res_apGUIDFirstPart"),
                                        QStringLiteral("res_apGUIDSecondPart"),
                                        QStringLiteral("res_GUIDFirstPart"),
                                        QStringLiteral("res_GUIDSecondPart"),
                                        QStringLiteral("res_GUIDCreatedByAnalyzer"),
                                        QStringLiteral("res_markup"),
                                        QStringLiteral("res_status"),
                                        QStringLiteral("res_psetNum"),
                                        QStringLiteral("res_psetGUIDFirstPart"),
                                        QStringLiteral("res_psetGUIDSecondPart"),
                                        QStringLiteral("res_spindleCount"),
                                        QStringLiteral("res_lastStepNo")};
    return columns;
}

const QStringList& storedToolColumns()
{
    static const QStringList columns = {
        QStringLiteral("tools_resGUIDFirstPart"),  QStringLiteral("tools_resGUIDSecondPart"),
        QStringLiteral("tools_psetGUIDFirstPart"), QStringLiteral("tools_psetGUIDSecondPart"),
        QStringLiteral("tools_apGUIDFirstPart"),   QStringLiteral("tools_apGUIDSecondPart"),
        QStringLiteral("tools_psetNum"),           QStringLiteral("tools_spindleID"),
        QStringLiteral("tools_cUniqueIdentifier"), QStringLiteral("tools_tuID"),
        QStringLiteral("tools_spindleSerial"),     QStringLiteral("tools_lastStepNo"),
        QStringLiteral("tools_lastTorqueValue"),   QStringLiteral("tools_lastTorqueOffset"),
        QStringLiteral("tools_lastAngleValue"),    QStringLiteral("tools_lastTorqueTrend"),
        QStringLiteral("tools_lastAngleTrend"),    QStringLiteral("tools_resNum"),
        QStringLiteral("tools_stopReason")};
    return columns;
}
