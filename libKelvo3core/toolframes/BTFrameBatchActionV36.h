// BTFrameBatchActionV36: the battery tool's batch-action record from interface version 36: the action code and the
// value, each as its low 16 bits, low byte first. No logger.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "toolframes/BTFrameBatchAction.h"

#include <cstdint>

class BTFrameBatchActionV36 : public BTFrameBatchAction {
public:
    BTFrameBatchActionV36() = default;
    ~BTFrameBatchActionV36() override = default;

    // Always true.
    bool build(RhpBinary& aBuffer, const int32_t& action, int32_t value) override;
};
