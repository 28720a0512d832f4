#include "toolframes/BTFrameTUConfigV44.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTTUConfigLayout.h"
#include "toolframes/BTTUConfigRecord.h"

#include <string>
#include <vector>

namespace {
constexpr const char* kTUConfigV44File = "BTFrameTUConfigV44.cpp";
constexpr uint8_t kAbsentV44 = BTTUConfigLayout::kAbsent;
constexpr BTTUConfigLayout kTUConfigV44 = {
    34, // size
    BTTUConfigLayout::Curves::Counts, // curves
    kAbsentV44, // curveFlag
    8, // okCurves
    9, // nokCurves
    10, // soundEnabled
    kAbsentV44, // buzzers
    11, // offlineProhibited
    12, // torqueUnit
    13, // senderPower
    14, // workingMode
    15, // displayMode
    kAbsentV44, // displayModuleEnable
    17, // powerSavingMode
    false, // powerSavingWide
    18, // powerOffTime
    19, // displayStandbyTime
    20, // blockIfResultFifoFull
    21, // blockIfCurveFifoFull
    22, // speedUnit
    23, // language
    24, // autoAdaptivePSet
    25, // batteryAllowedMode
    26, // triggerConfig
    27, // triggerSafetyTime
    29, // scanTime
    30, // startTriggers
    31, // maxCurveSamplePoint
    kAbsentV44, // pulsePrevailingControlMode
    kAbsentV44, // waitAckResult
};
}

bool BTFrameTUConfigV44::build(RhpBinary& aBuffer, const TUConfig& config)
{
    std::vector<uint8_t> record;
    OMString error;
    if (!BTTUConfigRecord::fill(kTUConfigV44, config, record, error)) {
        KLOG(Loggable::ERROR, kTUConfigV44File, "build", error);
        return false;
    }
    aBuffer.append(record.data(), static_cast<uint32_t>(record.size()));
    return true;
}

int32_t BTFrameTUConfigV44::extract(const RhpBinary& aBuffer, TUConfig& config)
{
    const uint32_t size = aBuffer.getLength();
    if (size != kTUConfigV44.size) {
        KLOG(Loggable::ERROR, kTUConfigV44File, "extract", "Incorrect data size ! BufferSize=" + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    BTTUConfigRecord::apply(kTUConfigV44, aBuffer.getData(), config);
    return BTFrameStatus::SUCCESS;
}
