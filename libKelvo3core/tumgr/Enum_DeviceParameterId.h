// Enum_DeviceParameterId: the number of one parameter of a tool or device (single-parameter reads and writes
// of the controller frames and of the device managers). The values belong to the devices and travel as their
// numbers.
// Thread-safe: constants only.
#pragma once

#include <cstdint>

enum Enum_DeviceParameterId : int32_t {};
