/*
 * Converts the halves of a stored GUID to numbers and leaves their hexadecimal text to
 * guidTextOf().
 */
#include "resultmodels/StoredGuid.h"

#include "database/StoredForms.h"

#include <QLatin1Char>

quint64 StoredGuid::half(const QVariant& stored)
{
    const QString text = stored.toString().trimmed();
    bool ok = false;
    const quint64 value = text.toULongLong(&ok);
    if (ok)
        return value;
    // "-1" fails the unsigned reading and becomes 2^64-1 here; unreadable text gives 0.
    return static_cast<quint64>(text.toLongLong());
}

QString StoredGuid::text(quint64 first, quint64 second)
{
    return guidTextOf(first, second);
}
