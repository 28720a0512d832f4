// The tool-lock records of every interface version: the folding of the locks a tool cannot name into lock 23 and
// the codec's memory of them across writes, the limits per version, the split of many locks into records, and the
// reading of the tool's records, hostile ones included.
#include "LogCapture.h"
#include "base/RhpBinary.h"
#include "framework/OMList.h"
#include "toolframes/BTFrameToolLocksV32.h"
#include "toolframes/BTFrameToolLocksV33.h"
#include "toolframes/BTFrameToolLocksV35.h"
#include "toolframes/BTFrameToolLocksV49.h"
#include "toolframes/BTFrameToolLocksV52.h"
#include "toolframes/BTFrameToolLocksV55.h"
#include "toolframes/BTFrameToolLocksV58.h"
#include "toolframes/BTFrameToolLocksV61.h"
#include "toolframes/ToolLocksBT.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace toollockframetest {

typedef std::vector<uint8_t> Bytes;
typedef std::vector<std::pair<int32_t, int32_t>> Locks;

RhpBinary bytes(const Bytes& values)
{
    return RhpBinary(values.data(), static_cast<uint32_t>(values.size()));
}

Bytes contentOf(const RhpBinary& buffer)
{
    return Bytes(buffer.getData(), buffer.getData() + buffer.getLength());
}

void fill(ToolLocksBT& set, int32_t mode, const Locks& locks)
{
    set.clear();
    set.setLockMode(mode);
    for (const auto& lock : locks)
        set.addItsToolLockBT(new ToolLockBT(static_cast<Enum_Tool_Lock>(lock.first), lock.second));
}

Locks locksOf(const ToolLocksBT& set)
{
    Locks locks;
    for (const auto& item : set)
        locks.emplace_back(item.second->getToolLock(), item.second->getLockState());
    return locks;
}

// One record per step, built by the same codec so its folded locks carry over from step to step.
struct Step {
    int32_t mode;
    Locks locks;
    bool built;
    Bytes record;
    Locks foldedAfter;
};

void runSteps(BTFrameToolLocks& codec, const std::function<const ToolLocksBT&()>& folded,
              const std::vector<Step>& steps)
{
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        ToolLocksBT set;
        fill(set, steps[i].mode, steps[i].locks);
        RhpBinary out;
        EXPECT_EQ(codec.build(out, set), steps[i].built);
        EXPECT_EQ(contentOf(out), steps[i].record);
        EXPECT_EQ(locksOf(folded()), steps[i].foldedAfter);
    }
}

// The worked sequence with the version-33 limit 48: set, release while another stays folded, release the last.
TEST(ToolLockFrameTest, FoldingSequenceOfVersion33)
{
    BTFrameToolLocksV33 codec;
    runSteps(codec, [&]() -> const ToolLocksBT& { return codec.getItsFoldedToolLocks(); },
             {
                 {1,
                  {{5, 1}, {50, 2}, {60, 3}},
                  true,
                  {0x01, 0x02, 0x00, 0x05, 0x00, 0x01, 0x00, 0x17, 0x00, 0x02},
                  {{50, 2}, {60, 3}}},
                 {0, {{50, 0}}, true, {0x01, 0x01, 0x00, 0x17, 0x00, 0x03}, {{60, 3}}},
                 {0, {{60, 0}}, true, {0x00, 0x01, 0x00, 0x17, 0x00, 0x00}, {}},
                 {0, {{70, 0}}, true, {0x00, 0x01, 0x00, 0x17, 0x00, 0x00}, {}},
                 {1, {{23, 4}}, true, {0x01, 0x01, 0x00, 0x17, 0x00, 0x04}, {{23, 4}}},
                 {2,
                  {{23, 9}, {49, 8}, {7, 6}},
                  true,
                  {0x02, 0x03, 0x00, 0x07, 0x00, 0x06, 0x00, 0x17, 0x00, 0x09, 0x00, 0x31, 0x00, 0x08},
                  {{23, 4}}},
                 {1, {}, false, {}, {{23, 4}}},
             });
}

// The sequence of the newest version, limit 100: a second folded lock is only remembered; releasing the first
// sends lock 23 again with the state of the one still held (mode 1); releasing that one releases lock 23.
TEST(ToolLockFrameTest, FoldingSequenceOfVersion61)
{
    BTFrameToolLocksV61 codec;
    runSteps(codec, [&]() -> const ToolLocksBT& { return codec.getItsFoldedToolLocks(); },
             {
                 {1,
                  {{5, 1}, {99, 2}, {100, 3}},
                  true,
                  {0x01, 0x03, 0x00, 0x05, 0x00, 0x01, 0x00, 0x63, 0x00, 0x02, 0x00, 0x64, 0x00, 0x03},
                  {}},
                 {1, {{101, 7}}, true, {0x01, 0x01, 0x00, 0x17, 0x00, 0x07}, {{101, 7}}},
                 {1, {{102, 8}}, false, {}, {{101, 7}, {102, 8}}},
                 {0, {{101, 0}}, true, {0x01, 0x01, 0x00, 0x17, 0x00, 0x08}, {{102, 8}}},
                 {0, {{102, 0}}, true, {0x00, 0x01, 0x00, 0x17, 0x00, 0x00}, {}},
             });
}

// The limit of each version: its own last id goes as itself, the next one is folded (and so is 23 everywhere).
TEST(ToolLockFrameTest, EachVersionFoldsAboveItsLimit)
{
    struct Case {
        const char* name;
        std::function<BTFrameToolLocks*()> make;
        int32_t limit;
    };
    const Case cases[] = {
        {"V32", [] { return new BTFrameToolLocksV32; }, 44}, {"V33", [] { return new BTFrameToolLocksV33; }, 48},
        {"V35", [] { return new BTFrameToolLocksV35; }, 51}, {"V49", [] { return new BTFrameToolLocksV49; }, 76},
        {"V52", [] { return new BTFrameToolLocksV52; }, 82}, {"V55", [] { return new BTFrameToolLocksV55; }, 89},
        {"V58", [] { return new BTFrameToolLocksV58; }, 97}, {"V61", [] { return new BTFrameToolLocksV61; }, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& probe : std::vector<std::pair<int32_t, bool>>{
                 {c.limit, false}, {c.limit + 1, true}, {23, true}, {22, false}, {0, false}}) {
            std::unique_ptr<BTFrameToolLocks> codec(c.make());
            ToolLocksBT set;
            fill(set, 1, {{probe.first, 5}});
            RhpBinary out;
            ASSERT_TRUE(codec->build(out, set));
            const uint8_t id = probe.second ? 23 : static_cast<uint8_t>(probe.first);
            EXPECT_EQ(contentOf(out), (Bytes{0x01, 0x01, 0x00, id, 0x00, 0x05})) << probe.first;
        }
    }
}

// The list build: chunks of 30 (one for V32) in ascending id order, the folded memory running across chunks;
// nothing to send gives an empty list and false.
TEST(ToolLockFrameTest, ListBuildSplitsIntoRecords)
{
    ToolLocksBT many;
    Locks thirtyOne;
    for (int32_t id = 1; id <= 31; ++id)
        thirtyOne.emplace_back(id == 23 ? 40 : id, id);
    fill(many, 1, thirtyOne);

    BTFrameToolLocksV33 codec33;
    OMList<RhpBinary> records;
    EXPECT_TRUE(codec33.build(records, many));
    ASSERT_EQ(records.getCount(), 2u);
    std::vector<Bytes> built;
    for (const RhpBinary& record : records)
        built.push_back(contentOf(record));
    EXPECT_EQ(built[0].size(), 122u);
    EXPECT_EQ(built[0][1], 30);
    EXPECT_EQ(built[1], (Bytes{0x01, 0x01, 0x00, 0x28, 0x00, 0x17}));

    BTFrameToolLocksV32 codec32;
    ToolLocksBT three;
    fill(three, 1, {{3, 1}, {50, 2}, {60, 3}});
    OMList<RhpBinary> single;
    EXPECT_TRUE(codec32.build(single, three));
    built.clear();
    for (const RhpBinary& record : single)
        built.push_back(contentOf(record));
    // 60 is folded after 50 in a later record: lock 23 is already set, so nothing is sent for it.
    EXPECT_EQ(built, (std::vector<Bytes>{{0x01, 0x01, 0x00, 0x03, 0x00, 0x01}, {0x01, 0x01, 0x00, 0x17, 0x00, 0x02}}));
    EXPECT_EQ(locksOf(codec32.getItsFoldedToolLocks()), (Locks{{50, 2}, {60, 3}}));
    fill(three, 2, {{3, 1}, {4, 2}, {5, 3}});
    single.removeAll();
    EXPECT_TRUE(codec32.build(single, three));
    EXPECT_EQ(single.getCount(), 3u);

    ToolLocksBT none;
    OMList<RhpBinary> empty;
    EXPECT_FALSE(codec33.build(empty, none));
    EXPECT_TRUE(empty.isEmpty());
}

// A record read back: mode and entries (a later entry of an id wins), the target cleared first; wrong lengths
// refused (logged) with the target unchanged; a count beyond the entries held reads only those held.
TEST(ToolLockFrameTest, ExtractReadsOnlyTheBytesReceived)
{
    struct Case {
        const char* name;
        Bytes record;
        int32_t status;
        int32_t mode;
        Locks locks;
        const char* message;
    };
    const Locks kept = {{9, 9}};
    const Case cases[] = {
        {"no locks", {0x01, 0x00}, 0, 1, {}, nullptr},
        {"lock 23", {0x00, 0x01, 0x00, 0x17, 0x00, 0x02}, 0, 0, {{23, 2}}, nullptr},
        {"later entry wins", {0x01, 0x02, 0x00, 0x05, 0x00, 0x01, 0x00, 0x05, 0x00, 0x09}, 0, 1, {{5, 9}}, nullptr},
        {"count beyond the record", {0x01, 0xFF, 0x00, 0x05, 0x00, 0x01}, 0, 1, {{5, 1}}, nullptr},
        {"count below the record",
         {0x01, 0x01, 0x00, 0x05, 0x00, 0x01, 0x00, 0x06, 0x00, 0x02},
         0,
         1,
         {{5, 1}},
         nullptr},
        {"one byte", {0x01}, 8, 7, kept, "Data size < 2, aBuffer.getSize()=1\n"},
        {"126 bytes", Bytes(126, 0), 8, 7, kept, "Data size > 122, aBuffer.getSize()=126\n"},
        {"seven bytes", Bytes(7, 0), 8, 7, kept, "Incorrect aBuffer.getSize()=7\n"},
    };
    BTFrameToolLocksV32 codec32;
    BTFrameToolLocksV58 codec58;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (BTFrameToolLocks* codec : std::vector<BTFrameToolLocks*>{&codec32, &codec58}) {
            ToolLocksBT target;
            fill(target, 7, kept);
            LogCapture log;
            EXPECT_EQ(codec->extract(target, bytes(c.record)), c.status);
            EXPECT_EQ(target.getLockMode(), c.mode);
            EXPECT_EQ(locksOf(target), c.locks);
            if (c.message != nullptr) {
                const std::string unit = codec == &codec32 ? "BTFrameToolLocksV32.cpp" : "BTFrameToolLocksV33.cpp";
                EXPECT_TRUE(log.contains(unit + "|L"));
                EXPECT_TRUE(log.contains(std::string("|extract|") + c.message));
            }
        }
    }
    EXPECT_TRUE(codec58.getItsFoldedToolLocks().getNbToolLocks() == 0);

    // Random records of every size, count byte included: never more entries than the record holds.
    std::mt19937 random(54);
    for (int round = 0; round < 2000; ++round) {
        Bytes record(random() % 130);
        for (uint8_t& byte : record)
            byte = static_cast<uint8_t>(random());
        ToolLocksBT target;
        const int32_t status = codec58.extract(target, bytes(record));
        if (status == 0) {
            EXPECT_LE(static_cast<size_t>(target.getNbToolLocks()), (record.size() - 2) / 4);
        }
    }
}

// What the list build sends reads back as the locks that were sent (no folded lock among them).
TEST(ToolLockFrameTest, RoundTripOfUnfoldedLocks)
{
    BTFrameToolLocksV55 codec;
    ToolLocksBT sent;
    fill(sent, 1, {{1, 0xFFFF}, {22, 0}, {89, 12345}, {3, 7}});
    OMList<RhpBinary> records;
    ASSERT_TRUE(codec.build(records, sent));
    ASSERT_EQ(records.getCount(), 1u);
    ToolLocksBT read;
    EXPECT_EQ(codec.extract(read, *records.begin()), 0);
    EXPECT_EQ(read.getLockMode(), 1);
    EXPECT_EQ(locksOf(read), locksOf(sent));
}

} // namespace toollockframetest
