// BTFrameTightCodeV42: the tight-code codec of interface versions 42 to 62: tight codes 1 to 10 (0 with an empty code
// erases a slot), in the 32-byte tight-code record.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameTightCode.h"

#include <cstdint>

class BTFrameTightCodeV42 : public BTFrameTightCode, public virtual Loggable {
public:
    static constexpr uint32_t kHighestNumber = 10;

    BTFrameTightCodeV42() = default;
    ~BTFrameTightCodeV42() override = default;

    int32_t build(RhpBinary& aBuffer, const TightCode& code) override;
    // 0 (the text taken only from a record marked 1) or 8; only the code text changes.
    int32_t extract(const RhpBinary& aBuffer, TightCode& code) override;
};
