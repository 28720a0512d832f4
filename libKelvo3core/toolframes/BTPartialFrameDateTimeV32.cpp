#include "toolframes/BTPartialFrameDateTimeV32.h"

#include "toolframes/BTFrameStatus.h"
#include "utilities/TimeValue.h"

#include <cstring>
#include <memory>

namespace {
const char* const kDateTimeUnit = "BTPartialFrameDateTimeV32";
} // namespace

int32_t BTPartialFrameDateTimeV32::buildDateTime(uint8_t* out, const TimeValue* time) const
{
    if (time == nullptr) {
        KLOG(ERROR, kDateTimeUnit, "buildDateTime", "pTimeValue is NULL");
        return 0;
    }
    uint8_t* image = nullptr;
    time->toBCD(image, true);
    const std::unique_ptr<uint8_t[]> owned(image);
    if (image == nullptr) {
        KLOG(ERROR, kDateTimeUnit, "buildDateTime", "pM41T60Time is NULL");
        return 0;
    }
    std::memcpy(out, image, kFieldSize);
    return 1;
}

int32_t BTPartialFrameDateTimeV32::extractDateTime(TimeValue* time, const uint8_t* in) const
{
    if (time == nullptr) {
        KLOG(ERROR, kDateTimeUnit, "extractDateTime", "pTimeValue is NULL");
        return BTFrameStatus::INVALID_CONTENT;
    }
    uint8_t image[kFieldSize];
    std::memcpy(image, in, kFieldSize);
    // An out-of-range field leaves the time as it was; the record is still read.
    time->setFromBCD(image, true);
    return BTFrameStatus::SUCCESS;
}
