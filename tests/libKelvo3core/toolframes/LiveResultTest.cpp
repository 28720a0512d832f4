// The live result (a 26-byte summary of the tightening the tool has just run) decoded into a Result, and the
// record that erases it in the tool.
#include "LogCapture.h"
#include "base/RhpBinary.h"
#include "results/Result.h"
#include "results/SpindleActionResult.h"
#include "results/SpindleActionTrend.h"
#include "results/TighteningResult.h"
#include "results/TighteningResultBySpindle.h"
#include "results/TighteningResultByStep.h"
#include "results/TighteningStepResultBySpindle.h"
#include "toolframes/BTFrameLiveResultV42.h"
#include "toolparams/ToolParameters.h"
#include "utilities/TimeValue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace liveresulttest {

// Unit and spindle differ, so a codec that swapped them would fail the checks.
constexpr int32_t kUnit = 3;
constexpr int32_t kSpindle = 2;

// The BCD clock image at offset 4: 2026-05-17 13:45:30.
const uint8_t kDate[8] = {0x30, 0x45, 0x13, 0x01, 0x17, 0x05, 0x26, 0x00};

// The defaults describe a tightening (type 2) with an accepted general status, so each test sets
// just the fields it is about.
struct LiveRecord {
    uint8_t type = 2;
    uint8_t generalStatus = 1;
    int8_t torqueTrend = 0;
    int8_t angleTrend = 0;
    uint32_t torque = 0;
    uint32_t angle = 0;
    uint16_t current = 0;

    // The record is always built at its full 26 bytes and then cut or padded with zeros to the
    // asked size. Size 25 therefore loses the low byte of the current, and 27 gains one zero byte.
    RhpBinary bytes(uint32_t size = 26) const
    {
        std::vector<uint8_t> b(26, 0);
        b[0] = 0xA5; // not read
        for (int i = 0; i < 8; ++i)
            b[4 + i] = kDate[i];
        b[12] = type;
        b[13] = generalStatus;
        b[14] = static_cast<uint8_t>(torqueTrend);
        b[15] = static_cast<uint8_t>(angleTrend);
        for (int i = 0; i < 4; ++i) {
            // Most significant byte first: a torque of 12345 (0x3039) becomes 00 00 30 39.
            b[16 + i] = static_cast<uint8_t>(torque >> (24 - 8 * i));
            b[20 + i] = static_cast<uint8_t>(angle >> (24 - 8 * i));
        }
        b[24] = static_cast<uint8_t>(current >> 8);
        b[25] = static_cast<uint8_t>(current);
        b.resize(size, 0);
        return RhpBinary(b.data(), static_cast<uint32_t>(b.size()));
    }
};

// The expected time goes through the same BCD conversion, so comparing with it shows that the
// codec takes the right eight bytes, not that the conversion itself is right.
TimeValue expectedDate()
{
    TimeValue time;
    time.setFromBCD(kDate, true);
    return time;
}

// A Result that already holds an earlier read, so that a reset or its absence shows.
void fillEarlierRead(Result& result)
{
    // Identifier 77, station 9 and cycle 5 differ from what a decode stores (0, the unit and 0),
    // so each tells an old Result from a reset one.
    result.setUiIdRes(77);
    result.setUiIdTightStation(9);
    result.setTenumGeneralStatus(1);
    result.newItsTighteningResult()->setUiCycleId(5);
}

// Each test gets a new Result, but the rounds of a loop inside one test share it. That is why the
// loops fill in an earlier read again before each extract.
class LiveResultTest : public testing::Test {
protected:
    BTFrameLiveResultV42 codec;
    ToolParameters tool;
    Result result;
};

TEST_F(LiveResultTest, TighteningGivesOneStepOnTheSpindleWithItsValuesAndStopSource)
{
    struct Case {
        uint8_t generalStatus;
        int32_t expectedStatus;
        int32_t stopSource;
    };
    // General status 1 becomes report 1 with stop source 6; 2, 3 and 4 all become -1 with stop
    // source 21.
    const Case cases[] = {{1, 1, 6}, {2, -1, 21}, {3, -1, 21}, {4, -1, 21}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.generalStatus));
        LiveRecord record;
        record.generalStatus = c.generalStatus;
        // Opposite signs reveal swapped trends, and -1 is written as 0xFF, so it also needs a
        // signed read.
        record.torqueTrend = -1;
        record.angleTrend = 1;
        record.torque = 12345;
        record.angle = 900;
        record.current = 250;
        fillEarlierRead(result);

        // A failure has to stop the test here, since the checks below follow pointers that exist
        // only after a successful extract.
        ASSERT_EQ(codec.extract(result, record.bytes(), tool, kUnit, kSpindle), 0);

        EXPECT_EQ(result.getUiIdRes(), 0u);
        EXPECT_EQ(result.getUiIdTightStation(), static_cast<uint32_t>(kUnit));
        EXPECT_EQ(result.getIEvolutiveTUId(), kUnit);
        EXPECT_EQ(result.getTenumGeneralStatus(), c.expectedStatus);
        EXPECT_EQ(result.getTimeEnd().getTime(), expectedDate().getTime());
        // The record carries a single date, which is stored as the end; the beginning stays at
        // zero.
        EXPECT_EQ(result.getTimeBegining().getTime(), 0);
        TighteningResult* tightening = result.getTighteningResult();
        ASSERT_NE(tightening, nullptr);
        // The earlier cycle 5 must not survive, whether the tightening is reset or replaced.
        EXPECT_EQ(tightening->getUiCycleId(), 0u);
        EXPECT_TRUE(tightening->getBIsCycleStartTorqueReached());

        ASSERT_EQ(tightening->getItsTighteningResultByStep().getCount(), 1u);
        TighteningResultByStep* step = tightening->getItsTighteningResultByStep().getFirst();
        // The step takes the spindle number as its identifier, here 2, although it is the only
        // step and its execution index is 1.
        EXPECT_EQ(step->getIIdStep(), kSpindle);
        EXPECT_EQ(step->getUiExecIndex(), 1u);
        ASSERT_EQ(step->getItsTighteningStepResultBySpindle().getCount(), 1u);
        TighteningStepResultBySpindle* stepResult = step->getItsTighteningStepResultBySpindle().getFirst();
        EXPECT_EQ(stepResult->getISpindleID(), kSpindle);
        EXPECT_EQ(stepResult->getTighteningReportStatus(), c.expectedStatus);
        const SpindleActionResult& values = stepResult->getItsSpindleActionResult();
        // Torque is divided by 1000, angle by 10 and current by 100: 12345, 900 and 250 give
        // 12.345, 90 and 2.5. The values are floats, so they are compared within float rounding.
        EXPECT_FLOAT_EQ(values.getRTorque(), 12.345f);
        EXPECT_FLOAT_EQ(values.getRAngle(), 90.0f);
        EXPECT_FLOAT_EQ(values.getRCurrent(), 2.5f);
        EXPECT_EQ(values.getTEnumStopSource(), c.stopSource);
        EXPECT_EQ(values.getItsSpindleActionTrend().getTEnumTorqueTrend(), -1);
        EXPECT_EQ(values.getItsSpindleActionTrend().getTEnumAngleTrend(), 1);

        ASSERT_EQ(tightening->getItsTighteningResultBySpindle().getCount(), 1u);
        TighteningResultBySpindle* spindle = tightening->getItsTighteningResultBySpindle().getFirst();
        EXPECT_EQ(spindle->getUiSpindleID(), static_cast<uint32_t>(kSpindle));
        EXPECT_EQ(spindle->getTReport(), c.expectedStatus);
        EXPECT_EQ(spindle->getTStopSource(), c.stopSource);
        // The spindle summary must point to the very step result held in the step list, not to a
        // copy with equal values.
        EXPECT_EQ(spindle->getItsRefStepResult(), stepResult);
        ASSERT_EQ(tightening->getLastExecutedStepResultCount(), 1u);
        // The link back to the owning tightening has to be set as well, so that code holding just
        // the step result can reach it.
        EXPECT_EQ(stepResult->getItsTighteningResult(), tightening);
    }
}

// The raw values are plain unsigned divisions: the largest raw values stay positive.
TEST_F(LiveResultTest, RawValuesAreUnsignedDivisions)
{
    LiveRecord record;
    // Read as signed 32-bit values, this torque would be -1 and the angle below would be negative
    // too; the 16-bit current would also be -1.
    record.torque = 0xFFFFFFFFu;
    record.angle = 0x80000000u;
    record.current = 0xFFFF;
    ASSERT_EQ(codec.extract(result, record.bytes(), tool, kUnit, kSpindle), 0);
    // The chain does not check its pointers; it relies on the successful extract above having made
    // one step with one spindle result.
    const SpindleActionResult& values = result.getTighteningResult()
                                            ->getItsTighteningResultByStep()
                                            .getFirst()
                                            ->getItsTighteningStepResultBySpindle()
                                            .getFirst()
                                            ->getItsSpindleActionResult();
    // The division is done in double and narrowed once, because a float cannot hold 4294967295
    // exactly.
    EXPECT_FLOAT_EQ(values.getRTorque(), static_cast<float>(4294967295.0 / 1000.0));
    EXPECT_FLOAT_EQ(values.getRAngle(), static_cast<float>(2147483648.0 / 10.0));
    EXPECT_FLOAT_EQ(values.getRCurrent(), 655.35f);
}

// Any other non-zero type stores only the head: unit, general status and date, no action result.
TEST_F(LiveResultTest, OtherTypesStoreTheHeadOnly)
{
    // 1 and 3 are the neighbours of the tightening type 2, and 255 is the largest value of the
    // byte.
    for (uint8_t type : {1, 3, 255}) {
        SCOPED_TRACE(static_cast<int>(type));
        LiveRecord record;
        record.type = type;
        record.generalStatus = 2;
        record.torque = 12345;
        fillEarlierRead(result);
        ASSERT_EQ(codec.extract(result, record.bytes(), tool, kUnit, kSpindle), 0);
        // The earlier read had a tightening result, so null shows that the reset removed it and
        // that the torque in the record created no new one.
        EXPECT_EQ(result.getItsActionResult(), nullptr);
        EXPECT_EQ(result.getUiIdRes(), 0u);
        EXPECT_EQ(result.getUiIdTightStation(), static_cast<uint32_t>(kUnit));
        EXPECT_EQ(result.getTenumGeneralStatus(), -1);
        EXPECT_EQ(result.getTimeEnd().getTime(), expectedDate().getTime());
    }
}

// A wrong length (8) or a record without a live result (7) leaves the Result as it was.
TEST_F(LiveResultTest, WrongLengthAndNoLiveResultLeaveTheResultUntouched)
{
    struct Case {
        uint32_t size;
        uint8_t type;
        int32_t status;
        std::string text;
    };
    // The wrong lengths keep type 2 and the last case keeps the right length, so each case has one
    // reason to be refused.
    const Case cases[] = {
        {25, 2, 8, "Data size is not the expected one, aBuffer.getSize()=25"},
        {27, 2, 8, "Data size is not the expected one, aBuffer.getSize()=27"},
        {0, 2, 8, "Data size is not the expected one, aBuffer.getSize()=0"},
        {26, 0, 7, "Error unableto extract, result type set to None"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LiveRecord record;
        record.type = c.type;
        fillEarlierRead(result);
        LogCapture log;
        EXPECT_EQ(codec.extract(result, record.bytes(c.size), tool, kUnit, kSpindle), c.status);
        // There is no unit prefix in the file field here, unlike the refusal of an unknown general
        // status. The match stops at the L, so what follows it may change freely.
        EXPECT_TRUE(log.contains("ERROR | BTFrameLiveResultV42.cpp|L"));
        // The closing newline makes the whole message match, not just its beginning.
        EXPECT_TRUE(log.contains("|extract|" + c.text + "\n")) << log.text();
        EXPECT_EQ(result.getUiIdRes(), 77u);
        EXPECT_EQ(result.getUiIdTightStation(), 9u);
        ASSERT_NE(result.getTighteningResult(), nullptr);
        EXPECT_EQ(result.getTighteningResult()->getUiCycleId(), 5u);
    }
}

// An unknown general status is refused with 7 after the Result was reset; the unit prefixes the file field.
TEST_F(LiveResultTest, UnknownGeneralStatusIsRefusedAfterTheReset)
{
    // 0 and 5 lie just outside the accepted range of 1 to 4.
    for (uint8_t status : {0, 5, 200}) {
        SCOPED_TRACE(static_cast<int>(status));
        LiveRecord record;
        record.generalStatus = status;
        fillEarlierRead(result);
        LogCapture log;
        // Status 7 alone does not tell a caller whether the Result is intact: type 0 leaves it as
        // it was, while an unknown general status has already reset it.
        EXPECT_EQ(codec.extract(result, record.bytes(), tool, kUnit, kSpindle), 7);
        EXPECT_TRUE(log.contains("ERROR | [TU:3]BTFrameLiveResultV42.cpp|L")) << log.text();
        EXPECT_TRUE(log.contains("|extract|cannot convert general status:" + std::to_string(status) + "\n"));
        EXPECT_EQ(result.getUiIdRes(), 0u);
        EXPECT_EQ(result.getItsActionResult(), nullptr);
        // The unit is stored before the general status is converted and the date after it, so a
        // refusal leaves the unit set, with status and date at zero.
        EXPECT_EQ(result.getUiIdTightStation(), static_cast<uint32_t>(kUnit));
        EXPECT_EQ(result.getTenumGeneralStatus(), 0);
        EXPECT_EQ(result.getTimeEnd().getTime(), 0);
    }
}

TEST_F(LiveResultTest, EraseRecordIsTwentySixZeroBytesAppended)
{
    LiveRecord record;
    // A read with a non-zero torque comes first, so the zeros expected below also show that
    // nothing from it reaches the erase record.
    record.torque = 999;
    ASSERT_EQ(codec.extract(result, record.bytes(), tool, kUnit, kSpindle), 0);
    // The buffer starts with one byte of its own: it must stay in front, giving 1 + 26 = 27 bytes.
    const uint8_t head[] = {0x42};
    RhpBinary buffer(head, 1);
    EXPECT_TRUE(codec.buildEraseLiveResult(buffer));
    std::vector<uint8_t> expected(27, 0);
    expected[0] = 0x42;
    EXPECT_EQ(std::vector<uint8_t>(buffer.getData(), buffer.getData() + buffer.getLength()), expected);
}

} // namespace liveresulttest
