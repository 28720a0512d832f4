// The geolocation, virtual-cable and positioning-system learning-mode commands: payload bytes in the client's
// argument order, the tool-area definition read from one to three fields, and the positioning-system command
// carried as its serialised form.
#include "CommandTestSupport.h"

#include "protocol/GeoLockLearningModeRequestData.h"
#include "protocol/KravionSystemLearningModeRequestData.h"
#include "protocol/RequestForKelvo3.h"
#include "protocol/VirtualCableLearningModeAccessRequestData.h"
#include "protocol/VirtualCableLearningModeRecStopRequestData.h"
#include "protocol/VirtualCableToolAreaDefinitionRequestData.h"

#include "serialization/factory/SerializerFactory.h"

#include <gtest/gtest.h>

using namespace CommandTest;

namespace {

class LearningModeCommands : public testing::Test {
protected:
    static void SetUpTestSuite() { static SerializerFactory factory; }
};

} // namespace

TEST_F(LearningModeCommands, PayloadBytes)
{
    const auto geoLock = [](Kelvo3RequestData& p) {
        auto& g = dynamic_cast<GeoLockLearningModeRequestData&>(p);
        g.setITUId(1);
        g.setIToolId(2);
        g.setILearningMode(1);
    };
    const auto area = [](Kelvo3RequestData& p) {
        auto& a = dynamic_cast<VirtualCableToolAreaDefinitionRequestData&>(p);
        a.setIAreaDefinition(4);
        a.setIIntegerArgument(3);
        a.setSTextArgument("area 1");
    };
    // The client's access request (5, "zone", 1): the command first.
    const auto access = [](Kelvo3RequestData& p) {
        auto& a = dynamic_cast<VirtualCableLearningModeAccessRequestData&>(p);
        a.setIIntegerArgument(5);
        a.setSTextArgument("zone");
        a.setIAccessCommand(1);
    };
    const auto recStop = [](Kelvo3RequestData& p) {
        dynamic_cast<VirtualCableLearningModeRecStopRequestData&>(p).setIRecStopCommand(2);
    };
    const auto none = [](Kelvo3RequestData&) {};
    expectGoldens({
        {337, 10, geoLock, "1" + S + "2" + S + "1" + S},
        {337, 10, none, "0" + S + "0" + S + "0" + S},
        {132, 10, area, "4" + S + "3" + S + "area 1" + S},
        {359, 10, access, "1" + S + "5" + S + "zone" + S},
        {361, 10, recStop, "2" + S},
    });
}

TEST_F(LearningModeCommands, ToolAreaReadsOneToThreeFields)
{
    VirtualCableToolAreaDefinitionRequestData area;
    area.setIIntegerArgument(8);
    area.setSTextArgument("kept");
    ASSERT_EQ(decodeText(area, "4" + S, 2), 0);
    EXPECT_EQ(area.getIAreaDefinition(), 4);
    EXPECT_EQ(area.getIIntegerArgument(), 8);
    EXPECT_EQ(area.getSTextArgument(), RhpString("kept"));
    ASSERT_EQ(decodeText(area, "5" + S + "6" + S), 0);
    EXPECT_EQ(area.getIIntegerArgument(), 6);
    EXPECT_EQ(area.getSTextArgument(), RhpString("kept"));
}

TEST_F(LearningModeCommands, PositioningSystemCommandTravelsSerialised)
{
    KravionSystemLearningModeRequestData fresh;
    EXPECT_EQ(fresh.getIChannelID(), -1);
    EXPECT_EQ(fresh.getIToolID(), -1);
    EXPECT_EQ(fresh.getITUID(), -1);
    EXPECT_EQ(fresh.getECommand(), -1);
    EXPECT_TRUE(fresh.encode().empty());
    EXPECT_EQ(fresh.getClassName().str(), "KravionSystemLearningModeRequestData");

    Kelvo3FrameHeader header;
    header.setFrameId(375);
    header.setProtocolVersion(10);
    RequestForKelvo3 frame(header);
    auto& sent = dynamic_cast<KravionSystemLearningModeRequestData&>(*frame.getPayload());
    sent.setIChannelID(3);
    sent.setIToolID(4);
    sent.setITUID(5);
    sent.setECommand(1);
    const std::string payload = bytesOf(sent.encodeBinary());
    EXPECT_EQ(bytesOf(frame.encodeBinary()).substr(30), payload);

    KravionSystemLearningModeRequestData back;
    ASSERT_EQ(decodeText(back, payload), 0);
    EXPECT_EQ(back.getIChannelID(), 3);
    EXPECT_EQ(back.getIToolID(), 4);
    EXPECT_EQ(back.getITUID(), 5);
    EXPECT_EQ(back.getECommand(), 1);
    back.resetToDefault();
    EXPECT_EQ(back.getIChannelID(), -1);
    EXPECT_EQ(back.getECommand(), -1);
    EXPECT_EQ(decodeText(back, "junk"), -2);
}

TEST_F(LearningModeCommands, MalformedPayloads)
{
    expectRefusals({
        {337, "1" + S + "2" + S, -1, -1, nullptr},
        {337, "1" + S + "2" + S + "1" + S + "0" + S, -1, -1, nullptr},
        {132, "4" + S, -1, 0, nullptr},
        {132, "4" + S + "3" + S + "t" + S + "x" + S, -1, -1, nullptr},
        {132, "4" + S, 3, -1, nullptr},
        {132, "", 0, -1, nullptr},
        {359, "1" + S + "5" + S, -1, -1, nullptr},
        {359, "1" + S + "5" + S + "zone" + S, -1, 0, nullptr},
        {361, "2" + S + "2" + S, -1, -1, nullptr},
        {361, "2", -1, -1, nullptr},
    });
}
