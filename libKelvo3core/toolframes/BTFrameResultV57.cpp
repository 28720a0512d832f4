#include "toolframes/BTFrameResultV57.h"

#include "results/BatchIncrementResult.h"
#include "results/LedState.h"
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
#include "toolframes/BTDecimals.h"
#include "toolframes/BTFrameEnvelope.h"
#include "toolframes/BTFrameResultV32.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTLayoutDecoder.h"
#include "toolframes/BTLayoutRow.h"
#include "toolframes/BTRawUnits.h"
#include "toolparams/RemovableAccessoryForBT.h"
#include "toolparams/ToolParameters.h"

#include <algorithm>

// The largest record: 98 bytes up to the tightening-library block, its 120-byte head, ten step records, a full
// tight-code list (302 bytes), a 512-byte custom-protocol sub-frame and the CRC. checkSize accepts it whole: a
// tightening that uses every maximum at once is transferred too.
const BTFrameResultV57::Layout BTFrameResultV57::LAYOUT = {"BTFrameResultV57.cpp", 1894, 1894, 34, 34, 80, 98, 140,
                                                           false};

// (A named namespace: the unity build puts this file beside the other record codecs.)
namespace resultv57 {
using Type = BTFieldCodec::Type;
using Conv = BTRawUnits::Conversion;
typedef BTLayoutRow<SpindleActionResult> StepRow;
typedef BTLayoutRow<SpindleActionTrend> TrendRow;
typedef BTLayoutRow<Result> ResultRow;
typedef BTLayoutRow<RunReverseReport> RunReverseRow;

float asFloat(double value) { return static_cast<float>(value); }

// The values of a step record (offsets from the record) but the mean and minimum torques, in the order they are
// set.
const StepRow kStepValues[] = {
    {15, Type::U8, Conv::None, 1.0, [](SpindleActionResult& s, int64_t raw, double) { s.setBCycleLastStep(raw != 0); }},
    {16, Type::U8, Conv::None, 1.0, [](SpindleActionResult& s, int64_t raw, double) { s.setBCycleStartTorque(raw != 0); }},
    {17, Type::U8, Conv::None, 1.0, [](SpindleActionResult& s, int64_t raw, double) { s.setBRehit(raw != 0); }},
    {18, Type::U8, Conv::None, 1.0,
     [](SpindleActionResult& s, int64_t raw, double) { s.setBRemoveFastenerTorqueLimit(raw != 0); }},
    {19, Type::U8, Conv::None, 1.0, [](SpindleActionResult& s, int64_t raw, double) { s.setBSlipOff(raw != 0); }},
    {20, Type::U8, Conv::None, 1.0, [](SpindleActionResult& s, int64_t raw, double) { s.setBStickSlip(raw != 0); }},
    {21, Type::I32, Conv::Angle, 1.0, [](SpindleActionResult& s, int64_t, double v) { s.setR2ndPartAngle1(asFloat(v)); }},
    {25, Type::I32, Conv::Angle, 1.0, [](SpindleActionResult& s, int64_t, double v) { s.setR2ndPartAngle2(asFloat(v)); }},
    {29, Type::I32, Conv::Angle, 1.0, [](SpindleActionResult& s, int64_t, double v) { s.setRAngle(asFloat(v)); }},
    {33, Type::I16, Conv::Torque, 1.0, [](SpindleActionResult& s, int64_t, double v) { s.setRTorque(asFloat(v)); }},
    {35, Type::I16, Conv::Current, 1.0, [](SpindleActionResult& s, int64_t, double v) { s.setRCurrent(asFloat(v)); }},
    {37, Type::I32, Conv::Angle, 1.0, [](SpindleActionResult& s, int64_t, double v) { s.setROverallAngle(asFloat(v)); }},
    {41, Type::U16, Conv::Time, 1.0, [](SpindleActionResult& s, int64_t, double v) { s.setROverallTime(asFloat(v)); }},
    {43, Type::I32, Conv::Angle, 1.0, [](SpindleActionResult& s, int64_t, double v) { s.setRRundownAngle(asFloat(v)); }},
    {47, Type::I32, Conv::Angle, 1.0, [](SpindleActionResult& s, int64_t, double v) { s.setRPlasticAngle(asFloat(v)); }},
    {53, Type::U16, Conv::Time, 1.0, [](SpindleActionResult& s, int64_t, double v) { s.setRTime(asFloat(v)); }},
    {68, Type::I16, Conv::None, 1.0, [](SpindleActionResult& s, int64_t raw, double) { s.setIPulseCount(int32_t(raw)); }},
    {70, Type::I32, Conv::Angle, 1.0, [](SpindleActionResult& s, int64_t, double v) { s.setRGyroAngle(asFloat(v)); }},
    {51, Type::I16, Conv::Torque, 1.0, [](SpindleActionResult& s, int64_t, double v) { s.setRTorqueOffset(asFloat(v)); }},
    {59, Type::U16, Conv::Torque, 1.0, [](SpindleActionResult& s, int64_t, double v) { s.setRMaxTorque(asFloat(v)); }},
    {64, Type::I16, Conv::TorqueRate, 1.0,
     [](SpindleActionResult& s, int64_t, double v) { s.setRMaxTorqueRate(asFloat(v)); }},
    {62, Type::I16, Conv::TorqueRate, 1.0,
     [](SpindleActionResult& s, int64_t, double v) { s.setRMinTorqueRate(asFloat(v)); }},
    {66, Type::I16, Conv::TorqueRate, 1.0, [](SpindleActionResult& s, int64_t, double v) { s.setRTorqueRate(asFloat(v)); }},
};

// The mean and minimum torques: read unsigned when the record's own calibration is passed on, signed when the
// tool's own is used (calibration 0).
const StepRow kMeanMinUnsigned[] = {
    {55, Type::U16, Conv::Torque, 1.0, [](SpindleActionResult& s, int64_t, double v) { s.setRMeanTorque(asFloat(v)); }},
    {57, Type::U16, Conv::Torque, 1.0, [](SpindleActionResult& s, int64_t, double v) { s.setRMinTorque(asFloat(v)); }},
};
const StepRow kMeanMinSigned[] = {
    {55, Type::I16, Conv::Torque, 1.0, [](SpindleActionResult& s, int64_t, double v) { s.setRMeanTorque(asFloat(v)); }},
    {57, Type::I16, Conv::Torque, 1.0, [](SpindleActionResult& s, int64_t, double v) { s.setRMinTorque(asFloat(v)); }},
};

// The twelve trend bytes, copied unchanged (offsets from the first one).
const TrendRow kTrends[] = {
    {0, Type::I8, Conv::None, 1.0, [](SpindleActionTrend& t, int64_t raw, double) { t.setTEnum2ndPartAngle1Trend(int32_t(raw)); }},
    {1, Type::I8, Conv::None, 1.0, [](SpindleActionTrend& t, int64_t raw, double) { t.setTEnum2ndPartAngle2Trend(int32_t(raw)); }},
    {2, Type::I8, Conv::None, 1.0, [](SpindleActionTrend& t, int64_t raw, double) { t.setTEnumAngleTrend(int32_t(raw)); }},
    {3, Type::I8, Conv::None, 1.0, [](SpindleActionTrend& t, int64_t raw, double) { t.setTEnumCurrentTrend(int32_t(raw)); }},
    {4, Type::I8, Conv::None, 1.0, [](SpindleActionTrend& t, int64_t raw, double) { t.setTEnumOverallAngleTrend(int32_t(raw)); }},
    {5, Type::I8, Conv::None, 1.0, [](SpindleActionTrend& t, int64_t raw, double) { t.setTEnumOverallTimeTrend(int32_t(raw)); }},
    {6, Type::I8, Conv::None, 1.0, [](SpindleActionTrend& t, int64_t raw, double) { t.setTEnumRundownAngleTrend(int32_t(raw)); }},
    {7, Type::I8, Conv::None, 1.0, [](SpindleActionTrend& t, int64_t raw, double) { t.setTEnumTimeTrend(int32_t(raw)); }},
    {8, Type::I8, Conv::None, 1.0, [](SpindleActionTrend& t, int64_t raw, double) { t.setTEnumTorqueRateTrend(int32_t(raw)); }},
    {9, Type::I8, Conv::None, 1.0, [](SpindleActionTrend& t, int64_t raw, double) { t.setTEnumTorqueTrend(int32_t(raw)); }},
    {10, Type::I8, Conv::None, 1.0, [](SpindleActionTrend& t, int64_t raw, double) { t.setTEnumPulseCount(int32_t(raw)); }},
    {11, Type::I8, Conv::None, 1.0,
     [](SpindleActionTrend& t, int64_t raw, double) { t.setTEnumGyroscopeAngleTrend(int32_t(raw)); }},
};

// The assembly-process number, then (after the statuses) the three batch counters and, where the version carries
// them, the operation count; offsets from the assembly-process number.
const ResultRow kCounters[] = {
    {0, Type::U16, Conv::None, 1.0, [](Result& r, int64_t raw, double) { r.setUiIdAP(uint32_t(raw)); }},
    {6, Type::U16, Conv::None, 1.0, [](Result& r, int64_t raw, double) { r.setUiBatchCount(uint32_t(raw)); }},
    {8, Type::U16, Conv::None, 1.0, [](Result& r, int64_t raw, double) { r.setUiBatchCountNOK(uint32_t(raw)); }},
    {10, Type::U16, Conv::None, 1.0, [](Result& r, int64_t raw, double) { r.setUiBatchSize(uint32_t(raw)); }},
};
const ResultRow kOperationCount[] = {
    {12, Type::U16, Conv::None, 1.0, [](Result& r, int64_t raw, double) { r.setUiOperationCount(uint32_t(raw)); }},
};

// The run-reverse report of a loosening (offsets from the run-reverse block).
const RunReverseRow kRunReverse[] = {
    {30, Type::I8, Conv::None, 1.0, [](RunReverseReport& r, int64_t raw, double) { r.setTEnumStopSource(int32_t(raw)); }},
    {31, Type::U8, Conv::None, 1.0, [](RunReverseReport& r, int64_t raw, double) { r.setBRunReverseDone(raw != 0); }},
    {32, Type::U16, Conv::Torque, 1.0, [](RunReverseReport& r, int64_t, double v) { r.setRTorque(v); }},
    {34, Type::I32, Conv::Angle, 1.0, [](RunReverseReport& r, int64_t, double v) { r.setRAngle(v); }},
    {38, Type::I16, Conv::Current, 1.0, [](RunReverseReport& r, int64_t, double v) { r.setRCurrent(v); }},
    {40, Type::I16, Conv::None, 1.0, [](RunReverseReport& r, int64_t raw, double) { r.setIPulseCount(int32_t(raw)); }},
};

// Offsets inside the tool-manager blocks (from the block's start, the result type).
constexpr uint32_t kManagerApResultGuid = 2;
constexpr uint32_t kManagerPsetGuid = 18;
constexpr uint32_t kManagerCurveGuid = 34;
constexpr uint32_t kManagerApNumber = 50;        // tightening and loosening
constexpr uint32_t kBatchManagerApNumber = 34;   // batch
constexpr uint32_t kStatusesAfterApNumber = 4;   // batch status, then general status
constexpr uint32_t kLedByteWithoutOperation = 63;
constexpr uint32_t kLedByteWithOperation = 65;
constexpr uint32_t kDescriptionAfterApNumber = 16;      // tightening and loosening
constexpr uint32_t kBatchDescriptionAfterApNumber = 14; // batch

// Offsets inside the tightening-library and run-reverse blocks.
constexpr uint32_t kLibraryCalibration = 0;
constexpr uint32_t kLibraryDivisor = 4;
constexpr uint32_t kLibraryAccessory = 8;
constexpr uint32_t kAccessorySize = 21;
constexpr uint32_t kLibraryStopSource = 32;
constexpr uint32_t kLibraryReport = 33;
constexpr uint32_t kLibraryCycleStartTorque = 50;
constexpr uint32_t kLibraryPulseCount = 102;

constexpr uint32_t kTightCodeLength = 30;
constexpr uint32_t kMaxTightCodes = 10;

uint16_t u16At(const BTFieldCodec& frame, uint32_t offset)
{
    uint16_t value = 0;
    frame.readU16(offset, value);
    return value;
}

int16_t i16At(const BTFieldCodec& frame, uint32_t offset)
{
    int16_t value = 0;
    frame.readI16(offset, value);
    return value;
}

uint32_t u32At(const BTFieldCodec& frame, uint32_t offset)
{
    uint32_t value = 0;
    frame.readU32(offset, value);
    return value;
}

int8_t i8At(const BTFieldCodec& frame, uint32_t offset)
{
    int8_t value = 0;
    frame.readI8(offset, value);
    return value;
}

uint8_t u8At(const BTFieldCodec& frame, uint32_t offset)
{
    uint8_t value = 0;
    frame.readU8(offset, value);
    return value;
}

// The calibration that the block's torques are read with: the block's numerator times the accessory's coefficient
// (16.16 fixed point), divided by the block's divisor (16.16) unless it is 0; 0, so that the conversions use the
// tool's own calibration, when that equals the tool's calibration of transducer 0 (an exact comparison).
double calibrationOf(const BTFieldCodec& frame, uint32_t block, const RemovableAccessory& accessory,
                     const ToolParameters& toolParameters)
{
    const double own = static_cast<double>(u32At(frame, block + kLibraryCalibration)) *
                       accessory.getRCalibrationValueCoeff() * 0.0000152587890625;
    const double divisor = static_cast<double>(u32At(frame, block + kLibraryDivisor)) * 0.0000152587890625;
    const double calibration = divisor != 0.0 ? own / divisor : own;
    return calibration != toolParameters.getCalibrationValue(0) ? calibration : 0.0;
}

// The 16 bytes of a GUID field, or null when they do not lie inside the frame.
const uint8_t* guidAt(const BTFieldCodec& frame, uint32_t offset)
{
    return frame.contains(offset, BTPartialFrameGUIDV32::kFieldSize) ? frame.getData() + offset : nullptr;
}
} // namespace resultv57

namespace rv = resultv57;

bool BTFrameResultV57::checkSize(uint32_t size) const
{
    return size >= 1 && size <= layout().largestAccepted;
}

int32_t BTFrameResultV57::extract(Result& result, const RhpBinary& aBuffer, ToolParameters& toolParameters,
                                  int32_t tuNumber, int32_t spindleNumber, int32_t& corrupted)
{
    corrupted = 0;
    BTFrameEnvelope envelope(layout().workAreaSize);
    const int32_t opened = envelope.open(aBuffer, *this, layout().unit, BTFrameEnvelope::CrcWording::Bracketed);
    if (opened != BTFrameStatus::SUCCESS)
        return opened;
    const int32_t status =
        extractResultBTData(result, envelope.fields(), toolParameters, tuNumber, spindleNumber, corrupted);
    BTCorruptedResultDump::afterDecode(corrupted, aBuffer, tuNumber);
    return status;
}

int32_t BTFrameResultV57::extractBatchStatus(int8_t raw)
{
    if (raw >= 0 && raw <= 4)
        return raw;
    KLOG(Loggable::ERROR, layout().unit, "extractBatchStatus", OMString::format("Incorrect batch status=%d", int32_t(raw)));
    return -1;
}

int32_t BTFrameResultV57::extractGeneralStatus(int8_t raw)
{
    if (raw >= -1 && raw <= 1)
        return raw;
    KLOG(Loggable::ERROR, layout().unit, "extractGeneralStatus",
         OMString::format("Incorrect general status=%d", int32_t(raw)));
    return -2;
}

int32_t BTFrameResultV57::extractResultBTData(Result& result, const BTFieldCodec& frame, ToolParameters& toolParameters,
                                              int32_t tuNumber, int32_t spindleNumber, int32_t& corrupted)
{
    const Layout& parts = layout();
    result.resetToDefault();
    result.setUiIdTightStation(static_cast<uint32_t>(tuNumber));
    int32_t status = extractGUID(result.getItsUid(), rv::guidAt(frame, 2));
    if (status != BTFrameStatus::SUCCESS)
        return status;
    if (!frame.contains(18, 8))
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    TimeValue end;
    status = extractDateTime(&end, frame.getData() + 18);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    result.setTimeEnd(end);
    result.setTimeBegining(result.getTimeEnd());
    result.setUiIdRes(rv::u32At(frame, HEAD_RESULT_NUMBER_OFFSET));
    result.setUiResultExtraNumber(rv::u32At(frame, HEAD_EXTRA_NUMBER_OFFSET));

    const uint16_t type = rv::u16At(frame, RESULT_TYPE_OFFSET);
    result.newItsActionResult(type);
    switch (type) {
    case 1:
        status = extractResultBTMngrTightening(result, frame, parts.tighteningManager, toolParameters, spindleNumber);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultTightLibTighteningResult(result, frame, parts.library, toolParameters, spindleNumber,
                                                           corrupted);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultTightLibTighteningTightCodes(result, frame, parts.library);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultTightLibTighteningCustomProtocol(result, frame, parts.library);
        return status;
    case 2:
        status = extractResultBTMngrLoosening(result, frame, parts.tighteningManager, toolParameters, spindleNumber);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultTightLibRunReverse(result, frame, parts.library, toolParameters, spindleNumber);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultTightLibRunReverseTightCodes(result, frame, parts.runReverseTightCodes);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultTightLibRunReverseCustomProtocol(result, frame, parts.runReverseTightCodes);
        return status;
    case 3:
    case 4:
    case 5:
    case 6:
    case 8:
        status = extractResultBTMngrBatch(result, frame, parts.batchManager, toolParameters);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultBTMngrBatchTightCodes(result, frame, parts.batchTightCodes);
        return status;
    default:
        KLOG(Loggable::ERROR, parts.unit, "extractResultBTData",
             OMString::format("Incorrect result type: %u", uint32_t(type)));
        return BTFrameStatus::INVALID_CONTENT;
    }
}

int32_t BTFrameResultV57::extractResultBTMngrBatch(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                   ToolParameters&)
{
    if (BatchIncrementResult* increment = result.getBatchIncrementResult()) {
        const int32_t status = extractGUID(increment->getItsUid_PsetPar(), rv::guidAt(frame, block + rv::kManagerPsetGuid));
        if (status != BTFrameStatus::SUCCESS)
            return status;
        increment->setUiCycleId(rv::u16At(frame, block + rv::kBatchManagerApNumber + 2));
    }
    const int32_t status = extractGUID(result.getItsUid_APRes(), rv::guidAt(frame, block + rv::kManagerApResultGuid));
    if (status != BTFrameStatus::SUCCESS)
        return status;
    const uint32_t numbers = block + rv::kBatchManagerApNumber;
    result.setTenumBatchStatus(extractBatchStatus(rv::i8At(frame, numbers + rv::kStatusesAfterApNumber)));
    result.setTenumGeneralStatus(extractGeneralStatus(rv::i8At(frame, numbers + rv::kStatusesAfterApNumber + 1)));
    BTLayoutDecoder::decode(frame, numbers, rv::kCounters, result);
    if (layout().carriesOperation) {
        BTLayoutDecoder::decode(frame, numbers, rv::kOperationCount, result);
        OMString description;
        frame.readText(numbers + rv::kBatchDescriptionAfterApNumber, DESCRIPTION_LENGTH, description);
        result.setSAODescription(description);
    }
    return BTFrameStatus::SUCCESS;
}

int32_t BTFrameResultV57::extractResultBTMngrBatchTightCodes(Result& result, const BTFieldCodec& frame, uint32_t list)
{
    const uint32_t count = std::min<uint32_t>(rv::u16At(frame, list), rv::kMaxTightCodes);
    for (uint32_t j = 0; j < count; ++j) {
        const uint32_t entry = list + 2 + rv::kTightCodeLength * j;
        if (rv::u8At(frame, entry) == 0)
            continue;
        TightCode* code = result.newItsTightCode(j + 1);
        if (code == nullptr)
            continue;
        OMString text;
        frame.readText(entry, rv::kTightCodeLength, text);
        code->setSCode(text);
    }
    return BTFrameStatus::SUCCESS;
}

int32_t BTFrameResultV57::extractResultBTMngrLoosening(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                       ToolParameters&, int32_t spindleNumber)
{
    LooseningResult* loosening = result.getLooseningResult();
    if (loosening == nullptr) {
        KLOG(Loggable::ERROR, layout().unit, "extractResultBTMngrLoosening", "pLooseningResult is NULL");
        return BTFrameStatus::INVALID_CONTENT;
    }
    int32_t status = extractGUID(result.getItsUid_APRes(), rv::guidAt(frame, block + rv::kManagerApResultGuid));
    if (status == BTFrameStatus::SUCCESS) {
        UniqueIdentifier* curve = result.findItsUid_CrvRes(spindleNumber);
        if (curve == nullptr) {
            curve = result.newItsUid_CrvRes();
            curve->setIKey(spindleNumber);
        }
        status = extractGUID(curve, rv::guidAt(frame, block + rv::kManagerCurveGuid));
    }
    if (status != BTFrameStatus::SUCCESS)
        return status;
    const uint32_t numbers = block + rv::kManagerApNumber;
    loosening->setUiCycleId(rv::u16At(frame, numbers + 2));
    result.setTenumBatchStatus(extractBatchStatus(rv::i8At(frame, numbers + rv::kStatusesAfterApNumber)));
    result.setTenumGeneralStatus(extractGeneralStatus(rv::i8At(frame, numbers + rv::kStatusesAfterApNumber + 1)));
    BTLayoutDecoder::decode(frame, numbers, rv::kCounters, result);
    if (layout().carriesOperation) {
        BTLayoutDecoder::decode(frame, numbers, rv::kOperationCount, result);
        OMString description;
        frame.readText(numbers + rv::kDescriptionAfterApNumber, DESCRIPTION_LENGTH, description);
        result.setSAODescription(description);
    }
    return BTFrameStatus::SUCCESS;
}

int32_t BTFrameResultV57::extractResultBTMngrTightening(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                        ToolParameters&, int32_t spindleNumber)
{
    TighteningResult* tightening = result.getTighteningResult();
    if (tightening == nullptr) {
        KLOG(Loggable::ERROR, layout().unit, "extractResultBTMngrTightening", "pTighteningResult is NULL");
        return BTFrameStatus::INVALID_CONTENT;
    }
    int32_t status = extractGUID(result.getItsUid_APRes(), rv::guidAt(frame, block + rv::kManagerApResultGuid));
    if (status == BTFrameStatus::SUCCESS)
        status = extractGUID(tightening->getItsUid_PsetPar(), rv::guidAt(frame, block + rv::kManagerPsetGuid));
    if (status == BTFrameStatus::SUCCESS) {
        UniqueIdentifier* curve = result.findItsUid_CrvRes(spindleNumber);
        if (curve == nullptr) {
            curve = result.newItsUid_CrvRes();
            curve->setIKey(spindleNumber);
        }
        status = extractGUID(curve, rv::guidAt(frame, block + rv::kManagerCurveGuid));
    }
    if (status != BTFrameStatus::SUCCESS)
        return status;
    const uint32_t numbers = block + rv::kManagerApNumber;
    tightening->setUiCycleId(rv::u16At(frame, numbers + 2));
    result.setTenumBatchStatus(extractBatchStatus(rv::i8At(frame, numbers + rv::kStatusesAfterApNumber)));
    result.setTenumGeneralStatus(extractGeneralStatus(rv::i8At(frame, numbers + rv::kStatusesAfterApNumber + 1)));
    BTLayoutDecoder::decode(frame, numbers, rv::kCounters, result);
    const bool withOperation = layout().carriesOperation;
    if (withOperation)
        BTLayoutDecoder::decode(frame, numbers, rv::kOperationCount, result);

    LedState* led = result.newItsLedState();
    led->setISpindleID(spindleNumber);
    const uint8_t leds = rv::u8At(frame, block + (withOperation ? rv::kLedByteWithOperation : rv::kLedByteWithoutOperation));
    led->setBGreenLedState((leds & 0x1) != 0);
    led->setBYellowLedState((leds & 0x2) != 0);
    led->setBRedLedState((leds & 0x4) != 0);
    led->setBFourthLedState((leds & 0x8) != 0);
    if (withOperation) {
        OMString description;
        frame.readText(numbers + rv::kDescriptionAfterApNumber, DESCRIPTION_LENGTH, description);
        result.setSAODescription(description);
    }
    return BTFrameStatus::SUCCESS;
}

int32_t BTFrameResultV57::extractResultCustomProtocol(Result& result, const BTFieldCodec& subFrame)
{
    return BTCustomProtocolSubFrame::decode(result, subFrame, *this, layout().unit,
                                            BTCustomProtocolSubFrame::SizeWording::Bounds);
}

int32_t BTFrameResultV57::extractResultTightLibRunReverse(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                          ToolParameters& toolParameters, int32_t spindleNumber)
{
    const OMString fileField = prefixedFileField(spindleNumber);
    const char* const method = "extractResultTightLibRunReverse";
    LooseningResult* loosening = result.getLooseningResult();
    if (loosening == nullptr) {
        KLOG(Loggable::ERROR, fileField.c_str(), method, "pLooseningResult is NULL");
        return BTFrameStatus::INVALID_CONTENT;
    }
    RemovableAccessoryForBT accessory;
    if (!frame.contains(block + rv::kLibraryAccessory, rv::kAccessorySize))
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    int32_t status = extractRemovableAccessoryParamNumData(accessory, frame.getData() + block + rv::kLibraryAccessory);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    toolParameters.setItsRemovableAccessory(accessory);
    LooseningResultBySpindle* bySpindle = loosening->newItsLooseningResultBySpindle();
    if (bySpindle == nullptr) {
        KLOG(Loggable::ERROR, fileField.c_str(), method, "pLooseningResultBySpindle is NULL");
        return BTFrameStatus::INVALID_CONTENT;
    }
    bySpindle->setISpindleID(spindleNumber);
    const double maximum = toolParameters.getItsToolCharacteristics().getRToolMaximumTorque();
    if (maximum <= 0.0)
        KLOG(Loggable::WARNING, fileField.c_str(), method, "rMaxTorque negative or null");
    bySpindle->setUiNbDigit(BTDecimals::getDisplayDecimals(maximum));

    RunReverseReport& report = bySpindle->getItsRunReverseReport();
    const BTRawUnits units(toolParameters, rv::calibrationOf(frame, block, accessory, toolParameters));
    status = BTLayoutDecoder::decode(frame, block, rv::kRunReverse, report, &units);
    loosening->setBRunReverseDone(report.getBRunReverseDone());
    return status;
}

int32_t BTFrameResultV57::extractResultTightLibRunReverseCustomProtocol(Result& result, const BTFieldCodec& frame,
                                                                        uint32_t list)
{
    BTCustomProtocolSubFrame subFrame;
    subFrame.copyDeclared(frame, behindTightCodesOf(frame, list));
    return extractResultCustomProtocol(result, subFrame.fields());
}

int32_t BTFrameResultV57::extractResultTightLibRunReverseTightCodes(Result& result, const BTFieldCodec& frame,
                                                                    uint32_t list)
{
    return extractResultBTMngrBatchTightCodes(result, frame, list);
}

int32_t BTFrameResultV57::extractResultTightLibTighteningCustomProtocol(Result& result, const BTFieldCodec& frame,
                                                                        uint32_t block)
{
    return extractResultTightLibRunReverseCustomProtocol(result, frame, tighteningTightCodesOf(frame, block));
}

int32_t BTFrameResultV57::extractResultTightLibTighteningResult(Result& result, const BTFieldCodec& frame,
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
    RemovableAccessoryForBT accessory;
    if (!frame.contains(block + rv::kLibraryAccessory, rv::kAccessorySize))
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    int32_t status = extractRemovableAccessoryParamNumData(accessory, frame.getData() + block + rv::kLibraryAccessory);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    toolParameters.setItsRemovableAccessory(accessory);
    TighteningResultBySpindle* bySpindle = tightening->newItsTighteningResultBySpindle();
    if (bySpindle == nullptr) {
        KLOG(Loggable::ERROR, fileField.c_str(), method, "pTighteningResultBySpindle is NULL");
        return BTFrameStatus::INVALID_CONTENT;
    }
    bySpindle->setUiSpindleID(static_cast<uint32_t>(spindleNumber));
    bySpindle->setTReport(rv::u8At(frame, block + rv::kLibraryReport) == 1 ? 1 : -1);
    bySpindle->setTStopSource(rv::i8At(frame, block + rv::kLibraryStopSource));
    bySpindle->setIPulseCount(rv::i16At(frame, block + rv::kLibraryPulseCount));
    tightening->setBIsCycleStartTorqueReached(rv::u8At(frame, block + rv::kLibraryCycleStartTorque) != 0);

    const uint16_t stepCount = rv::u16At(frame, block + LIBRARY_STEP_COUNT);
    if (stepCount == 0) {
        corrupted = 1;
        return BTFrameStatus::SUCCESS;
    }
    // Ten records fill the layout: a larger count would steer reads past the record.
    if (stepCount > MAX_STEP_COUNT) {
        KLOG(Loggable::ERROR, fileField.c_str(), method,
             OMString::format("Incorrect step count, uiNbStep=%u", uint32_t(stepCount)));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }

    for (uint32_t i = 0; i < stepCount; ++i) {
        const uint32_t record = block + LIBRARY_HEAD_SIZE + STEP_RECORD_SIZE * i;
        const uint32_t stepId = rv::u32At(frame, record + 1);
        TighteningResultByStep* step = tightening->newItsTighteningResultByStep(static_cast<int32_t>(i), stepId);
        // Refused when an earlier record with the same step id made an entry with this index and id.
        if (step == nullptr) {
            KLOG(Loggable::ERROR, fileField.c_str(), method,
                 OMString::format("Duplicate step record, index=%u, stepId=%u", i, stepId));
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
        const bool nok = rv::u8At(frame, record + 10) != 1;
        stepResult->setTighteningReportStatus(nok ? -1 : 1);
        const double maximum = toolParameters.getItsToolCharacteristics().getRToolMaximumTorque();
        if (maximum <= 0.0)
            KLOG(Loggable::WARNING, fileField.c_str(), method, "rMaxTorque negative or null");
        stepResult->setUiNbDigit(BTDecimals::getDisplayDecimals(maximum));
        status = extractTighteningBTStepResult(stepResult->getItsSpindleActionResult(), frame, record, toolParameters,
                                               rv::calibrationOf(frame, block, accessory, toolParameters), spindleNumber);
        if (status != BTFrameStatus::SUCCESS)
            return status;
        // The reference is the first NOK step, or the last step when all are OK.
        if (bySpindle->getItsRefStepResult() == nullptr && (nok || i + 1u == stepCount))
            bySpindle->setItsRefStepResult(stepResult);
        tightening->addItsLastExecutedStepResultBySpindle(static_cast<uint32_t>(spindleNumber), stepResult);
    }
    return BTFrameStatus::SUCCESS;
}

int32_t BTFrameResultV57::extractResultTightLibTighteningTightCodes(Result& result, const BTFieldCodec& frame,
                                                                    uint32_t block)
{
    return extractResultBTMngrBatchTightCodes(result, frame, tighteningTightCodesOf(frame, block));
}

int32_t BTFrameResultV57::extractTighteningBTStepResult(SpindleActionResult& stepResult, const BTFieldCodec& frame,
                                                        uint32_t record, ToolParameters& toolParameters,
                                                        double calibration, int32_t spindleNumber)
{
    const BTRawUnits units(toolParameters, calibration);
    int32_t status = BTLayoutDecoder::decode(frame, record, rv::kStepValues, stepResult, &units);
    if (status == BTFrameStatus::SUCCESS)
        status = calibration != 0.0 ? BTLayoutDecoder::decode(frame, record, rv::kMeanMinUnsigned, stepResult, &units)
                                    : BTLayoutDecoder::decode(frame, record, rv::kMeanMinSigned, stepResult, &units);
    if (status != BTFrameStatus::SUCCESS)
        return status;

    const OMString fileField = prefixedFileField(spindleNumber);
    const int8_t resultType = rv::i8At(frame, record + 61);
    if (resultType >= -1 && resultType <= 4) {
        stepResult.setTEnumResultType(resultType);
    } else {
        KLOG(Loggable::ERROR, fileField.c_str(), "extractTighteningBTStepResult",
             OMString::format("resultType unknown=%d", int32_t(resultType)));
        stepResult.setTEnumResultType(-1);
    }
    const uint32_t stepType = rv::u32At(frame, record + 5);
    int32_t control = -1;
    int32_t strategy = -1;
    if (!BTFrameResultV32::mapStepType(stepType, control, strategy)) {
        KLOG(Loggable::ERROR, fileField.c_str(), "extractTighteningBTStepResult",
             OMString::format("stepType unknown=%u", stepType));
        return BTFrameStatus::INVALID_CONTENT;
    }
    stepResult.setTEnumStepControl(control);
    stepResult.setTEnumStepStrategy(strategy);
    stepResult.setTEnumStopSource(rv::i8At(frame, record + 9));
    return extractTighteningBTStepTrend(stepResult.getItsSpindleActionTrend(), frame, record + 74);
}

int32_t BTFrameResultV57::extractTighteningBTStepTrend(SpindleActionTrend& trend, const BTFieldCodec& frame,
                                                       uint32_t offset)
{
    BTLayoutDecoder::decode(frame, offset, rv::kTrends, trend);
    return BTFrameStatus::SUCCESS;
}

uint32_t BTFrameResultV57::tighteningTightCodesOf(const BTFieldCodec& frame, uint32_t block)
{
    const uint32_t steps = std::min<uint32_t>(rv::u16At(frame, block + LIBRARY_STEP_COUNT), MAX_STEP_COUNT);
    return block + LIBRARY_HEAD_SIZE + STEP_RECORD_SIZE * steps;
}

uint32_t BTFrameResultV57::behindTightCodesOf(const BTFieldCodec& frame, uint32_t list)
{
    return list + 2 + rv::kTightCodeLength * std::min<uint32_t>(rv::u16At(frame, list), rv::kMaxTightCodes);
}

OMString BTFrameResultV57::prefixedFileField(int32_t spindleNumber) const
{
    return OMString::format("[TU:%d]", spindleNumber) + layout().unit;
}
