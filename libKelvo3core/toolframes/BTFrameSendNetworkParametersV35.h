// BTFrameSendNetworkParametersV35: the network-parameter request: four zero bytes whatever the arguments.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameSendNetworkParameters.h"

class BTFrameSendNetworkParametersV35 : public virtual Loggable, public BTFrameSendNetworkParameters {
public:
    BTFrameSendNetworkParametersV35() = default;
    ~BTFrameSendNetworkParametersV35() override = default;

    // Always true.
    bool build(RhpBinary& aBuffer, uint32_t value1, uint32_t value2, uint32_t value3) override;
};
