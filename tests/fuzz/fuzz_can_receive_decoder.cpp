// libFuzzer target: feeds arbitrary bytes to the decoder of a received IO device CAN frame and encodes the
// result again; every read outside the frame is a finding. Built with clang and -fsanitize=fuzzer,address.
#include "FuzzInput.h"
#include "io/FeldraIODeviceMsg.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzInput::accepted(size))
        return 0;
    const RhpBinary frame(data, static_cast<uint32_t>(size));
    const FeldraIODeviceMsg message(frame);
    if (message.isDecoded() != (size >= FeldraIODeviceMsg::kReceivedFrameLength))
        std::abort();
    std::unique_ptr<RhpBinary> sent(message.newFrame());
    if (sent->getLength() != FeldraIODeviceMsg::kSendFrameLength)
        std::abort();
    if (message.isDecoded() && (sent->getData()[2] != data[5] || sent->getData()[3] != data[6]))
        std::abort();
    return 0;
}
