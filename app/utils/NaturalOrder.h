// Natural text order and the value-set condition of the column filters.
// Thread-safe: functions without state.
#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

// True when a sorts before b, names that differ only in a trailing number by that number: "Profile 9"
// before "Profile 10". Texts that differ at their first character, or whose differing rests are not both
// integers, keep the plain order of their UTF-16 code units.
bool naturalLessThan(const QString& a, const QString& b);

// A filter condition: the value passes when one of the parameter values (whatever its key) equals it as an
// integer. A list value counts by its first element; an empty list matches nothing.
bool filterIntInList(const QVariant& value, QMap<QString, QVariant>& parameters);
