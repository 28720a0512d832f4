#include "toolframes/BTFrameResultV56.h"

#include "toolframes/BTResultCommon.h"

uint32_t BTFrameResultV56::maxFrameSize() const
{
    // The largest frame the layout holds: a full tightening (ten steps, ten tight codes and a 512-byte sub-frame)
    // is 1850 bytes and must not be refused before it is read.
    return MAX_FRAME_SIZE;
}

const char* BTFrameResultV56::unitName() const
{
    return "BTFrameResultV56.cpp";
}

uint32_t BTFrameResultV56::calibrationHeadSize() const
{
    return 8;
}

double BTFrameResultV56::blockCalibration(const BTFieldCodec& frame, uint32_t block, double calibrationCoefficient,
                                          const ToolParameters&) const
{
    uint32_t numerator = 0;
    uint32_t divisor = 0;
    frame.readU32(block, numerator);
    frame.readU32(block + 4, divisor);
    const double scaled = static_cast<double>(numerator) * calibrationCoefficient * BTResultCommon::FIXED_POINT_16;
    if (divisor == 0)
        return scaled;
    return scaled / (static_cast<double>(divisor) * BTResultCommon::FIXED_POINT_16);
}
