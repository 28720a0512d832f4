#include "storage/ToolResultBoundary.h"

#include <algorithm>

ToolResultBoundary::ToolResultBoundary(int count) : itsCount(std::max(count, 0)), itsHigh(itsCount) {}

void ToolResultBoundary::addGuess(int offset)
{
    itsGuesses.push_back(offset);
}

int ToolResultBoundary::openGuess() const
{
    for (int guess : itsGuesses)
        if (guess > itsLow && guess < itsHigh && !(guess == 0 && itsOldestNotStored))
            return guess;
    return kNoOffset;
}

void ToolResultBoundary::setStored(int offset, bool stored)
{
    if (offset < 0 || offset >= itsCount)
        return;
    const auto found = std::find(itsGuesses.begin(), itsGuesses.end(), offset);
    const bool guessed = found != itsGuesses.end();
    if (guessed)
        itsGuesses.erase(found);
    if (stored) {
        if (offset <= itsLow)
            return;
        // Steps up from a known stored offset grow while they land on stored results.
        itsStep = guessed || itsLow < 0 ? 1 : itsStep * 2;
        itsUpward = true;
        itsLow = offset;
        // A stored result above one not stored (a part left out earlier): the search goes on above it.
        if (itsHigh <= itsLow)
            itsHigh = itsCount;
        return;
    }
    if (offset <= itsLow || offset >= itsHigh)
        return;
    if (itsLow < 0 && offset == 0) {
        // The oldest result not stored says nothing of the newer ones.
        itsOldestNotStored = true;
        return;
    }
    // With no stored result known, a missed guess says nothing of the offsets above it either.
    if (itsLow < 0 && guessed)
        return;
    if (itsLow < 0 && !guessed)
        itsStep *= 2;
    itsUpward = false;
    itsHigh = offset;
}

int ToolResultBoundary::nextProbe() const
{
    if (itsHigh == itsLow + 1)
        return kNoOffset;
    const int guess = openGuess();
    if (guess != kNoOffset)
        return guess;
    if (itsLow >= 0) {
        if (itsHigh == itsCount || itsUpward)
            return std::min(itsHigh - 1, itsLow + itsStep);
        return itsLow + (itsHigh - itsLow) / 2;
    }
    // No stored result known: downwards from the newest.
    const int lowest = itsOldestNotStored ? 1 : 0;
    if (itsHigh <= lowest)
        return kNoOffset;
    return std::max(lowest, itsHigh - itsStep);
}
