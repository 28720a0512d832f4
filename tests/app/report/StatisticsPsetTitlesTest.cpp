// The titles of the statistics page's PSet bars: a title of its own stays "PSet <number> - <version>"; bars that
// would carry the same title are told apart by their unit, named as the controllers tree names it.
#include "report/StatisticsPsetTitles.h"

#include <gtest/gtest.h>

namespace statisticspsettitlestest {

using Bar = StatisticsPsetTitles::Bar;

// A title clashes on its final text, number and version together. In the second-last group of
// bars, three "PSet 7 - 1.0" get their unit, while PSet 8 on unit B keeps the short form.
TEST(StatisticsPsetTitles, SameTitlesGetTheirUnitUniqueOnesStay)
{
    struct Case {
        const char* what;
        QList<Bar> bars;
        QStringList titles;
    };
    // The third Bar value is the unit's place counted from 0, so place 1 without a name reads
    // "Unit 2". A name of blanks counts as none, yet " B " is kept with its blanks, which gives
    // two spaces after the dash. QVariant("12") and QVariant(12) clash because they print alike,
    // and an empty version leaves its gap between the dashes.
    const Case cases[] = {
        {"no bar", {}, {}},
        {"numbers of their own", {{1, "1.0", 0, "Left"}, {2, "1.0", 0, "Left"}, {3, "2.1", 1, "Right"}},
         {"PSet 1 - 1.0", "PSet 2 - 1.0", "PSet 3 - 2.1"}},
        {"one number, two versions", {{1, "1.0", 0, "Left"}, {1, "1.1", 0, "Left"}}, {"PSet 1 - 1.0", "PSet 1 - 1.1"}},
        {"one number and version in two units, named",
         {{1, "1.0", 0, "Left"}, {2, "1.0", 0, "Left"}, {1, "1.0", 1, "Right"}},
         {"PSet 1 - 1.0 - Left", "PSet 2 - 1.0", "PSet 1 - 1.0 - Right"}},
        {"units without a name: the unit word and the place from 1",
         {{4, "3.0", 1, ""}, {4, "3.0", 2, "   "}, {4, "3.0", 0, " B "}},
         {"PSet 4 - 3.0 - Unit 2", "PSet 4 - 3.0 - Unit 3", "PSet 4 - 3.0 -  B "}},
        {"three of one title among others",
         {{7, "1.0", 0, "A"}, {7, "1.0", 1, "B"}, {8, "1.0", 1, "B"}, {7, "1.0", 2, ""}},
         {"PSet 7 - 1.0 - A", "PSet 7 - 1.0 - B", "PSet 8 - 1.0", "PSet 7 - 1.0 - Unit 3"}},
        {"numbers as the database hands them, text or none",
         {{QVariant("12"), QVariant(), 0, "A"}, {QVariant(12), QVariant(), 3, ""}},
         {"PSet 12 -  - A", "PSet 12 -  - Unit 4"}},
    };
    // Titles come back in the order of the bars, one for each, and the words "PSet" and "Unit" are
    // supplied by the caller.
    for (const Case& c : cases)
        EXPECT_EQ(StatisticsPsetTitles::titles(c.bars, QStringLiteral("PSet"), QStringLiteral("Unit")), c.titles)
            << c.what;
}

TEST(StatisticsPsetTitles, UnitTextAsTheTreeShowsIt)
{
    EXPECT_EQ(StatisticsPsetTitles::unitText(0, QStringLiteral("Station 4"), QStringLiteral("Unit")),
              QStringLiteral("Station 4"));
    // Null and blank names both fall back to the word plus place + 1, so 0 gives "Unit 1" and 9
    // gives "Unit 10".
    EXPECT_EQ(StatisticsPsetTitles::unitText(0, QString(), QStringLiteral("Unit")), QStringLiteral("Unit 1"));
    EXPECT_EQ(StatisticsPsetTitles::unitText(9, QStringLiteral("  "), QStringLiteral("Unit")),
              QStringLiteral("Unit 10"));
}

} // namespace statisticspsettitlestest
