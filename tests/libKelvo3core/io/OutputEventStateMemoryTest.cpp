/*
 * Tests that OutputEventStateMemory creates entries on first use, reports changes, keeps its keys
 * sorted and comes through copying and a markup round trip unchanged. Key order is compared as a
 * whole by way of keysOf.
 */
#include "io/OutputEventStateMemory.h"
#include "serialization/markup/MarkUpPSBuffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<OutEventId> keysOf(const OutputEventStateMemory& memory)
{
    std::vector<OutEventId> keys;
    for (const auto& entry : memory.getItsOutEventState())
        keys.push_back(entry.first);
    return keys;
}

TEST(OutputEventStateMemory, ReadsAndSettingsReportNewEntriesAndChanges)
{
    OutputEventStateMemory memory;
    bool created = false;
    // Asking for an unknown key answers false but also stores it, so the second identical call
    // finds the entry and clears the flag.
    EXPECT_FALSE(memory.get(17, 1, 0, created));
    EXPECT_TRUE(created);
    EXPECT_FALSE(memory.get(17, 1, 0, created));
    EXPECT_FALSE(created);
    EXPECT_TRUE(memory.set(18, 1, 0, false)); // new entry
    EXPECT_FALSE(memory.getItsOutEventState(OutEventId(18, 1, 0))->getBState());
    EXPECT_TRUE(memory.set(18, 1, 0, true));
    // Setting the value an entry already has returns false; a new entry counts as a change even
    // when its value is false.
    EXPECT_FALSE(memory.set(18, 1, 0, true));

    OMString text = "old";
    OutputEventStateMemory().dump(text);
    EXPECT_EQ(text, OMString(std::string(38, ' ') + "|Unit|Spin|State\n"));
    memory.dump(text);
    EXPECT_NE(text.str().find("18 O_TIGHTENING_FINISHED"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find(" | 1 | 0 | true\n"), std::string::npos) << text.str();
}

TEST(OutputEventStateMemory, KeyOrderCopyComparisonAndStoredImage)
{
    OutputEventStateMemory memory;
    memory.set(10, 1, 0, true);
    memory.set(3, 2, 0, false);
    memory.set(3, 1, 5, true);
    // Keys sort by code, then by the second number, then by the third: (3,1,5) comes before
    // (3,2,0) although 5 is greater than 0.
    const std::vector<OutEventId> order = {OutEventId(3, 1, 5), OutEventId(3, 2, 0), OutEventId(10, 1, 0)};
    EXPECT_EQ(keysOf(memory), order);

    OutputEventStateMemory target;
    // Three entries are replaced by two, so an assignment that merged instead of replacing would
    // leave code 3 behind.
    for (int32_t code : {1, 2, 3})
        target.set(code, 0, 0, true);
    OutputEventStateMemory two;
    two.set(1, 0, 0, true);
    two.set(2, 0, 0, false);
    target = two;
    EXPECT_EQ(target.getItsOutEventState().size(), 2u);
    EXPECT_TRUE(target == two);
    target = target;
    EXPECT_TRUE(target == two);
    target.set(2, 0, 0, true);
    EXPECT_FALSE(target == two);

    MarkUpPSBuffer out;
    ASSERT_EQ(memory.Store(&out), 0);
    OutputEventStateMemory read;
    MarkUpPSBuffer in;
    in.setBuffer(out.getBuffer());
    ASSERT_EQ(read.Load(&in, 0), 0);
    EXPECT_EQ(keysOf(read), order);
    EXPECT_TRUE(read == memory);

    MarkUpPSBuffer emptyOut;
    OutputEventStateMemory empty;
    ASSERT_EQ(empty.Store(&emptyOut), 0);
    EXPECT_EQ(emptyOut.getBuffer().str().find("itsOutEventState"), std::string::npos);
}

} // namespace
