#include "toolframes/BTFrameSendNetworkParametersV35.h"

bool BTFrameSendNetworkParametersV35::build(RhpBinary& aBuffer, uint32_t, uint32_t, uint32_t)
{
    const uint8_t request[4] = {0, 0, 0, 0};
    aBuffer.append(request, sizeof request);
    return true;
}
