/*
 * Stores the sort settings by level and decides which of two siblings comes first. The caller sets
 * the current level before comparing; operator() then looks up that level and tries its keys in
 * turn until treeSortCompare finds a difference. The walk over the items uses level and
 * deepestLevel to see what to sort and how far to descend.
 */
#include "utils/AppLog.h"

#include "resultmodels/TreeSort.h"

#include "resultmodels/TreeItem.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace {

const char* const kTreeSortUnit = "TreeSort";

// -1 when a comes first, 1 when b does, 0 when the key does not decide (invalid values, different kinds, a
// kind without order, NaN, equal values).
int treeSortCompare(const QVariant& a, const QVariant& b)
{
    // The types must be identical: an Int 3 and a LongLong 5 do not decide, although both are read
    // as long long below.
    if (!a.isValid() || !b.isValid() || a.userType() != b.userType())
        return 0;
    auto order = [](const auto& x, const auto& y) { return x < y ? -1 : (y < x ? 1 : 0); };
    switch (a.userType()) {
    case QMetaType::Bool:
        return order(a.toBool(), b.toBool());
    case QMetaType::Int:
    case QMetaType::LongLong:
        return order(a.toLongLong(), b.toLongLong());
    // Unsigned values have their own branch because large ones would turn negative as signed
    // numbers.
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return order(a.toULongLong(), b.toULongLong());
    case QMetaType::Double:
        return order(a.toDouble(), b.toDouble());
    case QMetaType::QChar:
        // Single characters compare by code unit, so case counts here: B (66) comes before a (97).
        return order(a.toChar().unicode(), b.toChar().unicode());
    case QMetaType::QString: {
        const int c = QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    case QMetaType::QDate:
        return order(a.toDate(), b.toDate());
    case QMetaType::QTime:
        return order(a.toTime(), b.toTime());
    case QMetaType::QDateTime:
        return order(a.toDateTime(), b.toDateTime());
    default:
        return 0;
    }
}

} // namespace

void TreeSort::setLevel(int level, const sTreeSortLevel& levelSort)
{
    m_levels.insert(level, levelSort);
}

void TreeSort::removeLevel(int level)
{
    m_levels.remove(level);
}

void TreeSort::clear()
{
    m_levels.clear();
}

const sTreeSortLevel* TreeSort::level(int level) const
{
    // The pointer leads into the map itself, which avoids copying the settings for each
    // comparison.
    const auto it = m_levels.constFind(level);
    return it == m_levels.constEnd() ? nullptr : &it.value();
}

int TreeSort::deepestLevel() const
{
    // QMap is ordered by key, so the last key is the greatest; with levels 0 and 2 set the result
    // is 2.
    return m_levels.isEmpty() ? 0 : m_levels.lastKey();
}

bool TreeSort::operator()(TreeItem* a, TreeItem* b) const
{
    APP_DEBUG(kTreeSortUnit, QStringLiteral("current level: %1").arg(m_currentLevel));
    const sTreeSortLevel* levelSort = level(m_currentLevel);
    if (!levelSort)
        return false;
    bool result = false;
    // The shorter list sets the limit, so at(i) stays in range in both.
    const int keys = qMin(levelSort->keys.size(), levelSort->ascending.size());
    for (int i = 0; i < keys; ++i) {
        const QString& key = levelSort->keys.at(i);
        const QVariant va = a ? a->data(key) : QVariant();
        const QVariant vb = b ? b->data(key) : QVariant();
        APP_DEBUG(kTreeSortUnit, QStringLiteral("compare: %1 and %2").arg(va.toString(), vb.toString()));
        const int c = treeSortCompare(va, vb);
        if (c == 0)
            continue;
        // With keys Type ascending and Name descending, (1, a) and (1, b) tie on Type; Name gives
        // c = -1, so the result is false and b goes first. If every key ties, the answer is false
        // both ways, which the sort takes as equal.
        result = levelSort->ascending.at(i) ? c < 0 : c > 0;
        break;
    }
    APP_DEBUG(kTreeSortUnit, QStringLiteral("sort: %1").arg(result ? QStringLiteral("true") : QStringLiteral("false")));
    return result;
}
