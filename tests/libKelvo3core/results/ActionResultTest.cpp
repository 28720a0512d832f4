#include "LogCapture.h"
#include "ResultsTestSupport.h"

#include "results/BatchAbortResult.h"
#include "results/BatchDecrementResult.h"
#include "results/BatchIncrementResult.h"
#include "results/BatchResetNokCounter.h"
#include "results/BatchResetResult.h"
#include "results/LooseningResult.h"
#include "toolparams/ToolParameters.h"
#include "toolparams/VELUStatus.h"

#include <gtest/gtest.h>

#include <memory>

using namespace resultstest;

namespace {

LooseningResult looseningWith(int records)
{
    LooseningResult loosening;
    loosening.setUiCycleId(3);
    for (int i = 0; i < records; ++i) {
        LooseningResultBySpindle* record = loosening.newItsLooseningResultBySpindle();
        record->setISpindleID(i + 1);
        record->setUiOperationCount(10u + static_cast<uint32_t>(i));
        record->getItsRunReverseParam().setIMaxNumberOfTurns(180);
        record->getItsRunReverseReport().setRTorque(4.25 + i);
        record->getItsRunReverseReport().setBRunReverseDone(true);
    }
    return loosening;
}

} // namespace

TEST(ActionResult, KindCodes)
{
    std::unique_ptr<ActionResult> kinds[] = {
        std::make_unique<TighteningResult>(),     std::make_unique<LooseningResult>(),
        std::make_unique<BatchIncrementResult>(), std::make_unique<BatchDecrementResult>(),
        std::make_unique<BatchAbortResult>(),     std::make_unique<BatchResetResult>(),
        std::make_unique<BatchResetNokCounter>()};
    const int32_t codes[] = {1, 2, 3, 4, 5, 6, 8};
    const char* names[] = {"TighteningResult", "LooseningResult",  "BatchIncrementResult", "BatchDecrementResult",
                           "BatchAbortResult", "BatchResetResult", "BatchResetNokCounter"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(kinds[i]->getTypeResult(), codes[i]);
        EXPECT_EQ(kinds[i]->getClassName(), names[i]);
        EXPECT_NE(kinds[i]->getTypeResult(), 7);
    }
    BatchAbortResult a, b;
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
}

TEST(ActionResult, LooseningResultRecordsCopyAndCompare)
{
    LooseningResult source = looseningWith(3);
    source.setBRunReverseDone(true);
    for (Enum_SerializationType type : storedForms()) {
        LooseningResult read;
        ASSERT_TRUE(roundTrip(source, read, type));
        ASSERT_EQ(read.getItsLooseningResultBySpindle().getCount(), 3u);
        EXPECT_EQ(read.getItsLooseningResultBySpindle().getFirst()->getISpindleID(), 1);
        // The done flag is not stored: the read object keeps its own.
        EXPECT_FALSE(read.getBRunReverseDone());
        read.setBRunReverseDone(true);
        EXPECT_TRUE(read == source) << serializationTypeText(type);
    }
    LooseningResult target = looseningWith(5);
    target = source;
    EXPECT_EQ(target.getItsLooseningResultBySpindle().getCount(), 3u);
    EXPECT_TRUE(target == source);
    target = target;
    EXPECT_TRUE(target == source);
    target.setBRunReverseDone(false);
    EXPECT_TRUE(target != source);

    LooseningResultBySpindle* twin = source.newItsLooseningResultBySpindle();
    twin->setISpindleID(2);
    EXPECT_NE(source.findItsLooseningResultBySpindle(2), twin);
    EXPECT_EQ(source.findItsLooseningResultBySpindle(9), nullptr);
    source.deleteItsLooseningResultBySpindle(nullptr);
    source.deleteItsLooseningResultBySpindle(twin);
    EXPECT_EQ(source.getItsLooseningResultBySpindle().getCount(), 3u);

    // The reset empties the records and the cycle, and keeps the done flag.
    source.resetToDefault();
    EXPECT_EQ(source.getItsLooseningResultBySpindle().getCount(), 0u);
    EXPECT_EQ(source.getUiCycleId(), 0u);
    EXPECT_TRUE(source.getBRunReverseDone());
}

TEST(ActionResult, BatchIncrementResultComparesItsContent)
{
    BatchIncrementResult a;
    a.setUiCycleId(5);
    a.getItsUid_PsetPar()->setFromHexString("000000000000000000000000000000AA");
    a.newItsBatchIncrementResultBySpindle()->setUiSpindleID(1);
    BatchIncrementResult b(a);
    EXPECT_TRUE(a == b);
    b.setUiCycleId(6);
    EXPECT_TRUE(a != b);
    b = a;
    b.getItsUid_PsetPar()->setIKey(3);
    EXPECT_TRUE(a != b);
    b = a;
    b.newItsBatchIncrementResultBySpindle();
    EXPECT_TRUE(a != b);
    // Assignment replaces the records it held.
    b = a;
    EXPECT_EQ(b.getItsBatchIncrementResultBySpindle().getCount(), 1u);
    EXPECT_TRUE(a == b);
    b = b;
    EXPECT_TRUE(a == b);

    for (Enum_SerializationType type : storedForms()) {
        BatchIncrementResult read;
        ASSERT_TRUE(roundTrip(a, read, type));
        EXPECT_TRUE(read == a) << serializationTypeText(type);
    }
    EXPECT_EQ(a.findItsBatchIncrementResultBySpindle(1), a.getItsBatchIncrementResultBySpindle().getFirst());
    a.resetToDefault();
    EXPECT_EQ(a.getItsBatchIncrementResultBySpindle().getCount(), 0u);
    EXPECT_TRUE(a.getItsUid_PsetPar()->isNull());
    EXPECT_EQ(a.getUiCycleId(), 0u);
}

TEST(ActionResult, SpindleRecordsOfLooseningAndBatchIncrement)
{
    LooseningResultBySpindle record;
    EXPECT_EQ(record.getUiNbDigit(), 2u);
    EXPECT_EQ(record.getISpindleID(), 0);
    EXPECT_EQ(record.getItsRunReverseParam().getRMinAngle(), 720.0);
    record.setISpindleID(-3); // stored as unsigned 32-bit, read back unchanged
    record.setUiNbDigit(4);
    record.getItsRunReverseParam().setRMinAngle(3.0);
    record.getItsRunReverseReport().setIPulseCount(8);
    for (Enum_SerializationType type : storedForms()) {
        LooseningResultBySpindle read;
        ASSERT_TRUE(roundTrip(record, read, type));
        EXPECT_TRUE(read == record) << serializationTypeText(type);
    }
    LooseningResultBySpindle other(record);
    other.getItsRunReverseParam().setRRunReverseSpeed(51.0);
    EXPECT_TRUE(other != record);
    record.resetToDefault();
    EXPECT_TRUE(record == LooseningResultBySpindle());

    BatchIncrementResultBySpindle spindle;
    spindle.setUiSpindleID(70000);
    spindle.setUiOperationCount(4000000000u);
    EXPECT_NE(markupOf(spindle).find("uiSpindleID : 4464\n"), std::string::npos);
    for (Enum_SerializationType type : storedForms()) {
        BatchIncrementResultBySpindle read;
        ASSERT_TRUE(roundTrip(spindle, read, type));
        EXPECT_EQ(read.getUiSpindleID(), 4464u) << serializationTypeText(type);
        EXPECT_EQ(read.getUiOperationCount(), 4000000000u);
    }
    // Without "uiSpindleID" the field stays as it was.
    std::string text = markupOf(spindle);
    text.erase(text.find("uiSpindleID : 4464\n"), 19);
    BatchIncrementResultBySpindle read;
    read.setUiSpindleID(12);
    ASSERT_TRUE(readMarkup(text, read));
    EXPECT_EQ(read.getUiSpindleID(), 0u); // the reset before reading the main object
    BatchIncrementResult holder;
    holder.newItsBatchIncrementResultBySpindle()->setUiOperationCount(2);
    BatchIncrementResult heldRead;
    std::string held = markupOf(holder);
    held.erase(held.find("uiSpindleID : 0\n"), 16);
    ASSERT_TRUE(readMarkup(held, heldRead));
    EXPECT_EQ(heldRead.getItsBatchIncrementResultBySpindle().getFirst()->getUiOperationCount(), 2u);
}

TEST(ActionResult, RunReverseReport)
{
    RunReverseReport report;
    EXPECT_EQ(markupOf(report), "<DefaultName>\n__Ident : 0\n<RunReverseReport>\nbRunReverseDone : false\nrAngle : 0\n"
                                "rCurrent : 0\nrTorque : 0\niPulseCount : -1\ntEnumStopSource : -1\n"
                                "</RunReverseReport>\n</DefaultName>\n");
    struct Case {
        const char* stored;
        int32_t expected;
        bool logged;
    } cases[] = {{"36", 36, false}, {"37", -1, true}, {"-2", -1, true}, {"", -1, false}};
    for (const Case& c : cases) {
        RunReverseReport written;
        written.setTEnumStopSource(5);
        std::string text = markupOf(written);
        const std::string line = "tEnumStopSource : 5\n";
        const std::string stored = *c.stored ? std::string("tEnumStopSource : ") + c.stored + "\n" : "";
        text.replace(text.find(line), line.size(), stored);
        RunReverseReport read;
        LogCapture log;
        ASSERT_TRUE(readMarkup(text, read));
        EXPECT_EQ(read.getTEnumStopSource(), c.expected) << c.stored;
        EXPECT_EQ(log.contains("ERROR | RunReverseReport|L"), c.logged);
        EXPECT_EQ(log.contains("|RunReverseReport::unserializeAttributes|Reading Error param : tEnumStopSource set "
                               "to default value : Enum_STOP_SOURCE_UNKNOW\n"),
                  c.logged);
    }

    RunReverseReport a;
    a.setRTorque(2.0);
    RunReverseReport b(a);
    b.setRTorque(2.00005);
    EXPECT_TRUE(a == b);
    b.setRTorque(2.0002);
    EXPECT_TRUE(a != b);
    b = a;
    b.setItsToolDefault(new ToolError());
    EXPECT_TRUE(a != b);
    b.setItsDriveDefault(new DriveError());
    for (Enum_SerializationType type : storedForms()) {
        RunReverseReport read;
        ASSERT_TRUE(roundTrip(b, read, type));
        EXPECT_TRUE(read == b) << serializationTypeText(type);
        EXPECT_NE(read.getItsDriveDefault(), nullptr);
    }
    RunReverseReport target(b);
    target.setRAngle(9.0);
    a.setRCurrent(1.5);
    a.copyValuesTo(&target);
    a.copyValuesTo(nullptr);
    EXPECT_EQ(target.getItsToolDefault(), nullptr);
    EXPECT_EQ(target.getItsDriveDefault(), nullptr);
    EXPECT_TRUE(target == a);

    // Conversion from a raw record: a done flag of 2 counts as done; a healthy status gives no fault record.
    ToolParameters tool;
    tool.getItsToolCharacteristics().setTToolFamily(5);
    tool.getItsToolCharacteristics().setRGearRatio(1.0); // a new tool record has no gear ratio
    tool.getItsEmbeddedTorqueTransducer(0)->setRCalibrationValue(1536.0);
    VELUStatus status;
    const int32_t raw[RunReverseReport::kRawRunReverseFields] = {12, 30, -4096, 109, 2, 99, 6};
    RunReverseReport converted;
    EXPECT_EQ(converted.convert(tool, status, raw), 0);
    EXPECT_TRUE(converted.getBRunReverseDone());
    EXPECT_EQ(converted.getTEnumStopSource(), 12);
    EXPECT_DOUBLE_EQ(converted.getRTorque(), 30.0);
    EXPECT_DOUBLE_EQ(converted.getRAngle(), -360.0);
    EXPECT_DOUBLE_EQ(converted.getRCurrent(), 109 / 10.905);
    EXPECT_EQ(converted.getIPulseCount(), 6);
    EXPECT_EQ(converted.getItsToolDefault(), nullptr);
    EXPECT_EQ(converted.getItsDriveDefault(), nullptr);
    status.getItsDriveDefault().setBHrteEmergencyStop(true);
    converted.convert(tool, status, raw);
    ASSERT_NE(converted.getItsDriveDefault(), nullptr);
    EXPECT_TRUE(converted.getItsDriveDefault()->getBHrteEmergencyStop());
    EXPECT_EQ(converted.getItsToolDefault(), nullptr);

    // A zero gear ratio gives 0 with the tool's own message.
    tool.getItsToolCharacteristics().setRGearRatio(0.0);
    LogCapture log;
    converted.convert(tool, status, raw);
    EXPECT_EQ(converted.getRAngle(), 0.0);
    EXPECT_TRUE(log.contains("|ToolParameters::getOSKAAngle| rGearRatio set to 0 : getOSKAAngle return 0 !\n"));
}
