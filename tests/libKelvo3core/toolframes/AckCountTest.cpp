// The acknowledgements written after a result or curve was read (by GUID, by number), the result-count records
// of versions 32, 33 and 46 (words least significant byte first) and the data marker (a list's GUID).
#include "LogCapture.h"
#include "base/RhpBinary.h"
#include "serialization/UniqueIdentifier.h"
#include "toolframes/BTFrameAckCurveV32.h"
#include "toolframes/BTFrameAckGUIDV32.h"
#include "toolframes/BTFrameAckResultV32.h"
#include "toolframes/BTFrameDataMarkerV36.h"
#include "toolframes/BTFrameResultCountV32.h"
#include "toolframes/BTFrameResultCountV33.h"
#include "toolframes/BTFrameResultCountV46.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ackcounttest {

// Callers pass temporaries such as bytes({0xEE}) and go on using the result once the vector is
// gone, so the tests count on RhpBinary holding its own copy of the bytes. An empty vector gives
// length 0, and its data() may then be null.
RhpBinary bytes(const std::vector<uint8_t>& values)
{
    return RhpBinary(values.data(), static_cast<uint32_t>(values.size()));
}

// Copies the whole buffer out, so that one EXPECT_EQ compares length and content together and a
// byte too many shows as well as a wrong one.
std::vector<uint8_t> contentOf(const RhpBinary& buffer)
{
    return std::vector<uint8_t>(buffer.getData(), buffer.getData() + buffer.getLength());
}

// Sets the four parts only; the key stays as constructed, because the 16-byte records carry no
// key.
UniqueIdentifier guidOf(uint32_t part1, uint32_t part2, uint32_t part3, uint32_t part4)
{
    UniqueIdentifier id;
    id.setPart1(part1);
    id.setPart2(part2);
    id.setPart3(part3);
    id.setPart4(part4);
    return id;
}

const std::vector<uint8_t> kGuidBytes = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,
                                         0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10};

// The GUID records are appended to what the caller's buffer holds, part 1 first, each part big-endian.
TEST(AckCountTest, GuidRecordsAppendTheFourPartsBigEndian)
{
    // All sixteen bytes differ, so swapped parts or a reversed byte order cannot pass: 0x01020304
    // must come out as 01 02 03 04.
    const UniqueIdentifier id = guidOf(0x01020304u, 0x05060708u, 0x090A0B0Cu, 0x0D0E0F10u);
    // 0xEE stands for content already in the caller's buffer; a build that cleared or overwrote
    // the buffer would lose it.
    std::vector<uint8_t> expected = {0xEE};
    expected.insert(expected.end(), kGuidBytes.begin(), kGuidBytes.end());

    BTFrameAckGUIDV32 ack;
    RhpBinary ackBuffer = bytes({0xEE});
    EXPECT_TRUE(ack.build(ackBuffer, id));
    EXPECT_EQ(contentOf(ackBuffer), expected);

    BTFrameDataMarkerV36 marker;
    RhpBinary markerBuffer = bytes({0xEE});
    // Success is 0 here, while the acknowledgement's build above answers true: the two results
    // must not be tested the same way.
    EXPECT_EQ(marker.build(markerBuffer, id), 0);
    EXPECT_EQ(contentOf(markerBuffer), expected);
}

TEST(AckCountTest, DataMarkerReadsTheFourPartsOfSixteenBytesOnly)
{
    BTFrameDataMarkerV36 marker;
    UniqueIdentifier id;
    // The key is marked before the read to show that extract fills the parts and leaves the key
    // alone.
    id.setIKey(42);
    // Stops the test on a refusal, since the part values below would then say nothing.
    ASSERT_EQ(marker.extract(id, bytes(kGuidBytes)), 0);
    EXPECT_EQ(id.getPart1(), 0x01020304u);
    EXPECT_EQ(id.getPart2(), 0x05060708u);
    EXPECT_EQ(id.getPart3(), 0x090A0B0Cu);
    EXPECT_EQ(id.getPart4(), 0x0D0E0F10u);
    EXPECT_EQ(id.getIKey(), 42);

    // The empty buffer and the two lengths next to 16.
    for (uint32_t size : {0u, 15u, 17u}) {
        SCOPED_TRACE(size);
        std::vector<uint8_t> record(size, 0xAB);
        // The parts 1 to 4 are marks: a refused read must leave the caller's identifier as it was,
        // checked on its first and last part.
        UniqueIdentifier kept = guidOf(1, 2, 3, 4);
        LogCapture log;
        EXPECT_EQ(marker.extract(kept, bytes(record)), 8);
        EXPECT_TRUE(log.contains("ERROR | BTFrameDataMarkerV36.cpp|L"));
        // The closing line break pins the whole number, so that a longer number starting with the
        // same digits would not match.
        EXPECT_TRUE(log.contains("|extract|Incorrect data size ! BufferSize=" + std::to_string(size) + "\n"));
        EXPECT_EQ(kept.getPart1(), 1u);
        EXPECT_EQ(kept.getPart4(), 4u);
    }
}

// Result and curve acknowledgements are the low 16 bits of the number, high byte first, whatever the number.
TEST(AckCountTest, NumberAcknowledgementsAreTheLowSixteenBitsHighByteFirst)
{
    struct Case {
        int32_t number;
        std::vector<uint8_t> expected;
    };
    // 65536 is 0x10000, whose low 16 bits are 0, so it is written like number 0. -2 is 0xFFFFFFFE
    // in two's complement and leaves FF FE.
    const Case cases[] = {
        {3, {0x00, 0x03}}, {65536, {0x00, 0x00}}, {0x1234, {0x12, 0x34}}, {65535, {0xFF, 0xFF}}, {-2, {0xFF, 0xFE}},
    };
    BTFrameAckResultV32 resultAck;
    BTFrameAckCurveV32 curveAck;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        std::vector<uint8_t> expected = {0x77};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        RhpBinary resultBuffer = bytes({0x77});
        RhpBinary curveBuffer = bytes({0x77});
        EXPECT_TRUE(resultAck.build(resultBuffer, c.number));
        EXPECT_TRUE(curveAck.build(curveBuffer, c.number));
        EXPECT_EQ(contentOf(resultBuffer), expected);
        EXPECT_EQ(contentOf(curveBuffer), expected);
    }
}

// Gives each version's codec behind the common base, so that one table can drive them all. Every
// number other than 32 and 33 ends at version 46, so a further version needs its own branch before
// the last return.
std::unique_ptr<BTFrameResultCount> resultCountCodec(int version)
{
    if (version == 32)
        return std::make_unique<BTFrameResultCountV32>();
    if (version == 33)
        return std::make_unique<BTFrameResultCountV33>();
    return std::make_unique<BTFrameResultCountV46>();
}

// The five outputs of a result-count read, set to marks before the call so that every write shows.
struct Counts {
    // The four marks differ from each other, so a failure tells which output was left unwritten or
    // swapped.
    uint32_t results = 901;
    uint32_t okCurves = 902;
    uint32_t nokCurves = 903;
    bool curvesByType = true;
    uint32_t total = 904;

    // The order of the arguments matters: four of the outputs have the same type, so a swap would
    // compile and only show as wrong counts.
    int32_t readWith(BTFrameResultCount& codec, const RhpBinary& buffer)
    {
        return codec.extract(results, okCurves, nokCurves, curvesByType, total, buffer);
    }
};

TEST(AckCountTest, ResultCountsReadTheWordsOfEachVersion)
{
    struct Case {
        int version;
        std::vector<uint8_t> record;
        uint32_t results, okCurves, nokCurves;
        bool curvesByType;
        uint32_t total;
    };
    // Words are low byte first, so 34 12 reads 0x1234. In version 33 the total's high word is at
    // offset 4 and its low word at 6: 1 x 65536 + 16 = 65552. In version 46 the OK and NOK counts
    // are at 4 and 6 and the total at 8 and 10: words 2 and 0x8001 give 0x00028001. Version 32 has
    // no total and answers 0.
    const Case cases[] = {
        {32, {0x05, 0x00, 0x02, 0x00}, 5, 2, 0, false, 0},
        {32, {0x34, 0x12, 0xFF, 0xFF}, 0x1234, 0xFFFF, 0, false, 0},
        // The total is high word x 65536 + low word.
        {33, {0x05, 0x00, 0x02, 0x00, 0x01, 0x00, 0x10, 0x00}, 5, 2, 0, false, 65552},
        {33, {0x00, 0x01, 0x00, 0x00, 0xFF, 0xFF, 0xFE, 0xFF}, 256, 0, 0, false, 0xFFFFFFFEu},
        // The word at offset 2 plays no part.
        {46, {0x05, 0x00, 0xFF, 0xFF, 0x02, 0x00, 0x03, 0x00, 0x00, 0x00, 0x07, 0x00}, 5, 2, 3, true, 7},
        {46, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01, 0x80}, 0, 0, 0, true, 0x00028001u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        Counts counts;
        // Starts the flag at the opposite of the expected value, so a codec that does not write it
        // fails.
        counts.curvesByType = !c.curvesByType;
        EXPECT_EQ(counts.readWith(*resultCountCodec(c.version), bytes(c.record)), 0);
        EXPECT_EQ(counts.results, c.results);
        EXPECT_EQ(counts.okCurves, c.okCurves);
        EXPECT_EQ(counts.nokCurves, c.nokCurves);
        EXPECT_EQ(counts.curvesByType, c.curvesByType);
        EXPECT_EQ(counts.total, c.total);
    }
}

// A record of another length is refused with 8 and its text; the NOK count of version 46 keeps the caller's
// value. The 4-byte record of the earliest version is refused by version 33, whose record is 8 bytes.
TEST(AckCountTest, ResultCountsRefuseEveryOtherLength)
{
    struct Case {
        int version;
        uint32_t size;
        std::string text;
    };
    // Some refused lengths are the record sizes of other versions (8 for 32 and 46, 4 and 12 for
    // 33), so no codec may fall back on another's layout. Version 46 words its text differently
    // and names the expected size too.
    const Case cases[] = {
        {32, 0, "Data size is not the expected one: size=0"},    {32, 3, "Data size is not the expected one: size=3"},
        {32, 8, "Data size is not the expected one: size=8"},    {33, 4, "Data size is not the expected one: size=4"},
        {33, 12, "Data size is not the expected one: size=12"},  {46, 8, "Data size (8) is not the expected one (12)"},
        {46, 13, "Data size (13) is not the expected one (12)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A word read from this filling would be 0x1111, so the zeros expected below cannot come
        // from the content.
        const std::vector<uint8_t> record(c.size, 0x11);
        Counts counts;
        // Again the opposite of what is expected: the flag is written on a refusal too, true for
        // version 46 and false for the others.
        counts.curvesByType = c.version != 46;
        LogCapture log;
        EXPECT_EQ(counts.readWith(*resultCountCodec(c.version), bytes(record)), 8);
        const std::string unit = "BTFrameResultCountV" + std::to_string(c.version) + ".cpp";
        EXPECT_TRUE(log.contains("ERROR | " + unit + "|L"));
        EXPECT_TRUE(log.contains("|extract|" + c.text + "\n")) << log.text();
        EXPECT_EQ(counts.results, 0u);
        EXPECT_EQ(counts.okCurves, 0u);
        EXPECT_EQ(counts.total, 0u);
        // 903 is the mark set in Counts; versions 32 and 33 write 0 over it even when they refuse.
        EXPECT_EQ(counts.nokCurves, c.version == 46 ? 903u : 0u);
        EXPECT_EQ(counts.curvesByType, c.version == 46);
    }
}

} // namespace ackcounttest
