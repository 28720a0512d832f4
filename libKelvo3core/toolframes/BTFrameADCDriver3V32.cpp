#include "toolframes/BTFrameADCDriver3V32.h"

#include "base/RhpBinary.h"
#include "toolframes/ADCDriver3BT.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameStatus.h"

#include <string>

namespace {
constexpr const char* kADCDriverFile = "BTFrameADCDriver3V32.cpp";
constexpr uint32_t kADCDriverSize = 16;
// The value that each word of the record fills, in record order.
constexpr void (ADCDriver3BT::*kADCDriverSetters[8])(int32_t) = {
    &ADCDriver3BT::setIAdcValue2, &ADCDriver3BT::setIAdcValue8, &ADCDriver3BT::setIAdcValue1,
    &ADCDriver3BT::setIAdcValue3, &ADCDriver3BT::setIAdcValue4, &ADCDriver3BT::setIAdcValue7,
    &ADCDriver3BT::setIAdcValue6, &ADCDriver3BT::setIAdcValue5};
}

int32_t BTFrameADCDriver3V32::extract(ADCDriver3BT& readings, const RhpBinary& aBuffer)
{
    const uint32_t size = aBuffer.getLength();
    if (size != kADCDriverSize) {
        KLOG(Loggable::ERROR, kADCDriverFile, "extract", "Data size is not the expected one : " + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    const BTFieldCodec fields(aBuffer.getData(), size);
    for (uint32_t i = 0; i < 8; ++i) {
        uint16_t word = 0;
        fields.readU16(2 * i, word);
        (readings.*kADCDriverSetters[i])(word);
    }
    return BTFrameStatus::SUCCESS;
}
