// BTFrameCommModuleV32: the battery tool's "CommModule" record, every interface version: two big-endian 32-bit
// words of bit fields (CommModuleInfo): type 28-31, info1 22-27, info2 0-21 of the first; info3 27-31, info4 23-26,
// info5 19-22, info6 14-18, flag 13, info7 5-12, info8 0-4 of the second. Values are ORed in as given.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameCommModule.h"
#include "toolframes/CommModuleInfo.h"

#include <cstdint>

class BTFrameCommModuleV32 : public BTFrameCommModule, public virtual Loggable {
public:
    BTFrameCommModuleV32() = default;
    ~BTFrameCommModuleV32() override = default;

    // Replaces the buffer's content by the two words; always true.
    bool build(RhpBinary& aBuffer, const CommModuleInfo& module) override;
    // 0 with the fields of an 8-byte record; 8 (logged) for another length, every field 0.
    int32_t extract(const RhpBinary& aBuffer, CommModuleInfo& module) override;
};
