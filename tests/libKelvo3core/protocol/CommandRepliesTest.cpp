// The replies to the tool, IO and positioning commands: their bytes, the counting decoders with their exact
// records, and the LED status answer that is written but never read.
#include "LogCapture.h"

#include "protocol/ForceInputEventRequestReplyData.h"
#include "protocol/FrameFromKelvo3.h"
#include "protocol/LedStatusAcknowledgeData.h"
#include "protocol/ToolCalibrationAcknowledgeData.h"
#include "protocol/ToolGyroCalibrationAcknowledgeData.h"
#include "protocol/ToolStartMotorAlignAcknowledgeData.h"
#include "protocol/VirtualCableLearningModeAccessReplyData.h"
#include "protocol/VirtualCableLearningModeRecStopReplyData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace commandrepliestest {

namespace {

const std::string S("\x10");

// The payload of a received frame of that id, or null when the frame fails.
Kelvo3FrameData* receive(FrameFromKelvo3& frame, int32_t frameId, const std::string& bytes, int32_t length = -1)
{
    const int32_t size = length < 0 ? static_cast<int32_t>(bytes.size()) : length;
    frame.getFrameHeader().setFrameId(frameId);
    frame.getFrameHeader().setProtocolVersion(10);
    frame.getFrameHeader().setPayloadLength(size);
    std::string buffer = bytes + '\0';
    return frame.decodeData(&buffer[0], size) == 0 ? frame.getPayload() : nullptr;
}

} // namespace

TEST(CommandReplies, PayloadBytes)
{
    // Built fresh, the motor alignment reply ends with -24; field 4 is the length of the text.
    ToolStartMotorAlignAcknowledgeData align;
    EXPECT_EQ(align.encode().str(),
              "0" + S + "0" + S + "0" + S + "0" + S + S + "0" + S + "0" + S + "0" + S + "0" + S + "-24" + S);
    EXPECT_EQ(align.getMessageType(), 2);
    align.setUnitId(7);
    align.setSText("abcd");
    align.setP(0, 1);
    align.setQ(0, 2);
    align.setP(1, 3);
    align.setQ(1, 4);
    align.setP(2, 99); // outside the pairs: nothing changes
    EXPECT_EQ(align.getP(2), 0);
    EXPECT_EQ(align.encode().str(),
              "7" + S + "0" + S + "0" + S + "4" + S + "abcd" + S + "1" + S + "2" + S + "3" + S + "4" + S + "-24" + S);

    // The gyroscope reply always writes its six fields.
    ToolGyroCalibrationAcknowledgeData gyro;
    gyro.setIFifthValue(5);
    EXPECT_EQ(gyro.encode().str(), "0" + S + "0" + S + "0" + S + "0" + S + "0" + S + "5" + S);

    ForceInputEventRequestReplyData force;
    force.setITUId(1);
    force.setIToolId(2);
    force.setEInputEvent(5);
    force.setBState(true);
    EXPECT_EQ(force.encode().str(), "1" + S + "2" + S + "5" + S + "1" + S);

    // The LED status: number, count, then count times the same group of the four flags.
    LedStatusAcknowledgeData led;
    led.setUiNumber(3000000000u);
    led.setBA(true);
    led.setBD(true);
    EXPECT_EQ(led.encode().str(), "3000000000" + S + "0" + S);
    led.setUiCount(2);
    EXPECT_EQ(led.encode().str(), "3000000000" + S + "2" + S + "1001" + S + "1001" + S);
    // A count no frame can carry: nothing is written (and nothing allocated for it).
    led.setUiCount(LedStatusAcknowledgeData::kMostGroups + 1);
    EXPECT_FALSE(led.isEncodable());
    EXPECT_TRUE(led.encode().empty());
    // Never read: even its own bytes are refused.
    led.setUiCount(1);
    std::string own = led.encode().str() + '\0';
    EXPECT_EQ(led.decode(&own[0], static_cast<int32_t>(own.size() - 1)), -1);
}

TEST(CommandReplies, ReceivedFields)
{
    FrameFromKelvo3 frame;
    auto* calibration = dynamic_cast<ToolCalibrationAcknowledgeData*>(receive(frame, 1037, "5" + S + "done" + S));
    ASSERT_NE(calibration, nullptr);
    EXPECT_EQ(calibration->getUnitId(), 5);
    EXPECT_EQ(calibration->getData(), "done");

    // A wrong length in field 4 is dropped; the text is taken whole.
    auto* align = dynamic_cast<ToolStartMotorAlignAcknowledgeData*>(
        receive(frame, 1034,
                "7" + S + "1" + S + "2" + S + "99" + S + "abc" + S + "3" + S + "4" + S + "5" + S + "6" + S + "-1" + S));
    ASSERT_NE(align, nullptr);
    EXPECT_EQ(align->getSText(), "abc");
    EXPECT_EQ(align->getP(0), 3);
    EXPECT_EQ(align->getQ(0), 4);
    EXPECT_EQ(align->getP(1), 5);
    EXPECT_EQ(align->getQ(1), 6);
    EXPECT_EQ(align->getILastValue(), -1);
    EXPECT_EQ(align->encode().str(),
              "7" + S + "1" + S + "2" + S + "3" + S + "abc" + S + "3" + S + "4" + S + "5" + S + "6" + S + "-1" + S);

    // Five fields are enough for the gyroscope reply: the fifth integer keeps its value.
    ToolGyroCalibrationAcknowledgeData gyro;
    gyro.setIFifthValue(9);
    std::string five = "1" + S + "2" + S + "3" + S + "4" + S + "5" + S + '\0';
    ASSERT_EQ(gyro.decode(&five[0], static_cast<int32_t>(five.size() - 1)), 0);
    EXPECT_EQ(gyro.getIFourthValue(), 5);
    EXPECT_EQ(gyro.getIFifthValue(), 9);

    auto* force = dynamic_cast<ForceInputEventRequestReplyData*>(
        receive(frame, 346, "1" + S + "2" + S + "5" + S + "2" + S));
    ASSERT_NE(force, nullptr);
    EXPECT_EQ(force->getEInputEvent(), 5);
    EXPECT_FALSE(force->getBState());

    auto* access = dynamic_cast<VirtualCableLearningModeAccessReplyData*>(receive(frame, 360, "granted" + S));
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->getData(), "granted");

    auto* recording = dynamic_cast<VirtualCableLearningModeRecStopReplyData*>(receive(frame, 362, "-4" + S + "8" + S));
    ASSERT_NE(recording, nullptr);
    EXPECT_EQ(recording->getIFirstValue(), -4);
    EXPECT_EQ(recording->getISecondValue(), 8);

    // The LED status answer is made by the constructor only: received, its frame id is unknown.
    LogCapture log;
    EXPECT_EQ(receive(frame, 1038, "1" + S + "0" + S), nullptr);
    EXPECT_TRUE(log.contains("Unknown frame id 1038"));
}

TEST(CommandReplies, DecodeResultsAndRecords)
{
    struct Case {
        int32_t frameId;
        std::string bytes;
        int32_t length; // -1: the bytes' size
        std::string record; // the one ERROR record ("method|message"), or empty for none
    };
    const std::string ten = "7" + S + "1" + S + "2" + S + "3" + S + "abc" + S + "3" + S + "4" + S + "5" + S + "6" + S;
    const std::string gyroCount = "ToolGyroCalibrationAcknowledgeData::decode|Incorrect nb of param ";
    const std::string alignCount = "ToolStartMotorAlignAcknowledgeData::decode|Incorrect nb of param ";
    const std::string forceCount = "ForceInputEventRequestReplyData::decode|Error number of parameter is incorrect";
    const Case cases[] = {
        {1077, "1" + S + "2" + S + "3" + S + "4" + S, -1, gyroCount + "4"},
        {1077, "1" + S + "2" + S + "3" + S + "4" + S + "5" + S + "6" + S + "7" + S, -1,
         "ToolGyroCalibrationAcknowledgeData::decode|Unkown param 6"},
        {1077, "", 0, gyroCount + "0"},
        {1077, "1" + S + "2" + S + "3" + S + "4" + S, 9, ""},
        {1077, "1" + S + "2" + S + "3" + S + "4" + S + "5", -1, ""},
        {1034, ten, -1, alignCount + "9"},
        {1034, ten + "-1" + S + "x" + S, -1, "ToolStartMotorAlignAcknowledgeData::decode|Unkown param 10"},
        {1034, "", 0, alignCount + "0"},
        {346, "1" + S + "2" + S + "5" + S, -1, forceCount},
        {346, "1" + S + "2" + S + "5" + S + "1" + S + "0" + S, -1,
         "ForceInputEventRequestReply::decode|Unknown parameter 4"},
        {346, "", 0, forceCount},
        {346, "1" + S + "2" + S + "5" + S + "1", -1, ""},
        {360, "a" + S + "b" + S, -1, ""},
        {360, "a", -1, ""},
        {362, "1" + S, -1, ""},
        {362, "1" + S + "2" + S + "3" + S, -1, ""},
        {1037, "1" + S, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frameId << " bytes " << c.bytes);
        FrameFromKelvo3 built(1, 10, c.frameId);
        ASSERT_NE(built.getPayload(), nullptr);
        std::string buffer = c.bytes + '\0';
        LogCapture log;
        EXPECT_EQ(
            built.getPayload()->decode(&buffer[0], c.length < 0 ? static_cast<int32_t>(c.bytes.size()) : c.length), -1);
        if (c.record.empty()) {
            EXPECT_TRUE(log.text().empty()) << log.text();
        } else {
            EXPECT_TRUE(log.contains(c.record)) << log.text();
            EXPECT_EQ(log.text().find("::decode|"), log.text().rfind("::decode|")) << "one record only";
        }
    }
}

} // namespace commandrepliestest
