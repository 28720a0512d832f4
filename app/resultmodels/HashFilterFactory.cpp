#include "resultmodels/HashFilterFactory.h"

bool HashFilterFactory::applyFilters(QHash<QString, QVariant>& row)
{
    return passes(row, m_filters);
}

bool HashFilterFactory::passes(const QHash<QString, QVariant>& row, const QMap<QString, Filter>& filters)
{
    for (auto it = filters.constBegin(); it != filters.constEnd(); ++it) {
        const auto value = row.constFind(it.key());
        if (value == row.constEnd() || !it.value().match)
            continue;
        // The match functions may add the parameters they miss: they get a copy, the stored filter stays as it is.
        FilterParameters parameters = it.value().values;
        if (!it.value().match(value.value(), parameters))
            return false;
    }
    return true;
}
