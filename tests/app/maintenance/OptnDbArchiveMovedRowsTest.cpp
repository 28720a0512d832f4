// The tool rows and curves an archive's move has moved with its first results: those of the slices moved whole,
// the share of the slice in progress, never falling as more results are moved.
#include "maintenance/OptnDbArchiveMovedRows.h"

#include <gtest/gtest.h>

namespace {

TEST(OptnDbArchiveMovedRows, TheSlicesMovedWholeAndTheShareOfTheOneInProgress)
{
    OptnDbArchiveMovedRows none;
    EXPECT_EQ(none.of(100).tools, 0);
    // Slices of 100 results (2 tool rows and 1 curve each), 300 (no tool row, 300 curves), 0 and 50 (50 and 5).
    OptnDbArchiveMovedRows moved;
    moved.copied(100, 200, 100);
    moved.copied(300, 0, 300);
    moved.copied(0, 0, 0);
    moved.copied(50, 50, 5);
    const struct {
        qint64 results;
        qint64 tools;
        qint64 curves;
    } cases[] = {{-1, 0, 0},      {0, 0, 0},       {1, 2, 1},       {50, 100, 50},     {99, 198, 99},
                 {100, 200, 100}, {101, 200, 101}, {250, 200, 250}, {400, 200, 400},   {425, 225, 402},
                 {449, 249, 404}, {450, 250, 405}, {451, 250, 405}, {100000, 250, 405}};
    for (const auto& c : cases) {
        EXPECT_EQ(moved.of(c.results).tools, c.tools) << c.results;
        EXPECT_EQ(moved.of(c.results).curves, c.curves) << c.results;
    }
    for (qint64 results = 1; results <= 460; ++results) {
        ASSERT_GE(moved.of(results).tools, moved.of(results - 1).tools) << results;
        ASSERT_GE(moved.of(results).curves, moved.of(results - 1).curves) << results;
    }
}

TEST(OptnDbArchiveMovedRows, AMoveOfManySlicesKeepsOnlyThoseNotMovedWhole)
{
    // Slices of 10 results (3 tool rows, 1 curve each), told moved as a move tells them: the slice in progress
    // half moved, then whole.
    OptnDbArchiveMovedRows moved;
    for (qint64 slice = 0; slice < 100000; ++slice) {
        moved.copied(10, 3, 1);
        const OptnDbArchiveMovedRows::Rows half = moved.of(slice * 10 + 5);
        ASSERT_EQ(half.tools, slice * 3 + 1) << slice;
        ASSERT_EQ(half.curves, slice) << slice;
        moved.moved(slice * 10 + 5);
        ASSERT_LE(moved.slicesKept(), 1u) << slice;
    }
    moved.moved(1000000);
    EXPECT_EQ(moved.slicesKept(), 0u);
    EXPECT_EQ(moved.of(1000000).tools, 300000);
    EXPECT_EQ(moved.of(1000000).curves, 100000);
    // A slice copied after that counts on from there.
    moved.copied(10, 3, 1);
    EXPECT_EQ(moved.of(1000005).tools, 300001);
    EXPECT_EQ(moved.of(1000010).tools, 300003);
}

} // namespace
