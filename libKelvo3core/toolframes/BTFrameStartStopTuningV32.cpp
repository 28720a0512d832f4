#include "toolframes/BTFrameStartStopTuningV32.h"

bool BTFrameStartStopTuningV32::build(RhpBinary& aBuffer, bool start)
{
    if (!start)
        return false;
    const uint8_t request = 0x01;
    aBuffer.append(&request, 1);
    return true;
}
