#include "toolframes/BTFrameMotorParametersV32.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTMotorParametersRecord.h"
#include "toolparams/MotorParameters.h"

#include <string>
#include <vector>

namespace {
constexpr const char* kMotorV32File = "BTFrameMotorParametersV32.cpp";
constexpr uint32_t kMotorV32Size = 120;
}

bool BTFrameMotorParametersV32::build(RhpBinary& aBuffer, const MotorParameters& motor, const ToolParameters& tool)
{
    aBuffer.clear();
    const std::vector<uint8_t> record = BTMotorParametersRecord::fill(motor, tool, BTMotorParametersRecord::kBaseFields,
                                                                      kMotorV32Size);
    aBuffer.append(record.data(), kMotorV32Size);
    return true;
}

int32_t BTFrameMotorParametersV32::extract(const RhpBinary& aBuffer, MotorParameters& motor, const ToolParameters& tool)
{
    const uint32_t size = aBuffer.getLength();
    if (size != kMotorV32Size) {
        motor.clear();
        KLOG(Loggable::ERROR, kMotorV32File, "extract",
             "Data size is not the expected one, aBuffer.getSize()=" + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    BTMotorParametersRecord::apply(aBuffer.getData(), BTMotorParametersRecord::kBaseFields, motor, tool);
    return BTFrameStatus::SUCCESS;
}
