#include "toolframes/BTFrameTUConfigV46.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTTUConfigLayout.h"
#include "toolframes/BTTUConfigRecord.h"

#include <string>
#include <vector>

namespace {
constexpr const char* kTUConfigV46File = "BTFrameTUConfigV46.cpp";
constexpr uint8_t kAbsentV46 = BTTUConfigLayout::kAbsent;
constexpr BTTUConfigLayout kTUConfigV46 = {
    34, // size
    BTTUConfigLayout::Curves::Sums, // curves
    kAbsentV46, // curveFlag
    8, // okCurves
    9, // nokCurves
    10, // soundEnabled
    kAbsentV46, // buzzers
    11, // offlineProhibited
    12, // torqueUnit
    13, // senderPower
    14, // workingMode
    15, // displayMode
    kAbsentV46, // displayModuleEnable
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
    kAbsentV46, // pulsePrevailingControlMode
    kAbsentV46, // waitAckResult
};
}

bool BTFrameTUConfigV46::build(RhpBinary& aBuffer, const TUConfig& config)
{
    std::vector<uint8_t> record;
    OMString error;
    if (!BTTUConfigRecord::fill(kTUConfigV46, config, record, error)) {
        KLOG(Loggable::ERROR, kTUConfigV46File, "build", error);
        return false;
    }
    aBuffer.append(record.data(), static_cast<uint32_t>(record.size()));
    return true;
}

int32_t BTFrameTUConfigV46::extract(const RhpBinary& aBuffer, TUConfig& config)
{
    const uint32_t size = aBuffer.getLength();
    if (size != kTUConfigV46.size) {
        KLOG(Loggable::ERROR, kTUConfigV46File, "extract", "Incorrect data size ! BufferSize=" + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    BTTUConfigRecord::apply(kTUConfigV46, aBuffer.getData(), config);
    return BTFrameStatus::SUCCESS;
}
