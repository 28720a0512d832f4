// BTFrameResultV57 and BTFrameResultV60 (the same record, its tool-manager blocks 28 bytes longer) against records
// written by the battery tool's side (BTResultWriterV57) and patched by hand where a case needs a byte the writer
// would not write. Every test runs for both versions; the offsets named are V57's plus the shift of V60.
#include "BTCustomProtocolWriter.h"
#include "BTDecodedSteps.h"
#include "BTRecordBytes.h"
#include "BTResultWriterV57.h"
#include "BTSeedModel.h"
#include "BTSeedModelV57.h"
#include "LogCapture.h"
#include "LogLevelScope.h"
#include "ResultStatusBytes.h"
#include "TempDirectory.h"

#include "results/BatchIncrementResult.h"
#include "results/LooseningResult.h"
#include "results/LooseningResultBySpindle.h"
#include "results/Result.h"
#include "results/RunReverseReport.h"
#include "results/SpindleActionResult.h"
#include "results/SpindleActionTrend.h"
#include "results/TightCode.h"
#include "results/TighteningResult.h"
#include "results/TighteningResultBySpindle.h"
#include "results/TighteningResultByStep.h"
#include "results/TighteningStepResultBySpindle.h"
#include "results/VWXMLProcessInfos.h"
#include "serialization/factory/SerializerFactory.h"
#include "toolframes/BTCorruptedResultDump.h"
#include "toolframes/BTFrameEnvelope.h"
#include "toolframes/BTFrameResultV57.h"
#include "toolframes/BTFrameResultV60.h"
#include "toolframes/BTRawUnits.h"
#include "toolparams/ToolParameters.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace resultv57test {
namespace {
// The two numbers differ on purpose of the checks: a decoder that swapped unit and spindle would
// give station 2 where the tests expect 3.
const int32_t kUnit = 3;
const int32_t kSpindle = 2;

using Bytes = BTRecordBytes;

// A custom-protocol sub-frame of the given length (at least 22) around zero object bytes, its CRC spoilt on asking.
std::vector<uint8_t> subFrame(uint32_t length, uint16_t protocolType, bool goodCrc = true)
{
    // The sub-frame adds 22 bytes around the object, the last two of them its CRC. A length below
    // 22 would wrap in the unsigned subtraction and ask for a huge vector, so callers must stay at
    // 22 or more; 512 gives 490 object bytes.
    std::vector<uint8_t> s = BTCustomProtocolWriter::subFrameAround(std::vector<uint8_t>(length - 22), protocolType);
    // One changed bit in the last CRC byte is enough for a mismatch, while the length and the
    // protocol type stay valid, so that the refusal can only come from the CRC.
    if (!goodCrc)
        s[length - 1] ^= 0x01;
    return s;
}

// Fixture whose parameter is the record version. A test builds the bytes with one of the frame
// functions, patches them at offsets counted from library or stepAt(), and passes them to
// decode(), which leaves the outcome in result, reading and corrupted. The accessors below look
// into result, so their references and pointers belong to the latest decode and must not be kept
// across another one.
class ResultV57Family : public testing::TestWithParam<int32_t> {
protected:
    // Members are initialised in the order of their declaration, not of this list: side needs
    // seed, and library needs shift, so those pairs must stay declared in that order.
    ResultV57Family()
        : tool(BTSeedModel::batteryTool()),
          seed(57, GetParam()),
          side(seed.toolSide()),
          codec(GetParam() >= 60 ? std::unique_ptr<BTFrameResultV57>(new BTFrameResultV60)
                                 : std::unique_ptr<BTFrameResultV57>(new BTFrameResultV57)),
          shift(GetParam() >= 60 ? 28u : 0u),
          library(98 + shift),
          unit(GetParam() >= 60 ? "BTFrameResultV60.cpp" : "BTFrameResultV57.cpp")
    {
        // The process information of the custom-protocol sub-frames is written and read in the binary form.
        if (ISerializerFactory::GetInstance() == nullptr) {
            // Static, because the factory must outlive this constructor: a plain local would be
            // destroyed before the test body runs.
            static SerializerFactory serializers;
        }
    }

    // Writes against the unchanged tool and the fixture's own side, the same two that the models
    // are made with. Batch records pass no divisor and so are written with 0.
    std::vector<uint8_t> write(const Result& model, uint32_t divisor = 0) const
    {
        return Bytes::bytesOf(BTResultWriterV57(GetParam()).writeResult(model, tool, side, kSpindle, divisor));
    }
    std::vector<uint8_t> tighteningFrame(uint32_t stepCount)
    {
        Result model;
        seed.makeTightening(model, tool, side, kUnit, kSpindle, stepCount);
        return write(model, seed.getRawDivisor());
    }
    std::vector<uint8_t> looseningFrame()
    {
        Result model;
        seed.makeLoosening(model, tool, side, kUnit, kSpindle);
        return write(model, seed.getRawDivisor());
    }
    std::vector<uint8_t> batchFrame(uint16_t type)
    {
        Result model;
        seed.makeBatch(model, type, kUnit);
        return write(model);
    }
    // Frame offset of the first step record and of the step record i.
    uint32_t stepAt(uint32_t i) const { return library + 120 + 86 * i; }
    // extract() puts the record's accessory into the tool parameters it is given, so each decode
    // starts from a fresh copy of tool; otherwise one case's accessory would carry over into the
    // next. Afterwards reading holds the parameters that the expected values must be computed
    // with.
    int32_t decode(const RhpBinary& frame)
    {
        reading = tool;
        return codec->extract(result, frame, reading, kUnit, kSpindle, corrupted);
    }
    // Dereferences without a check: use it only after a decode that got as far as making a
    // tightening. A refused result type, for example, leaves no action result at all.
    const TighteningResult& tightening() const { return *result.getTighteningResult(); }
    std::vector<const TighteningStepResultBySpindle*> stepResults() const
    {
        return BTDecodedSteps::stepResults(tightening());
    }
    const TighteningResultBySpindle& bySpindle() const { return BTDecodedSteps::firstSpindle(tightening()); }
    // Start of a log line as the decoder writes it: a bracketed prefix, then the source name of
    // the version under test, so V60 must log under its own name and not under that of its base
    // class.
    OMString prefixed() const { return OMString("[TU:2]") + unit; }

    ToolParameters tool;
    ToolParameters reading;
    BTSeedModelV57 seed;
    BTToolSide side;
    std::unique_ptr<BTFrameResultV57> codec;
    uint32_t shift;
    // Frame offset of the calibration numerator, 98 in V57 and 126 in V60. The tests count from
    // here: divisor at +4, accessory coefficient at +8, step count at +30, first step record at
    // +120 (218 or 246). In a loosening the torque lies at +32 and the list of tight codes at +42.
    uint32_t library;
    const char* unit;
    Result result;
    // Starts at a value that the decoder is not expected to give, so that a 0 or 1 found later
    // shows that extract() has set it.
    int32_t corrupted = -1;
};
} // namespace

// Runs each test once per version and ends its name in V57 or V60, so a failure names the record
// layout at once.
INSTANTIATE_TEST_SUITE_P(Versions, ResultV57Family, testing::Values(57, 60),
                         [](const testing::TestParamInfo<int32_t>& info) { return "V" + std::to_string(info.param); });

TEST_P(ResultV57Family, EveryKindRoundTripsThroughTheWriterToAnEqualModel)
{
    const struct {
        uint16_t type;
        uint32_t steps;
    } cases[] = {{1, 1}, {1, 3}, {1, 10}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {8, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", steps " << c.steps);
        // Three seeds for each case vary the contents. The side must come from the same maker as
        // the model, as the accessory compared below is taken from it.
        for (uint32_t s = 0; s < 3; ++s) {
            BTSeedModelV57 maker(200 + s, GetParam());
            const BTToolSide recordSide = maker.toolSide();
            Result model;
            if (c.type == 1)
                maker.makeTightening(model, tool, recordSide, kUnit, kSpindle, c.steps);
            else if (c.type == 2)
                maker.makeLoosening(model, tool, recordSide, kUnit, kSpindle);
            else
                maker.makeBatch(model, c.type, kUnit);
            const RhpBinary frame
                = BTResultWriterV57(GetParam()).writeResult(model, tool, recordSide, kSpindle, maker.getRawDivisor());
            ASSERT_TRUE(codec->checkSize(frame.getLength()));

            // A copy for each record: extract() changes it, and the accessory and the angle unit
            // are read from it further down.
            ToolParameters toolOfCall(tool);
            // The same result object receives all the cases in turn, so anything left over from
            // the record before would break the equality with the model.
            ASSERT_EQ(codec->extract(result, frame, toolOfCall, kUnit, kSpindle, corrupted), 0);
            EXPECT_EQ(corrupted, 0);
            EXPECT_TRUE(result == model);
            EXPECT_EQ(result.getItsVWXMLProcessInfos() != nullptr, model.getItsVWXMLProcessInfos() != nullptr);
            EXPECT_EQ(result.getUiResultExtraNumber(), model.getUiResultExtraNumber());
            if (c.type == 1) {
                const std::vector<const TighteningStepResultBySpindle*> all = stepResults();
                ASSERT_EQ(all.size(), c.steps);
                // The reference step is the same position as the model's (first NOK step, else the last).
                const TighteningResultBySpindle& modelSpindle
                    = *model.getTighteningResult()->getItsTighteningResultBySpindle().getFirst();
                uint32_t referenceIndex = 0;
                for (const TighteningResultByStep* step : model.getTighteningResult()->getItsTighteningResultByStep()) {
                    if (step->getItsTighteningStepResultBySpindle().getFirst() == modelSpindle.getItsRefStepResult())
                        break;
                    ++referenceIndex;
                }
                // If no step of the model were its reference, the search would end at c.steps;
                // stopping here keeps the index into all within its bounds.
                ASSERT_LT(referenceIndex, c.steps);
                EXPECT_EQ(bySpindle().getItsRefStepResult(), all[referenceIndex]);
                EXPECT_EQ(tightening().findItsLastExecutedStepResultBySpindle(kSpindle), all.back());
                // The comparison reaches the values this record adds: one raw unit of gyroscope angle, or a
                // changed twelfth trend, makes the results differ.
                SpindleActionResult& first = const_cast<SpindleActionResult&>(all.front()->getItsSpindleActionResult());
                // The cast is allowed because result itself is not const. The change is not
                // undone, since the next round decodes into the same result again, so no check
                // that needs the decoded value may follow it.
                first.setRGyroAngle(first.getRGyroAngle() + static_cast<float>(toolOfCall.getOSKAAngle(1)));
                EXPECT_FALSE(result == model);
            }
            // Only the tightening and the loosening are checked for an accessory; it arrives in
            // the tool parameters, not in the result.
            if (c.type <= 2) {
                ASSERT_NE(toolOfCall.getItsRemovableAccessory(), nullptr);
                EXPECT_TRUE(*toolOfCall.getItsRemovableAccessory() == recordSide.accessory);
            }
        }
    }
}

// Fault mended: the size check of V57 refused records of 1847 to 1894 bytes that its own layout holds, so a
// tightening with every maximum at once could not be read. It now accepts every size the layout allows.
TEST_P(ResultV57Family, SizeCheckAcceptsEveryRecordTheLayoutAllowsAndAFullTighteningIsRead)
{
    // The V57 sum: 98 + 120 bytes up to the steps, 10 * 86 for the steps, 2 + 10 * 30 for the
    // list, 512 for the sub-frame and 2 for the record's CRC make 1894. V60 adds its 28 bytes:
    // 1922.
    const uint32_t largest = GetParam() >= 60 ? 1922 : 1894;
    const struct {
        uint32_t size;
        bool accepted;
    } cases[] = {{0, false}, {1, true}, {1846, true}, {1847, true}, {largest, true}, {largest + 1, false}};
    for (const auto& c : cases)
        EXPECT_EQ(codec->checkSize(c.size), c.accepted) << c.size;

    // Ten steps, ten tight codes of 30 characters and a 512-byte sub-frame: the largest record.
    std::vector<uint8_t> f = tighteningFrame(10);
    const uint32_t list = stepAt(10);
    // Cuts off all that the writer put behind the steps, so that the list, the sub-frame and the
    // CRC can be laid out by hand.
    f.resize(list);
    Bytes::put16(f, library + 30, 10);
    // This fills the count field with letters too, so the count has to be written after it.
    f.resize(list + 2 + 300, 'T');
    Bytes::put16(f, list, 10);
    const std::vector<uint8_t> protocol = subFrame(512, 3);
    f.insert(f.end(), protocol.begin(), protocol.end());
    // Room for the record's own CRC, which binaryOf() fills in unless it is told not to.
    f.resize(f.size() + 2);
    ASSERT_EQ(f.size(), largest);
    ASSERT_TRUE(codec->checkSize(static_cast<uint32_t>(f.size())));
    LogCapture log;
    // The sub-frame is reached at the very end of the record: its protocol type (3) is refused.
    EXPECT_EQ(decode(Bytes::binaryOf(f)), 7);
    EXPECT_TRUE(log.contains("|extractResultCustomProtocol|Incorrect ProtocolType, uiProtocolType=3")) << log.text();
    EXPECT_EQ(tightening().getTighteningResultByStepCount(), 10u);
    ASSERT_EQ(result.getNbTightCodes(), 10u);
    // The entries fill their 30 bytes and have no closing zero, so the code must end at the width
    // of the entry; one character more would come from the neighbouring field.
    EXPECT_EQ(result.getItsTightCode(10)->getSCode(), OMString(std::string(30, 'T').c_str()));
}

TEST_P(ResultV57Family, ListsAndSubFrameLieBehindTheStepsAndAnEmptyTighteningIsDumped)
{
    TempDirectory temp;
    const std::string folder = temp.path() + "/dumps";
    // The folder is set through a static function and so holds for the whole process, not just for
    // this test's codec.
    BTCorruptedResultDump::setFolder(OMString(folder.c_str()));
    for (const uint32_t steps : {0u, 3u}) {
        SCOPED_TRACE(steps);
        std::vector<uint8_t> f = tighteningFrame(steps);
        // 218 and 476 in V57, 246 and 504 in V60.
        const uint32_t list = (steps == 0 ? 218u : 476u) + shift;
        ASSERT_EQ(stepAt(steps), list);
        // Cutting first and growing afterwards is needed: resize() zeroes only the bytes it adds,
        // and a single call would leave the writer's old bytes in the list.
        f.resize(list);
        f.resize(list + 2 + 60, 0);
        Bytes::put16(f, list, 2);
        // Entry n starts at list + 2 + 30 * (n - 1), so the second one is at list + 32. The zero
        // behind each letter ends the code.
        f[list + 2] = 'A';
        f[list + 32] = 'B';
        const std::vector<uint8_t> protocol = subFrame(22, 1, false);
        f.insert(f.end(), protocol.begin(), protocol.end());
        f.resize(f.size() + 2);
        LogCapture log;
        // The sub-frame's wrong CRC is found after the rest of the result was decoded.
        EXPECT_EQ(decode(Bytes::binaryOf(f)), 9);
        EXPECT_TRUE(log.contains(std::string(unit) + "|L")) << log.text();
        EXPECT_TRUE(log.contains("|extractResultCustomProtocol|Incorrect CRC, uiCRC=")) << log.text();
        EXPECT_EQ(result.getItsTightCode(1)->getSCode(), OMString("A"));
        EXPECT_EQ(result.getItsTightCode(2)->getSCode(), OMString("B"));
        EXPECT_EQ(tightening().getTighteningResultByStepCount(), steps);
        // The flag is independent of the status: both records are refused with 9, but only the
        // tightening without steps counts as corrupted.
        EXPECT_EQ(corrupted, steps == 0 ? 1 : 0);
    }
    BTCorruptedResultDump::setFolder(OMString());
    std::vector<std::filesystem::path> dumps;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        dumps.push_back(entry.path());
    // Two records were refused and one file was written, so the dump follows the corrupted flag
    // and not the error status. Its name must be recognised as belonging to this unit.
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_TRUE(BTCorruptedResultDump::isDumpOf(OMString(dumps[0].filename().string().c_str()), kUnit));
}

TEST_P(ResultV57Family, ReferenceStepIsTheFirstNokStepOrTheLastWhenAllAreOk)
{
    // A report byte of 1 is OK, and 0 and 2 are both NOK. In {1, 0, 0} the first NOK step, index
    // 1, is taken and not the later one; in {2, 1, 1} the OK steps behind index 0 change nothing;
    // {1, 1, 1} falls back to index 2.
    const struct {
        uint8_t reports[3];
        uint32_t reference;
    } cases[] = {{{1, 0, 0}, 1}, {{1, 1, 1}, 2}, {{2, 1, 1}, 0}, {{1, 1, 0}, 2}};
    for (const auto& c : cases) {
        std::vector<uint8_t> f = tighteningFrame(3);
        for (uint32_t i = 0; i < 3; ++i)
            f[stepAt(i) + 10] = c.reports[i];
        ASSERT_EQ(decode(Bytes::binaryOf(f)), 0);
        const std::vector<const TighteningStepResultBySpindle*> all = stepResults();
        ASSERT_EQ(all.size(), 3u);
        EXPECT_EQ(bySpindle().getItsRefStepResult(), all[c.reference]) << c.reference;
        // The byte is mapped, not copied: 1 stays 1, and the 0 of the first case becomes -1.
        EXPECT_EQ(all[1]->getTighteningReportStatus(), c.reports[1] == 1 ? 1 : -1);
        EXPECT_EQ(tightening().findItsLastExecutedStepResultBySpindle(kSpindle), all[2]);
    }
}

TEST_P(ResultV57Family, ResultTypesOutsideTheKindsAreRefusedAfterTheHead)
{
    for (const uint16_t type : {0, 7, 9, 0xFFFF}) {
        std::vector<uint8_t> f = tighteningFrame(1);
        // The type lies at 34 in both versions, ahead of the bytes that V60 adds, so no shift is
        // applied. The two numbers written next lie before it and must still reach the result
        // although the type is refused.
        Bytes::put16(f, 34, type);
        Bytes::put32(f, 26, 0x01020304);
        Bytes::put32(f, 30, 42);
        LogCapture log;
        EXPECT_EQ(decode(Bytes::binaryOf(f)), 7);
        EXPECT_TRUE(
            log.contains((OMString::format("|extractResultBTData|Incorrect result type: %u", uint32_t(type))).c_str()))
            << log.text();
        // No action result of any kind may be made for an unknown type, so code that handles a
        // status of 7 must expect null here.
        EXPECT_EQ(result.getItsActionResult(), nullptr);
        EXPECT_EQ(result.getUiIdRes(), 0x01020304u);
        EXPECT_EQ(result.getUiResultExtraNumber(), 42u);
        EXPECT_EQ(result.getUiIdTightStation(), uint32_t(kUnit));
    }
}

TEST_P(ResultV57Family, StatusBytesMapToTheModelsValuesAndUnknownOnesAreLogged)
{
    // Each row gives the batch byte, the general byte, the two values expected and the log text,
    // if any. An unknown batch byte gives -1 and is logged as a signed number, so 0xFF appears as
    // -1. For the general status 0xFF is a known value, -1, and stays silent, whereas the unknown
    // 2 gives -2.
    const ResultStatusBytes::Case cases[] = {
        {4, 0, 4, 0, nullptr},
        {3, 1, 3, 1, nullptr},
        {2, 0xFF, 2, -1, nullptr},
        {5, 0, -1, 0, "|extractBatchStatus|Incorrect batch status=5"},
        {0xFF, 1, -1, 1, "|extractBatchStatus|Incorrect batch status=-1"},
        {1, 2, 1, -2, "|extractGeneralStatus|Incorrect general status=2"},
    };
    // The statuses of the tightening's block (88) and of the batch's (72).
    for (const uint32_t at : {88u, 72u}) {
        // Both offsets are used unshifted for V57 and V60. Each case gets a newly built record, so
        // no patched byte reaches the next one.
        for (const auto& c : cases)
            ResultStatusBytes::expect(
                at == 88 ? tighteningFrame(1) : batchFrame(5), at, c,
                [&](const RhpBinary& record) { return decode(record); }, result);
    }
}

TEST_P(ResultV57Family, OnlyABatchIncrementReadsThePsetGuidAndCycle)
{
    for (const uint16_t type : {3, 4}) {
        std::vector<uint8_t> f = batchFrame(type);
        // Both types get the same bytes, so a difference in the outcome can only come from the
        // type.
        Bytes::put32(f, 52, 0xCAFEF00D);
        Bytes::put16(f, 70, 77);
        ASSERT_EQ(decode(Bytes::binaryOf(f)), 0);
        const BatchIncrementResult* increment = result.getBatchIncrementResult();
        // Type 4 also decodes with 0, but it makes no batch increment, so the two patched fields
        // have nowhere to go.
        EXPECT_EQ(increment != nullptr, type == 3);
        if (increment != nullptr) {
            EXPECT_EQ(increment->getItsUid_PsetPar()->getPart1(), 0xCAFEF00Du);
            EXPECT_EQ(increment->getUiCycleId(), 77u);
        }
    }
}

TEST_P(ResultV57Family, CalibrationDividesAndDecidesTheSignednessOfMeanAndMinimumTorques)
{
    // The accessory's coefficient 1.0; the tool's own calibration is 1.25 (raw 81920 in 16.16).
    const struct {
        // The calibration is numerator / divisor, with 65536 in place of a zero divisor: 98304 /
        // 65536 = 1.5 and 98304 / 131072 = 0.75. 163840 / 131072 is 1.25, the same as the tool's
        // own, and therefore counts as 0.0, just as a zero numerator does.
        uint32_t numerator, divisor;
        double calibration; // 0: the tool's own
    } cases[] = {{98304, 0, 1.5}, {98304, 131072, 0.75}, {163840, 131072, 0.0}, {81920, 0, 0.0}, {0, 0, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.numerator << " / " << c.divisor);
        std::vector<uint8_t> f = tighteningFrame(1);
        Bytes::put32(f, library, c.numerator);
        Bytes::put32(f, library + 4, c.divisor);
        Bytes::put32(f, library + 8, 65536);
        const uint32_t record = stepAt(0);
        // Mean, minimum and maximum torque lie at +55, +57 and +59, the step's torque at +33. All
        // four get their top bit set, because only then do a signed and an unsigned reading
        // differ: 0xFFFF is -1 or 65535, 0x8000 is -32768 or 32768.
        Bytes::put16(f, record + 55, 0xFFFF);
        Bytes::put16(f, record + 57, 0x8000);
        Bytes::put16(f, record + 59, 0xFFFF);
        Bytes::put16(f, record + 33, 0xFFFF);
        ASSERT_EQ(decode(Bytes::binaryOf(f)), 0);
        const SpindleActionResult& s = stepResults()[0]->getItsSpindleActionResult();
        // With the tool's own calibration the mean and the minimum are signed; with one from the
        // record they are unsigned. The maximum is unsigned and the step's torque signed in both
        // cases.
        const bool own = c.calibration == 0.0;
        EXPECT_FLOAT_EQ(s.getRMeanTorque(), float(reading.getOSKATorque(own ? -1 : 65535, c.calibration)));
        EXPECT_FLOAT_EQ(s.getRMinTorque(), float(reading.getOSKATorque(own ? -32768 : 32768, c.calibration)));
        EXPECT_FLOAT_EQ(s.getRMaxTorque(), float(reading.getOSKATorque(65535, c.calibration)));
        EXPECT_FLOAT_EQ(s.getRTorque(), float(reading.getOSKATorque(-1, c.calibration)));
        // Guards the expectations above: a decoder that ignored the record's calibration would
        // give the same maximum as the tool's own 1.25.
        if (!own) {
            EXPECT_NE(s.getRMaxTorque(), float(reading.getOSKATorque(65535, 0.0)));
        }
    }
    // The loosening's torque is always unsigned, with the same calibration.
    std::vector<uint8_t> f = looseningFrame();
    // The loosening has its calibration at the same three offsets as the tightening; here it is
    // 98304 / 131072 = 0.75.
    Bytes::put32(f, library, 98304);
    Bytes::put32(f, library + 4, 131072);
    Bytes::put32(f, library + 8, 65536);
    Bytes::put16(f, library + 32, 0xFFFF);
    ASSERT_EQ(decode(Bytes::binaryOf(f)), 0);
    const RunReverseReport& report
        = result.getLooseningResult()->getItsLooseningResultBySpindle().getFirst()->getItsRunReverseReport();
    EXPECT_DOUBLE_EQ(report.getRTorque(), reading.getOSKATorque(65535, 0.75));
}

TEST_P(ResultV57Family, StepBytesBeyondTheTablesAreLoggedOrStopTheDecoding)
{
    {
        std::vector<uint8_t> f = tighteningFrame(2);
        const uint32_t record = stepAt(1);
        // The gyroscope angle at +70 is a signed 32-bit number: 0xFFFFF000 is -4096 raw units. The
        // trend in the record's last byte, +85, is passed on as it stands, while the unknown
        // result type at +61 becomes -1 with a log line. None of the three stops the decoding.
        Bytes::put32(f, record + 70, 0xFFFFF000);
        f[record + 85] = 0x7F;
        f[record + 61] = 9;
        LogCapture log;
        ASSERT_EQ(decode(Bytes::binaryOf(f)), 0);
        const SpindleActionResult& s = stepResults()[1]->getItsSpindleActionResult();
        EXPECT_FLOAT_EQ(s.getRGyroAngle(), float(reading.getOSKAAngle(-4096)));
        EXPECT_EQ(s.getItsSpindleActionTrend().getTEnumGyroscopeAngleTrend(), 127);
        EXPECT_EQ(s.getTEnumResultType(), -1);
        EXPECT_TRUE(log.contains(std::string(prefixed().c_str()) + "|L")) << log.text();
        EXPECT_TRUE(log.contains("|extractTighteningBTStepResult|resultType unknown=9")) << log.text();
    }
    for (const uint32_t type : {13u, 17u, 0xFFFFFFFFu}) {
        std::vector<uint8_t> f = tighteningFrame(3);
        const uint32_t record = stepAt(1);
        // An unknown step type, unlike an unknown result type, ends the decoding with 7. The stop
        // source at +9 is set to a marker value to show that it is not taken over any more.
        Bytes::put32(f, record + 5, type);
        f[record + 9] = 0x21;
        LogCapture log;
        EXPECT_EQ(decode(Bytes::binaryOf(f)), 7);
        EXPECT_TRUE(
            log.contains((OMString::format("|extractTighteningBTStepResult|stepType unknown=%u", type)).c_str()))
            << log.text();
        // The second step has its values but no stop source; there is no third.
        const std::vector<const TighteningStepResultBySpindle*> all = stepResults();
        ASSERT_EQ(all.size(), 2u);
        EXPECT_NE(all[1]->getItsSpindleActionResult().getTEnumStopSource(), 0x21);
    }
}

TEST_P(ResultV57Family, CustomProtocolSubFramesOfEveryLengthGiveTheirStatus)
{
    // The length field decides first: 0 means no sub-frame, 600 is more than the layout's 512 and
    // is passed over without a message, and 21 is below the smallest frame and gives 8. Only the
    // records with 22 bytes get as far as the protocol type and the object.
    const struct {
        uint32_t length;
        uint16_t protocolType;
        int32_t status;
        const char* message;
    } cases[] = {
        {0, 1, 0, nullptr},
        {21, 1, 8, "|extractResultCustomProtocol|Incorrect data size (MIN) uiDataSize=21<22"},
        {600, 1, 0, nullptr},
        {22, 2, 7, "|extractResultCustomProtocol|Incorrect ProtocolType, uiProtocolType=2"},
        // An object that cannot be read is refused, not passed as success.
        {22, 1, 7, "|extractResultCustomProtocol|Incorrect VWXMLProcessInfos, unserialize failed"},
    };
    for (const bool loosening : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.length << (loosening ? " loosening" : " tightening"));
            std::vector<uint8_t> f = loosening ? looseningFrame() : tighteningFrame(2);
            const uint32_t list = loosening ? library + 42 : stepAt(2);
            // Drops the writer's tail; the two zero bytes added next are a list of tight codes
            // with a count of 0.
            f.resize(list);
            f.resize(list + 2, 0);
            // subFrame() cannot make fewer than 22 bytes, so the short cases use plain zero bytes,
            // and the 600 case is built with 512, the most that the record can hold.
            std::vector<uint8_t> protocol = c.length >= 22 ? subFrame(std::min<uint32_t>(c.length, 512), c.protocolType)
                                                           : std::vector<uint8_t>(24);
            // Overwrites the declared length after the sub-frame's CRC was made. For 22 the value
            // is the same, so the CRC still fits and the refusal comes from the type or the
            // object.
            Bytes::put16(protocol, 0, c.length);
            f.insert(f.end(), protocol.begin(), protocol.end());
            f.resize(f.size() + 2);
            LogCapture log;
            EXPECT_EQ(decode(Bytes::binaryOf(f)), c.status);
            if (c.message != nullptr) {
                EXPECT_TRUE(log.contains(c.message)) << log.text();
            }
            // The object is made before it is filled, so after a failed unserialize it stays in
            // the result: its presence does not mean success, only the status tells.
            EXPECT_EQ(result.getItsVWXMLProcessInfos() != nullptr, c.protocolType == 1 && c.status == 7);
        }
    }
}

TEST_P(ResultV57Family, EmptyEntriesOfTheTightCodeListMakeNoTightCode)
{
    for (const uint16_t kind : {1, 2, 6}) {
        std::vector<uint8_t> f = kind == 1 ? tighteningFrame(1) : kind == 2 ? looseningFrame() : batchFrame(kind);
        // The list lies behind the steps, behind the loosening's block, or at 80 (V57) and 108
        // (V60) in a batch record.
        const uint32_t list = kind == 1 ? stepAt(1) : kind == 2 ? library + 42 : 80 + shift;
        f.resize(list);
        f.resize(list + 2 + 90 + 2, 0);
        Bytes::put16(f, list, 3);
        f[list + 2] = 'X';
        f[list + 33] = 'Y'; // the second entry starts with a zero byte
        f[list + 62] = 'Z';
        ASSERT_EQ(decode(Bytes::binaryOf(f)), 0);
        // Codes keep their position in the list as their index, counted from 1. Here two codes
        // exist, at 1 and 3, so a loop from 1 to getNbTightCodes() would miss the last one.
        EXPECT_EQ(result.getNbTightCodes(), 2u);
        ASSERT_NE(result.getItsTightCode(1), nullptr);
        EXPECT_EQ(result.getItsTightCode(2), nullptr);
        ASSERT_NE(result.getItsTightCode(3), nullptr);
        EXPECT_EQ(result.getItsTightCode(3)->getSCode(), OMString("Z"));
    }
}

// Fault mended (every version): step counts and list counts from the record steered the reads past it. A step
// count above ten is refused before any step is made; a longer list is read as ten entries, and the sub-frame is
// looked for behind the tenth; a duplicate step record is refused instead of being decoded into nothing.
TEST_P(ResultV57Family, CountsAndIdsFromTheRecordCannotSteerTheDecoderAstray)
{
    // 11 is the first count over the limit. 0x8000 and 0xFFFF would be negative if read as signed
    // 16-bit numbers and would slip under a check of the upper bound alone.
    for (const uint32_t count : {11u, 0x8000u, 0xFFFFu}) {
        std::vector<uint8_t> f = tighteningFrame(10);
        Bytes::put16(f, library + 30, count);
        LogCapture log;
        EXPECT_EQ(decode(Bytes::binaryOf(f)), 8);
        EXPECT_TRUE(log.contains(
            (OMString::format("|extractResultTightLibTighteningResult|Incorrect step count, uiNbStep=%u", count))
                .c_str()))
            << log.text();
        EXPECT_EQ(tightening().getTighteningResultByStepCount(), 0u);
    }
    {
        // A list count of 65535 in the largest record: ten entries are read, the sub-frame is taken behind them.
        std::vector<uint8_t> f = tighteningFrame(10);
        const uint32_t list = stepAt(10);
        f.resize(list);
        f.resize(list + 2 + 300, 'Q');
        // Taken literally, 65535 entries of 30 bytes would put the sub-frame nearly two million
        // bytes behind the list. The protocol type 9 in the log shows that it was found at list +
        // 302 instead.
        Bytes::put16(f, list, 0xFFFF);
        const std::vector<uint8_t> protocol = subFrame(22, 9);
        f.insert(f.end(), protocol.begin(), protocol.end());
        f.resize(f.size() + 2);
        LogCapture log;
        EXPECT_EQ(decode(Bytes::binaryOf(f)), 7);
        EXPECT_TRUE(log.contains("uiProtocolType=9")) << log.text();
        EXPECT_EQ(result.getNbTightCodes(), 10u);
    }
    {
        std::vector<uint8_t> f = tighteningFrame(3);
        // The step id is the 32-bit number at +1. The second record repeats the id of the first,
        // so the message names index 1, counted from 0; the first step stays in the result and the
        // third is not reached.
        Bytes::put32(f, stepAt(0) + 1, 1);
        Bytes::put32(f, stepAt(1) + 1, 1);
        LogCapture log;
        EXPECT_EQ(decode(Bytes::binaryOf(f)), 7);
        EXPECT_TRUE(log.contains("|extractResultTightLibTighteningResult|Duplicate step record, index=1, stepId=1"))
            << log.text();
        EXPECT_EQ(tightening().getTighteningResultByStepCount(), 1u);
    }
}

TEST_P(ResultV57Family, EnvelopeRefusalsLeaveTheResultAndUseTheBracketedCrcWording)
{
    std::vector<uint8_t> f = tighteningFrame(2);
    // The record's CRC is its last two bytes and covers all the bytes before them, so the changed
    // byte at 40 makes the computed value differ from the stored one.
    const uint32_t stored = Bytes::get16(f, static_cast<uint32_t>(f.size()) - 2);
    f[40] ^= 0x55;
    const uint16_t computed = BTFrameEnvelope::crcOf(f.data(), static_cast<uint32_t>(f.size()) - 2);
    // A marker from before the call: it survives only if the envelope is checked before the result
    // is reset.
    result.setUiIdAP(4711);
    {
        LogCapture log;
        // The false keeps the stored CRC; sealing the record again would hide the changed byte.
        EXPECT_EQ(decode(Bytes::binaryOf(f, false)), 9);
        EXPECT_TRUE(log.contains(std::string(unit) + "|L")) << log.text();
        EXPECT_TRUE(
            log.contains((OMString::format("|extract|Incorrect CRC=%u (Recalculated=%u)", stored, computed)).c_str()))
            << log.text();
    }
    EXPECT_EQ(result.getUiIdAP(), 4711u);
    EXPECT_EQ(corrupted, 0);
    EXPECT_EQ(decode(RhpBinary(f.data(), 3)), 8);
    // Bytes after the declared length are not checked.
    f = tighteningFrame(2);
    f.resize(f.size() + 40, 0xEE);
    EXPECT_EQ(decode(Bytes::binaryOf(f, false)), 0);
}

TEST_P(ResultV57Family, HostileRecordsGiveAStatusAndNeverReadOutside)
{
    LogLevelScope quiet(Loggable::CRITICAL);
    // A fixed seed gives the same sequence of numbers on each run, so a failing round can be
    // repeated.
    std::mt19937 random(5760);
    const std::vector<uint8_t> models[] = {tighteningFrame(10), looseningFrame(), batchFrame(8)};
    for (uint32_t round = 0; round < 600; ++round) {
        // Three models against a cycle of four treatments: each model meets each treatment once in
        // 12 rounds, 50 times in all.
        std::vector<uint8_t> f = models[round % 3];
        const uint32_t flips = 1 + random() % 12;
        for (uint32_t i = 0; i < flips; ++i)
            f[random() % f.size()] = static_cast<uint8_t>(random());
        // Cut, resealed, or kept as mutated.
        if (round % 4 == 1)
            f.resize(4 + random() % f.size());
        // Three rounds of four are sealed after the change, so that the damaged bytes pass the CRC
        // check and reach the decoding itself. The cut rounds end up 4 bytes long at the least and
        // at most 3 bytes longer than the model.
        const RhpBinary frame = Bytes::binaryOf(f, round % 4 != 3);
        const int32_t status = decode(frame);
        EXPECT_TRUE(status == 0 || status == 7 || status == 8 || status == 9) << status;
    }
    // The operations read their blocks at the offsets given: fields that end before a block are refused with 8,
    // nothing read outside them.
    const std::vector<uint8_t> full = models[0];
    // Each length ends inside a different part: before everything, in the manager's block, twice
    // in the library block, and 50 bytes into the first step record of 86.
    for (const uint32_t length : {0u, 40u, library + 20, library + 100, stepAt(0) + 50}) {
        SCOPED_TRACE(length);
        // The codec is told a shorter length while the bytes behind it do exist, so a read beyond
        // the end would pass unnoticed by the memory; the status of 8 has to come from the codec's
        // own length check.
        const BTFieldCodec cut(full.data(), length);
        result.resetToDefault();
        // extract() is bypassed here, so the tightening that the operations fill must be made by
        // hand.
        result.newItsActionResult(1);
        reading = tool;
        int32_t flag = 0;
        const int32_t manager = codec->extractResultBTMngrTightening(result, cut, 34, reading, kSpindle);
        // The block starts at 34 and needs the bytes up to 84, so 0 and 40 are refused and the
        // lengths from library + 20 on are enough.
        EXPECT_EQ(manager, length < 84 ? 8 : 0);
        EXPECT_EQ(codec->extractResultTightLibTighteningResult(result, cut, library, reading, kSpindle, flag), 8);
        SpindleActionResult step;
        EXPECT_EQ(codec->extractTighteningBTStepResult(step, cut, stepAt(0), BTRawUnits(reading, 0.0), kSpindle), 8);
        EXPECT_EQ(codec->extractResultBTMngrBatch(result, cut, 34, reading), length < 52 ? 8 : 0);
    }
}
} // namespace resultv57test
