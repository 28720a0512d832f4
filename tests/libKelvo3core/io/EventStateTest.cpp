/*
 * Orders event keys, works out an input's state from the records of its sources and stores and
 * reloads single states. An input has two values that can differ: a computed one, true if a
 * source's record is true, and a held one, which setting, assigning or loading changes. Store
 * writes the computed value and Load fills the held one, without source records. An output has
 * just one state.
 */
#include "LogCapture.h"

#include "io/InEventState.h"
#include "io/OutEventState.h"
#include "serialization/markup/MarkUpPSBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

std::string stored(PersistentItem& item)
{
    // A failed Store is only noted and the text is returned anyway, since ASSERT macros cannot be
    // used in a function that returns a value.
    MarkUpPSBuffer buffer;
    EXPECT_EQ(item.Store(&buffer), 0);
    return buffer.getBuffer().str();
}

// The code that Load returns is passed on for the test to check: 0 on success, also when mode 2
// skips the reading, and -2 for text that cannot be parsed.
int loaded(PersistentItem& item, const std::string& text, int mode = 0)
{
    MarkUpPSBuffer buffer;
    buffer.setBuffer(OMString(text.c_str()));
    return item.Load(&buffer, mode);
}

TEST(EventStates, KeysOrderByCodeThenUnitThenSpindle)
{
    // The numbers compare as signed, so spindle -1 comes before spindle 0 of the same code and
    // unit.
    std::vector<InEventId> keys = {InEventId(35, 1, 0), InEventId(35, 2, 0), InEventId(36, 0, 0), InEventId(35, 1, -1)};
    std::sort(keys.begin(), keys.end());
    const std::vector<InEventId> expected = {InEventId(35, 1, -1), InEventId(35, 1, 0), InEventId(35, 2, 0),
                                             InEventId(36, 0, 0)};
    EXPECT_EQ(keys, expected);
    EXPECT_FALSE(InEventId(35, 1, 0) == InEventId(35, 1, 1));
    EXPECT_TRUE(InEventId(35, 1, 0) <= InEventId(35, 1, 0));
    EXPECT_TRUE(OutEventId(134, 0, 2) > OutEventId(134, 0, 1));
    // The code decides first: 133 comes before 134 however large its unit and spindle are.
    EXPECT_TRUE(OutEventId(133, 9, 9) <= OutEventId(134, 0, 0));
    // A map keyed by them walks in that order.
    std::map<OutEventId, int> byKey = {{OutEventId(2, 0, 0), 3}, {OutEventId(1, 5, 0), 2}, {OutEventId(1, -1, 7), 1}};
    std::vector<int> walked;
    for (const auto& entry : byKey)
        walked.push_back(entry.second);
    EXPECT_EQ(walked, std::vector<int>({1, 2, 3}));
}

TEST(EventStates, ConsolidatedStateFromTheSources)
{
    InEventState state;
    EXPECT_FALSE(state.computeConsolidatedState());
    InEventStateBySrc* first = state.findOrCreateEventState(3);
    // Asking again for source 3 gives the same record, not a second one, so the pointer first
    // stays good for the changes below.
    EXPECT_EQ(state.findOrCreateEventState(3), first);
    EXPECT_FALSE(first->getBState());
    EXPECT_EQ(first->getTSrc(), 3);
    EXPECT_EQ(state.getItsInEventStateBySrc().size(), 1u);
    state.findOrCreateEventState(1);
    state.findOrCreateEventState(7);
    EXPECT_FALSE(state.computeConsolidatedState());
    first->setBState(true);
    EXPECT_TRUE(state.computeConsolidatedState());
    // Computing does not write its result into the held value, which is still false here.
    EXPECT_FALSE(state.getBConsolidatedState());

    // Assignment copies the key and the loaded state; the target keeps its own records.
    InEventState target;
    target.findOrCreateEventState(9)->setBState(false);
    state.setId(InEventId(20, 1, 2));
    state.setBConsolidatedState(true);
    target = state;
    EXPECT_TRUE(target.getId() == InEventId(20, 1, 2));
    EXPECT_TRUE(target.getBConsolidatedState());
    EXPECT_EQ(target.getItsInEventStateBySrc().size(), 1u);
    EXPECT_NE(target.getItsInEventStateBySrc(9), nullptr);
    EXPECT_TRUE(InEventState(state).getItsInEventStateBySrc().empty());
}

TEST(EventStates, InputStateStoresTheComputedStateAndLoadsTheStoredOne)
{
    InEventState source;
    source.setId(InEventId(85, 1, 2));
    source.setBConsolidatedState(true); // not what is written
    source.findOrCreateEventState(0)->setBState(false);
    const std::string text = stored(source);
    EXPECT_NE(text.find("bConsolidatedState"), std::string::npos) << text;

    InEventState read;
    // Gives the object a record from before the load, so that the empty list afterwards shows it
    // was released.
    read.findOrCreateEventState(4)->setBState(true);
    ASSERT_EQ(loaded(read, text), 0);
    EXPECT_TRUE(read.getId() == InEventId(85, 1, 2));
    EXPECT_FALSE(read.getBConsolidatedState());
    EXPECT_TRUE(read.getItsInEventStateBySrc().empty()); // records are released by a load

    // A state loaded as true computes false (no source) and is stored back as false.
    source.findOrCreateEventState(0)->setBState(true);
    // The held true lasts for one trip only: with no source record to compute from, the next Store
    // writes false.
    InEventState loadedTrue;
    ASSERT_EQ(loaded(loadedTrue, stored(source)), 0);
    EXPECT_TRUE(loadedTrue.getBConsolidatedState());
    EXPECT_FALSE(loadedTrue.computeConsolidatedState());
    InEventState again;
    ASSERT_EQ(loaded(again, stored(loadedTrue)), 0);
    EXPECT_FALSE(again.getBConsolidatedState());

    // Mode 2 reads nothing.
    InEventState untouched;
    EXPECT_EQ(loaded(untouched, text, 2), 0);
    EXPECT_TRUE(untouched.getId() == InEventId());
    LogCapture log;
    EXPECT_EQ(loaded(untouched, "not a stored object"), -2);
    EXPECT_TRUE(log.contains(" Parse Error"));
}

TEST(EventStates, OutputStatesCompareAndRoundTrip)
{
    OutEventState source;
    source.setId(OutEventId(134, 2, 1));
    source.setBState(true);
    OutEventState read;
    ASSERT_EQ(loaded(read, stored(source)), 0);
    EXPECT_TRUE(read == source);
    OutEventState other(source);
    // The key stays the same, so the state alone must break equality.
    other.setBState(false);
    EXPECT_FALSE(other == source);
}

} // namespace
