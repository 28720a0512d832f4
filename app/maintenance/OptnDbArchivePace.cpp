/*
 * Turns the last measured slice's time per result, kept by took(), into the size next() gives; a
 * fixed size, one atomic for the whole process, goes before any measure.
 */
#include "maintenance/OptnDbArchivePace.h"

#include <algorithm>
#include <atomic>

namespace {
std::atomic<int> g_fixedSize{0};
} // namespace

OptnDbArchivePace::OptnDbArchivePace(int first, int least, int most)
    : m_iSize(std::clamp(first, least, most)), m_iLeast(least), m_iMost(most)
{
}

void OptnDbArchivePace::setFixedSize(int results)
{
    g_fixedSize = std::max(results, 0);
}

int OptnDbArchivePace::fixedSize()
{
    return g_fixedSize;
}

int OptnDbArchivePace::next(qint64 aimMs, qint64 commitAimMs)
{
    if (const int fixed = g_fixedSize; fixed > 0)
        return m_iSize = std::clamp(fixed, m_iLeast, m_iMost);
    if (m_msPerResult < 0)
        return m_iSize;
    // A slice measured at 0 ms gives nothing to divide by: the upper bound is taken, and the
    // doubling limit below holds it back.
    double size = m_msPerResult > 0 ? std::max<qint64>(aimMs, 0) / m_msPerResult : m_iMost;
    if (commitAimMs > 0 && m_commitMsPerResult > 0)
        size = std::min(size, commitAimMs / m_commitMsPerResult);
    // At 2 ms a result an aim of 400 ms gives 200, but after a size of 50 only 100.
    size = std::min(size, 2.0 * m_iSize);
    m_iSize = static_cast<int>(std::clamp(size, static_cast<double>(m_iLeast), static_cast<double>(m_iMost)));
    return m_iSize;
}

void OptnDbArchivePace::took(int count, qint64 ms, qint64 commitMs, bool cut)
{
    // A slice far smaller than asked for (the end of a batch) is mostly its commit's fixed cost: no pace.
    if (count <= 0 || (!cut && count * 2LL < m_iSize))
        return;
    m_msPerResult = static_cast<double>(std::max<qint64>(ms, 0)) / count;
    m_commitMsPerResult = static_cast<double>(std::max<qint64>(commitMs, 0)) / count;
}
