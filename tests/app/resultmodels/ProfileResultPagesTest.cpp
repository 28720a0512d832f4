// The page arithmetic of the paged result model: rebuilding the page table from the displayed results, the page
// count, holes, where a page being loaded is placed, and which load each page move asks the row thread for.
#include "resultmodels/ProfileResultPages.h"

#include <gtest/gtest.h>

#include <QString>

#include <vector>

namespace profileresultpagestest {

using Table = ProfileResultPages::PageTable;

// Writes each page as "(first model row,number of results)", so a whole table can be compared, and
// read in a failure message, as one string. A hole, a page that is not loaded, appears as
// "(-1,0)".
QString text(const Table& table)
{
    QString out;
    for (const auto& page : table)
        out += QStringLiteral("(%1,%2)").arg(page.first).arg(page.second);
    return out;
}

Table table(std::initializer_list<std::pair<int, int>> pages)
{
    Table out;
    for (const auto& page : pages)
        out.append(qMakePair(page.first, page.second));
    return out;
}

TEST(ProfileResultPages, ReorganizeMakesFullPagesThenTheRest)
{
    struct Case {
        const char* name;
        int displayed;
        int size;
        const char* pages;
        // The number of results the last page lacks to be full, which reorganize returns: 25
        // results in tens leave 5 on the third page, so 5 are missing.
        int missing;
    };
    const std::vector<Case> cases = {
        {"empty model: one empty page, a page missing", 0, 10, "(0,0)", 10},
        {"25 results in tens", 25, 10, "(0,10)(10,10)(20,5)", 5},
        {"exactly two pages", 20, 10, "(0,10)(10,10)", 0},
        {"fewer than a page", 3, 10, "(0,3)", 7},
        {"pages of one", 3, 1, "(0,1)(1,1)(2,1)", 0},
    };
    for (const Case& c : cases) {
        // Starts from five holes, more pages than any case expects, so entries left over from the
        // old table would show in the text.
        Table pages = table({{-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}});
        EXPECT_EQ(ProfileResultPages::reorganize(pages, c.displayed, c.size), c.missing) << c.name;
        EXPECT_EQ(text(pages), QString::fromLatin1(c.pages)) << c.name;
    }
    // A page size of 0 leaves the table as it was.
    Table pages = table({{0, 4}, {-1, 0}});
    // With no page size there is nothing to divide by: no result is reported missing, and the 7
    // displayed ones are ignored.
    EXPECT_EQ(ProfileResultPages::reorganize(pages, 7, 0), 0);
    EXPECT_EQ(text(pages), QStringLiteral("(0,4)(-1,0)"));
}

TEST(ProfileResultPages, PageCountHolesAndLastLoadedPage)
{
    // The count is rounded up: 25 results in tens need 3 pages, and so do exactly 30. No results
    // give 0 pages here, whereas reorganize keeps one empty page.
    EXPECT_EQ(ProfileResultPages::pageCount(false, 1, 25, 10), 3);
    EXPECT_EQ(ProfileResultPages::pageCount(false, 1, 30, 10), 3);
    EXPECT_EQ(ProfileResultPages::pageCount(false, 1, 0, 10), 0);
    EXPECT_EQ(ProfileResultPages::pageCount(true, 4, 25, 10), 4) << "everything loaded: the table's size";
    EXPECT_EQ(ProfileResultPages::pageCount(false, 1, 25, 0), 0) << "no division by a page size of 0";

    struct Case {
        const char* name;
        Table pages;
        // True only if a hole lies before a loaded page; holes after the last loaded page don't
        // count.
        bool hole;
        // An index into the table, or -1 if no page is loaded.
        int lastLoaded;
    };
    const std::vector<Case> cases = {
        {"nothing", {}, false, -1},
        {"all holes", table({{-1, 0}, {-1, 0}}), false, -1},
        {"first page loaded", table({{0, 10}, {-1, 0}, {-1, 0}}), false, 0},
        {"last page loaded only", table({{-1, 0}, {-1, 0}, {0, 5}}), true, 2},
        {"gap in the middle", table({{0, 10}, {-1, 0}, {10, 10}}), true, 2},
        {"contiguous", table({{0, 10}, {10, 10}, {-1, 0}}), false, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProfileResultPages::hasHolePage(c.pages), c.hole) << c.name;
        EXPECT_EQ(ProfileResultPages::lastLoadedPage(c.pages), c.lastLoaded) << c.name;
    }
}

TEST(ProfileResultPages, InsertPositionTakesTheNearestLoadedNeighbour)
{
    // Pages 0 and 3 loaded (positions 0 and 10), the others holes; page size 10.
    const Table pages = table({{0, 10}, {-1, 0}, {-1, 0}, {10, 10}, {-1, 0}, {-1, 0}});
    struct Case {
        const char* name;
        int page;
        int current;
        // The model row at which the page's results are to be inserted.
        int position;
    };
    // Holes take up no model rows, so the end of page 0 and the start of page 3 are both row 10.
    // Page 4 goes behind page 3, at 10 + 10 = 20, even when the current page is 0.
    const std::vector<Case> cases = {
        {"after the current page", 1, 0, 10},
        {"two after the current page, nothing between", 2, 0, 10},
        {"behind a loaded page", 4, 0, 20},
        {"far behind a loaded page", 5, 0, 20},
        {"before the current page", 2, 3, 10},
        {"before the current page, loaded page between", 1, 5, 10},
        {"right after the last loaded page", 4, 3, 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProfileResultPages::insertPosition(pages, c.page, c.current, 10), c.position) << c.name;
}

TEST(ProfileResultPages, LoadingPageEmptyLooksAtThePageBeforeWhenBeyondTheTable)
{
    // Page 1 is loaded but has no results, which is not the same as a hole: it has a first row.
    const Table pages = table({{0, 10}, {10, 0}});
    EXPECT_FALSE(ProfileResultPages::isLoadingPageEmpty(pages, 0));
    EXPECT_TRUE(ProfileResultPages::isLoadingPageEmpty(pages, 1));
    EXPECT_TRUE(ProfileResultPages::isLoadingPageEmpty(pages, 2)) << "page 1 is empty";
    EXPECT_FALSE(ProfileResultPages::isLoadingPageEmpty(table({{0, 10}}), 1)) << "page 0 is full";
}

TEST(ProfileResultPages, PageMovesShowOrLoad)
{
    // Pages 0 and 2 loaded, 1 and 3 holes, page size 10.
    const Table pages = table({{0, 10}, {-1, 0}, {10, 10}, {-1, 0}});
    struct Case {
        const char* name;
        ProfileResultPages::Move move;
        bool valid;
        // The target page is already loaded and can be shown without a query.
        bool exists;
        int page;
        int mode;
        // The row just before the page's first one: page 1 gives 1 * 10 - 1 = 9, page 3 gives 29.
        // A load beyond the table, mode 4, is expected to carry 0 instead.
        int firstQueryRow;
        // Counts loaded rows only. Page 3 goes to row 20, not 30, because page 1 before it is a
        // hole.
        int firstModelRow;
        bool beyond;
    };
    // The last page is the last entry of the table, loaded or not: index 3 here, although page 2
    // is the last one loaded.
    const std::vector<Case> cases = {
        {"loadPage on a loaded page", ProfileResultPages::loadPage(pages, 2, 0, 10), true, true, 2, 0, 0, 0, false},
        {"loadPage on a hole", ProfileResultPages::loadPage(pages, 1, 0, 10), true, false, 1, 0, 9, 10, false},
        {"loadPage beyond the table", ProfileResultPages::loadPage(pages, 4, 0, 10), false, false, 0, 0, 0, 0, false},
        {"nextPage onto a hole", ProfileResultPages::nextPage(pages, 0, 10), true, false, 1, 0, 9, 10, false},
        {"nextPage onto a loaded page", ProfileResultPages::nextPage(pages, 1, 10), true, true, 2, 0, 0, 0, false},
        {"nextPage beyond the table: mode 4", ProfileResultPages::nextPage(table({{0, 10}, {10, 10}}), 1, 10), true,
         false, 2, 4, 0, 20, true},
        {"previousPage onto a hole", ProfileResultPages::previousPage(pages, 2, 10), true, false, 1, 0, 9, 10, false},
        {"previousPage on page 0", ProfileResultPages::previousPage(pages, 0, 10), false, false, 0, 0, 0, 0, false},
        {"lastPage onto a hole", ProfileResultPages::lastPage(pages, 0, 10), true, false, 3, 0, 29, 20, false},
        {"lastPage of no table", ProfileResultPages::lastPage(Table(), 0, 10), false, false, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.move.valid, c.valid) << c.name;
        // For a refused move only valid is checked; the other values in its case claim nothing.
        if (!c.valid)
            continue;
        EXPECT_EQ(c.move.exists, c.exists) << c.name;
        EXPECT_EQ(c.move.page, c.page) << c.name;
        EXPECT_EQ(c.move.beyondTable, c.beyond) << c.name;
        // A page that is there needs no load, so the load's mode and rows are not checked.
        if (c.exists)
            continue;
        EXPECT_EQ(c.move.mode, c.mode) << c.name;
        EXPECT_EQ(c.move.rowCount, 10) << c.name;
        EXPECT_EQ(c.move.firstQueryRow, c.firstQueryRow) << c.name;
        EXPECT_EQ(c.move.firstModelRow, c.firstModelRow) << c.name;
    }
    // Going back to page 0 while it is a hole reads from before the query's first row.
    const Table firstHole = table({{-1, 0}, {0, 10}});
    // Page 0 follows the same formula: 0 * 10 - 1 = -1. Code that uses firstQueryRow has to accept
    // this value.
    const ProfileResultPages::Move back = ProfileResultPages::previousPage(firstHole, 1, 10);
    EXPECT_FALSE(back.exists);
    EXPECT_EQ(back.firstQueryRow, -1);
    EXPECT_EQ(back.firstModelRow, 0);
    // nextPage looks at first only: a loaded page that is empty counts as there.
    EXPECT_TRUE(ProfileResultPages::nextPage(table({{0, 10}, {10, 0}}), 0, 10).exists);
    // loadPage treats the same empty page as not there and asks for it again.
    EXPECT_FALSE(ProfileResultPages::loadPage(table({{0, 10}, {10, 0}}), 1, 0, 10).exists);
}

} // namespace profileresultpagestest
