/*
 * Stores each measured commit's time per result in a small ring, which msPerResult() scans for the
 * largest.
 */
#include "maintenance/OptnDbArchiveCommitPace.h"

#include <algorithm>

void OptnDbArchiveCommitPace::took(int count, qint64 ms)
{
    if (count <= 0)
        return;
    m_msPerResult[m_iNext] = static_cast<double>(std::max<qint64>(ms, 0)) / count;
    m_iNext = (m_iNext + 1) % kCommitsKept;
    m_iKept = std::min(m_iKept + 1, kCommitsKept);
}

double OptnDbArchiveCommitPace::msPerResult() const
{
    // Slots fill from index 0, so the first m_iKept are the measured ones.
    return m_iKept > 0 ? *std::max_element(m_msPerResult.begin(), m_msPerResult.begin() + m_iKept) : 0;
}
