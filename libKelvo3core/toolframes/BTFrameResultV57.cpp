/*
 * Turns one stored tool record into a filled Result. extract opens the raw buffer into a
 * zero-filled work area and hands it to extractResultBTData, which reads the head, creates the
 * action for the result type and runs that type's chain of block readers until one returns a
 * non-zero status. Block positions come from the virtual layout(), so a version with longer
 * manager blocks can reuse the same readers. In the library and run-reverse blocks the removable
 * accessory has to be installed before the unit converter is built, because the block's
 * calibration depends on it. The last accessory decoded stays with the object between calls.
 */
#include "toolframes/BTFrameResultV57.h"

#include "results/BatchIncrementResult.h"
#include "results/LooseningResult.h"
#include "results/LooseningResultBySpindle.h"
#include "results/Result.h"
#include "results/ResultEnumerations.h"
#include "results/RunReverseReport.h"
#include "results/SpindleActionResult.h"
#include "results/SpindleActionTrend.h"
#include "results/TighteningResult.h"
#include "results/TighteningResultBySpindle.h"
#include "results/TighteningStepResultBySpindle.h"
#include "toolframes/BTCorruptedResultDump.h"
#include "toolframes/BTCustomProtocolSubFrame.h"
#include "toolframes/BTFrameEnvelope.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTLayoutDecoder.h"
#include "toolframes/BTLayoutRow.h"
#include "toolframes/BTRawUnits.h"
#include "toolframes/BTResultCommon.h"
#include "toolframes/BTStepLinks.h"
#include "toolframes/BTStepRecordV41.h"
#include "toolframes/BTTightCodeList.h"
#include "toolparams/RemovableAccessoryForBT.h"
#include "toolparams/ToolParameters.h"

#include <algorithm>
#include <cstring>

// The largest record: 98 bytes up to the tightening-library block, its 120-byte head, ten step records, a full
// tight-code list (302 bytes), a 512-byte custom-protocol sub-frame and the CRC. checkSize accepts it whole: a
// tightening that uses every maximum at once is transferred too.
const BTFrameResultV57::Layout BTFrameResultV57::LAYOUT = {
    "BTFrameResultV57.cpp", 1894, 1894, 34, 34, 80, 98, 140, false};

// (A named namespace: the unity build puts this file beside the other record codecs.)
namespace resultv57 {
using Type = BTFieldCodec::Type;
using Conv = BTRawUnits::Conversion;
// Each row gives a setter both the raw integer and the converted value. Rows with Conv::None store
// the raw argument and the others store the converted one, so changing a row's conversion also
// means changing which argument its setter uses.
typedef BTLayoutRow<SpindleActionResult> StepRow;
// The Result tables hold Conv::None rows, which is why they are decoded without a BTRawUnits
// argument, unlike the step and run-reverse tables.
typedef BTLayoutRow<Result> ResultRow;
typedef BTLayoutRow<RunReverseReport> RunReverseRow;

// What the 86-byte step record has beyond the fields it shares with the 82-byte one (up to +69): the gyroscope
// angle at +70, eleven trends from +74 as the 82-byte record has them from +70, and the twelfth at +85.
const StepRow kGyroAngle[] = {
    {70, Type::I32, Conv::Angle, 1.0,
     [](SpindleActionResult& s, int64_t, double v) { s.setRGyroAngle(static_cast<float>(v)); }},
};
// Both trend offsets count from the start of the step record: eleven bytes from 74 to 84, then 85,
// the last byte of the 86-byte record.
constexpr uint32_t kStepTrends = 74;
constexpr uint32_t kGyroAngleTrend = 85;

// The assembly-process number, then (after the statuses) the three batch counters and, where the version carries
// it, the operation count; offsets from the assembly-process number.
const ResultRow kCounters[] = {
    {0, Type::U16, Conv::None, 1.0, [](Result& r, int64_t raw, double) { r.setUiIdAP(uint32_t(raw)); }},
    {6, Type::U16, Conv::None, 1.0, [](Result& r, int64_t raw, double) { r.setUiBatchCount(uint32_t(raw)); }},
    {8, Type::U16, Conv::None, 1.0, [](Result& r, int64_t raw, double) { r.setUiBatchCountNOK(uint32_t(raw)); }},
    {10, Type::U16, Conv::None, 1.0, [](Result& r, int64_t raw, double) { r.setUiBatchSize(uint32_t(raw)); }},
};
// Kept apart from kCounters because these two bytes mean something else where the layout carries
// no operation. In a V57 tightening they would be frame bytes 96 and 97, and 97 is the LED byte;
// in a V57 batch they would be the start of the tight-code list at 80.
const ResultRow kOperationCount[] = {
    {12, Type::U16, Conv::None, 1.0, [](Result& r, int64_t raw, double) { r.setUiOperationCount(uint32_t(raw)); }},
};

// The run-reverse report of a loosening (offsets from the run-reverse block).
const RunReverseRow kRunReverse[] = {
    {30, Type::I8, Conv::None, 1.0,
     [](RunReverseReport& r, int64_t raw, double) { r.setTEnumStopSource(int32_t(raw)); }},
    {31, Type::U8, Conv::None, 1.0, [](RunReverseReport& r, int64_t raw, double) { r.setBRunReverseDone(raw != 0); }},
    {32, Type::U16, Conv::Torque, 1.0, [](RunReverseReport& r, int64_t, double v) { r.setRTorque(v); }},
    {34, Type::I32, Conv::Angle, 1.0, [](RunReverseReport& r, int64_t, double v) { r.setRAngle(v); }},
    {38, Type::I16, Conv::Current, 1.0, [](RunReverseReport& r, int64_t, double v) { r.setRCurrent(v); }},
    {40, Type::I16, Conv::None, 1.0, [](RunReverseReport& r, int64_t raw, double) { r.setIPulseCount(int32_t(raw)); }},
};

// Offsets inside the tool-manager blocks (from the block's start, the result type).
constexpr uint32_t kManagerApResultGuid = 2;
// Each GUID takes 16 bytes, so the three follow one another without gaps: 2 to 17, 18 to 33 and 34
// to 49.
constexpr uint32_t kManagerPsetGuid = 18;
constexpr uint32_t kManagerCurveGuid = 34;
constexpr uint32_t kManagerApNumber = 50; // tightening and loosening
// A batch block has no curve GUID, so its numbers start where the curve GUID of the other blocks
// would be. In a V57 batch that is frame offset 34 + 34 = 68, and the counters end at 80, where
// the tight-code list begins.
constexpr uint32_t kBatchManagerApNumber = 34; // batch
// From the assembly-process number: the cycle, the batch status (the general status follows it), the
// description of the versions that carry one.
constexpr uint32_t kCycleAfterApNumber = 2;
// Two one-byte statuses sit here, at +4 and +5, which is why the first row of counters after them
// starts at +6.
constexpr uint32_t kStatusesAfterApNumber = 4;
constexpr uint32_t kDescriptionAfterApNumber = 16; // tightening and loosening
// Two less than for a tightening or loosening: in a batch block the description directly follows
// the operation count (12 + 2 = 14), while the other blocks have two more bytes in between, the
// second being the LED byte of a tightening.
constexpr uint32_t kBatchDescriptionAfterApNumber = 14; // batch
// The LED byte of a tightening (bits 0 to 3), from the block's start.
constexpr uint32_t kLedByteWithoutOperation = 63;
// The two-byte operation count pushes the LED byte from 63 to 65; the description then starts at
// 50 + 16 = 66 from the block's start.
constexpr uint32_t kLedByteWithOperation = 65;

// Offsets inside the tightening-library and run-reverse blocks.
constexpr uint32_t kLibraryCalibration = 0;
constexpr uint32_t kLibraryDivisor = 4;
// The calibration, divisor and accessory lie at the same place in the tightening-library and
// run-reverse blocks, which lets both share installAccessory and calibrationOf. The accessory
// covers block bytes 8 to 28.
constexpr uint32_t kLibraryAccessory = 8;
constexpr uint32_t kAccessorySize = 21;
// From byte 30 on the two block kinds differ: a tightening has its step count at 30 and its stop
// source here, while a run-reverse block has its stop source at 30 and its torque at 32.
constexpr uint32_t kLibraryStopSource = 32;
constexpr uint32_t kLibraryReport = 33;
constexpr uint32_t kLibraryCycleStartTorque = 50;
constexpr uint32_t kLibraryPulseCount = 102;

// The field of the type at the offset, 0 when it does not lie inside the frame.
int64_t fieldAt(const BTFieldCodec& frame, uint32_t offset, Type type)
{
    // The outcome of readField is not passed on, so a caller can't tell a missing field from a
    // stored 0. Readers that must tell them apart test frame.contains first, as guidInto and
    // installAccessory do.
    int64_t value = 0;
    frame.readField(offset, type, value);
    return value;
}
uint8_t u8At(const BTFieldCodec& frame, uint32_t offset)
{
    return static_cast<uint8_t>(fieldAt(frame, offset, Type::U8));
}
int8_t i8At(const BTFieldCodec& frame, uint32_t offset)
{
    // The signed read matters for statuses and stop sources: a byte 0xFF arrives as -1, not 255.
    return static_cast<int8_t>(fieldAt(frame, offset, Type::I8));
}
uint16_t u16At(const BTFieldCodec& frame, uint32_t offset)
{
    return static_cast<uint16_t>(fieldAt(frame, offset, Type::U16));
}
uint32_t u32At(const BTFieldCodec& frame, uint32_t offset)
{
    return static_cast<uint32_t>(fieldAt(frame, offset, Type::U32));
}

// The calibration that the block's torques are read with: the block's numerator times the accessory's coefficient
// (16.16 fixed point), divided by the block's divisor (16.16) unless it is 0; 0, so that the conversions use the
// tool's own calibration, when that equals the tool's calibration of transducer 0 (an exact comparison).
double calibrationOf(const BTFieldCodec& frame, uint32_t block, const RemovableAccessory& accessory,
                     const ToolParameters& toolParameters)
{
    // Example: a raw numerator of 131072 is 2.0 in 16.16, and with an accessory coefficient of 1.5
    // this gives 3.0.
    const double own = static_cast<double>(u32At(frame, block + kLibraryCalibration))
                       * accessory.getRCalibrationValueCoeff() * BTResultCommon::FIXED_POINT_16;
    const double divisor = static_cast<double>(u32At(frame, block + kLibraryDivisor)) * BTResultCommon::FIXED_POINT_16;
    // Continuing the example, a raw divisor of 262144 is 4.0 and yields 3.0 / 4.0 = 0.75, while a
    // divisor of 0 leaves 3.0. The test for 0 keeps the division from producing an infinity or NaN
    // that would spread to every torque of the block.
    return BTResultCommon::calibrationOrToolsOwn(divisor != 0.0 ? own / divisor : own, toolParameters);
}

// The GUID field at the offset into the identifier through the partial frame; 8 when the field does not lie
// inside the frame.
int32_t guidInto(const BTPartialFrameGUIDV32& guids, UniqueIdentifier* identifier, const BTFieldCodec& frame,
                 uint32_t offset)
{
    // extractGUID receives a bare pointer with no length, so the whole field has to be checked
    // against the frame here.
    if (!frame.contains(offset, BTPartialFrameGUIDV32::kFieldSize))
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    return guids.extractGUID(identifier, frame.getData() + offset);
}
} // namespace resultv57

namespace rv = resultv57;

BTFrameResultV57::BTFrameResultV57() = default;

BTFrameResultV57::~BTFrameResultV57() = default;

bool BTFrameResultV57::checkSize(uint32_t size) const
{
    // The limit is read through layout(), so a derived version changes it by supplying its own
    // layout, without overriding this method.
    return size >= 1 && size <= layout().largestAccepted;
}

int32_t BTFrameResultV57::extract(Result& result, const RhpBinary& aBuffer, ToolParameters& toolParameters,
                                  int32_t tuNumber, int32_t spindleNumber, int32_t& corrupted)
{
    // Cleared before the envelope is opened, so that a record refused there does not leave the
    // caller with the flag of an earlier one.
    corrupted = 0;
    BTFrameEnvelope envelope(layout().workAreaSize);
    const int32_t opened = envelope.open(aBuffer, *this, layout().unit, BTFrameEnvelope::CrcWording::Bracketed);
    if (opened != BTFrameStatus::SUCCESS)
        return opened;
    // Fields are read from the envelope's work area, not from aBuffer. The envelope is a local
    // object, so nothing may hold on to the frame after this call.
    const int32_t status = extractResultBTData(result, envelope.fields(), toolParameters, tuNumber, spindleNumber,
                                               corrupted);
    // This runs whatever the decoding status was, because a tightening without steps sets the flag
    // and can still return SUCCESS. It gets the buffer as received instead of the work area.
    BTCorruptedResultDump::afterDecode(corrupted, aBuffer, tuNumber);
    return status;
}

int32_t BTFrameResultV57::extractBatchStatus(int8_t raw)
{
    return BTResultCommon::batchStatus(*this, layout().unit, raw, 4);
}

int32_t BTFrameResultV57::extractGeneralStatus(int8_t raw)
{
    return BTResultCommon::generalStatus(*this, layout().unit, raw);
}

int32_t BTFrameResultV57::extractResultBTData(Result& result, const BTFieldCodec& frame, ToolParameters& toolParameters,
                                              int32_t tuNumber, int32_t spindleNumber, int32_t& corrupted)
{
    const Layout& parts = layout();
    // The head comes first: 2 length bytes, a 16-byte GUID and an 8-byte date end at 26, where the
    // result number starts. A refused head stops the decoding before any action is created.
    int32_t status = BTResultCommon::extractHead(result, frame, tuNumber, *this, *this);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    result.setUiIdRes(rv::u32At(frame, HEAD_RESULT_NUMBER_OFFSET));
    result.setUiResultExtraNumber(rv::u32At(frame, HEAD_EXTRA_NUMBER_OFFSET));

    const uint16_t type = rv::u16At(frame, RESULT_TYPE_OFFSET);
    // The action has to exist before the switch, since the block readers fetch it from the result
    // and the tightening and loosening readers refuse the record when it is null.
    result.newItsActionResult(type);
    switch (type) {
    case RESULT_KIND_TIGHTENING:
        // The manager block is read first, then the library block, whose step-count check runs
        // before the two readers that use the count to find the variable parts. A failure skips
        // the remaining readers, but what was stored up to then stays in the result.
        status = extractResultBTMngrTightening(result, frame, parts.tighteningManager, toolParameters, spindleNumber);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultTightLibTighteningResult(result, frame, parts.library, toolParameters, spindleNumber,
                                                           corrupted);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultTightLibTighteningTightCodes(result, frame, parts.library);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultTightLibTighteningCustomProtocol(result, frame, parts.library);
        return status;
    case RESULT_KIND_LOOSENING:
        status = extractResultBTMngrLoosening(result, frame, parts.tighteningManager, toolParameters, spindleNumber);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultTightLibRunReverse(result, frame, parts.library, toolParameters, spindleNumber);
        // A loosening has no step records, so its tight-code list has a fixed place in the layout:
        // for V57, 98 + 42 = 140, right behind the pulse count of the run-reverse report.
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultTightLibRunReverseTightCodes(result, frame, parts.runReverseTightCodes);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultTightLibRunReverseCustomProtocol(result, frame, parts.runReverseTightCodes);
        return status;
    // The five batch events share one block format. They carry neither a library block nor a
    // custom-protocol sub-frame, so this branch leaves the tool parameters' accessory as it was.
    case RESULT_KIND_BATCH_INCREMENT:
    case RESULT_KIND_BATCH_DECREMENT:
    case RESULT_KIND_BATCH_ABORT:
    case RESULT_KIND_BATCH_RESET:
    case RESULT_KIND_BATCH_RESET_NOK_COUNTER:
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
    const uint32_t numbers = block + rv::kBatchManagerApNumber;
    // The parameter-set GUID and the cycle are stored when the result holds a batch-increment
    // action. Without one they are skipped and the rest of the block is still read, so null is not
    // an error here, unlike in the tightening and loosening readers.
    if (BatchIncrementResult* increment = result.getBatchIncrementResult()) {
        const int32_t status = rv::guidInto(*this, increment->getItsUid_PsetPar(), frame, block + rv::kManagerPsetGuid);
        if (status != BTFrameStatus::SUCCESS)
            return status;
        increment->setUiCycleId(rv::u16At(frame, numbers + rv::kCycleAfterApNumber));
    }
    const int32_t status = rv::guidInto(*this, result.getItsUid_APRes(), frame, block + rv::kManagerApResultGuid);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    extractManagerNumbers(result, frame, numbers);
    // For V57 the flag is false. Reading anyway would take the tight-code list at 80 for the
    // operation count and the description.
    if (layout().carriesOperation)
        extractOperation(result, frame, numbers, rv::kBatchDescriptionAfterApNumber);
    return BTFrameStatus::SUCCESS;
}

int32_t BTFrameResultV57::extractResultBTMngrBatchTightCodes(Result& result, const BTFieldCodec& frame, uint32_t list)
{
    return BTTightCodeList::extract(result, frame, list);
}

int32_t BTFrameResultV57::extractResultBTMngrLoosening(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                       ToolParameters&, int32_t spindleNumber)
{
    LooseningResult* loosening = result.getLooseningResult();
    if (loosening == nullptr) {
        KLOG(Loggable::ERROR, layout().unit, "extractResultBTMngrLoosening", "pLooseningResult is NULL");
        return BTFrameStatus::INVALID_CONTENT;
    }
    int32_t status = rv::guidInto(*this, result.getItsUid_APRes(), frame, block + rv::kManagerApResultGuid);
    // The curve GUID belongs to a spindle, so its identifier is looked up by spindle number. The
    // loosening reader leaves the parameter-set GUID at 18 unread.
    if (status == BTFrameStatus::SUCCESS)
        status = rv::guidInto(*this, BTResultCommon::curveUidOfSpindle(result, spindleNumber), frame,
                              block + rv::kManagerCurveGuid);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    const uint32_t numbers = block + rv::kManagerApNumber;
    // The cycle is stored on the action, whereas the statuses and counters go to the result
    // itself.
    loosening->setUiCycleId(rv::u16At(frame, numbers + rv::kCycleAfterApNumber));
    extractManagerNumbers(result, frame, numbers);
    if (layout().carriesOperation)
        extractOperation(result, frame, numbers, rv::kDescriptionAfterApNumber);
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
    int32_t status = rv::guidInto(*this, result.getItsUid_APRes(), frame, block + rv::kManagerApResultGuid);
    // Each GUID is read only if the one before succeeded, and numbers and LED states are stored
    // only after all three, so a status other than SUCCESS means the cycle, counters and statuses
    // were not touched by this method.
    if (status == BTFrameStatus::SUCCESS)
        status = rv::guidInto(*this, tightening->getItsUid_PsetPar(), frame, block + rv::kManagerPsetGuid);
    if (status == BTFrameStatus::SUCCESS)
        status = rv::guidInto(*this, BTResultCommon::curveUidOfSpindle(result, spindleNumber), frame,
                              block + rv::kManagerCurveGuid);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    const uint32_t numbers = block + rv::kManagerApNumber;
    tightening->setUiCycleId(rv::u16At(frame, numbers + rv::kCycleAfterApNumber));
    extractManagerNumbers(result, frame, numbers);
    // The operation count comes before the LED byte, the description after it.
    const bool withOperation = layout().carriesOperation;
    if (withOperation)
        BTLayoutDecoder::decode(frame, numbers, rv::kOperationCount, result);
    // For V57 the LED byte is at 34 + 63 = 97, the last byte before the library block at 98.
    BTResultCommon::addLedStates(
        result, spindleNumber,
        rv::u8At(frame, block + (withOperation ? rv::kLedByteWithOperation : rv::kLedByteWithoutOperation)));
    if (withOperation)
        extractOperation(result, frame, numbers, rv::kDescriptionAfterApNumber);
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
    const char* const method = "extractResultTightLibRunReverse";
    LooseningResult* loosening = result.getLooseningResult();
    const RemovableAccessory* accessory = nullptr;
    // This sets accessory on success, so the pointer may be dereferenced only after the status
    // check below.
    int32_t status = beginLibraryBlock(loosening, "pLooseningResult", frame, block, toolParameters, accessory,
                                       spindleNumber, method);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    LooseningResultBySpindle* bySpindle = loosening->newItsLooseningResultBySpindle();
    if (BTResultCommon::isMissing(*this, bySpindle, "pLooseningResultBySpindle", spindleNumber, layout().unit, method))
        return BTFrameStatus::INVALID_CONTENT;
    bySpindle->setISpindleID(spindleNumber);
    // The number of display decimals comes from the tool parameters, not from the record, and is
    // stored beside the values it applies to.
    bySpindle->setUiNbDigit(
        BTResultCommon::displayDecimalsOfTool(*this, toolParameters, spindleNumber, layout().unit, method));

    RunReverseReport& report = bySpindle->getItsRunReverseReport();
    // Built after the accessory is installed: the calibration uses its coefficient and the
    // conversions read the tool parameters that now hold it.
    const BTRawUnits units(toolParameters, rv::calibrationOf(frame, block, *accessory, toolParameters));
    status = BTLayoutDecoder::decode(frame, block, rv::kRunReverse, report, &units);
    // Copied once the table has filled the report, so that the loosening and its per-spindle
    // report show the same flag.
    loosening->setBRunReverseDone(report.getBRunReverseDone());
    return status;
}

int32_t BTFrameResultV57::extractResultTightLibRunReverseCustomProtocol(Result& result, const BTFieldCodec& frame,
                                                                        uint32_t list)
{
    BTCustomProtocolSubFrame subFrame;
    // The list has a variable length, so the sub-frame's start follows from the list's own size:
    // behind a full 302-byte list at 140 it lies at 442. It is copied into its own buffer because
    // the sub-frame decoder expects offsets from the sub-frame's start.
    subFrame.copyDeclared(frame, list + BTTightCodeList::byteSize(frame, list));
    return extractResultCustomProtocol(result, subFrame.fields());
}

int32_t BTFrameResultV57::extractResultTightLibRunReverseTightCodes(Result& result, const BTFieldCodec& frame,
                                                                    uint32_t list)
{
    return BTTightCodeList::extract(result, frame, list);
}

int32_t BTFrameResultV57::extractResultTightLibTighteningCustomProtocol(Result& result, const BTFieldCodec& frame,
                                                                        uint32_t block)
{
    // From the tight-code list on, a tightening is laid out like a loosening, so once the list is
    // located the same method serves both.
    return extractResultTightLibRunReverseCustomProtocol(result, frame, tighteningTightCodesOf(frame, block));
}

int32_t BTFrameResultV57::extractResultTightLibTighteningResult(Result& result, const BTFieldCodec& frame,
                                                                uint32_t block, ToolParameters& toolParameters,
                                                                int32_t spindleNumber, int32_t& corrupted)
{
    const char* const method = "extractResultTightLibTighteningResult";
    // "[TU:<spindle>]" + the source file name, composed only when a message is written.
    const auto fileField = [&]() { return BTResultCommon::prefixedFileField(spindleNumber, layout().unit); };
    TighteningResult* tightening = result.getTighteningResult();
    const RemovableAccessory* accessory = nullptr;
    // The tool parameters receive the accessory here, even if the step count is refused further
    // down.
    int32_t status = beginLibraryBlock(tightening, "pTighteningResult", frame, block, toolParameters, accessory,
                                       spindleNumber, method);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    TighteningResultBySpindle* bySpindle = tightening->newItsTighteningResultBySpindle();
    if (BTResultCommon::isMissing(*this, bySpindle, "pTighteningResultBySpindle", spindleNumber, layout().unit, method))
        return BTFrameStatus::INVALID_CONTENT;
    bySpindle->setUiSpindleID(static_cast<uint32_t>(spindleNumber));
    // Report bytes other than 1 become -1, including 0. The step loop uses the same rule when it
    // treats any report byte other than 1 as NOK.
    bySpindle->setTReport(rv::u8At(frame, block + rv::kLibraryReport) == 1 ? 1 : -1);
    bySpindle->setTStopSource(rv::i8At(frame, block + rv::kLibraryStopSource));
    // Read as unsigned and then narrowed, which restores the sign: 0xFFFF becomes -1.
    bySpindle->setIPulseCount(static_cast<int16_t>(rv::u16At(frame, block + rv::kLibraryPulseCount)));
    tightening->setBIsCycleStartTorqueReached(rv::u8At(frame, block + rv::kLibraryCycleStartTorque) != 0);

    const uint16_t stepCount = rv::u16At(frame, block + LIBRARY_STEP_COUNT);
    // Returning SUCCESS with the flag set lets extractResultBTData go on to the tight codes and
    // the sub-frame, which then start directly behind the 120-byte head, at 218 for V57. The
    // per-spindle result exists already but has no reference step.
    if (stepCount == 0) {
        corrupted = 1;
        return BTFrameStatus::SUCCESS;
    }
    // Ten records fill the layout: a larger count would steer reads past the record.
    if (stepCount > MAX_STEP_COUNT) {
        KLOG(Loggable::ERROR, fileField().c_str(), method,
             OMString::format("Incorrect step count, uiNbStep=%u", uint32_t(stepCount)));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }

    // Every step of the record converts with the same calibration and tool factors.
    const BTRawUnits units(toolParameters, rv::calibrationOf(frame, block, *accessory, toolParameters));
    for (uint32_t i = 0; i < stepCount; ++i) {
        // For V57 the first record starts at 98 + 120 = 218 and the tenth at 218 + 9 * 86 = 992,
        // ending at 1078.
        const uint32_t record = block + LIBRARY_HEAD_SIZE + STEP_RECORD_SIZE * i;
        const uint32_t stepId = rv::u32At(frame, record + BTStepRecordV41::STEP_ID_OFFSET);
        const bool nok = rv::u8At(frame, record + BTStepRecordV41::STEP_REPORT_OFFSET) != 1;
        TighteningStepResultBySpindle* stepResult = nullptr;
        // The step is linked into the tightening before its values are read, so a step whose
        // values are refused below remains in the result. The index i gives the position in the
        // record, while stepId is the number the record itself carries.
        status = BTStepLinks::newStepResult(*tightening, i, stepId, spindleNumber, !nok, *this, layout().unit, method,
                                            stepResult);
        if (status != BTFrameStatus::SUCCESS)
            return status;
        stepResult->setUiNbDigit(
            BTResultCommon::displayDecimalsOfTool(*this, toolParameters, spindleNumber, layout().unit, method));
        // The units object is shared by reference across the loop, so the accessory and tool
        // parameters must not change until the last step is read.
        status = extractTighteningBTStepResult(stepResult->getItsSpindleActionResult(), frame, record, units,
                                               spindleNumber);
        if (status != BTFrameStatus::SUCCESS)
            return status;
        // The reference is the first NOK step, or the last step when all are OK.
        if (bySpindle->getItsRefStepResult() == nullptr && (nok || i + 1u == stepCount))
            bySpindle->setItsRefStepResult(stepResult);
        // Called for every step in record order, after its values were read successfully. The null
        // test above keeps the first choice of reference: with reports OK, NOK, NOK, the second
        // step stays the reference.
        tightening->addItsLastExecutedStepResultBySpindle(static_cast<uint32_t>(spindleNumber), stepResult);
    }
    return BTFrameStatus::SUCCESS;
}

int32_t BTFrameResultV57::extractResultTightLibTighteningTightCodes(Result& result, const BTFieldCodec& frame,
                                                                    uint32_t block)
{
    return BTTightCodeList::extract(result, frame, tighteningTightCodesOf(frame, block));
}

int32_t BTFrameResultV57::extractTighteningBTStepResult(SpindleActionResult& stepResult, const BTFieldCodec& frame,
                                                        uint32_t record, const BTRawUnits& units, int32_t spindleNumber)
{
    // The whole record is checked at once, because the single-field readers would turn missing
    // bytes into zeros without reporting it.
    if (!frame.contains(record, STEP_RECORD_SIZE))
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    // The gyroscope angle is stored with the other values, before the step type can stop the decoding.
    BTLayoutDecoder::decode(frame, record, rv::kGyroAngle, stepResult, &units);
    // When this stops with an error the trends are not read, while the gyroscope angle set just
    // before is kept.
    const int32_t status = BTStepRecordV41::extractValues(stepResult, frame, record, units, *this, spindleNumber,
                                                          layout().unit);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    // The trend reader expects a frame offset already moved to the trends, not the start of the
    // step record.
    return extractTighteningBTStepTrend(stepResult.getItsSpindleActionTrend(), frame, record + rv::kStepTrends);
}

int32_t BTFrameResultV57::extractTighteningBTStepTrend(SpindleActionTrend& trend, const BTFieldCodec& frame,
                                                       uint32_t offset)
{
    // The eleven trends of the shorter record, then the gyroscope angle's.
    BTStepRecordV41::extractTrends(trend, frame, offset);
    // The offset already includes the 74, so it is subtracted again: 85 - 74 = 11, the byte right
    // behind the eleven shared trends. The cast keeps the sign of the stored byte.
    trend.setTEnumGyroscopeAngleTrend(
        static_cast<int8_t>(rv::u8At(frame, offset + rv::kGyroAngleTrend - rv::kStepTrends)));
    return BTFrameStatus::SUCCESS;
}

uint32_t BTFrameResultV57::tighteningTightCodesOf(const BTFieldCodec& frame, uint32_t block)
{
    // Direct callers get an offset inside the layout even for a count that the step reader
    // refuses: for V57 a count of 3 gives 98 + 120 + 3 * 86 = 476, and a count of 12 is taken as
    // 10 and gives 1078.
    const uint32_t steps = std::min<uint32_t>(rv::u16At(frame, block + LIBRARY_STEP_COUNT), MAX_STEP_COUNT);
    return block + LIBRARY_HEAD_SIZE + STEP_RECORD_SIZE * steps;
}

void BTFrameResultV57::extractManagerNumbers(Result& result, const BTFieldCodec& frame, uint32_t numbers)
{
    // Both statuses go through the virtual mapping methods, so a derived class that overrides one
    // of them changes it for tightenings, loosenings and batches alike.
    result.setTenumBatchStatus(extractBatchStatus(rv::i8At(frame, numbers + rv::kStatusesAfterApNumber)));
    result.setTenumGeneralStatus(extractGeneralStatus(rv::i8At(frame, numbers + rv::kStatusesAfterApNumber + 1)));
    BTLayoutDecoder::decode(frame, numbers, rv::kCounters, result);
}

void BTFrameResultV57::extractOperation(Result& result, const BTFieldCodec& frame, uint32_t numbers,
                                        uint32_t descriptionAfterNumbers)
{
    // The count sits at the same distance from the assembly-process number in each kind of block;
    // only the description's distance differs, which is why the caller passes it in.
    BTLayoutDecoder::decode(frame, numbers, rv::kOperationCount, result);
    OMString description;
    frame.readText(numbers + descriptionAfterNumbers, DESCRIPTION_LENGTH, description);
    result.setSAODescription(description);
}

int32_t BTFrameResultV57::beginLibraryBlock(const void* action, const char* actionName, const BTFieldCodec& frame,
                                            uint32_t block, ToolParameters& toolParameters,
                                            const RemovableAccessory*& accessory, int32_t spindleNumber,
                                            const char* method)
{
    // The action comes as an untyped pointer since it is only tested for null, which lets
    // tightenings and loosenings share this method. Testing it first leaves the tool parameters
    // unchanged when there is no action.
    if (BTResultCommon::isMissing(*this, action, actionName, spindleNumber, layout().unit, method))
        return BTFrameStatus::INVALID_CONTENT;
    return installAccessory(frame, block, toolParameters, accessory);
}

int32_t BTFrameResultV57::installAccessory(const BTFieldCodec& frame, uint32_t block, ToolParameters& toolParameters,
                                           const RemovableAccessory*& accessory)
{
    // This check covers kAccessorySize bytes, while the comparison and the copy below use
    // kBlockSize, so the two constants have to stay equal.
    if (!frame.contains(block + rv::kLibraryAccessory, rv::kAccessorySize))
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    const uint8_t* bytes = frame.getData() + block + rv::kLibraryAccessory;
    // The test for an accessory must come first: before the first block the remembered bytes are
    // zeros, and a block of zeros would otherwise count as already read and lead to a null
    // dereference.
    if (!itsAccessory || std::memcmp(bytes, itsAccessoryBytes, kBlockSize) != 0) {
        // Other bytes are read anew. The block sets every attribute it carries, and nothing changes the others
        // of the kept accessory: they stay those of a fresh one, which is made only for the first block (and
        // again after a block that does not read).
        if (!itsAccessory)
            itsAccessory = std::make_unique<RemovableAccessoryForBT>();
        // The kept object is overwritten in place, so after a failure it may be a mix of two
        // blocks. Dropping it forces the next call to read again even if its bytes equal the
        // remembered ones, which still belong to the last block that was read successfully.
        const int32_t status = extractRemovableAccessoryParamNumData(*itsAccessory, bytes);
        if (status != BTFrameStatus::SUCCESS) {
            itsAccessory.reset();
            return status;
        }
        // Remembered only after a successful read, so the bytes and the accessory describe the
        // same block.
        std::memcpy(itsAccessoryBytes, bytes, kBlockSize);
    }
    // Done on every successful call, also when the block was not read again, because the caller
    // may pass other tool parameters than last time.
    toolParameters.setItsRemovableAccessory(*itsAccessory);
    // The pointer still belongs to this object. A later record can overwrite the accessory or drop
    // it, so the pointer should not be kept beyond the current record.
    accessory = itsAccessory.get();
    return BTFrameStatus::SUCCESS;
}
