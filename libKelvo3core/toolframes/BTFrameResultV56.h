// BTFrameResultV56: reads the result frame of a battery tool of API version 56: the V47 frame
// (BTFrameResultV47) whose tightening-library blocks carry the calibration as a quotient: a u32 divisor follows
// the u32 numerator at 98, and the rest of both blocks moves by 4 bytes (accessory block at 106, step records
// from 214, loosening tight-code list at 140). A divisor of 0 means no division.
//
// The layout holds frames of up to 1850 bytes (ten steps, ten tight codes and a 512-byte sub-frame), and
// checkSize accepts all of them: a full tightening is not refused. Stateless; not shared between threads.
#pragma once

#include "toolframes/BTFrameResultV47.h"

class BTFrameResultV56 : public BTFrameResultV47 {
public:
    static constexpr uint32_t MAX_FRAME_SIZE = 1850;

    BTFrameResultV56() = default;
    ~BTFrameResultV56() override = default;

protected:
    // 1850: checkSize accepts 1 to 1850 bytes and the work area holds them.
    uint32_t maxFrameSize() const override;
    const char* unitName() const override;
    // The numerator and the divisor.
    uint32_t calibrationHeadSize() const override;
    // (numerator x coefficient x 2^-16) / (divisor x 2^-16); numerator x coefficient x 2^-16 when the divisor is 0.
    double blockCalibration(const BTFieldCodec& frame, uint32_t block, double calibrationCoefficient,
                            const ToolParameters& toolParameters) const override;
};
