// BTFrameResultV45, V47 and V56 (one family: V47 is V45 with another loosening block, V56 is V47 with a wider
// calibration head) against records written by the battery tool's side (BTResultWriterV45) and patched by hand
// where a case needs a byte the writer would not write. What holds for the three runs over all of them; the
// calibration divisor and the size of V56 are in ResultV56Test.
#include "BTDecodedSteps.h"
#include "BTRecordBytes.h"
#include "BTRecordWriter.h"
#include "BTResultWriterV45.h"
#include "BTSeedModel.h"
#include "BTSeedModelV45.h"
#include "LogCapture.h"
#include "ResultStatusBytes.h"
#include "TempDirectory.h"

#include "results/BatchIncrementResult.h"
#include "results/LooseningResult.h"
#include "results/LooseningResultBySpindle.h"
#include "results/Result.h"
#include "results/SpindleActionResult.h"
#include "results/TightCode.h"
#include "results/TighteningResult.h"
#include "results/TighteningResultBySpindle.h"
#include "results/TighteningResultByStep.h"
#include "results/TighteningStepResultBySpindle.h"
#include "serialization/factory/SerializerFactory.h"
#include "toolframes/BTCorruptedResultDump.h"
#include "toolframes/BTFrameEnvelope.h"
#include "toolframes/BTFrameResultV45.h"
#include "toolframes/BTFrameResultV47.h"
#include "toolframes/BTFrameResultV56.h"
#include "toolparams/ToolParameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// (a namespace of its own: the unity build compiles this file with its neighbours)
namespace resultV45Tests {

namespace {
using Bytes = BTRecordBytes;
const int32_t kUnit = 4;
const int32_t kSpindle = 3;

// A custom-protocol sub-frame of length s (at least 4) with the protocol type and a sound CRC unless told.
std::vector<uint8_t> subFrameOf(uint32_t s, uint16_t protocolType, bool soundCrc = true)
{
    std::vector<uint8_t> sub(s, 0x5A);
    Bytes::put16(sub, 0, s);
    if (s >= 20)
        Bytes::put16(sub, 18, protocolType);
    const uint16_t crc = BTFrameEnvelope::crcOf(sub.data(), s - 2);
    Bytes::put16(sub, s - 2, soundCrc ? crc : crc ^ 0x0101);
    return sub;
}

std::unique_ptr<BTFrameResultV45> codecOf(int32_t version)
{
    if (version == 56)
        return std::make_unique<BTFrameResultV56>();
    if (version == 47)
        return std::make_unique<BTFrameResultV47>();
    return std::make_unique<BTFrameResultV45>();
}

class ResultV45Family : public testing::TestWithParam<int32_t> {
protected:
    ResultV45Family()
        : version(GetParam()),
          codec(codecOf(version)),
          tool(BTSeedModel::batteryTool()),
          seed(45, version),
          side(seed.toolSide())
    {
        if (ISerializerFactory::GetInstance() == nullptr) {
            static SerializerFactory serializers;
        }
    }

    // Frame offsets that the wider calibration head of V56 moves.
    uint32_t library(uint32_t v45Offset) const { return version == 56 ? v45Offset + 4 : v45Offset; }
    uint32_t firstStep() const { return library(210); }

    std::vector<uint8_t> tighteningFrame(uint32_t stepCount, const std::vector<uint8_t>& subFrame = {})
    {
        Result model;
        seed.makeTightening(model, tool, side, kUnit, kSpindle, stepCount);
        return Bytes::bytesOf(BTResultWriterV45(version).writeResult(model, tool, side, kSpindle, 0, subFrame));
    }
    int32_t decode(const RhpBinary& frame)
    {
        reading = tool;
        return codec->extract(result, frame, reading, kUnit, kSpindle, corrupted);
    }
    const TighteningResult& tightening() const { return *result.getTighteningResult(); }
    std::vector<const TighteningStepResultBySpindle*> stepResults() const
    {
        return BTDecodedSteps::stepResults(tightening());
    }
    const TighteningResultBySpindle& bySpindle() const { return BTDecodedSteps::firstSpindle(tightening()); }

    int32_t version;
    std::unique_ptr<BTFrameResultV45> codec;
    ToolParameters tool;
    BTSeedModelV45 seed;
    BTToolSide side;
    ToolParameters reading;
    Result result;
    int32_t corrupted = -1;
};
} // namespace

INSTANTIATE_TEST_SUITE_P(Versions, ResultV45Family, testing::Values(45, 47, 56),
                         [](const testing::TestParamInfo<int32_t>& info) { return "V" + std::to_string(info.param); });

TEST_P(ResultV45Family, EveryKindRoundTripsThroughTheWriterToAnEqualModel)
{
    const struct {
        uint16_t type;
        uint32_t steps;
    } cases[] = {{1, 1}, {1, 4}, {1, 10}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {8, 0}};
    uint32_t withProcessInfos = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", steps " << c.steps);
        for (uint32_t s = 0; s < 3; ++s) {
            BTSeedModelV45 maker(200 + s, version);
            const BTToolSide recordSide = maker.toolSide();
            Result model;
            if (c.type == 1)
                maker.makeTightening(model, tool, recordSide, kUnit, kSpindle, c.steps);
            else if (c.type == 2)
                maker.makeLoosening(model, tool, recordSide, kUnit, kSpindle);
            else
                maker.makeBatch(model, c.type, kUnit);
            const RhpBinary frame = BTRecordWriter(version).writeResult(model, tool, recordSide, kSpindle);
            ASSERT_TRUE(codec->checkSize(frame.getLength()));

            ToolParameters reading(tool);
            ASSERT_EQ(codec->extract(result, frame, reading, kUnit, kSpindle, corrupted), 0);
            EXPECT_EQ(corrupted, 0);
            EXPECT_EQ(result.getUiResultExtraNumber(), model.getUiResultExtraNumber());
            EXPECT_TRUE(result == model);
            EXPECT_EQ(result.getItsVWXMLProcessInfos() != nullptr, model.getItsVWXMLProcessInfos() != nullptr);
            withProcessInfos += result.getItsVWXMLProcessInfos() != nullptr ? 1 : 0;
            if (c.type == 1) {
                // The comparison reaches the pulse count of the last step.
                SpindleActionResult& last = const_cast<SpindleActionResult&>(
                    stepResults().back()->getItsSpindleActionResult());
                last.setIPulseCount(last.getIPulseCount() + 1);
                EXPECT_FALSE(result == model);
            }
            if (c.type <= 2) {
                ASSERT_NE(reading.getItsRemovableAccessory(), nullptr);
                EXPECT_TRUE(*reading.getItsRemovableAccessory() == recordSide.accessory);
            }
        }
    }
    // The sub-frames were written and read back too.
    EXPECT_GT(withProcessInfos, 0u);
}

TEST_P(ResultV45Family, SizeLimitsAndShortestRecordsOfEveryKindAtTheirOffsets)
{
    // The size check: 1 to 1846 bytes (V56: 1850, ResultV56Test).
    EXPECT_FALSE(codec->checkSize(0));
    EXPECT_TRUE(codec->checkSize(1));
    EXPECT_TRUE(codec->checkSize(1846));
    EXPECT_EQ(codec->checkSize(1847), version == 56);

    TempDirectory temp;
    BTCorruptedResultDump::setFolder(OMString((temp.path() + "/dumps").c_str()));
    // A batch result: numbers at 26 and 30, the tool-manager block from 34, the tight-code count at 80, CRC at 82.
    for (const uint16_t type : {3, 4}) {
        std::vector<uint8_t> f(84, 0);
        Bytes::put32(f, 26, 0x01020304);
        Bytes::put32(f, 30, 0x0000002A);
        Bytes::put16(f, 34, type);
        Bytes::put32(f, 52, 0xCAFE0001); // PSet parameters GUID, part 1
        Bytes::put16(f, 68, 0x1234);
        Bytes::put16(f, 70, 77); // cycle number
        f[72] = 4;
        f[73] = 0xFF;
        Bytes::put16(f, 74, 5);
        Bytes::put16(f, 76, 6);
        Bytes::put16(f, 78, 7);
        ASSERT_EQ(decode(Bytes::binaryOf(f)), 0);
        EXPECT_EQ(result.getUiIdRes(), 0x01020304u);
        EXPECT_EQ(result.getUiResultExtraNumber(), 42u);
        EXPECT_EQ(result.getTypeResult(), type);
        EXPECT_EQ(result.getUiIdAP(), 0x1234u);
        EXPECT_EQ(result.getTenumBatchStatus(), 4);
        EXPECT_EQ(result.getTenumGeneralStatus(), -1);
        EXPECT_EQ(result.getUiBatchCount() * 100 + result.getUiBatchCountNOK() * 10 + result.getUiBatchSize(), 567u);
        EXPECT_EQ(result.getNbTightCodes(), 0u);
        if (type == 3) {
            EXPECT_EQ(result.getBatchIncrementResult()->getUiCycleId(), 77u);
            EXPECT_EQ(result.getBatchIncrementResult()->getItsUid_PsetPar()->getPart1(), 0xCAFE0001u);
        }
        EXPECT_EQ(reading.getItsRemovableAccessory(), nullptr);
    }

    // A loosening: the tight-code count at 136, the sub-frame length at 138, the CRC at 140 (V56: 4 bytes on).
    {
        std::vector<uint8_t> f(library(142), 0);
        Bytes::put16(f, 34, 2);
        const uint32_t ap = version == 45 ? 68 : 84;
        Bytes::put16(f, ap, 0x0101);
        Bytes::put16(f, ap + 2, 99);
        Bytes::put32(f, library(102) + 8, 10000); // the accessory's gear ratio 1.0
        f[library(124)] = 0xFE; // stop source -2
        f[library(125)] = 1;
        Bytes::put16(f, library(134), 0xFFFD); // pulse count -3
        ASSERT_EQ(decode(Bytes::binaryOf(f)), 0);
        const LooseningResult* loosening = result.getLooseningResult();
        ASSERT_NE(loosening, nullptr);
        EXPECT_EQ(result.getUiIdAP(), 0x0101u);
        EXPECT_EQ(loosening->getUiCycleId(), 99u);
        const RunReverseReport& report
            = loosening->getItsLooseningResultBySpindle().getFirst()->getItsRunReverseReport();
        EXPECT_EQ(report.getTEnumStopSource(), -2);
        EXPECT_TRUE(report.getBRunReverseDone());
        EXPECT_TRUE(loosening->getBRunReverseDone());
        EXPECT_EQ(report.getIPulseCount(), -3);
        EXPECT_EQ(result.findItsUid_CrvRes(kSpindle) != nullptr, version != 45);
    }

    // A tightening without step records: the list count at 210, the sub-frame length at 212, the CRC at 214. It is
    // marked corrupted and dumped, and its list and sub-frame are still read.
    {
        std::vector<uint8_t> f(library(246), 0);
        Bytes::put16(f, 34, 1);
        Bytes::put16(f, library(210), 1);
        f[library(212)] = 'Q';
        Bytes::put16(f, library(242), 0); // the sub-frame behind the one entry: absent
        f[library(127)] = 1;
        Bytes::put16(f, library(196), 12); // spindle pulse count
        ASSERT_EQ(decode(Bytes::binaryOf(f)), 0);
        EXPECT_EQ(corrupted, 1);
        EXPECT_EQ(tightening().getTighteningResultByStepCount(), 0u);
        EXPECT_EQ(bySpindle().getTReport(), 1);
        EXPECT_EQ(bySpindle().getIPulseCount(), 12);
        ASSERT_NE(result.getItsTightCode(1), nullptr);
        EXPECT_EQ(result.getItsTightCode(1)->getSCode(), OMString("Q"));

        // A wrong sub-frame behind the list is still found: 9, with the rest decoded.
        const std::vector<uint8_t> sub = subFrameOf(30, 1, false);
        f.resize(library(242) + sub.size() + 2);
        std::copy(sub.begin(), sub.end(), f.begin() + library(242));
        LogCapture log;
        EXPECT_EQ(decode(Bytes::binaryOf(f)), 9);
        EXPECT_TRUE(log.contains("|extractResultCustomProtocol|Incorrect CRC, uiCRC=")) << log.text();
        EXPECT_EQ(corrupted, 1);
        EXPECT_EQ(result.getItsTightCode(1)->getSCode(), OMString("Q"));
    }
    BTCorruptedResultDump::setFolder(OMString());
    int dumps = 0;
    for (const auto& entry : std::filesystem::directory_iterator(temp.path() + "/dumps"))
        dumps += BTCorruptedResultDump::isDumpOf(OMString(entry.path().filename().string().c_str()), kUnit) ? 1 : 0;
    EXPECT_EQ(dumps, 1);
}

TEST_P(ResultV45Family, StatusBytesAndResultTypesOutsideTheKinds)
{
    const ResultStatusBytes::Case statuses[] = {
        {4, 0, 4, 0, nullptr},
        {0, 0xFF, 0, -1, nullptr},
        {5, 1, -1, 1, "|extractBatchStatus|Incorrect batch status=5"},
        {0xFF, 0, -1, 0, "|extractBatchStatus|Incorrect batch status=-1"},
        {1, 2, 1, -2, "|extractGeneralStatus|Incorrect general status=2"},
    };
    // The statuses of a tightening (88) and of a batch result (72).
    for (const uint32_t at : {88u, 72u}) {
        for (const auto& c : statuses) {
            std::vector<uint8_t> f = tighteningFrame(1);
            if (at == 72) {
                Result model;
                seed.makeBatch(model, 6, kUnit);
                f = Bytes::bytesOf(BTResultWriterV45(version).writeResult(model, tool, side, kSpindle));
            }
            ResultStatusBytes::expect(
                f, at, c, [&](const RhpBinary& record) { return decode(record); }, result);
        }
    }
    // Result types that are no kind: 7 with the head decoded and no action result.
    for (const uint16_t type : {0, 7, 9, 0xFFFF}) {
        std::vector<uint8_t> f = tighteningFrame(1);
        Bytes::put16(f, 34, type);
        Bytes::put32(f, 30, 42);
        LogCapture log;
        EXPECT_EQ(decode(Bytes::binaryOf(f)), 7);
        const std::string expected = "BTFrameResultV" + std::to_string(version) + ".cpp|L";
        EXPECT_TRUE(log.contains(expected)) << log.text();
        EXPECT_TRUE(
            log.contains(OMString::format("|extractResultBTData|Incorrect result type: %u", uint32_t(type)).c_str()))
            << log.text();
        EXPECT_EQ(result.getItsActionResult(), nullptr);
        EXPECT_EQ(result.getUiResultExtraNumber(), 42u);
        EXPECT_EQ(result.getUiIdTightStation(), uint32_t(kUnit));
    }
}

TEST_P(ResultV45Family, ReferenceStepIsTheFirstNotOkStepElseTheLastRead)
{
    const struct {
        std::vector<uint8_t> reports; // 1: OK
        uint8_t spindleReport;
        size_t reference;
    } cases[] = {
        {{1, 0, 0}, 1, 1}, {{1, 1, 1}, 0, 2}, {{0, 1}, 1, 0}, {{1, 2, 1, 0}, 0, 1}, {{1, 1}, 1, 1},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> f = tighteningFrame(static_cast<uint32_t>(c.reports.size()));
        f[library(127)] = c.spindleReport;
        for (size_t k = 0; k < c.reports.size(); ++k)
            f[firstStep() + 82 * k + 10] = c.reports[k];
        ASSERT_EQ(decode(Bytes::binaryOf(f)), 0);
        const std::vector<const TighteningStepResultBySpindle*> all = stepResults();
        ASSERT_EQ(all.size(), c.reports.size());
        EXPECT_EQ(bySpindle().getItsRefStepResult(), all[c.reference]);
        EXPECT_EQ(tightening().findItsLastExecutedStepResultBySpindle(kSpindle), all.back());
        for (size_t k = 0; k < c.reports.size(); ++k)
            EXPECT_EQ(all[k]->getTighteningReportStatus(), c.reports[k] == 1 ? 1 : -1);
    }
}

TEST_P(ResultV45Family, CountsAndLengthsFromTheRecordCannotSteerReadsPastIt)
{
    // Ten OK steps with a step count of 12 and ten tight codes with a count of 0xFFFF: ten of each are read, the
    // list is looked for behind the tenth record (1030) and the sub-frame behind the tenth entry.
    std::vector<uint8_t> f = tighteningFrame(10);
    f.resize(firstStep() + 820 + 302 + 2 + 2, 0);
    Bytes::put16(f, library(124), 12);
    for (uint32_t k = 0; k < 10; ++k)
        f[firstStep() + 82 * k + 10] = 1;
    const uint32_t list = firstStep() + 820;
    EXPECT_EQ(list, library(1030));
    std::fill(f.begin() + list, f.end(), 0);
    Bytes::put16(f, list, 0xFFFF);
    for (uint32_t j = 0; j < 10; ++j)
        f[list + 2 + 30 * j] = static_cast<uint8_t>('A' + j);
    const uint32_t sub = list + 302;
    const struct {
        uint16_t length;
        int32_t status;
        const char* message;
    } lengths[] = {
        {0, 0, nullptr},
        {600, 0, nullptr}, // longer than a sub-frame: absent
        {0xFFFF, 0, nullptr},
        {21, 8, "BTFrameResultV%d.cpp|L%%|extractResultCustomProtocol|Incorrect data size (MIN) uiDataSize=21<22"},
        {512, 9, "|extractResultCustomProtocol|Incorrect CRC, uiCRC="}, // its bytes lie past the frame: zeros
    };
    for (const auto& c : lengths) {
        SCOPED_TRACE(c.length);
        Bytes::put16(f, sub, c.length);
        LogCapture log;
        EXPECT_EQ(decode(Bytes::binaryOf(f)), c.status);
        EXPECT_EQ(tightening().getTighteningResultByStepCount(), 10u);
        EXPECT_EQ(bySpindle().getItsRefStepResult(), stepResults().back());
        EXPECT_EQ(result.getNbTightCodes(), 10u);
        EXPECT_EQ(result.getItsTightCode(10)->getSCode(), OMString("J"));
        EXPECT_EQ(result.getItsVWXMLProcessInfos(), nullptr);
        if (c.message != nullptr) {
            const std::string text = log.text();
            const std::string wanted = OMString::format(c.message, version).c_str();
            const size_t cut = wanted.find("%");
            if (cut == std::string::npos) {
                EXPECT_NE(text.find(wanted), std::string::npos) << text;
            } else {
                EXPECT_NE(text.find(wanted.substr(0, cut)), std::string::npos) << text;
                EXPECT_NE(text.find(wanted.substr(cut + 1)), std::string::npos) << text;
            }
        }
    }
}

TEST_P(ResultV45Family, TightCodeEntriesAndSubFrameRefusalsBehindTheListOfEachKind)
{
    const struct {
        uint32_t length;
        uint16_t protocolType;
        bool soundCrc;
        int32_t status;
        const char* message;
    } subFrames[] = {
        {22, 1, false, 9, "|extractResultCustomProtocol|Incorrect CRC, uiCRC="},
        {40, 2, true, 7, "|extractResultCustomProtocol|Incorrect ProtocolType, uiProtocolType=2"},
        {21, 1, true, 8, "|extractResultCustomProtocol|Incorrect data size (MIN) uiDataSize=21<22"},
    };
    for (const uint16_t kind : {1, 2}) {
        for (const auto& c : subFrames) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", length " << c.length);
            Result model;
            if (kind == 1)
                seed.makeTightening(model, tool, side, kUnit, kSpindle, 2);
            else
                seed.makeLoosening(model, tool, side, kUnit, kSpindle);
            for (uint32_t i = 1; i <= 10; ++i)
                model.deleteItsTightCode(i);
            // Three entries, the second one starting with a zero byte: tight codes 1 and 3.
            model.newItsTightCode(1)->setSCode("ONE");
            model.newItsTightCode(3)->setSCode("THREE");
            const std::vector<uint8_t> f = Bytes::bytesOf(BTResultWriterV45(version).writeResult(
                model, tool, side, kSpindle, 0, subFrameOf(c.length, c.protocolType, c.soundCrc)));
            const uint32_t list = kind == 1 ? firstStep() + 2 * 82 : library(136);
            ASSERT_EQ(f[list + 1], 3u);
            LogCapture log;
            EXPECT_EQ(decode(RhpBinary(f.data(), static_cast<uint32_t>(f.size()))), c.status);
            EXPECT_TRUE(log.contains(c.message)) << log.text();
            EXPECT_EQ(result.getNbTightCodes(), 2u);
            EXPECT_EQ(result.getItsTightCode(2), nullptr);
            EXPECT_EQ(result.getItsTightCode(3)->getSCode(), OMString("THREE"));
        }
    }
}

TEST_P(ResultV45Family, MeanAndMinimumTorquesAreSignedOnlyWithTheToolsOwnCalibration)
{
    // Raw 0xFFFF as mean, minimum and maximum torque of the one step; the frame's calibration either its own or
    // the tool's (raw 1.25 x 2^16 times the accessory's coefficient is the tool's 1.25 times it, exactly).
    for (const bool toolsOwn : {false, true}) {
        SCOPED_TRACE(toolsOwn);
        BTToolSide recordSide = side;
        if (toolsOwn)
            recordSide.rawCalibration = 81920;
        Result model;
        seed.makeTightening(model, tool, recordSide, kUnit, kSpindle, 1);
        std::vector<uint8_t> f = Bytes::bytesOf(
            BTResultWriterV45(version).writeResult(model, tool, recordSide, kSpindle));
        for (const uint32_t at : {55u, 57u, 59u})
            Bytes::put16(f, firstStep() + at, 0xFFFF);
        ASSERT_EQ(decode(Bytes::binaryOf(f)), 0);
        const double own = 81920.0 * recordSide.accessory.getRCalibrationValueCoeff() / 65536.0;
        ASSERT_EQ(own == reading.getCalibrationValue(0), true);
        const double c = toolsOwn
                             ? 0.0
                             : recordSide.rawCalibration * recordSide.accessory.getRCalibrationValueCoeff() / 65536.0;
        const SpindleActionResult& s = stepResults()[0]->getItsSpindleActionResult();
        const float signedOrNot = static_cast<float>(reading.getOSKATorque(toolsOwn ? -1 : 65535, c));
        EXPECT_EQ(s.getRMeanTorque(), signedOrNot);
        EXPECT_EQ(s.getRMinTorque(), signedOrNot);
        EXPECT_EQ(s.getRMaxTorque(), static_cast<float>(reading.getOSKATorque(65535, c)));
    }
}

TEST_P(ResultV45Family, StepRecordRefusalsCarryTheSpindleAndTheCodecsFile)
{
    const struct {
        uint32_t stepType;
        int8_t resultType;
        int32_t status;
        const char* message;
    } cases[] = {
        {13, 2, 7, "|extractTighteningBTStepResult|stepType unknown=13"},
        {17, 2, 7, "|extractTighteningBTStepResult|stepType unknown=17"},
        {5, 9, 0, "|extractTighteningBTStepResult|resultType unknown=9"},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> f = tighteningFrame(2);
        Bytes::put32(f, firstStep() + 82 + 5, c.stepType);
        f[firstStep() + 82 + 61] = static_cast<uint8_t>(c.resultType);
        LogCapture log;
        EXPECT_EQ(decode(Bytes::binaryOf(f)), c.status);
        const std::string prefix = "[TU:" + std::to_string(kSpindle) + "]BTFrameResultV" + std::to_string(version)
                                   + ".cpp|L";
        EXPECT_TRUE(log.contains(prefix)) << log.text();
        EXPECT_TRUE(log.contains(c.message)) << log.text();
        ASSERT_EQ(stepResults().size(), 2u);
        EXPECT_EQ(stepResults()[1]->getItsSpindleActionResult().getTEnumResultType(), c.status == 0 ? -1 : 2);
        // A refused step leaves the first one as the last executed.
        EXPECT_EQ(tightening().findItsLastExecutedStepResultBySpindle(kSpindle), stepResults()[c.status == 0 ? 1 : 0]);
    }
    // Two records of step id 1: the model refuses the second entry, and so does the decoder.
    std::vector<uint8_t> f = tighteningFrame(2);
    Bytes::put32(f, firstStep() + 1, 1);
    Bytes::put32(f, firstStep() + 82 + 1, 1);
    LogCapture log;
    EXPECT_EQ(decode(Bytes::binaryOf(f)), 7);
    EXPECT_TRUE(log.contains("|extractResultTightLibTighteningResult|Duplicate step record, index=1, stepId=1"))
        << log.text();
    EXPECT_EQ(tightening().getTighteningResultByStepCount(), 1u);
}

TEST(ResultV45AndV47, DecodeTheSameTighteningAndBatchIdenticallyAndDifferOnlyInTheLoosening)
{
    if (ISerializerFactory::GetInstance() == nullptr) {
        static SerializerFactory serializers;
    }
    const ToolParameters tool = BTSeedModel::batteryTool();
    BTSeedModelV45 seed(7, 45);
    const BTToolSide side = seed.toolSide();
    Result tightening, batch, loosening;
    seed.makeTightening(tightening, tool, side, kUnit, kSpindle, 3);
    seed.makeBatch(batch, 3, kUnit);
    BTFrameResultV45 v45;
    BTFrameResultV47 v47;
    for (const Result* model : {&tightening, &batch}) {
        const RhpBinary frame = BTResultWriterV45(45).writeResult(*model, tool, side, kSpindle);
        Result first, second;
        ToolParameters reading(tool);
        int32_t corrupted = 0;
        ASSERT_EQ(v45.extract(first, frame, reading, kUnit, kSpindle, corrupted), 0);
        ASSERT_EQ(v47.extract(second, frame, reading, kUnit, kSpindle, corrupted), 0);
        EXPECT_TRUE(first == second);
        EXPECT_TRUE(first == *model);
    }
    // The V45 loosening read as V47 takes its assembly-process number (68) for the curve GUID's first bytes.
    seed.makeLoosening(loosening, tool, side, kUnit, kSpindle);
    const RhpBinary frame = BTResultWriterV45(45).writeResult(loosening, tool, side, kSpindle);
    Result asV47;
    ToolParameters reading(tool);
    int32_t corrupted = 0;
    ASSERT_EQ(v47.extract(asV47, frame, reading, kUnit, kSpindle, corrupted), 0);
    ASSERT_NE(asV47.findItsUid_CrvRes(kSpindle), nullptr);
    EXPECT_EQ(asV47.findItsUid_CrvRes(kSpindle)->getPart1() >> 16, loosening.getUiIdAP());
    EXPECT_FALSE(asV47 == loosening);
}
} // namespace resultV45Tests
