// The battery-tool data objects of user information, tool locks and selections: the lock set's order, ownership,
// replacement and deep copies; the message's equality and display text; the selections' defaults.
#include "toolframes/APSelectBT.h"
#include "toolframes/PSetSelectBT.h"
#include "toolframes/ToolLocksBT.h"
#include "toolframes/UsrInfoBT.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace btdata106test {

typedef std::vector<std::pair<int32_t, int32_t>> Locks;

Locks locksOf(const ToolLocksBT& set)
{
    Locks locks;
    for (const auto& item : set)
        locks.emplace_back(item.second->getToolLock(), item.second->getLockState());
    return locks;
}

ToolLockBT* lock(int32_t id, int32_t state)
{
    return new ToolLockBT(static_cast<Enum_Tool_Lock>(id), state);
}

// A new set is empty; entries come out in ascending (signed) id order; adding an id already held replaces (and
// destroys) the earlier entry; deleting an absent id does nothing; clear empties and resets the mode. Leaks and
// double frees show under the address sanitiser.
TEST(BTData106Test, LockSetKeepsOneOwnedEntryPerIdInOrder)
{
    ToolLocksBT set;
    EXPECT_EQ(set.getNbToolLocks(), 0);
    EXPECT_EQ(set.getLockMode(), 0);
    EXPECT_EQ(set.getItsToolLockBT(), nullptr);
    EXPECT_EQ(set.getItsToolLockBT(LCK_TOOL_WRITE_PARAMETER), nullptr);

    set.setLockMode(1);
    set.addItsToolLockBT(lock(5, 50));
    set.addItsToolLockBT(lock(1, 10));
    set.addItsToolLockBT(lock(3, 30));
    set.addItsToolLockBT(lock(-2, 7));
    EXPECT_EQ(locksOf(set), (Locks{{-2, 7}, {1, 10}, {3, 30}, {5, 50}}));
    EXPECT_EQ(set.getItsToolLockBT()->getToolLock(), -2);

    ToolLockBT* five = set.getItsToolLockBT(static_cast<Enum_Tool_Lock>(5));
    ToolLockBT* replacement = lock(3, 33);
    set.addItsToolLockBT(replacement);
    EXPECT_EQ(set.getNbToolLocks(), 4);
    EXPECT_EQ(set.getItsToolLockBT(static_cast<Enum_Tool_Lock>(3)), replacement);
    set.addItsToolLockBT(replacement);
    set.addItsToolLockBT(nullptr);
    EXPECT_EQ(set.getNbToolLocks(), 4);

    set.deleteItsToolLockBT(LCK_TOOL_WRITE_PARAMETER);
    set.deleteItsToolLockBT(static_cast<Enum_Tool_Lock>(1));
    EXPECT_EQ(locksOf(set), (Locks{{-2, 7}, {3, 33}, {5, 50}}));
    EXPECT_EQ(five->getLockState(), 50);

    set.clear();
    EXPECT_EQ(set.getNbToolLocks(), 0);
    EXPECT_EQ(set.getLockMode(), 0);
    set.addItsToolLockBT(lock(LCK_TOOL_WRITE_PARAMETER, 0));
    EXPECT_EQ(locksOf(set), (Locks{{28, 0}}));
}

// Copies are deep: equal ids, states and mode, distinct entries, and the copy outlives its source; assigning a
// set to itself changes nothing.
TEST(BTData106Test, LockSetCopiesShareNoEntry)
{
    auto source = new ToolLocksBT;
    source->setLockMode(1);
    source->addItsToolLockBT(lock(4, 40));
    source->addItsToolLockBT(lock(2, 20));
    ToolLocksBT copy(*source);
    ToolLocksBT assigned;
    assigned.addItsToolLockBT(lock(9, 9));
    assigned = *source;
    for (const ToolLocksBT* made : {&copy, &assigned}) {
        EXPECT_EQ(made->getLockMode(), 1);
        EXPECT_EQ(locksOf(*made), locksOf(*source));
        EXPECT_NE(made->getItsToolLockBT(static_cast<Enum_Tool_Lock>(4)),
                  source->getItsToolLockBT(static_cast<Enum_Tool_Lock>(4)));
    }
    const Locks expected = locksOf(*source);
    delete source;
    EXPECT_EQ(locksOf(copy), expected);
    ToolLocksBT& self = copy;
    copy = self;
    EXPECT_EQ(locksOf(copy), expected);
    EXPECT_EQ(copy.getLockMode(), 1);
}

UsrInfoBT message()
{
    UsrInfoBT info;
    info.setSTxt("Check socket");
    info.getTDate()->setTime(86400);
    info.setTId(-1);
    info.setTSource(2);
    info.setTStatus(0);
    info.getItsUniqueIdentifier()->setPart1(0x0102A0B0u);
    info.getItsUniqueIdentifier()->setPart4(7);
    return info;
}

// Equality looks at every member: a change to any one of them makes two messages unequal.
TEST(BTData106Test, MessageEqualityAndDisplayText)
{
    EXPECT_TRUE(message() == message());
    const std::vector<std::pair<const char*, std::function<void(UsrInfoBT&)>>> changes = {
        {"text", [](UsrInfoBT& m) { m.setSTxt("Check socket!"); }},
        {"date", [](UsrInfoBT& m) { m.getTDate()->setTime(86401); }},
        {"id", [](UsrInfoBT& m) { m.setTId(1); }},
        {"source", [](UsrInfoBT& m) { m.setTSource(3); }},
        {"status", [](UsrInfoBT& m) { m.setTStatus(4); }},
        {"guid part 3", [](UsrInfoBT& m) { m.getItsUniqueIdentifier()->setPart3(1); }},
        {"guid key", [](UsrInfoBT& m) { m.getItsUniqueIdentifier()->setIKey(1); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.first);
        UsrInfoBT changed = message();
        change.second(changed);
        EXPECT_FALSE(changed == message());
        EXPECT_TRUE(changed != message());
    }

    UsrInfoBT plain;
    plain.setTId(-1);
    plain.setTSource(2);
    plain.setTStatus(0);
    const std::string text = plain.toString().c_str();
    const std::string expectedStart = "UsrInfoBT content:\n  - sTxt=\n  - tDate=";
    EXPECT_EQ(text.substr(0, expectedStart.size()), expectedStart);
    const std::string expectedEnd = "\n  - tId=-1\n  - tSource=2\n  - tStatus=0\n  - itsUniqueIdentifier=\n";
    ASSERT_GE(text.size(), expectedEnd.size());
    EXPECT_EQ(text.substr(text.size() - expectedEnd.size()), expectedEnd);
    EXPECT_NE(text.find("  - tDate=" + std::string(plain.getTDate()->toString(0).c_str()) + "\n"), std::string::npos);

    const std::string full = message().toString().c_str();
    EXPECT_NE(full.find("  - sTxt=Check socket\n"), std::string::npos);
    EXPECT_NE(full.find("  - itsUniqueIdentifier=0102A0B0000000000000000000000007\n"), std::string::npos);
}

// Selections made on the PC keep the tool's date at 0 and a zero GUID.
TEST(BTData106Test, SelectionsMadeOnThePcCarryNoDateAndNoGuid)
{
    PSetSelectBT pset;
    pset.setUiId(4);
    pset.setSelectionSource(1);
    EXPECT_EQ(pset.getUiId(), 4u);
    EXPECT_EQ(pset.getSelectionSource(), 1);
    EXPECT_EQ(pset.getTDate()->getTime(), 0);
    EXPECT_TRUE(pset.getItsUniqueIdentifier()->isNull());

    APSelectBT ap;
    ap.setUiId(0xFFFFFFFFu);
    EXPECT_EQ(ap.getUiId(), 0xFFFFFFFFu);
    EXPECT_TRUE(ap.getItsUniqueIdentifier()->isNull());
}

} // namespace btdata106test
