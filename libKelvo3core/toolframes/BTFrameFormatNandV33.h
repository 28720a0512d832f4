// BTFrameFormatNandV33: the format request from interface version 33: eight "DeleteStoredData" entries
// 58 n followed by the value, big-endian, n counting 1 to 8.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameFormatNandV32.h"

class BTFrameFormatNandV33 : public virtual Loggable, public BTFrameFormatNandV32 {
public:
    BTFrameFormatNandV33() = default;
    ~BTFrameFormatNandV33() override = default;

    // Appends eight new records to records, in entry order; always true.
    bool build(OMList<RhpBinary>& records, uint16_t value) override;
};
