// Enum_SENSOR: the sensor that controlled a tightening, 32-bit; valid values 0 to 3, carried as numbers
// apart from the tool's own sensor. Constants only: thread-safe.
#pragma once

#include <cstdint>

enum Enum_SENSOR : int32_t { Enum_EMBEDDED_SENSOR = 1 };
