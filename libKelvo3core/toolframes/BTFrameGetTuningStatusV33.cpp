#include "toolframes/BTFrameGetTuningStatusV33.h"

#include "toolframes/BTFrameStatus.h"

#include <string>

int32_t BTFrameGetTuningStatusV33::extract(uint32_t& status1, uint32_t& status2, const RhpBinary& aBuffer)
{
    const uint32_t size = aBuffer.getLength();
    if (size != 4) {
        KLOG(Loggable::ERROR, "BTFrameGetTuningStatusV33.cpp", "extract",
             "Incorrect data size, aBuffer.getSize()=" + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    status1 = aBuffer.getData()[2];
    status2 = aBuffer.getData()[3];
    return BTFrameStatus::SUCCESS;
}
