// OptnDbArchivePace: the size of an archive move's next slice, from how long the slices before it took. Each slice
// is measured (took()): its results, its whole time and its commit's. The next size (next()) is the one that takes
// about the aimed time at the last slice's pace, and whose commit takes at most the aimed commit time, never more
// than twice the size asked for before and always within the bounds. Before the first measure, the first size.
// A slice of less than half the size asked for (the end of a batch, not one cut at its aim) is not measured: it
// costs far more for each of its results than a full one, mostly its commit's sync. Not thread-safe; a plain value
// (but for setFixedSize()).
#pragma once

#include <QtGlobal>

class OptnDbArchivePace {
public:
    OptnDbArchivePace(int first, int least, int most);

    // The size for a slice of about aimMs whose commit takes at most commitAimMs (none when 0).
    int next(qint64 aimMs, qint64 commitAimMs = 0);
    // What the last slice took: count results in ms, commitMs of them its commit's; cut: the slice ended at its
    // aimed time before its size (measured whatever its size).
    void took(int count, qint64 ms, qint64 commitMs = 0, bool cut = false);

    // Every pace of the process from now on sizes by count alone: each size is results (within the pace's
    // bounds), whatever the slices took, and a move's batch ends by its size alone (its deletion after the copy of
    // the next batch, not beside it, and never cut at the deletion's aim), so that a move takes the same steps from run to run on a machine of any speed
    // (a test that kills it at a step of a run before); 0: by time.
    static void setFixedSize(int results);
    static int fixedSize();

private:
    int m_iSize;
    int m_iLeast;
    int m_iMost;
    double m_msPerResult = -1;
    double m_commitMsPerResult = 0;
};
