/*
 * Keeps a condition's codes, their operators and the connectors between them in step as single
 * codes come and go, or builds the whole condition from a mask.
 */
#include "filtermenus/FilterFlagMask.h"

#include "filtermenus/StoredNumber.h"

void FilterFlagMask::add(Filter& condition, const Entry& entry)
{
    const QString key = QLatin1String(entry.key);
    if (condition.values.contains(key))
        return;
    condition.values[key] = entry.code;
    condition.operators[key] = QStringLiteral("=");
    // The first code needs no connector: three codes carry two.
    if (condition.values.size() > 1)
        condition.connectors.append(QStringLiteral("OR"));
}

void FilterFlagMask::remove(Filter& condition, const Entry& entry)
{
    const QString key = QLatin1String(entry.key);
    if (!condition.values.contains(key))
        return;
    condition.values.remove(key);
    condition.operators.remove(key);
    // Every connector that add appends is "OR", so dropping the last one serves whichever code
    // leaves.
    if (!condition.connectors.isEmpty())
        condition.connectors.removeLast();
}

Filter FilterFlagMask::condition(const QVariant& value, const Entry* entries, int count, int allBits,
                                 FilterCondition match)
{
    Filter result;
    result.match = match;
    // With allBits 7, a stored 10 gives 2, so only entries with bit 2 are added.
    const int mask = StoredNumber::fromValue(value) & allBits;
    for (int index = 0; index < count; ++index) {
        if (mask & entries[index].bit)
            add(result, entries[index]);
    }
    return result;
}
