#include "toolframes/BTFrameToolEventV42.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameStatus.h"

#include <string>

namespace {
constexpr const char* kToolEventV42File = "BTFrameToolEventV42.cpp";
constexpr uint32_t kToolEventV42Size = 6;
// Event codes 0 .. kToolEventV42CodeCount - 1 are bits 0 .. kToolEventV42CodeCount - 1 of a set byte.
constexpr int32_t kToolEventV42CodeCount = 2;

uint8_t toolEventV42SetByte(const OMList<Enum_BTToolEvent>& events)
{
    uint8_t bits = 0;
    for (int32_t code = 0; code < kToolEventV42CodeCount; ++code) {
        if (events.find(static_cast<Enum_BTToolEvent>(code)))
            bits = static_cast<uint8_t>(bits | (1u << code));
    }
    return bits;
}

// Appends the codes of the set bits of the byte at offset, in ascending order.
void toolEventV42AppendCodes(OMList<Enum_BTToolEvent>& events, const BTFieldCodec& fields, uint32_t offset)
{
    uint8_t bits = 0;
    fields.readU8(offset, bits);
    for (int32_t code = 0; code < kToolEventV42CodeCount; ++code) {
        if ((bits & (1u << code)) != 0)
            events.add(static_cast<Enum_BTToolEvent>(code));
    }
}

// The big-endian counter at offset; 0 outside the record.
uint32_t toolEventV42Counter(const BTFieldCodec& fields, uint32_t offset)
{
    uint16_t counter = 0;
    fields.readU16(offset, counter);
    return counter;
}
}

bool BTFrameToolEventV42::build(RhpBinary& aBuffer, const OMList<Enum_BTToolEvent>& first,
                                const OMList<Enum_BTToolEvent>& second)
{
    const uint8_t frame[2] = {toolEventV42SetByte(first), toolEventV42SetByte(second)};
    aBuffer.append(frame, 2);
    return true;
}

int32_t BTFrameToolEventV42::extract(OMList<Enum_BTToolEvent>& first, OMList<Enum_BTToolEvent>& second,
                                     uint32_t& counter1, uint32_t& counter2, uint32_t& counter3,
                                     bool& hasThirdCounter, const RhpBinary& aBuffer)
{
    const int32_t status = readCounters("extract", counter1, counter2, counter3, hasThirdCounter, aBuffer);
    if (status == BTFrameStatus::SUCCESS) {
        const BTFieldCodec fields(aBuffer.getData(), aBuffer.getLength());
        toolEventV42AppendCodes(first, fields, 0);
        toolEventV42AppendCodes(second, fields, 1);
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
    counter1 = toolEventV42Counter(fields, 2);
    counter2 = toolEventV42Counter(fields, 4);
    return BTFrameStatus::SUCCESS;
}
