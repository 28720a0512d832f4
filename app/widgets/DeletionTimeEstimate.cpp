/*
 * Projects the total time linearly from the share done: 50 of 200 records after 3000 ms give 12000
 * ms.
 */
#include "widgets/DeletionTimeEstimate.h"

void DeletionTimeEstimate::compute(int value, int maxValue, qint64 elapsedMs)
{
    qint64 estimate = 0;
    if (value > 0) {
        if (maxValue <= 0)
            return;
        // 64-bit: a large deletion would overflow the products in int.
        m_bEstimateValid = qint64(value) * 100 / maxValue > 1;
        estimate = qint64(maxValue) * elapsedMs / value;
    }
    const qint64 old = m_llEstimatedTime;
    // With 10000 ms kept, the margin is 2000: 8000 leaves the estimate alone, 7999 replaces it, as
    // does 10001.
    const qint64 margin = static_cast<qint64>(static_cast<double>(old) * 0.2);
    if (estimate > old + margin || estimate < old - margin || estimate > old)
        m_llEstimatedTime = estimate;
}

qint64 DeletionTimeEstimate::remaining(qint64 elapsedMs) const
{
    const qint64 left = m_llEstimatedTime - elapsedMs;
    return left > 0 ? left : 0;
}
