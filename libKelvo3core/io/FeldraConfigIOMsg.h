// FeldraConfigIOMsg: a configuration message of an IO device (every field 0 until the command sets them).
// Not thread-safe: a plain value.
#pragma once

#include "io/FeldraIODeviceMsg.h"

class FeldraConfigIOMsg : public FeldraIODeviceMsg {
public:
    FeldraConfigIOMsg() = default;
};
