// ToolResultBoundary: finds where the stored results of a battery tool end in the tool, from lookups of single
// results (stored or not) at offsets 0 (oldest) to count - 1 (newest). A read stores the results of its range
// oldest first, so an interrupted read leaves a stored part that ends anywhere in the tool; the boundary is
// looked for rather than worked out from result numbers, which need not be consecutive. Results below a stored
// one that are not stored (left out by a limit of an earlier read) stay out.
// The search: guesses first (where the result numbers or the stored order put the newest stored one), then
// galloping steps from the
// highest known stored offset up (or, with none known, from the newest down), then halving the gap
// between the highest known stored offset and the lowest not stored above it. A result that cannot be read says
// nothing and is never looked up again: the search takes the nearest other offset instead (for a guess its two
// neighbours, as guesses: below it ever farther, 1, 2, 4, 8 ... offsets away, so that a long run of such results
// under the guess costs few lookups; above it the next one), and the results that cannot be read right after the
// stored ones are not read.
// Pure value type, any thread.
#pragma once

#include <vector>

class ToolResultBoundary {
public:
    static constexpr int kNoOffset = -1;

    explicit ToolResultBoundary(int count = 0);

    // A guess of the offset of the newest stored result, tried (after the guesses given before it) when it can
    // still be the boundary.
    void addGuess(int offset);
    // What a lookup of the result at offset said.
    void setStored(int offset, bool stored);
    // The result at offset could not be read.
    void setUnreadable(int offset);
    // The offset to look up next; kNoOffset once the boundary is known.
    int nextProbe() const;
    bool isDone() const { return nextProbe() == kNoOffset; }
    // Whether a stored result was found in the tool.
    bool foundStored() const { return itsLow >= 0; }
    // The first offset to read once done: the one after the newest stored result and the unreadable ones that
    // follow it (count when no result is newer), 0 when no stored result was found.
    int firstToRead() const { return foundStored() ? itsHigh : 0; }
    // The offset above the highest one known stored (0 while none is), however far the search has come.
    int firstUnknown() const { return itsLow + 1; }

private:
    // The first guess that can still be the boundary; kNoOffset when none can.
    int openGuess() const;
    bool isUnreadable(int offset) const;
    // The readable offset of [lowest, highest] nearest to offset, which lies in it (the lower first); kNoOffset
    // when none is.
    int readableNear(int offset, int lowest, int highest) const;

    int itsCount;
    // The highest offset known stored; -1 while none is.
    int itsLow = -1;
    // The lowest offset known not stored above itsLow; itsCount while none is.
    int itsHigh;
    struct Guess {
        int offset;
        // The guess given, which this one stands for; and -1 below it, 1 above it, 0 for the guess given itself.
        int origin;
        int side;
    };
    std::vector<Guess>::iterator findGuess(int offset);

    // The guesses still to try, first given first.
    std::vector<Guess> itsGuesses;
    int itsStep = 1;
    // Stepping up from itsLow (its last lookups found stored results) rather than halving.
    bool itsUpward = false;
    // The oldest result is not stored: the downward steps stop above it.
    bool itsOldestNotStored = false;
    // The offsets whose results could not be read, ascending.
    std::vector<int> itsUnreadable;
};
