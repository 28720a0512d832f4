// BTFrameResultV33: reads the result frame of a battery tool of API version 33 into a Result. The frame is the
// V32 frame (BTFrameResultV32) with the result number (u32, Result uiIdRes) inserted at offset 26 behind the end
// time: every later field lies 4 bytes further, so the tool-manager and tightening-library blocks are read by the
// V32 operations through a view of the frame that starts 4 bytes in. A step record reads its torque (+33) signed,
// and its mean and minimum torques (+55, +57) signed when the record uses the tool's own calibration (the
// calibration argument is 0). Result type 8 is refused with 7. Largest frame: 1104 bytes (ten step records).
// Stateless: one object serves every call of a tool's session; not shared between threads.
#pragma once

#include "toolframes/BTFrameResultV32.h"

#include <cstdint>

class BTFrameResultV33 : public BTFrameResultV32 {
public:
    static constexpr uint32_t MAX_FRAME_SIZE = 1104;
    static constexpr uint32_t RESULT_NUMBER_OFFSET = 26;
    // The bytes inserted in front of the V32 blocks.
    static constexpr uint32_t BLOCK_SHIFT = 4;
    static constexpr uint32_t RESULT_TYPE_OFFSET = BTFrameResultV32::RESULT_TYPE_OFFSET + BLOCK_SHIFT;
    static constexpr uint32_t TIGHTENING_LIBRARY_OFFSET = BTFrameResultV32::TIGHTENING_LIBRARY_OFFSET + BLOCK_SHIFT;
    static constexpr uint32_t FIRST_STEP_OFFSET = BTFrameResultV32::FIRST_STEP_OFFSET + BLOCK_SHIFT;

    BTFrameResultV33() = default;
    ~BTFrameResultV33() override = default;

    // Head (GUID, end time, result number) at frame offsets, then the blocks of the result type through the
    // shifted view.
    int32_t extractResultBTData(Result& result, const BTFieldCodec& frame, ToolParameters& toolParameters,
                                int32_t tuNumber, int32_t spindleNumber, int32_t& corrupted) override;

protected:
    uint32_t maxFrameSize() const override { return MAX_FRAME_SIZE; }
    const char* unitName() const override;
    // The step values of V32, then the torques that this version reads signed.
    int32_t extractStepValues(SpindleActionResult& stepResult, const BTFieldCodec& frame, uint32_t offset,
                              const BTRawUnits& units, double calibration) override;
    // The frame from the V32 blocks on: V32 offsets of the blocks are offsets of this view.
    static BTFieldCodec blocksOf(const BTFieldCodec& frame);
};
