// The event subscription commands and the acknowledgement of several user-information messages: text payloads,
// the per-unit subscriptions carried as their serialised form, the GUID list, and malformed payloads.
#include "CommandTestSupport.h"

#include "protocol/AcknowledgeManyUserInfosRequestData.h"
#include "protocol/NewEventSubscribeExtRequestData.h"
#include "protocol/NewEventSubscribeRequestData.h"
#include "protocol/NewEventUnsubscribeExtRequestData.h"
#include "protocol/RequestForKelvo3.h"

#include "serialization/factory/SerializerFactory.h"

#include <gtest/gtest.h>

using namespace CommandTest;

namespace {

class SubscriptionCommands : public testing::Test {
protected:
    static void SetUpTestSuite() { static SerializerFactory factory; }
};

OMList<RhpString> guids(std::initializer_list<const char*> texts)
{
    OMList<RhpString> list;
    for (const char* text : texts)
        list.add(RhpString(text));
    return list;
}

} // namespace

TEST_F(SubscriptionCommands, PayloadBytes)
{
    const auto type = [](int32_t value) {
        return [value](Kelvo3RequestData& p) {
            dynamic_cast<NewEventSubscribeRequestData&>(p).setISubscribeEventType(value);
        };
    };
    const auto many = [](Kelvo3RequestData& p) {
        auto& ack = dynamic_cast<AcknowledgeManyUserInfosRequestData&>(p);
        ack.setITUId(2);
        ack.setGuids(guids({"A", "B"}));
    };
    const auto none = [](Kelvo3RequestData&) {};
    expectGoldens({
        {11, 10, type(3), "3" + S},
        {11, 10, none, "-1" + S}, // a fresh subscription type is -1
        {12, 10, none, "-1" + S},
        {9993, 10, many, "2" + S + "A" + S + "B" + S},
        {9993, 10, none, "0" + S}, // no GUID: the unit alone, which a decoder refuses
    });
}

TEST_F(SubscriptionCommands, GuidListIsCopiedReplacedAndAppended)
{
    AcknowledgeManyUserInfosRequestData ack;
    EXPECT_EQ(ack.setITUId(4), 4);
    ack.setGuids(guids({"x", "y", "z"}));
    ack.setGuids(guids({"g1", "g2"}));
    EXPECT_EQ(ack.getGuids(), guids({"g1", "g2"})) << "a second list replaces the first";

    // Decoding appends to the list it holds.
    AcknowledgeManyUserInfosRequestData decoded;
    ASSERT_EQ(decodeText(decoded, "7" + S + "a" + S + S + "c" + S), 0);
    EXPECT_EQ(decoded.getITUId(), 7);
    EXPECT_EQ(decoded.getGuids(), guids({"a", "", "c"}));
    ASSERT_EQ(decodeText(decoded, "8" + S + "d" + S), 0);
    EXPECT_EQ(decoded.getGuids(), guids({"a", "", "c", "d"}));
    EXPECT_EQ(decoded.encode().str(), "8" + S + "a" + S + S + "c" + S + "d" + S);

    // A GUID that would split into fields is not sent.
    Kelvo3FrameHeader header;
    header.setFrameId(9993);
    header.setProtocolVersion(10);
    RequestForKelvo3 frame(header);
    auto& sent = dynamic_cast<AcknowledgeManyUserInfosRequestData&>(*frame.getPayload());
    sent.setGuids(guids({"ok"}));
    EXPECT_TRUE(sent.isEncodable());
    EXPECT_EQ(bytesOf(frame.encodeBinary()).substr(30), "0" + S + "ok" + S);
    sent.setGuids(guids({"ok", "a\x10"
                               "b"}));
    EXPECT_FALSE(sent.isEncodable());
    LogCapture log;
    EXPECT_EQ(frame.encodeBinary().getLength(), 0u);
}

TEST_F(SubscriptionCommands, PerUnitSubscriptionsTravelSerialised)
{
    NewEventSubscribeExtRequestData fresh;
    EXPECT_EQ(fresh.getTSubscribeEventType(), -1);
    EXPECT_EQ(fresh.getITUId(), -1);
    EXPECT_EQ(fresh.getClassName().str(), "NewEventSubscribeExtRequestData");
    EXPECT_EQ(NewEventUnsubscribeExtRequestData().getClassName().str(), "NewEventUnsubscribeExtRequestData");

    Kelvo3FrameHeader header;
    header.setFrameId(20);
    header.setProtocolVersion(10);
    RequestForKelvo3 frame(header);
    auto& sent = dynamic_cast<NewEventUnsubscribeExtRequestData&>(*frame.getPayload());
    sent.setTSubscribeEventType(5);
    sent.setITUId(2);
    EXPECT_TRUE(sent.encode().empty());
    const std::string bytes = bytesOf(frame.encodeBinary());
    const std::string payload = bytesOf(sent.encodeBinary());
    ASSERT_GT(payload.size(), 0u);
    EXPECT_EQ(bytes.substr(30), payload);
    EXPECT_EQ(bytes.substr(16, 8),
              std::string(8 - std::to_string(payload.size()).size(), '0') + std::to_string(payload.size()));

    RequestForKelvo3 received(header);
    received.getFrameHeader().setPayloadLength(static_cast<int32_t>(payload.size()));
    std::string buffer = payload + '\0';
    ASSERT_EQ(received.decodeData(&buffer[0], static_cast<int32_t>(payload.size())), 0);
    const auto& back = dynamic_cast<const NewEventUnsubscribeExtRequestData&>(*received.getPayload());
    EXPECT_EQ(back.getTSubscribeEventType(), 5);
    EXPECT_EQ(back.getITUId(), 2);

    NewEventSubscribeExtRequestData other;
    other.setTSubscribeEventType(9);
    other.setITUId(9);
    other.resetToDefault();
    EXPECT_EQ(other.getTSubscribeEventType(), -1);
    EXPECT_EQ(other.getITUId(), -1);

    std::string junk = "not a serialised object";
    EXPECT_EQ(other.decode(&junk[0], static_cast<int32_t>(junk.size())), -2);
    EXPECT_EQ(other.decode(&junk[0], -1), -1);
}

TEST_F(SubscriptionCommands, MalformedPayloads)
{
    expectRefusals({
        {11, "3" + S, -1, 0, nullptr},
        {11, "3", -1, -1, nullptr},
        {11, "3" + S + "4" + S, -1, -1, nullptr},
        {11, "3" + S, 3, -1, nullptr},
        {12, "", 0, -1, nullptr},
        {9993, "2" + S, -1, -1, nullptr}, // at least one GUID
        {9993, "2" + S + "A" + S + "B", -1, -1, nullptr},
        {9993, "", 0, -1, nullptr},
        {9993, "2" + S + "A" + S, 5, -1, nullptr},
    });
}
