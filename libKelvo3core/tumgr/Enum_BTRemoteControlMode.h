// Enum_BTRemoteControlMode: the mode in which a battery tool is driven by remote control.
// Thread-safe: constants only.
#pragma once

#include <cstdint>

enum Enum_BTRemoteControlMode : uint32_t {
    Enum_BT_REMOTE_CONTROL_TIGHTENING = 0,
    Enum_BT_REMOTE_CONTROL_RUN_REVERSE = 1
};
