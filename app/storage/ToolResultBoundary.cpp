#include "storage/ToolResultBoundary.h"

#include <algorithm>

ToolResultBoundary::ToolResultBoundary(int count) : itsCount(std::max(count, 0)), itsHigh(itsCount) {}

void ToolResultBoundary::addGuess(int offset)
{
    itsGuesses.push_back({offset, offset, 0});
}

std::vector<ToolResultBoundary::Guess>::iterator ToolResultBoundary::findGuess(int offset)
{
    return std::find_if(itsGuesses.begin(), itsGuesses.end(),
                        [offset](const Guess& guess) { return guess.offset == offset; });
}

int ToolResultBoundary::openGuess() const
{
    for (const Guess& guess : itsGuesses)
        if (guess.offset > itsLow && guess.offset < itsHigh && !(guess.offset == 0 && itsOldestNotStored)
            && !isUnreadable(guess.offset))
            return guess.offset;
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
    const auto found = findGuess(offset);
    if (found == itsGuesses.end())
        return;
    // What made the guess points at its neighbours as well: they are tried next, the nearest first.
    const Guess guess = *found;
    const auto next = itsGuesses.erase(found);
    std::vector<Guess> neighbours;
    auto below = [&](int distance) {
        // Ever farther below: a long run of unreadable results under the guess is crossed in few lookups.
        while (guess.origin - distance >= 0 && isUnreadable(guess.origin - distance))
            distance *= 2;
        if (guess.origin - distance >= 0)
            neighbours.push_back({guess.origin - distance, guess.origin, -1});
    };
    auto above = [&](int from) {
        while (from < itsCount && isUnreadable(from))
            ++from;
        if (from < itsCount)
            neighbours.push_back({from, guess.origin, 1});
    };
    if (guess.side <= 0) {
        const int distance = guess.origin - offset;
        below(distance < 2 ? distance + 1 : distance * 2);
    }
    if (guess.side >= 0)
        above(offset + 1);
    itsGuesses.insert(next, neighbours.begin(), neighbours.end());
}

void ToolResultBoundary::setStored(int offset, bool stored)
{
    if (offset < 0 || offset >= itsCount)
        return;
    const auto found = findGuess(offset);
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
