// The stored forms of the results database: GUIDs as two unsigned 64-bit halves, markups as compressed
// hexadecimal text, and the uncompressed hexadecimal text of the archive parameters.
// Thread-safe: functions without state.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class UniqueIdentifier;

// first = the leftmost 16 characters, second = the rightmost 16, each read in base 16 (0 when unreadable).
void splitGUID(const QString& text, quint64& first, quint64& second);
// The same of the GUID's text of uid (both 0 for a null identifier).
void splitGUID(const UniqueIdentifier& uid, quint64& first, quint64& second);
// The lower-case base-16 digits of both halves, without leading zeros; a key in memory, never stored.
QString joinGUID(const quint64& first, const quint64& second);
// The GUID text of two stored halves, as the model writes it (32 upper-case hexadecimal digits); empty for two
// zero halves (no GUID).
QString guidTextOf(quint64 first, quint64 second);
// The same text of uid (its parts' digits; empty for a null identifier).
QString guidTextOf(const UniqueIdentifier& uid);
// qCompress at level 9 of the hexadecimal text of the UTF-8 bytes of text.
QByteArray compressMarkup(const QString& text);
// The data of a qCompress blob (a big-endian length header, then a zlib stream); empty for a blob shorter than
// its header, whose header claims more than limit or than zlib can expand it to (nothing is allocated for such
// a claim), or whose stream is damaged or yields more than the header claims.
QByteArray uncompressBounded(const QByteArray& blob, quint32 limit = 0xFFFFFFFFu);
// The text of a stored markup; empty for an empty or damaged blob; cut at the first zero byte.
QString uncompressMarkup(const QByteArray& blob);
// The hexadecimal text of the UTF-8 bytes of text, two lower-case digits per byte.
QByteArray encodeHexText(const QString& text);
// The text of such a hexadecimal text, cut at the first zero byte.
QString decodeHexText(const QByteArray& hex);
// The columns the storage writes in a result row and in a tool row, in the order of its batches.
const QStringList& storedResultColumns();
const QStringList& storedToolColumns();
