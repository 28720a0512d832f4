// The selection, output, language, alarm, server identification, user-information and USB key commands: the
// payload bytes they write, the output codes checked and translated when read only, the protocol version as a
// third identification field, and malformed payloads.
#include "CommandTestSupport.h"

#include "protocol/AcknowledgeUserInfoRequestData.h"
#include "protocol/IOActivateOutputCommandRequestData.h"
#include "protocol/RequestForKelvo3.h"
#include "protocol/SaveParameterToKeyCommandRequestData.h"
#include "protocol/SelectAssemblyProcessRequestData.h"
#include "protocol/SelectPsetCommandRequestData.h"
#include "protocol/ServerIdentCommandRequestData.h"
#include "protocol/SetAlarmsCommandRequestData.h"
#include "protocol/UpgradeSWFromKeyCommandRequestData.h"

#include <gtest/gtest.h>

using namespace CommandTest;

TEST(SelectionAndKeyCommands, PayloadBytes)
{
    const auto selectPset = [](Kelvo3RequestData& p) {
        dynamic_cast<SelectPsetCommandRequestData&>(p).setITUId(1);
        p.setUnitId(5);
        dynamic_cast<SelectPsetCommandRequestData&>(p).setISource(2);
    };
    const auto selectProcess = [](Kelvo3RequestData& p) {
        dynamic_cast<SelectAssemblyProcessRequestData&>(p).setITUId(3);
        p.setUnitId(8);
    };
    // The client's output request (7, 1): code 1, always 1, always 0, then the first argument.
    const auto output = [](Kelvo3RequestData& p) {
        auto& o = dynamic_cast<IOActivateOutputCommandRequestData&>(p);
        o.setIFirstOutputCode(1);
        o.setISecondOutputCode(1);
        o.setIThirdOutputValue(0);
        o.setIFourthOutputValue(7);
    };
    const auto server = [](Kelvo3RequestData& p) {
        auto& s = dynamic_cast<ServerIdentCommandRequestData&>(p);
        s.setSAddress("10.1.2.3");
        s.setSServerIdent("PC-7");
    };
    const auto userInfo = [](Kelvo3RequestData& p) { dynamic_cast<AcknowledgeUserInfoRequestData&>(p).setITUId(3); };
    const auto upgrade = [](Kelvo3RequestData& p) {
        dynamic_cast<UpgradeSWFromKeyCommandRequestData&>(p).setSUpgrade("sw.pkg");
    };
    const auto save = [](Kelvo3RequestData& p) {
        auto& s = dynamic_cast<SaveParameterToKeyCommandRequestData&>(p);
        s.setSFirstText("a");
        s.setSSecondText("b");
    };
    const auto alarms = [](Kelvo3RequestData& p) {
        auto& a = dynamic_cast<SetAlarmsCommandRequestData&>(p);
        a.setIFirstAlarm(1);
        a.setISecondAlarm(2);
        a.setIThirdAlarm(3);
    };
    const auto none = [](Kelvo3RequestData&) {};
    expectGoldens({
        {1043, 10, selectPset, "1" + S + "5" + S + "2" + S},
        {1043, 10, none, "0" + S + "0" + S + "1" + S}, // a fresh selection: source 1
        {1044, 10, selectProcess, "3" + S + "8" + S + "1" + S},
        {307, 10, output, "1" + S + "1" + S + "0" + S + "7" + S},
        {307, 10, none, "0" + S + "0" + S + "0" + S + "0" + S},
        {310, 1, server, "10.1.2.3" + S + "PC-7" + S},
        {310, 2, server, "10.1.2.3" + S + "PC-7" + S + "2" + S},
        {310, 10, server, "10.1.2.3" + S + "PC-7" + S + "10" + S},
        {9994, 10, userInfo, "3" + S + S}, // an empty GUID
        {1045, 10, upgrade, "sw.pkg" + S},
        {1045, 10, none, S},
        {1046, 10, save, "a" + S + "b" + S},
        // Made only when decoding: their fields are read but nothing is written.
        {1007, 10, [](Kelvo3RequestData& p) { p.setUnitId(4); }, ""},
        {1026, 10, alarms, ""},
    });
}

TEST(SelectionAndKeyCommands, OutputCodesAreCheckedAndTranslatedWhenRead)
{
    IOActivateOutputCommandRequestData output;
    ASSERT_EQ(decodeText(output, "0" + S + "3" + S + "0" + S + "7" + S), 0);
    EXPECT_EQ(output.getIFirstOutputCode(), 0);
    EXPECT_EQ(output.getISecondOutputCode(), 129);
    EXPECT_EQ(output.getIThirdOutputValue(), 0);
    EXPECT_EQ(output.getIFourthOutputValue(), 7);
    // Written as stored: the translation is not undone.
    EXPECT_EQ(output.encode().str(), "0" + S + "129" + S + "0" + S + "7" + S);

    // Every wire code of the second field and what it becomes.
    const int32_t translated[] = {0, 1, 139, 129};
    for (int32_t code = 0; code < 4; ++code) {
        IOActivateOutputCommandRequestData o;
        ASSERT_EQ(decodeText(o, std::to_string(code) + S + std::to_string(code) + S + "5" + S + "6" + S), 0);
        EXPECT_EQ(o.getIFirstOutputCode(), code);
        EXPECT_EQ(o.getISecondOutputCode(), translated[code]);
    }

    // A refused code stops the reading there: the fields before it keep their new values, the refused one its
    // previous value.
    IOActivateOutputCommandRequestData refused;
    refused.setISecondOutputCode(1);
    refused.setIThirdOutputValue(9);
    EXPECT_EQ(decodeText(refused, "2" + S + "5" + S + "0" + S + "7" + S), -1);
    EXPECT_EQ(refused.getIFirstOutputCode(), 2);
    EXPECT_EQ(refused.getISecondOutputCode(), 1);
    EXPECT_EQ(refused.getIThirdOutputValue(), 9);
}

TEST(SelectionAndKeyCommands, ServerIdentificationReadsAThirdFieldAsTheVersion)
{
    ServerIdentCommandRequestData server;
    server.setProtocolVersion(7);
    ASSERT_EQ(decodeText(server, "addr" + S + "id" + S), 0);
    EXPECT_EQ(server.getProtocolVersion(), 7) << "two fields leave the version as it was";
    EXPECT_EQ(server.getSAddress(), RhpString("addr"));
    EXPECT_EQ(server.getSServerIdent(), RhpString("id"));
    ASSERT_EQ(decodeText(server, "addr" + S + "id" + S + "4" + S), 0);
    EXPECT_EQ(server.getProtocolVersion(), 4);
    EXPECT_EQ(server.encode().str(), "addr" + S + "id" + S + "4" + S);

    // Through a frame built for version 1: the header's version decides, two fields go out.
    Kelvo3FrameHeader header;
    header.setFrameId(310);
    header.setProtocolVersion(1);
    RequestForKelvo3 frame(header);
    ASSERT_NE(frame.getPayload(), nullptr);
    dynamic_cast<ServerIdentCommandRequestData&>(*frame.getPayload()).setSAddress("a");
    EXPECT_EQ(bytesOf(frame.encodeBinary()).substr(30), "a" + S + S);
}

TEST(SelectionAndKeyCommands, TextsThatCannotTravelAreNotSent)
{
    for (const std::string& bad : {std::string("a") + S + "b", std::string("a\0b", 3)}) {
        Kelvo3FrameHeader header;
        header.setFrameId(1046);
        header.setProtocolVersion(10);
        RequestForKelvo3 frame(header);
        auto& save = dynamic_cast<SaveParameterToKeyCommandRequestData&>(*frame.getPayload());
        save.setSFirstText("ok");
        save.setSSecondText(RhpString(bad.data(), static_cast<uint32_t>(bad.size())));
        EXPECT_FALSE(save.isEncodable());
        LogCapture log;
        EXPECT_EQ(frame.encodeBinary().getLength(), 0u);
    }
}

TEST(SelectionAndKeyCommands, MalformedPayloads)
{
    expectRefusals({
        {1043, "1" + S + "5" + S + "2" + S, -1, 0, nullptr},
        {1043, "1" + S + "5" + S, -1, -1, nullptr},
        {1043, "1" + S + "5" + S + "2" + S + "4" + S, -1, -1, nullptr},
        {1043, "1" + S + "5" + S + "2", -1, -1, nullptr}, // the last separator missing
        {1043, "1" + S + "5" + S + "2" + S, 7, -1, nullptr}, // one byte more than the fields use
        {1044, "", 0, -1, nullptr},
        {307, "4" + S + "0" + S + "0" + S + "0" + S, -1, -1, nullptr},
        {307, "0" + S + "5" + S + "0" + S + "0" + S, -1, -1, nullptr},
        {307, "-1" + S + "0" + S + "0" + S + "0" + S, -1, -1, nullptr},
        {307, "0" + S + "0" + S + "0" + S, -1, -1, nullptr},
        {307, "0" + S + "0" + S + "0" + S + "0" + S + "0" + S, -1, -1, nullptr},
        {1007, "4" + S, -1, 0, nullptr},
        {1007, "", 0, -1, nullptr},
        {1007, "4" + S + "5" + S, -1, -1, nullptr},
        {1026, "1" + S + "2" + S + "3" + S, -1, 0, nullptr},
        {1026, "", 0, -1, nullptr},
        {1026, "1" + S + "2" + S, -1, -1, nullptr},
        {310, "a" + S, -1, -1, nullptr},
        {310, "a" + S + "b" + S + "3" + S + "4" + S, -1, -1, nullptr},
        {9994, "3" + S + S, -1, 0, nullptr},
        {9994, "3" + S, -1, -1, nullptr},
        {1045, S, -1, 0, nullptr},
        {1045, S + S, -1, -1, nullptr},
        {1046, "a" + S + "b" + S + "c" + S, -1, -1, nullptr},
    });
}
