// FilterFactory: the column filters switched on in one view, at most one per key (kept in ascending key order,
// the order every walk over them follows), applied all at once to one kind of target by the derived factory.
// A factory owns its filters and nothing else.
// Not thread-safe: each factory belongs to one owner and is used on that owner's thread.
#pragma once

#include "filters/Filter.h"

#include <QMap>

template <typename K, typename V>
class FilterFactory {
public:
    FilterFactory() = default;
    virtual ~FilterFactory() = default;
    FilterFactory(const FilterFactory&) = default;
    FilterFactory& operator=(const FilterFactory&) = default;

    virtual bool hasFilter(const K& key) const { return m_filters.contains(key); }
    // Stores a copy under the key, replacing a stored one.
    virtual void addFilter(const K& key, const Filter& filter) { m_filters.insert(key, filter); }
    // False, and nothing changes, when no filter is stored under the key.
    virtual bool removeFilter(const K& key) { return m_filters.remove(key) > 0; }
    // Copies the stored filter into filter; leaves it untouched when none is stored under the key.
    virtual void getFilter(const K& key, Filter& filter) const
    {
        const auto found = m_filters.constFind(key);
        if (found != m_filters.constEnd())
            filter = found.value();
    }
    virtual void clear() { m_filters.clear(); }
    // Applies every stored filter to the target.
    virtual bool applyFilters(V& target) = 0;

protected:
    QMap<K, Filter> m_filters;
};
