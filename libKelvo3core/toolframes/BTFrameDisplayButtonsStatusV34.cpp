#include "toolframes/BTFrameDisplayButtonsStatusV34.h"

#include "base/ByteOrder.h"
#include "toolframes/BTFrameStatus.h"

#include <string>

bool BTFrameDisplayButtonsStatusV34::build(RhpBinary& aBuffer)
{
    const uint8_t request[6] = {0x04, 0x00, 0x00, 0x00, 0x00, 0x00};
    aBuffer.append(request, sizeof request);
    return true;
}

int32_t BTFrameDisplayButtonsStatusV34::extract(const RhpBinary& aBuffer, bool& button1, bool& button2, bool& button3,
                                                bool& button4, bool& button5, bool& button6, bool& button7)
{
    const uint32_t size = aBuffer.getLength();
    if (size != 4) {
        KLOG(Loggable::ERROR, "BTFrameDisplayButtonsStatusV34.cpp", "extract",
             "Incorrect data size, aBuffer.getSize()=" + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    const uint8_t* reply = aBuffer.getData();
    const uint32_t bits = (static_cast<uint32_t>(reply[2]) << 8) | reply[3];
    button1 = (bits & 0x10u) != 0;
    button2 = (bits & 0x20u) != 0;
    button3 = (bits & 0x40u) != 0;
    button4 = (bits & 0x08u) != 0;
    button5 = (bits & 0x04u) != 0;
    button6 = (bits & 0x02u) != 0;
    button7 = (bits & 0x01u) != 0;
    return BTFrameStatus::SUCCESS;
}
