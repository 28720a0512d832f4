// Enum_TORQUE_RATE_OFFSET: the torque-rate offset modes of a seating step; -1 to 2 are stored, 0 is none.
// Thread-safe: constants.
#pragma once

#include <cstdint>

enum Enum_TORQUE_RATE_OFFSET : int32_t {
    Enum_TORQUE_RATE_OFFSET_BEFORE = -1,
    Enum_TORQUE_RATE_OFFSET_NO = 0,
    Enum_TORQUE_RATE_OFFSET_AFTER = 1,
    Enum_TORQUE_RATE_OFFSET_BOTH = 2
};
