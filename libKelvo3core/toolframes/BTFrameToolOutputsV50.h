// BTFrameToolOutputsV50: the "ToolOutputs" request: 00 01 and the outputs, big-endian. No logger.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "toolframes/BTFrameToolOutputs.h"

class BTFrameToolOutputsV50 : public BTFrameToolOutputs {
public:
    BTFrameToolOutputsV50() = default;
    ~BTFrameToolOutputsV50() override = default;

    // False, nothing appended, for outputs above 0xFFFF.
    bool build(RhpBinary& aBuffer, uint32_t outputs) override;
};
