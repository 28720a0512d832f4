// For its scope every archive move is sized by count alone: its batches and deletions are of that many results, so
// that a move takes the same steps on a machine of any speed.
#pragma once

#include "maintenance/OptnDbArchivePace.h"

class FixedArchivePace {
public:
    explicit FixedArchivePace(int results) { OptnDbArchivePace::setFixedSize(results); }
    ~FixedArchivePace() { OptnDbArchivePace::setFixedSize(0); }
    FixedArchivePace(const FixedArchivePace&) = delete;
    FixedArchivePace& operator=(const FixedArchivePace&) = delete;
};
