#include "toolframes/BTFrameDataMarkerV36.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFrameStatus.h"

#include <cstring>
#include <string>

namespace {
constexpr const char* kDataMarkerV36File = "BTFrameDataMarkerV36.cpp";
constexpr uint32_t kDataMarkerV36Size = 16;
}

int32_t BTFrameDataMarkerV36::build(RhpBinary& aBuffer, const UniqueIdentifier& identifier)
{
    uint8_t frame[kDataMarkerV36Size] = {};
    if (buildGUID(frame, &identifier) != 1)
        return BTFrameStatus::BUILD_REFUSED;
    aBuffer.append(frame, kDataMarkerV36Size);
    return BTFrameStatus::SUCCESS;
}

int32_t BTFrameDataMarkerV36::extract(UniqueIdentifier& identifier, const RhpBinary& aBuffer)
{
    const uint32_t size = aBuffer.getLength();
    if (size != kDataMarkerV36Size) {
        KLOG(Loggable::ERROR, kDataMarkerV36File, "extract",
             "Incorrect data size ! BufferSize=" + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    uint8_t frame[kDataMarkerV36Size];
    std::memcpy(frame, aBuffer.getData(), kDataMarkerV36Size);
    return extractGUID(&identifier, frame);
}
