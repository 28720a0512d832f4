// The package walk of the Ethernet retrievers: the "-pk" switch, the ranges asked for, holes and progress.
#include "AppTestSupport.h"

#include "storage/IdPackages.h"

namespace {

TEST(IdPackagesTest, PackageSizeFromTheProgramArguments)
{
    const struct {
        QStringList arguments;
        int size;
    } cases[] = {
        {{"analyzer", "-pk", "4"}, 4},
        {{"analyzer", "-pk", "0"}, 15},
        {{"analyzer", "-pk", "-3"}, 15},
        {{"analyzer", "-pk", "word"}, 15},
        {{"analyzer", "-pk", "0x10"}, 15},
        {{"analyzer", "-pk"}, 15},
        {{"analyzer"}, 15},
        {{"analyzer", "-pk", "7", "-pk", "9"}, 7},
        {{"analyzer", "-pk", "99999999999"}, 15},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IdPackages::packageSizeFrom(c.arguments), c.size) << c.arguments.join(' ').toStdString();
}

// Every package answered in full: packages of size + 1 ids up to the last id.
TEST(IdPackagesTest, PackagesForEachSize)
{
    const struct {
        int size;
        int first;
        int last;
        QStringList packages;
    } cases[] = {
        {15, 1, 40, {"1-16", "17-32", "33-40"}},
        {15, 1, 17, {"1-16", "17-17"}},
        {4, 1, 12, {"1-5", "6-10", "11-12"}},
        {1, 3, 6, {"3-4", "5-6"}},
        {15, 41, 40, {"41-40"}},
    };
    for (const auto& c : cases) {
        IdPackages packages;
        packages.setPackageSize(c.size);
        packages.reset(c.last);
        IdPackages::Range range = packages.startPackage(c.first, packages.packageFrom(c.first).last);
        QStringList asked;
        for (int guard = 0; guard < 100; ++guard) {
            asked << QStringLiteral("%1-%2").arg(range.first).arg(range.last);
            packages.received(std::max(0, range.last - range.first + 1));
            IdPackages::Range hole;
            int givenUp = 0;
            ASSERT_FALSE(packages.hole(hole, givenUp));
            if (!packages.nextPackageStarts())
                break;
            range = packages.nextPackage();
        }
        EXPECT_EQ(asked, c.packages) << c.size;
    }
}

// A short answer leaves a hole asked from its first missing id; a range that keeps bringing nothing is given up.
TEST(IdPackagesTest, HolesAndGivingUp)
{
    IdPackages packages;
    packages.reset(40);
    packages.startPackage(1, 16);
    packages.received(10);
    IdPackages::Range hole;
    int givenUp = 0;
    ASSERT_TRUE(packages.hole(hole, givenUp));
    EXPECT_EQ(hole.first, 11);
    EXPECT_EQ(hole.last, 16);
    // Answers without any item: asked again a bounded number of times, then the six ids are given up.
    int asked = 0;
    for (;;) {
        packages.received(0);
        if (!packages.hole(hole, givenUp))
            break;
        EXPECT_EQ(hole.first, 11);
        ASSERT_LE(++asked, IdPackages::EMPTY_ANSWER_RETRIES);
    }
    EXPECT_EQ(asked, IdPackages::EMPTY_ANSWER_RETRIES);
    EXPECT_EQ(givenUp, 6);
    ASSERT_TRUE(packages.nextPackageStarts());
    EXPECT_EQ(packages.nextPackage().first, 17);
}

// The last id received is the highest id the answer carried, when it is known and was asked: an answer that starts after the
// request's first id (its oldest items were overwritten since) leaves no hole to ask again; a short answer
// still does, from the id after its highest; during a hole request the same holds.
TEST(IdPackagesTest, TheHighestIdReceivedEndsTheAnswer)
{
    const struct {
        int count;
        int highest;
        bool hole;
        int holeFirst;
    } cases[] = {
        {11, 16, false, 0}, // ids 6 to 16 of 1 to 16
        {10, 10, true, 11}, // ids 1 to 10
        {8, 12, true, 13}, // ids 5 to 12
        {10, -1, true, 11}, // ids unknown: taken from the first id on
        {10, 1010, true, 11}, // an id above the package is not one asked: the same
        {10, 0, true, 11}, // nor one below it
        {0, -1, true, 1}, // nothing
    };
    for (const auto& c : cases) {
        IdPackages packages;
        packages.reset(40);
        packages.startPackage(1, 16);
        packages.received(c.count, c.highest);
        IdPackages::Range hole;
        int givenUp = 0;
        EXPECT_EQ(packages.hole(hole, givenUp), c.hole) << c.count << " " << c.highest;
        if (c.hole) {
            EXPECT_EQ(hole.first, c.holeFirst) << c.count << " " << c.highest;
        }
    }
    IdPackages packages;
    packages.reset(40);
    packages.startPackage(1, 16);
    packages.received(4, 4);
    IdPackages::Range hole;
    int givenUp = 0;
    ASSERT_TRUE(packages.hole(hole, givenUp));
    EXPECT_EQ(hole.first, 5);
    packages.received(3, 40); // not asked: ids 5 to 7
    ASSERT_TRUE(packages.hole(hole, givenUp));
    EXPECT_EQ(hole.first, 8);
    packages.received(3, 16); // the hole's oldest ids were overwritten
    EXPECT_FALSE(packages.hole(hole, givenUp));
    EXPECT_EQ(packages.lastReceivedId(), 16);
}

TEST(IdPackagesTest, Percentage)
{
    const struct {
        int handled;
        int toRead;
        float percent;
    } cases[] = {{0, 50, 0.0f},  {25, 50, 50.0f}, {50, 50, 100.0f}, {60, 50, 100.0f},
                 {0, 0, 100.0f}, {1, 1, 100.0f},  {3, -5, 100.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(IdPackages::percentage(c.handled, c.toRead), c.percent) << c.handled << "/" << c.toRead;
}

} // namespace
