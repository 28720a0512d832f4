#include "storage/ExportMarkup.h"

#include <zlib.h>

quint32 exportMarkupLeadingValue(const QByteArray& stored)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i) {
        value <<= 8;
        if (i < stored.size())
            value |= static_cast<quint8>(stored.at(i));
    }
    return value;
}

EExportMarkupForm exportMarkupForm(const QByteArray& stored)
{
    if (stored.isEmpty())
        return EXPORT_MARKUP_EMPTY;
    const quint32 leading = exportMarkupLeadingValue(stored);
    if (stored.size() >= 4 && leading == 0xFFFFFFFFu)
        return EXPORT_MARKUP_MARKED_COMPRESSED;
    if (leading <= EXPORT_MARKUP_COMPRESSED_LIMIT)
        return EXPORT_MARKUP_COMPRESSED;
    return EXPORT_MARKUP_PLAIN;
}

QByteArray uncompressExportValue(const QByteArray& blob, quint32 limit)
{
    if (blob.size() < 4)
        return QByteArray();
    const quint32 claimed = exportMarkupLeadingValue(blob);
    if (claimed > limit || claimed > quint32(blob.size() - 4) * 1032u + 64u)
        return QByteArray();
    // One byte more than claimed, so that a stream yielding more is seen; unlike qUncompress, nothing grows.
    QByteArray data(static_cast<int>(claimed) + 1, Qt::Uninitialized);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return QByteArray();
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(blob.constData() + 4));
    stream.avail_in = static_cast<uInt>(blob.size() - 4);
    stream.next_out = reinterpret_cast<Bytef*>(data.data());
    stream.avail_out = static_cast<uInt>(data.size());
    const int result = inflate(&stream, Z_FINISH);
    const uLong produced = stream.total_out;
    inflateEnd(&stream);
    if (result != Z_STREAM_END || produced > claimed)
        return QByteArray();
    data.truncate(static_cast<int>(produced));
    return data;
}

QByteArray decodeExportMarkup(const QByteArray& stored)
{
    switch (exportMarkupForm(stored)) {
    case EXPORT_MARKUP_MARKED_COMPRESSED:
        return uncompressExportValue(stored.mid(4), EXPORT_MARKUP_COMPRESSED_LIMIT);
    case EXPORT_MARKUP_COMPRESSED:
        return uncompressExportValue(stored, EXPORT_MARKUP_COMPRESSED_LIMIT);
    case EXPORT_MARKUP_PLAIN:
        return stored;
    case EXPORT_MARKUP_EMPTY:
        break;
    }
    return QByteArray();
}
