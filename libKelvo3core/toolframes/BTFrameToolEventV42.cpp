#include "toolframes/BTFrameToolEventV42.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTToolEventSets.h"

#include <string>

namespace {
constexpr const char* kToolEventV42File = "BTFrameToolEventV42.cpp";
constexpr uint32_t kToolEventV42Size = 6;
// Event codes 0 .. kToolEventV42CodeCount - 1 are bits 0 .. kToolEventV42CodeCount - 1 of a set byte.
constexpr int32_t kToolEventV42CodeCount = 2;
}

bool BTFrameToolEventV42::build(RhpBinary& aBuffer, const OMList<Enum_BTToolEvent>& first,
                                const OMList<Enum_BTToolEvent>& second)
{
    const uint8_t frame[2] = {BTToolEventSets::setByte(first, kToolEventV42CodeCount),
                              BTToolEventSets::setByte(second, kToolEventV42CodeCount)};
    aBuffer.append(frame, 2);
    return true;
}

int32_t BTFrameToolEventV42::extract(OMList<Enum_BTToolEvent>& first, OMList<Enum_BTToolEvent>& second,
                                     uint32_t& counter1, uint32_t& counter2, uint32_t& counter3, bool& hasThirdCounter,
                                     const RhpBinary& aBuffer)
{
    const int32_t status = readCounters("extract", counter1, counter2, counter3, hasThirdCounter, aBuffer);
    if (status == BTFrameStatus::SUCCESS) {
        const BTFieldCodec fields(aBuffer.getData(), aBuffer.getLength());
        BTToolEventSets::appendCodes(first, fields, 0, kToolEventV42CodeCount);
        BTToolEventSets::appendCodes(second, fields, 1, kToolEventV42CodeCount);
    }
    return status;
}

int32_t BTFrameToolEventV42::extractCounters(uint32_t& counter1, uint32_t& counter2, uint32_t& counter3,
                                             bool& hasThirdCounter, const RhpBinary& aBuffer)
{
    return readCounters("extractCounters", counter1, counter2, counter3, hasThirdCounter, aBuffer);
}

int32_t BTFrameToolEventV42::readCounters(const char* method, uint32_t& counter1, uint32_t& counter2,
                                          uint32_t& counter3, bool& hasThirdCounter, const RhpBinary& aBuffer)
{
    counter3 = 0;
    hasThirdCounter = false;
    const uint32_t size = aBuffer.getLength();
    if (size != kToolEventV42Size) {
        counter1 = 0;
        counter2 = 0;
        KLOG(Loggable::ERROR, kToolEventV42File, method,
             "Data size is not the expected one: size=" + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    const BTFieldCodec fields(aBuffer.getData(), size);
    counter1 = BTToolEventSets::counter(fields, 2);
    counter2 = BTToolEventSets::counter(fields, 4);
    return BTFrameStatus::SUCCESS;
}
