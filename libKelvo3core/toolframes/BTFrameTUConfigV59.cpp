#include "toolframes/BTFrameTUConfigV59.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTTUConfigLayout.h"
#include "toolframes/BTTUConfigRecord.h"

#include <string>
#include <vector>

namespace {
constexpr const char* kTUConfigV59File = "BTFrameTUConfigV59.cpp";
constexpr uint8_t kAbsentV59 = BTTUConfigLayout::kAbsent;
constexpr BTTUConfigLayout kTUConfigV59 = {
    46, // size
    BTTUConfigLayout::Curves::Sums, // curves
    kAbsentV59, // curveFlag
    8, // okCurves
    9, // nokCurves
    10, // soundEnabled
    11, // buzzers
    20, // offlineProhibited
    21, // torqueUnit
    22, // senderPower
    23, // workingMode
    24, // displayMode
    26, // displayModuleEnable
    27, // powerSavingMode
    false, // powerSavingWide
    28, // powerOffTime
    29, // displayStandbyTime
    30, // blockIfResultFifoFull
    31, // blockIfCurveFifoFull
    32, // speedUnit
    33, // language
    34, // autoAdaptivePSet
    35, // batteryAllowedMode
    36, // triggerConfig
    37, // triggerSafetyTime
    39, // scanTime
    40, // startTriggers
    41, // maxCurveSamplePoint
    43, // pulsePrevailingControlMode
    44, // waitAckResult
};
}

bool BTFrameTUConfigV59::build(RhpBinary& aBuffer, const TUConfig& config)
{
    std::vector<uint8_t> record;
    OMString error;
    if (!BTTUConfigRecord::fill(kTUConfigV59, config, record, error)) {
        KLOG(Loggable::ERROR, kTUConfigV59File, "build", error);
        return false;
    }
    aBuffer.append(record.data(), static_cast<uint32_t>(record.size()));
    return true;
}

int32_t BTFrameTUConfigV59::extract(const RhpBinary& aBuffer, TUConfig& config)
{
    const uint32_t size = aBuffer.getLength();
    if (size != kTUConfigV59.size) {
        KLOG(Loggable::ERROR, kTUConfigV59File, "extract", "Incorrect data size ! BufferSize=" + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    BTTUConfigRecord::apply(kTUConfigV59, aBuffer.getData(), config);
    return BTFrameStatus::SUCCESS;
}
