// Enum_BTBatteryVersion: the version of a battery tool's battery (0, 1 or 2), as the tool reports it.
// Thread-safe: constants only.
#pragma once

#include <cstdint>

enum Enum_BTBatteryVersion : uint32_t {};
