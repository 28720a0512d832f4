// IODeviceConfigureMsg: the configuration of the 16 IOs of one device (the type of each IO); its device
// message is the IO configuration command. Not thread-safe: a plain value.
#pragma once

#include "io/ConfigureMsg.h"
#include "io/FeldraIODeviceConfigIOMsg.h"

class IODeviceConfigureMsg : public ConfigureMsg {
public:
    static constexpr uint32_t kIOs = FeldraIODeviceConfigIOMsg::kIOs;

    explicit IODeviceConfigureMsg(int32_t number) : ConfigureMsg(number) {}

    FeldraIODeviceMsg* newDeviceMsg() const override
    {
        return new FeldraIODeviceConfigIOMsg(getIDevNo(), aIOTypeArray);
    }

    int32_t getAIOTypeArray(uint32_t index) const { return index < kIOs ? aIOTypeArray[index] : 0; }
    void setAIOTypeArray(uint32_t index, int32_t type)
    {
        if (index < kIOs)
            aIOTypeArray[index] = type;
    }

private:
    int32_t aIOTypeArray[kIOs] = {};
};
