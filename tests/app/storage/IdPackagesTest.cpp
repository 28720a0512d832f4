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
        quint32 first;
        quint32 last;
        QStringList packages;
    } cases[] = {
        {15, 1, 40, {"1-16", "17-32", "33-40"}},
        {15, 1, 17, {"1-16", "17-17"}},
        {4, 1, 12, {"1-5", "6-10", "11-12"}},
        {1, 3, 6, {"3-4", "5-6"}},
        {15, 41, 40, {"41-40"}},
        // Across 2147483647, and up to the last unsigned id: the range ends there, no package after it.
        {15, 2147483628u, 2147483667u, {"2147483628-2147483643", "2147483644-2147483659", "2147483660-2147483667"}},
        {15, 4294967256u, 4294967295u, {"4294967256-4294967271", "4294967272-4294967287", "4294967288-4294967295"}},
        {15, 4294967295u, 4294967295u, {"4294967295-4294967295"}},
        {2147483647, 4294967290u, 4294967295u, {"4294967290-4294967295"}},
    };
    for (const auto& c : cases) {
        IdPackages packages;
        packages.setPackageSize(c.size);
        packages.reset(c.last);
        IdPackages::Range range = packages.startPackage(c.first, packages.packageFrom(c.first).last);
        QStringList asked;
        for (int guard = 0; guard < 100; ++guard) {
            asked << QStringLiteral("%1-%2").arg(range.first).arg(range.last);
            packages.received(IdPackages::countOf(range.first, range.last));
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
    EXPECT_EQ(hole.first, 11u);
    EXPECT_EQ(hole.last, 16u);
    // Answers without any item: asked again a bounded number of times, then the six ids are given up.
    int asked = 0;
    for (;;) {
        packages.received(0);
        if (!packages.hole(hole, givenUp))
            break;
        EXPECT_EQ(hole.first, 11u);
        ASSERT_LE(++asked, IdPackages::EMPTY_ANSWER_RETRIES);
    }
    EXPECT_EQ(asked, IdPackages::EMPTY_ANSWER_RETRIES);
    EXPECT_EQ(givenUp, 6);
    ASSERT_TRUE(packages.nextPackageStarts());
    EXPECT_EQ(packages.nextPackage().first, 17u);
}

// The last id received is the highest id the answer carried, when it is known and was asked: an answer that starts after the
// request's first id (its oldest items were overwritten since) leaves no hole to ask again; a short answer
// still does, from the id after its highest; during a hole request the same holds.
TEST(IdPackagesTest, TheHighestIdReceivedEndsTheAnswer)
{
    const struct {
        int count;
        qint64 highest;
        bool hole;
        quint32 holeFirst;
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
    EXPECT_EQ(hole.first, 5u);
    packages.received(3, 40); // not asked: ids 5 to 7
    ASSERT_TRUE(packages.hole(hole, givenUp));
    EXPECT_EQ(hole.first, 8u);
    packages.received(3, 16); // the hole's oldest ids were overwritten
    EXPECT_FALSE(packages.hole(hole, givenUp));
    EXPECT_EQ(packages.lastReceivedId(), 16);
}

// A hole at the top of the unsigned range is asked up to 4294967295 and given up there; the count of ids of a
// range is exact across 2147483647 and 0 for one that runs backwards, which is told apart from an empty one.
TEST(IdPackagesTest, HolesAndCountsAtTheTopOfTheIds)
{
    IdPackages packages;
    packages.reset(4294967295u);
    packages.startPackage(4294967280u, 4294967295u);
    packages.received(6, 4294967285ll);
    IdPackages::Range hole;
    int givenUp = 0;
    ASSERT_TRUE(packages.hole(hole, givenUp));
    EXPECT_EQ(hole.first, 4294967286u);
    EXPECT_EQ(hole.last, 4294967295u);
    packages.received(0);
    while (packages.hole(hole, givenUp)) {
        EXPECT_EQ(hole.first, 4294967286u);
        packages.received(0);
    }
    EXPECT_EQ(givenUp, 10);
    EXPECT_FALSE(packages.nextPackageStarts());

    const struct {
        quint32 first;
        quint32 last;
        int count;
        bool wrapped;
    } cases[] = {
        {2147483628u, 2147483667u, 40, false},
        {4294967256u, 4294967295u, 40, false},
        {1, 4294967295u, 2147483647, false},
        {0, 0, 1, false},
        // Empty: the first id is the next one to come.
        {41, 40, 0, false},
        {1, 0, 0, false},
        {0, 4294967295u, 2147483647, false},
        // Backwards.
        {42, 40, 0, true},
        {4294967286u, 9, 0, true},
        {5, 0, 0, true},
        {4294967295u, 0, 0, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IdPackages::countOf(c.first, c.last), c.count) << c.first << "-" << c.last;
        EXPECT_EQ(IdPackages::wrapped(c.first, c.last), c.wrapped) << c.first << "-" << c.last;
    }
    EXPECT_EQ(IdPackages::above(4294967290u, 15), 4294967295u);
    EXPECT_EQ(IdPackages::above(2147483640u, 15), 2147483655u);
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
