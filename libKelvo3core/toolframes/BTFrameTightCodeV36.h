// BTFrameTightCodeV36: the tight-code codec of interface versions 36, 40 and 41: tight codes 1 to 4 (0 with an empty code
// erases a slot), in the 32-byte tight-code record.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameTightCode.h"

#include <cstdint>

class BTFrameTightCodeV36 : public BTFrameTightCode, public Loggable {
public:
    static constexpr uint32_t kHighestNumber = 4;

    BTFrameTightCodeV36() = default;
    ~BTFrameTightCodeV36() override = default;

    int32_t build(RhpBinary& aBuffer, const TightCode& code) override;
    // 0 (the text taken only from a record marked 1) or 8; only the code text changes.
    int32_t extract(const RhpBinary& aBuffer, TightCode& code) override;
};
