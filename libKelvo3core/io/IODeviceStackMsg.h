// IODeviceStackMsg: the abstract message of the IO device stack for one device number; it turns itself into
// the device message that travels on the bus. Not thread-safe: a plain value.
#pragma once

#include "base/Loggable.h"
#include "io/FeldraIODeviceMsg.h"

#include <cstdint>

class IODeviceStackMsg : public virtual Loggable {
public:
    virtual ~IODeviceStackMsg() = default;
    // A new device message for this message; the caller owns it.
    virtual FeldraIODeviceMsg* newDeviceMsg() const = 0;

    int32_t getIDevNo() const { return iDevNo; }
    void setIDevNo(int32_t number) { iDevNo = number; }

protected:
    explicit IODeviceStackMsg(int32_t number) : iDevNo(number) {}

private:
    int32_t iDevNo;
};
