// OptnDbArchiveCommitPace: the time a result of a deletion's commit, as the slowest of the last few commits made
// it (kCommitsKept of them). A commit's time comes mostly from the disk, whose stalls come and go: at the pace of
// the last commit alone, a quick commit right after a slow one would let the next deletion run on as though its
// commit were quick, and the file's other writers would wait for the whole of the next stall. Not thread-safe; a
// plain value.
#pragma once

#include <QtGlobal>

#include <array>

class OptnDbArchiveCommitPace {
public:
    static constexpr int kCommitsKept = 4;

    // A commit of count results that took ms (none measured when count is 0 or less).
    void took(int count, qint64 ms);
    // The slowest of the last commits, in ms a result (0 before the first).
    double msPerResult() const;
    // The time the commit of count results takes at that pace.
    qint64 msFor(qint64 count) const { return static_cast<qint64>(msPerResult() * count); }

private:
    // The last commits' paces, the next one written over the oldest.
    std::array<double, kCommitsKept> m_msPerResult{};
    int m_iNext = 0;
    int m_iKept = 0;
};
