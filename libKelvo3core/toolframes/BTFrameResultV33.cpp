/*
 * Decodes in stages: the inherited head, then the result number and type at frame offsets, then
 * the blocks of that type through a shifted view handed to extractResultKind. For a step record,
 * the V32 values are decoded first and the torques are then decoded again as signed numbers,
 * replacing the first reading. A stage that fails ends the decoding with its status.
 */
#include "toolframes/BTFrameResultV33.h"

#include "results/Result.h"
#include "results/SpindleActionResult.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTLayoutDecoder.h"
#include "toolframes/BTLayoutRow.h"
#include "toolframes/BTRawUnits.h"

namespace {
const char* const kV33Unit = "BTFrameResultV33.cpp";

using Type = BTFieldCodec::Type;
using Conv = BTRawUnits::Conversion;
typedef BTLayoutRow<SpindleActionResult> StepRow;

// The torques of a step record that this version reads signed, applied after the V32 rows: the torque always,
// the mean and minimum torques when the record uses the tool's own calibration.
void setSignedTorque(SpindleActionResult& s, int64_t, double v)
{
    s.setRTorque(static_cast<float>(v));
}
void setSignedMeanTorque(SpindleActionResult& s, int64_t, double v)
{
    s.setRMeanTorque(static_cast<float>(v));
}
void setSignedMinTorque(SpindleActionResult& s, int64_t, double v)
{
    s.setRMinTorque(static_cast<float>(v));
}

const StepRow kSignedTorque[] = {
    {33, Type::I16, Conv::Torque, 1.0, &setSignedTorque},
};
const StepRow kSignedTorquesOwnCalibration[] = {
    {33, Type::I16, Conv::Torque, 1.0, &setSignedTorque},
    {55, Type::I16, Conv::Torque, 1.0, &setSignedMeanTorque},
    {57, Type::I16, Conv::Torque, 1.0, &setSignedMinTorque},
};
} // namespace

const char* BTFrameResultV33::unitName() const
{
    return kV33Unit;
}

BTFieldCodec BTFrameResultV33::blocksOf(const BTFieldCodec& frame)
{
    return frame.view(BLOCK_SHIFT, frame.getSize());
}

int32_t BTFrameResultV33::extractResultBTData(Result& result, const BTFieldCodec& frame, ToolParameters& toolParameters,
                                              int32_t tuNumber, int32_t spindleNumber, int32_t& corrupted)
{
    const int32_t status = extractResultHead(result, frame, tuNumber);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    uint32_t resultNumber = 0;
    uint16_t type = 0;
    if (frame.readU32(RESULT_NUMBER_OFFSET, resultNumber) != BTFrameStatus::SUCCESS
        || frame.readU16(RESULT_TYPE_OFFSET, type) != BTFrameStatus::SUCCESS)
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    result.setUiIdRes(resultNumber);
    // The number and type above use frame offsets that already contain the shift, while the blocks
    // keep their V32 offsets and go through the view. Using a shifted offset on the view would
    // land 4 bytes too far.
    return extractResultKind(result, type, blocksOf(frame), toolParameters, spindleNumber, corrupted);
}

int32_t BTFrameResultV33::extractStepValues(SpindleActionResult& stepResult, const BTFieldCodec& frame, uint32_t offset,
                                            const BTRawUnits& units, double calibration)
{
    // The V32 values have to come first: run after the signed rows, they would overwrite the
    // signed torques.
    const int32_t status = BTFrameResultV32::extractStepValues(stepResult, frame, offset, units, calibration);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    // Exactly 0.0 is a marker for the tool's own calibration, not a computed factor, so an exact
    // comparison works. Bytes FF FE at +55 then count as -2 before conversion, where an unsigned
    // read would give 65534.
    if (calibration == 0.0)
        return BTLayoutDecoder::decode(frame, offset, kSignedTorquesOwnCalibration, stepResult, &units);
    return BTLayoutDecoder::decode(frame, offset, kSignedTorque, stepResult, &units);
}
