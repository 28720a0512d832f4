// StoredGuid: a GUID as the results database keeps it, two 64-bit halves, read back from their stored values
// and written as the result views show it.
// Any thread: pure functions.
#pragma once

#include <QString>
#include <QVariant>

class StoredGuid {
public:
    StoredGuid() = delete;

    // A stored half: the decimal text of the unsigned half, or of the signed 64-bit number an older writer (or
    // SQLite) made of a half at or above 2^63.
    static quint64 half(const QVariant& stored);
    // 32 upper-case hexadecimal digits, the first half then the second; empty for a GUID of zeros.
    static QString text(quint64 first, quint64 second);
};
