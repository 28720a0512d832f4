/*
 * Keeps two counts under each title, the items that carry it and how many are shown. The entry
 * goes with its last item, while visibility changes move only the shown count.
 */
#include "charts/AxisTitleTable.h"

void AxisTitleTable::addItem(const QString& title)
{
    auto it = m_titles.find(title);
    if (it == m_titles.end())
        m_titles.insert(title, Counts{1, 0});
    else
        ++it->items;
}

bool AxisTitleTable::removeItem(const QString& title)
{
    auto it = m_titles.find(title);
    if (it == m_titles.end())
        return false;
    if (it->items == 1)
        m_titles.erase(it);
    else
        --it->items;
    return true;
}

void AxisTitleTable::updateVisibility(const QString& title, bool shown, const QString& timeTitle)
{
    auto it = m_titles.find(title);
    if (it == m_titles.end())
        return;
    if (shown)
        ++it->shown;
    else if (title != timeTitle && it->shown > 0)
        --it->shown;
}

void AxisTitleTable::rename(const QString& oldTitle, const QString& newTitle)
{
    auto it = m_titles.find(oldTitle);
    if (it == m_titles.end())
        return;
    // Copied first because erase invalidates the iterator. Erasing before inserting also keeps the
    // entry when both titles are equal.
    const Counts counts = *it;
    m_titles.erase(it);
    m_titles.insert(newTitle, counts);
}

bool AxisTitleTable::anyShown() const
{
    for (const Counts& counts : m_titles)
        if (counts.shown > 0)
            return true;
    return false;
}

qint32 AxisTitleTable::itemCount() const
{
    qint32 count = 0;
    for (const Counts& counts : m_titles)
        count += counts.items;
    return count;
}
