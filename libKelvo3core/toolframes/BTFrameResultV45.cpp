#include "toolframes/BTFrameResultV45.h"

#include "results/BatchIncrementResult.h"
#include "results/LooseningResult.h"
#include "results/LooseningResultBySpindle.h"
#include "results/Result.h"
#include "results/RunReverseReport.h"
#include "results/TighteningResult.h"
#include "results/TighteningResultBySpindle.h"
#include "results/TighteningResultByStep.h"
#include "results/TighteningStepResultBySpindle.h"
#include "toolframes/BTCorruptedResultDump.h"
#include "toolframes/BTCustomProtocolSubFrame.h"
#include "toolframes/BTFrameEnvelope.h"
#include "toolframes/BTResultCommon.h"
#include "toolframes/BTStepRecordV41.h"
#include "toolframes/BTTightCodeList.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTLayoutDecoder.h"
#include "toolframes/BTLayoutRow.h"
#include "toolframes/BTRawUnits.h"
#include "toolparams/RemovableAccessoryForBT.h"
#include "toolparams/ToolParameters.h"
#include "utilities/TimeValue.h"

namespace {
const char* const kV45Unit = "BTFrameResultV45.cpp";

using Type = BTFieldCodec::Type;
using Conv = BTRawUnits::Conversion;
typedef BTLayoutRow<Result> ResultRow;
typedef BTLayoutRow<RunReverseReport> RunReverseRow;

// Assembly-process number, then (after the cycle number) the batch count, NOK count and size: the fields that
// follow the statuses in every tool-manager block (offsets from the assembly-process number).
const ResultRow kV45Counters[] = {
    {0, Type::U16, Conv::None, 1.0, [](Result& r, int64_t raw, double) { r.setUiIdAP(uint32_t(raw)); }},
    {6, Type::U16, Conv::None, 1.0, [](Result& r, int64_t raw, double) { r.setUiBatchCount(uint32_t(raw)); }},
    {8, Type::U16, Conv::None, 1.0, [](Result& r, int64_t raw, double) { r.setUiBatchCountNOK(uint32_t(raw)); }},
    {10, Type::U16, Conv::None, 1.0, [](Result& r, int64_t raw, double) { r.setUiBatchSize(uint32_t(raw)); }},
};

// The run-reverse report of a loosening (offsets from the accessory block).
const RunReverseRow kV45RunReverse[] = {
    {22, Type::I8, Conv::None, 1.0, [](RunReverseReport& r, int64_t raw, double) { r.setTEnumStopSource(int32_t(raw)); }},
    {23, Type::U8, Conv::None, 1.0, [](RunReverseReport& r, int64_t raw, double) { r.setBRunReverseDone(raw != 0); }},
    {24, Type::U16, Conv::Torque, 1.0, [](RunReverseReport& r, int64_t, double v) { r.setRTorque(v); }},
    {26, Type::I32, Conv::Angle, 1.0, [](RunReverseReport& r, int64_t, double v) { r.setRAngle(v); }},
    {30, Type::I16, Conv::Current, 1.0, [](RunReverseReport& r, int64_t, double v) { r.setRCurrent(v); }},
    {32, Type::I16, Conv::None, 1.0, [](RunReverseReport& r, int64_t raw, double) { r.setIPulseCount(int32_t(raw)); }},
};

// Fields of the spindle in a tightening-library block (offsets from the accessory block).
const uint32_t kV45SpindleStopSource = 24;
const uint32_t kV45SpindleReport = 25;
const uint32_t kV45CycleStartTorque = 42;
const uint32_t kV45SpindlePulseCount = 94;

uint16_t v45U16At(const BTFieldCodec& frame, uint32_t offset)
{
    uint16_t value = 0;
    frame.readU16(offset, value);
    return value;
}

uint32_t v45U32At(const BTFieldCodec& frame, uint32_t offset)
{
    uint32_t value = 0;
    frame.readU32(offset, value);
    return value;
}

int8_t v45I8At(const BTFieldCodec& frame, uint32_t offset)
{
    int8_t value = 0;
    frame.readI8(offset, value);
    return value;
}

uint8_t v45U8At(const BTFieldCodec& frame, uint32_t offset)
{
    uint8_t value = 0;
    frame.readU8(offset, value);
    return value;
}

int16_t v45I16At(const BTFieldCodec& frame, uint32_t offset)
{
    int16_t value = 0;
    frame.readI16(offset, value);
    return value;
}

} // namespace

bool BTFrameResultV45::checkSize(uint32_t size) const
{
    return size >= 1 && size <= MAX_FRAME_SIZE;
}

int32_t BTFrameResultV45::extract(Result& result, const RhpBinary& aBuffer, ToolParameters& toolParameters,
                                  int32_t tuNumber, int32_t spindleNumber, int32_t& corrupted)
{
    corrupted = 0;
    BTFrameEnvelope envelope(workAreaSize());
    const int32_t opened = envelope.open(aBuffer, *this, sourceFileName());
    if (opened != BTFrameStatus::SUCCESS)
        return opened;
    const int32_t status = extractResultBTData(result, envelope.fields(), toolParameters, tuNumber, spindleNumber,
                                               corrupted);
    BTCorruptedResultDump::afterDecode(corrupted, aBuffer, tuNumber);
    return status;
}

int32_t BTFrameResultV45::extractBatchStatus(int8_t raw)
{
    return BTResultCommon::batchStatus(*this, sourceFileName(), raw, 4);
}

int32_t BTFrameResultV45::extractGeneralStatus(int8_t raw)
{
    return BTResultCommon::generalStatus(*this, sourceFileName(), raw);
}

int32_t BTFrameResultV45::extractResultBTData(Result& result, const BTFieldCodec& frame, ToolParameters& toolParameters,
                                              int32_t tuNumber, int32_t spindleNumber, int32_t& corrupted)
{
    result.resetToDefault();
    result.setUiIdTightStation(static_cast<uint32_t>(tuNumber));
    int32_t status = extractGUID(result.getItsUid(), frame.getData() + RESULT_GUID_OFFSET);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    TimeValue end;
    status = extractDateTime(&end, frame.getData() + DATE_OFFSET);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    result.setTimeEnd(end);
    result.setTimeBegining(result.getTimeEnd());
    result.setUiIdRes(v45U32At(frame, RESULT_NUMBER_OFFSET));
    result.setUiResultExtraNumber(v45U32At(frame, EXTRA_NUMBER_OFFSET));

    const uint16_t type = v45U16At(frame, MANAGER_OFFSET);
    result.newItsActionResult(type);
    switch (type) {
    case 1:
        status = extractResultBTMngrTightening(result, frame, MANAGER_OFFSET, toolParameters, spindleNumber);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultTightLibTighteningResult(result, frame, TIGHTENING_LIBRARY_OFFSET, toolParameters,
                                                           spindleNumber, corrupted);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultTightLibTighteningTightCodes(result, frame, TIGHTENING_LIBRARY_OFFSET);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultTightLibTighteningCustomProtocol(result, frame, TIGHTENING_LIBRARY_OFFSET);
        return status;
    case 2:
        status = extractResultBTMngrLoosening(result, frame, MANAGER_OFFSET, toolParameters, spindleNumber);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultTightLibRunReverse(result, frame, TIGHTENING_LIBRARY_OFFSET, toolParameters,
                                                     spindleNumber);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultTightLibRunReverseTightCodes(result, frame, looseningTightCodesOffset());
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultTightLibRunReverseCustomProtocol(result, frame, looseningTightCodesOffset());
        return status;
    case 3:
    case 4:
    case 5:
    case 6:
    case 8:
        status = extractResultBTMngrBatch(result, frame, MANAGER_OFFSET, toolParameters);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultBTMngrBatchTightCodes(result, frame, BATCH_TIGHT_CODES_OFFSET);
        return status;
    default:
        KLOG(Loggable::ERROR, sourceFileName(), "extractResultBTData",
             OMString::format("Incorrect result type: %u", uint32_t(type)));
        return BTFrameStatus::INVALID_CONTENT;
    }
}

int32_t BTFrameResultV45::extractResultBTMngrBatch(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                   ToolParameters&)
{
    if (BatchIncrementResult* increment = result.getBatchIncrementResult()) {
        const int32_t status = extractGUID(increment->getItsUid_PsetPar(), frame.getData() + block + 18);
        if (status != BTFrameStatus::SUCCESS)
            return status;
        increment->setUiCycleId(v45U16At(frame, block + 36));
    }
    const int32_t status = extractGUID(result.getItsUid_APRes(), frame.getData() + block + 2);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    return extractStatusesAndCounters(result, frame, block + 34);
}

int32_t BTFrameResultV45::extractResultBTMngrBatchTightCodes(Result& result, const BTFieldCodec& frame, uint32_t list)
{
    return BTTightCodeList::extract(result, frame, list);
}

int32_t BTFrameResultV45::extractResultBTMngrLoosening(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                       ToolParameters&, int32_t)
{
    LooseningResult* loosening = result.getLooseningResult();
    if (loosening == nullptr) {
        KLOG(Loggable::ERROR, sourceFileName(), "extractResultBTMngrLoosening", "pLooseningResult is NULL");
        return BTFrameStatus::INVALID_CONTENT;
    }
    const int32_t status = extractGUID(result.getItsUid_APRes(), frame.getData() + block + 2);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    loosening->setUiCycleId(v45U16At(frame, block + 36));
    return extractStatusesAndCounters(result, frame, block + 34);
}

int32_t BTFrameResultV45::extractResultBTMngrTightening(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                        ToolParameters&, int32_t spindleNumber)
{
    TighteningResult* tightening = result.getTighteningResult();
    if (tightening == nullptr) {
        KLOG(Loggable::ERROR, sourceFileName(), "extractResultBTMngrTightening", "pTighteningResult is NULL");
        return BTFrameStatus::INVALID_CONTENT;
    }
    int32_t status = extractGUID(result.getItsUid_APRes(), frame.getData() + block + 2);
    if (status == BTFrameStatus::SUCCESS)
        status = extractGUID(tightening->getItsUid_PsetPar(), frame.getData() + block + 18);
    if (status == BTFrameStatus::SUCCESS)
        status = extractCurveGUID(result, frame, block + 34, spindleNumber);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    tightening->setUiCycleId(v45U16At(frame, block + 52));
    status = extractStatusesAndCounters(result, frame, block + 50);
    if (status != BTFrameStatus::SUCCESS)
        return status;

    BTResultCommon::addLedStates(result, spindleNumber, v45U8At(frame, block + 63));
    return BTFrameStatus::SUCCESS;
}

int32_t BTFrameResultV45::extractResultTightLibRunReverse(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                          ToolParameters& toolParameters, int32_t spindleNumber)
{
    const OMString fileField = prefixedFileField(spindleNumber);
    const char* const method = "extractResultTightLibRunReverse";
    LooseningResult* loosening = result.getLooseningResult();
    if (loosening == nullptr) {
        KLOG(Loggable::ERROR, fileField.c_str(), method, "pLooseningResult is NULL");
        return BTFrameStatus::INVALID_CONTENT;
    }
    double calibration = 0.0;
    int32_t status = installAccessory(frame, block, toolParameters, calibration);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    LooseningResultBySpindle* bySpindle = loosening->newItsLooseningResultBySpindle();
    if (bySpindle == nullptr) {
        KLOG(Loggable::ERROR, fileField.c_str(), method, "pLooseningResultBySpindle is NULL");
        return BTFrameStatus::INVALID_CONTENT;
    }
    bySpindle->setISpindleID(spindleNumber);
    bySpindle->setUiNbDigit(BTResultCommon::displayDecimalsOfTool(*this, toolParameters, fileField.c_str(), method));

    RunReverseReport& report = bySpindle->getItsRunReverseReport();
    const BTRawUnits units(toolParameters, calibration);
    status = BTLayoutDecoder::decode(frame, accessoryOffset(block), kV45RunReverse, report, &units);
    loosening->setBRunReverseDone(report.getBRunReverseDone());
    return status;
}

int32_t BTFrameResultV45::extractResultTightLibRunReverseTightCodes(Result& result, const BTFieldCodec& frame,
                                                                    uint32_t list)
{
    return BTTightCodeList::extract(result, frame, list);
}

int32_t BTFrameResultV45::extractResultTightLibTighteningResult(Result& result, const BTFieldCodec& frame,
                                                                uint32_t block, ToolParameters& toolParameters,
                                                                int32_t spindleNumber, int32_t& corrupted)
{
    const OMString fileField = prefixedFileField(spindleNumber);
    const char* const method = "extractResultTightLibTighteningResult";
    TighteningResult* tightening = result.getTighteningResult();
    if (tightening == nullptr) {
        KLOG(Loggable::ERROR, fileField.c_str(), method, "pTighteningResult is NULL");
        return BTFrameStatus::INVALID_CONTENT;
    }
    double calibration = 0.0;
    int32_t status = installAccessory(frame, block, toolParameters, calibration);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    TighteningResultBySpindle* bySpindle = tightening->newItsTighteningResultBySpindle();
    if (bySpindle == nullptr) {
        KLOG(Loggable::ERROR, fileField.c_str(), method, "pTighteningResultBySpindle is NULL");
        return BTFrameStatus::INVALID_CONTENT;
    }
    const uint32_t accessory = accessoryOffset(block);
    bySpindle->setUiSpindleID(static_cast<uint32_t>(spindleNumber));
    bySpindle->setTReport(v45U8At(frame, accessory + kV45SpindleReport) == 1 ? 1 : -1);
    bySpindle->setTStopSource(v45I8At(frame, accessory + kV45SpindleStopSource));
    bySpindle->setIPulseCount(v45I16At(frame, accessory + kV45SpindlePulseCount));
    tightening->setBIsCycleStartTorqueReached(v45U8At(frame, accessory + kV45CycleStartTorque) != 0);

    const uint32_t stepCount = stepCountOf(frame, block);
    if (stepCount == 0) {
        corrupted = 1;
        return BTFrameStatus::SUCCESS;
    }
    for (uint32_t k = 0; k < stepCount; ++k) {
        const uint32_t record = accessory + FIRST_STEP_FROM_ACCESSORY + STEP_RECORD_SIZE * k;
        const uint32_t stepId = v45U32At(frame, record + 1);
        TighteningResultByStep* step = tightening->newItsTighteningResultByStep(static_cast<int32_t>(k), stepId);
        // Refused when an earlier record with the same step id made an entry with this index and id.
        if (step == nullptr) {
            KLOG(Loggable::ERROR, fileField.c_str(), method,
                 OMString::format("Duplicate step record, index=%u, stepId=%u", k, stepId));
            return BTFrameStatus::INVALID_CONTENT;
        }
        step->setIIdStep(static_cast<int32_t>(stepId));
        step->setBIsExecuted(true);
        TighteningStepResultBySpindle* stepResult = step->newItsTighteningStepResultBySpindle();
        if (stepResult == nullptr) {
            KLOG(Loggable::ERROR, fileField.c_str(), method, "pTighteningStepResultBySpindle is NULL");
            return BTFrameStatus::INVALID_CONTENT;
        }
        stepResult->setISpindleID(spindleNumber);
        const bool stepOk = v45U8At(frame, record + 10) == 1;
        stepResult->setTighteningReportStatus(stepOk ? 1 : -1);
        stepResult->setUiNbDigit(BTResultCommon::displayDecimalsOfTool(*this, toolParameters, fileField.c_str(), method));
        status = extractTighteningBTStepResult(stepResult->getItsSpindleActionResult(), frame, record, toolParameters,
                                               calibration, spindleNumber);
        if (status != BTFrameStatus::SUCCESS)
            return status;
        // The reference: the first step that is not OK, else the last one read.
        if (bySpindle->getItsRefStepResult() == nullptr && (!stepOk || k + 1 == stepCount))
            bySpindle->setItsRefStepResult(stepResult);
        tightening->addItsLastExecutedStepResultBySpindle(static_cast<uint32_t>(spindleNumber), stepResult);
    }
    return BTFrameStatus::SUCCESS;
}

int32_t BTFrameResultV45::extractResultTightLibTighteningTightCodes(Result& result, const BTFieldCodec& frame,
                                                                    uint32_t block)
{
    return BTTightCodeList::extract(result, frame, tighteningTightCodesOffset(frame, block));
}

int32_t BTFrameResultV45::extractTighteningBTStepTrend(SpindleActionTrend& trend, const BTFieldCodec& frame,
                                                       uint32_t offset)
{
    return BTStepRecordV41::extractTrends(trend, frame, offset);
}

const char* BTFrameResultV45::sourceFileName() const
{
    return kV45Unit;
}

uint32_t BTFrameResultV45::workAreaSize() const
{
    return MAX_FRAME_SIZE;
}

uint32_t BTFrameResultV45::calibrationHeadSize() const
{
    return 4;
}

double BTFrameResultV45::blockCalibration(const BTFieldCodec& frame, uint32_t block,
                                          const RemovableAccessory& accessory) const
{
    return static_cast<double>(v45U32At(frame, block)) * accessory.getRCalibrationValueCoeff() * BTResultCommon::FIXED_POINT_16;
}

uint32_t BTFrameResultV45::looseningTightCodesOffset() const
{
    return accessoryOffset(TIGHTENING_LIBRARY_OFFSET) + RUN_REVERSE_SIZE_FROM_ACCESSORY;
}

OMString BTFrameResultV45::prefixedFileField(int32_t spindleNumber) const
{
    return BTResultCommon::prefixedFileField(spindleNumber, sourceFileName());
}

int32_t BTFrameResultV45::installAccessory(const BTFieldCodec& frame, uint32_t block, ToolParameters& toolParameters,
                                           double& calibration)
{
    RemovableAccessoryForBT accessory;
    const int32_t status = extractRemovableAccessoryParamNumData(accessory, frame.getData() + accessoryOffset(block));
    if (status != BTFrameStatus::SUCCESS)
        return status;
    toolParameters.setItsRemovableAccessory(accessory);
    const double own = blockCalibration(frame, block, accessory);
    calibration = own != toolParameters.getCalibrationValue(0) ? own : 0.0;
    return BTFrameStatus::SUCCESS;
}

uint32_t BTFrameResultV45::stepCountOf(const BTFieldCodec& frame, uint32_t block) const
{
    const uint32_t count = v45U16At(frame, accessoryOffset(block) + STEP_COUNT_FROM_ACCESSORY);
    return count < MAX_STEP_COUNT ? count : MAX_STEP_COUNT;
}

uint32_t BTFrameResultV45::tighteningTightCodesOffset(const BTFieldCodec& frame, uint32_t block) const
{
    return accessoryOffset(block) + FIRST_STEP_FROM_ACCESSORY + STEP_RECORD_SIZE * stepCountOf(frame, block);
}

int32_t BTFrameResultV45::extractCurveGUID(Result& result, const BTFieldCodec& frame, uint32_t offset,
                                           int32_t spindleNumber)
{
    return extractGUID(BTResultCommon::curveUidOfSpindle(result, spindleNumber), frame.getData() + offset);
}

int32_t BTFrameResultV45::extractStatusesAndCounters(Result& result, const BTFieldCodec& frame, uint32_t apNumber)
{
    result.setTenumBatchStatus(extractBatchStatus(v45I8At(frame, apNumber + 4)));
    result.setTenumGeneralStatus(extractGeneralStatus(v45I8At(frame, apNumber + 5)));
    return BTLayoutDecoder::decode(frame, apNumber, kV45Counters, result);
}

int32_t BTFrameResultV45::extractResultCustomProtocol(Result& result, const BTFieldCodec& subFrame)
{
    return BTCustomProtocolSubFrame::decode(result, subFrame, *this, sourceFileName(),
                                            BTCustomProtocolSubFrame::SizeWording::Bounds);
}

int32_t BTFrameResultV45::extractResultTightLibRunReverseCustomProtocol(Result& result, const BTFieldCodec& frame,
                                                                        uint32_t list)
{
    return extractCustomProtocolAt(result, frame, list + BTTightCodeList::byteSize(frame, list));
}

int32_t BTFrameResultV45::extractResultTightLibTighteningCustomProtocol(Result& result, const BTFieldCodec& frame,
                                                                        uint32_t block)
{
    const uint32_t list = tighteningTightCodesOffset(frame, block);
    return extractCustomProtocolAt(result, frame, list + BTTightCodeList::byteSize(frame, list));
}

int32_t BTFrameResultV45::extractCustomProtocolAt(Result& result, const BTFieldCodec& frame, uint32_t offset)
{
    BTCustomProtocolSubFrame subFrame;
    subFrame.copyDeclared(frame, offset);
    return extractResultCustomProtocol(result, subFrame.fields());
}

int32_t BTFrameResultV45::extractTighteningBTStepResult(SpindleActionResult& stepResult, const BTFieldCodec& frame,
                                                        uint32_t record, ToolParameters& toolParameters,
                                                        double calibration, int32_t spindleNumber)
{
    const int32_t status = BTStepRecordV41::extractValues(stepResult, frame, record, toolParameters, calibration, *this,
                                                          prefixedFileField(spindleNumber).c_str());
    if (status != BTFrameStatus::SUCCESS)
        return status;
    return extractTighteningBTStepTrend(stepResult.getItsSpindleActionTrend(), frame,
                                        record + BTStepRecordV41::TRENDS_OFFSET);
}
