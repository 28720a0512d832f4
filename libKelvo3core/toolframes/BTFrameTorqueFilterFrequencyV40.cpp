#include "toolframes/BTFrameTorqueFilterFrequencyV40.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameStatus.h"

#include <string>

namespace {
constexpr const char* kFilterV40File = "BTFrameTorqueFilterFrequencyV40.cpp";
constexpr uint32_t kFilterV40Size = 4;
}

bool BTFrameTorqueFilterFrequencyV40::build(RhpBinary& aBuffer, uint32_t frequency, uint32_t softwareFrequency)
{
    aBuffer.clear();
    uint8_t record[kFilterV40Size] = {};
    BTFieldCodec fields(record, kFilterV40Size);
    fields.writeU16LE(0, static_cast<uint16_t>(frequency & 0xFFFFu));
    fields.writeU16LE(2, static_cast<uint16_t>(softwareFrequency & 0xFFFFu));
    aBuffer.append(record, kFilterV40Size);
    return true;
}

int32_t BTFrameTorqueFilterFrequencyV40::extract(const RhpBinary& aBuffer, uint32_t& frequency,
                                                 uint32_t& softwareFrequency)
{
    frequency = 0;
    softwareFrequency = 0;
    const uint32_t size = aBuffer.getLength();
    if (size != kFilterV40Size) {
        KLOG(Loggable::ERROR, kFilterV40File, "extract",
             "Data size is not the expected one, aBuffer.getSize()=" + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    const BTFieldCodec fields(aBuffer.getData(), size);
    uint16_t words[2] = {};
    fields.readU16LE(0, words[0]);
    fields.readU16LE(2, words[1]);
    frequency = words[0];
    softwareFrequency = words[1];
    return BTFrameStatus::SUCCESS;
}
