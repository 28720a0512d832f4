// Where the stored results of a battery tool end, found from single lookups: after a read stopped half-way
// (a stored part of any length, whatever the result numbers guess), with parts left out by a limit, past results
// that cannot be read, and in the few lookups of the usual case.
#include "storage/ToolResultBoundary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

struct Outcome {
    bool found;
    int first;
    int lookups;
    // An offset was looked up twice.
    bool repeated;
};

// The search as the retriever runs it: the oldest result first, then the guess, then what the search asks. The
// results at the offsets of unreadable cannot be read (the oldest one too: then no guess is made).
Outcome search(const std::vector<bool>& stored, int guess, const std::set<int>& unreadable = {})
{
    const int count = static_cast<int>(stored.size());
    ToolResultBoundary boundary(count);
    std::set<int> looked{0};
    bool repeated = false;
    if (unreadable.count(0)) {
        boundary.setUnreadable(0);
    } else {
        boundary.setStored(0, stored[0]);
        boundary.addGuess(guess);
    }
    int lookups = 1;
    for (int offset = boundary.nextProbe(); offset != ToolResultBoundary::kNoOffset && lookups <= 4 * count + 8;
         offset = boundary.nextProbe()) {
        repeated = repeated || !looked.insert(offset).second;
        if (unreadable.count(offset))
            boundary.setUnreadable(offset);
        else
            boundary.setStored(offset, stored[static_cast<std::size_t>(offset)]);
        ++lookups;
    }
    return {boundary.foundStored(), boundary.firstToRead(), lookups, repeated};
}

// A tool of count results whose offsets [from, to) are stored.
std::vector<bool> tool(int count, int from, int to)
{
    std::vector<bool> stored(static_cast<std::size_t>(count), false);
    for (int i = from; i < to; ++i)
        stored[static_cast<std::size_t>(i)] = true;
    return stored;
}

TEST(ToolResultBoundary, FindsTheEndOfTheStoredPartWhateverTheGuess)
{
    struct Case {
        const char* name;
        std::vector<bool> stored;
        int guess;
        bool found;
        int first;
        int mostLookups;
    };
    std::vector<bool> holed = tool(300, 0, 100);
    for (int i = 150; i < 200; ++i)
        holed[static_cast<std::size_t>(i)] = true;
    const Case cases[] = {
        {"nothing stored", tool(2000, 0, 0), 0, false, 0, 26},
        {"all stored, guessed", tool(2000, 0, 2000), 1999, true, 2000, 2},
        {"all stored, guessed too low", tool(2000, 0, 2000), 12, true, 2000, 26},
        {"stopped read, guessed", tool(2000, 0, 447), 446, true, 447, 3},
        {"stopped read, guessed past the newest", tool(2000, 0, 901), 1999, true, 901, 26},
        {"stopped read, guessed too low", tool(2000, 0, 1352), 3, true, 1352, 26},
        {"stopped read, guess out of the tool", tool(600, 0, 361), 70000, true, 361, 22},
        {"stopped after the first result", tool(600, 0, 1), 599, true, 1, 12},
        {"one result, stored", tool(1, 0, 1), 0, true, 1, 1},
        {"one result, not stored", tool(1, 0, 0), 0, false, 0, 1},
        {"older part left out, guessed", tool(2000, 500, 900), 899, true, 900, 3},
        {"a part left out by a limit, guessed", holed, 199, true, 200, 3},
        // Steps from a low guess stop in the gap: the read from there looks each result up.
        {"a part left out by a limit, guessed low", holed, 40, true, 100, 26},
    };
    for (const Case& c : cases) {
        const Outcome got = search(c.stored, c.guess);
        EXPECT_EQ(got.found, c.found) << c.name;
        EXPECT_EQ(got.first, c.first) << c.name;
        EXPECT_LE(got.lookups, c.mostLookups) << c.name;
    }
}

// Results that cannot be read are never looked up again: the search takes the nearest others (a guess's
// neighbours first), and the read begins after those that follow the newest stored one.
TEST(ToolResultBoundary, StepsPastResultsThatCannotBeRead)
{
    struct Case {
        const char* name;
        std::vector<bool> stored;
        std::set<int> unreadable;
        int guess;
        bool found;
        int first;
        int mostLookups;
    };
    const Case cases[] = {
        {"the guess, the newest stored", tool(40, 0, 30), {29}, 29, true, 30, 4},
        {"the one after the newest stored", tool(40, 0, 30), {30}, 29, true, 31, 4},
        {"a run up to the newest stored", tool(40, 0, 30), {26, 27, 28, 29}, 29, true, 30, 7},
        {"a run across the boundary", tool(40, 0, 30), {28, 29, 30, 31}, 29, true, 32, 7},
        {"the oldest, no guess", tool(2000, 0, 1352), {0}, 0, true, 1352, 40},
        {"the oldest and the newest stored", tool(2000, 0, 1352), {0, 1351}, 0, true, 1352, 42},
        {"halving steps and both sides of the boundary", tool(2000, 0, 1352), {1512, 1351, 1352}, 3, true, 1353, 30},
        {"the newest of a tool with nothing stored", tool(300, 0, 0), {299}, 0, false, 0, 22},
        {"every result", tool(12, 0, 6), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 0, false, 0, 12},
        {"every result but the oldest", tool(12, 0, 6), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 5, true, 12, 12},
    };
    for (const Case& c : cases) {
        const Outcome got = search(c.stored, c.guess, c.unreadable);
        EXPECT_EQ(got.found, c.found) << c.name;
        EXPECT_EQ(got.first, c.first) << c.name;
        EXPECT_LE(got.lookups, c.mostLookups) << c.name;
        EXPECT_FALSE(got.repeated) << c.name;
    }
}

// The result numbers guess wrong (they do not follow each other), the stored order right: three lookups.
TEST(ToolResultBoundary, ASecondGuessIsTriedWhenTheFirstMisses)
{
    for (int wrong : {1999, 12, 70000}) {
        ToolResultBoundary boundary(2000);
        boundary.setStored(0, true);
        boundary.addGuess(wrong);
        boundary.addGuess(446);
        int lookups = 1;
        for (int offset = boundary.nextProbe(); offset != ToolResultBoundary::kNoOffset && lookups < 100;
             offset = boundary.nextProbe()) {
            boundary.setStored(offset, offset < 447);
            ++lookups;
        }
        EXPECT_EQ(boundary.firstToRead(), 447) << wrong;
        EXPECT_LE(lookups, 4) << wrong;
    }
}

TEST(ToolResultBoundary, EveryStoppedReadIsFoundInLogarithmicLookups)
{
    for (int count : {2, 3, 7, 64, 65, 300}) {
        const int bound = 2 * static_cast<int>(std::ceil(std::log2(count))) + 4;
        for (int stored = 1; stored <= count; ++stored) {
            for (int guess : {-1, 0, stored - 1, stored, count - 1, count + 5}) {
                const Outcome got = search(tool(count, 0, stored), guess);
                const std::string name = std::to_string(stored) + " of " + std::to_string(count) + ", guess "
                                         + std::to_string(guess);
                EXPECT_TRUE(got.found) << name;
                EXPECT_EQ(got.first, stored) << name;
                EXPECT_LE(got.lookups, bound) << name;
            }
        }
    }
}

} // namespace
