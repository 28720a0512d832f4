// BTFrameResultV60: what its record adds to V57's (the operation count and the assembly-operation description in
// every tool-manager block, the LED byte behind the operation count), records laid out by hand byte for byte, the
// shortest record of each kind of both versions, and the extraction's own cases (a tool without maximum torque).
#include "BTRecordBytes.h"
#include "BTResultWriterV57.h"
#include "BTSeedModel.h"
#include "BTSeedModelV57.h"
#include "LogCapture.h"

#include "results/BatchIncrementResult.h"
#include "results/LedState.h"
#include "results/LooseningResult.h"
#include "results/LooseningResultBySpindle.h"
#include "results/Result.h"
#include "results/TighteningResult.h"
#include "results/TighteningResultBySpindle.h"
#include "results/TighteningResultByStep.h"
#include "results/TighteningStepResultBySpindle.h"
#include "toolframes/BTFrameResultV57.h"
#include "toolframes/BTFrameResultV60.h"
#include "toolparams/ToolParameters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace resultv60test {
namespace {
const int32_t kUnit = 4;
const int32_t kSpindle = 1;

using Bytes = BTRecordBytes;

void putText(std::vector<uint8_t>& f, uint32_t at, const std::string& text)
{
    std::copy(text.begin(), text.end(), f.begin() + at);
}

class ResultV60 : public testing::Test {
protected:
    ResultV60() : tool(BTSeedModel::batteryTool()) {}
    int32_t decode(const RhpBinary& frame)
    {
        reading = tool;
        return codec.extract(result, frame, reading, kUnit, kSpindle, corrupted);
    }

    ToolParameters tool;
    ToolParameters reading;
    BTFrameResultV60 codec;
    Result result;
    int32_t corrupted = -1;
};
} // namespace

TEST_F(ResultV60, EveryManagerBlockCarriesTheOperationCountAndTheDescription)
{
    const std::string full(26, 'D');
    const struct {
        uint16_t type;
        uint32_t operationAt, descriptionAt;
        std::string description, expected;
    } cases[] = {
        {1, 96, 100, full, full},
        {1, 96, 100, std::string("\0tail", 5), ""},
        {2, 96, 100, "Screw 12", "Screw 12"},
        {3, 80, 82, full, full},
        {4, 80, 82, "A", "A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", " << c.expected);
        // Laid out by hand: the head, the block up to its description, a tight-code list and sub-frame length of
        // 0 where they follow (the blocks behind a tightening's manager block left zero).
        std::vector<uint8_t> f(c.type <= 2 ? 252 : 112, 0);
        Bytes::put16(f, 34, c.type);
        Bytes::put16(f, c.operationAt, 0x1234);
        putText(f, c.descriptionAt, c.description);
        // A text that runs on into the next field is cut at 26 characters.
        f[c.descriptionAt + 26] = c.type <= 2 ? 0 : 'X';
        ASSERT_EQ(decode(Bytes::binaryOf(f)), 0);
        EXPECT_EQ(result.getUiOperationCount(), 0x1234u);
        EXPECT_EQ(result.getSAODescription(), OMString(c.expected.c_str()));
    }
}

TEST_F(ResultV60, LedByteLiesBehindTheOperationCount)
{
    std::vector<uint8_t> f(252, 0);
    Bytes::put16(f, 34, 1);
    Bytes::put16(f, 96, 0x000F); // the operation count's low byte lies where V57 has the LED byte
    f[99] = 0x05;
    ASSERT_EQ(decode(Bytes::binaryOf(f)), 0);
    const LedState* led = result.findItsLedState(kSpindle);
    ASSERT_NE(led, nullptr);
    EXPECT_TRUE(led->getBGreenLedState());
    EXPECT_FALSE(led->getBYellowLedState());
    EXPECT_TRUE(led->getBRedLedState());
    EXPECT_FALSE(led->getBFourthLedState());
    EXPECT_EQ(result.getUiOperationCount(), 15u);
    // The same bytes read as V57: 0x0F at 97 is the LED byte, the description is not read.
    BTFrameResultV57 v57;
    ToolParameters other(tool);
    f[100] = 'Q';
    ASSERT_EQ(v57.extract(result, Bytes::binaryOf(f), other, kUnit, kSpindle, corrupted), 0);
    EXPECT_TRUE(result.findItsLedState(kSpindle)->getBFourthLedState());
    EXPECT_EQ(result.getUiOperationCount(), 0u);
    EXPECT_EQ(result.getSAODescription(), OMString());
}

TEST_F(ResultV60, ShortestRecordOfEachKindHoldsEveryField)
{
    // Head and blocks, an empty tight-code list (2 bytes), for a tightening or a loosening an empty sub-frame
    // (2 bytes), the CRC.
    const struct {
        int32_t version;
        uint16_t type;
        uint32_t length;
    } cases[] = {{57, 1, 224}, {57, 2, 146}, {57, 8, 84}, {60, 1, 252}, {60, 2, 174}, {60, 3, 112}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "V" << c.version << " type " << c.type);
        BTSeedModelV57 seed(7, c.version);
        const BTToolSide side = seed.toolSide();
        Result model;
        if (c.type == 1)
            seed.makeTightening(model, tool, side, kUnit, kSpindle, 0);
        else if (c.type == 2)
            seed.makeLoosening(model, tool, side, kUnit, kSpindle);
        else
            seed.makeBatch(model, c.type, kUnit);
        for (uint32_t number = 1; number <= 10; ++number)
            model.deleteItsTightCode(number);
        model.deleteItsVWXMLProcessInfos();
        const RhpBinary frame = BTResultWriterV57(c.version).writeResult(model, tool, side, kSpindle,
                                                                         seed.getRawDivisor());
        EXPECT_EQ(frame.getLength(), c.length);
        BTFrameResultV57 v57;
        BTFrameResultV57& decoder = c.version >= 60 ? codec : v57;
        reading = tool;
        ASSERT_EQ(decoder.extract(result, frame, reading, kUnit, kSpindle, corrupted), 0);
        EXPECT_EQ(corrupted, c.type == 1 ? 1 : 0);
        EXPECT_TRUE(result == model);
    }
}

TEST_F(ResultV60, ToolWithoutMaximumTorqueStillDecodesWithTwoDigitsAndAWarning)
{
    tool.getItsToolCharacteristics().setRToolMaximumTorque(0.0);
    BTSeedModelV57 seed(11, 60);
    const BTToolSide side = seed.toolSide();
    for (const uint16_t type : {1, 2}) {
        Result model;
        if (type == 1)
            seed.makeTightening(model, tool, side, kUnit, kSpindle, 2);
        else
            seed.makeLoosening(model, tool, side, kUnit, kSpindle);
        LogCapture log;
        ASSERT_EQ(decode(BTResultWriterV57(60).writeResult(model, tool, side, kSpindle, seed.getRawDivisor())), 0);
        EXPECT_TRUE(log.contains("WARNING")) << log.text();
        EXPECT_TRUE(log.contains("[TU:1]BTFrameResultV60.cpp|L")) << log.text();
        EXPECT_TRUE(log.contains("|rMaxTorque negative or null")) << log.text();
        if (type == 1) {
            for (const TighteningResultByStep* step : result.getTighteningResult()->getItsTighteningResultByStep())
                EXPECT_EQ(step->getItsTighteningStepResultBySpindle().getFirst()->getUiNbDigit(), 2u);
        } else {
            EXPECT_EQ(result.getLooseningResult()->getItsLooseningResultBySpindle().getFirst()->getUiNbDigit(), 2u);
        }
    }
}
} // namespace resultv60test
