#include "database/StoredForms.h"

namespace {

quint64 parseHalf(const QString& digits)
{
    bool ok = false;
    const quint64 value = digits.toULongLong(&ok, 16);
    return ok ? value : 0;
}

QString textUpToZero(const QByteArray& bytes)
{
    const int zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
}

} // namespace

void splitGUID(const QString& text, quint64& first, quint64& second)
{
    first = parseHalf(text.left(16));
    second = parseHalf(text.right(16));
}

QString joinGUID(const quint64& first, const quint64& second)
{
    return QString::number(first, 16) + QString::number(second, 16);
}

QByteArray encodeHexText(const QString& text)
{
    return text.toUtf8().toHex();
}

QByteArray compressMarkup(const QString& text)
{
    return qCompress(encodeHexText(text), 9);
}

QString decodeHexText(const QByteArray& hex)
{
    if (hex.isEmpty())
        return QString();
    return textUpToZero(QByteArray::fromHex(hex));
}

QByteArray uncompressBounded(const QByteArray& blob)
{
    if (blob.size() < 4)
        return QByteArray();
    // The blob starts with the big-endian length of the uncompressed data. zlib cannot expand data more than
    // about 1032 times, so a larger claim marks a damaged blob; it is refused before any memory is taken.
    const quint64 claimed = (quint64(uchar(blob.at(0))) << 24) | (quint64(uchar(blob.at(1))) << 16)
                            | (quint64(uchar(blob.at(2))) << 8) | quint64(uchar(blob.at(3)));
    if (claimed > quint64(blob.size()) * 1032u + 64u)
        return QByteArray();
    return qUncompress(blob);
}

QString uncompressMarkup(const QByteArray& blob)
{
    if (blob.size() < 4)
        return QString();
    return decodeHexText(uncompressBounded(blob));
}
