#include "toolframes/BTFrameADCDriver3V32.h"

#include "base/RhpBinary.h"
#include "toolframes/ADCDriver3BT.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameStatus.h"

#include <string>

namespace {
constexpr const char* kADCDriverFile = "BTFrameADCDriver3V32.cpp";
constexpr uint32_t kADCDriverSize = 16;
}

int32_t BTFrameADCDriver3V32::extract(ADCDriver3BT& readings, const RhpBinary& aBuffer)
{
    const uint32_t size = aBuffer.getLength();
    if (size != kADCDriverSize) {
        KLOG(Loggable::ERROR, kADCDriverFile, "extract", "Data size is not the expected one : " + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    const BTFieldCodec fields(aBuffer.getData(), size);
    uint16_t words[8] = {};
    for (uint32_t i = 0; i < 8; ++i)
        fields.readU16(2 * i, words[i]);
    // The values in record order: 2, 8, 1, 3, 4, 7, 6, 5.
    readings.setIAdcValue2(words[0]);
    readings.setIAdcValue8(words[1]);
    readings.setIAdcValue1(words[2]);
    readings.setIAdcValue3(words[3]);
    readings.setIAdcValue4(words[4]);
    readings.setIAdcValue7(words[5]);
    readings.setIAdcValue6(words[6]);
    readings.setIAdcValue5(words[7]);
    return BTFrameStatus::SUCCESS;
}
