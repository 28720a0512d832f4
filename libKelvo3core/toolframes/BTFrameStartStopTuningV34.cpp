#include "toolframes/BTFrameStartStopTuningV34.h"

bool BTFrameStartStopTuningV34::build(RhpBinary& aBuffer, bool start)
{
    const uint8_t request = start ? 0x01 : 0x00;
    aBuffer.append(&request, 1);
    return true;
}
