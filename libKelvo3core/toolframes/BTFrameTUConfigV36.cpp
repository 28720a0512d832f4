#include "toolframes/BTFrameTUConfigV36.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTTUConfigLayout.h"
#include "toolframes/BTTUConfigRecord.h"

#include <string>
#include <vector>

namespace {
constexpr const char* kTUConfigV36File = "BTFrameTUConfigV36.cpp";
constexpr uint8_t kAbsentV36 = BTTUConfigLayout::kAbsent;
constexpr BTTUConfigLayout kTUConfigV36 = {
    32, // size
    BTTUConfigLayout::Curves::Counts, // curves
    kAbsentV36, // curveFlag
    8, // okCurves
    9, // nokCurves
    10, // soundEnabled
    kAbsentV36, // buzzers
    11, // offlineProhibited
    12, // torqueUnit
    13, // senderPower
    14, // workingMode
    15, // displayMode
    kAbsentV36, // displayModuleEnable
    17, // powerSavingMode
    false, // powerSavingWide
    18, // powerOffTime
    19, // displayStandbyTime
    20, // blockIfResultFifoFull
    kAbsentV36, // blockIfCurveFifoFull
    21, // speedUnit
    22, // language
    23, // autoAdaptivePSet
    24, // batteryAllowedMode
    25, // triggerConfig
    26, // triggerSafetyTime
    28, // scanTime
    29, // startTriggers
    30, // maxCurveSamplePoint
    kAbsentV36, // pulsePrevailingControlMode
    kAbsentV36, // waitAckResult
};
}

bool BTFrameTUConfigV36::build(RhpBinary& aBuffer, const TUConfig& config)
{
    std::vector<uint8_t> record;
    OMString error;
    if (!BTTUConfigRecord::fill(kTUConfigV36, config, record, error)) {
        KLOG(Loggable::ERROR, kTUConfigV36File, "build", error);
        return false;
    }
    aBuffer.append(record.data(), static_cast<uint32_t>(record.size()));
    return true;
}

int32_t BTFrameTUConfigV36::extract(const RhpBinary& aBuffer, TUConfig& config)
{
    const uint32_t size = aBuffer.getLength();
    if (size != kTUConfigV36.size) {
        KLOG(Loggable::ERROR, kTUConfigV36File, "extract", "Incorrect data size ! BufferSize=" + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    BTTUConfigRecord::apply(kTUConfigV36, aBuffer.getData(), config);
    return BTFrameStatus::SUCCESS;
}
