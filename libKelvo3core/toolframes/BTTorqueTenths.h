// BTTorqueTenths: the torque field of the battery tool's limit records: one unsigned 16-bit word in tenths. A torque
// is written rounded half up; one that is negative, not a number or above 6553.5 has no word and is refused
// rather than cut to its low 16 bits.
// Stateless: thread-safe.
#pragma once

#include "utilities/NumberFunctions.h"

#include <cstdint>

class BTTorqueTenths {
public:
    BTTorqueTenths() = delete;

    // True with the word of the torque; false, the word unchanged, when the torque has none.
    static bool toWord(double torque, uint16_t& word)
    {
        // The negated tests also refuse NaN.
        if (!(torque >= 0.0))
            return false;
        const double tenths = roundHalfUpToDecimals(torque * 10.0, 0);
        if (!(tenths <= 65535.0))
            return false;
        word = static_cast<uint16_t>(tenths);
        return true;
    }
    static double fromWord(uint16_t word) { return word * 0.1; }
};
