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
        if (guess > itsLow && guess < itsHigh && !(guess == 0 && itsOldestNotStored) && !isUnreadable(guess))
            return guess;
    return kNoOffset;
}

bool ToolResultBoundary::isUnreadable(int offset) const
{
    return std::binary_search(itsUnreadable.begin(), itsUnreadable.end(), offset);
}

int ToolResultBoundary::readableNear(int offset, int lowest, int highest) const
{
    for (int distance = 0; offset - distance >= lowest || offset + distance <= highest; ++distance) {
        if (offset - distance >= lowest && !isUnreadable(offset - distance))
            return offset - distance;
        if (offset + distance <= highest && !isUnreadable(offset + distance))
            return offset + distance;
    }
    return kNoOffset;
}

void ToolResultBoundary::setUnreadable(int offset)
{
    if (offset < 0 || offset >= itsCount || isUnreadable(offset))
        return;
    itsUnreadable.insert(std::upper_bound(itsUnreadable.begin(), itsUnreadable.end(), offset), offset);
    const auto found = std::find(itsGuesses.begin(), itsGuesses.end(), offset);
    if (found == itsGuesses.end())
        return;
    // What made the guess points at its neighbours as well: they are tried next.
    const auto next = itsGuesses.erase(found);
    std::vector<int> neighbours;
    for (int neighbour : {offset - 1, offset + 1})
        if (neighbour >= 0 && neighbour < itsCount && !isUnreadable(neighbour))
            neighbours.push_back(neighbour);
    itsGuesses.insert(next, neighbours.begin(), neighbours.end());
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
    const int lowest = itsLow >= 0 ? itsLow + 1 : (itsOldestNotStored ? 1 : 0);
    if (itsHigh <= lowest)
        return kNoOffset;
    const int guess = openGuess();
    if (guess != kNoOffset)
        return guess;
    int probe = 0;
    if (itsLow < 0)
        probe = std::max(lowest, itsHigh - itsStep); // No stored result known: downwards from the newest.
    else if (itsHigh == itsCount || itsUpward)
        probe = std::min(itsHigh - 1, itsLow + itsStep);
    else
        probe = itsLow + (itsHigh - itsLow) / 2;
    return readableNear(probe, lowest, itsHigh - 1);
}
