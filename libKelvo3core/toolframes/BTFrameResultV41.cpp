#include "toolframes/BTFrameResultV41.h"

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
#include "toolframes/BTCorruptedResultDump.h"
#include "toolframes/BTCustomProtocolSubFrame.h"
#include "toolframes/BTFrameEnvelope.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTLayoutDecoder.h"
#include "toolframes/BTLayoutRow.h"
#include "toolframes/BTRawUnits.h"
#include "toolframes/BTResultCommon.h"
#include "toolframes/BTStepRecordV41.h"
#include "toolparams/RemovableAccessoryForBT.h"
#include "toolparams/ToolParameters.h"

#include <type_traits>

namespace {
using Type = BTFieldCodec::Type;
using Conv = BTRawUnits::Conversion;
typedef BTLayoutRow<Result> ResultRow;
typedef BTLayoutRow<RunReverseReport> RunReverseRow;

// Batch count, NOK count and size: three u16 after the statuses in every tool-manager block.
const ResultRow kV41BatchCounters[] = {
    {0, Type::U16, Conv::None, 1.0, [](Result& r, int64_t raw, double) { r.setUiBatchCount(uint32_t(raw)); }},
    {2, Type::U16, Conv::None, 1.0, [](Result& r, int64_t raw, double) { r.setUiBatchCountNOK(uint32_t(raw)); }},
    {4, Type::U16, Conv::None, 1.0, [](Result& r, int64_t raw, double) { r.setUiBatchSize(uint32_t(raw)); }},
};

// The run-reverse part of a loosening (offsets from the tightening-library block).
const RunReverseRow kV41RunReverse[] = {
    {26, Type::I8, Conv::None, 1.0, [](RunReverseReport& r, int64_t raw, double) { r.setTEnumStopSource(int32_t(raw)); }},
    {27, Type::U8, Conv::None, 1.0, [](RunReverseReport& r, int64_t raw, double) { r.setBRunReverseDone(raw != 0); }},
    {28, Type::U16, Conv::Torque, 1.0, [](RunReverseReport& r, int64_t, double v) { r.setRTorque(v); }},
    {30, Type::I32, Conv::Angle, 1.0, [](RunReverseReport& r, int64_t, double v) { r.setRAngle(v); }},
    {34, Type::I16, Conv::Current, 1.0, [](RunReverseReport& r, int64_t, double v) { r.setRCurrent(v); }},
    {36, Type::I16, Conv::None, 1.0, [](RunReverseReport& r, int64_t raw, double) { r.setIPulseCount(int32_t(raw)); }},
};

// Offsets from the tool-manager block of each result kind.
struct V41ManagerOffsets {
    uint32_t tightCodes;
    uint32_t apId;
    uint32_t batchStatus; // the general status follows it
    uint32_t counters;
};
const V41ManagerOffsets kV41TighteningManager = {50, 170, 174, 176};
const V41ManagerOffsets kV41LooseningManager = {18, 138, 140, 142};
const V41ManagerOffsets kV41BatchManager = {0, 18, 20, 22};
const uint32_t kV41LedsFromManager = 182;

template <typename T> T v41FieldAt(const BTFieldCodec& frame, uint32_t offset)
{
    int64_t value = 0;
    frame.readField(offset,
                    sizeof(T) == 1   ? (std::is_signed<T>::value ? Type::I8 : Type::U8)
                    : sizeof(T) == 2 ? (std::is_signed<T>::value ? Type::I16 : Type::U16)
                                     : (std::is_signed<T>::value ? Type::I32 : Type::U32),
                    value);
    return static_cast<T>(value);
}
} // namespace

bool BTFrameResultV41::checkSize(uint32_t size) const
{
    return size >= 1 && size <= maxFrameSize();
}

int32_t BTFrameResultV41::extract(Result& result, const RhpBinary& aBuffer, ToolParameters& toolParameters,
                                  int32_t tuNumber, int32_t spindleNumber, int32_t& corrupted)
{
    corrupted = 0;
    BTFrameEnvelope envelope(maxFrameSize());
    const int32_t opened = envelope.open(aBuffer, *this, unitName());
    if (opened != BTFrameStatus::SUCCESS)
        return opened;
    const int32_t status = extractResultBTData(result, envelope.fields(), toolParameters, tuNumber, spindleNumber,
                                               corrupted);
    BTCorruptedResultDump::afterDecode(corrupted, aBuffer, tuNumber);
    return status;
}

int32_t BTFrameResultV41::extractBatchStatus(int8_t raw)
{
    return BTResultCommon::batchStatus(*this, unitName(), raw, 3);
}

int32_t BTFrameResultV41::extractGeneralStatus(int8_t raw)
{
    return BTResultCommon::generalStatus(*this, unitName(), raw);
}

int32_t BTFrameResultV41::extractHead(Result& result, const BTFieldCodec& frame, int32_t tuNumber)
{
    result.resetToDefault();
    result.setUiIdTightStation(static_cast<uint32_t>(tuNumber));
    int32_t status = extractGUID(result.getItsUid(), frame.getData() + RESULT_GUID_OFFSET);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    TimeValue end;
    status = extractDateTime(&end, frame.getData() + END_TIME_OFFSET);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    result.setTimeEnd(end);
    result.setTimeBegining(result.getTimeEnd());
    result.setUiIdRes(v41FieldAt<uint32_t>(frame, RESULT_NUMBER_OFFSET));
    return BTFrameStatus::SUCCESS;
}

int32_t BTFrameResultV41::extractResultBTData(Result& result, const BTFieldCodec& frame,
                                              ToolParameters& toolParameters, int32_t tuNumber, int32_t spindleNumber,
                                              int32_t& corrupted)
{
    int32_t status = extractHead(result, frame, tuNumber);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    const uint16_t type = v41FieldAt<uint16_t>(frame, MANAGER_OFFSET);
    result.newItsActionResult(type);
    const uint32_t library = TIGHTENING_LIBRARY_OFFSET;
    switch (type) {
    case 1:
        status = extractResultBTMngrTightening(result, frame, MANAGER_OFFSET, toolParameters, spindleNumber);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultTightLibTightening(result, frame, library, toolParameters, spindleNumber, corrupted);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultCustomProtocolTightening(result, frame, library);
        return status;
    case 2:
        status = extractResultBTMngrLoosening(result, frame, MANAGER_OFFSET, toolParameters, spindleNumber);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultTightLibRunReverse(result, frame, library, toolParameters, spindleNumber);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultCustomProtocol(
                result, frame.view(library + RUN_REVERSE_SIZE, BTCustomProtocolSubFrame::MAX_SIZE));
        return status;
    case 3:
    case 4:
    case 5:
    case 6:
    case 8:
        return extractResultBTMngrBatch(result, frame, MANAGER_OFFSET, toolParameters);
    default:
        KLOG(Loggable::ERROR, unitName(), "extractResultBTData",
             OMString::format("Incorrect result type, tResultType=%d", int32_t(type)));
        return BTFrameStatus::INVALID_CONTENT;
    }
}

int32_t BTFrameResultV41::extractResultBTMngrBatch(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                   ToolParameters&)
{
    const int32_t status = extractGUID(result.getItsUid_APRes(), frame.getData() + block + 2);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    result.setUiIdAP(v41FieldAt<uint16_t>(frame, block + kV41BatchManager.apId));
    result.setTenumBatchStatus(extractBatchStatus(v41FieldAt<int8_t>(frame, block + kV41BatchManager.batchStatus)));
    result.setTenumGeneralStatus(extractGeneralStatus(v41FieldAt<int8_t>(frame, block + kV41BatchManager.batchStatus + 1)));
    return BTLayoutDecoder::decode(frame, block + kV41BatchManager.counters, kV41BatchCounters, result);
}

int32_t BTFrameResultV41::extractResultBTMngrLoosening(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                       ToolParameters&, int32_t)
{
    if (result.getLooseningResult() == nullptr) {
        KLOG(Loggable::ERROR, unitName(), "extractResultBTMngrLoosening", "pLooseningResult is NULL");
        return BTFrameStatus::INVALID_CONTENT;
    }
    const int32_t status = extractGUID(result.getItsUid_APRes(), frame.getData() + block + 2);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    if (extractTightCodes(result, frame, block + kV41LooseningManager.tightCodes) != BTFrameStatus::SUCCESS)
        return BTFrameStatus::INVALID_CONTENT;
    result.setUiIdAP(v41FieldAt<uint16_t>(frame, block + kV41LooseningManager.apId));
    result.setTenumBatchStatus(extractBatchStatus(v41FieldAt<int8_t>(frame, block + kV41LooseningManager.batchStatus)));
    result.setTenumGeneralStatus(
        extractGeneralStatus(v41FieldAt<int8_t>(frame, block + kV41LooseningManager.batchStatus + 1)));
    return BTLayoutDecoder::decode(frame, block + kV41LooseningManager.counters, kV41BatchCounters, result);
}

int32_t BTFrameResultV41::extractResultBTMngrTightening(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                        ToolParameters&, int32_t spindleNumber)
{
    TighteningResult* tightening = result.getTighteningResult();
    if (tightening == nullptr) {
        KLOG(Loggable::ERROR, unitName(), "extractResultBTMngrTightening", "pTighteningResult is NULL");
        return BTFrameStatus::INVALID_CONTENT;
    }
    int32_t status = extractGUID(result.getItsUid_APRes(), frame.getData() + block + 2);
    if (status == BTFrameStatus::SUCCESS)
        status = extractGUID(tightening->getItsUid_PsetPar(), frame.getData() + block + 18);
    if (status == BTFrameStatus::SUCCESS)
        status = extractGUID(BTResultCommon::curveUidOfSpindle(result, spindleNumber), frame.getData() + block + 34);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    if (extractTightCodes(result, frame, block + kV41TighteningManager.tightCodes) != BTFrameStatus::SUCCESS)
        return BTFrameStatus::INVALID_CONTENT;
    result.setUiIdAP(v41FieldAt<uint16_t>(frame, block + kV41TighteningManager.apId));
    tightening->setUiCycleId(v41FieldAt<uint16_t>(frame, block + kV41TighteningManager.apId + 2));
    result.setTenumBatchStatus(extractBatchStatus(v41FieldAt<int8_t>(frame, block + kV41TighteningManager.batchStatus)));
    result.setTenumGeneralStatus(
        extractGeneralStatus(v41FieldAt<int8_t>(frame, block + kV41TighteningManager.batchStatus + 1)));
    status = BTLayoutDecoder::decode(frame, block + kV41TighteningManager.counters, kV41BatchCounters, result);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    BTResultCommon::addLedStates(result, spindleNumber, v41FieldAt<uint16_t>(frame, block + kV41LedsFromManager));
    return BTFrameStatus::SUCCESS;
}

int32_t BTFrameResultV41::extractResultCustomProtocol(Result& result, const BTFieldCodec& subFrame)
{
    return BTCustomProtocolSubFrame::decode(result, subFrame, *this, unitName(),
                                            BTCustomProtocolSubFrame::SizeWording::Plain);
}

int32_t BTFrameResultV41::extractResultCustomProtocolTightening(Result& result, const BTFieldCodec& frame,
                                                                uint32_t block)
{
    BTCustomProtocolSubFrame subFrame;
    const uint16_t stepCount = v41FieldAt<uint16_t>(frame, block + STEP_COUNT_FROM_LIBRARY);
    if (stepCount >= 1 && stepCount <= MAX_STEP_COUNT)
        subFrame.copyWhole(frame, block + FIRST_STEP_FROM_LIBRARY + BTStepRecordV41::SIZE * stepCount);
    return extractResultCustomProtocol(result, subFrame.fields());
}

int32_t BTFrameResultV41::extractResultTightLibRunReverse(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                          ToolParameters& toolParameters, int32_t spindleNumber)
{
    const OMString fileField = prefixedFileField(spindleNumber);
    const char* const method = "extractResultTightLibRunReverse";
    LooseningResult* loosening = result.getLooseningResult();
    if (loosening == nullptr) {
        KLOG(Loggable::ERROR, fileField.c_str(), method, "pLooseningResult is NULL");
        return BTFrameStatus::INVALID_CONTENT;
    }
    double coefficient = 1.0;
    int32_t status = installAccessory(frame, block + ACCESSORY_FROM_LIBRARY, toolParameters, coefficient);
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
    const BTRawUnits units(toolParameters,
                           BTResultCommon::frameCalibration(v41FieldAt<uint32_t>(frame, block), coefficient,
                                                            toolParameters));
    status = BTLayoutDecoder::decode(frame, block, kV41RunReverse, report, &units);
    loosening->setBRunReverseDone(report.getBRunReverseDone());
    return status;
}

int32_t BTFrameResultV41::extractResultTightLibTightening(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                          ToolParameters& toolParameters, int32_t spindleNumber,
                                                          int32_t& corrupted)
{
    return decodeTighteningLibrary(result, frame, block, toolParameters, spindleNumber, corrupted,
                                   "extractResultTightLibTightening");
}

int32_t BTFrameResultV41::decodeTighteningLibrary(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                  ToolParameters& toolParameters, int32_t spindleNumber,
                                                  int32_t& corrupted, const char* method)
{
    const OMString fileField = prefixedFileField(spindleNumber);
    TighteningResult* tightening = result.getTighteningResult();
    if (tightening == nullptr) {
        KLOG(Loggable::ERROR, fileField.c_str(), method, "pTighteningResult is NULL");
        return BTFrameStatus::INVALID_CONTENT;
    }
    double coefficient = 1.0;
    int32_t status = installAccessory(frame, block + ACCESSORY_FROM_LIBRARY, toolParameters, coefficient);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    TighteningResultBySpindle* bySpindle = tightening->newItsTighteningResultBySpindle();
    if (bySpindle == nullptr) {
        KLOG(Loggable::ERROR, fileField.c_str(), method, "pTighteningResultBySpindle is NULL");
        return BTFrameStatus::INVALID_CONTENT;
    }
    const bool spindleOk = v41FieldAt<uint8_t>(frame, block + SPINDLE_REPORT_FROM_LIBRARY) == 1;
    bySpindle->setUiSpindleID(static_cast<uint32_t>(spindleNumber));
    bySpindle->setTReport(spindleOk ? 1 : -1);
    bySpindle->setTStopSource(v41FieldAt<int8_t>(frame, block + 28));
    bySpindle->setIPulseCount(v41FieldAt<int16_t>(frame, block + PULSE_COUNT_FROM_LIBRARY));
    tightening->setBIsCycleStartTorqueReached(v41FieldAt<uint8_t>(frame, block + 46) != 0);

    const uint16_t stepCount = v41FieldAt<uint16_t>(frame, block + STEP_COUNT_FROM_LIBRARY);
    if (stepCount == 0) {
        corrupted = 1;
        return BTFrameStatus::SUCCESS;
    }
    // The frame holds at most ten records: a larger count would steer reads past the frame.
    if (stepCount > MAX_STEP_COUNT) {
        KLOG(Loggable::ERROR, fileField.c_str(), method,
             OMString::format("Incorrect step count, uiNbStep=%u", uint32_t(stepCount)));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }

    const double calibration =
        BTResultCommon::frameCalibration(v41FieldAt<uint32_t>(frame, block), coefficient, toolParameters);
    for (uint32_t k = 0; k < stepCount; ++k) {
        const uint32_t record = block + FIRST_STEP_FROM_LIBRARY + BTStepRecordV41::SIZE * k;
        const uint32_t stepId = v41FieldAt<uint32_t>(frame, record + BTStepRecordV41::STEP_ID_OFFSET);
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
        const bool stepOk = v41FieldAt<uint8_t>(frame, record + BTStepRecordV41::STEP_REPORT_OFFSET) == 1;
        stepResult->setISpindleID(spindleNumber);
        stepResult->setTighteningReportStatus(stepOk ? 1 : -1);
        stepResult->setUiNbDigit(
            BTResultCommon::displayDecimalsOfTool(*this, toolParameters, fileField.c_str(), method));
        status = extractTighteningBTStepResult(stepResult->getItsSpindleActionResult(), frame, record,
                                               toolParameters, calibration, spindleNumber);
        if (status != BTFrameStatus::SUCCESS)
            return status;
        if (takesAsReference(bySpindle->getItsRefStepResult() != nullptr, stepOk, spindleOk, k + 1u == stepCount))
            bySpindle->setItsRefStepResult(stepResult);
        tightening->addItsLastExecutedStepResultBySpindle(static_cast<uint32_t>(spindleNumber), stepResult);
    }
    return BTFrameStatus::SUCCESS;
}

int32_t BTFrameResultV41::extractTightCodes(Result& result, const BTFieldCodec& frame, uint32_t offset)
{
    for (uint32_t i = 1; i <= TIGHT_CODE_COUNT; ++i) {
        TightCode* code = result.newItsTightCode(i);
        if (code == nullptr)
            continue;
        OMString text;
        frame.readText(offset + TIGHT_CODE_LENGTH * (i - 1), TIGHT_CODE_LENGTH, text);
        code->setSCode(text);
        if (code->isEmpty())
            result.deleteItsTightCode(i);
    }
    return BTFrameStatus::SUCCESS;
}

int32_t BTFrameResultV41::extractTighteningBTStepResult(SpindleActionResult& stepResult, const BTFieldCodec& frame,
                                                        uint32_t record, ToolParameters& toolParameters,
                                                        double calibration, int32_t spindleNumber)
{
    const OMString fileField = prefixedFileField(spindleNumber);
    const int32_t status =
        BTStepRecordV41::extractValues(stepResult, frame, record, toolParameters, calibration, *this, fileField.c_str());
    if (status != BTFrameStatus::SUCCESS)
        return status;
    return extractTighteningBTStepTrend(stepResult.getItsSpindleActionTrend(), frame,
                                        record + BTStepRecordV41::TRENDS_OFFSET);
}

int32_t BTFrameResultV41::extractTighteningBTStepTrend(SpindleActionTrend& trend, const BTFieldCodec& frame,
                                                       uint32_t offset)
{
    return BTStepRecordV41::extractTrends(trend, frame, offset);
}

uint32_t BTFrameResultV41::maxFrameSize() const
{
    return MAX_FRAME_SIZE;
}

const char* BTFrameResultV41::unitName() const
{
    return "BTFrameResultV41.cpp";
}

bool BTFrameResultV41::takesAsReference(bool, bool, bool, bool lastStep) const
{
    return lastStep;
}

OMString BTFrameResultV41::prefixedFileField(int32_t spindleNumber) const
{
    return BTResultCommon::prefixedFileField(spindleNumber, unitName());
}

int32_t BTFrameResultV41::installAccessory(const BTFieldCodec& frame, uint32_t offset, ToolParameters& toolParameters,
                                           double& calibrationCoefficient)
{
    if (!frame.contains(offset, BTPartialFrameRemovableAcccessoryParamNumDataV32::kBlockSize))
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    RemovableAccessoryForBT accessory;
    const int32_t status = extractRemovableAccessoryParamNumData(accessory, frame.getData() + offset);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    toolParameters.setItsRemovableAccessory(accessory);
    calibrationCoefficient = accessory.getRCalibrationValueCoeff();
    return BTFrameStatus::SUCCESS;
}
