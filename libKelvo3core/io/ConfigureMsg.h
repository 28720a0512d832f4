// ConfigureMsg: the abstract configuration message of the IO device stack. Not thread-safe: a plain value.
#pragma once

#include "io/IODeviceStackMsg.h"

class ConfigureMsg : public IODeviceStackMsg {
protected:
    explicit ConfigureMsg(int32_t number) : IODeviceStackMsg(number) {}
};
