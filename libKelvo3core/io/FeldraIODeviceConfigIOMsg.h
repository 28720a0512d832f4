// FeldraIODeviceConfigIOMsg: the IO configuration command of one device: code 0x1D, command 0x21, four data
// bytes; data bytes 1 and 2 mark the IOs 0 to 7 and 8 to 15 whose type is 2 (bit 0 for the lowest IO).
// Not thread-safe: a plain value.
#pragma once

#include "io/FeldraConfigIOMsg.h"

class FeldraIODeviceConfigIOMsg : public FeldraConfigIOMsg {
public:
    static constexpr uint32_t kIOs = 16;

    FeldraIODeviceConfigIOMsg(int32_t deviceNumber, const int32_t (&types)[kIOs])
    {
        setIMsgCode(0x1D);
        setICommand(0x21);
        setUcDataLength(4);
        setUcNodeId(static_cast<uint8_t>(deviceNumber));
        for (uint32_t i = 0; i < 2; ++i) {
            uint8_t mask = 0;
            for (uint32_t j = 0; j < 8; ++j) {
                if (types[i * 8 + j] == 2)
                    mask = static_cast<uint8_t>(mask | (1u << j));
            }
            setAData(i, mask);
        }
    }
};
