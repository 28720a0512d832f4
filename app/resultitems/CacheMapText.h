// cacheMapText: the log form of a latest-result cache's map: "QMap(" then "(key, address)" per entry in key
// order, then ")".
// Thread-safe: reads only the map given.
#pragma once

#include <QMap>
#include <QString>

template <class T> QString cacheMapText(const QMap<int, T*>& map)
{
    QString text = QStringLiteral("QMap(");
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        text += QStringLiteral("(%1, 0x%2)").arg(it.key()).arg(reinterpret_cast<quintptr>(it.value()), 0, 16);
    return text + QLatin1Char(')');
}

inline QString cacheAddressText(const void* address)
{
    return QStringLiteral("0x%1").arg(reinterpret_cast<quintptr>(address), 0, 16);
}
