// TORK_UNIT: the torque units, 32-bit; a stored value is valid when -1 < value < 8.
// Constants only: thread-safe.
#pragma once

#include <cstdint>

enum TORK_UNIT : int32_t {
    TORK_UNIT_NM = 0, // newton-metre
    TORK_UNIT_FTLB = 1, // foot-pound
    TORK_UNIT_INLB = 2, // inch-pound
    TORK_UNIT_KGM = 3, // kilogram-force metre
    TORK_UNIT_KGCM = 4, // kilogram-force centimetre
    TORK_UNIT_OZIN = 5, // ounce-force inch
    TORK_UNIT_DNM = 6, // decinewton-metre
    TORK_UNIT_NCM = 7 // newton-centimetre
};
