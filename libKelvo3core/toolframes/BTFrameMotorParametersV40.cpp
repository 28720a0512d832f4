#include "toolframes/BTFrameMotorParametersV40.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTMotorParametersRecord.h"
#include "toolparams/MotorParameters.h"

#include <string>
#include <vector>

namespace {
constexpr const char* kMotorV40File = "BTFrameMotorParametersV40.cpp";
constexpr uint32_t kMotorV40Size = 116;
}

bool BTFrameMotorParametersV40::build(RhpBinary& aBuffer, const MotorParameters& motor, const ToolParameters& tool)
{
    aBuffer.clear();
    const std::vector<uint8_t> record = BTMotorParametersRecord::fill(
        motor, tool, BTMotorParametersRecord::kPulseFields, kMotorV40Size);
    aBuffer.append(record.data(), kMotorV40Size);
    return true;
}

int32_t BTFrameMotorParametersV40::extract(const RhpBinary& aBuffer, MotorParameters& motor, const ToolParameters& tool)
{
    const uint32_t size = aBuffer.getLength();
    if (size != kMotorV40Size) {
        motor.clear();
        KLOG(Loggable::ERROR, kMotorV40File, "extract",
             "Data size is not the expected one, aBuffer.getSize()=" + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    BTMotorParametersRecord::apply(aBuffer.getData(), BTMotorParametersRecord::kPulseFields, motor, tool);
    return BTFrameStatus::SUCCESS;
}
