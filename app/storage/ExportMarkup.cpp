/*
 * Tells the form of a stored value from its first four bytes and decodes it accordingly, with one
 * size limit for both compressed forms.
 */
#include "storage/ExportMarkup.h"

#include "database/StoredForms.h"

quint32 exportMarkupLeadingValue(const QByteArray& stored)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i) {
        // Shifting even when a byte is missing keeps the places fixed: the two bytes 01 02 give
        // 0x01020000.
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
    // Markup starting with '<' reads as at least 0x3C000000, far above the limit of 0x100000, so
    // it counts as plain.
    if (leading <= EXPORT_MARKUP_COMPRESSED_LIMIT)
        return EXPORT_MARKUP_COMPRESSED;
    return EXPORT_MARKUP_PLAIN;
}

QByteArray uncompressExportValue(const QByteArray& blob, quint32 limit)
{
    return uncompressBounded(blob, limit);
}

QByteArray decodeExportMarkup(const QByteArray& stored)
{
    switch (exportMarkupForm(stored)) {
    case EXPORT_MARKUP_MARKED_COMPRESSED:
        // Skips the marker so that the length header comes first.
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
