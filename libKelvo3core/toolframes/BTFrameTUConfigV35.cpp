#include "toolframes/BTFrameTUConfigV35.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTTUConfigLayout.h"
#include "toolframes/BTTUConfigRecord.h"

#include <string>
#include <vector>

namespace {
constexpr const char* kTUConfigV35File = "BTFrameTUConfigV35.cpp";
constexpr uint8_t kAbsentV35 = BTTUConfigLayout::kAbsent;
constexpr BTTUConfigLayout kTUConfigV35 = {
    30, // size
    BTTUConfigLayout::Curves::Flag, // curves
    8, // curveFlag
    kAbsentV35, // okCurves
    kAbsentV35, // nokCurves
    9, // soundEnabled
    kAbsentV35, // buzzers
    10, // offlineProhibited
    11, // torqueUnit
    12, // senderPower
    13, // workingMode
    14, // displayMode
    kAbsentV35, // displayModuleEnable
    16, // powerSavingMode
    false, // powerSavingWide
    17, // powerOffTime
    18, // displayStandbyTime
    19, // blockIfResultFifoFull
    kAbsentV35, // blockIfCurveFifoFull
    20, // speedUnit
    21, // language
    22, // autoAdaptivePSet
    23, // batteryAllowedMode
    24, // triggerConfig
    25, // triggerSafetyTime
    27, // scanTime
    28, // startTriggers
    kAbsentV35, // maxCurveSamplePoint
    kAbsentV35, // pulsePrevailingControlMode
    kAbsentV35, // waitAckResult
};
}

bool BTFrameTUConfigV35::build(RhpBinary& aBuffer, const TUConfig& config)
{
    std::vector<uint8_t> record;
    OMString error;
    if (!BTTUConfigRecord::fill(kTUConfigV35, config, record, error)) {
        KLOG(Loggable::ERROR, kTUConfigV35File, "build", error);
        return false;
    }
    aBuffer.append(record.data(), static_cast<uint32_t>(record.size()));
    return true;
}
