/*
 * Decodes a frame in a fixed order: the head, the tool-manager block, the tightening-library block
 * and the custom-protocol sub-frame, where a batch result ends after the manager block. extract
 * wraps this in the common envelope, and extractHead makes sure the whole work area is present,
 * which the later reads at fixed offsets rely on. The accessory found in the library block is
 * installed into the caller's tool parameters before torques are converted, because the
 * calibration depends on it. Virtual methods supply the offsets and choices, so the shared
 * routines work for derived versions too.
 */
#include "toolframes/BTFrameResultV41.h"

#include "results/LooseningResult.h"
#include "results/LooseningResultBySpindle.h"
#include "results/Result.h"
#include "results/ResultEnumerations.h"
#include "results/RunReverseReport.h"
#include "results/SpindleActionResult.h"
#include "results/SpindleActionTrend.h"
#include "results/TighteningResult.h"
#include "results/TighteningResultBySpindle.h"
#include "results/TighteningResultByStep.h"
#include "results/TighteningStepResultBySpindle.h"
#include "toolframes/BTCustomProtocolSubFrame.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTLayoutDecoder.h"
#include "toolframes/BTLayoutRow.h"
#include "toolframes/BTRawUnits.h"
#include "toolframes/BTResultCommon.h"
#include "toolframes/BTStepLinks.h"
#include "toolframes/BTStepRecordV41.h"
#include "toolparams/RemovableAccessoryForBT.h"
#include "toolparams/ToolParameters.h"

#include <type_traits>

namespace {
using Type = BTFieldCodec::Type;
using Conv = BTRawUnits::Conversion;
typedef BTLayoutRow<Result> ResultRow;
// A setter receives both the raw integer and the converted value. In the tables below, rows with
// Conv::None store the raw integer and the torque, angle and current rows store the converted
// value.
typedef BTLayoutRow<RunReverseReport> RunReverseRow;

// Batch count, NOK count and size: three u16 after the statuses in every tool-manager block.
const ResultRow kV41BatchCounters[] = {
    {0, Type::U16, Conv::None, 1.0, [](Result& r, int64_t raw, double) { r.setUiBatchCount(uint32_t(raw)); }},
    {2, Type::U16, Conv::None, 1.0, [](Result& r, int64_t raw, double) { r.setUiBatchCountNOK(uint32_t(raw)); }},
    {4, Type::U16, Conv::None, 1.0, [](Result& r, int64_t raw, double) { r.setUiBatchSize(uint32_t(raw)); }},
};

// The run-reverse part of a loosening (offsets from the accessory block).
const RunReverseRow kV41RunReverse[] = {
    {22, Type::I8, Conv::None, 1.0,
     [](RunReverseReport& r, int64_t raw, double) { r.setTEnumStopSource(int32_t(raw)); }},
    {23, Type::U8, Conv::None, 1.0, [](RunReverseReport& r, int64_t raw, double) { r.setBRunReverseDone(raw != 0); }},
    {24, Type::U16, Conv::Torque, 1.0, [](RunReverseReport& r, int64_t, double v) { r.setRTorque(v); }},
    {26, Type::I32, Conv::Angle, 1.0, [](RunReverseReport& r, int64_t, double v) { r.setRAngle(v); }},
    {30, Type::I16, Conv::Current, 1.0, [](RunReverseReport& r, int64_t, double v) { r.setRCurrent(v); }},
    {32, Type::I16, Conv::None, 1.0, [](RunReverseReport& r, int64_t raw, double) { r.setIPulseCount(int32_t(raw)); }},
};

// Offsets from the tool-manager block of a batch result: AP id, statuses (the general status after the batch
// status), then the counters.
const uint32_t kV41BatchApId = 18;
// In a frame whose manager block starts at 30, the batch status is byte 50, the general status
// byte 51, and the counters follow at 52, 54 and 56.
const uint32_t kV41BatchStatus = 20;

// Chooses the field type from the size and signedness of T, so the template argument decides how
// the bytes are read: the byte 0xFF gives -1 as int8_t and 255 as uint8_t. A T that is not 1 or 2
// bytes wide is read as 32 bits. The status of the read is dropped, so the caller must know that
// the offset lies inside the frame; extractHead establishes that for the work area.
template <typename T>
T v41FieldAt(const BTFieldCodec& frame, uint32_t offset)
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

// The upper limit comes from the virtual maxFrameSize, so a derived version with a larger frame
// need not override this check.
bool BTFrameResultV41::checkSize(uint32_t size) const
{
    return size >= 1 && size <= maxFrameSize();
}

int32_t BTFrameResultV41::extract(Result& result, const RhpBinary& aBuffer, ToolParameters& toolParameters,
                                  int32_t tuNumber, int32_t spindleNumber, int32_t& corrupted)
{
    // The decoding runs as a callback on the work area, not on the caller's buffer. The corrupted
    // flag is captured by reference, so a tightening without steps can raise it deep inside the
    // callback and still report success.
    return BTResultCommon::extractFrame(
        aBuffer, *this, maxFrameSize(), unitName(), tuNumber, corrupted, [&](const BTFieldCodec& frame) {
            return extractResultBTData(result, frame, toolParameters, tuNumber, spindleNumber, corrupted);
        });
}

int32_t BTFrameResultV41::extractBatchStatus(int8_t raw)
{
    // The last argument is the highest raw status that is kept.
    return BTResultCommon::batchStatus(*this, unitName(), raw, 3);
}

int32_t BTFrameResultV41::extractGeneralStatus(int8_t raw)
{
    return BTResultCommon::generalStatus(*this, unitName(), raw);
}

int32_t BTFrameResultV41::extractHead(Result& result, const BTFieldCodec& frame, int32_t tuNumber)
{
    // The common head is decoded before the size check below, so a result refused for its size may
    // already hold head values. Callers should go by the status, not by the content of the result.
    const int32_t status = BTResultCommon::extractHead(result, frame, tuNumber, *this, *this);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    // The blocks' fields are read at fixed offsets inside the work area: a shorter view is refused whole.
    if (!frame.contains(0, maxFrameSize()))
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    result.setUiIdRes(v41FieldAt<uint32_t>(frame, RESULT_NUMBER_OFFSET));
    return BTFrameStatus::SUCCESS;
}

int32_t BTFrameResultV41::extractResultBTData(Result& result, const BTFieldCodec& frame, ToolParameters& toolParameters,
                                              int32_t tuNumber, int32_t spindleNumber, int32_t& corrupted)
{
    int32_t status = extractHead(result, frame, tuNumber);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    const uint16_t type = v41FieldAt<uint16_t>(frame, MANAGER_OFFSET);
    // The action result must exist before the switch, since the tightening and loosening decoders
    // fetch it from the result and refuse a null pointer. It is requested before the type is
    // checked, so this call also sees types that the default case then refuses.
    result.newItsActionResult(type);
    const uint32_t library = TIGHTENING_LIBRARY_OFFSET;
    switch (type) {
    case RESULT_KIND_TIGHTENING:
        // The three parts run in frame order and each needs the success of the one before. A bad
        // sub-frame is therefore reported when the tightening itself has already been stored in
        // the result.
        status = extractResultBTMngrTightening(result, frame, MANAGER_OFFSET, toolParameters, spindleNumber);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultTightLibTightening(result, frame, library, toolParameters, spindleNumber, corrupted);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultCustomProtocolTightening(result, frame, library);
        return status;
    case RESULT_KIND_LOOSENING:
        status = extractResultBTMngrLoosening(result, frame, MANAGER_OFFSET, toolParameters, spindleNumber);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultTightLibRunReverse(result, frame, library, toolParameters, spindleNumber);
        // The sub-frame follows the fixed-size run-reverse part directly: with the 4-byte
        // calibration head it starts at 214 + 4 + 34 = 252. No step count is involved, unlike for
        // a tightening.
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultCustomProtocol(result,
                                                 frame.view(accessoryOffset(library) + RUN_REVERSE_END_FROM_ACCESSORY,
                                                            BTCustomProtocolSubFrame::MAX_SIZE));
        return status;
    case RESULT_KIND_BATCH_INCREMENT:
    case RESULT_KIND_BATCH_DECREMENT:
    case RESULT_KIND_BATCH_ABORT:
    case RESULT_KIND_BATCH_RESET:
    case RESULT_KIND_BATCH_RESET_NOK_COUNTER:
        // The batch actions share one layout and have no tightening-library block, so the manager
        // block is the whole of their content.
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
    // The GUID lies behind the u16 result type and takes 16 bytes, which leads to the AP id at 2 +
    // 16 = 18. It is read through a raw pointer that carries no length, so it depends on the size
    // check made in extractHead.
    const int32_t status = extractGUID(result.getItsUid_APRes(), frame.getData() + block + 2);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    result.setUiIdAP(v41FieldAt<uint16_t>(frame, block + kV41BatchApId));
    return extractManagerStatuses(result, frame, block + kV41BatchStatus);
}

int32_t BTFrameResultV41::extractResultBTMngrLoosening(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                       ToolParameters&, int32_t)
{
    LooseningResult* loosening = result.getLooseningResult();
    if (loosening == nullptr) {
        KLOG(Loggable::ERROR, unitName(), "extractResultBTMngrLoosening", "pLooseningResult is NULL");
        return BTFrameStatus::INVALID_CONTENT;
    }
    const int32_t status = extractGUID(result.getItsUid_APRes(), frame.getData() + block + 2);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    const ManagerLayout& at = looseningManager();
    // An offset of 0 in the layout marks a field that does not exist. Reading it anyway would take
    // the result type at the start of the block for data.
    if (at.tightCodes != 0 && extractTightCodes(result, frame, block + at.tightCodes) != BTFrameStatus::SUCCESS)
        return BTFrameStatus::INVALID_CONTENT;
    result.setUiIdAP(v41FieldAt<uint16_t>(frame, block + at.apId));
    if (at.cycleId != 0)
        loosening->setUiCycleId(v41FieldAt<uint16_t>(frame, block + at.cycleId));
    return extractManagerStatuses(result, frame, block + at.batchStatus);
}

int32_t BTFrameResultV41::extractResultBTMngrTightening(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                        ToolParameters&, int32_t spindleNumber)
{
    TighteningResult* tightening = result.getTighteningResult();
    if (tightening == nullptr) {
        KLOG(Loggable::ERROR, unitName(), "extractResultBTMngrTightening", "pTighteningResult is NULL");
        return BTFrameStatus::INVALID_CONTENT;
    }
    // Three GUIDs stand one after another at 2, 18 and 34 and end at 50, where this version's
    // tight codes begin. The first failure skips the remaining ones and is returned below.
    int32_t status = extractGUID(result.getItsUid_APRes(), frame.getData() + block + 2);
    if (status == BTFrameStatus::SUCCESS)
        status = extractGUID(tightening->getItsUid_PsetPar(), frame.getData() + block + 18);
    if (status == BTFrameStatus::SUCCESS)
        status = extractGUID(BTResultCommon::curveUidOfSpindle(result, spindleNumber), frame.getData() + block + 34);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    const ManagerLayout& at = tighteningManager();
    if (at.tightCodes != 0 && extractTightCodes(result, frame, block + at.tightCodes) != BTFrameStatus::SUCCESS)
        return BTFrameStatus::INVALID_CONTENT;
    result.setUiIdAP(v41FieldAt<uint16_t>(frame, block + at.apId));
    // Unlike in the loosening decoder, the cycle id and the LED word are read without a test for
    // 0, so an override of tighteningManager has to give real offsets for both.
    tightening->setUiCycleId(v41FieldAt<uint16_t>(frame, block + at.cycleId));
    status = extractManagerStatuses(result, frame, block + at.batchStatus);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    BTResultCommon::addLedStates(result, spindleNumber, v41FieldAt<uint16_t>(frame, block + at.leds));
    return BTFrameStatus::SUCCESS;
}

int32_t BTFrameResultV41::extractManagerStatuses(Result& result, const BTFieldCodec& frame, uint32_t offset)
{
    // A status value outside the accepted range does not stop the decoding: it is stored as the
    // negative replacement that the extract methods give, and the counters are still read. The
    // return value tells only whether the counters could be decoded.
    result.setTenumBatchStatus(extractBatchStatus(v41FieldAt<int8_t>(frame, offset)));
    result.setTenumGeneralStatus(extractGeneralStatus(v41FieldAt<int8_t>(frame, offset + 1)));
    return BTLayoutDecoder::decode(frame, offset + 2, kV41BatchCounters, result);
}

const BTFrameResultV41::ManagerLayout& BTFrameResultV41::tighteningManager() const
{
    // The fields adjoin: the texts end at 50 + 4 x 30 = 170, the AP id and cycle id take two bytes
    // each, and the statuses and counters fill 174 to 181. The LED word ends the block at 184, and
    // 30 + 184 gives the library offset 214. The object is static because callers keep a reference
    // to it.
    static const ManagerLayout kLayout = {50, 170, 172, 174, 182};
    return kLayout;
}

const BTFrameResultV41::ManagerLayout& BTFrameResultV41::looseningManager() const
{
    // The single GUID ends at 18, the texts end at 138, and the statuses follow the AP id
    // directly. The zeros stand for the cycle id and the LED word, which this layout does not
    // have.
    static const ManagerLayout kLayout = {18, 138, 0, 140, 0};
    return kLayout;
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
    const uint32_t accessory = accessoryOffset(block);
    const uint16_t stepCount = v41FieldAt<uint16_t>(frame, accessory + STEP_COUNT_FROM_ACCESSORY);
    // The count is tested again because a tightening with no steps also gets here, having been
    // reported as a success with the corrupted flag set. Where a derived version accepts counts
    // above ten, nothing is copied for them either. Three steps give 218 + 108 + 3 x 82 = 572; ten
    // give 1146, and the 512 bytes then end at 1658, just before the CRC of a 1660-byte frame.
    if (stepCount >= 1 && stepCount <= MAX_STEP_COUNT)
        subFrame.copyWhole(frame, accessory + FIRST_STEP_FROM_ACCESSORY + BTStepRecordV41::SIZE * stepCount);
    return extractResultCustomProtocol(result, subFrame.fields());
}

int32_t BTFrameResultV41::extractResultTightLibRunReverse(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                          ToolParameters& toolParameters, int32_t spindleNumber)
{
    const char* const method = "extractResultTightLibRunReverse";
    LooseningResult* loosening = result.getLooseningResult();
    if (BTResultCommon::isMissing(*this, loosening, "pLooseningResult", spindleNumber, unitName(), method))
        return BTFrameStatus::INVALID_CONTENT;
    double coefficient = 1.0;
    // The accessory goes into the tool parameters before the calibration and the units are built
    // from them. A refusal here also comes before a spindle result is created, so none is left
    // half filled.
    int32_t status = installAccessory(frame, accessoryOffset(block), toolParameters, coefficient);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    LooseningResultBySpindle* bySpindle = loosening->newItsLooseningResultBySpindle();
    if (BTResultCommon::isMissing(*this, bySpindle, "pLooseningResultBySpindle", spindleNumber, unitName(), method))
        return BTFrameStatus::INVALID_CONTENT;
    bySpindle->setISpindleID(spindleNumber);
    bySpindle->setUiNbDigit(
        BTResultCommon::displayDecimalsOfTool(*this, toolParameters, spindleNumber, unitName(), method));

    // The report is taken by reference, so the rows write straight into the spindle's result.
    // Their offsets count from the accessory block, and the last one, 32, ends the part at 34,
    // which is RUN_REVERSE_END_FROM_ACCESSORY.
    RunReverseReport& report = bySpindle->getItsRunReverseReport();
    const BTRawUnits units(toolParameters, torqueCalibration(frame, block, coefficient, toolParameters));
    status = BTLayoutDecoder::decode(frame, accessoryOffset(block), kV41RunReverse, report, &units);
    // The loosening carries its own copy of this flag. It is taken from the report once the rows
    // have been decoded, since before that the report does not yet hold the frame's value.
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

// Works in three phases: install the accessory, fill the spindle result, then decode the step
// records one by one. An error in a step returns at once and leaves the spindle result and the
// earlier steps in place, so the result is complete only when the status is a success.
int32_t BTFrameResultV41::decodeTighteningLibrary(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                  ToolParameters& toolParameters, int32_t spindleNumber,
                                                  int32_t& corrupted, const char* method)
{
    TighteningResult* tightening = result.getTighteningResult();
    if (BTResultCommon::isMissing(*this, tightening, "pTighteningResult", spindleNumber, unitName(), method))
        return BTFrameStatus::INVALID_CONTENT;
    double coefficient = 1.0;
    const uint32_t accessory = accessoryOffset(block);
    int32_t status = installAccessory(frame, accessory, toolParameters, coefficient);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    TighteningResultBySpindle* bySpindle = tightening->newItsTighteningResultBySpindle();
    if (BTResultCommon::isMissing(*this, bySpindle, "pTighteningResultBySpindle", spindleNumber, unitName(), method))
        return BTFrameStatus::INVALID_CONTENT;
    // Exactly 1 means OK; every other byte value counts as not OK and is stored as -1, not as the
    // raw byte.
    const bool spindleOk = v41FieldAt<uint8_t>(frame, accessory + SPINDLE_REPORT_FROM_ACCESSORY) == 1;
    bySpindle->setUiSpindleID(static_cast<uint32_t>(spindleNumber));
    bySpindle->setTReport(spindleOk ? 1 : -1);
    bySpindle->setTStopSource(v41FieldAt<int8_t>(frame, accessory + STOP_SOURCE_FROM_ACCESSORY));
    bySpindle->setIPulseCount(v41FieldAt<int16_t>(frame, accessory + PULSE_COUNT_FROM_ACCESSORY));
    tightening->setBIsCycleStartTorqueReached(v41FieldAt<uint8_t>(frame, accessory + CYCLE_START_FROM_ACCESSORY) != 0);

    uint32_t stepCount = v41FieldAt<uint16_t>(frame, accessory + STEP_COUNT_FROM_ACCESSORY);
    // Having no steps is not an error for the caller: the flag reports it, and the spindle values
    // set above stay. No reference step is set in this case.
    if (stepCount == 0) {
        corrupted = 1;
        return BTFrameStatus::SUCCESS;
    }
    // The frame holds at most ten records: a larger count would steer reads past the frame.
    if (stepCount > MAX_STEP_COUNT) {
        if (refusesStepCountAboveMax()) {
            KLOG(Loggable::ERROR, prefixedFileField(spindleNumber).c_str(), method,
                 OMString::format("Incorrect step count, uiNbStep=%u", stepCount));
            return BTFrameStatus::INCORRECT_DATA_SIZE;
        }
        // Limiting the count here, before the loop, also makes the tenth record count as the last
        // step when the reference is chosen.
        stepCount = MAX_STEP_COUNT;
    }

    // One factor serves all step records, because the calibration belongs to the block and not to
    // a step.
    const double calibration = torqueCalibration(frame, block, coefficient, toolParameters);
    for (uint32_t k = 0; k < stepCount; ++k) {
        // Records are packed without gaps: with the accessory at 218, the third one (k = 2) starts
        // at 218 + 108 + 2 x 82 = 490.
        const uint32_t record = accessory + FIRST_STEP_FROM_ACCESSORY + BTStepRecordV41::SIZE * k;
        const uint32_t stepId = v41FieldAt<uint32_t>(frame, record + BTStepRecordV41::STEP_ID_OFFSET);
        const bool stepOk = v41FieldAt<uint8_t>(frame, record + BTStepRecordV41::STEP_REPORT_OFFSET) == 1;
        TighteningStepResultBySpindle* stepResult = nullptr;
        // The step is created and linked before its values are read, and a duplicate is refused at
        // this point. The pointer is used below without a null test, so a success must come with a
        // step.
        status = BTStepLinks::newStepResult(*tightening, k, stepId, spindleNumber, stepOk, *this, unitName(), method,
                                            stepResult);
        if (status != BTFrameStatus::SUCCESS)
            return status;
        stepResult->setUiNbDigit(
            BTResultCommon::displayDecimalsOfTool(*this, toolParameters, spindleNumber, unitName(), method));
        status = extractTighteningBTStepResult(stepResult->getItsSpindleActionResult(), frame, record, toolParameters,
                                               calibration, spindleNumber);
        if (status != BTFrameStatus::SUCCESS)
            return status;
        // The choice is made after the step has been decoded, so a record that fails is not taken
        // as the reference. The first argument is read anew on each pass and lets an override keep
        // the first suitable step.
        if (takesAsReference(bySpindle->getItsRefStepResult() != nullptr, stepOk, spindleOk, k + 1u == stepCount))
            bySpindle->setItsRefStepResult(stepResult);
        tightening->addItsLastExecutedStepResultBySpindle(static_cast<uint32_t>(spindleNumber), stepResult);
    }
    return BTFrameStatus::SUCCESS;
}

int32_t BTFrameResultV41::extractTightCodes(Result& result, const BTFieldCodec& frame, uint32_t offset)
{
    BTResultCommon::extractTightCodeTexts(result, frame, offset, TIGHT_CODE_COUNT);
    // The status exists for overrides that can fail; the manager decoders turn such a failure into
    // INVALID_CONTENT.
    return BTFrameStatus::SUCCESS;
}

int32_t BTFrameResultV41::extractTighteningBTStepResult(SpindleActionResult& stepResult, const BTFieldCodec& frame,
                                                        uint32_t record, ToolParameters& toolParameters,
                                                        double calibration, int32_t spindleNumber)
{
    // The measured values come first and the trends of the same record second; when the values are
    // refused, the trends are left unread.
    const int32_t status = BTStepRecordV41::extractValues(stepResult, frame, record, toolParameters, calibration, *this,
                                                          spindleNumber, unitName());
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
    // This one value limits the accepted size, sets the size of the work area and is the length
    // that extractHead demands. An override must cover the largest offset its version reads.
    return MAX_FRAME_SIZE;
}

const char* BTFrameResultV41::unitName() const
{
    return "BTFrameResultV41.cpp";
}

uint32_t BTFrameResultV41::calibrationHeadSize() const
{
    // This distance moves the accessory block and everything counted from it, including the step
    // records. It has to match the bytes that blockCalibration reads at the start of the block.
    return 4;
}

double BTFrameResultV41::blockCalibration(const BTFieldCodec& frame, uint32_t block, double calibrationCoefficient,
                                          const ToolParameters&) const
{
    // The raw number is a fixed-point value with 16 fractional bits. A raw 98304 with a
    // coefficient of 1.0 gives 98304 / 65536 = 1.5; a raw 0 gives 0.0.
    return static_cast<double>(v41FieldAt<uint32_t>(frame, block)) * calibrationCoefficient
           * BTResultCommon::FIXED_POINT_16;
}

bool BTFrameResultV41::refusesStepCountAboveMax() const
{
    return true;
}

double BTFrameResultV41::torqueCalibration(const BTFieldCodec& frame, uint32_t block, double calibrationCoefficient,
                                           const ToolParameters& toolParameters) const
{
    // The comparison with the tool's own calibration uses the tool parameters as they are now, so
    // installAccessory has to run first. A result of 0 makes the step and run-reverse decoding use
    // the tool's own calibration.
    return BTResultCommon::calibrationOrToolsOwn(blockCalibration(frame, block, calibrationCoefficient, toolParameters),
                                                 toolParameters);
}

bool BTFrameResultV41::takesAsReference(bool, bool, bool, bool lastStep) const
{
    // The reports of the step and the spindle play no part, so a last step that is not OK still
    // becomes the reference. The unnamed arguments are there for overrides with another rule.
    return lastStep;
}

OMString BTFrameResultV41::prefixedFileField(int32_t spindleNumber) const
{
    return BTResultCommon::prefixedFileField(spindleNumber, unitName());
}

int32_t BTFrameResultV41::installAccessory(const BTFieldCodec& frame, uint32_t offset, ToolParameters& toolParameters,
                                           double& calibrationCoefficient)
{
    // The extraction below gets a bare pointer without a length, so the 21 bytes have to be
    // checked here.
    if (!frame.contains(offset, ACCESSORY_SIZE))
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    RemovableAccessoryForBT accessory;
    const int32_t status = extractRemovableAccessoryParamNumData(accessory, frame.getData() + offset);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    // The tool parameters belong to the caller, so the accessory stays installed after this frame
    // has been decoded. When the extraction fails, neither they nor the coefficient are changed.
    toolParameters.setItsRemovableAccessory(accessory);
    calibrationCoefficient = accessory.getRCalibrationValueCoeff();
    return BTFrameStatus::SUCCESS;
}
