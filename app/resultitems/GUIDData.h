// GUIDData: a GUID as the databases store it, two unsigned 64-bit halves (the leftmost and the rightmost 16
// base-16 digits of its text); the key of the result views' PSet cache.
// Not thread-safe: a plain value.
#pragma once

#include <QHash>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

struct GUIDData {
    quint64 first = 0;
    quint64 second = 0;

    // The halves of a GUID text (0 and 0 for an empty text).
    static GUIDData fromText(const QString& text);
};

inline bool operator==(const GUIDData& left, const GUIDData& right)
{
    return left.first == right.first && left.second == right.second;
}

inline bool operator!=(const GUIDData& left, const GUIDData& right)
{
    return !(left == right);
}

inline bool operator<(const GUIDData& left, const GUIDData& right)
{
    return left.first < right.first || (left.first == right.first && left.second < right.second);
}

inline uint qHash(const GUIDData& key, uint seed = 0)
{
    return qHash(qMakePair(key.first, key.second), seed);
}

Q_DECLARE_METATYPE(GUIDData)
