#include "toolframes/BTFrameTUConfigV33.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTTUConfigLayout.h"
#include "toolframes/BTTUConfigRecord.h"

#include <string>
#include <vector>

namespace {
constexpr const char* kTUConfigV33File = "BTFrameTUConfigV33.cpp";
constexpr uint8_t kAbsentV33 = BTTUConfigLayout::kAbsent;
constexpr BTTUConfigLayout kTUConfigV33 = {
    28, // size
    BTTUConfigLayout::Curves::Flag, // curves
    8, // curveFlag
    kAbsentV33, // okCurves
    kAbsentV33, // nokCurves
    9, // soundEnabled
    kAbsentV33, // buzzers
    10, // offlineProhibited
    11, // torqueUnit
    12, // senderPower
    13, // workingMode
    14, // displayMode
    kAbsentV33, // displayModuleEnable
    16, // powerSavingMode
    false, // powerSavingWide
    17, // powerOffTime
    18, // displayStandbyTime
    19, // blockIfResultFifoFull
    kAbsentV33, // blockIfCurveFifoFull
    20, // speedUnit
    21, // language
    22, // autoAdaptivePSet
    23, // batteryAllowedMode
    24, // triggerConfig
    25, // triggerSafetyTime
    kAbsentV33, // scanTime
    kAbsentV33, // startTriggers
    kAbsentV33, // maxCurveSamplePoint
    kAbsentV33, // pulsePrevailingControlMode
    kAbsentV33, // waitAckResult
};
}

bool BTFrameTUConfigV33::build(RhpBinary& aBuffer, const TUConfig& config)
{
    std::vector<uint8_t> record;
    OMString error;
    if (!BTTUConfigRecord::fill(kTUConfigV33, config, record, error)) {
        KLOG(Loggable::ERROR, kTUConfigV33File, "build", error);
        return false;
    }
    aBuffer.append(record.data(), static_cast<uint32_t>(record.size()));
    return true;
}

int32_t BTFrameTUConfigV33::extract(const RhpBinary& /*aBuffer*/, TUConfig& /*config*/)
{
    return BTFrameStatus::NOT_HANDLED_IN_API;
}
