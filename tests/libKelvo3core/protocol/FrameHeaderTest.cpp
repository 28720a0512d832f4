// The 30-character frame header: layouts of both length widths, refused lengths and headers, equality.
#include "LogCapture.h"

#include "protocol/Kelvo3FrameHeader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

Kelvo3FrameHeader header(int32_t sender, int32_t client, int32_t version, int32_t frameId)
{
    Kelvo3FrameHeader h;
    h.setSenderId(sender);
    h.setClientId(client);
    h.setProtocolVersion(version);
    h.setFrameId(frameId);
    return h;
}

} // namespace

TEST(Kelvo3FrameHeader, EncodesTheGoldenLayouts)
{
    struct Case {
        Kelvo3FrameHeader header;
        int32_t length;
        std::string expected;
    };
    const Case cases[] = {
        {Kelvo3FrameHeader(), 0, "0002000000010000000000" + std::string(8, ' ')},
        {header(5, 3, 10, 243), 57, "000500030010024300000057" + std::string(6, ' ')},
        {header(-1, 0, 10, 1), 0, "-001000000100001" + std::string("00000000") + std::string(6, ' ')},
        {header(2, 0, 3, 5), 999999,
         "000200000003000599999"
         "9" + std::string(8, ' ')},
        {header(2, 0, 4, 5), 1000000,
         "00020000000400050"
         "1000000"
             + std::string(6, ' ')},
        {header(2, 0, 4, 5), 99999999,
         "0002000000040005"
         "99999999"
             + std::string(6, ' ')},
    };
    for (const Case& c : cases) {
        const RhpString text = c.header.encode(c.length);
        EXPECT_EQ(std::string(text.c_str()), c.expected) << c.length;
        EXPECT_EQ(text.length(), 30u);
    }
}

TEST(Kelvo3FrameHeader, RefusesLengthsItCannotCarry)
{
    struct Case {
        int32_t version;
        int32_t length;
        const char* message;
    };
    const Case cases[] = {
        {3, 1000000, "Frame length can not be handled using this protocol version (1000000) id=7"},
        {1, 1000000, "Frame length can not be handled using this protocol version (1000000) id=7"},
        {3, 100000000, "Frame length can not be handled (100000000) id=7"},
        {10, 100000000, "Frame length can not be handled (100000000) id=7"},
        {10, -1, "Frame length can not be handled (-1) id=7"},
        {3, -1, "Frame length can not be handled (-1) id=7"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_TRUE(header(2, 0, c.version, 7).encode(c.length).empty());
        EXPECT_TRUE(log.contains(c.message)) << log.text();
    }
}

TEST(Kelvo3FrameHeader, DecodesWhatItEncodes)
{
    const Kelvo3FrameHeader sent = header(5, 3, 10, 243);
    const RhpString text = sent.encode(57);
    Kelvo3FrameHeader read;
    ASSERT_EQ(read.decode(text.c_str(), 30), 0);
    EXPECT_EQ(read.getSenderId(), 5);
    EXPECT_EQ(read.getClientId(), 3);
    EXPECT_EQ(read.getProtocolVersion(), 10);
    EXPECT_EQ(read.getFrameId(), 243);
    EXPECT_EQ(read.getPayloadLength(), 57);
    EXPECT_EQ(read.getReserved(), RhpString("      "));
    EXPECT_NE(read, sent) << "the reserved text read is compared too";
    Kelvo3FrameHeader withReserved = sent;
    withReserved.setReserved("      ");
    EXPECT_EQ(read, withReserved);

    Kelvo3FrameHeader negative;
    const RhpString minus = header(-1, 0, 10, 1).encode(0);
    ASSERT_EQ(negative.decode(minus.c_str(), 30), 0);
    EXPECT_EQ(negative.getSenderId(), -1);

    // More bytes than the header are allowed; only the first 30 count.
    const std::string longer = std::string(text.c_str()) + "payload";
    const RhpBinary buffer(reinterpret_cast<const uint8_t*>(longer.data()), static_cast<uint32_t>(longer.size()));
    Kelvo3FrameHeader fromBuffer;
    EXPECT_EQ(fromBuffer.decode(buffer), 0);
    EXPECT_EQ(fromBuffer.getPayloadLength(), 57);
}

TEST(Kelvo3FrameHeader, ReadsTheLengthWidthOfItsVersion)
{
    const std::string v3 = std::string("0002000000030009") + "000123" + "ABCDEFGH";
    Kelvo3FrameHeader h3;
    ASSERT_EQ(h3.decode(v3.c_str(), 30), 0);
    EXPECT_EQ(h3.getPayloadLength(), 123);
    EXPECT_EQ(h3.getReserved(), RhpString("ABCDEFGH"));

    std::string v4 = v3;
    v4[11] = '4';
    Kelvo3FrameHeader h4;
    // Characters 16-23 are "000123AB": atoi stops at the letter.
    ASSERT_EQ(h4.decode(v4.c_str(), 30), 0);
    EXPECT_EQ(h4.getPayloadLength(), 123);
    EXPECT_EQ(h4.getReserved(), RhpString("CDEFGH"));
}

TEST(Kelvo3FrameHeader, RefusesBadHeaders)
{
    {
        LogCapture log;
        Kelvo3FrameHeader h;
        h.setFrameId(77);
        EXPECT_EQ(h.decode("00020000000400050000000000000", 29), -1);
        EXPECT_TRUE(log.contains("Error in decoding header, frame too short"));
        EXPECT_EQ(h.getFrameId(), 77) << "a short buffer leaves the header as it was";
    }
    {
        LogCapture log;
        Kelvo3FrameHeader h;
        EXPECT_EQ(h.decode("000700080010000000000012      ", 30), -1);
        EXPECT_TRUE(log.contains("Error in decoding iIdFrame=0 iProtocolVersion=10")) << log.text();
        EXPECT_EQ(h.getSenderId(), 7);
        EXPECT_EQ(h.getClientId(), 8);
        EXPECT_EQ(h.getProtocolVersion(), 10);
        EXPECT_EQ(h.getPayloadLength(), 12);
    }
    // A negative announced length is refused rather than handed to the reader.
    struct Case {
        const char* text;
        const char* message;
    };
    const Case refused[] = {
        {"0002000000100243-0000001      ", "payload length can not be handled (-1) id=243"},
        {"0002000000030243-00001        ", "payload length can not be handled (-1) id=243"},
    };
    for (const Case& c : refused) {
        LogCapture log;
        Kelvo3FrameHeader h;
        EXPECT_EQ(h.decode(c.text, 30), -1) << c.text;
        EXPECT_TRUE(log.contains(c.message)) << log.text();
        EXPECT_EQ(h.getPayloadLength(), 0);
    }
    // A zero byte ends the text: the fields behind it read as 0.
    const char withZero[30] = {'0', '0', '0', '2', '0', '0', '0', '0', '0', '0', '1', '0', '0', '2', '4', '3', '\0'};
    Kelvo3FrameHeader cut;
    EXPECT_EQ(cut.decode(withZero, 30), 0);
    EXPECT_EQ(cut.getPayloadLength(), 0);
    EXPECT_EQ(cut.getFrameId(), 243);
}

TEST(Kelvo3FrameHeader, EqualityIgnoresOnlyThePayloadLength)
{
    Kelvo3FrameHeader a = header(5, 3, 10, 243);
    Kelvo3FrameHeader b = a;
    b.setPayloadLength(99);
    EXPECT_EQ(a, b);
    b.setReserved("x");
    EXPECT_NE(a, b);
    EXPECT_NE(a, header(5, 3, 10, 244));
    EXPECT_NE(a, header(5, 4, 10, 243));
    EXPECT_NE(a, header(6, 3, 10, 243));
    EXPECT_NE(a, header(5, 3, 9, 243));
    EXPECT_EQ(a.getHeaderLength(), 30);
}
