// The stored forms of the Markup column of a controller's database export: a tightening result or a curve is
// kept either as Qt-compressed data behind the four bytes FF FF FF FF, as Qt-compressed data whose length
// header (at most 1 MiB) opens the value, or as plain markup text. A PSet is kept in the same forms.
// Decompression never makes more bytes than the length header claims nor more than its limit, so a value
// cannot grow into more memory than a controller's item needs.
// Thread-safe: functions without state.
#pragma once

#include <QByteArray>
#include <QtGlobal>

enum EExportMarkupForm : int {
    EXPORT_MARKUP_EMPTY = 0,
    // FF FF FF FF, then Qt's compressed form.
    EXPORT_MARKUP_MARKED_COMPRESSED = 1,
    // Qt's compressed form: its length header is the leading value.
    EXPORT_MARKUP_COMPRESSED = 2,
    // The bytes as they are.
    EXPORT_MARKUP_PLAIN = 3
};

// The largest length header taken for Qt's compressed form (1 MiB).
constexpr quint32 EXPORT_MARKUP_COMPRESSED_LIMIT = 1048576u;

// The first four bytes read as a big-endian number, missing low bytes counted as 0; 0 for no bytes.
quint32 exportMarkupLeadingValue(const QByteArray& stored);
// The form of a stored value.
EExportMarkupForm exportMarkupForm(const QByteArray& stored);
// The data a stored value holds: uncompressed for the compressed forms (empty when damaged or when its length
// header claims more than 1 MiB, in either compressed form), the bytes themselves for plain text.
QByteArray decodeExportMarkup(const QByteArray& stored);
// The data of Qt's compressed form (a four-byte big-endian length, then a zlib stream); empty when the length
// is above limit, when the stream is damaged, or when it yields more bytes than the length says.
QByteArray uncompressExportValue(const QByteArray& blob, quint32 limit);
