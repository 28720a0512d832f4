#include "toolframes/BTFrameTUConfigV57.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTTUConfigLayout.h"
#include "toolframes/BTTUConfigRecord.h"

#include <string>
#include <vector>

namespace {
constexpr const char* kTUConfigV57File = "BTFrameTUConfigV57.cpp";
constexpr uint8_t kAbsentV57 = BTTUConfigLayout::kAbsent;
constexpr BTTUConfigLayout kTUConfigV57 = {
    44, // size
    BTTUConfigLayout::Curves::Sums, // curves
    kAbsentV57, // curveFlag
    8, // okCurves
    9, // nokCurves
    10, // soundEnabled
    11, // buzzers
    20, // offlineProhibited
    21, // torqueUnit
    22, // senderPower
    23, // workingMode
    24, // displayMode
    kAbsentV57, // displayModuleEnable
    26, // powerSavingMode
    false, // powerSavingWide
    27, // powerOffTime
    28, // displayStandbyTime
    29, // blockIfResultFifoFull
    30, // blockIfCurveFifoFull
    31, // speedUnit
    32, // language
    33, // autoAdaptivePSet
    34, // batteryAllowedMode
    35, // triggerConfig
    36, // triggerSafetyTime
    38, // scanTime
    39, // startTriggers
    40, // maxCurveSamplePoint
    42, // pulsePrevailingControlMode
    kAbsentV57, // waitAckResult
};
}

bool BTFrameTUConfigV57::build(RhpBinary& aBuffer, const TUConfig& config)
{
    std::vector<uint8_t> record;
    OMString error;
    if (!BTTUConfigRecord::fill(kTUConfigV57, config, record, error)) {
        KLOG(Loggable::ERROR, kTUConfigV57File, "build", error);
        return false;
    }
    aBuffer.append(record.data(), static_cast<uint32_t>(record.size()));
    return true;
}

int32_t BTFrameTUConfigV57::extract(const RhpBinary& aBuffer, TUConfig& config)
{
    const uint32_t size = aBuffer.getLength();
    if (size != kTUConfigV57.size) {
        KLOG(Loggable::ERROR, kTUConfigV57File, "extract", "Incorrect data size ! BufferSize=" + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    BTTUConfigRecord::apply(kTUConfigV57, aBuffer.getData(), config);
    return BTFrameStatus::SUCCESS;
}
