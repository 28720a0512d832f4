// The tool-event records of versions 42 and 46: two event sets of one byte each (bit n is code n), written
// alone and read followed by big-endian counters.
#include "LogCapture.h"
#include "base/RhpBinary.h"
#include "toolframes/BTFrameToolEventV42.h"
#include "toolframes/BTFrameToolEventV46.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tooleventtest {

using Codes = std::vector<int32_t>;

// Every version other than 42 gets the V46 codec, so a new version in a case table needs its own
// branch here first. The caller owns the codec through the base class.
std::unique_ptr<BTFrameToolEvent> codecOf(int version)
{
    if (version == 42)
        return std::make_unique<BTFrameToolEventV42>();
    return std::make_unique<BTFrameToolEventV46>();
}

RhpBinary bytes(const std::vector<uint8_t>& values)
{
    return RhpBinary(values.data(), static_cast<uint32_t>(values.size()));
}

// The cast checks nothing, so a case can put numbers such as 7 or -1 in a list to see what build
// does with codes that have no bit.
OMList<Enum_BTToolEvent> listOf(const Codes& codes)
{
    OMList<Enum_BTToolEvent> list;
    for (int32_t code : codes)
        list.add(static_cast<Enum_BTToolEvent>(code));
    return list;
}

// Order and duplicates are kept, so comparing the result with a Codes literal also checks the
// order in which codes were appended.
Codes codesOf(const OMList<Enum_BTToolEvent>& list)
{
    Codes codes;
    for (Enum_BTToolEvent code : list)
        codes.push_back(static_cast<int32_t>(code));
    return codes;
}

// The counters and flag of a read, set to marks first so that every write shows.
struct Counters {
    uint32_t counter1 = 901;
    uint32_t counter2 = 902;
    uint32_t counter3 = 903;
    // A bool has no neutral mark, so each test first sets it to the opposite of the value it
    // expects.
    bool hasThird = false;
};

// 0x05 sets bits 0 and 2 of the first event set, 0x02 sets bit 1 of the second; the three 16-bit
// counters behind them hold 1, 2 and 3.
const std::vector<uint8_t> kRecord46 = {0x05, 0x02, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03};
// The V42 record is the same bytes without the third counter. It copies from kRecord46 and so has
// to stay defined below it.
const std::vector<uint8_t> kRecord42(kRecord46.begin(), kRecord46.begin() + 6);

// The codes are appended, in ascending order, to what the lists hold; V42 knows no code for bit 2.
TEST(ToolEventTest, ReadGivesTheCodesOfTheKnownBitsAndTheCounters)
{
    struct Case {
        int version;
        std::vector<uint8_t> record;
        Codes first, second;
        uint32_t counter1, counter2, counter3;
        bool hasThird;
    };
    // The expected first list begins with the 1 it held before the read: 0x05 appends 0 and 2 in
    // V46 but only 0 in V42. 0xFF gives just 0, 1 and 2, since the higher bits have no code, and
    // 0xFC gives V42 nothing. Counters such as 0xFFFE and 0x8000 show that the words are read
    // unsigned.
    const Case cases[] = {
        {46, kRecord46, {1, 0, 2}, {1}, 1, 2, 3, true},
        {42, kRecord42, {1, 0}, {1}, 1, 2, 0, false},
        {46, {0xFF, 0x00, 0xFF, 0xFE, 0x80, 0x00, 0x12, 0x34}, {1, 0, 1, 2}, {}, 0xFFFE, 0x8000, 0x1234, true},
        {42, {0xFC, 0x03, 0xAB, 0xCD, 0x00, 0x00}, {1}, {0, 1}, 0xABCD, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const RhpBinary record = bytes(c.record);
        OMList<Enum_BTToolEvent> first = listOf({1});
        OMList<Enum_BTToolEvent> second;
        Counters read;
        read.hasThird = !c.hasThird;
        EXPECT_EQ(codecOf(c.version)->extract(first, second, read.counter1, read.counter2, read.counter3, read.hasThird,
                                              record),
                  0);
        EXPECT_EQ(codesOf(first), c.first);
        EXPECT_EQ(codesOf(second), c.second);
        EXPECT_EQ(read.counter1, c.counter1);
        EXPECT_EQ(read.counter2, c.counter2);
        EXPECT_EQ(read.counter3, c.counter3);
        EXPECT_EQ(read.hasThird, c.hasThird);

        Counters counters;
        counters.hasThird = !c.hasThird;
        // The counters alone must come out of the same record with the same values as the full
        // read, including the 0 and false that V42 gives for its absent third counter.
        EXPECT_EQ(codecOf(c.version)->extractCounters(counters.counter1, counters.counter2, counters.counter3,
                                                      counters.hasThird, record),
                  0);
        EXPECT_EQ(counters.counter1, c.counter1);
        EXPECT_EQ(counters.counter2, c.counter2);
        EXPECT_EQ(counters.counter3, c.counter3);
        EXPECT_EQ(counters.hasThird, c.hasThird);
    }
}

TEST(ToolEventTest, WriteSetsTheBitsOfTheCodesTheVersionKnows)
{
    struct Case {
        int version;
        Codes first, second;
        std::vector<uint8_t> expected;
    };
    // Codes without a bit in the version are dropped and build still succeeds: V42 turns 0, 1, 2,
    // 7, -1 into 0x03. A duplicate sets its bit once, so 0, 0 gives 0x01, and the order of the
    // codes does not matter.
    const Case cases[] = {
        {42, {1, 2}, {}, {0x02, 0x00}},
        {46, {1, 2}, {}, {0x06, 0x00}},
        {42, {0, 1, 2, 7, -1}, {0, 0}, {0x03, 0x01}},
        {46, {2, 0, 1, 3}, {2}, {0x07, 0x04}},
        {46, {}, {}, {0x00, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // The byte already in the buffer must survive, because build appends its two bytes here
        // instead of replacing the content.
        RhpBinary buffer = bytes({0x99});
        EXPECT_TRUE(codecOf(c.version)->build(buffer, listOf(c.first), listOf(c.second)));
        std::vector<uint8_t> expected = {0x99};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(std::vector<uint8_t>(buffer.getData(), buffer.getData() + buffer.getLength()), expected);
    }
}

// Another length gives 8 and its text from the operation called; the counters are 0, the lists untouched.
TEST(ToolEventTest, ReadsRefuseEveryOtherLength)
{
    struct Case {
        int version;
        uint32_t size;
        std::string text;
    };
    // Each version is also given the other's valid length, 8 bytes for V42 and 6 for V46, so
    // picking the wrong codec is reported and not decoded.
    const Case cases[] = {
        {42, 0, "Data size is not the expected one: size=0"}, {42, 5, "Data size is not the expected one: size=5"},
        {42, 8, "Data size is not the expected one: size=8"}, {46, 6, "Data size (6) is not the expected one (8)"},
        {46, 9, "Data size (9) is not the expected one (8)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // With all bits set, any byte decoded in spite of the wrong length would show up in the
        // lists or the counters.
        const RhpBinary record = bytes(std::vector<uint8_t>(c.size, 0xFF));
        const std::string unit = "ERROR | BTFrameToolEventV" + std::to_string(c.version) + ".cpp|L";
        for (const std::string method : {"extract", "extractCounters"}) {
            SCOPED_TRACE(method);
            OMList<Enum_BTToolEvent> first = listOf({1});
            OMList<Enum_BTToolEvent> second = listOf({0});
            Counters counters;
            counters.hasThird = c.version == 42;
            LogCapture log;
            const int32_t status = method == "extract"
                                       ? codecOf(c.version)->extract(first, second, counters.counter1,
                                                                     counters.counter2, counters.counter3,
                                                                     counters.hasThird, record)
                                       : codecOf(c.version)->extractCounters(counters.counter1, counters.counter2,
                                                                             counters.counter3, counters.hasThird,
                                                                             record);
            EXPECT_EQ(status, 8);
            EXPECT_TRUE(log.contains(unit)) << log.text();
            // The method name in the log must be that of the operation called, and the line end
            // stops a longer text from matching.
            EXPECT_TRUE(log.contains("|" + method + "|" + c.text + "\n")) << log.text();
            EXPECT_EQ(counters.counter1, 0u);
            EXPECT_EQ(counters.counter2, 0u);
            EXPECT_EQ(counters.counter3, 0u);
            // The flag tells that the version has a third counter, not that one was read: V46 sets
            // it even when it refuses the record.
            EXPECT_EQ(counters.hasThird, c.version == 46);
            EXPECT_EQ(codesOf(first), Codes{1});
            EXPECT_EQ(codesOf(second), Codes{0});
        }
    }
}

} // namespace tooleventtest
