/*
 * Turns one raw result frame of a battery tool into a filled Result. extract passes the buffer to
 * BTResultCommon::extractFrame, which calls back with the frame work area; the head is read first,
 * then the type at offset 26 selects the tightening, loosening or batch path. Tightening and
 * loosening run a manager stage, then a tightening-library stage that installs the accessory
 * before computing the calibration, which depends on the accessory's coefficient. Constant row
 * tables pair offsets with setters, and BTLayoutDecoder applies them. A failed stage ends the
 * decoding, and nothing here undoes what was already set in the Result or the tool parameters.
 */
#include "toolframes/BTFrameResultV32.h"

#include "results/LooseningResult.h"
#include "results/LooseningResultBySpindle.h"
#include "results/Result.h"
#include "results/RunReverseReport.h"
#include "results/SpindleActionResult.h"
#include "results/SpindleActionTrend.h"
#include "results/TighteningResult.h"
#include "results/TighteningResultBySpindle.h"
#include "results/TighteningResultByStep.h"
#include "results/TighteningStepResultBySpindle.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTLayoutDecoder.h"
#include "toolframes/BTLayoutRow.h"
#include "toolframes/BTRawUnits.h"
#include "toolframes/BTResultCommon.h"
#include "toolframes/BTStepLinks.h"
#include "toolparams/RemovableAccessoryForBT.h"
#include "toolparams/ToolParameters.h"

namespace {
// Messages take this name through unitName(), not directly, so that a derived class can log under
// its own file name while running the code inherited from here.
const char* const kUnit = "BTFrameResultV32.cpp";

using Type = BTFieldCodec::Type;
using Conv = BTRawUnits::Conversion;
// A row holds the offset, the raw type, the conversion, a number and a setter. The setter gets
// both the raw integer and the converted double: flags, counters and trends use the first,
// measured values the second.
typedef BTLayoutRow<SpindleActionResult> StepRow;
typedef BTLayoutRow<SpindleActionTrend> TrendRow;
typedef BTLayoutRow<Result> ResultRow;
typedef BTLayoutRow<RunReverseReport> RunReverseRow;

// Makes the narrowing explicit for the step setters; the run-reverse setters are given the double
// itself.
float asFloat(double value)
{
    return static_cast<float>(value);
}

// The values of a step record (offsets from the record), in the order they are set.
const StepRow kStepValues[] = {
    {15, Type::U8, Conv::None, 1.0, [](SpindleActionResult& s, int64_t raw, double) { s.setBCycleLastStep(raw != 0); }},
    {16, Type::U8, Conv::None, 1.0,
     [](SpindleActionResult& s, int64_t raw, double) { s.setBCycleStartTorque(raw != 0); }},
    {17, Type::U8, Conv::None, 1.0, [](SpindleActionResult& s, int64_t raw, double) { s.setBRehit(raw != 0); }},
    {18, Type::U8, Conv::None, 1.0,
     [](SpindleActionResult& s, int64_t raw, double) { s.setBRemoveFastenerTorqueLimit(raw != 0); }},
    {19, Type::U8, Conv::None, 1.0, [](SpindleActionResult& s, int64_t raw, double) { s.setBSlipOff(raw != 0); }},
    {20, Type::U8, Conv::None, 1.0, [](SpindleActionResult& s, int64_t raw, double) { s.setBStickSlip(raw != 0); }},
    {21, Type::I32, Conv::Angle, 1.0,
     [](SpindleActionResult& s, int64_t, double v) { s.setR2ndPartAngle1(asFloat(v)); }},
    {25, Type::I32, Conv::Angle, 1.0,
     [](SpindleActionResult& s, int64_t, double v) { s.setR2ndPartAngle2(asFloat(v)); }},
    {29, Type::I32, Conv::Angle, 1.0, [](SpindleActionResult& s, int64_t, double v) { s.setRAngle(asFloat(v)); }},
    {33, Type::U16, Conv::Torque, 1.0, [](SpindleActionResult& s, int64_t, double v) { s.setRTorque(asFloat(v)); }},
    {35, Type::I16, Conv::Current, 1.0, [](SpindleActionResult& s, int64_t, double v) { s.setRCurrent(asFloat(v)); }},
    {37, Type::I32, Conv::Angle, 1.0,
     [](SpindleActionResult& s, int64_t, double v) { s.setROverallAngle(asFloat(v)); }},
    {41, Type::U16, Conv::Time, 1.0, [](SpindleActionResult& s, int64_t, double v) { s.setROverallTime(asFloat(v)); }},
    {43, Type::I32, Conv::Angle, 1.0,
     [](SpindleActionResult& s, int64_t, double v) { s.setRRundownAngle(asFloat(v)); }},
    {47, Type::I32, Conv::Angle, 1.0,
     [](SpindleActionResult& s, int64_t, double v) { s.setRPlasticAngle(asFloat(v)); }},
    {53, Type::U16, Conv::Time, 1.0, [](SpindleActionResult& s, int64_t, double v) { s.setRTime(asFloat(v)); }},
    {51, Type::I16, Conv::Torque, 1.0,
     [](SpindleActionResult& s, int64_t, double v) { s.setRTorqueOffset(asFloat(v)); }},
    {59, Type::U16, Conv::Torque, 1.0, [](SpindleActionResult& s, int64_t, double v) { s.setRMaxTorque(asFloat(v)); }},
    {64, Type::I16, Conv::TorqueRate, 1.0,
     [](SpindleActionResult& s, int64_t, double v) { s.setRMaxTorqueRate(asFloat(v)); }},
    {62, Type::I16, Conv::TorqueRate, 1.0,
     [](SpindleActionResult& s, int64_t, double v) { s.setRMinTorqueRate(asFloat(v)); }},
    {55, Type::U16, Conv::Torque, 1.0, [](SpindleActionResult& s, int64_t, double v) { s.setRMeanTorque(asFloat(v)); }},
    {57, Type::U16, Conv::Torque, 1.0, [](SpindleActionResult& s, int64_t, double v) { s.setRMinTorque(asFloat(v)); }},
    {66, Type::I16, Conv::TorqueRate, 1.0,
     [](SpindleActionResult& s, int64_t, double v) { s.setRTorqueRate(asFloat(v)); }},
};

// The ten trend bytes, copied unchanged (offsets from the first one).
const TrendRow kTrends[] = {
    {0, Type::I8, Conv::None, 1.0,
     [](SpindleActionTrend& t, int64_t raw, double) { t.setTEnum2ndPartAngle1Trend(int32_t(raw)); }},
    {1, Type::I8, Conv::None, 1.0,
     [](SpindleActionTrend& t, int64_t raw, double) { t.setTEnum2ndPartAngle2Trend(int32_t(raw)); }},
    {2, Type::I8, Conv::None, 1.0,
     [](SpindleActionTrend& t, int64_t raw, double) { t.setTEnumAngleTrend(int32_t(raw)); }},
    {3, Type::I8, Conv::None, 1.0,
     [](SpindleActionTrend& t, int64_t raw, double) { t.setTEnumCurrentTrend(int32_t(raw)); }},
    {4, Type::I8, Conv::None, 1.0,
     [](SpindleActionTrend& t, int64_t raw, double) { t.setTEnumOverallAngleTrend(int32_t(raw)); }},
    {5, Type::I8, Conv::None, 1.0,
     [](SpindleActionTrend& t, int64_t raw, double) { t.setTEnumOverallTimeTrend(int32_t(raw)); }},
    {6, Type::I8, Conv::None, 1.0,
     [](SpindleActionTrend& t, int64_t raw, double) { t.setTEnumRundownAngleTrend(int32_t(raw)); }},
    {7, Type::I8, Conv::None, 1.0,
     [](SpindleActionTrend& t, int64_t raw, double) { t.setTEnumTimeTrend(int32_t(raw)); }},
    {8, Type::I8, Conv::None, 1.0,
     [](SpindleActionTrend& t, int64_t raw, double) { t.setTEnumTorqueRateTrend(int32_t(raw)); }},
    {9, Type::I8, Conv::None, 1.0,
     [](SpindleActionTrend& t, int64_t raw, double) { t.setTEnumTorqueTrend(int32_t(raw)); }},
};

// Batch count, NOK count and size: three u16 after the statuses in every tool-manager block.
const ResultRow kBatchCounters[] = {
    {0, Type::U16, Conv::None, 1.0, [](Result& r, int64_t raw, double) { r.setUiBatchCount(uint32_t(raw)); }},
    {2, Type::U16, Conv::None, 1.0, [](Result& r, int64_t raw, double) { r.setUiBatchCountNOK(uint32_t(raw)); }},
    {4, Type::U16, Conv::None, 1.0, [](Result& r, int64_t raw, double) { r.setUiBatchSize(uint32_t(raw)); }},
};

// The run-reverse report of a loosening (frame offsets).
const RunReverseRow kRunReverse[] = {
    {236, Type::I8, Conv::None, 1.0,
     [](RunReverseReport& r, int64_t raw, double) { r.setTEnumStopSource(int32_t(raw)); }},
    {237, Type::U8, Conv::None, 1.0, [](RunReverseReport& r, int64_t raw, double) { r.setBRunReverseDone(raw != 0); }},
    {238, Type::U16, Conv::Torque, 1.0, [](RunReverseReport& r, int64_t, double v) { r.setRTorque(v); }},
    {240, Type::I32, Conv::Angle, 1.0, [](RunReverseReport& r, int64_t, double v) { r.setRAngle(v); }},
    {244, Type::I16, Conv::Current, 1.0, [](RunReverseReport& r, int64_t, double v) { r.setRCurrent(v); }},
};

// Offsets of the tool-manager block per result kind.
struct ManagerOffsets {
    // Stays 0 for a batch action, whose block has no tight codes; extractResultBTMngrBatch does
    // not read it.
    uint32_t tightCodes;
    uint32_t apId;
    uint32_t batchStatus; // the general status follows it
    // First of three consecutive u16, read through kBatchCounters, whose rows are relative to this
    // offset.
    uint32_t counters;
};
// Three 16-byte GUIDs from 28 end at 76, and four 30-byte codes from there end at 196. The AP id
// is at 196, the cycle id at 198, the two statuses at 200 and 201, the counters at 202.
const ManagerOffsets kTighteningManager = {76, 196, 200, 202};
// One GUID from 28 ends at 44 and the four codes end at 164. There is no cycle id here, so the
// statuses follow the AP id directly, at 166 and 167.
const ManagerOffsets kLooseningManager = {44, 164, 166, 168};
// The AP id comes right after the GUID, at 28 + 16 = 44, then the statuses at 46 and 47.
const ManagerOffsets kBatchManager = {0, 44, 46, 48};

// The status of the read is dropped. Because value starts at 0, a read that stores nothing gives
// 0, which the caller cannot tell from a real 0 in the frame. Bytes 01 02 give 258.
uint16_t u16At(const BTFieldCodec& frame, uint32_t offset)
{
    uint16_t value = 0;
    frame.readU16(offset, value);
    return value;
}

// Same fallback to 0 as u16At. Offsets need not be even: the step id of the first record is read
// at 318 + 1 = 319.
uint32_t u32At(const BTFieldCodec& frame, uint32_t offset)
{
    uint32_t value = 0;
    frame.readU32(offset, value);
    return value;
}

// Signed on purpose: a raw 0xFF comes out as -1, the value the status and result-type checks
// expect for it.
int8_t i8At(const BTFieldCodec& frame, uint32_t offset)
{
    int8_t value = 0;
    frame.readI8(offset, value);
    return value;
}

// For bytes compared with 0 or 1, where the sign has no meaning; 0 when nothing is read.
uint8_t u8At(const BTFieldCodec& frame, uint32_t offset)
{
    uint8_t value = 0;
    frame.readU8(offset, value);
    return value;
}
} // namespace

// An empty frame is refused, 1100 bytes are accepted and 1101 are not. The lower bound is just 1
// because a short frame is read from the zero-filled work area, where its absent fields read as 0.
// The upper bound follows an overridden maxFrameSize().
bool BTFrameResultV32::checkSize(uint32_t size) const
{
    return size >= 1 && size <= maxFrameSize();
}

// The same corrupted variable goes to extractFrame and, by reference, into the callback, so a
// tightening without steps can raise it while the frame is being decoded. The callback uses the
// virtual extractResultBTData, which lets a derived class replace the decoding and keep the
// envelope handling.
int32_t BTFrameResultV32::extract(Result& result, const RhpBinary& aBuffer, ToolParameters& toolParameters,
                                  int32_t tuNumber, int32_t spindleNumber, int32_t& corrupted)
{
    return BTResultCommon::extractFrame(
        aBuffer, *this, maxFrameSize(), unitName(), tuNumber, corrupted, [&](const BTFieldCodec& frame) {
            return extractResultBTData(result, frame, toolParameters, tuNumber, spindleNumber, corrupted);
        });
}

// The 3 is the highest raw status kept: 3 stays 3, 4 becomes -1. An unknown status does not fail
// the frame.
int32_t BTFrameResultV32::extractBatchStatus(int8_t raw)
{
    return BTResultCommon::batchStatus(*this, unitName(), raw, 3);
}

// The byte arrives signed, so 0xFF is already -1 here; a raw 2 gives -2. As with the batch status,
// decoding goes on.
int32_t BTFrameResultV32::extractGeneralStatus(int8_t raw)
{
    return BTResultCommon::generalStatus(*this, unitName(), raw);
}

int32_t BTFrameResultV32::extractResultBTData(Result& result, const BTFieldCodec& frame, ToolParameters& toolParameters,
                                              int32_t tuNumber, int32_t spindleNumber, int32_t& corrupted)
{
    // The head has to come first because it resets the result: an action created earlier would not
    // be sure to survive it.
    const int32_t status = extractResultHead(result, frame, tuNumber);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    return extractResultKind(result, u16At(frame, RESULT_TYPE_OFFSET), frame, toolParameters, spindleNumber, corrupted);
}

int32_t BTFrameResultV32::extractResultHead(Result& result, const BTFieldCodec& frame, int32_t tuNumber)
{
    return BTResultCommon::extractHead(result, frame, tuNumber, *this, *this);
}

// Consulted after types 1 and 2 have been handled, so an override can add or remove batch types
// but cannot redirect those two.
bool BTFrameResultV32::isBatchType(uint16_t type) const
{
    return type >= 3 && type <= 6;
}

int32_t BTFrameResultV32::extractResultKind(Result& result, uint16_t type, const BTFieldCodec& blocks,
                                            ToolParameters& toolParameters, int32_t spindleNumber, int32_t& corrupted)
{
    // The action is created from the raw type before the type is checked, so this call is also
    // made for a type refused below. The manager methods then test that the action they need
    // exists.
    result.newItsActionResult(type);
    int32_t status = BTFrameStatus::SUCCESS;
    if (type == 1) {
        // The manager block comes first, and the library block is read only if it succeeded; on
        // failure the accessory is not installed and the tool parameters stay as they were.
        status = extractResultBTMngrTightening(result, blocks, toolParameters, spindleNumber);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultTightLibTightening(result, blocks, toolParameters, spindleNumber, corrupted);
        return status;
    }
    if (type == 2) {
        status = extractResultBTMngrLoosening(result, blocks, toolParameters, spindleNumber);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultTightLibRunReverse(result, blocks, toolParameters, spindleNumber);
        return status;
    }
    if (isBatchType(type))
        return extractResultBTMngrBatch(result, blocks, toolParameters);
    // The type is logged as signed, so 0xFFFF appears as -1. The message names
    // extractResultBTData, the calling method, which matters when searching the logs.
    KLOG(Loggable::ERROR, unitName(), "extractResultBTData",
         OMString::format("Incorrect result type, tResultType=%d", int32_t(int16_t(type))));
    return BTFrameStatus::INVALID_CONTENT;
}

int32_t BTFrameResultV32::extractResultBTMngrBatch(Result& result, const BTFieldCodec& frame, ToolParameters&)
{
    // extractGUID gets a bare pointer with no length, so bytes 28 to 43 must exist. They do
    // because frame is the work area of the maximum frame size, not the received buffer.
    const int32_t status = extractGUID(result.getItsUid_APRes(), frame.getData() + 28);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    result.setUiIdAP(u16At(frame, kBatchManager.apId));
    result.setTenumBatchStatus(extractBatchStatus(i8At(frame, kBatchManager.batchStatus)));
    result.setTenumGeneralStatus(extractGeneralStatus(i8At(frame, kBatchManager.batchStatus + 1)));
    return BTLayoutDecoder::decode(frame, kBatchManager.counters, kBatchCounters, result);
}

// The tool parameters and the spindle number are unused in this version; they are part of the
// virtual signature for overrides.
int32_t BTFrameResultV32::extractResultBTMngrLoosening(Result& result, const BTFieldCodec& frame, ToolParameters&,
                                                       int32_t)
{
    // Tested before anything is read, so that a result without a loosening action is refused with
    // its identifiers untouched.
    if (result.getLooseningResult() == nullptr) {
        KLOG(Loggable::ERROR, unitName(), "extractResultBTMngrLoosening", "pLooseningResult is NULL");
        return BTFrameStatus::INVALID_CONTENT;
    }
    int32_t status = extractGUID(result.getItsUid_APRes(), frame.getData() + 28);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    // An override's failure is reported as INVALID_CONTENT whatever its own status was; the
    // implementation in this class returns SUCCESS.
    if (extractTightCodes(result, frame, kLooseningManager.tightCodes) != BTFrameStatus::SUCCESS)
        return BTFrameStatus::INVALID_CONTENT;
    result.setUiIdAP(u16At(frame, kLooseningManager.apId));
    result.setTenumBatchStatus(extractBatchStatus(i8At(frame, kLooseningManager.batchStatus)));
    result.setTenumGeneralStatus(extractGeneralStatus(i8At(frame, kLooseningManager.batchStatus + 1)));
    return BTLayoutDecoder::decode(frame, kLooseningManager.counters, kBatchCounters, result);
}

int32_t BTFrameResultV32::extractResultBTMngrTightening(Result& result, const BTFieldCodec& frame, ToolParameters&,
                                                        int32_t spindleNumber)
{
    TighteningResult* tightening = result.getTighteningResult();
    if (tightening == nullptr) {
        KLOG(Loggable::ERROR, unitName(), "extractResultBTMngrTightening", "pTighteningResult is NULL");
        return BTFrameStatus::INVALID_CONTENT;
    }
    // Three GUIDs of 16 bytes follow each other at 28, 44 and 60: the result's, the Pset's and
    // that of the spindle's curve. The chain stops at the first failure, keeping the GUIDs already
    // stored.
    int32_t status = extractGUID(result.getItsUid_APRes(), frame.getData() + 28);
    if (status == BTFrameStatus::SUCCESS)
        status = extractGUID(tightening->getItsUid_PsetPar(), frame.getData() + 44);
    if (status == BTFrameStatus::SUCCESS)
        status = extractGUID(BTResultCommon::curveUidOfSpindle(result, spindleNumber), frame.getData() + 60);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    if (extractTightCodes(result, frame, kTighteningManager.tightCodes) != BTFrameStatus::SUCCESS)
        return BTFrameStatus::INVALID_CONTENT;

    result.setUiIdAP(u16At(frame, kTighteningManager.apId));
    // The cycle id lies between the AP id and the statuses, at 196 + 2 = 198, and exists in the
    // tightening block alone.
    tightening->setUiCycleId(u16At(frame, kTighteningManager.apId + 2));
    result.setTenumBatchStatus(extractBatchStatus(i8At(frame, kTighteningManager.batchStatus)));
    result.setTenumGeneralStatus(extractGeneralStatus(i8At(frame, kTighteningManager.batchStatus + 1)));
    status = BTLayoutDecoder::decode(frame, kTighteningManager.counters, kBatchCounters, result);
    if (status != BTFrameStatus::SUCCESS)
        return status;

    // The LED word follows the three counters: 202 + 3 * 2 = 208. It is the last field before the
    // tightening library's block at 210.
    BTResultCommon::addLedStates(result, spindleNumber, u16At(frame, 208));
    return BTFrameStatus::SUCCESS;
}

int32_t BTFrameResultV32::extractResultTightLibRunReverse(Result& result, const BTFieldCodec& frame,
                                                          ToolParameters& toolParameters, int32_t spindleNumber)
{
    const char* const method = "extractResultTightLibRunReverse";
    LooseningResult* loosening = result.getLooseningResult();
    if (BTResultCommon::isMissing(*this, loosening, "pLooseningResult", spindleNumber, unitName(), method))
        return BTFrameStatus::INVALID_CONTENT;
    // Must precede frameCalibration below, which reads the coefficient of the accessory installed
    // here; the other way round, the torque would be scaled with the previous accessory.
    int32_t status = installAccessory(frame, toolParameters);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    LooseningResultBySpindle* bySpindle = loosening->newItsLooseningResultBySpindle();
    if (BTResultCommon::isMissing(*this, bySpindle, "pLooseningResultBySpindle", spindleNumber, unitName(), method))
        return BTFrameStatus::INVALID_CONTENT;
    bySpindle->setISpindleID(spindleNumber);
    bySpindle->setUiNbDigit(displayDecimalsOfTool(toolParameters, spindleNumber, method));

    // A reference into the spindle's result, so decode fills it in place and nothing has to be
    // stored back.
    RunReverseReport& report = bySpindle->getItsRunReverseReport();
    const BTRawUnits units(toolParameters, frameCalibration(frame, toolParameters));
    // The base is 0 because the kRunReverse rows carry frame offsets, unlike the step, trend and
    // counter rows. They cover bytes 236 to 245, where a tightening has its step count and report
    // bytes instead.
    status = BTLayoutDecoder::decode(frame, 0, kRunReverse, report, &units);
    // The flag is kept at both levels, per spindle and on the loosening as a whole. It is copied
    // before the decode status is returned.
    loosening->setBRunReverseDone(report.getBRunReverseDone());
    return status;
}

int32_t BTFrameResultV32::extractResultTightLibTightening(Result& result, const BTFieldCodec& frame,
                                                          ToolParameters& toolParameters, int32_t spindleNumber,
                                                          int32_t& corrupted)
{
    const char* const method = "extractResultTightLibTightening";
    TighteningResult* tightening = result.getTighteningResult();
    if (BTResultCommon::isMissing(*this, tightening, "pTighteningResult", spindleNumber, unitName(), method))
        return BTFrameStatus::INVALID_CONTENT;
    // Runs before the step count is checked, so a frame refused further down has already changed
    // the accessory in the tool parameters. It also has to run before frameCalibration, which uses
    // that accessory.
    int32_t status = installAccessory(frame, toolParameters);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    // Created before the step count is known: a tightening without steps still has a spindle
    // result with its report and stop source, but no reference step.
    TighteningResultBySpindle* bySpindle = tightening->newItsTighteningResultBySpindle();
    if (BTResultCommon::isMissing(*this, bySpindle, "pTighteningResultBySpindle", spindleNumber, unitName(), method))
        return BTFrameStatus::INVALID_CONTENT;
    bySpindle->setUiSpindleID(static_cast<uint32_t>(spindleNumber));
    // Any byte other than 1 becomes -1, including 0.
    bySpindle->setTReport(u8At(frame, 239) == 1 ? 1 : -1);
    bySpindle->setTStopSource(i8At(frame, 238));
    tightening->setBIsCycleStartTorqueReached(u8At(frame, 256) != 0);

    const uint16_t stepCount = u16At(frame, STEP_COUNT_OFFSET);
    if (stepCount == 0) {
        // An empty tightening is not an error for the caller: the status stays SUCCESS and this
        // flag alone tells that the steps are absent.
        corrupted = 1;
        return BTFrameStatus::SUCCESS;
    }
    // The records must lie inside the frame's largest size: a count beyond it would steer reads past the frame.
    if (stepCount > MAX_STEP_COUNT) {
        // Ten records is the limit: (1100 - 318) / 78 = 10. An eleventh would start at 1098 and
        // end beyond the frame. MAX_STEP_COUNT is a constant, so a derived class with a larger
        // maxFrameSize() that runs this method still gets ten.
        KLOG(Loggable::ERROR, prefixedFileField(spindleNumber).c_str(), method,
             OMString::format("Incorrect step count, uiNbStep=%u", uint32_t(stepCount)));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }

    // Computed once, since the raw calibration belongs to the frame and not to a step.
    const double calibration = frameCalibration(frame, toolParameters);
    for (uint32_t k = 0; k < stepCount; ++k) {
        // With k = 9 the record starts at 318 + 702 = 1020 and ends at 1097, leaving the last two
        // bytes of a full frame for the CRC.
        const uint32_t record = FIRST_STEP_OFFSET + STEP_RECORD_SIZE * k;
        const uint32_t stepId = u32At(frame, record + 1);
        TighteningStepResultBySpindle* stepResult = nullptr;
        // Creates the step result and hands it back through stepResult, which must not be used
        // unless the status is SUCCESS. The flag argument is true just for a byte equal to 1.
        status = BTStepLinks::newStepResult(*tightening, k, stepId, spindleNumber, u8At(frame, record + 10) == 1, *this,
                                            unitName(), method, stepResult);
        if (status != BTFrameStatus::SUCCESS)
            return status;
        stepResult->setUiNbDigit(displayDecimalsOfTool(toolParameters, spindleNumber, method));
        // A failure here leaves the loop with the earlier steps still attached to the tightening,
        // and this one created but not registered below.
        status = extractTighteningBTStepResult(stepResult->getItsSpindleActionResult(), frame, record, toolParameters,
                                               calibration, spindleNumber);
        if (status != BTFrameStatus::SUCCESS)
            return status;
        // The last record becomes the spindle's reference step. The subtraction cannot wrap
        // because a count of 0 has already returned.
        if (k == stepCount - 1u)
            bySpindle->setItsRefStepResult(stepResult);
        // Done after the step has been decoded in full, so a step that failed is not registered as
        // executed.
        tightening->addItsLastExecutedStepResultBySpindle(static_cast<uint32_t>(spindleNumber), stepResult);
    }
    return BTFrameStatus::SUCCESS;
}

// The texts are 30 bytes apart: from 44 for a loosening they start at 44, 74, 104 and 134. The
// status exists for overrides; this version does not fail.
int32_t BTFrameResultV32::extractTightCodes(Result& result, const BTFieldCodec& frame, uint32_t offset)
{
    BTResultCommon::extractTightCodeTexts(result, frame, offset, TIGHT_CODE_COUNT);
    return BTFrameStatus::SUCCESS;
}

int32_t BTFrameResultV32::extractTighteningBTStepResult(SpindleActionResult& stepResult, const BTFieldCodec& frame,
                                                        uint32_t offset, ToolParameters& toolParameters,
                                                        double calibration, int32_t spindleNumber)
{
    // Built from the frame's calibration, so the torque rows convert with it rather than with the
    // tool's own, unless it is 0.
    const BTRawUnits units(toolParameters, calibration);
    const int32_t status = extractStepValues(stepResult, frame, offset, units, calibration);
    if (status != BTFrameStatus::SUCCESS)
        return status;

    // An unknown result type is tolerated: a raw 5 is logged and stored as -1, and decoding goes
    // on. An unknown step type below ends it instead.
    const int8_t resultType = i8At(frame, offset + 61);
    if (resultType >= -1 && resultType <= 4) {
        stepResult.setTEnumResultType(resultType);
    } else {
        KLOG(Loggable::ERROR, prefixedFileField(spindleNumber).c_str(), "extractTighteningBTStepResult",
             OMString::format("resultType unknown=%d", int32_t(resultType)));
        stepResult.setTEnumResultType(-1);
    }
    const uint32_t stepType = u32At(frame, offset + 5);
    int32_t control = -1;
    int32_t strategy = -1;
    // Checked after the measured values were stored, so a refused step, of type 13 for example,
    // already holds them. Control and strategy are set only once the mapping has succeeded.
    if (!mapStepType(stepType, control, strategy)) {
        KLOG(Loggable::ERROR, prefixedFileField(spindleNumber).c_str(), "extractTighteningBTStepResult",
             OMString::format("stepType unknown=%u", stepType));
        return BTFrameStatus::INVALID_CONTENT;
    }
    stepResult.setTEnumStepControl(control);
    stepResult.setTEnumStepStrategy(strategy);
    stepResult.setTEnumStopSource(i8At(frame, offset + 9));
    // The trends are the tail of the record: 68 + 10 bytes = 78, the record size. Adding a trend
    // row would reach into the next step.
    return extractTighteningBTStepTrend(stepResult.getItsSpindleActionTrend(), frame, offset + 68);
}

// No units are passed because the trend rows use Conv::None; a row with a conversion would need
// them.
int32_t BTFrameResultV32::extractTighteningBTStepTrend(SpindleActionTrend& trend, const BTFieldCodec& frame,
                                                       uint32_t offset)
{
    return BTLayoutDecoder::decode(frame, offset, kTrends, trend);
}

// Without an accessory the coefficient is 1.0, so the raw value is scaled by 2^-16 alone: 65536
// gives 1.0. With a coefficient of 0.5 the same raw value gives 0.5.
double BTFrameResultV32::frameCalibration(const BTFieldCodec& frame, const ToolParameters& toolParameters)
{
    const RemovableAccessory* accessory = toolParameters.getItsRemovableAccessory();
    const double coefficient = accessory != nullptr ? accessory->getRCalibrationValueCoeff() : 1.0;
    return BTResultCommon::frameCalibration(u32At(frame, TIGHTENING_LIBRARY_OFFSET), coefficient, toolParameters);
}

// Static, so extractTighteningBTStepResult keeps using this mapping even if a derived class
// declares its own; a version with other step types has to override that method too.
bool BTFrameResultV32::mapStepType(uint32_t stepType, int32_t& control, int32_t& strategy)
{
    return BTResultCommon::mapStepType(stepType, control, strategy);
}

// The calibration is unnamed because units already contains it; it stays in the signature for
// overrides that need the number itself.
int32_t BTFrameResultV32::extractStepValues(SpindleActionResult& stepResult, const BTFieldCodec& frame, uint32_t offset,
                                            const BTRawUnits& units, double)
{
    return BTLayoutDecoder::decode(frame, offset, kStepValues, stepResult, &units);
}

const char* BTFrameResultV32::unitName() const
{
    return kUnit;
}

OMString BTFrameResultV32::prefixedFileField(int32_t spindleNumber) const
{
    return BTResultCommon::prefixedFileField(spindleNumber, unitName());
}

uint32_t BTFrameResultV32::displayDecimalsOfTool(const ToolParameters& toolParameters, int32_t spindleNumber,
                                                 const char* method) const
{
    // This runs for every step: the file field is composed only when the warning is written.
    const bool warns = toolParameters.getItsToolCharacteristics().getRToolMaximumTorque() <= 0.0
                       && Loggable::isLevelEnabled(Loggable::WARNING);
    // The condition above has to match the one under which BTResultCommon::displayDecimalsOfTool
    // writes its warning; otherwise the message would go out with an empty file field.
    const OMString fileField = warns ? prefixedFileField(spindleNumber) : OMString();
    return BTResultCommon::displayDecimalsOfTool(*this, toolParameters, fileField.c_str(), method);
}

int32_t BTFrameResultV32::installAccessory(const BTFieldCodec& frame, ToolParameters& toolParameters)
{
    // Decoded into a local first, so a block that fails to decode leaves the accessory already in
    // the tool parameters in place.
    RemovableAccessoryForBT accessory;
    const int32_t status = extractRemovableAccessoryParamNumData(accessory, frame.getData() + ACCESSORY_OFFSET);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    toolParameters.setItsRemovableAccessory(accessory);
    return BTFrameStatus::SUCCESS;
}
