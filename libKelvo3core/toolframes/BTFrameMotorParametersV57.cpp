#include "toolframes/BTFrameMotorParametersV57.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTMotorParametersRecord.h"
#include "toolparams/MotorParameters.h"

#include <string>
#include <vector>

namespace {
constexpr const char* kMotorV57File = "BTFrameMotorParametersV57.cpp";
constexpr uint32_t kMotorV57Size = 120;
}

bool BTFrameMotorParametersV57::build(RhpBinary& aBuffer, const MotorParameters& motor, const ToolParameters& tool)
{
    aBuffer.clear();
    const std::vector<uint8_t> record = BTMotorParametersRecord::fill(
        motor, tool, BTMotorParametersRecord::kPrevailingFields, kMotorV57Size);
    aBuffer.append(record.data(), kMotorV57Size);
    return true;
}

int32_t BTFrameMotorParametersV57::extract(const RhpBinary& aBuffer, MotorParameters& motor, const ToolParameters& tool)
{
    const uint32_t size = aBuffer.getLength();
    if (size != kMotorV57Size) {
        motor.clear();
        KLOG(Loggable::ERROR, kMotorV57File, "extract", "Data size is not the expected one: " + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    BTMotorParametersRecord::apply(aBuffer.getData(), BTMotorParametersRecord::kPrevailingFields, motor, tool);
    return BTFrameStatus::SUCCESS;
}
