// BTFrameResultV32 against records written by the battery tool's side (BTRecordWriter) and patched by hand where a
// case needs a byte the writer would not write.
#include "BTRecordBytes.h"
#include "BTRecordWriter.h"
#include "BTSeedModel.h"
#include "LogCapture.h"
#include "LogLevelScope.h"
#include "ResultStatusBytes.h"
#include "TempDirectory.h"

#include "results/BatchResetNokCounter.h"
#include "results/LedState.h"
#include "results/LooseningResult.h"
#include "results/Result.h"
#include "results/SpindleActionResult.h"
#include "results/TightCode.h"
#include "results/TighteningResult.h"
#include "results/TighteningResultBySpindle.h"
#include "results/TighteningResultByStep.h"
#include "results/TighteningStepResultBySpindle.h"
#include "toolframes/BTCorruptedResultDump.h"
#include "toolframes/BTFrameResultV32.h"
#include "toolparams/ToolParameters.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <vector>

namespace {
// Checks that the version 32 codec turns the bytes of a result record into the right Result, or
// into the right status and log message. A test makes a model from a seed, has the writer turn it
// into bytes, patches fields at fixed offsets where needed and passes the record to the codec.
// Within a test the decodes fill one shared Result, so each must also replace what the one before
// left there. The offsets belong to this layout: result type at 26, step count at 236, step
// records of 78 bytes from 318 and a CRC in the last two bytes.
const int32_t kUnit = 3;
const int32_t kSpindle = 2;

using Bytes = BTRecordBytes;

// googletest builds a new fixture for every test, so nothing decoded in one test reaches the next.
// Within a test, result and corrupted carry over from one decode to the next.
class ResultV32 : public testing::Test {
protected:
    ResultV32() : tool(BTSeedModel::batteryTool()), seed(52, 32), side(seed.toolSide()) {}

    // A tightening record of the seed with stepCount steps, as bytes to patch.
    std::vector<uint8_t> tighteningFrame(uint32_t stepCount)
    {
        // The model lives only for this call; the caller gets plain bytes. A patch makes their CRC
        // stale, so patched bytes go through binaryOf before they are decoded.
        Result model;
        seed.makeTightening(model, tool, side, kUnit, kSpindle, stepCount);
        return Bytes::bytesOf(BTRecordWriter(32).writeResult(model, tool, side, kSpindle));
    }
    int32_t decode(const RhpBinary& frame)
    {
        // The codec installs the record's accessory in the parameters it is given. A fresh copy
        // for each decode keeps tool without one, so no decode can pass because of an accessory
        // left by an earlier record. A test that has to look at the accessory calls extract itself
        // with its own copy.
        ToolParameters reading(tool);
        return codec.extract(result, frame, reading, kUnit, kSpindle, corrupted);
    }
    // Needs a decode that got as far as making the tightening result. Refusals because of the step
    // count or a step record do get that far, so tests may call this after a status of 7 or 8 from
    // those.
    const TighteningResult& tightening() const { return *result.getTighteningResult(); }
    // Copies the step pointers into a vector so that tests can index them by position. The steps
    // still belong to result, so the list has to be taken again after another decode.
    std::vector<const TighteningResultByStep*> steps() const
    {
        std::vector<const TighteningResultByStep*> all;
        for (const TighteningResultByStep* step : tightening().getItsTighteningResultByStep())
            all.push_back(step);
        return all;
    }
    // Takes the first spindle entry of the step, since a record describes a single spindle. The
    // step must already have that entry.
    const SpindleActionResult& actionOf(const TighteningResultByStep* step) const
    {
        return step->getItsTighteningStepResultBySpindle().getFirst()->getItsSpindleActionResult();
    }

    ToolParameters tool;
    // Must stay declared before side, because members are initialised in declaration order and
    // side is made by calling seed.toolSide().
    BTSeedModel seed;
    BTToolSide side;
    BTFrameResultV32 codec;
    Result result;
    // Starts at a value the tests never expect, so a 0 or 1 found later was written by the codec.
    int32_t corrupted = -1;
};
} // namespace

TEST_F(ResultV32, EveryKindRoundTripsThroughTheWriterToAnEqualModel)
{
    // Type 1 is a tightening, 2 a loosening and 3 to 6 are batches, which have no steps. Ten steps
    // is the full frame: 318 + 10 x 78 + 2 CRC bytes = 1100.
    const struct {
        uint16_t type;
        uint32_t steps;
    } cases[] = {{1, 1}, {1, 4}, {1, 10}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", steps " << c.steps);
        for (uint32_t s = 0; s < 3; ++s) {
            // Each seed brings its own tool side, so the accessory and calibration change from
            // record to record instead of being those of the fixture.
            BTSeedModel maker(100 + s, 32);
            const BTToolSide recordSide = maker.toolSide();
            Result model;
            if (c.type == 1)
                maker.makeTightening(model, tool, recordSide, kUnit, kSpindle, c.steps);
            else if (c.type == 2)
                maker.makeLoosening(model, tool, recordSide, kUnit, kSpindle);
            else
                maker.makeBatch(model, c.type, kUnit);
            const RhpBinary frame = BTRecordWriter(32).writeResult(model, tool, recordSide, kSpindle);
            ASSERT_TRUE(codec.checkSize(frame.getLength()));

            ToolParameters reading(tool);
            // Decodes into the fixture's result without clearing it. The equality below therefore
            // also shows that a loosening or batch leaves nothing of the tightening decoded before
            // it.
            ASSERT_EQ(codec.extract(result, frame, reading, kUnit, kSpindle, corrupted), 0);
            EXPECT_EQ(corrupted, 0);
            EXPECT_TRUE(result == model);
            if (c.type == 1) {
                const TighteningResultBySpindle* bySpindle = tightening().getItsTighteningResultBySpindle().getFirst();
                const std::vector<const TighteningResultByStep*> all = steps();
                ASSERT_EQ(all.size(), c.steps);
                for (const TighteningResultByStep* step : all)
                    EXPECT_TRUE(step->getBIsExecuted());
                // With every step executed, the last step record must serve both as the spindle's
                // reference step and as its last executed step. Both are compared by address, so
                // an equal copy would not do.
                const TighteningStepResultBySpindle* last
                    = all.back()->getItsTighteningStepResultBySpindle().getFirst();
                EXPECT_EQ(bySpindle->getItsRefStepResult(), last);
                EXPECT_EQ(tightening().findItsLastExecutedStepResultBySpindle(kSpindle), last);
                EXPECT_EQ(result.findItsLedState(kSpindle)->getBFourthLedState(),
                          model.findItsLedState(kSpindle)->getBFourthLedState());
                // The comparison reaches the step values: one raw unit of angle makes the results differ.
                SpindleActionResult& first = const_cast<SpindleActionResult&>(actionOf(all.front()));
                // Changes the decoded step in place through the const_cast. One raw unit is
                // converted with the parameters the decode used, which makes it the smallest angle
                // difference a record can express.
                first.setRAngle(first.getRAngle() + static_cast<float>(reading.getOSKAAngle(1)));
                EXPECT_FALSE(result == model);
            }
            // The record's accessory stays installed in the caller's tool parameters (batches carry none).
            if (c.type <= 2) {
                ASSERT_NE(reading.getItsRemovableAccessory(), nullptr);
                EXPECT_TRUE(*reading.getItsRemovableAccessory() == recordSide.accessory);
            }
        }
    }
}

TEST_F(ResultV32, ResultTypesOutsideTheKindsAreRefusedWithTheirMessage)
{
    // The valid types 1 to 6 are bracketed by 0 and 7. Type 8 is refused here too, but it leaves a
    // NOK-counter object and an action result behind, which the last two checks of the loop pin
    // down.
    const struct {
        uint16_t type;
        bool holdsNokCounter;
    } cases[] = {{0, false}, {7, false}, {8, true}, {0xFFFF, false}};
    for (const auto& c : cases) {
        std::vector<uint8_t> f = tighteningFrame(1);
        Bytes::put16(f, 26, c.type);
        // Made anew for each type, so a message logged for an earlier type cannot satisfy the
        // checks of this one.
        LogCapture log;
        EXPECT_EQ(decode(Bytes::binaryOf(f)), 7);
        EXPECT_TRUE(log.contains(OMString::format("BTFrameResultV32.cpp|L").c_str()));
        // The type is logged as a signed 16-bit value: 0xFFFF appears as tResultType=-1, not
        // 65535.
        EXPECT_TRUE(log.contains(
            OMString::format("|extractResultBTData|Incorrect result type, tResultType=%d", int32_t(int16_t(c.type)))
                .c_str()))
            << log.text();
        EXPECT_EQ(result.getBatchResetNokCounter() != nullptr, c.holdsNokCounter);
        EXPECT_EQ(result.getItsActionResult() != nullptr, c.holdsNokCounter);
    }
}

TEST_F(ResultV32, StatusBytesMapToTheModelsValuesAndUnknownOnesAreLogged)
{
    // Batch statuses 0 to 3 are kept and an unknown one becomes -1. For the general status the
    // byte 0xFF is itself a valid -1 and logs nothing, so unknown ones become -2 instead. Both
    // bytes are logged as signed numbers: 0xFF gives -1 and 0x80 gives -128.
    const ResultStatusBytes::Case cases[] = {
        {0, 0, 0, 0, nullptr},
        {3, 1, 3, 1, nullptr},
        {2, 0xFF, 2, -1, nullptr},
        {4, 0, -1, 0, "|extractBatchStatus|Incorrect batch status=4"},
        {0xFF, 1, -1, 1, "|extractBatchStatus|Incorrect batch status=-1"},
        {1, 2, 1, -2, "|extractGeneralStatus|Incorrect general status=2"},
        {1, 0x80, 1, -2, "|extractGeneralStatus|Incorrect general status=-128"},
    };
    // The tightening's block and the batch's block (statuses at 200 and 46).
    for (const uint32_t at : {200u, 46u}) {
        for (const auto& c : cases) {
            std::vector<uint8_t> f;
            if (at == 200) {
                f = tighteningFrame(1);
            } else {
                // A batch record has no tightening block, so its status pair sits at 46, inside
                // the batch block. Type 3 stands for the batch kinds here.
                Result model;
                seed.makeBatch(model, 3, kUnit);
                f = Bytes::bytesOf(BTRecordWriter(32).writeResult(model, tool, side, kSpindle));
            }
            // The helper takes the record by value and reads result after calling the lambda, so
            // result must be the very object that decode fills. A fatal failure inside the helper
            // ends only that call, and the loop goes on with the next case.
            ResultStatusBytes::expect(
                f, at, c, [&](const RhpBinary& record) { return decode(record); }, result);
        }
    }
}

TEST_F(ResultV32, BatchRecordIsCompleteAfterItsCountersAndReadsNothingBeyond)
{
    Result model;
    seed.makeBatch(model, 5, kUnit);
    std::vector<uint8_t> shortest = Bytes::bytesOf(BTRecordWriter(32).writeResult(model, tool, side, kSpindle));
    // 54 bytes of head and batch fields, then the two CRC bytes.
    ASSERT_EQ(shortest.size(), 56u);
    ASSERT_EQ(decode(Bytes::binaryOf(shortest)), 0);
    EXPECT_TRUE(result == model);

    // The same record in a full-size frame whose tightening-library block is garbage decodes the same, and
    // installs no accessory.
    std::vector<uint8_t> full(shortest.begin(), shortest.end() - 2);
    // The old CRC was left off in the copy above, so the filler starts right after the counters at
    // byte 54. Any field read from there on would come out as 0xA5 bytes and show up as a
    // difference or as an installed accessory.
    full.resize(1100, 0xA5);
    // Calls extract directly instead of decode, because the accessory check below needs to see the
    // parameters afterwards.
    ToolParameters reading(tool);
    ASSERT_EQ(codec.extract(result, Bytes::binaryOf(full), reading, kUnit, kSpindle, corrupted), 0);
    EXPECT_TRUE(result == model);
    EXPECT_EQ(reading.getItsRemovableAccessory(), nullptr);
}

TEST_F(ResultV32, LedWordAndTightCodeTexts)
{
    // The four lamps use the low four bits. 0x0005 sets bits 0 and 2 and lights green and red,
    // leaving yellow and the fourth dark; 0x0010 sets bit 4, which lights nothing.
    const struct {
        uint16_t word;
        bool green, yellow, red, fourth;
    } leds[] = {
        {0x000F, true, true, true, true}, {0x0010, false, false, false, false}, {0x0005, true, false, true, false}};
    for (const auto& c : leds) {
        std::vector<uint8_t> f = tighteningFrame(1);
        Bytes::put16(f, 208, c.word);
        ASSERT_EQ(decode(Bytes::binaryOf(f)), 0);
        const LedState* led = result.findItsLedState(kSpindle);
        ASSERT_NE(led, nullptr);
        EXPECT_EQ(led->getBGreenLedState(), c.green);
        EXPECT_EQ(led->getBYellowLedState(), c.yellow);
        EXPECT_EQ(led->getBRedLedState(), c.red);
        EXPECT_EQ(led->getBFourthLedState(), c.fourth);
    }
    // Text 1 of 30 non-zero bytes, text 2 all zero, text 3 cut at its first zero byte, text 4 one character.
    std::vector<uint8_t> f = tighteningFrame(1);
    // The four texts are fields of 30 bytes from 76 to 195, starting at 76, 106, 136 and 166.
    // Clearing them first removes the seed's texts, so only the bytes set below count.
    std::fill(f.begin() + 76, f.begin() + 196, 0);
    // Fills the first field to its last byte, leaving no zero to end it. The decoder has to stop
    // at 30 characters by itself.
    std::fill(f.begin() + 76, f.begin() + 106, 'X');
    const char third[] = "AB\0CD";
    // Copies five bytes, including the zero in the middle, so that C and D stand after the end of
    // the text and must be dropped.
    std::copy(third, third + 5, f.begin() + 136);
    f[166] = 'Z';
    ASSERT_EQ(decode(Bytes::binaryOf(f)), 0);
    // The empty second field makes no tight code, yet the later ones keep their field numbers:
    // three codes, numbered 1, 3 and 4.
    ASSERT_EQ(result.getNbTightCodes(), 3u);
    EXPECT_EQ(result.getItsTightCode(1)->getSCode(), OMString(std::string(30, 'X').c_str()));
    EXPECT_EQ(result.getItsTightCode(2), nullptr);
    EXPECT_EQ(result.getItsTightCode(3)->getSCode(), OMString("AB"));
    EXPECT_EQ(result.getItsTightCode(4)->getSCode(), OMString("Z"));
}

TEST_F(ResultV32, TighteningWithoutStepsIsMarkedCorruptedAndDumpedOnce)
{
    TempDirectory temp;
    const std::string folder = temp.path() + "/dumps";
    BTCorruptedResultDump::setFolder(OMString(folder.c_str()));
    // Built once, so both rounds decode identical bytes. The second round must mark the result
    // corrupted again but add no second dump.
    const RhpBinary frame = Bytes::binaryOf(tighteningFrame(0));
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(decode(frame), 0);
        EXPECT_EQ(corrupted, 1);
        // A record without steps still decodes with status 0 and still gets its spindle entry;
        // what is missing shows in corrupted and in the step count of 0.
        ASSERT_EQ(tightening().getItsTighteningResultBySpindle().getCount(), 1u);
        EXPECT_EQ(tightening().getTighteningResultByStepCount(), 0u);
    }
    // The folder is set through a static call and so is not tied to this fixture. It is changed
    // back before the dumps are read, so that later tests do not write into this directory.
    BTCorruptedResultDump::setFolder(OMString());
    std::vector<std::filesystem::path> dumps;
    // The test never creates the folder itself. The iterator throws if it does not exist, so
    // reaching the checks also shows that it was made.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        dumps.push_back(entry.path());
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_TRUE(BTCorruptedResultDump::isDumpOf(OMString(dumps[0].filename().string().c_str()), kUnit));
    // The dump holds the whole frame as hexadecimal text, two characters for each byte.
    EXPECT_EQ(TempDirectory::readBytes(dumps[0].string()), std::string(frame.toHexString().c_str()));
    EXPECT_EQ(TempDirectory::readBytes(dumps[0].string()).size(), 2u * frame.getLength());
}

TEST_F(ResultV32, StepTypesMapToControlAndStrategyAndUnknownOnesStopTheDecoding)
{
    // Control and strategy by step type, for types 0 to 16. Types 0 and 14 to 16 are accepted with
    // -1 for both. The row of type 13 is not compared, and types 17 and 18 have no row: all three
    // take the refusal branch, so the table is not indexed past its end.
    const int32_t expected[17][2] = {{-1, -1}, {7, 7}, {7, 6}, {6, 3}, {6, 4}, {0, 0},   {1, 0},   {2, 0},  {3, 0},
                                     {4, 0},   {5, 0}, {0, 1}, {1, 1}, {0, 0}, {-1, -1}, {-1, -1}, {-1, -1}};
    for (uint32_t type = 0; type <= 18; ++type) {
        SCOPED_TRACE(type);
        std::vector<uint8_t> f = tighteningFrame(3);
        // The third step record starts at 318 + 156 = 474. Patching the last of three steps leaves
        // two complete ones before it to check after a refusal.
        const uint32_t third = 318 + 2 * 78;
        Bytes::put32(f, third + 5, type);
        f[third + 9] = 5; // stop source
        f[third + 61] = 2; // result type
        f[third + 68] = 1; // first trend
        LogCapture log;
        const int32_t status = decode(Bytes::binaryOf(f));
        const std::vector<const TighteningResultByStep*> all = steps();
        ASSERT_EQ(all.size(), 3u);
        const SpindleActionResult& s = actionOf(all[2]);
        // Holds for refused types as well: the result type is stored before the step type is
        // looked up, while control, strategy, stop source and trends come after it.
        EXPECT_EQ(s.getTEnumResultType(), 2);
        if (type == 13 || type > 16) {
            EXPECT_EQ(status, 7);
            EXPECT_TRUE(
                log.contains(OMString::format("|extractTighteningBTStepResult|stepType unknown=%u", type).c_str()))
                << log.text();
            // The step before is complete and linked; this one has no control, strategy, stop source nor trends.
            EXPECT_EQ(tightening().findItsLastExecutedStepResultBySpindle(kSpindle),
                      all[1]->getItsTighteningStepResultBySpindle().getFirst());
            EXPECT_EQ(s.getTEnumStepControl(), SpindleActionResult().getTEnumStepControl());
            EXPECT_EQ(s.getTEnumStopSource(), SpindleActionResult().getTEnumStopSource());
            EXPECT_EQ(s.getItsSpindleActionTrend().getTEnum2ndPartAngle1Trend(),
                      SpindleActionTrend().getTEnum2ndPartAngle1Trend());
        } else {
            EXPECT_EQ(status, 0);
            EXPECT_EQ(s.getTEnumStepControl(), expected[type][0]);
            EXPECT_EQ(s.getTEnumStepStrategy(), expected[type][1]);
            EXPECT_EQ(s.getTEnumStopSource(), 5);
            EXPECT_EQ(s.getItsSpindleActionTrend().getTEnum2ndPartAngle1Trend(), 1);
        }
    }
}

TEST_F(ResultV32, StepIdsRawValuesAndCalibration)
{
    std::vector<uint8_t> f = tighteningFrame(2);
    // Ids 4 and 9 are neither consecutive nor start at 1. The execution index follows the id and
    // not the position of the record.
    Bytes::put32(f, 318 + 1, 4);
    Bytes::put32(f, 318 + 78 + 1, 9);
    Bytes::put16(f, 318 + 33, 0xFFFF); // raw torque, unsigned in this version
    f[318 + 61] = 5; // an unknown result type is logged and kept as -1
    f[318 + 10] = 2; // a step report other than 1 is -1
    LogCapture log;
    ASSERT_EQ(decode(Bytes::binaryOf(f)), 0);
    EXPECT_TRUE(log.contains("|extractTighteningBTStepResult|resultType unknown=5")) << log.text();
    EXPECT_TRUE(log.contains("[TU:2]BTFrameResultV32.cpp|L")) << log.text();
    const std::vector<const TighteningResultByStep*> all = steps();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->getIIdStep(), 4);
    EXPECT_EQ(all[0]->getUiExecIndex(), 4u);
    EXPECT_EQ(all[1]->getIIdStep(), 9);
    EXPECT_EQ(all[1]->getUiExecIndex(), 9u);
    const TighteningStepResultBySpindle* second = all[1]->getItsTighteningStepResultBySpindle().getFirst();
    EXPECT_EQ(tightening().getItsTighteningResultBySpindle().getFirst()->getItsRefStepResult(), second);
    EXPECT_EQ(tightening().findItsLastExecutedStepResultBySpindle(kSpindle), second);
    const TighteningStepResultBySpindle* first = all[0]->getItsTighteningStepResultBySpindle().getFirst();
    EXPECT_EQ(first->getTighteningReportStatus(), -1);
    EXPECT_EQ(first->getItsSpindleActionResult().getTEnumResultType(), -1);

    // The expected torque needs the accessory installed as the decode does it, because the
    // conversion depends on its gear ratio.
    ToolParameters installed(tool);
    installed.setItsRemovableAccessory(side.accessory);
    // The factor is 1/65536: the raw calibration is a fixed-point number with 16 fraction bits.
    const double frameCalibration = side.rawCalibration * side.accessory.getRCalibrationValueCoeff()
                                    * 0.0000152587890625;
    EXPECT_EQ(first->getItsSpindleActionResult().getRTorque(),
              static_cast<float>(installed.getOSKATorque(65535, frameCalibration)));

    // With an accessory coefficient of 1 and the tool's calibration 1.25: a frame calibration of 1.25 (raw
    // 81920) is the tool's own and gives the torques of a frame calibration of 0; 2.5 gives twice them.
    Bytes::put32(f, 214, 0x00010000);
    std::vector<float> torques;
    for (const uint32_t raw : {81920u, 0u, 163840u}) {
        Bytes::put32(f, 210, raw);
        ASSERT_EQ(decode(Bytes::binaryOf(f)), 0);
        // The steps are fetched again after each decode, and the torque is copied out before the
        // next one refills result.
        torques.push_back(actionOf(steps()[0]).getRTorque());
    }
    EXPECT_EQ(torques[0], torques[1]);
    // Exact comparison works because doubling a binary floating-point number changes only its
    // exponent.
    EXPECT_EQ(torques[2], 2.0f * torques[1]);
    EXPECT_EQ(torques[1], static_cast<float>(65535 * 1.25 * side.accessory.getRGearRatio() / 1536.0));
}

TEST_F(ResultV32, CountsAndIdsFromTheRecordCannotSteerTheDecoderAstray)
{
    // Eleven steps would lie beyond the 1100-byte frame: refused before any step is made.
    std::vector<uint8_t> f = tighteningFrame(10);
    // Eleven steps would end at 318 + 11 x 78 = 1176. The tightening result exists after the
    // refusal, but with no steps in it.
    Bytes::put16(f, 236, 11);
    LogCapture log;
    EXPECT_EQ(decode(Bytes::binaryOf(f)), 8);
    EXPECT_TRUE(log.contains("|extractResultTightLibTightening|Incorrect step count, uiNbStep=11")) << log.text();
    EXPECT_EQ(tightening().getTighteningResultByStepCount(), 0u);
    Bytes::put16(f, 236, 0xFFFF);
    EXPECT_EQ(decode(Bytes::binaryOf(f)), 8);

    // Two records with the step id 1: the second's entry (index 1, id 1) exists already, and is refused with 7.
    std::vector<uint8_t> twice = tighteningFrame(3);
    Bytes::put32(twice, 318 + 1, 1);
    Bytes::put32(twice, 318 + 78 + 1, 1);
    LogCapture duplicate;
    EXPECT_EQ(decode(Bytes::binaryOf(twice)), 7);
    EXPECT_TRUE(duplicate.contains("|extractResultTightLibTightening|Duplicate step record, index=1, stepId=1"))
        << duplicate.text();
    // The first record of id 1 was stored before the duplicate was met, and it stays. The third
    // record is not reached.
    EXPECT_EQ(tightening().getTighteningResultByStepCount(), 1u);

    // A short record whose second step record lies beyond its end (but for the CRC bytes it starts with) reads
    // the rest of that record as zeros, inside the work area.
    std::vector<uint8_t> cut = tighteningFrame(2);
    // Leaves the first step whole and two bytes, the CRC, where the second step would start at
    // 396.
    cut.resize(318 + 78 + 2);
    Bytes::put16(cut, 236, 2);
    // The second step's id is read from 397 to 400: one CRC byte, then three zeros. Such a number
    // cannot be 7, so the two ids never clash whatever the CRC is. Its step type reads as 0, which
    // is accepted.
    Bytes::put32(cut, 318 + 1, 7);
    EXPECT_EQ(decode(Bytes::binaryOf(cut)), 0);
    ASSERT_EQ(steps().size(), 2u);
    EXPECT_EQ(actionOf(steps()[1]).getRAngle(), 0.0f);
}

TEST_F(ResultV32, EnvelopeRefusalsLeaveTheResultUntouchedAndSizesAreChecked)
{
    EXPECT_FALSE(codec.checkSize(0));
    EXPECT_TRUE(codec.checkSize(1));
    EXPECT_TRUE(codec.checkSize(1100));
    EXPECT_FALSE(codec.checkSize(1101));

    Result model;
    seed.makeLoosening(model, tool, side, kUnit, kSpindle);
    // Filled with a result of another kind than the record, so a decoder that wrote anything
    // before checking the CRC would break the equality below.
    result = model;
    std::vector<uint8_t> f = tighteningFrame(1);
    f.back() ^= 1;
    LogCapture log;
    // The false keeps the damaged CRC; with the default the record would be sealed again and
    // decode normally. Note that corrupted is set to 0 even on this refusal.
    EXPECT_EQ(decode(Bytes::binaryOf(f, false)), 9);
    EXPECT_TRUE(log.contains("BTFrameResultV32.cpp|L")) << log.text();
    EXPECT_TRUE(log.contains("|extract|Incorrect CRC, uiCRC=")) << log.text();
    EXPECT_TRUE(result == model);
    EXPECT_EQ(corrupted, 0);
}

TEST_F(ResultV32, HostileRecordsGiveAStatusAndNeverReadOutsideTheRecord)
{
    // Sound envelopes around random payloads, mutated and cut records of every kind: each decode ends with one
    // of the statuses (never a crash, and under the sanitizers never a read outside the buffers).
    std::mt19937 random(5232);
    std::vector<std::vector<uint8_t>> originals = {tighteningFrame(10), tighteningFrame(3)};
    Result model;
    seed.makeLoosening(model, tool, side, kUnit, kSpindle);
    originals.push_back(Bytes::bytesOf(BTRecordWriter(32).writeResult(model, tool, side, kSpindle)));
    LogLevelScope quiet(Loggable::CRITICAL);
    for (int round = 0; round < 300; ++round) {
        std::vector<uint8_t> f = originals[round % originals.size()];
        // As there are three originals, these rounds always start from the ten-step record, and
        // the random payload has the full 1100 bytes. Adding an original changes that pairing.
        if (round % 3 == 0) {
            for (auto& byte : f)
                byte = uint8_t(random());
            if (f.size() > 27)
                f[27] = uint8_t(1 + random() % 2); // mostly tightenings and loosenings
        } else {
            for (int i = 0; i < 8; ++i)
                f[random() % f.size()] = uint8_t(random());
        }
        if (round % 5 == 0)
            f.resize(4 + random() % f.size());
        const int32_t status = decode(Bytes::binaryOf(f));
        EXPECT_TRUE(status == 0 || status == 7 || status == 8) << status;
        // The declared length beyond the buffer, and a buffer longer than the largest frame.
        std::vector<uint8_t> longer = f;
        longer.resize(1500, 0x5A);
        // Made without binaryOf, so the CRC may no longer fit and 9 joins the accepted statuses.
        const int32_t padded = decode(RhpBinary(longer.data(), uint32_t(longer.size())));
        EXPECT_TRUE(padded == 0 || padded == 7 || padded == 8 || padded == 9) << padded;
    }
}
