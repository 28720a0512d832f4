// cacheMapText: the log form of a latest-result cache's map: "QMap(" then "(controller:unit, address)" per
// entry in key order, then ")".
// Thread-safe: reads only the map given.
#pragma once

#include "resultitems/LatestResultKey.h"

#include <QMap>
#include <QString>

inline QString cacheAddressText(const void* address)
{
    return QStringLiteral("0x%1").arg(reinterpret_cast<quintptr>(address), 0, 16);
}

template <class T>
QString cacheMapText(const QMap<LatestResultKey, T*>& map)
{
    QString text = QStringLiteral("QMap(");
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        text
            += QStringLiteral("(%1:%2, %3)").arg(it.key().first).arg(it.key().second).arg(cacheAddressText(it.value()));
    return text + QLatin1Char(')');
}
