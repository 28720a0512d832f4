// BTFrameFormatNandV32: the request that formats the tool's result storage, interface version 32: one
// "DeleteStoredData" entry 58 FF followed by the value, big-endian.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameFormatNand.h"

class BTFrameFormatNandV32 : public virtual Loggable, public BTFrameFormatNand {
public:
    BTFrameFormatNandV32() = default;
    ~BTFrameFormatNandV32() override = default;

    // Appends one new record to records; always true.
    bool build(OMList<RhpBinary>& records, uint16_t value) override;
};
