// BTFrameResultV56: what the calibration divisor and the size of its records add to the V47 family (the rest runs
// over V45, V47 and V56 in ResultV45Test).
#include "BTCustomProtocolWriter.h"
#include "BTRecordWriter.h"
#include "BTResultWriterV45.h"
#include "BTSeedModel.h"
#include "BTSeedModelV45.h"
#include "LogCapture.h"

#include "results/LooseningResult.h"
#include "results/LooseningResultBySpindle.h"
#include "results/Result.h"
#include "results/TighteningResult.h"
#include "serialization/factory/SerializerFactory.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameResultV56.h"
#include "toolparams/RemovableAccessoryForBT.h"
#include "toolparams/ToolParameters.h"

#include <gtest/gtest.h>

#include <vector>

// (a namespace of its own: the unity build compiles this file with its neighbours)
namespace resultV56Tests {

namespace {
const int32_t kUnit = 2;
const int32_t kSpindle = 1;

class ResultV56 : public testing::Test {
protected:
    ResultV56() : tool(BTSeedModel::batteryTool())
    {
        if (ISerializerFactory::GetInstance() == nullptr) {
            static SerializerFactory serializers;
        }
    }
    int32_t decode(std::vector<uint8_t> f)
    {
        BTRecordWriter::seal(f);
        reading = tool;
        return codec.extract(result, RhpBinary(f.data(), uint32_t(f.size())), reading, kUnit, kSpindle, corrupted);
    }

    ToolParameters tool;
    ToolParameters reading;
    BTFrameResultV56 codec;
    Result result;
    int32_t corrupted = -1;
};
} // namespace

TEST_F(ResultV56, CalibrationIsTheNumeratorOverTheDivisorAndTheV47ValueWithoutOne)
{
    // A loosening with an accessory coefficient of 1 and gear ratio 1, raw torque 1000 at 130: the torque shows
    // the calibration the record gives (the tool's own is 1.25).
    const struct {
        uint32_t numerator, divisor;
        double calibration; // 0: the tool's own
    } cases[] = {
        {131072, 131072, 1.0}, {131072, 0, 2.0}, {131072, 65536, 2.0}, {65536, 262144, 0.25},
        {0, 0, 0.0},           {0, 7, 0.0},      {81920, 0, 0.0}, // 1.25: the tool's own, passed as 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.numerator << " / " << c.divisor);
        std::vector<uint8_t> f(146, 0);
        BTFieldCodec fields(f.data(), uint32_t(f.size()));
        fields.writeU16(34, 2);
        fields.writeU32(98, c.numerator);
        fields.writeU32(102, c.divisor);
        fields.writeU32(106, 65536); // rCalibrationValueCoeff 1.0
        fields.writeU32(114, 10000); // rGearRatio 1.0
        fields.writeU16(130, 1000);
        ASSERT_EQ(decode(f), 0);
        EXPECT_EQ(reading.getCalibrationValue(0), 1.25);
        const double torque = result.getLooseningResult()
                                  ->getItsLooseningResultBySpindle()
                                  .getFirst()
                                  ->getItsRunReverseReport()
                                  .getRTorque();
        EXPECT_EQ(torque, reading.getOSKATorque(1000, c.calibration));
        EXPECT_EQ(torque, 1000.0 * (c.calibration != 0.0 ? c.calibration : 1.25) / 1536.0);
    }
}

TEST_F(ResultV56, EveryDivisorRoundTripsThroughTheWriter)
{
    for (const uint32_t shift : {0u, 1u, 5u}) {
        for (const uint16_t type : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "shift " << shift << ", type " << type);
            BTSeedModelV45 maker(300 + shift, 56);
            const BTToolSide side = maker.toolSide();
            Result model;
            if (type == 1)
                maker.makeTightening(model, tool, side, kUnit, kSpindle, 10);
            else
                maker.makeLoosening(model, tool, side, kUnit, kSpindle);
            const RhpBinary frame = BTResultWriterV45(56).writeResult(model, tool, side, kSpindle, shift);
            reading = tool;
            ASSERT_EQ(codec.extract(result, frame, reading, kUnit, kSpindle, corrupted), 0);
            EXPECT_TRUE(result == model);
        }
    }
}

TEST_F(ResultV56, AFullTighteningOfTheLayoutsLargestSizeIsAcceptedAndRead)
{
    // The size check accepts every frame the layout holds: up to 1850 bytes, not only the 1846 of V47.
    const struct {
        uint32_t size;
        bool accepted;
    } sizes[] = {{0, false}, {1, true}, {1846, true}, {1847, true}, {1850, true}, {1851, false}};
    for (const auto& c : sizes)
        EXPECT_EQ(codec.checkSize(c.size), c.accepted) << c.size;

    // Ten steps, ten tight codes and a sub-frame of 512 bytes whose CRC lies at 1846 and 1847.
    BTSeedModelV45 maker(56, 56);
    const BTToolSide side = maker.toolSide();
    Result model;
    maker.makeTightening(model, tool, side, kUnit, kSpindle, 10);
    for (uint32_t i = 1; i <= 10; ++i)
        if (model.getItsTightCode(i) == nullptr)
            model.newItsTightCode(i)->setSCode("T");
    BTCustomProtocolWriter::makeProcessInfos(model, 56);
    std::vector<uint8_t> sub = BTCustomProtocolWriter::subFrameOf(model);
    ASSERT_GT(sub.size(), 22u);
    std::vector<uint8_t> object(sub.begin() + 20, sub.end() - 2);
    object.resize(512 - 22, 0); // the serialised object and zero bytes after it up to a sub-frame of 512
    sub = BTCustomProtocolWriter::subFrameAround(object);
    ASSERT_EQ(sub.size(), 512u);
    const RhpBinary frame = BTResultWriterV45(56).writeResult(model, tool, side, kSpindle, 3, sub);
    ASSERT_EQ(frame.getLength(), 1850u);
    ASSERT_TRUE(codec.checkSize(frame.getLength()));
    reading = tool;
    LogCapture log;
    const int32_t status = codec.extract(result, frame, reading, kUnit, kSpindle, corrupted);
    EXPECT_FALSE(log.contains("Incorrect CRC")) << log.text();
    EXPECT_FALSE(log.contains("Incorrect data size")) << log.text();
    EXPECT_EQ(status, 0) << log.text();
    EXPECT_EQ(result.getTighteningResult()->getTighteningResultByStepCount(), 10u);
    EXPECT_EQ(result.getNbTightCodes(), 10u);
    ASSERT_NE(result.getItsVWXMLProcessInfos(), nullptr);
    EXPECT_TRUE(*result.getItsVWXMLProcessInfos() == *model.getItsVWXMLProcessInfos());
}
} // namespace resultV56Tests
