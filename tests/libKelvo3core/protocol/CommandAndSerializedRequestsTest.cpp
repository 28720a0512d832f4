// The session commands and the identification block, and the requests that travel as their serialised form.
#include "protocol/CommandRequestData.h"
#include "protocol/GeoLocKravionLastPositionReadingRequestData.h"
#include "protocol/IdentificationCommandRequestData.h"
#include "protocol/PingReadingRequestData.h"
#include "protocol/RequestForKelvo3.h"
#include "protocol/TessenConfigReadingRequestData.h"

#include "serialization/factory/SerializerFactory.h"

#include <gtest/gtest.h>

#include <string>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace commandandserializedrequeststest {

namespace {

const std::string S("\x10");

std::string bytesOf(const RhpBinary& b)
{
    return std::string(reinterpret_cast<const char*>(b.getData()), b.getLength());
}

RhpBinary binaryOf(const std::string& s)
{
    return RhpBinary(reinterpret_cast<const uint8_t*>(s.data()), static_cast<uint32_t>(s.size()));
}

int32_t decodeText(Kelvo3RequestData& payload, const std::string& bytes, int32_t length)
{
    std::string buffer = bytes + '\0';
    return payload.decode(&buffer[0], length);
}

class SerializedRequests : public testing::Test {
protected:
    static void SetUpTestSuite() { static SerializerFactory factory; }
};

} // namespace

TEST(CommandRequests, PlainCommandAcceptsAnyPayload)
{
    CommandRequestData plain;
    EXPECT_EQ(decodeText(plain, "abc", 3), 0);
    EXPECT_TRUE(plain.encode().empty());
    EXPECT_EQ(plain.getRequestType(), 2);
}

TEST(CommandRequests, IdentificationBlock)
{
    struct Case {
        std::string payload;
        int32_t result;
        std::string block;
    };
    const Case cases[] = {
        {"AB" + S, 0, "AB"},
        {"AB" + S + "C", -1, ""},
        {"", 0, ""},
        {"A" + S + "B" + S, 0, "A" + S + "B"}, // the separator belongs to the block
        {std::string("A\0B", 3) + S, 0, std::string("A\0B", 3)},
    };
    for (const Case& c : cases) {
        IdentificationCommandRequestData identification;
        identification.setIdentification(binaryOf("old"));
        EXPECT_EQ(decodeText(identification, c.payload, static_cast<int32_t>(c.payload.size())), c.result);
        EXPECT_EQ(identification.getPayloadLength(), static_cast<int32_t>(c.payload.size()));
        EXPECT_EQ(bytesOf(identification.getIdentification()), c.block);
    }
    IdentificationCommandRequestData identification;
    EXPECT_EQ(decodeText(identification, "", -1), -1);

    // Every byte of the block travels, followed by one separator, and reads back the same.
    const std::string block = "A" + S + "B";
    identification.setIdentification(binaryOf(block));
    EXPECT_EQ(bytesOf(identification.encodeBinary()), block + S);
    Kelvo3FrameHeader header;
    header.setFrameId(1005);
    header.setProtocolVersion(10);
    RequestForKelvo3 frame(header);
    ASSERT_NE(frame.getPayload(), nullptr);
    dynamic_cast<IdentificationCommandRequestData&>(*frame.getPayload()).setIdentification(binaryOf(block));
    const RhpBinary bytes = frame.encodeBinary();
    EXPECT_EQ(bytesOf(bytes).substr(16, 8), "00000004");
    IdentificationCommandRequestData back;
    std::string payload = bytesOf(bytes).substr(30);
    ASSERT_EQ(back.decode(&payload[0], 4), 0);
    EXPECT_EQ(bytesOf(back.getIdentification()), block);
}

TEST_F(SerializedRequests, PingTravelsAsItsSerialisedForm)
{
    PingReadingRequestData ping;
    EXPECT_EQ(ping.getECommand(), 0);
    ping.setECommand(3);
    ping.setSIPAddr("10.0.0.7");
    EXPECT_TRUE(ping.encode().empty());
    const RhpBinary bytes = ping.encodeBinary();
    ASSERT_GT(bytes.getLength(), 0u);

    PingReadingRequestData back;
    std::string buffer = bytesOf(bytes) + '\0';
    ASSERT_EQ(back.decode(&buffer[0], static_cast<int32_t>(bytes.getLength())), 0);
    EXPECT_EQ(back.getECommand(), 3);
    EXPECT_EQ(back.getSIPAddr(), RhpString("10.0.0.7"));
    EXPECT_EQ(back.getRequestType(), 1);

    std::string junk = "not a serialised object";
    EXPECT_EQ(back.decode(&junk[0], static_cast<int32_t>(junk.size())), -2);
    EXPECT_EQ(back.decode(&junk[0], -1), -1);

    back.resetToDefault();
    EXPECT_EQ(back.getECommand(), 0);
    EXPECT_TRUE(back.getSIPAddr().empty());

    // The frame carries the serialised bytes, announced by its header.
    Kelvo3FrameHeader header;
    header.setFrameId(341);
    header.setProtocolVersion(10);
    RequestForKelvo3 frame(header);
    dynamic_cast<PingReadingRequestData&>(*frame.getPayload()).setSIPAddr("10.0.0.7");
    const RhpBinary framed = frame.encodeBinary();
    EXPECT_EQ(framed.getLength(), 30u + frame.getPayload()->encodeBinary().getLength());
}

TEST_F(SerializedRequests, PositionAndDisplayReads)
{
    GeoLocKravionLastPositionReadingRequestData position;
    EXPECT_EQ(position.getIChannelId(), 0);
    EXPECT_EQ(position.getIToolId(), 0);
    EXPECT_EQ(position.getITUnitId(), 0);
    position.resetToDefault();
    EXPECT_EQ(position.getIChannelId(), -1);
    EXPECT_EQ(position.getIToolId(), -1);
    EXPECT_EQ(position.getITUnitId(), -1);
    position.setIChannelId(4);
    position.setIToolId(5);
    position.setITUnitId(6);
    std::string buffer = bytesOf(position.encodeBinary()) + '\0';
    GeoLocKravionLastPositionReadingRequestData back;
    ASSERT_EQ(back.decode(&buffer[0], static_cast<int32_t>(buffer.size() - 1)), 0);
    EXPECT_EQ(back.getIChannelId(), 4);
    EXPECT_EQ(back.getIToolId(), 5);
    EXPECT_EQ(back.getITUnitId(), 6);

    TessenConfigReadingRequestData display;
    display.setABinarySerializedTessenConfigInfo(binaryOf(std::string("in\0fo", 5)));
    std::string displayBytes = bytesOf(display.encodeBinary()) + '\0';
    TessenConfigReadingRequestData displayBack;
    ASSERT_EQ(displayBack.decode(&displayBytes[0], static_cast<int32_t>(displayBytes.size() - 1)), 0);
    EXPECT_EQ(bytesOf(displayBack.getABinarySerializedTessenConfigInfo()), std::string("in\0fo", 5));

    std::string junk = "\x01\x02junk";
    EXPECT_EQ(back.decode(&junk[0], static_cast<int32_t>(junk.size())), -2);
    EXPECT_EQ(displayBack.decode(&junk[0], static_cast<int32_t>(junk.size())), -2);
}

} // namespace commandandserializedrequeststest
