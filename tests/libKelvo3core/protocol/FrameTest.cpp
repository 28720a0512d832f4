// Frames: a request frame joins its header and payload, refuses what cannot be sent, and decodes a received
// request through the payload of its frame id; the payload base classes' range checks.
#include "LogCapture.h"

#include "protocol/CommandRequestData.h"
#include "protocol/FrameFromKelvo3.h"
#include "protocol/PayloadFieldReader.h"
#include "protocol/PayloadFieldWriter.h"
#include "protocol/RequestForKelvo3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace frametest {

namespace {

// A request of three integer fields, written in order.
class ThreeNumbers : public CommandRequestData {
public:
    RhpString encode() const override
    {
        PayloadFieldWriter writer;
        writer.writeInt(1).writeInt(22).writeInt(333);
        return writer.text();
    }
};

// A request whose one text field may hold bytes that cannot travel.
class OneText : public CommandRequestData {
public:
    explicit OneText(const RhpString& text) : itsText(text) {}
    RhpString encode() const override
    {
        PayloadFieldWriter writer;
        writer.writeText(itsText);
        return writer.text();
    }
    bool isEncodable() const override { return PayloadFieldWriter::isFieldText(itsText); }

private:
    RhpString itsText;
};

Kelvo3FrameHeader headerFor(int32_t frameId, int32_t version = 10)
{
    Kelvo3FrameHeader h;
    h.setFrameId(frameId);
    h.setProtocolVersion(version);
    return h;
}

std::string bytesOf(const RhpBinary& b)
{
    return std::string(reinterpret_cast<const char*>(b.getData()), b.getLength());
}

} // namespace

TEST(RequestForKelvo3, FrameWithoutPayloadIsItsBareHeader)
{
    RequestForKelvo3 frame(headerFor(5));
    EXPECT_EQ(frame.getPayload(), nullptr);
    EXPECT_EQ(frame.getRequestType(), 5);
    const std::string expected = "000200000010000500000000" + std::string(6, ' ');
    EXPECT_EQ(bytesOf(frame.encodeBinary()), expected);
    EXPECT_EQ(std::string(frame.encodeText().c_str()), expected);
    EXPECT_EQ(frame.getFrameId(), 5);
}

TEST(RequestForKelvo3, JoinsHeaderAndPayload)
{
    RequestForKelvo3 frame(headerFor(1000));
    frame.setPayload(new ThreeNumbers);
    const std::string payload = "1\x10"
                                "22\x10"
                                "333\x10";
    const std::string expected = "000200000010100000000009" + std::string(6, ' ') + payload;
    EXPECT_EQ(bytesOf(frame.encodeBinary()), expected);
    EXPECT_EQ(std::string(frame.encodeText().c_str()), expected);
    EXPECT_EQ(frame.getRequestType(), 2);
}

TEST(RequestForKelvo3, RefusesToSendWhatItCannotCarry)
{
    // A text holding the separator or a zero byte would not read back as one field: nothing is sent.
    const RhpString badTexts[] = {RhpString("a\x10"
                                            "b"),
                                  RhpString(std::string("a\0b", 3))};
    for (const RhpString& text : badTexts) {
        LogCapture log;
        RequestForKelvo3 frame(headerFor(1000));
        frame.setPayload(new OneText(text));
        EXPECT_EQ(frame.encodeBinary().getLength(), 0u);
        EXPECT_TRUE(frame.encodeText().empty());
        EXPECT_TRUE(log.contains("Payload can not be encoded, frame not sent id=1000")) << log.text();
    }
    RequestForKelvo3 plain(headerFor(1000));
    plain.setPayload(new OneText("a b"));
    EXPECT_EQ(bytesOf(plain.encodeBinary()).substr(30), std::string("a b\x10"));

    // A payload longer than a version-3 header can announce: no frame at all, not the payload alone.
    LogCapture log;
    RequestForKelvo3 big(headerFor(1000, 3));
    big.setPayload(new OneText(RhpString(std::string(1000000, 'x'))));
    EXPECT_EQ(big.encodeBinary().getLength(), 0u);
    EXPECT_TRUE(big.encodeText().empty());
    EXPECT_TRUE(log.contains("Frame length can not be handled using this protocol version (1000001) id=1000"));
}

TEST(FrameFromKelvo3, EncodesNoTextButItsBytes)
{
    FrameFromKelvo3 frame;
    Kelvo3FrameData* payload = new Kelvo3FrameData;
    frame.setPayload(payload);
    EXPECT_TRUE(frame.encodeText().empty());
    const std::string expected = "000200000001000000000000" + std::string(6, ' ');
    EXPECT_EQ(bytesOf(frame.encodeBinary()), expected.substr(0, 16) + "000000" + std::string(8, ' '));
    EXPECT_EQ(frame.getPayload(), payload);
}

TEST(FrameFromKelvo3, DecodeHeaderLeavesThePayload)
{
    FrameFromKelvo3 frame;
    Kelvo3FrameData* payload = new Kelvo3FrameData;
    frame.setPayload(payload);
    const std::string header = "000500030010024300000057" + std::string(6, ' ');
    EXPECT_EQ(frame.decodeHeader(header.c_str(), 30), 0);
    EXPECT_EQ(frame.getFrameId(), 243);
    EXPECT_EQ(frame.getFrameHeader().getPayloadLength(), 57);
    EXPECT_EQ(frame.getPayload(), payload);
    LogCapture log;
    EXPECT_EQ(frame.decodeHeader(header.c_str(), 29), -1);
}

TEST(FieldReader, SplitsByTheCommonRules)
{
    // (payload, length given, fields of the class, expected result)
    struct Case {
        std::string payload;
        int32_t length;
        int32_t fields;
        bool accepted;
    };
    const std::string nine = "1\x10"
                             "22\x10"
                             "333\x10";
    const Case cases[] = {
        {nine, 9, 3, true},
        {nine, 10, 3, false}, // one byte more than the fields use
        {nine.substr(0, 8), 8, 3, false}, // last separator missing
        {nine, 9, 2, false}, // a field too many
        {nine, 9, 4, false}, // a field too few
        {"", 0, 0, false}, // no payload
        {"\x10", 1, 1, true}, // one empty field
    };
    for (const Case& c : cases) {
        std::string buffer = c.payload;
        buffer.push_back('\0');
        PayloadFieldReader reader(&buffer[0], c.length);
        bool ok = reader.hasPayload();
        while (ok) {
            const char* field = reader.next();
            if (field == nullptr || reader.fieldCount() > c.fields) {
                ok = false;
                break;
            }
            if (reader.atEnd())
                break;
        }
        ok = ok && reader.endsWith(c.fields);
        EXPECT_EQ(ok, c.accepted) << c.length << " bytes, " << c.fields << " fields";
    }
    // The separators consumed become zero bytes.
    std::string buffer = nine + '\0';
    PayloadFieldReader reader(&buffer[0], 9);
    EXPECT_STREQ(reader.next(), "1");
    EXPECT_STREQ(reader.next(), "22");
    EXPECT_STREQ(reader.next(), "333");
    EXPECT_EQ(reader.next(), nullptr);
    EXPECT_EQ(buffer[1], '\0');
}

// Bytes of a seeded walk (text, separators, zero bytes) cut with lengths short of, at and past their end (the
// buffer holds a zero byte more): the reader gives the fields, counts and ends that a test of every byte in
// turn gives, field by field.
TEST(FieldReader, CutsHostileBytesAsAWalkOfEveryByte)
{
    // The walk: the field from consumed up to the first separator before a zero byte and within the length.
    const auto walk = [](std::string& text, int32_t length, int32_t& consumed) -> int32_t {
        for (int32_t i = consumed; i < length && text[static_cast<std::size_t>(i)] != '\0'; ++i) {
            if (text[static_cast<std::size_t>(i)] == PayloadFieldReader::kSeparator) {
                text[static_cast<std::size_t>(i)] = '\0';
                const int32_t field = consumed;
                consumed = i + 1;
                return field;
            }
        }
        return -1;
    };
    const char alphabet[] = {'a', '7', PayloadFieldReader::kSeparator, '\0'};
    uint32_t seed = 99;
    const auto nextSeed = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) & 0xFFFF;
    };
    for (int round = 0; round < 2000; ++round) {
        const uint32_t size = nextSeed() % 40;
        std::string bytes;
        for (uint32_t i = 0; i < size; ++i)
            bytes.push_back(alphabet[nextSeed() % (i % 5 == 0 ? 4 : 3)]);
        const auto length = static_cast<int32_t>(std::min<uint32_t>(nextSeed() % (size + 2), size + 1));
        std::string read = bytes + '\0';
        std::string walked = read;
        PayloadFieldReader reader(&read[0], length);
        int32_t consumed = 0;
        int32_t count = 0;
        SCOPED_TRACE(::testing::Message() << "round " << round << ", " << size << " bytes, length " << length);
        for (int field = 0; field <= static_cast<int>(size) + 1; ++field) {
            const bool ended = consumed >= length || walked[static_cast<std::size_t>(consumed)] == '\0';
            ASSERT_EQ(reader.atEnd(), ended);
            const char* got = reader.next();
            const int32_t expected = ended ? -1 : walk(walked, length, consumed);
            ASSERT_EQ(got == nullptr ? -1 : static_cast<int32_t>(got - read.data()), expected);
            count += expected >= 0 ? 1 : 0;
            ASSERT_EQ(reader.consumed(), consumed);
            ASSERT_EQ(reader.fieldCount(), count);
            if (expected < 0)
                break;
        }
        EXPECT_EQ(read, walked);
    }
}

TEST(FieldWriter, WritesEachFormFollowedByTheSeparator)
{
    PayloadFieldWriter writer;
    writer.writeInt(-5)
        .writeUnsigned(4294967295u)
        .writeBoolWord(true)
        .writeBoolWord(false)
        .writeBoolDigit(true)
        .writeBoolDigit(false)
        .writeReal(0.1)
        .writeReal(1e20)
        .writeText("");
    EXPECT_EQ(writer.text().str(), std::string("-5\x10"
                                               "4294967295\x10"
                                               "true\x10"
                                               "false\x10"
                                               "1\x10"
                                               "0\x10"
                                               "0.1\x10"
                                               "1e+20\x10"
                                               "\x10"));
    EXPECT_TRUE(writer.isEncodable());
}

TEST(Kelvo3RequestData, RangeChecks)
{
    struct Case {
        int32_t value;
        bool four;
        int32_t fourOut;
        bool mapped;
        int32_t mappedOut;
        bool five;
    };
    const Case cases[] = {
        {-1, false, 42, false, 42, false}, {0, true, 0, true, 0, true},   {1, true, 1, true, 1, true},
        {2, true, 2, true, 139, true},     {3, true, 3, true, 129, true}, {4, false, 42, false, 42, true},
        {5, false, 42, false, 42, false},
    };
    for (const Case& c : cases) {
        int32_t four = 42, mapped = 42, five = 42;
        EXPECT_EQ(Kelvo3RequestData::checkFourValues(c.value, four), c.four) << c.value;
        EXPECT_EQ(four, c.fourOut);
        EXPECT_EQ(Kelvo3RequestData::checkMappedFourValues(c.value, mapped), c.mapped) << c.value;
        EXPECT_EQ(mapped, c.mappedOut);
        EXPECT_EQ(Kelvo3RequestData::checkFiveValues(c.value, five), c.five) << c.value;
        EXPECT_EQ(five, c.five ? c.value : 42);
    }
    CommandRequestData request;
    int32_t type = 0;
    {
        LogCapture log;
        EXPECT_TRUE(request.checkFieldbusForcingType(12, type));
        EXPECT_EQ(type, 12);
        EXPECT_TRUE(log.text().empty());
    }
    LogCapture log;
    EXPECT_FALSE(request.checkFieldbusForcingType(13, type));
    EXPECT_EQ(type, 13);
    EXPECT_TRUE(log.contains("Unknown value 13"));
}

} // namespace frametest
