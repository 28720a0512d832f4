// The access-control, configuration-transfer, pairing, Plexrule and Ruvex commands: payload bytes and defaults,
// the commands without payload, the PIN that cannot travel, and malformed payloads.
#include "CommandTestSupport.h"

#include "protocol/AccessControlAuthenticationRequestData.h"
#include "protocol/PINCodeUserAccessLevelCommandData.h"
#include "protocol/PlexruleCommandRequestData.h"
#include "protocol/RequestForKelvo3.h"
#include "protocol/RuvexCommandRequestData.h"
#include "protocol/TUSelectionForPairingRequestData.h"

#include <gtest/gtest.h>

using namespace CommandTest;

TEST(AccessAndPairingCommands, PayloadBytes)
{
    const auto none = [](Kelvo3RequestData&) {};
    const auto pin = [](Kelvo3RequestData& p) {
        dynamic_cast<AccessControlAuthenticationRequestData&>(p).setSPinCode("1234");
    };
    const auto level = [](Kelvo3RequestData& p) {
        dynamic_cast<PINCodeUserAccessLevelCommandData&>(p).setIAction(2);
        dynamic_cast<PINCodeUserAccessLevelCommandData&>(p).setIArgument(40);
    };
    const auto pairing = [](Kelvo3RequestData& p) {
        dynamic_cast<TUSelectionForPairingRequestData&>(p).setITUId(3);
        dynamic_cast<TUSelectionForPairingRequestData&>(p).setIPairingSource(1);
    };
    const auto plexrule = [](Kelvo3RequestData& p) {
        dynamic_cast<PlexruleCommandRequestData&>(p).setSFirstText("a");
        p.setData("b");
    };
    const auto ruvex = [](Kelvo3RequestData& p) { dynamic_cast<RuvexCommandRequestData&>(p).setIRuvexCommand(6); };
    expectGoldens({
        {390, 10, pin, "1234" + S},
        {390, 10, none, S},
        {391, 10, none, ""},
        {1074, 10, none, ""},
        {1075, 10, none, ""},
        {376, 10, none, "-1" + S + "-1" + S},
        {376, 10, level, "2" + S + "40" + S},
        {127, 10, pairing, "3" + S + "1" + S},
        {1054, 10, plexrule, "a" + S + "b" + S},
        {1062, 10, ruvex, "6" + S},
    });
}

TEST(AccessAndPairingCommands, CommandsWithoutPayloadAcceptAnything)
{
    for (const int32_t frameId : {391, 1074, 1075}) {
        SCOPED_TRACE(frameId);
        Kelvo3FrameHeader header;
        header.setFrameId(frameId);
        header.setProtocolVersion(10);
        RequestForKelvo3 frame(header);
        ASSERT_NE(frame.getPayload(), nullptr);
        EXPECT_EQ(frame.getRequestType(), 2);
        EXPECT_EQ(bytesOf(frame.encodeBinary()).substr(16, 8), "00000000");
        EXPECT_EQ(decodeText(*frame.getPayload(), "any" + S + "thing"), 0);
        EXPECT_EQ(decodeText(*frame.getPayload(), "", 0), 0);
    }
}

TEST(AccessAndPairingCommands, PinAndTextsReadBack)
{
    AccessControlAuthenticationRequestData pin;
    pin.setSPinCode("old");
    ASSERT_EQ(decodeText(pin, S, 1), 0);
    EXPECT_TRUE(pin.getSPinCode().empty());

    PlexruleCommandRequestData plexrule;
    ASSERT_EQ(decodeText(plexrule, "first" + S + "second" + S), 0);
    EXPECT_EQ(plexrule.getSFirstText(), RhpString("first"));
    EXPECT_EQ(plexrule.getData(), RhpString("second"));

    // A PIN that would add a field is not sent.
    Kelvo3FrameHeader header;
    header.setFrameId(390);
    header.setProtocolVersion(10);
    RequestForKelvo3 frame(header);
    dynamic_cast<AccessControlAuthenticationRequestData&>(*frame.getPayload()).setSPinCode("98x" + S + "76y");
    LogCapture log;
    EXPECT_EQ(frame.encodeBinary().getLength(), 0u);
    EXPECT_TRUE(log.contains("Payload can not be encoded, frame not sent id=390"));
    EXPECT_FALSE(log.contains("98x")) << "the PIN is never written to the log";
    EXPECT_FALSE(log.contains("76y"));
}

TEST(AccessAndPairingCommands, MalformedPayloads)
{
    expectRefusals({
        {390, "", 0, -1, nullptr},
        {390, "1234" + S + "5" + S, -1, -1, nullptr},
        {376, "2" + S, -1, -1, nullptr},
        {376, "2" + S + "40" + S + "1" + S, -1, -1, nullptr},
        {127, "3" + S + "1" + S, -1, 0, nullptr},
        {127, "3" + S + "1" + S + "0" + S, -1, -1, nullptr},
        {127, "3" + S, -1, -1, nullptr},
        {1054, "a" + S, -1, -1, nullptr},
        {1054, "a" + S + "b" + S + "c" + S, -1, -1, nullptr},
        {1062, "6" + S + "7" + S, -1, -1, nullptr},
        {1062, "", 0, -1, nullptr},
    });
}
