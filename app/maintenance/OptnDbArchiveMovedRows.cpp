/*
 * Each kept slice holds running totals, not its own counts, so of() can binary-search them and
 * take a slice's share from two neighbouring ends, and moved() drops whole slices from the front
 * without recounting.
 */
#include "maintenance/OptnDbArchiveMovedRows.h"

#include <algorithm>

void OptnDbArchiveMovedRows::copied(qint64 results, qint64 tools, qint64 curves)
{
    // With no slice kept, the totals go on from the last whole one: they do not restart at zero
    // once moved() has emptied the deque.
    Copied end = m_slices.empty() ? m_movedWhole : m_slices.back();
    end.results += std::max<qint64>(0, results);
    end.rows.tools += std::max<qint64>(0, tools);
    end.rows.curves += std::max<qint64>(0, curves);
    m_slices.push_back(end);
}

OptnDbArchiveMovedRows::Rows OptnDbArchiveMovedRows::of(qint64 results) const
{
    if (results <= m_movedWhole.results || m_slices.empty())
        return results <= 0 ? Rows() : m_movedWhole.rows;
    // The first slice that ends at or after the results moved: the one in progress, or the last one moved whole.
    const auto in = std::lower_bound(m_slices.begin(), m_slices.end(), results,
                                     [](const Copied& slice, qint64 moved) { return slice.results < moved; });
    if (in == m_slices.end())
        return m_slices.back().rows;
    const Copied before = in == m_slices.begin() ? m_movedWhole : *std::prev(in);
    const qint64 sliceResults = in->results - before.results;
    if (sliceResults <= 0)
        return in->rows;
    const qint64 done = results - before.results;
    // Multiplies before the integer division: with ends at 100 results and 40 tools, then 300 and
    // 100, 150 results give 40 + 60 * 50 / 200 = 55.
    return {before.rows.tools + (in->rows.tools - before.rows.tools) * done / sliceResults,
            before.rows.curves + (in->rows.curves - before.rows.curves) * done / sliceResults};
}

void OptnDbArchiveMovedRows::moved(qint64 results)
{
    while (!m_slices.empty() && m_slices.front().results <= results) {
        m_movedWhole = m_slices.front();
        m_slices.pop_front();
    }
}
