#include "toolframes/BTFrameToolEventV46.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTToolEventSets.h"

#include <string>

namespace {
constexpr const char* kToolEventV46File = "BTFrameToolEventV46.cpp";
constexpr uint32_t kToolEventV46Size = 8;
// Event codes 0 .. kToolEventV46CodeCount - 1 are bits 0 .. kToolEventV46CodeCount - 1 of a set byte.
constexpr int32_t kToolEventV46CodeCount = 3;
}

bool BTFrameToolEventV46::build(RhpBinary& aBuffer, const OMList<Enum_BTToolEvent>& first,
                                const OMList<Enum_BTToolEvent>& second)
{
    const uint8_t frame[2] = {BTToolEventSets::setByte(first, kToolEventV46CodeCount),
                              BTToolEventSets::setByte(second, kToolEventV46CodeCount)};
    aBuffer.append(frame, 2);
    return true;
}

int32_t BTFrameToolEventV46::extract(OMList<Enum_BTToolEvent>& first, OMList<Enum_BTToolEvent>& second,
                                     uint32_t& counter1, uint32_t& counter2, uint32_t& counter3, bool& hasThirdCounter,
                                     const RhpBinary& aBuffer)
{
    const int32_t status = readCounters("extract", counter1, counter2, counter3, hasThirdCounter, aBuffer);
    if (status == BTFrameStatus::SUCCESS) {
        const BTFieldCodec fields(aBuffer.getData(), aBuffer.getLength());
        BTToolEventSets::appendCodes(first, fields, 0, kToolEventV46CodeCount);
        BTToolEventSets::appendCodes(second, fields, 1, kToolEventV46CodeCount);
    }
    return status;
}

int32_t BTFrameToolEventV46::extractCounters(uint32_t& counter1, uint32_t& counter2, uint32_t& counter3,
                                             bool& hasThirdCounter, const RhpBinary& aBuffer)
{
    return readCounters("extractCounters", counter1, counter2, counter3, hasThirdCounter, aBuffer);
}

int32_t BTFrameToolEventV46::readCounters(const char* method, uint32_t& counter1, uint32_t& counter2,
                                          uint32_t& counter3, bool& hasThirdCounter, const RhpBinary& aBuffer)
{
    hasThirdCounter = true;
    const uint32_t size = aBuffer.getLength();
    if (size != kToolEventV46Size) {
        counter1 = 0;
        counter2 = 0;
        counter3 = 0;
        KLOG(Loggable::ERROR, kToolEventV46File, method,
             "Data size (" + std::to_string(size) + ") is not the expected one (" + std::to_string(kToolEventV46Size)
                 + ")");
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    const BTFieldCodec fields(aBuffer.getData(), size);
    counter1 = BTToolEventSets::counter(fields, 2);
    counter2 = BTToolEventSets::counter(fields, 4);
    counter3 = BTToolEventSets::counter(fields, 6);
    return BTFrameStatus::SUCCESS;
}
