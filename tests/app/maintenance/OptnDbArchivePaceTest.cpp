#include "maintenance/OptnDbArchivePace.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

const qint64 kNoLimit = std::numeric_limits<qint64>::max();

// Each case: the pace (first size 250, between 100 and 16,000) after the sizes it was asked for and what each
// slice took, then the size it gives for the aimed times.
struct Slice {
    int count;
    qint64 ms;
    qint64 commitMs;
    bool cut = false;
};
struct PaceCase {
    const char* what;
    std::vector<Slice> before;
    qint64 aimMs;
    qint64 commitAimMs;
    int expected;
};

TEST(OptnDbArchivePaceTest, TheNextSliceTakesTheAimedTimeAtTheLastPaceWithinItsBounds)
{
    const PaceCase cases[] = {
        {"nothing measured: the first size", {}, 1000, 500, 250},
        {"a fast slice: at most twice the size asked for", {{250, 10, 2}}, 1000, 500, 500},
        {"a slice of no time at all", {{250, 0, 0}}, 1000, 500, 500},
        {"at the pace of the last slice",
         {{250, 10, 2}, {500, 20, 4}, {1000, 40, 8}, {2000, 80, 16}, {4000, 500, 100}},
         1000,
         0,
         8000},
        {"its commit held to the aimed commit",
         {{250, 10, 2}, {500, 20, 4}, {1000, 40, 8}, {2000, 80, 16}, {4000, 500, 400}},
         1000,
         500,
         5000},
        {"what is left after a batch's commit",
         {{250, 10, 2}, {500, 20, 4}, {1000, 40, 8}, {2000, 80, 16}, {4000, 500, 100}},
         300,
         500,
         2400},
        {"the small end of a batch tells nothing",
         {{250, 10, 2}, {500, 20, 4}, {1000, 40, 8}, {34, 82, 41}},
         1000,
         500,
         4000},
        {"a small slice cut at its aim is measured",
         {{250, 10, 2}, {500, 20, 4}, {1000, 40, 8}, {34, 82, 41, true}},
         1000,
         500,
         414},
        {"half of the size asked for is measured",
         {{250, 10, 2}, {500, 20, 4}, {1000, 40, 8}, {1000, 500, 40}},
         1000,
         500,
         2000},
        {"no time left: the least size", {{250, 10, 2}}, 0, 500, 100},
        {"a time gone by: the least size", {{250, 10, 2}}, -1500, 500, 100},
        {"a slice that took forever", {{250, kNoLimit, kNoLimit}}, 1000, 500, 100},
        {"no end to the aim: the most, growing twice at a time",
         {{250, 1, 0}, {500, 1, 0}, {1000, 1, 0}, {2000, 1, 0}, {4000, 1, 0}, {8000, 1, 0}, {16000, 1, 0}},
         kNoLimit,
         kNoLimit,
         16000},
        {"nothing taken tells nothing", {{250, 10, 2}, {0, 5000, 5000}}, 1000, 500, 1000},
    };
    for (const PaceCase& c : cases) {
        OptnDbArchivePace pace(250, 100, 16000);
        for (const Slice& slice : c.before) {
            pace.next(kNoLimit, kNoLimit);
            pace.took(slice.count, slice.ms, slice.commitMs, slice.cut);
        }
        EXPECT_EQ(pace.next(c.aimMs, c.commitAimMs), c.expected) << c.what;
    }
}

} // namespace
