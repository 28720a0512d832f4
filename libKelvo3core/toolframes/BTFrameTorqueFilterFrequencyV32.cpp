#include "toolframes/BTFrameTorqueFilterFrequencyV32.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameStatus.h"

#include <string>

namespace {
constexpr const char* kFilterV32File = "BTFrameTorqueFilterFrequencyV32.cpp";
constexpr uint32_t kFilterV32Size = 2;
}

bool BTFrameTorqueFilterFrequencyV32::build(RhpBinary& aBuffer, uint32_t frequency, uint32_t /*softwareFrequency*/)
{
    aBuffer.clear();
    uint8_t record[kFilterV32Size] = {};
    BTFieldCodec(record, kFilterV32Size).writeU16LE(0, static_cast<uint16_t>(frequency & 0xFFFFu));
    aBuffer.append(record, kFilterV32Size);
    return true;
}

int32_t BTFrameTorqueFilterFrequencyV32::extract(const RhpBinary& aBuffer, uint32_t& frequency,
                                                 uint32_t& softwareFrequency)
{
    frequency = 0;
    softwareFrequency = 0;
    const uint32_t size = aBuffer.getLength();
    if (size != kFilterV32Size) {
        KLOG(Loggable::ERROR, kFilterV32File, "extract",
             "Data size is not the expected one, aBuffer.getSize()=" + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    uint16_t word = 0;
    BTFieldCodec(aBuffer.getData(), size).readU16LE(0, word);
    frequency = word;
    return BTFrameStatus::SUCCESS;
}
