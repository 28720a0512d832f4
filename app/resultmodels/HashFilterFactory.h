// HashFilterFactory: the filters of a tree of items, each keyed by the name of a value of a row
// (QHash<QString, QVariant>), tested against such rows with their match functions.
// Not thread-safe: used on its owner's thread.
#pragma once

#include "resultmodels/FilterFactory.h"

#include <QHash>
#include <QString>
#include <QVariant>

class HashFilterFactory : public FilterFactory<QString, QHash<QString, QVariant>> {
public:
    // True when the row passes every filter, walked in key order and stopped at the first that rejects it; a
    // filter on a name the row does not hold, or without a match function, rejects nothing.
    bool applyFilters(QHash<QString, QVariant>& row) override;

    // The same test of a row against filters kept elsewhere (the filtered tree's own map).
    static bool passes(const QHash<QString, QVariant>& row, const QMap<QString, Filter>& filters);
};
