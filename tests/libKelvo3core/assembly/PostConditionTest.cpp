/*
 * Checks the post-condition classes one by one and then as children of a sequential group. Objects
 * are filled through their setters, written out with markupOf, and read back with readMarkup or
 * roundTrip, so the reading code works on text the classes wrote themselves. Replaced values are
 * detected in two ways: by the getter after reading, and by the record that LogCapture holds.
 */
#include "AssemblyTestSupport.h"
#include "LogCapture.h"

#include "assembly/PostConditionCplxSequential.h"
#include "assembly/PostConditionLockTool.h"
#include "assembly/PostConditionRepeat.h"
#include "assembly/PostConditionResetOutput.h"
#include "assembly/PostConditionSetOutput.h"

#include <gtest/gtest.h>

#include <memory>

using namespace assemblytest;

namespace {

TEST(PostConditions, DefaultsAndTheAttributeIdsOfTheTwoOutputKinds)
{
    EXPECT_EQ(PostConditionSetOutput().getEOutputEvent(), 134);
    EXPECT_EQ(PostConditionResetOutput().getEOutputEvent(), 134);
    EXPECT_FALSE(PostConditionRepeat().getBRepeat());
    EXPECT_TRUE(PostConditionLockTool().getBLockTool());
    PostConditionSetOutput set;
    PostConditionResetOutput reset;
    set.setEOutputEvent(140);
    set.setUiSpindleId(1);
    reset.setEOutputEvent(140);
    reset.setUiSpindleId(1);
    // Both objects carry the same event and spindle, so the class alone makes them unequal.
    EXPECT_FALSE(set.isEqual(&reset));
    // The same values in another order: eOutputEvent is 101 in one and 103 in the other.
    EXPECT_NE(markupOf(set).find("eOutputEvent : 140\nuiSpindleId : 1\nuiTightUnitId : 0\n"), std::string::npos);
    EXPECT_NE(markupOf(reset).find("uiSpindleId : 1\nuiTightUnitId : 0\neOutputEvent : 140\n"), std::string::npos);
}

TEST(PostConditions, OutputEventIsCheckedWhenRead)
{
    // The values sit around the accepted range 0 to 388. The setter lets 389 through unchecked,
    // the reader replaces it by the default 134 and logs it, while 388 comes back as 388 without a
    // record.
    for (int32_t written : {389, 388, 0, -1}) {
        SCOPED_TRACE(written);
        PostConditionResetOutput source, read;
        source.setEOutputEvent(written);
        LogCapture log;
        ASSERT_TRUE(readMarkup(markupOf(source), read));
        const bool valid = written >= 0 && written <= 388;
        EXPECT_EQ(read.getEOutputEvent(), valid ? written : 134);
        EXPECT_EQ(log.contains("Reading Error param : eOutputEvent set to default value : IO_OUT_EXTERNAL_AP_BIT_0"),
                  !valid);
    }
}

TEST(PostConditions, SequentialGroupsCountCompareAndKeepTheirChain)
{
    PostConditionCplxSequential a, b;
    a.addItsPostCondition(new PostConditionRepeat());
    a.addItsPostCondition(new PostConditionSetOutput());
    b.addItsPostCondition(new PostConditionSetOutput());
    b.addItsPostCondition(new PostConditionRepeat());
    // Both groups hold a repeat and a set-output, but in opposite order, and order counts in a
    // sequence.
    EXPECT_FALSE(a.isEqual(&b));
    EXPECT_TRUE(PostConditionCplxSequential(a).isEqual(&a));

    auto* inner = new PostConditionCplxSequential();
    for (int i = 0; i < 3; ++i)
        inner->addItsPostCondition(new PostConditionLockTool());
    a.addItsPostCondition(inner);
    EXPECT_EQ(a.getNbChildren(), 3);
    // The full count takes the three direct children plus the three inside the inner group, 3 + 3
    // = 6. The simple count leaves out the inner group itself, which gives 5.
    EXPECT_EQ(a.getPostConditionCount(), 6);
    EXPECT_EQ(a.getNbSimplePostConditions(), 5);

    a.removeItsPostCondition(a.getItsLastChild());
    a.addItsPostCondition(new PostConditionRepeat());
    // With three children, the last one's previous sibling and the first one's next sibling must
    // both be the middle child. A stale link left by the removal would break this.
    EXPECT_EQ(a.getItsLastChild()->getItsPreviousSibling(), a.getItsFirstChild()->getItsNextSibling());
    EXPECT_EQ(a.getItsLastChild()->getItsParent(), &a);

    for (Enum_SerializationType type : storedForms()) {
        PostConditionCplxSequential read;
        ASSERT_TRUE(roundTrip(a, read, type));
        EXPECT_TRUE(read.isEqual(&a)) << type;
        // The parent must be the group that was read into, because equal contents alone would not
        // show a wrong parent link.
        EXPECT_EQ(read.getItsFirstChild()->getItsParent(), &read);
    }
}

} // namespace
