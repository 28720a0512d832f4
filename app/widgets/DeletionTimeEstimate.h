// DeletionTimeEstimate: the estimated total duration of a deletion from the records deleted so far, as the
// deletion dialog computes it after each pause of the progress reports: shown only from 2 % of the work on,
// grown at once and shrunk only when the drop exceeds a fifth of the former estimate.
// Thread-safe: plain values.
#pragma once

#include <QtGlobal>

class DeletionTimeEstimate {
public:
    // One estimate with value records deleted out of maxValue after elapsedMs. With nothing deleted yet the new
    // estimate is 0 and the flag stays; without a total (maxValue 0 or less) nothing changes.
    void compute(int value, int maxValue, qint64 elapsedMs);
    // The time left at elapsedMs, never negative.
    qint64 remaining(qint64 elapsedMs) const;

    qint64 estimatedTime() const { return m_llEstimatedTime; }
    bool isValid() const { return m_bEstimateValid; }
    void reset()
    {
        m_llEstimatedTime = 0;
        m_bEstimateValid = false;
    }

private:
    qint64 m_llEstimatedTime = 0;
    bool m_bEstimateValid = false;
};
