#include "toolframes/BTFrameTUConfigV32.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTTUConfigLayout.h"
#include "toolframes/BTTUConfigRecord.h"

#include <string>
#include <vector>

namespace {
constexpr const char* kTUConfigV32File = "BTFrameTUConfigV32.cpp";
constexpr uint8_t kAbsentV32 = BTTUConfigLayout::kAbsent;
constexpr BTTUConfigLayout kTUConfigV32 = {
    26, // size
    BTTUConfigLayout::Curves::Flag, // curves
    8, // curveFlag
    kAbsentV32, // okCurves
    kAbsentV32, // nokCurves
    9, // soundEnabled
    kAbsentV32, // buzzers
    10, // offlineProhibited
    11, // torqueUnit
    12, // senderPower
    13, // workingMode
    14, // displayMode
    kAbsentV32, // displayModuleEnable
    16, // powerSavingMode
    true, // powerSavingWide
    kAbsentV32, // powerOffTime
    kAbsentV32, // displayStandbyTime
    18, // blockIfResultFifoFull
    kAbsentV32, // blockIfCurveFifoFull
    19, // speedUnit
    20, // language
    21, // autoAdaptivePSet
    22, // batteryAllowedMode
    23, // triggerConfig
    24, // triggerSafetyTime
    kAbsentV32, // scanTime
    kAbsentV32, // startTriggers
    kAbsentV32, // maxCurveSamplePoint
    kAbsentV32, // pulsePrevailingControlMode
    kAbsentV32, // waitAckResult
};
}

bool BTFrameTUConfigV32::build(RhpBinary& aBuffer, const TUConfig& config)
{
    std::vector<uint8_t> record;
    OMString error;
    if (!BTTUConfigRecord::fill(kTUConfigV32, config, record, error)) {
        KLOG(Loggable::ERROR, kTUConfigV32File, "build", error);
        return false;
    }
    aBuffer.append(record.data(), static_cast<uint32_t>(record.size()));
    return true;
}

int32_t BTFrameTUConfigV32::extract(const RhpBinary& /*aBuffer*/, TUConfig& /*config*/)
{
    return BTFrameStatus::NOT_HANDLED_IN_API;
}
